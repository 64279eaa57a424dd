/*
 * Answers domain questions using libpsl's public suffix list and Qt's IDNA conversion. Every
 * function except toAce expects a host already in ASCII form and lower-cases it before asking the
 * list.
 */
#include "core/platform/PublicSuffix.h"

#include <QUrl>

#include <libpsl.h>

namespace PublicSuffix {
namespace {

const psl_ctx_t* list()
{
    // psl_latest takes the newer of the built-in list and the system's file; the
    // context lives until the end of the process.
    static const psl_ctx_t* const context = [] {
        const psl_ctx_t* latest = psl_latest(nullptr);
        return latest ? latest : psl_builtin();
    }();
    return context;
}

} // namespace

QString toAce(const QString& host)
{
    // 253 characters is the longest a DNS name can be; empty or longer input gives an empty
    // result.
    if (host.isEmpty() || host.size() > 253)
        return {};
    const QByteArray ace = QUrl::toAce(host, QUrl::AceProcessingOption::IgnoreIDNWhitelist);
    if (ace.isEmpty())
        return {};
    return QString::fromLatin1(ace).toLower();
}

bool isKnownTopLevel(const QString& aceLabel)
{
    const psl_ctx_t* context = list();
    if (!context || aceLabel.isEmpty() || aceLabel.contains(QLatin1Char('.')))
        return false;
    // PSL_TYPE_NO_STAR_RULE stops libpsl from treating an unlisted label as a suffix, so an
    // unknown label gives false.
    return psl_is_public_suffix2(context, aceLabel.toLower().toUtf8().constData(),
                                 PSL_TYPE_ANY | PSL_TYPE_NO_STAR_RULE)
        != 0;
}

bool isPublicSuffix(const QString& aceHost)
{
    const psl_ctx_t* context = list();
    return context
        && psl_is_public_suffix2(context, aceHost.toLower().toUtf8().constData(),
                                 PSL_TYPE_ANY | PSL_TYPE_NO_STAR_RULE)
        != 0;
}

QString registrableDomain(const QString& aceHost)
{
    const psl_ctx_t* context = list();
    if (!context)
        return {};
    // host is kept in a named variable because the result points into its bytes, which must live
    // until fromUtf8 copies them. A host that is itself a suffix gives null, and so an empty
    // string.
    const QByteArray host = aceHost.toLower().toUtf8();
    const char* domain = psl_registrable_domain(context, host.constData());
    return domain ? QString::fromUtf8(domain) : QString();
}

} // namespace PublicSuffix
