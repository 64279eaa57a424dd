// IndexNow from end to end: the key file check against a local server, and the shipped
// IndexNow rows run from a project file through the headless run to the bytes a server
// receives, with the key from the settings, the refusal of a host without a key and the
// plain-language reading of the engines' replies.

#include "core/platform/HttpClient.h"
#include "core/platform/ProgramFolder.h"
#include "core/project/TSdProjectContainer.h"
#include "core/project/TSdProjectData.h"
#include "core/project/TStatusbericht.h"
#include "core/services/TDatenmodul.h"
#include "core/settings/TRegistryEintraege.h"
#include "core/submit/IndexNow.h"
#include "core/submit/SubmissionRun.h"
#include "support/HttpTestServer.h"
#include "support/ScriptedMessages.h"
#include "support/ScriptedWaitIndicator.h"
#include "support/TestFolder.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

using Rule = IndexNow::Finding::Rule;

// Registers the reply type with Qt's meta-type system, which QTest::addColumn and QFETCH need for
// any type used as a data column; the next line does the same for the list of rules.
Q_DECLARE_METATYPE(HttpTestServer::Reply)
Q_DECLARE_METATYPE(QList<Rule>)

namespace {

// Every test uses this one key, both as the key content and as the name of the key file, so the
// served path is "/" + key + ".txt".
const QString kKey = QStringLiteral("0123456789abcdef0123456789abcdef");

// Keeps each finding's rule in the order VerifyKeyFile returned it, so a test compares the exact
// sequence and not just a set. A finding with empty text only logs a warning, so the rule
// comparison still decides the test.
QList<Rule> rulesOf(const QList<IndexNow::Finding>& findings)
{
    QList<Rule> rules;
    for (const IndexNow::Finding& f : findings) {
        rules << f.rule;
        if (f.text.isEmpty())
            qWarning("a finding without text");
    }
    return rules;
}

// A program folder seeded with the default database, the global IndexNow endpoint
// pointing at path on the local server and ticked alone.
struct IndexNowSite
{
    // Collects the texts the run shows to the user; requestBytesWithKeyAndLocation expects it to
    // stay empty.
    ScriptedMessages messages;
    ScriptedWaitIndicator wait;
    TestFolder folder;
    // Every endpoint address written into the database points at this server, so a run's requests
    // can be counted and their bytes read back.
    HttpTestServer server;
    TRegistryEintraege settings;
    // run() overwrites this after each run, so it only holds the services the latest run refused
    // or left out.
    QList<SubmissionRun::Unsendable> unsendable; // of the latest run

    // Seeding copies the default data into the temporary folder, and a non-empty return is treated
    // as an error. The global endpoint, row Nr 1 of dba, is then pointed at /indexnow on the local
    // server before any run opens the database.
    IndexNowSite()
    {
        const QString defaults = QString::fromLocal8Bit(qgetenv("SENDORA_DEFAULTS_DIR"));
        if (!ProgramFolder::seed(defaults, folder.path()).isEmpty())
            qFatal("cannot seed %s", qPrintable(folder.path()));
        {
            // The connection lives in an inner block so that db and q are destroyed before
            // removeDatabase. Qt warns when a connection that is still in use is removed.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("site"));
            db.setDatabaseName(folder.filePath(QStringLiteral("DATEN/services.db")));
            if (!db.open())
                qFatal("cannot open the database");
            QSqlQuery q(db);
            q.prepare(QStringLiteral("UPDATE dba SET Action = ? WHERE Nr = 1"));
            q.addBindValue(server.url(QStringLiteral("/indexnow")));
            if (!q.exec())
                qFatal("%s", qPrintable(q.lastError().text()));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("site"));
        // The defaults are reset first, then overridden field by field, so one test's changes to
        // settings cannot carry into another site. The HTML and report folders live in the
        // temporary folder, and the RTF template comes from the source tree.
        settings.resetToDefaults(1);
        settings.globAnzThreads = 2;
        settings.timeOut = 20;
        settings.stammHTML = folder.filePath(QStringLiteral("HTML"));
        settings.stammRTF = folder.filePath(QStringLiteral("Reports"));
        settings.pfadRTFSchablone = QString::fromLocal8Bit(qgetenv("SENDORA_SOURCE_DIR"))
            + QStringLiteral("/resources/templates/schablone.rtf");
    }

    // Every IndexNow endpoint of the database ticked, each answering on the local server
    // at /e<Nr>; returns how many there are.
    int tickEveryIndexNowEndpoint()
    {
        int count = 0;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("site"));
            db.setDatabaseName(folder.filePath(QStringLiteral("DATEN/services.db")));
            if (!db.open())
                qFatal("cannot open the database");
            QSqlQuery q(db);
            // "? || Nr" joins the bound server address with the row number, so row 5 gets the
            // server's /e address followed by 5, and it answers at /e5. Only rows whose Nr appears
            // as EngineID in the selected dbd rows are ticked and readdressed.
            q.prepare(QStringLiteral("UPDATE dba SET Ausgewaehlt = 1, Action = ? || Nr "
                                     "WHERE Nr IN (SELECT EngineID FROM dbd WHERE feldnrinvelkar = 47)"));
            q.addBindValue(server.url(QStringLiteral("/e")));
            if (!q.exec())
                qFatal("%s", qPrintable(q.lastError().text()));
            // The count of updated rows is the number of IndexNow endpoints; oneEndpointOfMany
            // needs more than one and compares the left-out count against it.
            count = q.numRowsAffected();
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("site"));
        return count;
    }

    // Runs the project file's project against the database's ticks; returns its report.
    QList<std::pair<int, QString>> run(const QString& siteUrl)
    {
        // The project is saved to a file and opened again from it, so the run works on a project
        // read back from disk. The inner block ends the saving container before the file is
        // reopened.
        const QString projectFile = folder.filePath(QStringLiteral("site.sit"));
        {
            TSdProjectContainer saved;
            saved.SetFilename(projectFile);
            TProjektDetails& d = saved.AddProject()->ProjektDetails();
            d.SetTitle(QStringLiteral("Site"));
            d.SetURL(siteUrl);
            saved.SaveProjects();
        }
        TSdProjectContainer opened(projectFile, true);
        TSdProjectData& project = *opened.Project(0);
        TDatenmodul data;
        if (!data.DataModuleCreate(folder.path()))
            qFatal("cannot open the data module");
        data.SetSubmissionMode(1);
        // The report is read only after Execute returns, so the run is finished by then, and this
        // report must match the project's own entry for entry.
        TStatusbericht currentRun;
        SubmissionRun submission(project, data, settings, currentRun, folder.path());
        submission.Execute();
        // Each entry pairs the recorded error code with "service: message", the form replyTexts
        // compares, for example "IndexNow (global endpoint): Accepted: ...".
        QList<std::pair<int, QString>> results;
        for (int i = 0; i < currentRun.Count(); ++i)
            results.append({currentRun.Items(i)->Details().Fehlercode(),
                            currentRun.Items(i)->Suchdienst() + QStringLiteral(": ")
                                + currentRun.Items(i)->Details().Fehlermeldung()});
        // The project's own report holds the same entries.
        if (project.Status().Count() != currentRun.Count())
            qFatal("the project's report differs");
        // Kept in the site so tests can inspect refused or left-out services after run() has
        // returned its report.
        unsendable = submission.UnsendableServices();
        return results;
    }
};

} // namespace

// Each slot below is a QTest case; every slot with a _data twin runs once per row added there, and
// initTestCase runs once before the first case.
class TestIndexNow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { HttpClient::globalInit(); }
    void verifyRules_data();
    void verifyRules();
    void keyLocationCoverage_data();
    void keyLocationCoverage();
    void verifyRefusesAnotherHost();
    void keyFileAddress_data();
    void keyFileAddress();
    void requestBytesWithKeyAndLocation();
    void requestWithoutLocationLeavesItOut();
    void hostWithoutKeyIsRefusedBeforeSending();
    void oneEndpointOfMany();
    void replyTexts_data();
    void replyTexts();
};

// Each row gives the reply served at the key file's address, the exact list of rules expected in
// order, and whether the findings pass. Rows that have rules and still pass are the warning-only
// ones, LineBreak and ContentType. The "HTML page" row expects Html before ContentType, and that
// order is part of the check.
void TestIndexNow::verifyRules_data()
{
    QTest::addColumn<HttpTestServer::Reply>("reply");
    QTest::addColumn<QList<Rule>>("rules");
    QTest::addColumn<bool>("passes");
    const QByteArray key = kKey.toUtf8();
    QTest::newRow("good file") << HttpTestServer::Reply::ok(key, "text/plain; charset=utf-8") << QList<Rule>() << true;
    // Passes, but not silently.
    QTest::newRow("good file with a final line break") << HttpTestServer::Reply::ok(key + "\n", "text/plain")
                                                       << QList<Rule> { Rule::LineBreak } << true;
    QTest::newRow("CR LF after the key") << HttpTestServer::Reply::ok(key + "\r\n", "text/plain")
                                         << QList<Rule> { Rule::LineBreak } << true;
    QTest::newRow("404") << HttpTestServer::Reply::withStatus(404, "Not Found", "nothing") << QList<Rule> { Rule::NotOk } << false;
    // A relative redirect yields Redirect alone; an absolute redirect to another host adds
    // WrongHost. In both cases the redirect is reported without being followed.
    QTest::newRow("redirect") << HttpTestServer::Reply::redirect("/elsewhere.txt", 301) << QList<Rule> { Rule::Redirect } << false;
    QTest::newRow("redirect to another host")
        << HttpTestServer::Reply::redirect("https://cdn.example.net/k.txt") << QList<Rule> { Rule::Redirect, Rule::WrongHost } << false;
    QTest::newRow("BOM") << HttpTestServer::Reply::ok("\xEF\xBB\xBF" + key, "text/plain") << QList<Rule> { Rule::Bom } << false;
    QTest::newRow("HTML page") << HttpTestServer::Reply::ok("<!DOCTYPE html><html><body>" + key + "</body></html>", "text/html")
                               << QList<Rule> { Rule::Html, Rule::ContentType } << false;
    QTest::newRow("extra text") << HttpTestServer::Reply::ok(key + "\nsecond line", "text/plain") << QList<Rule> { Rule::ExtraText } << false;
    // A different key is reported as ExtraText, not as a rule of its own.
    QTest::newRow("another key") << HttpTestServer::Reply::ok("ffffffffffffffffffffffffffffffff", "text/plain") << QList<Rule> { Rule::ExtraText } << false;
    // Only a single final line break is tolerated; blank lines before the key, or more than one
    // after it, fail as ExtraText.
    QTest::newRow("blank lines around") << HttpTestServer::Reply::ok("\n\n" + key + "\n\n", "text/plain") << QList<Rule> { Rule::ExtraText } << false;
    QTest::newRow("empty") << HttpTestServer::Reply::ok("", "text/plain") << QList<Rule> { Rule::EmptyBody } << false;
    QTest::newRow("wrong content type, a warning") << HttpTestServer::Reply::ok(key, "application/octet-stream")
                                                   << QList<Rule> { Rule::ContentType } << true;
}

// The reply is served at /<key>.txt, and KeyFileUrl from the server root must yield exactly that
// address before VerifyKeyFile is asked about it for host 127.0.0.1.
void TestIndexNow::verifyRules()
{
    QFETCH(HttpTestServer::Reply, reply);
    QFETCH(QList<Rule>, rules);
    QFETCH(bool, passes);
    HttpTestServer server;
    server.setReply("/" + kKey.toUtf8() + ".txt", reply);
    const QString fileUrl = IndexNow::KeyFileUrl(server.url(QStringLiteral("/")), kKey);
    QCOMPARE(fileUrl, server.url(QStringLiteral("/") + kKey + QStringLiteral(".txt")));
    const QList<IndexNow::Finding> findings = IndexNow::VerifyKeyFile(QStringLiteral("127.0.0.1"), kKey, fileUrl);
    QCOMPARE(rulesOf(findings), rules);
    QCOMPARE(IndexNow::Passes(findings), passes);
    // One request, and no redirect followed.
    QCOMPARE(server.requestCount(), 1);
    // The warning flag is set exactly for ContentType and LineBreak, the same rules whose rows
    // still pass in verifyRules_data.
    for (const IndexNow::Finding& f : findings)
        QCOMPARE(f.warning, f.rule == Rule::ContentType || f.rule == Rule::LineBreak);
}

// The site address and the folder holding the key file decide coverage. "/catalogue/item.html"
// starts with the text "/catalog" but not with the folder "/catalog/", so it is not covered. A
// bare host counts as the root, so "/keys/" does not cover it.
void TestIndexNow::keyLocationCoverage_data()
{
    QTest::addColumn<QString>("site");
    QTest::addColumn<QString>("folder"); // of the key file
    QTest::addColumn<bool>("covered");
    QTest::newRow("root covers all") << "http://127.0.0.1/shop/x.html" << "/" << true;
    QTest::newRow("folder covers below it") << "http://127.0.0.1/catalog/item.html" << "/catalog/" << true;
    QTest::newRow("folder does not cover the root") << "http://127.0.0.1/" << "/catalog/" << false;
    QTest::newRow("bare host is the root") << "127.0.0.1" << "/keys/" << false;
    QTest::newRow("a sibling folder") << "http://127.0.0.1/catalogue/item.html" << "/catalog/" << false;
}

// A key file below the root validates only the addresses under its folder: Verify
// refuses a location that does not cover the site's address, though the file is right.
void TestIndexNow::keyLocationCoverage()
{
    QFETCH(QString, site);
    QFETCH(QString, folder);
    QFETCH(bool, covered);
    HttpTestServer server;
    server.setReply(folder.toUtf8() + kKey.toUtf8() + ".txt", HttpTestServer::Reply::ok(kKey.toUtf8(), "text/plain"));
    site.replace(QStringLiteral("127.0.0.1"), QStringLiteral("127.0.0.1:%1").arg(server.port()));
    const QString fileUrl = server.url(folder + kKey + QStringLiteral(".txt"));
    const QList<IndexNow::Finding> findings
        = IndexNow::VerifyKeyFile(QStringLiteral("127.0.0.1"), kKey, fileUrl, {}, 30000, site);
    QCOMPARE(IndexNow::Passes(findings), covered);
    QCOMPARE(rulesOf(findings), covered ? QList<Rule>() : QList<Rule> { Rule::NotCovering });
    if (!covered) {
        // The refusal names the folder and explains the rule, so the user sees which folder falls
        // short.
        QVERIFY2(findings.first().text.contains(QStringLiteral("validates only addresses below that folder")),
                 qPrintable(findings.first().text));
        QVERIFY(findings.first().text.contains(folder));
    }
}

void TestIndexNow::verifyRefusesAnotherHost()
{
    HttpTestServer server;
    server.setReply("/k/" + kKey.toUtf8() + ".txt", HttpTestServer::Reply::ok(kKey.toUtf8(), "text/plain"));
    // The file is served right, but by "localhost", not by the key's host.
    const QString fileUrl = QStringLiteral("http://localhost:%1/k/%2.txt").arg(server.port()).arg(kKey);
    const QList<IndexNow::Finding> findings = IndexNow::VerifyKeyFile(QStringLiteral("127.0.0.1"), kKey, fileUrl);
    QVERIFY(rulesOf(findings).contains(Rule::WrongHost));
    QVERIFY(!IndexNow::Passes(findings));

    // Nobody listening (port 1 is never ours): one plain finding, not a pass.
    const QList<IndexNow::Finding> none = IndexNow::VerifyKeyFile(
        QStringLiteral("127.0.0.1"), kKey, QStringLiteral("http://127.0.0.1:1/%1.txt").arg(kKey), {}, 5000);
    // An unreachable server yields one NotReached finding and nothing else.
    QCOMPARE(rulesOf(none), QList<Rule> { Rule::NotReached });
}

// Worked cases: the path and query of the site are dropped and the file sits at the root; a bare
// host gets https; an explicit port is kept; a given key location is returned unchanged; an empty
// site gives an empty address.
void TestIndexNow::keyFileAddress_data()
{
    QTest::addColumn<QString>("site");
    QTest::addColumn<QString>("location");
    QTest::addColumn<QString>("file");
    QTest::newRow("root of the site") << QStringLiteral("https://www.example.com/shop/page.html?x=1") << QString()
                                      << QStringLiteral("https://www.example.com/%1.txt").arg(kKey);
    QTest::newRow("bare host is https") << QStringLiteral("example.com") << QString()
                                        << QStringLiteral("https://example.com/%1.txt").arg(kKey);
    QTest::newRow("port kept") << QStringLiteral("http://127.0.0.1:8080/") << QString()
                               << QStringLiteral("http://127.0.0.1:8080/%1.txt").arg(kKey);
    QTest::newRow("key location wins") << QStringLiteral("https://www.example.com/")
                                       << QStringLiteral("https://www.example.com/keys/k.txt")
                                       << QStringLiteral("https://www.example.com/keys/k.txt");
    QTest::newRow("no host") << QString() << QString() << QString();
}

void TestIndexNow::keyFileAddress()
{
    QFETCH(QString, site);
    QFETCH(QString, location);
    QFETCH(QString, file);
    QCOMPARE(IndexNow::KeyFileUrl(site, kKey, location), file);
    // The contents are the key bytes alone, with no line break, which is the "good file" row of
    // verifyRules_data.
    QCOMPARE(IndexNow::KeyFileContents(kKey), kKey.toUtf8());
}

// The expected path shows the url parameter percent-encoded with lowercase hex, including its "?",
// "&" and "=", with ü sent as its UTF-8 bytes %c3%bc. key and keyLocation follow, in that order.
void TestIndexNow::requestBytesWithKeyAndLocation()
{
    IndexNowSite site;
    site.server.setReply("/indexnow", HttpTestServer::Reply::withStatus(200, "OK"));
    const QString url = QStringLiteral("https://www.example.com/neu/seite?a=1&b=ü");
    QVERIFY(site.settings.indexNowKeys.setKey(QStringLiteral("www.example.com"), kKey,
                                              QStringLiteral("https://www.example.com/keys/%1.txt").arg(kKey)));
    const auto results = site.run(url);
    QCOMPARE(results.size(), 1);
    QVERIFY2(results.first().first == 200, qPrintable(results.first().second));
    // A successful run shows no message to the user.
    QCOMPARE(site.messages.texts(), QStringList());

    const QList<HttpTestServer::Received> received = site.server.received();
    QCOMPARE(received.size(), 1);
    QCOMPARE(received.first().method, QByteArray("GET"));
    QCOMPARE(received.first().path,
             "/indexnow?url=https%3a%2f%2fwww.example.com%2fneu%2fseite%3fa%3d1%26b%3d%c3%bc&key=" + kKey.toUtf8()
                 + "&keyLocation=https%3a%2f%2fwww.example.com%2fkeys%2f" + kKey.toUtf8() + ".txt");
}

// When the key has no location, the keyLocation parameter is absent, not empty, and an http site
// keeps its http scheme in the url parameter.
void TestIndexNow::requestWithoutLocationLeavesItOut()
{
    IndexNowSite site;
    site.server.setReply("/indexnow", HttpTestServer::Reply::withStatus(202, "Accepted"));
    QVERIFY(site.settings.indexNowKeys.setKey(QStringLiteral("example.com"), QStringLiteral("Site-Key-2024")));
    const auto results = site.run(QStringLiteral("http://example.com/"));
    QCOMPARE(results.size(), 1);
    // 202: received, key check pending; a success.
    QCOMPARE(results.first().first, 202);
    QCOMPARE(site.server.received().size(), 1);
    QCOMPARE(site.server.received().first().path,
             QByteArray("/indexnow?url=http%3a%2f%2fexample.com%2f&key=Site-Key-2024"));
}

void TestIndexNow::hostWithoutKeyIsRefusedBeforeSending()
{
    IndexNowSite site;
    site.server.setReply("/indexnow", HttpTestServer::Reply::withStatus(200, "OK"));
    // A key of the apex does not serve the www host.
    QVERIFY(site.settings.indexNowKeys.setKey(QStringLiteral("example.com"), kKey));
    const auto results = site.run(QStringLiteral("https://www.example.com/"));
    QCOMPARE(site.server.requestCount(), 0);
    // Not a job: nothing is recorded, the service is named with the reason instead.
    QCOMPARE(results.size(), 0);
    QCOMPARE(site.unsendable.size(), 1);
    QCOMPARE(site.unsendable.first().service, QStringLiteral("IndexNow (global endpoint)"));
    QCOMPARE(site.unsendable.first().reason, IndexNow::NoKeyText(QStringLiteral("www.example.com")));
    // The reason must point to both ways of creating a key: the command line and the menu.
    QVERIFY(site.unsendable.first().reason.contains(QStringLiteral("indexnow key www.example.com --generate")));
    QVERIFY(site.unsendable.first().reason.contains(QStringLiteral("Tools > IndexNow")));
}

// "Check all visible" ticks every IndexNow endpoint; they share each URL with one
// another, so the run sends to the first alone and names the others as left out (which
// is no failure).
void TestIndexNow::oneEndpointOfMany()
{
    // Replies are set for /e1 to /e20 so any ticked row numbered up to 20 can answer. The request
    // must go to /e1, and the "?" in the prefix keeps /e10 to /e19 from matching. Every other
    // ticked endpoint appears as left out, with failure false.
    IndexNowSite site;
    const int endpoints = site.tickEveryIndexNowEndpoint();
    QVERIFY(endpoints > 1);
    for (int nr = 1; nr <= 20; ++nr)
        site.server.setReply("/e" + QByteArray::number(nr), HttpTestServer::Reply::withStatus(200, "OK"));
    QVERIFY(site.settings.indexNowKeys.setKey(QStringLiteral("www.example.com"), kKey));
    const auto results = site.run(QStringLiteral("https://www.example.com/"));
    QCOMPARE(site.server.requestCount(), 1);
    QVERIFY(site.server.received().first().path.startsWith("/e1?"));
    QCOMPARE(results.size(), 1);
    QCOMPARE(site.unsendable.size(), endpoints - 1);
    for (const SubmissionRun::Unsendable& u : std::as_const(site.unsendable)) {
        QVERIFY(!u.failure);
        QCOMPARE(u.reason, QStringLiteral("Not sent: IndexNow engines share every URL they receive with one "
                                          "another, so it goes to IndexNow (global endpoint) only."));
    }
}

// "code" is what the report records: 202 and 400 keep the status, while 403, 422 and 429 are
// recorded as -1. "text" is the plain-language reading that replaces the server's reason phrase.
void TestIndexNow::replyTexts_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("202") << 202 << 202 << QStringLiteral("Accepted: the URL was received; the key check is still pending. Normal for a new key.");
    QTest::newRow("400") << 400 << 400 << QStringLiteral("Bad request: the engine could not read the request. Do not send it again unchanged.");
    QTest::newRow("403") << 403 << -1 << QStringLiteral("Forbidden: the key file was not found or does not hold the key. Check it with Tools > IndexNow > Verify.");
    QTest::newRow("422") << 422 << -1 << QStringLiteral("Unprocessable: the URL is not on the key's host (www and the bare domain are different hosts), or the key is not valid.");
    QTest::newRow("429") << 429 << -1 << QStringLiteral("Too many requests: the engine limits how often you submit. Try again later, and do not resend unchanged URLs.");
}

// Each status as a real reply of the local server, read by the poster and recorded.
void TestIndexNow::replyTexts()
{
    QFETCH(int, status);
    QFETCH(int, code);
    QFETCH(QString, text);
    IndexNowSite site;
    // The reason phrase "Server's Words" must not reach the report for these statuses; ReplyText
    // with "x" gives the same text, so the phrase is ignored whenever the status has a text of its
    // own.
    site.server.setReply("/indexnow", HttpTestServer::Reply::withStatus(status, "Server's Words"));
    QVERIFY(site.settings.indexNowKeys.setKey(QStringLiteral("www.example.com"), kKey));
    const auto results = site.run(QStringLiteral("https://www.example.com/"));
    QCOMPARE(results.size(), 1);
    QCOMPARE(results.first().first, code);
    QCOMPARE(results.first().second, QStringLiteral("IndexNow (global endpoint): ") + text);
    QCOMPARE(IndexNow::ReplyText(status, QStringLiteral("x")), text);
    // A status without a meaning of its own keeps the server's words.
    QCOMPARE(IndexNow::ReplyText(418, QStringLiteral("I'm a teapot")), QStringLiteral("I'm a teapot"));
}

// Builds main with a QCoreApplication and no GUI; the .moc include is needed because the Q_OBJECT
// class is declared in this .cpp.
QTEST_GUILESS_MAIN(TestIndexNow)
#include "tst_IndexNow.moc"
