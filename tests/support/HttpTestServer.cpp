/*
 * Runs a blocking HTTP/1.1 server on loopback: the constructor binds a kernel-chosen port and
 * starts an accept thread, which hands each connection to a thread of its own running serve().
 * serve() reads one request, records it, looks up a scripted reply through replyFor() and answers
 * once, following the reply's stall, reset, delay and drip settings. The replies, queues, record
 * and thread list are shared under m_mutex. Shutdown rests on the wake pipe: one byte written by
 * the destructor and never read keeps it readable, so every poll that watches it returns from then
 * on.
 */
#include "HttpTestServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>

namespace {

// Loops over partial sends; MSG_NOSIGNAL turns a write to a closed peer into an error instead of
// SIGPIPE. Returns false on an error or a zero-byte send.
bool sendAll(int fd, const char* data, qsizetype size)
{
    while (size > 0) {
        const ssize_t n = ::send(fd, data, size_t(size), MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        data += n;
        size -= n;
    }
    return true;
}

} // namespace

HttpTestServer::Reply HttpTestServer::Reply::ok(const QByteArray& body, const QByteArray& contentType)
{
    Reply reply;
    reply.body = body;
    // An empty contentType leaves the Content-Type header out.
    if (!contentType.isEmpty())
        reply.headers.append(Header("Content-Type", contentType));
    return reply;
}

HttpTestServer::Reply HttpTestServer::Reply::withStatus(int code, const QByteArray& reason,
                                                    const QByteArray& body)
{
    Reply reply;
    reply.status = code;
    reply.reason = reason;
    reply.body = body;
    return reply;
}

HttpTestServer::Reply HttpTestServer::Reply::redirect(const QByteArray& location, int code)
{
    Reply reply;
    reply.status = code;
    // Only 301 gets "Moved Permanently"; any other code is given the reason "Found".
    reply.reason = code == 301 ? QByteArrayLiteral("Moved Permanently") : QByteArrayLiteral("Found");
    reply.headers.append(Header("Location", location));
    return reply;
}

QByteArray HttpTestServer::Received::header(const QByteArray& name) const
{
    for (const Header& h : headers) {
        // The first header whose name matches in any case wins; an empty array means none.
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    }
    return {};
}

HttpTestServer::HttpTestServer()
{
    // If the pipe or any socket step fails, the constructor returns early, m_listenFd stays -1 and
    // isListening() is false; no thread is started.
    if (::pipe(m_wakePipe) != 0)
        return;
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return;
    const int yes = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel choose a free port, which getsockname reads back into address.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
        || ::listen(fd, 64) != 0
        || ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(fd);
        return;
    }
    m_listenFd = fd;
    m_port = ntohs(address.sin_port);
    m_acceptThread = std::thread([this] { acceptLoop(); });
}

HttpTestServer::~HttpTestServer()
{
    // The flag comes first, so a thread that the byte wakes sees it set; the byte is never read,
    // so the pipe stays readable for every later poll.
    m_stopping.store(true);
    if (m_wakePipe[1] >= 0) {
        const char c = 'x';
        [[maybe_unused]] ssize_t n = ::write(m_wakePipe[1], &c, 1);
    }
    // The accept thread is joined before the connections are taken, so no thread can be added to
    // m_connections after the swap.
    if (m_acceptThread.joinable())
        m_acceptThread.join();
    std::vector<std::thread> connections;
    {
        std::lock_guard lock(m_mutex);
        connections.swap(m_connections);
    }
    for (std::thread& t : connections)
        t.join();
    if (m_listenFd >= 0)
        ::close(m_listenFd);
    for (int fd : m_wakePipe) {
        if (fd >= 0)
            ::close(fd);
    }
}

QString HttpTestServer::url(const QString& path) const
{
    // path is appended as it stands, so it should begin with "/".
    return QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path);
}

void HttpTestServer::setReply(const QByteArray& path, const Reply& reply)
{
    std::lock_guard lock(m_mutex);
    // Replaces any earlier reply for the same path.
    m_replies.insert(path, reply);
}

QList<HttpTestServer::Received> HttpTestServer::received() const
{
    std::lock_guard lock(m_mutex);
    return m_received;
}

int HttpTestServer::requestCount() const
{
    std::lock_guard lock(m_mutex);
    return int(m_received.size());
}

void HttpTestServer::queueReplies(const QByteArray& path, const QList<Reply>& replies)
{
    std::lock_guard lock(m_mutex);
    // Appends to any replies still queued for path.
    m_queued[path].append(replies);
}

HttpTestServer::Reply HttpTestServer::replyFor(const QByteArray& path)
{
    std::lock_guard lock(m_mutex);
    const qsizetype query = path.indexOf('?');
    // Queues come first: the full path, then the path without its query. Without a "?" both keys
    // are the same path, checked twice. For "/a?x=1" the order is queued "/a?x=1", queued "/a",
    // reply "/a?x=1", reply "/a".
    for (const QByteArray& key : { path, path.left(query < 0 ? path.size() : query) }) {
        auto queued = m_queued.find(key);
        if (queued != m_queued.end() && !queued->isEmpty())
            return queued->takeFirst();
    }
    auto it = m_replies.constFind(path);
    if (it == m_replies.cend()) {
        const qsizetype query = path.indexOf('?');
        if (query >= 0)
            it = m_replies.constFind(path.left(query));
    }
    if (it != m_replies.cend())
        return *it;
    return Reply::withStatus(404, "Not Found", "<html><body>Not Found</body></html>");
}

void HttpTestServer::acceptLoop()
{
    while (!m_stopping.load()) {
        pollfd fds[2] = { { m_listenFd, POLLIN, 0 }, { m_wakePipe[0], POLLIN, 0 } };
        // A failed poll, such as one interrupted by a signal, is retried.
        if (::poll(fds, 2, -1) < 0)
            continue;
        // Any event on the wake pipe ends the loop, even when a connection is waiting too.
        if (fds[1].revents != 0 || m_stopping.load())
            return;
        if ((fds[0].revents & POLLIN) == 0)
            continue;
        const int fd = ::accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        std::lock_guard lock(m_mutex);
        // The thread is stored under the mutex because the destructor swaps the list out under the
        // same lock.
        m_connections.emplace_back([this, fd] { serve(fd); });
    }
}

// Sleeps up to ms; false when the server is stopping.
bool HttpTestServer::sleepInterruptible(int ms) const
{
    pollfd wake { m_wakePipe[0], POLLIN, 0 };
    // Any negative ms waits with no limit, until the wake pipe becomes readable.
    if (ms < 0)
        ms = -1;
    ::poll(&wake, 1, ms);
    return !m_stopping.load();
}

void HttpTestServer::serve(int fd)
{
    // Read the header, then as much body as Content-Length announces.
    QByteArray data;
    qsizetype headerEnd = -1;
    qsizetype bodyLength = 0;
    char buffer[8192];
    while (!m_stopping.load()) {
        // The request is complete once the bytes reach past the blank line plus the announced
        // body: a header ending at index 100 with Content-Length 10 needs 114 bytes.
        if (headerEnd >= 0 && data.size() >= headerEnd + 4 + bodyLength)
            break;
        pollfd fds[2] = { { fd, POLLIN, 0 }, { m_wakePipe[0], POLLIN, 0 } };
        // Each read waits at most 10 seconds; a timeout, a closed peer or a wake ends reading with
        // what has arrived.
        if (::poll(fds, 2, 10000) <= 0 || fds[1].revents != 0)
            break;
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0)
            break;
        data.append(buffer, n);
        if (headerEnd < 0) {
            headerEnd = data.indexOf("\r\n\r\n");
            if (headerEnd >= 0) {
                const QList<QByteArray> lines = data.left(headerEnd).split('\n');
                for (const QByteArray& line : lines) {
                    if (line.toLower().startsWith("content-length:"))
                        bodyLength = line.mid(15).trimmed().toLongLong();
                }
            }
        }
    }
    // Without a complete header the connection is closed and nothing is recorded or counted.
    if (headerEnd < 0) {
        ::close(fd);
        return;
    }

    Received request;
    const QList<QByteArray> lines = data.left(headerEnd).split('\n');
    // Header lines are split on "\n" and trimmed, which drops the "\r"; "GET /p?q HTTP/1.1" gives
    // method "GET" and path "/p?q".
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    request.method = requestLine.value(0);
    request.path = requestLine.value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        const qsizetype colon = line.indexOf(':');
        // Lines without a name before the colon are dropped.
        if (colon > 0)
            request.headers.append(Header(line.left(colon).trimmed(), line.mid(colon + 1).trimmed()));
    }
    // If reading stopped early, the body is shorter than Content-Length.
    request.body = data.mid(headerEnd + 4, bodyLength);
    // A request counts as in flight from its arrival until just before the server sends
    // the last piece of its answer or closes the connection: from then on the client
    // may have finished and started its next request while this thread has not yet run
    // on, which would make one request count twice. The connection is closed when this
    // goes out of scope, after the request has left the count.
    struct Answering
    {
        std::atomic<int>& count;
        const int fd;
        bool left = false;
        Answering(std::atomic<int>& c, std::atomic<int>& max, int socket)
            : count(c)
            , fd(socket)
        {
            const int now = ++count;
            int seen = max.load();
            // On failure compare_exchange_weak reloads seen, so the loop ends once the maximum is
            // at least now or the store succeeds.
            while (now > seen && !max.compare_exchange_weak(seen, now)) { }
        }
        void leave()
        {
            // leave() may be called several times; only the first call lowers the count.
            if (!left) {
                left = true;
                --count;
            }
        }
        ~Answering()
        {
            leave();
            ::close(fd);
        }
    } answering(m_simultaneous, m_maxSimultaneous, fd);
    {
        std::lock_guard lock(m_mutex);
        m_received.append(request);
    }

    Reply reply = replyFor(request.path);
    if (!reply.basicUser.isEmpty()) {
        const QByteArray credentials = reply.basicUser + ':' + reply.basicPassword;
        const QByteArray expected = "Basic " + credentials.toBase64();
        // The header must match exactly; a missing header or other credentials get 401 with a
        // Basic challenge.
        if (request.header("Authorization") != expected) {
            reply = Reply::withStatus(401, "Unauthorized", "<html>401</html>");
            reply.headers.append(Header("WWW-Authenticate", "Basic realm=\"test\""));
        }
    }
    if (reply.stall) {
        // Silent until the client gives up or the server stops.
        char sink[256];
        for (;;) {
            pollfd fds[2] = { { fd, POLLIN, 0 }, { m_wakePipe[0], POLLIN, 0 } };
            if (::poll(fds, 2, -1) < 0 || fds[1].revents != 0 || m_stopping.load())
                break;
            // Request bytes are read and discarded until the peer closes or the wake pipe fires;
            // the connection is closed on return.
            if (fds[0].revents != 0 && ::recv(fd, sink, sizeof sink, 0) <= 0)
                break;
        }
        return;
    }
    if (reply.reset) {
        // A linger of zero seconds makes the close in the destructor of answering reset the
        // connection instead of ending it normally.
        const linger hard { 1, 0 };
        ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
        return;
    }
    // When the server stops during the delay, nothing is sent.
    if (reply.delayMs > 0 && !sleepInterruptible(reply.delayMs))
        return;

    QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reply.reason + "\r\n";
    for (const Header& h : reply.headers)
        head += h.first + ": " + h.second + "\r\n";
    // Content-Length carries the full body size even for HEAD, whose body is left out.
    if (reply.sendContentLength)
        head += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    head += "Connection: close\r\n\r\n";
    const bool withBody = request.method != "HEAD" && !reply.body.isEmpty();
    // With no body, the header is the last piece, so the request leaves the count before it goes
    // out.
    if (!withBody)
        answering.leave();
    bool ok = sendAll(fd, head.constData(), head.size());
    if (ok && withBody) {
        if (reply.dripBytes > 0) {
            // No sleep comes before the first piece. A body of 10 bytes with dripBytes 4 goes out
            // as 4, 4 and 2 bytes, and the request leaves the count before the piece at 8, since 8
            // + 2 reaches 10.
            for (qsizetype at = 0; ok && at < reply.body.size(); at += reply.dripBytes) {
                if (at > 0 && !sleepInterruptible(reply.dripIntervalMs))
                    break;
                const qsizetype piece = std::min<qsizetype>(reply.dripBytes, reply.body.size() - at);
                if (at + piece >= reply.body.size())
                    answering.leave();
                ok = sendAll(fd, reply.body.constData() + at, piece);
            }
        } else {
            answering.leave();
            sendAll(fd, reply.body.constData(), reply.body.size());
        }
    }
    // The final leave() has no effect when an earlier one ran; shutting down the write side ends
    // the response for the client before the destructor closes fd.
    answering.leave();
    ::shutdown(fd, SHUT_WR);
}
