/*
 * Tests site input validation: the fixed list of top-level domains, the URL and e-mail checks, the
 * per-character filters for key input, the title findings, and confirmTitle, which turns each
 * finding into a warning followed by a question. Table-driven slots feed one row at a time into
 * IsValidURL, IsValidEmail and checkTitle. ScriptedMessages supplies scripted answers and records
 * the texts shown.
 */
#include "core/details/SiteValidation.h"
#include "support/ScriptedMessages.h"

#include <QTest>

using namespace SiteValidation;
using Result = Messages::Result;

class TestSiteValidation : public QObject
{
    Q_OBJECT

private slots:
    void topLevelDomains();
    void url_data();
    void url();
    void email_data();
    void email();
    void keyFilters();
    void titleChecks_data();
    void titleChecks();
    void confirmTitleAsks();
};

// Pins the list's size and a few positions. A set built from the list is just as large, which
// proves no entry repeats.
void TestSiteValidation::topLevelDomains()
{
    const QStringList& domains = TopLevelDomains();
    QCOMPARE(domains.size(), 259);
    QCOMPARE(domains.first(), QStringLiteral("AC"));
    QCOMPARE(domains.at(3), QStringLiteral("AERO"));
    QCOMPARE(domains.last(), QStringLiteral("ZW"));
    QVERIFY(domains.contains("SHOP"));
    // GB is not on this list, yet URL and e-mail rows below accept .gb, so those checks do not
    // rest on this list alone.
    QVERIFY(!domains.contains("GB"));
    QCOMPARE(domains.indexOf("COM"), domains.indexOf("CO") + 1);
    QCOMPARE(QSet<QString>(domains.begin(), domains.end()).size(), 259);
}

void TestSiteValidation::url_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("valid");

    QTest::newRow("ordinary") << "http://www.example.de/" << true;
    QTest::newRow("12 characters") << "http://ab.de" << false;
    QTest::newRow("13 characters") << "http://abc.de" << true;
    QTest::newRow("13, unknown last label") << "http://abc.xq" << false;
    // A label that merely begins like a known domain is no domain.
    QTest::newRow("13, .co inside the host") << "http://a.cox.q" << false;
    QTest::newRow("co label, unknown end") << "http://www.shop.cool.zz/page" << false;
    QTest::newRow("www. removed before the test") << "http://www.cool.zz/page" << false;
    QTest::newRow("blanks are trimmed") << "  http://abc.de  " << true;
    QTest::newRow("no scheme") << "www.example.de/abc" << false;
    QTest::newRow("ftp") << "ftp://www.example.de" << false;
    QTest::newRow("upper-case scheme") << "HTTP://WWW.EXAMPLE.DE" << true;
    QTest::newRow("percent escape in the path") << "http://www.example.de/a%20b%C3%A4" << true;
    // A percent sign in the path needs two hex digits after it; in the host it is refused
    // outright.
    QTest::newRow("percent without two hex digits") << "http://www.example.de/a%2" << false;
    QTest::newRow("percent with other letters") << "http://www.example.de/a%zzb" << false;
    QTest::newRow("percent in the host") << "http://www.ex%41mple.de/" << false;
    // A "#" makes the whole URL invalid.
    QTest::newRow("hash") << "http://www.example.de/#top" << false;
    QTest::newRow("umlaut host") << "http://www.m\u00fcller.de" << true;
    QTest::newRow("tld only in path") << "http://localhost/x.de" << false;
    QTest::newRow("gb, a country on the list") << "http://www.example.gb" << true;
    QTest::newRow("https with query") << "https://shop.example.com/?a=1&b=2" << true;
    QTest::newRow("newer domain app") << "https://garden.app" << true;
    QTest::newRow("newer domain dev") << "https://tools.example.dev/docs" << true;
    QTest::newRow("newer domain xyz") << "http://shop.xyz/" << true;
    QTest::newRow("international name") << "http://b\u00fccher-m\u00fcller.de/" << true;
    QTest::newRow("international top-level domain") << "http://\u043f\u0440\u0438\u043c\u0435\u0440.\u0440\u0444" << true;
    QTest::newRow("ACE form") << "http://xn--bcher-kva.de/a" << true;
    QTest::newRow("port") << "http://www.example.de:8080/x" << true;
    QTest::newRow("query right after the host") << "http://example.com?a=1" << true;
    QTest::newRow("public suffix itself") << "http://www.co.uk" << true;
    QTest::newRow("only a public suffix") << "http://co.uk/abcdef" << false;
    QTest::newRow("unknown end after a known label") << "http://www.example.de.zz" << false;
    QTest::newRow("local name") << "http://intranet.local/x" << false;
}

void TestSiteValidation::url()
{
    QFETCH(QString, url);
    QFETCH(bool, valid);
    QCOMPARE(IsValidURL(url), valid);
}

void TestSiteValidation::email_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<bool>("valid");

    QTest::newRow("ordinary") << "info@example.de" << true;
    QTest::newRow("gb, a country on the list") << "info@example.gb" << true;
    QTest::newRow("newer domain") << "hello@garden.app" << true;
    QTest::newRow("unknown domain") << "hello@garden.zz" << false;
    QTest::newRow("uk accepted") << "info@example.co.uk" << true;
    QTest::newRow("digit at the end") << "info@example.d1" << false;
    QTest::newRow("6 characters") << "a@b.de" << false;
    QTest::newRow("7 characters") << "ab@c.de" << true;
    QTest::newRow("local part starts with a dot") << ".ab@example.de" << false;
    QTest::newRow("local part with plus") << "web.master+shop@example.org" << true;
    QTest::newRow("plus first") << "+shop@example.org" << false;
    QTest::newRow("local part with & - . _") << "a&b-c.d_e@example.de" << true;
    QTest::newRow("domain starts with a dot") << "abc@.example.de" << false;
    QTest::newRow("no dot in the domain") << "abc.def@example" << false;
    // A second "@" inside the domain part is accepted by this check.
    QTest::newRow("second @ in the domain") << "abc@ex@ample.de" << true;
    QTest::newRow("umlaut last, unknown tld") << "abc@example.d\u00fc" << false;
    QTest::newRow("upper case tld") << "ABC@EXAMPLE.COM" << true;
    QTest::newRow("blanks are trimmed") << " abc@example.de " << true;
}

void TestSiteValidation::email()
{
    QFETCH(QString, email);
    QFETCH(bool, valid);
    QCOMPARE(IsValidEmail(email), valid);
}

// Each character of the first string must pass the URL filter and each of the second must fail.
void TestSiteValidation::keyFilters()
{
    for (const char c : QByteArray("$%&+-./:=?_~09AZaz"))
        QVERIFY2(isUrlChar(QLatin1Char(c)), &c);
    for (const char c : QByteArray("#@ ,;\"<>"))
        QVERIFY2(!isUrlChar(QLatin1Char(c)), &c);
    // Some code points above ASCII pass the URL filter while the three checked below fail, so the
    // filter is no plain range test.
    QVERIFY(isUrlChar(QChar(223)) && isUrlChar(QChar(246)) && isUrlChar(QChar(248)) && isUrlChar(QChar(255)));
    // Letters and marks of every script, for international domain names.
    QVERIFY(isUrlChar(QChar(196)) && isUrlChar(QChar(0x0440)) && isUrlChar(QChar(0x4E2D)) && isUrlChar(QChar(0x0301)));
    QVERIFY(!isUrlChar(QChar(247)) && !isUrlChar(QChar(0xA0)) && !isUrlChar(QChar(0x2014)));

    for (const char c : QByteArray("&+-.09@AZ_az"))
        QVERIFY2(isEmailChar(QLatin1Char(c)), &c);
    for (const char c : QByteArray("/:$~ "))
        QVERIFY2(!isEmailChar(QLatin1Char(c)), &c);
    // Unlike the URL filter, the e-mail filter accepts "@" but refuses "/", ":", "$", "~" and
    // blanks; above ASCII it also takes some characters and refuses others.
    QVERIFY(isEmailChar(QChar(252)) && !isEmailChar(QChar(247)));

    QVERIFY(isAgeChar(QLatin1Char('0')) && isAgeChar(QLatin1Char('9')));
    // The age filter accepts '0' and '9' but refuses a minus sign and a code point beyond ASCII.
    QVERIFY(!isAgeChar(QLatin1Char('-')) && !isAgeChar(QChar(0x0663)));
}

// Capitals are flagged above 40 per cent (41 of 100 but not 40 of 100), yet the all-capital "ABCD"
// is not, so the share alone does not decide. A double hyphen, a slash and "*" count as special
// while a single hyphen does not. One exclamation mark passes; two in a row are flagged.
void TestSiteValidation::titleChecks_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("exclamation");
    QTest::addColumn<bool>("special");
    QTest::addColumn<bool>("capitals");

    QTest::newRow("nine of ten capitals") << "ABCDEFGHIj" << false << false << true;
    QTest::newRow("four capitals") << "ABCD" << false << false << false;
    QTest::newRow("41 per cent") << QString(41, u'A') + QString(59, u'a') << false << false << true;
    QTest::newRow("40 per cent") << QString(40, u'A') + QString(60, u'a') << false << false << false;
    QTest::newRow("two hyphens") << "Shop -- Garden" << false << true << false;
    QTest::newRow("one hyphen") << "Shop - Garden" << false << false << false;
    QTest::newRow("single exclamation") << "Shop!" << false << false << false;
    QTest::newRow("double exclamation") << "shop!! now" << true << false << false;
    QTest::newRow("slash") << "a/b" << false << true << false;
    QTest::newRow("everything") << "BUY!! *NOW*" << true << true << true;
}

void TestSiteValidation::titleChecks()
{
    QFETCH(QString, title);
    QFETCH(bool, exclamation);
    QFETCH(bool, special);
    QFETCH(bool, capitals);
    const TitleFindings findings = checkTitle(title);
    QCOMPARE(findings.repeatedExclamation, exclamation);
    QCOMPARE(findings.specialCharacters, special);
    QCOMPARE(findings.tooManyCapitals, capitals);
}

void TestSiteValidation::confirmTitleAsks()
{
    ScriptedMessages messages;
    // Answers are used in order, one per message: Ok for each warning and Yes or No for the
    // "continue" question that follows it.
    messages.answer({ Result::Ok, Result::Yes, Result::Ok, Result::No, Result::Ok, Result::Yes });
    // With all three findings, the six texts appear in this order, and the call returns true
    // although the second question was answered No.
    QVERIFY(confirmTitle(QStringLiteral("BUY!! *NOW*")));
    const QString cont = QStringLiteral("Do you wish to continue?");
    QCOMPARE(messages.texts(),
             (QStringList { "Avoid repeated exclamation marks. Most search services do not like them.", cont,
                            "Avoid special characters such as *, # or <. Most search services do not like "
                            "them.",
                            cont, "Avoid unnecessary capitals! Most search services do not like them.", cont }));
    messages.clear();
    // A title with no findings returns false without showing anything.
    QVERIFY(!confirmTitle(QStringLiteral("A quiet title")));
    QVERIFY(messages.shown().isEmpty());
}

QTEST_GUILESS_MAIN(TestSiteValidation)
#include "tst_SiteValidation.moc"
