// The One-Minute Assistant's whole road: from a fresh program folder with the default
// database, through the assistant's pages and the real submit command with its progress
// window, to the requests a local server receives, and the user's own ticks back
// afterwards.

#include "core/app/TdmStorage.h"
#include "core/platform/HttpClient.h"
#include "core/platform/Platform.h"
#include "core/platform/ProgramFolder.h"
#include "core/project/TSdProjectData.h"
#include "core/project/TStatusbericht.h"
#include "core/services/TDatenmodul.h"
#include "core/settings/TRegistryEintraege.h"
#include "gui/app/HelpSystem.h"
#include "gui/app/TfrmAssistent.h"
#include "gui/app/TfrmDetailErklaerung.h"
#include "gui/app/TfrmHauptFormular.h"
#include "gui/app/TfrmTippDesTages.h"
#include "gui/app/TfrmWaitDialog.h"
#include "gui/platform/GuiWaitIndicator.h"
#include "gui/submit/TfrmSendData.h"
#include "support/HttpTestServer.h"
#include "support/ScriptedFileDialogs.h"
#include "support/ScriptedMessages.h"
#include "support/TestFolder.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>

using F = ServiceField;

namespace {

// Answers the assistant and then drives the progress window: Start once shown, Exit
// once the run has ended.
class Driver : public QObject
{
public:
    // progressWindows counts the distinct send windows that appeared. assistantDone keeps the
    // assistant from being filled a second time.
    int progressWindows = 0;
    bool assistantDone = false;

    // Reschedules itself every 20 ms with this object as context, so the pending timer dies with
    // the Driver at the end of wholeRoad.
    void poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* assistant = qobject_cast<TfrmAssistent*>(modal); assistant && !assistantDone) {
            assistantDone = true;
            fill(assistant);
        } else if (auto* window = qobject_cast<TfrmSendData*>(modal)) {
            // m_seen is a QPointer, so a window that has since been deleted no longer matches. A
            // new window gets one Start click; the same window, once Completed, gets Exit on each
            // poll until it closes.
            if (window != m_seen) {
                m_seen = window;
                ++progressWindows;
                // Deferred with a zero delay so the click happens in the window's own event loop
                // rather than inside poll.
                QTimer::singleShot(0, window->startButton(), &QPushButton::click);
            } else if (window->state() == TfrmSendData::State::Completed) {
                QTimer::singleShot(0, window->exitButton(), &QPushButton::click);
            }
        }
        QTimer::singleShot(20, this, &Driver::poll);
    }

private:
    static void type(QWidget* window, const char* name, const QString& text)
    {
        if (auto* edit = window->findChild<QLineEdit*>(QLatin1String(name)))
            edit->setText(text);
        else if (auto* memo = window->findChild<QPlainTextEdit*>(QLatin1String(name)))
            memo->setPlainText(text);
    }

    // The same answers as in tst_Assistant, plus choosing rbStarten and Finish. The www host
    // matches the IndexNow key set in wholeRoad.
    static void fill(TfrmAssistent* window)
    {
        window->btnWeiter()->click();
        type(window, "EDTitel", QStringLiteral("Bakery Meier"));
        type(window, "EDUrl", QStringLiteral("https://www.bakery.example/"));
        type(window, "EdBeschr", QStringLiteral("Fresh bread"));
        type(window, "EDBeschrLang", QStringLiteral("Fresh bread every morning."));
        window->btnWeiter()->click();
        type(window, "EDVorname", QStringLiteral("Ann"));
        type(window, "EDNachname", QStringLiteral("Meier"));
        type(window, "EDStrasse", QStringLiteral("Main St 1"));
        type(window, "EDPostleitzahl", QStringLiteral("12345"));
        type(window, "EDOrt", QStringLiteral("Springfield"));
        type(window, "EDEMail", QStringLiteral("ann@bakery.example"));
        type(window, "EDFirma", QStringLiteral("Meier Ltd"));
        window->btnWeiter()->click();
        window->findChild<QRadioButton*>(QStringLiteral("rbStarten"))->click();
        window->btnWeiter()->click();
    }

    QPointer<TfrmSendData> m_seen;
};

} // namespace

class TestAssistantRoad : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void wholeRoad();
};

void TestAssistantRoad::initTestCase()
{
    // Initialises the HTTP client before the run makes any request.
    HttpClient::globalInit();
    TfrmDetailErklaerung::s_recordOnly = true;
    TfrmTippDesTages::s_recordOnly = true;
    HelpSystem::instance().setRecordOnly(true);
}

void TestAssistantRoad::wholeRoad()
{
    TestFolder folder;
    HttpTestServer server;
    QVERIFY(server.isListening());
    const QString defaults = QString::fromLocal8Bit(qgetenv("SENDORA_DEFAULTS_DIR"));
    // Copies the default program folder from SENDORA_DEFAULTS_DIR into the test folder; an empty
    // returned list is expected.
    QCOMPARE(ProgramFolder::seed(defaults, folder.path()), QStringList());
    {
        QSqlDatabase db
            = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("road"));
        db.setDatabaseName(folder.filePath(QStringLiteral("DATEN/services.db")));
        QVERIFY(db.open());
        QSqlQuery q(db);
        // Points every service that has an Action at the local server as "/s" followed by its Nr,
        // so each request's path names the service that sent it. The next query clears all stored
        // selections.
        QVERIFY(q.exec(QStringLiteral("UPDATE dba SET Action = '%1' || Nr WHERE Action <> ''")
                           .arg(server.url(QStringLiteral("/s")))));
        QVERIFY(q.exec(QStringLiteral("UPDATE dba SET Ausgewaehlt = 0")));
        db.close();
    }
    // Removed only after the scope has destroyed db and q, since Qt expects no open handles when a
    // connection is removed.
    QSqlDatabase::removeDatabase(QStringLiteral("road"));

    ScriptedMessages messages;
    ScriptedFileDialogs dialogs;
    GuiWaitIndicator wait;
    // The real indicator is registered globally and unregistered at the end, before wait goes out
    // of scope.
    Platform::setWaitIndicator(&wait);
    TDatenmodul data;
    QVERIFY(data.DataModuleCreate(folder.path()));
    TRegistryEintraege settings(folder.path());
    settings.tdt = false;
    settings.infoFenster = false;
    settings.globAnzThreads = 4;
    settings.timeOut = 10;
    // The spider search engines of the database are IndexNow services: they send the
    // site's key.
    QVERIFY(settings.indexNowKeys.setKey(QStringLiteral("www.bakery.example"),
                                         QStringLiteral("Road-Key-0123456789abcdef"), QString()));
    TdmStorage storage;
    TfrmHauptFormular window(settings, storage, QSize(790, 595));
    window.setDatenmodul(&data);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The user's own choice: two services that are not spider search engines.
    QList<qint32> userTicks;
    // Spiders are category "S" services that are not manual-only. The first two other services
    // become the user's own ticks.
    QSet<qint32> spiders;
    for (int i = 0; i < data.tableRowCount(); ++i) {
        const TServiceRecord& r = data.tableRecord(i);
        if (r.text(F::Kategorie) == QLatin1String("S") && !r.boolean(F::NurManuell))
            spiders.insert(r.nr());
        else if (userTicks.size() < 2)
            userTicks << r.nr();
    }
    QCOMPARE(userTicks.size(), 2);
    QVERIFY(!spiders.isEmpty());
    data.SetTicked(userTicks);
    messages.clear();
    // One Ok is queued for the selection confirmation the submit command shows.
    messages.answer(Messages::Result::Ok); // "You have selected n search service(s) ..."

    Driver driver;
    // The first poll finds no modal window and only schedules the next one; assistantExecute then
    // blocks while the driver works.
    driver.poll();
    window.assistantExecute();

    QVERIFY(driver.assistantDone);
    QCOMPARE(driver.progressWindows, 1);
    // A spider search engine and nothing else was sent to, with the assistant's
    // address: the spiders are IndexNow endpoints, which share every URL with one
    // another, so only the first of them is sent to and the others are named as left out.
    const QList<HttpTestServer::Received> received = server.received();
    QCOMPARE(received.size(), 1);
    QVERIFY(messages.texts().constFirst().startsWith(
        QStringLiteral("These search services cannot be sent and are left out:")));
    QCOMPARE(messages.texts().constFirst().count(QStringLiteral("Not sent: IndexNow engines share every URL")),
             spiders.size() - 1);
    for (const HttpTestServer::Received& request : received) {
        QVERIFY2(request.body.contains("bakery.example") || request.path.contains("bakery.example"),
                 request.body.constData());
        // Strips the leading "/s" and any query. For example, "/s12?x" has '?' at index 4, so
        // mid(2, 2) gives "12"; without a '?' the length -1 takes the rest.
        const QByteArray path = request.path.mid(
            2, request.path.indexOf('?') < 0 ? -1 : request.path.indexOf('?') - 2);
        const qint32 nr = path.toInt();
        QVERIFY2(spiders.contains(nr), request.path.constData());
        QVERIFY(!userTicks.contains(nr));
    }
    TSdProjectData* project = window.currentProject();
    QCOMPARE(project->ProjektDetails().Title(), QStringLiteral("Bakery Meier"));
    // The run report has one entry per request the server received.
    QCOMPARE(window.CurrentRunReport().Count(), received.size());
    QVERIFY(project->Geaendert());
    // The user's own ticks are back.
    QCOMPARE(data.TickedNumbers(), userTicks);
    QVERIFY(!TfrmAssistent::submissionRunning());
    QVERIFY(window.isEnabled());
    Platform::setWaitIndicator(nullptr);
    // Clears the modified flag so the window is torn down with no unsaved project.
    project->SetGeaendert(false);
}

QTEST_MAIN(TestAssistantRoad)
#include "tst_AssistantRoad.moc"
