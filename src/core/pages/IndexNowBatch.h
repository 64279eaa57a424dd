#pragma once

#include "core/platform/HttpClient.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>

// Many changed pages of one host in as few IndexNow requests as the protocol allows: one
// JSON POST of up to 10,000 addresses each, with retries for what may succeed later.
namespace IndexNowBatch {

inline constexpr int kMaxUrls = 10000;

// The JSON body {host, key, keyLocation, urlList}; keyLocation is left out when empty.
QByteArray Body(const QString& host, const QString& key, const QString& keyLocation,
                const QStringList& urls);

// urls in pieces of at most size.
QList<QStringList> Split(const QStringList& urls, int size = kMaxUrls);

// A Retry-After header (seconds, or an HTTP date) as milliseconds from now; -1 when the
// header is missing or unreadable.
qint64 RetryAfterMs(const QByteArray& header, const QDateTime& now);

enum class Outcome { Success, Permanent, Temporary, Cancelled };

// How a reply with HTTP status is judged: 200 and 202 succeed; 429 and 5xx may
// succeed later; every other status is final.
Outcome Judge(int status);

struct Reply
{
    Outcome outcome = Outcome::Temporary;
    int status = 0; // 0: no reply (time-out, no connection)
    QString engineText; // the reply's body as text, or the transfer's error
    int attempts = 0;
};

// How often and how long to wait: the first retry after firstWaitMs, each further one
// after twice as long, or after what Retry-After asks when it asks more; a Retry-After
// longer than longestWaitMs is not waited for (the batch is left for a later run).
struct Policy
{
    int attempts = 4; // for 429 and 5xx
    qint64 firstWaitMs = 2000;
    qint64 longestWaitMs = 5 * 60 * 1000;
    int timeoutMs = 30000; // silence before a request counts as timed out
};

class Sender
{
public:
    using Perform = std::function<HttpClient::Result(const HttpClient::Request&)>;
    // Waits ms milliseconds; false when the wait was cancelled.
    using Sleep = std::function<bool(qint64 ms)>;

    // Without perform and sleep a real HttpClient sends and the thread really sleeps
    // (cancel() ends the wait at once).
    explicit Sender(Perform perform = {}, Sleep sleep = {});

    void setPolicy(const Policy& policy) { m_policy = policy; }
    void setUserAgent(const QByteArray& userAgent) { m_userAgent = userAgent; }
    void setProxy(const HttpClient::Proxy& proxy) { m_proxy = proxy; }
    // Called before each retry: the attempt that failed, and how long the wait is.
    void setRetryCallback(std::function<void(int status, qint64 waitMs)> callback)
    {
        m_retry = std::move(callback);
    }
    // The same with the whole answer of the attempt that failed (status 0 and the
    // transfer's error when none came), for those who keep every answer.
    void setRetryReplyCallback(std::function<void(const Reply& failed, qint64 waitMs)> callback)
    {
        m_retryReply = std::move(callback);
    }

    // Posts body to endpoint until it succeeds, fails for good, runs out of attempts or
    // is cancelled. last (when given) receives the whole result of the last attempt
    // made; it stays as it was when no attempt was made.
    Reply send(const QString& endpoint, const QByteArray& body, HttpClient::Result* last = nullptr);

    // From any thread: the request under way is aborted and no other follows.
    void cancel();
    bool cancelled() const { return m_cancelled.load(); }

private:
    Perform m_perform;
    Sleep m_sleep;
    Policy m_policy;
    QByteArray m_userAgent;
    HttpClient::Proxy m_proxy;
    std::function<void(int, qint64)> m_retry;
    std::function<void(const Reply&, qint64)> m_retryReply;
    std::atomic<bool> m_cancelled { false };
    std::mutex m_currentMutex;
    std::condition_variable m_wake; // ends a wait when cancel() is called
    HttpClient* m_current = nullptr; // the request under way, for cancel(); guarded by m_currentMutex
};

} // namespace IndexNowBatch
