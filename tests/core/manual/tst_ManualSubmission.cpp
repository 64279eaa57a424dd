// The core of submitting by hand: the values a form is filled with, the page check's
// address comparison, the form scripts' answers, the service list files and the record
// of a submission.

#include "../services/ServiceFixture.h"
#include "core/manual/FormScripts.h"
#include "core/manual/ManualFields.h"
#include "core/manual/ManualSession.h"
#include "core/manual/ManualUrl.h"
#include "core/project/TProjektDetails.h"
#include "core/project/TSdProjectData.h"
#include "core/project/TStatusbericht.h"
#include "core/services/TDatenmodul.h"
#include "support/ScriptedMessages.h"
#include "support/TestFolder.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QTest>

using F = ServiceField;
using State = ManualSession::State;

namespace {

// Builds project details whose title holds an "&" and whose address has no scheme, so the tests
// can see whether values are passed on exactly as entered; details it never sets read back as
// empty.
TProjektDetails sampleDetails()
{
    TProjektDetails d;
    d.SetTitle(QStringLiteral("A & B"));
    d.SetURL(QStringLiteral("www.example.com"));
    d.SetDescriptionShort(QStringLiteral("Short"));
    d.SetKey(1, QStringLiteral("first key"));
    d.SetWebmasterEmail(QStringLiteral("web@example.com"));
    return d;
}

// Services 1 to 4; 3 and 4 are manual-only, so the manual view (mode 2) shows only them.
void createDatabase(const TestFolder& folder)
{
    QList<TServiceRecord> records;
    const QStringList names { QStringLiteral("Alpha"), QStringLiteral("Beta"),
                              QStringLiteral("Gamma"), QStringLiteral("Delta") };
    for (int i = 0; i < names.size(); ++i) {
        // The fourth value is 0 for the first two names and 1 for the rest: i = 0 gives service 1
        // "Alpha" with 0, and i = 3 gives service 4 "Delta" with 1.
        TServiceRecord r
            = ServiceFixture::record({ i + 1, names[i], QStringLiteral("S"), i >= 2 ? 1 : 0, 0, 1,
                                       16, QVariant(), QStringLiteral("DE") });
        r.setValue(F::ManuellURL, QStringLiteral("http://%1.test/add").arg(i + 1));
        records << r;
    }
    // All four records go into the folder's tables in one call, before any TDatenmodul opens that
    // folder.
    ServiceFixture::createRecords(folder.path(), records);
}

} // namespace

// Each slot is one test, and a slot ending in _data supplies the rows that QTest runs its namesake
// with.
class TestManualSubmission : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void manualDetailValue_data();
    void manualDetailValue();
    void fieldListGivesRepeatedNamesTheFirstValue();
    void samePage_data();
    void samePage();
    void scriptAnswers_data();
    void scriptAnswers();
    void scriptArgumentIsData();
    void listFileRoundTrip();
    void listFileReading();
    void listFileErrors();
    void flagSubmittedRecordsCodeZeroInBothReports();
    void flagSubmittedOutsideTheView();
    void flagSubmittedUnknownServiceChangesNothing();
    void markNotFound();
};

void TestManualSubmission::manualDetailValue_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("expected");
    // Each row pairs a detail number with the value ManualDetailValue should give for
    // sampleDetails; the numbers the details never set, and 99, are expected to give a null
    // QString rather than fail.
    QTest::newRow("title keeps its &") << 1 << QStringLiteral("A & B");
    QTest::newRow("address as entered") << 2 << QStringLiteral("www.example.com");
    QTest::newRow("category left empty") << 7 << QString();
    QTest::newRow("webmaster email") << 15 << QStringLiteral("web@example.com");
    QTest::newRow("first keyword") << 31 << QStringLiteral("first key");
    QTest::newRow("short description") << 46 << QStringLiteral("Short");
    QTest::newRow("key of the host") << 47 << QString();
    QTest::newRow("no such detail") << 99 << QString();
}

void TestManualSubmission::manualDetailValue()
{
    QFETCH(int, number);
    // QTEST reads the expected value from the "expected" column itself, so only the number needs
    // fetching.
    QTEST(ManualFields::ManualDetailValue(number, sampleDetails()), "expected");
}

void TestManualSubmission::fieldListGivesRepeatedNamesTheFirstValue()
{
    // Each pair names a form field as "name;rest" together with a detail number. The expected list
    // shows that only the part before ";" becomes the field name, and that a key without ";" gives
    // an empty name while its value is still filled in.
    const QList<TDatenmodul::FieldPair> pairs {
        { QStringLiteral("title;text"), 1 },
        { QStringLiteral("url;"), 2 },
        { QStringLiteral("title;other"), 46 },
        { QStringLiteral("nosemicolon"), 15 },
    };
    // The third entry asks for detail 46 but expects the title: a name seen before takes the value
    // of its first occurrence. The list keeps all four entries in input order and does not drop
    // the repeat.
    const QList<ManualFields::FormField> expected {
        { QStringLiteral("title"), QStringLiteral("A & B") },
        { QStringLiteral("url"), QStringLiteral("www.example.com") },
        { QStringLiteral("title"), QStringLiteral("A & B") },
        { QString(), QStringLiteral("web@example.com") },
    };
    QCOMPARE(ManualFields::BuildFieldList(pairs, sampleDetails()), expected);
}

void TestManualSubmission::samePage_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("same");
    // The true rows differ only in what normalising drops: an empty path becomes "/", and scheme
    // and host case, the default port 80 and "a/.." segments are ignored.
    QTest::newRow("bare host gets /") << "http://example.com/"
                                      << "http://example.com" << true;
    QTest::newRow("host in capitals") << "http://example.com/Add"
                                      << "HTTP://Example.COM/Add" << true;
    QTest::newRow("default port") << "http://example.com/a"
                                  << "http://example.com:80/a" << true;
    QTest::newRow("dot segments") << "https://example.com/b"
                                  << "https://example.com/a/../b" << true;
    // The false rows differ in path case, path, port or query; an empty expected address never
    // matches, not even about:blank.
    QTest::newRow("path case counts") << "http://example.com/add"
                                      << "http://example.com/Add" << false;
    QTest::newRow("redirected") << "http://example.com/other"
                                << "http://example.com/add" << false;
    QTest::newRow("other port") << "http://127.0.0.1:8081/"
                                << "http://127.0.0.1:8080/" << false;
    QTest::newRow("query differs") << "http://example.com/?a=1"
                                   << "http://example.com/?a=2" << false;
    QTest::newRow("no expected page") << "about:blank"
                                      << "" << false;
}

void TestManualSubmission::samePage()
{
    QFETCH(QString, current);
    QFETCH(QString, expected);
    QTEST(ManualUrl::samePage(current, expected), "same");
}

void TestManualSubmission::scriptAnswers_data()
{
    QTest::addColumn<QVariant>("returned");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("message");
    using O = FormScripts::Outcome;
    // A page answer is a JSON text whose "result" picks the outcome; only the error row expects
    // its "message" to be passed on.
    QTest::newRow("done") << QVariant(QStringLiteral(R"({"result":"done","message":""})"))
                          << int(O::Done) << "";
    QTest::newRow("no form") << QVariant(QStringLiteral(R"({"result":"noform"})")) << int(O::NoForm)
                             << "";
    QTest::newRow("not found") << QVariant(QStringLiteral(R"({"result":"notfound"})"))
                               << int(O::NotFound) << "";
    QTest::newRow("error") << QVariant(
        QStringLiteral(R"({"result":"error","message":"TypeError: x"})"))
                           << int(O::Error) << "TypeError: x";
    // Anything that is not a JSON object text, whether no value, plain text or a number, is
    // expected to become Error with the fixed text "no answer from the page".
    QTest::newRow("nothing returned") << QVariant() << int(O::Error) << "no answer from the page";
    QTest::newRow("not JSON") << QVariant(QStringLiteral("done")) << int(O::Error)
                              << "no answer from the page";
    QTest::newRow("a number") << QVariant(1) << int(O::Error) << "no answer from the page";
}

void TestManualSubmission::scriptAnswers()
{
    QFETCH(QVariant, returned);
    const FormScripts::Result result = FormScripts::parseResult(returned);
    // The outcome is compared as an int because the column holds it as an int.
    QTEST(int(result.outcome), "outcome");
    QTEST(result.message, "message");
}

void TestManualSubmission::scriptArgumentIsData()
{
    // What reaches a script is one JSON object that reads back as the same texts.
    const QString hostile = QStringLiteral("\"); alert(1); ('</script>\\ \u2028 \u2029 & ä");
    // The output may contain neither U+2028 nor U+2029 unescaped, and parsing it back with
    // QJsonDocument must give the input unchanged.
    const QString json = FormScripts::jsonArgument({ { QStringLiteral("value"), hostile } });
    QVERIFY(!json.contains(QChar(0x2028)));
    QVERIFY(!json.contains(QChar(0x2029)));
    QCOMPARE(
        QJsonDocument::fromJson(json.toUtf8()).object().value(QLatin1String("value")).toString(),
        hostile);
    // The script fillField builds must end by applying its function to exactly the jsonArgument of
    // form, field, value and choices, in that order, so all four inputs reach it as one argument
    // built the same way.
    const QString script = FormScripts::fillField(hostile, hostile, hostile, { hostile });
    QVERIFY(script.endsWith(QLatin1String("})(")
                            + FormScripts::jsonArgument({ { QStringLiteral("form"), hostile },
                                                          { QStringLiteral("field"), hostile },
                                                          { QStringLiteral("value"), hostile },
                                                          { QStringLiteral("choices"),
                                                            QStringList { hostile } } })
                            + QLatin1String(")")));
}

void TestManualSubmission::listFileRoundTrip()
{
    TestFolder folder;
    const QString path = folder.filePath(QStringLiteral("list.txt"));
    const QStringList names { QStringLiteral("Alpha"), QStringLiteral("Bücher & Co") };
    QString error;
    QVERIFY(ManualSession::saveList(path, names, &error));
    // The file is UTF-8 with an LF after every name, the last one included; the literal is split
    // after \xbc so that the "c" is not read as part of the hex escape.
    QCOMPARE(folder.read(QStringLiteral("list.txt")),
             QByteArray("Alpha\nB\xc3\xbc"
                        "cher & Co\n"));
    // Loading what was just saved must give back the same names in the same order.
    QCOMPARE(ManualSession::loadList(path, &error), std::optional<QStringList>(names));
}

void TestManualSubmission::listFileReading()
{
    TestFolder folder;
    // Windows-1252, blank lines, blanks at the ends, LF and CR LF mixed.
    const QString path = folder.write(QStringLiteral("old.txt"),
                                      QByteArray("  B\xfc"
                                                 "cher \r\n\r\nGamma\n\n"));
    QString error;
    QCOMPARE(ManualSession::loadList(path, &error),
             std::optional<QStringList>(
                 QStringList { QStringLiteral("Bücher"), QStringLiteral("Gamma") }));
    // A byte order mark twice over (an editor added one to a file that had one).
    QCOMPARE(ManualSession::parseList(QByteArray("\xef\xbb\xbf\xef\xbb\xbf"
                                                 "Alpha\r\n")),
             QStringList { QStringLiteral("Alpha") });
}

void TestManualSubmission::listFileErrors()
{
    TestFolder folder;
    QString error;
    // A missing file gives no list and a non-empty error text.
    QVERIFY(!ManualSession::loadList(folder.filePath(QStringLiteral("missing.txt")), &error));
    QVERIFY(!error.isEmpty());
    // Clearing the error first means the next check proves that saveList set it itself.
    error.clear();
    QVERIFY(!ManualSession::saveList(folder.filePath(QStringLiteral("no/such/folder/list.txt")),
                                     { QStringLiteral("A") }, &error));
    QVERIFY(!error.isEmpty());
}

void TestManualSubmission::flagSubmittedRecordsCodeZeroInBothReports()
{
    TestFolder folder;
    ScriptedMessages messages;
    createDatabase(folder);
    TDatenmodul data;
    QVERIFY(data.DataModuleCreate(folder.path()));
    // In this mode the view holds only Gamma and Delta, the same two names the session is given
    // below, so index 1 names Delta.
    data.SetSubmissionMode(2);
    TSdProjectData project;
    TStatusbericht run;
    // Clearing the changed flag first lets the later check prove that flagSubmitted set it.
    project.SetGeaendert(false);
    // A fixed date makes the exact comparisons in the reports and in the table possible.
    const double now = ServiceFixture::day(2026, 3, 4, 5, 6);

    ManualSession session;
    session.setServices({ QStringLiteral("Gamma"), QStringLiteral("Delta") });
    QVERIFY(session.flagSubmitted(1, data, project, run, now));

    // Only the flagged entry changes state; the other stays Open and the count is 1.
    QCOMPARE(session.entry(1).state, State::Submitted);
    QCOMPARE(session.entry(0).state, State::Open);
    QCOMPARE(session.submittedCount(), 1);
    QVERIFY(project.Geaendert());
    // The same entry must appear in both the project's own report and the run report.
    const TStatusbericht* reports[] = { &project.Status(), &run };
    for (const TStatusbericht* report : reports) {
        QCOMPARE(report->Count(), 1);
        const TStatusberichtItem& e = *report->Items(0);
        QCOMPARE(e.Suchdienst(), QStringLiteral("Delta"));
        QCOMPARE(e.Date(), now);
        // Error code 0 with "OK (manually)" records success, and the engine number 4 and the
        // address come from Delta's record in createDatabase.
        QCOMPARE(e.Details().Fehlercode(), 0);
        QCOMPARE(e.Details().Fehlermeldung(), QStringLiteral("OK (manually)"));
        QCOMPARE(e.Details().EngineNr(), 4);
        QCOMPARE(e.Details().URLAnmeldeseite(), QStringLiteral("http://4.test/add"));
        QVERIFY(e.Details().PfadAntwortSeite().isEmpty());
    }
    // Only Delta's last registration date is written; Gamma's stays null.
    QCOMPARE(data.recordByNr(4)->value(F::ZuletztRegistriert).toDouble(), now);
    QVERIFY(data.recordByNr(3)->value(F::ZuletztRegistriert).isNull());

    // The date is in the table, not only in memory.
    TDatenmodul reopened;
    // The first module closes its tables before a second one opens the same folder, so the date
    // read back must come from the stored tables.
    data.CloseServiceTables();
    QVERIFY(reopened.DataModuleCreate(folder.path()));
    QCOMPARE(reopened.recordByNr(4)->value(F::ZuletztRegistriert).toDouble(), now);
}

void TestManualSubmission::flagSubmittedOutsideTheView()
{
    // A loaded list can name a service the view does not show.
    TestFolder folder;
    ScriptedMessages messages;
    createDatabase(folder);
    TDatenmodul data;
    QVERIFY(data.DataModuleCreate(folder.path()));
    data.SetSubmissionMode(2);
    const int rows = data.rowCount();
    const QString filter = data.filterText();
    TSdProjectData project;
    TStatusbericht run;
    ManualSession session;
    // The name is given in lower case and service 1 is not in the manual view, yet it is found and
    // reported under its stored spelling "Alpha".
    session.setLoaded({ QStringLiteral("alpha") });
    QVERIFY(session.flagSubmitted(0, data, project, run, 45000.5));
    QCOMPARE(data.recordByNr(1)->value(F::ZuletztRegistriert).toDouble(), 45000.5);
    QCOMPARE(project.Status().Items(0)->Suchdienst(), QStringLiteral("Alpha"));
    // Flagging must leave the view's row count and filter as they were.
    QCOMPARE(data.rowCount(), rows);
    QCOMPARE(data.filterText(), filter);
}

void TestManualSubmission::flagSubmittedUnknownServiceChangesNothing()
{
    TestFolder folder;
    ScriptedMessages messages;
    createDatabase(folder);
    TDatenmodul data;
    QVERIFY(data.DataModuleCreate(folder.path()));
    TSdProjectData project;
    project.SetGeaendert(false);
    TStatusbericht run;
    ManualSession session;
    session.setServices({ QStringLiteral("Nobody") });
    // A name missing from the table and an index past the end of the list both return false;
    // flagSubmitted is called here without a date.
    QVERIFY(!session.flagSubmitted(0, data, project, run));
    QVERIFY(!session.flagSubmitted(5, data, project, run));
    // Neither failed call may add to either report, set the changed flag or change the entry's
    // state.
    QCOMPARE(project.Status().Count(), 0);
    QCOMPARE(run.Count(), 0);
    QVERIFY(!project.Geaendert());
    QCOMPARE(session.entry(0).state, State::Open);
}

void TestManualSubmission::markNotFound()
{
    TestFolder folder;
    ScriptedMessages messages;
    createDatabase(folder);
    TDatenmodul data;
    QVERIFY(data.DataModuleCreate(folder.path()));
    ManualSession session;
    session.setLoaded({ QStringLiteral("Beta"), QStringLiteral("Gone"), QStringLiteral("GAMMA") });
    // Loaded names are matched without regard to case, so GAMMA finds Gamma. Only "Gone", which
    // has no service, becomes NotFound, and the others keep the Unmarked state that loaded entries
    // start with.
    session.markNotFound(data);
    QCOMPARE(session.entry(0).state, State::Unmarked);
    QCOMPARE(session.entry(1).state, State::NotFound);
    QCOMPARE(session.entry(2).state, State::Unmarked);
    // Removing index 1 drops "Gone", and names() returns the rest in the spelling they were loaded
    // with.
    session.remove(1);
    QCOMPARE(session.names(), QStringList({ QStringLiteral("Beta"), QStringLiteral("GAMMA") }));
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication; the moc include is needed because
// the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestManualSubmission)
#include "tst_ManualSubmission.moc"
