/*
 * Downloads one update file together with its signature. DownloadFile resets the error and
 * progress state and runs the file request through an HttpRequestRunner while onProgress feeds the
 * dialog's text and bar. It then checks completion, status and size, fetches the signature, and
 * writes the body and the signature with AtomicFile only after UpdateVerification accepted them.
 * m_runner points at a request only during one of the two waits, which cancel and isDownloading
 * rely on. Every failure goes through one lambda that records a code and a text.
 */
#include "core/update/TUpmngWebFileInfo.h"

#include "core/platform/AtomicFile.h"
#include "core/platform/HttpRequestRunner.h"
#include "core/update/UpdateServer.h"
#include "core/update/UpdateSignature.h"
#include "core/update/UpdateTexts.h"
#include "core/update/UpdateVerification.h"

#include <QFile>


namespace {

const QByteArray kDownloadUserAgent
    = QByteArrayLiteral("Mozilla/4.0 (compatible; Sendora Update Manager)");

} // namespace

TUpmngWebFileInfo::TUpmngWebFileInfo(QString serverRoot, HttpClient::Proxy proxy, QObject* parent)
    : QObject(parent)
    , m_serverRoot(std::move(serverRoot))
    , m_proxy(std::move(proxy))
{ }

TUpmngWebFileInfo::~TUpmngWebFileInfo() = default;

void TUpmngWebFileInfo::cancel()
{
    // Without a running request there is nothing to abort, and a second Cancel is ignored.
    if (!m_runner || m_userCancel)
        return;
    m_userCancel = true;
    m_runner->abort();
}

void TUpmngWebFileInfo::onProgress(qint64 received, qint64 total)
{
    // After a cancel the text and bar freeze, but the signal still goes out.
    if (!m_userCancel) {
        // A negative, unknown total is shown as 0.
        m_progressText = UpdateTexts::bytesReceived(received, total < 0 ? 0 : total);
        if (total > 0) {
            // Percentage capped at 100, e.g. 1500 of 2000 bytes gives 75; only a larger value is
            // kept, so the bar never moves back.
            const int position = int(qMin<qint64>(100, received * 100 / total));
            if (position > m_progressPosition)
                m_progressPosition = position;
        }
    }
    Q_EMIT OnDownloadProgress(received, total);
}

bool TUpmngWebFileInfo::DownloadFile(const QString& remoteFile, const QString& localPath,
                                     qint64 expectedSize, const QString& version,
                                     const QString& installedVersion)
{
    // Cleared at each call, so error and cancel state describe only this download.
    m_lastError.clear();
    m_lastErrorCode = 0;
    m_userCancel = false;
    m_progressText.clear();
    m_progressPosition = 0;

    HttpClient::Request request;
    // remoteFile is appended to serverRoot as given, with no separator added.
    request.url = m_serverRoot + remoteFile;
    UpdateServer::prepare(request);
    request.proxy = m_proxy;
    request.userAgent = kDownloadUserAgent;
    request.referer = QByteArray(UpdateServer::kReferer.data(), UpdateServer::kReferer.size());
    // An idle timeout of 60000 ms, twice the one of the information file.
    request.idleTimeoutMs = 60000;

    // Records the code and the text and returns false, so a failure can be returned in one
    // expression.
    auto fail = [this](int code, const QString& text) {
        m_lastErrorCode = code;
        m_lastError = text;
        return false;
    };
    // A transport refusal becomes kErrorRefused with its complete message; any other incomplete
    // request keeps the runner's error text under kErrorRequest.
    auto failRequest = [&fail](const HttpClient::Result& result) {
        const QString refusal = UpdateVerification::transportRefusal(result);
        return refusal.isEmpty() ? fail(kErrorRequest, result.errorText)
                                 : fail(kErrorRefused, refusal);
    };

    HttpRequestRunner runner;
    connect(&runner, &HttpRequestRunner::progress, this, &TUpmngWebFileInfo::onProgress);
    if (!runner.start(request))
        return fail(kErrorRequest, QStringLiteral("The download could not be started."));
    // Set only after start succeeded and reset before the runner goes out of scope, so cancel
    // never aborts a request that is not running.
    m_runner = &runner;
    Q_EMIT downloadStarted();
    const HttpClient::Result result = runner.waitForFinished();
    m_runner = nullptr;
    // Progress signals still queued must not reach the dialog after it closed.
    disconnect(&runner, nullptr, this, nullptr);

    bool ok = false;
    if (!result.completed) {
        failRequest(result);
    } else if (result.statusCode > 200) {
        fail(kErrorStatus, result.reasonPhrase);
    } else if (expectedSize > 0 && result.body.size() != expectedSize) {
        fail(kErrorSize, UpdateTexts::sizeMismatch(result.body.size(), expectedSize));
    } else {
        // The file is held in memory until its signature has verified; only then does it
        // reach the disk.
        HttpClient::Request signatureRequest = request;
        signatureRequest.url += QString(UpdateSignature::kSuffix);
        HttpRequestRunner signatureRunner;
        if (!signatureRunner.start(signatureRequest)) {
            fail(kErrorRequest, QStringLiteral("The download could not be started."));
        } else {
            // The signature wait can be cancelled too, though its progress is not shown.
            m_runner = &signatureRunner;
            const HttpClient::Result signatureResult = signatureRunner.waitForFinished();
            m_runner = nullptr;
            const std::optional<QByteArray> signature
                = UpdateVerification::signatureFrom(signatureResult).bytes;
            QString reason;
            if (!signatureResult.completed) {
                // Checked before the refusal, so a failed signature transfer is reported as a
                // request error or transport refusal, not as a bad signature.
                failRequest(signatureResult);
            } else if (const QString refusal = UpdateVerification::refusal(
                           signature, remoteFile, result.body, version, installedVersion);
                       !refusal.isEmpty()) {
                fail(kErrorRefused, refusal);
                // Nothing of that name stays to be mistaken for the update.
                QFile::remove(localPath);
            } else if (!AtomicFile::write(localPath, result.body, &reason)) {
                fail(kErrorRequest, reason); // the earlier file, if any, stays as it was
            } else if (!AtomicFile::write(localPath + QString(UpdateSignature::kSuffix),
                                          *signature, &reason)) {
                // Without its signature the file would be refused by the installation.
                QFile::remove(localPath);
                fail(kErrorRequest, reason);
            } else {
                ok = true;
            }
        }
    }
    // Emitted on every path that got past the first start, failures included; a request that never
    // started returns without it.
    Q_EMIT downloadFinished(ok);
    return ok;
}
