/*
 * Brings addresses into the form the browser shows and compares two of them for the submission
 * page check.
 */
#include "core/manual/ManualUrl.h"

#include <QUrl>

namespace ManualUrl {

QString normalized(const QString& address)
{
    QUrl url(address.trimmed(), QUrl::TolerantMode);
    // An address that cannot be parsed, or has no scheme, is compared only as its trimmed text.
    if (!url.isValid() || url.scheme().isEmpty())
        return address.trimmed();
    const QString scheme = url.scheme().toLower();
    if ((scheme == QLatin1String("http") && url.port() == 80)
        || (scheme == QLatin1String("https") && url.port() == 443))
        url.setPort(-1);
    if (!url.host().isEmpty() && url.path().isEmpty())
        url.setPath(QStringLiteral("/"));
    return url.adjusted(QUrl::NormalizePathSegments).toString(QUrl::FullyEncoded);
}

bool samePage(const QString& current, const QString& expected)
{
    // An empty expected page never matches, not even an empty current address.
    return !expected.trimmed().isEmpty() && normalized(current) == normalized(expected);
}

} // namespace ManualUrl
