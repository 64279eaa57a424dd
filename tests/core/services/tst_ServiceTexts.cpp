// The texts of the service details window and the export file.

#include "ServiceFixture.h"

#include "core/platform/SdError.h"
#include "core/services/ServiceExport.h"
#include "core/services/ServiceTexts.h"
#include "core/services/TDatenmodul.h"
#include "support/ScriptedMessages.h"
#include "support/TestFolder.h"

#include <QTest>

using F = ServiceField;

class TestServiceTexts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The rows pin down where the text changes from days to weeks. Values up to 3 are shown as "N
    // days"; 4 already reads "Up to 1 weeks" and 14 reads "Up to 2 weeks". Zero and an empty value
    // fall back to a text chosen by the kind: "S" gives several days, while "V" and "A" give
    // several weeks. An empty kind gives "Unknown". A negative count is not clamped and comes out
    // as "-3 days".
    void delay_data();
    void delay();
    void rating_data();
    void rating();
    void kindAndFlags();
    void detailsOfOneRow();

    void exportAll();
    void exportTicked();
    void exportNothingTicked();
    void exportEscapesNamesAndKeepsEncoding();
    void exportToUnwritablePath();
};

void TestServiceTexts::delay_data()
{
    QTest::addColumn<QVariant>("days");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("expected");
    QTest::newRow("3 days") << QVariant(3) << "S" << "3 days";
    QTest::newRow("4 days round to a week") << QVariant(4) << "S" << "Up to 1 weeks";
    QTest::newRow("14 days") << QVariant(14) << "V" << "Up to 2 weeks";
    QTest::newRow("0, spider") << QVariant(0) << "S" << "Varies (generally several days)";
    QTest::newRow("empty, directory") << QVariant() << "V" << "Varies (generally several weeks)";
    QTest::newRow("0, other") << QVariant(0) << "A" << "Varies (generally several weeks)";
    QTest::newRow("0, unknown kind") << QVariant(0) << "" << "Unknown";
    QTest::newRow("negative") << QVariant(-3) << "S" << "-3 days";
}

void TestServiceTexts::delay()
{
    QFETCH(QVariant, days);
    QFETCH(QString, kind);
    QFETCH(QString, expected);
    QCOMPARE(ServiceTexts::delayText(days, kind), expected);
}

// An empty value and 0 give the same lowest text. The values 1 to 4 each have their own text.
// Anything outside 0..4, such as 7 or -1, reads as not yet rated.
void TestServiceTexts::rating_data()
{
    QTest::addColumn<QVariant>("rating");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty") << QVariant() << "New or not very important search service";
    QTest::newRow("0") << QVariant(0) << "New or not very important search service";
    QTest::newRow("1") << QVariant(1) << "Small search service";
    QTest::newRow("2") << QVariant(2) << "Important search service";
    QTest::newRow("3") << QVariant(3) << "Highly important search service";
    QTest::newRow("4") << QVariant(4) << "Top search service";
    QTest::newRow("7") << QVariant(7) << "Search service not yet rated";
    QTest::newRow("-1") << QVariant(-1) << "Search service not yet rated";
}

void TestServiceTexts::rating()
{
    QFETCH(QVariant, rating);
    QFETCH(QString, expected);
    QCOMPARE(ServiceTexts::ratingText(rating), expected);
}

// The kind code is matched case-sensitively, so "s" is "Unknown" just like an empty code.
// automaticText takes the manual-only flag, so true yields the manual text and false yields "Yes".
// A comment or country made only of blanks counts as empty.
void TestServiceTexts::kindAndFlags()
{
    QCOMPARE(ServiceTexts::kindText(QStringLiteral("S")), QStringLiteral("Spider search engine"));
    QCOMPARE(ServiceTexts::kindText(QStringLiteral("V")), QStringLiteral("Directory"));
    QCOMPARE(ServiceTexts::kindText(QStringLiteral("A")), QStringLiteral("Other"));
    QCOMPARE(ServiceTexts::kindText(QStringLiteral("s")), QStringLiteral("Unknown"));
    QCOMPARE(ServiceTexts::kindText(QString()), QStringLiteral("Unknown"));
    QCOMPARE(ServiceTexts::automaticText(true), QStringLiteral("Only manual submission"));
    QCOMPARE(ServiceTexts::automaticText(false), QStringLiteral("Yes"));
    QCOMPARE(ServiceTexts::feeText(true), QStringLiteral("Yes, this search service charges a fee"));
    QCOMPARE(ServiceTexts::feeText(false), QStringLiteral("No, registration is free of charge"));
    QCOMPARE(ServiceTexts::commentText(QStringLiteral("  ")), QStringLiteral("/"));
    QCOMPARE(ServiceTexts::countryText(QStringLiteral(" ")), QStringLiteral("<Information not available>"));
}

// Two records with details() pass checks on one record: first with a date and a country, then with
// a zero date and no country.
void TestServiceTexts::detailsOfOneRow()
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    TServiceRecord r = ServiceFixture::record({9, QStringLiteral("Wiby"), QStringLiteral("A"), 1, 0,
                                               QVariant(), 0, ServiceFixture::day(2024, 3, 10, 15, 30),
                                               QStringLiteral("us")});
    // With the start URL empty, the start page target falls back to fallbackPage() of the number
    // passed as the second argument to details(). The submit page still uses the manual URL.
    r.setValue(F::URL, QString());
    r.setValue(F::ManuellURL, QStringLiteral("https://wiby.test/submit"));
    ServiceTexts::Details d = ServiceTexts::details(r, 2, english);
    QCOMPARE(d.name, QStringLiteral("Wiby"));
    QCOMPARE(d.country, QStringLiteral("us"));
    // The expected resource is "F" followed by the upper-cased country code, so "us" becomes
    // "FUS".
    QCOMPARE(d.flagResource, QStringLiteral("FUS"));
    QCOMPARE(d.kind, QStringLiteral("Other"));
    QCOMPARE(d.automatic, QStringLiteral("Only manual submission"));
    QCOMPARE(d.rating, QStringLiteral("New or not very important search service"));
    // Only the date part of the stored time is shown, in the short format of the given locale.
    // 15:30 on 10 March 2024 therefore prints as 3/10/24.
    QCOMPARE(d.lastSubmission, QStringLiteral("Website last submitted to this search service on 3/10/24"));
    QCOMPARE(d.comment, QStringLiteral("/"));
    QCOMPARE(d.startPageCaption, QStringLiteral("Go to start page of Wiby"));
    QCOMPARE(d.startPageTarget, ServiceTexts::fallbackPage(2));
    QCOMPARE(d.submitPageCaption, QStringLiteral("Go to 'Submit URL' page of Wiby"));
    QCOMPARE(d.submitPageTarget, QStringLiteral("https://wiby.test/submit"));

    // A zero date counts as never submitted. An empty country gives the placeholder text and no
    // flag resource at all.
    r.setValue(F::ZuletztRegistriert, 0.0);
    r.setValue(F::Land, QString());
    d = ServiceTexts::details(r, 1, english);
    QCOMPARE(d.lastSubmission,
             QStringLiteral("You have not yet submitted your current website to this search service"));
    QCOMPARE(d.country, QStringLiteral("<Information not available>"));
    QVERIFY(d.flagResource.isEmpty());
}

namespace {

// A data module on a fixture database of its own.
struct Opened
{
    // The default is the standard fixture. Member order matters: folder is built before data and
    // destroyed after it, so the database files outlive the module that has them open. qFatal
    // stops the whole run, because every later check would be meaningless.
    explicit Opened(const QList<ServiceFixture::Service>& services = ServiceFixture::standard())
    {
        ServiceFixture::create(folder.path(), services);
        if (!data.DataModuleCreate(folder.path()))
            qFatal("fixture database does not open");
    }
    TestFolder folder;
    ScriptedMessages messages;
    TDatenmodul data;
};

// Builds the exact bytes the export must write. Seven header lines end with the opening pre tag,
// then comes one "n) name" line per service counted from 1, then the closing tags. Every line ends
// in CRLF and names are encoded as Latin-1.
QByteArray exportOf(const QStringList& names)
{
    QByteArray bytes = "<!doctype html public \"-//w3c//dtd html 4.0 transitional//en\">\r\n"
                       "<html>\r\n<head>\r\n<title>Search engines</title>\r\n</head>\r\n<body>\r\n<pre>\r\n";
    int n = 0;
    for (const QString& name : names)
        bytes += QByteArray::number(++n) + ") " + name.toLatin1() + "\r\n";
    return bytes + "</pre>\r\n</body>\r\n</html>\r\n";
}

} // namespace

// The export covers all six services in name order even though mode 2 narrows the view to two
// rows. Afterwards the mode, the current record 4 and the sequential index must be as they were
// before.
void TestServiceTexts::exportAll()
{
    Opened o;
    TestFolder& folder = o.folder;
    TDatenmodul& data = o.data;
    data.SetSubmissionMode(2);
    QVERIFY(data.locate(4));
    const QString path = folder.filePath(QStringLiteral("export.html"));
    ServiceExport::exportServices(data, false, path);
    QCOMPARE(folder.read(QStringLiteral("export.html")),
             exportOf({"Alpha", "beta", "Delta", "Epsilon", "Gamma", "Zeta"}));
    // The view is as it was.
    QCOMPARE(data.rowCount(), 2);
    QCOMPARE(data.currentRecord()->nr(), 4);
    QCOMPARE(data.indexName(), TDatenmodul::sequentialIndex());
}

void TestServiceTexts::exportTicked()
{
    Opened o;
    TestFolder& folder = o.folder;
    TDatenmodul& data = o.data;
    // Services 6 and 4 are ticked on top of the fixture's 1 and 3. Their names in name order give
    // Alpha, Delta, Gamma, Zeta.
    data.setRowValue(data.viewRowOf(6), F::Ausgewaehlt, true);
    data.setRowValue(data.viewRowOf(4), F::Ausgewaehlt, true);
    ServiceExport::exportServices(data, true, folder.filePath(QStringLiteral("t.html")));
    QCOMPARE(folder.read(QStringLiteral("t.html")), exportOf({"Alpha", "Delta", "Gamma", "Zeta"}));
    // Only what the view shows: the manual list holds Delta alone of the ticked.
    data.SetSubmissionMode(2);
    // Index 7 is the first entry line, because the seven header lines come first (doctype, html,
    // head, title, end of head, body, pre).
    QCOMPARE(ServiceExport::lines(data, true).mid(7, 1), QStringList {QStringLiteral("1) Delta")});
}

// Even with nothing ticked, the full page frame is written, just with no entry lines.
void TestServiceTexts::exportNothingTicked()
{
    Opened o;
    TestFolder& folder = o.folder;
    TDatenmodul& data = o.data;
    data.DeselectAll();
    ServiceExport::exportServices(data, true, folder.filePath(QStringLiteral("n.html")));
    QCOMPARE(folder.read(QStringLiteral("n.html")), exportOf({}));
}

// Service names arrive with database updates: in the page they are text, never markup.
void TestServiceTexts::exportEscapesNamesAndKeepsEncoding()
{
    // The names sort by their first characters: "&" before "<" before "A" before "Ü". That sets
    // the order of the four expected lines.
    Opened o({{1, QStringLiteral("A<b>&c"), QStringLiteral("S"), 0, 1, 0, 0, QVariant(), QString()},
              {2, QStringLiteral("Übersicht"), QStringLiteral("V"), 0, 1, 0, 0, QVariant(), QString()},
              {3, QStringLiteral("</pre><script>x(\"y\")</script>"), QStringLiteral("V"), 0, 1, 0, 0,
               QVariant(), QString()},
              {4, QStringLiteral("&amp; kept as typed"), QStringLiteral("V"), 0, 1, 0, 0, QVariant(), QString()}});
    TestFolder& folder = o.folder;
    TDatenmodul& data = o.data;
    ServiceExport::exportServices(data, false, folder.filePath(QStringLiteral("e.html")));
    const QByteArray bytes = folder.read(QStringLiteral("e.html"));
    // &, <, > and " each become an entity. An "&amp;" already in a name is escaped again, so it
    // stays visible as typed. Ü is written as one Latin-1 byte, not as UTF-8.
    QVERIFY2(bytes.contains("<pre>\r\n"
                            "1) &amp;amp; kept as typed\r\n"
                            "2) &lt;/pre&gt;&lt;script&gt;x(&quot;y&quot;)&lt;/script&gt;\r\n"
                            "3) A&lt;b&gt;&amp;c\r\n"
                            "4) \xdc" "bersicht\r\n</pre>"),
             bytes.constData());
    // These counts prove that no name broke out of the pre block: no script tag appears raw, and
    // the only closing pre is the one in the frame.
    QCOMPARE(bytes.count("<script"), 0);
    QCOMPARE(bytes.count("</pre>"), 1);
}

// A target folder that does not exist makes the export throw SdError. It does not fail silently.
void TestServiceTexts::exportToUnwritablePath()
{
    Opened o;
    TestFolder& folder = o.folder;
    TDatenmodul& data = o.data;
    QVERIFY_THROWS_EXCEPTION(SdError, ServiceExport::exportServices(
                                          data, false, folder.filePath(QStringLiteral("no/such/folder/x.html"))));
}

// QTEST_GUILESS_MAIN builds a QCoreApplication, so these tests run without a display.
QTEST_GUILESS_MAIN(TestServiceTexts)
#include "tst_ServiceTexts.moc"
