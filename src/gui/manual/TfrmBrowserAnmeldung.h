#pragma once

#include "core/manual/FormRecognition.h"
#include "core/manual/ManualFields.h"
#include "core/manual/ManualSession.h"
#include "core/platform/Messages.h"
#include "gui/app/TfrmSd.h"
#include "gui/manual/WebPage.h"

#include <QDialog>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QUrl>

#include <array>
#include <functional>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;
class QMenuBar;
class QProgressBar;
class QSplitter;
class QToolBar;
class QToolButton;
class QTreeWidget;
class TDatenmodul;
class TDragDropSpeedbutton;
class TRegistryEintraege;
class TSdProjectData;
class TStatusbericht;
class TServiceRecord;

// The submission assistant: the services to submit to by hand, each service's own
// submission page in an embedded browser, the form filled from the site details, the
// form submitted on request, and every submission recorded in the project's status
// report and in the report of the current run. Modal; the web engine is loaded when the
// first such window opens (WebEngineModule), never at the program's start.
class TfrmBrowserAnmeldung final : public QDialog, public TfrmSd
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TfrmBrowserAnmeldung)

public:
    static constexpr int kHelpContext = 28;
    // The section of sd.ini with the two "do not ask again" switches.
    static constexpr QLatin1String kSection { "Browser" };

    TfrmBrowserAnmeldung(TDatenmodul& data, TRegistryEintraege& settings,
                         QWidget* parent = nullptr);
    ~TfrmBrowserAnmeldung() override;

    // The open project (its details fill the forms, its status report is written in
    // place) and the report of the current run.
    void setProject(TSdProjectData* project, TStatusbericht* currentRun);
    // One open entry per name, in the order given.
    void setServices(const QStringList& names);
    // The commands of the service list's context menu; they act on the data module's
    // current row, which follows the selected entry.
    void setContextMenuActions(const QList<QAction*>& actions);

    // The scripts run in a world of their own, beside the page's scripts, which can
    // neither see nor replace what they use; tests that break a page on purpose use the
    // page's world.
    void setScriptWorld(WebPage::ScriptWorld world) { m_scriptWorld = world; }

    // How long a page may take to load, in milliseconds.
    void setPageTimeout(int ms) { m_pageTimeoutMs = ms; }
    int pageTimeout() const { return m_pageTimeoutMs; }

    // The question with a "do not ask again" box; the box's state is passed in and out.
    using DontAskPrompt = std::function<Messages::Result(const QString& text, bool& dontAsk)>;
    void setDontAskPrompt(DontAskPrompt prompt) { m_dontAsk = std::move(prompt); }

    const ManualSession& session() const { return m_session; }
    QTreeWidget* serviceList() const { return m_tvURLs; }
    // The browser's widget; nullptr when the web engine could not be loaded.
    QWidget* browser() const { return m_view; }
    QUrl pageUrl() const;
    // Runs script in the page and returns its result; *ok is false when none came.
    QVariant evaluate(const QString& script, bool* ok);
    QComboBox* addressBox() const { return m_urls; }
    QCheckBox* showOnNavigate() const { return m_showOnNavigate; }
    TDragDropSpeedbutton* detailButton(int tag) const;
    QString statusPanelText(int panel) const;
    QAction* action(const char* name) const;
    bool isWaiting() const { return m_waiting; }
    QMenu* entryContextMenu() const { return m_entryMenu; }
    // Which detail went into which field of the page at the last fill.
    QTreeWidget* filledList() const { return m_filledList; }

    int currentEntry() const;
    void selectEntry(int index);

    // The commands, as the menus, the tool bar and the keys run them. The ones that work
    // on the page return whether they did what they were asked.
    bool navigateSelected(); // "Go to"
    bool fillSelected(); // "Complete form"
    bool submitSelected(); // "Transfer"
    bool clearForm(); // "Clear form"
    bool flagSelected(); // "Flag as "submitted""
    bool rememberForm(); // "Remember this form"
    void deleteSelected(); // "Delete URL"
    void loadList();
    void saveList();
    void goTo(const QString& address);

    // The entry icon of a state.
    static QIcon stateIcon(ManualSession::State state);

Q_SIGNALS:
    // A wait for a page has ended (loaded, timed out, stopped or closed).
    void pageWaitEnded(bool loaded);
    // The browser started to load a page.
    void pageLoadStarted();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createActions();
    void createControls();
    void retranslate();
    void refreshEntries();
    void updateEntry(int index);
    void updateCommandStates();
    void updateSubmittedCount();
    void updateDetailHints();
    void setStatusText(const QString& text);
    void setEntryState(int index, ManualSession::State state);
    const TServiceRecord* serviceOf(int index);
    void prepareFields(const TServiceRecord& service);
    bool openService(int index);
    bool pageIsServicePage(const TServiceRecord& service);
    bool waitForPage(int timeoutMs, bool needStart = false);
    void navigateTo(const QString& address, bool typed);
    void loadProgress(int percent);
    void resetProgress();
    void addressEntered();
    void navigateStep(int step);
    void showEntryMenu(const QPoint& pos);
    bool isTextInput(QObject* object) const;
    bool fillStored(bool* missing);
    bool fillByRecognition(const TServiceRecord& service);
    bool describePage(FormRecognition::Page* page);
    void showFilled(const QList<std::pair<int, QString>>& filled);

    TDatenmodul& m_data;
    TRegistryEintraege& m_settings;
    TSdProjectData* m_project = nullptr;
    TStatusbericht* m_currentRun = nullptr;
    ManualSession m_session;
    QList<ManualFields::FormField> m_fields;
    QList<int> m_fieldDetails; // the detail of each of m_fields
    QString m_formNumber;
    // The form recognised and filled last, for the transfer and for remembering it.
    struct Recognised
    {
        qint32 nr = 0; // the service; 0: none
        int formNumber = 0;
        QHash<QString, int> details; // field name → detail filled into it
    } m_recognised;
    DontAskPrompt m_dontAsk;
    int m_pageTimeoutMs = 60000;
    WebPage::ScriptWorld m_scriptWorld = WebPage::OwnWorld;
    bool m_shownOnce = false;
    bool m_waiting = false;
    // Commands given while a page loads: they run, in order and for the entry selected
    // when they were given, once the document is there.
    enum class Command { Navigate, Fill, Submit, Clear, Flag, Remember };
    bool queueWhileWaiting(Command command);
    void runQueuedCommands();
    QList<std::pair<Command, int>> m_queued;
    // Commands running now (their waits let events in); queued ones start only after.
    int m_commandDepth = 0;
    class CommandScope;
    bool m_closeRequested = false;
    bool m_addressTyped = false;
    int m_loadStarts = 0; // loads the browser started and finished, for the wait after a
    int m_loadFinishes = 0; // form was sent
    QList<QAction*> m_contextActions;

    QMenuBar* m_menuBar = nullptr;
    QMenu* m_fileMenu = nullptr;
    QMenu* m_urlsMenu = nullptr;
    QMenu* m_helpMenu = nullptr;
    QMenu* m_entryMenu = nullptr;
    QToolBar* m_toolBar = nullptr;
    QCheckBox* m_showOnNavigate = nullptr;
    QSplitter* m_splitter = nullptr;
    QTreeWidget* m_tvURLs = nullptr;
    QLabel* m_filledLabel = nullptr;
    QTreeWidget* m_filledList = nullptr;
    QLabel* m_addressLabel = nullptr;
    QComboBox* m_urls = nullptr;
    QToolButton* m_navButtons[4] = {};
    WebPage* m_page = nullptr; // owned by its widget
    QPointer<QWidget> m_view;
    QGroupBox* m_detailGroup = nullptr;
    std::array<TDragDropSpeedbutton*, 15> m_detailButtons {};
    QLabel* m_statusText = nullptr;
    QProgressBar* m_progress = nullptr;
    QLabel* m_percent = nullptr;
    QLabel* m_submittedText = nullptr;

    QAction* m_aDeleteURL = nullptr;
    QAction* m_aLoadList = nullptr;
    QAction* m_aSaveList = nullptr;
    QAction* m_aNavigate = nullptr;
    QAction* m_aFillSelected = nullptr;
    QAction* m_aSubmit = nullptr;
    QAction* m_aClearForm = nullptr;
    QAction* m_aStatusSetzen = nullptr;
    QAction* m_aRememberForm = nullptr;
    QAction* m_aFirst = nullptr;
    QAction* m_aPrior = nullptr;
    QAction* m_aNext = nullptr;
    QAction* m_aLast = nullptr;
    QAction* m_aExit = nullptr;
    QAction* m_aHelpContent = nullptr;
    QAction* m_backAction = nullptr;
    QAction* m_forwardAction = nullptr;
    QAction* m_stopAction = nullptr;
    QAction* m_refreshAction = nullptr;
};
