#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The one reading of HTML pages: the text goes through an HTML5 parser (gumbo), and what
// the program needs of the page comes out of the tree, so that a tag inside a comment,
// a script or an inline SVG drawing is never taken for one of the page.
namespace HtmlReader {

// How deep elements may nest before the rest of a page is left unread.
constexpr int kMaxDepth = 512;

struct Attribute
{
    QString name; // lower case, as the parser gives it
    QString value; // character references resolved
};

struct Element
{
    QList<Attribute> attributes;
    bool inHead = false;

    QString attribute(QLatin1String name) const;
    bool hasAttribute(QLatin1String name) const;
};

struct Document
{
    // The text of the last title element of the HTML namespace (a <title> inside an
    // inline SVG drawing is the drawing's, not the page's), and how many there are.
    QString title;
    int titleCount = 0;
    QString htmlLang; // the lang attribute of the html element
    bool htmlHasLang = false;
    QList<Element> metas; // every meta element, in the order of the page
    QList<Element> links; // every link element
    QStringList h1Texts; // the text of each h1, blanks collapsed
    QStringList jsonLd; // the text of each script of type application/ld+json
    QString baseHref;

    // Positions in the text (UTF-16 indexes) for inserting into the HEAD: the end of an
    // explicit head start tag (attributes and all), and where new tags go, which is
    // after a character set declaration standing in the head so that it stays first.
    qsizetype headStartTagEnd = -1;
    // The page nests its elements too deeply; only the part before was read.
    bool tooDeep = false;
    qsizetype headInsertAt = -1;
    bool headEndTagPresent = false;
};

Document read(const QString& text);
// The same for a page in UTF-8 as it came; byte sequences that are not UTF-8 read as
// U+FFFD, as browsers read a page declared UTF-8. Positions are those of the text the
// bytes decode to.
Document readUtf8(const QByteArray& utf8);

// The page's meta elements written again as one tag per line, "<META" and each
// attribute as name="value", for the meta tag reader. Values keep their text except
// that ">" and "\"" are written as character references, so that a tag ends where it did.
QStringList metaTagLines(const Document& document);

// Blanks (space, tab, line breaks) collapsed to single spaces, trimmed.
QString collapseBlanks(const QString& text);

} // namespace HtmlReader
