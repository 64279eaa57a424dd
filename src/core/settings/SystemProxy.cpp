/*
 * Turns proxy settings from environment variables into the settings' host, port, user and password
 * fields. fromEnvironment tries the variables in a fixed order and returns the first value that
 * parse accepts. A no_proxy of "*" stops it before any of them is read.
 */
#include "core/settings/SystemProxy.h"

#include <QUrl>

std::optional<SystemProxy> SystemProxy::parse(const QString& value)
{
    QString text = value.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    // "host:port" without a scheme is how most tools write it.
    if (!text.contains(QLatin1String("://")))
        text.prepend(QLatin1String("http://"));
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return std::nullopt;
    const QString scheme = url.scheme().toLower();
    int defaultPort = 0;
    if (scheme == QLatin1String("http"))
        defaultPort = 80;
    else if (scheme == QLatin1String("https"))
        defaultPort = 443;
    else if (scheme.startsWith(QLatin1String("socks")))
        defaultPort = 1080;
    else
        return std::nullopt;

    SystemProxy proxy;
    const QString host = url.host(QUrl::FullyEncoded);
    proxy.host = scheme + QLatin1String("://") + (host.contains(u':') ? u'[' + host + u']' : host);
    proxy.port = QString::number(url.port(defaultPort));
    proxy.user = url.userName(QUrl::FullyDecoded);
    proxy.password = url.password(QUrl::FullyDecoded);
    return proxy;
}

std::optional<SystemProxy> SystemProxy::fromEnvironment(const QProcessEnvironment& environment)
{
    for (const char* name : { "no_proxy", "NO_PROXY" }) {
        // Both spellings are checked. Only an exact "*" after trimming counts, not a list of
        // hosts.
        if (environment.value(QLatin1String(name)).trimmed() == QLatin1String("*"))
            return std::nullopt;
    }
    // The program's traffic is plain HTTP, so the HTTP proxy comes first.
    for (const char* name :
         { "http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY" }) {
        // A value that does not parse is passed over, so a bad http_proxy falls through to
        // https_proxy.
        if (auto proxy = parse(environment.value(QLatin1String(name))))
            return proxy;
    }
    return std::nullopt;
}
