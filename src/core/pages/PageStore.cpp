#include "core/pages/PageStore.h"

#include <QAtomicInt>
#include <QDir>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

QAtomicInt g_connections;

constexpr int kBusyTimeoutMs = 10000;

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
};

// A null QString would be bound as NULL, which the text columns refuse.
QString notNull(const QString& text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

struct Known
{
    qint64 id;
    int origin;
    QString source;
    qint64 lastmod;
    qint64 goneSince;
    qint64 lastSeen;
    bool seen = false;
};

} // namespace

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

QList<PageStore::Page> PageStore::pages(const QString& host, bool withTexts) const
{
    QList<Page> result;
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT id, url, origin, lastmod, content_changed, first_seen, last_seen, gone_since,"
                             " last_success, last_attempt, last_status, last_outcome, attempt_lastmod,"
                             " success_lastmod%1 FROM pages WHERE host = ? ORDER BY url")
                  .arg(withTexts ? QStringLiteral(", source, fingerprint, etag, last_modified, last_message")
                                 : QString()));
    q.addBindValue(host);
    if (!q.exec()) {
        m_error = q.lastError().text();
        return result;
    }
    // A site has a few sources for many pages: each text is kept once.
    QHash<QString, QString> sources;
    while (q.next()) {
        Page p;
        p.id = q.value(0).toLongLong();
        p.url = q.value(1).toString();
        p.origin = Origin(q.value(2).toInt());
        p.lastmodMs = q.value(3).toLongLong();
        p.contentChanged = q.value(4).toInt() != 0;
        p.firstSeenMs = q.value(5).toLongLong();
        p.lastSeenMs = q.value(6).toLongLong();
        p.goneSinceMs = q.value(7).toLongLong();
        p.lastSuccessMs = q.value(8).toLongLong();
        p.lastAttemptMs = q.value(9).toLongLong();
        p.lastStatus = q.value(10).toInt();
        p.lastOutcome = Outcome(q.value(11).toInt());
        p.attemptLastmodMs = q.value(12).toLongLong();
        p.successLastmodMs = q.value(13).toLongLong();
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
    MergeCounts local;
    m_error.clear();
    QHash<QString, Known> known;
    {
        QSqlQuery q(m_db);
        q.setForwardOnly(true);
        q.prepare(QStringLiteral("SELECT url, id, origin, source, lastmod, gone_since, last_seen FROM pages WHERE host = ?"));
        q.addBindValue(host);
        if (!q.exec()) {
            m_error = q.lastError().text();
            return false;
        }
        QHash<QString, QString> sources; // a few texts for many pages: each kept once
        known.reserve(found.size());
        while (q.next()) {
            const QString source = q.value(3).toString();
            known.insert(q.value(0).toString(), Known { q.value(1).toLongLong(), q.value(2).toInt(),
                                                        *sources.insert(source, sources.value(source, source)),
                                                        q.value(4).toLongLong(), q.value(5).toLongLong(),
                                                        q.value(6).toLongLong() });
        }
    }
    if (!m_db.transaction()) {
        m_error = m_db.lastError().text();
        return false;
    }
    QSqlQuery insert(m_db);
    insert.prepare(QStringLiteral("INSERT INTO pages (host, url, origin, source, lastmod, first_seen, last_seen)"
                                  " VALUES (?, ?, ?, ?, ?, ?, ?)"));
    QSqlQuery update(m_db);
    update.prepare(QStringLiteral("UPDATE pages SET origin = ?, source = ?, lastmod = ?, last_seen = ?,"
                                  " gone_since = 0, content_changed = content_changed OR ? WHERE id = ?"));
    // Most pages of a reading are known and unchanged: they are stamped seen with one
    // statement, and the few that were not found get their old stamp back below.
    {
        QSqlQuery all(m_db);
        all.prepare(QStringLiteral("UPDATE pages SET last_seen = ? WHERE host = ?"));
        all.addBindValue(nowMs);
        all.addBindValue(host);
        if (!all.exec()) {
            m_error = all.lastError().text();
            m_db.rollback();
            return false;
        }
    }
    QSqlQuery unseen(m_db);
    unseen.prepare(QStringLiteral("UPDATE pages SET last_seen = ? WHERE id = ?"));
    QSqlQuery gone(m_db);
    gone.prepare(QStringLiteral("UPDATE pages SET gone_since = ? WHERE id = ?"));
    const auto failed = [this](QSqlQuery& q) {
        m_error = q.lastError().text();
        m_db.rollback();
        return false;
    };
    for (const Found& f : found) {
        const auto it = known.find(f.url);
        if (it == known.end()) {
            insert.addBindValue(host);
            insert.addBindValue(f.url);
            insert.addBindValue(int(f.origin));
            insert.addBindValue(notNull(f.source));
            insert.addBindValue(f.lastmodMs);
            insert.addBindValue(nowMs);
            insert.addBindValue(nowMs);
            if (!insert.exec())
                return failed(insert);
            known.insert(f.url, Known { insert.lastInsertId().toLongLong(), int(f.origin), f.source,
                                        f.lastmodMs, 0, nowMs, true });
            ++local.added;
            continue;
        }
        Known& k = *it;
        if (k.seen)
            continue;
        k.seen = true;
        const qint64 lastmod = f.lastmodMs ? f.lastmodMs : k.lastmod;
        const bool back = k.goneSince != 0;
        if (back || lastmod != k.lastmod || int(f.origin) != k.origin || f.source != k.source) {
            if (lastmod > k.lastmod && k.lastmod != 0)
                ++local.updated;
            if (back)
                ++local.back;
            update.addBindValue(int(f.origin));
            update.addBindValue(notNull(f.source));
            update.addBindValue(lastmod);
            update.addBindValue(nowMs);
            // A page listed again after it was reported gone must be announced again.
            update.addBindValue(back ? 1 : 0);
            update.addBindValue(k.id);
            if (!update.exec())
                return failed(update);
        }
    }
    for (const Known& k : std::as_const(known)) {
        if (k.seen)
            continue;
        unseen.addBindValue(k.lastSeen);
        unseen.addBindValue(k.id);
        if (!unseen.exec())
            return failed(unseen);
    }
    if (!readSources.isEmpty()) {
        for (const Known& k : std::as_const(known)) {
            if (k.seen || k.goneSince != 0 || k.origin != int(Origin::Sitemap) || !readSources.contains(k.source))
                continue;
            gone.addBindValue(nowMs);
            gone.addBindValue(k.id);
            if (!gone.exec())
                return failed(gone);
            ++local.gone;
        }
    }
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
