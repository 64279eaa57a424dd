#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>

class TRegistryEintraege;

// The checks a site owner makes today, beside the classic rating: how the page is
// fetched, whether it may be indexed, how its snippet will look, how it looks when shared,
// and its structured data. Each check ends passed, with a warning or failed, with a
// message and advice. Fetching (with its limits) is kept apart from judging, so that the
// judging runs on pages fetched once.
namespace TodaysChecks {

enum class Outcome { Passed, Warning, Failed };
enum class Group { Fetching, Indexability, Snippet, Sharing, StructuredData };

struct Check
{
    QString id; // stable name ("robots-txt"), also the anchor of its help section
    Group group = Group::Fetching;
    Outcome outcome = Outcome::Passed;
    QString message;
    QString advice; // empty when there is nothing to do
};

// The translated names.
QString checkName(const QString& id);
QString groupName(Group group);
QString outcomeName(Outcome outcome);
// "passed", "warning", "failed" / "fetching", ... for machine-readable output.
QString outcomeKey(Outcome outcome);
QString groupKey(Group group);

// --- fetching ----------------------------------------------------------------------------

struct Reply
{
    QString url;
    bool completed = false; // a whole response arrived (whatever its status)
    int status = 0;
    QString reason;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    bool truncated = false; // the body was longer than the request allowed
    bool timedOut = false; // the whole request took longer than allowed
    QString error; // why no response came
    qint64 elapsedMs = 0;

    QByteArray header(const QByteArray& name) const;
    QList<QByteArray> headerValues(const QByteArray& name) const;
};

struct FetchRequest
{
    QString url;
    bool followRedirects = true;
    qint64 maxBytes = 10 * 1024 * 1024;
    int deadlineMs = 30000; // for the whole request, a page that never ends included
};

using Fetcher = std::function<Reply(const FetchRequest&)>;

// Requests through the program's HTTP client with the proxy of the settings; the event
// loop keeps running meanwhile. cancelled is asked a few times a second.
Fetcher networkFetcher(const TRegistryEintraege& settings, std::function<bool()> cancelled = {});

// Limits of what is read.
constexpr qint64 kMaxPageBytes = 10 * 1024 * 1024;
constexpr qint64 kMaxRobotsBytes = 500 * 1024; // what the engines read of a robots.txt
constexpr qint64 kMaxImageBytes = 8 * 1024 * 1024; // the largest image sharing accepts
constexpr int kMaxRedirects = 10;
constexpr int kMaxAlternates = 10;
constexpr int kMaxSitemaps = 10;

struct Hop
{
    QString url;
    int status = 0;
    QString location; // absolute, empty for the last response
    qint64 elapsedMs = 0;
};

struct FetchedSite
{
    enum class Stop { None, Loop, TooManyRedirects, BadLocation };

    QString requestedUrl;
    QList<Hop> hops; // every response on the way; the page's own is the last
    Reply page;
    Stop stop = Stop::None;

    bool robotsRequested = false;
    Reply robots;
    QStringList sitemapsRead; // addresses of the sitemaps that were read
    QStringList sitemapProblems; // one text per sitemap that could not be read
    QSet<QString> sitemapEntries; // every <loc> of the sitemaps read, normalised
    bool sitemapsRequested = false;
    std::optional<Reply> ogImage;
    QHash<QString, Reply> alternates; // hreflang alternates by normalised address
};

// Fetches the page hop by hop, then what the checks need beside it: robots.txt, the
// sitemaps, the sharing image and the language versions.
FetchedSite fetchSite(const QString& url, const Fetcher& fetch);

// Judges a fetched site.
QList<Check> evaluate(const FetchedSite& site);

// An address as the checks compare addresses: scheme and host in lower case, default
// port and fragment dropped, an empty path as "/".
QString normaliseUrl(const QString& url);

struct Report
{
    QString url;
    QString finalUrl;
    QList<Check> checks;
    // The page's text, for the classic rating (empty when none was read).
    QString pageText;

    bool anyFailed() const;
};

Report run(const QString& url, const Fetcher& fetch);

} // namespace TodaysChecks
