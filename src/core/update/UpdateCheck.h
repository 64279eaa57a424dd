#pragma once

#include "core/platform/HttpClient.h"
#include "core/update/TAktuelleVersionInfo.h"

#include <QObject>

class HttpRequestRunner;

// The silent look for updates at start-up. It runs in the background, so the program
// starts at once whatever the network does, and gives up after a short time-out: an
// unreachable server only means "no updates".
class UpdateCheck final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UpdateCheck)

public:
    static constexpr int kConnectTimeoutMs = 10000;
    static constexpr int kIdleTimeoutMs = 15000;

    explicit UpdateCheck(QObject* parent = nullptr);
    ~UpdateCheck() override;

    // Starts reading the information file; false (and no signal) when there is no
    // address or a check runs already.
    bool start(const TAktuelleVersionInfo& versions, const HttpClient::Proxy& proxy);
    bool isRunning() const { return m_runner != nullptr; }

Q_SIGNALS:
    // Whether an update may be installed; false for every error.
    void finished(bool updatesAvailable);

private:
    bool run(const HttpClient::Request& request,
             void (UpdateCheck::*next)(const HttpClient::Result&));
    void infoReceived(const HttpClient::Result& result);
    // The information file is evaluated only when its signature verifies; any refusal
    // means "no updates" here, the wizard tells why.
    void evaluate(const HttpClient::Result& signatureResult);

    TAktuelleVersionInfo m_versions;
    HttpClient::Request m_request;
    QByteArray m_info;
    HttpRequestRunner* m_runner = nullptr;
};
