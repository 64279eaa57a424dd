#include "core/pages/SiteReader.h"

#include "core/pages/PageDocument.h"
#include "core/settings/IndexNowKeys.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace {

struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(SiteReader)
};

bool isAddress(const QString& text)
{
    return text.contains(QLatin1String("://"));
}

QString siteRoot(const QString& siteUrl)
{
    const QString text = siteUrl.trimmed();
    const QUrl url(isAddress(text) ? text : QStringLiteral("https://") + text);
    QUrl root;
    root.setScheme(url.scheme().toLower());
    root.setHost(url.host());
    root.setPort(url.port());
    root.setPath(QStringLiteral("/"));
    return root.toString(QUrl::FullyEncoded);
}

// The "Sitemap:" lines of a robots.txt, in order.
QStringList sitemapLines(const QByteArray& robots)
{
    QStringList found;
    for (const QByteArray& raw : robots.split('\n')) {
        QByteArray line = raw;
        const qsizetype comment = line.indexOf('#');
        if (comment >= 0)
            line.truncate(comment);
        line = line.trimmed();
        if (line.size() > 8 && line.left(8).toLower() == "sitemap:") {
            const QString address = QString::fromUtf8(line.mid(8)).trimmed();
            if (!address.isEmpty() && !found.contains(address))
                found.append(address);
        }
    }
    return found;
}

} // namespace

SiteReader::SiteReader(Fetch fetch)
    : m_fetch(std::move(fetch))
{
    if (!m_fetch) {
        m_fetch = [this](const HttpClient::Request& request) {
            HttpClient client;
            // A sitemap larger than the protocol allows is not read to its end; the
            // same for a compressed one, which can only be larger unpacked.
            client.setProgressCallback([&client](qint64 received, qint64) {
                if (received > PageDocument::kMaxBytes)
                    client.abort();
            });
            {
                const std::lock_guard lock(m_currentMutex);
                if (m_cancelled.load()) {
                    HttpClient::Result none;
                    none.aborted = true;
                    return none;
                }
                m_current = &client;
            }
            HttpClient::Result result = client.perform(request);
            const std::lock_guard lock(m_currentMutex);
            m_current = nullptr;
            return result;
        };
    }
}

void SiteReader::cancel()
{
    m_cancelled.store(true);
    const std::lock_guard lock(m_currentMutex);
    if (m_current)
        m_current->abort();
}

SiteReader::Fetched SiteReader::fetch(const QString& url, const Options& options, const QString& host)
{
    Fetched fetched;
    QString current = url;
    for (int hop = 0; hop <= kMaxRedirects; ++hop) {
        HttpClient::Request request;
        request.url = current;
        request.followRedirects = false;
        request.proxy = options.proxy;
        request.userAgent = options.userAgent;
        request.connectTimeoutMs = options.timeoutMs;
        request.idleTimeoutMs = options.timeoutMs;
        const HttpClient::Result reply = m_fetch(request);
        if (m_cancelled.load()) {
            fetched.error = Tr::tr("Cancelled.");
            return fetched;
        }
        if (reply.aborted || reply.bytesReceived > PageDocument::kMaxBytes || reply.body.size() > PageDocument::kMaxBytes) {
            fetched.error = Tr::tr("%1 is larger than %2 MB, the most a sitemap may have.")
                                .arg(current)
                                .arg(PageDocument::kMaxBytes / (1024 * 1024));
            return fetched;
        }
        if (!reply.completed) {
            fetched.error = Tr::tr("%1 could not be fetched: %2").arg(current, reply.errorText);
            return fetched;
        }
        fetched.status = reply.statusCode;
        if (reply.statusCode >= 300 && reply.statusCode <= 399 && !reply.header("Location").isEmpty()) {
            const QString target = QUrl(current)
                                       .resolved(QUrl(QString::fromUtf8(reply.header("Location"))))
                                       .toString(QUrl::FullyEncoded);
            if (IndexNowKeys::hostOf(target) != host) {
                fetched.error = Tr::tr("%1 redirects to another host (%2); only pages of %3 are "
                                       "read.")
                                    .arg(current, target, host);
                return fetched;
            }
            current = target;
            continue;
        }
        if (reply.statusCode != 200) {
            fetched.error = Tr::tr("%1 could not be fetched: the server answers %2 %3.")
                                .arg(current)
                                .arg(reply.statusCode)
                                .arg(reply.reasonPhrase);
            return fetched;
        }
        fetched.body = reply.body;
        fetched.finalUrl = current;
        return fetched;
    }
    fetched.error = Tr::tr("%1 redirects more than %2 times.").arg(url).arg(kMaxRedirects);
    return fetched;
}

QString SiteReader::hostOf(const QString& url)
{
    // The host depends on the part between "://" and the path alone; a sitemap has one
    // or two of them, so each is worked out once.
    const qsizetype start = url.indexOf(QLatin1String("://"));
    if (start < 0)
        return IndexNowKeys::hostOf(url);
    qsizetype end = start + 3;
    while (end < url.size() && url.at(end) != u'/' && url.at(end) != u'?' && url.at(end) != u'#')
        ++end;
    // The pages of a document mostly share one: it is compared before it is copied.
    if (!m_lastAuthority.isNull() && QStringView(url).left(end) == m_lastAuthority)
        return m_lastHost;
    const QString authority = url.left(end);
    m_lastAuthority = authority;
    const auto it = m_hosts.constFind(authority);
    if (it != m_hosts.constEnd()) {
        m_lastHost = *it;
        return m_lastHost;
    }
    m_lastHost = IndexNowKeys::hostOf(authority);
    m_hosts.insert(authority, m_lastHost);
    return m_lastHost;
}

bool SiteReader::isOfHost(QByteArrayView url, const QString& host)
{
    const qsizetype start = url.indexOf("://");
    if (start < 0)
        return hostOf(QString::fromUtf8(url)) == host;
    qsizetype end = start + 3;
    while (end < url.size() && url.at(end) != '/' && url.at(end) != '?' && url.at(end) != '#')
        ++end;
    // The pages of a document mostly share one scheme and authority.
    const QByteArrayView authority = url.first(end);
    if (!m_lastUtf8Authority.isNull() && authority == m_lastUtf8Authority)
        return m_lastUtf8AuthorityOfHost;
    m_lastUtf8Authority = authority.toByteArray();
    m_lastUtf8AuthorityOfHost = hostOf(QString::fromUtf8(authority)) == host;
    return m_lastUtf8AuthorityOfHost;
}

void SiteReader::takeAddress(QByteArrayView url, PageStore::Origin origin, const QString& source,
                             qint64 lastmodMs, const QString& host, Result& result)
{
    if (!isOfHost(url, host)) {
        ++result.skipped;
        const QString text = QString::fromUtf8(url);
        if (result.skippedExamples.size() < kSkippedExamples && !result.skippedExamples.contains(text))
            result.skippedExamples.append(text);
        return;
    }
    if (m_sink) {
        // The store that takes them joins a page named twice.
        m_batch.add(url, origin, m_batch.sourceIndex(source), lastmodMs);
        return;
    }
    const QString text = QString::fromUtf8(url);
    const auto it = m_index.constFind(text);
    if (it != m_index.constEnd()) {
        PageStore::Found& known = result.pages[*it];
        known.lastmodMs = std::max(known.lastmodMs, lastmodMs);
        // A sitemap names every page; a page that is in one can become gone.
        if (origin == PageStore::Origin::Sitemap && known.origin != PageStore::Origin::Sitemap) {
            known.origin = origin;
            known.source = source;
        }
        return;
    }
    m_index.insert(text, result.pages.size());
    result.pages.append(PageStore::Found { text, origin, source, lastmodMs });
}

bool SiteReader::readDocument(const QString& where, const Options& options, const QString& host,
                              QStringList& ancestors, Result& result, PageStore::Origin listOrigin)
{
    if (m_cancelled.load()) {
        result.error = Tr::tr("Cancelled.");
        return false;
    }
    if (ancestors.contains(where)) {
        result.error = Tr::tr("The sitemap index %1 leads back to %2: the indexes form a loop.")
                           .arg(ancestors.constLast(), where);
        return false;
    }
    if (ancestors.size() >= kMaxDepth) {
        result.error = Tr::tr("%1 lies more than %2 sitemap indexes deep.").arg(where).arg(kMaxDepth);
        return false;
    }
    if (m_read.contains(where))
        return true; // named twice, read once
    if (++m_documents > kMaxDocuments) {
        result.error = Tr::tr("The site names more than %1 sitemaps; reading stops.").arg(kMaxDocuments);
        return false;
    }
    m_read.insert(where);
    if (m_progress)
        m_progress(where);

    QByteArray bytes;
    if (isAddress(where)) {
        if (IndexNowKeys::hostOf(where) != host) {
            // Another host's sitemap names another host's pages.
            takeAddress(where.toUtf8(), PageStore::Origin::Sitemap, where, 0, host, result);
            return true;
        }
        const Fetched fetched = fetch(where, options, host);
        if (!fetched.error.isEmpty()) {
            result.error = fetched.error;
            return false;
        }
        bytes = fetched.body;
    } else {
        QFile file(where);
        if (file.size() > PageDocument::kMaxBytes) {
            result.error = Tr::tr("%1 is larger than %2 MB, the most a sitemap may have.")
                               .arg(where)
                               .arg(PageDocument::kMaxBytes / (1024 * 1024));
            return false;
        }
        if (!file.open(QIODevice::ReadOnly)) {
            result.error = Tr::tr("%1 cannot be read: %2").arg(where, file.errorString());
            return false;
        }
        bytes = file.readAll();
    }
    result.documents.append(where);
    // The pages are taken as the document is read; the addresses an index names are
    // read after it.
    QStringList children;
    bool feed = false;
    const PageDocument::Result document = PageDocument::read(
        bytes, where, true, [&](PageDocument::Kind kind, QByteArrayView url, qint64 lastmodMs) {
            if (kind == PageDocument::Kind::Index) {
                children.append(QString::fromUtf8(url));
                return;
            }
            feed = kind == PageDocument::Kind::Rss || kind == PageDocument::Kind::Atom;
            const PageStore::Origin origin = feed ? PageStore::Origin::Feed
                : kind == PageDocument::Kind::List ? listOrigin
                                                   : PageStore::Origin::Sitemap;
            takeAddress(url, origin, where, lastmodMs, host, result);
        });
    bytes = QByteArray();
    if (!document.ok()) {
        result.error = document.error;
        return false;
    }
    result.invalid += document.invalid;
    if (document.kind == PageDocument::Kind::Index) {
        ancestors.append(where);
        for (const QString& child : std::as_const(children)) {
            if (!readDocument(child, options, host, ancestors, result, PageStore::Origin::Sitemap))
                return false;
        }
        ancestors.removeLast();
        return true;
    }
    if (document.kind == PageDocument::Kind::UrlSet
        || (document.kind == PageDocument::Kind::List && listOrigin == PageStore::Origin::Sitemap))
        result.sitemapsRead.insert(where);
    return flush(result);
}

bool SiteReader::flush(Result& result)
{
    if (!m_sink || m_batch.isEmpty())
        return true;
    QString error;
    const bool taken = (*m_sink)(m_batch, &error);
    m_batch.clear();
    if (!taken)
        result.error = error.isEmpty() ? Tr::tr("Cancelled.") : error;
    return taken;
}

SiteReader::Result SiteReader::read(const Options& options, const Sink& sink)
{
    m_sink = &sink;
    Result result = read(options);
    m_sink = nullptr;
    return result;
}

SiteReader::Result SiteReader::read(const Options& options)
{
    Result result;
    m_read.clear();
    m_index.clear();
    m_documents = 0;
    const QString host = IndexNowKeys::hostOf(options.siteUrl);
    if (host.isEmpty()) {
        result.error = Tr::tr("The project has no web address to read pages of.");
        return result;
    }
    QString site = isAddress(options.siteUrl.trimmed()) ? options.siteUrl.trimmed()
                                                        : QStringLiteral("https://") + options.siteUrl.trimmed();
    // "https://example.com" is the page a sitemap calls "https://example.com/".
    if (QUrl url(site); url.isValid() && url.path().isEmpty()) {
        url.setPath(QStringLiteral("/"));
        site = url.toString(QUrl::FullyEncoded);
    }
    m_batch.clear();
    takeAddress(site.toUtf8(), PageStore::Origin::Address, site, 0, host, result);
    const QString root = siteRoot(options.siteUrl);

    QStringList sitemaps = options.sitemaps;
    if (sitemaps.isEmpty() && options.discover && options.listFile.isEmpty() && !options.hasListBytes) {
        const QString robotsUrl = QUrl(root).resolved(QUrl(QStringLiteral("/robots.txt"))).toString();
        if (m_progress)
            m_progress(robotsUrl);
        const Fetched robots = fetch(robotsUrl, options, host);
        if (robots.error.isEmpty())
            sitemaps = sitemapLines(robots.body);
        else if (robots.status == 0 && !m_cancelled.load()) {
            // No reply at all: the site cannot be read now.
            result.error = robots.error;
            return result;
        }
        if (sitemaps.isEmpty()) {
            const QString fallback = QUrl(root).resolved(QUrl(QStringLiteral("/sitemap.xml"))).toString();
            const Fetched probe = fetch(fallback, options, host);
            if (probe.status == 404 || probe.status == 410) {
                result.notes.append(Tr::tr("No sitemap found: robots.txt names none and %1 does not "
                                           "exist.")
                                        .arg(fallback));
                if (!flush(result))
                    result.pages.clear();
                return result;
            }
            sitemaps.append(fallback);
        }
    }
    for (const QString& sitemap : std::as_const(sitemaps)) {
        QStringList ancestors;
        if (!readDocument(sitemap, options, host, ancestors, result, PageStore::Origin::Sitemap)) {
            result.pages.clear();
            return result;
        }
    }
    if (!options.listFile.isEmpty()) {
        QStringList ancestors;
        if (!readDocument(options.listFile, options, host, ancestors, result, PageStore::Origin::List)) {
            result.pages.clear();
            return result;
        }
    }
    if (options.hasListBytes) {
        const QString name = Tr::tr("standard input");
        result.documents.append(name);
        const PageDocument::Result document = PageDocument::read(options.listBytes, name);
        if (!document.ok() || document.kind == PageDocument::Kind::Index) {
            result.error = document.ok() ? Tr::tr("A sitemap index cannot come from standard input.")
                                         : document.error;
            result.pages.clear();
            return result;
        }
        result.invalid += document.invalid;
        for (const PageDocument::Entry& entry : document.entries)
            takeAddress(entry.url.toUtf8(), PageStore::Origin::List, name, entry.lastmodMs, host, result);
    }
    if (!flush(result))
        result.pages.clear();
    return result;
}
