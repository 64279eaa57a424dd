/*
 * Builds the User-Agent strings of automatic requests. of() picks the old browser string when
 * browserIdentity is set, and otherwise the program's own name with its home page.
 */
#include "core/settings/UserAgent.h"

#include "core/app/WebAddresses.h"
#include "core/settings/TRegistryEintraege.h"

namespace UserAgent {

QByteArray honest()
{
    return QByteArrayLiteral("Sendora/" SENDORA_VERSION " (+")
        + QByteArray(WebAddresses::kHome.data(), WebAddresses::kHome.size()) + ')';
}

QByteArray browser()
{
    return QByteArrayLiteral("Mozilla/4.0 (compatible; MSIE 5.0; Windows98)");
}

QByteArray of(const TRegistryEintraege& settings)
{
    return settings.browserIdentity ? browser() : honest();
}

} // namespace UserAgent
