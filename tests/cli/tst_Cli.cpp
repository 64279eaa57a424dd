// sendora-cli as cron or CI runs it: the real executable on a program folder seeded from
// the default database, a project file, and a local server standing in for the IndexNow
// endpoints. Judged by exit codes, output, the requests the server counts and the files
// left on disk.

#include "core/app/SingleInstance.h"
#include "core/evaluation/SiteEvaluation.h"
#include "core/platform/IniFile.h"
#include "core/platform/ProgramFolder.h"
#include "core/project/TSdProjectContainer.h"
#include "core/project/TSdProjectData.h"
#include "core/project/TStatusbericht.h"
#include "support/CheckSite.h"
#include "support/HttpTestServer.h"
#include "support/TestFolder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QJsonArray>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTest>

namespace {

const QString kKey = QStringLiteral("Cli-Key-0123456789");

// This is the outcome of one run of the command-line tool. exitCode stays -1 when the process did
// not exit normally, so a crash never matches an expected 0, 1 or 2.
struct CliResult
{
    int exitCode = -1;
    QString out;
    QString err;
};

// Starts the executable whose path is in an environment variable, with the given arguments. Its
// environment is the test's own, with each entry of extra overriding the one of the same name. It
// then waits up to 60 s and returns the exit code and both output streams decoded as UTF-8.
CliResult runCli(const QStringList& args, const QProcessEnvironment& extra = {})
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Entries in extra replace inherited ones, which is how the language tests force German on top
    // of whatever locale the test runner has.
    for (const QString& name : extra.keys())
        env.insert(name, extra.value(name));
    process.setProcessEnvironment(env);
    process.start(QString::fromLocal8Bit(qgetenv("SENDORA_CLI")), args);
    // qFatal ends the whole test program, not just the current test, when the tool hangs past
    // 60000 ms.
    if (!process.waitForFinished(60000))
        qFatal("sendora-cli did not end");
    return CliResult { process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                       QString::fromUtf8(process.readAllStandardOutput()),
                       QString::fromUtf8(process.readAllStandardError()) };
}

// A program folder whose IndexNow endpoints 1 (ticked) and 2 answer on the server.
struct Site
{
    // Its path is the program folder given to the tool with --home, and reportEntries finds the
    // project file inside it.
    TestFolder folder;
    HttpTestServer server;
    QString project;

    // Builds a ready program folder in four steps. It seeds the folder from the defaults directory
    // (a non-empty return from seed is taken as an error), points the Action of dba rows 1 and 2
    // at the local server, sets endpoint 1 to answer 200 and endpoint 2 to answer 429, and saves a
    // project file holding one project.
    Site()
    {
        const QString defaults = QString::fromLocal8Bit(qgetenv("SENDORA_DEFAULTS_DIR"));
        if (!ProgramFolder::seed(defaults, folder.path()).isEmpty())
            qFatal("cannot seed");
        {
            // A named connection is used, opened inside its own braces. The QSqlDatabase object is
            // destroyed at the closing brace before removeDatabase runs, so Qt finds no copy of
            // the connection still in use.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("cli"));
            db.setDatabaseName(folder.filePath(QStringLiteral("DATEN/services.db")));
            if (!db.open())
                qFatal("cannot open the database");
            // Each row's endpoint gets its own path on the server. Row 2, for example, gets
            // server.url("/e2/indexnow"), so the server's request list shows which endpoint was
            // asked.
            for (int nr : {1, 2}) {
                QSqlQuery q(db);
                q.prepare(QStringLiteral("UPDATE dba SET Action = ? WHERE Nr = ?"));
                q.addBindValue(server.url(QStringLiteral("/e%1/indexnow").arg(nr)));
                q.addBindValue(nr);
                if (!q.exec())
                    qFatal("%s", qPrintable(q.lastError().text()));
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("cli"));
        // These are only defaults. Tests that need a refusal from endpoint 1 call setReply again
        // on the same path.
        server.setReply("/e1/indexnow", HttpTestServer::Reply::withStatus(200, "OK"));
        server.setReply("/e2/indexnow", HttpTestServer::Reply::withStatus(429, "Too Many Requests"));

        // The space in the file name means every test passes a path containing a space to the
        // tool.
        project = folder.filePath(QStringLiteral("my site.sit"));
        TSdProjectContainer saved;
        saved.SetFilename(project);
        // Only the title and address are set. The webmaster's address stays empty, which the form
        // test relies on when it expects no value for that field.
        TProjektDetails& d = saved.AddProject()->ProjektDetails();
        d.SetTitle(QStringLiteral("My Site"));
        d.SetURL(QStringLiteral("https://www.example.com/"));
        saved.SaveProjects();
    }

    // Puts --home and the folder in front of the arguments, so the tool works on this program
    // folder and not on one found in the environment.
    QStringList home(const QStringList& args) const
    {
        return QStringList { QStringLiteral("--home"), folder.path() } + args;
    }

    void giveKey() const
    {
        const CliResult r = runCli(home({QStringLiteral("indexnow"), QStringLiteral("key"),
                                         QStringLiteral("www.example.com"), QStringLiteral("--set"), kKey}));
        if (r.exitCode != 0)
            qFatal("no key: %s", qPrintable(r.err));
    }

    // Reopens the saved project file and counts the status report entries of its first project.
    // When lastCode is given and at least one entry exists, it also writes the error code of the
    // last entry. After one successful submit it returns 1 and sets *lastCode to 200; with no
    // entries, *lastCode is left as it was.
    int reportEntries(int* lastCode = nullptr) const
    {
        TSdProjectContainer opened(project, true);
        const TStatusbericht& status = opened.Project(0)->Status();
        if (lastCode && status.Count() > 0)
            *lastCode = status.Items(status.Count() - 1)->Details().Fehlercode();
        return status.Count();
    }
};

} // namespace

// Every test except missingHomeNeedsInit builds its own Site, so no two tests share a folder,
// server, key or project file.
class TestCli : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void badUsage_data();
    void badUsage();
    void submitSucceeds();
    void oneFailureGivesOne();
    void dryRunSendsNothing();
    void noKeyFailsBeforeSending();
    void quietNamesOnlyFailures();
    void failuresNamedOnATerminal();
    void reportNotWritten_data();
    void reportNotWritten();
    void lockedProgramFolder();
    void folderHeldWhileSubmitting();
    void missingHomeNeedsInit();
    void services();
    void indexNowKeyAndVerify();
    void helpInTheUsersLanguage();
    void checkPages_data();
    void checkPages();
    void checkInWords();
    void formExplainsItsChoices();
};

// Every row here is a usage error that badUsage expects to end with exit code 2. PROJECT is a
// placeholder, replaced with the real project path before the run.
void TestCli::badUsage_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("no command") << QStringList();
    QTest::newRow("unknown command") << QStringList { QStringLiteral("send") };
    QTest::newRow("no project") << QStringList { QStringLiteral("submit") };
    QTest::newRow("unknown option") << QStringList { QStringLiteral("submit"), QStringLiteral("PROJECT"), QStringLiteral("--fast") };
    // A thread count of 0 is refused like a value that is not a number, as is an option with no
    // value after it.
    QTest::newRow("threads 0") << QStringList { QStringLiteral("submit"), QStringLiteral("PROJECT"), QStringLiteral("--threads"), QStringLiteral("0") };
    QTest::newRow("threads not a number") << QStringList { QStringLiteral("submit"), QStringLiteral("PROJECT"), QStringLiteral("--threads=many") };
    QTest::newRow("timeout missing value") << QStringList { QStringLiteral("submit"), QStringLiteral("PROJECT"), QStringLiteral("--timeout") };
    QTest::newRow("missing project file") << QStringList { QStringLiteral("submit"), QStringLiteral("/nonexistent/x.sit") };
    QTest::newRow("unknown service") << QStringList { QStringLiteral("submit"), QStringLiteral("PROJECT"), QStringLiteral("--services"), QStringLiteral("No Such Engine") };
    // A service that exists but is not automatic is refused in the same way as a name that matches
    // no service.
    QTest::newRow("manual service") << QStringList { QStringLiteral("submit"), QStringLiteral("PROJECT"), QStringLiteral("--services"), QStringLiteral("Google Search Console") };
    QTest::newRow("bad key") << QStringList { QStringLiteral("indexnow"), QStringLiteral("key"), QStringLiteral("example.com"), QStringLiteral("--set"), QStringLiteral("short") };
    // A key location on another host is refused as bad input, before anything is stored.
    QTest::newRow("key location elsewhere") << QStringList { QStringLiteral("indexnow"), QStringLiteral("key"), QStringLiteral("example.com"), QStringLiteral("--location"), QStringLiteral("https://other.net/k.txt") };
    QTest::newRow("indexnow without what") << QStringList { QStringLiteral("indexnow") };
    QTest::newRow("check without address") << QStringList { QStringLiteral("check") };
    // check and form accept only web addresses, so ftp is refused as a usage error and not as a
    // failed check.
    QTest::newRow("check of no web address") << QStringList { QStringLiteral("check"), QStringLiteral("ftp://example.com/") };
    QTest::newRow("check with unknown option") << QStringList { QStringLiteral("check"), QStringLiteral("https://example.com/"), QStringLiteral("--xml") };
    QTest::newRow("form without page") << QStringList { QStringLiteral("form") };
    QTest::newRow("form of no file and no address") << QStringList { QStringLiteral("form"), QStringLiteral("/nonexistent/page.html") };
    QTest::newRow("form of an ftp address") << QStringList { QStringLiteral("form"), QStringLiteral("ftp://example.com/add.html") };
    QTest::newRow("form with a missing project") << QStringList { QStringLiteral("form"), QStringLiteral("http://127.0.0.1:9/add"), QStringLiteral("--project"), QStringLiteral("/nonexistent/x.sit") };
}

// The same four checks apply to every bad command line: exit code 2, a pointer to the help on
// standard error, no request to the server, and no change to sd.ini or the project's status
// report.
void TestCli::badUsage()
{
    QFETCH(QStringList, args);
    Site site;
    // replaceInStrings works on substrings in each entry, so rows without PROJECT are left
    // unchanged.
    args.replaceInStrings(QStringLiteral("PROJECT"), site.project);
    // sd.ini is read before the run so that the comparison afterwards catches any write, even an
    // identical rewrite of its values.
    const QByteArray iniBefore = site.folder.read(QStringLiteral("sd.ini"));
    const CliResult r = runCli(site.home(args));
    QCOMPARE(r.exitCode, 2);
    QVERIFY2(r.err.contains(QStringLiteral("sendora-cli --help")), qPrintable(r.err));
    QCOMPARE(site.server.requestCount(), 0);
    // Bad input changes nothing.
    QCOMPARE(site.folder.read(QStringLiteral("sd.ini")), iniBefore);
    QCOMPARE(site.reportEntries(), 0);
}

void TestCli::submitSucceeds()
{
    Site site;
    // Without a key the endpoint is not sent to at all, as noKeyFailsBeforeSending shows, so this
    // test needs one.
    site.giveKey();
    const CliResult r = runCli(site.home({QStringLiteral("submit"), site.project}));
    QVERIFY2(r.exitCode == 0, qPrintable(r.out + r.err));
    // Only the ticked global endpoint was asked, with the key.
    const QList<HttpTestServer::Received> received = site.server.received();
    QCOMPARE(received.size(), 1);
    QCOMPARE(received.first().path,
             "/e1/indexnow?url=https%3a%2f%2fwww.example.com%2f&key=" + kKey.toUtf8());
    // One line per result when the output is no terminal.
    QVERIFY2(r.out.contains(QStringLiteral("OK\t200\tIndexNow (global endpoint)\t")), qPrintable(r.out));
    // The status report went into the project file, the formatted report into Reports.
    int code = 0;
    // The run leaves exactly one status entry, and its error code is the HTTP status 200 that
    // endpoint 1 answered.
    QCOMPARE(site.reportEntries(&code), 1);
    QCOMPARE(code, 200);
    QStringList rtf;
    // The search descends into subfolders of Reports, because the test does not fix where below
    // Reports the report file goes.
    QDirIterator it(site.folder.filePath(QStringLiteral("Reports")), {QStringLiteral("*.rtf")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        rtf << it.next();
    QCOMPARE(rtf.size(), 1);
    // The output must name the report with native separators, so on Windows the path printed
    // differs from the one QDirIterator returns.
    QVERIFY2(r.out.contains(QDir::toNativeSeparators(rtf.first())), qPrintable(r.out));
    QVERIFY2(!rtf.isEmpty(), qPrintable(r.out + r.err));
}

// Two IndexNow endpoints asked for: the first is sent to, the second is left out (the
// first shares each URL with it), and the first one's refusal fails the run.
void TestCli::oneFailureGivesOne()
{
    Site site;
    site.giveKey();
    // Now both endpoints answer 429. Endpoint 2 is never asked, so only endpoint 1's refusal can
    // decide the result.
    site.server.setReply("/e1/indexnow", HttpTestServer::Reply::withStatus(429, "Too Many Requests"));
    // --services takes a comma-separated list of service names for this run only.
    const CliResult r = runCli(site.home({QStringLiteral("submit"), site.project, QStringLiteral("--json"),
                                          QStringLiteral("--services"),
                                          QStringLiteral("IndexNow (global endpoint),Microsoft Bing (IndexNow)")}));
    // Exit code 1 means a service failed, which keeps it apart from exit code 2 for a bad command
    // line.
    QCOMPARE(r.exitCode, 1);
    // One request and not two: the second service in the list was left out.
    QCOMPARE(site.server.requestCount(), 1);
    // Every line is a JSON object.
    const QStringList lines = r.out.split(u'\n', Qt::SkipEmptyParts);
    QMap<QString, QJsonObject> results;
    QMap<QString, QJsonObject> notSent;
    QJsonObject summary;
    for (const QString& line : lines) {
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(line.toUtf8(), &error);
        QVERIFY2(error.error == QJsonParseError::NoError && doc.isObject(), qPrintable(line));
        const QJsonObject o = doc.object();
        if (o.value(QStringLiteral("type")) == QStringLiteral("result"))
            results.insert(o.value(QStringLiteral("service")).toString(), o);
        else if (o.value(QStringLiteral("type")) == QStringLiteral("notSent"))
            notSent.insert(o.value(QStringLiteral("service")).toString(), o);
        else if (o.value(QStringLiteral("type")) == QStringLiteral("summary"))
            summary = o;
    }
    QCOMPARE(results.keys(), QStringList { QStringLiteral("IndexNow (global endpoint)") });
    const QJsonObject global = results.value(QStringLiteral("IndexNow (global endpoint)"));
    QCOMPARE(global.value(QStringLiteral("success")).toBool(), false);
    // The message comes from the 429 answer, and only its opening words are fixed.
    QVERIFY(global.value(QStringLiteral("message")).toString().startsWith(QStringLiteral("Too many requests")));
    QCOMPARE(notSent.keys(), QStringList { QStringLiteral("Microsoft Bing (IndexNow)") });
    // failure is false here, so a service left out does not add to the failed count. That is why
    // the summary below reads 0 succeeded, 1 failed and 1 not sent.
    QCOMPARE(notSent.first().value(QStringLiteral("failure")).toBool(), false);
    QCOMPARE(summary.value(QStringLiteral("succeeded")).toInt(), 0);
    QCOMPARE(summary.value(QStringLiteral("failed")).toInt(), 1);
    QCOMPARE(summary.value(QStringLiteral("notSent")).toInt(), 1);
    // Only the service that was sent leaves a status entry.
    QCOMPARE(site.reportEntries(), 1);
    // A date names its moment: local time with its offset from UTC.
    const QString date = global.value(QStringLiteral("date")).toString();
    const QDateTime moment = QDateTime::fromString(date, Qt::ISODate);
    // The pattern requires whole seconds and either Z or an offset written as ±hh:mm, so
    // fractional seconds or an offset without its colon fail the check.
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d(Z|[+-]\\d\\d:\\d\\d)$"))
                 .match(date).hasMatch(),
             qPrintable(date));
    QVERIFY(moment.isValid());
    // The parsed moment must lie within 120 s of now in UTC. An offset that is wrong by whole
    // hours therefore fails the check, even though the text matches the pattern.
    QVERIFY(qAbs(moment.secsTo(QDateTime::currentDateTimeUtc())) < 120);

    // The user's ticks are as before: only the global endpoint.
    const CliResult list = runCli(site.home({QStringLiteral("services"), QStringLiteral("--automatic"), QStringLiteral("--json")}));
    QCOMPARE(list.exitCode, 0);
    for (const QString& line : list.out.split(u'\n', Qt::SkipEmptyParts)) {
        const QJsonObject o = QJsonDocument::fromJson(line.toUtf8()).object();
        // For every listed service, ticked must be true exactly when its number is 1.
        QCOMPARE(o.value(QStringLiteral("ticked")).toBool(), o.value(QStringLiteral("nr")).toInt() == 1);
    }
}

void TestCli::dryRunSendsNothing()
{
    Site site;
    site.giveKey();
    // The project file's bytes are read before and after the run, so any write to the status
    // report during a dry run would show.
    const QByteArray projectBefore = [&] { QFile f(site.project); f.open(QIODevice::ReadOnly); return f.readAll(); }();
    // The word automatic is accepted as the value of --services.
    const CliResult r = runCli(site.home({QStringLiteral("submit"), site.project, QStringLiteral("--dry-run"),
                                          QStringLiteral("--services"), QStringLiteral("automatic")}));
    QVERIFY2(r.exitCode == 0, qPrintable(r.out + r.err));
    QCOMPARE(site.server.requestCount(), 0);
    QVERIFY2(r.out.contains(QStringLiteral("GET ") + site.server.url(QStringLiteral("/e1/indexnow?url=https%3a%2f%2fwww.example.com%2f&key=")) + kKey),
             qPrintable(r.out));
    const QByteArray projectAfter = [&] { QFile f(site.project); f.open(QIODevice::ReadOnly); return f.readAll(); }();
    QCOMPARE(projectAfter, projectBefore);

    // Without --services the stored ticks apply, so only endpoint 1 is planned.
    const CliResult json = runCli(site.home({QStringLiteral("submit"), site.project, QStringLiteral("--dry-run"), QStringLiteral("--json")}));
    QCOMPARE(json.exitCode, 0);
    QCOMPARE(site.server.requestCount(), 0);
    const QStringList lines = json.out.split(u'\n', Qt::SkipEmptyParts);
    // A single line means a JSON dry run prints its request lines and no summary line.
    QCOMPARE(lines.size(), 1);
    const QJsonObject request = QJsonDocument::fromJson(lines.first().toUtf8()).object();
    QCOMPARE(request.value(QStringLiteral("type")).toString(), QStringLiteral("request"));
    QCOMPARE(request.value(QStringLiteral("method")).toString(), QStringLiteral("GET"));
}

// A service that cannot be sent is named with its reason and fails the run, but it is
// no job: nothing is recorded for it.
void TestCli::noKeyFailsBeforeSending()
{
    Site site;
    const CliResult r = runCli(site.home({QStringLiteral("submit"), site.project}));
    QCOMPARE(r.exitCode, 1);
    QCOMPARE(site.server.requestCount(), 0);
    // The form is service name, then "Not sent:", then the reason naming the host.
    QVERIFY2(r.err.contains(QStringLiteral("IndexNow (global endpoint): Not sent: the host www.example.com has no IndexNow key")),
             qPrintable(r.err));
    // The message also gives the exact command that would create the missing key.
    QVERIFY2(r.err.contains(QStringLiteral("sendora-cli indexnow key www.example.com --generate")), qPrintable(r.err));
    QCOMPARE(site.reportEntries(), 0);

    // A dry run fails with exit code 1 for the same reason, and its first JSON line names the
    // service as notSent.
    const CliResult dry = runCli(site.home({QStringLiteral("submit"), site.project, QStringLiteral("--dry-run"), QStringLiteral("--json")}));
    QCOMPARE(dry.exitCode, 1);
    const QJsonObject notSent = QJsonDocument::fromJson(dry.out.split(u'\n', Qt::SkipEmptyParts).value(0).toUtf8()).object();
    QCOMPARE(notSent.value(QStringLiteral("type")).toString(), QStringLiteral("notSent"));
    QCOMPARE(notSent.value(QStringLiteral("service")).toString(), QStringLiteral("IndexNow (global endpoint)"));
}

// --quiet, as cron runs it: nothing on standard output; each failed service with its
// reason on standard error, and nothing about the ones that succeeded.
void TestCli::quietNamesOnlyFailures()
{
    Site site;
    site.giveKey();
    site.server.setReply("/e1/indexnow", HttpTestServer::Reply::withStatus(429, "Too Many Requests"));
    const CliResult r = runCli(site.home({QStringLiteral("submit"), site.project, QStringLiteral("--quiet")}));
    QCOMPARE(r.exitCode, 1);
    // The service was actually sent and refused, unlike the not-sent case above.
    QCOMPARE(site.server.requestCount(), 1);
    QCOMPARE(r.out, QString());
    // The comparison is exact, trailing newline included. Any extra line on standard error, such
    // as a summary or a success line, fails it.
    QCOMPARE(r.err, QStringLiteral("sendora-cli: Failed: IndexNow (global endpoint): Too many requests: the engine "
                                   "limits how often you submit. Try again later, and do not resend unchanged URLs.\n"));
    // The same Site is reused, so the key from giveKey is still in place and only the reply
    // changes.
    site.server.setReply("/e1/indexnow", HttpTestServer::Reply::withStatus(200, "OK"));

    // Quiet and all well: no output at all.
    const CliResult calm = runCli(site.home({QStringLiteral("submit"), site.project, QStringLiteral("--quiet")}));
    QVERIFY2(calm.exitCode == 0, qPrintable(calm.err));
    QCOMPARE(calm.out, QString());
    QCOMPARE(calm.err, QString());
}

// A person at a terminal sees the progress bar and, at the end, each failed service with
// its reason, not only the counts. script(1) gives the command a terminal.
void TestCli::failuresNamedOnATerminal()
{
    // script(1) runs the tool under a pseudo-terminal, so the tool sees a terminal on its output.
    const QString script = QStandardPaths::findExecutable(QStringLiteral("script"));
    if (script.isEmpty())
        QSKIP("script(1) is not installed");
    Site site;
    site.giveKey();
    site.server.setReply("/e1/indexnow", HttpTestServer::Reply::withStatus(429, "Too Many Requests"));
    // Wraps text in single quotes for the shell, turning each quote inside it into '\''. For
    // example, it's becomes 'it'\''s', so paths with spaces or quotes arrive as one argument.
    const auto quoted = [](const QString& text) -> QString { return u'\'' + QString(text).replace(u'\'', QStringLiteral("'\\''")) + u'\''; };
    // script -c takes one command line for the shell, so the executable, the folder and the
    // project are quoted and joined into a single string.
    const QString command = quoted(QString::fromLocal8Bit(qgetenv("SENDORA_CLI"))) + QStringLiteral(" --home ")
        + quoted(site.folder.path()) + QStringLiteral(" submit ") + quoted(site.project);
    QProcess process;
    // -q keeps script's own messages out of the output, -e makes it exit with the tool's exit
    // code, and /dev/null as the typescript file means no log file is written.
    process.start(script, {QStringLiteral("-qec"), command, QStringLiteral("/dev/null")});
    QVERIFY(process.waitForFinished(60000));
    const QString shown = QString::fromUtf8(process.readAllStandardOutput());
    QCOMPARE(process.exitCode(), 1);
    // "] 1/1" is the end of the progress bar once the only job has finished.
    QVERIFY2(shown.contains(QStringLiteral("] 1/1")), qPrintable(shown));
    QVERIFY2(shown.contains(QStringLiteral("Failed: IndexNow (global endpoint): Too many requests")), qPrintable(shown));
    // The counts still appear, after the named failure.
    QVERIFY2(shown.contains(QStringLiteral("0 succeeded, 1 failed.")), qPrintable(shown));
}

void TestCli::reportNotWritten_data()
{
    QTest::addColumn<bool>("json");
    QTest::newRow("text") << false;
    QTest::newRow("json") << true;
}

// The submission itself succeeds, but the formatted report cannot be written (a file
// stands where the report folder should be): the run fails, and says why.
void TestCli::reportNotWritten()
{
    QFETCH(bool, json);
    Site site;
    site.giveKey();
    // Reports is removed and an empty file is created at its path, so the tool cannot create any
    // folder below it.
    const QString reports = site.folder.filePath(QStringLiteral("Reports"));
    QDir(reports).removeRecursively();
    QFile blocker(reports);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QStringList args { QStringLiteral("submit"), site.project };
    if (json)
        args << QStringLiteral("--json");
    const CliResult r = runCli(site.home(args));
    QVERIFY2(r.exitCode == 1, qPrintable(r.out + r.err));
    // The submission itself went out and was recorded; only writing the formatted report failed,
    // yet that alone makes the exit code 1.
    QCOMPARE(site.server.requestCount(), 1);
    QCOMPARE(site.reportEntries(), 1);
    // The reason names the path with a slash appended, so it ends in Reports/.
    const QString reason = QStringLiteral("The report folder below %1 cannot be created.").arg(reports + u'/');
    // Said in plain words, not as the window's error number.
    QVERIFY2(!r.err.contains(QStringLiteral("0012209")), qPrintable(r.err));
    if (json) {
        const QStringList lines = r.out.split(u'\n', Qt::SkipEmptyParts);
        // The summary is the last JSON line. Its report is null and its reportError carries the
        // same reason as in the text form.
        const QJsonObject summary = QJsonDocument::fromJson(lines.last().toUtf8()).object();
        QCOMPARE(summary.value(QStringLiteral("type")).toString(), QStringLiteral("summary"));
        QVERIFY(summary.value(QStringLiteral("report")).isNull());
        QCOMPARE(summary.value(QStringLiteral("reportError")).toString(), reason);
    } else {
        QVERIFY2(r.err.contains(QStringLiteral("The report of the run could not be written: ") + reason), qPrintable(r.err));
        // With no report written, the text output has no line pointing at one.
        QVERIFY2(!r.out.contains(QStringLiteral("Report:")), qPrintable(r.out));
    }
}

void TestCli::lockedProgramFolder()
{
    Site site;
    site.giveKey();
    // The window of the same folder holds it.
    SingleInstance window(SingleInstance::keyFor(
        SingleInstance::defaultTitle(QString::fromLocal8Bit(qgetenv("SENDORA_EXECUTABLE"))), site.folder.path()));
    // First means no one else held the key, so the refusal below is caused by this claim.
    QCOMPARE(window.claim(), SingleInstance::Role::First);
    // The tool must refuse within 8 s rather than wait for the lock to be released.
    QElapsedTimer timer;
    timer.start();
    const CliResult r = runCli(site.home({QStringLiteral("submit"), site.project}));
    QVERIFY2(r.exitCode == 1, qPrintable(r.out + r.err));
    QVERIFY2(r.err.contains(QStringLiteral("Sendora is running on the program folder")), qPrintable(r.err));
    QVERIFY2(timer.elapsed() < 8000, "the command-line submitter waited for the lock");
    // A refused run asks no endpoint and records nothing in the project.
    QCOMPARE(site.server.requestCount(), 0);
    QCOMPARE(site.reportEntries(), 0);
}

// While it submits, sendora-cli holds the program folder: the window can tell (it asks
// the same key), and a second sendora-cli is refused at once.
void TestCli::folderHeldWhileSubmitting()
{
    Site site;
    site.giveKey();
    HttpTestServer::Reply slow = HttpTestServer::Reply::withStatus(200, "OK");
    // The 2500 ms delay keeps the first tool inside its submission long enough for the probe and
    // the second run to see the folder held.
    slow.delayMs = 2500;
    site.server.setReply("/e1/indexnow", slow);
    // The probe uses the command-line key, not the window's, and only asks whether it is held
    // without claiming it.
    const SingleInstance probe(SingleInstance::commandLineKeyFor(site.folder.path()));
    // Before the run, nothing holds the key. Without this, a true answer later would prove
    // nothing.
    QVERIFY(!probe.isHeldByAnother());

    QProcess submit;
    submit.start(QString::fromLocal8Bit(qgetenv("SENDORA_CLI")), site.home({QStringLiteral("submit"), site.project}));
    QVERIFY(submit.waitForStarted());
    // Once the server has counted a request, the tool is waiting on the delayed reply and so is in
    // the middle of submitting. The wait gives up after 20 s.
    QVERIFY(QTest::qWaitFor([&] { return site.server.requestCount() > 0; }, 20000));
    QVERIFY(probe.isHeldByAnother());
    // Even a services listing is refused while another run holds the folder.
    const CliResult second = runCli(site.home({QStringLiteral("services")}));
    QCOMPARE(second.exitCode, 1);
    QVERIFY2(second.err.contains(QStringLiteral("Another sendora-cli is working on the program folder")), qPrintable(second.err));

    QVERIFY(submit.waitForFinished(30000));
    QCOMPARE(submit.exitCode(), 0);
    // After a clean exit the key is free again.
    QVERIFY(!probe.isHeldByAnother());
}

// A --home or SENDORA_HOME that does not exist is most likely a typo: refused, and nothing
// is created, unless --init asks for a new program folder.
void TestCli::missingHomeNeedsInit()
{
    // parent exists but typo does not, so only the last part of the path is missing.
    TestFolder parent;
    const QString typo = parent.filePath(QStringLiteral("sendora-hom"));
    const CliResult option = runCli({QStringLiteral("--home"), typo, QStringLiteral("services")});
    QCOMPARE(option.exitCode, 1);
    // The message names the missing folder and points at --init.
    QVERIFY2(option.err.contains(QStringLiteral("The program folder %1 does not exist.").arg(typo)), qPrintable(option.err));
    QVERIFY2(option.err.contains(QStringLiteral("--init")), qPrintable(option.err));
    // Nothing is created on refusal, not even an empty folder.
    QVERIFY(!QFileInfo::exists(typo));

    QProcessEnvironment environment;
    environment.insert(QStringLiteral("SENDORA_HOME"), typo);
    // A path from SENDORA_HOME follows the same rule as --home.
    const CliResult variable = runCli({QStringLiteral("services")}, environment);
    QCOMPARE(variable.exitCode, 1);
    QVERIFY(!QFileInfo::exists(typo));

    const CliResult made = runCli({QStringLiteral("--home"), typo, QStringLiteral("--init"), QStringLiteral("services"),
                                   QStringLiteral("--automatic")});
    QVERIFY2(made.exitCode == 0, qPrintable(made.err));
    // --init seeds the new folder, including DATEN/services.db, and the command given with it
    // still runs.
    QVERIFY(QFileInfo(typo + QStringLiteral("/DATEN/services.db")).isFile());
    QVERIFY(made.out.contains(QStringLiteral("IndexNow")));
    // Once made, the folder needs no --init.
    QCOMPARE(runCli({QStringLiteral("--home"), typo, QStringLiteral("services")}).exitCode, 0);
}

void TestCli::services()
{
    Site site;
    // --automatic lists only services that can be sent automatically, one JSON object per line.
    const CliResult r = runCli(site.home({QStringLiteral("services"), QStringLiteral("--automatic"), QStringLiteral("--json")}));
    QCOMPARE(r.exitCode, 0);
    QSet<int> numbers;
    for (const QString& line : r.out.split(u'\n', Qt::SkipEmptyParts)) {
        const QJsonObject o = QJsonDocument::fromJson(line.toUtf8()).object();
        QVERIFY2(o.value(QStringLiteral("automatic")).toBool(), qPrintable(line));
        numbers.insert(o.value(QStringLiteral("nr")).toInt());
    }
    // Numbers 1 to 8 must all appear; extra numbers above 9 would not fail this test.
    for (int nr = 1; nr <= 8; ++nr)
        QVERIFY(numbers.contains(nr));
    QVERIFY(!numbers.contains(9)); // Google Search Console is manual
}

void TestCli::indexNowKeyAndVerify()
{
    Site site;
    // Asked about a host with no key, the tool exits with 1 and suggests --generate.
    const CliResult none = runCli(site.home({QStringLiteral("indexnow"), QStringLiteral("key"), QStringLiteral("127.0.0.1")}));
    QCOMPARE(none.exitCode, 1);
    QVERIFY(none.err.contains(QStringLiteral("--generate")));

    const CliResult made = runCli(site.home({QStringLiteral("indexnow"), QStringLiteral("key"), QStringLiteral("127.0.0.1"), QStringLiteral("--generate")}));
    QCOMPARE(made.exitCode, 0);
    // A generated key is 32 lowercase hex digits, and the first such run in the output is taken as
    // the key.
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("([0-9a-f]{32})")).match(made.out);
    QVERIFY2(m.hasMatch(), qPrintable(made.out));
    const QString key = m.captured(1);
    // The key is stored in sd.ini under section IndexNow, with the host name as the entry name.
    IniFile ini(site.folder.filePath(QStringLiteral("sd.ini")));
    QVERIFY(ini.load());
    QCOMPARE(ini.readString(QStringLiteral("IndexNow"), QStringLiteral("127.0.0.1")), key);

    // Verify against the local server, on its port, in both states of the file.
    const QString host = site.server.url(QStringLiteral("/"));
    const CliResult missing = runCli(site.home({QStringLiteral("indexnow"), QStringLiteral("verify"), host}));
    QCOMPARE(missing.exitCode, 1);
    // Before the key file is served, the server answers 404, and verification fails with that
    // status in its output.
    QVERIFY2(missing.out.contains(QStringLiteral("404")), qPrintable(missing.out));
    // The key file is served at /<key>.txt with the key as its body.
    site.server.setReply("/" + key.toUtf8() + ".txt", HttpTestServer::Reply::ok(key.toUtf8(), "text/plain"));
    const CliResult good = runCli(site.home({QStringLiteral("indexnow"), QStringLiteral("verify"), host}));
    QVERIFY2(good.exitCode == 0, qPrintable(good.out + good.err));

    // Given the site's address, the key file has its scheme and port, as in the window.
    const CliResult shown = runCli(site.home({QStringLiteral("indexnow"), QStringLiteral("key"), host}));
    QCOMPARE(shown.exitCode, 0);
    QVERIFY2(shown.out.contains(site.server.url(QStringLiteral("/%1.txt").arg(key))), qPrintable(shown.out));
    const CliResult bare = runCli(site.home({QStringLiteral("indexnow"), QStringLiteral("key"), QStringLiteral("127.0.0.1")}));
    // Given a bare host, the location defaults to https with no port.
    QVERIFY2(bare.out.contains(QStringLiteral("https://127.0.0.1/%1.txt").arg(key)), qPrintable(bare.out));

    // A location below the root does not cover the site's address: refused.
    const QString below = site.server.url(QStringLiteral("/keys/%1.txt").arg(key));
    site.server.setReply("/keys/" + key.toUtf8() + ".txt", HttpTestServer::Reply::ok(key.toUtf8(), "text/plain"));
    // Setting a location for an existing key needs no --generate and succeeds.
    QCOMPARE(runCli(site.home({QStringLiteral("indexnow"), QStringLiteral("key"), QStringLiteral("127.0.0.1"),
                               QStringLiteral("--location"), below})).exitCode, 0);
    // The site's address is at the root, but the key file is in /keys/, so verification fails even
    // though the file is found.
    const CliResult notCovering = runCli(site.home({QStringLiteral("indexnow"), QStringLiteral("verify"), host}));
    QCOMPARE(notCovering.exitCode, 1);
    QVERIFY2(notCovering.out.contains(QStringLiteral("validates only addresses below that folder")), qPrintable(notCovering.out));

    // Replacing the key needs --force; the old location goes with the old key.
    const CliResult refused = runCli(site.home({QStringLiteral("indexnow"), QStringLiteral("key"), QStringLiteral("127.0.0.1"),
                                                QStringLiteral("--generate")}));
    // Without --force, an existing key is kept: the run fails, and sd.ini, reloaded below, still
    // holds the old key.
    QCOMPARE(refused.exitCode, 1);
    QVERIFY2(refused.err.contains(QStringLiteral("--force")), qPrintable(refused.err));
    QVERIFY(ini.load());
    QCOMPARE(ini.readString(QStringLiteral("IndexNow"), QStringLiteral("127.0.0.1")), key);
    const CliResult replaced = runCli(site.home({QStringLiteral("indexnow"), QStringLiteral("key"), QStringLiteral("127.0.0.1"),
                                                 QStringLiteral("--generate"), QStringLiteral("--force")}));
    QCOMPARE(replaced.exitCode, 0);
    QVERIFY(ini.load());
    const QString newKey = ini.readString(QStringLiteral("IndexNow"), QStringLiteral("127.0.0.1"));
    QVERIFY(newKey != key);
    // The location below /keys/ belonged to the old key. The new key falls back to the root
    // location with https.
    QVERIFY2(!replaced.out.contains(QStringLiteral("/keys/")), qPrintable(replaced.out));
    QVERIFY2(replaced.out.contains(QStringLiteral("https://127.0.0.1/%1.txt").arg(newKey)), qPrintable(replaced.out));
}

void TestCli::helpInTheUsersLanguage()
{
    Site site;
    // No --home and no language in the environment set by the test, so this run shows the default
    // English help.
    const CliResult english = runCli({QStringLiteral("--help")});
    QCOMPARE(english.exitCode, 0);
    QVERIFY(english.out.contains(QStringLiteral("Exit codes")));

    // All three variables are set, so whichever one the tool reads, it finds German.
    QProcessEnvironment german;
    german.insert(QStringLiteral("LANGUAGE"), QStringLiteral("de"));
    german.insert(QStringLiteral("LC_ALL"), QStringLiteral("de_DE.UTF-8"));
    german.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
    const CliResult de = runCli({QStringLiteral("--help")}, german);
    QCOMPARE(de.exitCode, 0);
    QVERIFY2(de.out.contains(QStringLiteral("Rückgabewerte")), qPrintable(de.out));

    // The language chosen in Sendora wins over the environment.
    IniFile ini(site.folder.filePath(QStringLiteral("sd.ini")));
    ini.load();
    // The language setting lives in this program folder's sd.ini. That is why the next run passes
    // --home, while the two runs above do not.
    ini.writeInteger(QStringLiteral("Sdt"), QStringLiteral("IDUISprache"), 3);
    QVERIFY(ini.save());
    const CliResult fr = runCli(site.home({QStringLiteral("--help")}), german);
    // The test expects French help text from the stored choice, even though the environment asks
    // for German.
    QVERIFY2(fr.out.contains(QStringLiteral("Codes de sortie")), qPrintable(fr.out));
}

void TestCli::checkPages_data()
{
    // Each row gives a page path on the check server, the exit code expected, and pairs of check
    // id and outcome that must appear in the JSON.
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("expected"); // "id outcome" of the checks that matter
    // Every page of the site is on plain http, so "https" fails on each one that is read.
    QTest::newRow("noindex by meta") << "/noindex-meta" << 1 << QStringList { "robots-meta failed", "x-robots-tag passed" };
    QTest::newRow("noindex by header") << "/noindex-header" << 1 << QStringList { "x-robots-tag failed", "robots-meta passed" };
    QTest::newRow("refused by robots.txt") << "/private/page" << 1 << QStringList { "robots-txt failed" };
    QTest::newRow("canonical elsewhere") << "/canonical-elsewhere" << 1 << QStringList { "canonical failed" };
    // The chain starting at /r1 ends on plain http. The redirect count draws a warning, https
    // fails, and the final status still passes.
    QTest::newRow("three redirects ending on http") << "/r1" << 1 << QStringList { "redirects warning", "https failed", "status passed" };
    QTest::newRow("700 px title") << "/wide-title" << 1 << QStringList { "title-width warning", "description-length passed" };
    QTest::newRow("300-character description") << "/long-description" << 1 << QStringList { "description-length warning" };
    QTest::newRow("missing og:image") << "/no-og-image" << 1 << QStringList { "og-image warning", "og-title passed" };
    QTest::newRow("broken JSON-LD") << "/broken-jsonld" << 1 << QStringList { "json-ld failed" };
    QTest::newRow("SVG title in the body") << "/svg-title" << 1 << QStringList { "title-width passed", "h1 passed" };
    // A page that passes everything else still exits with 1, because the https check fails.
    QTest::newRow("good page") << "/good" << 1 << QStringList { "og-image passed", "hreflang passed", "sitemap passed", "https failed" };
    QTest::newRow("binary reply") << "/binary" << 1 << QStringList { "content-type failed" };
    QTest::newRow("redirect loop") << "/loop-a" << 1 << QStringList { "redirects failed" };
}

void TestCli::checkPages()
{
    QFETCH(QString, path);
    QFETCH(int, exitCode);
    QFETCH(QStringList, expected);
    Site site;
    // CheckSite serves the pages to be checked. Site only provides the program folder for --home.
    CheckSite pages;
    // With --json, the whole output must parse as one JSON object, not one object per line.
    const CliResult r = runCli(site.home({ QStringLiteral("check"), pages.url(path), QStringLiteral("--json") }));
    QCOMPARE(r.exitCode, exitCode);
    QJsonParseError error;
    const QJsonObject object = QJsonDocument::fromJson(r.out.toUtf8(), &error).object();
    QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(r.out + r.err));
    QCOMPARE(object.value(QStringLiteral("url")).toString(), pages.url(path));
    // The failed flag must agree with the exit code: true exactly when the code is not 0.
    QCOMPARE(object.value(QStringLiteral("failed")).toBool(), exitCode != 0);
    QHash<QString, QString> outcomes;
    // Outcomes are collected by check id. Every check must also carry a non-empty name and
    // message.
    for (const QJsonValue& v : object.value(QStringLiteral("checks")).toArray()) {
        const QJsonObject check = v.toObject();
        outcomes.insert(check.value(QStringLiteral("id")).toString(), check.value(QStringLiteral("outcome")).toString());
        QVERIFY(!check.value(QStringLiteral("message")).toString().isEmpty());
        QVERIFY(!check.value(QStringLiteral("name")).toString().isEmpty());
    }
    // Each expected pair is split at the space. A check id missing from the output gives an empty
    // outcome and fails the comparison.
    for (const QString& line : expected) {
        const QStringList parts = line.split(u' ');
        QVERIFY2(outcomes.value(parts.at(0)) == parts.at(1), qPrintable(line + QStringLiteral(" in ") + r.out));
    }
    // The classic rating of a page that was read is the window's: the same rules on the
    // same title, keywords and description.
    if (outcomes.contains(QStringLiteral("title-width"))) {
        const QJsonArray elements = object.value(QStringLiteral("classic")).toObject().value(QStringLiteral("elements")).toArray();
        QCOMPARE(elements.size(), 4);
        // The expected rating is computed in this process from the same title, with empty keywords
        // and description. This ties the tool's rating to SiteEvaluation's rules.
        const SiteEvaluation::Result expectedRating = SiteEvaluation::evaluate(
            QStringLiteral("Garden tools and seeds for every season | Example Shop"), QString(),
            QString(), -1, QLocale());
        // The wide-title page has a different title, so its first element cannot match the rating
        // computed from the shared title.
        if (path != QLatin1String("/wide-title")) {
            QCOMPARE(elements.at(0).toObject().value(QStringLiteral("score")).toInt(), expectedRating.elements.at(0).score);
            QCOMPARE(elements.at(0).toObject().value(QStringLiteral("rating")).toString(), expectedRating.elements.at(0).rating);
        }
        // The fourth element is expected to be rated OK on every page that was read.
        QCOMPARE(elements.at(3).toObject().value(QStringLiteral("rating")).toString(), QStringLiteral("OK"));
    } else {
        // A page that was not read has no classic rating. The /r1 chain is let off, so this line
        // does not decide whether it has one.
        QVERIFY(!object.contains(QStringLiteral("classic")) || path == QLatin1String("/r1"));
    }
}

void TestCli::checkInWords()
{
    Site site;
    CheckSite pages;
    QProcessEnvironment german;
    german.insert(QStringLiteral("LANGUAGE"), QStringLiteral("de"));
    german.insert(QStringLiteral("LC_ALL"), QStringLiteral("de_DE.UTF-8"));
    german.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
    // Text output, no --home, and a German environment: the words of the report must follow the
    // environment's language.
    const CliResult r = runCli({ QStringLiteral("check"), pages.url(QStringLiteral("/noindex-meta")) }, german);
    QCOMPARE(r.exitCode, 1);
    // The phrases cover the heading, a section name, one failed check with its reason, and the
    // advice given for it.
    for (const char* text : { "Klassische Bewertung von", "Heutige Prüfungen", "Indexierbarkeit",
                              "[Nicht bestanden] Robots-Meta-Tags: Ein Robots-Meta-Tag verbietet die Indexierung: robots.",
                              "Entfernen Sie \"noindex\"" })
        QVERIFY2(r.out.contains(QString::fromUtf8(text)), qPrintable(r.out));
}

void TestCli::formExplainsItsChoices()
{
    // A page of the local server with a search box, a form with a link back and a
    // captcha, and one that is no submission form at all.
    Site site;
    // The page holds a search form first and the submission form second. The field labels give the
    // tool its clues: title, address, link back, security code and email.
    site.server.setReply("/add", HttpTestServer::Reply::ok(
        "<!DOCTYPE html><html lang=\"en\"><body>"
        "<form action=\"/find\" role=\"search\"><input type=\"search\" name=\"q\"></form>"
        "<form action=\"/save\" method=\"post\">"
        "<label>Site title <input name=\"f1\"></label>"
        "<label>Website URL <input name=\"f2\"></label>"
        "<label>Reciprocal link <input name=\"f3\"></label>"
        "<label>Security code <input name=\"f4\"></label>"
        "<label>Your email <input name=\"f5\"></label>"
        "</form></body></html>"));
    // A page whose only form is a message box, so no field in it would be filled.
    site.server.setReply("/contact", HttpTestServer::Reply::ok(
        "<html><body><form><label>Message <textarea name=\"m\"></textarea></label></form></body></html>"));
    // --project makes the tool fill values from the project saved by Site.
    const CliResult r = runCli(site.home({ QStringLiteral("form"), site.server.url(QStringLiteral("/add")),
                                           QStringLiteral("--project"), site.project,
                                           QStringLiteral("--json") }));
    QVERIFY2(r.exitCode == 0, qPrintable(r.out + r.err));
    const QJsonObject page = QJsonDocument::fromJson(r.out.toUtf8()).object();
    // chosen is counted from 1: the value 2 matches forms[1], the second form.
    QCOMPARE(page.value(QLatin1String("chosen")).toInt(), 2);
    const QJsonArray forms = page.value(QLatin1String("forms")).toArray();
    QCOMPARE(forms.size(), 2);
    QCOMPARE(forms[0].toObject().value(QLatin1String("kind")).toString(), QStringLiteral("search"));
    QHash<QString, QJsonObject> fields;
    // Fields of the chosen form are looked up by their name attribute.
    for (const QJsonValue& v : forms[1].toObject().value(QLatin1String("fields")).toArray())
        fields.insert(v.toObject().value(QLatin1String("name")).toString(), v.toObject());
    // detail 1 takes the project's title and detail 2 its address, as saved by Site.
    QCOMPARE(fields.value(QStringLiteral("f1")).value(QLatin1String("detail")).toInt(), 1);
    QCOMPARE(fields.value(QStringLiteral("f1")).value(QLatin1String("value")).toString(), QStringLiteral("My Site"));
    QCOMPARE(fields.value(QStringLiteral("f2")).value(QLatin1String("detail")).toInt(), 2);
    QCOMPARE(fields.value(QStringLiteral("f2")).value(QLatin1String("value")).toString(),
             QStringLiteral("https://www.example.com/"));
    // detail 0 marks a field that is left empty, here with a reason mentioning the link back.
    QCOMPARE(fields.value(QStringLiteral("f3")).value(QLatin1String("detail")).toInt(), 0);
    QVERIFY(fields.value(QStringLiteral("f3")).value(QLatin1String("reason")).toString().contains(QLatin1String("link back")));
    // The security code field is also left with detail 0.
    QCOMPARE(fields.value(QStringLiteral("f4")).value(QLatin1String("detail")).toInt(), 0);
    QCOMPARE(fields.value(QStringLiteral("f5")).value(QLatin1String("detail")).toInt(), 15);
    // The webmaster's address is empty in the project: no value for it.
    QVERIFY(!fields.value(QStringLiteral("f5")).contains(QLatin1String("value")));

    // In words, from a file; a page without a submission form fails.
    const QString file = QString::fromLocal8Bit(qgetenv("SENDORA_FIXTURES")) + QStringLiteral("/forms/08-three-forms.html");
    const CliResult words = runCli(site.home({ QStringLiteral("form"), file }));
    QVERIFY2(words.exitCode == 0, qPrintable(words.out + words.err));
    // In this fixture the third form is the one chosen, and its action is shown after the arrow.
    QVERIFY2(words.out.contains(QStringLiteral("Form 3 (submission form) -> /add")), qPrintable(words.out));
    QVERIFY(words.out.contains(QStringLiteral("never filled: a password")));
    // A page with no form worth filling makes the run fail with exit code 1, and the output says
    // why.
    const CliResult none = runCli(site.home({ QStringLiteral("form"), site.server.url(QStringLiteral("/contact")) }));
    QCOMPARE(none.exitCode, 1);
    QVERIFY(none.out.contains(QStringLiteral("nothing would be filled")));
}

// The main function runs the tests without a GUI application, which is all these tests need: the
// tool runs as a separate process, and the server and the waits in the test use the event loop.
QTEST_GUILESS_MAIN(TestCli)
#include "tst_Cli.moc"
