// The automatic submit command from the main window: the selection view's submit page,
// the command's refusals as the user meets them (each back on page 1 with the wait
// window hidden), and the whole road from a fresh program folder with the default
// database and a project file through the progress window to the RTF report, the status
// report and the project file written again.

#include "core/app/TGlobaleVariablen.h"
#include "core/app/TdmStorage.h"
#include "core/platform/HttpClient.h"
#include "core/platform/Platform.h"
#include "core/pages/PageStore.h"
#include "core/platform/ProgramFolder.h"
#include "core/project/TSdProjectContainer.h"
#include "core/project/TSdProjectData.h"
#include "core/project/TStatusbericht.h"
#include "core/services/TDatenmodul.h"
#include "core/settings/TRegistryEintraege.h"
#include "core/submit/SubmissionJob.h"
#include "gui/app/HelpSystem.h"
#include "gui/app/TfrmDetailErklaerung.h"
#include "gui/app/TfrmHauptFormular.h"
#include "gui/app/TfrmTippDesTages.h"
#include "gui/app/TfrmWaitDialog.h"
#include "gui/details/TfrmKenndaten.h"
#include "gui/platform/GuiWaitIndicator.h"
#include "gui/services/TfrmSuchdiensteAuswahl.h"
#include "gui/submit/TfrmSendData.h"
#include "support/HttpTestServer.h"
#include "support/RtfCheck.h"
#include "support/ScriptedFileDialogs.h"
#include "support/ScriptedMessages.h"
#include "support/TestFolder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using D = TProjektDetails::Field;
using F = ServiceField;
using R = Messages::Result;

namespace {

void fillDetails(TProjektDetails& d)
{
    for (int i = 0; i < TProjektDetails::FieldCount; ++i) {
        const D f = D(i);
        if (TProjektDetails::isIntegerField(f))
            d.SetInteger(f, 0);
        else
            d.SetText(f, QStringLiteral("---"));
    }
    d.SetTitle(QStringLiteral("Bäckerei Müller & Söhne"));
    d.SetURL(QStringLiteral("https://www.example.com/"));
    d.SetDescriptionShort(QStringLiteral("Bread & cakes"));
    d.SetDescriptionLong(QStringLiteral("Fresh bread every morning."));
    d.SetAKeywords(QStringLiteral("bread, cakes"));
    d.SetText(D::Firstname, QStringLiteral("Anna"));
    d.SetText(D::Lastname, QStringLiteral("Müller"));
    d.SetText(D::WebmasterEmail, QStringLiteral("web@example.com"));
    d.SetText(D::GeneralEmail, QStringLiteral("info@example.com"));
    d.SetInteger(D::Category, 5);
    d.SetInteger(D::Age, 40);
}

// Clicks Start in the progress window as soon as it is shown, and Exit once its run
// has ended (or was cancelled). Counts what it saw.
class ProgressWindowDriver : public QObject
{
public:
    int windows = 0;
    bool exitWhileRunning = false;
    QStringList slotTexts; // what the slots said while the run went on
    QStringList captions; // the slots' captions while the run went on
    // Clicks Cancel as soon as a slot says it waits to send again.
    bool cancelWhenWaiting = false;
    bool cancelClicked = false;

    void poll()
    {
        if (auto* window = qobject_cast<TfrmSendData*>(QApplication::activeModalWidget())) {
            if (window != m_seen) {
                m_seen = window;
                ++windows;
                QTimer::singleShot(0, window->startButton(), &QPushButton::click);
            } else if (window->state() == TfrmSendData::State::Running) {
                exitWhileRunning |= window->exitButton()->isEnabled();
                noteSlots(window);
                if (cancelWhenWaiting && !cancelClicked
                    && std::any_of(captions.cbegin(), captions.cend(),
                                   [](const QString& c) { return c.contains(QLatin1String(" waits ")); })) {
                    cancelClicked = true;
                    QTimer::singleShot(0, window->startButton(), &QPushButton::click);
                }
            } else if (window->state() == TfrmSendData::State::Completed
                       || window->state() == TfrmSendData::State::Cancelled) {
                // A quick run may end between two looks: the slots still say what ran.
                noteSlots(window);
                QTimer::singleShot(0, window->exitButton(), &QPushButton::click);
            }
        }
        QTimer::singleShot(20, this, &ProgressWindowDriver::poll);
    }

private:
    void noteSlots(const TfrmSendData* window)
    {
        for (int slot = 1; slot <= TfrmSendData::kSlotCount; ++slot) {
            const QString text = window->slotService(slot);
            if (!text.isEmpty() && !slotTexts.contains(text))
                slotTexts.append(text);
            const QString caption = window->slotCaption(slot);
            if (!captions.contains(caption))
                captions.append(caption);
        }
    }

    QPointer<TfrmSendData> m_seen;
};

} // namespace

class TestSubmitCommand : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void refusalsEndOnPageOne_data();
    void refusalsEndOnPageOne();
    void wholeRoad();
    void changedPagesAsOneSlot();
    void batchAnswers_data();
    void batchAnswers();
    void cancelWhileBatchWaits();

private:
    bool waitWindowVisible() const
    {
        return m_wait->window() && m_wait->window()->isVisible();
    }
    TfrmSuchdiensteAuswahl* view() const { return m_window->selectionView(); }
    // Ticks the first count automatic services of the view.
    QList<qint32> tickAutomatic(int count);
    // The page store knows three pages of the site from its sitemap, none sent yet.
    void storeThreePages();
    // Ticks the IndexNow service and a ping; the ping takes the site. Returns the IndexNow
    // service's number.
    qint32 tickIndexNowAndPing();
    // The bodies the service's address received, in order.
    QList<QByteArray> bodiesTo(qint32 nr) const;
    // The entries of the project's status report that speak of pages.
    QStringList batchEntries() const;

    TestFolder* m_folder = nullptr;
    HttpTestServer* m_server = nullptr;
    ScriptedMessages* m_messages = nullptr;
    ScriptedFileDialogs* m_dialogs = nullptr;
    GuiWaitIndicator* m_wait = nullptr;
    TRegistryEintraege* m_settings = nullptr;
    TdmStorage* m_storage = nullptr;
    TDatenmodul* m_data = nullptr;
    TfrmHauptFormular* m_window = nullptr;
    QString m_projectFile;
};

void TestSubmitCommand::initTestCase()
{
    HttpClient::globalInit();
    TfrmDetailErklaerung::s_recordOnly = true;
    TfrmTippDesTages::s_recordOnly = true;
    HelpSystem::instance().setRecordOnly(true);
}

void TestSubmitCommand::init()
{
    m_folder = new TestFolder;
    m_server = new HttpTestServer;
    QVERIFY(m_server->isListening());
    // A program folder as at a first start, from the defaults the build made; every
    // service of it answers on the local server.
    const QString defaults = QString::fromLocal8Bit(qgetenv("SENDORA_DEFAULTS_DIR"));
    QCOMPARE(ProgramFolder::seed(defaults, m_folder->path()), QStringList());
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("road"));
        db.setDatabaseName(m_folder->filePath(QStringLiteral("DATEN/services.db")));
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("UPDATE dba SET Action = '%1' || Nr WHERE Action <> ''")
                           .arg(m_server->url(QStringLiteral("/s")))));
        QVERIFY(q.exec(QStringLiteral("UPDATE dba SET Ausgewaehlt = 0")));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("road"));

    m_messages = new ScriptedMessages;
    m_dialogs = new ScriptedFileDialogs;
    m_wait = new GuiWaitIndicator;
    Platform::setWaitIndicator(m_wait);
    m_data = new TDatenmodul;
    QVERIFY(m_data->DataModuleCreate(m_folder->path()));
    m_settings = new TRegistryEintraege(m_folder->path() + QLatin1Char('/'));
    m_settings->tdt = false;
    m_settings->infoFenster = false;
    m_settings->globAnzThreads = 3;
    m_settings->timeOut = 10;
    // The IndexNow services of the database send the site's key.
    QVERIFY(m_settings->indexNowKeys.setKey(QStringLiteral("www.example.com"),
                                            QStringLiteral("Road-Key-0123456789abcdef"), QString()));
    m_storage = new TdmStorage;
    m_window = new TfrmHauptFormular(*m_settings, *m_storage, QSize(790, 595));
    m_window->setDatenmodul(m_data);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));

    // The user's project file, opened as the user would.
    m_projectFile = m_folder->filePath(QStringLiteral("bakery.sit"));
    {
        TSdProjectContainer saved;
        saved.SetFilename(m_projectFile);
        fillDetails(saved.AddProject()->ProjektDetails());
        saved.SaveProjects();
    }
    QVERIFY(m_window->projectCommands().openProject(m_projectFile));
    m_window->switchModule(TfrmHauptFormular::Automatic);
    m_messages->clear();
}

void TestSubmitCommand::cleanup()
{
    if (m_window)
        m_window->currentProject()->SetGeaendert(false);
    delete m_window;
    m_window = nullptr;
    delete m_storage;
    delete m_settings;
    delete m_data;
    Platform::setWaitIndicator(nullptr);
    delete m_wait;
    delete m_dialogs;
    delete m_messages;
    delete m_server;
    delete m_folder;
}

void TestSubmitCommand::storeThreePages()
{
    PageStore store;
    QVERIFY(store.open(m_folder->path()));
    QList<PageStore::Found> found;
    for (const char* path : { "/", "/bread", "/cakes" })
        found.append({ QStringLiteral("https://www.example.com") + QLatin1String(path), PageStore::Origin::Sitemap,
                       QStringLiteral("https://www.example.com/sitemap.xml"), 0 });
    QVERIFY(store.merge(QStringLiteral("www.example.com"), found, {}, 1, nullptr));
}

qint32 TestSubmitCommand::tickIndexNowAndPing()
{
    const QList<qint32> ticked = tickAutomatic(2);
    if (ticked.size() != 2 || !NeedsIndexNowKey(m_data->detailEngine(*m_data->recordByNr(ticked.first()))))
        return 0;
    m_server->setReply("/s" + QByteArray::number(ticked.last()), HttpTestServer::Reply::withStatus(200, "OK"));
    return ticked.first();
}

QList<QByteArray> TestSubmitCommand::bodiesTo(qint32 nr) const
{
    QList<QByteArray> bodies;
    for (const HttpTestServer::Received& r : m_server->received()) {
        if (r.path == "/s" + QByteArray::number(nr))
            bodies.append(r.body);
    }
    return bodies;
}

QStringList TestSubmitCommand::batchEntries() const
{
    QStringList entries;
    const TStatusbericht& status = m_window->currentProject()->Status();
    for (int i = 0; i < status.Count(); ++i) {
        const QString message = status.Items(i)->Details().Fehlermeldung();
        if (message.startsWith(QLatin1String("IndexNow:")))
            entries.append(message);
    }
    return entries;
}

QList<qint32> TestSubmitCommand::tickAutomatic(int count)
{
    QList<qint32> ticked;
    // One IndexNow endpoint at most: a run sends to the first one ticked and leaves the
    // others out, as they share every URL with it.
    bool indexNow = false;
    for (int row = 0; row < m_data->rowCount() && ticked.size() < count; ++row) {
        const TServiceRecord& r = m_data->viewRecord(row);
        if (r.text(F::Action).isEmpty() || r.integer(F::Status) != 0 || r.text(F::Methode).isEmpty()
            || r.boolean(F::KostetGeld))
            continue;
        if (NeedsIndexNowKey(m_data->detailEngine(r))) {
            if (indexNow)
                continue;
            indexNow = true;
        }
        const qint32 nr = r.nr();
        m_data->setRowValue(row, F::Ausgewaehlt, true);
        ticked << nr;
    }
    return ticked;
}

void TestSubmitCommand::refusalsEndOnPageOne_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<QString>("message");
    QTest::newRow("address error, No") << "urlError"
                                       << "Current URL could not be accessed during last test. Continue submission?";
    QTest::newRow("threads 0") << "threads0"
                               << "You have activated 0 threads! Activate 1 to 24 threads. Go to 'Tools/Program options'.)";
    QTest::newRow("details incomplete") << "incomplete"
                                        << "Complete all form fields in the details form before submission! Complete "
                                           "forms now.\r\rIf you prefer to keep certain information private, Enter "
                                           "'---' in the respective field.";
    QTest::newRow("nothing ticked") << "nothingTicked" << "No search service for automatic submission selected!";
    QTest::newRow("Cancel at the question") << "cancel" << QString();
}

void TestSubmitCommand::refusalsEndOnPageOne()
{
    QFETCH(QString, situation);
    QFETCH(QString, message);
    TSdProjectData* project = m_window->currentProject();
    if (situation == QLatin1String("urlError")) {
        project->SetURLFehler(true);
        m_messages->answer(R::No);
    } else if (situation == QLatin1String("threads0")) {
        m_settings->globAnzThreads = 0;
    } else if (situation == QLatin1String("incomplete")) {
        project->ProjektDetails().SetText(D::City, QString());
        m_window->detailsEditor()->ProjectToForm(*project);
    } else if (situation == QLatin1String("cancel")) {
        tickAutomatic(2);
        m_messages->answer(R::Cancel);
    }
    const int statusBefore = project->Status().Count();

    view()->SetPage(2);

    QCOMPARE(view()->page(), 1);
    QVERIFY(!waitWindowVisible());
    QCOMPARE(m_server->requestCount(), 0);
    QCOMPARE(project->Status().Count(), statusBefore);
    if (!message.isEmpty())
        QCOMPARE(m_messages->texts(), QStringList {message});
    if (situation == QLatin1String("incomplete")) {
        // The details editor shows the company section with the focus in the city.
        QCOMPARE(m_window->currentModule(), int(TfrmHauptFormular::Details));
        QWidget* focus = m_window->focusWidget();
        QVERIFY(focus);
        QCOMPARE(focus->objectName(), QStringLiteral("CityEdit"));
    } else {
        QCOMPARE(m_window->currentModule(), int(TfrmHauptFormular::Automatic));
    }
}

// Three automatic services of the default database ticked (the first ones of the view:
// an IndexNow endpoint and pings); two take the site, one answers 404.
void TestSubmitCommand::wholeRoad()
{
    const QList<qint32> ticked = tickAutomatic(3);
    QCOMPARE(ticked.size(), 3);
    for (qint32 nr : ticked)
        m_server->setReply("/s" + QByteArray::number(nr), HttpTestServer::Reply::withStatus(200, "OK", "<html>listed</html>"));
    m_server->setReply("/s" + QByteArray::number(ticked.last()), HttpTestServer::Reply::withStatus(404, "Not Found"));
    QStringList names;
    for (qint32 nr : ticked)
        names << m_data->recordByNr(nr)->text(F::Name);
    GlobaleVariablen.LastRTFReportPath.clear();
    m_messages->answer(R::Ok); // "You have selected 3 search service(s) ..."

    ProgressWindowDriver driver;
    driver.poll();
    view()->SetPage(2);

    QCOMPARE(driver.windows, 1);
    QVERIFY(!driver.exitWhileRunning);
    QCOMPARE(view()->page(), 1);
    QVERIFY(!waitWindowVisible());
    QCOMPARE(m_messages->texts(),
             (QStringList {QStringLiteral("You have selected 3 search service(s) for submission.\r\rMake sure you are "
                                          "connected to the Internet! If you are not connected, connect now and then "
                                          "click 'OK'."),
                           QStringLiteral("Transfer completed!")}));
    QCOMPARE(m_server->requestCount(), 3);

    // The status report is shown with the run's results.
    QCOMPARE(m_window->currentModule(), int(TfrmHauptFormular::StatusReport));
    TSdProjectData* project = m_window->currentProject();
    QCOMPARE(project->Status().Count(), 3);
    QCOMPARE(m_window->CurrentRunReport().Count(), 3);
    QVERIFY(project->Geaendert());

    // The RTF report of the run is on disk, below the report folder of the settings.
    const QString report = GlobaleVariablen.LastRTFReportPath;
    QVERIFY2(report.startsWith(m_settings->stammRTF), qPrintable(report));
    QFile file(report);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const RtfCheck::Result checked = RtfCheck::check(file.readAll());
    QVERIFY2(checked.ok, qPrintable(checked.error));
    for (const QString& name : names)
        QVERIFY2(checked.text.contains(name), qPrintable(name));
    QVERIFY(checked.text.contains(QStringLiteral("Bäckerei Müller & Söhne")));

    // Ticks as before the run; dates only for the two that took the site.
    for (qint32 nr : ticked)
        QVERIFY(m_data->recordByNr(nr)->boolean(F::Ausgewaehlt));
    QVERIFY(m_data->recordByNr(ticked[0])->date(F::ZuletztRegistriert).value_or(0.0) > 0);
    QVERIFY(m_data->recordByNr(ticked[1])->date(F::ZuletztRegistriert).value_or(0.0) > 0);
    QVERIFY(!m_data->recordByNr(ticked[2])->date(F::ZuletztRegistriert).value_or(0.0));

    // Saved, the project file holds the three results.
    QVERIFY(m_window->projectCommands().saveProject());
    TSdProjectContainer reopened(m_projectFile, true);
    QCOMPARE(reopened.ProjectCount(), 1);
    const TStatusbericht& status = reopened.Project(0)->Status();
    QCOMPARE(status.Count(), 3);
    QMap<QString, int> codes;
    for (int i = 0; i < status.Count(); ++i)
        codes[status.Items(i)->Suchdienst()] = status.Items(i)->Details().Fehlercode();
    QCOMPARE(codes.value(names[0]), 200);
    QCOMPARE(codes.value(names[1]), 200);
    QCOMPARE(codes.value(names[2]), -1);
}

// The page store knows the site's pages: the ticked IndexNow service posts the changed
// ones as one batch, shown as one slot with its page count; the other services send the
// site's address as before.
void TestSubmitCommand::changedPagesAsOneSlot()
{
    storeThreePages();
    const QList<qint32> ticked = tickAutomatic(2);
    QCOMPARE(ticked.size(), 2);
    const TServiceRecord* indexNow = m_data->recordByNr(ticked.first());
    QVERIFY(NeedsIndexNowKey(m_data->detailEngine(*indexNow)));
    for (qint32 nr : ticked)
        m_server->setReply("/s" + QByteArray::number(nr), HttpTestServer::Reply::withStatus(202, "Accepted"));
    m_messages->answer(R::Ok);

    ProgressWindowDriver driver;
    driver.poll();
    view()->SetPage(2);
    QCOMPARE(driver.windows, 1);
    QVERIFY2(driver.slotTexts.contains(indexNow->text(F::Name) + QStringLiteral(": 3 pages")),
             qPrintable(driver.slotTexts.join(u'|')));

    QByteArray body;
    for (const HttpTestServer::Received& r : m_server->received()) {
        if (r.path == "/s" + QByteArray::number(ticked.first()))
            body = r.body;
    }
    const QJsonObject sent = QJsonDocument::fromJson(body).object();
    QCOMPARE(sent.value(QStringLiteral("host")).toString(), QStringLiteral("www.example.com"));
    QCOMPARE(sent.value(QStringLiteral("urlList")).toArray().size(), 3);
    const TStatusbericht& status = m_window->currentProject()->Status();
    bool batchEntry = false;
    for (int i = 0; i < status.Count(); ++i)
        batchEntry |= status.Items(i)->Details().Fehlermeldung() == QStringLiteral("IndexNow: 3 pages, 202 accepted");
    QVERIFY(batchEntry);
    PageStore store;
    QVERIFY(store.open(m_folder->path()));
    for (const PageStore::Page& p : store.pages(QStringLiteral("www.example.com")))
        QCOMPARE(int(StateOf(p)), int(PageStore::State::Unchanged));
}

// The batch of pages is tried again after an answer that may change (429 with its
// Retry-After, 5xx) and not after a final one. Every answer is in each page's history;
// the status report has one entry, the last answer. The other service is not held up.
void TestSubmitCommand::batchAnswers_data()
{
    using O = PageStore::Outcome;
    QTest::addColumn<QList<int>>("statuses"); // the endpoint's answers, in order
    QTest::addColumn<QList<int>>("outcomes"); // as the history holds them
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("state");
    QTest::newRow("429 with Retry-After, then 202")
        << QList<int> { 429, 202 } << QList<int> { int(O::Temporary), int(O::Success) }
        << "IndexNow: 3 pages, 202 accepted" << int(PageStore::State::Unchanged);
    QTest::newRow("503, then 200") << QList<int> { 503, 200 } << QList<int> { int(O::Temporary), int(O::Success) }
                                   << "IndexNow: 3 pages, 200 received" << int(PageStore::State::Unchanged);
    QTest::newRow("422 is final") << QList<int> { 422, 202 } << QList<int> { int(O::Permanent) }
                                  << "IndexNow: 3 pages, 422 not on the key's host or key not valid: "
                                     "{\"code\":\"InvalidUrl\"}"
                                  << int(PageStore::State::Failed);
}

void TestSubmitCommand::batchAnswers()
{
    QFETCH(QList<int>, statuses);
    QFETCH(QList<int>, outcomes);
    QFETCH(QString, entry);
    QFETCH(int, state);
    // What the endpoint says with each status: its words are kept as they came.
    const QHash<int, QPair<QByteArray, QByteArray>> said {
        { 200, { "OK", "" } },
        { 202, { "Accepted", "" } },
        { 422, { "Unprocessable Entity", "{\"code\":\"InvalidUrl\"}" } },
        { 429, { "Too Many Requests", "slow down" } },
        { 503, { "Service Unavailable", "" } },
    };
    storeThreePages();
    const qint32 indexNow = tickIndexNowAndPing();
    QVERIFY(indexNow);
    QList<HttpTestServer::Reply> replies;
    for (int status : statuses) {
        HttpTestServer::Reply reply = HttpTestServer::Reply::withStatus(status, said[status].first, said[status].second);
        if (status == 429)
            reply.headers.append(HttpTestServer::Header("Retry-After", "1"));
        replies.append(reply);
    }
    m_server->queueReplies("/s" + QByteArray::number(indexNow), replies);
    m_messages->answer(R::Ok);

    ProgressWindowDriver driver;
    driver.poll();
    view()->SetPage(2);
    QCOMPARE(driver.windows, 1);

    // The same batch as often as the endpoint answered before its last word.
    const QList<QByteArray> bodies = bodiesTo(indexNow);
    QCOMPARE(bodies.size(), outcomes.size());
    for (const QByteArray& body : bodies)
        QCOMPARE(body, bodies.first());
    QCOMPARE(QJsonDocument::fromJson(bodies.first()).object().value(QStringLiteral("urlList")).toArray().size(), 3);
    // While it waited, its slot said so.
    const bool retried = outcomes.size() > 1;
    const QString waits = QStringLiteral("Thread 1 waits 2 s after %1").arg(statuses.first());
    QCOMPARE(driver.captions.contains(waits), retried);
    QVERIFY2(!driver.captions.filter(QStringLiteral("waits")).isEmpty() == retried, qPrintable(driver.captions.join(u'|')));

    QCOMPARE(batchEntries(), QStringList { entry });
    QCOMPARE(m_messages->texts().last(), QStringLiteral("Transfer completed!"));
    PageStore store;
    QVERIFY(store.open(m_folder->path()));
    const QList<PageStore::Page> pages = store.pages(QStringLiteral("www.example.com"));
    QCOMPARE(pages.size(), 3);
    for (const PageStore::Page& p : pages) {
        QCOMPARE(int(StateOf(p)), state);
        const QList<PageStore::Submission> history = store.history(p.id);
        QCOMPARE(history.size(), outcomes.size());
        for (qsizetype i = 0; i < history.size(); ++i) {
            const int status = statuses.at(i);
            QCOMPARE(history.at(i).status, status);
            QCOMPARE(int(history.at(i).outcome), outcomes.at(i));
            const QByteArray words = said[status].second.isEmpty() ? said[status].first : said[status].second;
            QCOMPARE(history.at(i).message, QString::fromUtf8(words));
            QCOMPARE(history.at(i).endpoint, m_server->url(QStringLiteral("/s%1").arg(indexNow)));
        }
    }
}

// Cancel while the batch waits after a 429 that asks for a minute: the run ends at once,
// nothing more is sent, the pages keep the 429 as their last answer and stay to be sent.
void TestSubmitCommand::cancelWhileBatchWaits()
{
    storeThreePages();
    const qint32 indexNow = tickIndexNowAndPing();
    QVERIFY(indexNow);
    HttpTestServer::Reply later = HttpTestServer::Reply::withStatus(429, "Too Many Requests", "slow down");
    later.headers.append(HttpTestServer::Header("Retry-After", "60"));
    m_server->queueReplies("/s" + QByteArray::number(indexNow), { later });
    m_server->setReply("/s" + QByteArray::number(indexNow), HttpTestServer::Reply::withStatus(202, "Accepted"));
    m_messages->answer({ R::Ok, R::Yes }); // the run's question, then "Are you sure you want to cancel ...?"

    ProgressWindowDriver driver;
    driver.cancelWhenWaiting = true;
    driver.poll();
    QElapsedTimer clock;
    clock.start();
    view()->SetPage(2);
    QCOMPARE(driver.windows, 1);
    QVERIFY(driver.cancelClicked);
    QVERIFY2(clock.elapsed() < 30000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY2(driver.captions.contains(QStringLiteral("Thread 1 waits 60 s after 429")), qPrintable(driver.captions.join(u'|')));
    QCOMPARE(bodiesTo(indexNow).size(), 1);
    QCOMPARE(batchEntries(), QStringList { QStringLiteral("IndexNow: 3 pages, 429 too many requests: slow down") });

    PageStore store;
    QVERIFY(store.open(m_folder->path()));
    const QList<PageStore::Page> pages = store.pages(QStringLiteral("www.example.com"));
    QCOMPARE(pages.size(), 3);
    for (const PageStore::Page& p : pages) {
        QCOMPARE(int(StateOf(p)), int(PageStore::State::Failed));
        QCOMPARE(int(p.lastOutcome), int(PageStore::Outcome::Temporary));
        const QList<PageStore::Submission> history = store.history(p.id);
        QCOMPARE(history.size(), 1);
        QCOMPARE(history.first().status, 429);
        QCOMPARE(history.first().message, QStringLiteral("slow down"));
    }
    QVERIFY(NeedsSending(pages.first()));
}

QTEST_MAIN(TestSubmitCommand)
#include "tst_SubmitCommand.moc"
