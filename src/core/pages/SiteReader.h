#pragma once

#include "core/pages/PageStore.h"
#include "core/platform/HttpClient.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <mutex>

// Finds the pages of a site: its address, its sitemaps (named, else those robots.txt
// lists, else /sitemap.xml), sitemap indexes, gzip-compressed sitemaps, RSS and Atom
// feeds, a plain list of addresses. Only pages of the site's own host are taken; the
// others are counted and named. A reading that meets bad input (a broken or oversized
// document, a loop of indexes, a redirect to another host) fails as a whole, so that
// nothing is stored from it.
class SiteReader
{
public:
    struct Options
    {
        QString siteUrl;
        // Addresses or files of sitemaps or feeds; empty: robots.txt, else /sitemap.xml.
        QStringList sitemaps;
        bool discover = true; // look in robots.txt and at /sitemap.xml when none is named
        QString listFile; // a plain list of addresses
        bool hasListBytes = false; // listBytes were read from standard input
        QByteArray listBytes;
        HttpClient::Proxy proxy;
        int timeoutMs = 30000;
        QByteArray userAgent;
    };

    struct Result
    {
        QString error; // not empty: the reading failed and nothing may be taken from it
        QList<PageStore::Found> pages;
        // The sitemaps read whole: a page once listed in one of them and not found now
        // is gone.
        QSet<QString> sitemapsRead;
        int skipped = 0; // addresses of other hosts
        QStringList skippedExamples; // the first few of them
        int invalid = 0; // entries that are no page address
        QStringList documents; // what was read, in order
        QStringList notes; // what the user should know, e.g. that no sitemap was found
        bool ok() const { return error.isEmpty(); }
    };

    static constexpr int kMaxDocuments = 1000;
    static constexpr int kMaxDepth = 4;
    static constexpr int kMaxRedirects = 5;
    static constexpr int kSkippedExamples = 10;

    using Fetch = std::function<HttpClient::Result(const HttpClient::Request&)>;

    // Without fetch a real HttpClient fetches, stopping at the size limit of a sitemap.
    explicit SiteReader(Fetch fetch = {});

    Result read(const Options& options);

    // Pages handed on as each document is read, in place of Result::pages: a large site
    // is then never held whole. A page may come more than once; false stops the reading
    // (which then fails with the text the sink set).
    using Sink = std::function<bool(const PageStore::FoundBatch& pages, QString* error)>;
    Result read(const Options& options, const Sink& sink);

    // Called before each document is fetched or read.
    void setProgressCallback(std::function<void(const QString& document)> callback)
    {
        m_progress = std::move(callback);
    }
    // From any thread: the request under way is aborted, and the reading fails.
    void cancel();

private:
    struct Fetched
    {
        QByteArray body;
        QString error;
        int status = 0;
        QString finalUrl;
    };
    Fetched fetch(const QString& url, const Options& options, const QString& host);
    struct Parsed;
    static Parsed parse(const QByteArray& bytes, const QString& where, const QString& host,
                        PageStore::Origin listOrigin);
    // Fetches or opens a document; *skip when it is not read (read before, or another
    // host's).
    bool open(const QString& where, const Options& options, const QString& host, const QStringList& ancestors,
              Result& result, QByteArray* bytes, bool* skip);
    bool take(const QString& where, Parsed& parsed, const Options& options, const QString& host,
              QStringList& ancestors, Result& result, PageStore::Origin listOrigin);
    bool readDocument(const QString& where, const Options& options, const QString& host,
                      QStringList& ancestors, Result& result, PageStore::Origin listOrigin);
    bool readChildren(const QString& index, const QStringList& children, const Options& options,
                      const QString& host, QStringList& ancestors, Result& result);
    // Gives pages to the sink, or without one adds them to result.pages; false when the
    // sink refuses them.
    bool hand(const PageStore::FoundBatch& pages, Result& result);

    Fetch m_fetch;
    std::function<void(const QString&)> m_progress;
    std::atomic<bool> m_cancelled { false };
    std::mutex m_currentMutex;
    HttpClient* m_current = nullptr; // the request under way, for cancel()
    QSet<QString> m_read;
    QHash<QString, qsizetype> m_index;
    int m_documents = 0;
    const Sink* m_sink = nullptr; // during read()
};
