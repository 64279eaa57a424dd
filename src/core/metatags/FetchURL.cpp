/*
 * Fetches one page with a GET request through HttpRequestRunner and splits the decoded body into
 * text lines. Request stages become progress percentages, and failures become texts a user can
 * read. FetchURL builds the request from its arguments and the settings. It connects the runner's
 * stage signal to the wait indicator and to options.onProgress, sets the size, time and cancel
 * limits, and then blocks in waitForFinished. The result is then filled by one of three cases: a
 * limit was exceeded, a reply completed, or no complete reply came.
 */
#include "core/metatags/FetchURL.h"

#include "core/platform/HtmlText.h"
#include "core/platform/HttpRequestRunner.h"
#include "core/platform/Platform.h"
#include "core/platform/TextLines.h"
#include "core/platform/WaitIndicator.h"
#include "core/settings/TRegistryEintraege.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <curl/curl.h>

namespace {

// What went wrong with a request that brought no reply, in words a user understands.
QString failureText(const HttpClient::Result& reply)
{
    // The client's aborted and timedOut flags are checked before the curl code, so they decide the
    // text whatever code curl reported with them.
    if (reply.aborted)
        return QCoreApplication::translate("FetchURL", "The retrieval was cancelled");
    if (reply.timedOut)
        return QCoreApplication::translate("FetchURL", "The server did not answer in time");
    // Several curl codes share one text, and any code not listed falls to the generic text.
    switch (CURLcode(reply.curlCode)) {
    case CURLE_OPERATION_TIMEDOUT:
        return QCoreApplication::translate("FetchURL", "The server did not answer in time");
    case CURLE_ABORTED_BY_CALLBACK:
        return QCoreApplication::translate("FetchURL", "The retrieval was cancelled");
    case CURLE_URL_MALFORMAT:
    case CURLE_UNSUPPORTED_PROTOCOL:
        return QCoreApplication::translate("FetchURL", "The address is not a valid web address");
    case CURLE_COULDNT_RESOLVE_HOST:
        return QCoreApplication::translate("FetchURL", "The server's name could not be found");
    case CURLE_COULDNT_RESOLVE_PROXY:
        return QCoreApplication::translate("FetchURL", "The proxy server's name could not be found");
    case CURLE_COULDNT_CONNECT:
        return QCoreApplication::translate("FetchURL", "The server could not be reached");
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
        return QCoreApplication::translate("FetchURL", "A secure connection to the server could not be established");
    case CURLE_TOO_MANY_REDIRECTS:
        return QCoreApplication::translate("FetchURL", "The server redirected the request too often");
    case CURLE_GOT_NOTHING:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_PARTIAL_FILE:
        return QCoreApplication::translate("FetchURL", "The connection to the server broke off");
    default:
        return QCoreApplication::translate("FetchURL", "The page could not be retrieved");
    }
}

} // namespace

QString fetchFailureDetail(const FetchURLResult& result)
{
    if (result.detail.isEmpty())
        return {};
    // For example, the detail "Could not resolve host" gives a carriage return followed by
    // "Details: Could not resolve host". The leading carriage return separates it from the reason
    // text it follows.
    return QLatin1Char('\r') + QCoreApplication::translate("FetchURL", "Details: %1").arg(result.detail);
}

int fetchStagePercent(int stage)
{
    // The percentages rise with the stages, and a value outside the enum gives 0.
    switch (static_cast<HttpClient::Stage>(stage)) {
    case HttpClient::Stage::Connected: return 20;
    case HttpClient::Stage::RequestHeaderStarted: return 30;
    case HttpClient::Stage::RequestSent: return 40;
    case HttpClient::Stage::ResponseHeaderStarted: return 50;
    case HttpClient::Stage::ResponseHeaderReceived: return 60;
    case HttpClient::Stage::BodyStarted: return 70;
    case HttpClient::Stage::BodyData: return 80;
    case HttpClient::Stage::Finished: return 100;
    }
    return 0;
}

FetchURLResult FetchURL(bool hidden, const QString& url, const QString& user,
                        const QString& password, QStringList* list,
                        const TRegistryEintraege& settings, const FetchURLOptions& options)
{
    WaitIndicator& wait = Platform::waitIndicator();
    if (!hidden)
        wait.showWait(QCoreApplication::translate("TfrmFetchURL", "Retrieve data"),
                      QCoreApplication::translate("TfrmFetchURL",
                                                  "Please wait. The data is being retrieved"),
                      true, true);

    HttpClient::Request request;
    request.url = url;
    request.user = user;
    request.password = password;
    request.proxy = HttpClient::Proxy::fromSettings(settings);
    request.userAgent = QByteArrayLiteral("Mozilla/5.0 (compatible; Sendora/" SENDORA_VERSION ")");
    request.accept = QByteArrayLiteral("text/html, */*");
    // The option is used when positive, otherwise settings.timeOut in seconds, otherwise 60 s. For
    // example, timeOut 30 gives 30000 ms.
    request.idleTimeoutMs = options.idleTimeoutMs > 0 ? options.idleTimeoutMs
        : settings.timeOut > 0                     ? settings.timeOut * 1000
                                                   : 60000;

    HttpRequestRunner runner;
    QObject::connect(&runner, &HttpRequestRunner::stageReached, &runner,
                     [&](HttpClient::Stage stage) {
                         const int percent = fetchStagePercent(static_cast<int>(stage));
                         if (!hidden)
                             wait.updateWait(percent, 100);
                         if (options.onProgress)
                             options.onProgress(percent);
                     });
    // Cancel requests come from the wait window or the caller.
    runner.setLimits({ options.maxBytes, options.deadlineMs, [&] {
                          // The runner calls this while running. The wait window's Abort counts
                          // only when the window is shown.
                          return (!hidden && wait.abortRequested())
                              || (options.cancelRequested && options.cancelRequested());
                      } });
    runner.start(request);
    HttpClient::Result reply = runner.waitForFinished();
    const bool tooLarge = runner.exceededSize();
    const bool tooLong = runner.exceededTime();

    FetchURLResult result;
    result.finalUrl = reply.finalUrl;
    result.statusCode = reply.statusCode;
    // A limit hit decides the result whatever state the reply reached, and success is set to
    // false.
    if (tooLarge || tooLong) {
        result.success = false;
        // Integer division: maxBytes 10 MiB reads "10 MB", and deadlineMs 120000 reads "120
        // seconds".
        result.reasonText = tooLarge
            ? QCoreApplication::translate("FetchURL", "The page is larger than %1 MB")
                  .arg(options.maxBytes / (1024 * 1024))
            : QCoreApplication::translate("FetchURL", "The page did not end within %1 seconds")
                  .arg(options.deadlineMs / 1000);
        // The body is cut to maxBytes, so the returned lines hold at most that much. A maxBytes of
        // 0 or less leaves the body whole.
        if (reply.body.size() > options.maxBytes && options.maxBytes > 0)
            reply.body.truncate(options.maxBytes);
    } else if (reply.completed) {
        // A complete reply succeeds only below status 400; for example, 404 fails with its reason
        // phrase.
        result.success = reply.statusCode < 400;
        result.reasonText = reply.reasonPhrase;
    } else {
        // No complete response: our own words, the client's text as the detail.
        result.reasonText = failureText(reply);
        // Here success keeps its default of false.
        result.detail = reply.errorText;
    }
    if (list) {
        // The body is decoded and split in every case, failed fetches included, so a caller can
        // look at an error page.
        const QByteArray charset = HtmlText::charsetFromContentType(reply.contentType());
        *list = TextLines::split(HtmlText::decode(reply.body, charset).text);
    }
    // The indicator is hidden only when it was shown above.
    if (!hidden)
        wait.hideWait();
    return result;
}
