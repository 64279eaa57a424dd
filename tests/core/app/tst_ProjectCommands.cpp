// The project commands of the main window without the window: every question and branch
// of New, Open, Save, Save As, Exit and the close query, the submission state between
// project and service table, and the recently used files.

#include "../services/ServiceFixture.h"

#include "core/app/ProcessFlags.h"
#include "core/app/ProjectCommands.h"
#include "core/app/RecentFiles.h"
#include "core/app/TGlobaleVariablen.h"
#include "core/platform/IniFile.h"
#include "core/platform/Platform.h"
#include "core/project/TSdProjectContainer.h"
#include "core/services/TDatenmodul.h"
#include "support/ScriptedFileDialogs.h"
#include "support/ScriptedMessages.h"
#include "support/ScriptedWaitIndicator.h"
#include "support/TestFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <cmath>
#include <limits>

using F = ServiceField;
using R = Messages::Result;
using Answers = QList<int>;

Q_DECLARE_METATYPE(Answers)

namespace {

// Host implementation with no window behind it. It logs each form and window callback as a short
// tag in calls, in call order, and keeps the last caption and status text. It also tracks how
// deeply busy mode is nested, so tests can check ordering and confirm that busy mode is only
// raised while the wait indicator is showing.
struct RecordingHost final : ProjectCommands::Host
{
    // Returned by uiLanguage. With this value the untitled file name is expected to read
    // "[Untitled]" in the new-project, open and language tests.
    int language = 1;
    QStringList calls;
    // Starts as a marker that differs from the empty string. A later comparison with QString()
    // therefore proves that setCaptionFile was really called with an empty path, which is the
    // untitled caption, rather than never called.
    QString caption = QStringLiteral("<none>");
    QString status;
    // Goes up by one for each setBusy(true) and down by one for each setBusy(false). cleanup
    // requires it to be back at zero, so every busy phase a command opens must be closed on every
    // path, including failures.
    int busyDepth = 0;
    // Starts true and is only ever cleared. Once setBusy(true) arrives while a wait indicator is
    // attached but hidden, it stays false for the rest of the test.
    bool busySeenWhileWaiting = true;
    ScriptedWaitIndicator* wait = nullptr;
    QString formTitle; // what the form holds; copied into the project before saving

    int uiLanguage() const override { return language; }
    // An empty formTitle leaves the project title untouched, so tests that never set a form title
    // save the project's own title unchanged.
    void copyFormToProject(TSdProjectData& project) override
    {
        calls << QStringLiteral("copyForm");
        if (!formTitle.isEmpty())
            project.ProjektDetails().SetTitle(formTitle);
    }
    // Copies the loaded project's title back into formTitle. Afterwards formTitle shows what a
    // load or a new project put into the form; for example, after newProject it becomes empty.
    void showProjectInForm(TSdProjectData& project) override
    {
        calls << QStringLiteral("showInForm");
        formTitle = project.ProjektDetails().Title();
    }
    void showFirstDetailsSection() override { calls << QStringLiteral("firstSection"); }
    void switchToDetailsModule() override { calls << QStringLiteral("module1"); }
    void setCaptionFile(const QString& path) override { caption = path; }
    // A nested call counts separately. Only the raising edge is checked against the indicator,
    // because lowering may legitimately happen after the indicator has been hidden.
    void setBusy(bool busy) override
    {
        busyDepth += busy ? 1 : -1;
        if (busy && wait && !wait->visible())
            busySeenWhileWaiting = false;
    }
    void showStatusText(const QString& text) override { status = text; }
    void defaultProjectCreated() override { calls << QStringLiteral("defaultProject"); }
    void recentFilesChanged() override { calls << QStringLiteral("recent"); }
    void closeWindow() override { calls << QStringLiteral("close"); }
};

// Turns the integer answers stored in a data row back into Messages::Result values, keeping their
// order. Each message box consumes the next one.
QList<R> results(const Answers& answers)
{
    QList<R> list;
    for (int a : answers)
        list << R(a);
    return list;
}

} // namespace

// Each test slot gets a fresh folder, service database, container, host and commands object from
// init, and cleanup destroys them again. No state carries over between rows except what the test
// itself resets.
class TestProjectCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void closeQuery_data();
    void closeQuery();
    void newProject_data();
    void newProject();
    void exitProgram_data();
    void exitProgram();

    void save_untitledAsksForNameThenSavesToIt();
    void saveAs_cancelledChangesNothing();
    void save_failureIsShownAndKeepsFileName();

    void open_twoProjectsReportsErrorAndStartsUntitled();
    void open_unreadableFileShowsItsErrorAndStartsUntitled();
    void open_missingRecentFileOpensDialogThere();
    void open_cancelledSaveAsStillLoads();
    void open_failedSaveKeepsProject();
    void open_loadsProjectIntoFormAndCaption();
    void open_cutShortFileWarnsAndStaysModified();
    void recovery_offeredOpenedAndRemovedOnceSaved_data();
    void recovery_offeredOpenedAndRemovedOnceSaved();

    void submissionState_savedPerRowAndRestoredOnOpen();
    void submissionState_badItemSkippedAndReported();

    void recentFiles_nineNewestFirstAcrossRestart();
    void recentFiles_sameFileMovesUp();

    void untitledNameFollowsLanguage();

private:
    void makeFile(const QString& name);
    // Marks only project 0 as changed. That is enough for AnyModified on the container to report
    // true, which triggers the save questions.
    void makeModified() { m_container->Project(0)->SetGeaendert(true); }

    // Every pointer below is created in init and deleted in cleanup. Tests may replace m_data, as
    // the submission test does, but must hand the new module to m_commands.
    TestFolder* m_folder = nullptr;
    ScriptedMessages* m_messages = nullptr;
    ScriptedFileDialogs* m_dialogs = nullptr;
    ScriptedWaitIndicator* m_wait = nullptr;
    TDatenmodul* m_data = nullptr;
    TSdProjectContainer* m_container = nullptr;
    RecordingHost* m_host = nullptr;
    ProjectCommands* m_commands = nullptr;
};

// The order matters. The wait indicator is installed process-wide first. The service database is
// written into the folder with the standard services before DataModuleCreate opens it. The
// commands object is then built over the container and host, given the data module, and asked for
// the default project.
void TestProjectCommands::init()
{
    // The flag is process-wide. The QuitWithoutAsking row of closeQuery sets it, so it is cleared
    // both here and in cleanup to keep it from leaking into later tests.
    ProcessFlags::quitWithoutAsking = false;
    m_folder = new TestFolder;
    m_messages = new ScriptedMessages;
    m_dialogs = new ScriptedFileDialogs;
    m_wait = new ScriptedWaitIndicator;
    Platform::setWaitIndicator(m_wait);
    ServiceFixture::create(m_folder->path(), ServiceFixture::standard());
    m_data = new TDatenmodul;
    // A failed QVERIFY here aborts the current test function, so no test runs against an unopened
    // database.
    QVERIFY(m_data->DataModuleCreate(m_folder->path()));
    m_container = new TSdProjectContainer;
    m_host = new RecordingHost;
    m_host->wait = m_wait;
    // ProjectCommands takes the container and host by reference, so both must outlive it. cleanup
    // therefore deletes m_commands before them.
    m_commands = new ProjectCommands(*m_container, *m_host);
    m_commands->setDatenmodul(m_data);
    // Every test starts from one untitled project named Standard, which is the state the
    // new-project rows check for again after a successful New.
    m_commands->createDefaultProject();
    // Drops the host calls made while the default project was created, so each test sees only the
    // calls caused by its own commands.
    m_host->calls.clear();
}

// Runs after every test function and every data row. It checks invariants first, then tears down
// in the reverse order of dependence.
void TestProjectCommands::cleanup()
{
    ProcessFlags::quitWithoutAsking = false;
    // These two checks make any test fail if a command left busy mode raised or the wait indicator
    // showing, for example on an error path.
    QCOMPARE(m_host->busyDepth, 0);
    QVERIFY(!m_wait->visible());
    delete m_commands;
    delete m_host;
    delete m_container;
    delete m_data;
    // The global indicator pointer is cleared before the object is deleted, so nothing keeps a
    // dangling pointer between tests.
    Platform::setWaitIndicator(nullptr);
    delete m_wait;
    delete m_dialogs;
    delete m_messages;
    delete m_folder;
}

// The current project gets a file of its own, unmodified.
void TestProjectCommands::makeFile(const QString& name)
{
    // saveToPath writes to the given path without any dialog or question. Afterwards the project
    // is titled, and the save leaves it unmodified.
    QVERIFY(m_commands->saveToPath(m_folder->filePath(name)));
    QVERIFY(!m_commands->isUntitled());
    // Logs are emptied so the caller's checks count only what follows. Queued dialog answers are
    // not touched.
    m_host->calls.clear();
    m_messages->clear();
}

// Describes each row's starting state and outcome. flag sets quitWithoutAsking. answers are
// consumed in order by the message boxes. questions are the exact texts expected. saved says
// whether the file on disk ends up holding the edited title.
void TestProjectCommands::closeQuery_data()
{
    QTest::addColumn<bool>("flag");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<bool>("titled");
    QTest::addColumn<Answers>("answers");
    QTest::addColumn<QString>("saveAsTo"); // empty: the dialog is cancelled
    QTest::addColumn<bool>("closes");
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<bool>("saved");

    // Whenever the flag is off, this question comes first, even for an unmodified project, as the
    // unmodified row shows.
    const QString exitQ = QStringLiteral("Would you like to exit the program now?");
    // The %1 is replaced by the full path of site.sit before comparing, but only titled rows ask
    // this question.
    const QString fileQ = QStringLiteral("Would you like to save file %1 now?");
    // The wording differs from the form question that New and Exit ask, and the texts are compared
    // exactly, so the two must not be unified here.
    const QString formQ = QStringLiteral("Would you like to save the current form data now?");
    const int yes = int(R::Yes), no = int(R::No), cancel = int(R::Cancel);

    // The flag skips every question and closes, even though the project is modified and unsaved.
    QTest::newRow("QuitWithoutAsking") << true << true << false << Answers {} << "" << true
                                       << QStringList {} << false;
    QTest::newRow("no to exit") << false << true << false << Answers {no} << "" << false
                                << QStringList {exitQ} << false;
    // Yes to exit with nothing modified closes at once without any save question.
    QTest::newRow("unmodified") << false << false << false << Answers {yes} << "" << true
                                << QStringList {exitQ} << false;
    QTest::newRow("file: yes saves") << false << true << true << Answers {yes, yes} << "" << true
                                     << QStringList {exitQ, fileQ} << true;
    QTest::newRow("file: no") << false << true << true << Answers {yes, no} << "" << true
                              << QStringList {exitQ, fileQ} << false;
    // Cancel on the save question keeps the window open and saves nothing.
    QTest::newRow("file: cancel") << false << true << true << Answers {yes, cancel} << "" << false
                                  << QStringList {exitQ, fileQ} << false;
    QTest::newRow("untitled: yes, saved as") << false << true << false << Answers {yes, yes}
                                             << "new.sit" << true << QStringList {exitQ, formQ}
                                             << true;
    // No dialog answer is queued, so the Save As dialog is cancelled. The window then stays open
    // rather than closing with the project unsaved.
    QTest::newRow("untitled: yes, save as cancelled")
        << false << true << false << Answers {yes, yes} << "" << false
        << QStringList {exitQ, formQ} << false;
    // No discards the changes and closes without writing anything.
    QTest::newRow("untitled: no") << false << true << false << Answers {yes, no} << "" << true
                                  << QStringList {exitQ, formQ} << false;
    QTest::newRow("untitled: cancel") << false << true << false << Answers {yes, cancel} << ""
                                      << false << QStringList {exitQ, formQ} << false;
}

// Prepares the titled or modified state, queues the answers, runs closeQuery, and then checks the
// questions, their buttons and what reached the disk.
void TestProjectCommands::closeQuery()
{
    QFETCH(bool, flag);
    QFETCH(bool, modified);
    QFETCH(bool, titled);
    QFETCH(Answers, answers);
    QFETCH(QString, saveAsTo);
    QFETCH(bool, closes);
    QFETCH(QStringList, questions);
    QFETCH(bool, saved);

    // Computed even for untitled rows, because the expected file question is built from it
    // whenever it appears.
    const QString file = m_folder->filePath(QStringLiteral("site.sit"));
    if (titled)
        makeFile(QStringLiteral("site.sit"));
    if (modified)
        makeModified();
    // Snapshot of the saved file, so that No or Cancel can be shown to leave its bytes unchanged.
    const QByteArray before = titled ? m_folder->read(QStringLiteral("site.sit")) : QByteArray();
    // copyFormToProject copies this title into the project before a save. Finding it in the
    // re-read file proves the form was copied before writing.
    m_host->formTitle = QStringLiteral("Edited title");
    ProcessFlags::quitWithoutAsking = flag;
    for (R r : results(answers))
        m_messages->answer(r);
    if (!saveAsTo.isEmpty())
        m_dialogs->answer(m_folder->filePath(saveAsTo));

    QCOMPARE(m_commands->closeQuery(), closes);

    QStringList expected;
    for (const QString& q : questions)
        expected << (q.contains(QLatin1String("%1")) ? q.arg(file) : q);
    QCOMPARE(m_messages->texts(), expected);
    // Whenever a save question follows the exit question, it offers Yes, No and Cancel, in both
    // the file and the form variant.
    if (questions.size() == 2)
        QCOMPARE(m_messages->shown().at(1).buttons, Messages::Buttons::YesNoCancel);
    // For untitled rows with no save-as name, filePath of an empty name yields the folder itself.
    const QString target = titled ? file : m_folder->filePath(saveAsTo);
    if (saved) {
        // A separate container reads the file from disk, so the check sees what was written, not
        // what is in memory.
        TSdProjectContainer reread;
        reread.SetFilename(target);
        reread.LoadProjects();
        QCOMPARE(reread.Project(0)->ProjektDetails().Title(), QStringLiteral("Edited title"));
        QVERIFY(!m_container->AnyModified());
    } else {
        if (titled)
            QCOMPARE(m_folder->read(QStringLiteral("site.sit")), before);
        else
            QVERIFY(!QFileInfo::exists(target) || saveAsTo.isEmpty());
        // When nothing was saved, the modified state must be exactly what the row set up.
        QCOMPARE(m_container->AnyModified(), modified);
    }
}

// Same shape as the closeQuery rows, but without an exit question and without a Cancel answer.
// started says whether the old project was replaced.
void TestProjectCommands::newProject_data()
{
    QTest::addColumn<bool>("modified");
    QTest::addColumn<bool>("titled");
    QTest::addColumn<Answers>("answers");
    QTest::addColumn<QString>("saveAsTo");
    QTest::addColumn<bool>("started");
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<bool>("saved");

    const QString fileQ = QStringLiteral("Would you like to save file %1 now?");
    // The wording differs from the closeQuery form question and is compared exactly.
    const QString formQ = QStringLiteral("Would you like to save current form data?");
    const int yes = int(R::Yes), no = int(R::No);

    QTest::newRow("unmodified") << false << false << Answers {} << "" << true << QStringList {}
                                << false;
    QTest::newRow("untitled: no") << true << false << Answers {no} << "" << true
                                  << QStringList {formQ} << false;
    QTest::newRow("untitled: yes, saved as") << true << false << Answers {yes} << "new.sit"
                                             << true << QStringList {formQ} << true;
    // A cancelled Save As stops New entirely, unlike Open, which goes on loading after the same
    // cancel.
    QTest::newRow("untitled: yes, save as cancelled")
        << true << false << Answers {yes} << "" << false << QStringList {formQ} << false;
    QTest::newRow("file: yes") << true << true << Answers {yes} << "" << true
                               << QStringList {fileQ} << true;
    QTest::newRow("file: no") << true << true << Answers {no} << "" << true
                              << QStringList {fileQ} << false;
}

// Runs New against each row and checks both outcomes. When started, a fresh untitled default
// project with no submission dates and no report path exists. When refused, the old project object
// and all its state remain.
void TestProjectCommands::newProject()
{
    QFETCH(bool, modified);
    QFETCH(bool, titled);
    QFETCH(Answers, answers);
    QFETCH(QString, saveAsTo);
    QFETCH(bool, started);
    QFETCH(QStringList, questions);
    QFETCH(bool, saved);

    const QString file = m_folder->filePath(QStringLiteral("site.sit"));
    if (titled)
        makeFile(QStringLiteral("site.sit"));
    // The old project and the form both carry "Old". A save must then write "Old", while the fresh
    // project shows an empty title.
    m_container->Project(0)->ProjektDetails().SetTitle(QStringLiteral("Old"));
    if (modified)
        makeModified();
    m_host->formTitle = QStringLiteral("Old");
    // Kept as a raw pointer so the refused row can prove that the very same project object is
    // still in slot 0.
    TSdProjectData* old = m_container->Project(0);
    // A global that New is expected to clear when it starts, and to keep when it is refused.
    GlobaleVariablen.LastRTFReportPath = QStringLiteral("/reports/Report no. 1.rtf");
    for (R r : results(answers))
        m_messages->answer(r);
    if (!saveAsTo.isEmpty())
        m_dialogs->answer(m_folder->filePath(saveAsTo));

    QCOMPARE(m_commands->newProject(), started);

    QStringList expected;
    for (const QString& q : questions)
        expected << (q.contains(QLatin1String("%1")) ? q.arg(file) : q);
    QCOMPARE(m_messages->texts(), expected);
    // Unlike closeQuery, every question here offers only Yes and No.
    for (const auto& shown : m_messages->shown())
        QCOMPARE(shown.buttons, Messages::Buttons::YesNo);
    // Switching to the details module is the first host call in every row, including the
    // unmodified one that asks nothing.
    QCOMPARE(m_host->calls.first(), QStringLiteral("module1"));
    if (saved) {
        TSdProjectContainer reread;
        reread.SetFilename(titled ? file : m_folder->filePath(saveAsTo));
        reread.LoadProjects();
        QCOMPARE(reread.Project(0)->ProjektDetails().Title(), QStringLiteral("Old"));
    }
    // Counts services that still have a last-registered date. The refused row expects all four
    // dates of the standard fixture to remain, and New clears them to zero.
    int dated = 0;
    for (int i = 0; i < m_data->tableRowCount(); ++i)
        dated += m_data->tableRecord(i).value(F::ZuletztRegistriert).isNull() ? 0 : 1;
    if (started) {
        QCOMPARE(m_container->ProjectCount(), 1);
        QCOMPARE(m_container->Project(0)->ProjectName(), QStringLiteral("Standard"));
        QCOMPARE(m_container->Project(0)->ProjektDetails().Title(), QString());
        QVERIFY(!m_container->AnyModified());
        QVERIFY(m_commands->isUntitled());
        // The untitled placeholder follows the host language, 1 here, and the caption is then set
        // to an empty path.
        QCOMPARE(m_container->Filename(), QStringLiteral("[Untitled]"));
        QCOMPARE(m_host->caption, QString());
        QVERIFY(m_host->calls.contains(QStringLiteral("defaultProject")));
        QVERIFY(GlobaleVariablen.LastRTFReportPath.isEmpty());
        QCOMPARE(dated, 0);
    } else {
        QCOMPARE(m_container->Project(0), old);
        QVERIFY(m_container->AnyModified());
        QCOMPARE(GlobaleVariablen.LastRTFReportPath, QStringLiteral("/reports/Report no. 1.rtf"));
        QCOMPARE(dated, 4);
    }
}

void TestProjectCommands::exitProgram_data()
{
    QTest::addColumn<bool>("modified");
    QTest::addColumn<bool>("titled");
    QTest::addColumn<Answers>("answers");
    QTest::addColumn<QString>("saveAsTo");
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<bool>("saved");

    const QString fileQ = QStringLiteral("Would you like to save file %1 now?");
    const QString formQ = QStringLiteral("Would you like to save current form data?");
    const int yes = int(R::Yes), no = int(R::No);
    QTest::newRow("unmodified") << false << false << Answers {} << "" << QStringList {} << false;
    QTest::newRow("untitled: yes") << true << false << Answers {yes} << "new.sit"
                                   << QStringList {formQ} << true;
    QTest::newRow("untitled: yes, cancelled") << true << false << Answers {yes} << ""
                                              << QStringList {formQ} << false;
    QTest::newRow("untitled: no") << true << false << Answers {no} << "" << QStringList {formQ}
                                  << false;
    QTest::newRow("file: yes") << true << true << Answers {yes} << "" << QStringList {fileQ}
                               << true;
}

// Exit asks only the save question, never the exit question that closeQuery asks, and then always
// requests the window to close.
void TestProjectCommands::exitProgram()
{
    QFETCH(bool, modified);
    QFETCH(bool, titled);
    QFETCH(Answers, answers);
    QFETCH(QString, saveAsTo);
    QFETCH(QStringList, questions);
    QFETCH(bool, saved);

    const QString file = m_folder->filePath(QStringLiteral("site.sit"));
    if (titled)
        makeFile(QStringLiteral("site.sit"));
    if (modified)
        makeModified();
    for (R r : results(answers))
        m_messages->answer(r);
    if (!saveAsTo.isEmpty())
        m_dialogs->answer(m_folder->filePath(saveAsTo));

    // Runs synchronously. Any dialog answer queued for the row is consumed by the Save As of the
    // untitled case.
    m_commands->exitProgram();

    QStringList expected;
    for (const QString& q : questions)
        expected << (q.contains(QLatin1String("%1")) ? q.arg(file) : q);
    QCOMPARE(m_messages->texts(), expected);
    // Whatever was answered, the window is asked to close (and asks its own questions).
    QCOMPARE(m_host->calls.last(), QStringLiteral("close"));
    // The project stays modified only when it started modified and no save succeeded, as in the No
    // and cancelled rows.
    QCOMPARE(m_container->AnyModified(), modified && !saved);
}

// An untitled Save opens the Save dialog with the file options checked here. It writes under busy
// mode with the wait indicator shown, then records the path as the caption, the status text and
// the only recent file.
void TestProjectCommands::save_untitledAsksForNameThenSavesToIt()
{
    const QString path = m_folder->filePath(QStringLiteral("mine.sit"));
    // Queued answer for the one Save dialog expected. A second dialog would find no answer and be
    // cancelled.
    m_dialogs->answer(path);
    m_host->formTitle = QStringLiteral("From the form");
    QVERIFY(m_commands->saveProject());

    QCOMPARE(m_dialogs->asked().size(), 1);
    const FileDialogs::Options& options = m_dialogs->asked().first().options;
    QCOMPARE(m_dialogs->asked().first().call, ScriptedFileDialogs::Call::Save);
    QCOMPARE(options.title, QStringLiteral("Saving details file"));
    QCOMPARE(options.filter, QStringLiteral("Site details files|*.sit|All files|*.*"));
    QCOMPARE(options.defaultSuffix, QStringLiteral("sit"));
    // Empty because an untitled project has no previous file to start the dialog from.
    QVERIFY(options.startPath.isEmpty());
    QVERIFY(options.confirmOverwrite);
    QCOMPARE(m_host->status, QStringLiteral("File %1 has been saved.").arg(path));
    QCOMPARE(m_host->caption, path);
    QCOMPARE(m_wait->caption(), QStringLiteral("Please wait ..."));
    QCOMPARE(m_wait->text(), QStringLiteral("Saving data, please wait ..."));
    // Busy mode was only raised while the wait indicator was visible during the save.
    QVERIFY(m_host->busySeenWhileWaiting);
    QVERIFY(m_host->calls.contains(QStringLiteral("copyForm")));
    QCOMPARE(m_commands->recentFiles().entries(), QStringList {path});
    QVERIFY(!m_commands->isUntitled());

    // Now it has a file: Save asks nothing.
    m_host->status.clear();
    // Once the project has a name, Save writes straight to it. The dialog count staying at 1 and
    // the empty message list prove that nothing was asked.
    makeModified();
    QVERIFY(m_commands->saveProject());
    QCOMPARE(m_dialogs->asked().size(), 1);
    QCOMPARE(m_host->status, QStringLiteral("File %1 has been saved.").arg(path));
    QVERIFY(!m_container->AnyModified());
    QVERIFY(m_messages->texts().isEmpty());
}

// No dialog answer is queued, so both Save As and the untitled Save end in a cancelled dialog.
// Nothing is written, the wait indicator never appears, and the project stays untitled and
// modified.
void TestProjectCommands::saveAs_cancelledChangesNothing()
{
    makeModified();
    QVERIFY(m_commands->saveProjectAs().isEmpty());
    QVERIFY(!m_commands->saveProject());
    QVERIFY(m_commands->isUntitled());
    QVERIFY(m_container->AnyModified());
    QCOMPARE(m_host->caption, QString()); // still the untitled caption
    QVERIFY(m_host->status.isEmpty());
    QCOMPARE(m_wait->showCount(), 0);
}

// A failed Save As reports one error and leaves the old file name, the modified flag and the
// recent list as they were. A close query that tries to save and fails keeps the window open.
void TestProjectCommands::save_failureIsShownAndKeepsFileName()
{
    makeFile(QStringLiteral("site.sit"));
    makeModified();
    // The subfolders do not exist, so writing to this path fails.
    const QString unwritable = m_folder->filePath(QStringLiteral("no/such/folder/x.sit"));
    m_dialogs->answer(unwritable);
    // An empty return means no file was saved, whether the dialog was cancelled or the write
    // failed.
    QVERIFY(m_commands->saveProjectAs().isEmpty());
    QCOMPARE(m_messages->shown().size(), 1);
    QCOMPARE(m_messages->shown().first().kind, Messages::Kind::Error);
    QCOMPARE(m_container->Filename(), m_folder->filePath(QStringLiteral("site.sit")));
    QVERIFY(m_container->AnyModified());
    QVERIFY(!m_commands->recentFiles().entries().contains(unwritable));

    // Closing after a failed save would lose the project: the window stays.
    QVERIFY(QFile::remove(m_folder->filePath(QStringLiteral("site.sit"))));
    QVERIFY(QDir().mkpath(m_folder->filePath(QStringLiteral("site.sit"))));
    m_messages->clear();
    // Yes to exit and Yes to save. The three messages expected are those two questions plus the
    // save error.
    m_messages->answer({R::Yes, R::Yes});
    QVERIFY(!m_commands->closeQuery());
    QCOMPARE(m_messages->shown().size(), 3);
    QCOMPARE(m_messages->shown().last().kind, Messages::Kind::Error);
}

// A file holding two projects is rejected with one error. Instead of keeping before.sit, the
// commands fall back to a fresh untitled default project, while still showing the loading texts
// under busy mode.
void TestProjectCommands::open_twoProjectsReportsErrorAndStartsUntitled()
{
    TSdProjectContainer two;
    two.AddProject()->SetProjectName(QStringLiteral("A"));
    two.AddProject()->SetProjectName(QStringLiteral("B"));
    const QString path = m_folder->filePath(QStringLiteral("two.sit"));
    two.SetFilename(path);
    two.SaveProjects();

    // Gives the current project a real name first, so falling back to "[Untitled]" is visible.
    makeFile(QStringLiteral("before.sit"));
    QVERIFY(!m_commands->openProject(path));
    QCOMPARE(m_messages->texts(), QStringList {QStringLiteral("Error while loading file %1").arg(path)});
    QCOMPARE(m_messages->shown().first().kind, Messages::Kind::Error);
    QCOMPARE(m_container->ProjectCount(), 1);
    QCOMPARE(m_container->Project(0)->ProjectName(), QStringLiteral("Standard"));
    QVERIFY(m_commands->isUntitled());
    QCOMPARE(m_container->Filename(), QStringLiteral("[Untitled]"));
    QCOMPARE(m_host->caption, QString());
    QVERIFY(!m_container->AnyModified());
    QCOMPARE(m_wait->text(), QStringLiteral("Loading file, please wait ..."));
    QVERIFY(m_host->busySeenWhileWaiting);
}

// Loading bytes that form no project shows exactly one error with a non-empty text, then leaves
// one untitled project with the untitled caption.
void TestProjectCommands::open_unreadableFileShowsItsErrorAndStartsUntitled()
{
    // Not one of the three forms: too short for the record form.
    const QString path = m_folder->write(QStringLiteral("junk.sit"), "not a project");
    makeFile(QStringLiteral("before.sit"));
    QVERIFY(!m_commands->openProject(path));
    QCOMPARE(m_messages->shown().size(), 1);
    QCOMPARE(m_messages->shown().first().kind, Messages::Kind::Error);
    QVERIFY(!m_messages->texts().first().isEmpty());
    QVERIFY(m_commands->isUntitled());
    QCOMPARE(m_container->ProjectCount(), 1);
    QCOMPARE(m_host->caption, QString());
}

// Opening a recent path whose file has gone opens the Open dialog at that path instead of showing
// an error. Cancelling it leaves everything as it was, and picking another file there opens that
// file.
void TestProjectCommands::open_missingRecentFileOpensDialogThere()
{
    makeFile(QStringLiteral("gone.sit"));
    const QString gone = m_folder->filePath(QStringLiteral("gone.sit"));
    QVERIFY(QFile::remove(gone));

    // No dialog answer is queued, so the dialog is cancelled and openProject returns false.
    QVERIFY(!m_commands->openProject(gone)); // the dialog is cancelled
    QCOMPARE(m_dialogs->asked().size(), 1);
    QCOMPARE(m_dialogs->asked().first().call, ScriptedFileDialogs::Call::Open);
    const FileDialogs::Options& options = m_dialogs->asked().first().options;
    QCOMPARE(options.startPath, gone);
    QCOMPARE(options.title, QStringLiteral("Load details file"));
    QCOMPARE(options.filter, QStringLiteral("Site details files|*.sit|All files|*.*"));
    QCOMPARE(options.defaultSuffix, QStringLiteral("sit"));
    QVERIFY(options.mustExist);
    QVERIFY(m_messages->texts().isEmpty());
    QCOMPARE(m_container->Filename(), gone);
    // The single showing comes from the save in makeFile, which proves that no load was attempted.
    QCOMPARE(m_wait->showCount(), 1); // only the save of makeFile

    // Choosing another file in that dialog opens it.
    makeFile(QStringLiteral("other.sit"));
    // Resets to an untitled project, so the final file name can only have come from the open
    // through the dialog.
    m_commands->createDefaultProject();
    m_dialogs->answer(m_folder->filePath(QStringLiteral("other.sit")));
    QVERIFY(m_commands->openProject(gone));
    QCOMPARE(m_container->Filename(), m_folder->filePath(QStringLiteral("other.sit")));
}

// Yes to saving the untitled form, followed by a cancelled Save As, does not stop the open. The
// file still loads and replaces the unsaved project.
void TestProjectCommands::open_cancelledSaveAsStillLoads()
{
    makeFile(QStringLiteral("site.sit"));
    const QString path = m_folder->filePath(QStringLiteral("site.sit"));
    m_commands->createDefaultProject();
    makeModified();
    m_messages->answer(R::Yes); // save the form data? Yes -- then Save As is cancelled
    QVERIFY(m_commands->openProject(path));
    QCOMPARE(m_messages->texts(), QStringList {QStringLiteral("Would you like to save current form data?")});
    QCOMPARE(m_dialogs->asked().size(), 1);
    QCOMPARE(m_container->Filename(), path);
    QVERIFY(!m_commands->isUntitled());
    QVERIFY(!m_container->AnyModified());
}

// When saving the modified current project fails, Open shows the error after the question, refuses
// to load, and keeps the same project object and its modified state.
void TestProjectCommands::open_failedSaveKeepsProject()
{
    makeFile(QStringLiteral("site.sit"));
    const QString other = m_folder->filePath(QStringLiteral("other.sit"));
    QVERIFY(QFile::copy(m_folder->filePath(QStringLiteral("site.sit")), other));
    makeModified();
    TSdProjectData* current = m_container->Project(0);
    // The project's own file cannot be written any more.
    QVERIFY(QFile::remove(m_folder->filePath(QStringLiteral("site.sit"))));
    QVERIFY(QDir().mkpath(m_folder->filePath(QStringLiteral("site.sit"))));
    m_messages->answer(R::Yes);
    QVERIFY(!m_commands->openProject(other));
    QCOMPARE(m_messages->shown().size(), 2);
    QCOMPARE(m_messages->shown().last().kind, Messages::Kind::Error);
    QCOMPARE(m_container->Project(0), current);
    QVERIFY(m_container->AnyModified());
}

// Opening fills the form from the file, sets the caption and makes the path the newest recent
// file. The host sees the form filled and the module switched before the first details section is
// shown.
void TestProjectCommands::open_loadsProjectIntoFormAndCaption()
{
    m_host->formTitle = QStringLiteral("My site");
    makeFile(QStringLiteral("site.sit"));
    const QString path = m_folder->filePath(QStringLiteral("site.sit"));
    m_commands->newProject();
    // New put an empty project into the form, so the title seen after opening can only come from
    // the file.
    QCOMPARE(m_host->formTitle, QString());
    m_host->calls.clear();

    QVERIFY(m_commands->openProject(path));
    QVERIFY(m_messages->texts().isEmpty());
    QCOMPARE(m_host->formTitle, QStringLiteral("My site"));
    QCOMPARE(m_host->caption, path);
    QCOMPARE(m_commands->recentFiles().entries().first(), path);
    QVERIFY(!m_container->AnyModified());
    // The form shows the loaded project, then the first section of the details module.
    const QStringList calls = m_host->calls;
    // lastIndexOf is used because showInForm and module1 may also occur earlier in the same open.
    QVERIFY(calls.lastIndexOf(QStringLiteral("showInForm")) < calls.indexOf(QStringLiteral("firstSection")));
    QVERIFY(calls.lastIndexOf(QStringLiteral("module1")) < calls.indexOf(QStringLiteral("firstSection")));
}

// A file cut short inside its project loads what was read, says so, and stays modified:
// whether the rest replaces the file is the user's decision.
void TestProjectCommands::open_cutShortFileWarnsAndStaysModified()
{
    m_host->formTitle = QStringLiteral("My site");
    makeFile(QStringLiteral("site.sit"));
    const QString path = m_folder->filePath(QStringLiteral("site.sit"));
    const QByteArray whole = m_folder->read(QStringLiteral("site.sit"));
    // Drops the last 40 bytes, so the file ends inside the project rather than after it.
    m_folder->write(QStringLiteral("site.sit"), whole.left(whole.size() - 40));

    QVERIFY(m_commands->openProject(path));
    // The warning text is taken from incompleteFileText, so the check follows any rewording of it.
    QCOMPARE(m_messages->texts(), QStringList {ProjectCommands::incompleteFileText(path)});
    QCOMPARE(m_messages->shown().first().kind, Messages::Kind::Warning);
    QCOMPARE(m_host->formTitle, QStringLiteral("My site"));
    QVERIFY(m_container->AnyModified());
    // The question at the end still comes; the cut file is untouched until then.
    m_messages->answer(R::No);
    m_commands->exitProgram();
    QCOMPARE(m_messages->texts().last(), ProjectCommands::saveFileQuestion(path));
    QCOMPARE(m_folder->read(QStringLiteral("site.sit")), whole.left(whole.size() - 40));
}

// The copy written on a termination signal is offered at the next start: No deletes it,
// Yes opens it modified under its old name, and saving it deletes it.
void TestProjectCommands::recovery_offeredOpenedAndRemovedOnceSaved_data()
{
    QTest::addColumn<bool>("open");
    QTest::newRow("declined") << false;
    QTest::newRow("opened, then saved") << true;
}

// One instance writes a recovery copy only while there are unsaved changes. A second instance over
// its own container and host stands for the next start. It offers the copy with one question,
// recorded by the same scripted messages, and either deletes it or opens it and deletes it after
// the save.
void TestProjectCommands::recovery_offeredOpenedAndRemovedOnceSaved()
{
    QFETCH(bool, open);
    const QString programFolder = m_folder->filePath(QStringLiteral("program"));
    QVERIFY(QDir().mkpath(programFolder));
    makeFile(QStringLiteral("site.sit"));
    const QString path = m_folder->filePath(QStringLiteral("site.sit"));
    QVERIFY(m_commands->openProject(path));
    // With nothing modified, no copy is written and no recovery file appears.
    QVERIFY(!m_commands->writeRecoveryCopy(programFolder)); // nothing unsaved
    QVERIFY(!QFileInfo::exists(ProjectCommands::recoveryFilePath(programFolder)));
    m_host->formTitle = QStringLiteral("Unsaved title");
    makeModified();
    QVERIFY(m_commands->writeRecoveryCopy(programFolder));
    QVERIFY(QFileInfo(ProjectCommands::recoveryFilePath(programFolder)).isFile());

    // The next start.
    TSdProjectContainer container;
    RecordingHost host;
    ProjectCommands next(container, host);
    next.createDefaultProject();
    m_messages->clear();
    m_messages->answer(open ? R::Yes : R::No);
    // Returns true only when the copy was opened, which happens only after a Yes.
    QCOMPARE(next.offerRecovery(programFolder), open);
    QCOMPARE(m_messages->texts(), QStringList {ProjectCommands::recoveredQuestion(path)});
    QVERIFY(m_messages->texts().first().startsWith(
        QLatin1String("A project with unsaved changes was recovered")));
    if (!open) {
        QVERIFY(!QFileInfo::exists(ProjectCommands::recoveryFilePath(programFolder)));
        QVERIFY(!container.AnyModified());
        // Declining leaves no file of any kind in the program folder.
        QCOMPARE(QDir(programFolder).entryList(QDir::Files), QStringList());
        return;
    }
    QCOMPARE(host.formTitle, QStringLiteral("Unsaved title"));
    QCOMPARE(host.caption, path);
    QVERIFY(container.AnyModified());
    QVERIFY(!next.isUntitled());
    // Until the recovered project is saved, its copy stays, so a crash before saving still has it.
    QVERIFY(QFileInfo::exists(ProjectCommands::recoveryFilePath(programFolder)));
    QVERIFY(next.saveProject());
    QCOMPARE(QDir(programFolder).entryList(QDir::Files), QStringList());
    TSdProjectContainer saved(path, true);
    QCOMPARE(saved.Project(0)->ProjektDetails().Title(), QStringLiteral("Unsaved title"));
}

// Saving stores one submission item per service row of the whole table, even while the view is
// filtered, and restores the view settings afterwards. Opening the file writes each stored date,
// or its absence, back into the table and into the database file.
void TestProjectCommands::submissionState_savedPerRowAndRestoredOnOpen()
{
    const QString path = m_folder->filePath(QStringLiteral("states.sit"));
    // A view that shows only part of the table must not limit what is saved.
    m_data->SetSubmissionMode(2);
    m_data->setIndexName(TDatenmodul::nameIndex());
    // Proves that the chosen mode and index really hide some rows before the save.
    QVERIFY(m_data->rowCount() < m_data->tableRowCount());
    QVERIFY(m_commands->saveToPath(path));
    QCOMPARE(m_data->SubmissionMode(), 2);
    QCOMPARE(m_data->indexName(), TDatenmodul::nameIndex());

    TSdProjectContainer reread;
    reread.SetFilename(path);
    reread.LoadProjects();
    const TSDAnmeldeStatus& status = reread.Project(0)->AnmeldeStatus();
    const QList<ServiceFixture::Service> services = ServiceFixture::standard();
    // One item per fixture service, in fixture order, with a missing date stored as 0.0.
    QCOMPARE(status.Count(), int(services.size()));
    for (int i = 0; i < status.Count(); ++i) {
        const auto& s = services[i];
        QCOMPARE(status.Items(i)->Number(), s.nr);
        QCOMPARE(status.Items(i)->Text(), s.name);
        QCOMPARE(status.Items(i)->Date(), s.zuletztRegistriert.isNull() ? 0.0 : s.zuletztRegistriert.toDouble());
    }

    // New clears every date; opening the file brings each one back, empty ones too.
    m_data->SetAllLastSubmitted(ServiceFixture::day(2025, 5, 5));
    QVERIFY(m_commands->newProject());
    QVERIFY(m_commands->openProject(path));
    QVERIFY(m_messages->texts().isEmpty());
    for (const auto& s : services) {
        const QVariant date = m_data->recordByNr(s.nr)->value(F::ZuletztRegistriert);
        QCOMPARE(date.isNull(), s.zuletztRegistriert.isNull());
        if (!date.isNull())
            QCOMPARE(date.toDouble(), s.zuletztRegistriert.toDouble());
    }
    // ... and in the database file, not only in memory.
    delete m_data;
    m_data = new TDatenmodul;
    QVERIFY(m_data->DataModuleCreate(m_folder->path()));
    m_commands->setDatenmodul(m_data);
    for (const auto& s : services)
        QCOMPARE(m_data->recordByNr(s.nr)->value(F::ZuletztRegistriert).isNull(), s.zuletztRegistriert.isNull());
}

// The file holds one valid item and four unusable ones: an infinite date, an unknown number,
// number 0 and a zero date. Opening still succeeds, and shows a single "Exception while reading"
// error.
void TestProjectCommands::submissionState_badItemSkippedAndReported()
{
    TSdProjectContainer file;
    TSdProjectData* project = file.AddProject();
    const auto add = [project](int nr, double date) {
        TSDAnmeldeStatusItem* item = project->AnmeldeStatus().Add();
        item->SetNumber(nr);
        item->SetDate(date);
    };
    add(1, ServiceFixture::day(2020, 2, 2));
    add(2, std::numeric_limits<double>::infinity()); // no calendar holds it
    add(999, ServiceFixture::day(2020, 3, 3));       // no such service: passed over
    add(0, ServiceFixture::day(2020, 4, 4));         // no service at all
    add(4, 0.0);
    const QString path = m_folder->filePath(QStringLiteral("bad.sit"));
    file.SetFilename(path);
    file.SaveProjects();

    QVERIFY(m_commands->openProject(path));
    // Several bad items still produce exactly one message.
    QCOMPARE(m_messages->texts(), QStringList {QStringLiteral("Exception while reading")});
    QCOMPARE(m_messages->shown().first().kind, Messages::Kind::Error);
    QCOMPARE(m_data->recordByNr(1)->value(F::ZuletztRegistriert).toDouble(), ServiceFixture::day(2020, 2, 2));
    // A stored date of 0.0 is written back as no date.
    QVERIFY(m_data->recordByNr(4)->value(F::ZuletztRegistriert).isNull());
    QVERIFY(m_data->recordByNr(2)->value(F::ZuletztRegistriert).isNull());
    // Services without an item keep their date; loading counts as done.
    QCOMPARE(m_data->recordByNr(3)->value(F::ZuletztRegistriert).toDouble(), ServiceFixture::day(2024, 3, 10, 15, 30));
    QVERIFY(!m_commands->isUntitled());
}

// Eleven saves leave the nine newest paths, p11 down to p3, newest first. Writing them into an
// existing ini keeps other sections, replaces a stale entry, and reads back identically.
void TestProjectCommands::recentFiles_nineNewestFirstAcrossRestart()
{
    for (int i = 1; i <= 11; ++i)
        QVERIFY(m_commands->saveToPath(m_folder->filePath(QStringLiteral("p%1.sit").arg(i))));
    QStringList expected;
    for (int i = 11; i >= 3; --i)
        expected << m_folder->filePath(QStringLiteral("p%1.sit").arg(i));
    QCOMPARE(m_commands->recentFiles().entries(), expected);

    const QString ini = m_folder->filePath(QStringLiteral("sd.ini"));
    // The pre-filled ini has a foreign section and a stale RecentFile9. Neither may appear among
    // the read-back entries, and the foreign value must survive the write.
    m_folder->write(QStringLiteral("sd.ini"), "[Sdt]\nIDUISprache=2\n[THauptformular]\nRecentFile9=/old/stale.sit\n");
    {
        IniFile file(ini);
        QVERIFY(file.load());
        m_commands->recentFiles().write(file);
        QVERIFY(file.save());
    }
    IniFile file(ini);
    QVERIFY(file.load());
    RecentFiles restarted;
    restarted.read(file);
    QCOMPARE(restarted.entries(), expected);
    QCOMPARE(file.readString(QStringLiteral("Sdt"), QStringLiteral("IDUISprache")), QStringLiteral("2"));
    // RecentFile1 holds the newest path.
    QCOMPARE(file.readString(QStringLiteral("THauptformular"), QStringLiteral("RecentFile1")), expected.first());
}

// The same file written differently counts as one entry; it moves to the top under the newest
// spelling. A blank path is ignored, and remove drops a single entry.
void TestProjectCommands::recentFiles_sameFileMovesUp()
{
    RecentFiles files;
    files.add(QStringLiteral("/a/one.sit"));
    files.add(QStringLiteral("/a/two.sit"));
    // Refers to the same file as /a/one.sit, so the count stays at 2 rather than rising to 3.
    files.add(QStringLiteral("/a/./one.sit"));
    QCOMPARE(files.entries(), (QStringList {QStringLiteral("/a/./one.sit"), QStringLiteral("/a/two.sit")}));
    files.add(QStringLiteral("  "));
    QCOMPARE(files.count(), 2);
    files.remove(QStringLiteral("/a/two.sit"));
    QCOMPARE(files.entries(), QStringList {QStringLiteral("/a/./one.sit")});
}

// languageChanged rewrites an untitled placeholder into the wording for the host language, and
// leaves a real file path unchanged.
void TestProjectCommands::untitledNameFollowsLanguage()
{
    m_container->SetFilename(QStringLiteral("[Unbenannt]"));
    m_commands->languageChanged();
    QCOMPARE(m_container->Filename(), QStringLiteral("[Untitled]"));
    makeFile(QStringLiteral("site.sit"));
    m_commands->languageChanged();
    QCOMPARE(m_container->Filename(), m_folder->filePath(QStringLiteral("site.sit")));
}

// Runs the tests without a GUI application object, which shows the commands need no window.
QTEST_GUILESS_MAIN(TestProjectCommands)
#include "tst_ProjectCommands.moc"
