#include "core/platform/HtmlReader.h"

#include <QThread>

#include <gumbo.h>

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

// The parser frees its tree recursively; a page of a hundred thousand nested tags needs
// more stack than a thread has by default, so such pages are read on a thread with a
// large stack.
constexpr qsizetype kTagsForOwnStack = 20000;
constexpr uint kLargeStack = 512u * 1024u * 1024u;

void parseInto(const QByteArray& utf8, Document& document)
{
    GumboOptions options = kGumboDefaultOptions;
    options.max_errors = 50;
    GumboOutput* output = gumbo_parse_with_options(&options, utf8.constData(), size_t(utf8.size()));
    collect(output, utf8, document);
    gumbo_destroy_output(&options, output);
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
    Document document;
    const QByteArray utf8 = text.toUtf8();
    if (utf8.count('<') < kTagsForOwnStack) {
        parseInto(utf8, document);
        return document;
    }
    QThread* thread = QThread::create([&] { parseInto(utf8, document); });
    thread->setStackSize(kLargeStack);
    thread->start();
    thread->wait();
    delete thread;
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
