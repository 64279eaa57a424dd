#include "core/platform/HtmlReader.h"


#include <QSet>

#include <gumbo.h>

#include <cstddef>
#include <memory>
#include <vector>

namespace HtmlReader {
namespace {

QString attributeValue(const GumboElement& element, const char* name)
{
    const GumboAttribute* attribute = gumbo_get_attribute(&element.attributes, name);
    return attribute ? QString::fromUtf8(attribute->value) : QString();
}

Element toElement(const GumboElement& element, bool inHead)
{
    Element result;
    result.inHead = inHead;
    result.attributes.reserve(qsizetype(element.attributes.length));
    for (unsigned i = 0; i < element.attributes.length; ++i) {
        const auto* attribute = static_cast<const GumboAttribute*>(element.attributes.data[i]);
        result.attributes.append({ QString::fromUtf8(attribute->name), QString::fromUtf8(attribute->value) });
    }
    return result;
}

// The text below node, without recursion (a page may nest very deeply).
QString textOf(const GumboNode* root)
{
    QByteArray text;
    std::vector<const GumboNode*> stack { root };
    while (!stack.empty()) {
        const GumboNode* node = stack.back();
        stack.pop_back();
        if (node->type == GUMBO_NODE_TEXT || node->type == GUMBO_NODE_WHITESPACE
            || node->type == GUMBO_NODE_CDATA) {
            text += node->v.text.text;
        } else if (node->type == GUMBO_NODE_ELEMENT || node->type == GUMBO_NODE_TEMPLATE) {
            const GumboVector& children = node->v.element.children;
            for (unsigned i = children.length; i > 0; --i)
                stack.push_back(static_cast<const GumboNode*>(children.data[i - 1]));
        }
    }
    return QString::fromUtf8(text);
}

bool isCharsetDeclaration(const GumboElement& meta)
{
    if (gumbo_get_attribute(&meta.attributes, "charset"))
        return true;
    return attributeValue(meta, "http-equiv").trimmed().compare(QLatin1String("content-type"),
                                                                 Qt::CaseInsensitive)
        == 0;
}

// True when the tag text as written begins with the tag name (any case), followed by a
// blank, "/" or ">"; an element the parser implied has no text at all.
bool startsWithTag(const GumboStringPiece& tag, const char* name)
{
    const size_t length = qstrlen(name);
    if (tag.length <= length || qstrnicmp(tag.data, name, length) != 0)
        return false;
    const char next = tag.data[length];
    return next == '>' || next == '/' || next == ' ' || next == '\t' || next == '\n' || next == '\r'
        || next == '\f';
}

// Maps byte offsets of the UTF-8 buffer back to positions in the text. Offsets are asked
// for in increasing order, so one pass over the buffer serves them all.
class OffsetMap
{
public:
    explicit OffsetMap(const QByteArray& utf8)
        : m_utf8(utf8)
    {
    }
    qsizetype position(size_t byteOffset)
    {
        if (byteOffset < m_byte) {
            m_byte = 0;
            m_position = 0;
        }
        const auto* data = reinterpret_cast<const unsigned char*>(m_utf8.constData());
        const size_t end = qMin(byteOffset, size_t(m_utf8.size()));
        while (m_byte < end) {
            const unsigned char c = data[m_byte];
            // A four-byte sequence is a surrogate pair in the text.
            if (c >= 0xF0) {
                m_byte += 4;
                m_position += 2;
            } else if (c >= 0xE0) {
                m_byte += 3;
                ++m_position;
            } else if (c >= 0xC0) {
                m_byte += 2;
                ++m_position;
            } else {
                ++m_byte;
                ++m_position;
            }
        }
        return m_position;
    }

private:
    const QByteArray& m_utf8;
    size_t m_byte = 0;
    qsizetype m_position = 0;
};

void collect(const GumboOutput* output, const QByteArray& utf8, Document& document)
{
    OffsetMap offsets(utf8);
    struct Item
    {
        const GumboNode* node;
        bool inHead;
        bool inSvgOrMath;
    };
    std::vector<Item> stack { { output->document, false, false } };
    const GumboElement* head = nullptr;
    const GumboElement* charsetMeta = nullptr;
    while (!stack.empty()) {
        const Item item = stack.back();
        stack.pop_back();
        const GumboNode* node = item.node;
        const GumboVector* children = nullptr;
        bool inHead = item.inHead;
        bool foreign = item.inSvgOrMath;
        if (node->type == GUMBO_NODE_DOCUMENT) {
            children = &node->v.document.children;
        } else if (node->type == GUMBO_NODE_ELEMENT || node->type == GUMBO_NODE_TEMPLATE) {
            const GumboElement& element = node->v.element;
            foreign = foreign || element.tag_namespace != GUMBO_NAMESPACE_HTML;
            children = &element.children;
            if (!foreign) {
                switch (element.tag) {
                case GUMBO_TAG_HTML:
                    if (const GumboAttribute* lang = gumbo_get_attribute(&element.attributes, "lang")) {
                        document.htmlHasLang = true;
                        document.htmlLang = QString::fromUtf8(lang->value).trimmed();
                    }
                    break;
                case GUMBO_TAG_HEAD:
                    if (!head)
                        head = &element;
                    inHead = true;
                    break;
                case GUMBO_TAG_TITLE:
                    document.title = textOf(node);
                    ++document.titleCount;
                    break;
                case GUMBO_TAG_META:
                    document.metas.append(toElement(element, inHead));
                    if (inHead && !charsetMeta && head && node->parent
                        && &node->parent->v.element == head && isCharsetDeclaration(element))
                        charsetMeta = &element;
                    break;
                case GUMBO_TAG_LINK:
                    document.links.append(toElement(element, inHead));
                    break;
                case GUMBO_TAG_H1:
                    document.h1Texts.append(collapseBlanks(textOf(node)));
                    break;
                case GUMBO_TAG_BASE:
                    if (document.baseHref.isEmpty())
                        document.baseHref = attributeValue(element, "href").trimmed();
                    break;
                case GUMBO_TAG_SCRIPT:
                    if (attributeValue(element, "type").trimmed().compare(
                            QLatin1String("application/ld+json"), Qt::CaseInsensitive)
                        == 0)
                        document.jsonLd.append(textOf(node));
                    break;
                default:
                    break;
                }
            }
        }
        if (children) {
            for (unsigned i = children->length; i > 0; --i)
                stack.push_back({ static_cast<const GumboNode*>(children->data[i - 1]), inHead, foreign });
        }
    }
    if (head && startsWithTag(head->original_tag, "<head")) {
        const size_t tagEnd = size_t(head->original_tag.data - utf8.constData()) + head->original_tag.length;
        document.headStartTagEnd = offsets.position(tagEnd);
        document.headInsertAt = document.headStartTagEnd;
        if (charsetMeta && charsetMeta->original_tag.length > 0) {
            const size_t metaEnd = size_t(charsetMeta->original_tag.data - utf8.constData())
                + charsetMeta->original_tag.length;
            document.headInsertAt = offsets.position(metaEnd);
        }
        // The head may also have been closed before its end tag (by text that belongs to
        // the body); the end tag written in the file still marks the section.
        document.headEndTagPresent = startsWithTag(head->original_end_tag, "</head")
            || QByteArrayView(utf8).sliced(qsizetype(tagEnd)).toByteArray().toLower().contains("</head");
    }
}

// The parser's memory comes from one arena that is dropped as a whole: the parser's own
// freeing walks the tree recursively (a page of a hundred thousand nested tags would
// exhaust the stack) and costs as much as the parsing. What the parser gives back while
// it runs is simply left in the arena until the page is read.
class Arena
{
public:
    static void* allocate(void* self, size_t size) { return static_cast<Arena*>(self)->take(size); }
    static void release(void*, void*) { }

private:
    static constexpr size_t kBlock = 1u << 20;

    void* take(size_t size)
    {
        size = (size + 15) & ~size_t(15);
        if (size > kBlock / 4) {
            m_blocks.emplace_back(new std::max_align_t[size / sizeof(std::max_align_t) + 1]);
            return m_blocks.back().get();
        }
        if (m_free < size) {
            m_blocks.emplace_back(new std::max_align_t[kBlock / sizeof(std::max_align_t)]);
            m_next = reinterpret_cast<char*>(m_blocks.back().get());
            m_free = kBlock;
        }
        void* result = m_next;
        m_next += size;
        m_free -= size;
        return result;
    }

    std::vector<std::unique_ptr<std::max_align_t[]>> m_blocks;
    char* m_next = nullptr;
    size_t m_free = 0;
};

// Tree building costs time in proportion to the depth of the open elements for every tag,
// so a page of endlessly nested tags would take hours. Like browsers, which flatten the
// tree beyond a few hundred levels, only the part of such a page before that depth is
// read. The depth is estimated from the tags as written: elements whose end tag may be
// left out, void elements and self-closed drawing elements do not count; the raw text of
// scripts, styles and comments is skipped.
bool isAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

qsizetype indexOfInsensitive(const QByteArray& bytes, const char* needle, qsizetype from)
{
    const qsizetype length = qsizetype(qstrlen(needle));
    for (qsizetype at = bytes.indexOf('<', from); at >= 0; at = bytes.indexOf('<', at + 1)) {
        if (at + length <= bytes.size() && qstrnicmp(bytes.constData() + at, needle, size_t(length)) == 0)
            return at;
    }
    return -1;
}

// The offset at which nesting first exceeds kMaxDepth, or -1.
qsizetype tooDeepAt(const QByteArray& bytes)
{
    static const QSet<QByteArrayView> uncounted {
        "area", "base", "br", "col", "embed", "hr", "img", "input", "link", "meta", "source", "track",
        "wbr", "param", "keygen", "frame", "basefont", "bgsound", "p", "li", "dt", "dd", "option",
        "optgroup", "tr", "td", "th", "tbody", "thead", "tfoot", "colgroup", "rt", "rp", "html", "head",
        "body", "image", "command"
    };
    static const QSet<QByteArrayView> rawText { "script", "style", "textarea", "title", "xmp", "iframe",
                                             "noembed", "noframes", "noscript" };
    int depth = 0;
    int foreign = 0;
    const qsizetype size = bytes.size();
    for (qsizetype at = bytes.indexOf('<'); at >= 0 && at + 1 < size; at = bytes.indexOf('<', at + 1)) {
        const char next = bytes.at(at + 1);
        if (next == '!') {
            if (bytes.mid(at, 4) == "<!--") {
                const qsizetype end = bytes.indexOf("-->", at + 4);
                if (end < 0)
                    return -1;
                at = end;
            }
            continue;
        }
        const bool closing = next == '/';
        qsizetype nameStart = at + (closing ? 2 : 1);
        if (nameStart >= size || !isAsciiLetter(bytes.at(nameStart)))
            continue;
        qsizetype nameEnd = nameStart;
        while (nameEnd < size && (isAsciiLetter(bytes.at(nameEnd)) || (bytes.at(nameEnd) >= '0' && bytes.at(nameEnd) <= '9')
                                  || bytes.at(nameEnd) == '-' || bytes.at(nameEnd) == ':'))
            ++nameEnd;
        // Tag names that matter here are short; longer ones are counted as any element.
        char lower[12];
        const qsizetype length = qMin<qsizetype>(nameEnd - nameStart, sizeof lower);
        for (qsizetype i = 0; i < length; ++i) {
            const char c = bytes.at(nameStart + i);
            lower[i] = c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
        }
        const QByteArrayView name(lower, nameEnd - nameStart > qsizetype(sizeof lower) ? 0 : length);
        const qsizetype tagEnd = bytes.indexOf('>', nameEnd);
        if (tagEnd < 0)
            return -1;
        const bool selfClosed = bytes.at(tagEnd - 1) == '/';
        if (closing) {
            if (name == "svg" || name == "math")
                foreign = qMax(0, foreign - 1);
            if (!uncounted.contains(name))
                depth = qMax(0, depth - 1);
            at = tagEnd;
            continue;
        }
        if (name == "plaintext")
            return -1;
        if (rawText.contains(name)) {
            const QByteArray endTag = "</" + name.toByteArray();
            const qsizetype end = indexOfInsensitive(bytes, endTag.constData(), tagEnd);
            if (end < 0)
                return -1;
            at = end + 1;
            continue;
        }
        if (name == "svg" || name == "math") {
            if (selfClosed) {
                at = tagEnd;
                continue;
            }
            ++foreign;
        }
        if (!uncounted.contains(name) && !(selfClosed && foreign > 0) && ++depth > kMaxDepth)
            return at;
        at = tagEnd;
    }
    return -1;
}

} // namespace

QString Element::attribute(QLatin1String name) const
{
    for (const Attribute& a : attributes) {
        if (a.name == name)
            return a.value;
    }
    return {};
}

bool Element::hasAttribute(QLatin1String name) const
{
    for (const Attribute& a : attributes) {
        if (a.name == name)
            return true;
    }
    return false;
}

QString collapseBlanks(const QString& text)
{
    QString out;
    out.reserve(text.size());
    bool blank = false;
    for (const QChar c : text) {
        if (c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f') {
            blank = true;
            continue;
        }
        if (blank && !out.isEmpty())
            out += u' ';
        blank = false;
        out += c;
    }
    return out;
}

Document read(const QString& text)
{
    return readUtf8(text.toUtf8());
}

Document readUtf8(const QByteArray& whole)
{
    Document document;
    const qsizetype cut = tooDeepAt(whole);
    const QByteArray utf8 = cut < 0 ? whole : whole.left(cut);
    document.tooDeep = cut >= 0;
    Arena arena;
    GumboOptions options = kGumboDefaultOptions;
    options.allocator = &Arena::allocate;
    options.deallocator = &Arena::release;
    options.userdata = &arena;
    options.max_errors = 0;
    const GumboOutput* output = gumbo_parse_with_options(&options, utf8.constData(), size_t(utf8.size()));
    collect(output, utf8, document);
    return document;
}

QStringList metaTagLines(const Document& document)
{
    QStringList lines;
    lines.reserve(document.metas.size());
    for (const Element& meta : document.metas) {
        QString line = QStringLiteral("<META");
        for (const Attribute& attribute : meta.attributes) {
            QString value = attribute.value;
            value.replace(QLatin1Char('"'), QLatin1String("&quot;"));
            value.replace(QLatin1Char('>'), QLatin1String("&gt;"));
            line += QLatin1Char(' ') + attribute.name + QLatin1String("=\"") + value + QLatin1Char('"');
        }
        line += QLatin1Char('>');
        lines.append(line);
    }
    return lines;
}

} // namespace HtmlReader
