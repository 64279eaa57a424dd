/*
 * Reads a sitemap, sitemap index, RSS or Atom feed, or, when allowed, a plain list of addresses,
 * and hands each page address and date to a callback. read first unpacks gzip within kMaxBytes and
 * drops a UTF-8 byte order mark. It then requires valid UTF-8 unless another encoding is declared,
 * refuses HTML, and streams XML through XmlScan (expat) or lines through readList. Both hand text
 * to Taker, which counts malformed addresses in Result::invalid and refuses the document past
 * kMaxEntries. Dates become milliseconds since the epoch, with 0 meaning none.
 */
#include "core/pages/PageDocument.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QTimeZone>
#include <QUrl>

#include <expat.h>
#include <zlib.h>

#include <array>
#include <cstring>
#include <string>
#include <string_view>

namespace {

// Gives the helpers in this namespace tr() with the PageDocument translation context.
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(PageDocument)
};

// Declared ahead because PageDocument::parseDate, defined before it, calls it.
qint64 parseDateText(const QString& text);

using PageDocument::Entry;
using PageDocument::Kind;
using PageDocument::Result;

// The limit is written in the user's locale, with its digit grouping.
QString tooManyText(const QString& name)
{
    return Tr::tr("%1 names more than %2 addresses, the most one sitemap may hold. Split it "
                  "into several sitemaps and list them in a sitemap index.")
        .arg(name)
        .arg(QLocale().toString(PageDocument::kMaxEntries));
}

bool isValidUtf8(const QByteArray& bytes)
{
    // Checked in place: decoding a large sitemap only to look at the errors doubles the
    // memory it takes.
    return QByteArrayView(bytes).isValidUtf8();
}

// The encoding an XML declaration names, lower case; empty when it names none.
QByteArray declaredEncoding(const QByteArray& bytes)
{
    // Only a declaration at the very start counts; read strips the byte order mark before calling
    // this.
    if (!bytes.startsWith("<?xml"))
        return {};
    const qsizetype end = bytes.indexOf("?>");
    if (end < 0)
        return {};
    const QByteArray declaration = bytes.left(end).toLower();
    const qsizetype at = declaration.indexOf("encoding");
    if (at < 0)
        return {};
    qsizetype quote = -1;
    // Skips the 8 letters of "encoding" and takes the first quote of either kind after them. A
    // declaration ending in encoding='UTF-8' gives "utf-8".
    for (qsizetype i = at + 8; i < declaration.size(); ++i) {
        if (declaration.at(i) == '"' || declaration.at(i) == '\'') {
            quote = i;
            break;
        }
    }
    if (quote < 0)
        return {};
    // The closing quote must be the same kind as the opening one; with no closing quote the result
    // is empty.
    const qsizetype close = declaration.indexOf(declaration.at(quote), quote + 1);
    return close < 0 ? QByteArray() : declaration.mid(quote + 1, close - quote - 1);
}

QByteArray withoutBom(const QByteArray& bytes)
{
    return bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes;
}

bool looksLikeHtml(const QByteArray& start)
{
    // Looks only at the first 512 bytes; a page that opens with a comment counts when "<html"
    // follows within them.
    const QByteArray lower = start.left(512).trimmed().toLower();
    return lower.startsWith("<!doctype html") || lower.startsWith("<html")
        || (lower.startsWith("<!--") && lower.contains("<html"));
}

QString htmlText(const QString& name)
{
    return Tr::tr("%1 is an HTML page, not a sitemap or feed.").arg(name);
}

// Hands the addresses of one document on, counting what is no page address; false when
// the document holds more than a sitemap may.
class Taker
{
public:
    Taker(Result& result, const PageDocument::Each& each)
        : m_result(result)
        , m_each(each)
    { }

    bool take(QByteArrayView text, qint64 lastmodMs)
    {
        // ASCII blanks, including CR and tabs, are trimmed first; a non-ASCII byte at either end
        // sends the text through a Unicode trim as well.
        QByteArrayView url = text.trimmed();
        QByteArray unicodeTrimmed;
        if (!url.isEmpty() && (quint8(url.front()) >= 0x80 || quint8(url.back()) >= 0x80)) {
            // Blanks beyond ASCII (a no-break space) around the address.
            unicodeTrimmed = QString::fromUtf8(url).trimmed().toUtf8();
            url = unicodeTrimmed;
        }
        // A malformed address is only counted in invalid; it does not count towards the entry
        // limit.
        if (!PageDocument::isPageAddress(url)) {
            ++m_result.invalid;
            return true;
        }
        // Valid addresses are counted before being handed on, so the one past kMaxEntries is never
        // passed to m_each.
        if (++m_taken > PageDocument::kMaxEntries)
            return false;
        m_each(m_result.kind, url, lastmodMs);
        return true;
    }

private:
    Result& m_result;
    // Held by reference: the callback must outlive the Taker.
    const PageDocument::Each& m_each;
    int m_taken = 0;
};

// The elements of a sitemap, sitemap index, RSS or Atom feed, read with expat as they
// stream by. Element names arrive as "namespace\x01local" or, without a namespace, as
// "local".
class XmlScan
{
public:
    XmlScan(Result& result, const QString& name, const PageDocument::Each& each)
        : m_result(result)
        , m_name(name)
        , m_taker(result, each)
    { }

    // False when the document is refused; m_result.error then says why.
    bool scan(const QByteArray& bytes)
    {
        // Namespace-aware: a name in a namespace arrives as the namespace URI, kSeparator and the
        // local name.
        m_parser = XML_ParserCreateNS(nullptr, kSeparator);
        if (!m_parser) {
            m_result.error = Tr::tr("%1 cannot be read: out of memory.").arg(m_name);
            return false;
        }
        XML_SetUserData(m_parser, this);
        XML_SetElementHandler(m_parser, &XmlScan::onStart, &XmlScan::onEnd);
        XML_SetCharacterDataHandler(m_parser, &XmlScan::onText);
        // No entity a document type declares is ever expanded: a declaration refuses the
        // document before any use of it. External parts are never loaded.
        XML_SetEntityDeclHandler(m_parser, &XmlScan::onEntityDeclaration);
        XML_SetSkippedEntityHandler(m_parser, &XmlScan::onSkippedEntity);
        XML_SetParamEntityParsing(m_parser, XML_PARAM_ENTITY_PARSING_NEVER);
        // The whole document is parsed in one call, marked as final.
        const bool parsed = XML_Parse(m_parser, bytes.constData(), int(bytes.size()), XML_TRUE) == XML_STATUS_OK;
        // A refusal from a handler comes first, since XML_StopParser also makes XML_Parse fail.
        if (!parsed && m_refusal.isEmpty()) {
            const XML_Error code = XML_GetErrorCode(m_parser);
            // A parse that failed before any root element was seen, on bytes that look like HTML,
            // is reported as an HTML page.
            if (m_root == Root::None && looksLikeHtml(bytes))
                m_refusal = htmlText(m_name);
            else if (code == XML_ERROR_UNKNOWN_ENCODING || code == XML_ERROR_INCORRECT_ENCODING)
                m_refusal = Tr::tr("%1 is not UTF-8 text; sitemaps must be UTF-8.").arg(m_name);
            else
                m_refusal = Tr::tr("%1 is not well-formed XML (line %2, column %3: %4).")
                                .arg(m_name)
                                .arg(XML_GetCurrentLineNumber(m_parser))
                                .arg(XML_GetCurrentColumnNumber(m_parser) + 1)
                                .arg(QString::fromUtf8(XML_ErrorString(code)));
        }
        XML_ParserFree(m_parser);
        m_parser = nullptr;
        if (m_refusal.isEmpty() && m_root == Root::None)
            m_refusal = Tr::tr("%1 holds no XML element.").arg(m_name);
        // Addresses handed on before a refusal have already reached the callback; the caller
        // learns of the refusal only through m_result.error.
        if (!m_refusal.isEmpty()) {
            m_result.error = m_refusal;
            return false;
        }
        return true;
    }

private:
    // A control character that cannot occur in an XML name, so it marks the namespace boundary
    // without ambiguity.
    static constexpr XML_Char kSeparator = '\x01';
    // Longest text of an element that is kept: an address may be 2,048 characters of up
    // to four bytes; anything longer is no address, however long it goes on.
    static constexpr size_t kMaxText = size_t(PageDocument::kMaxUrlLength) * 4 + 16;

    enum class Root { None, UrlSet, Index, Rss, Atom };
    enum class Field { None, Loc, Lastmod, Link, Guid, FeedDate, Updated, Published };

    // The name after the namespace, found in one pass over the expanded name.
    static std::string_view localName(const XML_Char* name)
    {
        const char* local = name;
        const char* at = name;
        // The last separator wins; a name without one is returned whole.
        for (; *at; ++at) {
            if (*at == kSeparator)
                local = at + 1;
        }
        return std::string_view(local, size_t(at - local));
    }
    static bool hasNamespace(const XML_Char* name) { return std::strchr(name, kSeparator) != nullptr; }

    static std::string_view attribute(const XML_Char** attributes, const char* wanted)
    {
        // expat passes attributes as a null-terminated run of name/value pairs. A missing
        // attribute gives an empty view, which differs from "false".
        for (int i = 0; attributes[i]; i += 2) {
            if (std::strcmp(attributes[i], wanted) == 0)
                return attributes[i + 1];
        }
        return {};
    }

    void refuse(const QString& text)
    {
        if (m_refusal.isEmpty())
            m_refusal = text;
        // The first refusal is kept; XML_FALSE stops the parse for good rather than pausing it.
        XML_StopParser(m_parser, XML_FALSE);
    }

    bool isEntryElement(std::string_view local) const
    {
        // Entries count only at their standard depth: url or sitemap directly under the root, an
        // entry directly under feed, and an item under rss's channel. The same names anywhere else
        // are ignored.
        return (m_root == Root::UrlSet && m_depth == 2 && local == "url")
            || (m_root == Root::Index && m_depth == 2 && local == "sitemap")
            || (m_root == Root::Rss && m_depth == 3 && local == "item")
            || (m_root == Root::Atom && m_depth == 2 && local == "entry");
    }

    void start(const XML_Char* name, const XML_Char** attributes)
    {
        ++m_depth;
        const std::string_view local = localName(name);
        // The root element alone fixes the kind; any other root refuses the document.
        if (m_depth == 1) {
            if (local == "urlset")
                setRoot(Root::UrlSet, Kind::UrlSet);
            else if (local == "sitemapindex")
                setRoot(Root::Index, Kind::Index);
            else if (local == "rss")
                setRoot(Root::Rss, Kind::Rss);
            else if (local == "feed")
                setRoot(Root::Atom, Kind::Atom);
            else if (QByteArrayView(local.data(), qsizetype(local.size())).compare("html", Qt::CaseInsensitive) == 0)
                refuse(htmlText(m_name));
            else
                refuse(Tr::tr("%1 is neither a sitemap nor an RSS or Atom feed (its root element is <%2>).")
                           .arg(m_name, QString::fromUtf8(local.data(), qsizetype(local.size()))));
            return;
        }
        if (isEntryElement(local)) {
            // Each entry starts with no address and no dates, so nothing carries over from the one
            // before.
            m_inEntry = true;
            m_loc.clear();
            m_locTooLong = false;
            m_lastmod = 0;
            m_published = 0;
            return;
        }
        // Elements outside an entry, and elements nested inside a field being read, start no
        // field.
        if (!m_inEntry || m_field != Field::None)
            return; // the text of an element inside a field is not part of it
        Field field = Field::None;
        if (m_root == Root::UrlSet || m_root == Root::Index) {
            if (local == "loc")
                field = Field::Loc;
            else if (local == "lastmod")
                field = Field::Lastmod;
        } else if (m_root == Root::Rss) {
            // Only an RSS link without a namespace counts, so an atom:link inside an item is
            // skipped. A guid is used only while no address has been seen and isPermaLink is not
            // "false". pubDate, date and updated all feed one date.
            if (local == "link" && !hasNamespace(name))
                field = Field::Link;
            else if (local == "guid" && m_loc.empty() && attribute(attributes, "isPermaLink") != "false")
                field = Field::Guid;
            else if (local == "pubDate" || local == "date" || local == "updated")
                field = Field::FeedDate;
        } else if (m_root == Root::Atom) {
            if (local == "link") {
                const std::string_view rel = attribute(attributes, "rel");
                // An Atom address comes from the href of the first link with no rel or
                // rel="alternate"; its text content is not read.
                if ((rel.empty() || rel == "alternate") && m_loc.empty()) {
                    const std::string_view href = attribute(attributes, "href");
                    // An over-long href is cut to kMaxText and flagged, so the entry counts as
                    // invalid rather than being checked in full.
                    m_locTooLong = href.size() > kMaxText;
                    m_loc.assign(href.substr(0, kMaxText));
                }
            } else if (local == "updated") {
                field = Field::Updated;
            } else if (local == "published") {
                field = Field::Published;
            }
        }
        if (field != Field::None) {
            m_field = field;
            m_fieldDepth = m_depth;
            m_text.clear();
            m_textTooLong = false;
        }
    }

    void end(const XML_Char* name)
    {
        // A field ends only at its own depth, so an element nested inside it does not end it
        // early.
        if (m_field != Field::None && m_depth == m_fieldDepth) {
            switch (m_field) {
            case Field::Loc:
            case Field::Link:
            case Field::Guid:
                // The last address field wins: in RSS a link after a guid replaces it.
                m_loc = m_text;
                m_locTooLong = m_textTooLong;
                break;
            case Field::Lastmod:
            case Field::Updated:
                m_lastmod = date();
                break;
            case Field::FeedDate:
                // Feed dates keep the latest one seen, so an item with both pubDate and a later
                // dc:date gets the later one.
                m_lastmod = std::max(m_lastmod, date());
                break;
            case Field::Published:
                m_published = date();
                break;
            case Field::None:
                break;
            }
            m_field = Field::None;
        }
        // The cheap depth test comes first, so most end tags skip the name comparison.
        if (m_inEntry && m_depth <= 3 && isEntryElement(localName(name))) {
            m_inEntry = false;
            if (m_locTooLong)
                ++m_result.invalid;
            else if (!m_taker.take(QByteArrayView(m_loc.data(), qsizetype(m_loc.size())),
                                   m_lastmod ? m_lastmod : m_published))
                refuse(tooManyText(m_name));
        }
        --m_depth;
    }

    void text(const XML_Char* text, int length)
    {
        // expat may deliver the text of one element in several pieces. Once the total would pass
        // kMaxText, the text is marked too long and the rest is dropped.
        if (m_field == Field::None || m_depth != m_fieldDepth || m_textTooLong)
            return;
        if (m_text.size() + size_t(length) > kMaxText) {
            m_textTooLong = true;
            return;
        }
        m_text.append(text, size_t(length));
    }

    qint64 date() const
    {
        // A date that was too long counts as no date (0).
        return m_textTooLong ? 0 : PageDocument::parseDate(QByteArrayView(m_text.data(), qsizetype(m_text.size())));
    }

    void setRoot(Root root, Kind kind)
    {
        m_root = root;
        m_result.kind = kind;
    }

    static void XMLCALL onStart(void* self, const XML_Char* name, const XML_Char** attributes)
    {
        // expat calls plain C functions; these pass the call on to the XmlScan stored as user
        // data.
        static_cast<XmlScan*>(self)->start(name, attributes);
    }
    static void XMLCALL onEnd(void* self, const XML_Char* name) { static_cast<XmlScan*>(self)->end(name); }
    static void XMLCALL onText(void* self, const XML_Char* text, int length)
    {
        static_cast<XmlScan*>(self)->text(text, length);
    }
    static void XMLCALL onEntityDeclaration(void* self, const XML_Char*, int, const XML_Char*, int, const XML_Char*,
                                            const XML_Char*, const XML_Char*, const XML_Char*)
    {
        auto* scan = static_cast<XmlScan*>(self);
        // Any entity declaration refuses the document at once, so no declared entity is ever
        // expanded.
        scan->refuse(Tr::tr("%1 declares entities in its document type. Sitemaps and feeds need none, "
                            "and they are not read.")
                         .arg(scan->m_name));
    }
    static void XMLCALL onSkippedEntity(void* self, const XML_Char*, int)
    {
        auto* scan = static_cast<XmlScan*>(self);
        scan->refuse(Tr::tr("%1 uses an entity that is not part of XML; it is not read.").arg(scan->m_name));
    }

    Result& m_result;
    const QString& m_name;
    Taker m_taker;
    XML_Parser m_parser = nullptr;
    QString m_refusal;
    Root m_root = Root::None;
    int m_depth = 0;
    bool m_inEntry = false;
    Field m_field = Field::None;
    int m_fieldDepth = 0;
    std::string m_text;
    bool m_textTooLong = false;
    std::string m_loc;
    bool m_locTooLong = false;
    qint64 m_lastmod = 0;
    qint64 m_published = 0;
};

// One address per line; blank lines and lines starting with '#' are skipped. A list gives no
// dates, so every address gets 0.
Result readList(const QByteArray& bytes, const QString& name, const PageDocument::Each& each)
{
    Result result;
    result.kind = Kind::List;
    Taker taker(result, each);
    qsizetype start = 0;
    int lineNumber = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        ++lineNumber;
        // The length is measured in bytes before trimming, so one over-long line refuses the whole
        // list.
        if (end - start > PageDocument::kMaxLineLength) {
            result.error = Tr::tr("Line %1 of %2 is longer than %3 characters: this is no "
                                  "list of addresses.")
                               .arg(lineNumber)
                               .arg(name)
                               .arg(PageDocument::kMaxLineLength);
            return result;
        }
        const QByteArrayView line = QByteArrayView(bytes).sliced(start, end - start).trimmed();
        // After the last line, end is bytes.size(), and start moves past the end, which ends the
        // loop.
        start = end + 1;
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        if (!taker.take(line, 0)) {
            result.error = tooManyText(name);
            return result;
        }
    }
    return result;
}

} // namespace

namespace PageDocument {

bool isGzip(const QByteArray& bytes)
{
    // The two gzip magic bytes, so compressed input is recognised by its content, whatever its
    // name.
    return bytes.size() >= 2 && quint8(bytes.at(0)) == 0x1f && quint8(bytes.at(1)) == 0x8b;
}

std::optional<QByteArray> gunzip(const QByteArray& bytes, qint64 limit, QString* error)
{
    z_stream stream {};
    // 16 + MAX_WBITS: a gzip header and trailer, nothing else.
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK) {
        *error = Tr::tr("The compressed data cannot be unpacked.");
        return std::nullopt;
    }
    QByteArray out;
    // The trailer gives the unpacked size (modulo 4 GB) of a one-member stream: room for
    // it at once spares growing step by step. It is only a hint; the limit holds.
    if (bytes.size() >= 18) {
        // The last four bytes of a gzip stream hold the unpacked size, little-endian. 18 bytes is
        // the smallest whole member: a 10-byte header and an 8-byte trailer.
        const auto* tail = reinterpret_cast<const uchar*>(bytes.constData() + bytes.size() - 4);
        const qint64 size = qint64(tail[0]) | qint64(tail[1]) << 8 | qint64(tail[2]) << 16 | qint64(tail[3]) << 24;
        out.reserve(qsizetype(std::min(size, limit) + 1));
    }
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.constData()));
    stream.avail_in = uInt(bytes.size());
    constexpr qsizetype kChunk = 256 * 1024;
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        // out may reach limit + 1 bytes: one byte more than the limit is enough to tell that the
        // data is too large without unpacking it all.
        if (out.size() >= limit + 1) {
            inflateEnd(&stream);
            *error = Tr::tr("The compressed data unpacks to more than %1 MB, the most a "
                            "sitemap may have.")
                         .arg(limit / (1024 * 1024));
            return std::nullopt;
        }
        const qsizetype before = out.size();
        // The room never lets out grow past limit + 1. With a 50 MB limit and 50 MB already
        // written, room is 1.
        const qsizetype room = std::min<qint64>(kChunk, limit + 1 - before);
        out.resize(before + room);
        stream.next_out = reinterpret_cast<Bytef*>(out.data() + before);
        stream.avail_out = uInt(room);
        status = inflate(&stream, Z_NO_FLUSH);
        // Shrinks out back to what inflate actually wrote.
        out.resize(before + room - qsizetype(stream.avail_out));
        if (status == Z_STREAM_END)
            break;
        // An error, or input used up while output room was left and the stream had not ended,
        // means damaged or cut-off data.
        if (status != Z_OK || (stream.avail_in == 0 && stream.avail_out != 0)) {
            inflateEnd(&stream);
            *error = Tr::tr("The compressed data is damaged or cut off.");
            return std::nullopt;
        }
    }
    inflateEnd(&stream);
    // Reached only at the end of the stream; an output of exactly limit + 1 bytes is still refused
    // here.
    if (out.size() > limit) {
        *error = Tr::tr("The compressed data unpacks to more than %1 MB, the most a sitemap "
                        "may have.")
                     .arg(limit / (1024 * 1024));
        return std::nullopt;
    }
    return out;
}

Result read(const QByteArray& raw, const QString& name, bool allowList)
{
    QList<Entry> entries;
    // Addresses are collected as they come but kept in the result only when the reading succeeded.
    Result result = read(raw, name, allowList, [&entries](Kind, QByteArrayView url, qint64 lastmodMs) {
        entries.append(Entry { QString::fromUtf8(url), lastmodMs });
    });
    if (result.ok())
        result.entries = std::move(entries);
    return result;
}

Result read(const QByteArray& raw, const QString& name, bool allowList, const Each& each)
{
    Result refused;
    QByteArray bytes;
    if (isGzip(raw)) {
        QString error;
        // The size limit applies to the unpacked bytes, not the compressed ones.
        std::optional<QByteArray> unpacked = gunzip(raw, kMaxBytes, &error);
        if (!unpacked) {
            refused.error = name + QStringLiteral(": ") + error;
            return refused;
        }
        bytes = std::move(*unpacked);
    } else {
        if (raw.size() > kMaxBytes) {
            refused.error = Tr::tr("%1 is larger than %2 MB, the most a sitemap may have.")
                                .arg(name)
                                .arg(kMaxBytes / (1024 * 1024));
            return refused;
        }
        bytes = raw;
    }
    bytes = withoutBom(bytes);
    const QByteArray encoding = declaredEncoding(bytes);
    // Undeclared or declared UTF-8 must be valid UTF-8; any other declared encoding is left to
    // expat, which refuses encodings it does not know.
    if ((encoding.isEmpty() || encoding == "utf-8" || encoding == "utf8") && !isValidUtf8(bytes)) {
        refused.error = Tr::tr("%1 is not UTF-8 text; sitemaps must be UTF-8.").arg(name);
        return refused;
    }
    qsizetype first = 0;
    // Leading whitespace is skipped; a first visible byte of '<' marks XML, anything else a plain
    // list.
    while (first < bytes.size() && QChar::isSpace(uchar(bytes.at(first))))
        ++first;
    if (first < bytes.size() && bytes.at(first) == '<') {
        if (looksLikeHtml(bytes.mid(first, 512))) {
            refused.error = htmlText(name);
            return refused;
        }
        Result result;
        // The scan's own return value is not needed: any refusal is already in result.error.
        XmlScan(result, name, each).scan(bytes);
        return result;
    }
    if (!allowList) {
        refused.error = Tr::tr("%1 is neither a sitemap nor an RSS or Atom feed.").arg(name);
        return refused;
    }
    return readList(bytes, name, each);
}

qint64 parseDate(const QString& given)
{
    const QString text = given.trimmed();
    // Empty or blank text gives 0, "no date".
    return text.isEmpty() ? 0 : parseDateText(text);
}

qint64 parseDate(QByteArrayView utf8)
{
    const QByteArrayView text = utf8.trimmed();
    if (text.isEmpty())
        return 0;
    // The pages of a sitemap mostly share a few dates.
    thread_local QByteArray lastText;
    thread_local qint64 lastValue = 0;
    if (text == lastText)
        return lastValue;
    const qint64 value = parseDate(QString::fromUtf8(text));
    lastText = text.toByteArray();
    lastValue = value;
    return value;
}

} // namespace PageDocument

namespace {

qint64 parseDateText(const QString& text)
{
    // Ten characters is a bare ISO day, taken as midnight UTC.
    if (text.size() == 10) {
        const QDate date = QDate::fromString(text, Qt::ISODate);
        // A day before 1970 is no date a page was changed on: as good as none.
        const qint64 ms = date.isValid() ? QDateTime(date, QTime(0, 0), Qt::UTC).toMSecsSinceEpoch() : 0;
        return ms > 0 ? ms : 0;
    }
    // Tried in order: ISO with milliseconds, ISO without, then RFC 2822 as feeds write it.
    QDateTime when = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!when.isValid())
        when = QDateTime::fromString(text, Qt::ISODate);
    if (!when.isValid()) {
        // Feeds mostly end the date with a zone name, which Qt does not read.
        QString rfc = text;
        // A text ending in " GMT" becomes the same text ending in " +0000", an offset Qt's RFC
        // 2822 reader accepts.
        for (const QLatin1String zone : { QLatin1String(" GMT"), QLatin1String(" UTC"), QLatin1String(" UT"), QLatin1String(" Z") }) {
            if (rfc.endsWith(zone, Qt::CaseInsensitive)) {
                rfc.chop(zone.size());
                rfc += QStringLiteral(" +0000");
                break;
            }
        }
        when = QDateTime::fromString(rfc, Qt::RFC2822Date);
    }
    if (!when.isValid())
        return 0;
    // A time without a zone is taken as UTC: the machine's zone says nothing about the site.
    if (when.timeSpec() == Qt::LocalTime)
        when = QDateTime(when.date(), when.time(), Qt::UTC);
    const qint64 ms = when.toMSecsSinceEpoch();
    // A moment before the epoch, or the epoch itself, counts as no date.
    return ms > 0 ? ms : 0;
}

} // namespace

namespace PageDocument {

bool isPageAddress(const QString& url)
{
    // The text form checks the character count before converting; the byte form repeats the check.
    return !url.isEmpty() && url.size() <= kMaxUrlLength && isPageAddress(QByteArrayView(url.toUtf8()));
}

bool isPageAddress(QByteArrayView url)
{
    // No address of at most kMaxUrlLength characters takes more than four bytes per character.
    // Decoding to count characters happens only when the bytes alone exceed the limit.
    if (url.isEmpty() || url.size() > qsizetype(kMaxUrlLength) * 4)
        return false;
    // The limit counts characters, as the text form does.
    if (url.size() > kMaxUrlLength && QString::fromUtf8(url).size() > kMaxUrlLength)
        return false;
    qsizetype authority = 0;
    const auto startsWith = [url](QByteArrayView scheme) {
        return url.size() > scheme.size() && url.first(scheme.size()).compare(scheme, Qt::CaseInsensitive) == 0;
    };
    if (startsWith("https://"))
        authority = 8;
    else if (startsWith("http://"))
        authority = 7;
    else
        return false;
    // What an address may not hold unencoded (RFC 3986): blanks, controls and the
    // characters that are never part of one. Checked by hand: a full parse of every
    // address of a large sitemap costs more than the rest of the reading. The bytes of
    // UTF-8 beyond ASCII are all allowed.
    static constexpr auto kRefused = [] {
        std::array<bool, 256> refused {};
        // Bytes 0 to 0x20 cover the control characters and the space.
        for (int c = 0; c <= 0x20; ++c)
            refused[size_t(c)] = true;
        for (const char c : { '\x7f', '<', '>', '"', '\\', '^', '`', '{', '|', '}' })
            refused[quint8(c)] = true;
        return refused;
    }();
    for (const char byte : url) {
        if (kRefused[quint8(byte)])
            return false;
    }
    qsizetype end = authority;
    // The authority runs to the first '/', '?' or '#', or to the end.
    while (end < url.size() && url.at(end) != '/' && url.at(end) != '?' && url.at(end) != '#')
        ++end;
    if (end == authority)
        return false;
    const QByteArrayView host = url.sliced(authority, end - authority);
    // The authority is refused when it holds user information ('@'), or begins with a port (':')
    // or a dot.
    if (host.contains('@') || host.startsWith(':') || host.startsWith('.'))
        return false;
    return true;
}

} // namespace PageDocument
