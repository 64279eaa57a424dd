// The automatic submit command without windows: every way it can end, what it shows,
// where it leads the user, and what it leaves behind (ticks, reports, requests sent).

#include "../services/ServiceFixture.h"
#include "CompleteDetails.h"

#include "core/app/TGlobaleVariablen.h"
#include "core/platform/HttpClient.h"
#include "core/project/TSdProjectData.h"
#include "core/project/TStatusbericht.h"
#include "core/services/TDatenmodul.h"
#include "core/settings/TRegistryEintraege.h"
#include "core/submit/AutomaticSubmission.h"
#include "core/submit/IndexNow.h"
#include "core/submit/SubmissionJob.h"
#include "core/submit/SubmissionRun.h"
#include "support/HttpTestServer.h"
#include "support/ScriptedMessages.h"
#include "support/ScriptedWaitIndicator.h"
#include "support/TestFolder.h"

#include <QDir>
#include <QFile>
#include <QTest>

using F = ServiceField;
using D = TProjektDetails::Field;
using Outcome = AutomaticSubmission::Outcome;
using R = Messages::Result;

namespace {

// Records what the command asks of the windows; the progress window runs the run at
// once (or is left without a run).
class ScriptedHost final : public AutomaticSubmission::Host
{
public:
    // False makes runProgressWindow return without running, as if the window were left without
    // Start.
    bool startRun = true;
    // Each entry is the section and control that the command asked to show for a missing detail.
    QList<QPair<int, QString>> missing;
    int windows = 0;
    int refreshes = 0;
    int statusReports = 0;
    // Stays -1 unless a run happened inside the window.
    int failuresAfterRun = -1; // the run's failure count as the progress window shows it
    // Records whether the wait indicator was still shown when the progress window opened.
    // completedRun expects it hidden.
    bool waitVisibleAtWindow = false;
    ScriptedWaitIndicator* wait = nullptr;

    void showMissingDetail(DetailsSection section, QLatin1StringView control) override
    {
        missing.append({int(section), QString(control)});
    }
    // Runs the whole run synchronously inside the call and reports through the return value
    // whether it was started.
    bool runProgressWindow(SubmissionRun& run) override
    {
        ++windows;
        waitVisibleAtWindow = wait && wait->visible();
        if (startRun) {
            run.Run();
            failuresAfterRun = run.Failures();
        }
        return startRun;
    }
    void refreshView() override { ++refreshes; }
    void showStatusReport() override { ++statusReports; }
};


// Members are built in declaration order, so the constructor body can already use folder and
// server.
struct Fixture
{
    TestFolder folder;
    HttpTestServer server;
    TRegistryEintraege settings;
    TSdProjectData project;
    TStatusbericht currentRun;
    TDatenmodul data;
    ScriptedHost host;

    // Alpha and Beta are ticked automatic services, Gamma a ticked service without an
    // Action (it belongs in the manual list), Delta unticked. With indexNow, Epsilon is a
    // ticked service that needs the site's IndexNow key, which the site has not.
    explicit Fixture(bool tickAutomatic = true, bool indexNow = false)
    {
        QList<TServiceRecord> records;
        const struct
        {
            qint32 nr;
            const char* name;
            bool ticked;
            bool usable;
        } services[] = {{1, "Alpha", tickAutomatic, true},
                        {2, "Beta", tickAutomatic, true},
                        {3, "Gamma", true, false},
                        {4, "Delta", false, true},
                        {5, "Epsilon", indexNow, true}};
        for (const auto& s : services) {
            TServiceRecord r = ServiceFixture::record({s.nr, QString::fromLatin1(s.name), QStringLiteral("S"), 0,
                                                       s.ticked ? 1 : 0, 1, 16, QVariant(), QStringLiteral("DE")});
            // Gamma gets no Action, which makes it a ticked service that cannot go automatically.
            r.setValue(F::Action, s.usable ? server.url(QStringLiteral("/add")) : QString());
            r.setValue(F::Status, 0);
            r.setValue(F::Methode, QStringLiteral("G"));
            r.setValue(F::KostetGeld, 0);
            // Every service posts its own number, so the requests differ.
            r.setValue(F::Parameter1, QStringLiteral("id=%1").arg(s.nr));
            records << r;
        }
        // Each service asks for one detail through "url;". Only Epsilon also asks for the IndexNow
        // key, which the site details lack.
        ServiceFixture::createRecords(folder.path(), records, [](QSqlDatabase& db) {
            for (qint32 nr : {1, 2, 3, 4, 5})
                ServiceSchema::insertFieldPair(db, nr, QStringLiteral("url;"), 2);
            ServiceSchema::insertFieldPair(db, 5, QStringLiteral("key;"), DetailNumber::kIndexNowKey);
        });
        // Every request to /add succeeds, so a completed run sends exactly one request per
        // automatic service.
        server.setReply("/add", HttpTestServer::Reply::withStatus(200, "OK", "thanks"));
        settings.resetToDefaults(1);
        // Four threads lie inside the range that refusals checks (0, 25 and -1 are refused).
        settings.globAnzThreads = 4;
        settings.timeOut = 5;
        settings.stammHTML = folder.filePath(QStringLiteral("replies"));
        settings.stammRTF = folder.filePath(QStringLiteral("reports"));
        settings.pfadRTFSchablone = QString::fromLocal8Bit(qgetenv("SENDORA_SOURCE_DIR"))
            + QStringLiteral("/resources/templates/schablone.rtf");
        // Starts from details that pass the full check, so each test only has to break what it
        // checks.
        project.ProjektDetails() = completeDetails();
        project.ProjektDetails().SetURL(QStringLiteral("https://www.example.com/"));
    }

    bool open()
    {
        // Returns false if the data module cannot be created, so that QVERIFY(f.open()) stops the
        // test early.
        if (!data.DataModuleCreate(folder.path()))
            return false;
        data.SetSubmissionMode(1);
        return true;
    }

    // Returns the numbers of the ticked services in table order, used to prove a command left the
    // ticks alone.
    QList<qint32> ticked() const
    {
        QList<qint32> numbers;
        for (int i = 0; i < data.tableRowCount(); ++i) {
            if (data.tableRecord(i).boolean(F::Ausgewaehlt))
                numbers << data.tableRecord(i).nr();
        }
        return numbers;
    }
};

} // namespace

class TestAutomaticSubmission : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before any test, since every fixture starts an HTTP test server for the client.
    void initTestCase() { HttpClient::globalInit(); }
    void refusals_data();
    void refusals();
    void shortCheckOfTheAssistant();
    void addressErrorAnsweredYes();
    void cancelledAtTheQuestion();
    void unsendableNamedBeforeTheQuestion_data();
    void unsendableNamedBeforeTheQuestion();
    void nothingAutomaticTicked();
    void snapshotNotWritten();
    void completedRun();
    void windowLeftWithoutRun();
};

void TestAutomaticSubmission::refusals_data()
{
    QTest::addColumn<int>("threads");
    QTest::addColumn<bool>("urlError");
    QTest::addColumn<int>("emptyField");
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("emptyView");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("section");
    QTest::addColumn<QString>("control");
    // The rows show the order of the checks: the address error, threads and URL refuse before the
    // snapshot is written, while the empty view and missing details refuse after it.
    QTest::addColumn<bool>("snapshotWritten");

    const QString url = QStringLiteral("https://www.example.com/");
    const QString incomplete = QStringLiteral(
        "Complete all form fields in the details form before submission! Complete forms now.\r\r"
        "If you prefer to keep certain information private, Enter '---' in the respective field.");
    const QString threadText = QStringLiteral(
        "You have activated %1 threads! Activate 1 to 24 threads. Go to 'Tools/Program options'.)");

    // The only row that reaches a question. The No answered in refusals refuses it.
    QTest::newRow("address error, No") << 4 << true << -1 << url << false
                                       << "Current URL could not be accessed during last test. Continue submission?"
                                       << 0 << QString() << false;
    QTest::newRow("threads 0") << 0 << false << -1 << url << false << threadText.arg(0) << 0 << QString() << false;
    QTest::newRow("threads 25") << 25 << false << -1 << url << false << threadText.arg(25) << 0 << QString() << false;
    QTest::newRow("threads -1") << -1 << false << -1 << url << false << threadText.arg(-1) << 0 << QString() << false;
    // An address without "://" leads to the URL field of section 1.
    QTest::newRow("address without ://") << 4 << false << -1 << QStringLiteral("www.example.com") << false
                                         << "Entered URL is invalid. Enter URL in format 'http://www.example.com'."
                                         << 1 << "URLEdit" << false;
    QTest::newRow("empty view") << 4 << false << -1 << url << true
                                << "Select at least one search service before submission!" << 0 << QString() << true;
    // The detail rows group their sections as 1 for website, 2 for person, 3 for webmaster and 4
    // for company.
    QTest::newRow("website: title") << 4 << false << int(D::Title) << url << false << incomplete << 1 << "TitleEdit" << true;
    QTest::newRow("website: keywords") << 4 << false << int(D::AKeywords) << url << false << incomplete << 1
                                       << "KeywordsMemo" << true;
    QTest::newRow("person: last name") << 4 << false << int(D::Lastname) << url << false << incomplete << 2
                                       << "LastNameEdit" << true;
    QTest::newRow("webmaster: e-mail") << 4 << false << int(D::WebmasterEmail) << url << false << incomplete << 3
                                       << "WebmasterEmailEdit" << true;
    QTest::newRow("company: city") << 4 << false << int(D::City) << url << false << incomplete << 4 << "CityEdit"
                                   << true;
    QTest::newRow("company: products") << 4 << false << int(D::products) << url << false << incomplete << 4
                                       << "productsEdit" << true;
}

// Every refusal shows its one message, leads to the missing detail where there is one,
// sends nothing, changes no tick and leaves the wait window hidden.
void TestAutomaticSubmission::refusals()
{
    QFETCH(int, threads);
    QFETCH(bool, urlError);
    QFETCH(int, emptyField);
    QFETCH(QString, url);
    QFETCH(bool, emptyView);
    QFETCH(QString, message);
    QFETCH(int, section);
    QFETCH(QString, control);
    QFETCH(bool, snapshotWritten);

    ScriptedMessages messages;
    // Only the address-error question uses this answer. The other rows show a single notice.
    messages.answer(R::No);
    ScriptedWaitIndicator wait;
    Fixture f;
    f.settings.globAnzThreads = threads;
    f.project.SetURLFehler(urlError);
    f.project.ProjektDetails().SetURL(url);
    if (emptyField >= 0)
        f.project.ProjektDetails().SetText(D(emptyField), QString());
    QVERIFY(f.open());
    if (emptyView) {
        // No service has number 99, so the view is empty while services stay ticked.
        f.data.setUserFilterExpression(QStringLiteral("Nr = 99"));
        f.data.SetViewFlags(TDatenmodul::UserFilter);
    }
    const QList<qint32> ticksBefore = f.ticked();
    // Checked as the only entry at the end, so a refusal leaves the current run's report
    // untouched.
    f.currentRun.Add()->SetSuchdienst(QStringLiteral("Previous run"));

    AutomaticSubmission command(f.project, f.data, f.settings, f.currentRun, f.folder.path(), f.host);
    QCOMPARE(command.execute(false), Outcome::Refused);

    QCOMPARE(messages.texts(), QStringList {message});
    if (section) {
        QCOMPARE(f.host.missing.size(), 1);
        QCOMPARE(f.host.missing.first().first, section);
        QCOMPARE(f.host.missing.first().second, control);
    } else {
        QVERIFY(f.host.missing.isEmpty());
    }
    QCOMPARE(f.host.windows, 0);
    QCOMPARE(f.server.requestCount(), 0);
    QCOMPARE(f.ticked(), ticksBefore);
    QCOMPARE(f.currentRun.Count(), 1);
    QCOMPARE(f.project.Status().Count(), 0);
    QVERIFY(!wait.visible());
    QCOMPARE(QFile::exists(f.data.snapshotPath()), snapshotWritten);
    // Nothing was moved to the manual list by a refused command.
    QVERIFY(!f.data.recordByNr(3)->boolean(F::NurManuell));
}

// Started from the assistant, the details that only the full check asks for may be
// missing; the ones the short check asks for may not, with the assistant's text.
void TestAutomaticSubmission::shortCheckOfTheAssistant()
{
    ScriptedMessages messages;
    ScriptedWaitIndicator wait;
    Fixture f;
    QVERIFY(f.open());
    // Keywords, products and first name are emptied. Only the first name is reported, so the short
    // check does not ask for the other two.
    f.project.ProjektDetails().SetAKeywords(QString());
    f.project.ProjektDetails().SetText(D::products, QString());
    f.project.ProjektDetails().SetText(D::Firstname, QString());
    AutomaticSubmission command(f.project, f.data, f.settings, f.currentRun, f.folder.path(), f.host);
    QCOMPARE(command.execute(true), Outcome::Refused);
    QCOMPARE(messages.texts(),
             QStringList {QStringLiteral("Fill in every field of the assistant before the submission can start.\r\r"
                                         "If you prefer to keep certain information private, Enter '---' in "
                                         "the respective field.")});
    QCOMPARE(f.host.missing, (QList<QPair<int, QString>> {{2, QStringLiteral("FirstNameEdit")}}));

    messages.clear();
    f.host.missing.clear();
    f.project.ProjektDetails().SetText(D::Firstname, QStringLiteral("Ann"));
    messages.answer(R::Ok);
    // The same command object is executed again after the fix. Here the Ok answers the selection
    // question, and Alpha and Beta are sent.
    QCOMPARE(command.execute(true), Outcome::Completed);
    QVERIFY(f.host.missing.isEmpty());
    QCOMPARE(f.server.requestCount(), 2);
}

void TestAutomaticSubmission::addressErrorAnsweredYes()
{
    ScriptedMessages messages;
    // Yes answers the address question and Ok answers the selection question that follows it.
    messages.answer({R::Yes, R::Ok});
    ScriptedWaitIndicator wait;
    Fixture f;
    f.project.SetURLFehler(true);
    QVERIFY(f.open());
    AutomaticSubmission command(f.project, f.data, f.settings, f.currentRun, f.folder.path(), f.host);
    QCOMPARE(command.execute(false), Outcome::Completed);
    QCOMPARE(messages.texts().size(), 2);
    QCOMPARE(f.server.requestCount(), 2);
}

// Cancel at "You have selected ...": nothing is sent, the ticks stay, the service that
// cannot go automatically is in the manual list all the same.
void TestAutomaticSubmission::cancelledAtTheQuestion()
{
    ScriptedMessages messages;
    messages.answer(R::Cancel);
    ScriptedWaitIndicator wait;
    Fixture f;
    QVERIFY(f.open());
    const QList<qint32> ticksBefore = f.ticked();
    AutomaticSubmission command(f.project, f.data, f.settings, f.currentRun, f.folder.path(), f.host);
    QCOMPARE(command.execute(false), Outcome::Cancelled);
    QCOMPARE(messages.shown().size(), 1);
    // The selection question counts only Alpha and Beta. Gamma is ticked but was marked for the
    // manual list before the question was asked.
    QCOMPARE(messages.shown().first().kind, Messages::Kind::Information);
    QCOMPARE(messages.shown().first().buttons, Messages::Buttons::OkCancel);
    QCOMPARE(messages.texts().first(),
             QStringLiteral("You have selected 2 search service(s) for submission.\r\rMake sure you are "
                            "connected to the Internet! If you are not connected, connect now and then "
                            "click 'OK'."));
    QCOMPARE(f.host.windows, 0);
    QCOMPARE(f.server.requestCount(), 0);
    QCOMPARE(f.ticked(), ticksBefore);
    QVERIFY(f.data.recordByNr(3)->boolean(F::NurManuell));
    QVERIFY(!wait.visible());
    // The view is refreshed at least once, after the manual-list marking.
    QVERIFY(f.host.refreshes >= 1);
}

void TestAutomaticSubmission::unsendableNamedBeforeTheQuestion_data()
{
    QTest::addColumn<R>("answer");
    QTest::newRow("cancelled") << R::Cancel;
    QTest::newRow("sent") << R::Ok;
}

// A ticked IndexNow service without a key for the site's host is no job: it is named
// before the question, not counted in it, and recorded nowhere. Cancel records nothing
// at all and leaves the last run's report as it was.
void TestAutomaticSubmission::unsendableNamedBeforeTheQuestion()
{
    QFETCH(R, answer);
    ScriptedMessages messages;
    // Ok acknowledges the warning about the unsendable service, and the second answer is for the
    // selection question.
    messages.answer({R::Ok, answer});
    ScriptedWaitIndicator wait;
    Fixture f(true, true);
    QVERIFY(f.open());
    // Cleared so that the test can tell whether this command wrote a report.
    GlobaleVariablen.LastRTFReportPath.clear();
    f.currentRun.Add()->SetSuchdienst(QStringLiteral("Previous run"));
    AutomaticSubmission command(f.project, f.data, f.settings, f.currentRun, f.folder.path(), f.host);
    QCOMPARE(command.execute(false), answer == R::Ok ? Outcome::Completed : Outcome::Cancelled);

    QVERIFY(messages.shown().size() >= 2);
    QCOMPARE(messages.shown().at(0).kind, Messages::Kind::Warning);
    QCOMPARE(messages.texts().at(0),
             QStringLiteral("These search services cannot be sent and are left out:\r\rEpsilon: ")
                 + IndexNow::NoKeyText(QStringLiteral("www.example.com")));
    QVERIFY2(messages.texts().at(1).startsWith(
                 QStringLiteral("You have selected 2 search service(s) for submission.")),
             qPrintable(messages.texts().at(1)));

    QStringList current;
    for (int i = 0; i < f.currentRun.Count(); ++i)
        current << f.currentRun.Items(i)->Suchdienst();
    QStringList project;
    for (int i = 0; i < f.project.Status().Count(); ++i)
        project << f.project.Status().Items(i)->Suchdienst();
    if (answer == R::Cancel) {
        QCOMPARE(f.server.requestCount(), 0);
        QCOMPARE(current, QStringList { QStringLiteral("Previous run") });
        QCOMPARE(project, QStringList());
        QVERIFY(!f.project.Geaendert());
        QVERIFY(GlobaleVariablen.LastRTFReportPath.isEmpty());
    } else {
        QCOMPARE(f.server.requestCount(), 2);
        current.sort();
        project.sort();
        // "Previous run" is gone, so a completed run replaces the current run's entries. The lists
        // are sorted, so only the set of names is compared.
        QCOMPARE(current, (QStringList { QStringLiteral("Alpha"), QStringLiteral("Beta") }));
        QCOMPARE(project, current);
        // The progress window's failures: none, the unsendable service is no job.
        QCOMPARE(f.host.failuresAfterRun, 0);
        // No further message follows a completed run.
        QCOMPARE(messages.texts().size(), 2);
    }
}

void TestAutomaticSubmission::nothingAutomaticTicked()
{
    ScriptedMessages messages;
    ScriptedWaitIndicator wait;
    // Without the automatic ticks only Gamma is ticked, and it has no Action.
    Fixture f(false);
    QVERIFY(f.open());
    f.currentRun.Add()->SetSuchdienst(QStringLiteral("Previous run"));
    AutomaticSubmission command(f.project, f.data, f.settings, f.currentRun, f.folder.path(), f.host);
    QCOMPARE(command.execute(false), Outcome::NothingToSend);
    QCOMPARE(messages.texts(), QStringList {QStringLiteral("No search service for automatic submission selected!")});
    // The wait indicator was given the reset text during the command and is hidden again
    // afterwards.
    QCOMPARE(wait.text(), QStringLiteral("Resetting search service database. Please wait ..."));
    QVERIFY(!wait.visible());
    QCOMPARE(f.host.windows, 0);
    // Gamma keeps its tick even though nothing was sent.
    QCOMPARE(f.ticked(), QList<qint32> {3});
    QCOMPARE(f.server.requestCount(), 0);
}

// A snapshot that cannot be written stops the command before anything is sent.
void TestAutomaticSubmission::snapshotNotWritten()
{
    ScriptedMessages messages;
    ScriptedWaitIndicator wait;
    Fixture f;
    QVERIFY(f.open());
    // A directory at the snapshot path makes writing the snapshot fail.
    QVERIFY(QDir().mkpath(f.data.snapshotPath()));
    AutomaticSubmission command(f.project, f.data, f.settings, f.currentRun, f.folder.path(), f.host);
    QCOMPARE(command.execute(false), Outcome::Failed);
    QCOMPARE(messages.shown().size(), 1);
    QCOMPARE(messages.shown().first().kind, Messages::Kind::Error);
    // The error message names the path that could not be written.
    QVERIFY2(messages.texts().first().contains(f.data.snapshotPath()), qPrintable(messages.texts().first()));
    QCOMPARE(f.host.windows, 0);
    QCOMPARE(f.server.requestCount(), 0);
    QVERIFY(!wait.visible());
}

void TestAutomaticSubmission::completedRun()
{
    ScriptedMessages messages;
    messages.answer(R::Ok);
    ScriptedWaitIndicator wait;
    Fixture f;
    // Lets the host record the wait indicator's state when the progress window opens.
    f.host.wait = &wait;
    QVERIFY(f.open());
    GlobaleVariablen.LastRTFReportPath.clear();
    f.currentRun.Add()->SetSuchdienst(QStringLiteral("Previous run"));
    AutomaticSubmission command(f.project, f.data, f.settings, f.currentRun, f.folder.path(), f.host);
    QCOMPARE(command.execute(false), Outcome::Completed);

    QCOMPARE(f.host.windows, 1);
    QVERIFY(!f.host.waitVisibleAtWindow);
    QCOMPARE(f.host.statusReports, 1);
    QCOMPARE(f.server.requestCount(), 2);
    // One entry each for Alpha and Beta. The previous entry is replaced.
    QCOMPARE(f.currentRun.Count(), 2);
    QCOMPARE(f.project.Status().Count(), 2);
    QVERIFY(QFile::exists(GlobaleVariablen.LastRTFReportPath));
    // Only the services that were sent get a last-registered date. Delta, unticked, keeps none,
    // and value_or treats a missing date as 0.
    QVERIFY(f.data.recordByNr(1)->date(F::ZuletztRegistriert).value_or(0.0) > 0);
    QVERIFY(!f.data.recordByNr(4)->date(F::ZuletztRegistriert).value_or(0.0));
    // Sending leaves the ticks as they were, Gamma included.
    QCOMPARE(f.ticked(), (QList<qint32> {1, 2, 3}));
    QVERIFY(!wait.visible());
    // The project is marked changed after the run.
    QVERIFY(f.project.Geaendert());
}

// Leaving the progress window without Start: no report, no dates, no status report.
void TestAutomaticSubmission::windowLeftWithoutRun()
{
    ScriptedMessages messages;
    messages.answer(R::Ok);
    ScriptedWaitIndicator wait;
    Fixture f;
    f.host.startRun = false;
    QVERIFY(f.open());
    GlobaleVariablen.LastRTFReportPath.clear();
    AutomaticSubmission command(f.project, f.data, f.settings, f.currentRun, f.folder.path(), f.host);
    QCOMPARE(command.execute(false), Outcome::WindowLeft);
    QCOMPARE(f.host.windows, 1);
    QCOMPARE(f.host.statusReports, 0);
    QCOMPARE(f.server.requestCount(), 0);
    // No report path is set when the window is left without a run.
    QVERIFY(GlobaleVariablen.LastRTFReportPath.isEmpty());
    QVERIFY(!wait.visible());
}

// A GUI-less test main. The moc include belongs to the Q_OBJECT class defined in this file.
QTEST_GUILESS_MAIN(TestAutomaticSubmission)
#include "tst_AutomaticSubmission.moc"
