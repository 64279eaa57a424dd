// The whole automatic road, judged by what a server receives: the default service
// database as the build makes it and a program folder seeds it, a project saved to a
// project file and opened again, every automatic service ticked through the data module,
// the headless run, and on the other side the request line, body and content type of
// every request, compared with the request the service's row describes.
//
// The expectations are written here from the rows themselves (read with plain SQL) and
// from the values this test gives the project, encoded by Qt's own percent-encoder: no
// code of the request builder or the data module decides what is expected.

#include "core/platform/HttpClient.h"
#include "core/platform/ProgramFolder.h"
#include "core/project/TSdProjectContainer.h"
#include "core/project/TSdProjectData.h"
#include "core/project/TStatusbericht.h"
#include "core/services/TDatenmodul.h"
#include "core/settings/TRegistryEintraege.h"
#include "core/submit/SubmissionJob.h"
#include "core/submit/SubmissionRun.h"
#include "support/HttpTestServer.h"
#include "support/ScriptedMessages.h"
#include "support/ScriptedWaitIndicator.h"
#include "support/TestFolder.h"

#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <algorithm>
#include <QUrl>

#include <map>

namespace {

// What a service's row says about its request.
struct Row
{
    qint32 nr = 0;
    QString name;
    QString methode;
    QString action;
    QString parameter1;
    QList<std::pair<QString, int>> fields; // stored name, detail number
    QList<std::pair<int, QString>> categories; // our number, the service's text
};

// The details of the test project: every character that a request can lose or split on.
const QString kTitle = QStringLiteral(" C# & Co = 100% + Grüße €\r\nsecond line ");
const QString kUrl = QStringLiteral("https://www.example.com/shop?x=1&y=ü#top");
const QString kShort = QStringLiteral("  Short: a&b=c #1 +2 50% ü € \nend  ");
const QString kLong = QStringLiteral("Long text\r\nline 2 & more = #tag + 5% über € ");
const QStringList kKeys { QStringLiteral(" café & bar "), QStringLiteral("C++"),
                          QStringLiteral("100%"), QStringLiteral("#hash"),
                          QStringLiteral("a=b"), QStringLiteral("€uro"),
                          QStringLiteral("line\nbreak") };
constexpr int kCategory = 5;
// The IndexNow key of the project's host and its key location, from the settings.
const QString kIndexNowKey = QStringLiteral("Wire-Key-0123456789");
const QString kKeyLocation = QStringLiteral("https://www.example.com/keys/Wire-Key-0123456789.txt");

// The value this test gave the project for detail number n, as the user typed it.
QString typedValue(int n, const QString& categoryText)
{
    switch (n) {
    case 1: return kTitle;
    case 2: return kUrl;
    case 3: return kKeys.join(QStringLiteral(", "));
    case 4: return kLong;
    case 5: return QStringLiteral("2");
    case 6: return QStringLiteral("3");
    case 7: return categoryText;
    case 8: return QStringLiteral("Jörg");
    case 9: return QStringLiteral("O'Neil & Söhne");
    case 10: return QStringLiteral("1");
    case 11: return QStringLiteral("Dr. / Prof.");
    case 12: return QStringLiteral("Müller & Co. KG");
    case 13: return QStringLiteral("info+shop@example.com");
    case 14: return QStringLiteral("p@ss w0rd%&=");
    case 15: case 29: return QStringLiteral("web+master@example.com");
    case 16: return QStringLiteral("Île-de-France");
    case 17: return QStringLiteral("-49");
    case 18: return QStringLiteral("Hauptstraße 1 #3");
    case 19: return QStringLiteral("12345");
    case 20: return QStringLiteral("Köln");
    case 21: return QStringLiteral("+49 (221) 123-45");
    case 22: return QStringLiteral("+49 221 99");
    case 23: return QStringLiteral("0170/123");
    case 24: return QStringLiteral("0800 1");
    case 25: return QStringLiteral("Brot; Brötchen & Kuchen");
    case 26: return QStringLiteral("42");
    case 28: return QStringLiteral("Jörg O'Neil & Söhne");
    case 30: return QStringLiteral("Ana María");
    case 46: return kShort;
    case 47: return kIndexNowKey;
    case 48: return kKeyLocation;
    default:
        if (n >= 31 && n <= 45)
            return n - 31 < kKeys.size() ? kKeys.at(n - 31) : QString();
        return QString();
    }
}

void fillDetails(TProjektDetails& d)
{
    d.SetTitle(kTitle);
    d.SetURL(kUrl);
    d.SetDescriptionShort(kShort);
    d.SetDescriptionLong(kLong);
    for (int k = 0; k < kKeys.size(); ++k)
        d.SetKey(k + 1, kKeys.at(k));
    d.SetLanguage(2);
    d.SetWebtype(3);
    d.SetCategory(kCategory);
    d.SetFirstname(QStringLiteral("Jörg"));
    d.SetLastname(QStringLiteral("O'Neil & Söhne"));
    d.SetGreeting(1);
    d.SetTitle_person(QStringLiteral("Dr. / Prof."));
    d.SetCompany(QStringLiteral("Müller & Co. KG"));
    d.SetGeneralEmail(QStringLiteral("info+shop@example.com"));
    d.SetPassword(QStringLiteral("p@ss w0rd%&="));
    d.SetWebmasterEmail(QStringLiteral("web+master@example.com"));
    d.SetState(QStringLiteral("Île-de-France"));
    d.SetCountry(-49);
    d.SetAddress(QStringLiteral("Hauptstraße 1 #3"));
    d.SetPostcode(QStringLiteral("12345"));
    d.SetCity(QStringLiteral("Köln"));
    d.SetPhone(QStringLiteral("+49 (221) 123-45"));
    d.SetFax(QStringLiteral("+49 221 99"));
    d.SetMobile(QStringLiteral("0170/123"));
    d.SetTollfree(QStringLiteral("0800 1"));
    d.SetProducts(QStringLiteral("Brot; Brötchen & Kuchen"));
    d.SetAge(42);
    d.SetFirstLastNameWebMaster(QStringLiteral("Ana María"));
}

// UTF-8, percent-encoded by Qt, hex in lower case: the form every name and value is sent
// in. The marks !*'() of a URI component stay as they are.
QByteArray encoded(const QString& text)
{
    QByteArray bytes = QUrl::toPercentEncoding(text, "!*'()");
    static const QRegularExpression hex(QStringLiteral("%[0-9A-F]{2}"));
    QString s = QString::fromLatin1(bytes);
    QRegularExpressionMatchIterator it = hex.globalMatch(s);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        s.replace(m.capturedStart(), 3, m.captured().toLower());
    }
    return s.toLatin1();
}

// Everything after scheme and host of an address: its path and query.
QString pathAndQuery(const QString& address)
{
    const qsizetype scheme = address.indexOf(QLatin1String("://"));
    const qsizetype slash = scheme < 0 ? -1 : address.indexOf(QLatin1Char('/'), scheme + 3);
    return slash < 0 ? QString() : address.mid(slash);
}

QList<Row> readRows(QSqlDatabase& db, const QString& where)
{
    QList<Row> rows;
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT Nr, Name, Methode, Action, Parameter1 FROM dba WHERE ")
                + where + QStringLiteral(" ORDER BY Nr")))
        qFatal("%s", qPrintable(q.lastError().text()));
    while (q.next()) {
        Row r;
        r.nr = q.value(0).toInt();
        r.name = q.value(1).toString();
        r.methode = q.value(2).toString();
        r.action = q.value(3).toString();
        r.parameter1 = q.value(4).toString();
        rows << r;
    }
    for (Row& r : rows) {
        QSqlQuery f(db);
        f.prepare(QStringLiteral("SELECT feldnameinengine, feldnrinvelkar FROM dbd WHERE EngineID = ? ORDER BY Pos"));
        f.addBindValue(r.nr);
        f.exec();
        while (f.next())
            r.fields.append({f.value(0).toString(), f.value(1).toInt()});
        QSqlQuery c(db);
        c.prepare(QStringLiteral("SELECT kategorienrinvelkar, kategorieinengine FROM dbc WHERE EngineID = ? ORDER BY Pos"));
        c.addBindValue(r.nr);
        c.exec();
        while (c.next())
            r.categories.append({c.value(0).toInt(), c.value(1).toString()});
    }
    return rows;
}

bool exec(QSqlDatabase& db, const QString& sql, const QVariantList& values = {})
{
    QSqlQuery q(db);
    q.prepare(sql);
    for (const QVariant& v : values)
        q.addBindValue(v);
    if (q.exec())
        return true;
    qWarning("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
    return false;
}

// The parameters the row's service is sent, as a server receives them.
QByteArray expectedQuery(const Row& r)
{
    QString category;
    for (const auto& [number, text] : r.categories) {
        if (number == kCategory) {
            category = text;
            break;
        }
    }
    QByteArray query;
    if (!r.parameter1.isEmpty())
        query = r.parameter1.toUtf8() + '&';
    for (qsizetype i = 0; i < r.fields.size(); ++i) {
        const QString& stored = r.fields.at(i).first;
        const QString name = stored.contains(QLatin1Char(';')) ? stored.section(QLatin1Char(';'), 0, 0) : QString();
        if (i > 0)
            query += '&';
        query += encoded(name) + '=' + encoded(typedValue(r.fields.at(i).second, category));
    }
    return query;
}

} // namespace

class TestSubmissionWire : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { HttpClient::globalInit(); }
    void encodedValuesByHand();
    void everyAutomaticServiceOnTheWire();
};

// The test's own encoder, checked against bytes written out by hand, so that the road
// below is judged by a known yardstick.
void TestSubmissionWire::encodedValuesByHand()
{
    QCOMPARE(encoded(kTitle), QByteArray("%20C%23%20%26%20Co%20%3d%20100%25%20%2b%20Gr%c3%bc%c3%9fe%20%e2%82%ac%0d%0asecond%20line%20"));
    QCOMPARE(encoded(kUrl), QByteArray("https%3a%2f%2fwww.example.com%2fshop%3fx%3d1%26y%3d%c3%bc%23top"));
    QCOMPARE(encoded(QStringLiteral("O'Neil (x)!*~")), QByteArray("O'Neil%20(x)!*~"));
}

void TestSubmissionWire::everyAutomaticServiceOnTheWire()
{
    ScriptedMessages messages;
    ScriptedWaitIndicator wait;
    TestFolder folder;
    HttpTestServer server;
    QVERIFY(server.isListening());

    // A program folder seeded from the defaults the build made, as at a first start.
    const QString defaults = QString::fromLocal8Bit(qgetenv("SENDORA_DEFAULTS_DIR"));
    QVERIFY2(QFile::exists(defaults + QStringLiteral("/DATEN/services.db")), qPrintable(defaults));
    QCOMPARE(ProgramFolder::seed(defaults, folder.path()), QStringList());
    const QString databasePath = folder.filePath(QStringLiteral("DATEN/services.db"));

    QList<Row> automatic;
    QList<Row> manual;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("wire"));
        db.setDatabaseName(databasePath);
        QVERIFY(db.open());
        automatic = readRows(db, QStringLiteral("NurManuell = 0"));
        manual = readRows(db, QStringLiteral("NurManuell <> 0 OR NurManuell IS NULL"));
        QVERIFY2(!automatic.isEmpty(), "the default database has no automatic service");

        // Each service of the copy answers on the local server, below a path of its own:
        // the address keeps its path and query. No row keeps an address elsewhere.
        for (const Row& r : automatic + manual) {
            QVERIFY(exec(db, QStringLiteral("UPDATE dba SET Action = ? WHERE Nr = ?"),
                         {server.url(QStringLiteral("/s%1").arg(r.nr) + pathAndQuery(r.action)), r.nr}));
        }
        // And each automatic service once more with the other method, so that both kinds
        // of request go out with every shipped form.
        QList<Row> twins;
        for (const Row& r : automatic) {
            Row t = r;
            t.nr = 900000 + r.nr;
            t.name = r.name.left(34) + QStringLiteral(" [twin]");
            t.methode = r.methode.toUpper() == QLatin1String("P") ? QStringLiteral("G") : QStringLiteral("P");
            QVERIFY(exec(db, QStringLiteral("CREATE TEMP TABLE twin AS SELECT * FROM dba WHERE Nr = ?"), {r.nr}));
            QVERIFY(exec(db, QStringLiteral("UPDATE twin SET Nr = ?, Name = ?, Methode = ?, Action = ?"),
                         {t.nr, t.name, t.methode, server.url(QStringLiteral("/s%1").arg(t.nr) + pathAndQuery(r.action))}));
            QVERIFY(exec(db, QStringLiteral("INSERT INTO dba SELECT * FROM twin")));
            QVERIFY(exec(db, QStringLiteral("DROP TABLE twin")));
            QVERIFY(exec(db, QStringLiteral("INSERT INTO dbd (EngineID, feldnameinengine, feldnrinvelkar) "
                                            "SELECT ?, feldnameinengine, feldnrinvelkar FROM dbd WHERE EngineID = ? ORDER BY Pos"),
                         {t.nr, r.nr}));
            QVERIFY(exec(db, QStringLiteral("INSERT INTO dbc (EngineID, kategorienrinvelkar, kategorieinengine) "
                                            "SELECT ?, kategorienrinvelkar, kategorieinengine FROM dbc WHERE EngineID = ? ORDER BY Pos"),
                         {t.nr, r.nr}));
            twins << t;
        }
        automatic << twins;
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("wire"));
    for (const Row& r : automatic)
        server.setReply(QByteArray("/s" + QByteArray::number(r.nr) + pathAndQuery(r.action).toUtf8()).split('?').first(),
                        HttpTestServer::Reply::withStatus(200, "OK", "<html>listed</html>"));

    // The project goes through its file, as the user's would.
    const QString projectFile = folder.filePath(QStringLiteral("site.sit"));
    {
        TSdProjectContainer saved;
        saved.SetFilename(projectFile);
        fillDetails(saved.AddProject()->ProjektDetails());
        saved.SaveProjects();
    }
    TSdProjectContainer opened(projectFile, true);
    QCOMPARE(opened.ProjectCount(), 1);
    TSdProjectData& project = *opened.Project(0);

    TRegistryEintraege settings;
    settings.resetToDefaults(1);
    settings.globAnzThreads = 4;
    settings.timeOut = 20;
    settings.stammHTML = folder.filePath(QStringLiteral("HTML"));
    settings.stammRTF = folder.filePath(QStringLiteral("Reports"));
    settings.pfadRTFSchablone = QString::fromLocal8Bit(qgetenv("SENDORA_SOURCE_DIR"))
        + QStringLiteral("/resources/templates/schablone.rtf");
    QVERIFY(settings.indexNowKeys.setKey(QStringLiteral("www.example.com"), kIndexNowKey, kKeyLocation));

    // Every IndexNow endpoint shares what it receives with the others, so a run sends to
    // one of them only: each goes out in a run of its own, the other services with the
    // first one.
    QList<qint32> indexNow;
    QList<qint32> others;
    for (const Row& r : automatic) {
        const bool needsKey = std::any_of(r.fields.cbegin(), r.fields.cend(),
                                          [](const auto& f) { return f.second == DetailNumber::kIndexNowKey; });
        (needsKey ? indexNow : others) << r.nr;
    }
    QList<QList<qint32>> rounds;
    for (qsizetype i = 0; i < indexNow.size(); ++i)
        rounds << (i == 0 ? others + QList<qint32> {indexNow.first()} : QList<qint32> {indexNow.at(i)});
    if (rounds.isEmpty())
        rounds << others;
    for (const QList<qint32>& round : std::as_const(rounds)) {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("wire"));
            db.setDatabaseName(databasePath);
            QVERIFY(db.open());
            QStringList numbers;
            for (qint32 nr : round)
                numbers << QString::number(nr);
            QVERIFY(exec(db, QStringLiteral("UPDATE dba SET Ausgewaehlt = CASE WHEN Nr IN (%1) THEN 1 ELSE 0 END")
                                 .arg(numbers.join(u','))));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("wire"));
        TDatenmodul data;
        QVERIFY(data.DataModuleCreate(folder.path()));
        data.SetSubmissionMode(1);
        TStatusbericht currentRun;
        SubmissionRun run(project, data, settings, currentRun, folder.path());
        QVERIFY(run.Execute());
        QCOMPARE(messages.texts(), QStringList());
        QVERIFY(run.UnsendableServices().isEmpty());

        // One result per service of the round, each a success.
        QCOMPARE(currentRun.Count(), round.size());
        for (int i = 0; i < currentRun.Count(); ++i)
            QVERIFY2(currentRun.Items(i)->Details().Fehlercode() == 200,
                     qPrintable(currentRun.Items(i)->Suchdienst() + QStringLiteral(": ")
                                + currentRun.Items(i)->Details().Fehlermeldung()));
    }

    // Exactly the requests the rows describe, and nothing for a manual service.
    const QList<HttpTestServer::Received> received = server.received();
    QCOMPARE(received.size(), automatic.size());
    for (const Row& r : automatic) {
        const QByteArray prefix = "/s" + QByteArray::number(r.nr) + '/';
        const QByteArray target = ("/s" + QString::number(r.nr) + pathAndQuery(r.action)).toUtf8();
        QList<HttpTestServer::Received> mine;
        for (const HttpTestServer::Received& got : received) {
            if (got.path.startsWith(prefix) || got.path == prefix.chopped(1))
                mine << got;
        }
        QVERIFY2(mine.size() == 1, qPrintable(r.name));
        const HttpTestServer::Received& got = mine.first();
        const QByteArray query = expectedQuery(r);
        if (r.methode.toUpper() == QLatin1String("G")) {
            const QByteArray separator = target.endsWith('?') || target.endsWith('&') ? ""
                : target.contains('?')                                   ? "&"
                                                                         : "?";
            QByteArray url = target + separator + query;
            url.replace(' ', "%20");
            QCOMPARE(got.method, QByteArray("GET"));
            QCOMPARE(got.path, url);
            QCOMPARE(got.body, QByteArray());
        } else {
            QCOMPARE(got.method, QByteArray("POST"));
            QCOMPARE(got.path, target);
            QCOMPARE(got.body, query);
            QCOMPARE(got.header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
        }
        // Every named field arrived with its name.
        for (const auto& [stored, number] : r.fields) {
            const QString name = stored.section(QLatin1Char(';'), 0, 0);
            if (stored.contains(QLatin1Char(';')) && !name.isEmpty())
                QVERIFY2(QByteArray(got.path + '&' + got.body).contains(QByteArray(encoded(name) + '=')), qPrintable(r.name + ": " + name));
        }
    }
    for (const Row& r : manual) {
        for (const HttpTestServer::Received& got : received)
            QVERIFY2(!got.path.startsWith(QByteArray("/s" + QByteArray::number(r.nr) + '/')), qPrintable(r.name));
    }
}

QTEST_GUILESS_MAIN(TestSubmissionWire)
#include "tst_SubmissionWire.moc"
