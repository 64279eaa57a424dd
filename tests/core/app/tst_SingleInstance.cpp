/*
 * Tests SingleInstance, which lets one process per key become First and turns any later start with
 * the same key into a Second that sends a request to the first over a local socket and waits for
 * its reply. keyFor builds the key from a title and a folder, claim decides the role, and the
 * first answers through the handler given to setActivationHandler or setOpenHandler, emitting
 * activated on an activation. Because activateFirst blocks, each later start runs on its own
 * QThread while the test thread's event loop, kept turning by QTest::qWaitFor, lets the first
 * instance accept and answer. Further cases cover stale socket files, malformed requests and
 * freeing the name when the first instance is destroyed.
 */
#include "core/app/SingleInstance.h"
#include "support/TestFolder.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <memory>

namespace {

// The later start blocks while it waits for the answer, so it runs on a thread of its
// own while the test's event loop serves the first instance.
struct Activation
{
    // Set only when claim returned Second and activateFirst reported success; stays false when the
    // thread found no running instance.
    bool answered = false;
    // Filled by activateFirst with whatever the first instance's handler returned.
    QString reply;
};

// Captures key by copy but result by reference, so result must outlive the thread; every caller
// waits with waitFor before result leaves scope.
std::unique_ptr<QThread> startActivation(const QString& key, Activation& result)
{
    std::unique_ptr<QThread> thread(QThread::create([key, &result] {
        // Created inside the thread, so its socket belongs to the thread that blocks on it and not
        // to the test thread that serves the first instance.
        SingleInstance later(key);
        if (later.claim() == SingleInstance::Role::Second)
            result.answered = later.activateFirst(&result.reply, 5000);
    }));
    thread->start();
    return thread;
}

// qWaitFor keeps processing events on the test thread while it polls, which is what lets the first
// instance accept and answer; it gives false after 10 s, more than the 5000 ms activateFirst may
// wait.
bool waitFor(QThread& thread)
{
    return QTest::qWaitFor([&] { return thread.isFinished(); }, 10000);
}

} // namespace

class TestSingleInstance : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaultTitle_data();
    void defaultTitle();
    void keyDependsOnFolder();
    void secondStartActivatesFirst();
    void secondStartHandsOverAFile();
    void differentFoldersRunSideBySide();
    void staleSocketDoesNotBlock();
    void garbageRequestIsDropped();
    void socketFreedWhenFirstEnds();
};

// The expected titles take the name after the last slash, cut it at the first dot, keep the first
// character as it is and lower-case the rest: SubMitTer.exe gives Submitter, while
// /usr/bin/sendora keeps its small s. The long row expects a cut to 512 characters: 600 A become
// one A and 511 a.
void TestSingleInstance::defaultTitle_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");

    QTest::newRow("first letter kept") << "/usr/bin/sendora" << "sendora";
    QTest::newRow("upper case") << "/opt/SENDORA" << "Sendora";
    QTest::newRow("cut at first dot") << "/x/Sendora.bin.old" << "Sendora";
    QTest::newRow("mixed") << "SubMitTer.exe" << "Submitter";
    QTest::newRow("one letter") << "/bin/s" << "s";
    QTest::newRow("long name") << QString(QStringLiteral("/b/") + QString(600, QLatin1Char('A')))
                               << QString(QLatin1Char('A') + QString(511, QLatin1Char('a')));
}

void TestSingleInstance::defaultTitle()
{
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(SingleInstance::defaultTitle(path), title);
}

// Keys start with PREVINST: and the title, stay equal for the same folder written with a trailing
// ./ and differ between folders.
void TestSingleInstance::keyDependsOnFolder()
{
    TestFolder a;
    TestFolder b;
    const QString keyA = SingleInstance::keyFor(QStringLiteral("Sendora"), a.path());
    QVERIFY(keyA.startsWith(QLatin1String("PREVINST:Sendora")));
    QCOMPARE(SingleInstance::keyFor(QStringLiteral("Sendora"), a.path() + QStringLiteral("./")),
             keyA);
    QVERIFY(SingleInstance::keyFor(QStringLiteral("Sendora"), b.path()) != keyA);
}

void TestSingleInstance::secondStartActivatesFirst()
{
    TestFolder folder;
    const QString key = SingleInstance::keyFor(QStringLiteral("Sendora"), folder.path());
    SingleInstance first(key);
    QCOMPARE(first.claim(), SingleInstance::Role::First);
    // Counts handler runs so the test can show that one activation calls the handler exactly once.
    int calls = 0;
    first.setActivationHandler([&calls] {
        ++calls;
        return QStringLiteral("TfrmHauptFormular");
    });
    QSignalSpy activated(&first, &SingleInstance::activated);

    Activation result;
    auto thread = startActivation(key, result);
    QVERIFY(waitFor(*thread));
    // One request must give exactly one handler call and one activated signal, and the handler's
    // return value is what the later start receives as reply.
    QVERIFY(result.answered);
    QCOMPARE(result.reply, QStringLiteral("TfrmHauptFormular"));
    QCOMPARE(calls, 1);
    QCOMPARE(activated.size(), 1);
}

// A project file opened from the desktop while Sendora runs goes to the running one.
void TestSingleInstance::secondStartHandsOverAFile()
{
    TestFolder folder;
    const QString key = SingleInstance::keyFor(QStringLiteral("Sendora"), folder.path());
    SingleInstance first(key);
    QCOMPARE(first.claim(), SingleInstance::Role::First);
    QStringList opened;
    first.setOpenHandler([&opened](const QString& file) {
        opened << file;
        return QStringLiteral("TfrmHauptFormular");
    });
    // The name holds umlauts, an ampersand and a newline, so the comparison below checks that the
    // handed-over path arrives unchanged.
    const QString file = folder.filePath(QStringLiteral("Bäckerei & Söhne\nzwei.sit"));
    bool answered = false;
    QString reply;
    // Captures the locals by reference; waitFor below keeps them alive until the thread has
    // finished.
    std::unique_ptr<QThread> thread(QThread::create([&] {
        SingleInstance later(key);
        if (later.claim() == SingleInstance::Role::Second)
            answered = later.activateFirst(&reply, 5000, file);
    }));
    thread->start();
    QVERIFY(waitFor(*thread));
    QVERIFY(answered);
    QCOMPARE(reply, QStringLiteral("TfrmHauptFormular"));
    QCOMPARE(opened, QStringList {file});
}

void TestSingleInstance::differentFoldersRunSideBySide()
{
    TestFolder a;
    TestFolder b;
    // Different folders give different keys, so both claims in the same process come out First.
    SingleInstance first(SingleInstance::keyFor(QStringLiteral("Sendora"), a.path()));
    SingleInstance other(SingleInstance::keyFor(QStringLiteral("Sendora"), b.path()));
    QCOMPARE(first.claim(), SingleInstance::Role::First);
    QCOMPARE(other.claim(), SingleInstance::Role::First);
}

void TestSingleInstance::staleSocketDoesNotBlock()
{
    TestFolder folder;
    const QString key = SingleInstance::keyFor(QStringLiteral("Sendora"), folder.path());
    // A temporary instance that is never claimed only supplies the server name; QLocalServer on
    // Unix places a relative name in the temp folder, hence socketPath.
    const QString name = SingleInstance(key).serverName();
    const QString socketPath = QDir(QDir::tempPath()).filePath(name);

    // What a crashed instance leaves: a bound socket file that nobody listens on.
    QLocalServer::removeServer(name);
    // bind creates the socket file, and closing it without listen leaves a file whose connections
    // are refused.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    QVERIFY(fd >= 0);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    const QByteArray encoded = QFile::encodeName(socketPath);
    // sun_path must hold the path and its terminating zero, or bind would see a cut name.
    QVERIFY(size_t(encoded.size()) < sizeof(address.sun_path));
    qstrcpy(address.sun_path, encoded.constData());
    QCOMPARE(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ::close(fd);
    QVERIFY(QFileInfo::exists(socketPath));

    // claim must treat the refused file as stale and become First instead of Second.
    SingleInstance next(key);
    QCOMPARE(next.claim(), SingleInstance::Role::First);

    // And it really serves: a later start is answered.
    next.setActivationHandler([] { return QStringLiteral("raised"); });
    Activation result;
    auto thread = startActivation(key, result);
    QVERIFY(waitFor(*thread));
    QVERIFY(result.answered);
    QCOMPARE(result.reply, QStringLiteral("raised"));
}

void TestSingleInstance::garbageRequestIsDropped()
{
    TestFolder folder;
    const QString key = SingleInstance::keyFor(QStringLiteral("Sendora"), folder.path());
    SingleInstance first(key);
    QCOMPARE(first.claim(), SingleInstance::Role::First);
    int calls = 0;
    // The handler returns an empty string; the final check shows that an empty reply still counts
    // as answered.
    first.setActivationHandler([&calls] {
        ++calls;
        return QString();
    });

    // The pieces are an unknown command, an unterminated flood, a NUL byte, an over-long or empty
    // open, and open a%00b; for each one the server must drop the connection within 5 s without
    // calling the handler.
    for (const QByteArray& junk : {QByteArray("quit\n"), QByteArray(10000, 'x'),
                                   QByteArray("activate now\n"), QByteArray("\0\n", 2),
                                   QByteArray("open " + QByteArray(20000, 'x')), QByteArray("open \n"),
                                   QByteArray("open a%00b\n")}) {
        QLocalSocket socket;
        socket.connectToServer(first.serverName());
        QVERIFY(socket.waitForConnected(2000));
        socket.write(junk);
        QVERIFY(socket.waitForBytesWritten(2000));
        QVERIFY(QTest::qWaitFor([&] { return socket.state() == QLocalSocket::UnconnectedState; },
                                5000));
    }
    QCOMPARE(calls, 0);

    // Still serving afterwards.
    Activation result;
    auto thread = startActivation(key, result);
    QVERIFY(waitFor(*thread));
    QVERIFY(result.answered);
    // calls reaches 1 only here, so none of the junk counted as an activation.
    QCOMPARE(calls, 1);
}

void TestSingleInstance::socketFreedWhenFirstEnds()
{
    TestFolder folder;
    const QString key = SingleInstance::keyFor(QStringLiteral("Sendora"), folder.path());
    {
        // Destroying first at the end of this block must free the name, or next would become a
        // Second.
        SingleInstance first(key);
        QCOMPARE(first.claim(), SingleInstance::Role::First);
    }
    SingleInstance next(key);
    QCOMPARE(next.claim(), SingleInstance::Role::First);
}

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_SingleInstance.moc"
