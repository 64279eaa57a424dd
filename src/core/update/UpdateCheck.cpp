#include "core/update/UpdateCheck.h"

#include "core/platform/HttpRequestRunner.h"
#include "core/platform/Messages.h"
#include "core/platform/Platform.h"
#include "core/update/TUpdateManager.h"
#include "core/update/UpdateInformation.h"

UpdateCheck::UpdateCheck(QObject* parent)
    : QObject(parent)
{ }

UpdateCheck::~UpdateCheck() = default;

bool UpdateCheck::start(const TAktuelleVersionInfo& versions, const HttpClient::Proxy& proxy)
{
    if (m_runner || versions.infoFileUrl.trimmed().isEmpty())
        return false;
    m_versions = versions;
    HttpClient::Request request = TUpdateManager::infoRequest(versions, proxy);
    request.connectTimeoutMs = kConnectTimeoutMs;
    request.idleTimeoutMs = kIdleTimeoutMs;
    m_runner = new HttpRequestRunner(this);
    connect(m_runner, &HttpRequestRunner::finished, this, &UpdateCheck::evaluate);
    if (!m_runner->start(request)) {
        delete m_runner;
        m_runner = nullptr;
        return false;
    }
    return true;
}

namespace {

// The check runs unseen: what the evaluation would tell the user (a line it cannot use)
// only means "no updates" here, not a message box at some moment after the start.
class QuietMessages final : public Messages
{
public:
    Result show(Kind, const QString&, Buttons buttons) override
    {
        return buttons == Buttons::Ok || buttons == Buttons::OkCancel ? Result::Ok : Result::No;
    }
};

} // namespace

void UpdateCheck::evaluate(const HttpClient::Result& result)
{
    m_runner->deleteLater();
    m_runner = nullptr;
    bool available = false;
    if (result.completed && result.statusCode <= 200) {
        QuietMessages quiet;
        Messages& shown = Platform::messages();
        Platform::setMessages(&quiet);
        try {
            TUpdateInformation information(m_versions);
            QString errorText;
            available = information.ParseUpdateInformation(
                            TUpdateInformation::splitLines(result.body), errorText)
                && information.updatesAvailable();
        } catch (...) {
            available = false;
        }
        Platform::setMessages(&shown);
    }
    Q_EMIT finished(available);
}
