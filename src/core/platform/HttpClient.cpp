/*
 * Runs HTTP requests through libcurl's easy interface and turns each into a Result. perform()
 * either hands a request straight to performOne() or, when only same-origin redirects are allowed,
 * follows redirects itself one step at a time. performOne() takes this thread's kept easy handle
 * (or a fresh one when that handle is busy), and applyOptions() keeps every buffer it passes to
 * libcurl alive in an EasyOptions. The static Transfer callbacks then fill the Result, report
 * stages, progress and chunks, and check for aborts and idleness. finishResult() reads the status
 * and URLs back from the handle and turns the libcurl code into the Result's flags and error text.
 */
#include "core/platform/HttpClient.h"

#include "core/settings/TRegistryEintraege.h"

#include <QIODevice>
#include <QUrl>

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <mutex>

namespace {

using Clock = std::chrono::steady_clock;

// Lets a unique_ptr free a header list built with curl_slist_append.
struct SlistDeleter
{
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

// Cleans up a handle from curl_easy_init when its owner goes, including the thread_local handle at
// thread exit.
struct EasyDeleter
{
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};

} // namespace

// Per-request state that each callback reaches through its user pointer; it lives in performOne's
// frame and is valid only during curl_easy_perform.
struct HttpClient::Transfer
{
    HttpClient* client = nullptr;
    const Request* request = nullptr;
    Result* result = nullptr;
    Clock::time_point lastActivity = Clock::now();
    // Index of the first stage not yet reported; reach() ignores any stage below it, except
    // BodyData.
    int nextStage = 0;
    bool writeFailed = false;

    // Example: with nextStage 2 and a stage of index 4, stages 2 and 3 are reported first, then 4,
    // and nextStage becomes 5. A later stage of index 3 is then ignored.
    void reach(Stage stage)
    {
        // Stages are reported once each and in order; BodyData repeats with every chunk.
        const int index = static_cast<int>(stage);
        // The first chunk fills in BodyStarted and every stage before it; std::max keeps nextStage
        // from moving back, while BodyData itself is reported for each chunk.
        if (stage == Stage::BodyData) {
            reach(Stage::BodyStarted);
            nextStage = std::max(nextStage, index + 1);
        } else if (index < nextStage) {
            return;
        } else {
            for (int s = nextStage; s < index; ++s)
                report(static_cast<Stage>(s));
            nextStage = index + 1;
        }
        report(stage);
    }

    void report(Stage stage) const
    {
        if (client->m_stage)
            client->m_stage(stage);
    }

    // Gets each body chunk. It goes to the client's device when one is set and is otherwise
    // appended to the Result's body. Returning a count other than the bytes given makes libcurl
    // stop with a write error.
    static size_t onWrite(char* data, size_t size, size_t count, void* user)
    {
        auto* self = static_cast<Transfer*>(user);
        const size_t bytes = size * count;
        self->lastActivity = Clock::now();
        if (self->client->m_device) {
            if (self->client->m_device->write(data, qint64(bytes)) != qint64(bytes)) {
                self->writeFailed = true;
                return 0;
            }
        } else {
            self->result->body.append(data, qsizetype(bytes));
        }
        self->result->bytesReceived += qint64(bytes);
        self->reach(Stage::BodyData);
        if (self->client->m_chunk) {
            bool known = false;
            // Read again for every chunk; -1 when the header is missing or not a number. Since a
            // new status line clears the headers, this is the current response's value.
            const qint64 announced = self->result->header("Content-Length").toLongLong(&known);
            self->client->m_chunk(qint64(bytes), known ? announced : -1);
        }
        return bytes;
    }

    // Called once for each header line, including the status line and the blank line that ends
    // each response's header.
    static size_t onHeader(char* data, size_t size, size_t count, void* user)
    {
        auto* self = static_cast<Transfer*>(user);
        const size_t bytes = size * count;
        self->lastActivity = Clock::now();
        switch (takeHeaderLine(data, bytes, *self->result)) {
        case HeaderLine::StatusLine:
            self->reach(Stage::ResponseHeaderStarted);
            break;
        case HeaderLine::End:
            self->reach(Stage::ResponseHeaderReceived);
            break;
        case HeaderLine::Field:
            break;
        }
        return bytes;
    }

    // CURLINFO_HEADER_OUT means the request header was sent, so both request stages are reached
    // together; reach() reports any stage skipped before them.
    static int onDebug(CURL*, curl_infotype type, char*, size_t, void* user)
    {
        if (type == CURLINFO_HEADER_OUT) {
            auto* self = static_cast<Transfer*>(user);
            self->reach(Stage::RequestHeaderStarted);
            self->reach(Stage::RequestSent);
        }
        return 0;
    }

    // Returning non-zero aborts the transfer with CURLE_ABORTED_BY_CALLBACK; finishResult() then
    // uses the timedOut and aborted flags to tell the two causes apart.
    static int onProgress(void* user, curl_off_t dltotal, curl_off_t dlnow, curl_off_t, curl_off_t)
    {
        auto* self = static_cast<Transfer*>(user);
        if (self->client->m_progress && dlnow > 0)
            self->client->m_progress(qint64(dlnow), dltotal > 0 ? qint64(dltotal) : -1);
        if (self->client->m_abort.load()) {
            self->result->aborted = true;
            return 1;
        }
        // libcurl's low-speed limit averages over a period; what we want is silence.
        const int idle = self->request->idleTimeoutMs;
        // lastActivity moves only when a header or body byte arrives. With idleTimeoutMs 30000 and
        // 31 seconds without data, the transfer ends as timed out.
        if (idle > 0
            && Clock::now() - self->lastActivity > std::chrono::milliseconds(idle)) {
            self->result->timedOut = true;
            return 1;
        }
        return 0;
    }
};

// Only a proxyVorauswahl of 1 fills in the proxy; any other value leaves every field empty, which
// applyOptions turns into "no proxy".
HttpClient::Proxy HttpClient::Proxy::fromSettings(const TRegistryEintraege& settings)
{
    Proxy proxy;
    if (settings.proxyVorauswahl == 1) {
        proxy.host = settings.globProxy.trimmed();
        proxy.port = settings.globProxyPort.trimmed();
        proxy.user = settings.globProxyUsername;
        proxy.password = settings.globProxyKennwort;
    }
    return proxy;
}

// Compares names ignoring case and returns the first match. A missing header and an empty one both
// give an empty array.
QByteArray HttpClient::Result::header(const QByteArray& name) const
{
    for (const Header& h : headers) {
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    }
    return {};
}

// curl_global_init must run once before any handle is made; call_once holds that even when threads
// race here.
void HttpClient::globalInit()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Owns the byte arrays whose pointers go to libcurl, and the header list. Together they live as
// long as the returned pointer, which performOne keeps past curl_easy_perform.
struct HttpClient::EasyOptions
{
    QByteArray url;
    QByteArray caFile;
    QByteArray proxyHost;
    QByteArray proxyUser;
    QByteArray proxyPassword;
    QByteArray user;
    QByteArray password;
    std::unique_ptr<curl_slist, SlistDeleter> headers;
};

void HttpClient::EasyOptionsDeleter::operator()(EasyOptions* options) const
{
    delete options;
}

HttpClient::EasyOptionsPtr HttpClient::applyOptions(void* easy, const Request& request, char* errorBuffer)
{
    CURL* h = static_cast<CURL*>(easy);
    EasyOptionsPtr o(new EasyOptions);
    o->url = request.url.trimmed().toUtf8();
    curl_easy_setopt(h, CURLOPT_URL, o->url.constData());
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorBuffer);
    // Only http and https are allowed, both for the first URL and for any redirect libcurl
    // follows.
    curl_easy_setopt(h, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1));
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, request.followRedirects ? 1L : 0L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, long(request.maxRedirects));
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, long(request.connectTimeoutMs));
    if (!request.caFile.isEmpty()) {
        o->caFile = request.caFile.toLocal8Bit();
        curl_easy_setopt(h, CURLOPT_CAINFO, o->caFile.constData());
        // With the path cleared, only the given bundle is used to verify certificates.
        curl_easy_setopt(h, CURLOPT_CAPATH, nullptr);
    }

    o->proxyHost = request.proxy.host.toUtf8();
    o->proxyUser = request.proxy.user.toUtf8();
    o->proxyPassword = request.proxy.password.toUtf8();
    // An empty proxy also switches off the http_proxy environment variables.
    curl_easy_setopt(h, CURLOPT_PROXY, o->proxyHost.constData());
    if (!o->proxyHost.isEmpty()) {
        // toLong gives 0 for text that is not a number, so "8080" sets the port while "" or "abc"
        // leaves libcurl's default.
        const long port = request.proxy.port.toLong();
        if (port > 0 && port < 65536)
            curl_easy_setopt(h, CURLOPT_PROXYPORT, port);
        if (!o->proxyUser.isEmpty()) {
            curl_easy_setopt(h, CURLOPT_PROXYUSERNAME, o->proxyUser.constData());
            curl_easy_setopt(h, CURLOPT_PROXYPASSWORD, o->proxyPassword.constData());
        }
    }

    o->user = request.user.toUtf8();
    o->password = request.password.toUtf8();
    if (!o->user.isEmpty()) {
        curl_easy_setopt(h, CURLOPT_HTTPAUTH, long(CURLAUTH_BASIC));
        curl_easy_setopt(h, CURLOPT_USERNAME, o->user.constData());
        curl_easy_setopt(h, CURLOPT_PASSWORD, o->password.constData());
    }
    if (!request.userAgent.isEmpty())
        curl_easy_setopt(h, CURLOPT_USERAGENT, request.userAgent.constData());
    if (!request.referer.isEmpty())
        curl_easy_setopt(h, CURLOPT_REFERER, request.referer.constData());

    curl_slist* rawHeaders = nullptr;
    auto addHeader = [&rawHeaders](const QByteArray& line) {
        rawHeaders = curl_slist_append(rawHeaders, line.constData());
    };
    if (!request.accept.isEmpty())
        addHeader("Accept: " + request.accept);
    // POSTFIELDS points into request.body, so the request must outlive the transfer; the explicit
    // size also lets the body hold zero bytes.
    if (request.method == Method::Post) {
        curl_easy_setopt(h, CURLOPT_POST, 1L);
        curl_easy_setopt(h, CURLOPT_POSTFIELDS, request.body.constData());
        curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.body.size()));
        addHeader("Content-Type: "
                  + (request.contentType.isEmpty()
                         ? QByteArrayLiteral("application/x-www-form-urlencoded")
                         : request.contentType));
        addHeader("Expect:"); // no 100-continue round trip
    }
    // Caller headers come after Accept and Content-Type, in their given order.
    for (const Header& header : request.headers)
        addHeader(header.first + ": " + header.second);
    // The list moves into EasyOptions even when it is null; libcurl gets it only when something
    // was added.
    o->headers.reset(rawHeaders);
    if (rawHeaders)
        curl_easy_setopt(h, CURLOPT_HTTPHEADER, rawHeaders);
    return o;
}

// Example: "HTTP/1.1 301 Moved Permanently" gives status 301 and reason "Moved Permanently", while
// "HTTP/2 200" has no second blank and leaves the reason empty. A field line with no colon, or
// with a colon at its start, is dropped.
HttpClient::HeaderLine HttpClient::takeHeaderLine(const char* data, size_t size, Result& result)
{
    const QByteArray line = QByteArray(data, qsizetype(size)).trimmed();
    if (line.startsWith("HTTP/")) {
        // A new response begins (after a redirect or an interim 100 reply).
        result.headers.clear();
        const QList<QByteArray> parts = line.split(' ');
        result.statusCode = parts.value(1).toInt();
        const qsizetype reasonAt = line.indexOf(' ', line.indexOf(' ') + 1);
        result.reasonPhrase = reasonAt < 0 ? QString() : QString::fromLatin1(line.mid(reasonAt + 1).trimmed());
        return HeaderLine::StatusLine;
    }
    if (line.isEmpty())
        return HeaderLine::End;
    const qsizetype colon = line.indexOf(':');
    if (colon > 0)
        result.headers.append({ line.left(colon).trimmed(), line.mid(colon + 1).trimmed() });
    return HeaderLine::Field;
}

// A response code of 0 (no response) keeps whatever status the header parsing set. redirectUrl is
// filled when libcurl saw a Location that it did not follow.
void HttpClient::finishResult(void* easy, int curlCode, const char* errorBuffer, Result& result)
{
    CURL* h = static_cast<CURL*>(easy);
    long status = 0;
    if (curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status) == CURLE_OK && status > 0)
        result.statusCode = int(status);
    char* effective = nullptr;
    if (curl_easy_getinfo(h, CURLINFO_EFFECTIVE_URL, &effective) == CURLE_OK && effective)
        result.finalUrl = QString::fromUtf8(effective);
    char* redirect = nullptr;
    if (curl_easy_getinfo(h, CURLINFO_REDIRECT_URL, &redirect) == CURLE_OK && redirect)
        result.redirectUrl = QString::fromUtf8(redirect);

    CURLcode code = CURLcode(curlCode);
    // A callback abort caused only by idleness is reported as a timeout; if the user also aborted,
    // the code stays an abort.
    if (code == CURLE_ABORTED_BY_CALLBACK && result.timedOut && !result.aborted)
        code = CURLE_OPERATION_TIMEDOUT;
    result.curlCode = int(code);
    result.completed = code == CURLE_OK;
    result.certificateRefused = code == CURLE_PEER_FAILED_VERIFICATION;
    if (!result.completed) {
        // The libcurl message is used for timeouts, aborts and an empty error buffer, and the
        // buffer's own detail otherwise.
        if (result.timedOut || result.aborted || !errorBuffer || errorBuffer[0] == '\0')
            result.errorText = QString::fromUtf8(curl_easy_strerror(code));
        else
            result.errorText = QString::fromUtf8(errorBuffer).trimmed();
    }
}

namespace {

// An explicit port wins; otherwise 443 for https and 80 for anything else.
int defaultPort(const QUrl& url)
{
    return url.port(url.scheme() == QLatin1String("https") ? 443 : 80);
}

// Whether a redirect from "from" to "to" stays with the same server: same scheme, host
// and port, or the step from http to https on the same host.
bool sameOrigin(const QUrl& from, const QUrl& to)
{
    if (from.host().compare(to.host(), Qt::CaseInsensitive) != 0)
        return false;
    const QString fromScheme = from.scheme().toLower();
    const QString toScheme = to.scheme().toLower();
    if (fromScheme == toScheme)
        return defaultPort(from) == defaultPort(to);
    return fromScheme == QLatin1String("http") && toScheme == QLatin1String("https");
}

} // namespace

HttpClient::Result HttpClient::perform(const Request& request)
{
    if (!request.followRedirects || !request.sameOriginRedirectsOnly)
        return performOne(request);
    // libcurl would follow any redirect; each step is checked here instead.
    Request step = request;
    step.followRedirects = false;
    QUrl current(request.url.trimmed());
    for (int redirects = 0;; ++redirects) {
        Result result = performOne(step);
        const bool isRedirect = result.completed && result.statusCode >= 300
            && result.statusCode < 400 && !result.redirectUrl.isEmpty();
        if (!isRedirect)
            return result;
        const QUrl next(result.redirectUrl);
        const bool allowed = sameOrigin(current, next);
        if (!allowed || redirects >= request.maxRedirects) {
            result.completed = false;
            result.redirectRefused = !allowed;
            result.curlCode = CURLE_TOO_MANY_REDIRECTS;
            result.errorText = result.redirectRefused
                ? QStringLiteral("Redirect to another server refused: %1").arg(result.redirectUrl)
                : QString::fromUtf8(curl_easy_strerror(CURLE_TOO_MANY_REDIRECTS));
            // Cleared so that the redirect page's body is not taken for the answer.
            result.body.clear();
            return result;
        }
        current = next;
        step.url = result.redirectUrl;
        // Only 303 switches to GET and drops the body; 301, 302, 307 and 308 repeat the same
        // method and body.
        if (result.statusCode == 303) {
            step.method = Method::Get;
            step.body.clear();
        }
    }
}

HttpClient::Result HttpClient::performOne(const Request& request)
{
    globalInit();
    Result result;
    Transfer transfer;
    transfer.client = this;
    transfer.request = &request;
    transfer.result = &result;

    // Each thread keeps one easy handle and resets it between its requests, so that
    // libcurl's connection and name caches and its internal event handle live on
    // instead of being built anew for every request. A request started while another
    // one runs on the same thread (from a callback) gets a handle of its own.
    thread_local std::unique_ptr<CURL, EasyDeleter> threadHandle;
    // Marks the kept handle as in use by a request on this thread, so that a nested request
    // creates its own handle.
    thread_local bool threadHandleBusy = false;
    std::unique_ptr<CURL, EasyDeleter> ownHandle;
    CURL* handle = nullptr;
    if (!threadHandleBusy) {
        if (!threadHandle)
            threadHandle.reset(curl_easy_init());
        handle = threadHandle.get();
    } else {
        ownHandle.reset(curl_easy_init());
        handle = ownHandle.get();
    }
    // The kept handle is reset as soon as the request ends: none of the pointers into
    // this call's frame (buffers, callback data) may outlive it, also not for the
    // connections libcurl closes later.
    struct KeptHandleScope
    {
        CURL* kept = nullptr;
        ~KeptHandleScope()
        {
            if (kept) {
                curl_easy_reset(kept);
                threadHandleBusy = false;
            }
        }
    } keptScope;
    // Only the kept handle needs the reset scope; a handle of its own is freed by ownHandle when
    // the call returns.
    if (handle && handle == threadHandle.get()) {
        keptScope.kept = handle;
        threadHandleBusy = true;
    }
    // The scope was only armed for a valid handle, so a failed curl_easy_init leaves the busy flag
    // untouched.
    if (!handle) {
        result.curlCode = CURLE_FAILED_INIT;
        result.errorText = QString::fromUtf8(curl_easy_strerror(CURLE_FAILED_INIT));
        return result;
    }
    CURL* h = handle;
    // Lives on this frame, which is one reason the kept handle must be reset before the call
    // returns.
    char errorBuffer[CURL_ERROR_SIZE] = {};

    const EasyOptionsPtr options = applyOptions(h, request, errorBuffer);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &Transfer::onWrite);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, &Transfer::onHeader);
    curl_easy_setopt(h, CURLOPT_HEADERDATA, &transfer);
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, &Transfer::onProgress);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, &transfer);
    // The debug callback is the one place libcurl tells when the request header leaves;
    // verbose mode costs CPU, so only a client that watches the stages pays for it.
    if (m_stage) {
        curl_easy_setopt(h, CURLOPT_VERBOSE, 1L);
        curl_easy_setopt(h, CURLOPT_DEBUGFUNCTION, &Transfer::onDebug);
        curl_easy_setopt(h, CURLOPT_DEBUGDATA, &transfer);
    }

    // Restarted here so that setup time does not count toward the idle timeout.
    transfer.lastActivity = Clock::now();
    CURLcode code = curl_easy_perform(h);

    finishResult(h, int(code), errorBuffer, result);
    // Finished is reported only when libcurl returned CURLE_OK.
    if (result.completed)
        transfer.reach(Stage::Finished);
    return result;
}
