/*
 * Tests TvtPostIt end to end against a local HttpTestServer. It checks the setters, the
 * reply-folder naming rule, how each HTTP outcome becomes a status item with a stored page, the
 * thread limit, Stop, deletion during a run and batch retries. Each test builds TOneEngine jobs
 * with the job helper and starts them through a Run, which records OnPostComplete, OnStartThread,
 * OnPostThreadsChange and OnCompleted and spins the event loop until OnCompleted arrives. Reply
 * pages go into a TestFolder so the files can be listed afterwards. Several tests finish by
 * polling TvtPostIt::LiveWorkerCount() to zero, so no worker outlives the server or folder it
 * used.
 */
#include "core/platform/HttpClient.h"
#include "core/platform/SdError.h"
#include "core/submit/TvtPostIt.h"
#include "support/HttpTestServer.h"
#include "support/TestFolder.h"

#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QSignalSpy>
#include <QTcpServer>
#include <QRandomGenerator>
#include <QSet>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <numeric>

using Reply = HttpTestServer::Reply;

// Qt Test case: QTEST_GUILESS_MAIN runs each private slot as one test, and a slot ending in _data
// supplies the rows for the slot of the same name without the suffix.
class TestTvtPostIt : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before every other slot, so HttpClient::globalInit has been called before any
    // poster sends a request.
    void initTestCase() { HttpClient::globalInit(); }
    void setters();
    void replyFolder_data();
    void replyFolder();
    void outcomes_data();
    void outcomes();
    void networkErrors_data();
    void networkErrors();
    void hostileReplyFiles_data();
    void hostileReplyFiles();
    void requestsAsReceived();
    void proxyWithCredentials();
    void threadLimit_data();
    void threadLimit();
    void startRefusedWhileListed();
    void emptyJobListStartsNothing();
    void progressCanEndTheRun();
    void sameServiceTwice();
    void cancelMidRun();
    void destroyedMidRun();
    void stress();
    void endsOfOneTurnInOrder();
    void chunksOnlyForListeners();
    void replyPageNotStored();
    void batchTriedAgainOnItsOwn();
    void destroyedWhileBatchWaits();
};

namespace {

// Builds a job whose ReplyFile is the name plus .html, so job "x" stores its page as x.html. The
// ProjectTitle "My Site" picks the reply folder, EngineNr is 1 unless a test overrides it, and
// ManuellURL is what outcomes later reads back as URLAnmeldeseite. PostData defaults to a
// non-empty string; callers pass their own where the body matters.
TOneEngine job(const QString& name, const QString& url, const QString& postData = QStringLiteral("XXX"))
{
    TOneEngine j;
    j.Name = name;
    j.URL = url;
    j.PostData = postData;
    j.ReplyFile = name + QStringLiteral(".html");
    j.ProjectTitle = QStringLiteral("My Site");
    j.EngineNr = 1;
    j.ManuellURL = QStringLiteral("http://manual.example/");
    return j;
}

// Runs the jobs and waits until every one has reported or the run has completed.
struct Run
{
    // Held by reference; the connections below use the poster as context, so they go away with it,
    // but the lambdas capture this and need the Run to live as long as the poster can emit.
    TvtPostIt& poster;
    // Items in the order OnPostComplete delivered them; outcomes checks they are the same pointers
    // poster.Results() lists.
    QList<TStatusberichtItem*> results;
    // Every active-worker count in arrival order, so one thread and three jobs give 1, 0, 1, 0, 1,
    // 0.
    QList<int> threads;
    // Lets tests check ordering across jobs, such as a job's start before its end, or one job
    // ending before another's retry.
    QStringList events; // "start NAME" and "end NAME" in the order they were raised
    // Number of OnCompleted signals; a stopped run never raises it, so it stays 0 after Stop.
    int completed = 0;
    // -1 until OnCompleted fires, then the number of results already reported, which shows whether
    // every end came before completion.
    int resultsAtCompletion = -1;

    explicit Run(TvtPostIt& p)
        : poster(p)
    {
        QObject::connect(&poster, &TvtPostIt::OnPostComplete, &poster,
                         [this](TStatusberichtItem* item) {
                             results.append(item);
                             events.append("end " + item->Suchdienst());
                         });
        QObject::connect(&poster, &TvtPostIt::OnStartThread, &poster,
                         [this](TStatusberichtItem* item) { events.append("start " + item->Suchdienst()); });
        QObject::connect(&poster, &TvtPostIt::OnPostThreadsChange, &poster,
                         [this](int active, int) { threads.append(active); });
        QObject::connect(&poster, &TvtPostIt::OnCompleted, &poster, [this] {
            ++completed;
            resultsAtCompletion = int(results.size());
        });
    }

    // Start may process events itself; cancelMidRun stops the poster from inside it. qWaitFor then
    // spins the loop until OnCompleted has fired at least once since construction, returning false
    // on time-out. An empty job list never completes, so it would time out here.
    bool run(const TEnginesToSend& jobs, int timeoutMs = 60000)
    {
        poster.Start(jobs);
        // Because completed is never reset, a reused Run only waits for a new completion while no
        // earlier run has completed.
        return QTest::qWaitFor([&] { return completed > 0; }, timeoutMs);
    }
};

QStringList filesBelow(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(folder).relativeFilePath(it.next()));
    files.sort();
    return files;
}

} // namespace

void TestTvtPostIt::setters()
{
    TvtPostIt poster;
    QCOMPARE(poster.MaxThreads(), 10);
    QCOMPARE(poster.TimeOut(), 90);
    QCOMPARE(poster.DirType(), 0);
    QVERIFY(poster.SaveReplyPages());
    QCOMPARE(poster.StorageDirectory(), QDir::currentPath() + "/");
    // Each of 0, 25 and -1 must throw SdError and leave the old value of 10, which bounds the
    // valid range to 1 through 24.
    for (int bad : { 0, 25, -1 }) {
        try {
            poster.SetMaxThreads(bad);
            QFAIL("no error");
        } catch (const SdError& e) {
            QCOMPARE(e.text(), QStringLiteral("The property value should be in [1..24]"));
        }
        QCOMPARE(poster.MaxThreads(), 10);
    }
    poster.SetMaxThreads(1);
    QCOMPARE(poster.MaxThreads(), 1);
    poster.SetMaxThreads(24);
    QCOMPARE(poster.MaxThreads(), 24);
    // DirType keeps 0 and 1 but stores any other value, here 2 and -5, as -1.
    poster.SetDirType(2);
    QCOMPARE(poster.DirType(), -1);
    poster.SetDirType(-5);
    QCOMPARE(poster.DirType(), -1);
    poster.SetDirType(1);
    QCOMPARE(poster.DirType(), 1);
    // A missing trailing slash is added, and one already present is not doubled.
    poster.SetStorageDirectory("/tmp/x");
    QCOMPARE(poster.StorageDirectory(), QStringLiteral("/tmp/x/"));
    poster.SetStorageDirectory("/tmp/y/");
    QCOMPARE(poster.StorageDirectory(), QStringLiteral("/tmp/y/"));
}

void TestTvtPostIt::replyFolder_data()
{
    // Rows of dirType, project title and the folder FormatReplyFolder must build below "/r" for a
    // fixed date.
    QTest::addColumn<int>("dirType");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("folder");
    // dirType 0 puts the date folder above the title, 1 puts the title above the date, and -1 uses
    // the date alone.
    QTest::newRow("date/name") << 0 << "My Site" << "/r/20261211/My Site/";
    QTest::newRow("name/date") << 1 << "My Site" << "/r/My Site/20261211/";
    QTest::newRow("date alone") << -1 << "My Site" << "/r/20261211/";
    // The report folder's rule: only what no file name may hold goes.
    QTest::newRow("umlaut and punctuation") << 0 << QString::fromUtf8("Ünsere Seite: 2!")
                                            << QString::fromUtf8("/r/20261211/Ünsere Seite 2!/");
    QTest::newRow("ampersand kept") << 0 << "QA Shop & Co" << "/r/20261211/QA Shop & Co/";
    // When nothing of the title survives, the fixed name Unbenannt takes its place rather than an
    // empty folder name.
    QTest::newRow("only forbidden") << 0 << "?:/" << "/r/20261211/Unbenannt/";
    // Dropping both slashes leaves only dots, which also falls back to Unbenannt.
    QTest::newRow("dots after removal") << 0 << "./." << "/r/20261211/Unbenannt/";
    // Tab and newline are removed outright, not replaced, so "A\tB\nC" becomes "ABC".
    QTest::newRow("control characters") << 0 << "A\tB\nC" << "/r/20261211/ABC/";
    // A 130-character title is cut to its first 128 characters.
    QTest::newRow("first 128 characters") << 0 << QString(130, 'a')
                                          << "/r/20261211/" + QString(128, 'a') + "/";
    // Slashes go but dots stay, so "../../etc" becomes "....etc", a single folder name that cannot
    // climb out of "/r".
    QTest::newRow("no path through the title") << 1 << "../../etc" << "/r/....etc/20261211/";
}

void TestTvtPostIt::replyFolder()
{
    QFETCH(int, dirType);
    QFETCH(QString, title);
    QFETCH(QString, folder);
    // The date is passed in, so the expected folders stay fixed whatever today's date is.
    QCOMPARE(TvtPostIt::FormatReplyFolder("/r", dirType, QDate(2026, 12, 11), title), folder);
}

void TestTvtPostIt::outcomes_data()
{
    // Columns: the server's reply, the expected Fehlercode, the expected Fehlermeldung ("*" means
    // any non-empty text) and the bytes of the stored page.
    QTest::addColumn<Reply>("reply");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QByteArray>("stored");

    QTest::newRow("200") << Reply::ok("<p>thanks</p>") << 200 << "OK" << QByteArray("<p>thanks</p>");
    // 401 keeps its own status as Fehlercode, while 404 and 500 below become -1 and keep the
    // server's reason phrase as the message.
    QTest::newRow("401 as it is") << Reply::withStatus(401, "Unauthorized", "who?") << 401
                                  << "Unauthorized" << QByteArray("who?");
    QTest::newRow("404 is a failure") << Reply::withStatus(404, "Not Found", "gone") << -1
                                      << "Not Found" << QByteArray("gone");
    QTest::newRow("500 is a failure") << Reply::withStatus(500, "Internal Server Error", "oops")
                                      << -1 << "Internal Server Error" << QByteArray("oops");
    // The redirect is followed to /final, so the item shows that page's 200 and stores "final
    // page", not the redirect body.
    QTest::newRow("302 followed") << Reply::redirect("/final") << 200 << "OK" << QByteArray("final page");
    Reply reset;
    reset.reset = true;
    // A reset connection gives -1 with some non-empty message and an empty stored file.
    QTest::newRow("reset connection") << reset << -1 << "*" << QByteArray();
    Reply stall;
    stall.stall = true;
    // With the 2 s time-out set in outcomes, a stalled reply ends as code 10060 with this exact
    // text, and the stored file is empty.
    QTest::newRow("stall times out") << stall << 10060 << "Connection timed out (Error #10060)"
                                     << QByteArray();
    // Twelve single bytes 400 ms apart outlast the 2 s time-out in total, yet the row expects
    // success: the time-out is measured on silence, not on the whole transfer.
    Reply drip = Reply::ok(QByteArray(12, 'd'));
    drip.dripBytes = 1;
    drip.dripIntervalMs = 400; // 4.8 s in all, never 1 s of silence
    QTest::newRow("slow drip is no time-out") << drip << 200 << "OK" << QByteArray(12, 'd');
}

void TestTvtPostIt::outcomes()
{
    QFETCH(Reply, reply);
    QFETCH(int, code);
    QFETCH(QString, message);
    QFETCH(QByteArray, stored);

    HttpTestServer server;
    // Only /job varies by row; /final serves the redirect row.
    server.setReply("/job", reply);
    server.setReply("/final", Reply::ok("final page"));
    TestFolder folder;
    TvtPostIt poster;
    poster.SetStorageDirectory(folder.path());
    poster.SetTimeOut(2);
    Run run(poster);
    QSignalSpy started(&poster, &TvtPostIt::OnStartThread);
    QSignalSpy data(&poster, &TvtPostIt::OnDataProgress);
    QVERIFY(run.run({ job("x", server.url("/job")) }));
    QCOMPARE(started.size(), 1);
    // OnStartThread announces the same item pointer that OnPostComplete later delivers.
    QCOMPARE(started.first().first().value<TStatusberichtItem*>(), run.results.first());
    qint64 chunks = 0;
    // Every OnDataProgress record carries the stored size as its second argument and one chunk's
    // length as its third. The chunks add up to the stored size, which is zero when no body
    // arrived.
    for (const QList<QVariant>& chunk : std::as_const(data)) {
        QCOMPARE(chunk.at(1).toLongLong(), qint64(stored.size()));
        chunks += chunk.at(2).toLongLong();
    }
    QCOMPARE(chunks, qint64(stored.size()));
    QCOMPARE(run.results.size(), 1);
    const TStatusberichtItem* item = run.results.first();
    QCOMPARE(item->Suchdienst(), QStringLiteral("x"));
    QCOMPARE(item->Details().Fehlercode(), code);
    if (message == "*")
        QVERIFY(!item->Details().Fehlermeldung().isEmpty());
    else
        QCOMPARE(item->Details().Fehlermeldung(), message);
    QCOMPARE(item->Details().URLAnmeldeseite(), QStringLiteral("http://manual.example/"));
    QVERIFY(item->Date() > 0);
    // The page path is the reply folder for the job's ProjectTitle plus its ReplyFile, and the
    // file exists even for failures, empty when nothing was received.
    const QString path = poster.ReplyFolder("My Site") + "x.html";
    QCOMPARE(item->Details().PfadAntwortSeite(), path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), stored);
    QCOMPARE(poster.Results(), QList<const TStatusberichtItem*>({ item }));
}

void TestTvtPostIt::networkErrors_data()
{
    QTest::addColumn<QString>("url");
    quint16 closedPort = 0;
    {
        // Listening on port 0 picks a free port; the probe closes when the block ends, leaving a
        // local port that should refuse connections.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        closedPort = probe.serverPort();
    }
    QTest::newRow("refused port") << QStringLiteral("http://127.0.0.1:%1/x").arg(closedPort);
    // A host under the reserved .invalid top-level domain never resolves.
    QTest::newRow("name does not resolve") << QStringLiteral("http://sendora-test.invalid/x");
}

void TestTvtPostIt::networkErrors()
{
    QFETCH(QString, url);
    TestFolder folder;
    TvtPostIt poster;
    poster.SetStorageDirectory(folder.path());
    Run run(poster);
    QVERIFY(run.run({ job("n", url) }));
    QCOMPARE(run.results.size(), 1);
    QCOMPARE(run.results.first()->Details().Fehlercode(), -1);
    QVERIFY(!run.results.first()->Details().Fehlermeldung().isEmpty());
    // A network failure must not carry the message that Stop gives aborted requests.
    QVERIFY(run.results.first()->Details().Fehlermeldung() != "Connection aborted on request");
}

void TestTvtPostIt::hostileReplyFiles_data()
{
    // Rows of ReplyFile and whether the job is still sent. Separators, "." and "..", absolute
    // paths, the empty name and over-long names are refused.
    QTest::addColumn<QString>("replyFile");
    QTest::addColumn<bool>("sent");
    QTest::newRow("../x") << "../x.html" << false;
    QTest::newRow("a/b") << "a/b.html" << false;
    QTest::newRow("absolute") << "/tmp/x.html" << false;
    QTest::newRow(".") << "." << false;
    QTest::newRow("..") << ".." << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("too long") << QString(300, 'n') + ".html" << false;
    // 130 copies of U+00FC plus ".html" are 135 characters but 265 bytes in UTF-8, and are refused
    // as too long in bytes.
    QTest::newRow("too long in bytes") << QString(130, QChar(0x00FC)) + ".html" << false;
    // "..html" and "   .html" look odd but name no other folder, so they are sent and stored under
    // that exact name.
    QTest::newRow("name '.' gives ..html") << "..html" << true;
    QTest::newRow("only spaces") << "   .html" << true;
}

void TestTvtPostIt::hostileReplyFiles()
{
    QFETCH(QString, replyFile);
    QFETCH(bool, sent);
    HttpTestServer server;
    server.setReply("/h", Reply::ok("page"));
    TestFolder folder;
    TvtPostIt poster;
    // "store" has no slash before it, so the storage folder is a new subfolder of the test folder;
    // with DirType -1 pages land in store/<date>/.
    poster.SetStorageDirectory(folder.path() + "store");
    poster.SetDirType(-1);
    TOneEngine hostile = job("h", server.url("/h"));
    hostile.ReplyFile = replyFile;
    Run run(poster);
    QVERIFY(run.run({ hostile }));
    QCOMPARE(run.results.size(), 1);
    // Sent or refused, the job reports its start before its end.
    QCOMPARE(run.events, QStringList({ "start h", "end h" }));
    const TStatusberichtDetails& details = run.results.first()->Details();
    const QString date = QDate::currentDate().toString("yyyyMMdd");
    if (sent) {
        QCOMPARE(details.Fehlercode(), 200);
        QCOMPARE(filesBelow(folder.path()), QStringList({ "store/" + date + "/" + replyFile }));
    } else {
        QCOMPARE(details.Fehlercode(), -1);
        QVERIFY2(details.Fehlermeldung().contains("is not a valid file name"),
                 qPrintable(details.Fehlermeldung()));
        QVERIFY(details.PfadAntwortSeite().isEmpty());
        // Refusal happens before sending: the server saw no request, and not even the storage
        // folder was created.
        QCOMPARE(server.requestCount(), 0);
        QCOMPARE(filesBelow(folder.path()), QStringList());
    }
}

void TestTvtPostIt::requestsAsReceived()
{
    HttpTestServer server;
    server.setReply("/post", Reply::ok("p"));
    server.setReply("/get", Reply::ok("g"));
    TestFolder folder;
    TvtPostIt poster;
    poster.SetStorageDirectory(folder.path());
    // The body holds an escaped ampersand and raw non-ASCII bytes; the server must receive it byte
    // for byte, not encoded again.
    TOneEngine post = job("post", server.url("/post"), "a=1&title=A %26 B&u=\xC3\xA4");
    post.Ref = true;
    TOneEngine get = job("get", server.url("/get?a=1&b=x%20y"));
    Run run(poster);
    // One thread makes the server receive the requests in list order, so received.at(0) is the
    // POST.
    poster.SetMaxThreads(1);
    QVERIFY(run.run({ post, get }));
    const QList<HttpTestServer::Received> received = server.received();
    QCOMPARE(received.size(), 2);
    const HttpTestServer::Received& p = received.at(0);
    QCOMPARE(p.method, QByteArray("POST"));
    QCOMPARE(p.path, QByteArray("/post"));
    QCOMPARE(p.body, post.PostData.toUtf8());
    QCOMPARE(p.header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
    // Sendora says who it is, unless the settings ask for the old browser string.
    QVERIFY2(p.header("User-Agent").startsWith("Sendora/"), p.header("User-Agent").constData());
    QVERIFY(p.header("User-Agent").endsWith(" (+https://sendora.example/)"));
    QCOMPARE(p.header("Accept"), QByteArray("image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, */*"));
    // With Ref set, the Referer is the job's own URL; the GET job without Ref gets some other,
    // non-empty Referer.
    QCOMPARE(p.header("Referer"), post.URL.toUtf8());
    const HttpTestServer::Received& g = received.at(1);
    QCOMPARE(g.method, QByteArray("GET"));
    // The query string reaches the server unchanged, with %20 left encoded.
    QCOMPARE(g.path, QByteArray("/get?a=1&b=x%20y"));
    QVERIFY(g.body.isEmpty());
    QVERIFY(!g.header("Referer").isEmpty());
    QVERIFY(g.header("Referer") != get.URL.toUtf8());
}

void TestTvtPostIt::proxyWithCredentials()
{
    HttpTestServer proxy;
    // The test server plays the proxy: a proxied request carries the absolute URL as its path, so
    // the .invalid host is never looked up by the poster.
    proxy.setReply("http://some.invalid/page", Reply::ok("via proxy"));
    TestFolder folder;
    TvtPostIt poster;
    poster.SetStorageDirectory(folder.path());
    poster.SetProxy("127.0.0.1");
    poster.SetProxyPort(QString::number(proxy.port()));
    poster.SetProxyUsername("puser");
    // The password contains a colon; Proxy-Authorization must still be Basic plus base64 of
    // "puser:p:w" with nothing escaped.
    poster.SetProxyPassword("p:w");
    Run run(poster);
    QVERIFY(run.run({ job("p", "http://some.invalid/page") }));
    QCOMPARE(run.results.first()->Details().Fehlercode(), 200);
    const QList<HttpTestServer::Received> received = proxy.received();
    QCOMPARE(received.size(), 1);
    QCOMPARE(received.first().path, QByteArray("http://some.invalid/page"));
    QCOMPARE(received.first().header("Proxy-Authorization"),
             "Basic " + QByteArray("puser:p:w").toBase64());
}

void TestTvtPostIt::threadLimit_data()
{
    // Columns: the slot limit, the number of jobs, each reply's delay, and the exact sequence of
    // active counts.
    QTest::addColumn<int>("maxThreads");
    QTest::addColumn<int>("jobs");
    QTest::addColumn<int>("delayMs");
    QTest::addColumn<QList<int>>("threads"); // the whole sequence, when it is certain
    // With one slot each job raises the count to 1 and drops it to 0 before the next starts.
    QTest::newRow("one at a time") << 1 << 3 << 100 << QList<int>({ 1, 0, 1, 0, 1, 0 });
    // The other rows give no sequence, since overlapping ends make it depend on timing; only the
    // peak and final values are checked.
    QTest::newRow("24 at once") << 24 << 50 << 3000 << QList<int>();
    QTest::newRow("an odd limit over the network threads") << 3 << 12 << 300 << QList<int>();
}

void TestTvtPostIt::threadLimit()
{
    QFETCH(int, maxThreads);
    QFETCH(int, jobs);
    QFETCH(int, delayMs);
    QFETCH(QList<int>, threads);
    HttpTestServer server;
    Reply slow = Reply::ok("s");
    slow.delayMs = delayMs;
    server.setReply("/s", slow);
    TestFolder folder;
    TvtPostIt poster;
    poster.SetStorageDirectory(folder.path());
    poster.SetMaxThreads(maxThreads);
    TEnginesToSend list;
    for (int i = 0; i < jobs; ++i)
        list.append(job(QStringLiteral("j%1").arg(i), server.url("/s")));
    Run run(poster);
    // 50 jobs of 3 s through 24 slots need three rounds, about 9 s, well inside the 120 s allowed.
    QVERIFY(run.run(list, 120000));
    if (!threads.isEmpty())
        QCOMPARE(run.threads, threads);
    // The limit must be reached, not merely respected: the poster's peak count and the server's
    // peak of simultaneous requests both equal maxThreads.
    QCOMPARE(*std::max_element(run.threads.cbegin(), run.threads.cend()), maxThreads);
    QCOMPARE(run.threads.last(), 0);
    QCOMPARE(run.completed, 1);
    // OnCompleted came exactly once and only after every job had been reported.
    QCOMPARE(run.resultsAtCompletion, jobs);
    QCOMPARE(server.maxSimultaneous(), maxThreads);
    // Workers may still be winding down after OnCompleted, so their live count is polled down to
    // zero.
    QTRY_COMPARE(TvtPostIt::LiveWorkerCount(), 0);
}

void TestTvtPostIt::startRefusedWhileListed()
{
    HttpTestServer server;
    Reply stall;
    stall.stall = true;
    server.setReply("/stall", stall);
    server.setReply("/ok", Reply::ok("ok"));
    TestFolder folder;
    TvtPostIt poster;
    poster.SetStorageDirectory(folder.path());
    Run run(poster);
    QSignalSpy cancelled(&poster, &TvtPostIt::OnCancel);
    // Two stalled requests keep the run going, so isRunning is true right after Start returns.
    poster.Start({ job("a", server.url("/stall")), job("b", server.url("/stall")) });
    QVERIFY(poster.isRunning());
    try {
        poster.Start({ job("c", server.url("/ok")) });
        QFAIL("no refusal");
    } catch (const SdError& e) {
        QCOMPARE(e.text(), QStringLiteral("Couldnot start, old jobs are still active! Use Stop method to interrupt."));
    }
    // The refused Start leaves the first run's state untouched, with both stalled jobs counted as
    // started.
    QCOMPARE(poster.StartedCount(), 2);
    // Stop raises OnCancel once before it returns, and the poster stops running at once.
    poster.Stop();
    QCOMPARE(cancelled.size(), 1);
    QVERIFY(!poster.isRunning());
    // The Run is reused; completed needs no reset, since the stopped run never raised OnCompleted,
    // so run() waits for the new run's completion.
    run.results.clear();
    run.threads.clear();
    QVERIFY(run.run({ job("c", server.url("/ok")) }));
    QCOMPARE(poster.JobCount(), 1);
    QCOMPARE(poster.StartedCount(), 1);
    QTRY_COMPARE(TvtPostIt::LiveWorkerCount(), 0);
    // The aborted workers of the first run do not report into the second one.
    QCOMPARE(run.results.size(), 1);
    QCOMPARE(run.results.first()->Suchdienst(), QStringLiteral("c"));
    QCOMPARE(poster.Results().size(), 1);
    // The aborted workers' ends change neither the thread count nor the results of the new run.
    QCOMPARE(run.threads, QList<int>({ 1, 0 }));
}

void TestTvtPostIt::emptyJobListStartsNothing()
{
    TestFolder folder;
    TvtPostIt poster;
    poster.SetStorageDirectory(folder.path() + "store");
    QSignalSpy completed(&poster, &TvtPostIt::OnCompleted);
    QSignalSpy threads(&poster, &TvtPostIt::OnPostThreadsChange);
    QSignalSpy results(&poster, &TvtPostIt::OnPostComplete);
    // Start with no jobs starts no run: even after 50 ms of event processing no signal has fired
    // and the storage folder was not created.
    poster.Start({});
    QTest::qWait(50);
    QVERIFY(completed.isEmpty());
    QVERIFY(threads.isEmpty());
    QVERIFY(results.isEmpty());
    QVERIFY(!poster.isRunning());
    QVERIFY(!QFileInfo::exists(folder.path() + "store"));
}

void TestTvtPostIt::progressCanEndTheRun()
{
    HttpTestServer server;
    server.setReply("/ok", Reply::ok("ok"));
    TestFolder folder;
    TvtPostIt poster;
    poster.SetStorageDirectory(folder.path());
    poster.SetMaxThreads(1);
    Run run(poster);
    QList<int> progress;
    // OnProgress passes the finished job's EngineNr, the total and a flag the slot may clear;
    // clearing it after the first job ends the run.
    connect(&poster, &TvtPostIt::OnProgress, this, [&](int completedJob, int totalJobs, bool* canContinue) {
        progress.append(completedJob);
        QCOMPARE(totalJobs, 3);
        QVERIFY(*canContinue);
        *canContinue = false;
    });
    TOneEngine first = job("a", server.url("/ok"));
    // 41 differs from any list position, showing that the first argument is EngineNr.
    first.EngineNr = 41;
    QVERIFY(run.run({ first, job("b", server.url("/ok")), job("c", server.url("/ok")) }));
    // Gives jobs b and c time to start if clearing the flag had not ended the run.
    QTest::qWait(200);
    QCOMPARE(progress, QList<int>({ 41 }));
    // Ending through the flag still raises OnCompleted once, with only the first job started and
    // reported.
    QCOMPARE(run.completed, 1);
    QCOMPARE(run.results.size(), 1);
    QCOMPARE(poster.StartedCount(), 1);
    QVERIFY(!poster.isRunning());
}

void TestTvtPostIt::sameServiceTwice()
{
    HttpTestServer server;
    server.setReply("/a", Reply::ok("first"));
    server.setReply("/b", Reply::ok("second"));
    TestFolder folder;
    TvtPostIt poster;
    poster.SetStorageDirectory(folder.path());
    poster.SetDirType(1);
    Run run(poster);
    // Both jobs are named x and share ReplyFile x.html; the second page to be written gets a _001
    // suffix, and the sort below hides which job came first.
    QVERIFY(run.run({ job("x", server.url("/a")), job("x", server.url("/b")) }));
    QStringList paths;
    QSet<QByteArray> bodies;
    for (const TStatusberichtItem* item : std::as_const(run.results)) {
        paths.append(item->Details().PfadAntwortSeite());
        QFile file(item->Details().PfadAntwortSeite());
        QVERIFY(file.open(QIODevice::ReadOnly));
        bodies.insert(file.readAll());
    }
    paths.sort();
    const QString reply = poster.ReplyFolder("My Site");
    // DirType 1 puts the title folder directly below the storage folder, with the date below it.
    QVERIFY(reply.startsWith(folder.path() + "My Site/"));
    QCOMPARE(paths, QStringList({ reply + "x.html", reply + "x_001.html" }));
    QCOMPARE(bodies, QSet<QByteArray>({ "first", "second" }));
}

void TestTvtPostIt::cancelMidRun()
{
    HttpTestServer server;
    Reply slow = Reply::ok("s");
    // A 20 s delay keeps all four requests open while Stop is called.
    slow.delayMs = 20000;
    TEnginesToSend jobs;
    for (int i = 0; i < 10; ++i) {
        server.setReply(QStringLiteral("/c%1").arg(i).toLatin1(), slow);
        jobs.append(job(QStringLiteral("c%1").arg(i), server.url(QStringLiteral("/c%1").arg(i))));
    }
    TestFolder folder;
    TvtPostIt poster;
    poster.SetStorageDirectory(folder.path());
    // Four slots for ten jobs make Start wait for a free slot after sending four.
    poster.SetMaxThreads(4);
    Run run(poster);
    QSignalSpy cancelled(&poster, &TvtPostIt::OnCancel);
    // Stop from within Start's wait for a free slot, once the server has the requests.
    QTimer timer;
    // Fires every 20 ms even while Start is still waiting, since Start processes events as it
    // waits.
    connect(&timer, &QTimer::timeout, &poster, [&] {
        if (server.requestCount() == 4)
            poster.Stop();
    });
    timer.start(20);
    poster.Start(jobs);
    timer.stop();
    QCOMPARE(cancelled.size(), 1);
    // Stop ended Start's loop: the six jobs still waiting were never started.
    QCOMPARE(poster.StartedCount(), 4);
    QTRY_COMPARE_WITH_TIMEOUT(run.threads.last(), 0, 30000);
    QTRY_COMPARE(TvtPostIt::LiveWorkerCount(), 0);
    // Each of the four started jobs still reports once, as -1 with the abort message, while
    // OnCompleted never fires for the stopped run.
    QCOMPARE(run.results.size(), 4);
    QSet<QString> names;
    for (const TStatusberichtItem* item : std::as_const(run.results)) {
        names.insert(item->Suchdienst());
        QCOMPARE(item->Details().Fehlercode(), -1);
        QCOMPARE(item->Details().Fehlermeldung(), QStringLiteral("Connection aborted on request"));
    }
    QCOMPARE(names, QSet<QString>({ "c0", "c1", "c2", "c3" }));
    QCOMPARE(run.completed, 0);
}

void TestTvtPostIt::destroyedMidRun()
{
    HttpTestServer server;
    Reply stall;
    stall.stall = true;
    server.setReply("/stall", stall);
    TestFolder folder;
    // Held on the heap so it can be deleted while all three requests stall.
    auto* poster = new TvtPostIt;
    poster->SetStorageDirectory(folder.path());
    int reported = 0;
    connect(poster, &TvtPostIt::OnPostComplete, this, [&] { ++reported; });
    poster->Start({ job("a", server.url("/stall")), job("b", server.url("/stall")),
                    job("c", server.url("/stall")) });
    QTRY_COMPARE(server.requestCount(), 3);
    // Deleting the poster ends its workers within 30 s, and none of them reports a result to the
    // test's slot.
    delete poster;
    QTRY_COMPARE_WITH_TIMEOUT(TvtPostIt::LiveWorkerCount(), 0, 30000);
    QCOMPARE(reported, 0);
}

void TestTvtPostIt::stress()
{
    HttpTestServer server;
    server.setReply("/loop", Reply::redirect("/loop"));
    // A fixed seed gives the same mix of replies on every run.
    QRandomGenerator random(20261211);
    TEnginesToSend jobs;
    for (int i = 0; i < 300; ++i) {
        const QByteArray path = "/s" + QByteArray::number(i);
        Reply reply = Reply::ok("page " + path);
        // Seven cases: stall, reset, slow drip, self-redirect, a status from 500 to 503, a delay
        // under 300 ms, or plain success.
        switch (random.bounded(7)) {
        case 0: reply.stall = true; break;
        case 1: reply.reset = true; break;
        case 2:
            reply.body = QByteArray(8, 'd');
            reply.dripBytes = 2;
            reply.dripIntervalMs = 150;
            break;
        // /loop redirects to itself, so following it never reaches a page; these jobs must still
        // end with a result.
        case 3: reply = Reply::redirect("/loop"); break;
        case 4: reply = Reply::withStatus(500 + random.bounded(4), "Server Error", "x"); break;
        case 5: reply.delayMs = random.bounded(300); break;
        default: break;
        }
        server.setReply(path, reply);
        jobs.append(job(QStringLiteral("s%1").arg(i), server.url(QString::fromLatin1(path))));
    }
    TestFolder folder;
    TvtPostIt poster;
    poster.SetStorageDirectory(folder.path());
    poster.SetMaxThreads(24);
    // A 1 s time-out keeps the stalled jobs from holding their slots for long.
    poster.SetTimeOut(1);
    Run run(poster);
    QVERIFY(run.run(jobs, 180000));
    QCOMPARE(run.completed, 1);
    QCOMPARE(run.results.size(), 300);
    QSet<QString> names;
    for (const TStatusberichtItem* item : std::as_const(run.results))
        names.insert(item->Suchdienst());
    // 300 distinct names show that no job reported twice and none was lost.
    QCOMPARE(names.size(), 300);
    QCOMPARE(run.threads.last(), 0);
    // The server's own count lags behind closed connections here (stalls end when it
    // notices the client's close), so the limit is checked on the poster's count.
    QVERIFY(*std::max_element(run.threads.cbegin(), run.threads.cend()) <= 24);
    QTRY_COMPARE(TvtPostIt::LiveWorkerCount(), 0);
}

// Two requests that end while the user-interface thread is busy reach it in one batch:
// each is reported whole (threads count, result) before the next, in the order they
// ended, with no loop turn between them.
void TestTvtPostIt::endsOfOneTurnInOrder()
{
    HttpTestServer server;
    Reply first = Reply::ok("first");
    first.delayMs = 150;
    Reply second = Reply::ok("second");
    second.delayMs = 300;
    server.setReply("/first", first);
    server.setReply("/second", second);
    TestFolder folder;
    TvtPostIt poster;
    poster.SetStorageDirectory(folder.path());
    // Two slots let both requests run at once, so they can end close together.
    poster.SetMaxThreads(2);
    QStringList events;
    bool turnBetween = false;
    connect(&poster, &TvtPostIt::OnPostThreadsChange, this,
            [&](int active, int) { events << QStringLiteral("threads %1").arg(active); });
    connect(&poster, &TvtPostIt::OnPostComplete, this, [&](TStatusberichtItem* item) {
        events << item->Suchdienst();
        if (item->Suchdienst() == QLatin1String("first"))
            QTimer::singleShot(0, this, [&] { turnBetween = events.last() == QLatin1String("first"); });
    });
    poster.Start({ job("first", server.url("/first")), job("second", server.url("/second")) });
    // Start emitted both thread increases before returning.
    QCOMPARE(events, QStringList({ "threads 1", "threads 2" }));
    // Both end while nothing is processed here.
    for (int waited = 0; TvtPostIt::LiveWorkerCount() > 0 && waited < 10000; waited += 10)
        QThread::msleep(10);
    QCOMPARE(TvtPostIt::LiveWorkerCount(), 0);
    QCOMPARE(events.size(), 2);
    QTest::qWait(50);
    // Each end is delivered as its count drop followed by its result: 1 then first, 0 then second.
    QCOMPARE(events, QStringList({ "threads 1", "threads 2", "threads 1", "first", "threads 0", "second" }));
    QVERIFY(!turnBetween);
}

// Chunk records are made only while a slot listens to OnDataProgress.
void TestTvtPostIt::chunksOnlyForListeners()
{
    HttpTestServer server;
    Reply drip = Reply::ok(QByteArray(40, 'd'));
    drip.dripBytes = 10;
    drip.dripIntervalMs = 20;
    server.setReply("/drip", drip);
    TestFolder folder;
    {
        // Run connects no slot to OnDataProgress, so this run must make no chunk records.
        TvtPostIt quiet;
        quiet.SetStorageDirectory(folder.path());
        Run run(quiet);
        // ChunkRecordsMade is a static counter shared by all posters, so it is compared as a
        // difference.
        const quint64 before = TvtPostIt::ChunkRecordsMade();
        QVERIFY(run.run({ job("quiet", server.url("/drip")) }));
        QCOMPARE(run.results.first()->Details().Fehlercode(), 200);
        QCOMPARE(TvtPostIt::ChunkRecordsMade(), before);
    }
    TvtPostIt poster;
    poster.SetStorageDirectory(folder.path());
    Run run(poster);
    QList<qint64> lengths;
    connect(&poster, &TvtPostIt::OnDataProgress, this,
            [&](TStatusberichtItem*, qint64 announced, qint64 length) {
                QCOMPARE(announced, 40);
                lengths << length;
            });
    const quint64 before = TvtPostIt::ChunkRecordsMade();
    QVERIFY(run.run({ job("heard", server.url("/drip")) }));
    // 40 bytes sent ten at a time, 20 ms apart, arrive as at least two chunks that sum to 40, and
    // exactly one record is made per chunk delivered.
    QVERIFY(lengths.size() >= 2);
    QCOMPARE(std::accumulate(lengths.cbegin(), lengths.cend(), qint64(0)), 40);
    QCOMPARE(TvtPostIt::ChunkRecordsMade() - before, quint64(lengths.size()));
}

// The reply arrives but its page cannot be stored (the folder has turned into a file):
// the service's answer stands, the message says what is missing, and no path is given.
void TestTvtPostIt::replyPageNotStored()
{
    HttpTestServer server;
    Reply late = Reply::ok("late page");
    late.delayMs = 400;
    server.setReply("/late", late);
    TestFolder folder;
    TvtPostIt poster;
    poster.SetStorageDirectory(folder.path() + "store");
    poster.SetDirType(-1);
    Run run(poster);
    // The reply comes 400 ms later, leaving time to replace the reply folder before the page is
    // written.
    poster.Start({ job("late", server.url("/late")) });
    const QString replyFolder = poster.ReplyFolder("My Site");
    QVERIFY(QDir(replyFolder).removeRecursively());
    // chopped(1) drops the trailing slash, so a plain file takes the folder's own name and blocks
    // re-creating it.
    QFile blocker(replyFolder.chopped(1));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QVERIFY(QTest::qWaitFor([&] { return run.completed > 0; }, 20000));
    const TStatusberichtDetails& details = run.results.first()->Details();
    // The HTTP answer still stands: Fehlercode stays 200, and the message begins with OK followed
    // by the storage failure in brackets.
    QCOMPARE(details.Fehlercode(), 200);
    QVERIFY2(details.Fehlermeldung().startsWith("OK (The reply page"), qPrintable(details.Fehlermeldung()));
    QVERIFY2(details.Fehlermeldung().contains("cannot be created"), qPrintable(details.Fehlermeldung()));
    QVERIFY(details.PfadAntwortSeite().isEmpty());
    // A page that cannot be stored is not a reason to send the request again.
    QCOMPARE(server.requestCount(), 1);
}

namespace {

// A job marked IndexNow with Pages 3 and a JSON PostData listing three URLs; the test compares
// every body sent to this PostData.
TOneEngine batchJob(const QString& url)
{
    TOneEngine j = job(QStringLiteral("batch"), url, QStringLiteral("{\"host\":\"example.com\",\"urlList\":[\"a\",\"b\",\"c\"]}"));
    j.IndexNow = true;
    j.Pages = 3;
    return j;
}

} // namespace

// A batch of pages answered 503 and 429 is sent again after the policy's wait and the
// Retry-After; each answer tried again is reported with its wait, the last one ends the
// job with its page kept. Another job of the run is not held up by the waits.
void TestTvtPostIt::batchTriedAgainOnItsOwn()
{
    HttpTestServer server;
    Reply busy = Reply::withStatus(503, "Service Unavailable", "busy");
    Reply later = Reply::withStatus(429, "Too Many Requests", "slow down");
    later.headers.append(HttpTestServer::Header("Retry-After", "1"));
    // The first two requests to /batch get 503 and then 429 with Retry-After 1; later ones get the
    // 202 set just below.
    server.queueReplies("/batch", { busy, later });
    server.setReply("/batch", Reply::withStatus(202, "Accepted", "accepted!"));
    server.setReply("/ping", Reply::ok("pong"));
    TestFolder folder;
    TvtPostIt poster;
    poster.SetStorageDirectory(folder.path());
    IndexNowBatch::Policy policy;
    // The 503 waits this first 300 ms; the 429 waits 1000 ms, its Retry-After of one second.
    policy.firstWaitMs = 300;
    poster.SetBatchPolicy(policy);
    Run run(poster);
    QStringList retries;
    connect(&poster, &TvtPostIt::OnPageBatchRetry, this,
            [&](TStatusberichtItem* item, int status, const QString& text, qint64 waitMs) {
                retries.append(QStringLiteral("%1 %2 %3 %4").arg(item->Suchdienst()).arg(status).arg(text).arg(waitMs));
                run.events.append(QStringLiteral("retry %1").arg(status));
            });
    QStringList answers;
    connect(&poster, &TvtPostIt::OnPageBatch, this, [&](TStatusberichtItem*, int status, const QString& text, int outcome) {
        answers.append(QStringLiteral("%1 %2 %3").arg(status).arg(text).arg(outcome));
    });
    QVERIFY(run.run({ batchJob(server.url("/batch")), job("ping", server.url("/ping")) }));
    QTRY_COMPARE(TvtPostIt::LiveWorkerCount(), 0);

    QCOMPARE(retries, (QStringList { "batch 503 busy 300", "batch 429 slow down 1000" }));
    // Retried answers only raise OnPageBatchRetry; OnPageBatch reports just the final 202, with
    // outcome Success.
    QCOMPARE(answers, (QStringList { QStringLiteral("202 accepted! %1").arg(int(IndexNowBatch::Outcome::Success)) }));
    // ping ends before the second retry is even announced, so the batch's waits did not hold up
    // the other job.
    QCOMPARE(run.events.indexOf("end ping") < run.events.indexOf("retry 429"), true);
    QCOMPARE(run.results.size(), 2);
    const TStatusberichtItem* batch = run.results.last();
    QCOMPARE(batch->Suchdienst(), QStringLiteral("batch"));
    QCOMPARE(batch->Details().Fehlercode(), 202);
    // The batch's message gives the page count, status and reason phrase, and its stored page is
    // the last answer's body.
    QCOMPARE(batch->Details().Fehlermeldung(), QStringLiteral("IndexNow: 3 pages, 202 accepted"));
    QFile page(batch->Details().PfadAntwortSeite());
    QVERIFY(page.open(QIODevice::ReadOnly));
    QCOMPARE(page.readAll(), QByteArray("accepted!"));

    QList<QByteArray> bodies;
    for (const HttpTestServer::Received& r : server.received()) {
        if (r.path != "/batch")
            continue;
        QCOMPARE(r.method, QByteArray("POST"));
        QCOMPARE(r.header("Content-Type"), QByteArray("application/json; charset=utf-8"));
        bodies.append(r.body);
    }
    // Three POSTs with the JSON content type, each carrying the job's PostData unchanged.
    QCOMPARE(bodies.size(), 3);
    QCOMPARE(bodies.count(batchJob(QString()).PostData.toUtf8()), 3);
}

// A poster that goes while its batch waits ends the wait: nothing more is sent and the
// thread of the batch is done at once.
void TestTvtPostIt::destroyedWhileBatchWaits()
{
    HttpTestServer server;
    Reply later = Reply::withStatus(429, "Too Many Requests", "slow down");
    // A Retry-After of 120 s would keep the batch waiting far beyond this test's time limits.
    later.headers.append(HttpTestServer::Header("Retry-After", "120"));
    server.queueReplies("/batch", { later });
    server.setReply("/batch", Reply::withStatus(202, "Accepted"));
    TestFolder folder;
    auto* poster = new TvtPostIt;
    poster->SetStorageDirectory(folder.path());
    int waits = 0;
    int reported = 0;
    connect(poster, &TvtPostIt::OnPageBatchRetry, this, [&] { ++waits; });
    connect(poster, &TvtPostIt::OnPostComplete, this, [&] { ++reported; });
    poster->Start({ batchJob(server.url("/batch")) });
    // Waits until the batch has announced its wait after the 429.
    QTRY_COMPARE(waits, 1);
    delete poster;
    // All workers end within 10 s, far below the 120 s wait, so deleting the poster cut the wait
    // short.
    QTRY_COMPARE_WITH_TIMEOUT(TvtPostIt::LiveWorkerCount(), 0, 10000);
    // Only the first request was sent, and no result reached the test's slot.
    QCOMPARE(server.requestCount(), 1);
    QCOMPARE(reported, 0);
}

// Builds a main with a non-GUI application; the moc include below is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestTvtPostIt)
#include "tst_TvtPostIt.moc"
