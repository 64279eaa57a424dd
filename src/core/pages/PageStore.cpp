#include "core/pages/PageStore.h"

#include <QAtomicInt>
#include <QDir>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <cstring>
#include <memory>
#include <vector>

namespace {

QAtomicInt g_connections;

constexpr int kBusyTimeoutMs = 10000;

// The pages a choice of what to send may take: all but those StateOf() calls unchanged,
// and those whose last submission failed. Each has a partial index, so that choosing
// from a large site visits these few rows only; a query uses the index when its
// condition is written exactly so.
#define SENDORA_UNSETTLED "NOT (gone_since = 0 AND last_success <> 0 AND last_attempt <= last_success" \
                          " AND content_changed = 0 AND lastmod <= success_lastmod)"
#define SENDORA_LAST_FAILED "last_attempt > last_success"

const char* const kSchema[] = {
    "CREATE TABLE IF NOT EXISTS pages ("
    " id INTEGER PRIMARY KEY,"
    " host TEXT NOT NULL,"
    " url TEXT NOT NULL,"
    " origin INTEGER NOT NULL,"
    " source TEXT NOT NULL DEFAULT '',"
    " lastmod INTEGER NOT NULL DEFAULT 0,"
    " fingerprint TEXT NOT NULL DEFAULT '',"
    " etag TEXT NOT NULL DEFAULT '',"
    " last_modified TEXT NOT NULL DEFAULT '',"
    " content_changed INTEGER NOT NULL DEFAULT 0,"
    " first_seen INTEGER NOT NULL,"
    // 0: found by the latest reading of the host (its time is in readings); else the
    // time of the last reading that found the page. A reading that finds what the one
    // before found so writes nothing per page.
    " last_seen INTEGER NOT NULL,"
    " gone_since INTEGER NOT NULL DEFAULT 0,"
    // The last submission, kept here so that finding the changed pages of a site reads
    // this table alone, however long the history grows.
    " last_success INTEGER NOT NULL DEFAULT 0,"
    " last_attempt INTEGER NOT NULL DEFAULT 0,"
    " last_status INTEGER NOT NULL DEFAULT 0,"
    " last_outcome INTEGER NOT NULL DEFAULT 0,"
    " last_message TEXT NOT NULL DEFAULT '',"
    // The lastmod the page had when it was last sent and last sent with success: a
    // change is a newer lastmod than that, whatever the clocks of site and machine say.
    " attempt_lastmod INTEGER NOT NULL DEFAULT 0,"
    " success_lastmod INTEGER NOT NULL DEFAULT 0,"
    " UNIQUE (host, url))",
    "CREATE TABLE IF NOT EXISTS submissions ("
    " id INTEGER PRIMARY KEY,"
    " page INTEGER NOT NULL REFERENCES pages(id),"
    " time INTEGER NOT NULL,"
    " endpoint TEXT NOT NULL,"
    " status INTEGER NOT NULL,"
    " message TEXT NOT NULL,"
    " outcome INTEGER NOT NULL)",
    "CREATE INDEX IF NOT EXISTS submissions_page ON submissions (page, time)",
    "CREATE INDEX IF NOT EXISTS pages_unsettled ON pages (host) WHERE " SENDORA_UNSETTLED,
    "CREATE INDEX IF NOT EXISTS pages_last_failed ON pages (host) WHERE " SENDORA_LAST_FAILED,
    "CREATE TABLE IF NOT EXISTS readings ("
    " host TEXT PRIMARY KEY,"
    " time INTEGER NOT NULL)",
};

// A null QString would be bound as NULL, which the text columns refuse.
QString notNull(const QString& text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

// Texts kept in blocks that never move, so that views of them stay valid while more
// are added: the addresses of a large site, without one allocation each.
class TextBlocks
{
public:
    QByteArrayView add(QByteArrayView text)
    {
        if (m_used + text.size() > m_size) {
            m_size = std::max<qsizetype>(kBlock, text.size());
            m_blocks.push_back(std::make_unique<char[]>(size_t(m_size)));
            m_used = 0;
        }
        char* at = m_blocks.back().get() + m_used;
        std::memcpy(at, text.data(), size_t(text.size()));
        m_used += text.size();
        return QByteArrayView(at, text.size());
    }

private:
    static constexpr qsizetype kBlock = 1024 * 1024;
    std::vector<std::unique_ptr<char[]>> m_blocks;
    qsizetype m_size = 0;
    qsizetype m_used = 0;
};

// A page of the host as the store knows it, and what the reading found of it so far.
struct Known
{
    qint64 id = 0;
    qint64 lastmod = 0;
    bool gone = false;
    bool missed = false; // not found by the latest reading before this one
    qint64 foundLastmod = 0; // the newest lastmod the reading gave; 0: none
    int source = 0; // index into the texts of the sources
    int foundSource = 0;
    quint8 origin = 0;
    quint8 foundOrigin = 0;
    bool seen = false;
    bool added = false; // new in this reading
};

} // namespace

struct PageStore::Merging
{
    QString host;
    qint64 nowMs = 0;
    qint64 previousReading = 0;
    bool writing = false; // the transaction is open
    std::vector<Known> known;
    QHash<QByteArrayView, qint32> byUrl; // index into known
    TextBlocks urls;
    QStringList sources;
    QHash<QString, int> sourceIndex;
    // The source of the last page, looked up once for the many pages of a document; the
    // copy keeps its text alive, so that no other text can come at its place.
    QString lastSourceText;
    int lastSource = -1;
    QSqlQuery insert;
    QSqlQuery update;

    int sourceOf(const QString& source)
    {
        if (lastSource >= 0 && source.constData() == lastSourceText.constData()
            && source.size() == lastSourceText.size())
            return lastSource;
        auto it = sourceIndex.constFind(source);
        if (it == sourceIndex.constEnd()) {
            it = sourceIndex.insert(source, int(sources.size()));
            sources.append(source);
        }
        lastSourceText = source;
        lastSource = *it;
        return lastSource;
    }
};

PageStore::PageStore()
    : m_connection(QStringLiteral("pages-%1").arg(g_connections.fetchAndAddRelaxed(1)))
{ }

PageStore::~PageStore()
{
    close();
}

bool PageStore::open(const QString& programFolder)
{
    const QDir folder(QDir(programFolder).filePath(QStringLiteral("DATEN")));
    if (!folder.exists() && !QDir().mkpath(folder.path())) {
        m_error = QStringLiteral("%1 cannot be created").arg(QDir::toNativeSeparators(folder.path()));
        return false;
    }
    return openFile(folder.filePath(fileName()));
}

bool PageStore::openFile(const QString& path)
{
    close();
    m_error.clear();
    m_path = path;
    {
        // Anything but an empty or new file must be a SQLite database: SQLite would
        // otherwise write into whatever lies there.
        QFile file(path);
        if (file.exists() && file.size() > 0) {
            if (!file.open(QIODevice::ReadOnly) || file.read(16) != QByteArray("SQLite format 3", 16)) {
                m_error = QStringLiteral("%1 is not a database").arg(QDir::toNativeSeparators(path));
                return false;
            }
        }
    }
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    m_db.setDatabaseName(path);
    m_db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
    if (!m_db.open()) {
        m_error = m_db.lastError().text();
        close();
        return false;
    }
    QSqlQuery q(m_db);
    if (!q.exec(QStringLiteral("PRAGMA journal_mode = WAL")) || !q.exec(QStringLiteral("PRAGMA synchronous = NORMAL"))
        || !createSchema()) {
        if (m_error.isEmpty())
            m_error = q.lastError().text();
        close();
        return false;
    }
    return true;
}

void PageStore::close()
{
    cancelMerge();
    if (m_db.isValid()) {
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_connection);
    }
}

bool PageStore::createSchema()
{
    if (!m_db.transaction()) {
        m_error = m_db.lastError().text();
        return false;
    }
    QSqlQuery q(m_db);
    for (const char* statement : kSchema) {
        if (!q.exec(QString::fromLatin1(statement))) {
            m_error = q.lastError().text();
            m_db.rollback();
            return false;
        }
    }
    return commit();
}

bool PageStore::commit()
{
    if (m_db.commit())
        return true;
    m_error = m_db.lastError().text();
    // SQLite may have rolled back by itself already (a full disk does that).
    m_db.rollback();
    return false;
}

QList<PageStore::Page> PageStore::pages(const QString& host, bool withTexts,
                                       const std::function<bool(const Page&)>& keep, Rows rows) const
{
    QList<Page> result;
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    QString narrow;
    if (rows == Rows::Unsettled)
        narrow = QStringLiteral(" INDEXED BY pages_unsettled WHERE host = ? AND " SENDORA_UNSETTLED);
    else if (rows == Rows::LastFailed)
        narrow = QStringLiteral(" INDEXED BY pages_last_failed WHERE host = ? AND " SENDORA_LAST_FAILED);
    else
        narrow = QStringLiteral(" WHERE host = ?");
    // Room for every row at once: a list of many pages that grows step by step holds
    // its old and new storage together for a moment.
    q.prepare(QStringLiteral("SELECT COUNT(*) FROM pages%1").arg(narrow));
    q.addBindValue(host);
    if (q.exec() && q.next())
        result.reserve(q.value(0).toLongLong());
    q.finish();
    q.prepare(QStringLiteral("SELECT id, url, origin, lastmod, content_changed, first_seen, last_seen, gone_since,"
                             " last_success, last_attempt, last_status, last_outcome, attempt_lastmod,"
                             " success_lastmod%1 FROM pages%2 ORDER BY url")
                  .arg(withTexts ? QStringLiteral(", source, fingerprint, etag, last_modified, last_message")
                                 : QString(),
                       narrow));
    q.addBindValue(host);
    const qint64 readTime = readingTime(host);
    if (!q.exec()) {
        m_error = q.lastError().text();
        return result;
    }
    // A site has a few sources for many pages: each text is kept once.
    QHash<QString, QString> sources;
    while (q.next()) {
        Page p;
        p.id = q.value(0).toLongLong();
        p.origin = Origin(q.value(2).toInt());
        p.lastmodMs = q.value(3).toLongLong();
        p.contentChanged = q.value(4).toInt() != 0;
        p.firstSeenMs = q.value(5).toLongLong();
        p.lastSeenMs = q.value(6).toLongLong();
        if (p.lastSeenMs == 0)
            p.lastSeenMs = readTime;
        p.goneSinceMs = q.value(7).toLongLong();
        p.lastSuccessMs = q.value(8).toLongLong();
        p.lastAttemptMs = q.value(9).toLongLong();
        p.lastStatus = q.value(10).toInt();
        p.lastOutcome = Outcome(q.value(11).toInt());
        p.attemptLastmodMs = q.value(12).toLongLong();
        p.successLastmodMs = q.value(13).toLongLong();
        if (keep && !keep(p))
            continue;
        p.url = q.value(1).toString();
        if (withTexts) {
            const QString source = q.value(14).toString();
            p.source = *sources.insert(source, sources.value(source, source));
            p.fingerprint = q.value(15).toString();
            p.etag = q.value(16).toString();
            p.lastModified = q.value(17).toString();
            p.lastMessage = q.value(18).toString();
        }
        result.append(std::move(p));
    }
    return result;
}

qint64 PageStore::readingTime(const QString& host) const
{
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT time FROM readings WHERE host = ?"));
    q.addBindValue(host);
    return q.exec() && q.next() ? q.value(0).toLongLong() : 0;
}

bool PageStore::hasFoundPages(const QString& host) const
{
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT 1 FROM pages WHERE host = ? AND origin <> ? LIMIT 1"));
    q.addBindValue(host);
    q.addBindValue(int(Origin::Address));
    if (!q.exec()) {
        m_error = q.lastError().text();
        return false;
    }
    return q.next();
}

QList<PageStore::Submission> PageStore::history(qint64 pageId) const
{
    QList<Submission> result;
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT time, endpoint, status, message, outcome FROM submissions"
                             " WHERE page = ? ORDER BY time, id"));
    q.addBindValue(pageId);
    if (!q.exec()) {
        m_error = q.lastError().text();
        return result;
    }
    while (q.next())
        result.append(Submission { q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toInt(),
                                   q.value(3).toString(), Outcome(q.value(4).toInt()) });
    return result;
}

bool PageStore::merge(const QString& host, const QList<Found>& found, const QSet<QString>& readSources,
                      qint64 nowMs, MergeCounts* counts)
{
    return beginMerge(host, nowMs) && addFound(found) && finishMerge(readSources, counts);
}

bool PageStore::mergeFailed(const QString& error)
{
    m_error = error;
    cancelMerge();
    return false;
}

void PageStore::cancelMerge()
{
    if (!m_merging)
        return;
    const bool writing = m_merging->writing;
    m_merging.reset();
    if (writing)
        m_db.rollback();
}

bool PageStore::beginMerge(const QString& host, qint64 nowMs)
{
    cancelMerge();
    m_error.clear();
    auto merging = std::make_unique<Merging>();
    merging->host = host;
    merging->nowMs = nowMs;
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT COUNT(*) FROM pages WHERE host = ?"));
    q.addBindValue(host);
    if (!q.exec() || !q.next()) {
        m_error = q.lastError().text();
        return false;
    }
    const qsizetype count = q.value(0).toLongLong();
    merging->known.reserve(size_t(count));
    merging->byUrl.reserve(count);
    merging->previousReading = readingTime(host);
    // The address as the bytes stored and the flags in one number: a large site is
    // loaded with few values a row.
    q.prepare(QStringLiteral("SELECT CAST(url AS BLOB), id, lastmod, source,"
                             " origin * 4 + (gone_since <> 0) * 2 + (last_seen <> 0) FROM pages WHERE host = ?"));
    q.addBindValue(host);
    if (!q.exec()) {
        m_error = q.lastError().text();
        return false;
    }
    while (q.next()) {
        Known k;
        k.id = q.value(1).toLongLong();
        k.lastmod = q.value(2).toLongLong();
        k.source = merging->sourceOf(q.value(3).toString());
        const qint64 packed = q.value(4).toLongLong();
        k.origin = quint8((packed >> 2) & 3);
        k.gone = (packed & 2) != 0;
        k.missed = (packed & 1) != 0;
        merging->byUrl.insert(merging->urls.add(q.value(0).toByteArray()), qint32(merging->known.size()));
        merging->known.push_back(k);
    }
    if (q.lastError().isValid()) {
        m_error = q.lastError().text();
        return false;
    }
    merging->insert = QSqlQuery(m_db);
    merging->update = QSqlQuery(m_db);
    m_merging = std::move(merging);
    return true;
}

bool PageStore::addFound(const QList<Found>& found)
{
    if (!m_merging)
        return false;
    Merging& m = *m_merging;
    const auto write = [this, &m]() {
        // The transaction opens with the first change: a reading that finds nothing new
        // locks the file only for the moment it takes to finish.
        if (m.writing)
            return true;
        if (!m_db.transaction())
            return false;
        m.writing = true;
        m.insert.prepare(QStringLiteral("INSERT INTO pages (host, url, origin, source, lastmod, first_seen, last_seen)"
                                        " VALUES (?, ?, ?, ?, ?, ?, 0)"));
        m.update.prepare(QStringLiteral("UPDATE pages SET origin = ?, source = ?, lastmod = ?, last_seen = 0,"
                                        " gone_since = 0, content_changed = content_changed OR ? WHERE id = ?"));
        return true;
    };
    for (const Found& f : found) {
        const QByteArray url = f.url.toUtf8();
        const int source = m.sourceOf(f.source);
        const auto it = m.byUrl.constFind(QByteArrayView(url));
        if (it == m.byUrl.constEnd()) {
            if (!write())
                return mergeFailed(m_db.lastError().text());
            m.insert.addBindValue(m.host);
            m.insert.addBindValue(f.url);
            m.insert.addBindValue(int(f.origin));
            m.insert.addBindValue(notNull(f.source));
            m.insert.addBindValue(f.lastmodMs);
            m.insert.addBindValue(m.nowMs);
            if (!m.insert.exec())
                return mergeFailed(m.insert.lastError().text());
            Known k;
            k.id = m.insert.lastInsertId().toLongLong();
            k.lastmod = f.lastmodMs;
            k.foundLastmod = f.lastmodMs;
            k.source = k.foundSource = source;
            k.origin = k.foundOrigin = quint8(f.origin);
            k.seen = true;
            k.added = true;
            m.byUrl.insert(m.urls.add(url), qint32(m.known.size()));
            m.known.push_back(k);
            continue;
        }
        Known& k = m.known[size_t(*it)];
        bool back = false;
        if (!k.seen) {
            k.seen = true;
            k.foundLastmod = f.lastmodMs;
            k.foundOrigin = quint8(f.origin);
            k.foundSource = source;
            const qint64 lastmod = f.lastmodMs ? f.lastmodMs : k.lastmod;
            back = k.gone;
            if (!back && !k.missed && lastmod == k.lastmod && k.foundOrigin == k.origin && source == k.source)
                continue;
        } else {
            // Named again: the newest lastmod counts, and a sitemap wins.
            const bool toSitemap = f.origin == Origin::Sitemap && k.foundOrigin != quint8(Origin::Sitemap);
            if (f.lastmodMs <= k.foundLastmod && !toSitemap)
                continue;
            k.foundLastmod = std::max(k.foundLastmod, f.lastmodMs);
            if (toSitemap) {
                k.foundOrigin = quint8(Origin::Sitemap);
                k.foundSource = source;
            }
            back = !k.added && k.gone;
        }
        if (!write())
            return mergeFailed(m_db.lastError().text());
        m.update.addBindValue(int(k.foundOrigin));
        m.update.addBindValue(notNull(m.sources.at(k.foundSource)));
        m.update.addBindValue(k.foundLastmod ? k.foundLastmod : k.lastmod);
        // A page listed again after it was reported gone must be announced again.
        m.update.addBindValue(back ? 1 : 0);
        m.update.addBindValue(k.id);
        if (!m.update.exec())
            return mergeFailed(m.update.lastError().text());
    }
    return true;
}

bool PageStore::finishMerge(const QSet<QString>& readSources, MergeCounts* counts)
{
    if (!m_merging)
        return false;
    Merging& m = *m_merging;
    MergeCounts local;
    std::vector<bool> readWhole(size_t(m.sources.size()), false);
    for (qsizetype i = 0; i < m.sources.size(); ++i)
        readWhole[size_t(i)] = readSources.contains(m.sources.at(i));
    if (!m.writing) {
        if (!m_db.transaction())
            return mergeFailed(m_db.lastError().text());
        m.writing = true;
    }
    // The pages found by the reading before and not by this one keep its time as the
    // last they were seen.
    QSqlQuery unseen(m_db);
    unseen.prepare(QStringLiteral("UPDATE pages SET last_seen = ? WHERE id = ?"));
    QSqlQuery gone(m_db);
    gone.prepare(QStringLiteral("UPDATE pages SET gone_since = ? WHERE id = ?"));
    for (const Known& k : m.known) {
        if (k.seen) {
            ++local.found;
            if (k.added) {
                ++local.added;
                continue;
            }
            if (k.gone)
                ++local.back;
            const qint64 lastmod = k.foundLastmod ? k.foundLastmod : k.lastmod;
            if (lastmod > k.lastmod && k.lastmod != 0)
                ++local.updated;
            continue;
        }
        if (!k.missed) {
            unseen.addBindValue(m.previousReading);
            unseen.addBindValue(k.id);
            if (!unseen.exec())
                return mergeFailed(unseen.lastError().text());
        }
        if (k.gone || k.origin != quint8(Origin::Sitemap) || !readWhole[size_t(k.source)])
            continue;
        gone.addBindValue(m.nowMs);
        gone.addBindValue(k.id);
        if (!gone.exec())
            return mergeFailed(gone.lastError().text());
        ++local.gone;
    }
    QSqlQuery reading(m_db);
    reading.prepare(QStringLiteral("INSERT OR REPLACE INTO readings (host, time) VALUES (?, ?)"));
    reading.addBindValue(m.host);
    reading.addBindValue(m.nowMs);
    if (!reading.exec())
        return mergeFailed(reading.lastError().text());
    m_merging.reset();
    if (!commit())
        return false;
    if (counts)
        *counts = local;
    return true;
}

bool PageStore::recordSubmission(const QList<qint64>& pageIds, const Submission& s)
{
    m_error.clear();
    if (!m_db.transaction()) {
        m_error = m_db.lastError().text();
        return false;
    }
    QSqlQuery insert(m_db);
    insert.prepare(QStringLiteral("INSERT INTO submissions (page, time, endpoint, status, message, outcome)"
                                  " VALUES (?, ?, ?, ?, ?, ?)"));
    QSqlQuery update(m_db);
    if (s.outcome == Outcome::Success)
        update.prepare(QStringLiteral("UPDATE pages SET last_attempt = ?, last_status = ?, last_outcome = ?,"
                                      " last_message = ?, attempt_lastmod = lastmod, success_lastmod = lastmod,"
                                      " last_success = ?, content_changed = 0 WHERE id = ?"));
    else
        update.prepare(QStringLiteral("UPDATE pages SET last_attempt = ?, last_status = ?, last_outcome = ?,"
                                      " last_message = ?, attempt_lastmod = lastmod WHERE id = ?"));
    for (const qint64 id : pageIds) {
        insert.addBindValue(id);
        insert.addBindValue(s.timeMs);
        insert.addBindValue(notNull(s.endpoint));
        insert.addBindValue(s.status);
        insert.addBindValue(notNull(s.message));
        insert.addBindValue(int(s.outcome));
        update.addBindValue(s.timeMs);
        update.addBindValue(s.status);
        update.addBindValue(int(s.outcome));
        update.addBindValue(notNull(s.message));
        if (s.outcome == Outcome::Success)
            update.addBindValue(s.timeMs);
        update.addBindValue(id);
        if (!insert.exec() || !update.exec()) {
            m_error = insert.lastError().isValid() ? insert.lastError().text() : update.lastError().text();
            m_db.rollback();
            return false;
        }
    }
    return commit();
}

bool PageStore::recordContent(qint64 pageId, const QString& fingerprint, const QString& etag,
                              const QString& lastModified)
{
    m_error.clear();
    if (!m_db.transaction()) {
        m_error = m_db.lastError().text();
        return false;
    }
    QSqlQuery q(m_db);
    // A first fingerprint is no change: there is nothing to compare it with.
    q.prepare(QStringLiteral("UPDATE pages SET content_changed = content_changed OR"
                             " (fingerprint <> '' AND fingerprint <> ?), fingerprint = ?, etag = ?,"
                             " last_modified = ? WHERE id = ?"));
    q.addBindValue(notNull(fingerprint));
    q.addBindValue(notNull(fingerprint));
    q.addBindValue(notNull(etag));
    q.addBindValue(notNull(lastModified));
    q.addBindValue(pageId);
    if (!q.exec()) {
        m_error = q.lastError().text();
        m_db.rollback();
        return false;
    }
    return commit();
}

bool PageStore::insertSubmissions(const QList<QPair<qint64, Submission>>& rows)
{
    if (!m_db.transaction()) {
        m_error = m_db.lastError().text();
        return false;
    }
    QSqlQuery insert(m_db);
    insert.prepare(QStringLiteral("INSERT INTO submissions (page, time, endpoint, status, message, outcome)"
                                  " VALUES (?, ?, ?, ?, ?, ?)"));
    for (const auto& [id, s] : rows) {
        insert.addBindValue(id);
        insert.addBindValue(s.timeMs);
        insert.addBindValue(notNull(s.endpoint));
        insert.addBindValue(s.status);
        insert.addBindValue(notNull(s.message));
        insert.addBindValue(int(s.outcome));
        if (!insert.exec()) {
            m_error = insert.lastError().text();
            m_db.rollback();
            return false;
        }
    }
    return commit();
}

PageStore::State StateOf(const PageStore::Page& p)
{
    using S = PageStore::State;
    const bool lastFailed = p.lastAttemptMs > p.lastSuccessMs;
    if (p.goneSinceMs != 0)
        return lastFailed && p.lastAttemptMs >= p.goneSinceMs ? S::Failed : S::Gone;
    const bool changedSinceAttempt = p.contentChanged || p.lastmodMs > p.attemptLastmodMs;
    if (lastFailed) {
        // A page refused for good counts as changed again once it changes.
        if (p.lastOutcome == PageStore::Outcome::Permanent && changedSinceAttempt)
            return p.lastSuccessMs == 0 ? S::New : S::Changed;
        return S::Failed;
    }
    if (p.lastSuccessMs == 0)
        return S::New;
    if (p.contentChanged || p.lastmodMs > p.successLastmodMs)
        return S::Changed;
    return S::Unchanged;
}

bool NeedsSending(const PageStore::Page& p)
{
    switch (StateOf(p)) {
    case PageStore::State::New:
    case PageStore::State::Changed:
        return true;
    case PageStore::State::Gone:
        return p.lastSuccessMs < p.goneSinceMs;
    case PageStore::State::Failed:
        return p.lastOutcome == PageStore::Outcome::Temporary;
    case PageStore::State::Unchanged:
        return false;
    }
    return false;
}
