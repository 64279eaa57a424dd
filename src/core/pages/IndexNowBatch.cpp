/*
 * Builds IndexNow request bodies, cuts address lists into batches and posts one batch at a time
 * with retries. Body makes the compact JSON and Split makes the batches. Sender::send posts a
 * body, and Judge sorts each HTTP status into success, a final failure or one worth retrying.
 * Between retries it waits with a doubling delay, which Retry-After (read by RetryAfterMs) may
 * lengthen. cancel() shares m_currentMutex, m_cancelled and m_wake with the default perform and
 * sleep, so another thread can abort the request under way and end a wait at once.
 */
#include "core/pages/IndexNowBatch.h"

#include "core/pages/PageDocument.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include <chrono>

namespace IndexNowBatch {

QByteArray Body(const QString& host, const QString& key, const QString& keyLocation,
                const QStringList& urls)
{
    // host and key are always written; the key location only when there is one.
    QJsonObject object { { QStringLiteral("host"), host }, { QStringLiteral("key"), key } };
    if (!keyLocation.isEmpty())
        object.insert(QStringLiteral("keyLocation"), keyLocation);
    object.insert(QStringLiteral("urlList"), QJsonArray::fromStringList(urls));
    // Compact: no spaces or line breaks between the JSON tokens.
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QList<QStringList> Split(const QStringList& urls, int size)
{
    QList<QStringList> pieces;
    // mid clips the last piece: 25,000 addresses with size 10,000 give pieces of 10,000, 10,000
    // and 5,000. An empty list gives no pieces.
    for (qsizetype i = 0; i < urls.size(); i += size)
        pieces.append(urls.mid(i, size));
    return pieces;
}

qint64 RetryAfterMs(const QByteArray& header, const QDateTime& now)
{
    const QByteArray text = header.trimmed();
    if (text.isEmpty())
        return -1;
    bool ok = false;
    // A number counts as seconds: "120" gives 120,000 ms, and a negative number counts as
    // unreadable.
    const qint64 seconds = text.toLongLong(&ok);
    if (ok)
        return seconds >= 0 ? seconds * 1000 : -1;
    // Anything else is read as an HTTP date. parseDate returns 0 for text it cannot read, and a
    // date already past gives a wait of 0 rather than a negative one.
    const qint64 when = PageDocument::parseDate(QString::fromLatin1(text));
    if (when == 0)
        return -1;
    return std::max<qint64>(0, when - now.toMSecsSinceEpoch());
}

Outcome Judge(int status)
{
    if (status == 200 || status == 202)
        return Outcome::Success;
    // Status 0 (no reply at all) is temporary here; send then retries it only after a time-out.
    if (status == 429 || (status >= 500 && status <= 599) || status == 0)
        return Outcome::Temporary;
    return Outcome::Permanent;
}

Sender::Sender(Perform perform, Sleep sleep)
    : m_perform(std::move(perform))
    , m_sleep(std::move(sleep))
{
    if (!m_perform) {
        // The client is registered under the same lock that cancel() takes, and the cancel flag is
        // checked there too. A cancel made between send's own check and this point still stops the
        // request.
        m_perform = [this](const HttpClient::Request& request) {
            HttpClient client;
            {
                const std::lock_guard lock(m_currentMutex);
                if (m_cancelled.load()) {
                    HttpClient::Result none;
                    none.aborted = true;
                    return none;
                }
                m_current = &client;
            }
            // Runs outside the lock, so cancel() can take it meanwhile and abort this client.
            HttpClient::Result result = client.perform(request);
            const std::lock_guard lock(m_currentMutex);
            // Unregistered before the client goes out of scope, so cancel() never aborts a
            // destroyed client.
            m_current = nullptr;
            return result;
        };
    }
    if (!m_sleep) {
        m_sleep = [this](qint64 ms) {
            std::unique_lock lock(m_currentMutex);
            // The predicate ends the wait at once when cancel() has been called, and also covers
            // spurious wake-ups.
            m_wake.wait_for(lock, std::chrono::milliseconds(ms), [this] { return m_cancelled.load(); });
            return !m_cancelled.load();
        };
    }
}

void Sender::cancel()
{
    // The flag is set under the lock, so a perform or sleep that takes the lock afterwards sees
    // it. notify_all ends any sleep under way.
    const std::lock_guard lock(m_currentMutex);
    m_cancelled.store(true);
    if (m_current)
        m_current->abort();
    m_wake.notify_all();
}

Reply Sender::send(const QString& endpoint, const QByteArray& body, HttpClient::Result* last)
{
    HttpClient::Request request;
    request.method = HttpClient::Method::Post;
    request.url = endpoint;
    request.body = body;
    request.contentType = QByteArrayLiteral("application/json; charset=utf-8");
    request.userAgent = m_userAgent;
    request.proxy = m_proxy;
    request.followRedirects = false;
    request.connectTimeoutMs = m_policy.timeoutMs;
    request.idleTimeoutMs = m_policy.timeoutMs;

    Reply reply;
    bool timeoutRetried = false;
    // Doubles after each retried reply, capped at longestWaitMs; a retry after a time-out leaves
    // it as it is.
    qint64 wait = m_policy.firstWaitMs;
    while (true) {
        if (m_cancelled.load()) {
            reply.outcome = Outcome::Cancelled;
            return reply;
        }
        HttpClient::Result result = m_perform(request);
        ++reply.attempts;
        // keep moves the result into *last, so it runs only after everything needed from result
        // has been read.
        const auto keep = [&] {
            if (last)
                *last = std::move(result);
        };
        if (result.aborted) {
            reply.outcome = Outcome::Cancelled;
            keep();
            return reply;
        }
        // A transfer that never got a reply gets status 0, the error text, and outcome Temporary.
        reply.status = result.completed ? result.statusCode : 0;
        // At most the first 4,096 bytes of the body are kept as text; an empty body falls back to
        // the reason phrase.
        reply.engineText = result.completed ? QString::fromUtf8(result.body.left(4096)).trimmed()
                                            : result.errorText;
        if (result.completed && reply.engineText.isEmpty())
            reply.engineText = result.reasonPhrase;
        reply.outcome = Judge(reply.status);
        if (reply.outcome != Outcome::Temporary) {
            keep();
            return reply;
        }
        qint64 thisWait = wait;
        // This path ignores m_policy.attempts: a connection error returns at once, and a time-out
        // is retried only once.
        if (!result.completed) {
            // No reply: one more try, and only when the engine fell silent.
            if (!result.timedOut || timeoutRetried) {
                keep();
                return reply;
            }
            timeoutRetried = true;
        } else {
            // With attempts = 4, answers 1 to 3 may be retried and the fourth is returned as it
            // is.
            if (reply.attempts >= m_policy.attempts) {
                keep();
                return reply;
            }
            const qint64 asked = RetryAfterMs(result.header(QByteArrayLiteral("Retry-After")),
                                              QDateTime::currentDateTimeUtc());
            // An unreadable header gives -1, which never exceeds the limit. A longer request
            // returns the Temporary outcome to the caller instead of waiting.
            if (asked > m_policy.longestWaitMs) {
                keep();
                return reply;
            }
            // With firstWaitMs 2,000 and Retry-After "5", the first wait is 5,000 ms. The base
            // then grows to 4,000, 8,000 and so on, up to longestWaitMs.
            thisWait = std::max(thisWait, asked);
            wait = std::min(wait * 2, m_policy.longestWaitMs);
        }
        keep();
        if (m_retry)
            m_retry(reply.status, thisWait);
        if (m_retryReply)
            m_retryReply(reply, thisWait);
        // The failed attempt's result has already been kept; a cancelled wait returns with that
        // status and text.
        if (!m_sleep(thisWait)) {
            reply.outcome = Outcome::Cancelled;
            return reply;
        }
    }
}

} // namespace IndexNowBatch
