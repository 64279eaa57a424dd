#include "core/pages/PageStore.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QByteArrayView>
#include <QDir>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <xxhash.h>

#include <cstring>
#include <future>
#include <memory>
#include <vector>

namespace {

struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(PageStore)
};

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
    // What a reading compares with, per host in one row: the pages' address keys and
    // the columns a reading changes, so that a large site is loaded in one value instead
    // of a row a page. The triggers drop a host's row whenever any of those columns
    // changes by any other way than a reading that writes the row anew, so that it can
    // never disagree with the pages; a missing row is built from the pages.
    "CREATE TABLE IF NOT EXISTS lookups ("
    " host TEXT PRIMARY KEY,"
    " sources BLOB NOT NULL,"
    " data BLOB NOT NULL)",
    "CREATE TRIGGER IF NOT EXISTS lookups_insert AFTER INSERT ON pages"
    " BEGIN DELETE FROM lookups WHERE host = NEW.host; END",
    "CREATE TRIGGER IF NOT EXISTS lookups_update"
    " AFTER UPDATE OF host, url, origin, source, lastmod, last_seen, gone_since ON pages"
    " BEGIN DELETE FROM lookups WHERE host = OLD.host OR host = NEW.host; END",
    "CREATE TRIGGER IF NOT EXISTS lookups_delete AFTER DELETE ON pages"
    " BEGIN DELETE FROM lookups WHERE host = OLD.host; END",
};

// A null QString would be bound as NULL, which the text columns refuse.
QString notNull(const QString& text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

// A page address as the lookup knows it: 128 bits of XXH3, stable across machines and
// versions of the library, so that the keys may be stored.
struct Key
{
    quint64 low = 0;
    quint64 high = 0;
    bool operator==(const Key&) const = default;
};

Key keyOf(QByteArrayView url)
{
    const XXH128_hash_t hash = XXH3_128bits(url.data(), size_t(url.size()));
    return Key { hash.low64, hash.high64 };
}

// One page in the stored lookup. Written and read as it lies in memory; the header says
// whose byte order and layout it is, and a row of another is built anew.
struct Stored
{
    quint64 keyLow;
    quint64 keyHigh;
    qint64 id;
    qint64 lastmod;
    qint32 source;
    quint8 origin;
    quint8 flags;
    quint8 unused[2];
};
static_assert(sizeof(Stored) == 40);
constexpr quint8 kStoredGone = 1;
constexpr quint8 kStoredMissed = 2; // not found by the latest reading

struct StoredHeader
{
    char magic[8];
    quint32 byteOrder;
    quint32 recordSize;
    quint64 count;
};
static_assert(sizeof(StoredHeader) == 24);
constexpr char kStoredMagic[8] = { 'S', 'D', 'P', 'A', 'G', 'E', 'S', '1' };
constexpr quint32 kByteOrder = 0x01020304;

// A page of the host as the store knows it, and what the reading found of it so far.
struct Known
{
    Key key;
    qint64 id = 0;
    qint64 lastmod = 0;
    qint64 foundLastmod = 0; // the newest lastmod the reading gave; 0: none
    qint32 source = 0; // index into the texts of the sources
    qint32 foundSource = 0;
    qint32 added = -1; // new in this reading: its address in Merging::newUrls
    quint8 origin = 0;
    quint8 foundOrigin = 0;
    bool gone = false;
    bool missed = false; // not found by the latest reading before this one
    bool seen = false;
};

} // namespace

struct PageStore::Merging
{
    QString host;
    qint64 nowMs = 0;
    qint64 previousReading = 0; // when the host was last read; 0: never
    bool lookupValid = false; // the stored lookup row agrees with the pages
    qint32 lastFound = -1; // the known page the reading found last
    std::vector<Known> known;
    // Open addressing over known, by key: a slot holds an index or -1.
    std::vector<qint32> table;
    size_t mask = 0;
    // The addresses of new pages, one after the other.
    QByteArray newUrls;
    std::vector<std::pair<qsizetype, qsizetype>> newSpans;
    QStringList sources;
    QHash<QString, int> sourceIndex;

    // Loaded on a thread of its own, while the reading begins; declared last, so that
    // it is waited for before anything else of this goes.
    QString loadError;
    std::future<bool> loading;

    // Waits for the load; false when it failed (loadError says why).
    bool loaded()
    {
        if (loading.valid() && !loading.get())
            loading = {}; // and loadError stays
        return loadError.isEmpty();
    }

    int sourceOf(const QString& source)
    {
        auto it = sourceIndex.constFind(source);
        if (it == sourceIndex.constEnd()) {
            it = sourceIndex.insert(source, int(sources.size()));
            sources.append(source);
        }
        return *it;
    }

    qint32 find(const Key& key) const
    {
        for (size_t slot = size_t(key.low) & mask;; slot = (slot + 1) & mask) {
            const qint32 at = table[slot];
            if (at < 0 || known[size_t(at)].key == key)
                return at;
        }
    }

    // Room for at least count pages with the table at most half full.
    void reserve(size_t count)
    {
        size_t size = 1024;
        while (size < count * 2)
            size *= 2;
        if (size <= table.size())
            return;
        table.assign(size, -1);
        mask = size - 1;
        for (size_t i = 0; i < known.size(); ++i)
            place(known[i].key, qint32(i));
    }

    void add(Known k)
    {
        if ((known.size() + 1) * 2 > table.size())
            reserve(known.size() + 1);
        place(k.key, qint32(known.size()));
        known.push_back(k);
    }

private:
    void place(const Key& key, qint32 index)
    {
        size_t slot = size_t(key.low) & mask;
        while (table[slot] >= 0)
            slot = (slot + 1) & mask;
        table[slot] = index;
    }
};

int PageStore::FoundBatch::sourceIndex(const QString& source)
{
    // The pages of a document share its source.
    if (m_lastSource >= 0 && m_sources.at(m_lastSource) == source)
        return m_lastSource;
    qsizetype at = m_sources.indexOf(source);
    if (at < 0) {
        at = m_sources.size();
        m_sources.append(source);
    }
    m_lastSource = int(at);
    return m_lastSource;
}

void PageStore::FoundBatch::add(QByteArrayView url, Origin origin, int source, qint64 lastmodMs)
{
    m_items.push_back(Item { m_urls.size(), url.size(), lastmodMs, source, origin });
    m_urls.append(url);
}

void PageStore::FoundBatch::clear()
{
    m_urls.clear();
    m_items.clear();
    m_sources.clear();
    m_lastSource = -1;
}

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
    return readingTime(m_db, host);
}

qint64 PageStore::readingTime(const QSqlDatabase& db, const QString& host)
{
    QSqlQuery q(db);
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
    m_merging.reset();
}

bool PageStore::loadLookup(const QSqlDatabase& db, Merging& m, QString* error)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT sources, data FROM lookups WHERE host = ?"));
    q.addBindValue(m.host);
    if (!q.exec()) {
        *error = q.lastError().text();
        return false;
    }
    if (!q.next())
        return true; // none yet: built from the pages
    const QByteArray sources = q.value(0).toByteArray();
    const QByteArray data = q.value(1).toByteArray();
    StoredHeader header {};
    if (data.size() < qsizetype(sizeof header))
        return true;
    std::memcpy(&header, data.constData(), sizeof header);
    if (std::memcmp(header.magic, kStoredMagic, sizeof header.magic) != 0 || header.byteOrder != kByteOrder
        || header.recordSize != sizeof(Stored)
        || quint64(data.size() - qsizetype(sizeof header)) != header.count * sizeof(Stored))
        return true;
    const QList<QByteArray> names = sources.isEmpty() ? QList<QByteArray>() : sources.split('\0');
    for (const QByteArray& name : names)
        m.sourceOf(QString::fromUtf8(name));
    m.known.reserve(size_t(header.count));
    const char* at = data.constData() + sizeof header;
    for (quint64 i = 0; i < header.count; ++i, at += sizeof(Stored)) {
        Stored stored;
        std::memcpy(&stored, at, sizeof stored);
        if (stored.source < 0 || stored.source >= m.sources.size()) {
            m.known.clear();
            return true;
        }
        Known k;
        k.key = Key { stored.keyLow, stored.keyHigh };
        k.id = stored.id;
        k.lastmod = stored.lastmod;
        k.source = stored.source;
        k.origin = stored.origin;
        k.gone = (stored.flags & kStoredGone) != 0;
        k.missed = (stored.flags & kStoredMissed) != 0;
        m.known.push_back(k);
    }
    m.lookupValid = true;
    return true;
}

bool PageStore::loadPages(const QSqlDatabase& db, Merging& m, QString* error)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // The address as the bytes stored and the flags in one number: a large site is
    // loaded with few values a row.
    q.prepare(QStringLiteral("SELECT CAST(url AS BLOB), id, lastmod, source,"
                             " origin * 4 + (gone_since <> 0) * 2 + (last_seen <> 0) FROM pages WHERE host = ?"));
    q.addBindValue(m.host);
    if (!q.exec()) {
        *error = q.lastError().text();
        return false;
    }
    QString lastSourceText;
    int lastSource = -1;
    while (q.next()) {
        Known k;
        k.key = keyOf(q.value(0).toByteArray());
        k.id = q.value(1).toLongLong();
        k.lastmod = q.value(2).toLongLong();
        const QString source = q.value(3).toString();
        if (lastSource < 0 || source != lastSourceText) {
            lastSource = m.sourceOf(source);
            lastSourceText = source;
        }
        k.source = lastSource;
        const qint64 packed = q.value(4).toLongLong();
        k.origin = quint8((packed >> 2) & 3);
        k.gone = (packed & 2) != 0;
        k.missed = (packed & 1) != 0;
        m.known.push_back(k);
    }
    if (q.lastError().isValid()) {
        *error = q.lastError().text();
        return false;
    }
    return true;
}

bool PageStore::load(const QString& path, Merging& m)
{
    // A connection of this thread's own, and one read transaction, so that the time of
    // the last reading and the pages agree.
    const QString name = QStringLiteral("pages-load-%1").arg(g_connections.fetchAndAddRelaxed(1));
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
        if (!db.open()) {
            m.loadError = db.lastError().text();
        } else if (!db.transaction()) {
            m.loadError = db.lastError().text();
        } else {
            m.previousReading = readingTime(db, m.host);
            ok = loadLookup(db, m, &m.loadError);
            if (ok && !m.lookupValid) {
                m.known.clear();
                m.sources.clear();
                m.sourceIndex.clear();
                ok = loadPages(db, m, &m.loadError);
            }
            db.rollback();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    if (!ok) {
        if (m.loadError.isEmpty())
            m.loadError = QStringLiteral("The pages of %1 cannot be read").arg(m.host);
        return false;
    }
    m.reserve(m.known.size());
    return true;
}

bool PageStore::beginMerge(const QString& host, qint64 nowMs)
{
    cancelMerge();
    m_error.clear();
    if (!m_db.isOpen()) {
        m_error = QStringLiteral("The page store is not open");
        return false;
    }
    auto merging = std::make_unique<Merging>();
    merging->host = host;
    merging->nowMs = nowMs;
    // The known pages are loaded while the first documents are fetched and read.
    merging->loading = std::async(std::launch::async, &PageStore::load, m_path, std::ref(*merging));
    m_merging = std::move(merging);
    return true;
}

bool PageStore::addFound(const QList<Found>& found)
{
    FoundBatch batch;
    for (const Found& f : found)
        batch.add(f.url.toUtf8(), f.origin, batch.sourceIndex(f.source), f.lastmodMs);
    return addFound(batch);
}

bool PageStore::addFound(const FoundBatch& found)
{
    if (!m_merging)
        return false;
    Merging& m = *m_merging;
    if (!m.loaded())
        return mergeFailed(m.loadError);
    std::vector<int> sources;
    sources.reserve(size_t(found.sources().size()));
    for (const QString& source : found.sources())
        sources.push_back(m.sourceOf(source));
    m.reserve(m.known.size() + found.items().size());
    for (const FoundBatch::Item& f : found.items()) {
        const QByteArrayView url = found.url(f);
        const Key key = keyOf(url);
        const int source = sources[size_t(f.source)];
        const quint8 origin = quint8(f.origin);
        // A sitemap mostly lists its pages in the order it listed them the last time,
        // which is the order of the known pages: the one after the last found is
        // looked at before the table.
        const size_t next = size_t(m.lastFound + 1);
        const qint32 at = next < m.known.size() && m.known[next].key == key ? qint32(next) : m.find(key);
        if (at >= 0)
            m.lastFound = at;
        if (at < 0) {
            Known k;
            k.key = key;
            k.lastmod = k.foundLastmod = f.lastmodMs;
            k.source = k.foundSource = source;
            k.origin = k.foundOrigin = origin;
            k.seen = true;
            k.added = qint32(m.newSpans.size());
            m.newSpans.emplace_back(m.newUrls.size(), url.size());
            m.newUrls.append(url);
            m.add(k);
            continue;
        }
        Known& k = m.known[size_t(at)];
        if (!k.seen) {
            k.seen = true;
            k.foundLastmod = f.lastmodMs;
            k.foundOrigin = origin;
            k.foundSource = source;
            continue;
        }
        // Named again: the newest lastmod counts, and a sitemap wins.
        k.foundLastmod = std::max(k.foundLastmod, f.lastmodMs);
        if (f.origin == Origin::Sitemap && k.foundOrigin != quint8(Origin::Sitemap)) {
            k.foundOrigin = origin;
            k.foundSource = source;
        }
    }
    return true;
}

bool PageStore::finishMerge(const QSet<QString>& readSources, MergeCounts* counts)
{
    if (!m_merging)
        return false;
    Merging& m = *m_merging;
    if (!m.loaded())
        return mergeFailed(m.loadError);
    MergeCounts local;
    std::vector<bool> readWhole(size_t(m.sources.size()), false);
    for (qsizetype i = 0; i < m.sources.size(); ++i)
        readWhole[size_t(i)] = readSources.contains(m.sources.at(i));
    // Taken at once, so that no other writer comes between the check below and the
    // writes.
    {
        QSqlQuery begin(m_db);
        if (!begin.exec(QStringLiteral("BEGIN IMMEDIATE")))
            return mergeFailed(begin.lastError().text());
    }
    // Nothing is written while the documents are read: another reading of the host that
    // ended in the meantime would be overwritten with what this one compared against.
    if (readingTime(m.host) != m.previousReading) {
        m_db.rollback();
        return mergeFailed(Tr::tr("The pages of %1 were read by another run while this one was reading "
                                  "them. Nothing of this reading was kept; read them again.")
                               .arg(m.host));
    }
    QSqlQuery insert(m_db);
    insert.prepare(QStringLiteral("INSERT INTO pages (host, url, origin, source, lastmod, first_seen, last_seen)"
                                  " VALUES (?, ?, ?, ?, ?, ?, 0)"));
    QSqlQuery update(m_db);
    update.prepare(QStringLiteral("UPDATE pages SET origin = ?, source = ?, lastmod = ?, last_seen = 0,"
                                  " gone_since = 0, content_changed = content_changed OR ? WHERE id = ?"));
    // The pages found by the reading before and not by this one keep its time as the
    // last they were seen.
    QSqlQuery unseen(m_db);
    unseen.prepare(QStringLiteral("UPDATE pages SET last_seen = ? WHERE id = ?"));
    QSqlQuery gone(m_db);
    gone.prepare(QStringLiteral("UPDATE pages SET gone_since = ? WHERE id = ?"));
    const auto failed = [this](const QSqlQuery& q) {
        const QString error = q.lastError().text();
        m_db.rollback();
        return mergeFailed(error);
    };
    bool changed = false;
    for (Known& k : m.known) {
        if (k.seen) {
            ++local.found;
            const qint64 lastmod = k.foundLastmod ? k.foundLastmod : k.lastmod;
            if (k.added >= 0) {
                ++local.added;
                const auto [offset, size] = m.newSpans[size_t(k.added)];
                insert.addBindValue(m.host);
                insert.addBindValue(QString::fromUtf8(m.newUrls.constData() + offset, size));
                insert.addBindValue(int(k.foundOrigin));
                insert.addBindValue(notNull(m.sources.at(k.foundSource)));
                insert.addBindValue(lastmod);
                insert.addBindValue(m.nowMs);
                if (!insert.exec())
                    return failed(insert);
                k.id = insert.lastInsertId().toLongLong();
            } else {
                const bool back = k.gone;
                if (back)
                    ++local.back;
                if (lastmod > k.lastmod && k.lastmod != 0)
                    ++local.updated;
                if (back || k.missed || lastmod != k.lastmod || k.foundOrigin != k.origin || k.foundSource != k.source) {
                    update.addBindValue(int(k.foundOrigin));
                    update.addBindValue(notNull(m.sources.at(k.foundSource)));
                    update.addBindValue(lastmod);
                    // A page listed again after it was reported gone must be announced again.
                    update.addBindValue(back ? 1 : 0);
                    update.addBindValue(k.id);
                    if (!update.exec())
                        return failed(update);
                }
            }
            changed = changed || k.added >= 0 || k.gone || k.missed || lastmod != k.lastmod
                || k.foundOrigin != k.origin || k.foundSource != k.source;
            k.lastmod = lastmod;
            k.origin = k.foundOrigin;
            k.source = k.foundSource;
            k.gone = false;
            k.missed = false;
            continue;
        }
        if (!k.missed) {
            unseen.addBindValue(m.previousReading);
            unseen.addBindValue(k.id);
            if (!unseen.exec())
                return failed(unseen);
            k.missed = true;
            changed = true;
        }
        if (k.gone || k.origin != quint8(Origin::Sitemap) || !readWhole[size_t(k.source)])
            continue;
        gone.addBindValue(m.nowMs);
        gone.addBindValue(k.id);
        if (!gone.exec())
            return failed(gone);
        k.gone = true;
        changed = true;
        ++local.gone;
    }
    QSqlQuery reading(m_db);
    reading.prepare(QStringLiteral("INSERT OR REPLACE INTO readings (host, time) VALUES (?, ?)"));
    reading.addBindValue(m.host);
    reading.addBindValue(m.nowMs);
    if (!reading.exec())
        return failed(reading);
    if (changed || !m.lookupValid) {
        if (!storeLookup(m)) {
            const QString error = m_error;
            m_db.rollback();
            return mergeFailed(error);
        }
    }
    m_merging.reset();
    if (!commit())
        return false;
    if (counts)
        *counts = local;
    return true;
}

bool PageStore::storeLookup(const Merging& m)
{
    // Only the sources some page still has are kept.
    std::vector<qint32> renumbered(size_t(m.sources.size()), -1);
    QByteArray sources;
    qint32 used = 0;
    for (const Known& k : m.known) {
        if (renumbered[size_t(k.source)] >= 0)
            continue;
        if (used > 0)
            sources.append('\0');
        sources.append(m.sources.at(k.source).toUtf8());
        renumbered[size_t(k.source)] = used++;
    }
    StoredHeader header {};
    std::memcpy(header.magic, kStoredMagic, sizeof header.magic);
    header.byteOrder = kByteOrder;
    header.recordSize = sizeof(Stored);
    header.count = m.known.size();
    QByteArray data(qsizetype(sizeof header + m.known.size() * sizeof(Stored)), Qt::Uninitialized);
    std::memcpy(data.data(), &header, sizeof header);
    char* at = data.data() + sizeof header;
    for (const Known& k : m.known) {
        Stored stored {};
        stored.keyLow = k.key.low;
        stored.keyHigh = k.key.high;
        stored.id = k.id;
        stored.lastmod = k.lastmod;
        stored.source = renumbered[size_t(k.source)];
        stored.origin = k.origin;
        stored.flags = quint8((k.gone ? kStoredGone : 0) | (k.missed ? kStoredMissed : 0));
        std::memcpy(at, &stored, sizeof stored);
        at += sizeof stored;
    }
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("INSERT OR REPLACE INTO lookups (host, sources, data) VALUES (?, ?, ?)"));
    q.addBindValue(m.host);
    q.addBindValue(sources);
    q.addBindValue(data);
    if (!q.exec()) {
        m_error = q.lastError().text();
        return false;
    }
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
