// No two entries of one menu, of the menu bar or of one dialog share a mnemonic, in any
// of the three languages: Alt and the letter must reach one place only.

#include "core/app/TdmStorage.h"
#include "core/platform/ProgramFolder.h"
#include "core/settings/TRegistryEintraege.h"
#include "gui/app/HelpSystem.h"
#include "gui/app/TfrmAboutBox.h"
#include "gui/app/TfrmDetailErklaerung.h"
#include "gui/app/TfrmHauptFormular.h"
#include "gui/app/TfrmSdDialogfeld.h"
#include "gui/app/TfrmTippDesTages.h"
#include "gui/details/TfrmHistEdit.h"
#include "gui/details/TfrmKategorieAuswahl.h"
#include "gui/metatags/TfrmFetchURL.h"
#include "gui/metatags/TfrmKeywords.h"
#include "gui/metatags/TfrmMTExplorer.h"
#include "gui/metatags/TfrmMetaTags.h"
#include "gui/metatags/TfrmMetaTagsImportieren.h"
#include "gui/pages/TfrmPages.h"
#include "gui/report/TfrmStatusbericht.h"
#include "gui/metatags/TfrmOpenURLDlg.h"
#include "gui/metatags/TfrmTrennzeichen.h"
#include "gui/submit/TfrmSendData.h"
#include "core/project/TSdProjectData.h"
#include "core/project/TStatusbericht.h"
#include "core/services/TDatenmodul.h"
#include "core/submit/SubmissionRun.h"
#include "support/ScriptedMessages.h"
#include "support/TestFolder.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "support/MnemonicCheck.h"

using MnemonicCheck::clashes;
using MnemonicCheck::dialogTexts;

#include <functional>
#include <memory>


// Each data row gets a fresh folder, settings and storage from init and loses them in cleanup, so
// every language starts from the same state and no window outlives one row.
class TestMnemonics : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void unique_data();
    void unique();
    void mainWindowWithModule_data();
    void mainWindowWithModule();

private:
    std::unique_ptr<TestFolder> m_folder;
    std::unique_ptr<TRegistryEintraege> m_settings;
    std::unique_ptr<TdmStorage> m_storage;
};

void TestMnemonics::init()
{
    m_folder = std::make_unique<TestFolder>();
    // The settings take the test folder's path with a trailing slash, so the folder has to exist
    // before them.
    m_settings = std::make_unique<TRegistryEintraege>(m_folder->path() + QLatin1Char('/'));
    m_settings->tdt = false;
    HelpSystem::instance().setRecordOnly(true);
    m_storage = std::make_unique<TdmStorage>();
}

void TestMnemonics::cleanup()
{
    // Released in the reverse order of creation, so the folder whose path the settings hold goes
    // last.
    m_storage.reset();
    m_settings.reset();
    m_folder.reset();
}

void TestMnemonics::unique_data()
{
    QTest::addColumn<int>("language");
    // The language is stored as an int; unique passes it to setLanguage and also uses it as an
    // index into the file-name codes for screenshots.
    QTest::newRow("English") << int(TdmStorage::English);
    QTest::newRow("German") << int(TdmStorage::German);
    QTest::newRow("French") << int(TdmStorage::French);
}

void TestMnemonics::unique()
{
    QFETCH(int, language);
    ScriptedMessages messages;
    m_storage->setLanguage(language);
    // Lets queued events from the language switch run before any window is built, so the windows
    // are built in the new language.
    QCoreApplication::processEvents();
    // Every clash is collected here and reported together at the end, so one run lists all clashes
    // of a language instead of stopping at the first.
    QStringList found;

    TfrmHauptFormular main(*m_settings, *m_storage, QSize(790, 595));
    QCoreApplication::processEvents();
    QStringList titles;
    // Each top-level title joins the menu bar check; each menu's entries are checked as their own
    // group, labelled with the menu's object name.
    for (QAction* item : main.menuBar()->actions()) {
        titles << item->text();
        if (QMenu* menu = item->menu()) {
            QStringList entries;
            for (QAction* action : menu->actions()) {
                // Hidden entries and separators are left out, since Alt cannot reach them.
                if (action->isVisible() && !action->isSeparator())
                    entries << action->text();
            }
            found << clashes(QStringLiteral("menu ") + menu->objectName(), entries);
        }
    }
    found << clashes(QStringLiteral("menu bar"), titles);

    // The progress window shows a run; an unopened database is enough for its texts.
    TSdProjectData project;
    TDatenmodul data;
    TStatusbericht currentRun;
    // Declared before the dialog factories because the progress window's factory captures the run
    // by reference.
    SubmissionRun run(project, data, *m_settings, currentRun, m_folder->path());
    // Factories rather than widgets, so the loop below builds, checks and deletes one dialog at a
    // time in the current language.
    const std::function<QWidget*()> dialogs[] = {
        [] { return new TfrmSdDialogfeld; },
        [] { return new TfrmAboutBox; },
        [this] { return new TfrmDetailErklaerung(*m_settings); },
        [this] { return new TfrmTippDesTages(*m_settings, m_folder->path(), 1); },
        [] { return new TfrmKategorieAuswahl(CodeTables::ListLanguage::English); },
        [this] {
            auto* keywords = new TfrmKeywords(*m_settings);
            // Filled with entries so the dialog has texts in its list to check.
            keywords->setKeywords({"submission", "search engines", "directories", "website promotion"});
            return keywords;
        },
        [] { return new TfrmTrennzeichen(QStringLiteral("submission, search engines, directories")); },
        [this] { return new TfrmOpenURLDlg(*m_settings, QStringLiteral("MT")); },
        [this] { return new TfrmMetaTagsImportieren(*m_settings); },
        [this] { return new TfrmMTExplorer(*m_settings); },
        [this] { return new TfrmMetaTags(*m_settings); },
        [this, &run] { return new TfrmSendData(run, *m_settings); },
        [this] { return new TfrmPages(*m_settings, nullptr, nullptr, m_folder->path()); },
    };
    {
        // The report editor has a menu bar of its own.
        TfrmStatusbericht editor(*m_settings);
        QStringList editorTitles;
        // Titles from every menu bar inside the editor go into one list; unlike the main window's
        // check, its menu entries are checked even when hidden.
        for (QMenuBar* bar : editor.findChildren<QMenuBar*>()) {
            for (QAction* item : bar->actions()) {
                editorTitles << item->text();
                if (QMenu* menu = item->menu()) {
                    QStringList entries;
                    for (QAction* action : menu->actions()) {
                        if (!action->isSeparator())
                            entries << action->text();
                    }
                    found << clashes(QStringLiteral("TfrmStatusbericht ") + menu->objectName(), entries);
                }
            }
        }
        found << clashes(QStringLiteral("TfrmStatusbericht menu bar"), editorTitles);
    }
    // With this variable unset, only the clash checks run and no screenshots are written.
    const QString shots = qEnvironmentVariable("SENDORA_SHOT_DIR");
    // QStringList::value returns an empty string for an index outside the list instead of failing.
    const QString code = QStringList {"", "en", "de", "fr"}.value(language);
    for (const auto& make : dialogs) {
        // The dialog is deleted at the end of each pass, also when a QVERIFY below returns early.
        std::unique_ptr<QWidget> dialog(make());
        found << clashes(dialog->metaObject()->className(), dialogTexts(dialog.get()));
        if (!shots.isEmpty()) {
            // A look at every window in every language (SENDORA_SHOT_DIR set by hand).
            dialog->show();
            // On a timeout QVERIFY ends the test here, before the collected clashes are reported.
            QVERIFY(QTest::qWaitForWindowExposed(dialog.get(), 1000));
            dialog->grab().save(QDir(shots).filePath(
                QStringLiteral("%1_%2.png").arg(QLatin1String(dialog->metaObject()->className()), code)));
        }
    }
    if (!shots.isEmpty()) {
        // These two windows are only photographed, never checked for clashes.
        TfrmHistEdit editor({"http://www.example.com/", "http://shop.example.com/", "sendora"}, 35);
        TfrmFetchURL fetch;
        for (QWidget* w : {static_cast<QWidget*>(&editor), static_cast<QWidget*>(&fetch), static_cast<QWidget*>(&main)}) {
            w->show();
            QVERIFY(QTest::qWaitForWindowExposed(w, 1000));
            if (w == &main)
                main.switchModule(TfrmHauptFormular::Details);
            QCoreApplication::processEvents();
            w->grab().save(QDir(shots).filePath(
                QStringLiteral("%1_%2.png").arg(QLatin1String(w->metaObject()->className()), code)));
        }
    }
    // The failure message lists one clash per line.
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

// Alt and a letter reach the menu bar and the inputs of the module that shows, in one
// window: the two together must not share a letter.
void TestMnemonics::mainWindowWithModule_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("module");
    const char* languages[] = {"English", "German", "French"};
    const char* modules[] = {"details", "meta tags", "automatic", "manual", "status report"};
    // Three languages times five modules give fifteen rows, named like "German, manual"; both
    // values are 1-based, hence the minus one when indexing the name arrays.
    for (int language = 1; language <= 3; ++language) {
        for (int module = 1; module <= 5; ++module)
            QTest::addRow("%s, %s", languages[language - 1], modules[module - 1]) << language << module;
    }
}

void TestMnemonics::mainWindowWithModule()
{
    QFETCH(int, language);
    QFETCH(int, module);
    ScriptedMessages messages;
    // A static flag: once set, it stays set for the rest of the process.
    TfrmDetailErklaerung::s_recordOnly = true; // the status report's first-time hint
    m_storage->setLanguage(language);
    QCoreApplication::processEvents();
    // The selection modules on the default database as the build makes it.
    const QString defaults = qEnvironmentVariable("SENDORA_DEFAULTS_DIR");
    // The defaults folder must be given by the environment, and seed must return an empty list for
    // the copy to count as done.
    QVERIFY(!defaults.isEmpty());
    QVERIFY(ProgramFolder::seed(defaults, m_folder->path()).isEmpty());
    TDatenmodul data;
    QVERIFY(data.DataModuleCreate(m_folder->path() + QLatin1Char('/')));
    TfrmHauptFormular main(*m_settings, *m_storage, QSize(790, 595));
    // The data module is handed over before the window is shown and the module is switched, so the
    // selection panels show the seeded database.
    main.setDatenmodul(&data);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    main.switchModule(module);
    QCoreApplication::processEvents();

    QStringList texts;
    for (QAction* item : main.menuBar()->actions())
        texts << item->text();
    // Alt reaches the menu bar and the visible panel at once, so their texts are checked as a
    // single group.
    QWidget* panel = main.modulePanel(module);
    for (const QString& text : dialogTexts(panel))
        texts << text;
    const QStringList found = clashes(QStringLiteral("main window, module %1").arg(module), texts);
    // With the letters in use, to choose a free one.
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n')) + QStringLiteral("\nin use: ")
                                         + texts.filter(QStringLiteral("&")).join(QStringLiteral(" | "))));
    // Restores English only when every check above has passed, because a failed QVERIFY returns
    // before this line.
    m_storage->setLanguage(TdmStorage::English);
}

// QTEST_MAIN supplies main; the moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TestMnemonics)
#include "tst_Mnemonics.moc"
