// The progress window over real runs against a local server: the slots, the bars, the
// counts, the states of Start and Exit, cancelling and starting again, and a window that
// cannot be closed while requests are out.

#include "../../core/services/ServiceFixture.h"

#include "core/app/TdmStorage.h"
#include "core/platform/HttpClient.h"
#include "core/project/TSdProjectData.h"
#include "core/project/TStatusbericht.h"
#include "core/services/TDatenmodul.h"
#include "core/settings/TRegistryEintraege.h"
#include "core/submit/SubmissionRun.h"
#include "core/submit/TvtPostIt.h"
#include "gui/submit/TfrmSendData.h"
#include "support/HttpTestServer.h"
#include "support/ScriptedMessages.h"
#include "support/ScriptedWaitIndicator.h"
#include "support/TestFolder.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTimer>

using F = ServiceField;
using R = Messages::Result;
using State = TfrmSendData::State;

namespace {

// One submission target for the fixture: the name shown for the service and the server path its
// request is posted to. Names may repeat, and several services may share a path and so the same
// scripted reply.
struct Service
{
    QString name;
    QString path;
};

// Builds a scratch folder with one service record per Service, all pointed at the local test
// server, plus the settings, project and report objects the run and window read. The members are
// built in declaration order, so the folder and server exist before the constructor body uses
// them; run stays empty until prepare().
struct Fixture
{
    TestFolder folder;
    HttpTestServer server;
    TRegistryEintraege settings;
    TSdProjectData project;
    TStatusbericht currentRun;
    TDatenmodul data;
    std::unique_ptr<SubmissionRun> run;

    // Services are numbered from 1 in list order, so the first posts Parameter1 "id=1", the second
    // "id=2", and so on. cancelAndStartAgain tells requests apart by this prefix of the posted
    // body.
    Fixture(const QList<Service>& services, int threads)
    {
        QList<TServiceRecord> records;
        qint32 nr = 0;
        for (const Service& s : services) {
            ++nr;
            TServiceRecord r = ServiceFixture::record(
                {nr, s.name, QStringLiteral("S"), 0, 1, 1, 16, QVariant(), QStringLiteral("DE")});
            // Action is a URL on the local server, so every request in these tests goes to
            // HttpTestServer and gets the reply set for its path.
            r.setValue(F::Action, server.url(s.path));
            r.setValue(F::Status, 0);
            r.setValue(F::Methode, QStringLiteral("P"));
            r.setValue(F::KostetGeld, 0);
            r.setValue(F::Parameter1, QStringLiteral("id=%1").arg(nr));
            records << r;
        }
        const int count = int(services.size());
        // Adds one field pair for each record number 1 to count, matching the numbers given in the
        // loop above. The callback captures count by value.
        ServiceFixture::createRecords(folder.path(), records, [count](QSqlDatabase& db) {
            for (qint32 nr = 1; nr <= count; ++nr)
                ServiceSchema::insertFieldPair(db, nr, QStringLiteral("url;"), 2);
        });
        settings.resetToDefaults(1);
        settings.globAnzThreads = threads;
        // A one-unit timeout keeps a stalled request short. Tests that need requests to live
        // longer raise timeOut after construction and before prepare(), for example 60 in
        // cancelAndStartAgain.
        settings.timeOut = 1;
        // Both folders are only paths under the scratch folder and are not created here.
        // repliesThatCannotBeStoredTakeSlots puts a file at stammHTML so that the reply folder
        // cannot be made.
        settings.stammHTML = folder.filePath(QStringLiteral("replies"));
        settings.stammRTF = folder.filePath(QStringLiteral("reports"));
        project.ProjektDetails().SetURL(QStringLiteral("https://www.example.com/"));
        project.ProjektDetails().SetTitle(QStringLiteral("Site"));
    }

    // Opens the data module only on the first call, so a second prepare() on the same fixture
    // reuses it. Each call replaces run with a new SubmissionRun and calls Prepare() on it. The
    // window keeps the returned reference, so the fixture must outlive the window, as it does in
    // every test here.
    SubmissionRun& prepare()
    {
        if (!data.isOpen()) {
            data.DataModuleCreate(folder.path());
            data.SetSubmissionMode(1);
        }
        run = std::make_unique<SubmissionRun>(project, data, settings, currentRun, folder.path());
        run->Prepare();
        return *run;
    }
};

// A plain 200 reply with a short HTML body; the tests count it as a success.
HttpTestServer::Reply ok()
{
    return HttpTestServer::Reply::withStatus(200, "OK", "<html>thanks</html>");
}

// The same 200 reply, held back by the server for ms milliseconds so that a job stays busy in its
// slot.
HttpTestServer::Reply slow(int ms)
{
    HttpTestServer::Reply reply = ok();
    reply.delayMs = ms;
    return reply;
}

} // namespace

// Each slot builds its own Fixture, ScriptedMessages and ScriptedWaitIndicator on the stack, so
// every case starts with a fresh folder and server. The checks that follow each Start click expect
// the run to have reached its end state by the time click() returns.
class TestSendData : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once, before any test case creates a window or run.
    void initTestCase() { HttpClient::globalInit(); }
    void slotsFollowTheThreadSetting_data();
    void slotsFollowTheThreadSetting();
    void fewerJobsThanThreads();
    void runAgainstLocalServer();
    void barShowsTheRunningTotal();
    void cancelAndStartAgain();
    void repliesThatCannotBeStoredTakeSlots();
    void closingRefusedWhileRunning();
    void longMessageKeepsTheWindowSize_data();
    void longMessageKeepsTheWindowSize();
    void screenshots();
};

// Rows for one thread, five threads and 24 threads. Each slot from 1 to kSlotCount is expected to
// be ready exactly when its number is at most the thread count.
void TestSendData::slotsFollowTheThreadSetting_data()
{
    QTest::addColumn<int>("threads");
    QTest::newRow("1") << 1;
    QTest::newRow("5") << 5;
    QTest::newRow("24") << 24;
}

// Nothing is started here. The test checks the window as it opens: which slots are ready or
// deactivated, their text colours and captions, the button states, the status panel labels, and
// that the window flags carry no close button.
void TestSendData::slotsFollowTheThreadSetting()
{
    QFETCH(int, threads);
    ScriptedMessages messages;
    ScriptedWaitIndicator wait;
    Fixture f({{QStringLiteral("Alpha"), QStringLiteral("/ok")}}, threads);
    TfrmSendData window(f.prepare(), f.settings);
    // The expected colours come from the application palette, not from fixed values, so the
    // comparison holds under any style.
    const QColor normal = QApplication::palette().color(QPalette::Active, QPalette::WindowText);
    const QColor inactive = QApplication::palette().color(QPalette::Disabled, QPalette::WindowText);
    for (int slot = 1; slot <= TfrmSendData::kSlotCount; ++slot) {
        const bool ready = slot <= threads;
        QCOMPARE(window.slotDeactivated(slot), !ready);
        QCOMPARE(window.slotCaption(slot), ready ? QStringLiteral("Thread %1 ready").arg(slot)
                                                 : QStringLiteral("Thread %1 deactivated").arg(slot));
        auto* box = window.findChild<QWidget*>(QStringLiteral("GroupBox%1").arg(slot));
        QVERIFY(box);
        QCOMPARE(box->palette().color(QPalette::Active, QPalette::WindowText), ready ? normal : inactive);
        QVERIFY(window.slotService(slot).isEmpty());
    }
    QCOMPARE(window.objectName(), QStringLiteral("tfrmsenddata"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Submit"));
    QCOMPARE(window.startButton()->text(), QStringLiteral("&Start"));
    QVERIFY(window.startButton()->isEnabled());
    QVERIFY(window.exitButton()->isEnabled());
    QCOMPARE(window.statusPanelText(0), QStringLiteral("Activated threads:"));
    QCOMPARE(window.statusPanelText(2), QStringLiteral("Last message:"));
    QVERIFY(!window.RunStarted());
    QVERIFY(!(window.windowFlags() & Qt::WindowCloseButtonHint));
}

// Three jobs and five threads: each service has its slot as soon as Start is pressed,
// two jobs of the same name included.
void TestSendData::fewerJobsThanThreads()
{
    // The first "Same" is delayed by 300 ms, so all three jobs are out together. With five
    // threads, no job has to wait for a free slot.
    ScriptedMessages messages;
    ScriptedWaitIndicator wait;
    Fixture f({{QStringLiteral("Same"), QStringLiteral("/a")},
               {QStringLiteral("Same"), QStringLiteral("/b")},
               {QStringLiteral("Other"), QStringLiteral("/c")}},
              5);
    f.server.setReply("/a", slow(300));
    f.server.setReply("/b", HttpTestServer::Reply::withStatus(404, "Not Found"));
    f.server.setReply("/c", ok());
    TfrmSendData window(f.prepare(), f.settings);
    window.show();
    QStringList atStart;
    // The zero-delay timer is queued before the click and fires in the first event-loop pass after
    // Start. atStart therefore records slots 1 to 4 while the jobs are being sent. Slot 4 must be
    // empty because there are only three jobs.
    QTimer::singleShot(0, &window, [&] {
        for (int slot = 1; slot <= 4; ++slot)
            atStart << window.slotService(slot);
    });
    window.startButton()->click();
    QCOMPARE(atStart, (QStringList {QStringLiteral("Same"), QStringLiteral("Same"), QStringLiteral("Other"),
                                    QString()}));
    // The 404 of the second "Same" coloured its own slot, not the first one's.
    QCOMPARE(window.slotColour(1), TfrmSendData::kSuccessColour);
    QCOMPARE(window.slotColour(2), TfrmSendData::kFailureColour);
    QCOMPARE(window.slotColour(3), TfrmSendData::kSuccessColour);
    QCOMPARE(window.state(), State::Completed);
}

// Eight services, three threads: successes, a 404, a stall, a reset and a redirect.
void TestSendData::runAgainstLocalServer()
{
    ScriptedMessages messages;
    ScriptedWaitIndicator wait;
    Fixture f({{QStringLiteral("One"), QStringLiteral("/ok")},
               {QStringLiteral("Two"), QStringLiteral("/gone")},
               {QStringLiteral("Three"), QStringLiteral("/stall")},
               {QStringLiteral("Four"), QStringLiteral("/reset")},
               {QStringLiteral("Five"), QStringLiteral("/moved")},
               {QStringLiteral("Six"), QStringLiteral("/ok")},
               {QStringLiteral("Seven"), QStringLiteral("/slow")},
               {QStringLiteral("Eight"), QStringLiteral("/ok")}},
              3);
    f.server.setReply("/ok", ok());
    f.server.setReply("/gone", HttpTestServer::Reply::withStatus(404, "Not Found"));
    // A stalled reply never answers. With the one-unit timeout it ends as a failure, and so does
    // the connection reset.
    HttpTestServer::Reply stall;
    stall.stall = true;
    f.server.setReply("/stall", stall);
    HttpTestServer::Reply reset;
    reset.reset = true;
    f.server.setReply("/reset", reset);
    // The redirect is followed to /ok and ends as a success. Tally: One, Five, Six, Seven and
    // Eight succeed, while Two (404), Three (stall) and Four (reset) fail, which gives the 5 and 3
    // checked below.
    f.server.setReply("/moved", HttpTestServer::Reply::redirect("/ok"));
    f.server.setReply("/slow", slow(200));
    SubmissionRun& run = f.prepare();
    TfrmSendData window(run, f.settings);
    window.show();

    // What each slot showed while its job ran, and never more than three busy slots.
    QMap<QString, QSet<int>> slotsOfService;
    int mostBusy = 0;
    QStringList activeTexts;
    // When each job starts, this counts the busy slots and notes which busy slot shows that job's
    // service. mostBusy keeps the peak. slotsOfService is keyed by name, and all eight names
    // differ, so a size of 8 means every job appeared in some slot.
    connect(&run.Poster(), &TvtPostIt::OnStartThread, &window, [&](TStatusberichtItem* item) {
        int busy = 0;
        for (int slot = 1; slot <= TfrmSendData::kSlotCount; ++slot) {
            if (window.slotBusy(slot)) {
                ++busy;
                if (window.slotService(slot) == item->Suchdienst())
                    slotsOfService[item->Suchdienst()].insert(slot);
            }
        }
        mostBusy = qMax(mostBusy, busy);
    });
    // Collects the first status panel at every change in the number of active threads. A sample
    // reading three active threads shows that all three slots were busy at once.
    connect(&run.Poster(), &TvtPostIt::OnPostThreadsChange, &window,
            [&](int, int) { activeTexts << window.statusPanelText(0); });
    window.startButton()->click();

    QCOMPARE(window.state(), State::Completed);
    QCOMPARE(messages.texts(), QStringList {QStringLiteral("Transfer completed!")});
    QVERIFY(window.RunStarted());
    QVERIFY(!window.startButton()->isEnabled());
    QVERIFY(window.exitButton()->isEnabled());
    QCOMPARE(window.successLabel()->text(), QStringLiteral("Successful submissions: 5"));
    QCOMPARE(window.failureLabel()->text(), QStringLiteral("Failed submissions: 3"));
    QCOMPARE(run.Successes(), 5);
    QCOMPARE(run.Failures(), 3);
    QCOMPARE(f.currentRun.Count(), 8);
    QCOMPARE(f.project.Status().Count(), 8);
    // Only the start of the panel text is fixed; more text may follow the count.
    QVERIFY(window.statusPanelText(1).startsWith(QStringLiteral("Simultaneous threads: 3")));
    QCOMPARE(window.statusPanelText(0), QStringLiteral("Active threads: 0"));
    QVERIFY(activeTexts.contains(QStringLiteral("Active threads: 3")));
    QVERIFY(window.statusPanelText(2).startsWith(QStringLiteral("Last message: ")));
    QVERIFY(mostBusy <= 3);
    // Only the three ready slots were used, each job showed in one of them.
    for (int slot = 4; slot <= TfrmSendData::kSlotCount; ++slot)
        QVERIFY(window.slotService(slot).isEmpty());
    QCOMPARE(slotsOfService.size(), 8);
    // Every bar ends full, blue or red by its result.
    int blue = 0;
    int red = 0;
    // Only slots 1 to 3 were used. Which result each slot shows at the end depends on the job it
    // ran last, so only the total is checked. Any colour other than the success colour counts as
    // red.
    for (int slot = 1; slot <= 3; ++slot) {
        QProgressBar* bar = window.slotBar(slot);
        QCOMPARE(bar->value(), bar->maximum());
        QVERIFY(!window.slotBusy(slot));
        (window.slotColour(slot) == TfrmSendData::kSuccessColour ? blue : red) += 1;
    }
    QCOMPARE(blue + red, 3);

    // Exit leaves the window now.
    window.exitButton()->click();
    QVERIFY(!window.isVisible());
    QCOMPARE(window.result(), int(QDialog::Accepted));
}

// A reply that comes in pieces with a known length moves the bar by the bytes received
// so far, not by the size of the last piece.
void TestSendData::barShowsTheRunningTotal()
{
    ScriptedMessages messages;
    ScriptedWaitIndicator wait;
    // 4000 bytes sent in 1000-byte pieces every 100 ms, so the bar should read 1000, 2000, 3000
    // and 4000 in turn.
    Fixture f({{QStringLiteral("Drip"), QStringLiteral("/drip")}}, 2);
    HttpTestServer::Reply drip = HttpTestServer::Reply::withStatus(200, "OK", QByteArray(4000, 'x'));
    drip.dripBytes = 1000;
    drip.dripIntervalMs = 100;
    f.server.setReply("/drip", drip);
    SubmissionRun& run = f.prepare();
    TfrmSendData window(run, f.settings);
    window.show();
    qint64 total = 0;
    QList<QPair<qint64, int>> seen; // bytes so far, bar value
    connect(&run.Poster(), &TvtPostIt::OnDataProgress, &window,
            [&](TStatusberichtItem*, qint64 announced, qint64 length) {
                // length is the size of the piece just received, and total is the running sum the
                // bar must match. The check requires at least two samples, not four, because
                // pieces may arrive merged.
                total += length;
                QCOMPARE(window.slotBar(1)->maximum(), int(announced));
                seen.append({total, window.slotBar(1)->value()});
            });
    window.startButton()->click();
    QVERIFY(seen.size() >= 2);
    for (const auto& [bytes, value] : seen)
        QCOMPARE(qint64(value), bytes);
    QCOMPARE(total, 4000);
}

// Cancel mid-run: the window waits for every started request before it offers Start or
// Exit again; the second Start sends only what has not succeeded.
void TestSendData::cancelAndStartAgain()
{
    ScriptedMessages messages;
    ScriptedWaitIndicator wait;
    // Services 1 and 2 answer at once. Services 3 to 6 take 20 s, and the timeout of 60 keeps them
    // from timing out before the cancel. With two threads, services 3 and 4 are the requests left
    // hanging.
    QList<Service> services;
    for (int i = 1; i <= 6; ++i)
        services.append({QStringLiteral("Service %1").arg(i), i <= 2 ? QStringLiteral("/fast") : QStringLiteral("/slow")});
    Fixture f(services, 2);
    f.settings.timeOut = 60;
    f.server.setReply("/fast", ok());
    f.server.setReply("/slow", slow(20000));
    SubmissionRun& run = f.prepare();
    TfrmSendData window(run, f.settings);
    window.show();

    // Once both fast services have answered and the slow ones hang: Cancel, Yes.
    bool cancelAsked = false;
    bool startOfferedTooEarly = false;
    QList<State> statesWhileCancelling;
    // Runs for every recorded result. While the window is Cancelling, it logs each result and
    // notes whether Start or Exit was already enabled. After the second success it queues the
    // cancel once: a click on the Start button during the run asks the question, and messages
    // answers Yes.
    connect(&run, &SubmissionRun::resultRecorded, &window, [&] {
        if (window.state() == State::Cancelling) {
            statesWhileCancelling << window.state();
            startOfferedTooEarly |= window.startButton()->isEnabled() || window.exitButton()->isEnabled();
        }
        if (run.Successes() == 2 && !cancelAsked) {
            cancelAsked = true;
            // The 100 ms delay gives the two free slots time to send services 3 and 4. The request
            // count of 4 checked below depends on that.
            QTimer::singleShot(100, &window, [&] {
                messages.answer(R::Yes);
                window.startButton()->click();
            });
        }
    });
    window.startButton()->click();

    QCOMPARE(window.state(), State::Cancelled);
    QVERIFY(!startOfferedTooEarly);
    QCOMPARE(statesWhileCancelling.size(), 2); // the two aborted requests reported
    QVERIFY(window.startButton()->isEnabled());
    QCOMPARE(window.startButton()->text(), QStringLiteral("&Start"));
    QVERIFY(window.exitButton()->isEnabled());
    QCOMPARE(messages.texts().size(), 1);
    QVERIFY(messages.texts().first().contains(QStringLiteral("Are you sure you want to cancel transfer?")));
    QCOMPARE(window.successLabel()->text(), QStringLiteral("Successful submissions: 2"));
    QCOMPARE(window.failureLabel()->text(), QStringLiteral("Failed submissions: 2"));
    // Waits up to 10 s for the workers of the aborted requests to end before counting requests and
    // starting again.
    QTRY_COMPARE_WITH_TIMEOUT(TvtPostIt::LiveWorkerCount(), 0, 10000);
    const int firstRequests = f.server.requestCount();
    QCOMPARE(firstRequests, 4);

    // Start again: the four without success go out, and only they.
    f.server.setReply("/slow", ok());
    window.startButton()->click();
    QCOMPARE(window.state(), State::Completed);
    QCOMPARE(f.server.requestCount(), firstRequests + 4);
    // The counts are this start's: its four jobs.
    QCOMPARE(window.successLabel()->text(), QStringLiteral("Successful submissions: 4"));
    QCOMPARE(window.failureLabel()->text(), QStringLiteral("Failed submissions: 0"));
    // The run's report names each service once, with its latest result.
    QCOMPARE(f.currentRun.Count(), 6);
    QSet<QString> reported;
    for (int i = 0; i < f.currentRun.Count(); ++i) {
        reported.insert(f.currentRun.Items(i)->Suchdienst());
        QCOMPARE(f.currentRun.Items(i)->Details().Fehlercode(), 200);
    }
    QCOMPARE(reported.size(), 6);
    // Groups the /fast requests by the body up to the first '&', which is the "id=N" from
    // Parameter1. One request each for id=1 and id=2 shows that the second start skipped both.
    QMap<QByteArray, int> fastRequests;
    for (const HttpTestServer::Received& r : f.server.received()) {
        if (r.path == "/fast")
            ++fastRequests[r.body.left(r.body.indexOf('&'))];
    }
    QCOMPARE(fastRequests, (QMap<QByteArray, int> {{"id=1", 1}, {"id=2", 1}}));
}

// The reply folder cannot be made, so no job is sent; each still takes a slot when it
// starts and shows its failure there, as a job that was sent would.
void TestSendData::repliesThatCannotBeStoredTakeSlots()
{
    ScriptedMessages messages;
    ScriptedWaitIndicator wait;
    QList<Service> services;
    for (int i = 1; i <= 4; ++i)
        services.append({QStringLiteral("Service %1").arg(i), QStringLiteral("/ok")});
    Fixture f(services, 3);
    f.server.setReply("/ok", ok());
    // A file where the reply folder should be.
    QFile blocker(f.settings.stammHTML);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    SubmissionRun& run = f.prepare();
    TfrmSendData window(run, f.settings);
    window.show();
    // As each result comes in, a slot shows its service in the failure colour.
    QStringList shown;
    // Only slots 1 to 3 exist for three threads. A service counts as shown if, when its result
    // arrives, some slot names it in the failure colour. The list is sorted before the comparison
    // because results may arrive in any order.
    connect(&run, &SubmissionRun::resultRecorded, &window, [&](const TStatusberichtItem& result) {
        for (int slot = 1; slot <= 3; ++slot) {
            if (window.slotService(slot) == result.Suchdienst()
                && window.slotColour(slot) == TfrmSendData::kFailureColour)
                shown << result.Suchdienst();
        }
    });
    window.startButton()->click();
    QCOMPARE(window.state(), State::Completed);
    QCOMPARE(f.server.requestCount(), 0);
    QCOMPARE(window.failureLabel()->text(), QStringLiteral("Failed submissions: 4"));
    shown.sort();
    QCOMPARE(shown, (QStringList {QStringLiteral("Service 1"), QStringLiteral("Service 2"),
                                  QStringLiteral("Service 3"), QStringLiteral("Service 4")}));
}

// Neither the window manager's close nor Esc ends the window while requests are out.
void TestSendData::closingRefusedWhileRunning()
{
    ScriptedMessages messages;
    ScriptedWaitIndicator wait;
    Fixture f({{QStringLiteral("Slow"), QStringLiteral("/slow")}}, 2);
    f.settings.timeOut = 30;
    // The 800 ms reply keeps the request out while the close attempts run, and the timeout of 30
    // lets it still finish as a completed run.
    f.server.setReply("/slow", slow(800));
    SubmissionRun& run = f.prepare();
    TfrmSendData window(run, f.settings);
    window.show();
    // closed starts true and visibleAfterEsc starts false. If the timer never fired, both checks
    // below would fail.
    bool closed = true;
    bool visibleAfterEsc = false;
    // 50 ms after the job starts, while its request is still out, this tries the window-manager
    // close and then Esc. close() reports whether the window accepted the close.
    connect(&run.Poster(), &TvtPostIt::OnStartThread, &window, [&] {
        QTimer::singleShot(50, &window, [&] {
            closed = window.close();
            QTest::keyClick(&window, Qt::Key_Escape);
            visibleAfterEsc = window.isVisible();
        });
    });
    window.startButton()->click();
    QVERIFY(!closed);
    QVERIFY(visibleAfterEsc);
    QCOMPARE(window.state(), State::Completed);
    QCOMPARE(f.currentRun.Count(), 1);
    // Once the run is over the window can be left.
    QVERIFY(window.close());
}

// Pictures of the window in the middle of a run in each language, for the
// documentation; only when SENDORA_SHOT_DIR names a folder.
void TestSendData::longMessageKeepsTheWindowSize_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("English") << int(TdmStorage::English);
    QTest::newRow("German") << int(TdmStorage::German);
    QTest::newRow("French") << int(TdmStorage::French);
}

// A service that answers with a very long reason phrase: the window keeps its size, the
// last message is cut with "…" and its whole text is the tooltip.
void TestSendData::longMessageKeepsTheWindowSize()
{
    QFETCH(int, language);
    TdmStorage storage;
    storage.setLanguage(language);
    ScriptedMessages messages;
    ScriptedWaitIndicator wait;
    Fixture f({{QStringLiteral("One"), QStringLiteral("/ok")}, {QStringLiteral("Two"), QStringLiteral("/long")}}, 2);
    // "Refused " plus twelve copies of a 35-character phrase gives 428 bytes, or 427 after the
    // trailing space is trimmed. That is far wider than the window, which is under 1000 pixels.
    const QByteArray reason = "Refused " + QByteArray("because of a very long explanation ").repeated(12);
    // Its answer comes last, so the long text is the last message.
    HttpTestServer::Reply refused = HttpTestServer::Reply::withStatus(403, reason.trimmed());
    // The 300 ms delay lets the /ok result arrive first, so the long text is the last message.
    refused.delayMs = 300;
    f.server.setReply("/long", refused);
    f.server.setReply("/ok", ok());
    SubmissionRun& run = f.prepare();
    TfrmSendData window(run, f.settings);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QSize before = window.size();
    QVERIFY(before.width() < 1000);

    QString longest;
    // Keeps the longest error message of any result. Its equality with the trimmed reason shows
    // that the reason phrase reaches the result whole.
    connect(&run, &SubmissionRun::resultRecorded, &window, [&](const TStatusberichtItem& item) {
        if (item.Details().Fehlermeldung().size() > longest.size())
            longest = item.Details().Fehlermeldung();
    });
    window.startButton()->click();
    QCOMPARE(window.state(), State::Completed);
    QCOMPARE(longest, QString::fromLatin1(reason).trimmed());
    // Lets pending layout and resize events run before the size is compared with the size before
    // the run.
    QApplication::processEvents();
    QCOMPARE(window.size(), before);
    auto* panel = window.findChild<QLabel*>(QStringLiteral("StatusPanel3"));
    QVERIFY(panel);
    // U+2026 is the ellipsis that ends an elided panel text.
    QVERIFY(panel->text().endsWith(QChar(0x2026)));
    QVERIFY(panel->geometry().right() <= window.width());
    // The panels stand side by side, each with its text whole or elided.
    auto* first = window.findChild<QLabel*>(QStringLiteral("StatusPanel1"));
    auto* second = window.findChild<QLabel*>(QStringLiteral("StatusPanel2"));
    QVERIFY(first->geometry().right() < second->geometry().left());
    QVERIFY(second->geometry().right() < panel->geometry().left());
    QCOMPARE(first->text(), window.statusPanelText(0));
    QCOMPARE(second->text(), window.statusPanelText(1));
    // The tooltip and the stored panel text end with the whole message; only the visible label is
    // shortened.
    QVERIFY(panel->toolTip().endsWith(longest));
    QVERIFY(window.statusPanelText(2).endsWith(longest));
    // The picture is saved only when SENDORA_SHOT_DIR is set, and one picture is saved per
    // language row.
    const QString shots = qEnvironmentVariable("SENDORA_SHOT_DIR");
    if (!shots.isEmpty())
        window.grab().save(QDir(shots).filePath(QStringLiteral("tfrmsenddata_long_%1.png").arg(TdmStorage::languageCode(language))));
}

void TestSendData::screenshots()
{
    // Without SENDORA_SHOT_DIR the test is skipped. For each language it runs nine services over
    // five threads and saves one picture partway through the run.
    const QString shots = qEnvironmentVariable("SENDORA_SHOT_DIR");
    if (shots.isEmpty())
        QSKIP("SENDORA_SHOT_DIR is not set");
    // Indexed by the language value itself, not by the loop position.
    const char* codes[] = {"", "en", "de", "fr"};
    TdmStorage storage;
    for (int language : {int(TdmStorage::English), int(TdmStorage::German), int(TdmStorage::French)}) {
        storage.setLanguage(language);
        ScriptedMessages messages;
        ScriptedWaitIndicator wait;
        const QStringList names {QStringLiteral("IndexNow (global endpoint)"), QStringLiteral("Ping-o-Matic (web form)"),
                                 QStringLiteral("blo.gs ping"), QStringLiteral("Microsoft Bing (IndexNow)"),
                                 QStringLiteral("Yandex (IndexNow)"), QStringLiteral("Seznam.cz (IndexNow)"),
                                 QStringLiteral("Naver (IndexNow)"), QStringLiteral("Yep (IndexNow)"),
                                 QStringLiteral("Internet Archive (IndexNow)")};
        QList<Service> services;
        for (int i = 0; i < names.size(); ++i)
            services.append({names[i], i == 2 ? QStringLiteral("/gone") : QStringLiteral("/drip")});
        Fixture f(services, 5);
        f.settings.timeOut = 30;
        HttpTestServer::Reply drip = HttpTestServer::Reply::withStatus(200, "OK", QByteArray(30000, 'x'));
        drip.dripBytes = 1500;
        drip.dripIntervalMs = 60;
        f.server.setReply("/drip", drip);
        f.server.setReply("/gone", HttpTestServer::Reply::withStatus(404, "Not Found"));
        SubmissionRun& run = f.prepare();
        TfrmSendData window(run, f.settings);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        bool saved = false;
        // Once three results are in, this waits 250 ms and grabs the window while other jobs are
        // still running. saved makes sure only one picture is taken per language.
        connect(&run, &SubmissionRun::resultRecorded, &window, [&] {
            if (saved || run.Successes() + run.Failures() < 3)
                return;
            saved = true;
            QTimer::singleShot(250, &window, [&] {
                window.grab().save(QDir(shots).filePath(QStringLiteral("tfrmsenddata_%1.png").arg(QLatin1String(codes[language]))));
            });
        });
        window.startButton()->click();
        QVERIFY(saved);
    }
    // Leaves the language set to English after the loop.
    storage.setLanguage(TdmStorage::English);
}

QTEST_MAIN(TestSendData)
#include "tst_SendData.moc"
