/*
 * Reads the pages of a site, starting from its address and going through its named or discovered
 * sitemaps, the indexes they lead to, a list file and list bytes from standard input. read()
 * resets the state of one reading and hands on the site's address first, then reads each document
 * with readDocument. readDocument chains open (checks, then a fetch or a file read), parse and
 * take; take goes on through readChildren for an index and through hand for pages. parse touches
 * no member, so readChildren runs it on worker threads while the next document is fetched.
 * Cancelling sets an atomic flag that each step checks, and it aborts the request under way, which
 * is guarded by m_currentMutex.
 */
#include "core/pages/SiteReader.h"

#include "core/pages/PageDocument.h"
#include "core/settings/IndexNowKeys.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <deque>
#include <future>

namespace {

// Gives tr() the SiteReader context, so the texts of this file are translated in that context.
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(SiteReader)
};

// Text with "://" counts as an address; anything else is a local file path or a host given without
// a scheme.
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
        // Any '#' starts a comment, so an address with a fragment is cut there too.
        const qsizetype comment = line.indexOf('#');
        if (comment >= 0)
            line.truncate(comment);
        line = line.trimmed();
        // The line must be longer than "Sitemap:", so an empty entry is skipped; the prefix is
        // matched in any case, and an address that is already listed is dropped.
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
        // Each request gets its own HttpClient, which aborts itself once more than kMaxBytes have
        // arrived.
        m_fetch = [this](const HttpClient::Request& request) {
            HttpClient client;
            // A sitemap larger than the protocol allows is not read to its end; the
            // same for a compressed one, which can only be larger unpacked.
            client.setProgressCallback([&client](qint64 received, qint64) {
                if (received > PageDocument::kMaxBytes)
                    client.abort();
            });
            {
                // Checking the flag and publishing m_current under one lock means a concurrent
                // cancel() either sees this client and aborts it, or the request never starts.
                const std::lock_guard lock(m_currentMutex);
                if (m_cancelled.load()) {
                    // A reply that was never sent; fetch() sees m_cancelled first and reports it
                    // as cancelled.
                    HttpClient::Result none;
                    none.aborted = true;
                    return none;
                }
                m_current = &client;
            }
            HttpClient::Result result = client.perform(request);
            // m_current is cleared under the lock before the client goes out of scope, so cancel()
            // never aborts a destroyed client.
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

// Follows redirects itself so that each hop's host can be checked. The loop makes at most
// kMaxRedirects + 1 requests, so 5 redirects are followed and a sixth fails. status is kept even
// when there is an error, which lets read() tell a missing reply (0) from an HTTP error.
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
        // This check comes before the size check, because a request aborted by cancel() would
        // otherwise read as an oversized document.
        if (m_cancelled.load()) {
            fetched.error = Tr::tr("Cancelled.");
            return fetched;
        }
        // An abort that is not a cancel comes from the size limit of the progress callback; the
        // size checks also cover fetchers that do not abort.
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
        // A 3xx without Location falls through to the error for any status other than 200. A
        // relative Location is resolved against the current address.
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
    // The message names the address first asked for, not the last hop.
    fetched.error = Tr::tr("%1 redirects more than %2 times.").arg(url).arg(kMaxRedirects);
    return fetched;
}

namespace {

// Whether addresses are of one host, by their scheme and authority, each of which is
// worked out once: the pages of a document mostly share one.
class HostMatcher
{
public:
    explicit HostMatcher(QString host)
        : m_host(std::move(host))
    { }

    bool matches(QByteArrayView url)
    {
        const qsizetype start = url.indexOf("://");
        // Without "://" nothing is cached and the whole text is judged.
        if (start < 0)
            return IndexNowKeys::hostOf(QString::fromUtf8(url)) == m_host;
        qsizetype end = start + 3;
        while (end < url.size() && url.at(end) != '/' && url.at(end) != '?' && url.at(end) != '#')
            ++end;
        const QByteArrayView authority = url.first(end);
        // m_lastAuthority is null until the first authority is seen, so an empty authority cannot
        // match the initial state.
        if (!m_lastAuthority.isNull() && authority == m_lastAuthority)
            return m_lastMatches;
        m_lastAuthority = authority.toByteArray();
        const auto it = m_known.constFind(m_lastAuthority);
        if (it != m_known.constEnd()) {
            m_lastMatches = *it;
        } else {
            m_lastMatches = IndexNowKeys::hostOf(QString::fromUtf8(authority)) == m_host;
            m_known.insert(m_lastAuthority, m_lastMatches);
        }
        return m_lastMatches;
    }

private:
    QString m_host;
    QHash<QByteArray, bool> m_known;
    QByteArray m_lastAuthority;
    bool m_lastMatches = false;
};

// Every skipped address is counted, but the examples stay below kSkippedExamples in all and unique
// across documents.
void addSkipped(SiteReader::Result& result, int count, const QStringList& examples)
{
    result.skipped += count;
    for (const QString& example : examples) {
        if (result.skippedExamples.size() < SiteReader::kSkippedExamples && !result.skippedExamples.contains(example))
            result.skippedExamples.append(example);
    }
}

} // namespace

// What reading one document gave, worked out apart from the reader, so that the
// documents an index names can be read side by side.
struct SiteReader::Parsed
{
    PageDocument::Result document;
    QStringList children; // of an index
    PageStore::FoundBatch pages; // of the site's host
    // Addresses of other hosts in this document only; addSkipped adds them up across the reading.
    int skipped = 0;
    QStringList skippedExamples;
};

// Static and without member state, so it can run on a worker thread. Index entries become children
// without a host check; open() checks them as they are read.
SiteReader::Parsed SiteReader::parse(const QByteArray& bytes, const QString& where, const QString& host,
                                     PageStore::Origin listOrigin)
{
    Parsed parsed;
    HostMatcher ofHost(host);
    int source = -1;
    parsed.document = PageDocument::read(
        bytes, where, true, [&](PageDocument::Kind kind, QByteArrayView url, qint64 lastmodMs) {
            if (kind == PageDocument::Kind::Index) {
                parsed.children.append(QString::fromUtf8(url));
                return;
            }
            if (!ofHost.matches(url)) {
                ++parsed.skipped;
                if (parsed.skippedExamples.size() < kSkippedExamples)
                    parsed.skippedExamples.append(QString::fromUtf8(url));
                return;
            }
            // Feeds give Feed and a plain list gives listOrigin; every other kind gives Sitemap.
            const PageStore::Origin origin = kind == PageDocument::Kind::Rss || kind == PageDocument::Kind::Atom
                ? PageStore::Origin::Feed
                : kind == PageDocument::Kind::List ? listOrigin
                                                   : PageStore::Origin::Sitemap;
            // The source is registered only when the document has a page of the host, and only
            // once per document.
            if (source < 0)
                source = parsed.pages.sourceIndex(where);
            parsed.pages.add(url, origin, source, lastmodMs);
        });
    return parsed;
}

// The order of the checks matters. The loop check comes before the read-before check, because
// every ancestor is already in m_read, and a loop would otherwise pass silently as a duplicate.
// The top level has no ancestors, so a document with kMaxDepth (4) indexes above it fails.
bool SiteReader::open(const QString& where, const Options& options, const QString& host,
                      const QStringList& ancestors, Result& result, QByteArray* bytes, bool* skip)
{
    *skip = false;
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
    if (m_read.contains(where)) {
        *skip = true; // named twice, read once
        return true;
    }
    // Duplicates return before this point and do not count, but documents of other hosts do, since
    // they are counted and marked read before the host check. The 1001st distinct document fails.
    if (++m_documents > kMaxDocuments) {
        result.error = Tr::tr("The site names more than %1 sitemaps; reading stops.").arg(kMaxDocuments);
        return false;
    }
    m_read.insert(where);
    if (m_progress)
        m_progress(where);

    if (isAddress(where)) {
        // A sitemap of another host is not fetched; its own address counts as one skipped example.
        if (IndexNowKeys::hostOf(where) != host) {
            // Another host's sitemap names another host's pages.
            addSkipped(result, 1, { where });
            *skip = true;
            return true;
        }
        const Fetched fetched = fetch(where, options, host);
        if (!fetched.error.isEmpty()) {
            result.error = fetched.error;
            return false;
        }
        *bytes = fetched.body;
        return true;
    }
    // A file that does not exist has size 0; open() then fails and reports why.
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
    *bytes = file.readAll();
    return true;
}

// where is listed in documents even when it fails.
bool SiteReader::take(const QString& where, Parsed& parsed, const Options& options, const QString& host,
                      QStringList& ancestors, Result& result, PageStore::Origin listOrigin)
{
    result.documents.append(where);
    if (!parsed.document.ok()) {
        result.error = parsed.document.error;
        return false;
    }
    result.invalid += parsed.document.invalid;
    addSkipped(result, parsed.skipped, parsed.skippedExamples);
    if (parsed.document.kind == PageDocument::Kind::Index)
        return readChildren(where, parsed.children, options, host, ancestors, result);
    // Only complete listings are recorded in sitemapsRead: URL sets, and plain lists read as
    // sitemaps. Feeds and a list file are not recorded, so they never make a page gone.
    if (parsed.document.kind == PageDocument::Kind::UrlSet
        || (parsed.document.kind == PageDocument::Kind::List && listOrigin == PageStore::Origin::Sitemap))
        result.sitemapsRead.insert(where);
    return hand(parsed.pages, result);
}

bool SiteReader::readDocument(const QString& where, const Options& options, const QString& host,
                              QStringList& ancestors, Result& result, PageStore::Origin listOrigin)
{
    QByteArray bytes;
    bool skip = false;
    if (!open(where, options, host, ancestors, result, &bytes, &skip))
        return false;
    if (skip)
        return true;
    Parsed parsed = parse(bytes, where, host, listOrigin);
    // The raw bytes are released before take(), which for an index goes on to read all of its
    // children.
    bytes = QByteArray();
    return take(where, parsed, options, host, ancestors, result, listOrigin);
}

bool SiteReader::readChildren(const QString& index, const QStringList& children, const Options& options,
                              const QString& host, QStringList& ancestors, Result& result)
{
    // The documents are fetched one after the other, as before; each is read on a thread
    // of its own while the next is fetched, two at most at a time, and taken in the
    // order the index names them.
    constexpr size_t kSideBySide = 2;
    // Each pending entry is one child being parsed on its own thread while the next one is
    // fetched.
    struct Pending
    {
        QString where;
        std::future<Parsed> parsed;
    };
    std::deque<Pending> pending;
    // The index joins the ancestors so that its children's loop and depth checks see it; it is
    // removed on every path out, since a failure only breaks the loop.
    ancestors.append(index);
    const auto takeFirst = [&]() {
        Pending first = std::move(pending.front());
        pending.pop_front();
        Parsed parsed = first.parsed.get();
        // The children of an index are always read as sitemaps; a nested index recurses into
        // readChildren on this thread.
        return take(first.where, parsed, options, host, ancestors, result, PageStore::Origin::Sitemap);
    };
    bool ok = true;
    for (const QString& child : children) {
        QByteArray bytes;
        bool skip = false;
        if (!open(child, options, host, ancestors, result, &bytes, &skip)) {
            // What the documents before it hold comes first, and so does their error.
            const QString error = result.error;
            while (ok && !pending.empty())
                ok = takeFirst();
            if (ok)
                result.error = error;
            ok = false;
            break;
        }
        if (skip)
            continue;
        // The bytes are moved into the task, so each buffer lives only until its parse is done.
        pending.push_back(Pending { child, std::async(std::launch::async, &SiteReader::parse, std::move(bytes), child,
                                                      host, PageStore::Origin::Sitemap) });
        // Once two are pending, the oldest is taken before the next fetch, which keeps the order
        // of the index and at most two parsed documents in memory.
        if (pending.size() >= kSideBySide && !(ok = takeFirst()))
            break;
    }
    while (ok && !pending.empty())
        ok = takeFirst();
    // A failure leaves documents being read: each future waits for its thread as it goes.
    pending.clear();
    ancestors.removeLast();
    return ok;
}

bool SiteReader::hand(const PageStore::FoundBatch& pages, Result& result)
{
    // An empty batch reaches no sink.
    if (pages.isEmpty())
        return true;
    QString error;
    if (m_sink) {
        if ((*m_sink)(pages, &error))
            return true;
        // A sink that refuses without a text counts as a cancel.
        result.error = error.isEmpty() ? Tr::tr("Cancelled.") : error;
        return false;
    }
    // Without a sink the pages are collected, a page named twice once.
    for (const PageStore::FoundBatch::Item& item : pages.items()) {
        const QString url = QString::fromUtf8(pages.url(item));
        const QString& source = pages.sources().at(item.source);
        // m_index maps each address to its position in result.pages.
        const auto it = m_index.constFind(url);
        if (it != m_index.constEnd()) {
            PageStore::Found& known = result.pages[*it];
            // The newest lastmod wins. For example, a page found first in a feed and then in
            // sitemap.xml becomes Sitemap, with sitemap.xml as its source.
            known.lastmodMs = std::max(known.lastmodMs, item.lastmodMs);
            // A sitemap names every page; a page that is in one can become gone.
            if (item.origin == PageStore::Origin::Sitemap && known.origin != PageStore::Origin::Sitemap) {
                known.origin = item.origin;
                known.source = source;
            }
            continue;
        }
        m_index.insert(url, result.pages.size());
        result.pages.append(PageStore::Found { url, item.origin, source, item.lastmodMs });
    }
    return true;
}

SiteReader::Result SiteReader::read(const Options& options, const Sink& sink)
{
    // m_sink points at the caller's sink only for the time of this call.
    m_sink = &sink;
    Result result = read(options);
    m_sink = nullptr;
    return result;
}

SiteReader::Result SiteReader::read(const Options& options)
{
    Result result;
    // Per-reading state is reset here, so a reader can read again.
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
    {
        PageStore::FoundBatch address;
        // The address comes first, with no lastmod, and its own text as its source; a sink that
        // refuses it ends the reading.
        address.add(site.toUtf8(), PageStore::Origin::Address, address.sourceIndex(site), 0);
        if (!hand(address, result))
            return result;
    }
    const QString root = siteRoot(options.siteUrl);

    QStringList sitemaps = options.sitemaps;
    // Discovery only happens when nothing is named: no sitemaps, no list file and no
    // standard-input list.
    if (sitemaps.isEmpty() && options.discover && options.listFile.isEmpty() && !options.hasListBytes) {
        const QString robotsUrl = QUrl(root).resolved(QUrl(QStringLiteral("/robots.txt"))).toString();
        if (m_progress)
            m_progress(robotsUrl);
        const Fetched robots = fetch(robotsUrl, options, host);
        // An HTTP error or a redirect to another host still has a status, so the fallback is
        // tried. Without a reply the reading fails, unless it was cancelled; open() then reports
        // the cancel.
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
            // Only 404 or 410 means that no sitemap exists: the reading then succeeds with the
            // address alone. Any other answer keeps the fallback, which readDocument fetches
            // again.
            if (probe.status == 404 || probe.status == 410) {
                result.notes.append(Tr::tr("No sitemap found: robots.txt names none and %1 does not "
                                           "exist.")
                                        .arg(fallback));
                return result;
            }
            sitemaps.append(fallback);
        }
    }
    for (const QString& sitemap : std::as_const(sitemaps)) {
        QStringList ancestors;
        if (!readDocument(sitemap, options, host, ancestors, result, PageStore::Origin::Sitemap)) {
            // Pages already collected are dropped, so a failed reading returns none of them in
            // Result.
            result.pages.clear();
            return result;
        }
    }
    if (!options.listFile.isEmpty()) {
        QStringList ancestors;
        // List origin, so these pages never enter sitemapsRead and never make a page gone.
        if (!readDocument(options.listFile, options, host, ancestors, result, PageStore::Origin::List)) {
            result.pages.clear();
            return result;
        }
    }
    if (options.hasListBytes) {
        const QString name = Tr::tr("standard input");
        // The bytes are parsed here directly; open() and its checks are not used.
        Parsed parsed = parse(options.listBytes, name, host, PageStore::Origin::List);
        // An index is refused, because its children would have no document above them.
        if (parsed.document.ok() && parsed.document.kind == PageDocument::Kind::Index)
            parsed.document.error = Tr::tr("A sitemap index cannot come from standard input.");
        QStringList ancestors;
        if (!take(name, parsed, options, host, ancestors, result, PageStore::Origin::List)) {
            result.pages.clear();
            return result;
        }
    }
    return result;
}
