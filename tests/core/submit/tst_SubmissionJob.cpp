/*
 * Tests how one service's stored form description and a project's details become an HTTP request,
 * and how a list of services becomes a list of jobs. BuildJob picks GET or POST from the method
 * letter, takes each value from DetailValue by field number, and percent-encodes every name and
 * value exactly once; Parameter1 goes first as stored. BuildJobList calls the same building for
 * each service, drops services whose job cannot be built, and drives a wait indicator while it
 * works. The helpers service() and siteDetails() give a baseline engine and project, and each data
 * row changes only what it tests.
 */
#include "core/project/TProjektDetails.h"
#include "core/submit/SubmissionJob.h"
#include "support/ScriptedWaitIndicator.h"

#include <QTest>

// Registers the type with Qt's meta-type system so it can serve as a data-table column and be read
// back with QFETCH.
Q_DECLARE_METATYPE(TDetailEngine)

class TestSubmissionJob : public QObject
{
    Q_OBJECT

private slots:
    void buildJob_data();
    void buildJob();
    void encoding_data();
    void encoding();
    void detailValues();
    void jobListSkipsFailures();
};

namespace {

// Shared by the baseline engine and the expected URLs, so rows can build their expected text by
// adding to it.
const QString kAction = QStringLiteral("http://a.example/add");

// Only the text before the first ';' of a field name is sent, so "url;x" sends "url". FieldNumbers
// pairs with FieldNames by index: url takes field 2 (the address) and title takes field 1. Pairs
// go out in FieldNames order.
TDetailEngine service(const QString& method)
{
    TDetailEngine engine;
    engine.Name = QStringLiteral("Engine");
    engine.Methode = method;
    engine.Action = kAction;
    engine.ManuellURL = QStringLiteral("http://a.example/manual");
    engine.Nr = 7;
    engine.Ref = true;
    engine.Parameter1 = QStringLiteral("a=1");
    engine.FieldNames = { QStringLiteral("url;x"), QStringLiteral("title;x") };
    engine.FieldNumbers = { 2, 1 };
    return engine;
}

// The title holds spaces and '&', and the URL holds ':' and '/', so both need encoding. Field 12
// and the category rows rely on the company and on category 5.
void siteDetails(TProjektDetails& details)
{
    details.SetTitle(QStringLiteral("A & B"));
    details.SetURL(QStringLiteral("x://y"));
    details.SetCategory(5);
    details.SetCompany(QStringLiteral("Firm"));
}

} // namespace

void TestSubmissionJob::buildJob_data()
{
    QTest::addColumn<TDetailEngine>("engine");
    QTest::addColumn<bool>("built");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("postData");

    // Names and values are percent-encoded once, GET and POST alike; Parameter1 is the
    // service's own text and goes first unchanged.
    const QString query = QStringLiteral("a=1&url=x%3a%2f%2fy&title=A%20%26%20B");
    // GET puts the very same text after '?' that POST puts in the body.
    const QString getQuery = query;

    // With GET, PostData is "XXX" rather than empty. Both lower-case and upper-case method letters
    // are accepted.
    QTest::newRow("GET") << service("G") << true << kAction + "?" + getQuery << "XXX";
    QTest::newRow("get in lower case") << service("g") << true << kAction + "?" + getQuery << "XXX";
    QTest::newRow("POST: the same encoding in the body") << service("P") << true << kAction << query;
    QTest::newRow("post in lower case") << service("p") << true << kAction << query;
    // An unknown or empty method letter makes BuildJob return false, with URL set to "FEHLER" and
    // PostData left empty.
    QTest::newRow("other method letter") << service("X") << false << "FEHLER" << "";
    QTest::newRow("empty method") << service("") << false << "FEHLER" << "";

    // A name with no ';' is sent as an empty name, so the pair becomes "=Firm".
    TDetailEngine noSemicolon = service("P");
    noSemicolon.FieldNames = { QStringLiteral("company"), QStringLiteral("title;t") };
    noSemicolon.FieldNumbers = { 12, 1 };
    QTest::newRow("field name without ;") << noSemicolon << true << kAction
                                          << "a=1&=Firm&title=A%20%26%20B";

    // Without Parameter1 the text starts at the first pair, with no '&' in front.
    TDetailEngine noScheme = service("P");
    noScheme.FieldNames = { QStringLiteral("u;") };
    noScheme.FieldNumbers = { 2 };
    noScheme.Parameter1.clear();
    QTest::newRow("no parameter1, no leading &") << noScheme << true << kAction << "u=x%3a%2f%2fy";

    // For field 7, the project's category (5) is looked up in CategoryNumbers and the text at the
    // same index is used. The first match wins: {4,5,5} gives index 1, "Five", and never "Five
    // again". Both fields numbered 7 get that text.
    TDetailEngine category = service("P");
    category.Parameter1.clear();
    category.FieldNames = { QStringLiteral("cat;"), QStringLiteral("c2;") };
    category.FieldNumbers = { 7, 7 };
    category.CategoryTexts = { QStringLiteral("Four"), QStringLiteral("Five"), QStringLiteral("Five again") };
    category.CategoryNumbers = { 4, 5, 5 };
    QTest::newRow("category: first matching pair") << category << true << kAction
                                                   << "cat=Five&c2=Five";
    // No entry equals 5, so the value is empty but the pair is still sent.
    category.CategoryNumbers = { 4, 6, 8 };
    QTest::newRow("category without a pair") << category << true << kAction << "cat=&c2=";

    // Field 12 yields the company, while 0, 27, 49 and -3 yield empty values. Each pair is kept
    // even so.
    TDetailEngine emptyFields = service("P");
    emptyFields.Parameter1.clear();
    emptyFields.FieldNames = { QStringLiteral("c;"), QStringLiteral("n0;"), QStringLiteral("n27;"),
                               QStringLiteral("n49;"), QStringLiteral("neg;") };
    emptyFields.FieldNumbers = { 12, 0, 27, 49, -3 };
    QTest::newRow("fields 0, 27, 49 are empty") << emptyFields << true << kAction
                                                << "c=Firm&n0=&n27=&n49=&neg=";

    // Parameter1 alone is not enough: an engine with no field pairs cannot be built.
    TDetailEngine onlyParameter = service("G");
    onlyParameter.FieldNames.clear();
    onlyParameter.FieldNumbers.clear();
    QTest::newRow("Parameter1 without field pairs") << onlyParameter << false << "FEHLER" << "";

    // An Action with a query of its own keeps it whole: ours follows after "&".
    TDetailEngine question = service("G");
    question.Action = QStringLiteral("http://a.example/add?x=1");
    QTest::newRow("Action with a query") << question << true
                                   << "http://a.example/add?x=1&" + getQuery << "XXX";
    // A trailing '?' or '&' is taken as the separator, so none is added and none is doubled.
    question.Action = QStringLiteral("http://a.example/add.cgi?");
    QTest::newRow("Action ending in ?") << question << true
                                   << "http://a.example/add.cgi?" + getQuery << "XXX";
    question.Action = QStringLiteral("http://a.example/add?x=1&");
    QTest::newRow("Action ending in &") << question << true
                                   << "http://a.example/add?x=1&" + getQuery << "XXX";

    // Parameter1 is already encoded by the service's maker: sent as stored, never encoded
    // again; a space in it (or in Action) still becomes %20 in a GET URL.
    TDetailEngine ownParameter = service("G");
    // Spaces in both Action and Parameter1 test how each method treats raw text. Parameter1's
    // existing "%2B" must stay as it is.
    ownParameter.Action = QStringLiteral("http://a.example/my add");
    ownParameter.Parameter1 = QStringLiteral("q=a%2Bb&x=y z");
    ownParameter.FieldNames = { QStringLiteral("t;") };
    ownParameter.FieldNumbers = { 1 };
    QTest::newRow("GET: Parameter1 as stored") << ownParameter << true
        << "http://a.example/my%20add?q=a%2Bb&x=y%20z&t=A%20%26%20B" << "XXX";
    // With POST, URL and body keep their spaces; only the field values are encoded.
    ownParameter.Methode = QStringLiteral("P");
    QTest::newRow("POST: Parameter1 as stored") << ownParameter << true
        << "http://a.example/my add" << "q=a%2Bb&x=y z&t=A%20%26%20B";

    // Field names are encoded like values; only the text before the first ";" is sent.
    TDetailEngine oddName = service("P");
    oddName.Parameter1.clear();
    oddName.FieldNames = { QStringLiteral("cat[] & more;a;b"), QStringLiteral(";only rest") };
    oddName.FieldNumbers = { 12, 12 };
    QTest::newRow("name encoded, cut at the first ;") << oddName << true << kAction
        << "cat%5b%5d%20%26%20more=Firm&=Firm";

    // A category text goes through the same encoding as other values: " & " and '/' are escaped.
    TDetailEngine categoryAmp = service("G");
    categoryAmp.Parameter1.clear();
    categoryAmp.FieldNames = { QStringLiteral("cat;") };
    categoryAmp.FieldNumbers = { 7 };
    categoryAmp.CategoryTexts = { QStringLiteral("Arts & Crafts/Misc") };
    categoryAmp.CategoryNumbers = { 5 };
    QTest::newRow("category text encoded") << categoryAmp << true
        << kAction + "?cat=Arts%20%26%20Crafts%2fMisc" << "XXX";

    // With no Action, BuildJob fails with an empty URL, yet the body has already been filled with
    // the query.
    TDetailEngine noAction = service("P");
    noAction.Action.clear();
    QTest::newRow("empty Action") << noAction << false << "" << query;
}

// The job starts with the stale name "stale", so a passing row shows that BuildJob overwrites it.
// On success the name, the reply file (name plus ".html"), the title, the number, the manual URL
// and Ref are all copied from engine and details.
void TestSubmissionJob::buildJob()
{
    QFETCH(TDetailEngine, engine);
    QFETCH(bool, built);
    QFETCH(QString, url);
    QFETCH(QString, postData);

    TProjektDetails details;
    siteDetails(details);
    TOneEngine job;
    job.Name = QStringLiteral("stale");
    QCOMPARE(BuildJob(engine, details, job), built);
    QCOMPARE(job.URL, url);
    QCOMPARE(job.PostData, postData);
    if (built) {
        QCOMPARE(job.Name, engine.Name);
        QCOMPARE(job.ReplyFile, engine.Name + ".html");
        QCOMPARE(job.ProjectTitle, QStringLiteral("A & B"));
        QCOMPARE(job.EngineNr, 7);
        QCOMPARE(job.ManuellURL, engine.ManuellURL);
        QVERIFY(job.Ref);
    }
}

// Every character that would end, split or corrupt a name or value on the wire, and the
// text of a value that already looks encoded: each is encoded exactly once.
void TestSubmissionJob::encoding_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("sent");

    // Each entry holds the typed title and the text expected on the wire. Escapes are lower-case
    // hex, and an existing "%26" is escaped again to "%2526" rather than decoded.
    const QList<std::pair<const char*, std::pair<QString, QString>>> values {
        {"hash ends no request", {QStringLiteral("C# course"), QStringLiteral("C%23%20course")}},
        {"equals and ampersand", {QStringLiteral("a=b&c=d"), QStringLiteral("a%3db%26c%3dd")}},
        {"plus is no space", {QStringLiteral("C++ +1"), QStringLiteral("C%2b%2b%20%2b1")}},
        {"percent sent as typed", {QStringLiteral("100% A %26 B"),
                                   QStringLiteral("100%25%20A%20%2526%20B")}},
        {"line breaks", {QStringLiteral("one\r\ntwo\nthree"),
                         QStringLiteral("one%0d%0atwo%0athree")}},
        {"UTF-8", {QStringLiteral("Müller 5 €"), QStringLiteral("M%c3%bcller%205%20%e2%82%ac")}},
        {"leading and trailing spaces kept", {QStringLiteral("  x  "), QStringLiteral("%20%20x%20%20")}},
        {"unreserved and marks stay", {QStringLiteral("a-b_c.d~e!f*g'h(i)"),
                                       QStringLiteral("a-b_c.d~e!f*g'h(i)")}},
        {"slash, question mark, colon", {QStringLiteral("/?:@;,$"),
                                         QStringLiteral("%2f%3f%3a%40%3b%2c%24")}},
        {"empty", {QString(), QString()}},
    };
    // Every value runs under both GET and POST, with names such as "G hash ends no request".
    for (const QString& method : {QStringLiteral("G"), QStringLiteral("P")}) {
        for (const auto& [name, value] : values)
            QTest::addRow("%s %s", qPrintable(method), name) << method << value.first << value.second;
    }
}

// Field 2 is fed a URL full of space, '?', '&' and '#', so every row also proves the address is
// encoded to one fixed text.
void TestSubmissionJob::encoding()
{
    QFETCH(QString, method);
    QFETCH(QString, title);
    QFETCH(QString, sent);

    TDetailEngine engine = service(method);
    engine.Parameter1.clear();
    engine.FieldNames = { QStringLiteral("title;"), QStringLiteral("url;") };
    engine.FieldNumbers = { 1, 2 };
    TProjektDetails details;
    details.SetTitle(title);
    details.SetURL(QStringLiteral("https://example.com/a b?x=1&y=2#top"));
    TOneEngine job;
    QVERIFY(BuildJob(engine, details, job));
    const QString query = QStringLiteral("title=") + sent
        + QStringLiteral("&url=https%3a%2f%2fexample.com%2fa%20b%3fx%3d1%26y%3d2%23top");
    if (method == QLatin1String("G")) {
        QCOMPARE(job.URL, kAction + QLatin1Char('?') + query);
        QCOMPARE(job.PostData, QStringLiteral("XXX"));
    } else {
        QCOMPARE(job.URL, kAction);
        QCOMPARE(job.PostData, query);
    }
    // Whatever the value, the request stays one URL of printable ASCII without spaces.
    const QString request = job.URL + job.PostData;
    // Above 0x20 rules out spaces and control characters, and below 0x7f rules out DEL and
    // anything outside ASCII.
    for (const QChar c : request)
        QVERIFY2(c.unicode() > 0x20 && c.unicode() < 0x7f, qPrintable(request));
}

void TestSubmissionJob::detailValues()
{
    TProjektDetails details;
    details.SetTitle(QStringLiteral("T&T&T"));
    details.SetURL(QStringLiteral("http://a://b"));
    details.SetLanguage(-2);
    details.SetAge(30);
    details.SetCountry(49);
    for (int k = 1; k <= 15; ++k)
        details.SetKey(k, QStringLiteral("k%1").arg(k));
    details.SetDescriptionShort(QStringLiteral("short"));
    details.SetWebmasterEmail(QStringLiteral("w@x"));
    // The plain values a form is filled with; encoding is the request builder's.
    QCOMPARE(DetailValue(1, details, {}), QStringLiteral("T&T&T"));
    QCOMPARE(DetailValue(2, details, {}), QStringLiteral("http://a://b"));
    QCOMPARE(DetailValue(5, details, {}), QStringLiteral("-2"));
    QCOMPARE(DetailValue(7, details, QStringLiteral("Cat")), QStringLiteral("Cat"));
    QCOMPARE(DetailValue(17, details, {}), QStringLiteral("49"));
    QCOMPARE(DetailValue(26, details, {}), QStringLiteral("30"));
    QCOMPARE(DetailValue(15, details, {}), QStringLiteral("w@x"));
    QCOMPARE(DetailValue(29, details, {}), QStringLiteral("w@x"));
    QCOMPARE(DetailValue(31, details, {}), QStringLiteral("k1"));
    QCOMPARE(DetailValue(45, details, {}), QStringLiteral("k15"));
    QCOMPARE(DetailValue(46, details, {}), QStringLiteral("short"));
    // An address without a scheme returns the marker text "Fehler!!!" in place of the URL.
    details.SetURL(QStringLiteral("www.example.com"));
    QCOMPARE(DetailValue(2, details, {}), QStringLiteral("Fehler!!!"));
}

// Of four services, the parameter-only one and the one with method "Q" cannot be built and are
// dropped. The 41-character name is cut to 40 in Name, but its ReplyFile keeps the full name. The
// stale entry placed in jobs beforehand does not survive, and the returned count equals the list
// size.
void TestSubmissionJob::jobListSkipsFailures()
{
    ScriptedWaitIndicator wait;
    TProjektDetails details;
    siteDetails(details);
    TDetailEngine longName = service("G");
    longName.Name = QString(40, QLatin1Char('n'));
    TDetailEngine tooLong = service("P");
    tooLong.Name = QString(41, QLatin1Char('m'));
    TDetailEngine onlyParameter = service("G");
    onlyParameter.FieldNames.clear();
    onlyParameter.FieldNumbers.clear();
    const TEnginesArray services { longName, onlyParameter, tooLong, service("Q") };

    TEnginesToSend jobs { TOneEngine() };
    const int count = BuildJobList(jobs, { &details }, services);
    QCOMPARE(count, 2);
    QCOMPARE(jobs.size(), 2);
    QCOMPARE(jobs.at(0).Name, longName.Name);
    QCOMPARE(jobs.at(0).ReplyFile, longName.Name + ".html");
    QCOMPARE(jobs.at(1).Name, QString(40, QLatin1Char('m')));
    QCOMPARE(jobs.at(1).ReplyFile, tooLong.Name + ".html");
    // The wait indicator is shown once with this caption, updated twice, and hidden again when the
    // list is done.
    QCOMPARE(wait.caption(), QStringLiteral("Please wait ..."));
    QCOMPARE(wait.showCount(), 1);
    QVERIFY(!wait.visible());
    QCOMPARE(wait.updateCount(), 2);
}

QTEST_GUILESS_MAIN(TestSubmissionJob)
#include "tst_SubmissionJob.moc"
