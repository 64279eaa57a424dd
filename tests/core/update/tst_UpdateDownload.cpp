/*
 * Tests the network side of updates against a local HttpTestServer: TUpdateManager fetching and
 * checking the enciphered, signed INFO.DAT, and TUpmngWebFileInfo downloading update files with
 * progress, cancelling, size checks and signature refusals. The helpers build the version info
 * that points a manager at the test server, enciphered information files and fixed payloads.
 * serveSigned places a file and its signature on the server, while setReply with protectedReply
 * lets a test serve a spoiled file or signature. The last tests put a TlsTestFront before the
 * server to cover https, certificate failures and redirects. ScriptedMessages is created in the
 * tests whose code may show a message, and the tests read the texts it recorded.
 */
#include "core/platform/HttpClient.h"
#include "core/settings/StringCipher.h"
#include "core/update/TUpdateManager.h"
#include "core/update/TUpmngWebFileInfo.h"
#include "core/update/UpdateServer.h"
#include "core/update/UpdateTexts.h"
#include "support/HttpTestServer.h"
#include "support/TlsTestFront.h"
#include "support/UpdateServerReplies.h"
#include "support/UpdateSigning.h"
#include "support/ScriptedMessages.h"
#include "support/TestFolder.h"

#include <QFile>
#include <QScopeGuard>
#include <QTest>

namespace {

// The account that the served replies expect; the tests rebuild the Basic header from it to
// compare what the client sent.
const QByteArray kUser = UpdateServerReplies::user();
const QByteArray kPassword = UpdateServerReplies::password();
using UpdateServerReplies::protectedReply;
using UpdateSigning::serveSigned;

TAktuelleVersionInfo versionsFor(const HttpTestServer& server)
{
    TAktuelleVersionInfo info;
    info.serverRoot = server.url(QStringLiteral("/updates/"));
    info.infoFileUrl = info.serverRoot + QStringLiteral("INFO.DAT");
    info.verSD = QStringLiteral("3.0.0.0");
    info.verOH = QStringLiteral("3.2.0.0");
    info.verDK = QStringLiteral("3.2.0.0");
    info.verGS = QStringLiteral("3.2");
    return info;
}

// Enciphers each plain line with EncryptText and ends it with CR LF. An empty list gives an empty
// body, which checkForUpdates uses for a server with no updates.
QByteArray infoFile(const QStringList& plainLines)
{
    QByteArray body;
    for (const QString& line : plainLines)
        body += EncryptText(line).toLatin1() + "\r\n";
    return body;
}

// A repeating a to z pattern, so a shifted or shortened download does not match the original by
// chance.
QByteArray payload(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char('a' + i % 26);
    return bytes;
}

} // namespace

class TestUpdateDownload : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The HTTP client is set up once before any request, and the test keys are trusted so that
        // signatures made with them verify.
        HttpClient::globalInit();
        UpdateSigning::trustTestKeys();
    }
    void fetchesWithBasicAuthentication();
    void fetchFailures_data();
    void fetchFailures();
    void checkForUpdates();
    void groupedNumbers_data();
    void groupedNumbers();
    void downloadWithProgress();
    void downloadCancelledHalfWay();
    void downloadNotFound();
    void downloadSizeChecked_data();
    void downloadSizeChecked();
    void downloadUpdatesStopsAtFirstFailure();
    void refusedInformation_data();
    void refusedInformation();
    void refusedDownload_data();
    void refusedDownload();
    void serverTransport_data();
    void serverTransport();
};

void TestUpdateDownload::fetchesWithBasicAuthentication()
{
    HttpTestServer server;
    QVERIFY(server.isListening());
    // The "-" matches what refusedInformation passes to signatureFile for INFO.DAT, where no
    // version number applies.
    serveSigned(server, "/updates/INFO.DAT",
                infoFile({ QStringLiteral(
                    "SDSE-STD;ENGLISCH;DATENBANK;VOLL;3.1;3.0;t;d;db.zip;10;45000;") }),
                QStringLiteral("-"), "text/plain");
    ScriptedMessages messages;
    TUpdateManager manager(versionsFor(server));
    QString errorText;
    QVERIFY2(manager.FetchUpdateInformation(errorText), qPrintable(errorText));
    QVERIFY(errorText.isEmpty());
    QVERIFY(manager.updatesAvailable());
    // Slot 1 holds the DATENBANK line; its remote name is the announced "db.zip" in upper case.
    QCOMPARE(manager.updateSlots()[1].RemoteFile, QStringLiteral("DB.ZIP"));

    const QList<HttpTestServer::Received> requests = server.received();
    // Exactly two requests: the information file, then its ".sig" file, both with the same
    // credentials.
    QCOMPARE(requests.size(), 2);
    QCOMPARE(requests.at(1).path, QByteArray("/updates/INFO.DAT.sig"));
    QCOMPARE(requests.at(1).header("Authorization"), requests.at(0).header("Authorization"));
    const HttpTestServer::Received request = requests.first();
    QCOMPARE(request.path, QByteArray("/updates/INFO.DAT"));
    QCOMPARE(request.method, QByteArray("GET"));
    QCOMPARE(request.header("Authorization"),
             "Basic " + QByteArray(kUser + ':' + kPassword).toBase64());
    QCOMPARE(request.header("User-Agent"), QByteArray("Mozilla/4.0 (compatible; MSIE 5.0; Win32)"));
    QCOMPARE(request.header("Referer"), QByteArray(UpdateServer::kReferer.data()));
    QCOMPARE(request.header("Accept"),
             QByteArray("image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, */*"));
}

// Each row sets up one way the fetch fails, together with the start of the error text the manager
// is expected to report.
void TestUpdateDownload::fetchFailures_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("errorStart");
    QTest::newRow("wrong credentials")
        << QStringLiteral("credentials") << QStringLiteral("Connection error: 401 ");
    // A status other than 200 fails even inside the 2xx range, as 203 shows.
    QTest::newRow("status above 200")
        << QStringLiteral("203")
        << QStringLiteral("Connection error: 203 Non-Authoritative Information");
    // The server object is destroyed after versionsFor has taken its URL, so the connection is
    // refused.
    QTest::newRow("server gone") << QStringLiteral("closed")
                                 << QStringLiteral("Connection error: 7 ");
    QTest::newRow("no address") << QStringLiteral("no address")
                                << QStringLiteral(
                                       "Cannot retrieve version information because no home URL "
                                       "was provided.");
    // A line that is not enciphered cannot be parsed and leads to its own error code.
    QTest::newRow("line that does not parse")
        << QStringLiteral("bad line") << QStringLiteral("Error code:  xc882");
}

void TestUpdateDownload::fetchFailures()
{
    QFETCH(QString, setup);
    QFETCH(QString, errorStart);

    auto server = std::make_unique<HttpTestServer>();
    TAktuelleVersionInfo versions = versionsFor(*server);
    if (setup == QLatin1String("credentials")) {
        HttpTestServer::Reply reply = HttpTestServer::Reply::ok("x");
        reply.basicUser = kUser;
        reply.basicPassword = "another1";
        server->setReply("/updates/INFO.DAT", reply);
    } else if (setup == QLatin1String("203")) {
        server->setReply("/updates/INFO.DAT",
                         protectedReply(HttpTestServer::Reply::withStatus(
                             203, "Non-Authoritative Information", "")));
    } else if (setup == QLatin1String("closed")) {
        // Leaving the server as a null unique_ptr means the later dereferences happen only in the
        // other branches.
        server.reset(); // nothing listens on the port any more
    } else if (setup == QLatin1String("no address")) {
        versions.infoFileUrl.clear();
    } else {
        serveSigned(*server, "/updates/INFO.DAT", "not enciphered\r\n");
    }

    ScriptedMessages messages;
    TUpdateManager manager(versions);
    QString errorText;
    QVERIFY(!manager.FetchUpdateInformation(errorText));
    QVERIFY2(errorText.startsWith(errorStart), qPrintable(errorText));
    // When the expected start ends in a space, such as "Connection error: 401 ", something must
    // follow it, for example the reason phrase.
    QVERIFY(errorText.size() > errorStart.size() || !errorStart.endsWith(u' '));
    QVERIFY(!manager.updatesAvailable());
}

// Three managers cover an empty list, a list with one newer help update, and a server error.
void TestUpdateDownload::checkForUpdates()
{
    HttpTestServer server;
    ScriptedMessages messages;
    // A signed but empty information file holds no update lines.
    serveSigned(server, "/updates/INFO.DAT", "");
    TUpdateManager none(versionsFor(server));
    QVERIFY(!none.CheckForUpdates());
    // With nothing to offer, the manager may close right away.
    QVERIFY(none.mayClose()); // the list says "No updates available!"

    serveSigned(server, "/updates/INFO.DAT",
                infoFile({ QStringLiteral(
                    "SDSE-STD;ENGLISCH;HILFE;BEIDES;3.3;3.0;t;d;h.zip;10;45000;") }));
    TUpdateManager some(versionsFor(server));
    QVERIFY(some.CheckForUpdates());

    // Each case uses a new manager, because the reply for the same path is replaced in between.
    server.setReply("/updates/INFO.DAT",
                    HttpTestServer::Reply::withStatus(500, "Internal Server Error"));
    TUpdateManager failing(versionsFor(server));
    QVERIFY(!failing.CheckForUpdates());
}

void TestUpdateDownload::groupedNumbers_data()
{
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << qint64(0) << QStringLiteral("0");
    QTest::newRow("three digits") << qint64(999) << QStringLiteral("999");
    QTest::newRow("four digits") << qint64(1000) << QStringLiteral("1,000");
    QTest::newRow("six digits") << qint64(100000) << QStringLiteral("100,000");
    QTest::newRow("seven digits: two commas") << qint64(1234567) << QStringLiteral("1,234,567");
    // 4294967296 does not fit in 32 bits, so the grouping must work on the full qint64.
    QTest::newRow("ten digits") << qint64(4294967296) << QStringLiteral("4,294,967,296");
}

void TestUpdateDownload::groupedNumbers()
{
    QFETCH(qint64, value);
    QFETCH(QString, text);
    QCOMPARE(UpdateTexts::groupedNumber(value), text);
    // bytesReceived wraps the grouped value with the grouped total, so one row checks both texts.
    QCOMPARE(UpdateTexts::bytesReceived(value, 1234567),
             text + QStringLiteral(" of 1,234,567 bytes received."));
}

void TestUpdateDownload::downloadWithProgress()
{
    HttpTestServer server;
    const QByteArray body = payload(1234567);
    HttpTestServer::Reply reply
        = protectedReply(HttpTestServer::Reply::ok(body, "application/zip"));
    // 200000 bytes every 20 ms cut the 1234567 bytes into seven parts, six full and one of 34567
    // bytes, so several progress signals arrive.
    reply.dripBytes = 200000;
    reply.dripIntervalMs = 20;
    // serveSigned comes first and places both DB.ZIP and DB.ZIP.sig; the setReply after it
    // replaces only the DB.ZIP reply with the slow one and keeps the signature.
    serveSigned(server, "/updates/DB.ZIP", body);
    server.setReply("/updates/DB.ZIP", reply);

    TestFolder folder;
    const QString local = folder.write(QStringLiteral("Updates/DB.ZIP"), "old download");
    // The second argument is left empty in every test.
    TUpmngWebFileInfo downloader(versionsFor(server).serverRoot, {});
    QList<int> positions;
    QStringList texts;
    // Inside the handler the downloader must report that it is downloading; the texts and
    // positions are gathered for the checks after the call.
    connect(&downloader, &TUpmngWebFileInfo::OnDownloadProgress, this, [&](qint64, qint64) {
        positions.append(downloader.progressPosition());
        texts.append(downloader.progressText());
        QVERIFY(downloader.isDownloading());
    });

    QVERIFY2(downloader.DownloadFile(QStringLiteral("DB.ZIP"), local),
             qPrintable(downloader.LastError()));
    QCOMPARE(downloader.LastErrorCode(), 0);
    QVERIFY(downloader.LastError().isEmpty());
    QVERIFY(!downloader.userCancel());
    // The local file held "old download" before; a successful download replaces it with the new
    // body.
    QCOMPARE(folder.read(QStringLiteral("Updates/DB.ZIP")), body);
    QCOMPARE(server.received().last().header("Authorization"),
             "Basic " + QByteArray(kUser + ':' + kPassword).toBase64());

    // Positions must never fall, and the last one, at 100, pairs with the final text that shows
    // all bytes.
    QVERIFY(positions.size() > 2);
    for (qsizetype i = 1; i < positions.size(); ++i)
        QVERIFY(positions[i] >= positions[i - 1]); // the bar never moves back
    QCOMPARE(positions.last(), 100);
    QCOMPARE(texts.last(), QStringLiteral("1,234,567 of 1,234,567 bytes received."));
    QVERIFY(!downloader.isDownloading());
}

void TestUpdateDownload::downloadCancelledHalfWay()
{
    HttpTestServer server;
    HttpTestServer::Reply reply
        = protectedReply(HttpTestServer::Reply::ok(payload(400000), "application/zip"));
    // 400000 bytes in parts of 20000 every 30 ms give twenty parts, so the cancel at 100000 bytes
    // comes after about five of them, well before the end.
    reply.dripBytes = 20000;
    reply.dripIntervalMs = 30;
    server.setReply("/updates/HILFE.ZIP", reply);

    TestFolder folder;
    const QString local = folder.filePath(QStringLiteral("HILFE.ZIP"));
    TUpmngWebFileInfo downloader(versionsFor(server).serverRoot, {});
    QString textAtCancel;
    int positionAtCancel = -1;
    connect(&downloader, &TUpmngWebFileInfo::OnDownloadProgress, this,
            [&](qint64 received, qint64) {
                // positionAtCancel stays -1 until the first signal at or above 100000, so cancel()
                // is called only once.
                if (received >= 100000 && positionAtCancel < 0) {
                    downloader.cancel();
                    textAtCancel = downloader.progressText();
                    positionAtCancel = downloader.progressPosition();
                } else if (positionAtCancel >= 0) {
                    // Signals that still arrive after the cancel must not change the progress
                    // text.
                    QCOMPARE(downloader.progressText(), textAtCancel); // no updates after Cancel
                }
            });

    QVERIFY(!downloader.DownloadFile(QStringLiteral("HILFE.ZIP"), local));
    QVERIFY(downloader.userCancel());
    QCOMPARE(downloader.LastErrorCode(), TUpmngWebFileInfo::kErrorRequest);
    QVERIFY(!downloader.LastError().isEmpty());
    // The position is frozen strictly between 0 and 100, so the bar neither reset nor completed.
    QVERIFY(positionAtCancel > 0 && positionAtCancel < 100);
    // A cancelled download leaves no file at the local path.
    QVERIFY(!QFile::exists(local));

    ScriptedMessages messages;
    QCOMPARE(
        UpdateTexts::downloadCancelled(downloader.LastError()),
        QStringLiteral(
            "Process has been terminated (error code: %1).\r\rUpdate manager is being terminated.")
            .arg(downloader.LastError()));
}

void TestUpdateDownload::downloadNotFound()
{
    HttpTestServer server; // nothing under that name: 404
    TestFolder folder;
    TUpmngWebFileInfo downloader(versionsFor(server).serverRoot, {});
    QVERIFY(!downloader.DownloadFile(QStringLiteral("DOKU.ZIP"),
                                     folder.filePath(QStringLiteral("DOKU.ZIP"))));
    QCOMPARE(downloader.LastErrorCode(), TUpmngWebFileInfo::kErrorStatus);
    // LastError carries the server's reason phrase, while LastErrorCode gives the class of
    // failure.
    QCOMPARE(downloader.LastError(), QStringLiteral("Not Found"));
    QVERIFY(!downloader.userCancel());
    QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("DOKU.ZIP"))));
}

// The served file "database" has 8 bytes; announcing 9 or 7 must fail, and 0 means no size is
// checked.
void TestUpdateDownload::downloadSizeChecked_data()
{
    QTest::addColumn<qint64>("announced");
    QTest::addColumn<bool>("ok");
    QTest::newRow("as announced") << qint64(8) << true;
    QTest::newRow("cut short") << qint64(9) << false;
    QTest::newRow("longer") << qint64(7) << false;
    QTest::newRow("no size given") << qint64(0) << true;
}

void TestUpdateDownload::downloadSizeChecked()
{
    QFETCH(qint64, announced);
    QFETCH(bool, ok);
    HttpTestServer server;
    serveSigned(server, "/updates/DB.ZIP", "database");
    TestFolder folder;
    const QString local = folder.write(QStringLiteral("Updates/DB.ZIP"), "old download");
    TUpmngWebFileInfo downloader(versionsFor(server).serverRoot, {});
    QCOMPARE(downloader.DownloadFile(QStringLiteral("DB.ZIP"), local, announced), ok);
    if (ok) {
        QCOMPARE(folder.read(QStringLiteral("Updates/DB.ZIP")), QByteArray("database"));
        return;
    }
    QCOMPARE(downloader.LastErrorCode(), TUpmngWebFileInfo::kErrorSize);
    QCOMPARE(downloader.LastError(),
             QStringLiteral("The file received has 8 bytes instead of the announced %1 bytes.")
                 .arg(announced));
    // After a size failure the earlier download is still there, so a bad transfer does not
    // overwrite the existing local file.
    QCOMPARE(folder.read(QStringLiteral("Updates/DB.ZIP")), QByteArray("old download"));
}

// The database file is served properly, the help file gives 404 and the program file would be
// served, so the run should stop at the second file.
void TestUpdateDownload::downloadUpdatesStopsAtFirstFailure()
{
    HttpTestServer server;
    serveSigned(server, "/updates/DB.ZIP", "database", QStringLiteral("3.1"));
    server.setReply("/updates/H.ZIP",
                    protectedReply(HttpTestServer::Reply::withStatus(404, "Not Found")));
    serveSigned(server, "/updates/P.ZIP", "program", QStringLiteral("3.3"));
    ScriptedMessages messages;
    TUpdateManager manager(versionsFor(server));
    QString errorText;
    // Announced sizes: 8 for db.zip, which fits "database", and 10 for the two others.
    QVERIFY(manager.ParseUpdateInformation(
        { EncryptText(
              QStringLiteral("SDSE-STD;ENGLISCH;DATENBANK;VOLL;3.1;3.0;t;d;db.zip;8;45000;")),
          EncryptText(QStringLiteral("SDSE-STD;ENGLISCH;HILFE;VOLL;3.3;3.0;t;d;h.zip;10;45000;")),
          EncryptText(
              QStringLiteral("SDSE-STD;ENGLISCH;PROGRAMM;VOLL;3.3;3.0;t;d;p.zip;10;45000;")) },
        errorText));
    // Slots 1, 2 and 4 receive the DATENBANK, HILFE and PROGRAMM lines in this test, as the later
    // checks on slots 1 and 4 show.
    for (std::size_t i : { 1, 2, 4 })
        manager.updateSlots()[i].Selected = true;

    TestFolder folder;
    const QString updates = folder.filePath(QStringLiteral("Updates"));
    TUpmngWebFileInfo downloader(manager.information().versionInfo().serverRoot, {});
    // DownloadUpdates reports failure because of the 404 on H.ZIP.
    QVERIFY(!manager.DownloadUpdates(updates, downloader));

    // A file already downloaded before the failure stays in place, and its slot keeps the local
    // path.
    QCOMPARE(folder.read(QStringLiteral("Updates/DB.ZIP")), QByteArray("database")); // kept
    QCOMPARE(manager.updateSlots()[1].LocalFile, updates + QStringLiteral("/DB.ZIP"));
    // The program file after the failure is never requested, so its slot keeps an empty LocalFile.
    QVERIFY(!QFile::exists(updates + QStringLiteral("/SENDORA.ZIP"))); // not tried
    QVERIFY(manager.updateSlots()[4].LocalFile.isEmpty());
    QCOMPARE(messages.texts(),
             QStringList { QStringLiteral(
                 "The update manager was unable to download the available updates (error code: "
                 "1900, Not "
                 "Found). This problem is most likely only temporary (e.g. update server "
                 "temporarily offline, "
                 "etc.).\r\rPlease check your proxy settings and try again. If this error "
                 "persists, please "
                 "contact our technical support.\r\rUpdate manager is being terminated.") });
    // A download failure is shown as an error, after which the manager may close and its button
    // offers only Exit.
    QCOMPARE(messages.shown().first().kind, Messages::Kind::Error);
    QVERIFY(manager.mayClose());
    QCOMPARE(manager.buttonState(), TUpdateManager::ButtonState::Exit);
}

namespace {

// Announces version 3.1 and a size of 8, which matches the "database" body used in
// refusedDownload.
const QString kDbLine = QStringLiteral("SDSE-STD;ENGLISCH;DATENBANK;VOLL;3.1;3.0;t;d;db.zip;8;45000;");
// Added to every refusal text below, so each refusal must say that nothing was installed.
const QString kNothing = QStringLiteral(" The download has been discarded; nothing has been installed.");

// How a fault is set up on the server: the file, and its signature file (nullopt: none).
struct ServedFile
{
    QByteArray body;
    std::optional<QByteArray> signature;
};

} // namespace

// Registers ServedFile so it can be a QTest data column in refusedDownload_data.
Q_DECLARE_METATYPE(ServedFile)

void TestUpdateDownload::refusedInformation_data()
{
    QTest::addColumn<QByteArray>("served");
    QTest::addColumn<std::optional<QByteArray>>("signature");
    QTest::addColumn<QString>("message");
    using UpdateSigning::signatureFile;
    const QByteArray info = infoFile({ kDbLine });
    const QString name = QStringLiteral("INFO.DAT");
    // An empty message stands for acceptance; both test keys are trusted, so "test-next" is
    // accepted too.
    QTest::newRow("signed") << info << std::optional(signatureFile(info, name)) << QString();
    QTest::newRow("signed with the next key")
        << info << std::optional(signatureFile(info, name, QStringLiteral("-"), QStringLiteral("test-next")))
        << QString();
    // The body served has a second line, but the signature covers only the one-line body.
    QTest::newRow("changed after signing")
        << infoFile({ kDbLine, QString(kDbLine).replace(QStringLiteral("DATENBANK"), QStringLiteral("HILFE")) })
        << std::optional(signatureFile(info, name))
        << QStringLiteral("INFO.DAT does not match its signature: it was changed after it was signed.")
            + kNothing;
    QTest::newRow("signed by a stranger")
        << info << std::optional(signatureFile(info, name, QStringLiteral("-"), QStringLiteral("stranger")))
        << QStringLiteral("INFO.DAT is signed with a key that this program does not trust.") + kNothing;
    QTest::newRow("no signature")
        << info << std::optional<QByteArray>()
        << QStringLiteral("The update server holds no signature for INFO.DAT, so it cannot be shown to come from the maker.")
            + kNothing;
    // Cutting the signature to its first 60 bytes damages it rather than making it belong to
    // another file or key.
    QTest::newRow("damaged signature")
        << info << std::optional(signatureFile(info, name).left(60))
        << QStringLiteral("The signature of INFO.DAT on the update server is damaged.") + kNothing;
    // A valid signature made for DB.ZIP version 3.1 must not stand in for INFO.DAT.
    QTest::newRow("the signature of an update file")
        << info << std::optional(signatureFile(info, QStringLiteral("DB.ZIP"), QStringLiteral("3.1")))
        << QStringLiteral("The signature beside INFO.DAT belongs to another file.") + kNothing;
}

// The information file is read only when its signature verifies; otherwise no update is
// offered, and the message says why.
void TestUpdateDownload::refusedInformation()
{
    QFETCH(QByteArray, served);
    QFETCH(std::optional<QByteArray>, signature);
    QFETCH(QString, message);
    HttpTestServer server;
    server.setReply("/updates/INFO.DAT", protectedReply(HttpTestServer::Reply::ok(served)));
    // In the "no signature" row INFO.DAT.sig has no reply, so the server answers 404 for it.
    if (signature)
        server.setReply("/updates/INFO.DAT.sig", protectedReply(HttpTestServer::Reply::ok(*signature)));
    ScriptedMessages messages;
    TUpdateManager manager(versionsFor(server));
    QString errorText;
    QCOMPARE(manager.FetchUpdateInformation(errorText), message.isEmpty());
    QCOMPARE(errorText, message);
    // A refusal is reported through errorText and lastFetchRefused, and slot 1 is marked
    // NotAvailable instead of offered.
    QCOMPARE(manager.lastFetchRefused(), !message.isEmpty());
    QCOMPARE(manager.updatesAvailable(), message.isEmpty());
    QCOMPARE(manager.updateSlots()[1].NotAvailable, !message.isEmpty());
    // The fetch itself shows no message; the reason goes back to the caller in errorText.
    QVERIFY(messages.texts().isEmpty());
    // A fresh manager's CheckForUpdates must come to the same result from the same server.
    TUpdateManager check(versionsFor(server));
    QCOMPARE(check.CheckForUpdates(), message.isEmpty());
}

void TestUpdateDownload::refusedDownload_data()
{
    QTest::addColumn<ServedFile>("served");
    QTest::addColumn<QString>("message");
    using UpdateSigning::signatureFile;
    const QByteArray db = "database";
    const QString name = QStringLiteral("DB.ZIP");
    const QString v = QStringLiteral("3.1");
    QTest::newRow("signed") << ServedFile { db, signatureFile(db, name, v) } << QString();
    QTest::newRow("signed with the next key")
        << ServedFile { db, signatureFile(db, name, v, QStringLiteral("test-next")) } << QString();
    // One changed letter is enough for the body to stop matching the signature.
    QTest::newRow("changed after signing")
        << ServedFile { "databasE", signatureFile(db, name, v) }
        << QStringLiteral("DB.ZIP does not match its signature: it was changed after it was signed.")
            + kNothing;
    QTest::newRow("signed by a stranger")
        << ServedFile { db, signatureFile(db, name, v, QStringLiteral("stranger")) }
        << QStringLiteral("DB.ZIP is signed with a key that this program does not trust.") + kNothing;
    QTest::newRow("no signature")
        << ServedFile { db, std::nullopt }
        << QStringLiteral("The update server holds no signature for DB.ZIP, so it cannot be shown to come from the maker.")
            + kNothing;
    QTest::newRow("the help file's signature")
        << ServedFile { db, signatureFile(db, QStringLiteral("HILFE.ZIP"), v) }
        << QStringLiteral("The signature beside DB.ZIP belongs to another file.") + kNothing;
    // A properly signed file whose version is not above the installed one is refused as well.
    QTest::newRow("an older database, signed")
        << ServedFile { db, signatureFile(db, name, QStringLiteral("2.9")) }
        << QStringLiteral("DB.ZIP holds version 2.9, which is not newer than the installed version 3.0.0.0.")
            + kNothing;
    // A newer version is refused too when it differs from the 3.1 that INFO.DAT announced.
    QTest::newRow("another newer version than announced")
        << ServedFile { db, signatureFile(db, name, QStringLiteral("3.2")) }
        << QStringLiteral("DB.ZIP is signed as version 3.2, but version 3.1 was announced.") + kNothing;
}

// An update file reaches the Updates folder only when its signature verifies for the
// announced, newer version; after a refusal no file of that name is left there.
void TestUpdateDownload::refusedDownload()
{
    QFETCH(ServedFile, served);
    QFETCH(QString, message);
    HttpTestServer server;
    serveSigned(server, "/updates/INFO.DAT", infoFile({ kDbLine }));
    // INFO.DAT is always served correctly here, so only the update file and its signature vary
    // from row to row.
    server.setReply("/updates/DB.ZIP", protectedReply(HttpTestServer::Reply::ok(served.body)));
    if (served.signature)
        server.setReply("/updates/DB.ZIP.sig",
                        protectedReply(HttpTestServer::Reply::ok(*served.signature)));
    ScriptedMessages messages;
    TUpdateManager manager(versionsFor(server));
    QString errorText;
    QVERIFY2(manager.FetchUpdateInformation(errorText), qPrintable(errorText));
    manager.updateSlots()[1].Selected = true;

    TestFolder folder;
    // An earlier download under the same name lets the test show that a refusal deletes it and
    // does not keep the old file.
    folder.write(QStringLiteral("Updates/DB.ZIP"), "earlier download");
    TUpmngWebFileInfo downloader(manager.information().versionInfo().serverRoot, {});
    QCOMPARE(manager.DownloadUpdates(folder.filePath(QStringLiteral("Updates")), downloader),
             message.isEmpty());
    if (message.isEmpty()) {
        QCOMPARE(folder.read(QStringLiteral("Updates/DB.ZIP")), served.body);
        QVERIFY(messages.texts().isEmpty());
        return;
    }
    // Every signature or version refusal shares the kErrorRefused code; the text tells them apart.
    QCOMPARE(downloader.LastErrorCode(), TUpmngWebFileInfo::kErrorRefused);
    QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("Updates/DB.ZIP"))));
    // The refusal reaches the user as one error message, with the termination note added after the
    // row's text.
    QCOMPARE(messages.texts(),
             QStringList { message + QStringLiteral("\r\rUpdate manager is being terminated.") });
    QCOMPARE(messages.shown().first().kind, Messages::Kind::Error);
    QCOMPARE(manager.buttonState(), TUpdateManager::ButtonState::Exit);
}

// The rows combine the scheme, the certificate the https front presents, where a redirect points,
// and the start of the expected error; an empty start means success.
void TestUpdateDownload::serverTransport_data()
{
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<QString>("certificate");
    QTest::addColumn<QString>("redirect");
    QTest::addColumn<QString>("messageStart");
    const QString certificate = QStringLiteral(
        "The certificate of the update server could not be verified (SSL");
    const QString elsewhere = QStringLiteral("The update server sent the request on to another server (");
    // The "untrusted" row presents the "server" certificate but does not install the authority
    // file, so nothing vouches for it.
    QTest::newRow("http") << "http" << "" << "" << "";
    QTest::newRow("https") << "https" << "server" << "" << "";
    QTest::newRow("https, certificate expired") << "https" << "expired" << "" << certificate;
    QTest::newRow("https, certificate of another host") << "https" << "otherhost" << "" << certificate;
    QTest::newRow("https, authority not trusted") << "https" << "untrusted" << "" << certificate;
    QTest::newRow("http, redirect within the server") << "http" << "" << "same" << "";
    QTest::newRow("http, redirect to another host") << "http" << "" << "other" << elsewhere;
    QTest::newRow("https, redirect to another host") << "https" << "server" << "other" << elsewhere;
    // The https front redirects to the plain http address of the same server; this counts as going
    // elsewhere too.
    QTest::newRow("https, redirect down to http") << "https" << "server" << "http" << elsewhere;
    // Moving from http up to https on the same host is accepted.
    QTest::newRow("http, redirect up to https on the same host") << "http" << "" << "https" << "";
}

// The update server may be https; a certificate that does not verify and a redirect away
// from the server end the request with a message of their own, and the account's
// password never reaches another server.
void TestUpdateDownload::serverTransport()
{
    QFETCH(QString, scheme);
    QFETCH(QString, certificate);
    QFETCH(QString, redirect);
    QFETCH(QString, messageStart);
    // Removes the authority file whichever way the test ends, so the next row starts without it.
    auto restore = qScopeGuard([] { UpdateServer::setCertificateAuthorityFileForTesting({}); });

    HttpTestServer server;
    HttpTestServer elsewhere;
    // The other server serves a valid, signed INFO.DAT, so following a redirect there would
    // succeed; only the refusal to follow makes the fetch fail, and requestCount proves it was
    // never asked.
    serveSigned(elsewhere, "/updates/INFO.DAT", infoFile({ kDbLine }));
    const QByteArray info = infoFile({ kDbLine });
    std::unique_ptr<TlsTestFront> upgrade;
    // With no redirect the files sit at the usual path; otherwise they sit under /moved and
    // /updates only answers with a redirect.
    if (redirect.isEmpty()) {
        serveSigned(server, "/updates/INFO.DAT", info);
    } else if (redirect == QLatin1String("https")) {
        serveSigned(server, "/moved/INFO.DAT", info);
        // A TLS front on the same port stands for the https form of the same host; both the file
        // and its .sig redirect there.
        upgrade = std::make_unique<TlsTestFront>(server.port());
        const QByteArray target = upgrade->url(QStringLiteral("/moved/INFO.DAT")).toUtf8();
        server.setReply("/updates/INFO.DAT", HttpTestServer::Reply::redirect(target));
        server.setReply("/updates/INFO.DAT.sig", HttpTestServer::Reply::redirect(target + ".sig"));
        UpdateServer::setCertificateAuthorityFileForTesting(TlsTestFront::authorityFile());
    } else {
        serveSigned(server, "/moved/INFO.DAT", info);
        // "same" gives a path on the same server, "http" the full http address of the same server,
        // and anything else the other server's address.
        const QString target = redirect == QLatin1String("same")
            ? QStringLiteral("/moved/INFO.DAT")
            : redirect == QLatin1String("http") ? server.url(QStringLiteral("/moved/INFO.DAT"))
                                                : elsewhere.url(QStringLiteral("/updates/INFO.DAT"));
        server.setReply("/updates/INFO.DAT", HttpTestServer::Reply::redirect(target.toUtf8()));
        server.setReply("/updates/INFO.DAT.sig",
                        HttpTestServer::Reply::redirect(target.toUtf8() + ".sig"));
    }
    std::unique_ptr<TlsTestFront> front;
    TAktuelleVersionInfo versions = versionsFor(server);
    if (scheme == QLatin1String("https")) {
        front = std::make_unique<TlsTestFront>(
            server.port(), certificate == QLatin1String("untrusted") ? QStringLiteral("server") : certificate);
        QVERIFY(front->isListening());
        versions.serverRoot = front->url(QStringLiteral("/updates/"));
        versions.infoFileUrl = versions.serverRoot + QStringLiteral("INFO.DAT");
        // Only a trusted authority file lets the client verify the front's certificate; it is left
        // out for "untrusted".
        if (certificate != QLatin1String("untrusted"))
            UpdateServer::setCertificateAuthorityFileForTesting(TlsTestFront::authorityFile());
    }

    ScriptedMessages messages;
    TUpdateManager manager(versions);
    QString errorText;
    QCOMPARE(manager.FetchUpdateInformation(errorText), messageStart.isEmpty());
    QVERIFY2(messageStart.isEmpty() ? errorText.isEmpty() : errorText.startsWith(messageStart),
             qPrintable(errorText));
    QCOMPARE(manager.lastFetchRefused(), !messageStart.isEmpty());
    QCOMPARE(manager.updatesAvailable(), messageStart.isEmpty());
    if (!messageStart.isEmpty())
        QVERIFY(errorText.endsWith(QStringLiteral("has been downloaded or installed.")));
    QCOMPARE(elsewhere.requestCount(), 0);
    // Every request that did reach the update server carried credentials, and none reached the
    // other server.
    for (const HttpTestServer::Received& request : server.received())
        QVERIFY(!request.header("Authorization").isEmpty());

    // The update files come the same way.
    if (messageStart.isEmpty() && redirect.isEmpty()) {
        // Checked only for rows without a redirect: the update file comes by the same scheme and
        // certificate as INFO.DAT.
        serveSigned(server, "/updates/DB.ZIP", "database", QStringLiteral("3.1"));
        manager.updateSlots()[1].Selected = true;
        TestFolder folder;
        TUpmngWebFileInfo downloader(versions.serverRoot, {});
        QVERIFY2(manager.DownloadUpdates(folder.filePath(QStringLiteral("Updates")), downloader),
                 qPrintable(messages.texts().join(u'\n')));
        QCOMPARE(folder.read(QStringLiteral("Updates/DB.ZIP")), QByteArray("database"));
    }
}

QTEST_GUILESS_MAIN(TestUpdateDownload)
#include "tst_UpdateDownload.moc"
