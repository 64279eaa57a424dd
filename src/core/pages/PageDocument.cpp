#include "core/pages/PageDocument.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QTimeZone>
#include <QUrl>
#include <QXmlStreamReader>

#include <zlib.h>

namespace {

struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(PageDocument)
};

qint64 parseDateText(const QString& text);

using PageDocument::Entry;
using PageDocument::Kind;
using PageDocument::Result;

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
    for (qsizetype i = at + 8; i < declaration.size(); ++i) {
        if (declaration.at(i) == '"' || declaration.at(i) == '\'') {
            quote = i;
            break;
        }
    }
    if (quote < 0)
        return {};
    const qsizetype close = declaration.indexOf(declaration.at(quote), quote + 1);
    return close < 0 ? QByteArray() : declaration.mid(quote + 1, close - quote - 1);
}

QByteArray withoutBom(const QByteArray& bytes)
{
    return bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes;
}

bool looksLikeHtml(const QByteArray& start)
{
    const QByteArray lower = start.left(512).trimmed().toLower();
    return lower.startsWith("<!doctype html") || lower.startsWith("<html")
        || (lower.startsWith("<!--") && lower.contains("<html"));
}

QString htmlText(const QString& name)
{
    return Tr::tr("%1 is an HTML page, not a sitemap or feed.").arg(name);
}

// Adds an address to the result; false when the document holds too many.
bool take(Result& result, const QString& text, qint64 lastmodMs)
{
    const QString url = text.trimmed();
    if (!PageDocument::isPageAddress(url)) {
        ++result.invalid;
        return true;
    }
    if (result.entries.size() >= PageDocument::kMaxEntries)
        return false;
    result.entries.append(Entry { url, lastmodMs });
    return true;
}

Result readXml(const QByteArray& bytes, const QString& name)
{
    Result result;
    QXmlStreamReader xml(bytes);
    // No entity of a document type is ever resolved, whatever it declares.
    xml.setEntityResolver(nullptr);
    enum class Root { None, UrlSet, Index, Rss, Atom } root = Root::None;
    // The address and date of the element being read (<url>, <sitemap>, <item>, <entry>).
    bool inEntry = false;
    QString loc;
    qint64 lastmod = 0;
    qint64 published = 0;
    int depth = 0;
    const auto fail = [&result](const QString& text) {
        result.entries.clear();
        result.error = text;
        return result;
    };
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::DTD:
            if (!xml.entityDeclarations().isEmpty() || xml.text().contains(QLatin1String("<!ENTITY"))
                || xml.text().contains(QLatin1String("<!entity")))
                return fail(Tr::tr("%1 declares entities in its document type. Sitemaps and "
                                   "feeds need none, and they are not read.")
                                .arg(name));
            break;
        case QXmlStreamReader::EntityReference:
            return fail(Tr::tr("%1 uses an entity that is not part of XML; it is not read.").arg(name));
        case QXmlStreamReader::StartElement: {
            ++depth;
            const QStringView local = xml.name();
            if (depth == 1) {
                if (local == u"urlset")
                    root = Root::UrlSet;
                else if (local == u"sitemapindex")
                    root = Root::Index;
                else if (local == u"rss")
                    root = Root::Rss;
                else if (local == u"feed")
                    root = Root::Atom;
                else if (local.compare(u"html", Qt::CaseInsensitive) == 0)
                    return fail(htmlText(name));
                else
                    return fail(Tr::tr("%1 is neither a sitemap nor an RSS or Atom feed (its "
                                       "root element is <%2>).")
                                    .arg(name, local.toString()));
                break;
            }
            const bool entryElement = (root == Root::UrlSet && depth == 2 && local == u"url")
                || (root == Root::Index && depth == 2 && local == u"sitemap")
                || (root == Root::Rss && depth == 3 && local == u"item")
                || (root == Root::Atom && depth == 2 && local == u"entry");
            if (entryElement) {
                inEntry = true;
                loc.clear();
                lastmod = 0;
                published = 0;
                break;
            }
            if (!inEntry)
                break;
            if ((root == Root::UrlSet || root == Root::Index) && local == u"loc") {
                loc = xml.readElementText(QXmlStreamReader::SkipChildElements);
                --depth;
            } else if ((root == Root::UrlSet || root == Root::Index) && local == u"lastmod") {
                lastmod = PageDocument::parseDate(xml.readElementText(QXmlStreamReader::SkipChildElements));
                --depth;
            } else if (root == Root::Rss && local == u"link" && xml.namespaceUri().isEmpty()) {
                loc = xml.readElementText(QXmlStreamReader::SkipChildElements);
                --depth;
            } else if (root == Root::Rss && local == u"guid" && loc.isEmpty()
                       && xml.attributes().value(QLatin1String("isPermaLink")) != u"false") {
                loc = xml.readElementText(QXmlStreamReader::SkipChildElements);
                --depth;
            } else if (root == Root::Rss && (local == u"pubDate" || local == u"date" || local == u"updated")) {
                lastmod = std::max(lastmod, PageDocument::parseDate(
                                                xml.readElementText(QXmlStreamReader::SkipChildElements)));
                --depth;
            } else if (root == Root::Atom && local == u"link") {
                const QStringView rel = xml.attributes().value(QLatin1String("rel"));
                if ((rel.isEmpty() || rel == u"alternate") && loc.isEmpty())
                    loc = xml.attributes().value(QLatin1String("href")).toString();
            } else if (root == Root::Atom && local == u"updated") {
                lastmod = PageDocument::parseDate(xml.readElementText(QXmlStreamReader::SkipChildElements));
                --depth;
            } else if (root == Root::Atom && local == u"published") {
                published = PageDocument::parseDate(xml.readElementText(QXmlStreamReader::SkipChildElements));
                --depth;
            }
            break;
        }
        case QXmlStreamReader::EndElement: {
            const QStringView local = xml.name();
            const bool entryEnd = inEntry
                && ((root == Root::UrlSet && depth == 2 && local == u"url")
                    || (root == Root::Index && depth == 2 && local == u"sitemap")
                    || (root == Root::Rss && depth == 3 && local == u"item")
                    || (root == Root::Atom && depth == 2 && local == u"entry"));
            if (entryEnd) {
                inEntry = false;
                if (!take(result, loc, lastmod ? lastmod : published))
                    return fail(tooManyText(name));
            }
            --depth;
            break;
        }
        default:
            break;
        }
    }
    if (xml.hasError()) {
        if (root == Root::None && looksLikeHtml(bytes))
            return fail(htmlText(name));
        return fail(Tr::tr("%1 is not well-formed XML (line %2, column %3: %4).")
                        .arg(name)
                        .arg(xml.lineNumber())
                        .arg(xml.columnNumber())
                        .arg(xml.errorString()));
    }
    if (root == Root::None)
        return fail(Tr::tr("%1 holds no XML element.").arg(name));
    switch (root) {
    case Root::Index: result.kind = Kind::Index; break;
    case Root::Rss: result.kind = Kind::Rss; break;
    case Root::Atom: result.kind = Kind::Atom; break;
    default: result.kind = Kind::UrlSet; break;
    }
    return result;
}

Result readList(const QByteArray& bytes, const QString& name)
{
    Result result;
    result.kind = Kind::List;
    qsizetype start = 0;
    int lineNumber = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        ++lineNumber;
        if (end - start > PageDocument::kMaxLineLength) {
            result.entries.clear();
            result.error = Tr::tr("Line %1 of %2 is longer than %3 characters: this is no "
                                  "list of addresses.")
                               .arg(lineNumber)
                               .arg(name)
                               .arg(PageDocument::kMaxLineLength);
            return result;
        }
        const QString line = QString::fromUtf8(bytes.constData() + start, end - start).trimmed();
        start = end + 1;
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (!take(result, line, 0)) {
            result.entries.clear();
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
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.constData()));
    stream.avail_in = uInt(bytes.size());
    constexpr qsizetype kChunk = 256 * 1024;
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        if (out.size() >= limit + 1) {
            inflateEnd(&stream);
            *error = Tr::tr("The compressed data unpacks to more than %1 MB, the most a "
                            "sitemap may have.")
                         .arg(limit / (1024 * 1024));
            return std::nullopt;
        }
        const qsizetype before = out.size();
        const qsizetype room = std::min<qint64>(kChunk, limit + 1 - before);
        out.resize(before + room);
        stream.next_out = reinterpret_cast<Bytef*>(out.data() + before);
        stream.avail_out = uInt(room);
        status = inflate(&stream, Z_NO_FLUSH);
        out.resize(before + room - qsizetype(stream.avail_out));
        if (status == Z_STREAM_END)
            break;
        if (status != Z_OK || (stream.avail_in == 0 && stream.avail_out != 0)) {
            inflateEnd(&stream);
            *error = Tr::tr("The compressed data is damaged or cut off.");
            return std::nullopt;
        }
    }
    inflateEnd(&stream);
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
    Result refused;
    QByteArray bytes;
    if (isGzip(raw)) {
        QString error;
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
    if ((encoding.isEmpty() || encoding == "utf-8" || encoding == "utf8") && !isValidUtf8(bytes)) {
        refused.error = Tr::tr("%1 is not UTF-8 text; sitemaps must be UTF-8.").arg(name);
        return refused;
    }
    qsizetype first = 0;
    while (first < bytes.size() && QChar::isSpace(uchar(bytes.at(first))))
        ++first;
    if (first < bytes.size() && bytes.at(first) == '<') {
        if (looksLikeHtml(bytes.mid(first, 512))) {
            refused.error = htmlText(name);
            return refused;
        }
        return readXml(bytes, name);
    }
    if (!allowList) {
        refused.error = Tr::tr("%1 is neither a sitemap nor an RSS or Atom feed.").arg(name);
        return refused;
    }
    return readList(bytes, name);
}

qint64 parseDate(const QString& given)
{
    const QString text = given.trimmed();
    if (text.isEmpty())
        return 0;
    // The pages of a sitemap mostly share a few dates.
    thread_local QString lastText;
    thread_local qint64 lastValue = 0;
    if (text == lastText)
        return lastValue;
    const qint64 value = parseDateText(text);
    lastText = text;
    lastValue = value;
    return value;
}

} // namespace PageDocument

namespace {

qint64 parseDateText(const QString& text)
{
    if (text.size() == 10) {
        const QDate date = QDate::fromString(text, Qt::ISODate);
        return date.isValid() ? QDateTime(date, QTime(0, 0), Qt::UTC).toMSecsSinceEpoch() : 0;
    }
    QDateTime when = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!when.isValid())
        when = QDateTime::fromString(text, Qt::ISODate);
    if (!when.isValid()) {
        // Feeds mostly end the date with a zone name, which Qt does not read.
        QString rfc = text;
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
    return ms > 0 ? ms : 0;
}

} // namespace

namespace PageDocument {

bool isPageAddress(const QString& url)
{
    if (url.isEmpty() || url.size() > kMaxUrlLength)
        return false;
    qsizetype authority = 0;
    if (url.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        authority = 8;
    else if (url.startsWith(QLatin1String("http://"), Qt::CaseInsensitive))
        authority = 7;
    else
        return false;
    // What an address may not hold unencoded (RFC 3986): blanks, controls and the
    // characters that are never part of one. Checked by hand: a full parse of every
    // address of a large sitemap costs more than the rest of the reading.
    for (const QChar c : url) {
        const char16_t u = c.unicode();
        if (u <= 0x20 || u == 0x7f || u == u'<' || u == u'>' || u == u'"' || u == u'\\' || u == u'^'
            || u == u'`' || u == u'{' || u == u'|' || u == u'}')
            return false;
    }
    qsizetype end = authority;
    while (end < url.size() && url.at(end) != u'/' && url.at(end) != u'?' && url.at(end) != u'#')
        ++end;
    if (end == authority)
        return false;
    const QStringView host = QStringView(url).mid(authority, end - authority);
    if (host.contains(u'@') || host.startsWith(u':') || host.startsWith(u'.'))
        return false;
    return true;
}

} // namespace PageDocument
