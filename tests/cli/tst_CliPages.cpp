// sendora-cli sending the pages of a site: the real executable on a program folder seeded
// from the default database, a project file whose site is served on 127.0.0.1
// (robots.txt, sitemap index, gzip sitemap, feed) and whose ticked IndexNow row answers
// there too. Judged by exit codes, the bodies the endpoint receives, the page store and
// the status report in the project file.

#include "core/pages/PageStore.h"
#include "core/platform/ProgramFolder.h"
#include "core/project/TSdProjectContainer.h"
#include "core/project/TSdProjectData.h"
#include "core/project/TStatusbericht.h"
#include "support/Gzip.h"
#include "support/HttpTestServer.h"
#include "support/TestFolder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

namespace {

using Reply = HttpTestServer::Reply;
const QString kKey = QStringLiteral("Pages-Key-0123456789");

// What one run of the executable left behind; exitCode stays -1 when the process crashed instead
// of exiting normally.
struct CliResult
{
    int exitCode = -1;
    QString out;
    QString err;
};

CliResult runCli(const QStringList& args, const QByteArray& input = {})
{
    QProcess process;
    // The executable path comes from the SENDORA_CLI environment variable.
    process.start(QString::fromLocal8Bit(qgetenv("SENDORA_CLI")), args);
    // Closing the write channel right after writing, even with no input, gives the child
    // end-of-file on standard input, so "--list -" reads exactly these bytes and then stops
    // instead of waiting.
    process.write(input);
    process.closeWriteChannel();
    // Ninety seconds leaves room for the waits after a 429; past that, qFatal aborts the whole
    // test binary rather than failing one test.
    if (!process.waitForFinished(90000))
        qFatal("sendora-cli did not end");
    // Both channels are read only after the process has ended and are decoded as UTF-8.
    return CliResult { process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                       QString::fromUtf8(process.readAllStandardOutput()),
                       QString::fromUtf8(process.readAllStandardError()) };
}

// Builds a sitemap urlset in which every URL carries the same lastmod; serveSitemap then rewrites
// single entries to mark them as changed.
QByteArray urlset(const QStringList& urls, const QByteArray& lastmod)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<urlset xmlns=\"http://www.sitemaps.org/schemas/sitemap/0.9\">\n";
    for (const QString& u : urls)
        xml += "<url><loc>" + u.toUtf8() + "</loc><lastmod>" + lastmod + "</lastmod></url>\n";
    return xml + "</urlset>\n";
}

// The site and its endpoint on one local server; the program folder's IndexNow row 1
// (ticked) posts there.
struct Site
{
    // Temporary program folder; ProgramFolder::seed fills it from the defaults, including
    // DATEN/services.db.
    TestFolder folder;
    HttpTestServer server;
    QString project;
    // The 10003 page addresses of the default sitemap; tests copy and edit this list to serve
    // later versions.
    QStringList sitemapPages;

    Site()
    {
        const QString defaults = QString::fromLocal8Bit(qgetenv("SENDORA_DEFAULTS_DIR"));
        // seed returns a message that is empty on success; anything else aborts, since no test can
        // run without the seeded folder.
        if (!ProgramFolder::seed(defaults, folder.path()).isEmpty())
            qFatal("cannot seed");
        {
            // A named connection is used so that the inner block can drop db before
            // removeDatabase; removing a connection still held by a live handle would leave it in
            // use.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("cli"));
            db.setDatabaseName(folder.filePath(QStringLiteral("DATEN/services.db")));
            if (!db.open())
                qFatal("cannot open the database");
            QSqlQuery q(db);
            // Points the Action of row Nr 1, the ticked IndexNow row, at this server's /indexnow
            // path, so every submission lands in server.received().
            q.prepare(QStringLiteral("UPDATE dba SET Action = ? WHERE Nr = 1"));
            q.addBindValue(server.url(QStringLiteral("/indexnow")));
            if (!q.exec())
                qFatal("%s", qPrintable(q.lastError().text()));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("cli"));

        project = folder.filePath(QStringLiteral("site.sit"));
        // One project whose URL is the server root; that root address is itself submitted as a
        // page, which with the feed's page gives the "+ 2" in the counts.
        TSdProjectContainer saved;
        saved.SetFilename(project);
        TProjektDetails& d = saved.AddProject()->ProjektDetails();
        d.SetTitle(QStringLiteral("Local Site"));
        d.SetURL(server.url(QStringLiteral("/")));
        saved.SaveProjects();

        // Discovery path: robots.txt names the sitemap index, and the index names the gzip sitemap
        // and the Atom feed.
        server.setReply("/robots.txt", Reply::ok("User-agent: *\nSitemap: " + server.url("/sitemap_index.xml").toUtf8() + "\n", "text/plain"));
        server.setReply("/sitemap_index.xml",
                        Reply::ok("<sitemapindex xmlns=\"http://www.sitemaps.org/schemas/sitemap/0.9\"><sitemap><loc>"
                                      + server.url("/pages.xml.gz").toUtf8() + "</loc></sitemap><sitemap><loc>"
                                      + server.url("/feed.atom").toUtf8() + "</loc></sitemap></sitemapindex>",
                                  "application/xml"));
        // One feed entry is on this host and one on another; the foreign one is expected to be
        // skipped and named on standard error, never sent.
        server.setReply("/feed.atom",
                        Reply::ok("<feed xmlns=\"http://www.w3.org/2005/Atom\"><entry><link href=\"" + server.url("/news/1").toUtf8()
                                      + "\"/><updated>2024-05-01T00:00:00Z</updated></entry><entry><link href=\"https://other.example/x\"/>"
                                        "</entry></feed>",
                                  "application/atom+xml"));
        // 10003 is three more than one batch of 10,000, so a full submission takes two posts:
        // 10000 pages, then 10003 + 2 - 10000 = 5.
        for (int i = 0; i < 10003; ++i)
            sitemapPages.append(server.url(QStringLiteral("/p/%1").arg(i)));
        serveSitemap(sitemapPages, {});
    }

    // The gzip sitemap: pages, those of changed with a newer date.
    void serveSitemap(const QStringList& pages, const QStringList& changed)
    {
        QByteArray xml = urlset(pages, "2024-05-01");
        // Each changed URL gets the later date 2099-01-01; the match includes "</loc>", so marking
        // /p/1 cannot also touch /p/10 or /p/100.
        for (const QString& c : changed)
            xml.replace(QByteArray("<loc>" + c.toUtf8() + "</loc><lastmod>2024-05-01"),
                        QByteArray("<loc>" + c.toUtf8() + "</loc><lastmod>2099-01-01"));
        // Replaces any earlier reply for this path; the body is gzip-compressed, so the CLI must
        // unpack it.
        server.setReply("/pages.xml.gz", Reply::ok(gzipped(xml), "application/gzip"));
    }

    QStringList home(const QStringList& args) const
    {
        // --home goes first so each CLI run uses this test's seeded folder, with its database and
        // page store.
        return QStringList { QStringLiteral("--home"), folder.path() } + args;
    }

    // Every request to /indexnow in arrival order, with its body parsed as JSON; a retry shows up
    // as its own entry, which lets tests compare it with the first try.
    QList<QJsonObject> posts() const
    {
        QList<QJsonObject> bodies;
        for (const HttpTestServer::Received& r : server.received()) {
            if (r.path == "/indexnow")
                bodies.append(QJsonDocument::fromJson(r.body).object());
        }
        return bodies;
    }

    // Reopens the saved project file from disk so that the status entries the CLI wrote are seen,
    // as pairs of Fehlercode and Fehlermeldung in stored order.
    QList<QPair<int, QString>> report() const
    {
        TSdProjectContainer opened(project, true);
        const TStatusbericht& status = opened.Project(0)->Status();
        QList<QPair<int, QString>> entries;
        for (int i = 0; i < status.Count(); ++i)
            entries.append({ status.Items(i)->Details().Fehlercode(), status.Items(i)->Details().Fehlermeldung() });
        return entries;
    }
};

// The urlList array of one submission body; a body without that key gives an empty list.
QStringList urlList(const QJsonObject& body)
{
    QStringList urls;
    for (const QJsonValue& v : body.value(QStringLiteral("urlList")).toArray())
        urls.append(v.toString());
    return urls;
}

} // namespace

// Each slot builds its own Site, so each test starts from a fresh folder, database, page store and
// server.
class TestCliPages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void wholeRoad();
    void dryRunAndStandardInput();
    void laterIsExitThree();
    void badSiteChangesNothing();
    void noKeyNoRequest();
    void automaticRunSendsChangedPages();
};

void TestCliPages::wholeRoad()
{
    // Four submissions in turn, each depending on the page store the one before left behind, so
    // the order of the steps matters.
    Site site;
    QCOMPARE(runCli(site.home({ "indexnow", "key", "127.0.0.1", "--set", kKey })).exitCode, 0);

    // First run: every page, in batches of 10,000; the first is answered 429 and retried.
    Reply tooMany = Reply::withStatus(429, "Too Many Requests", "slow down");
    tooMany.headers.append(HttpTestServer::Header("Retry-After", "1"));
    // Three queued answers for three posts: the 429 for batch one, 202 for its retry, 200 for
    // batch two.
    site.server.queueReplies("/indexnow", { tooMany, Reply::withStatus(202, "Accepted"), Reply::withStatus(200, "OK") });
    CliResult r = runCli(site.home({ "submit-pages", site.project }));
    QVERIFY2(r.exitCode == 0, qPrintable(r.out + r.err));
    QList<QJsonObject> posts = site.posts();
    QCOMPARE(posts.size(), 3);
    QCOMPARE(posts.at(0), posts.at(1)); // the same batch again after the 429
    QCOMPARE(urlList(posts.at(1)).size(), 10000);
    QCOMPARE(urlList(posts.at(2)).size(), 10003 + 2 - 10000); // the rest, the address and the feed's page
    QCOMPARE(posts.at(1).value("host").toString(), QStringLiteral("127.0.0.1"));
    QCOMPARE(posts.at(1).value("key").toString(), kKey);
    QSet<QString> sent;
    for (const QJsonObject& body : { posts.at(1), posts.at(2) }) {
        for (const QString& u : urlList(body))
            sent.insert(u);
    }
    // 10003 sitemap pages plus the root address plus /news/1 make 10005 distinct URLs, so the two
    // batches do not overlap.
    QCOMPARE(sent.size(), 10005);
    QVERIFY(sent.contains(site.server.url("/")));
    QVERIFY(sent.contains(site.server.url("/news/1")));
    QVERIFY(!sent.contains(QStringLiteral("https://other.example/x")));
    QVERIFY2(r.err.contains(QStringLiteral("Skipped 1 addresses of other hosts: https://other.example/x")), qPrintable(r.err));
    QVERIFY2(r.err.contains(QStringLiteral("The engine answers 429; trying again in 2 s.")), qPrintable(r.err));
    QVERIFY2(r.out.contains(QStringLiteral("OK\t202\tIndexNow (global endpoint)\tIndexNow: 10000 pages, 202 accepted")), qPrintable(r.out));
    // Only the final answer of each batch enters the report; the retried 429 leaves no entry.
    QCOMPARE(site.report(), (QList<QPair<int, QString>> { { 202, QStringLiteral("IndexNow: 10000 pages, 202 accepted") },
                                                         { 200, QStringLiteral("IndexNow: 5 pages, 200 received") } }));

    // Nothing changed: nothing is sent.
    r = runCli(site.home({ "submit-pages", site.project, "--quiet" }));
    // --quiet leaves standard output empty here, and the post count still at 3 shows no request
    // was made.
    QVERIFY2(r.exitCode == 0, qPrintable(r.out + r.err));
    QCOMPARE(site.posts().size(), 3);
    QVERIFY(r.out.isEmpty());

    // One page changed, one left the sitemap, one is new; the engine refuses them for good.
    QStringList now = site.sitemapPages;
    // /p/5 leaves the sitemap, /p/7 gets the 2099 lastmod and /p/new is added; exactly these three
    // must make up the next batch, so a vanished page is submitted too.
    now.removeOne(site.server.url("/p/5"));
    now.append(site.server.url("/p/new"));
    site.serveSitemap(now, { site.server.url("/p/7") });
    site.server.queueReplies("/indexnow", { Reply::withStatus(422, "Unprocessable Entity", "{\"code\":\"InvalidUrl\"}") });
    r = runCli(site.home({ "submit-pages", site.project, "--json" }));
    // A refused batch makes the run exit 1.
    QCOMPARE(r.exitCode, 1);
    posts = site.posts();
    QCOMPARE(posts.size(), 4); // a 422 is not retried
    QStringList changed = urlList(posts.at(3));
    changed.sort();
    QStringList expected { site.server.url("/p/5"), site.server.url("/p/7"), site.server.url("/p/new") };
    expected.sort();
    QCOMPARE(changed, expected);
    const QList<QPair<int, QString>> report = site.report();
    QCOMPARE(report.size(), 3);
    // The refusal is stored with Fehlercode -1, while the HTTP 422 appears only in the message.
    QCOMPARE(report.last().first, -1);
    QCOMPARE(report.last().second,
             QStringLiteral("IndexNow: 3 pages, 422 not on the key's host or key not valid: {\"code\":\"InvalidUrl\"}"));

    // The store knows what happened to each page.
    r = runCli(site.home({ "pages", site.project, "--no-read", "--state", "failed,gone", "--json" }));
    // Each output line is one JSON object; all three pages, even /p/5 which left the sitemap, are
    // listed as failed with lastStatus 422, none as gone.
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    QStringList failed;
    for (const QString& line : r.out.split(u'\n', Qt::SkipEmptyParts)) {
        const QJsonObject o = QJsonDocument::fromJson(line.toUtf8()).object();
        QCOMPARE(o.value("state").toString(), QStringLiteral("failed"));
        QCOMPARE(o.value("lastStatus").toInt(), 422);
        failed.append(o.value("url").toString());
    }
    failed.sort();
    QCOMPARE(failed, expected);
    PageStore store;
    QVERIFY(store.open(site.folder.path()));
    // Only /p/7 is inspected; it took part in all three posts that reached it.
    for (const PageStore::Page& p : store.pages(QStringLiteral("127.0.0.1"))) {
        if (p.url == site.server.url("/p/7")) {
            // Every answer: the 429 of the first run, the 202 after it, then the 422.
            const QList<PageStore::Submission> history = store.history(p.id);
            QCOMPARE(history.size(), 3);
            QCOMPARE(history.at(0).status, 429);
            // The stored message is the body of the answer, here the 429's "slow down".
            QCOMPARE(history.at(0).message, QStringLiteral("slow down"));
            QCOMPARE(history.at(1).status, 202);
            QCOMPARE(history.at(2).status, 422);
            QCOMPARE(history.at(2).message, QStringLiteral("{\"code\":\"InvalidUrl\"}"));
        }
    }
    store.close();

    // Not sent again unchanged; sent when failed pages are retried.
    r = runCli(site.home({ "submit-pages", site.project }));
    // A failed page that has not changed again is not resent by a plain run: the post count stays
    // at 4.
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(site.posts().size(), 4);
    // setReply gives a standing 200 for every later post; the earlier queue is already used up.
    site.server.setReply("/indexnow", Reply::withStatus(200, "OK"));
    // --failed resends the three pages stored as failed, one post of 3.
    r = runCli(site.home({ "submit-pages", site.project, "--failed", "--no-read" }));
    QVERIFY2(r.exitCode == 0, qPrintable(r.out + r.err));
    QCOMPARE(site.posts().size(), 5);
    QCOMPARE(urlList(site.posts().last()).size(), 3);
}

void TestCliPages::dryRunAndStandardInput()
{
    Site site;
    QCOMPARE(runCli(site.home({ "indexnow", "key", "127.0.0.1", "--set", kKey })).exitCode, 0);
    // Two pages on this host and one elsewhere; the foreign one is expected as skipped 1 in the
    // "read" line.
    const QByteArray list = site.server.url("/a").toUtf8() + "\n" + site.server.url("/b").toUtf8() + "\nhttps://elsewhere.example/\n";
    CliResult r = runCli(site.home({ "submit-pages", site.project, "--list", "-", "--dry-run", "--json" }), list);
    QVERIFY2(r.exitCode == 0, qPrintable(r.out + r.err));
    // --dry-run posts nothing; the request that would be sent is printed as a "request" line with
    // its url, page count and body as a string.
    QVERIFY(site.posts().isEmpty());
    QJsonObject request;
    for (const QString& line : r.out.split(u'\n', Qt::SkipEmptyParts)) {
        const QJsonObject o = QJsonDocument::fromJson(line.toUtf8()).object();
        if (o.value("type") == QStringLiteral("request"))
            request = o;
        if (o.value("type") == QStringLiteral("read"))
            QCOMPARE(o.value("skipped").toInt(), 1);
    }
    QCOMPARE(request.value("url").toString(), site.server.url("/indexnow"));
    QCOMPARE(request.value("pages").toInt(), 3);
    const QJsonObject body = QJsonDocument::fromJson(request.value("body").toString().toUtf8()).object();
    // The project's root address comes first, before the listed pages, so two listed pages make 3.
    QCOMPARE(urlList(body), (QStringList { site.server.url("/"), site.server.url("/a"), site.server.url("/b") }));
    // No sitemap was asked for: the list was named.
    for (const HttpTestServer::Received& got : site.server.received())
        QVERIFY(got.path != "/robots.txt");
}

void TestCliPages::laterIsExitThree()
{
    Site site;
    QCOMPARE(runCli(site.home({ "indexnow", "key", "127.0.0.1", "--set", kKey })).exitCode, 0);
    Reply later = Reply::withStatus(429, "Too Many Requests");
    // A Retry-After of 86400 seconds: the run posts once, does not wait to retry, and exits 3, not
    // the 1 of a refusal.
    later.headers.append(HttpTestServer::Header("Retry-After", "86400"));
    site.server.setReply("/indexnow", later);
    // The input has no trailing newline; /a is still read, and with the root address gives "2
    // pages".
    const CliResult r = runCli(site.home({ "submit-pages", site.project, "--quiet", "--list", "-" }),
                               site.server.url("/a").toUtf8());
    QCOMPARE(r.exitCode, 3);
    QVERIFY2(r.err.contains(QStringLiteral("FAILED\t429\tIndexNow (global endpoint)\tIndexNow: 2 pages, 429 too many requests")),
             qPrintable(r.err));
    QCOMPARE(site.posts().size(), 1);
}

void TestCliPages::badSiteChangesNothing()
{
    Site site;
    QCOMPARE(runCli(site.home({ "indexnow", "key", "127.0.0.1", "--set", kKey })).exitCode, 0);
    // The only <loc> is never closed, so the sitemap is not well-formed; the run must exit 1
    // naming the sitemap, and leave no post, no stored page and no report entry.
    site.server.setReply("/pages.xml.gz", Reply::ok(gzipped("<urlset><url><loc>" + site.server.url("/x").toUtf8() + "</url>")));
    const CliResult r = runCli(site.home({ "submit-pages", site.project }));
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains(site.server.url("/pages.xml.gz") + QStringLiteral(" is not well-formed XML")), qPrintable(r.err));
    QVERIFY(site.posts().isEmpty());
    PageStore store;
    QVERIFY(store.open(site.folder.path()));
    QVERIFY(store.pages(QStringLiteral("127.0.0.1")).isEmpty());
    QCOMPARE(site.report().size(), 0);
}

void TestCliPages::noKeyNoRequest()
{
    Site site;
    // No key was set; requestCount 0 means the refusal comes before even robots.txt is fetched.
    const CliResult r = runCli(site.home({ "submit-pages", site.project }));
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains(QStringLiteral("Not sent: the host 127.0.0.1 has no IndexNow key.")), qPrintable(r.err));
    QCOMPARE(site.server.requestCount(), 0);
}

// The automatic submission of the ticked services: once the page store knows the site's
// pages, the IndexNow row posts the changed ones as one batch instead of the address.
void TestCliPages::automaticRunSendsChangedPages()
{
    Site site;
    QCOMPARE(runCli(site.home({ "indexnow", "key", "127.0.0.1", "--set", kKey })).exitCode, 0);
    // Two sitemap pages keep the counts small: with the root address and /news/1 the store holds
    // 4.
    const QList<QString> few { site.server.url("/p/0"), site.server.url("/p/1") };
    site.serveSitemap(few, {});
    CliResult r = runCli(site.home({ "pages", site.project }));
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    // A plain "pages" run reads the site and prints one line per known page.
    QCOMPARE(r.out.count(u'\n'), 4); // the address, two sitemap pages, the feed's page

    // Asking each page's server: /p/0 answers, the others are not served.
    site.server.setReply("/p/0", Reply::ok("<html>zero</html>"));
    // Only /p/0 has a reply, so the root, /p/1 and /news/1 must count as failed checks: 3 of 4.
    r = runCli(site.home({ "pages", site.project, "--no-read", "--check-content", "--json" }));
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    // Only the first output line is read; it must be the contentCheck summary.
    const QJsonObject check = QJsonDocument::fromJson(r.out.split(u'\n').first().toUtf8()).object();
    QCOMPARE(check.value("type").toString(), QStringLiteral("contentCheck"));
    QCOMPARE(check.value("checked").toInt(), 4);
    QCOMPARE(check.value("failed").toInt(), 3);

    // A standing 202; later queued replies answer first until used up, then this one answers
    // again.
    site.server.setReply("/indexnow", Reply::withStatus(202, "Accepted"));
    r = runCli(site.home({ "submit", site.project }));
    QVERIFY2(r.exitCode == 0, qPrintable(r.out + r.err));
    QList<QJsonObject> posts = site.posts();
    QCOMPARE(posts.size(), 1);
    // All 4 stored pages are sent, although 3 of them failed the content check.
    QCOMPARE(urlList(posts.first()).size(), 4);
    QCOMPARE(posts.first().value("key").toString(), kKey);
    QVERIFY2(r.out.contains(QStringLiteral("OK\t202\tIndexNow (global endpoint)\tIndexNow: 4 pages, 202 accepted")), qPrintable(r.out));
    QCOMPARE(site.report().last(), (QPair<int, QString> { 202, QStringLiteral("IndexNow: 4 pages, 202 accepted") }));

    // Nothing changed: the row sends nothing, and that is no failure.
    r = runCli(site.home({ "submit", site.project }));
    // Exit 0 although nothing is sent; the reason goes to standard error only.
    QVERIFY2(r.exitCode == 0, qPrintable(r.out + r.err));
    QCOMPARE(site.posts().size(), 1);
    QVERIFY2(r.err.contains(QStringLiteral("Not sent: no page of 127.0.0.1 has changed since it was last submitted.")), qPrintable(r.err));

    // One page changed: that page alone, sent again after the engine's 429.
    site.serveSitemap(few, { site.server.url("/p/1") });
    // Running "pages" first lets the store record /p/1's newer lastmod before the submission.
    QCOMPARE(runCli(site.home({ "pages", site.project })).exitCode, 0);
    Reply tooMany = Reply::withStatus(429, "Too Many Requests", "slow down");
    tooMany.headers.append(HttpTestServer::Header("Retry-After", "1"));
    // One queued 429; the retry then gets the standing 202 set earlier.
    site.server.queueReplies("/indexnow", { tooMany });
    r = runCli(site.home({ "submit", site.project }));
    QVERIFY2(r.exitCode == 0, qPrintable(r.out + r.err));
    posts = site.posts();
    QCOMPARE(posts.size(), 3);
    // Posts 1 and 2 are the refused try and its retry, with identical bodies.
    QCOMPARE(posts.at(1), posts.at(2));
    QCOMPARE(urlList(posts.last()), QStringList { site.server.url("/p/1") });
    QVERIFY2(r.err.contains(QStringLiteral("The engine answers 429; trying again in 2 s.")), qPrintable(r.err));
    QVERIFY2(r.out.contains(QStringLiteral("OK\t202\tIndexNow (global endpoint)\tIndexNow: 1 pages, 202 accepted")), qPrintable(r.out));
}

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestCliPages)
#include "tst_CliPages.moc"
