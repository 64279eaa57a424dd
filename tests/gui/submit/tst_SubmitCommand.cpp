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
// has ended. Counts what it saw.
class ProgressWindowDriver : public QObject
{
public:
    int windows = 0;
    bool exitWhileRunning = false;
    QStringList slotTexts; // what the slots said while the run went on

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
            } else if (window->state() == TfrmSendData::State::Completed) {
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

private:
    bool waitWindowVisible() const
    {
        return m_wait->window() && m_wait->window()->isVisible();
    }
    TfrmSuchdiensteAuswahl* view() const { return m_window->selectionView(); }
    // Ticks the first count automatic services of the view.
    QList<qint32> tickAutomatic(int count);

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
    {
        PageStore store;
        QVERIFY(store.open(m_folder->path()));
        QList<PageStore::Found> found;
        for (const char* path : { "/", "/bread", "/cakes" })
            found.append({ QStringLiteral("https://www.example.com") + QLatin1String(path), PageStore::Origin::Sitemap,
                           QStringLiteral("https://www.example.com/sitemap.xml"), 0 });
        QVERIFY(store.merge(QStringLiteral("www.example.com"), found, {}, 1, nullptr));
    }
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

QTEST_MAIN(TestSubmitCommand)
#include "tst_SubmitCommand.moc"
