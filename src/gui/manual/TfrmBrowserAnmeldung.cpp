/*
 * Runs the submission assistant window. It shows a list of search services, an embedded browser
 * page and fifteen detail buttons whose values come from the project. Each command resolves the
 * selected list entry to its service record through the data module and checks that the shown page
 * is that service's page. It then talks to the page through scripts, and evaluate waits for their
 * answers in a nested event loop. While waitForPage waits for a load, new commands are queued with
 * their entry and replayed once the outermost CommandScope ends. Filling tries the stored field
 * pairs first and falls back to form recognition, whose result in m_recognised later feeds
 * clearing, submitting and rememberForm.
 */
#include "gui/manual/TfrmBrowserAnmeldung.h"

#include "core/manual/FormFill.h"
#include "core/manual/FormScripts.h"
#include "core/manual/ManualUrl.h"
#include "core/platform/FileDialogs.h"
#include "core/platform/Platform.h"
#include "core/platform/SdError.h"
#include "core/platform/WindowChoices.h"
#include "core/project/TSdProjectData.h"
#include "core/services/TDatenmodul.h"
#include "core/settings/TRegistryEintraege.h"
#include "gui/app/HelpSystem.h"
#include "gui/manual/TDragDropSpeedbutton.h"
#include "gui/manual/WebEngineModule.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSplitter>
#include <QStatusTipEvent>
#include <QStyle>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <memory>
#include <optional>

using State = ManualSession::State;
using D = TProjektDetails::Field;

namespace {

// Upper bound for one script answer in evaluate. A page that has not answered by then leaves the
// command with ok set to false.
constexpr int kScriptTimeoutMs = 10000;
// After a form was sent: how long to wait for the browser to start loading the answer
// before taking the page as it is.
constexpr int kSubmitStartGraceMs = 3000;

// The fifteen detail buttons: tag order.
constexpr D kDetailFields[15]
    = { D::Title,     D::URL,      D::DescriptionShort, D::DescriptionLong, D::AKeywords,
        D::Firstname, D::Lastname, D::WebmasterEmail,   D::GeneralEmail,    D::Company,
        D::Postcode,  D::City,     D::Address,          D::phone,           D::Fax };

// Keys in the window's choices file that hold the "do not ask again" answers of deleteSelected and
// clearForm.
const char* const kRememberDelete = "RememberDelete";
const char* const kRememberClearForm = "RememberClearForm";

// Paints a 32 by 32 icon on a transparent background with antialiasing. The callback draws in a
// fixed coordinate range of 0 to 32.
QIcon paintIcon(const std::function<void(QPainter&)>& paint)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    paint(p);
    return QIcon(pixmap);
}

} // namespace

// The icons are painted once, on the first call, and indexed by the numeric value of the state.
// The array order therefore has to follow the order of ManualSession::State's values. The first
// slot, an empty icon, is the state that shows no mark.
QIcon TfrmBrowserAnmeldung::stateIcon(State state)
{
    static const QIcon icons[] = {
        QIcon(),
        // open: a blue circle
        paintIcon([](QPainter& p) {
            p.setPen(QPen(QColor(0x1d, 0x5f, 0xa6), 3));
            p.setBrush(QColor(0xd6, 0xe6, 0xf7));
            p.drawEllipse(QRectF(5, 5, 22, 22));
        }),
        // submitted: a green tick
        paintIcon([](QPainter& p) {
            p.setPen(QPen(QColor(0x1e, 0x8c, 0x2e), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            QPainterPath path;
            path.moveTo(6, 17);
            path.lineTo(13, 25);
            path.lineTo(26, 7);
            p.drawPath(path);
        }),
        // not found: a grey question mark
        paintIcon([](QPainter& p) {
            p.setPen(QPen(QColor(0x70, 0x70, 0x70), 3));
            p.setBrush(QColor(0xe8, 0xe8, 0xe8));
            p.drawEllipse(QRectF(4, 4, 24, 24));
            QFont f = p.font();
            f.setPixelSize(20);
            f.setBold(true);
            p.setFont(f);
            p.drawText(QRectF(4, 4, 24, 24), Qt::AlignCenter, QStringLiteral("?"));
        }),
        // failed: a red cross
        paintIcon([](QPainter& p) {
            p.setPen(QPen(QColor(0xc6, 0x28, 0x28), 5, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(8, 8), QPointF(24, 24));
            p.drawLine(QPointF(24, 8), QPointF(8, 24));
        }),
    };
    return icons[int(state)];
}

// The window is built in a fixed order. Actions come first because createControls puts them into
// the menus and toolbar. Then come the texts, the enabled states and the submitted count, which
// all need the controls to exist.
TfrmBrowserAnmeldung::TfrmBrowserAnmeldung(TDatenmodul& data, TRegistryEintraege& settings,
                                           QWidget* parent)
    : QDialog(parent)
    , TfrmSd(this)
    , m_data(data)
    , m_settings(settings)
{
    setObjectName(QStringLiteral("TfrmBrowserAnmeldung"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setMinimumSize(600, 400);
    resize(1100, 760);
    HelpSystem::setHelpContext(this, kHelpContext);
    // The setting is in seconds. Zero or a negative value keeps the member's initial page timeout,
    // while 30, for example, gives 30000 ms.
    if (settings.timeOut > 0)
        m_pageTimeoutMs = settings.timeOut * 1000;
    // This question is shared by deleteSelected and clearForm. dontAsk goes in as the check box's
    // initial state and comes back as the state the user left. Only Yes counts as agreement; any
    // other answer is No.
    m_dontAsk = [this](const QString& text, bool& dontAsk) {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Sendora!"), text,
                        QMessageBox::Yes | QMessageBox::No, this);
        box.setTextFormat(Qt::PlainText);
        auto* check = new QCheckBox(tr("&Do not show this message again", "IDS_DontAsk"), &box);
        check->setChecked(dontAsk);
        box.setCheckBox(check);
        const int answer = box.exec();
        dontAsk = check->isChecked();
        return answer == QMessageBox::Yes ? Messages::Result::Yes : Messages::Result::No;
    };
    createActions();
    createControls();
    retranslate();
    updateCommandStates();
    updateSubmittedCount();
    // Edit keys of text inputs and of the page must reach them, not the window's commands.
    qApp->installEventFilter(this);
}

// The application-wide filter is removed first, so no event reaches this object while it is being
// torn down.
TfrmBrowserAnmeldung::~TfrmBrowserAnmeldung()
{
    qApp->removeEventFilter(this);
    // The browser goes first: nothing it reports may reach a window half destroyed.
    if (m_page)
        m_page->setEvents({});
    // The browser view is deleted here, explicitly, before the base class destructors delete the
    // remaining children.
    delete m_view;
}

void TfrmBrowserAnmeldung::createActions()
{
    // Each action is owned by and added to the window, so its shortcut works anywhere in the
    // window and action() can find it by object name. SP_CustomBase stands for "no standard icon".
    auto make = [this](const char* name, QKeySequence key, QStyle::StandardPixmap icon) {
        auto* a = new QAction(this);
        a->setObjectName(QLatin1String(name));
        if (!key.isEmpty())
            a->setShortcut(key);
        if (icon != QStyle::SP_CustomBase)
            a->setIcon(style()->standardIcon(icon));
        addAction(a);
        return a;
    };
    m_aDeleteURL
        = make("aDeleteURL", QKeySequence(Qt::CTRL | Qt::Key_Delete), QStyle::SP_TrashIcon);
    m_aLoadList
        = make("aLoadList", QKeySequence(Qt::CTRL | Qt::Key_L), QStyle::SP_DialogOpenButton);
    m_aSaveList
        = make("aSaveList", QKeySequence(Qt::CTRL | Qt::Key_S), QStyle::SP_DialogSaveButton);
    m_aNavigate = make("aNavigate", QKeySequence(Qt::CTRL | Qt::Key_G), QStyle::SP_DirLinkIcon);
    m_aFillSelected = make("aFillSelected", QKeySequence(Qt::CTRL | Qt::Key_F),
                           QStyle::SP_FileDialogContentsView);
    m_aSubmit = make("aSubmit", QKeySequence(Qt::CTRL | Qt::Key_T), QStyle::SP_DialogApplyButton);
    // Ctrl+C, Ctrl+A and Ctrl+X are window commands here. eventFilter hands those same keys to
    // text inputs and the page instead, so copying, selecting and cutting text still work there.
    m_aClearForm
        = make("aClearForm", QKeySequence(Qt::CTRL | Qt::Key_C), QStyle::SP_DialogResetButton);
    m_aStatusSetzen
        = make("aStatusSetzen", QKeySequence(Qt::CTRL | Qt::Key_A), QStyle::SP_DialogYesButton);
    // No standard icon fits this command, so a drawn one is set just below.
    m_aRememberForm = make("aRememberForm", QKeySequence(Qt::CTRL | Qt::Key_R), QStyle::SP_CustomBase);
    // A form with a bookmark: this form is kept.
    m_aRememberForm->setIcon(paintIcon([](QPainter& p) {
        p.setPen(QPen(QColor(0x50, 0x50, 0x50), 2));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(5, 3, 20, 26));
        p.setPen(QPen(QColor(0x2e, 0x7d, 0x32), 2));
        for (int y : { 10, 16, 22 })
            p.drawLine(QPointF(9, y), QPointF(17, y));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xc6, 0x28, 0x28));
        QPainterPath ribbon;
        ribbon.moveTo(20, 1);
        ribbon.lineTo(28, 1);
        ribbon.lineTo(28, 15);
        ribbon.lineTo(24, 11);
        ribbon.lineTo(20, 15);
        ribbon.closeSubpath();
        p.drawPath(ribbon);
    }));
    // The list stepping commands have no shortcuts and are reached only through the toolbar.
    m_aFirst = make("aFirst", {}, QStyle::SP_MediaSkipBackward);
    m_aPrior = make("aPrior", {}, QStyle::SP_MediaSeekBackward);
    m_aNext = make("aNext", {}, QStyle::SP_MediaSeekForward);
    m_aLast = make("aLast", {}, QStyle::SP_MediaSkipForward);
    m_aExit = make("aExit", QKeySequence(Qt::CTRL | Qt::Key_X), QStyle::SP_CustomBase);
    m_aHelpContent = make("aHelpContent", QKeySequence(Qt::Key_F1), QStyle::SP_CustomBase);
    m_backAction = make("BackAction", {}, QStyle::SP_ArrowBack);
    m_forwardAction = make("ForwardAction", {}, QStyle::SP_ArrowForward);
    m_stopAction = make("StopAction", {}, QStyle::SP_BrowserStop);
    m_refreshAction = make("RefreshAction", {}, QStyle::SP_BrowserReload);

    connect(m_aDeleteURL, &QAction::triggered, this, &TfrmBrowserAnmeldung::deleteSelected);
    connect(m_aLoadList, &QAction::triggered, this, &TfrmBrowserAnmeldung::loadList);
    connect(m_aSaveList, &QAction::triggered, this, &TfrmBrowserAnmeldung::saveList);
    connect(m_aNavigate, &QAction::triggered, this, [this] { navigateSelected(); });
    connect(m_aFillSelected, &QAction::triggered, this, [this] { fillSelected(); });
    connect(m_aSubmit, &QAction::triggered, this, [this] { submitSelected(); });
    connect(m_aClearForm, &QAction::triggered, this, [this] { clearForm(); });
    connect(m_aStatusSetzen, &QAction::triggered, this, [this] { flagSelected(); });
    connect(m_aRememberForm, &QAction::triggered, this, [this] { rememberForm(); });
    // navigateStep reads -2 and 2 as first and last entry, and -1 and 1 as a single step.
    connect(m_aFirst, &QAction::triggered, this, [this] { navigateStep(-2); });
    connect(m_aPrior, &QAction::triggered, this, [this] { navigateStep(-1); });
    connect(m_aNext, &QAction::triggered, this, [this] { navigateStep(1); });
    connect(m_aLast, &QAction::triggered, this, [this] { navigateStep(2); });
    connect(m_aExit, &QAction::triggered, this, &QDialog::close);
    connect(m_aHelpContent, &QAction::triggered, this,
            [] { HelpSystem::instance().showTopic(kHelpContext); });
    connect(m_backAction, &QAction::triggered, this, [this] {
        if (m_page)
            m_page->back();
    });
    connect(m_forwardAction, &QAction::triggered, this, [this] {
        if (m_page)
            m_page->forward();
    });
    // Emitting pageWaitEnded(false) ends any running waitForPage loop at once as "not loaded",
    // even if the page itself reports nothing after being stopped. The stop also works with no
    // page, which simply ends a wait.
    connect(m_stopAction, &QAction::triggered, this, [this] {
        if (m_page)
            m_page->stop();
        resetProgress();
        Q_EMIT pageWaitEnded(false);
    });
    // Reloading goes through the address in the combo box and counts as not typed, so the address
    // list keeps its order.
    connect(m_refreshAction, &QAction::triggered, this,
            [this] { navigateTo(m_urls->currentText(), false); });
}

void TfrmBrowserAnmeldung::createControls()
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // The menus get their titles in retranslate. Their object names stay fixed so that they can be
    // found by name.
    m_menuBar = new QMenuBar(this);
    m_fileMenu = m_menuBar->addMenu(QString());
    m_fileMenu->setObjectName(QStringLiteral("mnuDatei"));
    m_fileMenu->addAction(m_aLoadList);
    m_fileMenu->addAction(m_aSaveList);
    m_fileMenu->addSeparator();
    m_fileMenu->addAction(m_aExit);
    m_urlsMenu = m_menuBar->addMenu(QString());
    m_urlsMenu->setObjectName(QStringLiteral("mnuURLs"));
    for (QAction* a : { m_aDeleteURL, m_aNavigate, m_aFillSelected, m_aSubmit, m_aClearForm })
        m_urlsMenu->addAction(a);
    m_urlsMenu->addSeparator();
    m_urlsMenu->addAction(m_aRememberForm);
    m_helpMenu = m_menuBar->addMenu(QString());
    m_helpMenu->setObjectName(QStringLiteral("mnuHilfe"));
    m_helpMenu->addAction(m_aHelpContent);
    column->setMenuBar(m_menuBar);

    m_toolBar = new QToolBar(this);
    m_toolBar->setObjectName(QStringLiteral("ToolBar1"));
    m_toolBar->setIconSize(QSize(20, 20));
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // The list commands are also in the menus: their buttons show only their icons.
    for (QAction* a : { m_aDeleteURL, m_aLoadList, m_aSaveList }) {
        m_toolBar->addAction(a);
        if (auto* b = qobject_cast<QToolButton*>(m_toolBar->widgetForAction(a)))
            b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    }
    m_toolBar->addSeparator();
    for (QAction* a : { m_aNavigate, m_aFillSelected, m_aSubmit, m_aClearForm })
        m_toolBar->addAction(a);
    m_toolBar->addAction(m_aRememberForm);
    if (auto* b = qobject_cast<QToolButton*>(m_toolBar->widgetForAction(m_aRememberForm)))
        b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_toolBar->addSeparator();
    for (QAction* a : { m_aFirst, m_aPrior, m_aNext, m_aLast }) {
        m_toolBar->addAction(a);
        if (auto* b = qobject_cast<QToolButton*>(m_toolBar->widgetForAction(a)))
            b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    }
    m_toolBar->addSeparator();
    m_toolBar->addAction(m_aStatusSetzen);
    column->addWidget(m_toolBar);

    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_splitter->setObjectName(QStringLiteral("Splitter1"));
    auto* listPanel = new QWidget(m_splitter);
    listPanel->setObjectName(QStringLiteral("pnlListe"));
    auto* listColumn = new QVBoxLayout(listPanel);
    listColumn->setContentsMargins(0, 0, 0, 0);
    listColumn->setSpacing(2);
    m_tvURLs = new QTreeWidget(listPanel);
    listColumn->addWidget(m_tvURLs, 1);
    m_showOnNavigate = new QCheckBox(listPanel);
    m_showOnNavigate->setObjectName(QStringLiteral("chkbShowOnNavigate"));
    // It starts checked, so the first showing of the window and each step through the list open
    // the service's page.
    m_showOnNavigate->setChecked(true);
    listColumn->addWidget(m_showOnNavigate);
    m_filledLabel = new QLabel(listPanel);
    m_filledLabel->setObjectName(QStringLiteral("lblFilled"));
    listColumn->addWidget(m_filledLabel);
    m_filledList = new QTreeWidget(listPanel);
    m_filledList->setObjectName(QStringLiteral("lvFilled"));
    m_filledList->setColumnCount(2);
    m_filledList->setRootIsDecorated(false);
    m_filledList->setUniformRowHeights(true);
    // This list only reports what was filled; nothing in it can be selected.
    m_filledList->setSelectionMode(QAbstractItemView::NoSelection);
    m_filledList->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_filledList->setMaximumHeight(170);
    m_filledLabel->setBuddy(m_filledList);
    listColumn->addWidget(m_filledList);
    m_tvURLs->setObjectName(QStringLiteral("tvURLs"));
    m_tvURLs->setHeaderHidden(true);
    m_tvURLs->setRootIsDecorated(false);
    m_tvURLs->setUniformRowHeights(true);
    m_tvURLs->setContextMenuPolicy(Qt::CustomContextMenu);
    // The commands' enabled states depend on the current row, so every change of the selection
    // recomputes them.
    connect(m_tvURLs, &QTreeWidget::currentItemChanged, this, [this] { updateCommandStates(); });
    connect(m_tvURLs, &QTreeWidget::itemDoubleClicked, this, [this] { navigateSelected(); });
    connect(m_tvURLs, &QWidget::customContextMenuRequested, this,
            &TfrmBrowserAnmeldung::showEntryMenu);
    m_entryMenu = new QMenu(this);
    m_entryMenu->setObjectName(QStringLiteral("PopupMenuEintrag"));

    auto* browserPanel = new QWidget(m_splitter);
    browserPanel->setObjectName(QStringLiteral("pnlBrowser"));
    auto* browserColumn = new QVBoxLayout(browserPanel);
    browserColumn->setContentsMargins(4, 2, 0, 0);
    browserColumn->setSpacing(2);
    auto* navigation = new QHBoxLayout;
    m_addressLabel = new QLabel(browserPanel);
    m_urls = new QComboBox(browserPanel);
    m_urls->setObjectName(QStringLiteral("URLs"));
    m_urls->setEditable(true);
    m_urls->setInsertPolicy(QComboBox::NoInsert);
    m_urls->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_addressLabel->setBuddy(m_urls);
    // An address confirmed with Enter counts as typed. urlChanged then moves it to the top of the
    // address history.
    connect(m_urls->lineEdit(), &QLineEdit::returnPressed, this,
            &TfrmBrowserAnmeldung::addressEntered);
    // Picking an address from the history also counts as typed, so it moves to the top as well.
    connect(m_urls, &QComboBox::activated, this,
            [this](int index) { navigateTo(m_urls->itemText(index), true); });
    navigation->addWidget(m_addressLabel);
    navigation->addWidget(m_urls, 1);
    QAction* navActions[4] = { m_backAction, m_forwardAction, m_stopAction, m_refreshAction };
    for (int i = 0; i < 4; ++i) {
        m_navButtons[i] = new QToolButton(browserPanel);
        m_navButtons[i]->setDefaultAction(navActions[i]);
        m_navButtons[i]->setToolButtonStyle(Qt::ToolButtonIconOnly);
        m_navButtons[i]->setAutoRaise(true);
        navigation->addWidget(m_navButtons[i]);
    }
    browserColumn->addLayout(navigation);

    QString engineError;
    // The engine may fail to start. m_page then stays null, and every browser action, script and
    // load checks for that instead of failing.
    m_page = WebEngineModule::createPage(browserPanel, &engineError);
    if (m_page) {
        m_view = m_page->widget();
        browserColumn->addWidget(m_view, 1);
        WebPage::Events events;
        // The count of load starts lets submitSelected tell whether the answer page began loading
        // while its script was still running.
        events.loadStarted = [this] {
            ++m_loadStarts;
            m_progress->setValue(0);
            updateCommandStates();
            Q_EMIT pageLoadStarted();
        };
        events.loadProgress = [this](int percent) { loadProgress(percent); };
        // Each finished load, successful or not, ends a running waitForPage with the load's result
        // and is counted for submitSelected.
        events.loadFinished = [this](bool ok) {
            ++m_loadFinishes;
            resetProgress();
            updateCommandStates();
            Q_EMIT pageWaitEnded(ok);
        };
        // Only an address the user typed or picked is put into the history. Any earlier copy is
        // removed first, so with a history of a, b, loading b typed leaves b, a. Every change,
        // typed or not, is shown in the edit field and the status text.
        events.urlChanged = [this](const QUrl& url) {
            const QString address = url.toString();
            if (m_addressTyped) {
                m_addressTyped = false;
                const int known = m_urls->findText(address);
                if (known >= 0)
                    m_urls->removeItem(known);
                m_urls->insertItem(0, address);
            }
            m_urls->setEditText(address);
            setStatusText(address);
            updateCommandStates();
        };
        m_page->setEvents(std::move(events));
    } else {
        // Without a browser the panel shows why instead of a page. The list and detail buttons
        // still work.
        auto* missing = new QLabel(browserPanel);
        missing->setObjectName(QStringLiteral("lblKeinBrowser"));
        missing->setAlignment(Qt::AlignCenter);
        missing->setWordWrap(true);
        missing->setText(tr("The built-in browser could not be started:", "IDS_KeinBrowser")
                         + QLatin1Char('\n') + engineError);
        browserColumn->addWidget(missing, 1);
    }

    m_splitter->addWidget(listPanel);
    m_splitter->addWidget(browserPanel);
    m_splitter->setStretchFactor(0, 0);
    m_splitter->setStretchFactor(1, 1);
    // These are the initial widths. Only the browser side grows when the window is widened.
    m_splitter->setSizes({ 250, 850 });
    column->addWidget(m_splitter, 1);

    m_detailGroup = new QGroupBox(this);
    m_detailGroup->setObjectName(QStringLiteral("gbDetailFields"));
    auto* grid = new QGridLayout(m_detailGroup);
    grid->setContentsMargins(6, 4, 6, 6);
    grid->setSpacing(4);
    // Button tags run from 1 to 15, matching kDetailFields' index plus one and detailButton's
    // lookup. The grid has three rows of five, so index 7 lands in row 1, column 2.
    for (int i = 0; i < 15; ++i) {
        auto* button = new TDragDropSpeedbutton(i + 1, m_detailGroup);
        // A click copies the value. The clipboard is then read back, so an empty value, or one the
        // clipboard did not take, shows the warning.
        connect(button, &QToolButton::clicked, this, [this, button] {
            QApplication::clipboard()->setText(button->value());
            if (QApplication::clipboard()->text().isEmpty())
                Platform::messages().warning(tr("This field has not been completed in the "
                                                "'Details' section. Clipboard is empty!",
                                                "IDS_8"));
        });
        m_detailButtons[size_t(i)] = button;
        grid->addWidget(button, i / 5, i % 5);
    }
    auto* detailRow = new QHBoxLayout;
    detailRow->setContentsMargins(4, 4, 4, 2);
    detailRow->addWidget(m_detailGroup);
    column->addLayout(detailRow);

    // The three panels follow the numbering statusPanelText uses: 0 is the text, 1 is the percent
    // and 2 is the submitted count.
    auto* statusBar = new QWidget(this);
    statusBar->setObjectName(QStringLiteral("StatusBar1"));
    auto* statusRow = new QHBoxLayout(statusBar);
    statusRow->setContentsMargins(6, 2, 6, 2);
    m_statusText = new QLabel(statusBar);
    m_statusText->setObjectName(QStringLiteral("StatusPanel0"));
    m_statusText->setMinimumWidth(100);
    m_statusText->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_progress = new QProgressBar(statusBar);
    m_progress->setObjectName(QStringLiteral("ProgressBar1"));
    m_progress->setRange(0, 100);
    m_progress->setValue(0);
    m_progress->setTextVisible(false);
    m_progress->setFixedWidth(120);
    m_percent = new QLabel(statusBar);
    m_percent->setObjectName(QStringLiteral("lblProzent"));
    m_percent->setFixedWidth(40);
    m_submittedText = new QLabel(statusBar);
    m_submittedText->setObjectName(QStringLiteral("StatusPanel2"));
    statusRow->addWidget(m_statusText, 1);
    statusRow->addWidget(m_progress);
    statusRow->addWidget(m_percent);
    statusRow->addWidget(m_submittedText);
    column->addWidget(statusBar);
}

void TfrmBrowserAnmeldung::retranslate()
{
    setWindowTitle(tr("Submission assistant", "IDS_Caption"));
    setWndDescription(
        tr("Submit your website manually to the listed search services.", "IDS_Beschreibung"));
    m_fileMenu->setTitle(tr("&File", "IDS_MenuDatei"));
    m_urlsMenu->setTitle(tr("&URLs", "IDS_MenuURLs"));
    m_helpMenu->setTitle(tr("&Help", "IDS_MenuHilfe"));
    // A hint holds the tooltip and the status tip, split at the first '|'. For example,
    // "Delete|Delete selected search service from list" gives the tooltip "Delete" and the rest as
    // status tip. A hint without a bar is used whole for both.
    const auto text = [](QAction* a, const QString& caption, const QString& hint) {
        a->setText(caption);
        a->setIconText(caption);
        const qsizetype bar = hint.indexOf(QLatin1Char('|'));
        a->setToolTip(bar < 0 ? hint : hint.left(bar));
        a->setStatusTip(bar < 0 ? hint : hint.mid(bar + 1));
    };
    text(m_aDeleteURL, tr("Delete URL", "IDS_aDeleteURL"),
         tr("Delete|Delete selected search service from list", "IDS_aDeleteURL_Hint"));
    text(m_aLoadList, tr("Load URL list", "IDS_aLoadList"),
         tr("Load list|Load search service list from file", "IDS_aLoadList_Hint"));
    text(m_aSaveList, tr("Save URL list", "IDS_aSaveList"),
         tr("Save list|Save search service list to file", "IDS_aSaveList_Hint"));
    text(m_aNavigate, tr("Go to", "IDS_aNavigate"),
         tr("Open|Open selected search service in integrated browser", "IDS_aNavigate_Hint"));
    text(m_aFillSelected, tr("Complete form", "IDS_aFillSelected"),
         tr("Complete form|Complete fields of selected form", "IDS_aFillSelected_Hint"));
    text(m_aSubmit, tr("Transfer", "IDS_aSubmit"),
         tr("Transfer|Transfer selected form", "IDS_aSubmit_Hint"));
    text(m_aClearForm, tr("Clear form", "IDS_aClearForm"),
         tr("Clear form|Clears all fields in selected form", "IDS_aClearForm_Hint"));
    text(m_aStatusSetzen, tr("Flag as \"submitted\"", "IDS_aStatusSetzen"),
         tr("Set flag \"submitted\"|Sets flag to \"submitted\"", "IDS_aStatusSetzen_Hint"));
    text(m_aRememberForm, tr("Remember this form", "IDS_aRememberForm"),
         tr("Remember this form|Store which detail goes into which field of this form for the "
            "selected search service",
            "IDS_aRememberForm_Hint"));
    m_filledLabel->setText(tr("Filled fields:", "IDS_lblFilled"));
    m_filledList->setHeaderLabels(
        { tr("Detail", "IDS_FilledDetail"), tr("Field of the page", "IDS_FilledField") });
    text(m_aFirst, tr("First entry", "IDS_aFirst"),
         tr("First entry|Go to first entry", "IDS_aFirst_Hint"));
    text(m_aPrior, tr("Previous entry", "IDS_aPrior"),
         tr("Previous entry|Go to previous entry", "IDS_aPrior_Hint"));
    text(m_aNext, tr("Next entry", "IDS_aNext"),
         tr("Next entry|Go to next entry", "IDS_aNext_Hint"));
    text(m_aLast, tr("Last entry", "IDS_aLast"),
         tr("Last entry|Go to last entry", "IDS_aLast_Hint"));
    // An empty hint leaves both tips empty. event() then ignores the empty status tip, so the
    // status text stays as it is.
    text(m_aExit, tr("Exit", "IDS_aExit"), QString());
    text(m_aHelpContent, tr("Help", "IDS_aHelpContent"), QString());
    text(m_backAction, tr("Back", "IDS_BackAction"),
         tr("Back in the browser window", "IDS_BackAction_Hint"));
    text(m_forwardAction, tr("Forward", "IDS_ForwardAction"),
         tr("Forward in the browser window", "IDS_ForwardAction_Hint"));
    text(m_stopAction, tr("Stop", "IDS_StopAction"), tr("Cancel", "IDS_StopAction_Hint"));
    text(m_refreshAction, tr("Refresh", "IDS_RefreshAction"),
         tr("Refresh", "IDS_RefreshAction_Hint"));
    m_showOnNavigate->setText(tr("Show search service when navigating", "IDS_chkbShowOnNavigate"));
    m_addressLabel->setText(tr("Address:", "IDS_lblAddress"));
    m_detailGroup->setTitle(tr("Detail fields", "IDS_gbDetailFields"));
    const QString captions[15] = { tr("Title", "IDS_Detail1"),
                                   tr("URL", "IDS_Detail2"),
                                   tr("Short Description", "IDS_Detail3"),
                                   tr("Description", "IDS_Detail4"),
                                   tr("Keywords", "IDS_Detail5"),
                                   tr("First name", "IDS_Detail6"),
                                   tr("Last name", "IDS_Detail7"),
                                   tr("Webmaster's email", "IDS_Detail8"),
                                   tr("General email", "IDS_Detail9"),
                                   tr("Company", "IDS_Detail10"),
                                   tr("Zip/postal code", "IDS_Detail11"),
                                   tr("City/town", "IDS_Detail12"),
                                   tr("Address", "IDS_Detail13"),
                                   tr("Telephone", "IDS_Detail14"),
                                   tr("Fax", "IDS_Detail15") };
    for (int i = 0; i < 15; ++i)
        m_detailButtons[size_t(i)]->setText(captions[i]);
    // The detail tooltips hold a translated "(empty)", so they are rebuilt along with the other
    // texts.
    updateDetailHints();
    updateSubmittedCount();
}

void TfrmBrowserAnmeldung::changeEvent(QEvent* event)
{
    // Each time the window becomes active, the detail values are read again from the project.
    // Details changed while the window was inactive then reach the buttons.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    else if (event->type() == QEvent::ActivationChange && isActiveWindow())
        updateDetailHints();
    QDialog::changeEvent(event);
}

bool TfrmBrowserAnmeldung::event(QEvent* event)
{
    // The hints of the commands appear in the first status panel.
    if (event->type() == QEvent::StatusTip) {
        // An empty tip, as sent when the mouse leaves an action, is swallowed. The status text,
        // such as the current address, then stays.
        const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
        if (!tip.isEmpty())
            setStatusText(tip);
        // Returning true keeps the tip from being passed on to QDialog.
        return true;
    }
    return QDialog::event(event);
}

void TfrmBrowserAnmeldung::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The details are refreshed on every showing. Opening the first entry happens only on the
    // first one.
    updateDetailHints();
    // Only the first showing selects and opens the first entry: coming back from a
    // message box must leave the user on the page just filled.
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    if (m_session.count() > 0) {
        selectEntry(0);
        if (m_showOnNavigate->isChecked())
            QTimer::singleShot(0, this, [this] { navigateSelected(); });
    }
}

void TfrmBrowserAnmeldung::closeEvent(QCloseEvent* event)
{
    // While waitForPage's nested loop runs, the window must not close underneath it. The close is
    // ignored here, and waitForPage sees m_closeRequested and calls close again once the loop has
    // returned.
    if (m_waiting) {
        // The wait ends first; the window closes as soon as the command has returned.
        m_closeRequested = true;
        if (m_page)
            m_page->stop();
        Q_EMIT pageWaitEnded(false);
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void TfrmBrowserAnmeldung::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && m_waiting) {
        // Escape while a page loads stops the page, not the window.
        m_stopAction->trigger();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TfrmBrowserAnmeldung::isTextInput(QObject* object) const
{
    // Only widgets in this window count. Inputs of other windows go through the usual shortcut
    // handling.
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget || widget->window() != this)
        return false;
    // The browser view and everything inside it count as a text input as a whole. Ctrl+A, Ctrl+C
    // and Ctrl+X in the page therefore always reach the page.
    if (m_view && (widget == m_view || m_view->isAncestorOf(widget)))
        return true;
    return qobject_cast<QLineEdit*>(widget) || qobject_cast<QTextEdit*>(widget)
        || qobject_cast<QPlainTextEdit*>(widget) || qobject_cast<QAbstractSpinBox*>(widget);
}

bool TfrmBrowserAnmeldung::eventFilter(QObject* watched, QEvent* event)
{
    // The filter is installed on the application and so sees every object's events.
    // ShortcutOverride arrives before Qt matches shortcuts, so it is the one place where Ctrl+A,
    // Ctrl+C and Ctrl+X can be kept from triggering Flag, Clear form and Exit.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        const QKeyCombination combination = key->keyCombination();
        const bool editKey = combination == QKeyCombination(Qt::ControlModifier, Qt::Key_A)
            || combination == QKeyCombination(Qt::ControlModifier, Qt::Key_C)
            || combination == QKeyCombination(Qt::ControlModifier, Qt::Key_X);
        if (editKey && isTextInput(watched)) {
            // Accepting the override hands the key to the input as a key press.
            event->accept();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// --- the service list ----------------------------------------------------------------------

void TfrmBrowserAnmeldung::setProject(TSdProjectData* project, TStatusbericht* currentRun)
{
    // Both pointers are kept as given and may be null. Without a project no fields are built and
    // no details are filled, and flagSelected needs both.
    m_project = project;
    m_currentRun = currentRun;
    updateDetailHints();
}

void TfrmBrowserAnmeldung::setServices(const QStringList& names)
{
    // The session keeps the entries. The list widget is rebuilt from it, so row i always shows
    // entry i.
    m_session.setServices(names);
    refreshEntries();
}

void TfrmBrowserAnmeldung::setContextMenuActions(const QList<QAction*>& actions)
{
    m_contextActions = actions;
}

void TfrmBrowserAnmeldung::refreshEntries()
{
    // The list is rebuilt row by row in session order. currentEntry, updateEntry and
    // deleteSelected rely on a row's index being the entry's index.
    m_tvURLs->clear();
    for (int i = 0; i < m_session.count(); ++i) {
        auto* item = new QTreeWidgetItem(m_tvURLs);
        item->setText(0, m_session.entry(i).name);
        item->setIcon(0, stateIcon(m_session.entry(i).state));
    }
    updateSubmittedCount();
    updateCommandStates();
}

void TfrmBrowserAnmeldung::updateEntry(int index)
{
    // An index without a row, such as -1 or one past the end, changes nothing.
    if (QTreeWidgetItem* item = m_tvURLs->topLevelItem(index))
        item->setIcon(0, stateIcon(m_session.entry(index).state));
}

void TfrmBrowserAnmeldung::setEntryState(int index, State state)
{
    m_session.setState(index, state);
    updateEntry(index);
    updateSubmittedCount();
}

int TfrmBrowserAnmeldung::currentEntry() const
{
    // Returns -1 when no row is current, which every command takes to mean "nothing selected".
    QTreeWidgetItem* item = m_tvURLs->currentItem();
    return item ? m_tvURLs->indexOfTopLevelItem(item) : -1;
}

void TfrmBrowserAnmeldung::selectEntry(int index)
{
    if (QTreeWidgetItem* item = m_tvURLs->topLevelItem(index))
        m_tvURLs->setCurrentItem(item);
}

void TfrmBrowserAnmeldung::updateCommandStates()
{
    const int current = currentEntry();
    const bool selected = current >= 0;
    const bool idle = !m_waiting;
    // Deleting waits for the page because queued commands hold entry indexes that a removal would
    // shift.
    m_aDeleteURL->setEnabled(selected && idle);
    // These are taken while a page loads and run once its document is there.
    for (QAction* a : { m_aNavigate, m_aFillSelected, m_aSubmit, m_aClearForm, m_aRememberForm })
        a->setEnabled(selected);
    // Flagging stays enabled even without a selection. flagSelected reports a missing selection
    // itself.
    m_aStatusSetzen->setEnabled(true);
    m_aLoadList->setEnabled(idle);
    // Nothing selected gives -1, which disables First and Previous. With three entries and the
    // last one current, Next and Last are disabled too.
    m_aFirst->setEnabled(idle && current > 0);
    m_aPrior->setEnabled(idle && current > 0);
    m_aNext->setEnabled(idle && selected && current < m_session.count() - 1);
    m_aLast->setEnabled(idle && selected && current < m_session.count() - 1);
    m_backAction->setEnabled(m_page && m_page->canGoBack());
    m_forwardAction->setEnabled(m_page && m_page->canGoForward());
    m_stopAction->setEnabled(m_page != nullptr);
    m_refreshAction->setEnabled(m_page != nullptr);
}

void TfrmBrowserAnmeldung::updateSubmittedCount()
{
    m_submittedText->setText(
        tr("Submitted: %1 of %2", "IDS_9").arg(m_session.submittedCount()).arg(m_session.count()));
}

void TfrmBrowserAnmeldung::updateDetailHints()
{
    for (int i = 0; i < 15; ++i) {
        TDragDropSpeedbutton* button = m_detailButtons[size_t(i)];
        // Without a project every value is empty. Those buttons then start no drag, and clicking
        // them warns that the clipboard is empty.
        const QString value
            = m_project ? m_project->ProjektDetails().Text(kDetailFields[i]) : QString();
        button->setValue(value);
        button->setToolTip(value.isEmpty() ? tr("(empty)", "IDS_15") : value);
    }
}

TDragDropSpeedbutton* TfrmBrowserAnmeldung::detailButton(int tag) const
{
    // Tags outside 1 to 15 give null. Tag 1 is the first button.
    return tag >= 1 && tag <= 15 ? m_detailButtons[size_t(tag - 1)] : nullptr;
}

QString TfrmBrowserAnmeldung::statusPanelText(int panel) const
{
    // Any panel number other than 0 and 1 gives the submitted count.
    switch (panel) {
    case 0:
        return m_statusText->text();
    case 1:
        return m_percent->text();
    default:
        return m_submittedText->text();
    }
}

QAction* TfrmBrowserAnmeldung::action(const char* name) const
{
    // Only direct children are searched, which is where createActions puts the actions, under
    // names such as "aSubmit".
    return findChild<QAction*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
}

void TfrmBrowserAnmeldung::setStatusText(const QString& text)
{
    m_statusText->setText(text);
}

void TfrmBrowserAnmeldung::navigateStep(int step)
{
    // An empty list has nothing to select.
    const int count = m_session.count();
    if (count == 0)
        return;
    // With nothing selected, current is -1. Both Previous and Next then land on entry 0, through
    // qMax and qMin respectively.
    const int current = currentEntry();
    int target = current;
    switch (step) {
    case -2:
        target = 0;
        break;
    case -1:
        target = qMax(0, current - 1);
        break;
    case 1:
        // The step is clamped at the last entry. With 5 entries and entry 4 current, Next stays on
        // 4.
        target = qMin(count - 1, current + 1);
        break;
    default:
        target = count - 1;
        break;
    }
    selectEntry(target);
    if (m_showOnNavigate->isChecked())
        navigateSelected();
}

void TfrmBrowserAnmeldung::showEntryMenu(const QPoint& pos)
{
    // Right-clicking an empty area, or a window given no context actions, shows no menu.
    QTreeWidgetItem* item = m_tvURLs->itemAt(pos);
    if (!item || m_contextActions.isEmpty())
        return;
    m_tvURLs->setCurrentItem(item);
    // The commands act on the data module's current row: the entry's service.
    const TServiceRecord* service = serviceOf(currentEntry());
    const bool located = service && m_data.locate(service->nr());
    m_entryMenu->clear();
    // Null entries in the action list are skipped.
    for (QAction* a : m_contextActions) {
        if (a)
            m_entryMenu->addAction(a);
    }
    m_entryMenu->setEnabled(located);
    m_entryMenu->popup(m_tvURLs->viewport()->mapToGlobal(pos));
}

// --- opening, filling, submitting -------------------------------------------------------------

const TServiceRecord* TfrmBrowserAnmeldung::serviceOf(int index)
{
    // The service is looked up by the entry's name. An invalid index or an unknown name gives
    // null.
    if (!m_session.isValid(index))
        return nullptr;
    return m_data.recordByName(m_session.entry(index).name);
}

void TfrmBrowserAnmeldung::prepareFields(const TServiceRecord& service)
{
    // The service's form number is kept as text. A record without one gives an empty string, which
    // the fill scripts receive as the form number.
    const QVariant formNumber = service.value(ServiceField::FormNumber);
    m_formNumber = formNumber.isNull() ? QString() : QString::number(formNumber.toInt());
    const QList<TDatenmodul::FieldPair> pairs = m_data.fieldPairs(service.nr());
    // Without a project no field list can be built. fillSelected then treats the stored pairs as
    // missing and falls back to recognition.
    m_fields = m_project ? ManualFields::BuildFieldList(pairs, m_project->ProjektDetails())
                         : QList<ManualFields::FormField>();
    // Holds the pairs' detail numbers in pair order. fillStored and rememberForm pair them with
    // m_fields by position.
    m_fieldDetails.clear();
    for (const TDatenmodul::FieldPair& pair : pairs)
        m_fieldDetails.append(pair.detailNumber);
}

bool TfrmBrowserAnmeldung::openService(int index)
{
    const TServiceRecord* service = serviceOf(index);
    if (!service) {
        // A name the data module does not know marks the entry as not found.
        setEntryState(index, State::NotFound);
        return false;
    }
    prepareFields(*service);
    // A recognition result belongs to one service. Opening another service drops it, together with
    // its list of filled fields.
    if (m_recognised.nr != service->nr()) {
        m_recognised = {};
        m_filledList->clear();
    }
    const QString page = service->text(ServiceField::ManuellURL);
    // If the page is already the service's page, nothing is loaded again. Fields the user already
    // filled stay as they are.
    if (ManualUrl::samePage(pageUrl().toString(), page))
        return true;
    if (!m_page)
        return false;
    // Service pages count as not typed, so they do not enter the address history.
    navigateTo(page, false);
    return waitForPage(m_pageTimeoutMs);
}

// Marks a command as running; when the last one ends, what was queued meanwhile follows.
class TfrmBrowserAnmeldung::CommandScope
{
public:
    explicit CommandScope(TfrmBrowserAnmeldung* window)
        : m_window(window)
    {
        // The QPointer member lets the destructor notice a window that was destroyed during a
        // nested wait, and then touch nothing.
        ++window->m_commandDepth;
    }
    ~CommandScope()
    {
        if (!m_window)
            return;
        // The replay is posted rather than run directly, so it starts after the ending command has
        // fully unwound. If a page is still awaited, waitForPage starts the replay instead when
        // its wait ends.
        if (--m_window->m_commandDepth == 0 && !m_window->m_waiting && !m_window->m_queued.isEmpty())
            QTimer::singleShot(0, m_window, &TfrmBrowserAnmeldung::runQueuedCommands);
    }
    CommandScope(const CommandScope&) = delete;
    CommandScope& operator=(const CommandScope&) = delete;

private:
    QPointer<TfrmBrowserAnmeldung> m_window;
};

// The entry selected at the time of the request is stored with the command. The command later acts
// on that entry even if the selection changed meanwhile.
bool TfrmBrowserAnmeldung::queueWhileWaiting(Command command)
{
    if (!m_waiting)
        return false;
    m_queued.append({ command, currentEntry() });
    setStatusText(tr("The command runs as soon as the page has loaded.", "IDS_Wartet"));
    return true;
}

void TfrmBrowserAnmeldung::runQueuedCommands()
{
    // A replayed command may close the window during its own wait, so the loop checks that the
    // window still exists before each round.
    QPointer<TfrmBrowserAnmeldung> self(this);
    // The loop stops as soon as a replayed command starts waiting again. The rest then stay queued
    // until that wait ends.
    while (self && !m_waiting && m_commandDepth == 0 && !m_queued.isEmpty()) {
        const auto [command, entry] = m_queued.takeFirst();
        // An entry of -1, meaning nothing was selected, leaves the current selection as it is.
        if (entry >= 0)
            selectEntry(entry);
        switch (command) {
        case Command::Navigate: navigateSelected(); break;
        case Command::Fill: fillSelected(); break;
        case Command::Submit: submitSelected(); break;
        case Command::Clear: clearForm(); break;
        case Command::Flag: flagSelected(); break;
        case Command::Remember: rememberForm(); break;
        }
    }
}

bool TfrmBrowserAnmeldung::navigateSelected()
{
    if (queueWhileWaiting(Command::Navigate))
        return false;
    // The scope is opened only after the queue check, so a queued request does not count as a
    // running command.
    const CommandScope running(this);
    const int index = currentEntry();
    if (index < 0)
        return false;
    return openService(index);
}

void TfrmBrowserAnmeldung::navigateTo(const QString& address, bool typed)
{
    // fromUserInput turns a bare host name into a full http address. An invalid address, or no
    // browser, does nothing.
    const QUrl url = QUrl::fromUserInput(address);
    if (!url.isValid() || !m_page)
        return;
    // The flag is read and cleared by urlChanged, which decides from it whether the address enters
    // the history.
    m_addressTyped = typed;
    m_page->load(url);
}

void TfrmBrowserAnmeldung::addressEntered()
{
    navigateTo(m_urls->currentText(), true);
}

void TfrmBrowserAnmeldung::goTo(const QString& address)
{
    navigateTo(address, true);
}

// Returns true when pageWaitEnded(true) arrives, or, with needStart set, when no load has begun
// within kSubmitStartGraceMs. It returns false on a timeout, a failed load, Stop, Esc, a close
// request or destruction. While it waits, m_waiting disables some commands and sends others to the
// queue.
bool TfrmBrowserAnmeldung::waitForPage(int timeoutMs, bool needStart)
{
    QPointer<TfrmBrowserAnmeldung> self(this);
    QEventLoop loop;
    bool loaded = false;
    bool started = !needStart;
    // The lambdas capture locals by reference. Their connections use loop as context, so they are
    // cut when loop goes out of scope at the end of this method.
    connect(this, &TfrmBrowserAnmeldung::pageWaitEnded, &loop, [&](bool ok) {
        loaded = ok;
        loop.quit();
    });
    connect(this, &TfrmBrowserAnmeldung::pageLoadStarted, &loop, [&] { started = true; });
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    QTimer timeout;
    timeout.setSingleShot(true);
    connect(&timeout, &QTimer::timeout, &loop, [&] {
        loaded = false;
        loop.quit();
    });
    // The timeout covers the whole wait, grace period included.
    timeout.start(timeoutMs);
    // After a form was sent the browser may not load anything (a script answered, the
    // form had a target of its own): without a start the wait ends early.
    QTimer grace;
    if (needStart) {
        grace.setSingleShot(true);
        connect(&grace, &QTimer::timeout, &loop, [&] {
            if (!started) {
                loaded = true;
                loop.quit();
            }
        });
        grace.start(kSubmitStartGraceMs);
    }
    m_waiting = true;
    updateCommandStates();
    loop.exec();
    // The window may have been destroyed inside the nested loop. No member may be touched then.
    if (!self)
        return false;
    m_waiting = false;
    // A timer with no time left tells a timeout apart from Stop or a close, which end the loop
    // early. Only a timeout stops the page and reports it.
    if (!loaded && timeout.remainingTime() <= 0 && !m_closeRequested) {
        if (m_page)
            m_page->stop();
        setStatusText(tr("The requested page was not loaded!", "IDS_10"));
    }
    // What was asked for meanwhile runs now, after the command that waited; without
    // the page there is nothing for it to work on.
    // (Inside a command, its end starts them.)
    if (!loaded || m_closeRequested)
        m_queued.clear();
    else if (!m_queued.isEmpty() && m_commandDepth == 0)
        QTimer::singleShot(0, this, &TfrmBrowserAnmeldung::runQueuedCommands);
    resetProgress();
    updateCommandStates();
    // The close that closeEvent ignored is carried out now, posted so that the calling command can
    // return first.
    if (m_closeRequested) {
        m_closeRequested = false;
        QTimer::singleShot(0, this, &QDialog::close);
        return false;
    }
    return loaded;
}

QUrl TfrmBrowserAnmeldung::pageUrl() const
{
    return m_page ? m_page->url() : QUrl();
}

// Runs a script in m_scriptWorld and waits up to kScriptTimeoutMs for its result. *ok is true only
// when an answer arrived and the window still exists. A null result value still counts as an
// answer.
QVariant TfrmBrowserAnmeldung::evaluate(const QString& script, bool* ok)
{
    *ok = false;
    if (!m_page)
        return {};
    struct Answer
    {
        std::optional<QVariant> value;
        QPointer<QEventLoop> loop;
    };
    // The answer lives in shared storage that the callback also holds. A result arriving after a
    // timeout then writes into that storage and not into this returned frame.
    auto answer = std::make_shared<Answer>();
    QEventLoop loop;
    // The loop is held through a QPointer. A late answer, arriving after the loop is gone, finds
    // it null and quits nothing.
    answer->loop = &loop;
    QPointer<TfrmBrowserAnmeldung> self(this);
    m_page->runJavaScript(script, m_scriptWorld, [answer](const QVariant& value) {
        answer->value = value;
        if (answer->loop)
            answer->loop->quit();
    });
    // If the answer already came during runJavaScript, there is no need to wait.
    if (!answer->value) {
        QTimer timeout;
        timeout.setSingleShot(true);
        connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
        connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
        timeout.start(kScriptTimeoutMs);
        loop.exec();
    }
    *ok = self && answer->value.has_value();
    return answer->value.value_or(QVariant());
}

bool TfrmBrowserAnmeldung::pageIsServicePage(const TServiceRecord& service)
{
    // The page is compared with the service's manual address through ManualUrl::samePage. Any
    // other page is reported as not loaded.
    if (ManualUrl::samePage(pageUrl().toString(), service.text(ServiceField::ManuellURL)))
        return true;
    Platform::messages().error(tr("The requested page was not loaded!", "IDS_10"));
    return false;
}

bool TfrmBrowserAnmeldung::fillSelected()
{
    if (queueWhileWaiting(Command::Fill))
        return false;
    const CommandScope running(this);
    QPointer<TfrmBrowserAnmeldung> self(this);
    const int index = currentEntry();
    // openService may load the page and wait for it, and the window can close meanwhile. That is
    // why each wait is followed by a check of self.
    if (index < 0 || !openService(index) || !self)
        return false;
    const TServiceRecord* service = serviceOf(index);
    if (!service || !pageIsServicePage(*service) || !self) {
        if (self && service)
            setEntryState(index, State::Failed);
        return false;
    }
    // The service's own field pairs first; without them, or when the page no longer has
    // one of their fields, the form is recognised.
    bool missing = m_fields.isEmpty();
    if (!missing) {
        const bool filled = fillStored(&missing);
        if (!self)
            return false;
        if (!filled && !missing) {
            setEntryState(index, State::Failed);
            return false;
        }
    }
    if (missing) {
        const bool filled = fillByRecognition(*service);
        if (!self)
            return false;
        if (!filled) {
            setEntryState(index, State::Failed);
            return false;
        }
    }
    // A form that fills now is no longer a failure of an earlier try.
    if (m_session.entry(index).state == State::Failed)
        setEntryState(index, State::Open);
    return true;
}

// Clears the fields this window knows for the service by filling each with an empty value. It
// returns true only if every field answered Done, and also when there is no field to clear.
bool TfrmBrowserAnmeldung::clearForm()
{
    if (queueWhileWaiting(Command::Clear))
        return false;
    const CommandScope running(this);
    QPointer<TfrmBrowserAnmeldung> self(this);
    const int index = currentEntry();
    const TServiceRecord* service = serviceOf(index);
    if (!service || !pageIsServicePage(*service))
        return false;
    prepareFields(*service);
    WindowChoices choices(m_settings.iniPath(), QString(kSection));
    // A remembered "do not ask" skips the question and clears at once.
    if (!choices.boolean(QLatin1String(kRememberClearForm), false)) {
        bool dontAsk = false;
        const Messages::Result answer
            = m_dontAsk(tr("Delete all entries in the form fields?", "IDS_3"), dontAsk);
        if (!self)
            return false;
        // The box's final check state is stored whatever the answer, so ticking it and answering
        // No also stops the question.
        choices.setBoolean(QLatin1String(kRememberClearForm), dontAsk);
        QString error;
        if (!choices.save(&error))
            Platform::messages().error(error);
        if (answer != Messages::Result::Yes)
            return false;
    }
    // The service's fields; without them, those the recognition filled.
    QStringList names;
    QString formNumber = m_formNumber;
    for (const ManualFields::FormField& field : std::as_const(m_fields))
        names << field.name;
    // The recognised fields are used only when the service has no stored fields and the
    // recognition was made for this service. They come with the form number that the recognition
    // chose.
    if (m_fields.isEmpty() && m_recognised.nr == service->nr()) {
        names = m_recognised.details.keys();
        formNumber = QString::number(m_recognised.formNumber);
    }
    bool cleared = true;
    for (const QString& name : std::as_const(names)) {
        bool answered = false;
        const QVariant returned
            = evaluate(FormScripts::fillField(formNumber, name, QString()), &answered);
        if (!self)
            return false;
        // A single failure makes the result false. The remaining fields are still cleared.
        cleared = cleared && answered
            && FormScripts::parseResult(returned).outcome == FormScripts::Outcome::Done;
    }
    return cleared;
}

// Sends the service's form and, once it was really sent, flags the entry as submitted. A refused
// form, a failed script or a wrong page marks the entry as failed instead.
bool TfrmBrowserAnmeldung::submitSelected()
{
    if (queueWhileWaiting(Command::Submit))
        return false;
    const CommandScope running(this);
    QPointer<TfrmBrowserAnmeldung> self(this);
    const int index = currentEntry();
    const TServiceRecord* service = serviceOf(index);
    if (!service) {
        if (index >= 0)
            setEntryState(index, State::NotFound);
        return false;
    }
    if (!pageIsServicePage(*service)) {
        if (self)
            setEntryState(index, State::Failed);
        return false;
    }
    // The fields are prepared again so that m_formNumber belongs to this service.
    prepareFields(*service);
    // A form recognised on this page is the one to send when the service names none.
    QString formNumber = m_formNumber;
    // A recognised form number of 0 means nothing usable, so it is never sent in place of an empty
    // one.
    if (formNumber.isEmpty() && m_recognised.nr == service->nr() && m_recognised.formNumber > 0)
        formNumber = QString::number(m_recognised.formNumber);
    // Snapshots of the load counters. The differences after the script show what the browser did
    // while the answer was on its way.
    const int startsBefore = m_loadStarts;
    const int finishesBefore = m_loadFinishes;
    bool answered = false;
    const QVariant returned = evaluate(FormScripts::submitForm(formNumber), &answered);
    if (!self)
        return false;
    if (answered && FormScripts::parseResult(returned).outcome == FormScripts::Outcome::Invalid) {
        setStatusText(tr("The page's own checks refused the form: a required field is empty "
                         "or not valid.",
                         "IDS_FormInvalid"));
        setEntryState(index, State::Failed);
        return false;
    }
    // Only a form that was really sent counts; an error while walking the forms is a
    // failure, never a submission.
    if (!answered || FormScripts::parseResult(returned).outcome != FormScripts::Outcome::Done) {
        setEntryState(index, State::Failed);
        return false;
    }
    // The answer page may have started, or even finished, while the script returned.
    const int started = m_loadStarts - startsBefore;
    const int finished = m_loadFinishes - finishesBefore;
    if (finished == 0 || started > finished)
        waitForPage(m_pageTimeoutMs, started == 0);
    if (!self)
        return false;
    resetProgress();
    // The wait's result is not used. The form was sent, so the entry is flagged even if the answer
    // page did not load.
    return flagSelected();
}

bool TfrmBrowserAnmeldung::flagSelected()
{
    if (queueWhileWaiting(Command::Flag))
        return false;
    const CommandScope running(this);
    const int index = currentEntry();
    if (index < 0) {
        Platform::messages().error(tr("No search service selected!", "IDS_5"));
        return false;
    }
    if (m_data.tableRowCount() == 0) {
        Platform::messages().error(tr("No search services in database!", "IDS_6"));
        return false;
    }
    // If the selected service is missing, the whole list is checked against the data module, and
    // every row's icon is updated.
    if (!serviceOf(index)) {
        m_session.markNotFound(m_data);
        for (int i = 0; i < m_session.count(); ++i)
            updateEntry(i);
        Platform::messages().error(tr("Search service not found!", "IDS_7"));
        return false;
    }
    // Without a project or a current run, nothing can be recorded, and the command returns false
    // without a message.
    if (!m_project || !m_currentRun)
        return false;
    bool recorded = false;
    try {
        recorded = m_session.flagSubmitted(index, m_data, *m_project, *m_currentRun);
    } catch (const SdError& e) {
        recorded = true; // the reports have the entry; only the date could not be stored
        Platform::messages().error(e.text());
    }
    updateEntry(index);
    updateSubmittedCount();
    return recorded;
}

void TfrmBrowserAnmeldung::deleteSelected()
{
    // Deleting is not queued. updateCommandStates disables it while a page is awaited.
    const int index = currentEntry();
    if (index < 0)
        return;
    QPointer<TfrmBrowserAnmeldung> self(this);
    WindowChoices choices(m_settings.iniPath(), QString(kSection));
    if (!choices.boolean(QLatin1String(kRememberDelete), false)) {
        bool dontAsk = false;
        const Messages::Result answer
            = m_dontAsk(tr("Remove selected URL from list?", "IDS_1"), dontAsk);
        if (!self)
            return;
        choices.setBoolean(QLatin1String(kRememberDelete), dontAsk);
        QString error;
        if (!choices.save(&error))
            Platform::messages().error(error);
        if (answer != Messages::Result::Yes)
            return;
    }
    // The entry and its row are removed at the same index, which keeps row i showing entry i.
    m_session.remove(index);
    delete m_tvURLs->takeTopLevelItem(index);
    updateSubmittedCount();
    updateCommandStates();
}

static FileDialogs::Options listDialogOptions(const QString& title)
{
    FileDialogs::Options options;
    options.title = title;
    // The filter lists description and pattern pairs separated by '|'.
    options.filter = QStringLiteral("Text Files (*.txt)|*.txt|All Files (*.*)|*.*");
    // The dialogs start in the process's current directory.
    options.startPath = QDir::currentPath();
    options.defaultSuffix = QStringLiteral("txt");
    return options;
}

void TfrmBrowserAnmeldung::saveList()
{
    const QString path = Platform::fileDialogs().saveFile(
        listDialogOptions(tr("Select file name to save URL list", "IDS_SaveDialog")));
    if (path.isEmpty())
        return;
    QString error;
    if (!ManualSession::saveList(path, m_session.names(), &error))
        Platform::messages().error(tr("The list could not be saved to %1:\r%2", "IDS_SaveError")
                                       .arg(QDir::toNativeSeparators(path), error));
}

void TfrmBrowserAnmeldung::loadList()
{
    const QString path = Platform::fileDialogs().openFile(
        listDialogOptions(tr("Select file with URL list", "IDS_LoadDialog")));
    if (path.isEmpty())
        return;
    QString error;
    const std::optional<QStringList> names = ManualSession::loadList(path, &error);
    if (!names) {
        Platform::messages().error(tr("The list could not be read from %1:\r%2", "IDS_LoadError")
                                       .arg(QDir::toNativeSeparators(path), error));
        return;
    }
    m_session.setLoaded(*names);
    // Names that the data module does not know are marked as not found right after loading, before
    // the rows are built.
    m_session.markNotFound(m_data);
    refreshEntries();
}

// --- progress ----------------------------------------------------------------------------------

void TfrmBrowserAnmeldung::loadProgress(int percent)
{
    // A value outside 0 to 100 clears the bar and the percent instead of showing it.
    if (percent < 0 || percent > 100) {
        resetProgress();
        return;
    }
    m_progress->setValue(percent);
    m_percent->setText(QString::number(percent) + QLatin1Char('%'));
}

void TfrmBrowserAnmeldung::resetProgress()
{
    m_progress->setValue(0);
    m_percent->clear();
}

// --- filling from the field pairs or by recognition -------------------------------------------

bool TfrmBrowserAnmeldung::fillStored(bool* missing)
{
    QPointer<TfrmBrowserAnmeldung> self(this);
    *missing = false;
    QList<std::pair<int, QString>> filled;
    for (int i = 0; i < m_fields.size(); ++i) {
        const ManualFields::FormField& field = m_fields[i];
        // A field without a matching pair gets detail 0.
        const int detail = i < m_fieldDetails.size() ? m_fieldDetails[i] : 0;
        const QStringList choices
            = m_project ? FormFill::choices(detail, m_project->ProjektDetails()) : QStringList();
        bool answered = false;
        const QVariant returned = evaluate(
            FormScripts::fillField(m_formNumber, field.name, field.value, choices), &answered);
        if (!self)
            return false;
        // An unanswered script counts as Error. It fails the fill without setting *missing, so
        // recognition is not tried.
        const FormScripts::Outcome outcome = answered ? FormScripts::parseResult(returned).outcome
                                                      : FormScripts::Outcome::Error;
        if (outcome == FormScripts::Outcome::NotFound || outcome == FormScripts::Outcome::NoForm) {
            *missing = true;
            return false;
        }
        if (outcome != FormScripts::Outcome::Done)
            return false;
        filled.append({ detail, field.name });
    }
    m_recognised = {};
    showFilled(filled);
    return true;
}

// Asks the page for a description of its forms and parses the "page" object of the script's
// answer. It returns false when the script gave no answer, did not answer Done, or the description
// could not be parsed.
bool TfrmBrowserAnmeldung::describePage(FormRecognition::Page* page)
{
    bool answered = false;
    // The last argument is the time in milliseconds the description may take in the page. It is
    // the same limit the PageForms header names kDescribeMs.
    const QVariant returned = evaluate(
        FormScripts::describePage(FormRecognition::kMaxForms, FormRecognition::kMaxFields, 1500),
        &answered);
    if (!answered)
        return false;
    const FormScripts::Result r = FormScripts::parseResult(returned);
    if (r.outcome != FormScripts::Outcome::Done)
        return false;
    QString error;
    // The answer's "page" object is turned back into JSON text, because parseDescription reads
    // text.
    return FormRecognition::parseDescription(
        QJsonDocument(r.answer.value(QLatin1String("page")).toObject()).toJson(), page, &error);
}

// Describes the page, lets FormRecognition choose a form, plans which project detail goes into
// which field and fills the plan in one script. Fields the page reports as filled are stored in
// m_recognised under their field names, so that clearForm and rememberForm can use them later.
bool TfrmBrowserAnmeldung::fillByRecognition(const TServiceRecord& service)
{
    QPointer<TfrmBrowserAnmeldung> self(this);
    m_recognised = {};
    m_filledList->clear();
    if (!m_project)
        return false;
    FormRecognition::Page page;
    const bool described = describePage(&page);
    if (!self)
        return false;
    if (!described) {
        setStatusText(tr("The page's forms could not be read.", "IDS_FormUnreadable"));
        return false;
    }
    const FormRecognition::Result result = FormRecognition::recognise(page);
    const FormFill::Plan plan = FormFill::plan(page, result, m_project->ProjektDetails());
    // A plan form number of 0 means no form was chosen, so nothing is sent to the page.
    if (plan.formNumber == 0) {
        setStatusText(tr("No submission form was recognised on this page.", "IDS_NoFormFound"));
        return false;
    }
    QList<FormScripts::PlanItem> items;
    for (const FormFill::Item& item : plan.items)
        items.append({ item.element, item.name, item.value, item.choices });
    bool answered = false;
    const QVariant returned = evaluate(FormScripts::fillPlan(plan.formNumber, items, true), &answered);
    if (!self)
        return false;
    const FormScripts::Result r = answered ? FormScripts::parseResult(returned) : FormScripts::Result {};
    if (r.outcome != FormScripts::Outcome::Done)
        return false;
    // The page returns one flag per plan item, in plan order. Only items flagged true are counted,
    // and items beyond either list's length are ignored.
    const QJsonArray flags = r.answer.value(QLatin1String("filled")).toArray();
    m_recognised.nr = service.nr();
    m_recognised.formNumber = plan.formNumber;
    QList<std::pair<int, QString>> filled;
    for (int i = 0; i < plan.items.size() && i < flags.size(); ++i) {
        if (!flags[i].toBool())
            continue;
        const FormFill::Item& item = plan.items[i];
        filled.append({ item.detail, item.name });
        // Fields without a name are listed but not stored, because clearing and remembering find
        // fields by name.
        if (!item.name.isEmpty())
            m_recognised.details.insert(item.name, item.detail);
    }
    showFilled(filled);
    setStatusText(tr("%n field(s) filled in the recognised form; the list shows which detail went "
                     "where.",
                     "IDS_FormFilled", int(filled.size())));
    return true;
}

void TfrmBrowserAnmeldung::showFilled(const QList<std::pair<int, QString>>& filled)
{
    m_filledList->clear();
    for (const auto& [detail, name] : filled) {
        auto* item = new QTreeWidgetItem(m_filledList);
        item->setText(0, FormRecognition::detailName(detail));
        // Fields without a name are listed with a placeholder.
        item->setText(1, name.isEmpty() ? tr("(no name)", "IDS_NoName") : name);
    }
}

// Stores which detail goes into which field of the shown form as the service's field pairs. The
// stored pairs are then used on later fills through fillStored.
bool TfrmBrowserAnmeldung::rememberForm()
{
    if (queueWhileWaiting(Command::Remember))
        return false;
    const CommandScope running(this);
    QPointer<TfrmBrowserAnmeldung> self(this);
    const int index = currentEntry();
    const TServiceRecord* service = serviceOf(index);
    if (!service) {
        if (index >= 0)
            setEntryState(index, State::NotFound);
        return false;
    }
    if (!pageIsServicePage(*service) || !self || !m_project)
        return false;
    const qint32 nr = service->nr();
    prepareFields(*service);
    FormRecognition::Page page;
    const bool described = describePage(&page);
    if (!self)
        return false;
    if (!described) {
        Platform::messages().error(tr("The page's forms could not be read.", "IDS_FormUnreadable"));
        return false;
    }
    // The form filled last; else the service's own; else the one recognised now.
    int formNumber = m_recognised.nr == nr ? m_recognised.formNumber : 0;
    QHash<QString, int> filled = m_recognised.nr == nr ? m_recognised.details : QHash<QString, int>();
    if (formNumber == 0) {
        bool isNumber = false;
        // A form number that is not a number, or an empty one, gives 0 and leaves the choice to
        // recognition.
        formNumber = m_formNumber.toInt(&isNumber);
        if (!isNumber)
            formNumber = 0;
        // The stored pairs are added by position, as in fillStored, for as long as both lists have
        // entries.
        for (int i = 0; i < m_fields.size() && i < m_fieldDetails.size(); ++i)
            filled.insert(m_fields[i].name, m_fieldDetails[i]);
    }
    if (formNumber == 0) {
        const FormRecognition::Result result = FormRecognition::recognise(page);
        if (result.chosen >= 0)
            formNumber = page.forms[result.chosen].number;
    }
    const FormRecognition::Form* form = nullptr;
    // If several forms share the number, the last one wins.
    for (const FormRecognition::Form& f : std::as_const(page.forms)) {
        if (f.number == formNumber)
            form = &f;
    }
    if (!form) {
        Platform::messages().error(
            tr("No submission form was recognised on this page.", "IDS_NoFormFound"));
        return false;
    }
    // FormFill::learn decides which fields hold the site's details. An empty result means there is
    // nothing to store, and the stored pairs stay as they were.
    const FormFill::Learned learned = FormFill::learn(*form, filled, m_project->ProjektDetails());
    if (learned.pairs.isEmpty()) {
        Platform::messages().warning(tr("No field of this form holds a detail of the site: there "
                                        "is nothing to remember.",
                                        "IDS_NothingToRemember"));
        return false;
    }
    try {
        m_data.storeLearnedForm(nr, learned.formNumber, learned.pairs);
    } catch (const SdError& e) {
        Platform::messages().error(e.text());
        return false;
    }
    // The service is read back after storing, so m_fields and m_formNumber already hold the new
    // pairs for the next fill.
    if (const TServiceRecord* stored = m_data.recordByNr(nr))
        prepareFields(*stored);
    // The recognition result is dropped because the stored pairs now describe this form.
    m_recognised = {};
    QList<std::pair<int, QString>> shown;
    for (const TDatenmodul::FieldPair& pair : learned.pairs)
        shown.append({ pair.detailNumber, pair.nameInEngine.section(QLatin1Char(';'), 0, 0) });
    showFilled(shown);
    setStatusText(tr("The form was remembered with %n field(s).", "IDS_FormRemembered",
                     int(learned.pairs.size())));
    return true;
}
