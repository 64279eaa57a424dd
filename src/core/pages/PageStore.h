#pragma once

#include <QList>
#include <QSet>
#include <QSqlDatabase>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

// The pages of the sites and what was sent about each: a SQLite file in DATEN beside the
// service database, with its own schema. The update manager replaces the service
// database only; this file is never part of an update. Every change runs in one
// transaction whose commit is checked; a failed change leaves the file as it was.
class PageStore
{
public:
    static QString fileName() { return QStringLiteral("pages.db"); }

    // Where a page was found. Only pages from a sitemap become "gone" when a complete
    // reading no longer finds them: a feed lists only the newest pages.
    enum class Origin { Address = 0, Sitemap = 1, Feed = 2, List = 3 };

    enum class State { New, Changed, Failed, Gone, Unchanged };

    // How a submission ended.
    enum class Outcome { Success = 0, Permanent = 1, Temporary = 2 };

    struct Found
    {
        QString url;
        Origin origin = Origin::Address;
        QString source; // the sitemap's or feed's address, the list's name
        qint64 lastmodMs = 0;
    };

    struct Page
    {
        qint64 id = 0;
        QString url;
        Origin origin = Origin::Address;
        QString source;
        qint64 lastmodMs = 0;
        QString fingerprint;
        QString etag;
        QString lastModified; // the Last-Modified header as received
        bool contentChanged = false; // the fingerprint changed since the last success
        qint64 firstSeenMs = 0;
        qint64 lastSeenMs = 0;
        qint64 goneSinceMs = 0; // 0: not gone
        qint64 lastSuccessMs = 0;
        qint64 lastAttemptMs = 0;
        int lastStatus = 0;
        Outcome lastOutcome = Outcome::Success;
        QString lastMessage;
        qint64 attemptLastmodMs = 0; // lastmod when last sent
        qint64 successLastmodMs = 0; // lastmod when last sent with success
    };

    struct Submission
    {
        qint64 timeMs = 0;
        QString endpoint;
        int status = 0; // the HTTP status as received; 0 when no reply came
        QString message; // the engine's text
        Outcome outcome = Outcome::Success;
    };

    // Pages a reading found, kept compactly: the addresses as UTF-8 in one buffer, each
    // source once.
    class FoundBatch
    {
    public:
        struct Item
        {
            qsizetype offset = 0;
            qsizetype size = 0;
            qint64 lastmodMs = 0;
            int source = 0; // index into sources()
            Origin origin = Origin::Address;
        };

        // The index of source in sources(), added when new.
        int sourceIndex(const QString& source);
        void add(QByteArrayView url, Origin origin, int source, qint64 lastmodMs);
        QByteArrayView url(const Item& item) const { return QByteArrayView(m_urls).sliced(item.offset, item.size); }
        const std::vector<Item>& items() const { return m_items; }
        const QStringList& sources() const { return m_sources; }
        bool isEmpty() const { return m_items.empty(); }
        void clear();

    private:
        QByteArray m_urls;
        std::vector<Item> m_items;
        QStringList m_sources;
        int m_lastSource = -1;
    };

    struct MergeCounts
    {
        int added = 0;
        int updated = 0; // a newer lastmod
        int gone = 0;
        int back = 0; // gone before, listed again
        int found = 0; // different pages the reading found
    };

    PageStore();
    ~PageStore();
    PageStore(const PageStore&) = delete;
    PageStore& operator=(const PageStore&) = delete;

    // Opens (and on first use creates) DATEN/pages.db below programFolder.
    bool open(const QString& programFolder);
    // Opens the file path itself (tests, benchmarks).
    bool openFile(const QString& path);
    void close();
    bool isOpen() const { return m_db.isOpen(); }
    QString errorString() const { return m_error; }
    QString path() const { return m_path; }

    // The known pages of host, by address. Without texts, source, fingerprint, ETag,
    // Last-Modified and the last message stay empty: enough to choose what to send, and
    // quicker for a large site. keep, when given, sees each page before its address is
    // read and says whether it is taken: choosing a few pages of a large site then holds
    // those few only.
    // rows narrows what is read before keep sees it.
    enum class Rows {
        All,
        Unsettled, // all but the pages sent with success and neither changed nor gone since
        LastFailed // the pages whose last submission failed
    };
    QList<Page> pages(const QString& host, bool withTexts = true,
                      const std::function<bool(const Page&)>& keep = {}, Rows rows = Rows::All) const;
    // Whether the store knows a page of host that a reading found, beyond its address.
    bool hasFoundPages(const QString& host) const;
    // Every submission of one page, oldest first.
    QList<Submission> history(qint64 pageId) const;

    // Takes what a reading found for host at nowMs. readSources: the sitemaps that were
    // read whole; a page once found in one of them and not found now is gone. False
    // (nothing changed) on a failure.
    bool merge(const QString& host, const QList<Found>& found, const QSet<QString>& readSources,
               qint64 nowMs, MergeCounts* counts = nullptr);

    // The same in parts, so that a large reading is taken one document at a time:
    // beginMerge, addFound as often as needed, then finishMerge; cancelMerge (or a
    // failure of any step) leaves the store as it was. A page may come more than once:
    // its newest lastmod counts, and a sitemap that names it wins over a feed or list.
    // Only finishMerge writes, in one short transaction: the file stays free for other
    // writers while the documents are fetched.
    bool beginMerge(const QString& host, qint64 nowMs);
    bool addFound(const QList<Found>& found);
    bool addFound(const FoundBatch& found);
    bool finishMerge(const QSet<QString>& readSources, MergeCounts* counts = nullptr);
    void cancelMerge();

    // Records one submission of the pages ids of host.
    bool recordSubmission(const QList<qint64>& pageIds, const Submission& submission);

    // Stores what a conditional fetch learnt about a page; a fingerprint other than the
    // one known marks the page changed.
    bool recordContent(qint64 pageId, const QString& fingerprint, const QString& etag,
                       const QString& lastModified);

    // For benchmarks and tests: many submissions at once.
    bool insertSubmissions(const QList<QPair<qint64, Submission>>& rows);

private:
    bool createSchema();
    bool commit();
    bool mergeFailed(const QString& error);
    struct Merging;
    static bool load(const QString& path, Merging& merging);
    static bool loadLookup(const QSqlDatabase& db, Merging& merging, QString* error);
    static bool loadPages(const QSqlDatabase& db, Merging& merging, QString* error);
    bool storeLookup(const Merging& merging);
    // When host was last read; 0: never.
    qint64 readingTime(const QString& host) const;
    static qint64 readingTime(const QSqlDatabase& db, const QString& host);

    std::unique_ptr<Merging> m_merging; // between beginMerge and finishMerge

    QSqlDatabase m_db;
    QString m_connection;
    QString m_path;
    mutable QString m_error;
};

// The state of a page, from what the store knows about it.
PageStore::State StateOf(const PageStore::Page& page);

// Whether a page is sent by "submit changed pages": new, changed and gone pages, and
// pages whose last submission failed for a time (429, 5xx, no reply). A page refused
// for good is sent again only when it changes or when failed pages are retried.
bool NeedsSending(const PageStore::Page& page);
