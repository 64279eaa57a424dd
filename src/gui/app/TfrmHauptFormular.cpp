/*
 * Builds the main window: a fixed column of picture buttons on the left and a main area where the
 * module panels lie in one grid cell. The panels are details, meta tags, the service selection
 * shared by automatic and manual submission, and the status report; switchModule() shows one at a
 * time. The window owns the project container and the ProjectCommands that do the file work,
 * acting as their host through the callbacks below. It also builds the actions, the menus and a
 * three-panel status bar whose texts follow the current module. Start-up steps run on the first
 * show, a language change from storage reloads pictures and texts, and closing asks the commands
 * first and then writes placement and recent files to the ini file.
 */
#include "gui/app/TfrmHauptFormular.h"

#include "core/app/ProcessFlags.h"
#include "core/app/TdmStorage.h"
#include "core/app/WebAddresses.h"
#include "core/platform/IniFile.h"
#include "core/platform/Messages.h"
#include "core/platform/Platform.h"
#include "core/platform/SdError.h"
#include "core/project/TSdProjectContainer.h"
#include "core/services/TDatenmodul.h"
#include "core/settings/TRegistryEintraege.h"
#include "gui/app/HelpSystem.h"
#include "gui/app/ModulePlaceholder.h"
#include "gui/app/SkinPictures.h"
#include "gui/app/TGrafikButton.h"
#include "gui/app/TGrafikPanel.h"
#include "gui/app/TfrmAboutBox.h"
#include "gui/app/TfrmDetailErklaerung.h"
#include "gui/app/TfrmInfoFenster.h"
#include "gui/app/TfrmTippDesTages.h"
#include "gui/details/TfrmKenndaten.h"
#include "gui/manual/ManualSubmissionCommand.h"
#include "gui/metatags/TfrmMetaTags.h"
#include "gui/report/StatusReportView.h"
#include "gui/services/TfrmEnginesExport.h"
#include "gui/services/ServiceTableModel.h"
#include "gui/services/TfrmSuchdiensteAuswahl.h"
#include "core/app/TGlobaleVariablen.h"
#include "gui/pages/TfrmPages.h"
#include "gui/report/TfrmStatusbericht.h"
#include "gui/submit/TfrmSendData.h"
#include "gui/platform/OpenWebAddress.h"
#include "gui/submit/TfrmIndexNow.h"
#include "gui/update/TfrmUPManager.h"
#include "gui/settings/tfrmoptionendlg.h"
#include "gui/app/TfrmAssistent.h"
#include "core/update/ProcessStarter.h"
#include "core/update/TDatenmodulTableStore.h"
#include "core/update/UpdateCheck.h"
#include "core/update/UpgradeResult.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Hint kind shown the first time the status report module is opened.
constexpr int kHintCodes = 4;
// kHelpStatusReport serves both as the status panel's help context and as the topic of its Help
// button.
constexpr int kHelpStatusReport = 70;
constexpr int kHelpImportantHints = 300;
constexpr int kHelpNewService = 750;
// Y of the first module button; loadSkinPictures() stacks the others below it, each as tall as its
// picture.
constexpr int kButtonsTop = 14;

struct ModuleButtonDef
{
    const char* objectName;
    const char* picture; // + "_ak" for the highlight, + the language suffix
};

// Indexed by module - 1, like m_moduleButtons and the goto actions.
const ModuleButtonDef kModuleButtons[TfrmHauptFormular::kModuleCount] = {
    {"GB_MainDaten", "bitmap_daten"},
    {"GB_MainMeta", "bitmap_meta"},
    {"GB_MainAuto", "bitmap_su_auto"},
    {"GB_MainManuell", "bitmap_su_manu"},
    {"GB_MainStatus", "bitmap_status"},
};

// The status bar's text panel: a text longer than the panel ends in "…" and is shown
// whole in the panel's tooltip, instead of being cut off mid-word.
class StatusTextPanel final : public QLabel
{
public:
    using QLabel::QLabel;

    // Lets the panel shrink to 100 pixels whatever its text, so a long text never widens the
    // status bar; paintEvent() elides it instead.
    QSize minimumSizeHint() const override { return {100, QLabel::minimumSizeHint().height()}; }

protected:
    // Elides on every paint and sets the tooltip only when text was cut; a text that fits clears
    // the tooltip.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        drawFrame(&painter);
        const QRect area = contentsRect();
        const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, area.width());
        setToolTip(shown == text() ? QString() : text());
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, shown);
    }
};

// Text inputs take Ctrl+U ("delete the line" on Linux) and Ctrl+X (cut) before the menu
// sees them. In the main window the File menu's Ctrl+U is the Update Manager, always: a
// keystroke that silently empties the input would lose what was typed. Ctrl+X cuts where
// there is selected text to cut, as every text input does; with nothing selected it is
// the menu's Exit.
class MenuShortcutsFirst final : public QObject
{
public:
    // Parented to the window, so it is deleted with it. It is installed on the application and
    // sees every widget's events, hence the window test below.
    explicit MenuShortcutsFirst(QWidget* window) : QObject(window), m_window(window) {}

    // Returning true filters the ShortcutOverride out, so the widget never accepts it and the
    // window's shortcut fires. Only plain Ctrl counts: with Shift or Alt added, the widget keeps
    // the key.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ShortcutOverride)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        // Inputs in dialogs and other top-level windows keep their own keys.
        if (!widget || widget->window() != m_window)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() != Qt::ControlModifier)
            return false;
        if (key->key() == Qt::Key_U)
            return true; // not accepted: the shortcut runs
        if (key->key() == Qt::Key_X)
            return !hasTextToCut(widget);
        return false;
    }

private:
    // Read-only inputs never count. A line edit counts only in normal echo mode, so Ctrl+X in a
    // password field with a selection goes to Exit.
    static bool hasTextToCut(QWidget* widget)
    {
        if (auto* line = qobject_cast<QLineEdit*>(widget))
            return !line->isReadOnly() && line->hasSelectedText()
                && line->echoMode() == QLineEdit::Normal;
        if (auto* text = qobject_cast<QTextEdit*>(widget))
            return !text->isReadOnly() && text->textCursor().hasSelection();
        if (auto* plain = qobject_cast<QPlainTextEdit*>(widget))
            return !plain->isReadOnly() && plain->textCursor().hasSelection();
        return false;
    }

    QWidget* m_window;
};

} // namespace

// The order of steps matters. Actions come before the layout, whose status toolbar uses them, and
// before the menus. The status bar must exist before retranslateUi() and fitStatusPanel() write to
// its panels. readPlacement() needs m_commands for the recent files, and the skin pictures need
// the column width set in createLayout().
TfrmHauptFormular::TfrmHauptFormular(TRegistryEintraege& settings, TdmStorage& storage,
                                     QSize startSize, QWidget* parent)
    : QMainWindow(parent)
    , TfrmSd(this)
    , m_settings(settings)
    , m_storage(storage)
{
    setObjectName(QStringLiteral("TfrmHauptFormular"));
    // The info window stands against this window, also while a dialog is open.
    TfrmInfoFenster::setAnchor(this);
    setWindowIcon(QIcon(QStringLiteral(":/images/sendora.svg")));

    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor::fromRgb(kClientColour));
    setPalette(pal);
    setAutoFillBackground(true);

    m_container = new TSdProjectContainer(this);
    m_container->SetLoadOnCreate(false);
    // The window itself is the commands' host; its Host methods follow further down.
    m_commands = std::make_unique<ProjectCommands>(*m_container, static_cast<ProjectCommands::Host&>(*this));
    m_currentRunReport = std::make_unique<TStatusbericht>();

    createActions();
    // The filter goes on the whole application because a ShortcutOverride is sent to the focused
    // widget, not to the window.
    qApp->installEventFilter(new MenuShortcutsFirst(this));
    createLayout();
    createMenus();
    createStatusBar();

    resize(startSize);
    // The start size is also the minimum, so a stored placement can enlarge the window but never
    // shrink it below that.
    setMinimumSize(startSize);
    readPlacement();

    // Storage language changes reach the window through onLanguageChanged().
    connect(&m_storage, &TdmStorage::languageChanged, this, &TfrmHauptFormular::onLanguageChanged);
    checkActiveLanguage();
    HelpSystem::instance().setLanguage(m_storage.language());

    m_versionInfo = TAktuelleVersionInfo::fromSettings(m_settings, m_storage.language());
    m_commands->createDefaultProject();
    loadSkinPictures();
    updateTutorialVisibility();
    rebuildRecentFilesMenu();
    // Texts come last, once every action, menu and panel they name exists.
    retranslateUi();
}

TfrmHauptFormular::~TfrmHauptFormular()
{
    // The info window is also released here, since the window can be destroyed without
    // closeEvent() having released it.
    if (TfrmInfoFenster::instance())
        TfrmInfoFenster::release();
}

QString TfrmHauptFormular::programFolder() const
{
    // Every folder the window hands to dialogs and commands as the program folder is the settings
    // folder.
    return m_settings.settingsFolder();
}

// Swaps the service data module. The old module's connections to this window are cut and the
// commands get the new one. The selection view is then rebuilt for it, or replaced by the
// placeholder when it is null.
void TfrmHauptFormular::setDatenmodul(TDatenmodul* datenmodul)
{
    if (m_datenmodul)
        disconnect(m_datenmodul, nullptr, this, nullptr);
    m_datenmodul = datenmodul;
    m_commands->setDatenmodul(datenmodul);
    if (m_datenmodul)
        connect(m_datenmodul, &TDatenmodul::viewReset, this, &TfrmHauptFormular::updateServiceCount);
    createSelectionView();
}

// Deletes any previous view and builds a new one in the panel shared by automatic and manual
// submission. It is wired through host callbacks that read this window's state at call time.
// Without a data module only the placeholder shows.
void TfrmHauptFormular::createSelectionView()
{
    QWidget* panel = m_panels[Automatic - 1];
    delete m_auswahl;
    m_auswahl = nullptr;
    if (!m_datenmodul) {
        m_selectionPlaceholder->show();
        return;
    }
    TfrmSuchdiensteAuswahl::Host host;
    // The view's panel 0 writes to m_statusPanels[1]; its panel 1, like any other number, writes
    // to m_statusPanels[2].
    host.statusText = [this](int panel, const QString& text) {
        // Panel 0 of the view is the count (the second panel here), panel 1 the text line.
        const int target = panel == 0 ? 1 : 2;
        // The count belongs to the selection modules: a submission refreshes the view
        // while the details or the status report show, and those keep the panel empty.
        if (target == 1 && m_currentModule != Automatic && m_currentModule != Manual)
            return;
        // The text is remembered so that the status panel returns to it when a status-tip hint
        // ends.
        if (target == 2)
            m_statusText = text;
        m_statusPanels[target]->setText(text);
        if (target == 1)
            fitStatusPanel(1);
    };
    host.describe = [this](const QString& text) {
        if (m_currentModule == Automatic || m_currentModule == Manual)
            setWndDescription(text);
    };
    host.project = [this] { return currentProject(); };
    host.language = [this] { return m_storage.language(); };
    m_auswahl = new TfrmSuchdiensteAuswahl(*m_datenmodul, m_settings, host, panel);
    m_auswahl->setSubmissionStart(this);
    m_auswahl->model()->setLocale(TdmStorage::localeFor(m_storage.language()));
    m_selectionPlaceholder->hide();
    panel->layout()->addWidget(m_auswahl);
    // Export needs the service data, which now exists.
    m_exportCmd->setEnabled(true);
}

// --- submit commands -------------------------------------------------------------------------

void TfrmHauptFormular::runAutomaticSubmission(bool fromAssistant)
{
    // Without service data or a project the command does nothing; fromAssistant is handed on to
    // the command unchanged.
    TSdProjectData* project = currentProject();
    if (!m_datenmodul || !project)
        return;
    // The checks read the project: what the details editor shows goes into it first.
    copyFormToProject(*project);
    AutomaticSubmission command(*project, *m_datenmodul, m_settings, *m_currentRunReport,
                                programFolder(), *this);
    command.execute(fromAssistant);
}

// Goes to the details module and section, then focuses the input found by its object name; an
// unknown name leaves the focus as it is.
void TfrmHauptFormular::showMissingDetail(DetailsSection section, QLatin1StringView control)
{
    switchToDetailsModule();
    m_kenndaten->ShowSection(int(section));
    if (auto* input = m_kenndaten->findChild<QWidget*>(QString(control)))
        input->setFocus(Qt::OtherFocusReason);
}

// Returns what the progress window's execute() returns for the run.
bool TfrmHauptFormular::runProgressWindow(SubmissionRun& run)
{
    return TfrmSendData::execute(run, m_settings, this);
}

void TfrmHauptFormular::refreshView()
{
    if (m_auswahl) {
        // Counters first, then the view is repainted and the service count renewed.
        m_auswahl->RefreshCounters();
        m_auswahl->update();
    }
    updateServiceCount();
}

void TfrmHauptFormular::showStatusReport()
{
    switchModule(StatusReport);
}

void TfrmHauptFormular::exportExecute()
{
    if (!m_datenmodul)
        return;
    // The dialog's describe signal feeds the info window while the dialog is open.
    TfrmEnginesExport dialog(*m_datenmodul, programFolder(), this);
    connect(&dialog, &TfrmEnginesExport::describe, this, [this](const QString& t) { setWndDescription(t); });
    dialog.exec();
}

// --- construction ------------------------------------------------------------------------

QAction* TfrmHauptFormular::newAction(const char* objectName, QKeySequence shortcut)
{
    // The action is owned by the window; an empty key sequence leaves it without a shortcut.
    auto* action = new QAction(this);
    action->setObjectName(QLatin1String(objectName));
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    addAction(action); // shortcuts work also for actions without a menu entry
    return action;
}

void TfrmHauptFormular::createActions()
{
    m_newCmd = newAction("DateiNeuCmd", QKeySequence(Qt::CTRL | Qt::Key_N));
    m_openCmd = newAction("DateiOeffnenCmd", QKeySequence(Qt::CTRL | Qt::Key_O));
    m_saveCmd = newAction("DateiSpeichernCmd", QKeySequence(Qt::CTRL | Qt::Key_S));
    m_saveAsCmd = newAction("DateiSpeichernUnterCmd");
    m_updateManagerCmd = newAction("UpdateManagerCmd", QKeySequence(Qt::CTRL | Qt::Key_U));
    // Ctrl+X is Exit; MenuShortcutsFirst leaves it to a text input only while that input has text
    // to cut.
    m_exitCmd = newAction("DateiBeendenCmd", QKeySequence(Qt::CTRL | Qt::Key_X));
    m_assistantCmd = newAction("AssistentCmd", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_A));
    m_exportCmd = newAction("SuchdiensteExportierenCmd", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_J));
    m_optionsCmd = newAction("ProgrammOptionenCmd", QKeySequence(Qt::Key_F11));
    m_indexNowCmd = newAction("IndexNowCmd");

    // There are seven goto actions, but only the first kModuleCount go into the Go to menu. The
    // others work by key alone, and switchModule() with 6 or 7 selects no button and shows no new
    // panel.
    const char* gotoNames[7] = {"GeheZuDetailsCmd", "GeheZuMetaTagsCmd", "GeheZuAutomatischCmd",
                                "GeheZuManuellCmd", "GeheZuStatusCmd", "GeheZu6Cmd", "GeheZu7Cmd"};
    const Qt::Key gotoKeys[7] = {Qt::Key_F2, Qt::Key_F3, Qt::Key_F4, Qt::Key_F5,
                                 Qt::Key_F6, Qt::Key_F7, Qt::Key_F8};
    for (int i = 0; i < 7; ++i) {
        QAction* action = newAction(gotoNames[i], QKeySequence(gotoKeys[i]));
        // E.g. F4 has tag 704, module 3, and its lambda calls switchModule(3).
        action->setData(702 + i); // the action's tag; module = tag - 701
        connect(action, &QAction::triggered, this, [this, i] { switchModule(i + 1); });
        m_gotoCmds[i] = action;
    }

    m_contentsCmd = newAction("HilfeInhaltCmd");
    m_tutorialCmd = newAction("TutorialCmd");
    m_questionsCmd = newAction("FragenUndProblemeCmd");
    m_forumCmd = newAction("SupportForumCmd");
    m_tipsCmd = newAction("TippsUndHinweiseCmd");
    m_importantHintsCmd = newAction("WichtigeHinweiseCmd");
    m_newServiceCmd = newAction("NeuerSuchdienstCmd");
    m_tipOfTheDayCmd = newAction("TippDesTagesCmd");
    m_aboutCmd = newAction("InfoCmd");
    m_printCmd = newAction("StatusDruckenCmd");
    m_rtfReportCmd = newAction("StatusRTFBerichtCmd");
    m_statusHelpCmd = newAction("StatusHilfeCmd");
    m_pagesCmd = newAction("StatusSeitenCmd");

    connect(m_newCmd, &QAction::triggered, this, [this] { m_commands->newProject(); });
    connect(m_openCmd, &QAction::triggered, this, [this] { m_commands->openProject(); });
    connect(m_saveCmd, &QAction::triggered, this, [this] { m_commands->saveProject(); });
    connect(m_saveAsCmd, &QAction::triggered, this, [this] { m_commands->saveProjectAs(); });
    connect(m_exitCmd, &QAction::triggered, this, [this] { m_commands->exitProgram(); });

    connect(m_contentsCmd, &QAction::triggered, this, [] { HelpSystem::instance().showContents(); });
    // The tutorial is a page of the help viewer.
    connect(m_tutorialCmd, &QAction::triggered, this,
            [] { HelpSystem::instance().showTopicByName(QStringLiteral("tutorial")); });
    connect(m_questionsCmd, &QAction::triggered, this,
            [] { OpenWebAddress(QString(WebAddresses::kQuestions)); });
    connect(m_forumCmd, &QAction::triggered, this,
            [] { OpenWebAddress(QString(WebAddresses::kForum)); });
    connect(m_tipsCmd, &QAction::triggered, this,
            [] { OpenWebAddress(QString(WebAddresses::kTips)); });
    connect(m_importantHintsCmd, &QAction::triggered, this,
            [] { HelpSystem::instance().showTopic(kHelpImportantHints); });
    connect(m_newServiceCmd, &QAction::triggered, this,
            [] { HelpSystem::instance().showTopic(kHelpNewService); });
    // Only one tip window is open at a time.
    connect(m_tipOfTheDayCmd, &QAction::triggered, this, [this] {
        if (!TfrmTippDesTages::isOpen())
            TfrmTippDesTages::showModal(m_settings, programFolder(), m_storage.language(), this);
    });
    connect(m_aboutCmd, &QAction::triggered, this, [this] {
        // The about box lives on the stack and is destroyed when exec() returns.
        TfrmAboutBox about(this);
        about.exec();
    });
    connect(m_statusHelpCmd, &QAction::triggered, this, &TfrmHauptFormular::statusHelpExecute);
    connect(m_indexNowCmd, &QAction::triggered, this, &TfrmHauptFormular::showIndexNow);
    connect(m_pagesCmd, &QAction::triggered, this, [this] { showPages(nullptr); });

    // m_statusView is made later in createLayout(); the lambda reads it only when triggered.
    connect(m_printCmd, &QAction::triggered, this, [this] { m_statusView->printWithDialog(); });
    connect(m_rtfReportCmd, &QAction::triggered, this, &TfrmHauptFormular::rtfReportExecute);

    // Their windows come with later work: present, but not to be chosen yet.
    for (QAction* pending : {m_exportCmd})
        pending->setEnabled(false);
    connect(m_assistantCmd, &QAction::triggered, this, &TfrmHauptFormular::assistantExecute);
    connect(m_optionsCmd, &QAction::triggered, this, &TfrmHauptFormular::programOptionsExecute);
    connect(m_updateManagerCmd, &QAction::triggered, this, &TfrmHauptFormular::updateManagerExecute);
    // The export needs the service database; it is enabled with the selection view.
    connect(m_exportCmd, &QAction::triggered, this, &TfrmHauptFormular::exportExecute);
}

// The left column is 142 pixels wide and holds the module buttons, which loadSkinPictures() places
// later. The right area is a grid in which every module panel sits hidden in cell (0, 0), so only
// the one switchModule() shows is visible. Automatic and manual submission share one panel.
void TfrmHauptFormular::createLayout()
{
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralWidget"));
    auto* row = new QHBoxLayout(central);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    m_pnButtons = new TGrafikPanel(central);
    m_pnButtons->setObjectName(QStringLiteral("PN_Buttons"));
    m_pnButtons->setFixedWidth(142);
    m_pnButtons->setColor(QColor(0x1d, 0x5f, 0xa6));
    row->addWidget(m_pnButtons);

    for (int i = 0; i < kModuleCount; ++i) {
        auto* button = new TGrafikButton(m_pnButtons);
        button->setObjectName(QLatin1String(kModuleButtons[i].objectName));
        button->setCursor(Qt::PointingHandCursor);
        // Module number = index + 1, the same numbering as the goto actions.
        connect(button, &TGrafikButton::clicked, this, [this, i] { switchModule(i + 1); });
        m_moduleButtons[i] = button;
    }
    // Kept for their names; this edition offers neither.
    m_gbMainCheck = new TGrafikButton(m_pnButtons);
    m_gbMainCheck->setObjectName(QStringLiteral("GB_MainCheck"));
    m_gbMainCheck->hide();
    m_gbMainRanking = new TGrafikButton(m_pnButtons);
    m_gbMainRanking->setObjectName(QStringLiteral("GB_MainRanking"));
    m_gbMainRanking->hide();

    m_gpnMain = new TGrafikPanel(central);
    m_gpnMain->setObjectName(QStringLiteral("GPN_Main"));
    m_gpnMain->setColor(QColor::fromRgb(kClientColour));
    auto* grid = new QGridLayout(m_gpnMain);
    grid->setContentsMargins(10, 10, 10, 10);
    row->addWidget(m_gpnMain, 1);
    setCentralWidget(central);

    // Each panel fills the grid's only cell and starts hidden.
    const auto makePanel = [this, grid](const char* name) {
        auto* panel = new QWidget(m_gpnMain);
        panel->setObjectName(QLatin1String(name));
        auto* layout = new QVBoxLayout(panel);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(8);
        grid->addWidget(panel, 0, 0);
        panel->hide();
        return panel;
    };
    QWidget* kenndaten = makePanel("PanelKenndaten");
    TfrmKenndaten::Host details;
    // The details editor asks for the project and the module through callbacks, so it always gets
    // the current ones.
    details.project = [this] { return currentProject(); };
    details.statusText = [this](const QString& text) { showStatusText(text); };
    // The editor may write to the info window only while the details module is current.
    details.describe = [this](const QString& text) {
        if (m_currentModule == Details)
            setWndDescription(text);
    };
    details.currentModule = [this] { return m_currentModule; };
    details.showDetailsModule = [this] { switchModule(Details); };
    m_kenndaten = new TfrmKenndaten(m_settings, std::move(details), kenndaten);
    m_kenndaten->ApplyLanguage(m_storage.language());
    m_kenndaten->setProjectActions(m_newCmd, m_saveCmd, m_openCmd);
    kenndaten->layout()->addWidget(m_kenndaten);
    QWidget* metaTags = makePanel("PanelMetaTags");
    m_metaTags = new TfrmMetaTags(m_settings, metaTags);
    m_metaTags->setUiLanguage(m_storage.language());
    m_metaTags->setProjectSource([this] { return currentProject(); });
    m_metaTags->setShowDetails([this] { switchModule(Details); });
    metaTags->layout()->addWidget(m_metaTags);
    QWidget* auswahl = makePanel("PanelSuchdiensteAuswahl");
    // Until the data module arrives the panel says what it will hold.
    m_selectionPlaceholder = new ModulePlaceholder(ModulePlaceholder::Kind::ServiceSelection, auswahl);
    auswahl->layout()->addWidget(m_selectionPlaceholder);
    QWidget* status = makePanel("PanelStatus");
    auto* toolbar = new QWidget(status);
    toolbar->setObjectName(QStringLiteral("StatusToolbar"));
    auto* tools = new QHBoxLayout(toolbar);
    tools->setContentsMargins(0, 0, 0, 0);
    tools->setSpacing(6);
    // The toolbar buttons take their text, enabled state and trigger from the status actions.
    for (QAction* action : {m_printCmd, m_rtfReportCmd, m_pagesCmd, m_statusHelpCmd}) {
        auto* button = new QToolButton(toolbar);
        button->setObjectName(QStringLiteral("btn") + action->objectName());
        button->setDefaultAction(action);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setMinimumWidth(90);
        tools->addWidget(button);
    }
    tools->addStretch(1);
    status->layout()->addWidget(toolbar);
    m_statusView = new StatusReportView(status);
    m_statusView->setLocale(TdmStorage::localeFor(m_storage.language()));
    status->layout()->addWidget(m_statusView);
    HelpSystem::setHelpContext(status, kHelpStatusReport);

    // Stored as m_panels[module - 1]; entries 2 and 3 are the same widget.
    m_panels[0] = kenndaten;
    m_panels[1] = metaTags;
    m_panels[2] = auswahl;
    m_panels[3] = auswahl;
    m_panels[4] = status;
    // Details is the panel visible before the first switchModule().
    kenndaten->show();
}

void TfrmHauptFormular::createMenus()
{
    // Menu titles start empty; retranslateUi() sets all of them and their items' texts.
    m_fileMenu = menuBar()->addMenu(QString());
    m_fileMenu->setObjectName(QStringLiteral("mnuDatei"));
    m_fileMenu->addAction(m_newCmd);
    m_fileMenu->addAction(m_openCmd);
    m_fileMenu->addAction(m_saveCmd);
    m_fileMenu->addAction(m_saveAsCmd);
    m_fileMenu->addSeparator();
    m_fileMenu->addAction(m_updateManagerCmd);
    // Recent files are inserted just before this separator, between Update Manager and Exit.
    m_recentSeparator = m_fileMenu->addSeparator();
    m_fileMenu->addAction(m_exitCmd);

    m_toolsMenu = menuBar()->addMenu(QString());
    m_toolsMenu->setObjectName(QStringLiteral("mnuExtras"));
    m_toolsMenu->addAction(m_assistantCmd);
    m_toolsMenu->addAction(m_exportCmd);
    m_toolsMenu->addAction(m_indexNowCmd);
    m_toolsMenu->addSeparator();
    m_toolsMenu->addAction(m_optionsCmd);

    m_gotoMenu = menuBar()->addMenu(QString());
    m_gotoMenu->setObjectName(QStringLiteral("mnuGeheZu"));
    for (int i = 0; i < kModuleCount; ++i)
        m_gotoMenu->addAction(m_gotoCmds[i]);

    m_languageMenu = menuBar()->addMenu(QString());
    m_languageMenu->setObjectName(QStringLiteral("mnuSprache"));
    // Exclusive, but a click on the checked item may uncheck it: that case is caught in
    // languageItemClicked, which checks the active language again.
    m_languageGroup = new QActionGroup(this);
    m_languageGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    const struct
    {
        QAction** action;
        const char* name;
        int language;
    } items[] = {
        {&m_englishCmd, "SpracheEnglischCmd", TdmStorage::English},
        {&m_germanCmd, "SpracheDeutschCmd", TdmStorage::German},
        {&m_frenchCmd, "SpracheFranzoesischCmd", TdmStorage::French},
    };
    for (const auto& item : items) {
        auto* action = new QAction(this);
        action->setObjectName(QLatin1String(item.name));
        action->setCheckable(true);
        // The language id that languageItemClicked() reads back.
        action->setData(item.language);
        m_languageGroup->addAction(action);
        m_languageMenu->addAction(action);
        *item.action = action;
    }
    connect(m_languageGroup, &QActionGroup::triggered, this,
            &TfrmHauptFormular::languageItemClicked);

    m_helpMenu = menuBar()->addMenu(QString());
    m_helpMenu->setObjectName(QStringLiteral("mnuHilfe"));
    m_helpMenu->addAction(m_contentsCmd);
    m_helpMenu->addAction(m_tutorialCmd);
    m_helpMenu->addSeparator();
    m_helpMenu->addAction(m_questionsCmd);
    m_helpMenu->addAction(m_forumCmd);
    m_helpMenu->addAction(m_tipsCmd);
    m_helpMenu->addSeparator();
    m_helpMenu->addAction(m_importantHintsCmd);
    m_helpMenu->addAction(m_newServiceCmd);
    m_helpMenu->addSeparator();
    m_helpMenu->addAction(m_tipOfTheDayCmd);
    m_helpMenu->addAction(m_aboutCmd);
}

void TfrmHauptFormular::createStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("stBarHauptformular"));
    // Panels 0 and 1 have fixed widths that fitStatusPanel() may widen; panel 2 stretches with the
    // bar.
    const int widths[3] = {50, 55, 600};
    for (int i = 0; i < 3; ++i) {
        // Only the text panel elides, since it alone can be narrower than its text.
        QLabel* panel = i == 2 ? new StatusTextPanel(bar) : new QLabel(bar);
        panel->setObjectName(QStringLiteral("stBarPanel%1").arg(i));
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setTextFormat(Qt::PlainText);
        panel->setContentsMargins(3, 0, 3, 0);
        if (i < 2)
            panel->setFixedWidth(widths[i]);
        else
            panel->setMinimumWidth(100);
        // Stretch 1 gives the text panel all the spare width.
        bar->addWidget(panel, i == 2 ? 1 : 0);
        m_statusPanels[i] = panel;
    }
    m_statusPanels[0]->setText(QStringLiteral("std-db"));
    fitStatusPanel(0);

}

// --- window placement and recently used files ----------------------------------------------

void TfrmHauptFormular::readPlacement()
{
    // Reads the recent files and the window rectangle. The default size stays when the file does
    // not load, holds no Width, or the rectangle meets no current screen. A stored size below the
    // minimum is enlarged per side, e.g. 700x650 with an 800x600 minimum gives 800x650.
    IniFile ini(m_settings.iniPath());
    if (!ini.load())
        return;
    // Recent files are read even when no placement is stored.
    m_commands->recentFiles().read(ini);
    const QString section(kSection);
    if (!ini.hasKey(section, QStringLiteral("Width")))
        return;
    // Missing Left and Top default to 0, and a missing Height to the current height.
    const QRect stored(ini.readInteger(section, QStringLiteral("Left"), 0),
                       ini.readInteger(section, QStringLiteral("Top"), 0),
                       ini.readInteger(section, QStringLiteral("Width"), width()),
                       ini.readInteger(section, QStringLiteral("Height"), height()));
    // A position on a screen that is no longer there is forgotten.
    bool visible = false;
    // One overlap with any screen's available area is enough, e.g. a window half off the right
    // edge is kept.
    for (const QScreen* screen : QGuiApplication::screens())
        visible = visible || screen->availableGeometry().intersects(stored);
    if (!visible)
        return;
    // Left and Top are those of the client area, as written at the end: move() would take
    // them for the frame's corner and the window would creep by the frame at every start.
    setGeometry(QRect(stored.topLeft(), stored.size().expandedTo(minimumSize())));
    m_storedPlacement = true;
    // The window is maximized after the normal geometry is set, so restoring returns to the stored
    // rectangle.
    if (ini.readBool(section, QStringLiteral("Maximized"), false))
        setWindowState(windowState() | Qt::WindowMaximized);
}

void TfrmHauptFormular::writePlacement()
{
    // Writes the placement and the recent files, as at close.
    writeWindowSection(true);
}

void TfrmHauptFormular::writeWindowSection(bool withPlacement)
{
    IniFile ini(m_settings.iniPath());
    // The file is loaded first, so that keys not written here are kept in the saved file.
    ini.load();
    // The settings section leads the file: a new file starts with it (the shutdown
    // writes all of its keys).
    if (!ini.hasSection(QString(TRegistryEintraege::kSection)))
        ini.writeInteger(QString(TRegistryEintraege::kSection), QStringLiteral("IDUISprache"),
                         m_settings.uiSprache);
    // Without placement only the recent files are written, as recentFilesChanged() asks.
    const QString section(kSection);
    if (withPlacement) {
        // Falls back to geometry() when Qt gives no valid normal geometry.
        const QRect normal = normalGeometry().isValid() ? normalGeometry() : geometry();
        ini.writeInteger(section, QStringLiteral("Left"), normal.x());
        ini.writeInteger(section, QStringLiteral("Top"), normal.y());
        ini.writeInteger(section, QStringLiteral("Width"), normal.width());
        ini.writeInteger(section, QStringLiteral("Height"), normal.height());
        ini.writeBool(section, QStringLiteral("Maximized"), isMaximized());
    }
    m_commands->recentFiles().write(ini);
    ini.save();
}

void TfrmHauptFormular::rebuildRecentFilesMenu()
{
    // Old entries are deleted first, so the menu never holds two lists.
    qDeleteAll(m_recentActions);
    m_recentActions.clear();
    const QStringList& files = m_commands->recentFiles().entries();
    QAction* before = m_recentSeparator;
    int place = 0;
    // One action per entry, in list order and numbered from 1. E.g. "/work/R&D" becomes "&1
    // /work/R&&D", where "&1" is the mnemonic and "&&" shows one literal ampersand.
    for (const QString& path : files) {
        ++place;
        auto* action = new QAction(this);
        action->setObjectName(QStringLiteral("RecentFile%1").arg(place));
        QString label = QDir::toNativeSeparators(path);
        label.replace(QLatin1Char('&'), QLatin1String("&&"));
        action->setText(QStringLiteral("&%1 %2").arg(place).arg(label));
        action->setData(path);
        action->setStatusTip(QDir::toNativeSeparators(path));
        // The path is captured by value, so the action still opens it after the list changes.
        connect(action, &QAction::triggered, this, [this, path] { m_commands->openProject(path); });
        m_fileMenu->insertAction(before, action);
        m_recentActions << action;
    }
    // The separator sets the list off from Exit; without entries one line is enough.
    m_recentSeparator->setVisible(!files.isEmpty());
}

void TfrmHauptFormular::recentFilesChanged()
{
    // Both the menu and the ini file are renewed for each change.
    rebuildRecentFilesMenu();
    // Kept at once, so that a program that does not end normally still remembers it.
    writeWindowSection(false);
}

// --- skin and language ---------------------------------------------------------------------

void TfrmHauptFormular::loadSkinPictures()
{
    // Pictures are named base + language suffix, and the pressed picture inserts "_ak" before the
    // suffix. Buttons are centred in the column and stacked downward from kButtonsTop, each moved
    // down by its picture's height.
    const QString suffix = TdmStorage::languageSuffix(m_storage.language());
    int y = kButtonsTop;
    for (int i = 0; i < kModuleCount; ++i) {
        const QString base = QLatin1String(kModuleButtons[i].picture);
        // The meta tag picture exists in one language only.
        const QString own = i == 1 ? QStringLiteral("_DE") : suffix;
        const QPixmap normal = SkinPicture(base + own);
        TGrafikButton* button = m_moduleButtons[i];
        button->setPicNormal(normal);
        button->setPicPressed(SkinPicture(base + QStringLiteral("_ak") + own));
        button->resize(normal.size());
        const int x = (i == 1 && width() == 792) ? 17 : (m_pnButtons->width() - normal.width()) / 2;
        // A picture wider than the column gives a negative x, which is clamped to 0.
        button->move(qMax(0, x), y);
        y += normal.height();
    }
    const char* frame[] = {"bmp_pnbuttons_pictopleft",     "bmp_pnbuttons_pictopright",
                           "bmp_pnbuttons_picbottomleft",  "bmp_pnbuttons_picbottomright",
                           "bmp_pnbuttons_picleft",        "bmp_pnbuttons_picright",
                           "bmp_pnbuttons_pictop",         "bmp_pnbuttons_picbottom"};
    // Frame pictures are set by index 0 to 7 in this order.
    for (int i = 0; i < 8; ++i)
        m_pnButtons->setPicture(i, SkinPicture(QLatin1String(frame[i])));
    m_gpnMain->setPicture(TGrafikPanel::PicTopRight, SkinPicture(QStringLiteral("bmp_gpn_main_pictopright")));
    m_gpnMain->setPicture(TGrafikPanel::PicBottomRight, SkinPicture(QStringLiteral("bmp_gpn_main_picbottomright")));
    m_gpnMain->setPicture(TGrafikPanel::PicRight, SkinPicture(QStringLiteral("bmp_gpn_main_picright")));
    m_gpnMain->setPicture(TGrafikPanel::PicTop, SkinPicture(QStringLiteral("bmp_gpn_main_pictop")));
    m_gpnMain->setPicture(TGrafikPanel::PicBottom, SkinPicture(QStringLiteral("bmp_gpn_main_picbottom")));
}

// The tutorial entry is hidden for French and shown for the other languages.
void TfrmHauptFormular::updateTutorialVisibility()
{
    m_tutorialCmd->setVisible(m_storage.language() != TdmStorage::French);
}

QAction* TfrmHauptFormular::languageAction(int language) const
{
    switch (language) {
    case TdmStorage::English: return m_englishCmd;
    case TdmStorage::German: return m_germanCmd;
    case TdmStorage::French: return m_frenchCmd;
    default: return nullptr;
    }
}

// A language without an action leaves the checks as they are.
void TfrmHauptFormular::checkActiveLanguage()
{
    if (QAction* active = languageAction(m_storage.language()))
        active->setChecked(true);
}

// With ExclusiveOptional, a click on the checked item unchecks it and leaves none checked; the
// active language is then checked again and nothing changes. Otherwise the checked item's id
// becomes the storage and settings language. What else the switch needs is left to storage's
// languageChanged signal, connected in the constructor.
void TfrmHauptFormular::languageItemClicked(QAction* action)
{
    Q_UNUSED(action);
    QAction* checked = m_languageGroup->checkedAction();
    if (!checked) {
        checkActiveLanguage();
        return;
    }
    const int language = checked->data().toInt();
    m_storage.setLanguage(language);
    m_settings.uiSprache = language;
}

void TfrmHauptFormular::onLanguageChanged()
{
    // This also re-checks the menu when the language was changed somewhere other than the menu.
    checkActiveLanguage();
    HelpSystem::instance().setLanguage(m_storage.language());
    m_versionInfo.languageWord = TAktuelleVersionInfo::languageWordFor(m_storage.language());
    m_commands->languageChanged();
    updateTutorialVisibility();
    loadSkinPictures();
    retranslateUi();
    m_statusView->setLocale(TdmStorage::localeFor(m_storage.language()));
    m_metaTags->setUiLanguage(m_storage.language());
    m_kenndaten->ApplyLanguage(m_storage.language());
    if (m_auswahl)
        m_auswahl->model()->setLocale(TdmStorage::localeFor(m_storage.language()));
    // Re-showing the current module renews its status and info texts in the new language.
    if (m_currentModule >= 1)
        switchModule(m_currentModule);
}

// Stores the name and rebuilds every text, the title included.
void TfrmHauptFormular::setCaptionFileName(const QString& fileName)
{
    m_captionFileName = fileName;
    retranslateUi();
}

// Only the file name part is kept, e.g. "/work/site.txt" gives "site.txt"; an empty path gives the
// untitled name.
void TfrmHauptFormular::setCaptionFile(const QString& path)
{
    setCaptionFileName(path.isEmpty() ? QString() : QFileInfo(path).fileName());
}

void TfrmHauptFormular::retranslateUi()
{
    // E.g. a caption file "site.txt" gives a title ending in "- site.txt".
    const QString name
        = m_captionFileName.isEmpty() ? TdmStorage::untitledFileName() : m_captionFileName;
    setWindowTitle(tr("Sendora! Special Edition - %1", "IDS_Caption").arg(name));

    m_fileMenu->setTitle(tr("&File", "IDS_MnuDatei"));
    m_newCmd->setText(tr("&New", "IDS_MnuNeu"));
    m_openCmd->setText(tr("&Open", "IDS_MnuOeffnen"));
    m_saveCmd->setText(tr("&Save", "IDS_MnuSpeichern"));
    m_saveAsCmd->setText(tr("Save &as ...", "IDS_MnuSpeichernUnter"));
    m_updateManagerCmd->setText(tr("&Update Manager", "IDS_MnuUpdateManager"));
    m_exitCmd->setText(tr("&Exit", "IDS_MnuBeenden"));
    m_newCmd->setStatusTip(tr("Start a new, untitled project", "IDS_HintNeu"));
    m_openCmd->setStatusTip(tr("Open a details file", "IDS_HintOeffnen"));
    m_saveCmd->setStatusTip(tr("Save the current project", "IDS_HintSpeichern"));
    m_saveAsCmd->setStatusTip(tr("Save the current project under a new name", "IDS_HintSpeichernUnter"));
    m_exitCmd->setStatusTip(tr("Exit the program", "IDS_HintBeenden"));

    m_toolsMenu->setTitle(tr("&Tools", "IDS_MnuExtras"));
    m_assistantCmd->setText(tr("Open &One-Minute Assistant", "IDS_MnuAssistent"));
    m_exportCmd->setText(tr("Export &search services", "IDS_MnuExport"));
    m_optionsCmd->setText(tr("&Program options", "IDS_MnuOptionen"));
    // The path "Tools > IndexNow" is named in the messages of IndexNow replies.
    m_indexNowCmd->setText(tr("&IndexNow", "IDS_MnuIndexNow"));

    m_gotoMenu->setTitle(tr("&Go to", "IDS_MnuGeheZu"));
    m_gotoCmds[0]->setText(tr("&Details", "IDS_MnuDetails"));
    m_gotoCmds[1]->setText(tr("&Meta Tag Generator", "IDS_MnuMetaTags"));
    m_gotoCmds[2]->setText(tr("&Automatic Submission", "IDS_MnuAutomatisch"));
    m_gotoCmds[3]->setText(tr("Manual Submission", "IDS_MnuManuell"));
    m_gotoCmds[4]->setText(tr("&Status Report", "IDS_MnuStatus"));
    // Module buttons copy the goto texts without their mnemonic ampersands, e.g. "&Details" gives
    // "Details". The goto texts must therefore be set before this loop.
    for (int i = 0; i < kModuleCount; ++i) {
        const QString text = m_gotoCmds[i]->text().remove(QLatin1Char('&'));
        m_moduleButtons[i]->setToolTip(text);
        m_moduleButtons[i]->setStatusTip(text);
        m_moduleButtons[i]->setAccessibleName(text);
    }

    m_languageMenu->setTitle(tr("&Language", "IDS_MnuSprache"));
    m_englishCmd->setText(tr("&English", "IDS_MnuEnglisch"));
    m_germanCmd->setText(tr("&German", "IDS_MnuDeutsch"));
    m_frenchCmd->setText(tr("&French", "IDS_MnuFranzoesisch"));

    m_helpMenu->setTitle(tr("Hel&p", "IDS_MnuHilfe"));
    m_contentsCmd->setText(tr("&Contents", "IDS_MnuInhalt"));
    m_tutorialCmd->setText(tr("Tutori&al", "IDS_MnuTutorial"));
    m_questionsCmd->setText(tr("&Questions and problems", "IDS_MnuFragen"));
    m_forumCmd->setText(tr("S&upport forum", "IDS_MnuForum"));
    m_tipsCmd->setText(tr("Tips and &hints", "IDS_MnuTipps"));
    m_importantHintsCmd->setText(tr("10 &important hints", "IDS_MnuWichtigeHinweise"));
    m_newServiceCmd->setText(tr("New &search service", "IDS_MnuNeuerSuchdienst"));
    m_tipOfTheDayCmd->setText(tr("&Tip of the day", "IDS_MnuTippDesTages"));
    m_aboutCmd->setText(tr("A&bout ...", "IDS_MnuInfo"));

    m_printCmd->setText(tr("Pri&nt", "IDS_BtnDrucken"));
    m_rtfReportCmd->setText(tr("&RTF report", "IDS_BtnRTF"));
    m_statusHelpCmd->setText(tr("&Help", "IDS_BtnHilfe"));
    m_pagesCmd->setText(tr("&Pages of the site"));

    // The status panels in the new language; the info text stays (a language switch
    // renews it by switching to the current module again).
    if (m_currentModule >= 1)
        showModuleTexts(false);
}

// --- modules -------------------------------------------------------------------------------

QWidget* TfrmHauptFormular::modulePanel(int module) const
{
    // A number out of range, e.g. module 0, gives null.
    return module >= 1 && module <= kModuleCount ? m_panels[module - 1] : nullptr;
}

TGrafikButton* TfrmHauptFormular::moduleButton(int module) const
{
    return module >= 1 && module <= kModuleCount ? m_moduleButtons[module - 1] : nullptr;
}

// Only panels 0 to 2 exist; any other number gives an empty text.
QString TfrmHauptFormular::statusPanelText(int panel) const
{
    return panel >= 0 && panel < 3 ? m_statusPanels[panel]->text() : QString();
}

// Sets the text panel, and with infoText the info window, from the current module's texts. The
// count panel shows the number of services only in the two selection modules and is cleared in the
// others. An unknown module leaves every panel as it was.
void TfrmHauptFormular::showModuleTexts(bool infoText)
{
    QString status;
    QString info;
    switch (m_currentModule) {
    case Details:
        status = tr("Enter website details. Details are divided in four sections: WEBSITE, "
                    "PERSON, WEBMASTER and COMPANY",
                    "IDS_StatusKenndaten");
        info = tr("Enter website details. Details are divided into four sections: WEBSITE, "
                  "PERSON, WEBMASTER and COMPANY",
                  "IDS_InfoKenndaten");
        break;
    case MetaTags:
        status = info = tr("Generate or import meta tags that can be pasted into HTML files.",
                           "IDS_StatusMetaTags");
        break;
    case Automatic:
        status = info = tr("Displayed search services support automatic submission.",
                           "IDS_StatusAutomatisch");
        break;
    case Manual:
        status = info = tr("Your website can be submitted to the displayed search services "
                           "with the Submission assistant.",
                           "IDS_StatusManuell");
        break;
    case StatusReport:
        status = info = tr("View and print status of your last submission.", "IDS_StatusStatus");
        break;
    default:
        return;
    }
    m_statusText = status;
    m_statusPanels[2]->setText(status);
    if (infoText)
        setWndDescription(info);
    if (m_currentModule == Automatic || m_currentModule == Manual)
        updateServiceCount();
    else
        m_statusPanels[1]->clear();
}

// Only for panels 0 and 1. needed is the text's width plus both margins, both frame widths and 2,
// e.g. 40 pixels of text with 3-pixel margins and a 1-pixel frame give 40 + 6 + 2 + 2 = 50.
void TfrmHauptFormular::fitStatusPanel(int panel)
{
    // The fixed panels are at least as wide as their design and never cut their text.
    static constexpr int kDesignWidths[2] = {50, 55};
    QLabel* label = m_statusPanels[panel];
    const QMargins margins = label->contentsMargins();
    const int needed = label->fontMetrics().horizontalAdvance(label->text()) + margins.left()
        + margins.right() + 2 * label->frameWidth() + 2;
    // Never below the design width, so a short text keeps the panel's size.
    label->setFixedWidth(qMax(kDesignWidths[panel], needed));
}

// Elsewhere panel 1 stays empty. E.g. 42 rows give "No. 42" in English; without service data the
// count is 0.
void TfrmHauptFormular::updateServiceCount()
{
    if (m_currentModule != Automatic && m_currentModule != Manual)
        return;
    const int rows = m_datenmodul ? m_datenmodul->rowCount() : 0;
    const QString text = tr("No.", "IDS_500") + QLatin1Char(' ') + QString::number(rows);
    m_statusPanels[1]->setText(text);
    fitStatusPanel(1);
}

// Buttons are updated first for any number, so an unknown module selects none and is only
// recorded. For a known module its panel is shown and all others hidden. Switching between
// automatic and manual keeps the shared panel and only changes the submission mode, 1 or 2. A mode
// error is reported and the switch still completes.
void TfrmHauptFormular::switchModule(int module)
{
    for (int i = 0; i < kModuleCount; ++i)
        m_moduleButtons[i]->setSelected(i + 1 == module);
    if (module < 1 || module > kModuleCount) {
        m_currentModule = module;
        return;
    }
    QWidget* target = m_panels[module - 1];
    for (QWidget* panel : m_panels) {
        // The shared panel appears twice in m_panels but equals target both times, so it is not
        // hidden.
        if (panel != target)
            panel->hide();
    }
    target->show();
    m_currentModule = module;
    if ((module == Automatic || module == Manual) && m_datenmodul && m_datenmodul->isOpen()) {
        try {
            m_datenmodul->SetSubmissionMode(module == Automatic ? 1 : 2);
        } catch (const SdError& e) {
            Platform::messages().error(e.text());
        }
        if (m_auswahl)
            m_auswahl->SetSubmissionKind(module == Automatic);
    }
    // The status report is refilled at every visit.
    if (module == StatusReport)
        fillStatusView();
    target->setFocus();
    showModuleTexts(true);
    // At most once per window, and only while the settings still ask for the hint.
    if (module == StatusReport && !m_codesHintShown && m_settings.hint(kHintCodes)) {
        m_codesHintShown = true;
        TfrmDetailErklaerung::showHint(kHintCodes, m_settings, this);
    }
}

// Without a project the view gets no stored report, only the current run's.
void TfrmHauptFormular::fillStatusView()
{
    TSdProjectData* project = currentProject();
    m_statusView->setReports(project ? &project->Status() : nullptr, m_currentRunReport.get());
    m_statusView->fill();
}

// The editor is given the last report path and, as its open folder, m_settings.stammRTF.
void TfrmHauptFormular::rtfReportExecute()
{
    TfrmStatusbericht editor(m_settings, this);
    editor.setPathToOpen(GlobaleVariablen.LastRTFReportPath);
    editor.setOpenFolder(m_settings.stammRTF);
    editor.exec();
}

void TfrmHauptFormular::statusHelpExecute()
{
    HelpSystem::instance().showTopic(kHelpStatusReport);
}

// The form goes into the project first, so the dialog gets the URL as typed. The pages opener
// holds the stack dialog by reference and is valid only while exec() runs.
void TfrmHauptFormular::showIndexNow()
{
    TSdProjectData* project = currentProject();
    if (project)
        copyFormToProject(*project);
    TfrmIndexNow dialog(m_settings, project ? project->ProjektDetails().URL() : QString(), this);
    dialog.setPagesOpener([this, &dialog] { showPages(&dialog); });
    dialog.exec();
}

// The pages window opens over the given parent, e.g. the dialog from showIndexNow(), so it stacks
// above it; otherwise it opens over this window.
void TfrmHauptFormular::showPages(QWidget* parent)
{
    TSdProjectData* project = currentProject();
    if (project)
        copyFormToProject(*project);
    TfrmPages pages(m_settings, project, m_datenmodul, programFolder(), parent ? parent : this);
    pages.exec();
    // The batches sent went into the project's status report.
    fillStatusView();
}

// --- ProjectCommands::Host -------------------------------------------------------------------

int TfrmHauptFormular::uiLanguage() const
{
    return m_storage.language();
}

void TfrmHauptFormular::copyFormToProject(TSdProjectData& project)
{
    m_kenndaten->FormToProject(project);
}

void TfrmHauptFormular::showProjectInForm(TSdProjectData& project)
{
    m_kenndaten->ProjectToForm(project, false);
}

void TfrmHauptFormular::showFirstDetailsSection()
{
    m_kenndaten->ShowSection(1);
}

void TfrmHauptFormular::switchToDetailsModule()
{
    if (m_currentModule != Details)
        switchModule(Details);
}

// A nesting counter: the window is enabled and repaints only at depth 0, e.g. true, true, false
// leaves it disabled. Extra false calls stop at 0.
void TfrmHauptFormular::setBusy(bool busy)
{
    m_busyDepth = qMax(0, m_busyDepth + (busy ? 1 : -1));
    setEnabled(m_busyDepth == 0);
    setUpdatesEnabled(m_busyDepth == 0);
}

// Remembered like the module text, so the end of a status tip restores it.
void TfrmHauptFormular::showStatusText(const QString& text)
{
    m_statusText = text;
    m_statusPanels[2]->setText(text);
}

// A new default project starts with an empty current-run report.
void TfrmHauptFormular::defaultProjectCreated()
{
    m_currentRunReport->Clear();
}

void TfrmHauptFormular::closeWindow()
{
    close();
}

void TfrmHauptFormular::assistantExecute()
{
    TfrmAssistent::run(*this, m_settings);
}

void TfrmHauptFormular::programOptionsExecute()
{
    // The QPointer becomes null if the dialog is destroyed during exec(), and delete of null does
    // nothing.
    QPointer<tfrmoptionendlg> dialog = new tfrmoptionendlg(m_settings, this);
    dialog->exec();
    delete dialog;
    // Runs however the dialog ended.
    programOptionsClosed();
}

// Brings the info window in line with the settings: it is made and shown when switched on and
// absent, and released when switched off and present. Its position is reapplied in every case.
void TfrmHauptFormular::programOptionsClosed()
{
    const bool open = TfrmInfoFenster::instance() != nullptr;
    if (m_settings.infoFenster && !open) {
        if (TfrmInfoFenster* info = TfrmInfoFenster::create(m_settings))
            info->show();
    } else if (!m_settings.infoFenster && open) {
        TfrmInfoFenster::release();
    }
    TfrmInfoFenster::setPosition(m_settings.infoFensterPos);
    placeInfoWindow();
}

void TfrmHauptFormular::runManualSubmission()
{
    // Without service data the command does nothing.
    if (!m_datenmodul)
        return;
    ManualSubmissionCommand::Host host;
    host.data = m_datenmodul;
    host.settings = &m_settings;
    host.programFolder = programFolder();
    host.parent = this;
    host.view = m_auswahl;
    // Each call copies the form into the project first, so the command sees what is typed.
    host.project = [this] {
        TSdProjectData* project = currentProject();
        if (project)
            copyFormToProject(*project);
        return project;
    };
    host.currentRun = m_currentRunReport.get();
    host.showMissingDetail = [this](const MissingDetail& missing) {
        showMissingDetail(missing.section, missing.control);
    };
    host.showStatusReport = [this] { switchModule(StatusReport); };
    // A copy that was there before (a recovered project not saved yet) stays.
    const QString folder = programFolder();
    // Checked before the run; dropSafeguard deletes only a copy that did not exist at that point.
    const bool hadCopy = QFileInfo::exists(ProjectCommands::recoveryFilePath(folder));
    host.safeguardProject = [this, folder] { projectCommands().writeRecoveryCopy(folder); };
    host.dropSafeguard = [folder, hadCopy] {
        if (!hadCopy)
            ProjectCommands::discardRecoveryCopy(folder);
    };
    ManualSubmissionCommand::run(host);
}

namespace {

// Without a service database there are no tables to close for a database update.
class NoServiceTables final : public ServiceTableStore
{
public:
    // Closing has nothing to do and succeeds; reopening reports failure, as there are no tables.
    bool CloseServiceTables() override { return true; }
    bool OpenServiceTables() override { return false; }
    void clearSelectedOnlyViewFlag() override {}
};

} // namespace

void TfrmHauptFormular::updateManagerExecute()
{
    // With service data the store wraps the data module, so the update manager can close and
    // reopen its tables.
    std::unique_ptr<ServiceTableStore> tables;
    if (m_datenmodul)
        tables = std::make_unique<TDatenmodulTableStore>(*m_datenmodul);
    else
        tables = std::make_unique<NoServiceTables>();
    // The store and the starter live on this stack for the dialog's whole run.
    SystemProcessStarter starter;
    QPointer<TfrmUPManager> window = new TfrmUPManager(
        m_settings, m_versionInfo, *tables, starter,
        TUpdateInstaller::processContext(programFolder()), this);
    // The program ends for a setup or a program update: the project is offered for saving
    // first, and a cancelled question keeps the program running.
    window->setEndProgramCheck([this] { return m_commands->saveBeforeProgramEnds(); });
    window->exec();
    delete window;
    // Closes the program if the update asked for it.
    updateManagerFinished();
}

QString TfrmHauptFormular::newVersionsQuestion()
{
    return tr("New versions available! Would you like to start Update Manager now (recommended)?",
              "IDS_NeueVersionen");
}

// False before the first check has been created.
bool TfrmHauptFormular::updateCheckRunning() const
{
    return m_updateCheck && m_updateCheck->isRunning();
}

// The check is made once and reused; each call starts it again with the current version info and
// proxy settings.
void TfrmHauptFormular::startUpdateCheck()
{
    if (!m_updateCheck) {
        m_updateCheck = new UpdateCheck(this);
        connect(m_updateCheck, &UpdateCheck::finished, this,
                &TfrmHauptFormular::updateCheckFinished);
    }
    m_updateCheck->start(m_versionInfo, HttpClient::Proxy::fromSettings(m_settings));
}

void TfrmHauptFormular::updateCheckFinished(bool updatesAvailable)
{
    // The result is dropped when there are no updates or the window has already closed.
    if (!updatesAvailable || m_closed)
        return;
    // The question waits until no other window (the assistant, a dialog) is open.
    if (QApplication::activeModalWidget()) {
        // Asks again every 500 ms while a modal window is active, e.g. an assistant open for three
        // more seconds delays the question by about six retries.
        QTimer::singleShot(500, this, [this] { updateCheckFinished(true); });
        return;
    }
    if (Platform::messages().confirm(newVersionsQuestion(), Messages::Buttons::YesNo)
        == Messages::Result::Yes)
        updateManagerExecute();
}

void TfrmHauptFormular::updateManagerFinished()
{
    // The flag is set outside this window; quitWithoutAsking is raised before close() is called.
    if (ProcessFlags::terminationRequested) {
        ProcessFlags::quitWithoutAsking = true;
        close();
    }
}

// --- events ----------------------------------------------------------------------------------

void TfrmHauptFormular::showHintInStatusBar(const QString& text)
{
    // The info window also gets the hint, but only when infoFensterMausSensitiv is set and the
    // hint is not empty.
    m_statusPanels[2]->setText(text);
    if (m_settings.infoFensterMausSensitiv && !text.isEmpty())
        setWndDescription(text);
}

bool TfrmHauptFormular::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::StatusTip: {
        // Every hint of the window goes to the third panel (not to QStatusBar's message
        // line, which would cover the panels).
        // An empty tip comes when the mouse leaves what showed one: the panel goes back to
        // the text it held before the hint.
        const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
        if (!tip.isEmpty())
            showHintInStatusBar(tip);
        else
            m_statusPanels[2]->setText(m_statusText);
        // The event is handled here, so QMainWindow never shows it on its message line.
        return true;
    }
    case QEvent::Paint:
        // Paint arrives many times; only the first one after the first show posts the tip of the
        // day, so the tip opens once the window is drawn.
        if (m_firstPaint && m_shown) {
            m_firstPaint = false;
            if (m_settings.tdt)
                QTimer::singleShot(0, this, &TfrmHauptFormular::showTipAtStart);
        }
        break;
    default:
        break;
    }
    return QMainWindow::event(event);
}

// Skipped when the window has closed meanwhile or a tip window is already open.
void TfrmHauptFormular::showTipAtStart()
{
    if (!m_closed && !TfrmTippDesTages::isOpen())
        TfrmTippDesTages::showModal(m_settings, programFolder(), m_storage.language(), this);
}

void TfrmHauptFormular::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // The start-up steps run on the first show only.
    if (!m_shown) {
        m_shown = true;
        runShowSteps();
    }
}

// Any std::exception from these steps reports an error, sets quitWithoutAsking and closes the
// window through a posted close.
void TfrmHauptFormular::runShowSteps()
{
    try {
        // The details module and its first section come first, so every start opens there.
        switchModule(Details);
        showFirstDetailsSection();
        if (m_settings.infoFenster) {
            if (TfrmInfoFenster* info = TfrmInfoFenster::create(m_settings))
                info->show();
        }
        setWndDescription(tr("Welcome to Sendora!", "IDS_Willkommen"));
        TfrmInfoFenster::setPosition(m_settings.infoFensterPos);
        // Placed after setPosition(), so the window appears where the settings say.
        placeInfoWindow();
        // A program update that the upgrader could not put in place is told now.
        UpgradeResult::reportPending(programFolder());
        if (m_settings.autoUpdatesSuche)
            startUpdateCheck();
        m_commands->newProject();
        // The assistant opens once the window stands, so its answers go into the
        // project the start-up has just made (and are not replaced by it).
        if (m_settings.assi)
            QTimer::singleShot(0, this, [this] {
                // Skipped if the window closed before the timer fired.
                if (!m_closed)
                    assistantExecute();
            });
    } catch (const std::exception&) {
        Platform::messages().error(
            QCoreApplication::translate("Startup", "Error no. %1 - application is being closed!",
                                        "IDS_FehlerSchliessen")
                .arg(112211));
        ProcessFlags::quitWithoutAsking = true;
        QTimer::singleShot(0, this, &QWidget::close);
    }
}

void TfrmHauptFormular::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        // The modules retranslate after this window (and some give texts of their own):
        // once they have, the info window shows the module's text in the new language.
        QTimer::singleShot(0, this, [this] {
            if (m_currentModule >= 1 && m_currentModule <= kModuleCount)
                showModuleTexts(true);
        });
    }
    QMainWindow::changeEvent(event);
}

void TfrmHauptFormular::closeEvent(QCloseEvent* event)
{
    // A close that has already been accepted passes straight through without asking again.
    if (m_closed) {
        event->accept();
        return;
    }
    // closeQuery() may refuse; then the window stays open and nothing is written.
    if (!m_commands->closeQuery()) {
        event->ignore();
        return;
    }
    event->accept();
    // Marked before the writes, so pending timers such as the update question and the tip see the
    // window as closed.
    m_closed = true;
    writePlacement();
    if (TfrmInfoFenster::instance())
        TfrmInfoFenster::release();
    // Emitted last, after the placement is written and the info window released.
    Q_EMIT closing();
}
