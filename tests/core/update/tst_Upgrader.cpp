/*
 * Runs the upgrader executable, whose path comes from an environment variable, in a temporary
 * folder holding shell scripts that write their version to a marker file when started. The tests
 * check that it waits for a given process to end, moves the new file over the old one so that it
 * is executable, starts the result, and writes "ok" or "failed" with a reason to a result file.
 * UpgradeResult reads that file at the next start, shows one error message for a failure, and
 * deletes it so the report is given once. When replacement fails the old file stays and is still
 * started; wrong arguments give exit code 2 and a usage line and touch nothing.
 */
#include "core/update/UpgradeResult.h"
#include "support/ScriptedMessages.h"
#include "support/TestFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>

#include <unistd.h>

namespace {

// A stand-in for the program: it records that it ran, with which contents, and ends.
QByteArray program(const QByteArray& version, const QString& marker = QStringLiteral("started.txt"))
{
    // The marker path is single-quoted so spaces survive; a relative marker lands in whatever
    // working directory the script is started in.
    return "#!/bin/sh\necho " + version + " > '" + QFile::encodeName(marker) + "'\n";
}

QString upgrader()
{
    // An empty value makes process.start fail, so waitForStarted returns false.
    return qEnvironmentVariable("SENDORA_UPGRADER");
}

// Runs the upgrader in folder and waits for it (it becomes the started program).
bool runUpgrader(QProcess& process, const TestFolder& folder, const QStringList& arguments)
{
    // Relative paths in the arguments, such as Updates/sendora, resolve against the folder.
    process.setWorkingDirectory(folder.path());
    process.start(upgrader(), arguments);
    // Returns once the process has started or after ten seconds; callers wait for its end
    // themselves.
    return process.waitForStarted(10000);
}

} // namespace

class TestUpgrader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void waitsReplacesAndStarts();
    void nextStartReportsTheResult_data();
    void nextStartReportsTheResult();
    void keepsOldFileWhenReplacementFails_data();
    void keepsOldFileWhenReplacementFails();
    void refusesWrongArguments_data();
    void refusesWrongArguments();
};

void TestUpgrader::waitsReplacesAndStarts()
{
    TestFolder folder;
    const QString executable = folder.write(QStringLiteral("sendora"), program("old"));
    // The old file is executable by its owner only; the new one below keeps default permissions,
    // so the upgrader has to make the replacement executable itself.
    QFile::setPermissions(executable, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    folder.write(QStringLiteral("Updates/sendora"), program("new")); // unpacked without x bits

    QProcess running; // plays the program that is still running
    // A sleeping process gives the upgrader a real pid to wait for; killing it plays the program
    // exiting.
    running.start(QStringLiteral("sleep"), { QStringLiteral("60") });
    QVERIFY(running.waitForStarted());

    QProcess process;
    // Arguments: the pid to wait for, the result file, then the file to replace, the new file and
    // the program to start, all relative to the folder.
    QVERIFY(runUpgrader(process, folder,
                        { QStringLiteral("--wait-pid"), QString::number(running.processId()),
                          QStringLiteral("--result"), QStringLiteral("Updates/result.txt"),
                          QStringLiteral("sendora"), QStringLiteral("Updates/sendora"),
                          QStringLiteral("sendora") }));
    // While the program runs, nothing is touched.
    QVERIFY(!process.waitForFinished(700));
    QCOMPARE(folder.read(QStringLiteral("sendora")), program("old"));

    // Once the watched process ends the upgrader goes on; waitForFinished reaps it so its pid no
    // longer exists.
    running.kill();
    QVERIFY(running.waitForFinished());
    QVERIFY(process.waitForFinished(20000));
    QCOMPARE(process.exitCode(), 0);

    // After success the new contents sit under the old name, the new file and the temporary
    // .upgrading file are gone, and the result file holds "ok".
    QCOMPARE(folder.read(QStringLiteral("sendora")), program("new"));
    QVERIFY(QFileInfo(executable).isExecutable());
    QCOMPARE(folder.read(QStringLiteral("started.txt")), QByteArray("new\n"));
    QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("Updates/sendora"))));
    QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("sendora.upgrading"))));
    QCOMPARE(folder.read(QStringLiteral("Updates/result.txt")), QByteArray("ok\n"));
}

// The next start reads what the upgrader left: a failure is told once, success silently.
void TestUpgrader::nextStartReportsTheResult_data()
{
    QTest::addColumn<bool>("replaceable");
    QTest::newRow("replaced") << true;
    QTest::newRow("not replaced") << false;
}

void TestUpgrader::nextStartReportsTheResult()
{
    QFETCH(bool, replaceable);
    TestFolder folder;
    const QString marker = folder.filePath(QStringLiteral("started.txt"));
    const QString executable = folder.write(QStringLiteral("sendora"), program("old", marker));
    QFile::setPermissions(executable, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (replaceable)
        folder.write(QStringLiteral("Updates/sendora"), program("new", marker));
    else // what stops the replacement: the new file is a folder
        QDir().mkpath(folder.filePath(QStringLiteral("Updates/sendora")));

    QProcess process;
    // Without --wait-pid the upgrader replaces at once; the result goes to UpgradeResult::path,
    // where the next start looks.
    QVERIFY(runUpgrader(process, folder,
                        { QStringLiteral("--result"), UpgradeResult::path(folder.path()),
                          QStringLiteral("sendora"), QStringLiteral("Updates/sendora"),
                          QStringLiteral("sendora") }));
    QVERIFY(process.waitForFinished(20000));
    QVERIFY(QFile::exists(marker)); // the program was started either way
    QVERIFY(QFile::exists(UpgradeResult::path(folder.path())));

    // ScriptedMessages records the messages that would be shown, so reportPending can be checked
    // without a GUI.
    ScriptedMessages messages;
    // reportPending returns true only when it reported a failure, and deletes the result file in
    // both cases.
    QCOMPARE(UpgradeResult::reportPending(folder.path()), !replaceable);
    QVERIFY(!QFile::exists(UpgradeResult::path(folder.path())));
    if (replaceable) {
        QVERIFY(messages.texts().isEmpty());
    } else {
        QCOMPARE(messages.shown().size(), 1);
        QCOMPARE(messages.shown().first().kind, Messages::Kind::Error);
        const QString text = messages.texts().first();
        // Paragraphs in the message are separated by \r\r; the text names the Updates folder and,
        // after "Details: ", the new file that could not be used.
        QVERIFY2(text.startsWith(QStringLiteral("The update of the program files could not be installed.\r\r"
                                                "Sendora! Special Edition is still running in its old version.")),
                 qPrintable(text));
        QVERIFY2(text.contains(folder.filePath(QStringLiteral("Updates"))), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("\r\rDetails: ")) && text.contains(QStringLiteral("Updates/sendora")),
                 qPrintable(text));
    }
    // Told once only.
    messages.clear();
    // With the result file gone, a second call reports nothing.
    QVERIFY(!UpgradeResult::reportPending(folder.path()));
    QVERIFY(messages.texts().isEmpty());
}

// Three ways replacement can fail: no new file, a folder in its place, or a directory the upgrader
// cannot write to.
void TestUpgrader::keepsOldFileWhenReplacementFails_data()
{
    QTest::addColumn<QString>("problem");
    QTest::newRow("new file missing") << QStringLiteral("missing");
    QTest::newRow("new file is a folder") << QStringLiteral("folder");
    QTest::newRow("folder not writable") << QStringLiteral("read-only");
}

void TestUpgrader::keepsOldFileWhenReplacementFails()
{
    QFETCH(QString, problem);
    // Directory permissions do not stop root, so for root the read-only case would not fail and is
    // skipped.
    if (problem == QLatin1String("read-only") && geteuid() == 0)
        QSKIP("permissions do not stop root");

    TestFolder folder;
    const QString bin = folder.filePath(QStringLiteral("bin"));
    const QString marker = folder.filePath(QStringLiteral("started.txt"));
    // The program sits in a bin subfolder while Updates sits beside it, so the new file and result
    // paths are passed absolute.
    const QString executable = folder.write(QStringLiteral("bin/sendora"), program("old", marker));
    QFile::setPermissions(executable, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (problem == QLatin1String("folder"))
        QDir().mkpath(folder.filePath(QStringLiteral("Updates/sendora")));
    else if (problem == QLatin1String("read-only"))
        folder.write(QStringLiteral("Updates/sendora"), program("new"));
    // Without write permission on bin nothing can be created, renamed or removed there, the
    // .upgrading file included.
    if (problem == QLatin1String("read-only"))
        QFile::setPermissions(bin, QFile::ReadOwner | QFile::ExeOwner);
    // Gives write access back even if a check below returns early.
    auto restore = qScopeGuard([&] {
        QFile::setPermissions(bin, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });

    QProcess process;
    process.setWorkingDirectory(bin);
    // Updates is created here because in the missing case nothing else creates it, and the result
    // file is written into it.
    QDir().mkpath(folder.filePath(QStringLiteral("Updates")));
    process.start(upgrader(),
                  { QStringLiteral("--result"), folder.filePath(QStringLiteral("Updates/result.txt")),
                    QStringLiteral("sendora"), folder.filePath(QStringLiteral("Updates/sendora")),
                    QStringLiteral("sendora") });
    QVERIFY(process.waitForFinished(20000));
    // The guard is dismissed and write access restored at once, before the checks.
    restore.dismiss();
    QFile::setPermissions(bin, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // The old file is byte for byte unchanged, it was still started, and the upgrader names the
    // problem on stderr.
    QCOMPARE(folder.read(QStringLiteral("bin/sendora")), program("old", marker));
    QCOMPARE(folder.read(QStringLiteral("started.txt")), QByteArray("old\n")); // still started
    QVERIFY(process.readAllStandardError().contains("keeping the old sendora"));
    // The result the program reads at its next start: failed, and the first problem.
    const QList<QByteArray> result = folder.read(QStringLiteral("Updates/result.txt")).split('\n');
    QCOMPARE(result.size(), 3);
    QCOMPARE(result[0], QByteArray("failed"));
    QVERIFY2(result[1].contains("Updates/sendora"), result[1].constData());
    QVERIFY(result[2].isEmpty());
    // No temporary .upgrading file is left behind in any failure case.
    QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("bin/sendora.upgrading"))));
}

// Too few arguments and a pid that is not a number must both be refused before anything happens.
void TestUpgrader::refusesWrongArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("none") << QStringList();
    QTest::newRow("two") << QStringList { QStringLiteral("sendora"),
                                          QStringLiteral("Updates/sendora") };
    QTest::newRow("bad process id")
        << QStringList { QStringLiteral("--wait-pid"), QStringLiteral("12x"), QStringLiteral("a"),
                         QStringLiteral("b"), QStringLiteral("c") };
}

void TestUpgrader::refusesWrongArguments()
{
    QFETCH(QStringList, arguments);
    TestFolder folder;
    folder.write(QStringLiteral("sendora"), program("old"));
    QProcess process;
    QVERIFY(runUpgrader(process, folder, arguments));
    QVERIFY(process.waitForFinished(20000));
    // Exit code 2 and a usage line mark an argument error; the old file is untouched and no
    // program is started.
    QCOMPARE(process.exitCode(), 2);
    QVERIFY(process.readAllStandardError().contains("usage: upgrader"));
    QCOMPARE(folder.read(QStringLiteral("sendora")), program("old"));
    QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("started.txt"))));
}

QTEST_GUILESS_MAIN(TestUpgrader)
#include "tst_Upgrader.moc"
