#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <QByteArrayView>

#include <functional>
#include <optional>

// One document that names pages of a site: a sitemap, a sitemap index, an RSS 2.0 or
// Atom feed, or a plain list of addresses (one a line). The reader takes untrusted bytes:
// it never expands an entity, refuses a document type that declares any, and stops at
// the limits the sitemap protocol sets.
namespace PageDocument {

inline constexpr qint64 kMaxBytes = 50LL * 1024 * 1024; // uncompressed
inline constexpr int kMaxEntries = 50000;
inline constexpr int kMaxUrlLength = 2048;
inline constexpr int kMaxLineLength = 8192; // of a plain list

enum class Kind { UrlSet, Index, Rss, Atom, List };

struct Entry
{
    QString url;
    qint64 lastmodMs = 0; // milliseconds since 1970 (UTC); 0 when not given
};

struct Result
{
    Kind kind = Kind::UrlSet;
    QList<Entry> entries;
    int invalid = 0; // addresses that are no absolute http(s) address, or too long
    QString error; // not empty: the document is refused as a whole
    bool ok() const { return error.isEmpty(); }
};

// True when bytes start like a gzip stream.
bool isGzip(const QByteArray& bytes);

// The uncompressed bytes of a gzip stream; nullopt (and *error set) for a damaged stream
// or one that unpacks to more than limit bytes. Stops unpacking at the limit.
std::optional<QByteArray> gunzip(const QByteArray& bytes, qint64 limit, QString* error);

// Reads bytes (gzip is unpacked first). name is the document's address or file name,
// used in messages. allowList: bytes that are no XML are read as a plain list.
Result read(const QByteArray& bytes, const QString& name, bool allowList = true);

// The same, handing each address on as it is read instead of collecting it in
// Result::entries: the address as UTF-8 without the blanks around it, and its date. The
// kind of document is known before the first address. A document that turns out bad
// after some addresses were handed on still fails as a whole (Result::error).
using Each = std::function<void(Kind kind, QByteArrayView url, qint64 lastmodMs)>;
Result read(const QByteArray& bytes, const QString& name, bool allowList, const Each& each);

// A W3C date-time ("2024-05-01", "2024-05-01T10:00:00+02:00") or an RFC 2822 date of a
// feed, in milliseconds since 1970 (UTC); 0 when the text is no such date.
qint64 parseDate(const QString& text);
qint64 parseDate(QByteArrayView utf8);

// True for an absolute http or https address with a host, no longer than kMaxUrlLength.
bool isPageAddress(const QString& url);
bool isPageAddress(QByteArrayView utf8);

} // namespace PageDocument
