/*
 * Resolves the update server's base address and applies the settings shared by its requests. The
 * build-time macro falls back to an empty string, so without a build address and without the
 * environment override, address and infoFileUrl are empty and UpdateCheck::start refuses. A test's
 * certificate authority file is kept in a function-local static that prepare copies into every
 * request.
 */
#include "core/update/UpdateServer.h"

#include <QtGlobal>

#ifndef SENDORA_UPDATE_SERVER
#define SENDORA_UPDATE_SERVER ""
#endif

namespace {

QString& testAuthorityFile()
{
    static QString path;
    return path;
}

QString withFinalSlash(QString address)
{
    address = address.trimmed();
    if (!address.isEmpty() && !address.endsWith(u'/'))
        address += u'/';
    return address;
}

} // namespace

namespace UpdateServer {

QString defaultAddress()
{
    return withFinalSlash(QStringLiteral(SENDORA_UPDATE_SERVER));
}

QString address()
{
    const QString fromEnvironment = qEnvironmentVariable(kEnvironmentVariable.data());
    // A variable that holds only blanks counts as unset.
    if (!fromEnvironment.trimmed().isEmpty())
        return withFinalSlash(fromEnvironment);
    return defaultAddress();
}

QString infoFileUrl()
{
    const QString root = address();
    return root.isEmpty() ? QString() : root + QString(kInfoFileName);
}

void prepare(HttpClient::Request& request)
{
    request.user = QString(kUserName);
    request.password = QString(kPassword);
    request.sameOriginRedirectsOnly = true;
    request.caFile = testAuthorityFile();
}

void setCertificateAuthorityFileForTesting(const QString& path)
{
    testAuthorityFile() = path;
}

} // namespace UpdateServer
