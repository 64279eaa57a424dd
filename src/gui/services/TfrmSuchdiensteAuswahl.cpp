/*
 * Page widget for choosing which search services a website is submitted to. It holds a table bound
 * to the data module through ServiceTableModel, search and sort controls, view switches for
 * ticked-only and user-filter, links to the current service's pages, and a row of command buttons.
 * The data module is the shared state: the grid, navigation buttons, links, switches and counters
 * all mirror its current row, view flags and index name. Its currentRowChanged and viewReset
 * signals drive syncCurrentRow and updateCommandStates. The commands are QActions created before
 * the controls, because the context menu and the tool buttons reuse them. The project, status
 * panels, descriptions and language all come from optional callbacks in Host.
 */
#include "gui/services/TfrmSuchdiensteAuswahl.h"

#include "core/platform/FileDialogs.h"
#include "core/platform/Messages.h"
#include "core/platform/Platform.h"
#include "core/platform/SdError.h"
#include "core/platform/WaitIndicator.h"
#include "core/project/TSdProjectData.h"
#include "core/services/SelectionFiles.h"
#include "core/services/SubmissionStart.h"
#include "core/services/TDatenmodul.h"
#include "core/settings/TRegistryEintraege.h"
#include "gui/app/HelpSystem.h"
#include "gui/app/TGrafikButton.h"
#include "gui/app/TSdURL.h"
#include "gui/app/TfrmDetailErklaerung.h"
#include "gui/services/ServiceTableModel.h"
#include "gui/services/TfrmDetailsZumSuchdienst.h"
#include "gui/services/TfrmFilterDlg.h"
#include "gui/services/TfrmStatusSetzen.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

using F = ServiceField;

namespace {

constexpr QRgb kGridColour = 0xFF77B0D9; // red 119, green 176, blue 217
// Hint ids passed to showHintOnce. Each hint is shown at most once for each instance of this
// widget, and only while the settings allow it.
constexpr int kHintSelect = 2;
constexpr int kHintSearch = 3;
constexpr int kHintSelectionBox = 6;
constexpr int kHintFilterBox = 7;
constexpr int kHintContextMenu = 10;
// Widest link caption in pixels. Anything wider makes RefreshLinks switch to the shorter text
// without the service name.
constexpr int kLinkWidth = 210;

// Builds the translated internal-error message, with the given code as its first argument.
QString internalError(const char* code)
{
    return QCoreApplication::translate("Common",
                                       "Internal error: %1  - Please contact our support team at %2!",
                                       "IDS_InternerFehler")
        .arg(QLatin1String(code), QStringLiteral("support@sendora.example"));
}

// The page buttons' pictures: a rounded plate with the page's caption.
QPixmap pagePicture(const QString& caption, bool highlighted)
{
    // 150 by 36 pixels, the same fixed size the page buttons get in createControls, so the picture
    // fills the button exactly.
    QPixmap picture(QSize(150, 36));
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 36);
    g.setColorAt(0, highlighted ? QColor(255, 236, 150) : QColor(235, 244, 252));
    g.setColorAt(1, highlighted ? QColor(244, 190, 40) : QColor(160, 200, 232));
    p.setBrush(g);
    p.setPen(QColor(29, 95, 166));
    // The half-pixel offset puts the one-pixel outline on pixel centres, so antialiasing keeps it
    // sharp.
    p.drawRoundedRect(QRectF(0.5, 0.5, 149, 35), 8, 8);
    QFont font = p.font();
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(20, 40, 80));
    p.drawText(QRect(4, 0, 142, 36), Qt::AlignCenter | Qt::TextWordWrap, caption);
    return picture;
}

} // namespace

TfrmSuchdiensteAuswahl::TfrmSuchdiensteAuswahl(TDatenmodul& data, TRegistryEintraege& settings,
                                               Host host, QWidget* parent)
    : QWidget(parent)
    , TfrmSd(this)
    , m_data(data)
    , m_settings(settings)
    , m_host(std::move(host))
{
    setObjectName(QStringLiteral("TfrmSuchdiensteAuswahl"));
    // The model has to exist before createControls, which sets it on the grid.
    m_model = new ServiceTableModel(m_data, this);
    // Actions come first because the context menu is filled from them and the tool buttons take
    // their names and default actions from them.
    createActions();
    createControls();
    HelpSystem::setHelpContext(this, kHelpContext);

    connect(&m_data, &TDatenmodul::currentRowChanged, this, &TfrmSuchdiensteAuswahl::syncCurrentRow);
    // After a view reset the same row number may point to another record or lie out of range. The
    // grid selection and the command states are brought back in line.
    connect(&m_data, &TDatenmodul::viewReset, this, [this] {
        syncCurrentRow(m_data.currentRow());
        updateCommandStates();
    });
    // A tick changed by the user through the model shows the selection hint, once.
    connect(m_model, &ServiceTableModel::tickChangedByUser, this, [this] { showHintOnce(kHintSelect); });
    retranslate();
    // Initial sync, because the connections above only report later changes.
    syncCurrentRow(m_data.currentRow());
    updateCommandStates();
}

TfrmSuchdiensteAuswahl::~TfrmSuchdiensteAuswahl() = default;

// --- construction ----------------------------------------------------------------------------

void TfrmSuchdiensteAuswahl::createActions()
{
    // Each action is a child of this widget and forwards triggered to the given callable.
    const auto make = [this](const char* name, auto slot) {
        auto* action = new QAction(this);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    m_detailsCmd = make("SuchdiensteDetailsCmd", [this] { showDetails(); });
    m_statusSetCmd = make("SuchdiensteStatusSetzen", [this] { setStatus(true); });
    m_statusClearCmd = make("SuchdiensteStatusLoeschen", [this] { setStatus(false); });
    // The menu entries reuse the links: emitting clicked on a link does what a real click does.
    // RefreshLinks disables both links when there is no usable entry, so the entry then does
    // nothing.
    m_startPageCmd = make("SuchdiensteZurStartseiteCmd", [this] {
        if (m_startLink->isEnabled())
            Q_EMIT m_startLink->clicked();
    });
    m_submitPageCmd = make("SuchdiensteZurAnmeldeseiteCmd", [this] {
        if (m_submitLink->isEnabled())
            Q_EMIT m_submitLink->clicked();
    });
    m_selectAllCmd = make("SuchdiensteAlleAuswaehlenCmd", [this] { selectAll(); });
    m_checkVisibleCmd = make("AllesichtbareSuchdienstemarkieren1", [this] { selectAllInView(); });
    m_deselectAllCmd = make("SuchdiensteKeinenAuswaehlenCmd", [this] { deselectAll(); });
    m_deselectVisibleCmd = make("MarkierungbeisichtbarenSuchdienstenaufheben1", [this] { deselectAllInView(); });
    m_applyFilterCmd = make("SuchdiensteFilterCmd", [this] { applyFilter(); });
    m_saveCmd = make("SuchdiensteAuswahlSpeichernCmd", [this] { saveSelection(); });
    m_loadCmd = make("SuchdiensteAuswahlLadenCmd", [this] { loadSelection(); });
    // Help needs no member state, so this lambda captures nothing.
    m_helpCmd = make("SuchdiensteHilfeCmd", [] { HelpSystem::instance().showTopic(kHelpContext); });

    m_contextMenu = new QMenu(this);
    m_contextMenu->setObjectName(QStringLiteral("PopupMenuSuchdienste"));
    m_contextMenu->addAction(m_detailsCmd);
    m_contextMenu->addSeparator();
    m_contextMenu->addAction(m_statusSetCmd);
    m_contextMenu->addAction(m_statusClearCmd);
    m_contextMenu->addSeparator();
    m_contextMenu->addAction(m_startPageCmd);
    m_contextMenu->addAction(m_submitPageCmd);
    m_contextMenu->addSeparator();
    m_contextMenu->addAction(m_selectAllCmd);
    m_contextMenu->addAction(m_checkVisibleCmd);
    m_contextMenu->addAction(m_deselectAllCmd);
    m_contextMenu->addAction(m_deselectVisibleCmd);
}

void TfrmSuchdiensteAuswahl::createControls()
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);

    auto* pages = new QWidget(this);
    pages->setObjectName(QStringLiteral("PanelDetailSchaltflaechen"));
    auto* pageRow = new QHBoxLayout(pages);
    pageRow->setContentsMargins(0, 0, 0, 0);
    pageRow->setSpacing(10);
    m_gbAuswahl = new TGrafikButton(pages);
    m_gbAuswahl->setObjectName(QStringLiteral("GB_AutoAuswahl"));
    m_gbAnmeld = new TGrafikButton(pages);
    m_gbAnmeld->setObjectName(QStringLiteral("GB_AutoAnmeld"));
    for (TGrafikButton* b : {m_gbAuswahl, m_gbAnmeld}) {
        b->setFixedSize(150, 36);
        b->setCursor(Qt::PointingHandCursor);
        pageRow->addWidget(b);
    }
    pageRow->addStretch(1);
    // Page 1 is the selection page. Page 2 starts the submission and then falls back to page 1
    // (see SetPage).
    connect(m_gbAuswahl, &TGrafikButton::clicked, this, [this] { SetPage(1); });
    connect(m_gbAnmeld, &TGrafikButton::clicked, this, [this] { SetPage(2); });
    column->addWidget(pages);

    m_group = new QGroupBox(this);
    m_group->setObjectName(QStringLiteral("GroupBoxSuchdiensteAuswahl"));
    auto* groupColumn = new QVBoxLayout(m_group);
    groupColumn->setSpacing(6);

    auto* tools = new QHBoxLayout;
    tools->setSpacing(4);
    m_searchLabel = new QLabel(m_group);
    m_search = new QLineEdit(m_group);
    m_search->setObjectName(QStringLiteral("SearchEditSuchdienste"));
    m_search->setMinimumWidth(120);
    m_searchLabel->setBuddy(m_search);
    m_search->installEventFilter(this);
    connect(m_search, &QLineEdit::textEdited, this, &TfrmSuchdiensteAuswahl::searchEdited);
    tools->addWidget(m_searchLabel);
    tools->addWidget(m_search, 2);
    // m_nav holds first, prior, next and last in this order. updateNavigation and retranslate
    // index it by the same positions.
    const char* navNames[4] = {"sbFirst", "sbPrior", "sbNext", "sbLast"};
    const Qt::ArrowType arrows[4] = {Qt::UpArrow, Qt::LeftArrow, Qt::RightArrow, Qt::DownArrow};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QToolButton(m_group);
        b->setObjectName(QLatin1String(navNames[i]));
        b->setArrowType(arrows[i]);
        b->setAutoRaise(true);
        tools->addWidget(b);
        m_nav[i] = b;
    }
    // Each click moves the data module's record and then updates the button states right away for
    // the new position.
    connect(m_nav[0], &QToolButton::clicked, this, [this] { m_data.First(); updateNavigation(); });
    connect(m_nav[1], &QToolButton::clicked, this, [this] { m_data.Prior(); updateNavigation(); });
    connect(m_nav[2], &QToolButton::clicked, this, [this] { m_data.Next(); updateNavigation(); });
    connect(m_nav[3], &QToolButton::clicked, this, [this] { m_data.Last(); updateNavigation(); });
    m_sortLabel = new QLabel(m_group);
    m_sort = new QComboBox(m_group);
    m_sort->setObjectName(QStringLiteral("OvcDbIndexSelect1"));
    m_sortLabel->setBuddy(m_sort);
    m_sort->installEventFilter(this);
    // Each item's data holds the index name, so choosing an entry switches the data module's
    // order. The search field then becomes usable only under the name index.
    connect(m_sort, &QComboBox::activated, this, [this](int i) {
        m_data.setIndexName(m_sort->itemData(i).toString());
        updateSearchField();
        updateNavigation();
    });
    tools->addSpacing(8);
    tools->addWidget(m_sortLabel);
    tools->addWidget(m_sort, 1);
    m_onlySelection = new QCheckBox(m_group);
    m_onlySelection->setObjectName(QStringLiteral("CheckBoxNurAuswahl"));
    m_filter = new QCheckBox(m_group);
    m_filter->setObjectName(QStringLiteral("CheckBoxFilterAktivieren"));
    for (QCheckBox* box : {m_onlySelection, m_filter}) {
        box->installEventFilter(this);
        tools->addSpacing(6);
        tools->addWidget(box);
    }
    // Both boxes share switchClicked; the flag says which one was clicked.
    connect(m_onlySelection, &QCheckBox::clicked, this, [this] { switchClicked(true); });
    connect(m_filter, &QCheckBox::clicked, this, [this] { switchClicked(false); });
    groupColumn->addLayout(tools);

    m_grid = new QTableView(m_group);
    m_grid->setObjectName(QStringLiteral("DBTabelle"));
    m_grid->setModel(m_model);
    m_grid->horizontalHeader()->hide();
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->verticalHeader()->setDefaultSectionSize(20);
    m_grid->verticalHeader()->setMinimumSectionSize(20);
    m_grid->verticalHeader()->setFixedWidth(11);
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setWordWrap(false);
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    QPalette pal = m_grid->palette();
    pal.setColor(QPalette::Base, QColor::fromRgb(kGridColour));
    pal.setColor(QPalette::AlternateBase, QColor::fromRgb(kGridColour));
    pal.setColor(QPalette::Text, Qt::black);
    pal.setColor(QPalette::Highlight, Qt::white);
    pal.setColor(QPalette::HighlightedText, Qt::black);
    m_grid->setPalette(pal);
    // Start widths of the five columns. setLayoutColumns later widens the flag column to fill the
    // viewport.
    const int widths[5] = {220, 25, 30, 25, 115};
    for (int i = 0; i < 5; ++i)
        m_grid->setColumnWidth(i, widths[i]);
    // The viewport receives the mouse presses and resizes, and the view itself the focus and key
    // events. eventFilter tells them apart by the watched object.
    m_grid->viewport()->installEventFilter(this);
    m_grid->installEventFilter(this);
    // A right-click first makes the clicked row current, so the menu's commands and their enabled
    // state refer to that service. A click below the last row keeps the old current row.
    connect(m_grid, &QTableView::customContextMenuRequested, this, [this](const QPoint& pos) {
        const QModelIndex at = m_grid->indexAt(pos);
        if (at.isValid())
            m_data.setCurrentRow(at.row());
        updateCommandStates();
        m_contextMenu->popup(m_grid->viewport()->mapToGlobal(pos));
    });
    // A double-click on any column other than Ausgewaehlt toggles that row's tick.
    connect(m_grid, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid() && index.column() != ServiceTableModel::Ausgewaehlt)
            m_model->toggleTick(index.row());
    });
    // The grid drives the data module's current row. The comparison stops a loop with
    // syncCurrentRow, which sets the grid from the data module.
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid() && current.row() != m_data.currentRow())
                    m_data.setCurrentRow(current.row());
            });
    groupColumn->addWidget(m_grid, 1);

    m_gotoGroup = new QGroupBox(m_group);
    m_gotoGroup->setObjectName(QStringLiteral("GroupBoxGeheZu"));
    auto* links = new QVBoxLayout(m_gotoGroup);
    links->setSpacing(2);
    m_startLink = new TSdURL(m_gotoGroup);
    m_startLink->setObjectName(QStringLiteral("URLHyperlink1"));
    m_submitLink = new TSdURL(m_gotoGroup);
    m_submitLink->setObjectName(QStringLiteral("ManuellURLHyperlink"));
    for (TSdURL* link : {m_startLink, m_submitLink}) {
        auto* row = new QHBoxLayout;
        auto* arrow = new QLabel(QStringLiteral("\u25B6"), m_gotoGroup);
        arrow->setStyleSheet(QStringLiteral("color: #1d5fa6"));
        row->addWidget(arrow);
        row->addWidget(link, 1);
        links->addLayout(row);
    }
    groupColumn->addWidget(m_gotoGroup);
    column->addWidget(m_group, 1);

    m_toolBar = new QWidget(this);
    m_toolBar->setObjectName(QStringLiteral("ToolBarSuchdienste"));
    HelpSystem::setHelpContext(m_toolBar, kHelpContext);
    auto* toolRow = new QHBoxLayout(m_toolBar);
    toolRow->setContentsMargins(0, 0, 0, 0);
    toolRow->setSpacing(6);
    // The four actions fix both the order of the buttons in the row and their slots in
    // m_toolButtons.
    const QAction* toolActions[4] = {m_applyFilterCmd, m_saveCmd, m_loadCmd, m_helpCmd};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QToolButton(m_toolBar);
        // Each button's name is "btn" plus its action's name.
        b->setObjectName(QStringLiteral("btn") + toolActions[i]->objectName());
        b->setDefaultAction(const_cast<QAction*>(toolActions[i]));
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setMinimumWidth(90);
        toolRow->addWidget(b);
        m_toolButtons[i] = b;
    }
    toolRow->addStretch(1);
    column->addWidget(m_toolBar);
    // Called once here. After that, every resize of the grid's viewport calls it again through
    // eventFilter.
    setLayoutColumns();
}

void TfrmSuchdiensteAuswahl::setLayoutColumns()
{
    // Viewport width minus 415, the total of the five start widths, with a floor of 25. A
    // 600-pixel viewport gives 185; a 400-pixel one gives 25.
    m_grid->setColumnWidth(ServiceTableModel::CodeFuerFlagge,
                           qMax(25, m_grid->viewport()->width() - 415));
}

void TfrmSuchdiensteAuswahl::retranslate()
{
    m_gbAuswahl->setToolTip(tr("Select search services to submit your website.", "IDS_HintAuswahl"));
    m_gbAnmeld->setToolTip(tr("Click here to start submission.", "IDS_HintAnmelden"));
    m_searchLabel->setText(tr("S&earch:", "IDS_Suchen"));
    m_sortLabel->setText(tr("So&rt:", "IDS_Sortieren"));
    m_onlySelection->setText(tr("&Selection", "IDS_ChkAuswahl"));
    m_onlySelection->setToolTip(tr("Show only selected search services", "IDS_HintChkAuswahl"));
    m_filter->setText(tr("F&ilter", "IDS_ChkFilter"));
    m_filter->setToolTip(tr("Activate/deactivate filter", "IDS_HintChkFilter"));
    m_grid->setToolTip(tr("Activate check box to select search service", "IDS_HintGrid"));
    m_gotoGroup->setTitle(tr("Go to", "IDS_GeheZu"));
    for (TSdURL* link : {m_startLink, m_submitLink})
        link->setToolTip(tr("Click here to open browser", "IDS_HintLink"));
    const QString navTips[4] = {tr("First search service", "IDS_Erster"),
                                tr("Previous search service", "IDS_Vorheriger"),
                                tr("Next search service", "IDS_Naechster"),
                                tr("Last search service", "IDS_Letzter")};
    for (int i = 0; i < 4; ++i)
        m_nav[i]->setToolTip(navTips[i]);

    m_detailsCmd->setText(tr("Details of selected search service", "IDS_MnuDetails"));
    m_statusSetCmd->setText(tr("Flag as \"submitted\"", "IDS_MnuStatusSetzen"));
    m_statusClearCmd->setText(tr("Delete \"submitted\" flag", "IDS_MnuStatusLoeschen"));
    m_startPageCmd->setText(tr("Go to homepage of this search service", "IDS_MnuStartseite"));
    m_submitPageCmd->setText(tr("Go to \"Submission Page\" of this search service", "IDS_MnuAnmeldeseite"));
    m_selectAllCmd->setText(tr("Select all s&earch services", "IDS_MnuAlleAuswaehlen"));
    m_checkVisibleCmd->setText(tr("Check all visible", "IDS_MnuSichtbareMarkieren"));
    m_deselectAllCmd->setText(tr("U&ndo all selections", "IDS_MnuKeinenAuswaehlen"));
    m_deselectVisibleCmd->setText(tr("Deselect visible search services", "IDS_MnuSichtbareAufheben"));
    m_applyFilterCmd->setText(tr("&Apply filter", "IDS_BtnFilter"));
    m_saveCmd->setText(tr("Sa&ve selection", "IDS_BtnSpeichern"));
    m_loadCmd->setText(tr("L&oad selection", "IDS_BtnLaden"));
    m_helpCmd->setText(tr("&Help", "IDS_BtnHilfe"));
    // While m_kind is zero the group title is left as it is. Afterwards kind 1 reads automatic and
    // any other kind reads manual.
    if (m_kind)
        m_group->setTitle(m_kind == 1 ? tr("Automatic submission", "IDS_Automatisch")
                                      : tr("Manual submission", "IDS_Manuell"));
    // The page pictures and sort labels hold translated text too, so they are redrawn.
    // RefreshLinks redoes the link captions and tooltips.
    LoadLanguageGraphics();
    RefreshLinks();
}

void TfrmSuchdiensteAuswahl::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void TfrmSuchdiensteAuswahl::LoadLanguageGraphics()
{
    const QString select = tr("Select", "IDS_SeiteAuswahl");
    const QString submit = tr("Submit", "IDS_SeiteAnmelden");
    m_gbAuswahl->setPicNormal(pagePicture(select, false));
    m_gbAuswahl->setPicMouseOver(pagePicture(select, true));
    m_gbAuswahl->setPicPressed(pagePicture(select, true));
    m_gbAnmeld->setPicNormal(pagePicture(submit, false));
    m_gbAnmeld->setPicMouseOver(pagePicture(submit, true));
    m_gbAnmeld->setPicPressed(pagePicture(submit, true));
    fillSortBox();
}

void TfrmSuchdiensteAuswahl::fillSortBox()
{
    // Labels pair with the data module's index names by position. Only the first six names get an
    // entry, and fewer names give fewer entries.
    const QStringList names = TDatenmodul::indexNames();
    const QString labels[6] = {tr("(Default)", "IDS_IdxStandard"), tr("Not sorted", "IDS_IdxNr"),
                               tr("Name", "IDS_IdxName"), tr("Ranking", "IDS_IdxBewertung"),
                               tr("Category", "IDS_IdxKategorie"), tr("Country", "IDS_IdxLand")};
    // The combo box sends no signals while it is cleared and refilled.
    const QSignalBlocker block(m_sort);
    m_sort->clear();
    for (int i = 0; i < names.size() && i < 6; ++i)
        m_sort->addItem(labels[i], names[i]);
    // Position of the active index name, or of the first name when none is set.
    const int current = names.indexOf(m_data.indexName().isEmpty() ? names.first() : m_data.indexName());
    // The entry whose stored name matches the active index, ignoring case, becomes current.
    for (int i = 0; i < m_sort->count(); ++i) {
        if (m_sort->itemData(i).toString().compare(m_data.indexName(), Qt::CaseInsensitive) == 0)
            m_sort->setCurrentIndex(i);
    }
    // With no index name set, the first name's entry is chosen. qMax turns a -1 from indexOf into
    // 0.
    if (m_data.indexName().isEmpty())
        m_sort->setCurrentIndex(qMax(0, current));
}

// --- kind, page and counters -------------------------------------------------------------------

void TfrmSuchdiensteAuswahl::SetSubmissionKind(bool automatic)
{
    // Automatic is kind 1 and manual is kind 2. An unchanged kind does nothing, so the page and
    // view are not reset.
    const int kind = automatic ? 1 : 2;
    if (kind != m_kind)
        ShowKind(kind);
}

void TfrmSuchdiensteAuswahl::ShowKind(int kind)
{
    // Switching kind always goes back to the selection page. If the data module rejects the mode,
    // the error is shown and the search field and counters are still refreshed.
    m_kind = kind;
    m_page = 1;
    m_gbAuswahl->setSelected(true);
    m_gbAnmeld->setSelected(false);
    m_group->setTitle(kind == 1 ? tr("Automatic submission", "IDS_Automatisch")
                                : tr("Manual submission", "IDS_Manuell"));
    try {
        m_data.SetSubmissionMode(kind);
    } catch (const SdError& e) {
        Platform::messages().error(e.text());
    }
    updateSearchField();
    RefreshCounters();
}

void TfrmSuchdiensteAuswahl::SetPage(int page)
{
    m_gbAuswahl->setSelected(page == 1);
    m_gbAnmeld->setSelected(page == 2);
    m_page = page;
    if (page == 2) {
        // The submission call may delete this widget. The guard makes sure no member is touched
        // afterwards.
        QPointer<TfrmSuchdiensteAuswahl> self(this);
        if (m_submissionStart) {
            // Kind 2 starts manual submission and any other kind automatic. With no submission
            // start set, nothing is submitted, yet the page still returns to 1.
            if (m_kind == 2)
                m_submissionStart->submitManual();
            else
                m_submissionStart->submitAutomatic();
        }
        if (!self)
            return;
        // Every submit command ends on the first page.
        m_page = 1;
        m_gbAuswahl->setSelected(true);
        m_gbAnmeld->setSelected(false);
        RefreshCounters();
    }
}

void TfrmSuchdiensteAuswahl::RefreshCounters()
{
    // The check boxes are set from the data module's flags, so they also follow view changes made
    // elsewhere or refused by the module.
    m_onlySelection->setChecked(m_data.ViewFlags() & TDatenmodul::OnlyTicked);
    m_filter->setChecked(m_data.ViewFlags() & TDatenmodul::UserFilter);
    // Status panel 0 shows the number of rows in the current view.
    statusText(0, tr("No.", "IDS_500") + QLatin1Char(' ') + QString::number(m_data.rowCount()));
    updateNavigation();
    updateCommandStates();
}

void TfrmSuchdiensteAuswahl::updateNavigation()
{
    const bool any = m_data.rowCount() > 0;
    // First and prior need a position after the start; next and last need one before the end. All
    // four are off for an empty view.
    m_nav[0]->setEnabled(any && !m_data.isBof());
    m_nav[1]->setEnabled(any && !m_data.isBof());
    m_nav[2]->setEnabled(any && !m_data.isEof());
    m_nav[3]->setEnabled(any && !m_data.isEof());
}

void TfrmSuchdiensteAuswahl::updateCommandStates()
{
    const bool any = m_data.rowCount() > 0;
    // These commands act on the current service, so they need at least one row.
    for (QAction* a : {m_detailsCmd, m_statusSetCmd, m_statusClearCmd, m_startPageCmd, m_submitPageCmd})
        a->setEnabled(any);
}

void TfrmSuchdiensteAuswahl::syncCurrentRow(int row)
{
    // Rows out of range, such as -1 for an empty view, skip the grid update, but the links and
    // navigation are still refreshed.
    if (row >= 0 && row < m_model->rowCount()) {
        const QModelIndex target = m_model->index(row, 0);
        // The index is set only when it differs, which avoids another round through the grid's
        // currentRowChanged handler.
        if (m_grid->currentIndex().row() != row) {
            m_grid->selectionModel()->setCurrentIndex(
                target, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        }
        // Scrolls even when the row was already current, so a row moved to by the data module
        // comes into sight.
        m_grid->scrollTo(target);
    }
    RefreshLinks();
    updateNavigation();
}

void TfrmSuchdiensteAuswahl::RefreshLinks()
{
    const TServiceRecord* r = m_data.isOpen() ? m_data.currentRecord() : nullptr;
    const QString name = r ? r->text(F::Name) : QString();
    const QString url = r ? r->text(F::URL) : QString();
    const QString manual = r ? r->text(F::ManuellURL) : QString();
    // The links are enabled only when the current service has a name and both URLs. Otherwise both
    // show the no-entry text and are disabled.
    if (!name.isEmpty() && !url.isEmpty() && !manual.isEmpty()) {
        const QFontMetrics fm(m_startLink->font());
        QString start = tr("Go to start page of %1", "IDS_LinkStart").arg(name);
        // A caption wider than kLinkWidth in the link's font is replaced by generic text without
        // the name.
        if (fm.horizontalAdvance(start) > kLinkWidth)
            start = tr("Go to start page of selected search service", "IDS_LinkStartKurz");
        QString submit = tr("Go to submission at %1", "IDS_LinkAnmeldung").arg(name);
        if (fm.horizontalAdvance(submit) > kLinkWidth)
            submit = tr("Go to submission page of selected search service", "IDS_LinkAnmeldungKurz");
        m_startLink->setCaption(start);
        m_startLink->setUrl(url);
        m_submitLink->setCaption(submit);
        m_submitLink->setUrl(manual);
        const QString tip = tr("Click here to open %1 in browser", "IDS_HintLinkName").arg(name);
        m_startLink->setToolTip(tip);
        m_submitLink->setToolTip(tip);
        m_startLink->setEnabled(true);
        m_submitLink->setEnabled(true);
    } else {
        for (TSdURL* link : {m_startLink, m_submitLink}) {
            link->setCaption(tr("No entry selected/available", "IDS_KeinEintrag"));
            link->setUrl(QString());
            link->setEnabled(false);
        }
    }
}

// --- switches and search -----------------------------------------------------------------------

void TfrmSuchdiensteAuswahl::switchClicked(bool selectionBox)
{
    if (selectionBox) {
        // The first click after start only marks the box as used.
        if (m_selectionBoxUsed)
            showHintOnce(kHintSelectionBox);
        m_selectionBoxUsed = true;
    } else {
        showHintOnce(kHintFilterBox);
        // Switching the filter on with no expression only informs the user. The flag is still
        // passed on below, and the counters then show the module's real state.
        if (m_filter->isChecked() && m_data.UserFilterExpression().isEmpty())
            Platform::messages().information(
                tr("You have not defined a filter. Feature is not available. No changes have been "
                   "made to the displayed search services list.",
                   "IDS_KeinFilter")
                + QLatin1Char('\r') + tr("Click 'Apply filter' to define a filter!", "IDS_FilterDefinieren"));
    }
    // The flags are built from both boxes, not just the clicked one, so they match what the user
    // sees.
    int flags = 0;
    if (m_onlySelection->isChecked())
        flags |= TDatenmodul::OnlyTicked;
    if (m_filter->isChecked())
        flags |= TDatenmodul::UserFilter;
    try {
        m_data.SetViewFlags(flags);
    } catch (const SdError& e) {
        Platform::messages().error(e.text());
    }
    // The sort box and counters are refreshed even after a failed SetViewFlags, so the boxes
    // return to the module's actual flags.
    fillSortBox();
    RefreshCounters();
}

void TfrmSuchdiensteAuswahl::updateSearchField()
{
    // Searching works only under the name index. Under any other order the field is read-only and
    // painted in the button colour.
    const bool byName = m_data.indexName().compare(TDatenmodul::nameIndex(), Qt::CaseInsensitive) == 0;
    m_search->setReadOnly(!byName);
    QPalette pal = m_search->palette();
    pal.setColor(QPalette::Base, byName ? palette().color(QPalette::Base) : palette().color(QPalette::Button));
    m_search->setPalette(pal);
}

bool TfrmSuchdiensteAuswahl::searchKey(QKeyEvent* event)
{
    // A key counts as typing when its text starts with a printable character. Arrows, Tab and
    // similar keys are not typing.
    const bool typed = !event->text().isEmpty() && event->text().at(0).isPrint();
    const bool byName = m_data.indexName().compare(TDatenmodul::nameIndex(), Qt::CaseInsensitive) == 0;
    // Returning true swallows the key. With no rows every key is swallowed; under another order
    // only typed keys are.
    if (m_data.rowCount() == 0) {
        if (typed)
            Platform::messages().information(
                tr("Search cannot be performed if display is empty.", "IDS_SucheLeer"));
        return true;
    }
    if (!byName && typed) {
        Platform::messages().information(
            tr("Select sorting order by 'Name' to enable this field.", "IDS_SucheNurName"));
        return true;
    }
    return false;
}

void TfrmSuchdiensteAuswahl::searchEdited(const QString& text)
{
    // Editing shows the search hint, once.
    showHintOnce(kHintSearch);
    if (text.isEmpty() || m_data.rowCount() == 0)
        return;
    // The view is in name order: the first name that begins with the text.
    int low = 0;
    int high = m_data.rowCount();
    // Lower-bound search that ignores case: low ends at the first row whose name is not less than
    // the text. Names Alpha, Beta, Gamma with text "b" give 1 (Beta). Text "z" gives 3, which is
    // out of range, so the current row stays.
    while (low < high) {
        const int mid = (low + high) / 2;
        if (m_data.viewRecord(mid).text(F::Name).compare(text, Qt::CaseInsensitive) < 0)
            low = mid + 1;
        else
            high = mid;
    }
    if (low < m_data.rowCount())
        m_data.setCurrentRow(low);
}

bool TfrmSuchdiensteAuswahl::eventFilter(QObject* watched, QEvent* event)
{
    // The search field's key presses are checked before the line edit sees them.
    if (watched == m_search && event->type() == QEvent::KeyPress) {
        if (searchKey(static_cast<QKeyEvent*>(event)))
            return true;
    } else if (watched == m_search && event->type() == QEvent::MouseButtonPress) {
        showHintOnce(kHintSearch);
    } else if (event->type() == QEvent::FocusIn) {
        if (watched == m_search)
            describe(tr("If you have selected sorting by 'Name', you can search the database for a "
                        "specific search service.", "IDS_InfoSuchen"));
        else if (watched == m_sort)
            describe(tr("Select sorting order for the display of search services.", "IDS_InfoSortieren"));
        else if (watched == m_onlySelection)
            describe(tr("Check this box to display only the search services that you have selected.",
                        "IDS_InfoAuswahl"));
        else if (watched == m_filter)
            describe(tr("Check this box to display the search services that match filter criteria.",
                        "IDS_InfoFilter"));
    } else if (watched == m_grid->viewport() && event->type() == QEvent::MouseButtonPress) {
        // A click in the grid shows the context-menu hint once, only while the data is open.
        if (m_data.isOpen())
            showHintOnce(kHintContextMenu);
    } else if (watched == m_grid && event->type() == QEvent::FocusOut) {
        // The links are refreshed whenever the grid loses focus.
        RefreshLinks();
    } else if (watched == m_grid && event->type() == QEvent::KeyPress && m_data.isOpen()) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool ctrl = key->modifiers() & Qt::ControlModifier;
        // F1 is taken here and opens this page's help topic.
        if (key->key() == Qt::Key_F1) {
            HelpSystem::instance().showTopic(kHelpContext);
            return true;
        }
        if (ctrl && (key->key() == Qt::Key_End || key->key() == Qt::Key_Right)) {
            m_data.First();
            return true;
        }
        if (!ctrl && (key->key() == Qt::Key_End || key->key() == Qt::Key_Right)) {
            m_data.Next();
            return true;
        }
        // Space toggles the current row's tick, just as a double-click does.
        if (key->key() == Qt::Key_Space && m_data.rowCount() > 0) {
            m_model->toggleTick(m_data.currentRow());
            return true;
        }
    } else if (watched == m_grid->viewport() && event->type() == QEvent::Resize) {
        setLayoutColumns();
    }
    // Unhandled events go on to the watched object.
    return QWidget::eventFilter(watched, event);
}

// --- commands --------------------------------------------------------------------------------------

void TfrmSuchdiensteAuswahl::showHintOnce(int kind)
{
    // A hint is shown only if this widget has not shown it yet and the settings still enable it.
    if (m_hintsShown.contains(kind) || !m_settings.hint(kind))
        return;
    m_hintsShown << kind;
    TfrmDetailErklaerung::showHint(kind, m_settings, window());
}

// Shows the wait indicator around operation. On an SdError it hides the indicator before the error
// box and refreshes the counters. On success it repaints the grid so the changed ticks show.
void TfrmSuchdiensteAuswahl::runTickCommand(const std::function<void()>& operation, bool hint)
{
    if (hint)
        showHintOnce(kHintSelect);
    WaitIndicator& wait = Platform::waitIndicator();
    wait.showWait(tr("Please wait ...", "IDS_Bitte"),
                  tr("Resorting table, please wait ...", "IDS_Sortieren2"), false, false);
    try {
        operation();
    } catch (const SdError& e) {
        wait.hideWait();
        Platform::messages().error(e.text());
        RefreshCounters();
        return;
    }
    m_grid->viewport()->update();
    RefreshCounters();
    wait.hideWait();
}

void TfrmSuchdiensteAuswahl::selectAll()
{
    // Ticking shows the selection hint first; unticking does not.
    runTickCommand([this] { m_data.SelectAll(); }, true);
}

void TfrmSuchdiensteAuswahl::deselectAll()
{
    runTickCommand([this] { m_data.DeselectAll(); }, false);
}

void TfrmSuchdiensteAuswahl::selectAllInView()
{
    runTickCommand([this] { m_data.SelectAllInView(); }, true);
}

void TfrmSuchdiensteAuswahl::deselectAllInView()
{
    runTickCommand([this] { m_data.DeselectAllInView(); }, false);
}

void TfrmSuchdiensteAuswahl::saveSelection()
{
    // The page goes back to selection before the file dialog opens.
    SetPage(1);
    FileDialogs::Options options;
    options.title = tr("Save search service selection", "IDS_AuswahlSpeichern");
    options.filter = tr("Search Service Selection Files|*.suc|All Files|*.*", "IDS_FilterSuc");
    options.defaultSuffix = QStringLiteral("suc");
    options.confirmOverwrite = true;
    const QString path = Platform::fileDialogs().saveFile(options);
    if (path.isEmpty())
        return;
    WaitIndicator& wait = Platform::waitIndicator();
    wait.showWait(tr("Please wait ...", "IDS_Bitte"), tr("Saving data, please wait ...", "IDS_Speichern"),
                  false, false);
    try {
        // A pending edit is posted first so the saved ticks include it. If posting fails, nothing
        // is written.
        m_data.PostPendingEdit();
    } catch (const SdError& e) {
        wait.hideWait();
        Platform::messages().error(e.text());
        return;
    }
    // The block is built from the table in table order; the view itself is not touched.
    const SelectionFiles::SaveResult result = SelectionFiles::save(m_data, path);
    wait.hideWait();
    const QString full = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    // On failure the message shows the full native path and the writer's error text, and no status
    // text is set.
    if (!result.written) {
        Platform::messages().error(tr("The selection could not be saved to %1:", "IDS_AuswahlNichtGespeichert")
                                       .arg(full)
                                   + QLatin1Char('\r') + result.error);
        return;
    }
    statusText(1, tr("File %1 has been saved.", "IDS_Gespeichert").arg(full));
    // A file holds SelectionBlock::kEntries services at most. dropped is the number of services
    // beyond that, and any loss is warned about after the success message.
    if (result.dropped > 0)
        Platform::messages().warning(
            tr("A selection file holds the first %1 search services only. The ticks of the "
               "other %2 search services have not been saved.",
               "IDS_Nur700")
                .arg(SelectionBlock::kEntries)
                .arg(result.dropped));
}

void TfrmSuchdiensteAuswahl::loadSelection()
{
    SetPage(1);
    FileDialogs::Options options;
    options.title = tr("Load search service selection", "IDS_AuswahlLaden");
    options.filter = tr("Search Service selection Files|*.suc|All Files|*.*", "IDS_FilterSucLaden");
    options.defaultSuffix = QStringLiteral("suc");
    options.mustExist = true;
    const QString path = Platform::fileDialogs().openFile(options);
    // A cancelled dialog only updates navigation.
    if (path.isEmpty()) {
        updateNavigation();
        return;
    }
    WaitIndicator& wait = Platform::waitIndicator();
    wait.showWait(tr("Please wait ...", "IDS_Bitte"), tr("Loading file, please wait ...", "IDS_Laden"),
                  false, false);
    try {
        m_data.PostPendingEdit();
        SelectionBlock block;
        qint64 size = 0;
        // read has three outcomes, and only Loaded applies the block to the ticks. A file of any
        // size other than SelectionBlock::kSize is refused before anything changes.
        switch (SelectionFiles::read(path, &block, &size)) {
        case SelectionFiles::LoadStatus::NotFound:
            wait.hideWait();
            Platform::messages().warning(tr("File not found!", "IDS_DateiNichtGefunden"));
            break;
        case SelectionFiles::LoadStatus::WrongSize:
            wait.hideWait();
            Platform::messages().error(
                tr("%1 is not a search service selection: such a file holds exactly %2 bytes, "
                   "this one %3. No selection has been changed.",
                   "IDS_KeineAuswahlDatei")
                    .arg(QDir::toNativeSeparators(path))
                    .arg(SelectionBlock::kSize)
                    .arg(size));
            break;
        case SelectionFiles::LoadStatus::Loaded:
            // If ApplySelection returns false, an internal error with its code is shown.
            if (!m_data.ApplySelection(block)) {
                wait.hideWait();
                Platform::messages().error(internalError("yaa09"));
            }
            break;
        }
    } catch (const SdError& e) {
        wait.hideWait();
        Platform::messages().error(e.text());
    }
    // Links and counters are refreshed whatever the outcome. The last hideWait covers the paths
    // that did not hide the indicator earlier.
    RefreshLinks();
    RefreshCounters();
    wait.hideWait();
}

void TfrmSuchdiensteAuswahl::applyFilter()
{
    // Mode, flags and expression are saved first because the filter dialog gets the data module
    // itself, and Cancel restores them.
    const int mode = m_data.SubmissionMode();
    const int flags = m_data.ViewFlags();
    const QString expression = m_data.UserFilterExpression();
    SetPage(1);
    QPointer<TfrmSuchdiensteAuswahl> self(this);
    int result = QDialog::Rejected;
    {
        TfrmFilterDlg dialog(m_data, m_settings, language(), window());
        if (m_host.describe)
            connect(&dialog, &TfrmFilterDlg::describe, this, [this](const QString& t) { describe(t); });
        result = dialog.exec();
    }
    if (!self)
        return;
    try {
        if (result == QDialog::Accepted) {
            // On OK the current kind (or 1 while none is set) is applied and the user filter is
            // switched on, keeping the other flags.
            m_data.SetSubmissionMode(m_kind ? m_kind : 1);
            m_data.SetViewFlags(m_data.ViewFlags() | TDatenmodul::UserFilter);
        } else {
            m_data.setUserFilterExpression(expression);
            m_data.SetSubmissionMode(mode);
            m_data.SetViewFlags(flags);
        }
    } catch (const SdError& e) {
        Platform::messages().error(e.text());
    }
    RefreshLinks();
    RefreshCounters();
}

void TfrmSuchdiensteAuswahl::showDetails()
{
    // Without a current record no dialog opens.
    const TServiceRecord* r = m_data.currentRecord();
    if (!r)
        return;
    TfrmDetailsZumSuchdienst dialog(window());
    dialog.showRecord(*r, language(), m_data.locale());
    describe(tr("View details of selected search service.", "IDS_InfoDetails"));
    dialog.exec();
}

void TfrmSuchdiensteAuswahl::setStatus(bool set)
{
    if (!m_data.currentRecord())
        return;
    // The project is null when the host gives no callback. The status dialog then does not mark a
    // project as changed.
    TSdProjectData* project = m_host.project ? m_host.project() : nullptr;
    // set opens the dialog with Change preset, otherwise with Delete.
    TfrmStatusSetzen dialog(m_data, project, set ? TfrmStatusSetzen::Change : TfrmStatusSetzen::Delete,
                            window());
    describe(tr("In this dialog box, you can set the submission status to \"submitted\" or "
                "\"unsubmitted\".", "IDS_InfoStatus"));
    dialog.exec();
}

void TfrmSuchdiensteAuswahl::statusText(int panel, const QString& text)
{
    // Status text is dropped when the host gives no callback.
    if (m_host.statusText)
        m_host.statusText(panel, text);
}

void TfrmSuchdiensteAuswahl::describe(const QString& text)
{
    // The same applies to descriptions.
    if (m_host.describe)
        m_host.describe(text);
}

int TfrmSuchdiensteAuswahl::language() const
{
    // Without a host callback the language is 1.
    return m_host.language ? m_host.language() : 1;
}
