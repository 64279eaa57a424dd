// The search-service database as the build makes it from data/: every address a user is
// sent to or a request goes to must be usable as it stands.

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QUrl>

namespace {

// Hosts that serve plain HTTP only; any other http:// address is a mistake, as the
// service serves https (or should be checked before it is shipped). Each entry says why.
const QStringList kPlainHttpOnly = {
    QStringLiteral("blo.gs"), // the documented ping interface (http://ping.blo.gs/)
    QStringLiteral("www.blo.gs"),
    QStringLiteral("ping.blo.gs"),
};

} // namespace

class TestDefaultData : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void addressesAreUsable();
};

void TestDefaultData::addressesAreUsable()
{
    const QString path = qEnvironmentVariable("SENDORA_DEFAULTS_DIR") + QStringLiteral("/DATEN/services.db");
    QVERIFY2(QFileInfo::exists(path), qPrintable(path));
    QStringList problems;
    int addresses = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("defaults"));
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        QVERIFY2(db.open(), qPrintable(db.lastError().text()));
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("SELECT Name, URL, ManuellURL, Action FROM dba ORDER BY Nr")));
        const QRegularExpression placeholder(QStringLiteral("[{}]|%7[bBdD]|<[^>]*>"));
        while (q.next()) {
            const QString name = q.value(0).toString();
            for (int column = 1; column <= 3; ++column) {
                const QString address = q.value(column).toString().trimmed();
                if (address.isEmpty())
                    continue;
                ++addresses;
                const QString where = name + QStringLiteral(": ") + address;
                // An unfilled placeholder sends the user to a page that does not exist.
                if (placeholder.match(address).hasMatch())
                    problems << where + QStringLiteral(" holds a placeholder");
                const QUrl url(address, QUrl::StrictMode);
                if (!url.isValid() || url.host().isEmpty())
                    problems << where + QStringLiteral(" is no valid address");
                else if (url.scheme() == QLatin1String("http") && !kPlainHttpOnly.contains(url.host()))
                    problems << where + QStringLiteral(" is http:// where the service serves https");
                else if (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))
                    problems << where + QStringLiteral(" is neither http nor https");
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("defaults"));
    QVERIFY(addresses > 20);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

QTEST_GUILESS_MAIN(TestDefaultData)
#include "tst_DefaultData.moc"
