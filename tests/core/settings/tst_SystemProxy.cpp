#include "core/settings/SystemProxy.h"

#include <QTest>

class TestSystemProxy : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parse_data();
    void parse();
    void environment_data();
    void environment();
};

void TestSystemProxy::parse_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");

    QTest::newRow("address with port") << QStringLiteral("http://proxy.example:3128/") << true
                                       << QStringLiteral("http://proxy.example")
                                       << QStringLiteral("3128") << QString() << QString();
    // "www." is part of the host name and stays.
    QTest::newRow("host beginning with www") << QStringLiteral("http://www.proxy.example:8080")
                                             << true << QStringLiteral("http://www.proxy.example")
                                             << QStringLiteral("8080") << QString() << QString();
    QTest::newRow("no scheme") << QStringLiteral("cache.lan:8080") << true
                               << QStringLiteral("http://cache.lan") << QStringLiteral("8080")
                               << QString() << QString();
    QTest::newRow("no port: the scheme's")
        << QStringLiteral("http://cache.lan") << true << QStringLiteral("http://cache.lan")
        << QStringLiteral("80") << QString() << QString();
    QTest::newRow("credentials, encoded")
        << QStringLiteral("http://jo%40home:p%3Ass@10.0.0.1:3128") << true
        << QStringLiteral("http://10.0.0.1") << QStringLiteral("3128") << QStringLiteral("jo@home")
        << QStringLiteral("p:ss");
    QTest::newRow("IPv6") << QStringLiteral("http://[::1]:3128") << true
                          << QStringLiteral("http://[::1]") << QStringLiteral("3128") << QString()
                          << QString();
    QTest::newRow("socks") << QStringLiteral("socks5h://127.0.0.1") << true
                           << QStringLiteral("socks5h://127.0.0.1") << QStringLiteral("1080")
                           << QString() << QString();
    QTest::newRow("empty") << QString() << false << QString() << QString() << QString()
                           << QString();
    QTest::newRow("unknown scheme") << QStringLiteral("ftp://proxy:21") << false << QString()
                                    << QString() << QString() << QString();
    QTest::newRow("no host") << QStringLiteral("http://:3128") << false << QString() << QString()
                             << QString() << QString();
}

void TestSystemProxy::parse()
{
    QFETCH(QString, value);
    QFETCH(bool, found);
    const std::optional<SystemProxy> proxy = SystemProxy::parse(value);
    QCOMPARE(proxy.has_value(), found);
    if (!found)
        return;
    QTEST(proxy->host, "host");
    QTEST(proxy->port, "port");
    QTEST(proxy->user, "user");
    QTEST(proxy->password, "password");
}

void TestSystemProxy::environment_data()
{
    QTest::addColumn<QStringList>("variables"); // name=value
    QTest::addColumn<QString>("host"); // empty: none
    QTest::newRow("nothing set") << QStringList() << QString();
    QTest::newRow("lower-case http") << QStringList { QStringLiteral("http_proxy=http://a.lan:1") }
                                     << QStringLiteral("http://a.lan");
    QTest::newRow("http before https")
        << QStringList { QStringLiteral("HTTPS_PROXY=http://b.lan:2"),
                         QStringLiteral("http_proxy=http://a.lan:1") }
        << QStringLiteral("http://a.lan");
    QTest::newRow("only HTTPS_PROXY")
        << QStringList { QStringLiteral("HTTPS_PROXY=http://b.lan:2") }
        << QStringLiteral("http://b.lan");
    QTest::newRow("unusable first, usable next")
        << QStringList { QStringLiteral("http_proxy=ftp://x"), QStringLiteral("all_proxy=c.lan:3") }
        << QStringLiteral("http://c.lan");
    QTest::newRow("no_proxy=* means none")
        << QStringList { QStringLiteral("http_proxy=http://a.lan:1"), QStringLiteral("no_proxy=*") }
        << QString();
    QTest::newRow("a no_proxy list keeps the proxy")
        << QStringList { QStringLiteral("http_proxy=http://a.lan:1"),
                         QStringLiteral("no_proxy=localhost,127.0.0.1") }
        << QStringLiteral("http://a.lan");
}

void TestSystemProxy::environment()
{
    QFETCH(QStringList, variables);
    QFETCH(QString, host);
    QProcessEnvironment environment;
    for (const QString& variable : variables)
        environment.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    const std::optional<SystemProxy> proxy = SystemProxy::fromEnvironment(environment);
    QCOMPARE(proxy ? proxy->host : QString(), host);
}

QTEST_GUILESS_MAIN(TestSystemProxy)
#include "tst_SystemProxy.moc"
