// Today's page checks against a site on 127.0.0.1 whose pages each trip one check, and
// the judging of fetched pages on their own.
#include "core/evaluation/TitleWidth.h"
#include "core/evaluation/TodaysChecks.h"
#include "core/platform/HttpClient.h"
#include "core/settings/TRegistryEintraege.h"
#include "support/CheckSite.h"
#include "support/TestFolder.h"

#include <QElapsedTimer>
#include <QHash>
#include <QTest>

#include <memory>

using namespace TodaysChecks;

Q_DECLARE_METATYPE(TodaysChecks::Outcome)

namespace {

// One run per page, shared by the rows that look at it.
class Runs
{
public:
    // Runs the checks for a path only on its first request and keeps the Report keyed by path, so
    // the many data rows that look at one page (such as the three rows on /r1) share a single
    // fetch.
    const Report& of(const QString& path)
    {
        auto it = m_reports.find(path);
        if (it == m_reports.end())
            it = m_reports.insert(path, run(m_site.url(path), fetcher()));
        return *it;
    }
    // Wraps the network fetcher built from this test's settings so that every request's deadline
    // is capped at 2000 ms; qMin keeps a shorter deadline as it is. For example, 10000 becomes
    // 2000 while 500 stays 500.
    Fetcher fetcher()
    {
        // Built once for each call of fetcher() and captured by value, so each returned lambda
        // holds its own copy of the network fetcher.
        const Fetcher network = networkFetcher(m_settings);
        // A page that never ends is given up after a short while here.
        return [network](FetchRequest request) {
            request.deadlineMs = qMin(request.deadlineMs, 2000);
            return network(request);
        };
    }
    CheckSite& site() { return m_site; }

private:
    CheckSite m_site;
    // Declared before m_settings, whose initialiser reads m_folder.path(); members are built in
    // declaration order, so moving this below m_settings would hand it the path of a folder that
    // does not exist yet.
    TestFolder m_folder;
    TRegistryEintraege m_settings { m_folder.path() };
    // Keyed by the page path rather than by the full URL, which is derived from the path by
    // m_site.url.
    QHash<QString, Report> m_reports;
};

// Created in initTestCase only after HttpClient::globalInit has run, and reset in cleanupTestCase
// so the site, folder and cached reports end with the test case.
std::unique_ptr<Runs> g_runs;

// Linear search that returns the first check with a matching id, or nullptr; callers turn nullptr
// into a failed verification that prints the whole report.
const Check* find(const Report& report, const QString& id)
{
    for (const Check& check : report.checks) {
        if (check.id == id)
            return &check;
    }
    return nullptr;
}

// One line per check in the form "id outcome: message", used as the failure text so that a failing
// row shows every check of the report and not only the one it looked for.
QString describe(const Report& report)
{
    QStringList lines;
    for (const Check& check : report.checks)
        lines << check.id + QLatin1Char(' ') + outcomeKey(check.outcome) + QLatin1String(": ") + check.message;
    return lines.join(QLatin1Char('\n'));
}

} // namespace

// QTest runs these slots in declaration order, so initTestCase has built the shared site before
// any row asks for a page, and cleanupTestCase releases it after the last one.
class TestTodaysChecks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { g_runs.reset(); }
    void pages_data();
    void pages();
    void goodPagePassesAllButHttps();
    void redirectHopsAreListed();
    void checksOfAPageThatCannotBeRead_data();
    void checksOfAPageThatCannotBeRead();
    void titleWidth_data();
    void titleWidth();
    void robotsTxtLimits();
    void canonicalCases_data();
    void canonicalCases();
    void transportChecks_data();
    void transportChecks();
};

void TestTodaysChecks::initTestCase()
{
    // Runs before Runs is built, so no fetch can happen ahead of the HTTP client's global setup.
    HttpClient::globalInit();
    // titleWidth and the title-width rows measure text with this font file; without it the pixel
    // bounds used below would not hold.
    QVERIFY2(!TitleWidth::fontFile().isEmpty(), "Liberation Sans (fonts-liberation2) is missing");
    // Building Runs builds its CheckSite, whose server must be listening before any row fetches
    // from it.
    g_runs = std::make_unique<Runs>();
    QVERIFY(g_runs->site().server().isListening());
}

void TestTodaysChecks::pages_data()
{
    // Each row names a page path, the id of one check, the outcome expected for it and a fragment
    // its message must contain; an empty fragment is contained in every message, so such rows
    // assert only the outcome.
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("id");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QString>("says");

    // The two noindex pages appear in pairs to show that each source trips only its own check
    // while the other check on the same page still passes.
    QTest::newRow("noindex by meta") << "/noindex-meta" << "robots-meta" << Outcome::Failed << "robots";
    QTest::newRow("noindex by meta, header clean") << "/noindex-meta" << "x-robots-tag" << Outcome::Passed << "";
    QTest::newRow("noindex by header") << "/noindex-header" << "x-robots-tag" << Outcome::Failed << "googlebot";
    QTest::newRow("noindex by header, meta clean") << "/noindex-header" << "robots-meta" << Outcome::Passed << "";
    QTest::newRow("refused by robots.txt") << "/private/page" << "robots-txt" << Outcome::Failed
                                           << "Googlebot (line 6: Disallow: /private/)";
    QTest::newRow("robots.txt allows") << "/good" << "robots-txt" << Outcome::Passed << "";
    QTest::newRow("canonical elsewhere") << "/canonical-elsewhere" << "canonical" << Outcome::Failed << "/good";
    QTest::newRow("canonical self") << "/good" << "canonical" << Outcome::Passed << "";
    // Three rows read /r1; Runs fetches it once, and the status row shows that the checks judge
    // the last page of the chain, not the first redirect.
    QTest::newRow("three redirects") << "/r1" << "redirects" << Outcome::Warning << "3 redirects";
    QTest::newRow("three redirects ending on http") << "/r1" << "https" << Outcome::Failed << "/final";
    QTest::newRow("final page of the redirects") << "/r1" << "status" << Outcome::Passed << "200";
    // The fragment expected is the 600 px figure, not the width measured for the title.
    QTest::newRow("700 px title") << "/wide-title" << "title-width" << Outcome::Warning << "600 px";
    QTest::newRow("300-character description") << "/long-description" << "description-length" << Outcome::Warning << "300";
    QTest::newRow("missing og:image") << "/no-og-image" << "og-image" << Outcome::Warning << "og:image";
    QTest::newRow("og:image reachable") << "/good" << "og-image" << Outcome::Passed << "1200 × 630";
    QTest::newRow("broken JSON-LD") << "/broken-jsonld" << "json-ld" << Outcome::Failed << "block 2";
    QTest::newRow("JSON-LD types") << "/good" << "json-ld" << Outcome::Passed << "Organization, WebSite";
    // The drawing's long title is not the page's.
    QTest::newRow("SVG title in the body") << "/svg-title" << "title-width" << Outcome::Passed << "";
    QTest::newRow("in the sitemap") << "/good" << "sitemap" << Outcome::Passed << "sitemap.xml";
    QTest::newRow("not in the sitemap") << "/no-og-image" << "sitemap" << Outcome::Warning << "not listed";
    QTest::newRow("language versions point back") << "/good" << "hreflang" << Outcome::Passed << "2";
    QTest::newRow("language version not pointing back") << "/one-way" << "hreflang" << Outcome::Failed << "/good-de does not point back";
    QTest::newRow("redirect loop") << "/loop-a" << "redirects" << Outcome::Failed << "loop";
    QTest::newRow("binary reply") << "/binary" << "content-type" << Outcome::Failed << "application/octet-stream";
    QTest::newRow("page beyond the limit") << "/huge" << "page-size" << Outcome::Failed << "only its beginning";
    // This row ends only because the fetcher caps each deadline at 2000 ms; without that cap the
    // request would wait on a body that never finishes.
    QTest::newRow("page that never ends") << "/never-ends" << "response-time" << Outcome::Failed << "seconds";
    QTest::newRow("elements nested without end") << "/deep" << "page-size" << Outcome::Failed << "512 levels";
    QTest::newRow("page not found") << "/not-found" << "status" << Outcome::Failed << "404";
}

void TestTodaysChecks::pages()
{
    QFETCH(QString, path);
    QFETCH(QString, id);
    QFETCH(Outcome, outcome);
    QFETCH(QString, says);
    // Served from the Runs cache; the first row that asks for a path pays for its fetch.
    const Report& report = g_runs->of(path);
    const Check* check = find(report, id);
    // The null check comes first because the verifications after it dereference check.
    QVERIFY2(check, qPrintable(describe(report)));
    QVERIFY2(check->outcome == outcome, qPrintable(describe(report)));
    QVERIFY2(check->message.contains(says), qPrintable(check->message));
    // So the report as a whole counts as failed even on rows whose own check passed.
    QCOMPARE(report.anyFailed(), true); // every page here is on http
    // Only checks that did not pass are required to carry advice; a passing check may have none.
    if (outcome != Outcome::Passed)
        QVERIFY2(!check->advice.isEmpty(), qPrintable(id));
}

// Pins the full set of checks: on the local site only https and hsts may fall short, and a check
// that is added or removed changes the count of 24.
void TestTodaysChecks::goodPagePassesAllButHttps()
{
    const Report& report = g_runs->of(QStringLiteral("/good"));
    QStringList notPassed;
    for (const Check& check : report.checks) {
        if (check.outcome != Outcome::Passed)
            notPassed << check.id;
    }
    // Comparing QStringLists is order-sensitive, so https must come before hsts in report.checks.
    QCOMPARE(notPassed, (QStringList { QStringLiteral("https"), QStringLiteral("hsts") }));
    QCOMPARE(report.checks.size(), 24);
    // pageText holds text drawn from the fetched page, here the good page's wording.
    QVERIFY(report.pageText.contains(QLatin1String("Garden tools")));
}

void TestTodaysChecks::redirectHopsAreListed()
{
    const Report& report = g_runs->of(QStringLiteral("/r1"));
    const Check* redirects = find(report, QStringLiteral("redirects"));
    QVERIFY(redirects);
    // Each status code and path of the chain must occur in the message; contains does not check
    // their order, only that every hop is listed.
    for (const char* hop : { "301 ", "/r1", "302 ", "/r2", "307 ", "/r3", "200 ", "/final" })
        QVERIFY2(redirects->message.contains(QLatin1String(hop)), qPrintable(redirects->message));
    // finalUrl is where the chain ended, /final after three hops, and not the requested /r1.
    QCOMPARE(report.finalUrl, g_runs->site().url(QStringLiteral("/final")));
}

// Pages that cannot be judged give their fetching checks and nothing that would
// pretend to have read them.
void TestTodaysChecks::checksOfAPageThatCannotBeRead_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("loop") << "/loop-a";
    QTest::newRow("binary") << "/binary";
    QTest::newRow("not found") << "/not-found";
}

// Every check of such a report must belong to the Fetching group, and at least one of them must
// have failed.
void TestTodaysChecks::checksOfAPageThatCannotBeRead()
{
    QFETCH(QString, path);
    const Report& report = g_runs->of(path);
    for (const Check& check : report.checks)
        QVERIFY2(check.group == Group::Fetching, qPrintable(describe(report)));
    QVERIFY(report.anyFailed());
}

void TestTodaysChecks::titleWidth_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    // Arial's advance widths at 20 px: "i" 4.45, "W" 18.88, "m" 16.66.
    QTest::newRow("narrow letters") << QString(10, u'i') << 44.0 << 45.0;
    // 10 × 18.88 = 188.8 lies within 188 to 189.5 for the wide letters.
    QTest::newRow("wide letters") << QString(10, u'W') << 188.0 << 189.5;
    // An empty string must measure exactly zero, so both bounds are 0.
    QTest::newRow("empty") << QString() << 0.0 << 0.0;
    // The site's wide title must measure near 700 px, within 680 to 720, which puts it above the
    // 600 px limit the page rows expect.
    QTest::newRow("the wide title of the test site") << QString::fromUtf8(CheckSite::kWideTitle) << 680.0 << 720.0;
}

void TestTodaysChecks::titleWidth()
{
    QFETCH(QString, text);
    QFETCH(double, low);
    QFETCH(double, high);
    const double width = TitleWidth::pixels(text);
    QVERIFY2(width >= low && width <= high, qPrintable(QString::number(width)));
    // Runs for every row whatever its text: 37 letters would measure about 616.4 px and exceed
    // 600, so 36 is the longest prefix that fits.
    const QString cut = TitleWidth::fittingPart(QString(100, u'm'), 600);
    QCOMPARE(cut.size(), 36); // 36 × 16.67 = 600.0
}

// A robots.txt far beyond what engines read: its beginning decides, with a warning.
void TestTodaysChecks::robotsTxtLimits()
{
    // A server of its own for this test, because the robots.txt here differs from the shared
    // site's.
    HttpTestServer server;
    QByteArray robots = "User-agent: *\nDisallow: /secret\n";
    // Pads the file past 10 MiB; the group added after the padding disallows everything, so if it
    // were read /page would be refused instead of only warned about.
    while (robots.size() < 10 * 1024 * 1024)
        robots += "Disallow: /some/long/path/that/repeats/*.html$\n";
    robots += "User-agent: *\nDisallow: /\n";
    server.setReply("/robots.txt", HttpTestServer::Reply::ok(robots, "text/plain"));
    server.setReply("/page", HttpTestServer::Reply::ok("<html><head><title>Page</title></head></html>",
                                                       "text/html; charset=utf-8"));
    server.setReply("/secret", HttpTestServer::Reply::ok("<title>S</title>", "text/html; charset=utf-8"));
    // Runs the checks directly with the capped fetcher, bypassing the Runs cache because these
    // pages are not on the shared site.
    const Report page = run(server.url(QStringLiteral("/page")), g_runs->fetcher());
    const Check* allowed = find(page, QStringLiteral("robots-txt"));
    QVERIFY2(allowed && allowed->outcome == Outcome::Warning, qPrintable(describe(page)));
    QVERIFY(allowed->message.contains(QLatin1String("500")));
    // /secret is disallowed by the group at the very start of the file, which lies within the part
    // that is read, so it fails.
    const Report secret = run(server.url(QStringLiteral("/secret")), g_runs->fetcher());
    QVERIFY(find(secret, QStringLiteral("robots-txt"))->outcome == Outcome::Failed);

    HttpTestServer failing;
    // robots.txt answers 503 here while the page itself answers normally.
    failing.setReply("/robots.txt", HttpTestServer::Reply::withStatus(503, "Service Unavailable"));
    failing.setReply("/", HttpTestServer::Reply::ok("<title>x</title>", "text/html; charset=utf-8"));
    const Report unavailable = run(failing.url(QStringLiteral("/")), g_runs->fetcher());
    QVERIFY(find(unavailable, QStringLiteral("robots-txt"))->outcome == Outcome::Failed);
    // With robots.txt unavailable, robots-txt fails and the sitemap check only warns.
    QVERIFY(find(unavailable, QStringLiteral("sitemap"))->outcome == Outcome::Warning);
}

// The judging alone, on pages fetched once.
void TestTodaysChecks::canonicalCases_data()
{
    QTest::addColumn<QByteArray>("links");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QString>("says");
    QTest::newRow("missing") << QByteArray() << Outcome::Warning << "no canonical";
    QTest::newRow("self") << QByteArray("<link rel=canonical href=\"https://example.com/shop/\">") << Outcome::Passed << "this page";
    // Host letter case, the explicit default port 443 and a fragment must not stop the link from
    // being taken as this very page.
    QTest::newRow("self, another letter case of host and a fragment")
        << QByteArray("<link rel=canonical href=\"https://EXAMPLE.com:443/shop/#top\">") << Outcome::Passed << "this page";
    // A relative href that resolves to the page itself warns instead of passing, and the rel value
    // is matched regardless of letter case.
    QTest::newRow("relative self") << QByteArray("<link rel=\"Canonical\" href=\"/shop/\">") << Outcome::Warning << "relative";
    QTest::newRow("another page") << QByteArray("<link rel=canonical href=\"https://example.com/\">") << Outcome::Failed << "another page";
    QTest::newRow("another host") << QByteArray("<link rel=canonical href=\"https://example.org/shop/\">") << Outcome::Failed << "another host";
    QTest::newRow("several") << QByteArray("<link rel=canonical href=\"/a\"><link rel=canonical href=\"/b\">") << Outcome::Failed << "several";
    // Two links that resolve to the same address do not count as several; the relative one still
    // draws its warning.
    QTest::newRow("same one twice") << QByteArray("<link rel=canonical href=\"/shop/\"><link rel=canonical href=\"https://example.com/shop/\">") << Outcome::Warning << "relative";
    // A link inside an HTML comment is not read, so the page counts as having no canonical.
    QTest::newRow("in a comment") << QByteArray("<!-- <link rel=canonical href=\"/x\"> -->") << Outcome::Warning << "no canonical";
}

// Builds the fetched site by hand with no network, so only evaluate is exercised; a single 200 hop
// of 5 ms stands for the fetch.
void TestTodaysChecks::canonicalCases()
{
    QFETCH(QByteArray, links);
    QFETCH(Outcome, outcome);
    QFETCH(QString, says);
    FetchedSite site;
    site.requestedUrl = QStringLiteral("https://example.com/shop/");
    site.page.url = site.requestedUrl;
    site.page.completed = true;
    site.page.status = 200;
    site.page.headers = { { "Content-Type", "text/html" } };
    site.page.body = "<html><head><title>Shop</title>" + links + "</head><body></body></html>";
    site.hops = { Hop { site.requestedUrl, 200, QString(), 5 } };
    const QList<Check> checks = evaluate(site);
    const Check* canonical = nullptr;
    // Keeps the last canonical check found, whereas find keeps the first; the row expects exactly
    // one either way.
    for (const Check& check : checks) {
        if (check.id == QLatin1String("canonical"))
            canonical = &check;
    }
    QVERIFY(canonical);
    QCOMPARE(canonical->outcome, outcome);
    // Matched regardless of letter case, so "no canonical" also fits a message that starts with
    // "No".
    QVERIFY2(canonical->message.contains(says, Qt::CaseInsensitive), qPrintable(canonical->message));
}

// HTTPS, HSTS, time and type of a fetched page (the local site speaks plain http only).
void TestTodaysChecks::transportChecks_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QByteArray>("hsts");
    QTest::addColumn<QByteArray>("contentType");
    // The elapsed time becomes the hop's time, which the response-time check reads: 200 ms passes,
    // 2500 ms warns and 4000 ms fails.
    QTest::addColumn<qint64>("elapsedMs");
    // Each entry is "id outcome", split on its space; checks not listed in a row are not asserted.
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("https with HSTS") << "https://example.com/" << QByteArray("max-age=31536000") << QByteArray("text/html; charset=utf-8")
                                     << qint64(200) << QStringList { "https passed", "hsts passed", "response-time passed", "content-type passed" };
    QTest::newRow("https without HSTS") << "https://example.com/" << QByteArray() << QByteArray("text/html; charset=utf-8")
                                        << qint64(200) << QStringList { "https passed", "hsts warning" };
    QTest::newRow("slow") << "https://example.com/" << QByteArray() << QByteArray("text/html; charset=utf-8")
                          << qint64(2500) << QStringList { "response-time warning" };
    QTest::newRow("very slow") << "https://example.com/" << QByteArray() << QByteArray("text/html; charset=utf-8")
                               << qint64(4000) << QStringList { "response-time failed" };
    QTest::newRow("no charset anywhere") << "https://example.com/" << QByteArray() << QByteArray("text/html")
                                         << qint64(10) << QStringList { "content-type warning" };
    QTest::newRow("no content type") << "https://example.com/" << QByteArray() << QByteArray()
                                     << qint64(10) << QStringList { "content-type warning" };
    QTest::newRow("a picture") << "https://example.com/" << QByteArray() << QByteArray("image/png")
                               << qint64(10) << QStringList { "content-type failed" };
}

void TestTodaysChecks::transportChecks()
{
    QFETCH(QString, url);
    QFETCH(QByteArray, hsts);
    QFETCH(QByteArray, contentType);
    QFETCH(qint64, elapsedMs);
    QFETCH(QStringList, expected);
    FetchedSite site;
    site.requestedUrl = url;
    site.page.url = url;
    site.page.completed = true;
    site.page.status = 200;
    // A header is added only when the row gives a value, so the empty columns test an absent
    // header and not one with an empty value.
    if (!contentType.isEmpty())
        site.page.headers.append({ "Content-Type", contentType });
    if (!hsts.isEmpty())
        site.page.headers.append({ "Strict-Transport-Security", hsts });
    site.page.body = "<html><head><title>Shop</title></head><body></body></html>";
    site.hops = { Hop { url, 200, QString(), elapsedMs } };
    // A Report is filled only so that find and describe can be reused on the checks.
    Report report;
    report.checks = evaluate(site);
    for (const QString& line : expected) {
        const QStringList parts = line.split(u' ');
        const Check* check = find(report, parts.at(0));
        QVERIFY2(check && outcomeKey(check->outcome) == parts.at(1), qPrintable(line + QLatin1Char('\n') + describe(report)));
    }
}

QTEST_GUILESS_MAIN(TestTodaysChecks)
#include "tst_TodaysChecks.moc"
