#pragma once

#include "gui/app/TfrmSd.h"

#include <QWidget>

#include <functional>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QTableView;
class QToolButton;
class ServiceTableModel;
class SubmissionStart;
class TDatenmodul;
class TGrafikButton;
class TRegistryEintraege;
class TSdProjectData;
class TSdURL;

// The search-service selection view of the automatic and the manual module: the services
// of the data module's current view with their ticks (stored at once), the Selection and
// Filter switches, sort orders, incremental search, links to a service's pages, saving
// and loading selections, the bulk tick commands and the filter, status and details
// dialogs. It owns no data: the data module's view decides what it lists.
class TfrmSuchdiensteAuswahl final : public QWidget, public TfrmSd
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TfrmSuchdiensteAuswahl)

public:
    static constexpr int kHelpContext = 56;

    // What the view needs of the main window.
    struct Host
    {
        std::function<void(int panel, const QString& text)> statusText;
        std::function<void(const QString& text)> describe;
        std::function<TSdProjectData*()> project;
        std::function<int()> language; // 1 English, 2 German, 3 French
    };

    TfrmSuchdiensteAuswahl(TDatenmodul& data, TRegistryEintraege& settings, Host host,
                           QWidget* parent = nullptr);
    ~TfrmSuchdiensteAuswahl() override;

    // The submit commands of page 2; without them page 2 returns to page 1 at once.
    void setSubmissionStart(SubmissionStart* start) { m_submissionStart = start; }

    void SetSubmissionKind(bool automatic);
    void ShowKind(int kind);
    int kind() const { return m_kind; }
    void SetPage(int page);
    int page() const { return m_page; }
    void LoadLanguageGraphics();
    void RefreshCounters();
    void RefreshLinks();

    // The commands, as the tool bar and the context menu run them.
    void saveSelection();
    void loadSelection();
    void applyFilter();
    void selectAll();
    void deselectAll();
    void selectAllInView();
    void deselectAllInView();
    void showDetails();
    void setStatus(bool set);

    ServiceTableModel* model() const { return m_model; }
    QTableView* grid() const { return m_grid; }
    QMenu* contextMenu() const { return m_contextMenu; }

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void createActions();
    void retranslate();
    void fillSortBox();
    void updateSearchField();
    void updateNavigation();
    void updateCommandStates();
    void syncCurrentRow(int row);
    void switchClicked(bool selectionBox);
    void searchEdited(const QString& text);
    bool searchKey(QKeyEvent* event);
    void runTickCommand(const std::function<void()>& operation, bool hint);
    void showHintOnce(int kind);
    void setLayoutColumns();
    void statusText(int panel, const QString& text);
    void describe(const QString& text);
    int language() const;

    TDatenmodul& m_data;
    TRegistryEintraege& m_settings;
    Host m_host;
    SubmissionStart* m_submissionStart = nullptr;
    ServiceTableModel* m_model = nullptr;
    int m_kind = 0;
    int m_page = 1;
    bool m_selectionBoxUsed = false;
    QList<int> m_hintsShown;

    TGrafikButton* m_gbAuswahl = nullptr;
    TGrafikButton* m_gbAnmeld = nullptr;
    QGroupBox* m_group = nullptr;
    QLabel* m_searchLabel = nullptr;
    QLineEdit* m_search = nullptr;
    QToolButton* m_nav[4] = {};
    QLabel* m_sortLabel = nullptr;
    QComboBox* m_sort = nullptr;
    QCheckBox* m_onlySelection = nullptr;
    QCheckBox* m_filter = nullptr;
    QTableView* m_grid = nullptr;
    QGroupBox* m_gotoGroup = nullptr;
    TSdURL* m_startLink = nullptr;
    TSdURL* m_submitLink = nullptr;
    QWidget* m_toolBar = nullptr;
    QToolButton* m_toolButtons[4] = {};
    QMenu* m_contextMenu = nullptr;

    QAction* m_detailsCmd = nullptr;
    QAction* m_statusSetCmd = nullptr;
    QAction* m_statusClearCmd = nullptr;
    QAction* m_startPageCmd = nullptr;
    QAction* m_submitPageCmd = nullptr;
    QAction* m_selectAllCmd = nullptr;
    QAction* m_checkVisibleCmd = nullptr;
    QAction* m_deselectAllCmd = nullptr;
    QAction* m_deselectVisibleCmd = nullptr;
    QAction* m_applyFilterCmd = nullptr;
    QAction* m_saveCmd = nullptr;
    QAction* m_loadCmd = nullptr;
    QAction* m_helpCmd = nullptr;
};
