/*
 * Runs a two-step background fetch: first the information file, then its detached signature at the
 * same URL with the signature suffix appended. It reports through finished whether a verified,
 * parsed file offers an update. start copies the versions and builds the request with short
 * time-outs. run creates one HttpRequestRunner per step and wires its finished signal to the
 * member function for the next step. start refuses while m_runner is set, and evaluate hides the
 * global message sink behind a quiet one so that parsing never shows anything.
 */
#include "core/update/UpdateCheck.h"

#include "core/platform/HttpRequestRunner.h"
#include "core/platform/Messages.h"
#include "core/platform/Platform.h"
#include "core/update/TUpdateManager.h"
#include "core/update/UpdateInformation.h"
#include "core/update/UpdateServer.h"
#include "core/update/UpdateSignature.h"
#include "core/update/UpdateVerification.h"

UpdateCheck::UpdateCheck(QObject* parent)
    : QObject(parent)
{ }

UpdateCheck::~UpdateCheck() = default;

bool UpdateCheck::start(const TAktuelleVersionInfo& versions, const HttpClient::Proxy& proxy)
{
    // A running check (runner still set) and a blank address are both refused before anything is
    // stored, and neither emits finished.
    if (m_runner || versions.infoFileUrl.trimmed().isEmpty())
        return false;
    m_versions = versions;
    m_request = TUpdateManager::infoRequest(versions, proxy);
    m_request.connectTimeoutMs = kConnectTimeoutMs;
    m_request.idleTimeoutMs = kIdleTimeoutMs;
    // Drops the body kept from a previous check.
    m_info = {};
    return run(m_request, &UpdateCheck::infoReceived);
}

bool UpdateCheck::run(const HttpClient::Request& request,
                      void (UpdateCheck::*next)(const HttpClient::Result&))
{
    // The runner is a child of this object. If its start fails, it is deleted at once and m_runner
    // is reset so that isRunning stays false and start can be tried again.
    m_runner = new HttpRequestRunner(this);
    connect(m_runner, &HttpRequestRunner::finished, this, next);
    if (!m_runner->start(request)) {
        delete m_runner;
        m_runner = nullptr;
        return false;
    }
    return true;
}

void UpdateCheck::infoReceived(const HttpClient::Result& result)
{
    // This slot is called from the runner's own finished signal, so the runner is released with
    // deleteLater rather than deleted in place.
    m_runner->deleteLater();
    m_runner = nullptr;
    if (!result.completed || result.statusCode > 200) {
        Q_EMIT finished(false);
        return;
    }
    // The file is evaluated only once its signature has verified.
    m_info = result.body;
    // Copying m_request keeps everything infoRequest set and the time-outs; only the URL gains
    // UpdateSignature::kSuffix.
    HttpClient::Request signatureRequest = m_request;
    signatureRequest.url += QString(UpdateSignature::kSuffix);
    if (!run(signatureRequest, &UpdateCheck::evaluate))
        Q_EMIT finished(false);
}

namespace {

// The check runs unseen: what the evaluation would tell the user (a line it cannot use)
// only means "no updates" here, not a message box at some moment after the start.
class QuietMessages final : public Messages
{
public:
    // Answers without showing anything: Ok for dialogs that offer only Ok or OkCancel, No for
    // every other choice, so a yes/no question takes its negative branch.
    Result show(Kind, const QString&, Buttons buttons) override
    {
        return buttons == Buttons::Ok || buttons == Buttons::OkCancel ? Result::Ok : Result::No;
    }
};

} // namespace

void UpdateCheck::evaluate(const HttpClient::Result& signatureResult)
{
    m_runner->deleteLater();
    m_runner = nullptr;
    bool available = false;
    const UpdateVerification::SignatureFetch signature
        = UpdateVerification::signatureFrom(signatureResult);
    // The body is parsed only when the signature was fetched and the refusal text for the
    // information file name is empty.
    if (!signature.failed
        && UpdateVerification::refusal(signature.bytes, QString(UpdateServer::kInfoFileName),
                                       m_info)
               .isEmpty()) {
        QuietMessages quiet;
        Messages& shown = Platform::messages();
        // The previous sink is restored after the parse; the catch-all keeps an exception from
        // skipping that restore.
        Platform::setMessages(&quiet);
        try {
            TUpdateInformation information(m_versions);
            QString errorText;
            available = information.ParseUpdateInformation(
                            TUpdateInformation::splitLines(m_info), errorText)
                && information.updatesAvailable();
        } catch (...) {
            available = false;
        }
        Platform::setMessages(&shown);
    }
    // Every path through evaluate reaches this single emission.
    Q_EMIT finished(available);
}
