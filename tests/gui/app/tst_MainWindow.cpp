/*
 * Tests the main window on its own, with no service database: its untitled caption and layout, the
 * language menu re-texting every open window, message boxes in the chosen language, bringing the
 * window or its modal dialog to the front, the wait window's height and progress, and the report
 * of a failed program update at start. Each test gets a new settings folder, storage and window
 * from init. Cleanup deletes them in reverse order, the window first, because it was built on
 * references to the settings and the storage. Modal boxes are answered from single-shot timers
 * that run inside their own event loops.
 */
#include "core/app/TdmStorage.h"
#include "core/settings/TRegistryEintraege.h"
#include "gui/app/SendoraApp.h"
#include "gui/app/HelpSystem.h"
#include "gui/app/TfrmHauptFormular.h"
#include "gui/app/TfrmSplashMain.h"
#include "gui/app/TfrmWaitDialog.h"
#include "gui/platform/GuiMessages.h"
#include "gui/platform/GuiWaitIndicator.h"
#include "core/update/UpgradeResult.h"
#include "support/ScriptedMessages.h"
#include "support/TestFolder.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QFile>
#include <QTest>
#include <QTimer>

class TestMainWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void startsUntitledWithLayout();
    void languageSwitch_retextsOpenWindows_data();
    void languageSwitch_retextsOpenWindows();
    void languageSwitch_uncheckingActiveItemRechecksIt();
    void messageBoxButtonsFollowLanguage_data();
    void messageBoxButtonsFollowLanguage();
    void activation_raisesModalDialog();
    void activation_restoresMinimisedWindow();
    void waitWindow_heightNeverShrinksAway();
    void waitWindow_abortStopsProgressUntilNextShow();
    void failedProgramUpdateToldAtStart();

private:
    // Created in init for each test and deleted in cleanup.
    TestFolder* m_folder = nullptr;
    TRegistryEintraege* m_settings = nullptr;
    TdmStorage* m_storage = nullptr;
    TfrmHauptFormular* m_window = nullptr;
};

void TestMainWindow::init()
{
    m_folder = new TestFolder;
    // The settings read and write files in a fresh test folder, so no test sees values stored by
    // another.
    m_settings = new TRegistryEintraege(m_folder->path());
    // No modal tip of the day at the first paint.
    m_settings->tdt = false;
    // Help requests from the window are only recorded, so no viewer opens during these tests.
    HelpSystem::instance().setRecordOnly(true);
    m_storage = new TdmStorage;
    // The size passed here is expected back as the window's minimum size.
    m_window = new TfrmHauptFormular(*m_settings, *m_storage, QSize(790, 595));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void TestMainWindow::cleanup()
{
    // The window goes first: it holds references to the storage and settings deleted after it.
    delete m_window;
    delete m_storage; // back to English
    delete m_settings;
    delete m_folder;
}

void TestMainWindow::startsUntitledWithLayout()
{
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Sendora! Special Edition - [Untitled]"));
    QCOMPARE(m_window->minimumSize(), QSize(790, 595));
    auto* panel0 = m_window->findChild<QLabel*>(QStringLiteral("stBarPanel0"));
    QVERIFY(panel0);
    // The first status panel is expected to read std-db in this setup.
    QCOMPARE(panel0->text(), QStringLiteral("std-db"));
    auto* buttons = m_window->findChild<QWidget*>(QStringLiteral("PN_Buttons"));
    QVERIFY(buttons);
    // The module button panel is expected at a fixed width of 142 pixels.
    QCOMPARE(buttons->width(), 142);
    QVERIFY(m_window->languageAction(TdmStorage::English)->isChecked());
    // Saves a picture only when the screenshot folder variable is set.
    if (const QString dir = qEnvironmentVariable("SENDORA_SHOT_DIR"); !dir.isEmpty())
        m_window->grab().save(dir + QStringLiteral("/main_window.png"));
}

void TestMainWindow::languageSwitch_retextsOpenWindows_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("abort");
    QTest::addColumn<QString>("slogan");

    // Each row lists the texts expected after switching to that language: language menu title,
    // caption, the wait dialog's abort button and the splash slogan.
    QTest::newRow("German") << 2 << "&Sprache" << "Sendora! Special Edition - [Unbenannt]"
                            << "&Abbrechen" << "Mehr Erfolg für Ihre Website";
    QTest::newRow("French") << 3 << "&Langue" << "Sendora! Special Edition - [Sans titre]"
                            << "&Annuler" << "Plus de succès pour votre site web";
    QTest::newRow("English") << 1 << "&Language" << "Sendora! Special Edition - [Untitled]"
                             << "&Abort" << "More success for your website";
}

void TestMainWindow::languageSwitch_retextsOpenWindows()
{
    QFETCH(int, language);
    QFETCH(QString, menu);
    QFETCH(QString, caption);
    QFETCH(QString, abort);
    QFETCH(QString, slogan);

    // Start from another language, so that the switch under test is a real change.
    m_storage->setLanguage(language == 2 ? 3 : 2);
    // A wait dialog and a splash opened before the switch must be re-texted as well, not only
    // windows created afterwards.
    TfrmWaitDialog wait(m_window);
    wait.show();
    TfrmSplashMain splash;

    m_window->languageAction(language)->trigger();
    // Lets posted re-translation events reach the open windows before the checks.
    QCoreApplication::processEvents();

    QCOMPARE(m_storage->language(), language);
    // The chosen language is expected both in the storage and in the settings.
    QCOMPARE(m_settings->uiSprache, language);
    QVERIFY(m_window->languageAction(language)->isChecked());
    auto* languageMenu = m_window->findChild<QMenu*>(QStringLiteral("mnuSprache"));
    QVERIFY(languageMenu);
    QCOMPARE(languageMenu->title(), menu);
    QCOMPARE(m_window->windowTitle(), caption);
    QCOMPARE(wait.findChild<QPushButton*>(QStringLiteral("btnAbbruch"))->text(), abort);
    QCOMPARE(splash.slogan(), slogan);
    // Exactly one language entry stays checked.
    for (int other = 1; other <= 3; ++other) {
        if (other != language)
            QVERIFY(!m_window->languageAction(other)->isChecked());
    }
}

void TestMainWindow::languageSwitch_uncheckingActiveItemRechecksIt()
{
    // Switches to German first, so that the next trigger hits the already checked entry.
    m_window->languageAction(TdmStorage::German)->trigger();
    QCOMPARE(m_storage->language(), int(TdmStorage::German));
    // Set by hand, so the check below shows that the repeated trigger leaves the settings value
    // alone.
    m_settings->uiSprache = 2;

    // A click on the checked item unchecks it: the active language is checked again and
    // nothing else changes.
    QAction* german = m_window->languageAction(TdmStorage::German);
    // Triggering a checked checkable action unchecks it; the window is expected to check it again
    // at once.
    german->trigger();
    QVERIFY(german->isChecked());
    QCOMPARE(m_storage->language(), int(TdmStorage::German));
    QCOMPARE(m_settings->uiSprache, 2);
    QVERIFY(!m_window->languageAction(TdmStorage::English)->isChecked());
    QVERIFY(!m_window->languageAction(TdmStorage::French)->isChecked());
}

void TestMainWindow::messageBoxButtonsFollowLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("buttons");

    QTest::newRow("English") << 1 << QStringList {"&Yes", "&No", "Cancel"};
    QTest::newRow("German") << 2 << QStringList {"&Ja", "&Nein", "Abbrechen"};
    QTest::newRow("French") << 3 << QStringList {"&Oui", "&Non", "Annuler"};
}

void TestMainWindow::messageBoxButtonsFollowLanguage()
{
    QFETCH(int, language);
    QFETCH(QStringList, buttons);
    // The box's button texts follow the storage's language.
    m_storage->setLanguage(language);

    QStringList seen;
    QString title;
    QString text;
    // Runs inside confirm's modal loop: it records the title, the text and the three button texts
    // in Yes, No, Cancel order, then answers No.
    QTimer::singleShot(0, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        title = box->windowTitle();
        text = box->text();
        for (QMessageBox::StandardButton b : {QMessageBox::Yes, QMessageBox::No,
                                              QMessageBox::Cancel})
            seen << box->button(b)->text();
        box->button(QMessageBox::No)->click();
    });
    GuiMessages messages;
    // A carriage return in the message is expected as a newline in the box, and the markup kept as
    // given.
    const auto result = messages.confirm(QStringLiteral("First\rSecond <b>x</b>"),
                                         Messages::Buttons::YesNoCancel);
    QCOMPARE(result, Messages::Result::No);
    QCOMPARE(seen, buttons);
    QCOMPARE(title, QStringLiteral("Sendora!"));
    QCOMPARE(text, QStringLiteral("First\nSecond <b>x</b>"));
}

void TestMainWindow::activation_raisesModalDialog()
{
    QDialog dialog(m_window);
    dialog.setObjectName(QStringLiteral("someModalDialog"));
    QString raised;
    // While the dialog is modal, activation is expected to raise the dialog and return its object
    // name; afterwards it returns the main window's name.
    QTimer::singleShot(0, this, [&] {
        raised = SendoraApp::activateWindowOf(m_window);
        dialog.accept();
    });
    dialog.exec();
    QCOMPARE(raised, QStringLiteral("someModalDialog"));
    QCOMPARE(SendoraApp::activateWindowOf(m_window), QStringLiteral("TfrmHauptFormular"));
}

void TestMainWindow::activation_restoresMinimisedWindow()
{
    m_window->showMinimized();
    // Minimising is asynchronous on many window systems, so the test waits up to two seconds for
    // the state.
    QVERIFY(QTest::qWaitFor([&] { return m_window->isMinimized(); }, 2000));
    // Activation must restore a minimised window, not only raise it.
    QCOMPARE(SendoraApp::activateWindowOf(m_window), QStringLiteral("TfrmHauptFormular"));
    QVERIFY(!m_window->isMinimized());
    QVERIFY(m_window->isVisible());
}

void TestMainWindow::waitWindow_heightNeverShrinksAway()
{
    GuiWaitIndicator wait;
    // The last two flags ask for the progress bar and the abort button; with both false the window
    // drops their heights.
    QVERIFY(wait.showWait(QStringLiteral("Please wait ..."), QStringLiteral("Loading"), false,
                          false));
    // Worked out from the dialog's constants: design height minus progress bar height minus button
    // panel height.
    const int bare = TfrmWaitDialog::kDesignHeight - TfrmWaitDialog::kProgressBarHeight
        - TfrmWaitDialog::kButtonPanelHeight;
    QCOMPARE(wait.window()->height(), bare);
    // A second show with the same flags must not shrink the window further.
    QVERIFY(wait.showWait(QStringLiteral("Please wait ..."), QStringLiteral("Again"), false,
                          false));
    QCOMPARE(wait.window()->height(), bare);
    // With both flags on, the window is back at its full design height.
    QVERIFY(wait.showWait(QStringLiteral("Please wait ..."), QStringLiteral("All"), true, true));
    QCOMPARE(wait.window()->height(), int(TfrmWaitDialog::kDesignHeight));
    QVERIFY(wait.hideWait());
    // The second hide reports false because nothing is shown any more.
    QVERIFY(!wait.hideWait());
}

void TestMainWindow::waitWindow_abortStopsProgressUntilNextShow()
{
    GuiWaitIndicator wait;
    QVERIFY(wait.showWait(QStringLiteral("Please wait ..."), QStringLiteral("Working"), true, true));
    auto* bar = wait.window()->findChild<QProgressBar*>(QStringLiteral("WaitProgressBar"));
    // Progress is position over total as a percentage: 50 of 200 gives 25.
    wait.updateWait(50, 200);
    QCOMPARE(bar->value(), 25);
    // A total of zero is ignored and the bar keeps 25.
    wait.updateWait(10, 0);
    QCOMPARE(bar->value(), 25);
    // Large values still give the right share: 20000000 of 40000000 is 50.
    wait.updateWait(20000000, 40000000);
    QCOMPARE(bar->value(), 50);

    wait.window()->findChild<QPushButton*>(QStringLiteral("btnAbbruch"))->click();
    QVERIFY(wait.abortRequested());
    // After the abort, updates are ignored: 90 of 100 leaves the bar at 50.
    wait.updateWait(90, 100);
    QCOMPARE(bar->value(), 50);

    // A new show clears the abort request, so the same update now sets 90.
    QVERIFY(wait.showWait(QStringLiteral("Please wait ..."), QStringLiteral("Next"), true, true));
    QVERIFY(!wait.abortRequested());
    wait.updateWait(90, 100);
    QCOMPARE(bar->value(), 90);
    wait.hideWait();
}

// The upgrader could not replace the program: the next start says so, once.
void TestMainWindow::failedProgramUpdateToldAtStart()
{
    TestFolder folder;
    // The upgrade result file in the Updates folder reads failed, with the reason on the second
    // line.
    folder.write(QStringLiteral("Updates/upgrade-result.txt"),
                 "failed\ncannot replace sendora: Permission denied\n");
    TRegistryEintraege settings(folder.path());
    settings.tdt = false;
    settings.assi = false;
    // Records the messages the window shows; the test reads them through shown() and texts().
    ScriptedMessages messages;
    {
        // The block destroys the window before the result file is checked.
        TfrmHauptFormular window(settings, *m_storage, QSize(790, 595));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The message comes after start, not during construction, so the test waits for it.
        QTRY_COMPARE(messages.shown().size(), 1);
        QCOMPARE(messages.shown().first().kind, Messages::Kind::Error);
        const QString text = messages.texts().first();
        QVERIFY2(text.startsWith(QStringLiteral("The update of the program files could not be installed.")),
                 qPrintable(text));
        // The reason from the file's second line is expected after Details: at the end of the
        // text.
        QVERIFY2(text.endsWith(QStringLiteral("Details: cannot replace sendora: Permission denied")), qPrintable(text));
    }
    // The result file is removed once reported, which is why the second start below says nothing.
    QVERIFY(!QFile::exists(UpgradeResult::path(folder.path())));
    messages.clear();
    TfrmHauptFormular again(settings, *m_storage, QSize(790, 595));
    again.show();
    QVERIFY(QTest::qWaitForWindowExposed(&again));
    // Lets anything posted at start run before checking that no message came.
    QApplication::processEvents();
    QVERIFY(messages.texts().isEmpty());
}

QTEST_MAIN(TestMainWindow)
#include "tst_MainWindow.moc"
