/*
 * Drives FetchURL against a local HttpTestServer that answers each path with a scripted reply,
 * then checks the returned FetchURLResult (success, status code, reason text, final URL) and the
 * lines the body was split into. FetchURLOptions carries the progress and cancel callbacks and the
 * size and time limits, while TRegistryEintraege supplies the proxy settings.
 * HttpClient::globalInit runs once before any fetch. The tests that pass false as the first
 * argument check the wait indicator through ScriptedWaitIndicator.
 */
#include "core/metatags/FetchURL.h"
#include "core/platform/HttpClient.h"
#include "core/settings/TRegistryEintraege.h"
#include "support/HttpTestServer.h"
#include "support/ScriptedMessages.h"
#include "support/ScriptedWaitIndicator.h"

#include <QElapsedTimer>
#include <QTest>

using Reply = HttpTestServer::Reply;

class TestFetchURL : public QObject
{
    Q_OBJECT

private slots:
    // initTestCase runs once before the first test, so HttpClient is set up before any fetch.
    void initTestCase() { HttpClient::globalInit(); }
    void okWithBodyAndStages();
    void charsetFromContentType();
    void notFound();
    void redirect();
    void stallCancelled();
    void unreachable();
    void endlessAndHugePages_data();
    void endlessAndHugePages();
    void throughProxyFromSettings();
    void waitIndicatorShowsAndCancels();
};

void TestFetchURL::okWithBodyAndStages()
{
    HttpTestServer server;
    server.setReply("/index.html", Reply::ok("<html>\r\n<title>Hi</title>\n</html>"));
    TRegistryEintraege settings;
    QList<int> stages;
    FetchURLOptions options;
    // The callback collects every percentage reported, and the test expects exactly 20 to 80 in
    // steps of 10, then 100.
    options.onProgress = [&stages](int percent) { stages.append(percent); };
    QStringList lines;
    const FetchURLResult result =
        FetchURL(true, server.url("/index.html"), {}, {}, &lines, settings, options);
    QVERIFY(result.success);
    QCOMPARE(result.statusCode, 200);
    QCOMPARE(result.reasonText, QStringLiteral("OK"));
    // The body is split at both CRLF and LF, and the line ends are not kept.
    QCOMPARE(lines, (QStringList { "<html>", "<title>Hi</title>", "</html>" }));
    QCOMPARE(stages, (QList<int> { 20, 30, 40, 50, 60, 70, 80, 100 }));
    QCOMPARE(server.received().first().method, QByteArray("GET"));
}

void TestFetchURL::charsetFromContentType()
{
    HttpTestServer server;
    // The page itself claims UTF-8; the server's header wins.
    server.setReply("/latin", Reply::ok("<meta charset=\"utf-8\">K\xF6nig", "text/html; charset=ISO-8859-1"));
    // Without a charset in the header, the http-equiv meta tag decides, and under windows-1252 the
    // byte 80 is the euro sign U+20AC.
    server.setReply("/meta", Reply::ok("<meta http-equiv=\"Content-Type\" content=\"text/html; "
                                       "charset=windows-1252\">\x80",
                                       "text/html"));
    // With no charset in the header or the page, the bytes are read as UTF-8, giving "ä€".
    server.setReply("/utf8", Reply::ok("\xC3\xA4\xE2\x82\xAC", "text/plain"));
    TRegistryEintraege settings;
    QStringList lines;
    QVERIFY(FetchURL(true, server.url("/latin"), {}, {}, &lines, settings).success);
    // Each call replaces the contents of lines, which is why the whole list is compared after
    // every fetch.
    QCOMPARE(lines, QStringList { QStringLiteral("<meta charset=\"utf-8\">K\u00f6nig") });
    QVERIFY(FetchURL(true, server.url("/meta"), {}, {}, &lines, settings).success);
    QVERIFY(lines.first().endsWith(QChar(0x20AC)));
    QVERIFY(FetchURL(true, server.url("/utf8"), {}, {}, &lines, settings).success);
    QCOMPARE(lines, QStringList { QStringLiteral("\u00e4\u20ac") });
}

void TestFetchURL::notFound()
{
    HttpTestServer server;
    TRegistryEintraege settings;
    QStringList lines;
    const FetchURLResult result = FetchURL(true, server.url("/missing"), {}, {}, &lines, settings);
    // A 404 counts as a failure, yet lines still receive the server's error page.
    QVERIFY(!result.success);
    QCOMPARE(result.statusCode, 404);
    QCOMPARE(result.reasonText, QStringLiteral("Not Found"));
    QCOMPARE(lines, QStringList { "<html><body>Not Found</body></html>" });
}

void TestFetchURL::redirect()
{
    HttpTestServer server;
    server.setReply("/old", Reply::redirect("/new", 301));
    server.setReply("/new", Reply::ok("moved here"));
    TRegistryEintraege settings;
    QStringList lines;
    const FetchURLResult result = FetchURL(true, server.url("/old"), {}, {}, &lines, settings);
    QVERIFY(result.success);
    QCOMPARE(result.statusCode, 200);
    // The redirect is followed: two requests reach the server, finalUrl names the new path and the
    // status is that of the last answer.
    QCOMPARE(result.finalUrl, server.url("/new"));
    QCOMPARE(lines, QStringList { "moved here" });
    QCOMPARE(server.requestCount(), 2);
}

void TestFetchURL::stallCancelled()
{
    HttpTestServer server;
    Reply stall;
    stall.stall = true;
    server.setReply("/stall", stall);
    TRegistryEintraege settings;
    QElapsedTimer clock;
    clock.start();
    FetchURLOptions options;
    // The server never answers; cancelRequested turns true after 300 ms, and the fetch is expected
    // to give up with status 0 and a reason text.
    options.cancelRequested = [&clock] { return clock.elapsed() > 300; };
    QStringList lines { "old" };
    const FetchURLResult result = FetchURL(true, server.url("/stall"), {}, {}, &lines, settings, options);
    QVERIFY(!result.success);
    QCOMPARE(result.statusCode, 0);
    QVERIFY(!result.reasonText.isEmpty());
    // lines starts out holding "old", so this check shows that a failed fetch empties it.
    QVERIFY(lines.isEmpty());
}

void TestFetchURL::endlessAndHugePages_data()
{
    QTest::addColumn<bool>("huge");
    QTest::addColumn<QString>("reason");
    QTest::newRow("larger than the limit") << true << "The page is larger than 1 MB";
    QTest::newRow("never ends") << false << "The page did not end within 1 seconds";
}

// A server that keeps sending never resets a silence timer: the fetch still ends.
void TestFetchURL::endlessAndHugePages()
{
    QFETCH(bool, huge);
    QFETCH(QString, reason);
    HttpTestServer server;
    // The huge row sends 3 MB against a 1 MB limit. The other sends exactly 1 MB with no length,
    // 16 bytes every 20 ms, which is 800 bytes a second and would take about 1311 seconds, so only
    // the 1000 ms deadline can end it.
    Reply reply = Reply::ok(QByteArray(huge ? 3 * 1024 * 1024 : 1024 * 1024, 'x'));
    if (!huge) {
        reply.sendContentLength = false;
        reply.dripBytes = 16;
        reply.dripIntervalMs = 20;
    }
    server.setReply("/page", reply);
    TRegistryEintraege settings;
    FetchURLOptions options;
    options.maxBytes = 1024 * 1024;
    options.deadlineMs = 1000;
    QStringList lines;
    const FetchURLResult result = FetchURL(true, server.url("/page"), {}, {}, &lines, settings, options);
    QVERIFY(!result.success);
    // The expected reasons quote the limits set above: a maxBytes of 1 MB, and a deadlineMs of
    // 1000 shown as 1 seconds.
    QCOMPARE(result.reasonText, reason);
    // Whatever lines are kept stay within maxBytes in total.
    QVERIFY(lines.join(QString()).size() <= options.maxBytes);
}

void TestFetchURL::unreachable()
{
    quint16 port = 0;
    {
        HttpTestServer closed; // a port that was free a moment ago and is closed now
        port = closed.port();
    }
    TRegistryEintraege settings;
    QStringList lines;
    // The server has gone out of scope, so nothing listens on its port, and the result carries
    // status 0 and the client's error text.
    const FetchURLResult result = FetchURL(true, QStringLiteral("http://127.0.0.1:%1/").arg(port), {},
                                           {}, &lines, settings);
    QVERIFY(!result.success);
    QCOMPARE(result.statusCode, 0);
    QVERIFY2(!result.reasonText.isEmpty(), "the client's error text");
}

void TestFetchURL::throughProxyFromSettings()
{
    HttpTestServer proxy;
    // The proxy server's reply is keyed by the absolute URL the proxy receives; the .invalid name
    // never resolves, so this fetch can only succeed through the proxy.
    proxy.setReply("http://sendora.invalid/page", Reply::ok("via proxy"));
    TRegistryEintraege settings;
    settings.globProxy = QStringLiteral("127.0.0.1");
    settings.globProxyPort = QString::number(proxy.port());
    settings.globProxyUsername = QStringLiteral("pu");
    settings.globProxyKennwort = QStringLiteral("pw");
    // Preselection 1 makes FetchURL use the proxy from the settings, sending the user and password
    // as Basic credentials, the base64 of "pu:pw".
    settings.proxyVorauswahl = 1;
    QStringList lines;
    QVERIFY(FetchURL(true, QStringLiteral("http://sendora.invalid/page"), {}, {}, &lines, settings).success);
    QCOMPARE(lines, QStringList { "via proxy" });
    QCOMPARE(proxy.received().first().header("Proxy-Authorization"),
             QByteArray("Basic ") + QByteArray("pu:pw").toBase64());

    // Preselection 0: no proxy, even though one is configured.
    settings.proxyVorauswahl = 0;
    HttpTestServer direct;
    direct.setReply("/page", Reply::ok("direct"));
    QVERIFY(FetchURL(true, direct.url("/page"), {}, {}, &lines, settings).success);
    // The proxy's count stays at 1, because the second fetch went straight to the other server.
    QCOMPARE(proxy.requestCount(), 1);
}

void TestFetchURL::waitIndicatorShowsAndCancels()
{
    HttpTestServer server;
    server.setReply("/page", Reply::ok("x"));
    Reply stall;
    stall.stall = true;
    server.setReply("/stall", stall);
    TRegistryEintraege settings;
    {
        ScriptedWaitIndicator wait;
        // Passing false brings up the wait indicator, and lines may be nullptr when the body is
        // not wanted.
        QVERIFY(FetchURL(false, server.url("/page"), {}, {}, nullptr, settings).success);
        QCOMPARE(wait.showCount(), 1);
        QCOMPARE(wait.caption(), QStringLiteral("Retrieve data"));
        QCOMPARE(wait.text(), QStringLiteral("Please wait. The data is being retrieved"));
        // The indicator is shown once with its fixed caption and text, and it is hidden again when
        // the fetch returns.
        QVERIFY(!wait.visible());
    }
    {
        // A new indicator in its own scope starts with fresh counts for this second fetch.
        ScriptedWaitIndicator wait;
        wait.abortAfterUpdates(1); // the user presses Cancel once the connection is open
        // Cancelling through the indicator makes the stalled fetch fail, and the indicator is
        // hidden afterwards as well.
        QVERIFY(!FetchURL(false, server.url("/stall"), {}, {}, nullptr, settings).success);
        QVERIFY(!wait.visible());
    }
}

QTEST_GUILESS_MAIN(TestFetchURL)
#include "tst_FetchURL.moc"
