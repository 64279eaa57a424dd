/*
 * Starts an HttpClient request on a detached std::thread and brings its stages, progress and
 * result back through a relay whose signals are queued to the runner's thread. Worker and runner
 * share one Shared block, so the client lives as long as either needs it. The size, deadline and
 * cancellation limits all end in abort(), which only sets the client's flag.
 */
#include "core/platform/HttpRequestRunner.h"

#include <QEventLoop>
#include <QMetaObject>
#include <QPointer>

#include <thread>

namespace {

// Lives on the user-interface thread; the worker emits its signals, which reach the
// runner as queued calls. It outlives the runner as long as the worker holds it.
class HttpRelay final : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    void stageReached(HttpClient::Stage stage);
    void progress(qint64 received, qint64 total);
    void finished(const HttpClient::Result& result);
};

} // namespace

struct HttpRequestRunner::Shared
{
    HttpClient client;
    std::unique_ptr<HttpRelay, void (*)(HttpRelay*)> relay { nullptr, nullptr };
};

HttpRequestRunner::HttpRequestRunner(QObject* parent)
    : QObject(parent)
{
    qRegisterMetaType<HttpClient::Stage>();
    qRegisterMetaType<HttpClient::Result>();
    // Runs on the runner's thread for each re-emitted progress report; the flag makes the limit
    // abort only once, e.g. with maxBytes 1000, reports of 1500 and then 2000 abort on the first
    // only.
    connect(this, &HttpRequestRunner::progress, this, [this](qint64 received, qint64) {
        if (m_limits.maxBytes > 0 && received > m_limits.maxBytes && !m_exceededSize) {
            m_exceededSize = true;
            abort();
        }
    });
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, [this] {
        m_exceededTime = true;
        abort();
    });
    m_cancelPoll.setInterval(50);
    connect(&m_cancelPoll, &QTimer::timeout, this, [this] {
        if (m_limits.cancelled && m_limits.cancelled())
            abort();
    });
}

HttpRequestRunner::~HttpRequestRunner()
{
    abort();
}

bool HttpRequestRunner::start(const HttpClient::Request& request)
{
    if (m_running)
        return false;
    HttpClient::globalInit();
    auto shared = std::make_shared<Shared>();
    // deleteLater from whichever thread drops the last reference.
    shared->relay = { new HttpRelay, [](HttpRelay* relay) { relay->deleteLater(); } };
    HttpRelay* relay = shared->relay.get();
    connect(relay, &HttpRelay::stageReached, this, &HttpRequestRunner::stageReached,
            Qt::QueuedConnection);
    connect(relay, &HttpRelay::progress, this, &HttpRequestRunner::progress, Qt::QueuedConnection);
    connect(relay, &HttpRelay::finished, this, &HttpRequestRunner::onFinished,
            Qt::QueuedConnection);
    // These callbacks run on the worker thread and only emit, so the worker touches no runner
    // state.
    shared->client.setStageCallback([relay](HttpClient::Stage stage) { emit relay->stageReached(stage); });
    shared->client.setProgressCallback(
        [relay](qint64 received, qint64 total) { emit relay->progress(received, total); });

    m_shared = shared;
    m_running = true;
    m_result = {};
    m_exceededSize = false;
    m_exceededTime = false;
    if (m_limits.deadlineMs > 0)
        m_deadline.start(m_limits.deadlineMs);
    if (m_limits.cancelled)
        m_cancelPoll.start();
    // The thread holds its own copies of shared and request, so a runner destroyed meanwhile
    // leaves both alive; Qt drops the connections of a destroyed receiver, so the final signal
    // then reaches nothing.
    std::thread([shared, request]() mutable {
        HttpClient::Result result = shared->client.perform(request);
        emit shared->relay->finished(result);
    }).detach();
    return true;
}

void HttpRequestRunner::abort()
{
    if (m_shared)
        m_shared->client.abort();
}

void HttpRequestRunner::onFinished(const HttpClient::Result& result)
{
    m_result = result;
    m_running = false;
    // Whichever of the runner and the finished thread releases Shared last deletes the client and
    // schedules the relay's deletion.
    m_shared.reset();
    m_deadline.stop();
    m_cancelPoll.stop();
    emit finished(m_result);
}

HttpClient::Result HttpRequestRunner::waitForFinished()
{
    if (m_running) {
        QEventLoop loop;
        connect(this, &HttpRequestRunner::finished, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return m_result;
}

#include "HttpRequestRunner.moc"
