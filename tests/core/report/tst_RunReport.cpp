// The formatted run report: filling templates, the lists, folders and file names, the
// questions and errors of the writer, and Rich Text that stays well formed whatever the
// inserted texts hold.

#include "core/app/TGlobaleVariablen.h"
#include "core/project/TProjektDetails.h"
#include "core/project/TStatusbericht.h"
#include "core/report/RtfText.h"
#include "core/report/RunReport.h"
#include "core/settings/TRegistryEintraege.h"
#include "core/platform/Windows1252.h"
#include "support/RtfCheck.h"
#include "support/ScriptedMessages.h"
#include "support/TestFolder.h"

#include <QFile>
#include <QTest>

using namespace RunReport;
using Cp = RtfText::CodePage;

namespace {

// One run entry as a test states it. fill copies its name, code and message into a
// TStatusberichtItem.
struct Entry
{
    QString name;
    int code;
    QString message;
};

// Adds one item per entry, in list order. BuildLists keeps that order in the text it builds.
void fill(TStatusbericht& report, const QList<Entry>& entries)
{
    for (const Entry& e : entries) {
        TStatusberichtItem* item = report.Add();
        item->SetSuchdienst(e.name);
        item->Details().SetFehlercode(e.code);
        item->Details().SetFehlermeldung(e.message);
    }
}

QString shippedTemplatePath()
{
    // Path of the English template in the source tree, found through the SENDORA_SOURCE_DIR
    // environment variable.
    return qEnvironmentVariable("SENDORA_SOURCE_DIR") + QStringLiteral("/resources/templates/schablone.rtf");
}

QByteArray shippedTemplate()
{
    QFile f(shippedTemplatePath());
    // A template that cannot be opened gives an empty array rather than stopping the data setup.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// These are the exact texts ScriptedMessages must record. The first one has a \r between its two
// sentences.
const QString kTemplateMissing = QStringLiteral(
    "RTF template not available! Check settings under Tools/Program options.\r"
    "Create report with standard template?");
const QString kStandardMissing = QStringLiteral("Standard template (schablone.rtf) not found!");
// The one text shown for any failure to write the report.
const QString kFailed = QStringLiteral("Error: 0012209");

} // namespace

class TestRunReport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fillTemplate_data();
    void fillTemplate();
    void escape_data();
    void escape();
    void lists_data();
    void lists();
    void folderName_data();
    void folderName();
    void reportFolder();
    void reportFolderFailures();
    void fileNumbering();
    void fileNumberingFull();
    void shippedTemplateIsWellFormed_data();
    void shippedTemplateIsWellFormed();
    void standardTemplateInTheInterfaceLanguage_data();
    void standardTemplateInTheInterfaceLanguage();
    void insertedTextsShowAsTheyAre_data();
    void insertedTextsShowAsTheyAre();
    void templateWithoutPlaceholdersIsKeptByteForByte();
    void writeRunReport();
    void writeRunReportTemplateQuestions();
    void writeRunReportFailures();
};

void TestRunReport::fillTemplate_data()
{
    // FillTemplate takes its placeholders as one string of two-character codes and its values as
    // one string separated by '^'. The rows below pin down how the two are paired.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("placeholders");
    QTest::addColumn<QString>("values");
    QTest::addColumn<QString>("expected");

    QTest::newRow("no placeholders in text") << "plain {\\b text}" << "#D#T" << "a^b" << "plain {\\b text}";
    QTest::newRow("empty placeholders") << "#T" << "" << "a" << "#T";
    QTest::newRow("empty values") << "#T" << "#T" << "" << "#T";
    // Every occurrence of a placeholder is replaced, not just the first.
    QTest::newRow("twice") << "#T and #T" << "#T" << "x" << "x and x";
    QTest::newRow("in order") << "#A-#B-#C" << "#A#B#C" << "1^2^3" << "1-2-3";
    QTest::newRow("case-sensitive") << "#t#T" << "#T" << "x" << "#tx";
    // A value is not scanned again for its own placeholder, so the "#T" inside "a#Tb" stays.
    QTest::newRow("own placeholder in value") << "[#T][#T]" << "#T" << "a#Tb" << "[a#Tb][a#Tb]";
    QTest::newRow("value is the placeholder") << "#T#T" << "#T" << "#T" << "#T#T";
    // Replacement goes one placeholder at a time over the whole text. #A gives "x#By", and then
    // #B's pass turns that into "xzy".
    QTest::newRow("later placeholder inside earlier value") << "#A" << "#A#B" << "x#By^z" << "xzy";
    // #A's pass is already over when #B inserts "#A", so that "#A" is left as it is.
    QTest::newRow("earlier placeholder inside later value stays") << "#A#B" << "#A#B" << "1^#A" << "1#A";
    // With values "a^b", #A takes "a". #B finds no further '^', gets "" and leaves "b" where it
    // is. #C, the last placeholder, then takes "b".
    QTest::newRow("missing separator gives empty, consumes nothing")
        << "#A|#B|#C" << "#A#B#C" << "a^b" << "a||b";
    // With "a^^b", #A takes "a" and leaves "^b". The last value drops that single '^' and gives
    // "b".
    QTest::newRow("last value drops one leading separator") << "#A|#B" << "#A#B" << "a^^b" << "a|b";
    // The last placeholder takes everything that is left, further '^' included.
    QTest::newRow("last value keeps the rest") << "#A|#B" << "#A#B" << "a^b^c" << "a|b^c";
    // With "a^x^b^c" the values are "a" and "x", and "b^c" goes to the last placeholder.
    QTest::newRow("separator in a value moves the rest on") << "#A|#B|#C" << "#A#B#C" << "a^x^b^c"
                                                            << "a|x|b^c";
    QTest::newRow("placeholder formed across a value's end is left") << "#T" << "#T" << "#" << "#";
    // "#A#" ends in a lone '#', which forms no placeholder. So #A is the only and last placeholder
    // and takes all of "1^2", and #B stays.
    QTest::newRow("odd placeholder length") << "#A#B" << "#A#" << "1^2" << "1^2#B";
}

void TestRunReport::fillTemplate()
{
    QFETCH(QString, text);
    QFETCH(QString, placeholders);
    QFETCH(QString, values);
    QFETCH(QString, expected);
    QCOMPARE(FillTemplate(text, placeholders, values), expected);
}

void TestRunReport::escape_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ansi1252");
    // Each row gives the input, whether the target code page is Windows-1252, and the exact
    // escaped text.
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain") << "Site 1, Code: 200" << true << "Site 1, Code: 200";
    QTest::newRow("rtf specials") << "a\\b{c}" << true << "a\\\\b\\{c\\}";
    // Text that looks like a control word gets its backslash doubled, so a reader sees letters and
    // not \par.
    QTest::newRow("control word lookalike") << "\\par" << true << "\\\\par";
    // The space after \tab ends the control word, so a letter that follows is not taken as part of
    // it.
    QTest::newRow("tab") << "a\tb" << true << "a\\tab b";
    // CRLF counts as one break; a lone LF and a lone CR each give one \line.
    QTest::newRow("line breaks") << "a\r\nb\nc\rd" << true << "a\\line b\\line c\\line d";
    // Other control characters become \' followed by two lowercase hex digits.
    QTest::newRow("other control") << QStringLiteral("a\x01" "b\x7f") << true << "a\\'01b\\'7f";
    // In a Windows-1252 document é and € are written as their byte in that code page.
    QTest::newRow("latin in 1252") << QStringLiteral("é€") << true << "\\'e9\\'80";
    QTest::newRow("latin without 1252") << QStringLiteral("é") << false << "\\u233?";
    QTest::newRow("greek") << QStringLiteral("Ω") << true << "\\u937?";
    QTest::newRow("cjk, signed") << QStringLiteral("\uFF21") << true << "\\u-223?";
    QTest::newRow("outside the basic plane") << QStringLiteral("\U0001F600") << true << "\\u-10179?\\u-8704?";
}

void TestRunReport::escape()
{
    QFETCH(QString, text);
    QFETCH(bool, ansi1252);
    QFETCH(QString, expected);
    const QString escaped = RtfText::escape(text, ansi1252 ? Cp::Windows1252 : Cp::Other);
    QCOMPARE(escaped, expected);
    // Whatever the input, the escaped text holds printable ASCII only, from 0x20 to 0x7e.
    for (QChar c : escaped)
        QVERIFY(c.unicode() >= 0x20 && c.unicode() < 0x7f);
}

void TestRunReport::lists_data()
{
    QTest::addColumn<QList<Entry>>("entries");
    QTest::addColumn<int>("successes");
    QTest::addColumn<int>("failures");
    QTest::addColumn<QString>("successList");
    QTest::addColumn<QString>("failureList");

    // An empty run gives two empty lists, not the "<No entries>" line.
    QTest::newRow("no entries") << QList<Entry> {} << 0 << 0 << "" << "";
    // Entries are joined by \par plus CRLF, and the last one ends with CRLF only. A list with no
    // entries reads "<No entries>" plus CRLF.
    QTest::newRow("all succeeded")
        << QList<Entry> {{"A", 200, "OK"}, {"B", 0, "OK (manually)"}} << 2 << 0
        << "A, Code: 200, Message: OK\\par\r\nB, Code: 0, Message: OK (manually)\r\n"
        << "<No entries>\r\n";
    QTest::newRow("all failed") << QList<Entry> {{"A", -1, "Not Found"}} << 0 << 1
                                << "<No entries>\r\n" << "A, Code: -1, Message: Not Found\r\n";
    QTest::newRow("three, par after the first two only")
        << QList<Entry> {{"A", -1, "x"}, {"B", 10060, "y"}, {"C", 400, "z"}} << 0 << 3
        << "<No entries>\r\n"
        << "A, Code: -1, Message: x\\par\r\nB, Code: 10060, Message: y\\par\r\nC, Code: 400, Message: z\r\n";
    // 399 and 302 count as successes, 400 and 401 as failures. In the other rows 0 succeeds while
    // -1 and 10060 fail. Each list keeps run order.
    QTest::newRow("bounds 399 and 400")
        << QList<Entry> {{"A", 399, "a"}, {"B", 400, "b"}, {"C", 302, "c"}, {"D", 401, "d"}} << 2 << 2
        << "A, Code: 399, Message: a\\par\r\nC, Code: 302, Message: c\r\n"
        << "B, Code: 400, Message: b\\par\r\nD, Code: 401, Message: d\r\n";
    // '#' and '^' become hex escapes, so list text inserted into a template cannot be mistaken for
    // a placeholder or a value separator.
    QTest::newRow("texts escaped")
        << QList<Entry> {{"{A}", 200, "#X ^ \\"}} << 1 << 0
        << "\\{A\\}, Code: 200, Message: \\'23X \\'5e \\\\\r\n" << "<No entries>\r\n";
}

void TestRunReport::lists()
{
    QFETCH(QList<Entry>, entries);
    TStatusbericht run;
    fill(run, entries);
    // The lists are built for a Windows-1252 target, so the escapes in the expected text are hex
    // escapes.
    const Lists lists = BuildLists(run, Cp::Windows1252);
    QTEST(lists.successes, "successes");
    QTEST(lists.failures, "failures");
    QTEST(lists.successList, "successList");
    QTEST(lists.failureList, "failureList");
}

void TestRunReport::folderName_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("expected");
    QTest::newRow("kept") << "My Site 2" << "My Site 2";
    // Characters that cannot appear in a Windows file name are removed, not replaced.
    QTest::newRow("forbidden characters") << "A/B:C" << "ABC";
    QTest::newRow("all nine") << "a\\b/c:d*e?f\"g<h>i|j" << "abcdefghij";
    // A name that ends up empty, only blanks, "." or ".." becomes "Unbenannt".
    QTest::newRow("empty") << "" << "Unbenannt";
    QTest::newRow("blanks") << "   " << "Unbenannt";
    QTest::newRow("only forbidden") << "//::" << "Unbenannt";
    QTest::newRow("dot") << "." << "Unbenannt";
    QTest::newRow("dot dot") << ".." << "Unbenannt";
    // "./." loses its '/' and becomes "..", which is replaced as well.
    QTest::newRow("dot dot after removal") << "./." << "Unbenannt";
    // Longer names are cut to their first 128 characters.
    QTest::newRow("200 characters") << QString(200, u'x') << QString(128, u'x');
    QTest::newRow("non-ASCII kept") << QStringLiteral("Ünsere Seite") << QStringLiteral("Ünsere Seite");
}

void TestRunReport::folderName()
{
    QFETCH(QString, title);
    QTEST(FolderNameOf(title), "expected");
}

void TestRunReport::reportFolder()
{
    TestFolder tmp;
    const QString root = tmp.path() + QStringLiteral("Reports");
    // This day gives the date folder "20261211", in yyyyMMdd form.
    const QDate day(2026, 12, 11);

    // Order 0: root/date/name/; the root is created when missing, and a root without a
    // trailing separator gets one.
    QCOMPARE(ReportFolder(root, 0, QStringLiteral("A/B:C"), day), root + QStringLiteral("/20261211/ABC/"));
    // Every level of the returned path exists as a folder after the call.
    QVERIFY(QFileInfo(root + QStringLiteral("/20261211/ABC")).isDir());
    // Existing levels are fine.
    QCOMPARE(ReportFolder(root + u'/', 0, QStringLiteral("ABC"), day), root + QStringLiteral("/20261211/ABC/"));
    // The next day gets a new date folder.
    QCOMPARE(ReportFolder(root, 0, QStringLiteral("ABC"), day.addDays(1)),
             root + QStringLiteral("/20261212/ABC/"));
    // Order 1: root/name/date/.
    QCOMPARE(ReportFolder(root, 1, QStringLiteral("  "), day), root + QStringLiteral("/Unbenannt/20261211/"));
    // A title of dots stays below the root.
    QCOMPARE(ReportFolder(root, 1, QStringLiteral(".."), day), root + QStringLiteral("/Unbenannt/20261211/"));

    // Any other order creates the root only and gives no folder.
    const QString other = tmp.path() + QStringLiteral("Other");
    QCOMPARE(ReportFolder(other, 2, QStringLiteral("x"), day), QString());
    QVERIFY(QFileInfo(other).isDir());
    // The root is left empty.
    QCOMPARE(QDir(other).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

void TestRunReport::reportFolderFailures()
{
    TestFolder tmp;
    const QDate day(2026, 12, 11);
    // An empty root fails with kFolderFailed.
    QCOMPARE(ReportFolder(QString(), 0, QStringLiteral("x"), day), QString(kFolderFailed));
    // The root is created one level only.
    QCOMPARE(ReportFolder(tmp.path() + QStringLiteral("a/b/c"), 0, QStringLiteral("x"), day),
             QString(kFolderFailed));
    // None of the missing levels is created, not even the first one.
    QVERIFY(!QFileInfo::exists(tmp.path() + QStringLiteral("a")));
    // A file where a level belongs.
    tmp.write(QStringLiteral("R/20261211"), "not a folder");
    // A file stands where the date folder belongs, so the call fails instead of writing into it.
    QCOMPARE(ReportFolder(tmp.path() + QStringLiteral("R"), 0, QStringLiteral("x"), day),
             QString(kFolderFailed));
    // A name too long for the file system.
    QCOMPARE(ReportFolder(tmp.path() + QStringLiteral("L"), 0, QString(128, QChar(0x4e2d)), day),
             QString(kFolderFailed));
}

void TestRunReport::fileNumbering()
{
    TestFolder tmp;
    // An empty folder gives number 1.
    QCOMPARE(ReportFileName(tmp.path()), QStringLiteral("Report no.1.rtf"));
    for (int n = 1; n <= 3; ++n)
        tmp.write(QStringLiteral("Report no.%1.rtf").arg(n), "x");
    QCOMPARE(ReportFileName(tmp.path()), QStringLiteral("Report no.4.rtf"));
    QFile::remove(tmp.filePath(QStringLiteral("Report no.2.rtf")));
    // ReportFileName picks the lowest free number, so the gap left by removing number 2 comes
    // before 4.
    QCOMPARE(ReportFileName(tmp.path()), QStringLiteral("Report no.2.rtf"));
    // Other files do not count.
    tmp.write(QStringLiteral("Report no.2.txt"), "x");
    // Only names ending in .rtf count as taken.
    QCOMPARE(ReportFileName(tmp.path()), QStringLiteral("Report no.2.rtf"));
}

void TestRunReport::fileNumberingFull()
{
    TestFolder tmp;
    // Files 1 to kMaxReportNumber - 1 are created. Since the next name is then number 5000, 5000
    // is the highest number ReportFileName hands out.
    for (int n = 1; n < kMaxReportNumber; ++n)
        QVERIFY(QFile(tmp.filePath(QStringLiteral("Report no.%1.rtf").arg(n))).open(QIODevice::WriteOnly));
    QCOMPARE(ReportFileName(tmp.path()), QStringLiteral("Report no.5000.rtf"));
    QVERIFY(QFile(tmp.filePath(QStringLiteral("Report no.5000.rtf"))).open(QIODevice::WriteOnly));
    // With every number taken, an empty string means that no name is free.
    QCOMPARE(ReportFileName(tmp.path()), QString());
}

void TestRunReport::shippedTemplateIsWellFormed_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("English") << "schablone.rtf";
    QTest::newRow("German") << "schablone_de.rtf";
    QTest::newRow("French") << "schablone_fr.rtf";
}

void TestRunReport::shippedTemplateIsWellFormed()
{
    QFETCH(QString, name);
    QFile shipped(qEnvironmentVariable("SENDORA_SOURCE_DIR") + QStringLiteral("/resources/templates/") + name);
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    const QByteArray source = shipped.readAll();
    QVERIFY(!source.isEmpty());
    const RtfCheck::Result r = RtfCheck::check(source);
    QVERIFY2(r.ok, qPrintable(r.error));
    // kPlaceholders is one string of two-character codes, stepped through by 2. Each code must
    // appear in the template's visible text, and the failure message shows the rest of the string
    // from that code on.
    for (qsizetype i = 0; i < kPlaceholders.size(); i += 2)
        QVERIFY2(r.text.contains(QString(kPlaceholders.mid(i, 2))), kPlaceholders.data() + i);
    // The code page is read from the template's \ansicpg, which must be 1252 for every language.
    QCOMPARE(RtfText::declaredCodePage(QString::fromLatin1(source)), Cp::Windows1252);

    // The build ships it as a default file of the program folder.
    QFile installed(QStringLiteral(SENDORA_DEFAULTS_DIR "/") + name);
    // The installed copy must match the source byte for byte.
    QVERIFY(installed.open(QIODevice::ReadOnly));
    QCOMPARE(installed.readAll(), source);
}

void TestRunReport::standardTemplateInTheInterfaceLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("setting"); // the template setting, relative to the program folder
    QTest::addColumn<QStringList>("shipped"); // the standard templates the folder holds
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("fileName");

    const QStringList all {QStringLiteral("schablone.rtf"), QStringLiteral("schablone_de.rtf"),
                           QStringLiteral("schablone_fr.rtf")};
    // In these rows language 1 gives English, 2 German and 3 French.
    QTest::newRow("English") << 1 << "schablone.rtf" << all << "Submission report" << "Report no.1.rtf";
    QTest::newRow("German") << 2 << "schablone.rtf" << all << "Anmeldebericht" << "Report no.1.rtf";
    QTest::newRow("French") << 3 << "schablone.rtf" << all << "Rapport d'inscription" << "Report no.1.rtf";
    // A setting that names any of the standard templates counts as asking for the standard one,
    // which then follows the language.
    QTest::newRow("German, another standard one set") << 2 << "schablone_fr.rtf" << all << "Anmeldebericht"
                                                       << "Report no.1.rtf";
    // Without the German file the English standard template is used, and still no message is
    // shown.
    QTest::newRow("German one missing") << 2 << "schablone.rtf" << QStringList {QStringLiteral("schablone.rtf")}
                                         << "Submission report" << "Report no.1.rtf";
    // mine.rtf is not a standard name, so it is used as chosen even with German set.
    QTest::newRow("the user's own template") << 2 << "mine.rtf" << all << "My own report" << "Report no.1.rtf";
}

// The standard template speaks the interface language; a template the user chose is
// used whatever the language.
void TestRunReport::standardTemplateInTheInterfaceLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, setting);
    QFETCH(QStringList, shipped);
    QFETCH(QString, heading);
    QFETCH(QString, fileName);
    ScriptedMessages messages;
    TestFolder tmp;
    for (const QString& name : std::as_const(shipped))
        QVERIFY(QFile::copy(qEnvironmentVariable("SENDORA_SOURCE_DIR") + QStringLiteral("/resources/templates/") + name,
                            tmp.filePath(name)));
    tmp.write(QStringLiteral("mine.rtf"), "{\\rtf1\\ansi My own report #T}");
    // The settings take the test folder, which also serves as the program folder passed to
    // WriteRunReport.
    TRegistryEintraege settings(tmp.path());
    settings.uiSprache = language;
    settings.pfadRTFSchablone = tmp.filePath(setting);
    settings.stammRTF = tmp.path() + QStringLiteral("Reports/");
    // Folder order 0 makes the report path root/date/name.
    settings.rtfDirTyp = 0;
    TProjektDetails details;
    details.SetTitle(QStringLiteral("Site"));
    TStatusbericht run;
    fill(run, {{QStringLiteral("A"), 200, QStringLiteral("OK")}});
    QVERIFY(WriteRunReport(run, details, settings, tmp.path()));
    // No row may ask a question or report an error.
    QCOMPARE(messages.texts(), QStringList());
    // Each row starts with a fresh folder, so the report always gets number 1.
    QCOMPARE(QFileInfo(GlobaleVariablen.LastRTFReportPath).fileName(), fileName);
    QFile report(GlobaleVariablen.LastRTFReportPath);
    QVERIFY(report.open(QIODevice::ReadOnly));
    const RtfCheck::Result r = RtfCheck::check(report.readAll());
    QVERIFY2(r.ok, qPrintable(r.error));
    // The heading must be the first thing the report shows.
    QVERIFY2(r.text.startsWith(heading), qPrintable(r.text));
}

void TestRunReport::insertedTextsShowAsTheyAre_data()
{
    QTest::addColumn<QByteArray>("templateBytes");

    QTest::newRow("shipped template, Windows-1252") << shippedTemplate();
    QByteArray other = shippedTemplate();
    // The other code page and the missing one make escape take its non-1252 path.
    other.replace("\\ansicpg1252", "\\ansicpg1251");
    QTest::newRow("other code page") << other;
    QByteArray none = shippedTemplate();
    none.replace("\\ansicpg1252", "");
    QTest::newRow("no code page") << none;
}

void TestRunReport::insertedTextsShowAsTheyAre()
{
    QFETCH(QByteArray, templateBytes);
    // The title holds placeholder codes, '^', braces, a backslash, characters outside Windows-1252
    // and outside the basic plane.
    const QString title = QStringLiteral("Caf\u00e9 #T ^ #U {x} \\b \u03a9 \U0001F600 \u20ac");
    const QString url = QStringLiteral("http://example.test/?a=1^2#frag");
    const QString message = QStringLiteral("Bad {request}\r\nsee \\server^log");

    TProjektDetails details;
    details.SetTitle(title);
    details.SetURL(url);
    TStatusbericht run;
    fill(run, {{title, 200, QStringLiteral("OK")}, {QStringLiteral("B\tC"), -1, message}});
    const QString dateTime = QStringLiteral("11.12.2026 08:00:00");

    // Bytes go through Windows1252 both ways, as a report file is read and written.
    const QString filled = FillReport(Windows1252::decode(templateBytes), run, details, dateTime);
    const RtfCheck::Result r = RtfCheck::check(Windows1252::encode(filled));
    QVERIFY2(r.ok, qPrintable(r.error));

    // The visible text must show each value unchanged, whichever code page the template declares.
    QVERIFY2(r.text.contains(QStringLiteral("Title:\t") + title + u'\n'), qPrintable(r.text));
    QVERIFY2(r.text.contains(QStringLiteral("Address:\t") + url + u'\n'), qPrintable(r.text));
    QVERIFY(r.text.contains(QStringLiteral("Created by Sendora on ") + dateTime + u'\n'));
    QVERIFY(r.text.contains(QStringLiteral("Successful submissions:\t1\n")));
    QVERIFY(r.text.contains(QStringLiteral("Failed submissions:\t1\n")));
    QVERIFY(r.text.contains(title + QStringLiteral(", Code: 200, Message: OK\n")));
    // The CRLF in the message shows as one line break, and the tab in the name stays a tab.
    QVERIFY(r.text.contains(QStringLiteral("B\tC, Code: -1, Message: Bad {request}\nsee \\server^log\n")));
    // Nothing of a value was taken for a placeholder.
    QCOMPARE(filled.count(QStringLiteral("#T")), 0);
    // Any #T or #U in the filled text would have had to come from a value, because the template's
    // own codes are already replaced.
    QCOMPARE(filled.count(QStringLiteral("#U")), 0);
}

// 0x81 and 0x9d are bytes Windows-1252 leaves unassigned. Decoding and encoding must still give
// them back. With no placeholder and an empty run nothing else may change, down to the final CRLF.
void TestRunReport::templateWithoutPlaceholdersIsKeptByteForByte()
{
    // 8-bit bytes of the template itself (not ours to judge) survive unchanged.
    const QByteArray bytes("{\\rtf1\\ansi\\ansicpg1252 Caf\xe9 \x81\x9d {\\b x}\\par}\r\n");
    TProjektDetails details;
    details.SetTitle(QStringLiteral("T"));
    TStatusbericht run;
    const QString filled = FillReport(Windows1252::decode(bytes), run, details, QStringLiteral("d"));
    QCOMPARE(Windows1252::encode(filled), bytes);
}

void TestRunReport::writeRunReport()
{
    ScriptedMessages messages;
    TestFolder tmp;
    TRegistryEintraege settings(tmp.path());
    // The shipped template is copied to the path the settings hold by default.
    QVERIFY(QFile::copy(shippedTemplatePath(), settings.pfadRTFSchablone));
    settings.stammRTF = tmp.path() + QStringLiteral("Reports/");
    settings.rtfDirTyp = 0;

    TProjektDetails details;
    // The ':' is dropped from the folder name, giving "My Site", while the report text keeps it.
    details.SetTitle(QStringLiteral("My: Site"));
    details.SetURL(QStringLiteral("http://my.test/"));
    TStatusbericht run;
    fill(run, {{QStringLiteral("A"), 200, QStringLiteral("OK")}, {QStringLiteral("B"), -1, QStringLiteral("Not Found")}});

    // LastRTFReportPath is a global that the tests share. Clearing it makes the compare below show
    // that this call set it.
    GlobaleVariablen.LastRTFReportPath.clear();
    QVERIFY(WriteRunReport(run, details, settings, tmp.path()));
    QCOMPARE(messages.texts(), QStringList());
    // The date folder uses today's date.
    const QString folder = settings.stammRTF + QDate::currentDate().toString(QStringLiteral("yyyyMMdd"))
        + QStringLiteral("/My Site/");
    QCOMPARE(GlobaleVariablen.LastRTFReportPath, folder + QStringLiteral("Report no.1.rtf"));
    QFile report(GlobaleVariablen.LastRTFReportPath);
    QVERIFY(report.open(QIODevice::ReadOnly));
    const RtfCheck::Result r = RtfCheck::check(report.readAll());
    QVERIFY2(r.ok, qPrintable(r.error));
    QVERIFY(r.text.contains(QStringLiteral("Title:\tMy: Site\n")));
    QVERIFY(r.text.contains(QStringLiteral("A, Code: 200, Message: OK\n")));
    QVERIFY(r.text.contains(QStringLiteral("B, Code: -1, Message: Not Found\n")));
    // No placeholder code may remain in the visible text.
    QVERIFY(!r.text.contains(QStringLiteral("#D")));

    // A second run of the day lands beside it with the next number; the path follows.
    QVERIFY(WriteRunReport(run, details, settings, tmp.path()));
    // The second report of the day gets the next number in the same folder, and the global path
    // follows it.
    QCOMPARE(GlobaleVariablen.LastRTFReportPath, folder + QStringLiteral("Report no.2.rtf"));
    QVERIFY(QFileInfo::exists(folder + QStringLiteral("Report no.1.rtf")));

    // Folder order 1.
    settings.rtfDirTyp = 1;
    // With order 1 the folders are name then date. That folder is new, so numbering starts at 1
    // again.
    QVERIFY(WriteRunReport(run, details, settings, tmp.path()));
    QCOMPARE(GlobaleVariablen.LastRTFReportPath,
             settings.stammRTF + QStringLiteral("My Site/")
                 + QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("/Report no.1.rtf"));
    QCOMPARE(messages.texts(), QStringList());
}

void TestRunReport::writeRunReportTemplateQuestions()
{
    ScriptedMessages messages;
    TestFolder tmp;
    TRegistryEintraege settings(tmp.path());
    // The template setting points to a file that does not exist, so every call first asks whether
    // to use the standard template.
    settings.pfadRTFSchablone = tmp.path() + QStringLiteral("missing.rtf");
    settings.stammRTF = tmp.path() + QStringLiteral("Reports/");
    TProjektDetails details;
    details.SetTitle(QStringLiteral("T"));
    TStatusbericht run;

    // No: nothing written, nothing more said.
    GlobaleVariablen.LastRTFReportPath = QStringLiteral("earlier");
    // ScriptedMessages answers the next question with No.
    messages.answer(Messages::Result::No);
    QVERIFY(!WriteRunReport(run, details, settings, tmp.path()));
    QCOMPARE(messages.texts(), QStringList {kTemplateMissing});
    QCOMPARE(messages.shown().first().kind, Messages::Kind::Confirmation);
    QCOMPARE(messages.shown().first().buttons, Messages::Buttons::YesNo);
    // Declining writes nothing: not even the report root is created.
    QVERIFY(!QFileInfo::exists(settings.stammRTF));
    // On this failure the global path keeps its earlier value.
    QCOMPARE(GlobaleVariablen.LastRTFReportPath, QStringLiteral("earlier"));

    // Yes, but the standard template is missing as well.
    messages.clear();
    messages.answer(Messages::Result::Yes);
    // The program folder has no schablone.rtf yet, so Yes leads to a second message, this one an
    // error.
    QVERIFY(!WriteRunReport(run, details, settings, tmp.path()));
    QCOMPARE(messages.texts(), (QStringList {kTemplateMissing, kStandardMissing}));
    QCOMPARE(messages.shown().last().kind, Messages::Kind::Error);
    QVERIFY(!QFileInfo::exists(settings.stammRTF));

    // Yes with the program folder's template: the report is made from it.
    messages.clear();
    // A standard template now exists in the program folder.
    tmp.write(QStringLiteral("schablone.rtf"), "{\\rtf1\\ansi standard #T #E/#F}");
    messages.answer(Messages::Result::Yes);
    QVERIFY(WriteRunReport(run, details, settings, tmp.path()));
    QCOMPARE(messages.texts(), QStringList {kTemplateMissing});
    QFile report(GlobaleVariablen.LastRTFReportPath);
    QVERIFY(report.open(QIODevice::ReadOnly));
    // The report is exactly the template with #T replaced by the title and #E and #F both 0 for
    // the empty run. Nothing else is added.
    QCOMPARE(report.readAll(), QByteArray("{\\rtf1\\ansi standard T 0/0}"));
}

void TestRunReport::writeRunReportFailures()
{
    ScriptedMessages messages;
    TestFolder tmp;
    TRegistryEintraege settings(tmp.path());
    tmp.write(QStringLiteral("schablone.rtf"), "{\\rtf1 #T}");
    settings.pfadRTFSchablone = tmp.filePath(QStringLiteral("schablone.rtf"));
    TProjektDetails details;
    details.SetTitle(QStringLiteral("T"));
    TStatusbericht run;

    // No report root.
    settings.stammRTF.clear();
    // An empty report root fails, and the failure is shown as an error.
    QVERIFY(!WriteRunReport(run, details, settings, tmp.path()));
    QCOMPARE(messages.texts(), QStringList {kFailed});
    QCOMPARE(messages.shown().first().kind, Messages::Kind::Error);

    // An unknown folder order writes nowhere.
    messages.clear();
    settings.stammRTF = tmp.path() + QStringLiteral("Reports/");
    settings.rtfDirTyp = 7;
    // Order 7 gives no folder, and the writer must not fall back to the current folder.
    QVERIFY(!WriteRunReport(run, details, settings, tmp.path()));
    QCOMPARE(messages.texts(), QStringList {kFailed});
    QVERIFY(!QFileInfo::exists(QDir::currentPath() + QStringLiteral("/Report no.1.rtf")));

    // All 5000 names taken.
    messages.clear();
    settings.rtfDirTyp = 0;
    // Returns the folder a report would go to, and creates its levels.
    const QString folder = ReportFolder(settings.stammRTF, 0, QStringLiteral("T"));
    // Every number from 1 to kMaxReportNumber is taken.
    for (int n = 1; n <= kMaxReportNumber; ++n)
        QVERIFY(QFile(folder + QStringLiteral("Report no.%1.rtf").arg(n)).open(QIODevice::WriteOnly));
    // With no free name the writer fails and shows the same failure text.
    QVERIFY(!WriteRunReport(run, details, settings, tmp.path()));
    QCOMPARE(messages.texts(), QStringList {kFailed});

}

QTEST_GUILESS_MAIN(TestRunReport)
#include "tst_RunReport.moc"
