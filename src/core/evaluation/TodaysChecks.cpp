/*
 * Inspects one web address and turns what it finds into a list of graded checks. fetchSite walks
 * the redirect chain one hop at a time through an injected Fetcher. For an HTML page it then also
 * fetches robots.txt, sitemaps, the og:image picture and hreflang alternates, and stores
 * everything in a FetchedSite. evaluate judges that FetchedSite without any further network
 * access: the fetching checks always run, while the indexability, snippet, sharing and
 * structured-data checks run only for a readable HTML page. run chains the two steps, and the name
 * and key functions turn check ids, groups and outcomes into display texts or fixed keys.
 */
#include "core/evaluation/TodaysChecks.h"

#include "core/evaluation/RobotsTxt.h"
#include "core/evaluation/TitleWidth.h"
#include "core/platform/HtmlReader.h"
#include "core/platform/HtmlText.h"
#include "core/platform/HttpRequestRunner.h"
#include "core/platform/PublicSuffix.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QRegularExpression>
#include <QTimer>
#include <QUrl>
#include <QXmlStreamReader>

namespace TodaysChecks {
namespace {

// Texts of this file are looked up under one context, which lupdate sees too.
struct Tr
{
    // Tr::tr uses the context "TodaysChecks", the same context checkName passes to
    // QCoreApplication::translate, so both read one set of translations.
    Q_DECLARE_TR_FUNCTIONS(TodaysChecks)
};

// The version macro is joined by string-literal concatenation, so it must expand to a string
// literal.
const QByteArray kUserAgent = QByteArrayLiteral("Mozilla/5.0 (compatible; Sendora/" SENDORA_VERSION ")");

QString kilobytes(qint64 bytes)
{
    // Below 10 KB one decimal is shown, above it none: 5120 bytes give "5.0" and 20480 bytes give
    // "20", in the current locale's number format.
    return QLocale().toString(double(bytes) / 1024.0, 'f', bytes < 10 * 1024 ? 1 : 0);
}

bool isRedirect(int status)
{
    // Only these five statuses make fetchSite follow a Location header; any other 3xx ends the
    // chain as the final page.
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

QString resolve(const QString& base, const QString& reference)
{
    // The reference is trimmed and resolved like a link on the base page, so "../z" on a page at
    // /x/y becomes /z on the same host.
    const QUrl resolved = QUrl(base).resolved(QUrl(reference.trimmed()));
    return resolved.toString(QUrl::FullyEncoded);
}

QString originOf(const QString& url)
{
    // Only scheme, host and port are kept; u.port() is -1 when the address names none, so no port
    // is written. The result is the prefix for "/robots.txt" and "/sitemap.xml".
    const QUrl u(url);
    QUrl origin;
    origin.setScheme(u.scheme());
    origin.setHost(u.host());
    origin.setPort(u.port());
    return origin.toString(QUrl::FullyEncoded);
}

bool isHttpUrl(const QString& url)
{
    const QUrl u(url);
    return u.isValid() && (u.scheme() == QLatin1String("http") || u.scheme() == QLatin1String("https"))
        && !u.host().isEmpty();
}

// Tokens of a rel attribute, lower case.
QStringList relTokens(const HtmlReader::Element& link)
{
    // Splitting on any run of whitespace means rel="alternate  nofollow" yields both tokens.
    return link.attribute(QLatin1String("rel")).toLower().split(QRegularExpression(QStringLiteral("\\s+")),
                                                                 Qt::SkipEmptyParts);
}

QString metaValue(const HtmlReader::Document& page, QLatin1String key, QLatin1String attribute)
{
    // The first meta tag whose attribute matches, trimmed and case-insensitive, wins; with no
    // match the result is an empty string.
    for (const HtmlReader::Element& meta : page.metas) {
        if (meta.attribute(attribute).trimmed().compare(key, Qt::CaseInsensitive) == 0)
            return meta.attribute(QLatin1String("content"));
    }
    return {};
}

bool hasMeta(const HtmlReader::Element& meta, QLatin1String attribute, QLatin1String key)
{
    return meta.attribute(attribute).trimmed().compare(key, Qt::CaseInsensitive) == 0;
}

// Open Graph and Twitter values: "property" is the standard, "name" is common too.
std::optional<QString> socialValue(const HtmlReader::Document& page, QLatin1String key)
{
    // A tag found under either attribute ends the search, in document order. nullopt means no tag
    // at all; an empty string means a tag with empty content, which callers treat as missing too.
    for (const HtmlReader::Element& meta : page.metas) {
        if (hasMeta(meta, QLatin1String("property"), key) || hasMeta(meta, QLatin1String("name"), key))
            return meta.attribute(QLatin1String("content")).trimmed();
    }
    return std::nullopt;
}

HtmlReader::Document readReply(const Reply& reply)
{
    // The charset named in the Content-Type header takes precedence over one declared inside the
    // page.
    QByteArray charset = HtmlText::charsetFromContentType(reply.header("content-type"));
    if (charset.isEmpty())
        charset = HtmlText::metaCharset(reply.body);
    // A page declared UTF-8 goes to the parser as it is, which saves decoding a large
    // page twice.
    if ((charset == "utf-8" || charset == "utf8") && !reply.body.startsWith("\xEF\xBB\xBF"))
        return HtmlReader::readUtf8(reply.body);
    return HtmlReader::read(HtmlText::decode(reply.body, charset).text);
}

bool looksBinary(const QByteArray& body)
{
    // A NUL byte in the first kilobytes does not occur in an HTML page in an 8-bit
    // charset or UTF-8; UTF-16 pages start with their byte order mark.
    if (body.startsWith("\xFF\xFE") || body.startsWith("\xFE\xFF"))
        return false;
    // Only the first 8192 bytes are searched, so a NUL byte further in does not count.
    return body.left(8192).contains('\0');
}

bool isHtmlType(const QByteArray& contentType)
{
    // Parameters after ';' are dropped and case is ignored: "Text/HTML; charset=UTF-8" gives
    // "text/html". An absent type counts as HTML.
    const QByteArray type = contentType.split(';').value(0).trimmed().toLower();
    return type.isEmpty() || type == "text/html" || type == "application/xhtml+xml";
}

Check make(const char* id, Group group, Outcome outcome, const QString& message,
           const QString& advice = {})
{
    // Advice is optional; passed checks usually carry none.
    return Check { QString::fromLatin1(id), group, outcome, message, advice };
}

// --- the directives of robots meta tags and X-Robots-Tag headers ---------------------------

struct Directives
{
    QStringList noindex; // who is told not to index ("robots", "googlebot: header", ...)
    QStringList nofollow;
};

// "none" counts as both noindex and nofollow. Tokens are trimmed and lower-cased, so "NoIndex,
// follow" adds who to noindex only. A repeated token adds who again.
void takeDirectives(const QString& who, const QString& content, Directives& into)
{
    for (const QString& raw : content.split(QLatin1Char(','))) {
        const QString token = raw.trimmed().toLower();
        if (token == QLatin1String("noindex") || token == QLatin1String("none"))
            into.noindex << who;
        if (token == QLatin1String("nofollow") || token == QLatin1String("none"))
            into.nofollow << who;
    }
}

// --- sitemaps ------------------------------------------------------------------------------

struct SitemapRead
{
    // Set only when the whole document was read without an XML error or a DTD.
    bool ok = false;
    // Set when any element named sitemapindex occurs; then every loc is taken as the address of
    // another sitemap.
    bool index = false;
    // The trimmed text of each loc element, in document order.
    QStringList locations;
    QString error;
};

SitemapRead readSitemap(const QByteArray& xml)
{
    SitemapRead read;
    // reader.name() is the local name, so elements match whatever namespace prefix they carry.
    QXmlStreamReader reader(xml);
    // No entity of a DTD is ever expanded.
    reader.setEntityResolver(nullptr);
    bool inLoc = false;
    QString text;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::DTD) {
            // A DTD ends reading at once, leaving ok false and no locations.
            read.error = Tr::tr("The sitemap declares a document type, which sitemaps must not.");
            return read;
        }
        if (token == QXmlStreamReader::StartElement) {
            if (reader.name() == QLatin1String("sitemapindex"))
                read.index = true;
            // Each start element resets the collected text, so only text directly inside loc is
            // kept.
            inLoc = reader.name() == QLatin1String("loc");
            text.clear();
        } else if (token == QXmlStreamReader::Characters && inLoc) {
            text += reader.text();
        } else if (token == QXmlStreamReader::EndElement) {
            // The end of any element closes a loc: <loc>a</loc> gives "a".
            if (inLoc)
                read.locations << text.trimmed();
            inLoc = false;
        }
    }
    // A body cut short at the byte limit normally ends inside an element and is reported here as
    // not well-formed.
    if (reader.hasError()) {
        read.error = Tr::tr("The sitemap is not well-formed XML: %1 (line %2).")
                         .arg(reader.errorString())
                         .arg(reader.lineNumber());
        return read;
    }
    read.ok = true;
    return read;
}

// --- JSON-LD -------------------------------------------------------------------------------

void collectTypes(const QJsonValue& value, QStringList& types, int depth = 0)
{
    // Past 32 levels of arrays and @graph nesting, the search stops without adding types.
    if (depth > 32)
        return;
    if (value.isArray()) {
        for (const QJsonValue& item : value.toArray())
            collectTypes(item, types, depth + 1);
        return;
    }
    if (!value.isObject())
        return;
    const QJsonObject object = value.toObject();
    // Only the top-level objects, array items and @graph members are searched; objects nested
    // under other properties are not. {"@graph":[{"@type":"A"},{"@type":["B",1]}]} yields A and B,
    // and the number 1 is skipped.
    const QJsonValue type = object.value(QLatin1String("@type"));
    if (type.isString()) {
        types << type.toString();
    } else if (type.isArray()) {
        for (const QJsonValue& t : type.toArray()) {
            if (t.isString())
                types << t.toString();
        }
    }
    if (object.contains(QLatin1String("@graph")))
        collectTypes(object.value(QLatin1String("@graph")), types, depth + 1);
}

} // namespace

// --- names ---------------------------------------------------------------------------------

QString checkName(const QString& id)
{
    // QT_TRANSLATE_NOOP only marks each text for lupdate; the text is translated when it is looked
    // up below.
    static const QHash<QString, const char*> names {
        { QStringLiteral("redirects"), QT_TRANSLATE_NOOP("TodaysChecks", "Redirects") },
        { QStringLiteral("https"), QT_TRANSLATE_NOOP("TodaysChecks", "HTTPS") },
        { QStringLiteral("hsts"), QT_TRANSLATE_NOOP("TodaysChecks", "HSTS") },
        { QStringLiteral("response-time"), QT_TRANSLATE_NOOP("TodaysChecks", "Response time") },
        { QStringLiteral("page-size"), QT_TRANSLATE_NOOP("TodaysChecks", "Page size") },
        { QStringLiteral("content-type"), QT_TRANSLATE_NOOP("TodaysChecks", "Content type and character set") },
        { QStringLiteral("status"), QT_TRANSLATE_NOOP("TodaysChecks", "Status of the page") },
        { QStringLiteral("robots-meta"), QT_TRANSLATE_NOOP("TodaysChecks", "Robots meta tags") },
        { QStringLiteral("x-robots-tag"), QT_TRANSLATE_NOOP("TodaysChecks", "X-Robots-Tag header") },
        { QStringLiteral("robots-txt"), QT_TRANSLATE_NOOP("TodaysChecks", "robots.txt") },
        { QStringLiteral("canonical"), QT_TRANSLATE_NOOP("TodaysChecks", "Canonical link") },
        { QStringLiteral("sitemap"), QT_TRANSLATE_NOOP("TodaysChecks", "Sitemap") },
        { QStringLiteral("title-width"), QT_TRANSLATE_NOOP("TodaysChecks", "Title width") },
        { QStringLiteral("description-length"), QT_TRANSLATE_NOOP("TodaysChecks", "Description length") },
        { QStringLiteral("h1"), QT_TRANSLATE_NOOP("TodaysChecks", "H1 heading") },
        { QStringLiteral("lang"), QT_TRANSLATE_NOOP("TodaysChecks", "Language attribute") },
        { QStringLiteral("hreflang"), QT_TRANSLATE_NOOP("TodaysChecks", "Language versions (hreflang)") },
        { QStringLiteral("viewport"), QT_TRANSLATE_NOOP("TodaysChecks", "Viewport") },
        { QStringLiteral("og-title"), QT_TRANSLATE_NOOP("TodaysChecks", "og:title") },
        { QStringLiteral("og-description"), QT_TRANSLATE_NOOP("TodaysChecks", "og:description") },
        { QStringLiteral("og-image"), QT_TRANSLATE_NOOP("TodaysChecks", "og:image") },
        { QStringLiteral("og-url"), QT_TRANSLATE_NOOP("TodaysChecks", "og:url") },
        { QStringLiteral("twitter-card"), QT_TRANSLATE_NOOP("TodaysChecks", "twitter:card") },
        { QStringLiteral("json-ld"), QT_TRANSLATE_NOOP("TodaysChecks", "JSON-LD") },
    };
    const auto it = names.constFind(id);
    // An unknown id is returned unchanged as its own name.
    return it == names.constEnd() ? id : QCoreApplication::translate("TodaysChecks", *it);
}

QString groupName(Group group)
{
    // Returns the translated display name; groupKey gives the fixed key of the same group.
    switch (group) {
    case Group::Fetching: return Tr::tr("Fetching");
    case Group::Indexability: return Tr::tr("Indexability");
    case Group::Snippet: return Tr::tr("Snippet");
    case Group::Sharing: return Tr::tr("Sharing");
    case Group::StructuredData: return Tr::tr("Structured data");
    }
    // Reached only for a value outside the enumerators, giving an empty name.
    return {};
}

QString outcomeName(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Passed: return Tr::tr("Passed");
    case Outcome::Warning: return Tr::tr("Warning");
    case Outcome::Failed: return Tr::tr("Failed");
    }
    return {};
}

QString outcomeKey(Outcome outcome)
{
    // A fixed lower-case key that is never translated, unlike outcomeName.
    switch (outcome) {
    case Outcome::Passed: return QStringLiteral("passed");
    case Outcome::Warning: return QStringLiteral("warning");
    case Outcome::Failed: return QStringLiteral("failed");
    }
    return {};
}

QString groupKey(Group group)
{
    switch (group) {
    case Group::Fetching: return QStringLiteral("fetching");
    case Group::Indexability: return QStringLiteral("indexability");
    case Group::Snippet: return QStringLiteral("snippet");
    case Group::Sharing: return QStringLiteral("sharing");
    case Group::StructuredData: return QStringLiteral("structured-data");
    }
    return {};
}

// --- replies and fetching ------------------------------------------------------------------

QByteArray Reply::header(const QByteArray& name) const
{
    // Returns the first header with the name, case-insensitive. An absent header and one with an
    // empty value both give an empty array.
    for (const auto& h : headers) {
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    }
    return {};
}

QList<QByteArray> Reply::headerValues(const QByteArray& name) const
{
    // Every value of a repeated header, in arrival order; X-Robots-Tag can be sent several times.
    QList<QByteArray> values;
    for (const auto& h : headers) {
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            values << h.second;
    }
    return values;
}

Fetcher networkFetcher(const TRegistryEintraege& settings, std::function<bool()> cancelled)
{
    // The proxy is read from the settings once, when the fetcher is made, and each call copies it
    // into its request.
    const HttpClient::Proxy proxy = HttpClient::Proxy::fromSettings(settings);
    // Each call blocks in waitForFinished until the request ends, fails, exceeds a limit or is
    // cancelled.
    return [proxy, cancelled](const FetchRequest& what) {
        HttpClient::Request request;
        request.url = what.url;
        request.proxy = proxy;
        request.userAgent = kUserAgent;
        request.accept = QByteArrayLiteral("text/html, */*");
        request.followRedirects = what.followRedirects;
        request.maxRedirects = kMaxRedirects;
        // Connecting may take at most 30 s even when the overall deadline is longer, while idle
        // time may use the whole deadline.
        request.connectTimeoutMs = qMin(what.deadlineMs, 30000);
        request.idleTimeoutMs = what.deadlineMs;

        Reply reply;
        reply.url = what.url;
        HttpRequestRunner runner;
        // The runner enforces the byte limit, the time limit and the cancel callback.
        runner.setLimits({ what.maxBytes, what.deadlineMs, cancelled });
        QElapsedTimer clock;
        clock.start();
        runner.start(request);
        const HttpClient::Result result = runner.waitForFinished();
        bool tooLarge = runner.exceededSize();
        const bool tooLong = runner.exceededTime();
        reply.elapsedMs = clock.elapsed();
        reply.status = result.statusCode;
        reply.reason = result.reasonPhrase;
        reply.headers = result.headers;
        reply.body = result.body;
        // With redirects followed, the runner's final address replaces the requested one.
        if (!result.finalUrl.isEmpty())
            reply.url = result.finalUrl;
        // A body longer than maxBytes is cut and counted as too large, exactly as when the runner
        // stops it itself.
        if (reply.body.size() > what.maxBytes) {
            reply.body.truncate(what.maxBytes);
            tooLarge = true;
        }
        reply.truncated = tooLarge;
        reply.timedOut = tooLong || result.timedOut;
        // A body cut at the limit still is a reply: its headers came whole.
        reply.completed = result.completed || (tooLarge && result.statusCode > 0)
            || (tooLong && result.statusCode > 0);
        // Errors are chosen in this order: size, time, cancellation, then the runner's own text. A
        // reply kept as completed after being cut at a limit gets no error text.
        if (!result.completed) {
            if (tooLarge)
                reply.error = Tr::tr("The reply is larger than %1 KB.").arg(kilobytes(what.maxBytes));
            else if (tooLong)
                reply.error = Tr::tr("The reply did not end within %1 seconds.").arg(what.deadlineMs / 1000);
            else if (result.aborted)
                reply.error = Tr::tr("The check was cancelled.");
            else
                reply.error = result.errorText.isEmpty() ? Tr::tr("No reply came.") : result.errorText;
        }
        return reply;
    };
}

QString normaliseUrl(const QString& url)
{
    // An unparsable address is returned only trimmed, and compares equal only to the same text.
    QUrl u(url.trimmed());
    if (!u.isValid())
        return url.trimmed();
    // The fragment, scheme and host case, and a default port are dropped, and an empty path
    // becomes "/". So an http address on port 80 with a fragment and an upper-case host equals the
    // bare lower-case host followed by "/". The query is kept, and "/a" still differs from "/a/".
    u.setFragment(QString());
    u.setScheme(u.scheme().toLower());
    u.setHost(u.host().toLower());
    if ((u.scheme() == QLatin1String("http") && u.port() == 80)
        || (u.scheme() == QLatin1String("https") && u.port() == 443))
        u.setPort(-1);
    if (u.path().isEmpty())
        u.setPath(QStringLiteral("/"));
    return u.toString(QUrl::FullyEncoded);
}

FetchedSite fetchSite(const QString& url, const Fetcher& fetch)
{
    FetchedSite site;
    site.requestedUrl = url;
    QString current = url;
    QSet<QString> seen;
    while (true) {
        // seen holds normalised forms, so a redirect back to the same address written differently
        // is still caught as a loop.
        seen.insert(normaliseUrl(current));
        FetchRequest request;
        request.url = current;
        // Redirects are followed here instead of by the client, so each hop is recorded with its
        // own status and time.
        request.followRedirects = false;
        request.maxBytes = kMaxPageBytes;
        Reply reply = fetch(request);
        // The hop's own address replaces whatever final address the fetcher reported.
        reply.url = current;
        Hop hop { current, reply.status, QString(), reply.elapsedMs };
        // A redirect status without a Location header is treated as the final page.
        if (reply.completed && isRedirect(reply.status)) {
            const QString location = QString::fromUtf8(reply.header("location")).trimmed();
            if (!location.isEmpty()) {
                hop.location = resolve(current, location);
                site.hops << hop;
                // On each of the three stops below, page holds the last redirect reply.
                site.page = reply;
                if (!isHttpUrl(hop.location)) {
                    site.stop = FetchedSite::Stop::BadLocation;
                    return site;
                }
                if (seen.contains(normaliseUrl(hop.location))) {
                    site.stop = FetchedSite::Stop::Loop;
                    return site;
                }
                // hops already includes this redirect, so the chain stops when it sees redirect
                // number kMaxRedirects + 1, without fetching its target.
                if (site.hops.size() > kMaxRedirects) {
                    site.stop = FetchedSite::Stop::TooManyRedirects;
                    return site;
                }
                current = hop.location;
                continue;
            }
        }
        site.hops << hop;
        site.page = reply;
        break;
    }
    const Reply& page = site.page;
    // Only pages that evaluate will read get the extra fetches below; the conditions are the same
    // as in evaluate.
    if (!page.completed || page.status >= 400 || looksBinary(page.body)
        || !isHtmlType(page.header("content-type")))
        return site;

    // robots.txt of the final host, and the sitemaps it names (else the usual place).
    const QString origin = originOf(page.url);
    FetchRequest robots;
    robots.url = origin + QStringLiteral("/robots.txt");
    robots.maxBytes = kMaxRobotsBytes;
    robots.deadlineMs = 20000;
    site.robots = fetch(robots);
    site.robotsRequested = true;
    QStringList sitemaps;
    // Sitemap lines are taken only from a 2xx robots.txt, resolved against the origin so that
    // relative entries work.
    if (site.robots.completed && site.robots.status >= 200 && site.robots.status < 300) {
        const RobotsTxt rules = RobotsTxt::parse(site.robots.body);
        for (const QByteArray& s : rules.sitemaps())
            sitemaps << resolve(origin + QLatin1Char('/'), QString::fromUtf8(s));
    }
    if (sitemaps.isEmpty())
        sitemaps << origin + QStringLiteral("/sitemap.xml");
    site.sitemapsRequested = true;
    // The list grows while it is read, because index entries append child sitemaps at the end, so
    // the walk is breadth-first. Read and failed sitemaps together are capped at kMaxSitemaps.
    for (int i = 0; i < sitemaps.size() && site.sitemapsRead.size() + site.sitemapProblems.size() < kMaxSitemaps; ++i) {
        FetchRequest request;
        request.url = sitemaps.at(i);
        request.maxBytes = kMaxPageBytes;
        request.deadlineMs = 20000;
        const Reply reply = fetch(request);
        // Only exactly status 200 counts; the problem text shows the status, or the fetch error
        // when no reply came.
        if (!reply.completed || reply.status != 200) {
            site.sitemapProblems << QStringLiteral("%1: %2").arg(sitemaps.at(i),
                                                        reply.completed ? QString::number(reply.status) : reply.error);
            continue;
        }
        const SitemapRead read = readSitemap(reply.body);
        if (!read.ok) {
            site.sitemapProblems << QStringLiteral("%1: %2").arg(sitemaps.at(i), read.error);
            continue;
        }
        site.sitemapsRead << sitemaps.at(i);
        for (const QString& location : read.locations) {
            if (read.index) {
                // contains keeps a sitemap that is listed twice, or lists itself, from being
                // fetched again.
                if (!sitemaps.contains(location))
                    sitemaps << location;
            } else {
                // Page addresses are stored normalised, the form indexabilityChecks looks up.
                site.sitemapEntries.insert(normaliseUrl(location));
            }
        }
    }

    // The page is parsed here only to find og:image and the alternates; evaluate parses it again.
    const HtmlReader::Document document = readReply(page);
    // A <base href> is itself resolved against the page address and then serves as the base for
    // all links.
    const QString base = document.baseHref.isEmpty() ? page.url : resolve(page.url, document.baseHref);
    if (const std::optional<QString> image = socialValue(document, QLatin1String("og:image"));
        image && !image->isEmpty()) {
        FetchRequest request;
        request.url = resolve(base, *image);
        request.maxBytes = kMaxImageBytes;
        request.deadlineMs = 20000;
        if (isHttpUrl(request.url)) {
            site.ogImage = fetch(request);
        } else {
            // A fabricated reply that is not completed and carries an error, so sharingChecks
            // reports the picture as unfetchable without a request.
            Reply unusable;
            unusable.url = request.url;
            unusable.error = Tr::tr("The address is no web address.");
            site.ogImage = unusable;
        }
    }
    int alternates = 0;
    for (const HtmlReader::Element& link : document.links) {
        if (!relTokens(link).contains(QLatin1String("alternate")) || !link.hasAttribute(QLatin1String("hreflang")))
            continue;
        const QString target = resolve(base, link.attribute(QLatin1String("href")));
        const QString key = normaliseUrl(target);
        // Duplicates, the page itself and non-web addresses are skipped before counting, so they
        // do not use up the limit.
        if (site.alternates.contains(key) || key == normaliseUrl(page.url) || !isHttpUrl(target))
            continue;
        // Incrementing before the comparison means that at most kMaxAlternates alternates are
        // fetched.
        if (++alternates > kMaxAlternates)
            break;
        FetchRequest request;
        request.url = target;
        request.maxBytes = 2 * 1024 * 1024;
        request.deadlineMs = 20000;
        // Stored under the normalised address, which snippetChecks uses to find the reply.
        site.alternates.insert(key, fetch(request));
    }
    return site;
}

// --- judging -------------------------------------------------------------------------------

namespace {

void fetchingChecks(const FetchedSite& site, QList<Check>& checks)
{
    const Reply& page = site.page;
    const QString finalUrl = page.url;
    // Redirects.
    const int redirects = int(site.hops.size()) - (site.stop == FetchedSite::Stop::None ? 1 : 0);
    QStringList chain;
    for (const Hop& hop : site.hops)
        chain << QStringLiteral("%1 %2").arg(hop.status ? QString::number(hop.status) : QStringLiteral("-"), hop.url);
    // Each stop, and an incomplete page, yields a single check and returns: "redirects" for a
    // stop, "status" for a page that could not be fetched.
    if (site.stop == FetchedSite::Stop::Loop) {
        checks << make("redirects", Group::Fetching, Outcome::Failed,
                       Tr::tr("The redirects run in a loop: %1 → %2").arg(chain.join(QStringLiteral(" → ")), site.hops.last().location),
                       Tr::tr("Make every old address redirect straight to the final page."));
        return;
    }
    if (site.stop == FetchedSite::Stop::TooManyRedirects) {
        checks << make("redirects", Group::Fetching, Outcome::Failed,
                       Tr::tr("More than %1 redirects; engines give up earlier: %2").arg(kMaxRedirects).arg(chain.join(QStringLiteral(" → "))),
                       Tr::tr("Make every old address redirect straight to the final page."));
        return;
    }
    if (site.stop == FetchedSite::Stop::BadLocation) {
        checks << make("redirects", Group::Fetching, Outcome::Failed,
                       Tr::tr("A redirect points to an address that is no web address: %1").arg(site.hops.last().location),
                       Tr::tr("Make every old address redirect straight to the final page."));
        return;
    }
    if (!page.completed) {
        checks << make("status", Group::Fetching, Outcome::Failed,
                       Tr::tr("The page could not be fetched: %1").arg(page.error),
                       Tr::tr("Check the address and that the server answers."));
        return;
    }
    if (redirects == 0)
        checks << make("redirects", Group::Fetching, Outcome::Passed, Tr::tr("The address answers without a redirect."));
    else if (redirects == 1)
        checks << make("redirects", Group::Fetching, Outcome::Passed,
                       Tr::tr("One redirect: %1").arg(chain.join(QStringLiteral(" → "))));
    else
        checks << make("redirects", Group::Fetching, Outcome::Warning,
                       Tr::tr("A chain of %1 redirects: %2").arg(redirects).arg(chain.join(QStringLiteral(" → "))),
                       Tr::tr("Make every old address redirect straight to the final page."));

    // The scheme of the page's final address decides, not the one that was asked for.
    const bool https = QUrl(finalUrl).scheme() == QLatin1String("https");
    if (https)
        checks << make("https", Group::Fetching, Outcome::Passed, Tr::tr("The page is served over HTTPS: %1").arg(finalUrl));
    else
        checks << make("https", Group::Fetching, Outcome::Failed,
                       Tr::tr("The page ends on an unencrypted address: %1").arg(finalUrl),
                       Tr::tr("Serve the site over HTTPS and redirect every http address to it."));

    const QByteArray hsts = page.header("strict-transport-security");
    // HSTS is judged only on the final page's headers; without HTTPS it is a warning whatever the
    // header says.
    if (!https)
        checks << make("hsts", Group::Fetching, Outcome::Warning, Tr::tr("Without HTTPS there is no HSTS."),
                       Tr::tr("After moving to HTTPS, send the Strict-Transport-Security header."));
    else if (hsts.isEmpty())
        checks << make("hsts", Group::Fetching, Outcome::Warning,
                       Tr::tr("The page sends no Strict-Transport-Security header."),
                       Tr::tr("Send \"Strict-Transport-Security: max-age=31536000\" so that browsers never use http again."));
    else
        checks << make("hsts", Group::Fetching, Outcome::Passed, Tr::tr("HSTS: %1").arg(QString::fromLatin1(hsts)));

    qint64 total = 0;
    for (const Hop& hop : site.hops)
        total += hop.elapsedMs;
    if (page.timedOut)
        checks << make("response-time", Group::Fetching, Outcome::Failed,
                       Tr::tr("The page did not end within %1 seconds; only what came until then was checked.").arg(FetchRequest().deadlineMs / 1000),
                       Tr::tr("Make the server send the whole page quickly."));
    else if (total <= 1000)
        checks << make("response-time", Group::Fetching, Outcome::Passed, Tr::tr("The page came in %1 ms.").arg(total));
    else
        checks << make("response-time", Group::Fetching, total <= 3000 ? Outcome::Warning : Outcome::Failed,
                       Tr::tr("The page took %1 ms.").arg(total),
                       Tr::tr("Make the server answer within a second: caching, compression, a faster host."));

    const qint64 size = page.body.size();
    // A cut page fails whatever its size; an uncut one warns above 2 MB.
    if (page.truncated)
        checks << make("page-size", Group::Fetching, Outcome::Failed,
                       Tr::tr("The page is larger than %1 KB; only its beginning was checked.").arg(kilobytes(kMaxPageBytes)),
                       Tr::tr("Keep the HTML of a page well below 1 MB."));
    else if (size > 2 * 1024 * 1024)
        checks << make("page-size", Group::Fetching, Outcome::Warning, Tr::tr("The page's HTML is %1 KB.").arg(kilobytes(size)),
                       Tr::tr("Keep the HTML of a page well below 1 MB."));
    else
        checks << make("page-size", Group::Fetching, Outcome::Passed, Tr::tr("The page's HTML is %1 KB.").arg(kilobytes(size)));

    const QByteArray contentType = page.header("content-type");
    const QByteArray charset = HtmlText::charsetFromContentType(contentType);
    // An empty content type counts as HTML, so reaching this branch with an empty type means the
    // body looked binary.
    if (looksBinary(page.body) || !isHtmlType(contentType)) {
        checks << make("content-type", Group::Fetching, Outcome::Failed,
                       Tr::tr("The reply is no HTML page (%1).").arg(contentType.isEmpty() ? Tr::tr("binary data") : QString::fromLatin1(contentType)),
                       Tr::tr("Give the address of an HTML page."));
    } else if (contentType.isEmpty()) {
        checks << make("content-type", Group::Fetching, Outcome::Warning, Tr::tr("The server names no content type."),
                       Tr::tr("Send \"Content-Type: text/html; charset=utf-8\"."));
    } else if (charset.isEmpty() && HtmlText::metaCharset(page.body).isEmpty()) {
        checks << make("content-type", Group::Fetching, Outcome::Warning,
                       Tr::tr("%1, but no character set is named.").arg(QString::fromLatin1(contentType)),
                       Tr::tr("Send \"Content-Type: text/html; charset=utf-8\"."));
    } else {
        // The character set shown is the header's when it names one, otherwise the page's own
        // declaration.
        const QByteArray used = charset.isEmpty() ? HtmlText::metaCharset(page.body) : charset;
        checks << make("content-type", Group::Fetching, Outcome::Passed,
                       Tr::tr("%1, character set %2.").arg(QString::fromLatin1(contentType.split(';').value(0).trimmed()),
                                                         QString::fromLatin1(used)));
    }

    // 200 passes and any other 2xx warns. Everything else fails, including a 3xx that had no
    // Location header.
    if (page.status == 200)
        checks << make("status", Group::Fetching, Outcome::Passed, Tr::tr("The page answers with status %1 %2.").arg(page.status).arg(page.reason));
    else if (page.status >= 200 && page.status < 300)
        checks << make("status", Group::Fetching, Outcome::Warning, Tr::tr("The page answers with status %1 %2.").arg(page.status).arg(page.reason),
                       Tr::tr("A page meant for the index answers with status 200."));
    else
        checks << make("status", Group::Fetching, Outcome::Failed, Tr::tr("The page answers with status %1 %2.").arg(page.status).arg(page.reason),
                       Tr::tr("A page meant for the index answers with status 200."));
}

void indexabilityChecks(const FetchedSite& site, const HtmlReader::Document& document, const QString& base,
                        QList<Check>& checks)
{
    const Reply& page = site.page;
    // Robots meta tags: for all engines and for two by name.
    Directives meta;
    for (const HtmlReader::Element& element : document.metas) {
        const QString name = element.attribute(QLatin1String("name")).trimmed().toLower();
        // Each matching tag's name is recorded as who: <meta name="googlebot" content="none"> adds
        // "googlebot" to both lists.
        if (name == QLatin1String("robots") || name == QLatin1String("googlebot") || name == QLatin1String("bingbot")
            || name == QLatin1String("googlebot-news") || name == QLatin1String("msnbot"))
            takeDirectives(name, element.attribute(QLatin1String("content")), meta);
    }
    if (!meta.noindex.isEmpty())
        checks << make("robots-meta", Group::Indexability, Outcome::Failed,
                       Tr::tr("A robots meta tag forbids indexing: %1.").arg(meta.noindex.join(QStringLiteral(", "))),
                       Tr::tr("Remove \"noindex\" from the meta tags of a page that should be found."));
    else if (!meta.nofollow.isEmpty())
        checks << make("robots-meta", Group::Indexability, Outcome::Warning,
                       Tr::tr("A robots meta tag tells engines not to follow the links: %1.").arg(meta.nofollow.join(QStringLiteral(", "))),
                       Tr::tr("Remove \"nofollow\" unless the links must not count."));
    else
        checks << make("robots-meta", Group::Indexability, Outcome::Passed, Tr::tr("No robots meta tag forbids indexing."));

    Directives header;
    // Each header value is read separately, and all of them add to one set of directives.
    for (const QByteArray& raw : page.headerValues("x-robots-tag")) {
        QString value = QString::fromLatin1(raw).trimmed();
        QString who = QStringLiteral("*");
        // "googlebot: noindex" names the engine before its directives.
        const qsizetype colon = value.indexOf(QLatin1Char(':'));
        if (colon > 0) {
            const QString first = value.left(colon).trimmed().toLower();
            // The text before the colon names an agent only if it holds no comma and is not one of
            // the four directives that carry a value. So "noindex, max-snippet:50" and
            // "max-snippet:50" both stay under "*", while "googlebot: noindex" is attributed to
            // googlebot.
            if (!first.contains(QLatin1Char(',')) && first != QLatin1String("unavailable_after")
                && first != QLatin1String("max-snippet") && first != QLatin1String("max-image-preview")
                && first != QLatin1String("max-video-preview")) {
                who = first;
                value = value.mid(colon + 1);
            }
        }
        takeDirectives(who, value, header);
    }
    if (!header.noindex.isEmpty())
        checks << make("x-robots-tag", Group::Indexability, Outcome::Failed,
                       Tr::tr("The X-Robots-Tag header forbids indexing: %1.").arg(header.noindex.join(QStringLiteral(", "))),
                       Tr::tr("Remove \"noindex\" from the server's X-Robots-Tag header."));
    else if (!header.nofollow.isEmpty())
        checks << make("x-robots-tag", Group::Indexability, Outcome::Warning,
                       Tr::tr("The X-Robots-Tag header tells engines not to follow the links: %1.").arg(header.nofollow.join(QStringLiteral(", "))),
                       Tr::tr("Remove \"nofollow\" unless the links must not count."));
    else
        checks << make("x-robots-tag", Group::Indexability, Outcome::Passed, Tr::tr("No X-Robots-Tag header forbids indexing."));

    // robots.txt
    const Reply& robots = site.robots;
    // A site whose robots.txt was never requested gets no robots-txt check.
    if (!site.robotsRequested) {
        // nothing fetched: the page itself failed
    } else if (!robots.completed) {
        checks << make("robots-txt", Group::Indexability, Outcome::Warning,
                       Tr::tr("robots.txt could not be read: %1").arg(robots.error),
                       Tr::tr("Make /robots.txt answer quickly, or answer 404 when there is none."));
    } else if (robots.status >= 500) {
        checks << make("robots-txt", Group::Indexability, Outcome::Failed,
                       Tr::tr("robots.txt answers with status %1; engines then stop crawling the site.").arg(robots.status),
                       Tr::tr("Make /robots.txt answer quickly, or answer 404 when there is none."));
    } else if (robots.status >= 400) {
        checks << make("robots-txt", Group::Indexability, Outcome::Passed,
                       Tr::tr("There is no robots.txt (status %1): everything may be crawled.").arg(robots.status));
    } else {
        const RobotsTxt rules = RobotsTxt::parse(robots.body);
        const QUrl u(page.url);
        // Rules are matched against the fully encoded path plus the query, as crawlers request it.
        QByteArray path = u.path(QUrl::FullyEncoded).toUtf8();
        if (u.hasQuery())
            path += '?' + u.query(QUrl::FullyEncoded).toUtf8();
        QStringList refused;
        // Each of the three agents is checked on its own. A refusal reports the matching rule's
        // line and pattern.
        for (const char* agent : { "Googlebot", "Bingbot", "*" }) {
            const RobotsTxt::Decision decision = rules.check(agent, path);
            if (!decision.allowed)
                refused << Tr::tr("%1 (line %2: Disallow: %3)")
                               .arg(QString::fromLatin1(agent))
                               .arg(decision.rule.line)
                               .arg(QString::fromUtf8(decision.rule.pattern));
        }
        // A cut file is noted in the message and turns an otherwise passed check into a warning.
        const QString note = robots.truncated
            ? QLatin1Char(' ') + Tr::tr("The file is larger than %1 KB; engines ignore the rest, and so did this check.").arg(kilobytes(kMaxRobotsBytes))
            : QString();
        if (!refused.isEmpty())
            checks << make("robots-txt", Group::Indexability, Outcome::Failed,
                           Tr::tr("robots.txt forbids this page to %1.").arg(refused.join(QStringLiteral(", "))) + note,
                           Tr::tr("Change the Disallow rule in robots.txt, or add a longer Allow rule for this page."));
        else
            checks << make("robots-txt", Group::Indexability, robots.truncated ? Outcome::Warning : Outcome::Passed,
                           Tr::tr("robots.txt allows this page to Googlebot, Bingbot and every other crawler.") + note,
                           robots.truncated ? Tr::tr("Keep robots.txt below 500 KB.") : QString());
    }

    // Canonical link.
    QStringList canonicals;
    bool relative = false;
    for (const HtmlReader::Element& link : document.links) {
        if (!relTokens(link).contains(QLatin1String("canonical")))
            continue;
        const QString href = link.attribute(QLatin1String("href")).trimmed();
        // One relative href among the canonical links is enough to set the flag.
        relative = relative || QUrl(href).isRelative();
        canonicals << resolve(base, href);
    }
    // Duplicates are removed after resolving, so two links that resolve to the same string count
    // as one.
    canonicals.removeDuplicates();
    if (canonicals.isEmpty()) {
        checks << make("canonical", Group::Indexability, Outcome::Warning, Tr::tr("The page names no canonical address."),
                       Tr::tr("Add <link rel=\"canonical\" href=\"…\"> with the page's own full address."));
    } else if (canonicals.size() > 1) {
        checks << make("canonical", Group::Indexability, Outcome::Failed,
                       Tr::tr("The page names several canonical addresses; engines then ignore them all: %1").arg(canonicals.join(QStringLiteral(", "))),
                       Tr::tr("Keep one canonical link."));
    } else {
        const QString canonical = canonicals.first();
        const QUrl c(canonical);
        const QUrl p(page.url);
        // Equality is judged on normalised forms, so a fragment, the case of scheme and host, or a
        // default port make no difference.
        if (normaliseUrl(canonical) == normaliseUrl(page.url)) {
            if (relative)
                checks << make("canonical", Group::Indexability, Outcome::Warning,
                               Tr::tr("The canonical link points to this page, but with a relative address."),
                               Tr::tr("Write the canonical address in full, with https:// and the host."));
            else
                checks << make("canonical", Group::Indexability, Outcome::Passed, Tr::tr("The canonical link points to this page."));
        } else if (c.host().compare(p.host(), Qt::CaseInsensitive) != 0) {
            checks << make("canonical", Group::Indexability, Outcome::Failed,
                           Tr::tr("The canonical link points to another host: %1. Engines index that page instead.").arg(canonical),
                           Tr::tr("Point the canonical link to this page unless the other page is the one to be found."));
        } else {
            checks << make("canonical", Group::Indexability, Outcome::Failed,
                           Tr::tr("The canonical link points to another page: %1. Engines index that page instead.").arg(canonical),
                           Tr::tr("Point the canonical link to this page unless the other page is the one to be found."));
        }
    }

    // Sitemap.
    if (site.sitemapsRequested) {
        if (site.sitemapsRead.isEmpty())
            checks << make("sitemap", Group::Indexability, Outcome::Warning,
                           Tr::tr("No sitemap could be read: %1").arg(site.sitemapProblems.join(QStringLiteral("; "))),
                           Tr::tr("Publish a sitemap and name it in robots.txt (\"Sitemap: https://…/sitemap.xml\")."));
        else if (site.sitemapEntries.contains(normaliseUrl(page.url)))
            checks << make("sitemap", Group::Indexability, Outcome::Passed,
                           Tr::tr("The page is listed in the sitemap (%1).").arg(site.sitemapsRead.join(QStringLiteral(", "))));
        else
            checks << make("sitemap", Group::Indexability, Outcome::Warning,
                           Tr::tr("The page is not listed in the sitemap (%1).").arg(site.sitemapsRead.join(QStringLiteral(", "))),
                           Tr::tr("List the page's final address in the sitemap."));
    }
}

void snippetChecks(const FetchedSite& site, const HtmlReader::Document& document, const QString& base,
                   QList<Check>& checks)
{
    // Runs of whitespace are collapsed first, so line breaks inside <title> do not add width.
    const QString title = HtmlReader::collapseBlanks(document.title);
    if (title.isEmpty()) {
        checks << make("title-width", Group::Snippet, Outcome::Failed, Tr::tr("The page has no title."),
                       Tr::tr("Give the page a title that says what it offers."));
    } else {
        const double width = TitleWidth::pixels(title);
        if (width < 0)
            checks << make("title-width", Group::Snippet, Outcome::Warning,
                           Tr::tr("The title's width could not be measured: the font Liberation Sans is missing."),
                           Tr::tr("Install the package fonts-liberation2."));
        else if (width > TitleWidth::kCutWidth)
            checks << make("title-width", Group::Snippet, Outcome::Warning,
                           Tr::tr("The title is %1 px wide; result pages cut it at about %2 px: \"%3…\"")
                               .arg(qRound(width))
                               .arg(qRound(TitleWidth::kCutWidth))
                               .arg(TitleWidth::fittingPart(title, TitleWidth::kCutWidth - TitleWidth::pixels(QStringLiteral("…")))),
                           Tr::tr("Shorten the title and put the important words first."));
        else if (width < 200)
            checks << make("title-width", Group::Snippet, Outcome::Warning,
                           Tr::tr("The title is only %1 px wide.").arg(qRound(width)),
                           Tr::tr("Use the room: about 50 to 60 characters describe a page well."));
        else
            checks << make("title-width", Group::Snippet, Outcome::Passed,
                           Tr::tr("The title is %1 px wide and fits into the result line.").arg(qRound(width)));
    }

    const QString description = HtmlReader::collapseBlanks(metaValue(document, QLatin1String("description"), QLatin1String("name")));
    // The length counts UTF-16 code units after collapsing blanks. 120 to 160 passes, so 119 or
    // 161 give a warning.
    const qsizetype length = description.size();
    if (description.isEmpty())
        checks << make("description-length", Group::Snippet, Outcome::Warning, Tr::tr("The page has no meta description."),
                       Tr::tr("Write a description of 120 to 160 characters; engines often show it under the title."));
    else if (length < 120)
        checks << make("description-length", Group::Snippet, Outcome::Warning,
                       Tr::tr("The description has %1 characters; 120 to 160 fill the snippet.").arg(length),
                       Tr::tr("Write a description of 120 to 160 characters; engines often show it under the title."));
    else if (length > 160)
        checks << make("description-length", Group::Snippet, Outcome::Warning,
                       Tr::tr("The description has %1 characters; engines cut it near 155.").arg(length),
                       Tr::tr("Write a description of 120 to 160 characters; engines often show it under the title."));
    else
        checks << make("description-length", Group::Snippet, Outcome::Passed, Tr::tr("The description has %1 characters.").arg(length));

    // Missing and repeated H1 headings are both only warnings.
    if (document.h1Texts.isEmpty())
        checks << make("h1", Group::Snippet, Outcome::Warning, Tr::tr("The page has no H1 heading."),
                       Tr::tr("Give the page one H1 heading that names its subject."));
    else if (document.h1Texts.size() > 1)
        checks << make("h1", Group::Snippet, Outcome::Warning, Tr::tr("The page has %1 H1 headings.").arg(document.h1Texts.size()),
                       Tr::tr("Give the page one H1 heading that names its subject."));
    else
        checks << make("h1", Group::Snippet, Outcome::Passed, Tr::tr("One H1 heading: \"%1\"").arg(document.h1Texts.first()));

    if (document.htmlLang.isEmpty())
        checks << make("lang", Group::Snippet, Outcome::Warning, Tr::tr("The html element has no lang attribute."),
                       Tr::tr("Name the page's language: <html lang=\"en\">."));
    else
        checks << make("lang", Group::Snippet, Outcome::Passed, Tr::tr("The page's language is \"%1\".").arg(document.htmlLang));

    // Language versions: each alternate must answer and name this page in return.
    const QString self = normaliseUrl(site.page.url);
    QStringList problems;
    int declared = 0;
    for (const HtmlReader::Element& link : document.links) {
        if (!relTokens(link).contains(QLatin1String("alternate")) || !link.hasAttribute(QLatin1String("hreflang")))
            continue;
        // declared counts every alternate link with hreflang, including the page itself and links
        // that were never fetched.
        ++declared;
        const QString target = resolve(base, link.attribute(QLatin1String("href")));
        const QString key = normaliseUrl(target);
        if (key == self)
            continue;
        const auto it = site.alternates.constFind(key);
        // Alternates that fetchSite skipped as non-web addresses are not listed either and pass
        // silently.
        if (it == site.alternates.constEnd())
            continue; // beyond the number fetched
        const Reply& reply = *it;
        // An alternate must answer exactly 200; otherwise its status, or its fetch error, is
        // reported.
        if (!reply.completed || reply.status != 200) {
            problems << Tr::tr("%1 does not answer (%2)").arg(target, reply.completed ? QString::number(reply.status) : reply.error);
            continue;
        }
        const HtmlReader::Document other = readReply(reply);
        const QString otherBase = other.baseHref.isEmpty() ? reply.url : resolve(reply.url, other.baseHref);
        bool back = false;
        // A back link counts if any alternate-with-hreflang link on the other page, resolved
        // against that page's own base, normalises to this page.
        for (const HtmlReader::Element& l : other.links) {
            if (relTokens(l).contains(QLatin1String("alternate")) && l.hasAttribute(QLatin1String("hreflang"))
                && normaliseUrl(resolve(otherBase, l.attribute(QLatin1String("href")))) == self)
                back = true;
        }
        if (!back)
            problems << Tr::tr("%1 does not point back to this page").arg(target);
    }
    // With no declarations the check passes; any problem fails it.
    if (declared == 0)
        checks << make("hreflang", Group::Snippet, Outcome::Passed, Tr::tr("The page declares no language versions."));
    else if (!problems.isEmpty())
        checks << make("hreflang", Group::Snippet, Outcome::Failed,
                       Tr::tr("Of %1 language versions: %2.").arg(declared).arg(problems.join(QStringLiteral("; "))),
                       Tr::tr("Every language version must answer and list all versions, this one included."));
    else
        checks << make("hreflang", Group::Snippet, Outcome::Passed,
                       Tr::tr("%1 language versions, each answering and pointing back.").arg(declared));

    const QString viewport = metaValue(document, QLatin1String("viewport"), QLatin1String("name"));
    // Only presence is checked: any non-blank viewport content passes.
    if (viewport.trimmed().isEmpty())
        checks << make("viewport", Group::Snippet, Outcome::Warning, Tr::tr("The page has no viewport meta tag; phones show it shrunk."),
                       Tr::tr("Add <meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">."));
    else
        checks << make("viewport", Group::Snippet, Outcome::Passed, Tr::tr("Viewport: %1").arg(viewport.trimmed()));
}

void sharingChecks(const FetchedSite& site, const HtmlReader::Document& document, QList<Check>& checks)
{
    // Missing tags and tags with empty content are both warnings, and the value is shown as found.
    auto simple = [&](const char* id, QLatin1String key, const QString& missingAdvice) {
        const std::optional<QString> value = socialValue(document, key);
        if (!value || value->isEmpty())
            checks << make(id, Group::Sharing, Outcome::Warning, Tr::tr("%1 is missing.").arg(key), missingAdvice);
        else
            checks << make(id, Group::Sharing, Outcome::Passed, Tr::tr("%1: %2").arg(key, *value));
    };
    simple("og-title", QLatin1String("og:title"), Tr::tr("Add <meta property=\"og:title\" content=\"…\"> with the title to show when the page is shared."));
    simple("og-description", QLatin1String("og:description"), Tr::tr("Add <meta property=\"og:description\" content=\"…\"> with one or two sentences."));

    if (!site.ogImage) {
        checks << make("og-image", Group::Sharing, Outcome::Warning, Tr::tr("og:image is missing; shared links show no picture."),
                       Tr::tr("Add <meta property=\"og:image\" content=\"https://…\"> with a picture of 1200 × 630 px."));
    } else {
        const Reply& image = *site.ogImage;
        // Parameters and case are dropped from the content type: "IMAGE/PNG; q=1" gives
        // "image/png".
        const QByteArray type = image.header("content-type").split(';').value(0).trimmed().toLower();
        // Failures are tested in order: no answer or not 200, then cut at the size limit, then a
        // type not starting with "image/".
        if (!image.completed || image.status != 200) {
            checks << make("og-image", Group::Sharing, Outcome::Failed,
                           Tr::tr("The picture %1 cannot be fetched (%2).").arg(image.url, image.completed ? QString::number(image.status) : image.error),
                           Tr::tr("Make og:image a full address of a picture that answers with status 200."));
        } else if (image.truncated) {
            checks << make("og-image", Group::Sharing, Outcome::Failed,
                           Tr::tr("The picture %1 is larger than %2 KB.").arg(image.url, kilobytes(kMaxImageBytes)),
                           Tr::tr("Use a JPEG or PNG picture below 5 MB."));
        } else if (!type.startsWith("image/")) {
            checks << make("og-image", Group::Sharing, Outcome::Failed,
                           Tr::tr("%1 is no picture (%2).").arg(image.url, QString::fromLatin1(type)),
                           Tr::tr("Make og:image a full address of a picture that answers with status 200."));
        } else {
            // QBuffer needs a modifiable QByteArray, so the body of the const reply is copied.
            QByteArray body = image.body;
            QBuffer buffer(&body);
            buffer.open(QIODevice::ReadOnly);
            QImageReader reader(&buffer);
            // The size is read from the image header only. For a format QImageReader does not
            // know, the size is invalid, so only the byte count is shown and the check passes.
            const QSize size = reader.size();
            const QString sizeText = size.isValid() ? Tr::tr("%1 × %2 px, %3 KB").arg(size.width()).arg(size.height()).arg(kilobytes(image.body.size()))
                                                    : Tr::tr("%1 KB").arg(kilobytes(image.body.size()));
            // Either side below 200 px is enough for a warning: 1200 × 150 warns.
            if (size.isValid() && (size.width() < 200 || size.height() < 200))
                checks << make("og-image", Group::Sharing, Outcome::Warning,
                               Tr::tr("The picture is small (%1); it may not be shown.").arg(sizeText),
                               Tr::tr("Use a picture of at least 1200 × 630 px."));
            else
                checks << make("og-image", Group::Sharing, Outcome::Passed, Tr::tr("The picture answers: %1.").arg(sizeText));
        }
    }

    simple("og-url", QLatin1String("og:url"), Tr::tr("Add <meta property=\"og:url\" content=\"…\"> with the page's canonical address."));

    const std::optional<QString> card = socialValue(document, QLatin1String("twitter:card"));
    static const QStringList cards { QStringLiteral("summary"), QStringLiteral("summary_large_image"),
                                     QStringLiteral("app"), QStringLiteral("player") };
    if (!card || card->isEmpty())
        checks << make("twitter-card", Group::Sharing, Outcome::Warning, Tr::tr("twitter:card is missing."),
                       Tr::tr("Add <meta name=\"twitter:card\" content=\"summary_large_image\">."));
    else if (!cards.contains(card->toLower()))
        checks << make("twitter-card", Group::Sharing, Outcome::Warning, Tr::tr("twitter:card \"%1\" is no known card type.").arg(*card),
                       Tr::tr("Add <meta name=\"twitter:card\" content=\"summary_large_image\">."));
    else
        checks << make("twitter-card", Group::Sharing, Outcome::Passed, Tr::tr("twitter:card: %1").arg(*card));
}

void structuredDataChecks(const HtmlReader::Document& document, QList<Check>& checks)
{
    if (document.jsonLd.isEmpty()) {
        checks << make("json-ld", Group::StructuredData, Outcome::Warning, Tr::tr("The page holds no JSON-LD block."),
                       Tr::tr("Describe the page with schema.org data in a <script type=\"application/ld+json\"> block."));
        return;
    }
    QStringList types;
    QStringList errors;
    for (int i = 0; i < document.jsonLd.size(); ++i) {
        QJsonParseError error;
        const QByteArray json = document.jsonLd.at(i).toUtf8();
        const QJsonDocument parsed = QJsonDocument::fromJson(json, &error);
        // A block that does not parse is reported with its 1-based number and the character offset
        // of the error, and adds no types.
        if (error.error != QJsonParseError::NoError) {
            errors << Tr::tr("block %1 does not parse: %2 at character %3").arg(i + 1).arg(error.errorString()).arg(error.offset);
            continue;
        }
        collectTypes(parsed.isArray() ? QJsonValue(parsed.array()) : QJsonValue(parsed.object()), types);
    }
    types.removeDuplicates();
    const QString typeText = types.isEmpty() ? Tr::tr("no @type") : types.join(QStringLiteral(", "));
    // Any parse error fails the check even when other blocks gave types; without errors, having no
    // @type anywhere is a warning.
    if (!errors.isEmpty())
        checks << make("json-ld", Group::StructuredData, Outcome::Failed,
                       Tr::tr("%1 JSON-LD blocks, %2; types: %3.").arg(document.jsonLd.size()).arg(errors.join(QStringLiteral("; ")), typeText),
                       Tr::tr("Correct the JSON of the block; engines ignore a block that does not parse."));
    else if (types.isEmpty())
        checks << make("json-ld", Group::StructuredData, Outcome::Warning,
                       Tr::tr("%1 JSON-LD blocks without @type.").arg(document.jsonLd.size()),
                       Tr::tr("Give each block the schema.org @type it describes."));
    else
        checks << make("json-ld", Group::StructuredData, Outcome::Passed,
                       Tr::tr("%1 JSON-LD blocks; types: %2.").arg(document.jsonLd.size()).arg(typeText));
}

} // namespace

QList<Check> evaluate(const FetchedSite& site)
{
    QList<Check> checks;
    // Fetching checks always run; the remaining groups need a readable HTML page.
    fetchingChecks(site, checks);
    const Reply& page = site.page;
    // These conditions match those under which fetchSite fetched robots.txt, sitemaps and the
    // rest, so the later checks only see data that was gathered.
    if (site.stop != FetchedSite::Stop::None || !page.completed || page.status >= 400 || looksBinary(page.body)
        || !isHtmlType(page.header("content-type")))
        return checks;
    const HtmlReader::Document document = readReply(page);
    // When parsing stopped at the depth limit, the page-size check already in the list is
    // rewritten as failed, whatever it said before.
    if (document.tooDeep) {
        for (Check& check : checks) {
            if (check.id == QLatin1String("page-size")) {
                check.outcome = Outcome::Failed;
                check.message = Tr::tr("The page nests its elements more than %1 levels deep; only the part before was read.")
                                    .arg(HtmlReader::kMaxDepth);
                check.advice = Tr::tr("Close the elements of the page; browsers flatten a tree this deep.");
            }
        }
    }
    // The same base rule as in fetchSite, so links resolve to the same keys that alternates uses.
    const QString base = document.baseHref.isEmpty() ? page.url : resolve(page.url, document.baseHref);
    indexabilityChecks(site, document, base, checks);
    snippetChecks(site, document, base, checks);
    sharingChecks(site, document, checks);
    structuredDataChecks(document, checks);
    return checks;
}

// True as soon as one check has failed; an empty list gives false.
bool Report::anyFailed() const
{
    for (const Check& check : checks) {
        if (check.outcome == Outcome::Failed)
            return true;
    }
    return false;
}

Report run(const QString& url, const Fetcher& fetch)
{
    Report report;
    report.url = url;
    // All network access happens here; evaluate then works only on the fetched data.
    const FetchedSite site = fetchSite(url, fetch);
    report.finalUrl = site.page.url;
    report.checks = evaluate(site);
    // pageText is filled for any completed HTML-like reply, even with an error status or after a
    // redirect stop. Unlike readReply, only the header's charset is passed, not the page's own
    // declaration.
    if (site.page.completed && !looksBinary(site.page.body) && isHtmlType(site.page.header("content-type")))
        report.pageText = HtmlText::decode(site.page.body, HtmlText::charsetFromContentType(site.page.header("content-type"))).text;
    return report;
}

} // namespace TodaysChecks
