#pragma once

#include "core/platform/HttpClient.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The checks every byte from the update server passes before the program reads,
// unpacks or starts it.
namespace UpdateVerification {

// What the signature request brought: the signature file, nullopt when the server has
// none (any status above 200), or a connection failure (refusal or error text set).
struct SignatureFetch
{
    std::optional<QByteArray> bytes;
    bool failed = false;
    QString errorText;
};
SignatureFetch signatureFrom(const HttpClient::Result& result);

// Empty when content may be used as the file fileName; otherwise the message that says
// why not. announcedVersion is the version the information file gave the file (empty
// for the information file itself): the signature must name the same one, and it must
// be newer than installedVersion.
QString refusal(const std::optional<QByteArray>& signatureFile, const QString& fileName,
                const QByteArray& content, const QString& announcedVersion = {},
                const QString& installedVersion = {});

// The message for a request that ended for a reason of trust (a certificate that did not
// verify, a redirect to another server); empty for any other outcome.
QString transportRefusal(const HttpClient::Result& result);

} // namespace UpdateVerification
