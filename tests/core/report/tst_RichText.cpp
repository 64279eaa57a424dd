// Rich Text into QTextDocument and back: the constructs word processors and the
// program's own reports use, hostile structure, and round trips of text and formats.

#include "core/project/TProjektDetails.h"
#include "core/project/TStatusbericht.h"
#include "core/report/RichText.h"
#include "core/report/RunReport.h"

#include <QFile>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

namespace {

// Everything a test compares about a document: per block its text, alignment, indents
// and list membership; per fragment its text and character format.
struct Shape
{
    QStringList blocks;
    QList<Qt::Alignment> alignments;
    QList<int> leftMargins;
    QList<int> textIndents;
    QList<bool> bullets;
    QList<std::tuple<QString, bool, bool, bool, int, QString, QRgb>> fragments;
};

// Walks every block in document order, and every fragment within each block, so two documents
// compare equal only if their text is split into the same blocks and fragments with the same
// formats.
Shape shapeOf(const QTextDocument& d)
{
    Shape s;
    for (QTextBlock b = d.begin(); b.isValid(); b = b.next()) {
        s.blocks << b.text();
        // Only the horizontal bits are kept, so a vertical alignment flag on a block cannot make
        // two otherwise equal alignments differ.
        s.alignments << (b.blockFormat().alignment() & Qt::AlignHorizontal_Mask);
        // Margins and indents are rounded to whole units, so values read from twips compare
        // exactly. In these tests a unit is 15 twips: 720 twips becomes 48.
        s.leftMargins << qRound(b.blockFormat().leftMargin());
        s.textIndents << qRound(b.blockFormat().textIndent());
        s.bullets << (b.textList() != nullptr);
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            const QStringList families = f.fontFamilies().toStringList();
            // Bold means any weight from QFont::Bold up. Size is stored in half points as an
            // integer, so 10.5 pt compares exactly. A fragment with no family of its own reports
            // the document's default family, which is why roundTrip gives both documents the same
            // default font. A colour of 0 means no foreground was set; an explicit black is not 0,
            // because rgb() includes the alpha bits.
            s.fragments.append({it.fragment().text(), f.fontWeight() >= QFont::Bold, f.fontItalic(),
                                f.fontUnderline(), qRound(f.fontPointSize() * 2),
                                families.value(0, d.defaultFont().family()),
                                f.hasProperty(QTextFormat::ForegroundBrush) ? f.foreground().color().rgb() : 0});
        }
    }
    return s;
}

// Returns the character format of the first fragment, in document order, whose text contains the
// given text. If no fragment does, it returns an empty format, so the caller's checks fail instead
// of dereferencing nothing.
QTextCharFormat fragmentAt(const QTextDocument& d, const QString& text)
{
    for (QTextBlock b = d.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            if (it.fragment().text().contains(text))
                return it.fragment().charFormat();
        }
    }
    return {};
}

// The shared start of the test documents. Its font table has Arial as font 0 and Times with
// \fcharset204 as font 1. Its colour table has an empty entry 0, red as 1 and blue as 2. Rows
// append the body and the closing brace of the outer group; some hostile rows leave that brace off
// on purpose.
const QByteArray kHead = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\fcharset204 Times;}}"
                         "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}";

} // namespace

class TestRichText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void constructs_data();
    void constructs();
    void formatsOfConstructs();
    void hostileStructure_data();
    void hostileStructure();
    void roundTrip();
    void programTemplateAndReport();
    void templateLayoutSurvivesSaving();
    void readingLeavesNothingToUndo();
    void notRichText();
};

void TestRichText::constructs_data()
{
    // Each row gives RTF bytes and the exact texts of the blocks the reader must produce.
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QStringList>("blocks");

    QTest::newRow("paragraphs") << kHead + "one\\par two\\par three}" << QStringList {"one", "two", "three"};
    // A \par at the very end closes the last paragraph without opening an empty one after it.
    QTest::newRow("final par makes no empty block") << kHead + "one\\par}" << QStringList {"one"};
    QTest::newRow("empty paragraph kept") << kHead + "one\\par\\par two}" << QStringList {"one", "", "two"};
    QTest::newRow("escaped braces and backslash") << kHead + "a\\{b\\}c\\\\d}" << QStringList {"a{b}c\\d"};
    // The hex escapes \'fc and \'80 are read through the document's \ansicpg1252.
    QTest::newRow("Windows-1252 escape") << kHead + "M\\'fcller \\'80}" << QStringList {QStringLiteral("Müller €")};
    // Inside {\f1 ...} the hex escapes follow the charset of font 1 rather than the document's
    // code page, which is how these bytes become Cyrillic.
    QTest::newRow("code page of the font") << kHead + "{\\f1 \\'cf\\'f0\\'e8}}" << QStringList {QStringLiteral("При")};
    QTest::newRow("unicode with fallback") << kHead + "\\u8364?\\u-4064?x}" << QStringList {QStringLiteral("€\uF020x")};
    QTest::newRow("unicode skip count 2") << kHead + "\\uc2\\u1046\\'3f\\'3fy}" << QStringList {QStringLiteral("Жy")};
    // The values -10179 and -8704 become 55357 and 56832, which are the surrogates U+D83D and
    // U+DE00. Together they form one character.
    QTest::newRow("unicode outside the basic plane") << kHead + "\\u-10179?\\u-8704?}" << QStringList {QStringLiteral("\U0001F600")};
    // \line gives U+2028 inside the block instead of starting a new block, so the row still has
    // only one block.
    QTest::newRow("tab, line, specials") << kHead + "a\\tab b\\line c\\emdash\\~d\\bullet}"
                                        << QStringList {QStringLiteral("a\tb\u2028c\u2014\u00a0d\u2022")};
    // {\* ...} marks a destination the reader may ignore when it does not know it. All of it is
    // dropped, nested groups included.
    QTest::newRow("unknown destination skipped") << kHead + "{\\*\\unknowndest secret {nested}}shown}" << QStringList {"shown"};
    QTest::newRow("info and stylesheet skipped") << kHead + "{\\info{\\title T}}{\\stylesheet{\\s0 Normal;}}body}" << QStringList {"body"};
    // A field shows only its result. The instruction group is dropped even though it holds quoted
    // text.
    QTest::newRow("field result kept, instruction skipped")
        << kHead + "{\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt link}}}" << QStringList {"link"};
    QTest::newRow("picture skipped") << kHead + "a{\\pict\\pngblip 89504e47}b}" << QStringList {"ab"};
    // \bin4 takes the next four bytes raw, so "{}\}" is data rather than braces. The brace after
    // those four bytes then closes the skipped group.
    QTest::newRow("binary data skipped") << kHead + "a{\\*\\blob\\bin4 {}\\}}b}" << QStringList {"ab"};
    QTest::newRow("bullet text of old readers skipped")
        << kHead + "{\\pntext\\f0\\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnindent0{\\pntxtb\\'b7}}item\\par}" << QStringList {"item"};
    QTest::newRow("list text skipped") << kHead + "{\\listtext\\'b7\\tab}\\ls1 item}" << QStringList {"item"};
    // Raw CR and LF bytes in the source do not count as text, so the three letters join into one
    // block.
    QTest::newRow("line breaks in the source are no text") << kHead + "a\r\nb\nc}" << QStringList {"abc"};
}

void TestRichText::constructs()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QStringList, blocks);
    QTextDocument d;
    // read must report success for every row; only then are the blocks compared.
    QVERIFY(RichText::read(rtf, d));
    QCOMPARE(shapeOf(d).blocks, blocks);
}

void TestRichText::formatsOfConstructs()
{
    QTextDocument d;
    // \li720 and \fi-360 are in twips, and \fs40 is in half points. The {\*\pn\pnlvlblt} group
    // makes this paragraph a bullet, and "second" inherits that because no \pard comes between
    // them. \b0\i0 clear bold and italic; \plain resets all character properties before \fs20.
    QVERIFY(RichText::read(kHead + "\\pard\\qc\\li720\\fi-360 {\\b bold}{\\i italic}{\\ul under}{\\cf1 red}"
                                   "{\\f1\\fs40 big}\\par"
                                   "\\pard\\qr right\\par"
                                   "\\pard{\\*\\pn\\pnlvlblt}\\li360 first\\par second\\par"
                                   "\\pard\\qj plain\\b0\\i0 after\\plain\\fs20 small}",
                           d));
    const Shape s = shapeOf(d);
    QCOMPARE(s.blocks, (QStringList {"bolditalicunderredbig", "right", "first", "second", "plainaftersmall"}));
    QCOMPARE(s.alignments.at(0), Qt::AlignHCenter);
    QCOMPARE(s.alignments.at(1), Qt::AlignRight);
    QCOMPARE(s.alignments.at(4), Qt::AlignJustify);
    QCOMPARE(s.leftMargins.at(0), 48); // 720 twips
    // A first-line indent of -360 twips hangs left of the margin. Divided by the same 15 as the
    // margin, it gives -24.
    QCOMPARE(s.textIndents.at(0), -24);
    QCOMPARE(s.bullets, (QList<bool> {false, false, true, true, false}));
    // Both bullet paragraphs must share one QTextList, not form two lists of one item each.
    QCOMPARE(d.begin().next().next().textList(), d.begin().next().next().next().textList());
    QVERIFY(fragmentAt(d, "bold").fontWeight() >= QFont::Bold);
    QVERIFY(fragmentAt(d, "italic").fontItalic());
    // "italic" is in its own group after the bold group closed, so bold must not carry over into
    // it.
    QVERIFY(!fragmentAt(d, "italic").fontWeight() || fragmentAt(d, "italic").fontWeight() < QFont::Bold);
    QVERIFY(fragmentAt(d, "under").fontUnderline());
    QCOMPARE(fragmentAt(d, "red").foreground().color(), QColor(255, 0, 0));
    // \fs40 is 40 half points, so the size is 20 pt.
    QCOMPARE(fragmentAt(d, "big").fontPointSize(), 20.0);
    QCOMPARE(fragmentAt(d, "big").fontFamilies().toStringList(), QStringList {"Times"});
    // \deff0 makes font 0 the font of text that has no \f of its own.
    QCOMPARE(fragmentAt(d, "bold").fontFamilies().toStringList(), QStringList {"Arial"});
    // \plain resets the size as well, so the following \fs20 gives 10 pt.
    QCOMPARE(fragmentAt(d, "small").fontPointSize(), 10.0);
}

void TestRichText::hostileStructure_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("text");

    // Groups that never close must not stop the text in them from being read.
    QTest::newRow("missing closing braces") << kHead + "{{{\\b open" << QStringLiteral("open");
    // After the outer group has closed, stray closing braces must still let later text through.
    QTest::newRow("extra closing braces") << kHead + "a}}}}b" << QStringLiteral("b");
    // There are 100000 nested groups. The reader must return and keep the text that follows them.
    QTest::newRow("deep nesting") << kHead + QByteArray(100000, '{') + "deep" + QByteArray(100000, '}') + "after}"
                                  << QStringLiteral("after");
    QTest::newRow("truncated escape") << kHead + "x\\'" << QStringLiteral("x");
    QTest::newRow("bad hex escape") << kHead + "x\\'zzy}" << QStringLiteral("xzzy");
    QTest::newRow("huge parameter") << kHead + "\\fs99999999999999999999 x\\u99999999999?}" << QStringLiteral("x");
    QTest::newRow("endless control word") << kHead + "\\" + QByteArray(5000, 'a') + " y}" << QStringLiteral("y");
    // The \bin count is larger than the bytes that are left. Text read before it is kept.
    QTest::newRow("binary length past the end") << kHead + "a\\bin999999 xyz" << QStringLiteral("a");
    // A colour index that the table lacks, and a negative one, must not lose the text they apply
    // to.
    QTest::newRow("colour index out of range") << kHead + "\\cf99 c\\highlight-3 d}" << QStringLiteral("cd");
}

void TestRichText::hostileStructure()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, text);
    QTextDocument d;
    QVERIFY(RichText::read(rtf, d));
    // Each row only needs read to succeed and the plain text to contain the expected piece. On
    // failure the message shows the first 200 characters.
    QVERIFY2(d.toPlainText().contains(text), qPrintable(d.toPlainText().left(200)));
}

// A document built with the editor's means survives writing and reading: text, styles,
// sizes, fonts, colours, alignment, indents and bullets.
void TestRichText::roundTrip()
{
    QTextDocument d;
    // This default font is what fragments without a family of their own compare against in
    // shapeOf.
    d.setDefaultFont(QFont(QStringLiteral("Arial"), 10));
    QTextCursor c(&d);
    QTextCharFormat plain;
    plain.setFontPointSize(10);
    QTextCharFormat bold = plain;
    bold.setFontWeight(QFont::Bold);
    QTextCharFormat styled = plain;
    styled.setFontItalic(true);
    styled.setFontUnderline(true);
    styled.setForeground(QColor(10, 120, 200));
    styled.setFontFamilies({QStringLiteral("Courier New")});
    styled.setFontPointSize(14);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    // The cursor is at the start of the empty document, so this format applies to its first block.
    c.setBlockFormat(centred);
    // The braces and backslash force the writer to escape them.
    c.insertText(QStringLiteral("Report {for} C:\\Sites "), plain);
    c.insertText(QStringLiteral("Grüße €"), bold);
    // Margins are in document units; shapeOf rounds them, so they compare as whole numbers after
    // reading back.
    QTextBlockFormat indented;
    indented.setLeftMargin(40);
    indented.setTextIndent(-20);
    indented.setRightMargin(12);
    c.insertBlock(indented);
    // A tab, a character outside the basic plane and Cyrillic text, all of which the writer must
    // express with 7-bit escapes.
    c.insertText(QStringLiteral("tab\there \U0001F600 Ж"), styled);
    c.insertBlock(QTextBlockFormat());
    // createList turns the current empty block into the first list item. A plain insertBlock keeps
    // "second" in the list. insertBlock with a fresh QTextBlockFormat ends the list, because that
    // format carries no list.
    c.createList(QTextListFormat::ListDisc);
    c.insertText(QStringLiteral("first"), plain);
    c.insertBlock();
    c.insertText(QStringLiteral("second"), plain);
    c.insertBlock(QTextBlockFormat());
    c.insertText(QStringLiteral("end"), plain);

    const QByteArray rtf = RichText::write(d);
    // Every byte written must be below 0x80.
    for (const char byte : rtf)
        QVERIFY2(static_cast<unsigned char>(byte) < 0x80, "Rich Text is 7-bit");
    QTextDocument back;
    back.setDefaultFont(d.defaultFont()); // as the editor's document has
    QVERIFY(RichText::read(rtf, back));
    const Shape before = shapeOf(d);
    const Shape after = shapeOf(back);
    QCOMPARE(after.blocks, before.blocks);
    QCOMPARE(after.alignments, before.alignments);
    QCOMPARE(after.leftMargins, before.leftMargins);
    QCOMPARE(after.textIndents, before.textIndents);
    QCOMPARE(after.bullets, before.bullets);
    // Fragments compare in full: text, styles, half-point size, family and exact colour.
    QCOMPARE(after.fragments, before.fragments);
    // And once more: what was read writes the same bytes.
    QCOMPARE(RichText::write(back), rtf);
}

// The report template the program ships and a report made from it read as the user sees
// them, with every inserted value as it was.
void TestRichText::programTemplateAndReport()
{
    // The template is found through the SENDORA_SOURCE_DIR environment variable. The test fails if
    // the variable is not set or the file cannot be opened.
    QFile file(qEnvironmentVariable("SENDORA_SOURCE_DIR") + QStringLiteral("/resources/templates/schablone.rtf"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray templateBytes = file.readAll();
    QTextDocument t;
    QVERIFY(RichText::read(templateBytes, t));
    QCOMPARE(t.begin().text(), QStringLiteral("Submission report"));
    // The first block is the heading and must be bold at 18 pt.
    QVERIFY(t.begin().begin().fragment().charFormat().fontWeight() >= QFont::Bold);
    QCOMPARE(t.begin().begin().fragment().charFormat().fontPointSize(), 18.0);
    QVERIFY(!t.toPlainText().contains(QLatin1String("Sendora submission report"))); // the info group

    TStatusbericht run;
    // The values hold braces, a backslash, Cyrillic and €, so each of them needs escaping to
    // survive.
    for (const auto& [name, code] : {std::pair {QStringLiteral("Müller {Suche} \\ 1"), 200},
                                     std::pair {QStringLiteral("Ошибка €"), -1}}) {
        TStatusberichtItem* item = run.Add();
        item->SetSuchdienst(name);
        // Codes 200 and -1 put one entry in each of the two lists.
        item->Details().SetFehlercode(code);
        item->Details().SetFehlermeldung(QStringLiteral("OK"));
    }
    TProjektDetails details;
    details.SetTitle(QStringLiteral("Bäckerei {Müller} \\ #T"));
    details.SetURL(QStringLiteral("https://example.com/"));
    // Latin-1 maps each template byte to one character and back, so the template bytes survive the
    // trip. The inserted values rely on reaching the report as escapes, which
    // TestRunReport::escape requires to be printable ASCII.
    const QString report = RunReport::FillReport(QString::fromLatin1(templateBytes), run, details,
                                                 QStringLiteral("11.12.2026 10:00"));
    QTextDocument r;
    QVERIFY(RichText::read(report.toLatin1(), r));
    const QString text = r.toPlainText();
    // The reader must show each value exactly as given, with braces, backslash and # unescaped.
    QVERIFY2(text.contains(QStringLiteral("Bäckerei {Müller} \\ #T")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Müller {Suche} \\ 1")));
    QVERIFY(text.contains(QStringLiteral("Ошибка €")));
    QVERIFY(text.contains(QStringLiteral("https://example.com/")));
}

// The shipped template's tab stops, paper size (A4) and margins: read, written as the
// editor saves, and read again, they are what the template had.
void TestRichText::templateLayoutSurvivesSaving()
{
    QFile file(qEnvironmentVariable("SENDORA_SOURCE_DIR") + QStringLiteral("/resources/templates/schablone.rtf"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QTextDocument t;
    QVERIFY(RichText::read(file.readAll(), t));
    // Pairs each tab stop with the block's text before its first tab. Multiplying by 15 turns
    // document units back into twips, so a position of 113.4 gives 1701.
    const auto tabsOf = [](const QTextDocument& d) {
        QList<std::pair<QString, int>> tabs;
        for (QTextBlock b = d.begin(); b.isValid(); b = b.next()) {
            for (const QTextOption::Tab& tab : b.blockFormat().tabPositions())
                tabs.append({b.text().section(u'\t', 0, 0), qRound(tab.position * 15)});
        }
        return tabs;
    };
    const QList<std::pair<QString, int>> expected {{QStringLiteral("Title:"), 1701},
                                                   {QStringLiteral("Address:"), 1701},
                                                   {QStringLiteral("Successful submissions:"), 3402},
                                                   {QStringLiteral("Failed submissions:"), 3402}};
    QCOMPARE(tabsOf(t), expected);
    // pageSetting returns the named page value in twips; 11906 by 16838 is the A4 page.
    QCOMPARE(RichText::pageSetting(t, "paperw"), 11906);
    QCOMPARE(RichText::pageSetting(t, "paperh"), 16838);
    for (const char* margin : {"margl", "margr", "margt", "margb"})
        QCOMPARE(RichText::pageSetting(t, margin), 1134);

    const QByteArray saved = RichText::write(t);
    // The writer must emit the page values as this exact run, in this order.
    QVERIFY2(saved.contains("\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt1134\\margb1134"),
             saved.constData());
    QTextDocument back;
    QVERIFY(RichText::read(saved, back));
    QCOMPARE(tabsOf(back), expected);
    QCOMPARE(RichText::pageSetting(back, "paperh"), 16838);
    // Kinds of tab stops other than left ones come back as well.
    const QByteArray kinds = kHead + "\\pard\\tqr\\tx2000\\tqc\\tx1000\\tx500 a\\tab b\\par}";
    QTextDocument k;
    QVERIFY(RichText::read(kinds, k));
    QTextDocument k2;
    // The tab stops are written and read a second time, so their kinds survive the writer as well
    // as the reader.
    QVERIFY(RichText::read(RichText::write(k), k2));
    // Tab stops come back ordered by position, not in the order they were written: left at 500,
    // centre at 1000, right at 2000.
    const QList<QTextOption::Tab> tabs = k2.begin().blockFormat().tabPositions();
    QCOMPARE(tabs.size(), 3);
    QCOMPARE(tabs.at(0).type, QTextOption::LeftTab);
    QCOMPARE(tabs.at(1).type, QTextOption::CenterTab);
    QCOMPARE(tabs.at(2).type, QTextOption::RightTab);
    QCOMPARE(qRound(tabs.at(2).position * 15), 2000);
    // A document without a page of its own is written without one.
    QVERIFY(!RichText::write(k2).contains("\\paperw"));
}

// Reading replaces the document, but it is no edit: nothing to undo, not modified,
// and the page of an earlier document does not stick.
void TestRichText::readingLeavesNothingToUndo()
{
    QTextDocument d;
    QTextCursor(&d).insertText(QStringLiteral("typed before"));
    // Typing has made an undo step, so the check after reading shows that read cleared it.
    QVERIFY(d.isUndoAvailable());
    QVERIFY(RichText::read(kHead + "\\paperw11906 {\\f0 first\\par second\\par third}}", d));
    QVERIFY(!d.isUndoAvailable());
    QVERIFY(!d.isModified());
    // Undo must stay enabled so that the user's later edits can still be undone.
    QVERIFY(d.isUndoRedoEnabled());
    QCOMPARE(d.toPlainText(), QStringLiteral("first\nsecond\nthird"));
    QVERIFY(RichText::read(kHead + "{\\f0 other}}", d));
    // The second source has no \paperw, so pageSetting gives 0 rather than the 11906 from the
    // first source.
    QCOMPARE(RichText::pageSetting(d, "paperw"), 0);
}

void TestRichText::notRichText()
{
    QTextDocument d;
    d.setPlainText(QStringLiteral("kept"));
    // Text before {\rtf makes read fail, and the document keeps its earlier content.
    QVERIFY(!RichText::read("plain text {\\rtf1 later}", d));
    QCOMPARE(d.toPlainText(), QStringLiteral("kept"));
    // A UTF-8 byte order mark, spaces and line breaks may come before {\rtf1.
    QVERIFY(RichText::isRichText("\xEF\xBB\xBF \r\n{\\rtf1}"));
    QVERIFY(!RichText::isRichText(""));
}

QTEST_MAIN(TestRichText)
#include "tst_RichText.moc"
