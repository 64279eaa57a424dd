/*
 * Converts Rich Text bytes into a QTextDocument and writes a QTextDocument back out as Rich Text.
 * Reader::run splits the bytes into groups, control words, hex bytes and literal bytes; each brace
 * saves or restores a State, controlWord changes that state or the current destination, and byte
 * routes characters to the text, the font table or the colour table. Text collects in runs of
 * equal format until endParagraph turns them into one block. write builds the paragraph body
 * first, collecting fonts and colours on the way, then puts the tables in front of it. Paper size
 * and margins go through document properties, which read resets and write emits again.
 */
#include "core/report/RichText.h"

#include "core/platform/Windows1252.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <vector>

namespace RichText {
namespace {

// Document units are pixels at 96 per inch; Rich Text measures in twips (1440 per inch).
constexpr double kTwipsPerPixel = 15.0;

// The page of a document (paper size and margins, in twips), kept in properties of
// the QTextDocument, which has no place of its own for them.
namespace PageSetting {
// Paper width and height and the four margins; read clears these properties, the reader fills them
// from the matching control words and write emits them again.
constexpr const char* kWords[] = {"paperw", "paperh", "margl", "margr", "margt", "margb"};
bool isPageWord(const QByteArray& word)
{
    for (const char* w : kWords) {
        if (word == w)
            return true;
    }
    return false;
}
// Each word is kept under its own property name with this prefix, e.g. "margl" as "rtf_margl".
QByteArray propertyOf(const QByteArray& word)
{
    return "rtf_" + word;
}
} // namespace PageSetting
// Deeper nesting than any real document has is read as one skipped group.
constexpr int kMaxDepth = 512;
// Font size in half points when a document gives none or an out-of-range \fs: 24 half points is 12
// points.
constexpr int kDefaultHalfPoints = 24;

// Maps a font table \fcharset number to a Windows code page for decodeBytes; any charset not
// listed returns 0, so text in that font falls back to the document's \ansicpg.
int codePageOfCharset(int charset)
{
    switch (charset) {
    case 128: return 932;
    case 129: return 949;
    case 134: return 936;
    case 136: return 950;
    case 161: return 1253;
    case 162: return 1254;
    case 163: return 1258;
    case 177: return 1255;
    case 178: return 1256;
    case 186: return 1257;
    case 204: return 1251;
    case 222: return 874;
    case 238: return 1250;
    default: return 0; // the document's code page
    }
}

// Decodes bytes collected in one code page. 0 and 1252 go to the Windows-1252 table, a few code
// pages have names of their own and the rest are asked for as "windows-N"; when Qt has no decoder
// for the name, the bytes are read as Windows-1252 rather than lost.
QString decodeBytes(const QByteArray& bytes, int codePage)
{
    if (codePage == 0 || codePage == 1252)
        return Windows1252::decode(bytes);
    QByteArray name;
    switch (codePage) {
    case 65001: name = "UTF-8"; break;
    case 932: name = "Shift_JIS"; break;
    case 936: name = "GBK"; break;
    case 949: name = "windows-949"; break;
    case 950: name = "Big5"; break;
    default: name = "windows-" + QByteArray::number(codePage); break;
    }
    QStringDecoder decoder(name.constData());
    if (!decoder.isValid())
        return Windows1252::decode(bytes);
    return decoder.decode(bytes);
}

// Where the characters of the current group go: the document, nowhere, the font table, the colour
// table, or a paragraph numbering group whose content is dropped.
enum class Destination { Text, Skip, FontTable, ColorTable, ParagraphNumbering };

struct Font
{
    QString name;
    int codePage = 0;
};

// Everything a group can change. A copy is pushed at each '{' and restored at the matching '}', so
// settings made inside a group end with it.
struct State
{
    Destination destination = Destination::Text;
    // Character properties.
    int font = -1;
    int halfPoints = kDefaultHalfPoints;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int foreground = 0; // index into the colour table, 0: automatic
    int background = 0;
    int unicodeSkip = 1;
    // Paragraph properties.
    Qt::Alignment alignment = Qt::AlignLeft;
    int leftTwips = 0;
    int rightTwips = 0;
    int firstTwips = 0;
    int beforeTwips = 0;
    int afterTwips = 0;
    bool bullet = false;
    QList<QTextOption::Tab> tabs; // positions in pixels
    QTextOption::TabType nextTabType = QTextOption::LeftTab; // set by \\tqr, \\tqc, \\tqdec
    // Font table entry being read.
    int tableFont = -1;
    int tableCharset = -1;
};

// Text that shares one character format, collected until the paragraph ends.
struct Run
{
    QString text;
    QTextCharFormat format;
};

// Reads one document in a single pass over its bytes; it writes through m_cursor into the document
// given, which read has already cleared.
class Reader
{
public:
    explicit Reader(QTextDocument& document)
        : m_document(document)
        , m_cursor(&document)
    {
    }

    void run(const QByteArray& bytes);

private:
    void controlWord(const QByteArray& word, bool hasParameter, int parameter);
    void text(QChar c);
    void byte(char b);
    void flushBytes();
    void endParagraph(bool last);
    QTextCharFormat charFormat() const;
    int codePage() const;
    bool swallowedByUnicode();

    QTextDocument& m_document;
    QTextCursor m_cursor;
    State m_state;
    // Saved states of the open groups; its size is the nesting depth, and 1 means only the
    // document's own group is open.
    std::vector<State> m_stack;
    QHash<int, Font> m_fonts;
    QList<QColor> m_colors;
    QColor m_colorEntry;
    bool m_colorSet = false;
    // The \deff font, used while no \f is in force (m_state.font is -1).
    int m_defaultFont = 0;
    int m_documentCodePage = 1252;
    // Bytes of the text destination not yet decoded. They are decoded together so that a character
    // made of two \'xx bytes of a multi-byte code page stays whole; every change of font,
    // destination or paragraph flushes them first, because the code page can change with it.
    QByteArray m_pendingBytes;
    QString m_fontName;
    // Runs of the open paragraph; endParagraph inserts them and empties the list.
    QList<Run> m_runs;
    // The cleared document already has one empty block, so the first paragraph takes that block
    // instead of inserting a new one.
    bool m_firstParagraph = true;
    // The list that the current series of bullet paragraphs joins; it is dropped at the first
    // paragraph without a bullet, so a later bullet starts a new list.
    QTextList* m_list = nullptr;
    // Set by "\*" and used by the next control word only: an unknown starred destination is
    // skipped.
    bool m_starred = false;
    int m_skipCharacters = 0;
    int m_skippedDepth = 0; // groups nested beyond kMaxDepth
};

// Builds the character format from the current state: the font's name when the table has one, the
// size in points (\fs24 gives 12.0), and colours only for indices 1 and up that the colour table
// holds with a set value, so index 0 and out-of-range indices leave the colour automatic.
QTextCharFormat Reader::charFormat() const
{
    QTextCharFormat f;
    const int fontIndex = m_state.font >= 0 ? m_state.font : m_defaultFont;
    const auto font = m_fonts.constFind(fontIndex);
    if (font != m_fonts.cend() && !font->name.isEmpty())
        f.setFontFamilies(QStringList {font->name});
    f.setFontPointSize(m_state.halfPoints / 2.0);
    f.setFontWeight(m_state.bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(m_state.italic);
    f.setFontUnderline(m_state.underline);
    if (m_state.foreground > 0 && m_state.foreground < m_colors.size() && m_colors.at(m_state.foreground).isValid())
        f.setForeground(m_colors.at(m_state.foreground));
    if (m_state.background > 0 && m_state.background < m_colors.size() && m_colors.at(m_state.background).isValid())
        f.setBackground(m_colors.at(m_state.background));
    return f;
}

// The code page for text bytes: that of the current font (or of the \deff font) when its charset
// maps to one, else the document's \ansicpg, which starts at 1252.
int Reader::codePage() const
{
    const int fontIndex = m_state.font >= 0 ? m_state.font : m_defaultFont;
    const auto font = m_fonts.constFind(fontIndex);
    if (font != m_fonts.cend() && font->codePage != 0)
        return font->codePage;
    return m_documentCodePage;
}

void Reader::flushBytes()
{
    if (m_pendingBytes.isEmpty())
        return;
    const QString decoded = decodeBytes(m_pendingBytes, codePage());
    m_pendingBytes.clear();
    for (const QChar c : decoded)
        text(c);
}

bool Reader::swallowedByUnicode()
{
    if (m_skipCharacters <= 0)
        return false;
    --m_skipCharacters;
    return true;
}

// Sends one byte to the current destination. Text bytes wait in m_pendingBytes; font table bytes
// build the font name until ';'; colour table bytes matter only as ';', which ends an entry; bytes
// of skipped or numbering groups are dropped.
void Reader::byte(char b)
{
    if (swallowedByUnicode())
        return;
    switch (m_state.destination) {
    case Destination::Text:
        m_pendingBytes.append(b);
        break;
    case Destination::FontTable:
        // A ';' ends a font entry: its trimmed name and code page are stored under its \f number,
        // and a later entry with the same number replaces it.
        if (b == ';') {
            if (m_state.tableFont >= 0) {
                Font& font = m_fonts[m_state.tableFont];
                font.name = m_fontName.trimmed();
                font.codePage = codePageOfCharset(m_state.tableCharset);
            }
            m_fontName.clear();
        } else {
            // Each byte of a font name is decoded alone, in the entry's charset code page when
            // that maps to one, else the document's.
            m_fontName.append(decodeBytes(QByteArray(1, b), codePageOfCharset(m_state.tableCharset)
                                                                  ? codePageOfCharset(m_state.tableCharset)
                                                                  : m_documentCodePage));
        }
        break;
    case Destination::ColorTable:
        if (b == ';') {
            // An entry with no \red, \green or \blue, such as the leading ";" of most tables, is
            // stored as an invalid colour and read as automatic, which keeps the indices of later
            // entries in step with \cf numbers.
            m_colors.append(m_colorSet ? m_colorEntry : QColor());
            m_colorEntry = QColor(0, 0, 0);
            m_colorSet = false;
        }
        break;
    default:
        break;
    }
}

// Appends a character to the open paragraph; it starts a new run only when the format differs from
// the last run's, so "ab" in one format is one run.
void Reader::text(QChar c)
{
    if (m_state.destination != Destination::Text)
        return;
    const QTextCharFormat format = charFormat();
    if (m_runs.isEmpty() || m_runs.constLast().format != format)
        m_runs.append({QString(), format});
    m_runs.last().text.append(c);
}

// Ends the open paragraph: decodes pending bytes, gives the block the current paragraph properties
// (twips divided by 15, so \li1440 is a 96-pixel margin) and inserts its runs.
void Reader::endParagraph(bool last)
{
    flushBytes();
    // The end of the document after a \par adds no empty block. For "{\rtf1 A\par}" the \par
    // writes "A" and the closing brace finds no runs, so the document has one block; "{\rtf1 A}"
    // gets its block from the closing brace. An empty document still formats its single block.
    if (last && m_runs.isEmpty() && !m_firstParagraph)
        return;
    QTextBlockFormat block;
    block.setAlignment(m_state.alignment);
    block.setLeftMargin(m_state.leftTwips / kTwipsPerPixel);
    block.setRightMargin(m_state.rightTwips / kTwipsPerPixel);
    block.setTextIndent(m_state.firstTwips / kTwipsPerPixel);
    block.setTopMargin(m_state.beforeTwips / kTwipsPerPixel);
    block.setBottomMargin(m_state.afterTwips / kTwipsPerPixel);
    if (!m_state.tabs.isEmpty())
        block.setTabPositions(m_state.tabs);
    if (m_firstParagraph) {
        m_cursor.setBlockFormat(block);
        m_cursor.setBlockCharFormat(charFormat());
        m_firstParagraph = false;
    } else {
        m_cursor.insertBlock(block, charFormat());
    }
    // A bullet paragraph joins the open list or starts a disc list with this block.
    if (m_state.bullet) {
        if (m_list)
            m_list->add(m_cursor.block());
        else
            m_list = m_cursor.createList(QTextListFormat::ListDisc);
    } else {
        m_list = nullptr;
    }
    for (const Run& run : std::as_const(m_runs))
        m_cursor.insertText(run.text, run.format);
    m_runs.clear();
}

// Applies one control word. Without a number the parameter counts as 1, so "\b" turns bold on and
// "\b0" off.
void Reader::controlWord(const QByteArray& word, bool hasParameter, int parameter)
{
    const bool starred = m_starred;
    m_starred = false;
    const int p = hasParameter ? parameter : 1;

    // Destinations whose content is not text of the document.
    static const QList<QByteArray> skipped {
        "info", "stylesheet", "pict", "object", "header", "headerl", "headerr", "headerf",
        "footer", "footerl", "footerr", "footerf", "footnote", "annotation", "listtable",
        "listoverridetable", "rsidtbl", "generator", "themedata", "colorschememapping",
        "latentstyles", "datastore", "xmlnstbl", "pntext", "listtext", "fldinst", "bkmkstart",
        "bkmkend", "revtbl", "filetbl", "mmathPr", "shppict", "nonshppict", "template",
        "docvar", "pgdsctbl", "comment", "atnid", "atnauthor", "txe", "xe", "tc"};
    // A skipped destination is checked before the Skip test below, so nested groups of a skipped
    // group stay skipped as well.
    if (skipped.contains(word)) {
        flushBytes();
        m_state.destination = Destination::Skip;
        return;
    }
    if (m_state.destination == Destination::Skip)
        return;

    if (word == "fonttbl") {
        flushBytes();
        m_state.destination = Destination::FontTable;
    } else if (word == "colortbl") {
        flushBytes();
        m_state.destination = Destination::ColorTable;
        m_colorEntry = QColor(0, 0, 0);
        m_colorSet = false;
    } else if (word == "pn") {
        m_state.destination = Destination::ParagraphNumbering;
    } else if (word == "pnlvlblt") {
        m_state.bullet = true;
        // The paragraph's own properties outlive the numbering group.
        if (!m_stack.empty() && m_state.destination == Destination::ParagraphNumbering) {
            for (auto it = m_stack.rbegin(); it != m_stack.rend(); ++it) {
                it->bullet = true;
                if (it->destination != Destination::ParagraphNumbering)
                    break;
            }
        }
    } else if (m_state.destination == Destination::FontTable) {
        if (word == "f") {
            m_state.tableFont = p;
            m_state.tableCharset = -1;
            m_fontName.clear();
        } else if (word == "fcharset") {
            m_state.tableCharset = p;
        } else if (word == "u") {
            m_fontName.append(QChar(char16_t(parameter < 0 ? parameter + 65536 : parameter)));
            m_skipCharacters = m_state.unicodeSkip;
        }
    } else if (m_state.destination == Destination::ColorTable) {
        // Colour parts are clamped to 0..255, e.g. \red300 gives 255.
        const int value = qBound(0, p, 255);
        if (word == "red") {
            m_colorEntry.setRed(value);
            m_colorSet = true;
        } else if (word == "green") {
            m_colorEntry.setGreen(value);
            m_colorSet = true;
        } else if (word == "blue") {
            m_colorEntry.setBlue(value);
            m_colorSet = true;
        }
    } else if (m_state.destination == Destination::ParagraphNumbering) {
        // Other numbering properties are not kept.
    } else if (word == "ansicpg") {
        m_documentCodePage = p;
    } else if (word == "deff") {
        m_defaultFont = p;
    } else if (word == "uc") {
        m_state.unicodeSkip = qBound(0, p, 16);
    } else if (word == "u") {
        flushBytes();
        text(QChar(char16_t(parameter < 0 ? parameter + 65536 : parameter)));
        m_skipCharacters = m_state.unicodeSkip;
        return;
    } else if (starred) {
        // An optional destination this reader does not know.
        flushBytes();
        m_state.destination = Destination::Skip;
        return;
    } else {
        flushBytes();
        if (word == "par" || word == "sect" || word == "page") {
            endParagraph(false);
        } else if (word == "pard") {
            m_state.alignment = Qt::AlignLeft;
            m_state.leftTwips = m_state.rightTwips = m_state.firstTwips = 0;
            m_state.beforeTwips = m_state.afterTwips = 0;
            m_state.bullet = false;
            m_state.tabs.clear();
            m_state.nextTabType = QTextOption::LeftTab;
        } else if (word == "tx" || word == "tb") {
            // Tab stops are kept sorted by position in pixels (\tx1440 gives 96); the type set by
            // \tqr, \tqc or \tqdec applies to the next stop only.
            if (hasParameter && parameter >= 0) {
                m_state.tabs.append(QTextOption::Tab(parameter / kTwipsPerPixel, m_state.nextTabType));
                std::sort(m_state.tabs.begin(), m_state.tabs.end(),
                          [](const QTextOption::Tab& a, const QTextOption::Tab& b) { return a.position < b.position; });
            }
            m_state.nextTabType = QTextOption::LeftTab;
        } else if (word == "tqr") {
            m_state.nextTabType = QTextOption::RightTab;
        } else if (word == "tqc") {
            m_state.nextTabType = QTextOption::CenterTab;
        } else if (word == "tqdec") {
            m_state.nextTabType = QTextOption::DelimiterTab;
        } else if (PageSetting::isPageWord(word)) {
            // The page of the document: kept as it is, in twips, for writing it back.
            if (hasParameter && parameter > 0)
                m_document.setProperty(PageSetting::propertyOf(word).constData(), parameter);
        } else if (word == "plain") {
            m_state.font = -1;
            m_state.halfPoints = kDefaultHalfPoints;
            m_state.bold = m_state.italic = m_state.underline = false;
            m_state.foreground = m_state.background = 0;
        } else if (word == "f") {
            m_state.font = p;
        } else if (word == "fs") {
            // Sizes outside 1..3276 half points fall back to 12 points.
            m_state.halfPoints = p > 0 && p <= 3276 ? p : kDefaultHalfPoints;
        } else if (word == "b") {
            m_state.bold = p != 0;
        } else if (word == "i") {
            m_state.italic = p != 0;
        } else if (word == "ul") {
            m_state.underline = p != 0;
        } else if (word == "ulnone") {
            m_state.underline = false;
        } else if (word == "cf") {
            m_state.foreground = p;
        } else if (word == "highlight" || word == "cb" || word == "chcbpat") {
            m_state.background = p;
        } else if (word == "ql") {
            m_state.alignment = Qt::AlignLeft;
        } else if (word == "qc") {
            m_state.alignment = Qt::AlignHCenter;
        } else if (word == "qr") {
            m_state.alignment = Qt::AlignRight;
        } else if (word == "qj") {
            m_state.alignment = Qt::AlignJustify;
        } else if (word == "li") {
            m_state.leftTwips = parameter;
        } else if (word == "ri") {
            m_state.rightTwips = parameter;
        } else if (word == "fi") {
            m_state.firstTwips = parameter;
        } else if (word == "sb") {
            m_state.beforeTwips = parameter;
        } else if (word == "sa") {
            m_state.afterTwips = parameter;
        } else if (word == "ls") {
            m_state.bullet = parameter > 0;
        } else if (word == "tab") {
            text(QLatin1Char('\t'));
        } else if (word == "line") {
            text(QChar::LineSeparator);
        } else if (word == "bullet") {
            text(QChar(0x2022));
        } else if (word == "emdash") {
            text(QChar(0x2014));
        } else if (word == "endash") {
            text(QChar(0x2013));
        } else if (word == "lquote") {
            text(QChar(0x2018));
        } else if (word == "rquote") {
            text(QChar(0x2019));
        } else if (word == "ldblquote") {
            text(QChar(0x201C));
        } else if (word == "rdblquote") {
            text(QChar(0x201D));
        }
    }
}

// Splits the bytes into tokens. Braces push or pop state, a backslash starts a control word, a hex
// byte or a symbol, bare line breaks are ignored and all other bytes go to byte. The document ends
// with the last paragraph, even when its closing brace is missing.
void Reader::run(const QByteArray& bytes)
{
    const qsizetype size = bytes.size();
    qsizetype i = 0;
    while (i < size) {
        const char c = bytes.at(i);
        // Inside a group beyond kMaxDepth only braces are counted, until the group that was too
        // deep closes.
        if (m_skippedDepth > 0) {
            if (c == '{')
                ++m_skippedDepth;
            else if (c == '}')
                --m_skippedDepth;
            else if (c == '\\')
                ++i; // an escaped brace does not count
            ++i;
            continue;
        }
        if (c == '{') {
            flushBytes();
            // Past kMaxDepth saved states the group is not pushed but skipped whole, so the state
            // stack never grows beyond that size.
            if (m_stack.size() >= size_t(kMaxDepth)) {
                m_skippedDepth = 1;
            } else {
                m_stack.push_back(m_state);
            }
            ++i;
        } else if (c == '}') {
            flushBytes();
            // The document's own group ends: its last paragraph has the properties
            // set inside it.
            if (m_stack.size() == 1)
                endParagraph(true);
            if (!m_stack.empty()) {
                m_state = m_stack.back();
                m_stack.pop_back();
            }
            m_starred = false;
            ++i;
        } else if (c == '\\') {
            ++i;
            if (i >= size)
                break;
            const char next = bytes.at(i);
            if ((next >= 'a' && next <= 'z') || (next >= 'A' && next <= 'Z')) {
                const qsizetype start = i;
                // Words stop after 32 letters; the letters after that start the next token, as
                // literal text.
                while (i < size && i - start < 32
                       && ((bytes.at(i) >= 'a' && bytes.at(i) <= 'z') || (bytes.at(i) >= 'A' && bytes.at(i) <= 'Z')))
                    ++i;
                const QByteArray word = bytes.mid(start, i - start);
                bool negative = false;
                bool hasParameter = false;
                long long value = 0;
                if (i < size && bytes.at(i) == '-') {
                    negative = true;
                    ++i;
                }
                int digits = 0;
                while (i < size && bytes.at(i) >= '0' && bytes.at(i) <= '9') {
                    // Only the first 10 digits count; further digits are read but ignored.
                    if (digits < 10)
                        value = value * 10 + (bytes.at(i) - '0');
                    ++digits;
                    ++i;
                }
                hasParameter = digits > 0;
                // The value is clamped to the int range, e.g. \li-99999999999 gives -2147483647.
                value = qBound(-2147483647LL, negative ? -value : value, 2147483647LL);
                // One space after a control word only ends it and is not text.
                if (i < size && bytes.at(i) == ' ')
                    ++i;
                // \binN is followed by N raw bytes, skipped without being read; N is cut to the
                // bytes left.
                if (word == "bin" && hasParameter) {
                    // Binary data: skip it whole.
                    i += qBound(0LL, value, qint64(size - i));
                    continue;
                }
                if (m_skipCharacters > 0 && word != "u") {
                    // A control word stands for one character of the fallback.
                    --m_skipCharacters;
                    continue;
                }
                controlWord(word, hasParameter, int(value));
            } else if (next == '\'') {
                int value = -1;
                // A \'xx with two readable hex digits is one byte; otherwise only the quote is
                // consumed and the following bytes are read as usual.
                if (i + 2 < size) {
                    bool ok = false;
                    value = bytes.mid(i + 1, 2).toInt(&ok, 16);
                    if (!ok)
                        value = -1;
                }
                i += value >= 0 ? 3 : 1;
                if (value >= 0)
                    byte(char(value));
            } else {
                ++i;
                // The next control word is of an optional destination; controlWord skips it when
                // unknown.
                if (next == '*') {
                    m_starred = true;
                } else if (next == '\\' || next == '{' || next == '}') {
                    byte(next);
                } else if (next == '~') {
                    flushBytes();
                    if (!swallowedByUnicode())
                        text(QChar(0x00A0));
                } else if (next == '_') {
                    flushBytes();
                    if (!swallowedByUnicode())
                        text(QChar(0x2011));
                } else if (next == '\r' || next == '\n') {
                    flushBytes();
                    if (m_state.destination == Destination::Text)
                        endParagraph(false);
                }
                // "\-" (optional hyphen) and other symbols: nothing to show.
            }
        } else if (c == '\r' || c == '\n') {
            ++i;
        } else {
            byte(c);
            ++i;
        }
    }
    flushBytes();
    endParagraph(true);
}

// --- writer ------------------------------------------------------------------------------

QByteArray escaped(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            out += '\\';
            out += char(u);
        } else if (u == '\t') {
            out += "\\tab ";
        } else if (u == QChar::LineSeparator) {
            out += "\\line ";
        } else if (u == QChar::ParagraphSeparator) {
            out += "\\par ";
        } else if (u < 0x20 || u >= 0x80) {
            out += "\\u" + QByteArray::number(int(qint16(u))) + '?';
        } else {
            out += char(u);
        }
    }
    return out;
}

// Pixels to whole twips, e.g. 96 pixels give "1440".
QByteArray twips(double pixels)
{
    return QByteArray::number(qRound(pixels * kTwipsPerPixel));
}

} // namespace

// True when the bytes, after an optional UTF-8 byte order mark and spaces, tabs or line breaks,
// begin with "{\rtf".
bool isRichText(const QByteArray& bytes)
{
    qsizetype i = 0;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        i = 3;
    while (i < bytes.size() && (bytes.at(i) == ' ' || bytes.at(i) == '\t' || bytes.at(i) == '\r' || bytes.at(i) == '\n'))
        ++i;
    return bytes.mid(i, 5) == "{\\rtf";
}

// Returns false for data that is not Rich Text without touching the document; otherwise the
// document is cleared and filled, and true is returned.
bool read(const QByteArray& bytes, QTextDocument& document)
{
    if (!isRichText(bytes))
        return false;
    // Reading is no edit: nothing of it can be undone, and the document is unmodified
    // afterwards. Switching undo off clears the history; it comes back as it was.
    const bool undo = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    document.clear();
    // Page settings of the document read before are removed, so a file without them writes none
    // back.
    for (const char* word : PageSetting::kWords)
        document.setProperty(PageSetting::propertyOf(word).constData(), QVariant());
    Reader reader(document);
    reader.run(bytes);
    document.setUndoRedoEnabled(undo);
    document.setModified(false);
    return true;
}

// A page value kept by read, in twips; 0 when the document has none, which write then leaves out.
int pageSetting(const QTextDocument& document, const char* word)
{
    return document.property(PageSetting::propertyOf(word).constData()).toInt();
}

// Writes the document as Rich Text. Each block becomes a \pard paragraph with all its properties,
// and each fragment its own group carrying every character property, so no formatting runs over
// into the next fragment or paragraph.
QByteArray write(const QTextDocument& document)
{
    const QFont defaultFont = document.defaultFont();
    // The default family is font 0, which the header declares as \deff0; fontIndex adds each new
    // family at the end and returns its number.
    QStringList fonts {defaultFont.family()};
    QList<QColor> colors;
    auto fontIndex = [&fonts](const QString& family) {
        qsizetype at = fonts.indexOf(family);
        if (at < 0) {
            fonts.append(family);
            at = fonts.size() - 1;
        }
        return int(at);
    };
    // Colours are compared as RGB and added once; the numbers start at 1 because the colour table
    // opens with an empty automatic entry.
    auto colorIndex = [&colors](const QColor& color) {
        const QColor rgb = color.toRgb();
        qsizetype at = -1;
        for (qsizetype i = 0; i < colors.size(); ++i) {
            if (colors.at(i).rgb() == rgb.rgb())
                at = i;
        }
        if (at < 0) {
            colors.append(rgb);
            at = colors.size() - 1;
        }
        return int(at) + 1; // 0 is the automatic colour
    };

    QByteArray body;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextBlockFormat b = block.blockFormat();
        body += "\\pard";
        const Qt::Alignment align = b.alignment() & Qt::AlignHorizontal_Mask;
        // Centre is tested before right and justify; a block with none of them is written as left.
        if (align & Qt::AlignHCenter)
            body += "\\qc";
        else if (align & (Qt::AlignRight))
            body += "\\qr";
        else if (align & Qt::AlignJustify)
            body += "\\qj";
        else
            body += "\\ql";
        if (b.leftMargin() != 0)
            body += "\\li" + twips(b.leftMargin());
        if (b.rightMargin() != 0)
            body += "\\ri" + twips(b.rightMargin());
        if (b.textIndent() != 0)
            body += "\\fi" + twips(b.textIndent());
        if (b.topMargin() != 0)
            body += "\\sb" + twips(b.topMargin());
        if (b.bottomMargin() != 0)
            body += "\\sa" + twips(b.bottomMargin());
        for (const QTextOption::Tab& tab : b.tabPositions()) {
            if (tab.type == QTextOption::RightTab)
                body += "\\tqr";
            else if (tab.type == QTextOption::CenterTab)
                body += "\\tqc";
            else if (tab.type == QTextOption::DelimiterTab)
                body += "\\tqdec";
            body += "\\tx" + twips(tab.position);
        }
        body += ' ';
        // A list block gets the plain fallback text of a bullet, which this reader skips, and a
        // starred numbering group with \pnlvlblt, which marks the paragraph as a bullet when read
        // back.
        if (block.textList())
            body += "{\\pntext\\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnindent0{\\pntxtb\\'b7}}";
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            const QTextCharFormat f = fragment.charFormat();
            const QStringList families = f.fontFamilies().toStringList();
            const QString family = families.isEmpty() ? defaultFont.family() : families.constFirst();
            double points = f.fontPointSize();
            if (points <= 0)
                points = defaultFont.pointSizeF() > 0 ? defaultFont.pointSizeF() : 12.0;
            // Sizes are written in half points: 10.5 points give \fs21. A fragment without a size
            // takes the default font's point size, or 12 when that has none.
            body += "{\\f" + QByteArray::number(fontIndex(family)) + "\\fs"
                + QByteArray::number(qRound(points * 2));
            if (f.fontWeight() >= QFont::Bold)
                body += "\\b";
            if (f.fontItalic())
                body += "\\i";
            if (f.fontUnderline())
                body += "\\ul";
            // Colours are written only when the format sets a brush, so fragments left at the
            // default colour stay automatic.
            if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush)
                body += "\\cf" + QByteArray::number(colorIndex(f.foreground().color()));
            if (f.hasProperty(QTextFormat::BackgroundBrush) && f.background().style() != Qt::NoBrush)
                body += "\\highlight" + QByteArray::number(colorIndex(f.background().color()));
            body += ' ' + escaped(fragment.text()) + '}';
        }
        // Every paragraph ends with its mark, an empty last one too.
        body += "\\par\n";
    }

    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl";
    for (qsizetype i = 0; i < fonts.size(); ++i)
        out += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset0 " + escaped(fonts.at(i)) + ";}";
    out += "}\n{\\colortbl ;";
    for (const QColor& c : std::as_const(colors))
        out += "\\red" + QByteArray::number(c.red()) + "\\green" + QByteArray::number(c.green())
            + "\\blue" + QByteArray::number(c.blue()) + ';';
    out += "}\n";
    // The page the document came with: paper size and margins.
    QByteArray page;
    // Only positive page values are written, each under its own word, e.g. \paperw11906.
    for (const char* word : PageSetting::kWords) {
        const int value = pageSetting(document, word);
        if (value > 0)
            page += '\\' + QByteArray(word) + QByteArray::number(value);
    }
    if (!page.isEmpty())
        out += page + '\n';
    out += "\\viewkind4\n" + body + "\n}\n";
    return out;
}

} // namespace RichText
