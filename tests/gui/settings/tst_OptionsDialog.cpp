/*
 * Tests the options dialog by driving its controls as a user would and checking what reaches the
 * settings record and the sd.ini file in a test folder. A table of rows pairs each control name
 * with a value and an accessor that reads the matching field back from a TRegistryEintraege.
 * setControl applies one row to the open dialog. Fixture gives each test a fresh folder-backed
 * record with defaults and a few flags flipped, plus scripted message boxes and file dialogs.
 * Other tests cover the hint tree, folder choosers, proxy inputs, reading the proxy from the
 * environment, the proxy reaching a real request, and mnemonics per language.
 */
#include "core/app/TdmStorage.h"
#include "core/platform/HttpClient.h"
#include "core/settings/TRegistryEintraege.h"
#include "gui/app/HelpSystem.h"
#include "gui/settings/tfrmoptionendlg.h"
#include "support/HttpTestServer.h"
#include "support/MnemonicCheck.h"
#include "support/ScriptedFileDialogs.h"
#include "support/ScriptedMessages.h"
#include "support/TestFolder.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <functional>

namespace {

// One control, the value the test gives it, and where that value must land.
struct Row
{
    // objectName of the widget, looked up with findChild; setControl picks how to set it from the
    // widget's class.
    const char* control;
    // An int for spin boxes and drop-downs, a bool for check, radio and tool buttons, a string for
    // line edits.
    QVariant value;
    // Reads the stored result back as a QVariant so it can be compared with value; some rows
    // compare a field to a number, so they yield a bool.
    std::function<QVariant(const TRegistryEintraege&)> field;
};

// Built once on first call and shared by the round-trip and cancel tests. Fixture sets tdt, assi,
// infoFenster and infoFensterMausSensitiv to true and autoUpdatesSuche to false, the opposite of
// what these rows ask for, so those rows must really change the record.
const QList<Row>& rows()
{
    static const QList<Row> table {
        { "edtAnzThreads", 17, [](const TRegistryEintraege& s) { return s.globAnzThreads; } },
        { "edtTimeOut", 245, [](const TRegistryEintraege& s) { return s.timeOut; } },
        { "chkBrowserIdentity", true, [](const TRegistryEintraege& s) { return s.browserIdentity; } },
        { "chkTDT", false, [](const TRegistryEintraege& s) { return s.tdt; } },
        { "chkAssi", false, [](const TRegistryEintraege& s) { return s.assi; } },
        { "chkAutoUpdatesSuche", true,
          [](const TRegistryEintraege& s) { return s.autoUpdatesSuche; } },
        { "edtAnzAutoV", 33, [](const TRegistryEintraege& s) { return s.globAnzAutoV; } },
        { "edtDropDownAnzAutoV", 12,
          [](const TRegistryEintraege& s) { return s.globDropDownAnzAutoV; } },
        { "chkProxy", true, [](const TRegistryEintraege& s) { return s.proxyVorauswahl == 1; } },
        { "edtProxy", QStringLiteral("http://cache.lan"),
          [](const TRegistryEintraege& s) { return s.globProxy; } },
        { "edtProxyPort", QStringLiteral("3128"),
          [](const TRegistryEintraege& s) { return s.globProxyPort; } },
        { "edtProxyUsername", QStringLiteral("jo"),
          [](const TRegistryEintraege& s) { return s.globProxyUsername; } },
        { "edtProxyKennwort", QStringLiteral("s3cret;=x"),
          [](const TRegistryEintraege& s) { return s.globProxyKennwort; } },
        { "rbFokusSensitiv", true,
          [](const TRegistryEintraege& s) { return !s.infoFensterMausSensitiv; } },
        { "chkInfoFenster", false, [](const TRegistryEintraege& s) { return s.infoFenster; } },
        { "btnPos3", true, [](const TRegistryEintraege& s) { return s.infoFensterPos == 3; } },
        { "edtStammHTML", QStringLiteral("/srv/replies/"),
          [](const TRegistryEintraege& s) { return s.stammHTML; } },
        { "edtStammRTF", QStringLiteral("/srv/reports/"),
          [](const TRegistryEintraege& s) { return s.stammRTF; } },
        { "edtPfadRTFSchablone", QStringLiteral("/srv/templates/mine.rtf"),
          [](const TRegistryEintraege& s) { return s.pfadRTFSchablone; } },
        { "cbHTMLOrdner1", 1, [](const TRegistryEintraege& s) { return s.htmlDirTyp; } },
        { "cbRTFOrdner2", 0, [](const TRegistryEintraege& s) { return s.rtfDirTyp; } },
    };
    return table;
}

// Sets a control as the user would; a drop-down through its "activated" signal.
void setControl(QWidget* dialog, const Row& row)
{
    // Names are matched exactly and recursively; a row whose control is missing fails here with
    // the name as the message.
    QWidget* control = dialog->findChild<QWidget*>(QLatin1String(row.control));
    QVERIFY2(control, row.control);
    // Spin boxes come first; the later branches test for buttons, line edits and drop-downs in
    // that order.
    if (auto* spin = qobject_cast<QSpinBox*>(control)) {
        spin->setValue(row.value.toInt());
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        // Clicking only on a mismatch keeps a button already in the wanted state untouched, and
        // click() fires the same signals a mouse click would.
        if (button->isChecked() != row.value.toBool())
            button->click();
    } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->setText(row.value.toString());
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        // Any value other than 1 picks the first entry, so the table only ever chooses entry 0 or
        // 1.
        combo->setCurrentIndex(row.value.toInt() == 1 ? 1 : 0);
        // setCurrentIndex alone does not emit activated, and activated is the signal for a user's
        // choice, so it is emitted by hand to run the dialog's handler.
        Q_EMIT combo->activated(combo->currentIndex());
    } else {
        // A widget of any other class cannot be set by this helper and is reported by its name.
        QFAIL(row.control);
    }
}

struct Fixture
{
    TestFolder folder;
    // Members start in declaration order, so folder already exists when its path is handed to the
    // record.
    TRegistryEintraege settings { folder.path() };
    ScriptedMessages messages;
    ScriptedFileDialogs files;

    Fixture()
    {
        // Resets every field before the overrides below, so each test starts from the same values
        // whatever the folder holds.
        settings.resetToDefaults(1);
        settings.autoUpdatesSuche = false;
        settings.tdt = true;
        settings.assi = true;
        settings.infoFenster = true;
        settings.infoFensterMausSensitiv = true;
    }
};

} // namespace

class TestOptionsDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { HelpSystem::instance().setRecordOnly(true); }
    void everyTabRoundTripsThroughIni();
    void cancelChangesNothing();
    void hintSwitchesChangeAtOnce();
    void folderOrderDropDowns();
    void folderChooser_data();
    void folderChooser();
    void templateChooser();
    void proxyBoxEnablesInputs();
    void systemSettings_data();
    void systemSettings();
    void proxyReachesHttpClient_data();
    void proxyReachesHttpClient();
    void mnemonics_data();
    void mnemonics();
    void screenshots();
};

// Sets every row, presses OK, then checks three things: no message was shown, a newly loaded
// record reads back what was set, and a second dialog shows those stored values.
void TestOptionsDialog::everyTabRoundTripsThroughIni()
{
    // The inner block destroys the dialog before the file is read back.
    Fixture f;
    {
        tfrmoptionendlg dialog(f.settings);
        dialog.show();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Options"));
        QCOMPARE(dialog.tabs()->currentIndex(), 0);
        for (const Row& row : rows())
            setControl(&dialog, row);
        dialog.btnOK()->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    QVERIFY(f.messages.texts().isEmpty());

    // What reached sd.ini: a fresh record reads every value back.
    TRegistryEintraege reloaded(f.folder.path());
    QVERIFY(reloaded.load());
    for (const Row& row : rows()) {
        // The expected value is 1 for cbRTFOrdner2, true for chkProxy, rbFokusSensitiv and
        // btnPos3, and row.value for every other row. qstrncmp over 9 bytes also compares the
        // terminator of "chkProxy", so only that exact name matches.
        const QVariant expected = qstrcmp(row.control, "cbRTFOrdner2") == 0 ? QVariant(1)
            : qstrncmp(row.control, "chkProxy", 9) == 0
                || qstrcmp(row.control, "rbFokusSensitiv") == 0
                || qstrcmp(row.control, "btnPos3") == 0
            ? QVariant(true)
            : row.value;
        QVERIFY2(row.field(reloaded) == expected, row.control);
    }
    // The password is not stored in plain text.
    QVERIFY(!f.folder.read(QStringLiteral("sd.ini")).contains("s3cret"));

    // And the dialog shows the stored values again.
    tfrmoptionendlg again(reloaded);
    again.show();
    // These spot checks use the reloaded record, not f.settings, so they prove the file carries
    // the values.
    QCOMPARE(again.findChild<QSpinBox*>(QStringLiteral("edtAnzThreads"))->value(), 17);
    QCOMPARE(again.findChild<QLineEdit*>(QStringLiteral("edtProxyKennwort"))->text(),
             QStringLiteral("s3cret;=x"));
    QVERIFY(again.findChild<QToolButton*>(QStringLiteral("btnPos3"))->isChecked());
    QCOMPARE(again.findChild<QComboBox*>(QStringLiteral("cbHTMLOrdner1"))->currentIndex(), 1);
    QCOMPARE(again.findChild<QComboBox*>(QStringLiteral("cbHTMLOrdner2"))->currentIndex(), 0);
    // chkInfoFenster was switched off in the table, and with it the dialog is expected to show the
    // mouse-sensitivity choice disabled.
    QVERIFY(!again.findChild<QRadioButton*>(QStringLiteral("rbMausSensitiv"))->isEnabled());
    // chkProxy was switched on, so the proxy host field must be enabled when the dialog opens.
    QVERIFY(again.findChild<QLineEdit*>(QStringLiteral("edtProxy"))->isEnabled());
}

// Changes every control, presses Cancel, and expects both the in-memory record and the bytes of
// sd.ini to be as they were.
void TestOptionsDialog::cancelChangesNothing()
{
    Fixture f;
    // Saving first gives a file whose exact bytes can be compared afterwards.
    QVERIFY(f.settings.save());
    const QByteArray before = f.folder.read(QStringLiteral("sd.ini"));
    const int proxyBefore = f.settings.proxyVorauswahl;
    const QString hostBefore = f.settings.globProxy;
    {
        tfrmoptionendlg dialog(f.settings);
        dialog.show();
        for (const Row& row : rows())
            setControl(&dialog, row);
        dialog.btnAbbruch()->click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }
    QCOMPARE(f.settings.proxyVorauswahl, proxyBefore); // also the proxy box
    QCOMPARE(f.settings.globProxy, hostBefore);
    // The value of a newly constructed record stands in for the untouched default, so the table's
    // 17 must not have reached f.settings.
    QCOMPARE(f.settings.globAnzThreads, TRegistryEintraege(f.folder.path()).globAnzThreads);
    QVERIFY(f.settings.tdt);
    QVERIFY(!f.settings.autoUpdatesSuche);
    QCOMPARE(f.folder.read(QStringLiteral("sd.ini")), before);
}

// Unlike the other controls, the hint tree writes each switch into the record at once and Cancel
// does not undo it.
void TestOptionsDialog::hintSwitchesChangeAtOnce()
{
    Fixture f;
    tfrmoptionendlg dialog(f.settings);
    dialog.show();
    QTreeWidget* tree = dialog.hintTree();
    // The three groups hold 9, 4 and 2 items, which gives the 15 kinds the loop below walks.
    QCOMPARE(tree->topLevelItemCount(), 3);
    QCOMPARE(tree->topLevelItem(0)->text(0), QStringLiteral("Hints"));
    QCOMPARE(tree->topLevelItem(0)->childCount(), 9); // kinds 1 to 8 and 15
    QCOMPARE(tree->topLevelItem(1)->childCount(), 4);
    QCOMPARE(tree->topLevelItem(2)->childCount(), 2);
    QCOMPARE(tree->topLevelItem(0)->child(8)->text(0), QStringLiteral("Selection of a category"));
    QCOMPARE(dialog.hintItem(13)->text(0), QStringLiteral("Entry of password"));

    // Unchecking one item is enough to change the record, with no OK in between.
    dialog.hintItem(5)->setCheckState(0, Qt::Unchecked);
    QVERIFY(!f.settings.hint(5));
    dialog.findChild<QPushButton*>(QStringLiteral("btnAlleDeaktivieren"))->click();
    // The disable-all button must reach every kind from 1 to 15, not only the one unchecked above.
    for (int kind = 1; kind <= 15; ++kind)
        QVERIFY2(!f.settings.hint(kind), qPrintable(QString::number(kind)));
    dialog.findChild<QPushButton*>(QStringLiteral("btnAlleAktivieren"))->click();
    dialog.hintItem(9)->setCheckState(0, Qt::Unchecked);
    dialog.btnAbbruch()->click();
    // Cancel keeps what the tree switched; the file follows at shutdown.
    QVERIFY(f.settings.hint(5));
    QVERIFY(!f.settings.hint(9));
    // The record changed but nothing was saved, so the file must not exist yet.
    QVERIFY(!QFile::exists(f.folder.filePath(QStringLiteral("sd.ini"))));
}

// Picks entries in the two linked HTML folder-order drop-downs and checks that each choice
// rearranges the other one.
void TestOptionsDialog::folderOrderDropDowns()
{
    Fixture f;
    tfrmoptionendlg dialog(f.settings);
    dialog.show();
    auto* first = dialog.findChild<QComboBox*>(QStringLiteral("cbHTMLOrdner1"));
    auto* second = dialog.findChild<QComboBox*>(QStringLiteral("cbHTMLOrdner2"));
    // Start state from Fixture's defaults: <Date> first, <Projectname> second.
    QCOMPARE(first->currentText(), QStringLiteral("<Date>"));
    QCOMPARE(second->currentText(), QStringLiteral("<Projectname>"));
    first->setCurrentIndex(1);
    Q_EMIT first->activated(1);
    // Picking entry 1 in the first box brings <Date> into the second, so the two never show the
    // same entry.
    QCOMPARE(second->currentText(), QStringLiteral("<Date>"));
    second->setCurrentIndex(1);
    Q_EMIT second->activated(1);
    // Picking entry 1 in the second box moves <Date> back into the first.
    QCOMPARE(first->currentText(), QStringLiteral("<Date>"));
    first->setCurrentIndex(1);
    Q_EMIT first->activated(1);
    dialog.btnOK()->click();
    // After the last choice in the first box, OK stores 1 for htmlDirTyp and 0 for rtfDirTyp.
    QCOMPARE(f.settings.htmlDirTyp, 1);
    QCOMPARE(f.settings.rtfDirTyp, 0);
}

void TestOptionsDialog::folderChooser_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("expected");
    // A chosen folder without a trailing slash gets one.
    QTest::newRow("gets its slash")
        << QStringLiteral("/srv/replies") << QStringLiteral("/srv/replies/");
    QTest::newRow("already ends with one")
        << QStringLiteral("/srv/replies/") << QStringLiteral("/srv/replies/");
    // An empty answer means the folder dialog was cancelled, so the old path stays.
    QTest::newRow("cancelled") << QString() << QStringLiteral("/old/");
}

// Clicks the HTML folder button with one scripted answer and checks the single request made, the
// text and tooltip of the field, and the value OK stores.
void TestOptionsDialog::folderChooser()
{
    QFETCH(QString, answer);
    QFETCH(QString, expected);
    Fixture f;
    f.settings.stammHTML = QStringLiteral("/old/");
    tfrmoptionendlg dialog(f.settings);
    dialog.show();
    // The answer must be scripted before the click, since the button asks for a folder at once.
    f.files.answer(answer);
    dialog.findChild<QToolButton*>(QStringLiteral("btnStammHTML"))->click();
    QCOMPARE(f.files.asked().size(), 1);
    QCOMPARE(f.files.asked().first().call, ScriptedFileDialogs::Call::Folder);
    QCOMPARE(f.files.asked().first().options.title, QStringLiteral("Select directory"));
    auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("edtStammHTML"));
    QCOMPARE(edit->text(), expected);
    // The tooltip repeats the path, so it must follow every change of the text.
    QCOMPARE(edit->toolTip(), expected);
    dialog.btnOK()->click();
    QCOMPARE(f.settings.stammHTML, expected);
}

// Checks how the RTF template chooser starts its file dialog: in the current template's folder
// when that folder exists, and in the settings folder when it does not.
void TestOptionsDialog::templateChooser()
{
    Fixture f;
    const QString existing = f.folder.write(QStringLiteral("tpl/old.rtf"), "{\\rtf1}");
    f.settings.pfadRTFSchablone = existing;
    tfrmoptionendlg dialog(f.settings);
    dialog.show();
    f.files.answer(f.folder.filePath(QStringLiteral("tpl/new.rtf")));
    dialog.findChild<QToolButton*>(QStringLiteral("btnPfadRTFSchablone"))->click();
    // Taken from the first recorded request, the one the click above made.
    const FileDialogs::Options asked = f.files.asked().first().options;
    QCOMPARE(asked.title, QStringLiteral("Select template for RTF report"));
    QCOMPARE(asked.filter,
             QStringLiteral("RTF files (*.RTF)|*.RTF|Text files (*.TXT)|*.TXT|All files|*.*"));
    // The start path is the folder holding the current template, not the template file.
    QCOMPARE(asked.startPath, f.folder.filePath(QStringLiteral("tpl")));
    QCOMPARE(dialog.findChild<QLineEdit*>(QStringLiteral("edtPfadRTFSchablone"))->text(),
             f.folder.filePath(QStringLiteral("tpl/new.rtf")));

    // A template in a folder that is gone: the dialog starts in the program folder.
    dialog.findChild<QLineEdit*>(QStringLiteral("edtPfadRTFSchablone"))
        ->setText(QStringLiteral("/nowhere/at/all.rtf"));
    dialog.findChild<QToolButton*>(QStringLiteral("btnPfadRTFSchablone"))->click();
    // No answer is scripted for this second click, so it counts as cancelled, and the start folder
    // falls back to the record's settings folder.
    QCOMPARE(f.files.asked().last().options.startPath, f.settings.settingsFolder());
    QCOMPARE(dialog.findChild<QLineEdit*>(QStringLiteral("edtPfadRTFSchablone"))->text(),
             QStringLiteral("/nowhere/at/all.rtf")); // cancelled: unchanged
}

// With the proxy off at start, every proxy input and the system-settings button is disabled;
// ticking the box enables all five.
void TestOptionsDialog::proxyBoxEnablesInputs()
{
    Fixture f;
    f.settings.proxyVorauswahl = 0;
    tfrmoptionendlg dialog(f.settings);
    dialog.show();
    auto* box = dialog.findChild<QCheckBox*>(QStringLiteral("chkProxy"));
    const QStringList inputs { QStringLiteral("edtProxy"), QStringLiteral("edtProxyPort"),
                               QStringLiteral("edtProxyUsername"),
                               QStringLiteral("edtProxyKennwort"),
                               QStringLiteral("btnSystemEinstellungen") };
    for (const QString& name : inputs)
        QVERIFY2(!dialog.findChild<QWidget*>(name)->isEnabled(), qPrintable(name));
    box->click();
    for (const QString& name : inputs)
        QVERIFY2(dialog.findChild<QWidget*>(name)->isEnabled(), qPrintable(name));
    // Ticking the box changes only the widgets; the record keeps 0 until OK.
    QCOMPARE(f.settings.proxyVorauswahl, 0); // only OK stores it
}

// Each row gives environment values and the four field texts the system-settings button must
// produce, plus any messages shown.
void TestOptionsDialog::systemSettings_data()
{
    QTest::addColumn<QString>("httpProxy");
    QTest::addColumn<QString>("noProxy");
    QTest::addColumn<QStringList>("edits");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("proxy with credentials")
        << QStringLiteral("http://ann:pw@cache.lan:3128/") << QString()
        << QStringList { QStringLiteral("http://cache.lan"), QStringLiteral("3128"),
                         QStringLiteral("ann"), QStringLiteral("pw") }
        << QStringList();
    // With no proxy in the environment the fields are emptied, not left at the old values, and one
    // notice is shown.
    QTest::newRow("nothing set") << QString() << QString()
                                 << QStringList { QString(), QString(), QString(), QString() }
                                 << QStringList { tfrmoptionendlg::noSystemProxyText() };
    // A no_proxy of * exempts every host, so a set http_proxy still counts as no proxy.
    QTest::newRow("no_proxy=*") << QStringLiteral("cache.lan:3128") << QStringLiteral("*")
                                << QStringList { QString(), QString(), QString(), QString() }
                                << QStringList { tfrmoptionendlg::noSystemProxyText() };
}

// Clears the eight proxy variables, sets only those of the row, then presses the system-settings
// button on a dialog whose proxy fields hold old values.
void TestOptionsDialog::systemSettings()
{
    QFETCH(QString, httpProxy);
    QFETCH(QString, noProxy);
    QFETCH(QStringList, edits);
    QFETCH(QStringList, shown);

    const char* names[] = { "http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY",
                            "all_proxy",  "ALL_PROXY",  "no_proxy",    "NO_PROXY" };
    QHash<QByteArray, QByteArray> saved;
    // Every variable is unset, so only the row's values can reach the dialog.
    for (const char* name : names) {
        if (qEnvironmentVariableIsSet(name))
            saved.insert(name, qgetenv(name));
        qunsetenv(name);
    }
    // The guard runs when the function returns, including after a failed check, and puts back
    // exactly the variables that were set before.
    auto restore = qScopeGuard([&] {
        for (const char* name : names)
            qunsetenv(name);
        for (auto it = saved.cbegin(); it != saved.cend(); ++it)
            qputenv(it.key().constData(), it.value());
    });
    if (!httpProxy.isEmpty())
        qputenv("http_proxy", httpProxy.toUtf8());
    if (!noProxy.isEmpty())
        qputenv("no_proxy", noProxy.toUtf8());

    Fixture f;
    // The proxy is on and the fields hold old values, so the test sees whether the button replaces
    // or empties them.
    f.settings.proxyVorauswahl = 1;
    f.settings.globProxy = QStringLiteral("http://old.lan");
    f.settings.globProxyPort = QStringLiteral("1");
    tfrmoptionendlg dialog(f.settings);
    dialog.show();
    dialog.findChild<QPushButton*>(QStringLiteral("btnSystemEinstellungen"))->click();
    QStringList actual;
    for (const char* name : { "edtProxy", "edtProxyPort", "edtProxyUsername", "edtProxyKennwort" })
        actual << dialog.findChild<QLineEdit*>(QLatin1String(name))->text();
    QCOMPARE(actual, edits);
    QCOMPARE(f.messages.texts(), shown);
}

void TestOptionsDialog::proxyReachesHttpClient_data()
{
    QTest::addColumn<bool>("useProxy");
    QTest::newRow("proxy on: the request goes to the proxy") << true;
    QTest::newRow("no proxy: the environment's proxy is ignored") << false;
}

// From the environment through the dialog and sd.ini to the bytes a local proxy receives.
void TestOptionsDialog::proxyReachesHttpClient()
{
    QFETCH(bool, useProxy);
    // Set up before any HttpClient is made.
    HttpClient::globalInit();
    HttpTestServer site;
    site.setReply("/page", HttpTestServer::Reply::ok("from the site"));
    HttpTestServer proxy;
    // A request through a proxy names the full URL, so the proxy's reply is keyed by the site's
    // whole address, while the site's reply is keyed by the path alone.
    const QByteArray target = site.url(QStringLiteral("/page")).toUtf8();
    proxy.setReply(target, HttpTestServer::Reply::ok("from the proxy"));

    const QByteArray proxyAddress = "http://127.0.0.1:" + QByteArray::number(proxy.port());
    const QByteArray oldHttp = qgetenv("http_proxy");
    const QByteArray oldNo = qgetenv("no_proxy");
    const QByteArray oldNoUpper = qgetenv("NO_PROXY");
    qputenv("http_proxy", proxyAddress);
    // no_proxy and NO_PROXY are both cleared so that neither exempts 127.0.0.1.
    qunsetenv("no_proxy"); // 127.0.0.1 would be exempted otherwise
    qunsetenv("NO_PROXY");
    // Only variables that held a non-empty value before are put back.
    auto restore = qScopeGuard([&] {
        qunsetenv("http_proxy");
        if (!oldHttp.isEmpty())
            qputenv("http_proxy", oldHttp);
        if (!oldNo.isEmpty())
            qputenv("no_proxy", oldNo);
        if (!oldNoUpper.isEmpty())
            qputenv("NO_PROXY", oldNoUpper);
    });

    Fixture f;
    // Each case starts in the opposite state, so clicking the box must change it.
    f.settings.proxyVorauswahl = useProxy ? 0 : 1;
    {
        tfrmoptionendlg dialog(f.settings);
        dialog.show();
        auto* box = dialog.findChild<QCheckBox*>(QStringLiteral("chkProxy"));
        if (useProxy) {
            box->click();
            // With the box ticked, the system-settings button reads http_proxy, which points at
            // the local proxy server.
            dialog.findChild<QPushButton*>(QStringLiteral("btnSystemEinstellungen"))->click();
        } else {
            box->click(); // unticked
        }
        dialog.btnOK()->click();
    }
    // The request is built from a newly loaded record, so what counts is what OK wrote to sd.ini.
    TRegistryEintraege stored(f.folder.path());
    QVERIFY(stored.load());
    QCOMPARE(stored.proxyVorauswahl, useProxy ? 1 : 0);

    HttpClient::Request request;
    request.url = QString::fromUtf8(target);
    request.proxy = HttpClient::Proxy::fromSettings(stored);
    HttpClient client;
    const HttpClient::Result result = client.perform(request);
    QVERIFY2(result.completed, qPrintable(result.errorText));
    if (useProxy) {
        QCOMPARE(result.body, QByteArray("from the proxy"));
        // Through the proxy, exactly one request reaches the proxy, it carries the site's full
        // URL, and the site sees none.
        QCOMPARE(proxy.requestCount(), 1);
        QCOMPARE(proxy.received().first().path, target);
        QCOMPARE(site.requestCount(), 0);
    } else {
        QCOMPARE(result.body, QByteArray("from the site"));
        // With the proxy off, the request goes straight to the site even though http_proxy is set.
        QCOMPARE(proxy.requestCount(), 0);
        QCOMPARE(site.requestCount(), 1);
    }
}

void TestOptionsDialog::mnemonics_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("English") << 1;
    QTest::newRow("German") << 2;
    QTest::newRow("French") << 3;
}

// For each tab, the dialog's current texts and all tab titles are checked for mnemonic clashes,
// reported under that tab's title.
void TestOptionsDialog::mnemonics()
{
    QFETCH(int, language);
    TdmStorage storage;
    storage.setLanguage(language);
    Fixture f;
    tfrmoptionendlg dialog(f.settings);
    dialog.show();
    QStringList clashes;
    for (int tab = 0; tab < dialog.tabs()->count(); ++tab) {
        dialog.tabs()->setCurrentIndex(tab);
        QStringList texts = MnemonicCheck::dialogTexts(&dialog);
        // Tab titles are included on every pass, since their mnemonics work from any tab.
        for (int t = 0; t < dialog.tabs()->count(); ++t)
            texts << dialog.tabs()->tabText(t);
        clashes << MnemonicCheck::clashes(dialog.tabs()->tabText(tab), texts);
    }
    // English is restored before the verdict, so a failure here does not leave later tests in
    // another language.
    storage.setLanguage(1);
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(u'\n')));
}

// Pictures of every tab in the three languages, for looking at the layout; only when
// SENDORA_SCREENSHOTS names a folder.
void TestOptionsDialog::screenshots()
{
    // Without this folder the test is skipped, not failed.
    const QString target = qEnvironmentVariable("SENDORA_SCREENSHOTS");
    if (target.isEmpty())
        QSKIP("SENDORA_SCREENSHOTS is not set");
    TdmStorage storage;
    for (int language : { 1, 2, 3 }) {
        storage.setLanguage(language);
        Fixture f;
        tfrmoptionendlg dialog(f.settings);
        dialog.show();
        for (int tab = 0; tab < dialog.tabs()->count(); ++tab) {
            dialog.tabs()->setCurrentIndex(tab);
            // Files are named options-, the tab number counted from 1, and the lowercased language
            // suffix; the first tab gives options-1 followed by that suffix.
            dialog.grab().save(QStringLiteral("%1/options-%2%3.png")
                                   .arg(target)
                                   .arg(tab + 1)
                                   .arg(TdmStorage::languageSuffix(language).toLower()));
        }
    }
    // Puts the language back to 1 for the rest of the run.
    storage.setLanguage(1);
}

QTEST_MAIN(TestOptionsDialog)
#include "tst_OptionsDialog.moc"
