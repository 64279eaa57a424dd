/*
 * Tests how the program reads the enciphered update information file, and tests the command-line
 * tool that publishes that file. Most cases build semicolon-separated lines with plain() and
 * encipher them with encipher(). They feed the lines to a TUpdateManager or TUpdateInformation set
 * up with the versions from installed(). Each case then compares the filled slots, flattened by
 * availability(), along with the returned flag, the error text and the messages that
 * ScriptedMessages records. Other cases check release-date parsing under several default locales,
 * the tree model of offered updates and its check boxes, and the server address taken from the
 * environment. The last cases run the external tool through runTool() and check what it writes
 * with UpdateVerification and with the parser itself.
 */
#include "core/platform/TDateTime.h"
#include "core/settings/StringCipher.h"
#include "core/settings/TRegistryEintraege.h"
#include "core/update/TUpdateManager.h"
#include "core/update/UpdateServer.h"
#include "core/update/UpdateTexts.h"
#include "core/update/UpdateSignature.h"
#include "core/update/UpdateVerification.h"
#include "support/ScriptedMessages.h"
#include "support/UpdateSigning.h"
#include "support/TestFolder.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

namespace {

constexpr double kDate = 45000.5; // 15 March 2023, 12:00

// Builds one line in the field order the parser reads: channel, language, kind, edition, version,
// lowest version, title, details, file name, size and date, followed by an empty field so the line
// ends in ';'. The defaults match the installation that installed() describes, so a row only
// spells out the field it changes. Example: plain("HILFE", "3.3", "3.0") gives
// "SDSE-STD;ENGLISCH;HILFE;VOLL;3.3;3.0;Title HILFE;Details of HILFE;hilfe.zip;1000;45000.5;".
QString plain(const QString& kind, const QString& version, const QString& minVersion,
              const QString& edition = QStringLiteral("VOLL"),
              const QString& language = QStringLiteral("ENGLISCH"),
              const QString& channel = QStringLiteral("SDSE-STD"),
              const QString& size = QStringLiteral("1000"),
              const QString& date = QStringLiteral("45000.5"))
{
    return QStringList { channel,
                         language,
                         kind,
                         edition,
                         version,
                         minVersion,
                         QStringLiteral("Title ") + kind,
                         QStringLiteral("Details of ") + kind,
                         kind.toLower() + QStringLiteral(".zip"),
                         size,
                         date,
                         QString() }
        .join(u';');
}

TAktuelleVersionInfo installed()
{
    TAktuelleVersionInfo info;
    // Port 1 on the loopback address, so a test built on this info never reaches a real server.
    info.infoFileUrl = QStringLiteral("http://127.0.0.1:1/INFO.DAT");
    info.verGS = QStringLiteral("3.2");
    info.verSD = QStringLiteral("3.0.0.0");
    info.verOH = QStringLiteral("3.2.0.0");
    info.verDK = QStringLiteral("3.2.0.0");
    return info;
}

// A line that starts with '!' is passed on without that character and without enciphering, so a
// row can feed blank text or text that is not Base64. Every other line goes through EncryptText,
// as the real file holds it.
QStringList encipher(const QStringList& lines)
{
    QStringList result;
    for (const QString& line : lines)
        result.append(line.startsWith(u'!') ? line.mid(1) : EncryptText(line)); // "!": raw
    return result;
}

// "2=3.1,3=3.3": the available slots (1 to 5) and their versions.
QString availability(const UpdateSlots& updates)
{
    // The index i counts from 0 while the text counts slots from 1, so a database update in
    // updateSlots()[1] comes out as "2=3.1". When no slot is available the result is an empty
    // string, which matches the QString() in the data rows.
    QStringList parts;
    for (int i = 0; i < kUpdateSlotCount; ++i) {
        if (!updates[std::size_t(i)].NotAvailable)
            parts.append(QString::number(i + 1) + u'=' + updates[std::size_t(i)].Version);
    }
    return parts.join(u',');
}

} // namespace

// Each slot below is one test function. A slot ending in _data fills the table that the slot of
// the same name runs once per row.
class TestUpdateInformation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parseInformation_data();
    void parseInformation();
    void parsedFields();
    void releaseDateInEveryLocale_data();
    void releaseDateInEveryLocale();
    void updateList_data();
    void updateList();
    void tickingChangesButtons();
    void serverAddressFromEnvironment();
    void makeUpdateInfoTool();
    void makeUpdateInfoRefuses_data();
    void makeUpdateInfoRefuses();
    void makeUpdateInfoNewKey();
};

// The columns are: the lines as handed to encipher(), the expected return value, the expected
// error text, the expected availability() text and the internal-error messages expected to be
// shown.
void TestUpdateInformation::parseInformation_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("available");
    QTest::addColumn<QStringList>("messages");

    const QString db = QStringLiteral("DATENBANK");
    // Keeps "%1" as a placeholder so each row can put its own code into the message with arg().
    const QString internal = UpdateTexts::internalError(QStringLiteral("%1"));

    // Both an empty file and a file of blank lines succeed with nothing offered and no message.
    QTest::newRow("empty file") << QStringList() << true << QString() << QString() << QStringList();
    QTest::newRow("blank lines only") << QStringList { QStringLiteral("!"), QStringLiteral("!  ") }
                                      << true << QString() << QString() << QStringList();
    QTest::newRow("database above its lowest version")
        << QStringList { plain(db, QStringLiteral("3.1"), QStringLiteral("3.0")) } << true
        << QString() << QStringLiteral("2=3.1") << QStringList();
    QTest::newRow("installed below the lowest version")
        << QStringList { plain(db, QStringLiteral("3.1"), QStringLiteral("3.0.5")) } << true
        << QString() << QString() << QStringList();
    QTest::newRow("equal version not offered")
        << QStringList { plain(db, QStringLiteral("3.0.0.0"), QStringLiteral("1.0")) } << true
        << QString() << QString() << QStringList();
    // A BEIDES line matches the full edition, so the help update lands in slot 3.
    QTest::newRow("BEIDES applies")
        << QStringList { plain(QStringLiteral("HILFE"), QStringLiteral("3.3"),
                               QStringLiteral("3.0"), QStringLiteral("BEIDES")) }
        << true << QString() << QStringLiteral("3=3.3") << QStringList();
    QTest::newRow("other edition skipped") << QStringList {
        plain(db, QStringLiteral("3.1"), QStringLiteral("3.0"), QStringLiteral("DEMO"))
    } << true << QString() << QString() << QStringList();
    // The German database line is skipped, but the DOKU line after it still fills slot 4, so
    // skipping one line does not end the evaluation.
    QTest::newRow("other language skipped")
        << QStringList { plain(db, QStringLiteral("3.1"), QStringLiteral("3.0"),
                               QStringLiteral("VOLL"), QStringLiteral("DEUTSCH")),
                         plain(QStringLiteral("DOKU"), QStringLiteral("3.3"),
                               QStringLiteral("3.0")) }
        << true << QString() << QStringLiteral("4=3.3") << QStringList();
    QTest::newRow("other distribution skipped") << QStringList {
        plain(db, QStringLiteral("3.1"), QStringLiteral("3.0"), QStringLiteral("VOLL"),
              QStringLiteral("ENGLISCH"), QStringLiteral("SDSE-PRO"))
    } << true << QString() << QString() << QStringList();
    // Channel, language, kind and edition words are matched without regard to case.
    QTest::newRow("words in lower case")
        << QStringList { plain(QStringLiteral("datenbank"), QStringLiteral("3.1"),
                               QStringLiteral("3.0"), QStringLiteral("voll"),
                               QStringLiteral("englisch"), QStringLiteral("sdse-std")) }
        << true << QString() << QStringLiteral("2=3.1") << QStringList();
    QTest::newRow("program update")
        << QStringList { plain(QStringLiteral("PROGRAMM"), QStringLiteral("3.2.9.5"),
                               QStringLiteral("3.2")) }
        << true << QString() << QStringLiteral("5=3.2.9.5") << QStringList();
    // A setup line (slot 1) and a database line (slot 2) in the same file are both kept.
    QTest::newRow("setup and database both apply")
        << QStringList { plain(QStringLiteral("KOMPLETT"), QStringLiteral("4.0"),
                               QStringLiteral("3.0")),
                         plain(db, QStringLiteral("3.1"), QStringLiteral("3.0")) }
        << true << QString() << QStringLiteral("1=4.0,2=3.1") << QStringList();
    // A later line that applies overwrites the earlier one of the same kind even when its version
    // is lower: 3.2 and then 3.1 leaves 3.1.
    QTest::newRow("later line of the same kind replaces")
        << QStringList { plain(db, QStringLiteral("3.2"), QStringLiteral("3.0")),
                         plain(db, QStringLiteral("3.1"), QStringLiteral("3.0")) }
        << true << QString() << QStringLiteral("2=3.1") << QStringList();
    QTest::newRow("later line that does not apply keeps the earlier")
        << QStringList { plain(db, QStringLiteral("3.1"), QStringLiteral("3.0")),
                         plain(db, QStringLiteral("3.5"), QStringLiteral("3.1")) }
        << true << QString() << QStringLiteral("2=3.1") << QStringList();
    // The bad size is in the second line, yet the help update found in the first line is gone too:
    // a failure empties every slot. The error text names the kind word of the line that failed.
    QTest::newRow("size 0 fails the whole evaluation")
        << QStringList { plain(QStringLiteral("HILFE"), QStringLiteral("3.3"),
                               QStringLiteral("3.0")),
                         plain(db, QStringLiteral("3.1"), QStringLiteral("3.0"),
                               QStringLiteral("VOLL"), QStringLiteral("ENGLISCH"),
                               QStringLiteral("SDSE-STD"), QStringLiteral("0")) }
        << false << QStringLiteral("Error code: DATENBANK xc882") << QString() << QStringList();
    QTest::newRow("size not a number")
        << QStringList { plain(db, QStringLiteral("3.1"), QStringLiteral("3.0"),
                               QStringLiteral("VOLL"), QStringLiteral("ENGLISCH"),
                               QStringLiteral("SDSE-STD"), QStringLiteral("1k")) }
        << false << QStringLiteral("Error code: DATENBANK xc882") << QString() << QStringList();
    // Date 0 fails the line and also shows an internal-error message with its own code.
    QTest::newRow("release date 0 is an internal error")
        << QStringList { plain(db, QStringLiteral("3.1"), QStringLiteral("3.0"),
                               QStringLiteral("VOLL"), QStringLiteral("ENGLISCH"),
                               QStringLiteral("SDSE-STD"), QStringLiteral("10"),
                               QStringLiteral("0")) }
        << false << QStringLiteral("Error code: DATENBANK xc882") << QString()
        << QStringList { internal.arg(QStringLiteral("xc880011")) };
    // This date passes parsing but cannot be turned into date text. The message is shown, yet the
    // update is still offered and the call succeeds.
    QTest::newRow("release date that cannot be written")
        << QStringList { plain(db, QStringLiteral("3.1"), QStringLiteral("3.0"),
                               QStringLiteral("VOLL"), QStringLiteral("ENGLISCH"),
                               QStringLiteral("SDSE-STD"), QStringLiteral("10"),
                               QStringLiteral("9000000")) }
        << true << QString() << QStringLiteral("2=3.1")
        << QStringList { internal.arg(QStringLiteral("xc880014")) };
    // An unknown channel gives error text with no kind word, which leaves two spaces before the
    // code.
    QTest::newRow("unknown distribution code")
        << QStringList { plain(db, QStringLiteral("3.1"), QStringLiteral("3.0"),
                               QStringLiteral("VOLL"), QStringLiteral("ENGLISCH"),
                               QStringLiteral("ACME")) }
        << false << QStringLiteral("Error code:  xc882") << QString() << QStringList();
    QTest::newRow("unknown kind word")
        << QStringList { plain(QStringLiteral("TREIBER"), QStringLiteral("3.1"),
                               QStringLiteral("3.0")) }
        << false << QStringLiteral("Error code: TREIBER xc882") << QString() << QStringList();
    // Written out in full so the title can be a single space, which counts as blank. The whole
    // line is still enciphered because it has no '!'.
    QTest::newRow("blank title") << QStringList { QStringLiteral(
        "SDSE-STD;ENGLISCH;HILFE;VOLL;3.3;3.0; ;d;h.zip;1;45000;") }
                                 << false << QStringLiteral("Error code: HILFE xc882") << QString()
                                 << QStringList();
    QTest::newRow("version that is no version")
        << QStringList { QStringLiteral(
               "SDSE-STD;ENGLISCH;HILFE;VOLL;three;3.0;t;d;h.zip;1;45000;") }
        << false << QStringLiteral("Error code: HILFE xc882") << QString() << QStringList();
    // The trailing ';' leaves the eleventh field, the date, empty, so the line fails.
    QTest::newRow("ten fields only")
        << QStringList { QStringLiteral("SDSE-STD;ENGLISCH;HILFE;VOLL;3.3;3.0;t;d;h.zip;1;") }
        << false << QStringLiteral("Error code: HILFE xc882") << QString() << QStringList();
    // Fields after the eleventh are not checked, so the update is still offered.
    QTest::newRow("text after the eleventh field is ignored") << QStringList {
        QStringLiteral("SDSE-STD;ENGLISCH;HILFE;VOLL;3.3;3.0;t;d;h.zip;1;45000;x;y")
    } << true << QString() << QStringLiteral("3=3.3") << QStringList();
    // The '!' sends this text through unenciphered. Because it is not Base64, the error carries no
    // kind word.
    QTest::newRow("line that is not Base64")
        << QStringList { QStringLiteral("!this is not enciphered") } << false
        << QStringLiteral("Error code:  xc882") << QString() << QStringList();
    // Text that is valid Base64 but does not decipher to a line fails the whole file, including
    // the valid first line.
    QTest::newRow("Base64 that deciphers to nonsense")
        << QStringList { plain(db, QStringLiteral("3.1"), QStringLiteral("3.0")),
                         QStringLiteral("!QUJDREVGR0g=") }
        << false << QStringLiteral("Error code:  xc882") << QString() << QStringList();
}

// Each row gets a new manager, so no slot is left over from an earlier row. ScriptedMessages is
// created first so it records every message the parse shows. updatesAvailable() must agree with
// whether any slot was filled.
void TestUpdateInformation::parseInformation()
{
    QFETCH(QStringList, lines);
    QFETCH(bool, ok);
    QFETCH(QString, error);
    QFETCH(QString, available);
    QFETCH(QStringList, messages);

    ScriptedMessages shown;
    TUpdateManager manager(installed());
    QString errorText;
    QCOMPARE(manager.ParseUpdateInformation(encipher(lines), errorText), ok);
    QCOMPARE(errorText, error);
    QCOMPARE(availability(manager.updateSlots()), available);
    QCOMPARE(manager.updatesAvailable(), !available.isEmpty());
    QCOMPARE(shown.texts(), messages);
}

// Reads one line whose keyword words are in mixed case. The parsed keywords and the file name come
// back in upper case, while the version and the title keep their spaces as written.
void TestUpdateInformation::parsedFields()
{
    ScriptedMessages shown;
    TUpdateInformation information(installed());
    QString errorText;
    const QString line
        = QStringLiteral("sdse-std;Englisch;Datenbank;Voll; 3.1 ;3.0;  New services ;"
                         "More of them;db.zip;123456;45000.5;");
    // A list with a single enciphered line is enough for a successful parse.
    QVERIFY(information.ParseUpdateInformation({ EncryptText(line) }, errorText));

    const tinfodateifelder& parsed = information.parsedLine();
    QCOMPARE(parsed.Channel, QStringLiteral("SDSE-STD"));
    QCOMPARE(parsed.Language, QStringLiteral("ENGLISCH"));
    QCOMPARE(parsed.Kind, QStringLiteral("DATENBANK"));
    QCOMPARE(parsed.Edition, QStringLiteral("VOLL"));
    QCOMPARE(parsed.Version, QStringLiteral(" 3.1 ")); // kept as written
    QCOMPARE(parsed.Title, QStringLiteral("  New services "));
    QCOMPARE(parsed.RemoteFile, QStringLiteral("DB.ZIP"));
    QCOMPARE(parsed.Size, 123456);
    // The parsed record holds the date as a number; the slot below holds it as text.
    QCOMPARE(parsed.Date, kDate);

    // The slot copies size, file name and details from the line. It holds the date as a short date
    // in the default locale, starts unselected and has no local file yet.
    const tupdateinfofelder& slot = information.slot(UpdateKind::Datenbank);
    QVERIFY(!slot.NotAvailable);
    QVERIFY(!slot.Selected);
    QCOMPARE(slot.RemoteFile, QStringLiteral("DB.ZIP"));
    QCOMPARE(slot.Size, 123456);
    QCOMPARE(slot.Details, QStringLiteral("More of them"));
    QCOMPARE(slot.Date, QLocale().toString(TDateTime::toDateTime(kDate), QLocale::ShortFormat));
    QVERIFY(slot.LocalFile.isEmpty());

    // A new evaluation starts from empty slots.
    QVERIFY(information.ParseUpdateInformation({}, errorText));
    QVERIFY(information.slot(UpdateKind::Datenbank).NotAvailable);
    QVERIFY(!information.updatesAvailable());
}

// Each of three default locales is paired with four date texts. Every locale must give the same
// result, so parsing does not follow the locale's decimal or grouping signs.
void TestUpdateInformation::releaseDateInEveryLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("date");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("value");

    const QList<QPair<const char*, QLocale>> locales {
        { "English", QLocale(QLocale::English, QLocale::UnitedStates) },
        { "German", QLocale(QLocale::German, QLocale::Germany) },
        { "French", QLocale(QLocale::French, QLocale::France) },
    };
    for (const auto& [name, locale] : locales) {
        QTest::addRow("%s: decimal point", name) << locale << QStringLiteral("45000.5") << true
                                                 << kDate;
        // A German reading would take the point for a thousands separator: 45000.
        QTest::addRow("%s: three decimals", name) << locale << QStringLiteral("45.000") << true
                                                  << 45.0;
        // The comma is refused even under German and French, where it is the usual decimal sign.
        QTest::addRow("%s: decimal comma", name) << locale << QStringLiteral("45000,5") << false
                                                 << 0.0;
        // A grouping sign is refused as well, so "45,000" never reads as 45000.
        QTest::addRow("%s: grouped", name) << locale << QStringLiteral("45,000") << false << 0.0;
    }
}

// Changes the process-wide default locale for one row and puts the earlier one back.
void TestUpdateInformation::releaseDateInEveryLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, date);
    QFETCH(bool, ok);
    QFETCH(double, value);

    ScriptedMessages shown;
    // Captures the current default before it is replaced, so the guard can restore it.
    const QLocale before;
    QLocale::setDefault(locale);
    // A failing QCOMPARE returns at once. The guard still restores the default, so later tests do
    // not run under the row's locale.
    auto restore = qScopeGuard([&] { QLocale::setDefault(before); });

    tinfodateifelder record;
    // ParseUpdateLine takes plain, unenciphered text. Only the date field, the eleventh, changes
    // from row to row.
    QCOMPARE(ParseUpdateLine(QStringLiteral("SDSE-STD;ENGLISCH;HILFE;VOLL;3.3;3.0;t;d;h.zip;1;")
                                 + date + u';',
                             record),
             ok);
    if (ok)
        QCOMPARE(record.Date, value);
}

// The columns are: the lines to parse, the text of the single top entry, the texts of its children
// in order, and each child's slot number counting from 1.
void TestUpdateInformation::updateList_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("rootText");
    QTest::addColumn<QStringList>("children");
    QTest::addColumn<QList<int>>("slotNumbers");

    // Built the same way as the slot's date text, so the child texts match under any default
    // locale.
    const QString date = QLocale().toString(TDateTime::toDateTime(kDate), QLocale::ShortFormat);
    QTest::newRow("no updates") << QStringList() << QStringLiteral("No updates available!")
                                << QStringList() << QList<int>();
    // The database line also applies, but when a setup update is offered the list shows only that
    // one child, for slot 1.
    QTest::newRow("setup hides the others")
        << QStringList { plain(QStringLiteral("DATENBANK"), QStringLiteral("3.1"),
                               QStringLiteral("3.0")),
                         plain(QStringLiteral("KOMPLETT"), QStringLiteral("4.0"),
                               QStringLiteral("3.0")) }
        << QStringLiteral("Available updates")
        << QStringList { date + QStringLiteral(": Title KOMPLETT") } << QList<int> { 1 };
    // The lines arrive as program, DOKU, database, yet the children appear in slot order 2, 4, 5.
    QTest::newRow("one child per slot in slot order")
        << QStringList { plain(QStringLiteral("PROGRAMM"), QStringLiteral("3.3"),
                               QStringLiteral("3.0")),
                         plain(QStringLiteral("DOKU"), QStringLiteral("3.3"),
                               QStringLiteral("3.0")),
                         plain(QStringLiteral("DATENBANK"), QStringLiteral("3.1"),
                               QStringLiteral("3.0")) }
        << QStringLiteral("Available updates")
        << QStringList { date + QStringLiteral(": Title DATENBANK"),
                         date + QStringLiteral(": Title DOKU"),
                         date + QStringLiteral(": Title PROGRAMM") }
        << QList<int> { 2, 4, 5 };
}

// The model tester is attached before the parse, so it checks the model's signals and structure
// while the list is filled. In QtTest mode its findings fail this test.
void TestUpdateInformation::updateList()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, rootText);
    QFETCH(QStringList, children);
    QFETCH(QList<int>, slotNumbers);

    ScriptedMessages shown;
    TUpdateManager manager(installed());
    QAbstractItemModelTester tester(&manager.updateList(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    QString errorText;
    QVERIFY(manager.ParseUpdateInformation(encipher(lines), errorText));

    const TUpdateListModel& list = manager.updateList();
    // There is always exactly one top row, the root entry, whether or not any update was found.
    QCOMPARE(list.rowCount(), 1);
    const QModelIndex root = list.rootEntry();
    QCOMPARE(root.data().toString(), rootText);
    QCOMPARE(list.isEmptyList(), children.isEmpty());
    // The manager may close only when the list offers nothing.
    QCOMPARE(manager.mayClose(), children.isEmpty());
    // The root entry has no check box and no details text; only children carry them.
    QVERIFY(!(list.flags(root) & Qt::ItemIsUserCheckable));
    QVERIFY(list.detailsText(root).isEmpty());
    QCOMPARE(list.rowCount(root), children.size());
    for (int row = 0; row < children.size(); ++row) {
        const QModelIndex child = list.index(row, 0, root);
        QCOMPARE(child.data().toString(), children[row]);
        QCOMPARE(child.data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
        // SlotRole counts from 1, so 1 is subtracted before indexing updateSlots().
        QCOMPARE(child.data(TUpdateListModel::SlotRole).toInt(), slotNumbers[row]);
        QCOMPARE(list.detailsText(child),
                 manager.updateSlots()[std::size_t(slotNumbers[row] - 1)].Details);
    }
}

// Ticking and unticking rows through the model changes the selected slots and the manager's button
// state.
void TestUpdateInformation::tickingChangesButtons()
{
    ScriptedMessages shown;
    TUpdateManager manager(installed());
    QString errorText;
    QVERIFY(manager.ParseUpdateInformation(
        encipher({ plain(QStringLiteral("DATENBANK"), QStringLiteral("3.1"), QStringLiteral("3.0")),
                   plain(QStringLiteral("HILFE"), QStringLiteral("3.3"), QStringLiteral("3.0")) }),
        errorText));
    TUpdateListModel& list = manager.updateList();
    // Children follow slot order, so row 0 is the database (updateSlots()[1]) and row 1 is the
    // help (updateSlots()[2]).
    const QModelIndex database = list.index(0, 0, list.rootEntry());
    const QModelIndex help = list.index(1, 0, list.rootEntry());

    QVERIFY(list.setData(database, Qt::Checked, Qt::CheckStateRole));
    QVERIFY(list.setData(help, Qt::Checked, Qt::CheckStateRole));
    // Once any row is ticked the button becomes Next, and the matching slots are marked selected.
    QCOMPARE(manager.buttonState(), TUpdateManager::ButtonState::Next);
    QVERIFY(manager.updateSlots()[1].Selected);
    QVERIFY(manager.updateSlots()[2].Selected);

    QVERIFY(list.setData(database, Qt::Unchecked, Qt::CheckStateRole));
    // While the help row is still ticked, the button stays at Next.
    QCOMPARE(manager.buttonState(), TUpdateManager::ButtonState::Next);
    QVERIFY(list.setData(help, Qt::Unchecked, Qt::CheckStateRole));
    QCOMPARE(manager.buttonState(), TUpdateManager::ButtonState::Exit); // the last tick went
    QVERIFY(!manager.updateSlots()[2].Selected);
    // The root entry cannot be ticked, so setData on it returns false.
    QVERIFY(!list.setData(list.rootEntry(), Qt::Checked, Qt::CheckStateRole));
}

// Without the environment variable the default address is used, and it ends in '/'. With the
// variable set, its value is used, a '/' is added and INFO.DAT is appended.
// TAktuelleVersionInfo::fromSettings builds its info file address from the same source.
void TestUpdateInformation::serverAddressFromEnvironment()
{
    const QByteArray name(UpdateServer::kEnvironmentVariable.data());
    qunsetenv(name.constData());
    QCOMPARE(UpdateServer::address(), UpdateServer::defaultAddress());
    QVERIFY(UpdateServer::defaultAddress().endsWith(u'/'));

    qputenv(name.constData(), "http://127.0.0.1:8080/mirror");
    // Created after qputenv so the variable is removed when the test ends, and later tests fall
    // back to the default address.
    auto restore = qScopeGuard([&] { qunsetenv(name.constData()); });
    QCOMPARE(UpdateServer::address(), QStringLiteral("http://127.0.0.1:8080/mirror/"));
    QCOMPARE(UpdateServer::infoFileUrl(), QStringLiteral("http://127.0.0.1:8080/mirror/INFO.DAT"));

    TRegistryEintraege settings;
    settings.verSD = QStringLiteral("3.0.0.0");
    // Carries verSD over from the settings; the language word and the program version are the
    // values this argument and build are expected to give.
    const TAktuelleVersionInfo info = TAktuelleVersionInfo::fromSettings(settings, 3);
    QCOMPARE(info.infoFileUrl, QStringLiteral("http://127.0.0.1:8080/mirror/INFO.DAT"));
    QCOMPARE(info.languageWord, QStringLiteral("FRANZ"));
    QCOMPARE(info.verSD, QStringLiteral("3.0.0.0"));
    QCOMPARE(info.programVersion, QStringLiteral("3.2.9.4"));
}

namespace {

// The tool's path comes from an environment variable. A start failure, a run longer than 30
// seconds or a crash all return -1; otherwise the tool's exit code is returned. Standard error is
// read only when errors is not null.
int runTool(const QStringList& arguments, QByteArray* errors = nullptr)
{
    QProcess tool;
    tool.start(qEnvironmentVariable("SENDORA_MAKE_UPDATE_INFO"), arguments);
    if (!tool.waitForFinished(30000))
        return -1;
    if (errors)
        *errors = tool.readAllStandardError();
    return tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
}

} // namespace

// The publishing step: INFO.DAT and every file it names come out signed so that the
// program accepts them, and with nothing else.
void TestUpdateInformation::makeUpdateInfoTool()
{
    UpdateSigning::trustTestKeys();
    TestFolder folder;
    // The input begins with a '#' line and a blank line. The German help line names the same
    // hilfe.zip at the same version as the English one, which the tool accepts.
    const QString input = folder.write(
        QStringLiteral("plain.txt"),
        (QStringLiteral("# Sendora updates\n\n")
         + plain(QStringLiteral("DATENBANK"), QStringLiteral("3.1"), QStringLiteral("3.0")) + u'\n'
         + plain(QStringLiteral("HILFE"), QStringLiteral("3.3"), QStringLiteral("3.0")) + u'\n'
         + plain(QStringLiteral("HILFE"), QStringLiteral("3.3"), QStringLiteral("3.0"),
                 QStringLiteral("VOLL"), QStringLiteral("DEUTSCH"))
         + u'\n')
            .toUtf8());
    // The database file name is in lower case and the help file name is in upper case, while the
    // lines name both in lower case, so the tool has to find HILFE.ZIP regardless of case. Each
    // signature is expected next to its file, with ".sig" added to the name.
    folder.write(QStringLiteral("files/datenbank.zip"), "the database");
    folder.write(QStringLiteral("files/HILFE.ZIP"), "the help");
    QByteArray errors;
    QCOMPARE(runTool({ QStringLiteral("--key"), UpdateSigning::keyFile(QStringLiteral("test")),
                       QStringLiteral("--files"), folder.filePath(QStringLiteral("files")),
                       QStringLiteral("-o"), folder.filePath(QStringLiteral("INFO.DAT")), input },
                     &errors),
             0);
    QVERIFY2(errors.isEmpty(), errors.constData());

    const QByteArray info = folder.read(QStringLiteral("INFO.DAT"));
    // refusal() returns empty text when it accepts a signature. INFO.DAT is checked against its
    // bytes alone. Each update file is checked under the upper-case name the parser stores,
    // together with the offered version and an installed version.
    QCOMPARE(UpdateVerification::refusal(folder.read(QStringLiteral("INFO.DAT.sig")),
                                         QStringLiteral("INFO.DAT"), info),
             QString());
    QCOMPARE(UpdateVerification::refusal(folder.read(QStringLiteral("files/datenbank.zip.sig")),
                                         QStringLiteral("DATENBANK.ZIP"), "the database",
                                         QStringLiteral("3.1"), QStringLiteral("3.0.0.0")),
             QString());
    QCOMPARE(UpdateVerification::refusal(folder.read(QStringLiteral("files/HILFE.ZIP.sig")),
                                         QStringLiteral("HILFE.ZIP"), "the help",
                                         QStringLiteral("3.3"), QStringLiteral("3.2")),
             QString());

    ScriptedMessages shown;
    TUpdateManager manager(installed());
    QString errorText;
    // Exactly three lines come back, so the comment line and the blank line are not carried into
    // INFO.DAT. The German help line is carried but not offered, which leaves "2=3.1,3=3.3".
    const QStringList lines = TUpdateInformation::splitLines(info);
    QCOMPARE(lines.size(), 3);
    QVERIFY2(manager.ParseUpdateInformation(lines, errorText), qPrintable(errorText));
    QCOMPARE(availability(manager.updateSlots()), QStringLiteral("2=3.1,3=3.3"));

    // With --date the tool prints the date-time as a day number with six decimals, in the form the
    // date field uses; the expected value is kDate.
    QProcess date;
    date.start(qEnvironmentVariable("SENDORA_MAKE_UPDATE_INFO"),
               { QStringLiteral("--date"), QStringLiteral("2023-03-15T12:00") });
    QVERIFY(date.waitForFinished(30000));
    QCOMPARE(date.readAllStandardOutput().trimmed(), QByteArray("45000.500000"));
}

// The columns are: the plain input, the key file (empty means no --key is given) and a piece of
// text that standard error must contain.
void TestUpdateInformation::makeUpdateInfoRefuses_data()
{
    QTest::addColumn<QString>("lines");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("error");
    const QString help = plain(QStringLiteral("HILFE"), QStringLiteral("3.3"), QStringLiteral("3.0"));
    const QString testKey = UpdateSigning::keyFile(QStringLiteral("test"));
    // The second line has size 0. The tool counts lines from 1 when it reports the bad one.
    QTest::newRow("a line that does not parse")
        << help + QStringLiteral("\nSDSE-STD;ENGLISCH;HILFE;VOLL;3.3;3.0;t;d;h.zip;0;45000;\n")
        << testKey << QByteArray("line 2 is not a valid update line");
    QTest::newRow("no key") << help << QString() << QByteArray("give the private key");
    // Points at the matching public key file, which must be refused as a private key.
    QTest::newRow("a public key for the private one")
        << help << QString(testKey).replace(QStringLiteral(".key"), QStringLiteral(".pub"))
        << QByteArray("is not a private key");
    // The line names doku.zip, which the folder lacks. The error names the file in upper case.
    QTest::newRow("a named file that is not there")
        << plain(QStringLiteral("DOKU"), QStringLiteral("3.3"), QStringLiteral("3.0")) << testKey
        << QByteArray("DOKU.ZIP");
    // The English help at 3.3 and the German help at 3.4 both name hilfe.zip.
    QTest::newRow("one file with two versions")
        << help + u'\n'
            + plain(QStringLiteral("HILFE"), QStringLiteral("3.4"), QStringLiteral("3.0"),
                    QStringLiteral("VOLL"), QStringLiteral("DEUTSCH"))
        << testKey << QByteArray("one file has one version");
    // hilfe+1.zip is written into the folder, so the refusal comes from the '+' in the name and
    // not from a missing file.
    QTest::newRow("a file name a signature cannot carry")
        << QString(help).replace(QStringLiteral("hilfe.zip"), QStringLiteral("hilfe+1.zip"))
        << testKey << QByteArray("a signed file name holds only");
}

// Whatever fails, nothing is written: the old INFO.DAT stays and no signature appears.
void TestUpdateInformation::makeUpdateInfoRefuses()
{
    QFETCH(QString, lines);
    QFETCH(QString, key);
    QFETCH(QByteArray, error);
    TestFolder folder;
    // The old contents end in CRLF, so comparing the exact bytes afterwards shows the file was not
    // rewritten.
    const QString output = folder.write(QStringLiteral("INFO.DAT"), "old contents\r\n");
    folder.write(QStringLiteral("hilfe.zip"), "the help");
    folder.write(QStringLiteral("hilfe+1.zip"), "the help");
    const QString input = folder.write(QStringLiteral("plain.txt"), lines.toUtf8() + '\n');
    QStringList arguments { QStringLiteral("-o"), output, input };
    // The "no key" row runs without --key at all.
    if (!key.isEmpty())
        arguments << QStringLiteral("--key") << key;
    QByteArray errors;
    // Every refusal ends the tool with exit code 1.
    QCOMPARE(runTool(arguments, &errors), 1);
    QVERIFY2(errors.contains(error), errors.constData());
    QCOMPARE(folder.read(QStringLiteral("INFO.DAT")), QByteArray("old contents\r\n"));
    // No signature file may appear anywhere in the folder.
    QCOMPARE(QDir(folder.path()).entryList({ QStringLiteral("*.sig") }, QDir::Files), QStringList());
}

// --new-key writes name.key and name.pub. Both must read back, the public key derived from the
// private one must equal the written public key, and the private key file must not be readable by
// group or others.
void TestUpdateInformation::makeUpdateInfoNewKey()
{
    TestFolder folder;
    const QString name = folder.filePath(QStringLiteral("maker"));
    QCOMPARE(runTool({ QStringLiteral("--new-key"), name }), 0);
    const auto privateKey = UpdateSignature::readPrivateKeyText(folder.read(QStringLiteral("maker.key")));
    const auto publicKey = UpdateSignature::readPublicKeyText(folder.read(QStringLiteral("maker.pub")));
    QVERIFY(privateKey && publicKey);
    QCOMPARE(UpdateSignature::publicKeyOf(*privateKey), *publicKey);
    QCOMPARE(QFileInfo(name + QStringLiteral(".key")).permissions()
                 & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
             QFileDevice::Permissions());

    // A key is never overwritten: the files that were signed with it would be lost.
    QByteArray errors;
    // A second run with the same name exits with 1 and leaves the earlier private key as it was.
    QCOMPARE(runTool({ QStringLiteral("--new-key"), name }, &errors), 1);
    QVERIFY(errors.contains("exists already"));
    QCOMPARE(UpdateSignature::readPrivateKeyText(folder.read(QStringLiteral("maker.key"))), privateKey);
}

// Creates a main() on a non-GUI application. The moc include is needed because the Q_OBJECT class
// is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestUpdateInformation)
#include "tst_UpdateInformation.moc"
