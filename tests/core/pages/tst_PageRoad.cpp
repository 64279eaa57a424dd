// Reading a site served on 127.0.0.1 (robots.txt, sitemap index, gzip sitemap, feed) and
// sending its pages to a local IndexNow endpoint: the requests as they arrive, the
// retries, and what the store keeps.

#include "core/pages/IndexNowBatch.h"
#include "core/pages/PageStore.h"
#include "core/pages/PageSubmission.h"
#include "core/pages/SiteReader.h"
#include "core/platform/HttpClient.h"
#include "core/project/TStatusbericht.h"
#include "core/settings/UserAgent.h"
#include "support/Gzip.h"
#include "support/HttpTestServer.h"
#include "support/TestFolder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QElapsedTimer>
#include <QTest>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

using Reply = HttpTestServer::Reply;

// Addresses are written unescaped, so only addresses without XML special characters suit this
// builder. Every entry is dated 2024-05-01.
QByteArray urlset(const QStringList& urls)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><urlset xmlns=\"http://www.sitemaps.org/schemas/sitemap/0.9\">";
    for (const QString& u : urls)
        xml += "<url><loc>" + u.toUtf8() + "</loc><lastmod>2024-05-01</lastmod></url>";
    return xml + "</urlset>";
}

// Sitemap index builder whose entries carry only a loc and no lastmod.
QByteArray index(const QStringList& urls)
{
    QByteArray xml = "<sitemapindex xmlns=\"http://www.sitemaps.org/schemas/sitemap/0.9\">";
    for (const QString& u : urls)
        xml += "<sitemap><loc>" + u.toUtf8() + "</loc></sitemap>";
    return xml + "</sitemapindex>";
}

// Reduces the found pages to their addresses, keeping the reader's order.
QStringList urlsOf(const QList<PageStore::Found>& pages)
{
    QStringList result;
    for (const PageStore::Found& p : pages)
        result.append(p.url);
    return result;
}

// A sender that never really waits: it notes the waits asked for.
struct Waits
{
    // Each wait the sender asked for, in milliseconds and in order.
    QList<qint64> asked;
    // The returned callable captures this, so the Waits must outlive any sender given it. It
    // records the wait and returns true at once, so no real time passes.
    IndexNowBatch::Sender::Sleep sleep()
    {
        return [this](qint64 ms) {
            asked.append(ms);
            return true;
        };
    }
};

} // namespace

class TestPageRoad : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before all tests, ahead of any HttpClient use.
    void initTestCase() { HttpClient::globalInit(); }
    void readsTheWholeSite();
    void namedSitemapAndList();
    void noSitemapIsNoError();
    void badSitesChangeNothing_data();
    void badSitesChangeNothing();
    void retries_data();
    void retries();
    void timeoutRetriedOnce();
    void cancelEndsTheWait();
    void batchesAndRecords();
    void bodyOfABatch();
    void contentChecks();
};

void TestPageRoad::readsTheWholeSite()
{
    HttpTestServer server;
    const QString site = server.url(QStringLiteral("/"));
    // robots.txt has a commented "# Sitemap:" line that must be ignored and a lowercase "sitemap:"
    // line that must be used.
    server.setReply("/robots.txt", Reply::ok("User-agent: *\nDisallow: /private\n# Sitemap: " + server.url("/commented.xml").toUtf8()
                                              + "\nsitemap: " + server.url("/index.xml").toUtf8() + "\n",
                                          "text/plain"));
    // The index names the gzip sitemap, the feed, and a sitemap on another host that must be
    // skipped.
    server.setReply("/index.xml", Reply::ok(index({ server.url("/s1.xml.gz"), server.url("/feed.xml"),
                                                     QStringLiteral("https://elsewhere.example/s.xml") }),
                                            "application/xml"));
    // Served compressed; besides two site pages it holds one address on another host.
    server.setReply("/s1.xml.gz", Reply::ok(gzipped(urlset({ server.url("/a"), server.url("/b"),
                                                             QStringLiteral("https://other.example/x") })),
                                            "application/gzip"));
    // The channel link is the site root. The items are /news and /a, and /a also appears in the
    // sitemap.
    server.setReply("/feed.xml", Reply::ok("<rss version=\"2.0\"><channel><link>" + site.toUtf8()
                                               + "</link><item><link>" + server.url("/news").toUtf8()
                                               + "</link></item><item><link>" + server.url("/a").toUtf8()
                                               + "</link></item></channel></rss>",
                                           "application/rss+xml"));
    SiteReader reader;
    QStringList progress;
    // Receives each document's address as reading moves on; the first one is robots.txt.
    reader.setProgressCallback([&progress](const QString& document) { progress.append(document); });
    SiteReader::Options options;
    options.siteUrl = site;
    options.userAgent = UserAgent::honest();
    const SiteReader::Result r = reader.read(options);
    QVERIFY2(r.ok(), qPrintable(r.error));
    // The site root comes first. /a appears only once though both the sitemap and the feed name
    // it, and it keeps the Sitemap origin (index 1). /news comes only from the feed (index 3).
    QCOMPARE(urlsOf(r.pages), (QStringList { site, server.url("/a"), server.url("/b"), server.url("/news") }));
    QCOMPARE(int(r.pages.at(1).origin), int(PageStore::Origin::Sitemap));
    QCOMPARE(int(r.pages.at(3).origin), int(PageStore::Origin::Feed));
    // The two skipped items are the off-site page and the off-site sitemap, listed as examples in
    // this order.
    QCOMPARE(r.skipped, 2);
    QCOMPARE(r.skippedExamples, (QStringList { QStringLiteral("https://other.example/x"),
                                               QStringLiteral("https://elsewhere.example/s.xml") }));
    // Only the urlset sitemap counts as read; neither the index nor the feed is in the set.
    QCOMPARE(r.sitemapsRead, QSet<QString> { server.url("/s1.xml.gz") });
    QCOMPARE(progress.first(), server.url("/robots.txt"));
    // Every request, robots.txt included, carried the honest user agent.
    for (const HttpTestServer::Received& got : server.received())
        QCOMPARE(got.header("User-Agent"), UserAgent::honest());
}

void TestPageRoad::namedSitemapAndList()
{
    HttpTestServer server;
    TestFolder folder;
    // The named sitemap and the list file are local files, so the server itself never has to
    // answer.
    const QString sitemap = folder.write(QStringLiteral("sitemap.xml"), urlset({ server.url("/a") }));
    const QString list = folder.write(QStringLiteral("pages.txt"), server.url("/b").toUtf8() + "\n");
    SiteReader reader;
    SiteReader::Options options;
    options.siteUrl = server.url("/");
    options.sitemaps = { sitemap };
    options.listFile = list;
    options.hasListBytes = true;
    // Addresses can also be given as raw bytes, which only count when hasListBytes is set. Here
    // they add /c and an off-site address.
    options.listBytes = server.url("/c").toUtf8() + "\nhttps://other.example/\n";
    const SiteReader::Result r = reader.read(options);
    QVERIFY2(r.ok(), qPrintable(r.error));
    // Order is root, then the sitemap (/a), the list file (/b) and the list bytes (/c). The
    // other.example address is the 1 skipped.
    QCOMPARE(urlsOf(r.pages), (QStringList { server.url("/"), server.url("/a"), server.url("/b"), server.url("/c") }));
    QCOMPARE(r.skipped, 1);
    // Nothing was fetched: no robots.txt when sitemaps are named.
    QCOMPARE(server.requestCount(), 0);
}

void TestPageRoad::noSitemapIsNoError()
{
    // The server has no replies set, so robots.txt and any guessed sitemap are not found.
    HttpTestServer server;
    SiteReader reader;
    SiteReader::Options options;
    options.siteUrl = server.url(QString()); // no path: the page is "/" all the same
    const SiteReader::Result r = reader.read(options);
    QVERIFY2(r.ok(), qPrintable(r.error));
    QCOMPARE(urlsOf(r.pages), QStringList { server.url("/") });
    // The missing sitemap becomes a note, not an error, and only the site root is returned.
    QVERIFY(r.notes.first().startsWith(QStringLiteral("No sitemap found")));
    QVERIFY(r.sitemapsRead.isEmpty());
}

void TestPageRoad::badSitesChangeNothing_data()
{
    // %1 in each message is replaced by the server's base address with no path.
    QTest::addColumn<QString>("case_");
    QTest::addColumn<QString>("message");
    // An index that lists itself is reported as leading back to itself.
    QTest::newRow("index names itself") << "self" << "The sitemap index %1/index.xml leads back to %1/index.xml";
    // A loop through a second index, b.xml, is reported at b.xml.
    QTest::newRow("indexes in a loop") << "loop" << "The sitemap index %1/b.xml leads back to %1/index.xml";
    QTest::newRow("redirect to another host") << "redirect" << "%1/index.xml redirects to another host (http://evil.example/s.xml)";
    QTest::newRow("named sitemap missing") << "missing" << "%1/index.xml could not be fetched: the server answers 404 Not Found.";
    QTest::newRow("feed that is html") << "html" << "%1/index.xml is an HTML page, not a sitemap or feed.";
    // One broken part fails the whole read, even though a.xml is a valid urlset.
    QTest::newRow("broken part of an index") << "broken" << "%1/b.xml is not well-formed XML";
    // The parts of an index are read side by side; the first bad one is the one named.
    QTest::newRow("broken part before a missing one") << "brokenThenMissing" << "%1/a.xml is not well-formed XML";
    // With the missing part first, the 404 is the error named, even though a later part is broken.
    QTest::newRow("missing part before a broken one") << "missingThenBroken"
                                                      << "%1/a.xml could not be fetched: the server answers 404";
}

void TestPageRoad::badSitesChangeNothing()
{
    QFETCH(QString, case_);
    QFETCH(QString, message);
    HttpTestServer server;
    const QByteArray indexPath = "/index.xml";
    // case_ picks the site's layout. In every case /index.xml is passed as a named sitemap, and
    // any path left without a reply answers 404.
    if (case_ == QLatin1String("self"))
        server.setReply(indexPath, Reply::ok(index({ server.url("/index.xml") })));
    else if (case_ == QLatin1String("loop") || case_ == QLatin1String("broken")) {
        server.setReply(indexPath, Reply::ok(index({ server.url("/a.xml"), server.url("/b.xml") })));
        server.setReply("/a.xml", Reply::ok(urlset({ server.url("/page") })));
        // b.xml is either an index pointing back at /index.xml (loop) or cut-off XML (broken).
        server.setReply("/b.xml", Reply::ok(case_ == QLatin1String("loop") ? index({ server.url("/index.xml") })
                                                                          : QByteArray("<urlset><url>")));
    } else if (case_ == QLatin1String("brokenThenMissing") || case_ == QLatin1String("missingThenBroken")) {
        // Three parts, with c.xml valid. Of a.xml and b.xml one is broken and the other has no
        // reply.
        server.setReply(indexPath, Reply::ok(index({ server.url("/a.xml"), server.url("/b.xml"), server.url("/c.xml") })));
        server.setReply(case_ == QLatin1String("brokenThenMissing") ? "/a.xml" : "/b.xml", Reply::ok("<urlset><url>"));
        server.setReply("/c.xml", Reply::ok(urlset({ server.url("/page") })));
    } else if (case_ == QLatin1String("redirect"))
        server.setReply(indexPath, Reply::redirect("http://evil.example/s.xml"));
    else if (case_ == QLatin1String("html"))
        server.setReply(indexPath, Reply::ok("<!DOCTYPE html><html><body>Welcome</body></html>"));

    TestFolder folder;
    PageStore store;
    QVERIFY(store.open(folder.path()));
    SiteReader reader;
    SiteReader::Options options;
    options.siteUrl = server.url("/");
    options.sitemaps = { server.url("/index.xml") };
    const SiteReader::Result r = reader.read(options);
    const QString expected = message.arg(server.url(QString()));
    QVERIFY2(r.error.startsWith(expected), qPrintable(r.error + " / " + expected));
    // On any of these errors no pages come back, including pages from parts that were valid.
    QVERIFY(r.pages.isEmpty());
}

void TestPageRoad::retries_data()
{
    QTest::addColumn<QList<int>>("statuses");
    QTest::addColumn<QByteArray>("retryAfter");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("attempts");
    QTest::addColumn<QList<qint64>>("waits");
    using O = IndexNowBatch::Outcome;
    QTest::newRow("202") << QList<int> { 202 } << QByteArray() << int(O::Success) << 1 << QList<qint64> {};
    // Retry-After of 7 seconds becomes a 7000 ms wait before the second attempt.
    QTest::newRow("429 with Retry-After, then 200") << QList<int> { 429, 200 } << QByteArray("7") << int(O::Success) << 2
                                                    << QList<qint64> { 7000 };
    // A Retry-After of 1 s is shorter than the sender's own back-off, so the longer wait wins. The
    // back-off is 2000 ms, then 4000 ms.
    QTest::newRow("Retry-After shorter than the own wait") << QList<int> { 503, 503, 200 } << QByteArray("1") << int(O::Success) << 3
                                                           << QList<qint64> { 2000, 4000 };
    // At most four attempts: three waits, doubling from 2000 ms, then the 504 ends the send as
    // Temporary.
    QTest::newRow("5xx until the attempts are used up") << QList<int> { 500, 502, 503, 504 } << QByteArray() << int(O::Temporary) << 4
                                                        << QList<qint64> { 2000, 4000, 8000 };
    // A Retry-After of 86400 s is longer than the sender will wait. The send stops after one
    // attempt as Temporary, without sleeping.
    QTest::newRow("Retry-After too long is not waited for") << QList<int> { 429 } << QByteArray("86400") << int(O::Temporary) << 1
                                                            << QList<qint64> {};
    // 4xx answers such as 422, 403 and 400 are Permanent and are never retried.
    QTest::newRow("422 not retried") << QList<int> { 422 } << QByteArray() << int(O::Permanent) << 1 << QList<qint64> {};
    QTest::newRow("403 not retried") << QList<int> { 403 } << QByteArray() << int(O::Permanent) << 1 << QList<qint64> {};
    QTest::newRow("400 not retried") << QList<int> { 400 } << QByteArray() << int(O::Permanent) << 1 << QList<qint64> {};
}

void TestPageRoad::retries()
{
    QFETCH(QList<int>, statuses);
    QFETCH(QByteArray, retryAfter);
    QFETCH(int, outcome);
    QFETCH(int, attempts);
    QFETCH(QList<qint64>, waits);
    HttpTestServer server;
    QList<Reply> replies;
    for (const int status : statuses) {
        // Each body names its status, so every reply seen in the callback and in the result can be
        // matched to its answer.
        Reply reply = Reply::withStatus(status, "Reason", "engine says " + QByteArray::number(status));
        if (!retryAfter.isEmpty())
            reply.headers.append({ "Retry-After", retryAfter });
        replies.append(reply);
    }
    server.queueReplies("/indexnow", replies);
    Waits w;
    // Uses the recording sleep, so the back-off waits show up in w.asked instead of passing in
    // real time.
    IndexNowBatch::Sender sender({}, w.sleep());
    // Each answer that is tried again is handed out whole, with the wait after it.
    QList<int> retried;
    QList<qint64> retriedWaits;
    // Called once per retried answer, with the wait that follows it. Each retried answer must be
    // Temporary and carry its own body.
    sender.setRetryReplyCallback([&](const IndexNowBatch::Reply& failed, qint64 waitMs) {
        QCOMPARE(failed.engineText, QStringLiteral("engine says %1").arg(failed.status));
        QCOMPARE(int(failed.outcome), int(IndexNowBatch::Outcome::Temporary));
        retried.append(failed.status);
        retriedWaits.append(waitMs);
    });
    HttpClient::Result last;
    // last receives the HTTP result of the final attempt.
    const IndexNowBatch::Reply reply = sender.send(server.url("/indexnow"), "{}", &last);
    QCOMPARE(int(reply.outcome), outcome);
    QCOMPARE(reply.attempts, attempts);
    QCOMPARE(server.requestCount(), attempts);
    QCOMPARE(w.asked, waits);
    // The reply reports the status of the last attempt made, not the first.
    QCOMPARE(reply.status, statuses.at(attempts - 1));
    QCOMPARE(reply.engineText, QStringLiteral("engine says %1").arg(reply.status));
    // Every status except the final one was handed to the retry callback.
    QCOMPARE(retried, statuses.mid(0, attempts - 1));
    QCOMPARE(retriedWaits, waits);
    // The whole last answer, for whoever keeps the reply page.
    QCOMPARE(last.statusCode, reply.status);
    QCOMPARE(last.body, "engine says " + QByteArray::number(reply.status));
}

// cancel() from another thread ends a long wait at once; the answer waited after stays
// the reply's, and nothing more is sent.
void TestPageRoad::cancelEndsTheWait()
{
    HttpTestServer server;
    // Retry-After of 120 s, with the real sender's sleep, would make the test wait two minutes if
    // cancel had no effect.
    Reply later = Reply::withStatus(429, "Too Many Requests", "slow down");
    later.headers.append(HttpTestServer::Header("Retry-After", "120"));
    server.queueReplies("/indexnow", { later });
    // Any further request would get 202; the request count of 1 below shows that none was made.
    server.setReply("/indexnow", Reply::withStatus(202, "Accepted"));
    IndexNowBatch::Sender sender;
    std::atomic<bool> waiting { false };
    // The retry callback marks the start of the wait, so the canceller knows when to act.
    sender.setRetryCallback([&waiting](int, qint64) { waiting.store(true); });
    // Polls every 10 ms until the wait has begun, then lets 100 ms pass so cancel lands inside the
    // wait rather than before it.
    std::thread canceller([&] {
        while (!waiting.load())
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::this_thread::sleep_for(std::chrono::milliseconds(100)); // inside the wait
        sender.cancel();
    });
    QElapsedTimer clock;
    clock.start();
    const IndexNowBatch::Reply reply = sender.send(server.url("/indexnow"), "{}");
    canceller.join();
    // A bound of 30 s is far below the 120 s asked for, so passing it shows the wait was cut
    // short.
    QVERIFY2(clock.elapsed() < 30000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(int(reply.outcome), int(IndexNowBatch::Outcome::Cancelled));
    // The cancelled reply still carries the 429 it was waiting after.
    QCOMPARE(reply.status, 429);
    QCOMPARE(reply.attempts, 1);
    QCOMPARE(server.requestCount(), 1);
}

void TestPageRoad::timeoutRetriedOnce()
{
    HttpTestServer server;
    Reply stall;
    // stall makes the server never answer, so each attempt ends only by its timeout.
    stall.stall = true;
    server.setReply("/indexnow", stall);
    Waits w;
    IndexNowBatch::Sender sender({}, w.sleep());
    IndexNowBatch::Policy policy;
    policy.timeoutMs = 300;
    sender.setPolicy(policy);
    const IndexNowBatch::Reply reply = sender.send(server.url("/indexnow"), "{}");
    QCOMPARE(int(reply.outcome), int(IndexNowBatch::Outcome::Temporary));
    // A timeout is tried once more and then given up as Temporary. Status 0 means no HTTP answer
    // arrived.
    QCOMPARE(reply.attempts, 2);
    QCOMPARE(reply.status, 0);
}

// 25 pages in batches of 10: three POSTs, the second refused for good; the store keeps
// each page's answer, the report one entry per batch.
void TestPageRoad::batchesAndRecords()
{
    HttpTestServer server;
    // The queue is used in order: 503 then 202 for the first batch (one retry), 422 for the
    // second, 200 for the third.
    server.queueReplies("/indexnow", { Reply::withStatus(503, "Service Unavailable", "busy"),
                                       Reply::withStatus(202, "Accepted"),
                                       Reply::withStatus(422, "Unprocessable Entity", "{\"message\":\"Invalid url\"}"),
                                       Reply::withStatus(200, "OK") });
    TestFolder folder;
    PageStore store;
    QVERIFY(store.open(folder.path()));
    QList<PageStore::Found> found;
    // Zero-padded names p00..p24 make the text order match the numeric order, so pages.at(i) is
    // page i.
    for (int i = 0; i < 25; ++i)
        found.append({ QStringLiteral("https://example.com/p%1").arg(i, 2, 10, QLatin1Char('0')),
                       PageStore::Origin::Sitemap, QStringLiteral("s"), 0 });
    QVERIFY(store.merge(QStringLiteral("example.com"), found, {}, 1, nullptr));
    const QList<PageStore::Page> pages = store.pages(QStringLiteral("example.com"));
    Waits w;
    IndexNowBatch::Sender sender({}, w.sleep());
    const PageSubmission::Endpoint endpoint { QStringLiteral("IndexNow (global endpoint)"), server.url("/indexnow"), 1 };
    QString storeError;
    QList<int> progress;
    // The site is identified by host, key and an empty keyLocation, with batches of 10. The
    // progress callback gets the number of pages done after each batch.
    const QList<PageSubmission::Batch> batches = PageSubmission::Send(
        store, sender, { QStringLiteral("example.com"), QStringLiteral("0123456789abcdef"), QString() }, endpoint,
        pages, &storeError, 10, [&progress](int done, int) { progress.append(done); });
    QVERIFY(storeError.isEmpty());
    QCOMPARE(batches.size(), 3);
    QCOMPARE(progress, (QList<int> { 10, 20, 25 }));
    QCOMPARE(batches.at(0).summary, QStringLiteral("IndexNow: 10 pages, 202 accepted"));
    QCOMPARE(batches.at(1).summary, QStringLiteral("IndexNow: 10 pages, 422 not on the key's host or key not valid"));
    QCOMPARE(batches.at(2).summary, QStringLiteral("IndexNow: 5 pages, 200 received"));

    // The first batch twice: after its 503 and again.
    const QList<HttpTestServer::Received> got = server.received();
    QCOMPARE(got.size(), 4);
    // The retry resends exactly the same body.
    QCOMPARE(got.at(0).body, got.at(1).body);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(got.at(i).method, QByteArray("POST"));
        QCOMPARE(got.at(i).header("Content-Type"), QByteArray("application/json; charset=utf-8"));
        const QJsonObject body = QJsonDocument::fromJson(got.at(i).body).object();
        QCOMPARE(body.value("host").toString(), QStringLiteral("example.com"));
        // Requests 0-2 carry full batches of 10 (two of them the same first batch); the last
        // carries the remaining 5.
        QCOMPARE(body.value("urlList").toArray().size(), i < 3 ? 10 : 5);
    }

    const QList<PageStore::Page> after = store.pages(QStringLiteral("example.com"));
    QCOMPARE(after.at(0).lastStatus, 202);
    // Every answer is in the history, the one tried again too.
    const QList<PageStore::Submission> first = store.history(after.at(9).id);
    QCOMPARE(first.size(), 2);
    QCOMPARE(first.at(0).status, 503);
    QCOMPARE(first.at(0).message, QStringLiteral("busy"));
    QCOMPARE(int(first.at(0).outcome), int(PageStore::Outcome::Temporary));
    QCOMPARE(first.at(1).status, 202);
    QCOMPARE(int(first.at(1).outcome), int(PageStore::Outcome::Success));
    // The 422 was not retried, so page 10 has a single history entry, and its message is the
    // engine's body.
    QCOMPARE(store.history(after.at(10).id).size(), 1);
    QCOMPARE(after.at(10).lastStatus, 422);
    QCOMPARE(after.at(10).lastMessage, QStringLiteral("{\"message\":\"Invalid url\"}"));
    QCOMPARE(int(StateOf(after.at(10))), int(PageStore::State::Failed));
    QCOMPARE(after.at(24).lastStatus, 200);
    // The ten pages of the refused batch are Failed, and no page counts as Changed.
    QCOMPARE(PageSubmission::Choose(after, PageSubmission::Choice::Failed).size(), 10);
    QVERIFY(PageSubmission::Choose(after, PageSubmission::Choice::Changed).isEmpty());

    TStatusbericht report;
    // One report item per batch. The refused batch's item holds the summary joined to the engine
    // text and -1 as its code, while the accepted one keeps 202.
    for (const PageSubmission::Batch& b : batches)
        PageSubmission::Report(report, endpoint, b);
    QCOMPARE(report.Count(), 3);
    QCOMPARE(report.Items(0)->Suchdienst(), endpoint.name);
    QCOMPARE(report.Items(0)->Details().Fehlercode(), 202);
    QCOMPARE(report.Items(1)->Details().Fehlermeldung(),
             QStringLiteral("IndexNow: 10 pages, 422 not on the key's host or key not valid: {\"message\":\"Invalid url\"}"));
    QCOMPARE(report.Items(1)->Details().Fehlercode(), -1);
}

void TestPageRoad::bodyOfABatch()
{
    // Quotes inside an address are escaped as \" in the JSON body.
    const QByteArray body = IndexNowBatch::Body(QStringLiteral("example.com"), QStringLiteral("k3y-0123"),
                                                QStringLiteral("https://example.com/k/k3y-0123.txt"),
                                                { QStringLiteral("https://example.com/a?x=\"1\"") });
    QCOMPARE(body, QByteArray("{\"host\":\"example.com\",\"key\":\"k3y-0123\",\"keyLocation\":\"https://example.com/k/k3y-0123.txt\","
                              "\"urlList\":[\"https://example.com/a?x=\\\"1\\\"\"]}"));
    // An empty keyLocation is left out of the body entirely.
    QVERIFY(!IndexNowBatch::Body(QStringLiteral("h"), QStringLiteral("k"), QString(), {}).contains("keyLocation"));
    QStringList many;
    for (int i = 0; i < 20001; ++i)
        many.append(QString::number(i));
    // 20001 addresses split into parts of at most 10000: 10000, 10000 and 1.
    const QList<QStringList> parts = IndexNowBatch::Split(many);
    QCOMPARE(parts.size(), 3);
    QCOMPARE(parts.at(0).size(), 10000);
    QCOMPARE(parts.at(2), QStringList { QStringLiteral("20000") });
    // A number is read as seconds: 120 becomes 120000 ms.
    QCOMPARE(IndexNowBatch::RetryAfterMs("120", QDateTime::currentDateTimeUtc()), qint64(120000));
    const QDateTime now(QDate(2024, 5, 1), QTime(8, 0), Qt::UTC);
    // An HTTP date counts from now: 08:00:30 against 08:00:00 gives 30000 ms. Unreadable text
    // gives -1.
    QCOMPARE(IndexNowBatch::RetryAfterMs("Wed, 01 May 2024 08:00:30 GMT", now), qint64(30000));
    QCOMPARE(IndexNowBatch::RetryAfterMs("soon", now), qint64(-1));
}

// Conditional GETs: the first look learns the fingerprint and validators, a 304 changes
// nothing, new content marks the page changed; the validators go back to the server.
void TestPageRoad::contentChecks()
{
    HttpTestServer server;
    TestFolder folder;
    PageStore store;
    QVERIFY(store.open(folder.path()));
    const QString host = QStringLiteral("127.0.0.1");
    // The second merge leaves out /gone, which is how that page comes to count as gone. The
    // recorded 200 submission gives /a a past success.
    QVERIFY(store.merge(host, { { server.url("/a"), PageStore::Origin::Sitemap, QStringLiteral("s"), 0 },
                                { server.url("/gone"), PageStore::Origin::Sitemap, QStringLiteral("s"), 0 } },
                        {}, 1, nullptr));
    QVERIFY(store.merge(host, { { server.url("/a"), PageStore::Origin::Sitemap, QStringLiteral("s"), 0 } },
                        { QStringLiteral("s") }, 2, nullptr));
    QList<PageStore::Page> pages = store.pages(host);
    QVERIFY(store.recordSubmission({ pages.at(0).id }, { 3, QStringLiteral("e"), 200, QString(), PageStore::Outcome::Success }));

    // Three answers in turn: the first with ETag and Last-Modified, then 304 Not Modified, then a
    // new body with a new ETag.
    Reply first = Reply::ok("<html>one</html>");
    first.headers.append(HttpTestServer::Header("ETag", "\"v1\""));
    first.headers.append(HttpTestServer::Header("Last-Modified", "Wed, 01 May 2024 08:00:00 GMT"));
    Reply second = Reply::withStatus(304, "Not Modified");
    Reply third = Reply::ok("<html>two</html>");
    third.headers.append(HttpTestServer::Header("ETag", "\"v2\""));
    server.queueReplies("/a", { first, second, third });

    // The first look only learns the fingerprint and validators, so /a stays Unchanged. The gone
    // page is not requested.
    PageSubmission::ContentCheck check = PageSubmission::CheckContent(store, store.pages(host), {}, UserAgent::honest(), 5000);
    QCOMPARE(check.checked, 1); // the gone page is not asked
    QCOMPARE(check.changed, 0);
    QCOMPARE(int(StateOf(store.pages(host).at(0))), int(PageStore::State::Unchanged));
    QCOMPARE(store.pages(host).at(0).etag, QStringLiteral("\"v1\""));

    check = PageSubmission::CheckContent(store, store.pages(host), {}, UserAgent::honest(), 5000);
    QCOMPARE(check.notModified, 1);
    // The second request sends back the stored ETag and Last-Modified. The 304 answer leaves the
    // page Unchanged.
    const HttpTestServer::Received asked = server.received().at(1);
    QCOMPARE(asked.header("If-None-Match"), QByteArray("\"v1\""));
    QCOMPARE(asked.header("If-Modified-Since"), QByteArray("Wed, 01 May 2024 08:00:00 GMT"));
    QCOMPARE(int(StateOf(store.pages(host).at(0))), int(PageStore::State::Unchanged));

    check = PageSubmission::CheckContent(store, store.pages(host), {}, UserAgent::honest(), 5000);
    QCOMPARE(check.changed, 1);
    pages = store.pages(host);
    QCOMPARE(int(StateOf(pages.at(0))), int(PageStore::State::Changed));
    // New content marks /a Changed. The Changed choice then holds /a and the gone page, 2 in all.
    QCOMPARE(PageSubmission::Choose(pages, PageSubmission::Choice::Changed).size(), 2); // and the gone page
}

QTEST_GUILESS_MAIN(TestPageRoad)
#include "tst_PageRoad.moc"
