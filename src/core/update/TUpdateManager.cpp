/*
 * Drives the update manager's steps: fetching the information file and its signature, evaluating
 * it into the update slots, rebuilding the list the selection page shows, and downloading the
 * selected slots. FetchUpdateInformation reads nothing from the body until UpdateVerification has
 * accepted its signature, then hands the lines to ParseUpdateInformation, which always ends in
 * BuildUpdateList. The wizard follows two pieces of state: the may-close flag, set by an empty
 * list or a failed download, and the button state. SetButtons emits buttonStateChanged only on a
 * real change, and CheckForUpdates turns every error, thrown ones included, into false.
 */
#include "core/update/TUpdateManager.h"

#include "core/platform/HttpRequestRunner.h"
#include "core/platform/Messages.h"
#include "core/platform/Platform.h"
#include "core/update/TUpmngWebFileInfo.h"
#include "core/update/UpdateServer.h"
#include "core/update/UpdateSignature.h"
#include "core/update/UpdateVerification.h"
#include "core/update/UpdateTexts.h"

#include <QDir>

TUpdateManager::TUpdateManager(TAktuelleVersionInfo versions, QObject* parent)
    : QObject(parent)
    , m_information(std::move(versions))
    , m_list(m_information.updateSlots())
{
    // The selection drives the buttons: with at least one slot selected the wizard offers Next,
    // with none only Exit.
    connect(&m_list, &TUpdateListModel::selectionChanged, this, [this](bool anySelected) {
        SetButtons(anySelected ? ButtonState::Next : ButtonState::Exit);
    });
}

bool TUpdateManager::ParseUpdateInformation(const QStringList& lines, QString& errorText)
{
    const bool ok = m_information.ParseUpdateInformation(lines, errorText);
    if (!ok)
        m_information.resetSlots(); // slots filled by earlier lines are not to be used
    // Rebuilt on failure too, so the list shows the reset slots and not those of a partial parse.
    BuildUpdateList();
    return ok;
}

void TUpdateManager::BuildUpdateList()
{
    // The model returns false when nothing was listed; this method only ever sets the flag, never
    // clears it.
    if (!m_list.BuildUpdateList())
        m_mayClose = true;
}

void TUpdateManager::SetButtons(ButtonState state)
{
    // An unchanged state emits nothing, so connected buttons are not updated twice.
    if (m_buttons == state)
        return;
    m_buttons = state;
    Q_EMIT buttonStateChanged(state);
}

HttpClient::Request TUpdateManager::infoRequest(const TAktuelleVersionInfo& versions,
                                                const HttpClient::Proxy& proxy)
{
    HttpClient::Request request;
    request.url = versions.infoFileUrl.trimmed();
    UpdateServer::prepare(request);
    request.proxy = proxy;
    request.userAgent
        = QByteArray(UpdateServer::kInfoUserAgent.data(), UpdateServer::kInfoUserAgent.size());
    request.referer = QByteArray(UpdateServer::kReferer.data(), UpdateServer::kReferer.size());
    request.accept = QByteArrayLiteral("image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, */*");
    // An idle timeout of 30000 ms, half of the one used for file downloads.
    request.idleTimeoutMs = 30000;
    return request;
}

bool TUpdateManager::FetchUpdateInformation(QString& errorText)
{
    errorText.clear();
    // Cleared at each call, so lastFetchRefused describes only this attempt.
    m_refused = false;
    const TAktuelleVersionInfo& versions = m_information.versionInfo();
    if (versions.infoFileUrl.trimmed().isEmpty()) {
        errorText = UpdateTexts::noHomeUrl();
        return false;
    }
    // Done only after the address check, so an empty address leaves the earlier parse state as it
    // was.
    m_information.clearParsedLine();

    const HttpClient::Request request = infoRequest(versions, m_proxy);
    HttpRequestRunner runner;
    if (!runner.start(request)) {
        // Code 0 with no text: the request could not even be started.
        errorText = UpdateTexts::connectionError(0, QString());
        return false;
    }
    const HttpClient::Result result = runner.waitForFinished();
    if (!result.completed) {
        // A transport refusal (certificate or redirect) is a complete message and marks the fetch
        // as refused; any other incomplete request falls back to the curl code and its text.
        errorText = UpdateVerification::transportRefusal(result);
        m_refused = !errorText.isEmpty();
        if (!m_refused)
            errorText = UpdateTexts::connectionError(result.curlCode, result.errorText);
        return false;
    }
    if (result.statusCode > 200) {
        // Every status above 200 fails; the text says which, also for those below 400.
        errorText = UpdateTexts::connectionError(result.statusCode, result.reasonPhrase);
        return false;
    }

    // Not a line is read before the file's signature has verified.
    HttpClient::Request signatureRequest = request;
    // The signature request is the same request with the suffix appended to its address, so it
    // goes out with the same proxy, agent and timeout.
    signatureRequest.url += QString(UpdateSignature::kSuffix);
    HttpRequestRunner signatureRunner;
    if (!signatureRunner.start(signatureRequest)) {
        errorText = UpdateTexts::connectionError(0, QString());
        return false;
    }
    const UpdateVerification::SignatureFetch signature
        = UpdateVerification::signatureFrom(signatureRunner.waitForFinished());
    if (signature.failed) {
        errorText = signature.errorText;
        // Here m_refused depends only on whether the signature request's transport was refused;
        // other failures of signatureFrom leave it false.
        m_refused = !UpdateVerification::transportRefusal(signatureRunner.result()).isEmpty();
        return false;
    }
    // Checked against the fixed information file name and the body exactly as downloaded; any
    // non-empty refusal counts as a trust failure.
    const QString refusal = UpdateVerification::refusal(
        signature.bytes, QString(UpdateServer::kInfoFileName), result.body);
    if (!refusal.isEmpty()) {
        errorText = refusal;
        m_refused = true;
        return false;
    }
    QString parseError;
    // Parsing also rebuilds the update list, whether it succeeds or not.
    if (ParseUpdateInformation(TUpdateInformation::splitLines(result.body), parseError))
        return true;
    if (!errorText.isEmpty())
        errorText += QStringLiteral("  ");
    errorText += parseError;
    return false;
}

bool TUpdateManager::CheckForUpdates()
{
    m_information.clearParsedLine();
    QString errorText;
    try {
        // Short-circuit: updatesAvailable is asked only after a successful fetch and parse.
        return FetchUpdateInformation(errorText) && updatesAvailable();
    } catch (...) {
        return false;
    }
}

bool TUpdateManager::DownloadUpdates(const QString& updatesFolder, TUpmngWebFileInfo& downloader)
{
    bool ok = true;
    // cleanPath drops a final slash, so the local file name below is joined with exactly one '/'.
    const QString folder = QDir::cleanPath(updatesFolder);
    if (!QDir().mkpath(folder)) {
        Platform::messages().error(QDir::toNativeSeparators(folder));
        ok = false;
    }
    // ok in the condition stops the loop at the first failure; a folder that could not be created
    // skips every download.
    for (std::size_t i = 0; ok && i < kUpdateSlotCount; ++i) {
        tupdateinfofelder& slot = m_information.updateSlots()[i];
        if (!slot.Selected)
            continue;
        // Each kind has its fixed local file name, so a new download of a kind takes the place of
        // the previous one.
        slot.LocalFile = folder + u'/' + QString(kUpdateKinds[i].localFile);
        // Size, version and the installed version of that kind let the downloader refuse a cut,
        // replaced or not newer file.
        if (downloader.DownloadFile(slot.RemoteFile, slot.LocalFile, slot.Size, slot.Version,
                                    m_information.installedVersion(kUpdateKinds[i].kind)))
            continue;
        // Refusal is checked before the cancel flag: a refused file gives an error message, a
        // cancel only an information, anything else the code with its text.
        if (downloader.LastErrorCode() == TUpmngWebFileInfo::kErrorRefused)
            Platform::messages().error(UpdateTexts::downloadRefused(downloader.LastError()));
        else if (downloader.userCancel())
            Platform::messages().information(
                UpdateTexts::downloadCancelled(downloader.LastError()));
        else
            Platform::messages().error(
                UpdateTexts::downloadFailed(downloader.LastErrorCode(), downloader.LastError()));
        ok = false;
    }
    // Set only on failure; a successful run leaves the flag as it was.
    if (!ok)
        m_mayClose = true;
    SetButtons(ok ? ButtonState::Next : ButtonState::Exit);
    return ok;
}
