// The robots.txt matcher: group choice, longest match, wildcards and anchors, and files
// that are not what they should be.
#include "core/evaluation/RobotsTxt.h"

#include <QTest>

class TestRobotsTxt : public QObject
{
    Q_OBJECT

private slots:
    void decide_data();
    void decide();
    void decidingRule();
    void sitemaps();
    void hugeFileStaysLinear();
};

namespace {

const QByteArray kShop = "# shop\r\n"
                         "User-agent: *\r\n"
                         "Disallow: /cart\r\n"
                         "Disallow: /*.pdf$\r\n"
                         "Allow: /cart/help\r\n"
                         "Disallow: /search?\r\n"
                         "\r\n"
                         "User-agent: Googlebot\r\n"
                         "User-agent: bingbot\r\n"
                         "Disallow: /private/\r\n"
                         "Allow: /private/press\r\n"
                         "Disallow: /*/draft\r\n"
                         "Disallow: /page\r\n"
                         "Allow: /page\r\n";

} // namespace

void TestRobotsTxt::decide_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("agent");
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<bool>("allowed");

    QTest::newRow("star group: plain disallow") << kShop << QByteArray("Slurp") << QByteArray("/cart/view") << false;
    QTest::newRow("star group: longer allow wins") << kShop << QByteArray("Slurp") << QByteArray("/cart/help/x") << true;
    QTest::newRow("star group: anchored wildcard") << kShop << QByteArray("Slurp") << QByteArray("/docs/a.pdf") << false;
    QTest::newRow("star group: anchor not at the end") << kShop << QByteArray("Slurp") << QByteArray("/docs/a.pdf?x=1") << true;
    QTest::newRow("star group: query") << kShop << QByteArray("Slurp") << QByteArray("/search?q=shoes") << false;
    QTest::newRow("star group: other path") << kShop << QByteArray("Slurp") << QByteArray("/shoes") << true;
    // A crawler with a group of its own ignores the "*" group entirely.
    QTest::newRow("own group ignores star rules") << kShop << QByteArray("Googlebot") << QByteArray("/cart/view") << true;
    // Agent tokens match regardless of case, and a full agent string with version and link still
    // selects the named group.
    QTest::newRow("own group, case of the token") << kShop << QByteArray("BINGBOT") << QByteArray("/private/a") << false;
    QTest::newRow("full user agent string") << kShop << QByteArray("Googlebot/2.1 (+http://www.google.com/bot.html)") << QByteArray("/private/a") << false;
    QTest::newRow("longest match: allow inside disallow") << kShop << QByteArray("Googlebot") << QByteArray("/private/press/2026") << true;
    QTest::newRow("wildcard in the middle") << kShop << QByteArray("Googlebot") << QByteArray("/blog/draft/1") << false;
    QTest::newRow("equal length: allow wins") << kShop << QByteArray("Googlebot") << QByteArray("/page") << true;
    // The robots.txt path itself stays allowed even under "Disallow: /".
    QTest::newRow("robots.txt itself") << QByteArray("User-agent: *\nDisallow: /\n") << QByteArray("x") << QByteArray("/robots.txt") << true;
    QTest::newRow("disallow all") << QByteArray("User-agent: *\nDisallow: /\n") << QByteArray("Googlebot") << QByteArray("/") << false;
    QTest::newRow("empty disallow allows all") << QByteArray("User-agent: *\nDisallow:\n") << QByteArray("Googlebot") << QByteArray("/x") << true;
    // A rule before the first User-agent line belongs to no group and is dropped, so "/y" meets no
    // rule.
    QTest::newRow("rules before any group count nowhere") << QByteArray("Disallow: /\nUser-agent: *\nAllow: /x\n") << QByteArray("a") << QByteArray("/y") << true;
    QTest::newRow("comment after a rule") << QByteArray("User-agent: * # all\nDisallow: /a # not this\n") << QByteArray("a") << QByteArray("/a/b") << false;
    // A lone CR ends a line, and blanks around keys and values are trimmed.
    QTest::newRow("LF, CR and blanks around") << QByteArray("User-agent:*\rDisallow :  /a  \r") << QByteArray("a") << QByteArray("/a") << false;
    QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBFUser-agent: *\nDisallow: /a\n") << QByteArray("a") << QByteArray("/a") << false;
    // Percent escapes compare with upper-case hex digits, and raw UTF-8 in a rule matches its
    // escaped form in the path.
    QTest::newRow("escapes compare in upper case") << QByteArray("User-agent: *\nDisallow: /%c3%a4\n") << QByteArray("a") << QByteArray("/%C3%A4x") << false;
    QTest::newRow("raw UTF-8 in the rule") << QByteArray("User-agent: *\nDisallow: /\xC3\xA4\n") << QByteArray("a") << QByteArray("/%C3%A4") << false;
    QTest::newRow("many stars") << QByteArray("User-agent: *\nDisallow: /*a*b*c*d$\n") << QByteArray("a") << QByteArray("/xaxbxcxd") << false;
    // Once the first piece consumes "ab", the anchored "b" needs later text, and "/ab" has none
    // left, so nothing matches.
    QTest::newRow("anchored piece cannot overlap") << QByteArray("User-agent: *\nDisallow: /*ab*b$\n") << QByteArray("a") << QByteArray("/ab") << true;
    // An agent line after rules opens a new group, so "a" gets only "/x". A Crawl-delay line does
    // not, so in the next row "a" and "b" share the "/y" rule.
    QTest::newRow("group started again after rules") << QByteArray("User-agent: a\nDisallow: /x\nUser-agent: b\nDisallow: /y\n") << QByteArray("a") << QByteArray("/y") << true;
    QTest::newRow("crawl-delay does not end a group") << QByteArray("User-agent: a\nCrawl-delay: 5\nUser-agent: b\nDisallow: /y\n") << QByteArray("a") << QByteArray("/y") << false;
    // With no file or only binary junk there are no usable rules, and every path is allowed.
    QTest::newRow("no file") << QByteArray() << QByteArray("a") << QByteArray("/") << true;
    QTest::newRow("binary junk") << QByteArray("\x00\xff\x01:\x02\n\x7f", 7) << QByteArray("a") << QByteArray("/") << true;
}

void TestRobotsTxt::decide()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, agent);
    QFETCH(QByteArray, path);
    QFETCH(bool, allowed);
    QCOMPARE(RobotsTxt::parse(file).check(agent, path).allowed, allowed);
}

void TestRobotsTxt::decidingRule()
{
    const RobotsTxt robots = RobotsTxt::parse(kShop);
    const RobotsTxt::Decision decision = robots.check("Googlebot", "/private/a");
    // The group comes back with its name lower-cased, not in the file's spelling.
    QCOMPARE(decision.group, QByteArray("googlebot"));
    QCOMPARE(decision.rule.line, 10);
    QCOMPARE(decision.rule.pattern, QByteArray("/private/"));
    const RobotsTxt::Decision star = robots.check("Slurp", "/cart");
    QCOMPARE(star.group, QByteArray("*"));
    QCOMPARE(star.rule.line, 3);
}

void TestRobotsTxt::sitemaps()
{
    // Sitemap keys match in any case, with or without a blank after the colon, and both are
    // collected in file order wherever they stand.
    const RobotsTxt robots = RobotsTxt::parse("Sitemap: https://example.com/a.xml\nUser-agent: *\n"
                                              "sitemap:https://example.com/b.xml\nDisallow: /x\n");
    QCOMPARE(robots.sitemaps(), (QList<QByteArray> { "https://example.com/a.xml", "https://example.com/b.xml" }));
    // A sitemap line between user agent lines does not split the group.
    QVERIFY(!robots.check("a", "/x").allowed);
}

// Half a megabyte of rules with many wildcards: one decision must stay a matter of
// the file's length, never of its combinations.
void TestRobotsTxt::hugeFileStaysLinear()
{
    // Repeats one rule until the file passes 500 KiB; every line falls into the single "*" group.
    QByteArray file = "User-agent: *\n";
    while (file.size() < 500 * 1024)
        file += "Disallow: /*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*b$\n";
    const RobotsTxt robots = RobotsTxt::parse(file);
    QVERIFY(robots.groupCount() == 1);
    // The path holds 4000 "a" characters and no "b", so no rule matches and the path is allowed.
    // Each rule's fifteen wildcards can be placed in an enormous number of ways over that path,
    // which a matcher that retries placements would have to try before failing.
    QVERIFY(robots.check("x", QByteArray("/" + QByteArray(4000, 'a'))).allowed);
}

QTEST_GUILESS_MAIN(TestRobotsTxt)
#include "tst_RobotsTxt.moc"
