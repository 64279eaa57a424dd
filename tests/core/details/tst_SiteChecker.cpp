/*
 * Tests the site checker in three layers. extractTitle picks the page title out of raw HTML.
 * readPage collects keywords, description and a refresh delay from the page's lines. check runs a
 * fetch through a supplied Fetcher, sets the caller's URL error flag and reports failures as
 * messages. ScriptedMessages and ScriptedWaitIndicator record what the user would see, so each
 * test can compare the message texts and how often the wait indicator appeared.
 */
#include "core/details/SiteChecker.h"
#include "core/platform/HttpClient.h"
#include "core/settings/TRegistryEintraege.h"
#include "support/HttpTestServer.h"
#include "support/ScriptedMessages.h"
#include "support/ScriptedWaitIndicator.h"

#include <QTest>

class TestSiteChecker : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before any slot, so the client is set up before the real fetcher in
    // failedThenSuccessfulRun sends a request.
    void initTestCase() { HttpClient::globalInit(); }
    void title_data();
    void title();
    void readsOnlyThePagesOwnTags();
    void emptyUrlFetchesNothing();
    void failedThenSuccessfulRun();
};

// When several titles occur, the last one counts. A tag that only starts with "title" is skipped,
// and an unclosed title runs to the end of the text. An opening tag cut off before its ">" gives
// an empty title.
void TestSiteChecker::title_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("title");
    QTest::newRow("plain") << "<html><head><title>Shop</title></head>" << "Shop";
    QTest::newRow("two titles, the last one counts") << "<TITLE>One</TITLE><title>Two</title>" << "Two";
    QTest::newRow("attribute on the tag") << "<title lang=\"en\">x</title>" << "x";
    QTest::newRow("id attribute") << "<title id=x>Foo</title>" << "Foo";
    QTest::newRow("another tag of the same start") << "<titles>No</titles><title>Yes</title>" << "Yes";
    QTest::newRow("not closed") << "<title>Open end" << "Open end";
    QTest::newRow("opening tag cut off") << "<title id=" << "";
    QTest::newRow("no title") << "<html></html>" << "";
    // The parser reads line breaks as browsers do: CR LF becomes LF.
    QTest::newRow("line break inside") << "<title>a\r\nb</title>" << "a\nb";
    // A drawing's title names the drawing, not the page.
    QTest::newRow("svg title in the body")
        << "<html><head><title>Garden Shop</title></head><body>"
           "<svg viewBox=\"0 0 8 8\"><title>Cart icon</title><circle r=\"4\"/></svg></body></html>"
        << "Garden Shop";
    // Comments and scripts hold no markup, so only the first title element counts here.
    QTest::newRow("title in a comment or a script")
        << "<title>Real</title><!-- <title>Old</title> --><script>x='<title>No</title>'</script>"
        << "Real";
    QTest::newRow("character reference") << "<title>Tom &amp; Jerry</title>" << "Tom & Jerry";
}

void TestSiteChecker::title()
{
    QFETCH(QString, page);
    QFETCH(QString, title);
    QCOMPARE(SiteChecker::extractTitle(page), title);
}

// Meta tags and refresh in a comment or a script belong to no page; character references
// of a value are resolved, except that a ">" stays "&gt;" and no longer ends the value.
void TestSiteChecker::readsOnlyThePagesOwnTags()
{
    ScriptedMessages messages;
    const SiteChecker::PageFacts facts = SiteChecker::readPage(
        { QStringLiteral("<html><head><!-- <meta name=\"keywords\" content=\"old, stale\"> -->"),
          QStringLiteral("<script>document.write('<meta http-equiv=\"refresh\" content=\"1\">')</script>"),
          QStringLiteral("<meta name=\"description\" content=\"Soil &amp; compost for 3 > 2 gardens\">"),
          QStringLiteral("<meta name=\"keywords\" content=\"soil, compost\"></head></html>") });
    QCOMPARE(facts.keywords, QStringLiteral("soil, compost"));
    QCOMPARE(facts.description, QStringLiteral("Soil & compost for 3 &gt; 2 gardens"));
    // -1 stands for no refresh found; the refresh written inside the script is ignored.
    QCOMPARE(facts.refreshDelay, -1);
}

void TestSiteChecker::emptyUrlFetchesNothing()
{
    ScriptedMessages messages;
    bool urlFehler = true;
    bool fetched = false;
    // The fetcher only records whether it was called; an empty URL must stop check before any
    // fetch.
    const auto facts = SiteChecker::check(QString(), urlFehler, [&fetched](const QString&, QStringList*) {
        fetched = true;
        return FetchURLResult {};
    });
    QVERIFY(!facts);
    QVERIFY(!fetched);
    // The flag was set to true beforehand and stays true.
    QVERIFY(urlFehler);
    QCOMPARE(messages.texts(),
             QStringList { "Enter website's URL in field 'URL' and click 'Check URL' again!" });
}

void TestSiteChecker::failedThenSuccessfulRun()
{
    HttpTestServer server;
    server.setReply("/", HttpTestServer::Reply::ok(
                             "<html><head><title>First</title><title>Garden Shop</title>\r\n"
                             "<meta name=\"keywords\" content=\"garden, tools\">\r\n"
                             "<meta name=\"description\" content=\"Tools.\"></head></html>"));
    TRegistryEintraege settings;
    ScriptedMessages messages;
    ScriptedWaitIndicator wait;
    const SiteChecker::Fetcher fetch = SiteChecker::defaultFetcher(settings);
    bool urlFehler = false;

    // The 404 makes check return nothing and set the error flag. The message joins its two parts
    // with a carriage return, and the wait indicator appears once for the single fetch.
    QVERIFY(!SiteChecker::check(server.url("/missing"), urlFehler, fetch));
    QVERIFY(urlFehler);
    QCOMPARE(messages.texts(), QStringList { "Data could not be retrieved!\rError code: 404 (Not Found)." });
    QCOMPARE(wait.showCount(), 1);

    // Clears the recorded texts, so the later check for no messages covers only the second run.
    messages.clear();
    const auto facts = SiteChecker::check(server.url("/"), urlFehler, fetch);
    QVERIFY(facts);
    // A successful run sets the flag back to false after the failed one left it true.
    QVERIFY(!urlFehler);
    // Of the two titles, the last one, "Garden Shop", is taken.
    QCOMPARE(facts->title, QStringLiteral("Garden Shop"));
    QCOMPARE(facts->keywords, QStringLiteral("garden, tools"));
    QCOMPARE(facts->description, QStringLiteral("Tools."));
    QCOMPARE(facts->refreshDelay, -1);
    QVERIFY(messages.shown().isEmpty());
}

QTEST_GUILESS_MAIN(TestSiteChecker)
#include "tst_SiteChecker.moc"
