// The selection dialog of manual submission on a small service database: its three
// choices as the view takes them, the counts in the status line, the choices kept in
// sd.ini, an empty view, and the manual submit command around it.

#include "../../core/services/ServiceFixture.h"
#include "core/app/TdmStorage.h"
#include "core/platform/Platform.h"
#include "core/platform/WindowChoices.h"
#include "core/project/TSdProjectData.h"
#include "core/project/TStatusbericht.h"
#include "core/services/TDatenmodul.h"
#include "core/settings/TRegistryEintraege.h"
#include "gui/app/HelpSystem.h"
#include "gui/manual/ManualSubmissionCommand.h"
#include "gui/manual/TfrmBrowserAnmeldung.h"
#include "gui/manual/TfrmManuelleAnmeldungAuswahl.h"
#include "gui/manual/WebEngineModule.h"
#include "support/MnemonicCheck.h"
#include "support/ScriptedMessages.h"
#include "support/TestFolder.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

using R = Messages::Result;

// Test object for the manual-submission selection dialog; init gives every test function a fresh
// folder, message recorder, settings and data module, so no test sees another's view state or
// stored choices.
class TestManualSelection : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void choicesAndCounts_data();
    void choicesAndCounts();
    void germanStatusLineSplitsTheCount();
    void selectionViewFlagIsBroughtInLineAtOnce();
    void choicesKeptForTheNextRun();
    void emptyViewKeepsTheDialogOpen();
    void cancelAndEscapeCloseWithoutCheck();
    void mnemonics_data();
    void mnemonics();
    void webEngineNotLoadedAtStart();
    void helpTopics();
    void commandPutsTheViewBack();
    void commandWithIncompleteDetails();
    void commandWithoutBrowserModule();

private:
    // Temporary program folder; the settings, the service database and sd.ini all live under its
    // path.
    std::unique_ptr<TestFolder> m_folder;
    // Records every message the code under test shows, and answers questions from the queue that
    // tests fill with answer().
    std::unique_ptr<ScriptedMessages> m_messages;
    std::unique_ptr<TRegistryEintraege> m_settings;
    // Data module over the fixture database; the dialog reads and changes its submission mode,
    // view flags and row count.
    std::unique_ptr<TDatenmodul> m_data;
};

// The order matters: the database must exist in the folder before DataModuleCreate opens it, and
// the filter and mode are set on the opened module.
void TestManualSelection::init()
{
    m_folder = std::make_unique<TestFolder>();
    m_messages = std::make_unique<ScriptedMessages>();
    m_settings = std::make_unique<TRegistryEintraege>(m_folder->path());
    // Alpha and Gamma are ticked; beta and Delta are manual-only.
    ServiceFixture::create(m_folder->path(), ServiceFixture::standard());
    m_data = std::make_unique<TDatenmodul>();
    QVERIFY(m_data->DataModuleCreate(m_folder->path()));
    // The user filter gives the dialog's filter box something to apply; in the data table it
    // narrows all six services to three.
    m_data->setUserFilterExpression(QStringLiteral("kategorie = 'S'"));
    // Mode 2 is the view the "manual only" choice produces, so each test starts from the
    // manual-only view.
    m_data->SetSubmissionMode(2);
}

// Only the data module and the recorder are dropped here; folder and settings are replaced by the
// next init.
void TestManualSelection::cleanup()
{
    m_data.reset();
    m_messages.reset();
}

void TestManualSelection::choicesAndCounts_data()
{
    // item is the list button clicked (0 all, 1 manual only); filter and selected say whether the
    // two boxes are clicked; mode, flags and rows are the data module's expected state; automatic
    // is the expected count of automatic rows, and the manual count is rows minus automatic.
    QTest::addColumn<int>("item");
    QTest::addColumn<bool>("filter");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("automatic");
    // Worked example: two rows, none automatic, so the status line reads "2 (of which 2 manual and
    // 0 automatic)".
    QTest::newRow("manual only") << 1 << false << false << 2 << 0 << 2 << 0;
    QTest::newRow("all services") << 0 << false << false << 0 << 0 << 6 << 4;
    // Only the ticked services remain; flags 1 is the only-ticked bit, the same value
    // TDatenmodul::OnlyTicked has in the other tests.
    QTest::newRow("all, selected") << 0 << false << true << 0 << 1 << 2 << 2;
    QTest::newRow("all, filter") << 0 << true << false << 0 << 2 << 3 << 2;
    QTest::newRow("manual, filter") << 1 << true << false << 2 << 2 << 1 << 0;
    // No manual-only service is ticked in the fixture, so manual with only-ticked leaves an empty
    // view.
    QTest::newRow("manual, selected: none") << 1 << false << true << 2 << 1 << 0 << 0;
    // Both boxes together give flags 3, the filter bit and the only-ticked bit combined, and one
    // row.
    QTest::newRow("all, filter and selected") << 0 << true << true << 0 << 3 << 1 << 1;
}

void TestManualSelection::choicesAndCounts()
{
    QFETCH(int, item);
    QFETCH(bool, filter);
    QFETCH(bool, selected);
    TfrmManuelleAnmeldungAuswahl dialog(*m_data, *m_settings);
    dialog.show();
    // As the user does it: clicks, in an order that passes through other views.
    dialog.listButton(1 - item)->click();
    dialog.listButton(item)->click();
    if (filter)
        dialog.filterBox()->click();
    if (selected)
        dialog.selectedBox()->click();
    // QTEST compares against the data column of the same name in the current row.
    QTEST(m_data->SubmissionMode(), "mode");
    QTEST(m_data->ViewFlags(), "flags");
    QTEST(m_data->rowCount(), "rows");
    QFETCH(int, rows);
    QFETCH(int, automatic);
    // Manual count is derived, not fetched: for "all, filter" rows 3 and automatic 2 give "3 (of
    // which 1 manual and 2 automatic)".
    QCOMPARE(dialog.statusText(),
             QStringLiteral("Number of matching records: %1 (of which %2 manual and %3 automatic)")
                 .arg(rows)
                 .arg(rows - automatic)
                 .arg(automatic));
    // None of these clicks shows a message, not even the empty view; the warning about an empty
    // view comes from Next alone.
    QVERIFY(m_messages->texts().isEmpty());
}

// Runs without showing the dialog: the status line is kept current whether or not the window is
// visible.
void TestManualSelection::germanStatusLineSplitsTheCount()
{
    TdmStorage storage;
    // Set before the dialog is built, so its first texts are already German.
    storage.setLanguage(TdmStorage::German);
    TfrmManuelleAnmeldungAuswahl dialog(*m_data, *m_settings);
    dialog.listButton(0)->click();
    QCOMPARE(dialog.statusText(),
             QStringLiteral("Anz. passender Datensätze: 6 (davon 2 manuell und 4 automatisch)"));
    dialog.selectedBox()->click();
    QCOMPARE(dialog.statusText(),
             QStringLiteral("Anz. passender Datensätze: 2 (davon 0 manuell und 2 automatisch)"));
    // Switching the language re-texts the open dialog, counts and all.
    storage.setLanguage(TdmStorage::English);
    // Lets the language change reach the dialog before its text is read.
    QCoreApplication::processEvents();
    QCOMPARE(dialog.statusText(),
             QStringLiteral("Number of matching records: 2 (of which 0 manual and 2 automatic)"));
}

void TestManualSelection::selectionViewFlagIsBroughtInLineAtOnce()
{
    // The selection view left "only ticked" on; the stored choices are the defaults. The
    // dialog shows both boxes unticked, so the view must not keep the flag.
    m_data->SetViewFlags(TDatenmodul::OnlyTicked);
    // Manual-only view with the only-ticked flag is empty, matching the "manual, selected: none"
    // row.
    QCOMPARE(m_data->rowCount(), 0);
    TfrmManuelleAnmeldungAuswahl dialog(*m_data, *m_settings);
    QVERIFY(!dialog.selectedBox()->isChecked());
    QVERIFY(dialog.listButton(1)->isChecked());
    // Building the dialog alone, with no click, drops the flag and the row count returns to the
    // two manual services.
    QCOMPARE(m_data->ViewFlags(), 0);
    QCOMPARE(m_data->SubmissionMode(), 2);
    QCOMPARE(m_data->rowCount(), 2);
    QCOMPARE(dialog.statusText(),
             QStringLiteral("Number of matching records: 2 (of which 2 manual and 0 automatic)"));
}

void TestManualSelection::choicesKeptForTheNextRun()
{
    {
        TfrmManuelleAnmeldungAuswahl dialog(*m_data, *m_settings);
        dialog.show();
        dialog.listButton(0)->click();
        dialog.selectedBox()->click();
        dialog.nextButton()->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    WindowChoices stored(m_settings->iniPath(), QStringLiteral("TFormMHAuswahl"));
    // Each default is the opposite of the expected value, so a key that was never written fails
    // the check.
    QCOMPARE(stored.integer(QStringLiteral("rgSDAuswahl.ItemIndex"), -1), 0);
    QCOMPARE(stored.boolean(QStringLiteral("chkbNurMarkierteSD.Checked"), false), true);
    QCOMPARE(stored.boolean(QStringLiteral("chkbFilterBeruecksichtigen.Checked"), true), false);

    // A later run (the view as the selection view leaves it) starts with them applied.
    m_data->SetSubmissionMode(2);
    m_data->SetViewFlags(0);
    TfrmManuelleAnmeldungAuswahl again(*m_data, *m_settings);
    QVERIFY(again.listButton(0)->isChecked());
    QVERIFY(again.selectedBox()->isChecked());
    QVERIFY(!again.filterBox()->isChecked());
    // Mode 0 with only-ticked gives the same two automatic rows as the "all, selected" data row.
    QCOMPARE(m_data->SubmissionMode(), 0);
    QCOMPARE(m_data->ViewFlags(), int(TDatenmodul::OnlyTicked));
    QCOMPARE(again.statusText(),
             QStringLiteral("Number of matching records: 2 (of which 0 manual and 2 automatic)"));
}

void TestManualSelection::emptyViewKeepsTheDialogOpen()
{
    // Starts in the manual-only view; ticking only-ticked then leaves no row.
    TfrmManuelleAnmeldungAuswahl dialog(*m_data, *m_settings);
    dialog.show();
    dialog.selectedBox()->click();
    QCOMPARE(dialog.statusText(),
             QStringLiteral("Number of matching records: 0 (of which 0 manual and 0 automatic)"));
    // Next on an empty view shows the information below and neither accepts nor closes; result
    // stays 0.
    dialog.nextButton()->click();
    QCOMPARE(
        m_messages->texts(),
        QStringList { QStringLiteral("None of the search engines matches your filter criteria. The "
                                     "submission assistant can therefore not be started. Click "
                                     "'Cancel' and modify filter criteria, or change options for "
                                     "selection in this dialog.") });
    QCOMPARE(m_messages->shown().first().kind, Messages::Kind::Information);
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.result(), 0);
}

// Cancel and Escape must behave alike, so both run through the same checks in one loop.
void TestManualSelection::cancelAndEscapeCloseWithoutCheck()
{
    for (bool escape : { false, true }) {
        TfrmManuelleAnmeldungAuswahl dialog(*m_data, *m_settings);
        dialog.show();
        // Waits until the window is exposed, so the Escape key press reaches a shown dialog.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.selectedBox()->click();
        if (escape)
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            dialog.cancelButton()->click();
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        // The view keeps what was chosen; the caller puts it back.
        QCOMPARE(m_data->ViewFlags(), int(TDatenmodul::OnlyTicked));
        QVERIFY(m_messages->texts().isEmpty());
        // Puts the data module back for the second pass.
        m_data->SetViewFlags(0);
        WindowChoices(m_settings->iniPath(), QStringLiteral("TFormMHAuswahl"));
        // Writes the only-ticked box back as unticked and saves it, so the second pass starts from
        // the same stored choices as the first.
        WindowChoices reset(m_settings->iniPath(), QStringLiteral("TFormMHAuswahl"));
        reset.setBoolean(QStringLiteral("chkbNurMarkierteSD.Checked"), false);
        QVERIFY(reset.save());
    }
}

void TestManualSelection::mnemonics_data()
{
    // The language as the int value of the TdmStorage enumerator, passed straight to setLanguage.
    QTest::addColumn<int>("language");
    QTest::newRow("English") << int(TdmStorage::English);
    QTest::newRow("German") << int(TdmStorage::German);
    QTest::newRow("French") << int(TdmStorage::French);
}

void TestManualSelection::mnemonics()
{
    QFETCH(int, language);
    TdmStorage storage;
    storage.setLanguage(language);
    TfrmManuelleAnmeldungAuswahl dialog(*m_data, *m_settings);
    // clashes returns one text per mnemonic used twice among the dialog's texts; the list is
    // printed when the check fails.
    const QStringList found
        = MnemonicCheck::clashes(QStringLiteral("selection"), MnemonicCheck::dialogTexts(&dialog));
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    // Screenshots are taken only when the environment variable names a directory; the file suffix
    // is picked by indexing names with the language value.
    if (const QString dir = qEnvironmentVariable("SENDORA_SHOT_DIR"); !dir.isEmpty()) {
        dialog.show();
        dialog.listButton(0)->click();
        // Gives the view time to apply the click and repaint before the window is grabbed.
        QTest::qWait(300);
        const char* names[] = { "", "en", "de", "fr" };
        QVERIFY(dialog.grab().save(
            dir + QStringLiteral("/manual-selection-%1.png").arg(QLatin1String(names[language]))));
    }
}

// Reads the process's mapped files from the Linux proc file system: no mapped name containing
// "WebEngine" means the web engine library was never loaded.
void TestManualSelection::webEngineNotLoadedAtStart()
{
    // This program links the whole window library and has made its windows: the web
    // engine is no part of it until a browser window asks for it.
    QFile maps(QStringLiteral("/proc/self/maps"));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    QVERIFY(!maps.readAll().contains("WebEngine"));
    QVERIFY(!WebEngineModule::isLoaded());
}

void TestManualSelection::helpTopics()
{
    // Record-only keeps help requests in the requests list instead of opening any help.
    HelpSystem::instance().setRecordOnly(true);
    HelpSystem::instance().requests.clear();
    TfrmManuelleAnmeldungAuswahl dialog(*m_data, *m_settings);
    dialog.findChild<QPushButton*>(QStringLiteral("btnHilfe"))->click();
    // The help button asks for topic 14.
    QCOMPARE(HelpSystem::instance().requests, QStringList { QStringLiteral("topic 14") });
    // The dialog's page and the submission assistant's, in every language.
    for (const char* lang : { "en", "de", "fr" }) {
        // Both help contexts must exist as HTML resources under :/help for each of the three
        // languages.
        for (int topic :
             { TfrmManuelleAnmeldungAuswahl::kHelpContext, TfrmBrowserAnmeldung::kHelpContext })
            QVERIFY(QFile::exists(
                QStringLiteral(":/help/%1/%2.html").arg(QLatin1String(lang)).arg(topic)));
    }
    // The help system is a shared singleton, so record-only mode is switched off again for the
    // tests that follow.
    HelpSystem::instance().setRecordOnly(false);
}

// Cancel in the selection dialog must leave the data module exactly as the command found it, even
// though the dialog changed mode and flags before Cancel.
void TestManualSelection::commandPutsTheViewBack()
{
    TSdProjectData project;
    project.ProjektDetails().SetTitle(QStringLiteral("x")); // incomplete: the user goes on
    TStatusbericht run;
    run.Add()->SetSuchdienst(QStringLiteral("earlier run"));
    // A mode, flag and index that differ from everything the dialog sets, so a missing restore
    // shows in the comparisons below.
    m_data->SetSubmissionMode(1);
    m_data->SetViewFlags(TDatenmodul::UserFilter);
    QVERIFY(m_data->setIndexName(TDatenmodul::primaryIndex()));
    // Queued answer to the question about incomplete site details, so the command goes on to the
    // selection.
    m_messages->answer(R::Yes);

    int dialogs = 0;
    // Host carries what the command needs as pointers and callbacks; exec stands in for the modal
    // run of each dialog.
    ManualSubmissionCommand::Host host;
    host.data = m_data.get();
    host.settings = m_settings.get();
    host.programFolder = m_folder->path();
    host.project = [&] { return &project; };
    host.currentRun = &run;
    // Fails the test if the command shows a status report after Cancel.
    host.showStatusReport = [] { QFAIL("no status report after Cancel"); };
    host.exec = [&](QDialog& dialog) {
        ++dialogs;
        auto* selection = qobject_cast<TfrmManuelleAnmeldungAuswahl*>(&dialog);
        // QVERIFY returns from the function it is in, so it is wrapped in a void lambda inside
        // this int-returning callback.
        [&] { QVERIFY(selection); }();
        selection->listButton(0)->click();
        selection->selectedBox()->click();
        // Returning Rejected is what Cancel would give the command.
        return int(QDialog::Rejected);
    };
    ManualSubmissionCommand::run(host);
    QCOMPARE(dialogs, 1);
    QCOMPARE(m_data->SubmissionMode(), 1);
    QCOMPARE(m_data->ViewFlags(), int(TDatenmodul::UserFilter));
    QCOMPARE(m_data->indexName(), TDatenmodul::primaryIndex());
    QCOMPARE(run.Count(), 1); // untouched: nothing was started
}

void TestManualSelection::commandWithIncompleteDetails()
{
    TSdProjectData project;
    TStatusbericht run;
    m_messages->answer(R::No);
    // Holds the detail the command reports as missing; stays empty if showMissingDetail is never
    // called.
    std::optional<MissingDetail> shown;
    ManualSubmissionCommand::Host host;
    host.data = m_data.get();
    host.settings = m_settings.get();
    host.project = [&] { return &project; };
    host.currentRun = &run;
    host.showMissingDetail = [&](const MissingDetail& missing) { shown = missing; };
    // With No as the answer, the command must show no dialog at all.
    host.exec = [](QDialog&) {
        [] { QFAIL("no dialog when the user declines"); }();
        return int(QDialog::Rejected);
    };
    ManualSubmissionCommand::run(host);
    // The question's paragraphs are separated by carriage returns.
    QCOMPARE(m_messages->texts(),
             QStringList { QStringLiteral(
                 "You entered no or incomplete website details (website details are entered in the "
                 "'Details' tab).\r\rSubmission assistant makes manual submission considerably "
                 "easier, as you can, for example, copy and import website details using the "
                 "respective buttons.\r\rWould you still like to open Submission assistant?") });
    QVERIFY(shown);
    // The missing detail is the title: its edit control is TitleEdit, in the website section of
    // the details tab.
    QCOMPARE(shown->control, QLatin1StringView("TitleEdit"));
    QCOMPARE(shown->section, DetailsSection::Website);
}

void TestManualSelection::commandWithoutBrowserModule()
{
    // This test program has no web engine module beside it: the command says so after
    // the selection and changes nothing.
    qputenv("SENDORA_WEBVIEW_MODULE", m_folder->filePath(QStringLiteral("none.so")).toLocal8Bit());
    // If a web engine module loads anyway, the error path cannot be tested on this machine and the
    // test is skipped.
    QString error;
    if (WebEngineModule::load(&error))
        QSKIP("a web engine module is installed on this machine");
    TSdProjectData project;
    project.ProjektDetails().SetTitle(QStringLiteral("x"));
    TStatusbericht run;
    run.Add()->SetSuchdienst(QStringLiteral("earlier run"));
    // Saved so the final check can show the command put the mode back after the failed start.
    const int mode = m_data->SubmissionMode();
    m_messages->answer(R::Yes);
    int dialogs = 0;
    ManualSubmissionCommand::Host host;
    host.data = m_data.get();
    host.settings = m_settings.get();
    host.project = [&] { return &project; };
    host.currentRun = &run;
    host.exec = [&](QDialog& dialog) {
        ++dialogs;
        auto* selection = qobject_cast<TfrmManuelleAnmeldungAuswahl*>(&dialog);
        [&] { QVERIFY(selection); }();
        selection->listButton(0)->click();
        selection->nextButton()->click();
        // All search services gives a non-empty view, so Next accepts and the command goes on to
        // start the browser.
        return selection->result();
    };
    ManualSubmissionCommand::run(host);
    QCOMPARE(dialogs, 1);
    // Two messages: the question about incomplete details, answered Yes, and the error about the
    // browser.
    QCOMPARE(m_messages->texts().size(), 2);
    QVERIFY(m_messages->texts().last().startsWith(
        QStringLiteral("The built-in browser could not be started:\r")));
    QCOMPARE(m_messages->shown().last().kind, Messages::Kind::Error);
    QCOMPARE(run.Count(), 1);
    QCOMPARE(m_data->SubmissionMode(), mode);
    // Removed so the setting does not reach any later test in this process.
    qunsetenv("SENDORA_WEBVIEW_MODULE");
}

// Creates the application object and runs every private slot as a test function, with init and
// cleanup around each.
QTEST_MAIN(TestManualSelection)
#include "tst_ManualSelection.moc"
