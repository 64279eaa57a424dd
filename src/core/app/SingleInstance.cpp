/*
 * Lets one process per key own a local socket server, and lets later processes ask that owner to
 * raise its window or open a file. The constructor derives the server name from a SHA-1 digest of
 * the key. claim() takes a lock file in the temporary folder and probes the socket: an answer
 * means Second, otherwise a leftover socket is removed and this process listens. A later process
 * calls activateFirst(), which writes one request line and waits for a line that starts with the
 * reply prefix. The owner reads that line in onReadyRead(), runs the open handler or the
 * activation handler, answers with its text and emits activated.
 */
#include "core/app/SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QUrl>

#include <unistd.h>

namespace {

// Every request is exactly one line ending in '\n', and the server compares whole lines against
// these constants.
const QByteArray kActivateRequest = "activate\n";
// "open " and the file's path, percent-encoded, then a line end.
const QByteArray kOpenRequest = "open ";
// The text after this prefix is the handler's result, with its line ends turned into spaces.
const QByteArray kActivatedReply = "activated ";
// The longest request line accepted; a longer partial line aborts the connection.
constexpr int kMaxRequestLength = 16384;
// The wait of each probe; activateFirst allows three times this for its connect, however long its
// own timeout is.
constexpr int kConnectTimeoutMs = 1000;

} // namespace

SingleInstance::SingleInstance(QString key, QObject* parent)
    : QObject(parent)
    , m_key(std::move(key))
{
    // Socket names end up as paths in the temporary folder and are limited in length:
    // a digest of the key serves as the name.
    const QByteArray digest
        = QCryptographicHash::hash(m_key.toUtf8(), QCryptographicHash::Sha1).toHex();
    // The name is a fixed prefix plus the first 24 of the digest's 40 hex digits, so equal keys
    // always give equal names.
    m_serverName = QStringLiteral("sendora-") + QString::fromLatin1(digest.left(24));
}

SingleInstance::~SingleInstance()
{
    // Closing stops listening; the server is a child of this object, so Qt deletes it with it.
    if (m_server)
        m_server->close();
}

QString SingleInstance::keyFor(const QString& applicationTitle, const QString& programFolder)
{
    // canonicalFilePath() is empty for a folder that does not exist; the cleaned absolute path
    // then stands in, so the key is still stable. Canonical paths resolve links, so two routes to
    // one folder give one key.
    const QString folder = QFileInfo(programFolder).canonicalFilePath().isEmpty()
        ? QDir::cleanPath(QDir(programFolder).absolutePath())
        : QFileInfo(programFolder).canonicalFilePath();
    // Title, folder and user id are separated by line ends, so another user or another folder
    // always gives another key.
    return QStringLiteral("PREVINST:") + applicationTitle.left(512) + QLatin1Char('\n')
        + folder + QLatin1Char('\n') + QString::number(::getuid());
}

QString SingleInstance::defaultTitle(const QString& executablePath)
{
    QString name = QFileInfo(executablePath).fileName();
    // Example: "TOOL.BIN" has its dot at 4, is cut to "TOOL", then becomes "T" + "ool" = "Tool"; a
    // one-character name is left as it is.
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    if (dot >= 0)
        name.truncate(dot);
    if (name.size() > 1)
        name = name.left(1) + name.mid(1).toLower();
    return name.left(512);
}

SingleInstance::Role SingleInstance::claim()
{
    // The lock is held only until claim() returns, when QLockFile's destructor releases it. That
    // covers the probe and the listen, so two starts cannot both listen.
    QLockFile lock(QDir(QDir::tempPath()).filePath(m_serverName + QStringLiteral(".lock")));
    if (!lock.tryLock(10000)) {
        m_error = QStringLiteral("the start-up lock %1 could not be taken").arg(lock.fileName());
        return m_role = Role::Failed;
    }

    {
        // The probe lives in its own block, so its socket is closed before this process tries to
        // listen.
        QLocalSocket probe;
        probe.connectToServer(m_serverName);
        if (probe.waitForConnected(kConnectTimeoutMs)) {
            probe.disconnectFromServer();
            return m_role = Role::Second;
        }
    }

    // Nobody answers: whatever socket file is there was left by a crash.
    QLocalServer::removeServer(m_serverName);
    m_server = new QLocalServer(this);
    // Only the current user may connect to the socket.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // On failure the server is deleted and the pointer cleared, so the destructor and
    // isHeldByAnother() do not use it.
    if (!m_server->listen(m_serverName)) {
        m_error = m_server->errorString();
        delete m_server;
        m_server = nullptr;
        return m_role = Role::Failed;
    }
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::onNewConnection);
    return m_role = Role::First;
}

bool SingleInstance::isHeldByAnother() const
{
    // This process holds the server itself, so no other process does.
    if (m_server)
        return false;
    QLocalSocket probe;
    probe.connectToServer(m_serverName);
    if (!probe.waitForConnected(kConnectTimeoutMs))
        return false;
    probe.abort();
    return true;
}

bool SingleInstance::activateFirst(QString* reply, int timeoutMs, const QString& fileToOpen)
{
    QLocalSocket socket;
    socket.connectToServer(m_serverName);
    // The connect wait is capped at three seconds even when timeoutMs is larger.
    if (!socket.waitForConnected(qMin(timeoutMs, kConnectTimeoutMs * 3))) {
        m_error = socket.errorString();
        return false;
    }
    // An empty file means a plain activation. A path is percent-encoded, so its line ends cannot
    // split the one-line request.
    if (fileToOpen.isEmpty())
        socket.write(kActivateRequest);
    else
        socket.write(kOpenRequest + QUrl::toPercentEncoding(fileToOpen) + '\n');
    if (!socket.waitForBytesWritten(timeoutMs)) {
        m_error = socket.errorString();
        return false;
    }
    QByteArray answer;
    // Reads until a line end. More than 4096 bytes stops the loop, and the prefix check below
    // decides.
    while (!answer.contains('\n')) {
        if (!socket.waitForReadyRead(timeoutMs)) {
            m_error = socket.errorString();
            return false;
        }
        answer += socket.readAll();
        if (answer.size() > 4096)
            break;
    }
    // A missing prefix, including an empty answer, counts as failure.
    if (!answer.startsWith(kActivatedReply)) {
        m_error = QStringLiteral("unexpected answer");
        return false;
    }
    if (reply)
        *reply = QString::fromUtf8(answer.mid(kActivatedReply.size()).trimmed());
    return true;
}

void SingleInstance::onNewConnection()
{
    // Drains every pending connection; each socket deletes itself once it disconnects.
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this,
                [this, socket] { onReadyRead(socket); });
        // Data may already be buffered before the readyRead connection was made, so it is handled
        // at once.
        if (socket->bytesAvailable() > 0)
            onReadyRead(socket);
    }
}

void SingleInstance::onReadyRead(QLocalSocket* socket)
{
    // A partial line is kept only while its first bytes can still begin a known request. For
    // example, "act" waits for more bytes, while "get" aborts the connection.
    if (!socket->canReadLine()) {
        // Anything that cannot become a request line of bounded length is dropped.
        const QByteArray head = socket->peek(kOpenRequest.size());
        const bool mayBeRequest = kActivateRequest.startsWith(head) || kOpenRequest.startsWith(head);
        if (!mayBeRequest || socket->bytesAvailable() > kMaxRequestLength)
            socket->abort();
        return;
    }
    // A line cut off at the limit has no line end, so it fails both the open check and the
    // activate comparison below.
    const QByteArray request = socket->readLine(kMaxRequestLength + 1);
    QString file;
    if (request.startsWith(kOpenRequest) && request.endsWith('\n')) {
        // chopped(1) drops the '\n'. An empty or NUL-containing path aborts the connection without
        // any reply.
        file = QUrl::fromPercentEncoding(request.mid(kOpenRequest.size()).chopped(1));
        if (file.isEmpty() || file.contains(QChar(u'\0'))) {
            socket->abort();
            return;
        }
    } else if (request != kActivateRequest) {
        socket->abort();
        return;
    }
    // A file request uses the open handler only when one is set; otherwise the activation handler
    // runs. With neither handler, the reply text is empty.
    const QString raised = !file.isEmpty() && m_openHandler ? m_openHandler(file)
        : m_handler                                        ? m_handler()
                                                           : QString();
    // Line ends become spaces, so the reply stays the single line that activateFirst() reads.
    socket->write(kActivatedReply + raised.toUtf8().replace('\n', ' ') + '\n');
    socket->flush();
    socket->disconnectFromServer();
    // Emitted after the reply has been sent, with the same text.
    Q_EMIT activated(raised);
}
