// The main window with a small service database: its menus and shortcuts, the module
// switch, the project commands and the close query driven through the window's actions,
// and the recently used files across a restart.

#include "../../core/services/ServiceFixture.h"
#include "core/platform/TDateTime.h"
#include "core/project/TStatusbericht.h"
#include "gui/report/TfrmStatusbericht.h"

#include "core/app/ProcessFlags.h"
#include "core/app/TdmStorage.h"
#include "core/details/CodeTables.h"
#include "core/platform/IniFile.h"
#include "core/platform/Platform.h"
#include "core/project/TSdProjectContainer.h"
#include "core/project/TSdProjectData.h"
#include "core/services/TDatenmodul.h"
#include "core/settings/TRegistryEintraege.h"
#include "gui/app/HelpSystem.h"
#include "gui/app/TGrafikButton.h"
#include "gui/app/TfrmDetailErklaerung.h"
#include "gui/app/TfrmHauptFormular.h"
#include "gui/app/TfrmInfoFenster.h"
#include "gui/app/TfrmTippDesTages.h"
#include "gui/details/TSdKategorien.h"
#include "gui/details/TfrmKenndaten.h"
#include "gui/services/TfrmSuchdiensteAuswahl.h"
#include "support/ScriptedFileDialogs.h"
#include "support/ScriptedMessages.h"
#include "support/ScriptedWaitIndicator.h"
#include "support/TestFolder.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QScreen>
#include <QPushButton>
#include <QToolButton>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTimer>

using R = Messages::Result;

// Qt Test class for the main window on the small standard service database; init builds a new
// folder, database, settings, storage and window for every test, and cleanup tears them down.
class TestMainWindowCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void startsOnModule1WithUntitledProject();
    void menuEntries_data();
    void menuEntries();
    void commandWindowsAreAvailable();
    void moduleSwitch_data();
    void moduleSwitch();
    void f7AndF8_recordModuleWithoutHighlight();
    void statusCodeHint_shownOncePerRun();
    void tutorialHiddenForFrench();
    void closeQuery_data();
    void closeQuery();
    void exitCommand_savesThenAsksToClose();
    void exitCommand_asksAboutSavingOnce_data();
    void exitCommand_asksAboutSavingOnce();
    void menuShortcutsInTextInput_data();
    void menuShortcutsInTextInput();
    void serviceCount_onlyOnSelectionModules_data();
    void serviceCount_onlyOnSelectionModules();
    void infoWindow_showsTheWindowInUse_data();
    void infoWindow_showsTheWindowInUse();
    void openTwoProjects_reportsErrorAndCaptionUntitled();
    void detailsEditor_openEditSaveNewAndLanguage();
    void recentFiles_menuNewestFirstAcrossRestart();
    void recentFiles_deletedEntryOpensDialogThere();
    void placement_restoredAtNextStart();
    void updateManagerTermination_closesWithoutQuestion();
    void helpEntries_reachTheHelpSystem();
    void tipOfTheDay_atFirstPaintOnlyWhenSwitchedOn_data();
    void tipOfTheDay_atFirstPaintOnlyWhenSwitchedOn();
    void screenshots();
    void infoWindowScreenshots();

private:
    // Builds a window on the current settings and storage and joins it to the database before
    // showing it; waiting for exposure is left to the caller.
    TfrmHauptFormular* createWindow();
    // Finds a window action by its object name, such as DateiBeendenCmd.
    QAction* action(const char* name) const
    {
        return m_window->findChild<QAction*>(QLatin1String(name));
    }

    // All created in init and deleted in cleanup, in reverse order.
    TestFolder* m_folder = nullptr;
    ScriptedMessages* m_messages = nullptr;
    ScriptedFileDialogs* m_dialogs = nullptr;
    ScriptedWaitIndicator* m_wait = nullptr;
    TRegistryEintraege* m_settings = nullptr;
    TdmStorage* m_storage = nullptr;
    TDatenmodul* m_data = nullptr;
    TfrmHauptFormular* m_window = nullptr;
};

TfrmHauptFormular* TestMainWindowCommands::createWindow()
{
    auto* window = new TfrmHauptFormular(*m_settings, *m_storage, QSize(790, 595));
    window->setDatenmodul(m_data);
    window->show();
    return window;
}

void TestMainWindowCommands::init()
{
    // Process-wide flags survive between tests, so each test starts with both cleared.
    ProcessFlags::quitWithoutAsking = false;
    ProcessFlags::terminationRequested = false;
    m_folder = new TestFolder;
    // The scripted messages and file dialogs take queued answers in order and record what was
    // asked, so tests drive the window's questions without real boxes.
    m_messages = new ScriptedMessages;
    m_dialogs = new ScriptedFileDialogs;
    m_wait = new ScriptedWaitIndicator;
    Platform::setWaitIndicator(m_wait);
    // Writes the standard set of services into the test folder; the database module below opens
    // them from there.
    ServiceFixture::create(m_folder->path(), ServiceFixture::standard());
    m_data = new TDatenmodul;
    QVERIFY(m_data->DataModuleCreate(m_folder->path()));
    m_settings = new TRegistryEintraege(m_folder->path());
    // No tip of the day and no info window at start; the tests that need them switch them on and
    // recreate the window.
    m_settings->tdt = false;
    m_settings->infoFenster = false;
    m_storage = new TdmStorage;
    m_window = createWindow();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    // The detail explanation and the tip of the day only record what would be shown; the
    // explanation's static record is emptied here.
    TfrmDetailErklaerung::s_shown.clear();
    TfrmDetailErklaerung::s_recordOnly = true;
    TfrmTippDesTages::s_recordOnly = true;
    HelpSystem::instance().setRecordOnly(true);
}

void TestMainWindowCommands::cleanup()
{
    // Reset here as well, because a test that fails midway can leave them set.
    ProcessFlags::quitWithoutAsking = false;
    ProcessFlags::terminationRequested = false;
    delete m_window;
    delete m_storage;
    delete m_settings;
    delete m_data;
    // Cleared before m_wait is deleted, the reverse of init.
    Platform::setWaitIndicator(nullptr);
    delete m_wait;
    delete m_dialogs;
    delete m_messages;
    delete m_folder;
}

void TestMainWindowCommands::startsOnModule1WithUntitledProject()
{
    // The window opens on module 1 with an unmodified untitled project named Standard.
    QCOMPARE(m_window->currentModule(), 1);
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Sendora! Special Edition - [Untitled]"));
    QVERIFY(m_window->moduleButton(1)->isSelected());
    QVERIFY(m_window->modulePanel(1)->isVisible());
    QCOMPARE(m_window->currentProject()->ProjectName(), QStringLiteral("Standard"));
    QVERIFY(!m_window->container().AnyModified());
    QVERIFY(m_window->projectCommands().isUntitled());
    QCOMPARE(m_window->statusPanelText(0), QStringLiteral("std-db"));
    QCOMPARE(m_window->WndDescription(), QStringLiteral("Welcome to Sendora!"));
    // Pending events must not replace the welcome text; only a module switch does, even to the
    // module already shown.
    QCoreApplication::processEvents();
    QCOMPARE(m_window->WndDescription(), QStringLiteral("Welcome to Sendora!"));
    // The first module's explanation arrives with the next switch.
    m_window->switchModule(1);
    QCOMPARE(m_window->WndDescription(), QStringLiteral("Enter website details. Details are "
                                                        "divided into four sections: WEBSITE, "
                                                        "PERSON, WEBMASTER and COMPANY"));
    QVERIFY(m_messages->texts().isEmpty());
    // No submission has run, so the run report is empty.
    QCOMPARE(m_window->CurrentRunReport().Count(), 0);
    // The version words are expected in their stored form, not translated.
    QCOMPARE(m_window->AktuelleVersionInfo().languageWord, QStringLiteral("ENGLISCH"));
    QCOMPARE(m_window->AktuelleVersionInfo().editionWord, QStringLiteral("VOLL"));
    QCOMPARE(m_window->AktuelleVersionInfo().verSD, m_settings->verSD);
}

void TestMainWindowCommands::menuEntries_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shortcut");

    // Rows give object name, expected text and shortcut in portable string form; an empty text or
    // shortcut means none.
    QTest::newRow("new") << "DateiNeuCmd" << "&New" << "Ctrl+N";
    QTest::newRow("open") << "DateiOeffnenCmd" << "&Open" << "Ctrl+O";
    QTest::newRow("save") << "DateiSpeichernCmd" << "&Save" << "Ctrl+S";
    QTest::newRow("save as") << "DateiSpeichernUnterCmd" << "Save &as ..." << "";
    QTest::newRow("update") << "UpdateManagerCmd" << "&Update Manager" << "Ctrl+U";
    QTest::newRow("exit") << "DateiBeendenCmd" << "&Exit" << "Ctrl+X";
    QTest::newRow("assistant") << "AssistentCmd" << "Open &One-Minute Assistant" << "Ctrl+Alt+A";
    QTest::newRow("export") << "SuchdiensteExportierenCmd" << "Export &search services" << "Ctrl+Alt+J";
    QTest::newRow("options") << "ProgrammOptionenCmd" << "&Program options" << "F11";
    QTest::newRow("details") << "GeheZuDetailsCmd" << "&Details" << "F2";
    QTest::newRow("meta") << "GeheZuMetaTagsCmd" << "&Meta Tag Generator" << "F3";
    QTest::newRow("auto") << "GeheZuAutomatischCmd" << "&Automatic Submission" << "F4";
    QTest::newRow("manual") << "GeheZuManuellCmd" << "Manual Submission" << "F5";
    QTest::newRow("status") << "GeheZuStatusCmd" << "&Status Report" << "F6";
    // F7 and F8 have shortcuts but no text, so they act only from the keyboard.
    QTest::newRow("F7") << "GeheZu6Cmd" << "" << "F7";
    QTest::newRow("F8") << "GeheZu7Cmd" << "" << "F8";
    QTest::newRow("contents") << "HilfeInhaltCmd" << "&Contents" << "";
    QTest::newRow("tutorial") << "TutorialCmd" << "Tutori&al" << "";
    QTest::newRow("faq") << "FragenUndProblemeCmd" << "&Questions and problems" << "";
    QTest::newRow("forum") << "SupportForumCmd" << "S&upport forum" << "";
    QTest::newRow("tips") << "TippsUndHinweiseCmd" << "Tips and &hints" << "";
    QTest::newRow("10 hints") << "WichtigeHinweiseCmd" << "10 &important hints" << "";
    QTest::newRow("new service") << "NeuerSuchdienstCmd" << "New &search service" << "";
    QTest::newRow("tip") << "TippDesTagesCmd" << "&Tip of the day" << "";
    QTest::newRow("about") << "InfoCmd" << "A&bout ..." << "";
    QTest::newRow("print") << "StatusDruckenCmd" << "Pri&nt" << "";
    QTest::newRow("rtf") << "StatusRTFBerichtCmd" << "&RTF report" << "";
    QTest::newRow("status help") << "StatusHilfeCmd" << "&Help" << "";
}

void TestMainWindowCommands::menuEntries()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, shortcut);
    auto* entry = m_window->findChild<QAction*>(name);
    QVERIFY(entry);
    QCOMPARE(entry->text(), text);
    QCOMPARE(entry->shortcut().toString(), shortcut);
}

void TestMainWindowCommands::commandWindowsAreAvailable()
{
    // The command windows are enabled with the service database in place.
    for (const char* name : {"StatusDruckenCmd", "StatusRTFBerichtCmd", "SuchdiensteExportierenCmd",
                             "UpdateManagerCmd", "ProgrammOptionenCmd", "AssistentCmd"})
        QVERIFY2(action(name)->isEnabled(), name);
    // Every entry of the menus can be chosen.
    for (QMenu* menu : m_window->findChildren<QMenu*>()) {
        for (QAction* entry : menu->actions()) {
            if (!entry->isSeparator() && !entry->menu())
                QVERIFY2(entry->isEnabled(), qPrintable(entry->objectName()));
        }
    }
}

void TestMainWindowCommands::moduleSwitch_data()
{
    QTest::addColumn<QString>("actionName");
    QTest::addColumn<int>("module");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("status2");
    QTest::addColumn<QString>("status1");

    // Rows: command, module number, panel object name, expected text of status panel 2, then of
    // panel 1; only modules 3 and 4 show a service count in panel 1.
    QTest::newRow("meta") << "GeheZuMetaTagsCmd" << 2 << "PanelMetaTags"
                          << "Generate or import meta tags that can be pasted into HTML files." << "";
    QTest::newRow("auto") << "GeheZuAutomatischCmd" << 3 << "PanelSuchdiensteAuswahl"
                          << "Displayed search services support automatic submission." << "No. 4";
    QTest::newRow("manual") << "GeheZuManuellCmd" << 4 << "PanelSuchdiensteAuswahl"
                            << "Your website can be submitted to the displayed search services "
                               "with the Submission assistant."
                            << "No. 2";
    QTest::newRow("status") << "GeheZuStatusCmd" << 5 << "PanelStatus"
                            << "View and print status of your last submission." << "";
    QTest::newRow("details") << "GeheZuDetailsCmd" << 1 << "PanelKenndaten"
                             << "Enter website details. Details are divided in four sections: "
                                "WEBSITE, PERSON, WEBMASTER and COMPANY"
                             << "";
}

void TestMainWindowCommands::moduleSwitch()
{
    QFETCH(QString, actionName);
    QFETCH(int, module);
    QFETCH(QString, panel);
    QFETCH(QString, status2);
    QFETCH(QString, status1);

    // From another module, so that panel 1 must be cleared where it should be.
    m_window->switchModule(module == 3 ? 4 : 3);
    m_window->findChild<QAction*>(actionName)->trigger();
    QCOMPARE(m_window->currentModule(), module);
    QCOMPARE(m_window->statusPanelText(2), status2);
    QCOMPARE(m_window->statusPanelText(1), status1);
    // Panels are compared by object name, so modules 3 and 4, whose panels share a name, are both
    // expected visible while either is current.
    for (int m = 1; m <= 5; ++m) {
        QCOMPARE(m_window->moduleButton(m)->isSelected(), m == module);
        const bool shown = m_window->modulePanel(m)->objectName() == panel;
        QCOMPARE(m_window->modulePanel(m)->isVisible(), shown);
    }
    // The submission mode follows the module: 1 for automatic, 2 for manual.
    if (module == 3 || module == 4)
        QCOMPARE(m_data->SubmissionMode(), module == 3 ? 1 : 2);

    // The module buttons do the same.
    m_window->switchModule(module == 1 ? 2 : 1);
    // Emits the button's clicked signal without a mouse event.
    Q_EMIT m_window->moduleButton(module)->clicked();
    QCOMPARE(m_window->currentModule(), module);
    QCOMPARE(m_window->statusPanelText(2), status2);
}

void TestMainWindowCommands::f7AndF8_recordModuleWithoutHighlight()
{
    m_window->switchModule(3);
    // Status panels are recorded on module 3 to show that F7 and F8 leave them alone.
    const QString panel1 = m_window->statusPanelText(1);
    const QString panel2 = m_window->statusPanelText(2);
    // F7 and F8 switch to modules 6 and 7, which have no button and no panel: no button is
    // selected and panel 3 stays in view.
    for (const auto& [name, module] : {std::pair {"GeheZu6Cmd", 6}, std::pair {"GeheZu7Cmd", 7}}) {
        action(name)->trigger();
        QCOMPARE(m_window->currentModule(), module);
        for (int m = 1; m <= 5; ++m)
            QVERIFY(!m_window->moduleButton(m)->isSelected());
        QVERIFY(m_window->modulePanel(3)->isVisible());
        QCOMPARE(m_window->statusPanelText(1), panel1);
        QCOMPARE(m_window->statusPanelText(2), panel2);
    }
}

void TestMainWindowCommands::statusCodeHint_shownOncePerRun()
{
    // Hint 4 switched off: the status module shows no explanation.
    m_settings->setHint(4, false);
    action("GeheZuStatusCmd")->trigger();
    QVERIFY(TfrmDetailErklaerung::s_shown.isEmpty());
    m_settings->setHint(4, true);
    action("GeheZuDetailsCmd")->trigger();
    // With the hint on, the first visit to the status module shows explanation 4; the second visit
    // in the same run adds nothing.
    action("GeheZuStatusCmd")->trigger();
    QCOMPARE(TfrmDetailErklaerung::s_shown, QList<int> {4});
    action("GeheZuDetailsCmd")->trigger();
    action("GeheZuStatusCmd")->trigger();
    QCOMPARE(TfrmDetailErklaerung::s_shown, QList<int> {4});
}

void TestMainWindowCommands::tutorialHiddenForFrench()
{
    QAction* tutorial = action("TutorialCmd");
    QVERIFY(tutorial->isVisible());
    // French hides the tutorial command; German shows it again.
    m_window->languageAction(3)->trigger();
    QVERIFY(!tutorial->isVisible());
    m_window->languageAction(2)->trigger();
    QVERIFY(tutorial->isVisible());
    // The module texts were renewed in the new language (the untitled name is translated).
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Sendora! Special Edition - [Unbenannt]"));
    QCOMPARE(m_window->container().Filename(), QStringLiteral("[Unbenannt]"));
    QCOMPARE(m_window->AktuelleVersionInfo().languageWord, QStringLiteral("DEUTSCH"));
    // Back to English for the rest of this window's life.
    m_window->languageAction(1)->trigger();
}

void TestMainWindowCommands::closeQuery_data()
{
    // Columns: the quit-without-asking flag, whether the project is modified, queued answers, a
    // Save As target (empty means cancelled), whether the window closes, and how many questions
    // are expected.
    QTest::addColumn<bool>("flag");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QString>("saveAsTo");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<int>("questions");

    const int yes = int(R::Yes), no = int(R::No), cancel = int(R::Cancel);
    // The flag skips every question.
    QTest::newRow("QuitWithoutAsking") << true << true << QList<int> {} << "" << true << 0;
    // The exit question comes first; No keeps the window open.
    QTest::newRow("no to exit") << false << false << QList<int> {no} << "" << false << 1;
    // Unmodified: only the exit question.
    QTest::newRow("unmodified") << false << false << QList<int> {yes} << "" << true << 1;
    // Modified: exit, then the save question; Cancel on it keeps the window.
    QTest::newRow("modified: cancel") << false << true << QList<int> {yes, cancel} << "" << false << 2;
    // Yes to saving with no scripted file name: Save As is cancelled and the window stays.
    QTest::newRow("modified: save as cancelled") << false << true << QList<int> {yes, yes} << ""
                                                 << false << 2;
    // Yes to saving with a file name: the project is written to x.sit and the window closes.
    QTest::newRow("modified: saved as") << false << true << QList<int> {yes, yes} << "x.sit"
                                        << true << 2;
    // No to saving closes without writing.
    QTest::newRow("modified: no") << false << true << QList<int> {yes, no} << "" << true << 2;
}

void TestMainWindowCommands::closeQuery()
{
    QFETCH(bool, flag);
    QFETCH(bool, modified);
    QFETCH(QList<int>, answers);
    QFETCH(QString, saveAsTo);
    QFETCH(bool, closes);
    QFETCH(int, questions);

    m_window->currentProject()->SetGeaendert(modified);
    ProcessFlags::quitWithoutAsking = flag;
    // Answers are queued in the order the questions are asked.
    for (int a : answers)
        m_messages->answer(R(a));
    if (!saveAsTo.isEmpty())
        m_dialogs->answer(m_folder->filePath(saveAsTo));
    bool closingSeen = false;
    // The closing signal must come exactly when the window really closes.
    connect(m_window, &TfrmHauptFormular::closing, this, [&] { closingSeen = true; });

    // close() returns whether the close event was accepted.
    QCOMPARE(m_window->close(), closes);
    QCOMPARE(m_window->isVisible(), !closes);
    QCOMPARE(closingSeen, closes);
    QCOMPARE(m_messages->texts().size(), questions);
    if (questions >= 1)
        QCOMPARE(m_messages->texts().first(), QStringLiteral("Would you like to exit the program now?"));
    if (questions >= 2)
        QCOMPARE(m_messages->texts().at(1), QStringLiteral("Would you like to save the current form data now?"));
    if (!saveAsTo.isEmpty())
        QVERIFY(QFile::exists(m_folder->filePath(saveAsTo)));
    // A completed close writes the window placement into the settings file.
    if (closes) {
        // The window's section of sd.ini holds its position.
        IniFile ini(m_settings->iniPath());
        QVERIFY(ini.load());
        QVERIFY(ini.hasKey(QStringLiteral("THauptformular"), QStringLiteral("Width")));
    }
}

void TestMainWindowCommands::exitCommand_savesThenAsksToClose()
{
    m_window->currentProject()->SetGeaendert(true);
    // The save question uses the exit command's own wording; the project saved by the first answer
    // is not asked about again when the window then closes.
    m_messages->answer({R::Yes, R::Yes}); // save the form data? then: exit the program?
    m_dialogs->answer(m_folder->filePath(QStringLiteral("exit.sit")));
    action("DateiBeendenCmd")->trigger();
    QCOMPARE(m_messages->texts(), (QStringList {QStringLiteral("Would you like to save current form data?"),
                                                QStringLiteral("Would you like to exit the program now?")}));
    QVERIFY(QFile::exists(m_folder->filePath(QStringLiteral("exit.sit"))));
    QVERIFY(!m_window->isVisible());
    // The caption shows the file name written by Save As.
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Sendora! Special Edition - exit.sit"));
}

// File > Exit asks about saving; the closing that follows asks whether to exit, and about
// saving again only when the first answer did not lead to a saved project.
void TestMainWindowCommands::exitCommand_asksAboutSavingOnce_data()
{
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<bool>("closes");
    const QString saveQ = QStringLiteral("Would you like to save current form data?");
    const QString exitQ = QStringLiteral("Would you like to exit the program now?");
    const QString saveNowQ = QStringLiteral("Would you like to save the current form data now?");
    const int yes = int(R::Yes), no = int(R::No), cancel = int(R::Cancel);
    // No to saving, then Yes to exit closes; No to exit stays.
    QTest::newRow("no, then exit") << QList<int> {no, yes} << QStringList {saveQ, exitQ} << true;
    QTest::newRow("no, then stay") << QList<int> {no, no} << QStringList {saveQ, exitQ} << false;
    // Save As cancelled: nothing was saved, so the closing offers it once more.
    QTest::newRow("yes, save as cancelled")
        << QList<int> {yes, yes, cancel} << QStringList {saveQ, exitQ, saveNowQ} << false;
}

void TestMainWindowCommands::exitCommand_asksAboutSavingOnce()
{
    QFETCH(QList<int>, answers);
    QFETCH(QStringList, questions);
    QFETCH(bool, closes);
    m_window->currentProject()->SetGeaendert(true);
    for (int a : answers)
        m_messages->answer(R(a));
    action("DateiBeendenCmd")->trigger();
    QCOMPARE(m_messages->texts(), questions);
    QCOMPARE(m_window->isVisible(), !closes);
    if (closes)
        return;
    // A later close of the still modified project asks about saving again.
    m_messages->clear();
    m_messages->answer({R::Yes, R::Cancel});
    QVERIFY(!m_window->close());
    QCOMPARE(m_messages->texts().size(), 2);
}

// Ctrl+U and Ctrl+X in the Title input: the Update Manager always (the input's own Ctrl+U
// would empty it); Exit unless there is selected text, which Ctrl+X cuts.
void TestMainWindowCommands::menuShortcutsInTextInput_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("textAfter");
    QTest::newRow("Ctrl+U") << int(Qt::Key_U) << false << "UpdateManagerCmd" << "Best Shop";
    QTest::newRow("Ctrl+U, selected") << int(Qt::Key_U) << true << "UpdateManagerCmd" << "Best Shop";
    QTest::newRow("Ctrl+X") << int(Qt::Key_X) << false << "DateiBeendenCmd" << "Best Shop";
    QTest::newRow("Ctrl+X, selected") << int(Qt::Key_X) << true << "" << "";
}

void TestMainWindowCommands::menuShortcutsInTextInput()
{
    QFETCH(int, key);
    QFETCH(bool, selected);
    QFETCH(QString, command);
    QFETCH(QString, textAfter);
    // The key is routed as a shortcut only while the window is active and the input has focus.
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    auto* title = m_window->detailsEditor()->findChild<QLineEdit*>(QStringLiteral("TitleEdit"));
    QVERIFY(title);
    title->setFocus();
    QTRY_VERIFY(title->hasFocus());
    title->setText(QStringLiteral("Best Shop"));
    if (selected)
        title->selectAll();
    else
        title->setCursorPosition(4);

    QMap<QString, int> triggered;
    // Counts each trigger of the two commands; the map must end holding one entry for the expected
    // command, or nothing.
    for (const char* name : {"UpdateManagerCmd", "DateiBeendenCmd"})
        connect(action(name), &QAction::triggered, this, [&triggered, name] { ++triggered[QLatin1String(name)]; });
    // The command runs as far as its first window; that window is closed at once.
    QTimer closer;
    closer.setInterval(20);
    connect(&closer, &QTimer::timeout, this, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    closer.start();
    m_messages->answer(R::No); // Exit: "Would you like to exit the program now?" - No
    // Ctrl with the row's key goes to the focused title input.
    QTest::keyClick(title, Qt::Key(key), Qt::ControlModifier);
    QCoreApplication::processEvents();
    // Ctrl+X with selected text cuts it, so no command runs and the input is empty; in every other
    // row the text is untouched.
    if (command.isEmpty())
        QVERIFY(triggered.isEmpty());
    else
        QCOMPARE(triggered, (QMap<QString, int> {{command, 1}}));
    QCOMPARE(title->text(), textAfter);
    QVERIFY(m_window->isVisible());
}

// The count of services belongs to modules 3 and 4: a refresh of the selection view after
// a submission leaves the panel empty on the other modules.
void TestMainWindowCommands::serviceCount_onlyOnSelectionModules_data()
{
    QTest::addColumn<int>("module");
    QTest::addColumn<QString>("count");
    QTest::newRow("details") << 1 << "";
    QTest::newRow("meta tags") << 2 << "";
    QTest::newRow("automatic") << 3 << "No. 4";
    QTest::newRow("manual") << 4 << "No. 2";
    QTest::newRow("status report") << 5 << "";
}

void TestMainWindowCommands::serviceCount_onlyOnSelectionModules()
{
    QFETCH(int, module);
    QFETCH(QString, count);
    m_window->switchModule(3);
    // The standard fixture gives 4 services on the automatic module.
    QCOMPARE(m_window->statusPanelText(1), QStringLiteral("No. 4"));
    m_window->switchModule(module);
    QVERIFY(m_window->selectionView());
    // The refresh must write the count only while module 3 or 4 is current.
    m_window->selectionView()->RefreshCounters();
    QCOMPARE(m_window->statusPanelText(1), count);
}

namespace {

// Runs `check` on the modal window that opens next, then closes that window.
void onNextModal(const std::function<void(QWidget*)>& check)
{
    // Polls every 20 ms, because the modal window opens inside a call that does not return until
    // that window closes.
    auto* poll = new QTimer;
    poll->setInterval(20);
    // The check is copied into the lambda, so it outlives the caller's std::function; the poll
    // deletes itself after its one match.
    QObject::connect(poll, &QTimer::timeout, poll, [poll, check] {
        QWidget* modal = QApplication::activeModalWidget();
        // Waits until a modal window is actually visible.
        if (!modal || !modal->isVisible())
            return;
        // Stopped before check runs, so a check that opens another modal window and waits in its
        // loop does not match this poll again.
        poll->stop();
        poll->deleteLater();
        // Lets the window finish showing and its texts settle before the check reads them.
        QCoreApplication::processEvents();
        check(modal);
        // Closing ends the modal's own loop, so the call that opened it returns.
        modal->close();
    });
    poll->start();
}

QString translated(const char* context, const char* source, const char* comment = nullptr)
{
    // Expectations go through the translator, so they hold in whichever language is loaded.
    return QCoreApplication::translate(context, source, comment);
}

} // namespace

// The info window shows the text of the window the user works in, in the language of the
// moment: the module after a language switch, the chosen section of the details, each
// dialog's opening text; it stands beside the main window and not over a dialog.
void TestMainWindowCommands::infoWindow_showsTheWindowInUse_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("English") << int(TdmStorage::English);
    QTest::newRow("German") << int(TdmStorage::German);
    QTest::newRow("French") << int(TdmStorage::French);
}

void TestMainWindowCommands::infoWindow_showsTheWindowInUse()
{
    QFETCH(int, language);
    // The window from init is replaced by one with the info window switched on.
    delete m_window;
    m_settings->infoFenster = true;
    // Position setting 1; the besideMain check below expects the info window to touch the main
    // window's left or right edge.
    m_settings->infoFensterPos = 1;
    // Small enough to leave the info window room beside it on the test screen.
    m_window = new TfrmHauptFormular(*m_settings, *m_storage, QSize(420, 380));
    m_window->setDatenmodul(m_data);
    m_window->move(40, 40);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    TfrmInfoFenster* info = TfrmInfoFenster::instance();
    QVERIFY(info);
    QVERIFY(QTest::qWaitForWindowExposed(info));
    m_window->activateWindow();

    // A language switch on the meta tag module: that module's text, in the new language.
    action("GeheZuMetaTagsCmd")->trigger();
    // Switching to another language first makes the second switch a real change even when the
    // row's language is the current one.
    m_window->languageAction(language == 1 ? 2 : 1)->trigger();
    m_window->languageAction(language)->trigger();
    QTest::qWait(100); // the windows retranslate in posted events
    QCOMPARE(info->text(), translated("TfrmHauptFormular", "Generate or import meta tags that can be pasted into HTML files.",
                              "IDS_StatusMetaTags"));

    // A section chosen in the details: the section's text, not its first input's.
    action("GeheZuDetailsCmd")->trigger();
    // Each section button is paired with the source text and the translation comment of its
    // expected text.
    const struct
    {
        const char* button;
        const char* source;
        const char* id;
    } sections[] = {
        {"GB_Person", "Enter your personal details. If you prefer to keep certain information private, "
                      "enter '---' in the respective field.", "IDS_2"},
        {"GB_Webmaster", "Enter webmaster's details. If you prefer to keep certain information private, "
                         "enter '-' in the respective field.", "IDS_3"},
        {"GB_Firma", "Enter company details. If you prefer to keep certain information private, "
                     "enter '---' in the respective field.", "IDS_4"},
    };
    for (const auto& section : sections) {
        auto* button = m_window->detailsEditor()->findChild<TGrafikButton*>(QLatin1String(section.button));
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
        // Short wait for the info window to catch up with the click.
        QTest::qWait(50);
        QCOMPARE(info->text(), translated("TfrmKenndaten", section.source, section.id));
    }
    // Entering another input shows that input's text.
    auto* city = m_window->detailsEditor()->findChild<QLineEdit*>(QStringLiteral("CityEdit"));
    // The tab focus reason enters the input as the keyboard would.
    city->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(info->text(), translated("TfrmKenndaten", "Enter your city/town.", "IDS_75"));

    const auto besideMain = [this, info] {
        const QRect main = m_window->frameGeometry();
        const QRect box = info->frameGeometry();
        // QRect right() is the last pixel inside, so right()+1 is the first pixel outside: the
        // info window must start exactly there or end just before the main window.
        return box.left() == main.right() + 1 || box.right() + 1 == main.left();
    };
    QVERIFY(besideMain());

    // The options dialog: its text, and the info window out of its way.
    QString optionsText;
    // Starts true, so the check fails if the options dialog never opens.
    bool covered = true;
    onNextModal([&](QWidget* dialog) {
        optionsText = info->text();
        // Read inside the dialog's loop: the info window must be hidden or stand clear of the
        // dialog.
        covered = info->isVisible() && info->frameGeometry().intersects(dialog->frameGeometry());
    });
    action("ProgrammOptionenCmd")->trigger();
    QCOMPARE(optionsText, translated("tfrmoptionendlg", "Determine program options for Sendora!", "IDS_Beschreibung"));
    QVERIFY(!covered);
    // Back in the main window, its own text again.
    QTRY_COMPARE(info->text(), translated("TfrmKenndaten", "Enter your city/town.", "IDS_75"));

    // The keyword editor, and the separators dialog it opens.
    QString keywordsText;
    QString separatorsText;
    // Text on the clipboard for the keyword editor's separators dialog to work on.
    QGuiApplication::clipboard()->setText(QStringLiteral("shop, shoes, boots"));
    onNextModal([&](QWidget* keywords) {
        keywordsText = info->text();
        // Registered before Button4's click, so the new poll catches the separators dialog that
        // opens inside that click.
        onNextModal([&](QWidget*) { separatorsText = info->text(); });
        keywords->findChild<QPushButton*>(QStringLiteral("Button4"))->click();
    });
    m_window->detailsEditor()->findChild<QToolButton*>(QStringLiteral("btnkeywoerter"))->click();
    QCOMPARE(keywordsText, translated("TfrmKeywords", "Type in keywords for directories. NOTE: keywords for search engines "
                                              "are defined through meta tags.", "IDS_4"));
    QCOMPARE(separatorsText, translated("TfrmTrennzeichen", "Copy keywords from text to clipboard. You may determine, how text is "
                                                    "separated.", "IDS_2"));

    // The assistant's page says what it is for.
    QString assistantText;
    onNextModal([&](QWidget*) { assistantText = info->text(); });
    action("AssistentCmd")->trigger();
    QCOMPARE(assistantText, translated("TfrmAssistent", "This assistant guides you through the process of entering all "
                                                "required website data needed for successful submission.",
                               "IDS_Text1a"));
    // Back to English for the rest of the run.
    m_window->languageAction(1)->trigger();
}

void TestMainWindowCommands::openTwoProjects_reportsErrorAndCaptionUntitled()
{
    TSdProjectContainer two;
    // Two projects in one file; the window is expected to reject that file with a load error.
    two.AddProject();
    two.AddProject();
    const QString path = m_folder->filePath(QStringLiteral("two.sit"));
    two.SetFilename(path);
    two.SaveProjects();
    m_dialogs->answer(path);
    // Opened from the status module.
    m_window->switchModule(5);
    action("DateiOeffnenCmd")->trigger();
    QCOMPARE(m_messages->texts(), QStringList {QStringLiteral("Error while loading file %1").arg(path)});
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Sendora! Special Edition - [Untitled]"));
    // A failed load must leave the window enabled and repainting, with the untitled project still
    // in place.
    QVERIFY(m_window->isEnabled());
    QVERIFY(m_window->updatesEnabled());
    QVERIFY(m_window->projectCommands().isUntitled());
}

void TestMainWindowCommands::recentFiles_menuNewestFirstAcrossRestart()
{
    QStringList expected;
    for (int i = 1; i <= 10; ++i) {
        const QString path = m_folder->filePath(QStringLiteral("p%1.sit").arg(i));
        m_dialogs->answer(path);
        action("DateiSpeichernUnterCmd")->trigger();
        // The first save is left out: the menu is expected to keep the newest nine, newest first,
        // so p1 drops out once p10 is saved.
        if (i >= 2)
            expected.prepend(path);
    }
    QCOMPARE(m_window->statusPanelText(2).isEmpty(), false);
    // Collects the recent file paths from each entry's data; any recent entry after Exit turns the
    // result into a marker that fails the comparison.
    const auto menuEntries = [](TfrmHauptFormular* window) {
        QStringList paths;
        auto* file = window->findChild<QMenu*>(QStringLiteral("mnuDatei"));
        bool beforeExit = true;
        for (QAction* entry : file->actions()) {
            if (entry->objectName() == QLatin1String("DateiBeendenCmd"))
                beforeExit = false;
            if (entry->objectName().startsWith(QLatin1String("RecentFile"))) {
                if (!beforeExit)
                    return QStringList {QStringLiteral("after Exit")};
                paths << entry->data().toString();
            }
        }
        return paths;
    };
    QCOMPARE(menuEntries(m_window), expected);
    QCOMPARE(m_window->findChild<QAction*>(QStringLiteral("RecentFile1"))->text(),
             QStringLiteral("&1 ") + expected.first());

    // One Yes answers the exit question.
    m_messages->answer(R::Yes);
    QVERIFY(m_window->close());
    delete m_window;
    // A new window on the same settings must read back the same list.
    m_window = createWindow();
    QCOMPARE(menuEntries(m_window), expected);

    // Choosing an entry opens that file; it moves to the top.
    m_window->findChild<QAction*>(QStringLiteral("RecentFile5"))->trigger();
    QCOMPARE(m_window->container().Filename(), expected.at(4));
    expected.move(4, 0);
    QCOMPARE(menuEntries(m_window), expected);
}

void TestMainWindowCommands::recentFiles_deletedEntryOpensDialogThere()
{
    const QString path = m_folder->filePath(QStringLiteral("gone.sit"));
    m_dialogs->answer(path);
    action("DateiSpeichernUnterCmd")->trigger();
    // The file is removed after saving, so the recent entry points at nothing.
    QVERIFY(QFile::remove(path));
    m_window->findChild<QAction*>(QStringLiteral("RecentFile1"))->trigger();
    // Two dialogs: the Save As above, and the Open dialog the missing file leads to, starting at
    // that file's path.
    QCOMPARE(m_dialogs->asked().size(), 2);
    QCOMPARE(m_dialogs->asked().last().call, ScriptedFileDialogs::Call::Open);
    QCOMPARE(m_dialogs->asked().last().options.startPath, path);
    QCOMPARE(m_dialogs->asked().last().options.title, QStringLiteral("Load details file"));
}

void TestMainWindowCommands::placement_restoredAtNextStart()
{
    // A fresh settings folder has no stored placement.
    QVERIFY(!m_window->hasStoredPlacement());
    m_window->resize(900, 650);
    m_window->move(40, 30);
    // Resizing can take effect asynchronously, so the test waits for it.
    QTRY_COMPARE(m_window->size(), QSize(900, 650));
    // geometry() is the client area without the frame; that is what must come back.
    const QRect client = m_window->geometry();
    m_messages->answer(R::Yes);
    QVERIFY(m_window->close());
    delete m_window;
    m_window = createWindow();
    QVERIFY(m_window->hasStoredPlacement());
    QCOMPARE(m_window->size(), QSize(900, 650));
    // The client area comes back where it was, not shifted by the window's frame.
    QTRY_COMPARE(m_window->geometry(), client);
    IniFile ini(m_settings->iniPath());
    QVERIFY(ini.load());
    // Width and height are stored in the window's section of the settings file.
    QCOMPARE(ini.readInteger(QStringLiteral("THauptformular"), QStringLiteral("Width"), 0), 900);
    QCOMPARE(ini.readInteger(QStringLiteral("THauptformular"), QStringLiteral("Height"), 0), 650);
}

void TestMainWindowCommands::updateManagerTermination_closesWithoutQuestion()
{
    m_window->currentProject()->SetGeaendert(true);
    m_window->updateManagerFinished();
    QVERIFY(m_window->isVisible()); // nothing was started
    ProcessFlags::terminationRequested = true;
    // With the request set the window closes at once, without the exit or save question, even
    // though the project is modified.
    m_window->updateManagerFinished();
    QVERIFY(!m_window->isVisible());
    QVERIFY(m_messages->texts().isEmpty());
}

void TestMainWindowCommands::helpEntries_reachTheHelpSystem()
{
    HelpSystem::instance().requests.clear();
    for (const char* name : {"HilfeInhaltCmd", "TutorialCmd", "WichtigeHinweiseCmd",
                             "NeuerSuchdienstCmd", "StatusHilfeCmd"})
        action(name)->trigger();
    // Each help entry maps to one request: contents, the tutorial by name, and topics 300, 750 and
    // 70.
    QCOMPARE(HelpSystem::instance().requests,
             (QStringList {QStringLiteral("contents"), QStringLiteral("name tutorial"),
                           QStringLiteral("topic 300"), QStringLiteral("topic 750"),
                           QStringLiteral("topic 70")}));
}

void TestMainWindowCommands::tipOfTheDay_atFirstPaintOnlyWhenSwitchedOn_data()
{
    QTest::addColumn<bool>("tdt");
    QTest::newRow("on") << true;
    QTest::newRow("off") << false;
}

void TestMainWindowCommands::tipOfTheDay_atFirstPaintOnlyWhenSwitchedOn()
{
    QFETCH(bool, tdt);
    delete m_window;
    m_settings->tdt = tdt;
    // The shown counter is static; reset so this row counts from zero.
    TfrmTippDesTages::s_shown = 0;
    m_window = createWindow();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    // The tip appears at the first paint, which may come after exposure, hence the wait.
    QTRY_COMPARE(TfrmTippDesTages::s_shown, tdt ? 1 : 0);
    // Further paints and a resize must not show it again.
    m_window->repaint();
    m_window->resize(m_window->size() + QSize(10, 10));
    QTest::qWait(50);
    QCOMPARE(TfrmTippDesTages::s_shown, tdt ? 1 : 0);
    // The menu entry opens it at any time.
    action("TippDesTagesCmd")->trigger();
    // The menu entry adds one more showing, whether or not the start showed it.
    QCOMPARE(TfrmTippDesTages::s_shown, tdt ? 2 : 1);
}

// Pictures of the window for a look by eye: only when SENDORA_SHOTS_DIR names a folder.
// The details editor on the main window's road: a file opened shows its details, what the
// user types is saved into the file with everything else unchanged, New empties the form,
// and a language switch keeps the codes and re-texts the section.
void TestMainWindowCommands::detailsEditor_openEditSaveNewAndLanguage()
{
    const QString path = m_folder->filePath(QStringLiteral("details.sit"));
    TProjektDetails original;
    {
        TSdProjectContainer container;
        container.SetFilename(path);
        TProjektDetails& d = container.AddProject()->ProjektDetails();
        // Loading must keep all 200 characters, as the title comparison after opening checks.
        d.SetTitle(QString(200, QLatin1Char('T'))); // longer than the title input takes when typed
        d.SetURL(QStringLiteral("http://www.example.com"));
        d.SetDescriptionLong(QString(300, QLatin1Char('d')));
        d.SetKey1(QStringLiteral("alpha"));
        d.SetCompany(QStringLiteral("Firm"));
        d.SetCategory(42);
        d.SetLanguage(2);
        // Country taken from the fourth row of the country table, so it is a real code from that
        // table.
        d.SetCountry(CodeTables::rows(CodeTables::Table::Country).at(3).code);
        container.SaveProjects();
        // Copy kept for comparing the saved file's details as a whole.
        original = d;
    }
    m_dialogs->answer(path);
    action("DateiOeffnenCmd")->trigger();
    TfrmKenndaten* editor = m_window->detailsEditor();
    QCOMPARE(m_window->currentModule(), 1);
    QCOMPARE(editor->CurrentSection(), 1);
    QCOMPARE(editor->findChild<QLineEdit*>(QStringLiteral("TitleEdit"))->text(), original.Title());

    // Section switching from the main window's panel, then typing in the company section.
    m_window->switchModule(3);
    editor->ShowSection(4);
    QCOMPARE(m_window->currentModule(), 1);
    QVERIFY(editor->sectionBox(4)->isVisible());
    auto* city = editor->findChild<QLineEdit*>(QStringLiteral("CityEdit"));
    city->setFocus();
    // Typing marks the project modified.
    QTest::keyClicks(city, QStringLiteral("Hamburg"));
    QVERIFY(m_window->currentProject()->Geaendert());

    action("DateiSpeichernCmd")->trigger();
    QVERIFY(!m_window->currentProject()->Geaendert());
    // Reopens the saved file from disk; its details must equal the original with only the city
    // changed.
    TSdProjectContainer saved(path, true);
    TProjektDetails expected = original;
    expected.SetCity(QStringLiteral("Hamburg"));
    QVERIFY(saved.Project(0)->ProjektDetails() == expected);

    // The language switch keeps the chosen codes.
    m_window->languageAction(2)->trigger();
    QCoreApplication::processEvents();
    // The category chosen before the switch is kept by its id.
    QCOMPARE(editor->findChild<TSdKategorien*>(QStringLiteral("KategorienCombo"))->KategorieID(), 42);
    QCOMPARE(editor->findChild<QGroupBox*>(QStringLiteral("grpBoxFirma"))->title(), QStringLiteral("Firmendaten"));
    m_window->languageAction(1)->trigger();
    QCoreApplication::processEvents();
    // Copies the form back into the project to check that the country code survived two language
    // switches.
    editor->FormToProject(*m_window->currentProject());
    QCOMPARE(m_window->currentProject()->ProjektDetails().country(), original.country());

    // New: an empty form.
    action("DateiNeuCmd")->trigger();
    QVERIFY(editor->findChild<QLineEdit*>(QStringLiteral("TitleEdit"))->text().isEmpty());
    QVERIFY(editor->findChild<QLineEdit*>(QStringLiteral("CityEdit"))->text().isEmpty());
}

void TestMainWindowCommands::screenshots()
{
    const QString folder = qEnvironmentVariable("SENDORA_SHOTS_DIR");
    // Skipped unless the screenshot folder variable is set.
    if (folder.isEmpty())
        QSKIP("SENDORA_SHOTS_DIR not set");
    const struct
    {
        int language;
        const char* code;
    } languages[] = {{1, "en"}, {2, "de"}, {3, "fr"}};
    // Some results for the status report.
    int minute = 0;
    // Sample results with varied codes so the status module has rows to show; minute++ gives each
    // a distinct time.
    for (const auto& [name, code, text] : {std::tuple {"Ping-o-Matic (web form)", 200, "OK"},
                                           std::tuple {"blo.gs ping", 200, "OK"},
                                           std::tuple {"IndexNow (global endpoint)", 202, "Accepted"},
                                           std::tuple {"Old directory", -1, "Could not resolve host"},
                                           std::tuple {"Slow engine", 10060, "Connection timed out (Error #10060)"},
                                           std::tuple {"Microsoft Bing (IndexNow)", 0, ""}}) {
        TStatusberichtItem* item = m_window->currentProject()->Status().Add();
        item->SetSuchdienst(QString::fromUtf8(name));
        item->SetDate(TDateTime::fromDateTime(QDateTime(QDate(2026, 12, 11), QTime(10, minute++))));
        item->Details().SetFehlercode(code);
        item->Details().SetFehlermeldung(QString::fromUtf8(text));
    }
    // A small RTF report for the report editor to display in each language.
    const QString report = m_folder->write(QStringLiteral("Report no.1.rtf"),
        "{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss Arial;}}{\\colortbl;\\red31\\green73\\blue125;}"
        "\\pard\\sa240\\fs36\\b\\cf1 Submission report\\par"
        "\\pard\\plain\\fs20\\b Title:\\b0\\tab Bakery M\\'fcller\\par"
        "\\pard\\plain\\fs20\\b Address:\\b0\\tab https://www.example.com/\\par"
        "\\pard\\sb240\\fs24\\b\\cf1 Successful submissions\\par"
        "\\pard\\plain\\fs20{\\*\\pn\\pnlvlblt}\\li284 Ping-o-Matic, Code: 200, Message: OK\\par "
        "blo.gs ping, Code: 200, Message: OK\\par}");
    // Details for module 1.
    {
        TProjektDetails& d = m_window->currentProject()->ProjektDetails();
        d.SetTitle(QStringLiteral("Bakery M\u00fcller - bread and cakes from Hamburg"));
        d.SetURL(QStringLiteral("https://www.example.com/"));
        d.SetDescriptionShort(QStringLiteral("Family bakery with organic bread"));
        d.SetDescriptionLong(QStringLiteral("Since 1921 we bake bread, rolls and cakes from organic flour.\r\n"
                                            "Visit our shop or order online."));
        const char* keys[] = {"bakery", "bread", "cakes", "organic", "Hamburg"};
        for (int i = 0; i < 5; ++i)
            d.SetKey(i + 1, QLatin1String(keys[i]));
        d.SetCategory(42);
        d.SetFirstname(QStringLiteral("Anna"));
        d.SetLastname(QStringLiteral("M\u00fcller"));
        d.SetGreeting(0);
        d.SetAge(42);
        d.SetFirstLastNameWebMaster(QStringLiteral("Ben Schmidt"));
        d.SetWebmasterEmail(QStringLiteral("webmaster@example.com"));
        d.SetCompany(QStringLiteral("B\u00e4ckerei M\u00fcller GmbH"));
        d.SetGeneralEmail(QStringLiteral("info@example.com"));
        d.SetCity(QStringLiteral("Hamburg"));
        d.SetPostcode(QStringLiteral("20095"));
        d.SetAddress(QStringLiteral("Hauptstra\u00dfe 1"));
        d.SetPhone(QStringLiteral("+49 40 123456"));
        d.SetProducts(QStringLiteral("Bread, rolls, cakes"));
        // Puts the project's details into the editor's form, so the pictures show filled sections.
        m_window->detailsEditor()->ProjectToForm(*m_window->currentProject());
    }
    for (const auto& l : languages) {
        m_window->languageAction(l.language)->trigger();
        QCoreApplication::processEvents();
        for (int section = 1; section <= 4; ++section) {
            m_window->detailsEditor()->ShowSection(section);
            QCoreApplication::processEvents();
            // One picture per details section, named by language code and section number.
            m_window->grab().save(
                QStringLiteral("%1/main_%2_module1_section%3.png").arg(folder, QLatin1String(l.code)).arg(section));
        }
        for (int module : {1, 2, 3, 5}) {
            m_window->switchModule(module);
            QCoreApplication::processEvents();
            m_window->grab().save(QStringLiteral("%1/main_%2_module%3.png").arg(folder, QLatin1String(l.code)).arg(module));
        }
        {
            // A report editor on the sample file, pictured per language and destroyed at the end
            // of the block.
            TfrmStatusbericht editor(*m_settings, m_window);
            editor.setPathToOpen(report);
            editor.show();
            QCoreApplication::processEvents();
            editor.grab().save(QStringLiteral("%1/rtfeditor_%2.png").arg(folder, QLatin1String(l.code)));
            editor.hide();
        }
        for (QMenu* menu : m_window->findChildren<QMenu*>()) {
            // Each menu is popped up near the window's top left so it can be grabbed, then hidden.
            menu->popup(m_window->mapToGlobal(QPoint(0, 20)));
            QCoreApplication::processEvents();
            menu->grab().save(QStringLiteral("%1/menu_%2_%3.png").arg(folder, QLatin1String(l.code), menu->objectName()));
            menu->hide();
        }
    }
    // Back to English for the rest of the run.
    m_window->languageAction(1)->trigger();
}

QTEST_MAIN(TestMainWindowCommands)
#include "tst_MainWindowCommands.moc"

// Pictures of the whole screen with the info window beside the main window, a module in
// view, and a dialog open (SENDORA_SHOTS_DIR set by hand; best under a real X server).
void TestMainWindowCommands::infoWindowScreenshots()
{
    const QString folder = qEnvironmentVariable("SENDORA_SHOTS_DIR");
    if (folder.isEmpty())
        QSKIP("SENDORA_SHOTS_DIR not set");
    // Waits for the windows to settle, then grabs the whole primary screen, so the info window and
    // any dialog beside the main window are in the picture.
    const auto screenShot = [&folder](const QString& name) {
        QTest::qWait(300);
        QGuiApplication::primaryScreen()->grabWindow(0).save(QDir(folder).filePath(name));
    };
    for (const auto& [language, code] : {std::pair {1, "en"}, std::pair {2, "de"}, std::pair {3, "fr"}}) {
        // A new window per language with the info window on, at a fixed spot.
        delete m_window;
        m_settings->infoFenster = true;
        m_settings->infoFensterPos = 1;
        m_window = createWindow();
        m_window->move(60, 40);
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        m_window->languageAction(language)->trigger();
        action("GeheZuMetaTagsCmd")->trigger();
        screenShot(QStringLiteral("info_meta_%1.png").arg(QLatin1String(code)));
        action("GeheZuDetailsCmd")->trigger();
        QTest::mouseClick(m_window->detailsEditor()->findChild<TGrafikButton*>(QStringLiteral("GB_Person")),
                          Qt::LeftButton);
        screenShot(QStringLiteral("info_person_%1.png").arg(QLatin1String(code)));
        // The options dialog is pictured from inside its own loop and then closed by onNextModal.
        onNextModal([&](QWidget*) { screenShot(QStringLiteral("info_options_%1.png").arg(QLatin1String(code))); });
        action("ProgrammOptionenCmd")->trigger();
    }
    m_window->languageAction(1)->trigger();
}
