// The IndexNow keys of the sites: which keys are accepted, how they are made, how a host
// is named, and how they live in sd.ini beside the other settings.

#include "core/platform/IniFile.h"
#include "core/settings/IndexNowKeys.h"
#include "core/settings/TRegistryEintraege.h"
#include "support/TestFolder.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

class TestIndexNowKeys : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keyValidation_data();
    void keyValidation();
    void generatedKeys();
    void hostOf_data();
    void hostOf();
    void keyLocation_data();
    void keyLocation();
    void setKeyRefusesBadInput();
    void storedInSdIni();
    void handEditedSectionIsFiltered();
};

void TestIndexNowKeys::keyValidation_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("valid");
    QTest::newRow("32 hex") << QStringLiteral("0123456789abcdef0123456789abcdef") << true;
    QTest::newRow("8 characters, the shortest") << QStringLiteral("abcdefgh") << true;
    QTest::newRow("7 characters") << QStringLiteral("abcdefg") << false;
    QTest::newRow("128 characters, the longest") << QString(128, u'a') << true;
    QTest::newRow("129 characters") << QString(129, u'a') << false;
    QTest::newRow("upper case and dash") << QStringLiteral("My-Key-2024-ABC") << true;
    QTest::newRow("only dashes") << QStringLiteral("--------") << true;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("underscore") << QStringLiteral("abcd_efgh") << false;
    QTest::newRow("blank inside") << QStringLiteral("abcd efgh") << false;
    QTest::newRow("trailing line break") << QStringLiteral("abcdefgh\n") << false;
    QTest::newRow("umlaut") << QStringLiteral("abcdefgü") << false;
    QTest::newRow("dot") << QStringLiteral("abcd.efgh") << false;
    QTest::newRow("slash") << QStringLiteral("abcd/efgh") << false;
    QTest::newRow("full-width digit") << QStringLiteral("abcdefg\uFF11") << false;
}

void TestIndexNowKeys::keyValidation()
{
    QFETCH(QString, key);
    QFETCH(bool, valid);
    QCOMPARE(IndexNowKeys::isValidKey(key), valid);
    // The documented rule ^[A-Za-z0-9-]{8,128}$, anchored for real: "$" alone would let
    // a final line break through.
    static const QRegularExpression rule(
        QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9-]{8,128}")));
    QCOMPARE(rule.match(key).hasMatch(), valid);
    // A refused key always comes with a reason, an accepted one never.
    QCOMPARE(IndexNowKeys::keyProblem(key).isEmpty(), valid);
}

void TestIndexNowKeys::generatedKeys()
{
    static const QRegularExpression hex32(QStringLiteral("^[0-9a-f]{32}$"));
    QSet<QString> seen;
    for (int i = 0; i < 200; ++i) {
        const QString key = IndexNowKeys::generateKey();
        QVERIFY2(hex32.match(key).hasMatch(), qPrintable(key));
        QVERIFY(IndexNowKeys::isValidKey(key));
        seen.insert(key);
    }
    QCOMPARE(seen.size(), 200);
}

void TestIndexNowKeys::hostOf_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("host");
    QTest::newRow("address") << QStringLiteral("https://www.example.com/shop?x=1#top") << QStringLiteral("www.example.com");
    QTest::newRow("upper case and port") << QStringLiteral("http://WWW.Example.COM:8080/") << QStringLiteral("www.example.com");
    QTest::newRow("bare host") << QStringLiteral("example.com") << QStringLiteral("example.com");
    QTest::newRow("www is another host") << QStringLiteral("https://example.com") << QStringLiteral("example.com");
    QTest::newRow("international name") << QStringLiteral("https://bücher.de/") << QStringLiteral("xn--bcher-kva.de");
    QTest::newRow("blanks around") << QStringLiteral("  example.org ") << QStringLiteral("example.org");
    // The request builder sends such addresses encoded; their host is the site's.
    QTest::newRow("blank in the path") << QStringLiteral("https://www.example.com/a page.html") << QStringLiteral("www.example.com");
    QTest::newRow("pipe and brace") << QStringLiteral("https://www.example.com/p|q{r}?s=t u") << QStringLiteral("www.example.com");
    QTest::newRow("blank in the host") << QStringLiteral("https://exa mple.com/") << QString();
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("no host") << QStringLiteral("https:///path") << QString();
    QTest::newRow("user info is no host") << QStringLiteral("a b@") << QString();
}

void TestIndexNowKeys::hostOf()
{
    QFETCH(QString, given);
    QFETCH(QString, host);
    QCOMPARE(IndexNowKeys::hostOf(given), host);
}

void TestIndexNowKeys::keyLocation_data()
{
    QTest::addColumn<QString>("location");
    QTest::addColumn<bool>("fits");
    QTest::newRow("none") << QString() << true;
    QTest::newRow("same host, below a folder") << QStringLiteral("https://www.example.com/keys/k1.txt") << true;
    QTest::newRow("same host, http") << QStringLiteral("http://www.example.com/k.TXT") << true;
    QTest::newRow("apex is another host") << QStringLiteral("https://example.com/k.txt") << false;
    QTest::newRow("another site") << QStringLiteral("https://cdn.other.net/k.txt") << false;
    QTest::newRow("not a text file") << QStringLiteral("https://www.example.com/k.html") << false;
    QTest::newRow("no scheme") << QStringLiteral("www.example.com/k.txt") << false;
    QTest::newRow("ftp") << QStringLiteral("ftp://www.example.com/k.txt") << false;
}

void TestIndexNowKeys::keyLocation()
{
    QFETCH(QString, location);
    QFETCH(bool, fits);
    QCOMPARE(IndexNowKeys::keyLocationProblem(QStringLiteral("www.example.com"), location).isEmpty(), fits);
    IndexNowKeys keys;
    QCOMPARE(keys.setKey(QStringLiteral("www.example.com"), QStringLiteral("abcdefgh12"), location), fits);
}

void TestIndexNowKeys::setKeyRefusesBadInput()
{
    IndexNowKeys keys;
    QVERIFY(keys.setKey(QStringLiteral("https://www.example.com/"), QStringLiteral("good-key-1")));
    const IndexNowKeys before = keys;
    QVERIFY(!keys.setKey(QStringLiteral("www.example.com"), QStringLiteral("bad key")));
    QVERIFY(!keys.setKey(QString(), QStringLiteral("good-key-2")));
    QVERIFY(keys == before);
    // A key belongs to its host: the apex and the www host are apart.
    QCOMPARE(keys.key(QStringLiteral("WWW.EXAMPLE.COM")), QStringLiteral("good-key-1"));
    QCOMPARE(keys.key(QStringLiteral("example.com")), QString());
}

void TestIndexNowKeys::storedInSdIni()
{
    TestFolder folder;
    // Another program's section and the settings' own keys must survive.
    folder.write(QStringLiteral("sd.ini"),
                 "[Other]\r\nkeep=1\r\n[Sdt]\r\nIDTimeOut=33\r\n");
    TRegistryEintraege settings(folder.path());
    QVERIFY(settings.load());
    QCOMPARE(settings.timeOut, 33);
    QVERIFY(settings.indexNowKeys.hosts().isEmpty());
    QVERIFY(settings.indexNowKeys.setKey(QStringLiteral("www.example.com"),
                                         QStringLiteral("0123456789abcdef0123456789abcdef")));
    QVERIFY(settings.indexNowKeys.setKey(QStringLiteral("blog.example.com"), QStringLiteral("Blog-Key-77"),
                                         QStringLiteral("https://blog.example.com/keys/Blog-Key-77.txt")));
    QVERIFY(settings.save());

    IniFile ini(settings.iniPath());
    QVERIFY(ini.load());
    QCOMPARE(ini.readString(QStringLiteral("Other"), QStringLiteral("keep")), QStringLiteral("1"));
    QCOMPARE(ini.readString(QStringLiteral("IndexNow"), QStringLiteral("www.example.com")),
             QStringLiteral("0123456789abcdef0123456789abcdef"));
    QCOMPARE(ini.readString(QStringLiteral("IndexNow"), QStringLiteral("blog.example.com@keyLocation")),
             QStringLiteral("https://blog.example.com/keys/Blog-Key-77.txt"));
    QVERIFY(!ini.hasKey(QStringLiteral("Sdt"), QStringLiteral("www.example.com")));

    TRegistryEintraege again(folder.path());
    QVERIFY(again.load());
    QVERIFY(again.indexNowKeys == settings.indexNowKeys);
    // Resetting the options keeps the keys: new keys would mean new key files.
    again.resetToDefaults(2);
    QVERIFY(again.indexNowKeys == settings.indexNowKeys);

    // A removed key leaves the file.
    again.indexNowKeys.remove(QStringLiteral("blog.example.com"));
    QVERIFY(again.save());
    QVERIFY(ini.load());
    QVERIFY(!ini.hasKey(QStringLiteral("IndexNow"), QStringLiteral("blog.example.com")));
    QVERIFY(!ini.hasKey(QStringLiteral("IndexNow"), QStringLiteral("blog.example.com@keyLocation")));
}

void TestIndexNowKeys::handEditedSectionIsFiltered()
{
    TestFolder folder;
    folder.write(QStringLiteral("sd.ini"),
                 "[IndexNow]\r\n"
                 "www.example.com=good-key-123\r\n"
                 "www.example.com@keyLocation=https://evil.example.net/k.txt\r\n"
                 "short.example.com=abc\r\n"
                 "WWW.Upper.COM=Upper-Key-1\r\n"
                 "bad host name=abcdefgh12\r\n");
    TRegistryEintraege settings(folder.path());
    QVERIFY(settings.load());
    QCOMPARE(settings.indexNowKeys.key(QStringLiteral("www.example.com")), QStringLiteral("good-key-123"));
    // A location off the host would send the engines elsewhere: dropped.
    QCOMPARE(settings.indexNowKeys.keyLocation(QStringLiteral("www.example.com")), QString());
    QVERIFY(!settings.indexNowKeys.contains(QStringLiteral("short.example.com")));
    QVERIFY(!settings.indexNowKeys.contains(QStringLiteral("bad host name")));
    // Host names are not case-sensitive.
    QCOMPARE(settings.indexNowKeys.key(QStringLiteral("www.upper.com")), QStringLiteral("Upper-Key-1"));
    QCOMPARE(settings.indexNowKeys.hosts(),
             (QStringList { QStringLiteral("www.example.com"), QStringLiteral("www.upper.com") }));
}

QTEST_GUILESS_MAIN(TestIndexNowKeys)
#include "tst_IndexNowKeys.moc"
