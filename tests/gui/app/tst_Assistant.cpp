/*
 * Tests the One-Minute Assistant dialog both on its own and as opened from the main window. Each
 * test gets fresh objects from init: a temporary folder, scripted messages and wait indicator, a
 * service database, settings and storage. cleanup deletes them again, the main window first. The
 * helpers below script the modal dialog from a polling timer, because assistantExecute blocks
 * until the dialog closes. The submission starter is a replaceable static hook: initTestCase saves
 * the real one, init swaps in a stub that fails, tests that choose submission install their own
 * probe, and cleanup puts the real one back.
 */
#include "core/app/ProcessFlags.h"
#include "core/app/TdmStorage.h"
#include "core/platform/Platform.h"
#include "core/project/TProjektDetails.h"
#include "core/project/TSdProjectContainer.h"
#include "core/project/TSdProjectData.h"
#include "core/services/ServiceFixture.h"
#include "core/services/TDatenmodul.h"
#include "core/settings/TRegistryEintraege.h"
#include "gui/app/HelpSystem.h"
#include "gui/app/TfrmAssistent.h"
#include "gui/app/TfrmDetailErklaerung.h"
#include "gui/app/TfrmHauptFormular.h"
#include "gui/app/TfrmTippDesTages.h"
#include "gui/details/TfrmKenndaten.h"
#include "gui/platform/InputGuard.h"
#include "support/MnemonicCheck.h"
#include "support/ScriptedMessages.h"
#include "support/ScriptedWaitIndicator.h"
#include "support/TestFolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Runs action on the assistant as soon as it is the active modal window.
void whenAssistantOpens(const std::function<void(TfrmAssistent*)>& action)
{
    // The timer has no parent and ticks every 10 ms, so the action runs only after the caller has
    // entered the assistant's modal loop. On the first tick that finds a TfrmAssistent active it
    // stops and deletes itself, so the action runs once. If no assistant ever opens, the timer
    // keeps ticking.
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        if (auto* window = qobject_cast<TfrmAssistent*>(QApplication::activeModalWidget())) {
            timer->stop();
            // deleteLater rather than delete, because this runs inside the timer's own timeout
            // signal.
            timer->deleteLater();
            action(window);
        }
    });
    timer->start();
}

// Looks a widget up by object name; findChild returns null when no child of that type has the
// name.
template<typename T> T* child(QWidget* window, const char* name)
{
    return window->findChild<T*>(QLatin1String(name));
}

// Tries a QLineEdit first, then a QPlainTextEdit with the same name. If neither exists nothing
// happens, so a renamed field leaves its value empty instead of failing here.
void type(QWidget* window, const char* name, const QString& text)
{
    if (auto* edit = child<QLineEdit>(window, name))
        edit->setText(text);
    else if (auto* memo = child<QPlainTextEdit>(window, name))
        memo->setPlainText(text);
}

// Fills every page and leaves the window on page 4.
void fillAll(TfrmAssistent* window, const QString& lastName = QStringLiteral("Meier"))
{
    // Starts on page 1. The first Next reaches page 2 (title, URL, descriptions), the second
    // reaches page 3 (person and address), and the third lands on page 4 without pressing Finish.
    window->btnWeiter()->click();
    type(window, "EDTitel", QStringLiteral("Bakery Meier"));
    // The spaces around the URL are deliberate: finishWithoutSubmission expects the stored URL
    // trimmed.
    type(window, "EDUrl", QStringLiteral(" https://bakery.example/ "));
    type(window, "EdBeschr", QStringLiteral("Fresh bread"));
    type(window, "EDBeschrLang", QStringLiteral("Fresh bread every morning."));
    window->btnWeiter()->click();
    type(window, "EDVorname", QStringLiteral("Ann"));
    type(window, "EDNachname", lastName);
    type(window, "EDStrasse", QStringLiteral("Main St 1"));
    type(window, "EDPostleitzahl", QStringLiteral("12345"));
    type(window, "EDOrt", QStringLiteral("Springfield"));
    type(window, "EDEMail", QStringLiteral("ann@bakery.example"));
    type(window, "EDFirma", QStringLiteral("Meier Ltd"));
    window->btnWeiter()->click();
}

} // namespace

class TestAssistant : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void navigation();
    void abortKeepsProject_data();
    void abortKeepsProject();
    void finishWithoutSubmission();
    void finishWithSubmission();
    void submissionWithoutDatabaseStillStarts();
    void opensAtStartUp();
    void mnemonics_data();
    void mnemonics();
    void screenshots();

private:
    TfrmHauptFormular* createWindow(bool withData = true);

    TestFolder* m_folder = nullptr;
    ScriptedMessages* m_messages = nullptr;
    ScriptedWaitIndicator* m_wait = nullptr;
    TRegistryEintraege* m_settings = nullptr;
    TdmStorage* m_storage = nullptr;
    TDatenmodul* m_data = nullptr;
    TfrmHauptFormular* m_window = nullptr;
    // The real submission starter, captured once in initTestCase so cleanup can restore it after
    // each test's stub.
    std::function<void(TfrmHauptFormular&)> m_realStarter;
};

void TestAssistant::initTestCase()
{
    TfrmDetailErklaerung::s_recordOnly = true;
    TfrmTippDesTages::s_recordOnly = true;
    HelpSystem::instance().setRecordOnly(true);
    // Saved before init replaces the hook for the first time.
    m_realStarter = TfrmAssistent::submissionStarter();
}

void TestAssistant::init()
{
    m_folder = new TestFolder;
    m_messages = new ScriptedMessages;
    m_wait = new ScriptedWaitIndicator;
    // Writes the standard service database into the folder; DataModuleCreate on the next lines
    // opens it.
    ServiceFixture::create(m_folder->path(), ServiceFixture::standard());
    m_data = new TDatenmodul;
    QVERIFY(m_data->DataModuleCreate(m_folder->path()));
    m_settings = new TRegistryEintraege(m_folder->path());
    // tdt, infoFenster and assi are switched off so that creating the main window opens nothing by
    // itself. opensAtStartUp shows that assi on makes the assistant open at start-up.
    m_settings->tdt = false;
    m_settings->infoFenster = false;
    m_settings->assi = false;
    m_storage = new TdmStorage;
    // Cleared per test so each test sees only the hints it caused itself.
    TfrmDetailErklaerung::s_shown.clear();
    // Nothing may reach the real submission command in these tests.
    TfrmAssistent::submissionStarter() = [](TfrmHauptFormular&) { QFAIL("unexpected submission"); };
}

void TestAssistant::cleanup()
{
    // Restored first, so a test that failed halfway still leaves the real starter for the next
    // one.
    TfrmAssistent::submissionStarter() = m_realStarter;
    ProcessFlags::quitWithoutAsking = true; // no close question while tearing down
    // The window goes before storage, settings and data, because createWindow handed it references
    // to all three.
    delete m_window;
    m_window = nullptr;
    // Reset so later tests see the normal close behaviour.
    ProcessFlags::quitWithoutAsking = false;
    delete m_storage;
    delete m_settings;
    delete m_data;
    delete m_wait;
    delete m_messages;
    delete m_folder;
}

TfrmHauptFormular* TestAssistant::createWindow(bool withData)
{
    // With withData false the window gets no data module, which
    // submissionWithoutDatabaseStillStarts relies on.
    auto* window = new TfrmHauptFormular(*m_settings, *m_storage, QSize(790, 595));
    if (withData)
        window->setDatenmodul(m_data);
    window->show();
    return window;
}

void TestAssistant::navigation()
{
    // Built directly, without a main window, so only the dialog's own paging is under test.
    TfrmAssistent window(*m_settings);
    window.show();
    QCOMPARE(window.windowTitle(), QStringLiteral("One-Minute Assistant"));
    QCOMPARE(window.currentPage(), 1);
    QVERIFY(!window.btnZurueck()->isEnabled());
    QVERIFY(window.btnAbbrechen()->isEnabled());
    QCOMPARE(window.btnWeiter()->text(), QStringLiteral("&Next >"));
    QVERIFY(child<QCheckBox>(&window, "CB_Start")->isChecked());

    // Two Next clicks from page 1 lead to page 3, where Back becomes enabled.
    window.btnWeiter()->click();
    window.btnWeiter()->click();
    QCOMPARE(window.currentPage(), 3);
    QVERIFY(window.btnZurueck()->isEnabled());
    window.btnZurueck()->click();
    QCOMPARE(window.currentPage(), 2);
    window.btnWeiter()->click();
    window.btnWeiter()->click();
    QCOMPARE(window.currentPage(), 4);
    // On the last page Cancel is disabled and Next turns into Finish.
    QVERIFY(!window.btnAbbrechen()->isEnabled());
    QCOMPARE(window.btnWeiter()->text(), QStringLiteral("&Finish"));
    QVERIFY(child<QRadioButton>(&window, "rbZurueck")->isChecked()); // preselected
    window.btnWeiter()->click();
    // Finish with the preselected rbZurueck choice accepts the dialog.
    QCOMPARE(window.result(), int(QDialog::Accepted));

    // The hint of kind 1 is shown once per run, while its switch is on.
    QCOMPARE(TfrmDetailErklaerung::s_shown, QList<int>());
    // The hint is not recorded at once but only after the event loop runs, so QTRY_COMPARE waits
    // for it. A second assistant in the same run, given 20 ms, adds no second entry.
    QTRY_COMPARE(TfrmDetailErklaerung::s_shown, QList<int> { TfrmAssistent::kHintAssistant });
    TfrmAssistent second(*m_settings);
    second.show();
    QTest::qWait(20);
    QCOMPARE(TfrmDetailErklaerung::s_shown, QList<int> { TfrmAssistent::kHintAssistant });
}

void TestAssistant::abortKeepsProject_data()
{
    // assiBefore is the setting before the dialog opens, tick is the CB_Start state set before
    // aborting, and assiAfter is the expected setting afterwards: the box is written back even
    // when the dialog is cancelled.
    QTest::addColumn<bool>("assiBefore");
    QTest::addColumn<bool>("tick");
    QTest::addColumn<bool>("assiAfter");
    QTest::newRow("off, ticked, aborted: on") << false << true << true;
    QTest::newRow("on, unticked, aborted: off") << true << false << false;
    QTest::newRow("on, left alone") << true << true << true;
}

void TestAssistant::abortKeepsProject()
{
    QFETCH(bool, assiBefore);
    QFETCH(bool, tick);
    QFETCH(bool, assiAfter);
    m_window = createWindow();
    m_settings->assi = assiBefore;
    TSdProjectData* project = m_window->currentProject();
    // A title and a cleared modified flag that the aborted assistant must leave untouched.
    project->ProjektDetails().SetTitle(QStringLiteral("Kept"));
    project->SetGeaendert(false);

    // Starts opposite to the expected value, so the comparison below fails if the action never
    // ran.
    bool boxShown = !assiBefore;
    whenAssistantOpens([&](TfrmAssistent* window) {
        boxShown = child<QCheckBox>(window, "CB_Start")->isChecked();
        child<QCheckBox>(window, "CB_Start")->setChecked(tick);
        fillAll(window); // typed, then thrown away
        // fillAll ends on page 4, where Cancel is disabled, so Back to page 3 comes first.
        window->btnZurueck()->click();
        window->btnAbbrechen()->click();
    });
    // Blocks until the assistant closes; the scripted action runs from the timer inside this call.
    m_window->assistantExecute();

    QCOMPARE(boxShown, assiBefore);
    QCOMPARE(m_settings->assi, assiAfter);
    QCOMPARE(project->ProjektDetails().Title(), QStringLiteral("Kept"));
    QVERIFY(!project->Geaendert());
    QVERIFY(!m_window->container().AnyModified());
}

void TestAssistant::finishWithoutSubmission()
{
    m_window = createWindow();
    // The phone number is typed into the details form only. Finding it in the project afterwards
    // shows that the assistant keeps form values that are not among its answers.
    QVERIFY(m_window->detailsEditor());
    // What the details form holds but the project not yet stays.
    auto* phone = m_window->detailsEditor()->findChild<QLineEdit*>(QStringLiteral("phoneEdit"));
    QVERIFY(phone);
    phone->setText(QStringLiteral("555-0100"));
    // Finishing without submission must not change which services are ticked.
    const QList<qint32> ticksBefore = m_data->TickedNumbers();

    whenAssistantOpens([](TfrmAssistent* window) {
        // An empty last name: Lastname stays empty, FirstLastNameWebMaster becomes "Ann " (first
        // name, space, empty last name), NameVorname becomes "Ann", and the one e-mail fills both
        // addresses.
        fillAll(window, QString());
        window->btnWeiter()->click(); // "&Finish" with the preselected choice
    });
    m_window->assistantExecute();

    TSdProjectData* project = m_window->currentProject();
    const TProjektDetails& d = project->ProjektDetails();
    QCOMPARE(d.Title(), QStringLiteral("Bakery Meier"));
    QCOMPARE(d.URL(), QStringLiteral("https://bakery.example/"));
    QCOMPARE(d.DescriptionShort(), QStringLiteral("Fresh bread"));
    QCOMPARE(d.DescriptionLong(), QStringLiteral("Fresh bread every morning."));
    QCOMPARE(d.Firstname(), QStringLiteral("Ann"));
    QCOMPARE(d.Lastname(), QString());
    QCOMPARE(d.FirstLastNameWebMaster(), QStringLiteral("Ann "));
    QCOMPARE(d.NameVorname(), QStringLiteral("Ann"));
    QCOMPARE(d.WebmasterEmail(), QStringLiteral("ann@bakery.example"));
    QCOMPARE(d.GeneralEmail(), QStringLiteral("ann@bakery.example"));
    QCOMPARE(d.Company(), QStringLiteral("Meier Ltd"));
    QCOMPARE(d.Address(), QStringLiteral("Main St 1"));
    QCOMPARE(d.Postcode(), QStringLiteral("12345"));
    QCOMPARE(d.City(), QStringLiteral("Springfield"));
    QCOMPARE(d.phone(), QStringLiteral("555-0100"));
    QVERIFY(project->Geaendert());
    QVERIFY(m_window->container().AnyModified());
    QCOMPARE(m_data->TickedNumbers(), ticksBefore);
    // Without submission the wait indicator is never shown.
    QCOMPARE(m_wait->showCount(), 0);
    // The form shows the answers.
    QCOMPARE(m_window->detailsEditor()->findChild<QLineEdit*>(QStringLiteral("TitleEdit"))->text(),
             QStringLiteral("Bakery Meier"));

    // And they reach the project file.
    const QString path = m_folder->filePath(QStringLiteral("bakery.sit"));
    QVERIFY(m_window->projectCommands().saveToPath(path));
    // Reads the saved file back into a separate container, so the values come from disk and not
    // from memory.
    TSdProjectContainer reread(path, true);
    QCOMPARE(reread.ProjectCount(), 1);
    QCOMPARE(reread.Project(0)->ProjektDetails().Title(), QStringLiteral("Bakery Meier"));
    QCOMPARE(reread.Project(0)->ProjektDetails().City(), QStringLiteral("Springfield"));
    QCOMPARE(reread.Project(0)->ProjektDetails().phone(), QStringLiteral("555-0100"));
}

void TestAssistant::finishWithSubmission()
{
    m_window = createWindow();
    // The filters set here must be cleared by the submission, as checked further down; the fixture
    // has services 1 and 3 ticked.
    m_data->SetViewFlags(TDatenmodul::OnlyTicked | TDatenmodul::UserFilter);
    const QList<qint32> userTicks = m_data->TickedNumbers();
    QCOMPARE(userTicks, (QList<qint32> { 1, 3 }));

    // Written by the starter lambda through references. That lambda runs inside assistantExecute,
    // while these locals are still alive.
    QList<qint32> ticksAtStart;
    bool guarded = false;
    bool enabled = false;
    bool running = false;
    bool waitVisible = true;
    bool dialogUsable = false;
    QString title;
    int calls = 0;
    // Replaces the failing stub. At call time it records the ticks, the guard, the enabled state,
    // the running flag, the wait indicator and the project title.
    TfrmAssistent::submissionStarter() = [&](TfrmHauptFormular& main) {
        ++calls;
        ticksAtStart = m_data->TickedNumbers();
        guarded = InputGuard::isGuarded(&main);
        enabled = main.isEnabled();
        running = TfrmAssistent::submissionRunning();
        waitVisible = m_wait->visible();
        title = main.currentProject()->ProjektDetails().Title();
        // The run's own window, modal over the guarded main window, takes input.
        QDialog progress(&main);
        auto* button = new QPushButton(QStringLiteral("Start"), &progress);
        bool clicked = false;
        QObject::connect(button, &QPushButton::clicked, &progress, [&] {
            clicked = true;
            progress.accept();
        });
        QTimer::singleShot(0, &progress, [&] { QTest::mouseClick(button, Qt::LeftButton); });
        progress.exec();
        dialogUsable = clicked && progress.isEnabled();
        // Input to the main window itself goes nowhere meanwhile.
        QVERIFY(!main.close());
        QVERIFY(main.isVisible());
    };
    whenAssistantOpens([](TfrmAssistent* window) {
        fillAll(window);
        child<QRadioButton>(window, "rbStarten")->click();
        window->btnWeiter()->click();
    });
    m_window->assistantExecute();

    QCOMPARE(calls, 1);
    QCOMPARE(ticksAtStart, (QList<qint32> { 1, 5 })); // the spider engines, not Delta (manual only)
    QVERIFY(guarded);
    QVERIFY(enabled);
    QVERIFY(running);
    QVERIFY(!waitVisible);
    QVERIFY(dialogUsable);
    QCOMPARE(title, QStringLiteral("Bakery Meier")); // the answers came first
    // Caption and text were recorded although the indicator was already hidden when the starter
    // ran, so it was shown and hidden before the hand-over.
    QCOMPARE(m_wait->caption(), QStringLiteral("Please wait ..."));
    QCOMPARE(m_wait->text(), QStringLiteral("Preparing transfer, please wait ..."));
    QCOMPARE(m_data->SubmissionMode(), 1);
    QCOMPARE(m_data->ViewFlags() & (TDatenmodul::OnlyTicked | TDatenmodul::UserFilter), 0);

    // Afterwards the user's own ticks are back, also in the file, and the window is free.
    QCOMPARE(m_data->TickedNumbers(), userTicks);
    // The tables are closed so a second TDatenmodul can read the same folder and prove the
    // restored ticks were written. They are reopened afterwards, before cleanup.
    QVERIFY(m_data->CloseServiceTables());
    {
        TDatenmodul reopened;
        QVERIFY(reopened.DataModuleCreate(m_folder->path()));
        QCOMPARE(reopened.TickedNumbers(), userTicks);
    }
    QVERIFY(m_data->OpenServiceTables());
    QVERIFY(!TfrmAssistent::submissionRunning());
    QVERIFY(!InputGuard::isGuarded(m_window));
    QVERIFY(m_window->isEnabled());
    QVERIFY(!m_wait->visible());
}

void TestAssistant::submissionWithoutDatabaseStillStarts()
{
    // A main window without a data module; the assistant still hands over to the starter exactly
    // once.
    m_window = createWindow(false);
    int calls = 0;
    TfrmAssistent::submissionStarter() = [&](TfrmHauptFormular&) { ++calls; };
    whenAssistantOpens([](TfrmAssistent* window) {
        fillAll(window);
        child<QRadioButton>(window, "rbStarten")->click();
        window->btnWeiter()->click();
    });
    m_window->assistantExecute();
    QCOMPARE(calls, 1); // the submit command reports what is missing
    QVERIFY(!TfrmAssistent::submissionRunning());
}

void TestAssistant::opensAtStartUp()
{
    // Set before the window exists, and the opener is armed before createWindow. projectThere
    // becoming true shows that the assistant opened only after createWindow had returned and a
    // project existed.
    m_settings->assi = true;
    bool projectThere = false;
    whenAssistantOpens([&](TfrmAssistent* window) {
        projectThere = m_window && m_window->currentProject() != nullptr;
        fillAll(window);
        window->btnWeiter()->click();
    });
    m_window = createWindow();
    QTRY_VERIFY(projectThere);
    // QTRY because the assistant runs from the event loop after construction, not inside
    // createWindow.
    QTRY_COMPARE(m_window->currentProject()->ProjektDetails().Title(),
                 QStringLiteral("Bakery Meier"));
    QVERIFY(m_window->container().AnyModified());
}

void TestAssistant::mnemonics_data()
{
    // Language numbers as named by the rows; 1 is the one every test leaves behind.
    QTest::addColumn<int>("language");
    QTest::newRow("English") << 1;
    QTest::newRow("German") << 2;
    QTest::newRow("French") << 3;
}

void TestAssistant::mnemonics()
{
    QFETCH(int, language);
    m_storage->setLanguage(language);
    TfrmAssistent window(*m_settings);
    window.show();
    QStringList clashes;
    // Each page is shown in turn and its texts are checked for mnemonic letters used twice, with
    // the page named in each clash.
    for (int page = 1; page <= 4; ++page) {
        window.ShowPage(page);
        clashes << MnemonicCheck::clashes(QStringLiteral("page %1").arg(page),
                                          MnemonicCheck::dialogTexts(&window));
    }
    // Reset before QVERIFY2, which returns on failure, so the next test always starts in language
    // 1.
    m_storage->setLanguage(1);
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(u'\n')));
}

// Pictures of the four pages in the three languages, for looking at the layout; only
// when SENDORA_SCREENSHOTS names a folder.
void TestAssistant::screenshots()
{
    const QString target = qEnvironmentVariable("SENDORA_SCREENSHOTS");
    if (target.isEmpty())
        QSKIP("SENDORA_SCREENSHOTS is not set");
    for (int language : { 1, 2, 3 }) {
        m_storage->setLanguage(language);
        TfrmAssistent window(*m_settings);
        window.show();
        for (int page = 1; page <= 4; ++page) {
            window.ShowPage(page);
            // Files are named assistant-<page><lower-case language suffix>.png in the target
            // folder.
            window.grab().save(QStringLiteral("%1/assistant-%2%3.png")
                                   .arg(target)
                                   .arg(page)
                                   .arg(TdmStorage::languageSuffix(language).toLower()));
        }
    }
    // Back to language 1 for the tests that follow.
    m_storage->setLanguage(1);
}

QTEST_MAIN(TestAssistant)
#include "tst_Assistant.moc"
