/*
 * Checks how MetaTagInsertion copies meta tags from a source file into a target page's head. The
 * source is either an mtg file, with one meta tag per line, or a page whose head tags are read and
 * rewritten in a fixed form, and isMetaTagFile decides which it is. insertMetaTags writes the tags
 * after the head start tag or after a character set declaration, keeping the page's line ends,
 * encoding and other bytes, while confirmAndInsert asks first. Each test writes its files into a
 * TestFolder, and ScriptedMessages records the shown texts and supplies the answers to questions.
 */
#include "core/metatags/MetaTagInsertion.h"
#include "core/platform/SdError.h"
#include "support/ScriptedMessages.h"
#include "support/TestFolder.h"

#include <QFile>
#include <QTest>

#include <QDir>

#include <csignal>

#include <sys/resource.h>

using Result = Messages::Result;

namespace {

// Two tags in mtg form, one per line with CRLF and author before robots; the expected pages show
// robots placed before author.
const QByteArray kAuthorRobots = "<META NAME=\"author\" CONTENT=\"A\">\r\n"
                                 "<META NAME=\"robots\" CONTENT=\"INDEX,FOLLOW\">\r\n";

} // namespace

class TestMetaTagInsertion : public QObject
{
    Q_OBJECT

private slots:
    void insert_data();
    void insert();
    void refusesWithoutHead_data();
    void refusesWithoutHead();
    void asksWhenTargetHasMetaTags();
    void regeneratesFromPage();
    void metaTagFileTest_data();
    void metaTagFileTest();
    void minifiedPageIsRead();
    void sourceWithoutMetaTags();
    void identicalFiles();
    void keepsUtf8BytesOutsideInsertedLines();
    void failedWriteLeavesTarget();
};

void TestMetaTagInsertion::insert_data()
{
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<QByteArray>("expected");

    // The block goes right after the head start tag's ">": a line end, then each tag followed by a
    // line end, then the page's own text. This is why "<head>\r\n" gains an empty line before
    // "<title>".
    QTest::newRow("head on its own line")
        << QByteArray("<html>\r\n<head>\r\n<title>T</title>\r\n</head>\r\n</html>\r\n")
        << QByteArray("<html>\r\n<head>\r\n<META NAME=\"robots\" CONTENT=\"INDEX,FOLLOW\">\r\n"
                      "<META NAME=\"author\" CONTENT=\"A\">\r\n\r\n<title>T</title>\r\n</head>\r\n</html>\r\n");
    // In an LF file the inserted lines end with LF too, and a head start tag followed directly by
    // other tags still gets the block right after it.
    QTest::newRow("head and end tag on one line, LF file")
        << QByteArray("<HTML><HEAD><TITLE>T</TITLE></HEAD>\n<BODY></BODY></HTML>\n")
        << QByteArray("<HTML><HEAD>\n<META NAME=\"robots\" CONTENT=\"INDEX,FOLLOW\">\n"
                      "<META NAME=\"author\" CONTENT=\"A\">\n<TITLE>T</TITLE></HEAD>\n<BODY></BODY></HTML>\n");
    // The ">" inside the quoted attribute value does not end the tag, so the block goes after the
    // tag's real end.
    QTest::newRow("head start tag with attributes")
        << QByteArray("<html>\n<head lang=\"en\" data-x='>'>\n<title>T</title>\n</head>\n</html>\n")
        << QByteArray("<html>\n<head lang=\"en\" data-x='>'>\n<META NAME=\"robots\" CONTENT=\"INDEX,FOLLOW\">\n"
                      "<META NAME=\"author\" CONTENT=\"A\">\n\n<title>T</title>\n</head>\n</html>\n");
    // Characters outside the basic plane before the head: positions still land on bytes.
    QTest::newRow("emoji and umlauts before the head")
        << QByteArray("<!-- \xF0\x9F\x8C\xB1 Gr\xC3\xBC\xC3\x9Fe -->\n<head data-x=\"\xE2\x82\xAC\">\n</head>\n")
        << QByteArray("<!-- \xF0\x9F\x8C\xB1 Gr\xC3\xBC\xC3\x9Fe -->\n<head data-x=\"\xE2\x82\xAC\">\n<META NAME=\"robots\" CONTENT=\"INDEX,FOLLOW\">\n"
                      "<META NAME=\"author\" CONTENT=\"A\">\n\n</head>\n");
    // The character set declaration stays the first thing in the head.
    QTest::newRow("after the charset declaration")
        << QByteArray("<html><head>\r\n  <meta charset=\"utf-8\">\r\n<title>T</title></head></html>\r\n")
        << QByteArray("<html><head>\r\n  <meta charset=\"utf-8\">\r\n<META NAME=\"robots\" CONTENT=\"INDEX,FOLLOW\">\r\n"
                      "<META NAME=\"author\" CONTENT=\"A\">\r\n\r\n<title>T</title></head></html>\r\n");
    // A file with no line end at all gets CRLF, and the block follows the content type declaration
    // rather than the head start tag.
    QTest::newRow("after an http-equiv content type")
        << QByteArray("<HEAD><META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=iso-8859-1\"></HEAD>")
        << QByteArray("<HEAD><META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=iso-8859-1\">\r\n"
                      "<META NAME=\"robots\" CONTENT=\"INDEX,FOLLOW\">\r\n<META NAME=\"author\" CONTENT=\"A\">\r\n</HEAD>");
}

void TestMetaTagInsertion::insert()
{
    QFETCH(QByteArray, target);
    QFETCH(QByteArray, expected);
    ScriptedMessages messages;
    TestFolder folder;
    const QString source = folder.write("tags.mtg", kAuthorRobots);
    const QString page = folder.write("page.htm", target);
    // Every row must succeed, produce exactly the expected bytes and show no message.
    QVERIFY(MetaTagInsertion::insertMetaTags(source, page));
    QCOMPARE(folder.read("page.htm"), expected);
    QVERIFY(messages.shown().isEmpty());
}

void TestMetaTagInsertion::refusesWithoutHead_data()
{
    QTest::addColumn<QByteArray>("target");
    // A head inside a comment does not count, and a head without an end tag is refused like a
    // missing one.
    QTest::newRow("head only in a comment") << QByteArray("<html><!-- <head></head> --><body></body></html>");
    QTest::newRow("no end tag") << QByteArray("<html><head><title>x</title></html>");
    QTest::newRow("no head") << QByteArray("<html><body></body></html>");
}

void TestMetaTagInsertion::refusesWithoutHead()
{
    QFETCH(QByteArray, target);
    ScriptedMessages messages;
    TestFolder folder;
    const QString source = folder.write("tags.mtg", kAuthorRobots);
    const QString page = folder.write("page.htm", target);
    // Each refusal leaves the page's bytes as they were and shows one message naming the page.
    QVERIFY(!MetaTagInsertion::insertMetaTags(source, page));
    QCOMPARE(folder.read("page.htm"), target);
    QCOMPARE(messages.texts(),
             QStringList { QStringLiteral("File %1 contains no valid HEAD section. Meta tags must be "
                                          "pasted into HEAD section. Check HTML syntax of the file!")
                               .arg(page) });
}

void TestMetaTagInsertion::asksWhenTargetHasMetaTags()
{
    TestFolder folder;
    const QString source = folder.write("tags.mtg", "<META NAME=\"keywords\" CONTENT=\"new \">\r\n");
    const QByteArray original = "<head>\r\n<meta name=\"keywords\" content=\"old\">\r\n</head>\r\n";
    const QString page = folder.write("page.htm", original);
    const QString question = QStringLiteral("Target file %1 already contains meta tags. Paste meta tags "
                                            "from %2 anyway? (Existing meta tags will not be "
                                            "overwritten.)")
                                 .arg(page, source);
    {
        ScriptedMessages messages;
        // With the answer No, nothing is written and the question is the only message.
        messages.answer(Result::No);
        QVERIFY(!MetaTagInsertion::insertMetaTags(source, page));
        QCOMPARE(messages.texts(), QStringList { question });
        QCOMPARE(folder.read("page.htm"), original);
    }
    {
        ScriptedMessages messages;
        // With Yes, the new tag goes in before the existing lower-case one, which stays, and the
        // value keeps its trailing space.
        messages.answer(Result::Yes);
        QVERIFY(MetaTagInsertion::insertMetaTags(source, page));
        QCOMPARE(folder.read("page.htm"),
                 QByteArray("<head>\r\n<META NAME=\"keywords\" CONTENT=\"new \">\r\n\r\n"
                            "<meta name=\"keywords\" content=\"old\">\r\n</head>\r\n"));
    }
}

void TestMetaTagInsertion::regeneratesFromPage()
{
    ScriptedMessages messages;
    TestFolder folder;
    // This source is a page, not an mtg file: its tags use reversed attribute order, single quotes
    // and no quotes, and they are read from its head.
    const QString source = folder.write("source.html",
                                        "<html><head>\r\n<meta content='Bob' name='AUTHOR'>\r\n"
                                        "<meta name=robots content=noindex,nofollow>\r\n</head></html>");
    const QString page = folder.write("page.htm", "<head>\r\n</head>\r\n");
    QVERIFY(MetaTagInsertion::insertMetaTags(source, page));
    // The tags read are written in a fixed form: the name in lower case ("AUTHOR" becomes
    // "author"), the robots value in capitals, and robots before author.
    QCOMPARE(folder.read("page.htm"),
             QByteArray("<head>\r\n<META NAME=\"robots\" CONTENT=\"NOINDEX,NOFOLLOW\">\r\n"
                        "<META NAME=\"author\" CONTENT=\"Bob\">\r\n\r\n</head>\r\n"));
}

void TestMetaTagInsertion::metaTagFileTest_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("metaTagFile");

    const QString author = QStringLiteral("<META NAME=\"author\" CONTENT=\"A\">");
    // A source counts as an mtg file when every line, once trimmed, is empty or exactly one NAME
    // meta tag; a list with no lines also counts.
    QTest::newRow("generated lines") << QStringList { author, QStringLiteral("<meta name=\"robots\" content=\"x\">") } << true;
    QTest::newRow("blank lines and indentation") << QStringList { QString(), "  " + author + " ", QString() } << true;
    QTest::newRow("no lines") << QStringList {} << true;
    // A "<" or ">" inside a quoted value does not break the tag.
    QTest::newRow("a value holding < and >") << QStringList { QStringLiteral("<META NAME=\"description\" CONTENT=\"a < b > c\">") } << true;
    // Any other tag or text on a line, a second tag, an HTTP-EQUIV tag or a line without a meta
    // tag makes the source a page instead.
    QTest::newRow("minified page") << QStringList { QStringLiteral("<html><head><meta name=\"a\" content=\"b\"></head></html>") } << false;
    QTest::newRow("meta tag followed by a title") << QStringList { author + QStringLiteral("<title>x</title>") } << false;
    QTest::newRow("two meta tags on one line") << QStringList { author + author } << false;
    QTest::newRow("meta tag and a comment") << QStringList { author + QStringLiteral("<!-- x -->") } << false;
    QTest::newRow("text after the tag") << QStringList { author + QStringLiteral(" body text") } << false;
    QTest::newRow("http-equiv") << QStringList { QStringLiteral("<META HTTP-EQUIV=\"refresh\" CONTENT=\"5\">") } << false;
    QTest::newRow("one line of a page among tags") << QStringList { author, QStringLiteral("<title>x</title>") } << false;
}

void TestMetaTagInsertion::metaTagFileTest()
{
    QFETCH(QStringList, lines);
    QFETCH(bool, metaTagFile);
    QCOMPARE(MetaTagInsertion::isMetaTagFile(lines), metaTagFile);
}

// A minified page holds its meta tags on one line with everything else: its meta tags
// are read and written again, never the page itself. (Its robots value "index, follow"
// is none of the four the reader knows, so no robots line comes back.)
void TestMetaTagInsertion::minifiedPageIsRead()
{
    ScriptedMessages messages;
    TestFolder folder;
    const QByteArray pageBytes = TestFolder::fixtureBytes(QStringLiteral("metatags/oneline.html"));
    // Requiring at most one line feed makes sure the fixture really is a one-line page, the case
    // this test is about.
    QVERIFY(pageBytes.count('\n') <= 1);
    const QString source = folder.write("source.html", pageBytes);
    const QString page = folder.write("page.htm", "<html>\r\n<head>\r\n<title>T</title>\r\n</head>\r\n</html>\r\n");
    QVERIFY(MetaTagInsertion::insertMetaTags(source, page));
    const QByteArray written = folder.read("page.htm");
    // If the title or body of the source page got into the target, QVERIFY2 prints the written
    // bytes.
    QVERIFY2(!written.contains("<title>Shop</title>") && !written.contains("<body>"), written.constData());
    QCOMPARE(written,
             QByteArray("<html>\r\n<head>\r\n"
                        "<META NAME=\"page-type\" CONTENT=\"Commercial\">\r\n"
                        "<META NAME=\"expires\" CONTENT=\"0\">\r\n"
                        "<META NAME=\"audience\" CONTENT=\"All\">\r\n"
                        "<META NAME=\"page-topic\" CONTENT=\"Chemicals\">\r\n"
                        "\r\n<title>T</title>\r\n</head>\r\n</html>\r\n"));

    // Without meta tags the same kind of page is refused and the target stays as it was.
    messages.clear();
    // Clearing the messages makes constLast the last text of this attempt only; this page has a
    // head, but its only meta tag is a charset declaration.
    const QString bare = folder.write("bare.html", "<html><head><title>x</title><meta charset=\"utf-8\"></head><body></body></html>");
    const QByteArray before = folder.read("page.htm");
    QVERIFY(!MetaTagInsertion::insertMetaTags(bare, page));
    QCOMPARE(messages.texts().constLast(),
             QStringLiteral("File %1 does not seem to be a valid mtg-file. Only mtg-files may be used!").arg(bare));
    QCOMPARE(folder.read("page.htm"), before);
}

void TestMetaTagInsertion::sourceWithoutMetaTags()
{
    ScriptedMessages messages;
    TestFolder folder;
    const QString source = folder.write("source.html", "<html><head><title>x</title></head></html>");
    const QByteArray original = "<head></head>";
    const QString page = folder.write("page.htm", original);
    QVERIFY(!MetaTagInsertion::insertMetaTags(source, page));
    // Two messages come in order: first that the head has no usable meta tags, then that the
    // source is not a valid mtg file.
    QCOMPARE(messages.texts(),
             (QStringList { "HEAD found, but HEAD does not contain any (correct or mandatory) meta tags "
                            "to be loaded!",
                            QStringLiteral("File %1 does not seem to be a valid mtg-file. Only mtg-files "
                                           "may be used!")
                                .arg(source) }));
    QCOMPARE(folder.read("page.htm"), original);
}

void TestMetaTagInsertion::identicalFiles()
{
    ScriptedMessages messages;
    TestFolder folder;
    const QString page = folder.write("page.htm", "<head></head>");
    // Identical paths are refused with a message before any question is asked.
    QVERIFY(!MetaTagInsertion::confirmAndInsert(page, page));
    QCOMPARE(messages.texts(), QStringList { "Source and target file must not be identical!" });

    messages.clear();
    const QString source = folder.write("tags.mtg", kAuthorRobots);
    messages.answer(Result::No);
    // Answering No to the confirmation leaves the page untouched.
    QVERIFY(!MetaTagInsertion::confirmAndInsert(source, page));
    QCOMPARE(messages.texts(),
             QStringList { QStringLiteral("Insert meta tags from file %1 into %2?").arg(source, page) });
    QCOMPARE(folder.read("page.htm"), QByteArray("<head></head>"));
}

void TestMetaTagInsertion::keepsUtf8BytesOutsideInsertedLines()
{
    ScriptedMessages messages;
    messages.answer(Result::No); // keep the special characters as they are
    TestFolder folder;
    // The source's author value holds ü and Ł in UTF-8.
    const QString source = folder.write("source.html",
                                        "<html>\n<meta name=\"author\" content=\"J\xC3\xBCrgen \xC5\x81\">\n</html>");
    // The page starts with a UTF-8 byte order mark, and its body mixes CRLF, LF and a lone CR.
    const QByteArray before = "\xEF\xBB\xBF<html>\n<head>";
    const QByteArray after = "\n<title>Gr\xC3\xBC\xC3\x9F" "e \xE2\x82\xAC \xF0\x9F\x8C\xB1</title>\n</head>\n"
                             "<body>\xC3\xA4\r\nmixed\rends</body>\n";
    const QString page = folder.write("page.htm", before + after);
    QVERIFY(MetaTagInsertion::insertMetaTags(source, page));
    // Only the inserted line is new: the mark, the characters outside the basic plane and the
    // mixed line ends come back byte for byte, and the inserted line ends in LF like the lines
    // around the head.
    QCOMPARE(folder.read("page.htm"),
             before + "\n<META NAME=\"author\" CONTENT=\"J\xC3\xBCrgen \xC5\x81\">\n" + after);

    // A Windows-1252 page gets Windows-1252 bytes, and references for what it cannot hold.
    messages.answer(Result::No);
    // The byte F6 is not valid UTF-8 here, so the page is taken as Windows-1252: ü is written as
    // FC, and Ł, which that set lacks, as &#321;. A second No is scripted for this insertion.
    const QByteArray latin = "<head>\r\n<title>K\xF6nig</title></head>\r\n";
    const QString latinPage = folder.write("latin.htm", latin);
    QVERIFY(MetaTagInsertion::insertMetaTags(source, latinPage));
    QCOMPARE(folder.read("latin.htm"),
             QByteArray("<head>\r\n<META NAME=\"author\" CONTENT=\"J\xFCrgen &#321;\">\r\n"
                        "\r\n<title>K\xF6nig</title></head>\r\n"));
}

void TestMetaTagInsertion::failedWriteLeavesTarget()
{
    ScriptedMessages messages;
    TestFolder folder;
    const QString source = folder.write("tags.mtg", kAuthorRobots);
    // The page is 219 bytes, under the 256-byte limit set below, while the page with both tags
    // added would come to about 300 bytes.
    const QByteArray original = "<head>\r\n" + QByteArray(200, 'x') + "\r\n</head>\r\n";
    const QString page = folder.write("page.htm", original);
    // A full disk, as far as this process is concerned: no file may grow beyond 256
    // bytes, so the new page cannot be written completely (also when run as root).
    rlimit old {};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &old), 0);
    // Ignoring SIGXFSZ makes a write past the limit fail with an error instead of ending the
    // process.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 256;
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
    bool thrown = false;
    try {
        MetaTagInsertion::insertMetaTags(source, page);
    } catch (const SdError&) {
        thrown = true;
    }
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    // The limit and the handler are restored before any check, because a failing QVERIFY returns
    // at once and would leave them set for the tests that follow.
    QVERIFY(thrown);
    // After the failed write the page is as it was, and the folder holds only the two files the
    // test wrote.
    QCOMPARE(folder.read("page.htm"), original);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files).size(), 2);
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, and the moc include is needed
// because the Q_OBJECT class is declared in this file.
QTEST_GUILESS_MAIN(TestMetaTagInsertion)
#include "tst_MetaTagInsertion.moc"
