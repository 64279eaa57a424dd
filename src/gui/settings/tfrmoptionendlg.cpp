/*
 * Runs the options dialog over one settings object. The constructor builds five tabs (general,
 * hints, proxy, info window, paths), and retranslate sets every text by tab index. On the first
 * show, fillFromSettings copies the settings into the controls and the hint tree is built. On OK,
 * done copies the controls back with storeSettings and saves them. Hint ticks skip that path: each
 * tick goes straight into the settings when it changes, while the proxy box only enables its
 * inputs. The two order drop-downs of each folder group always show opposite entries.
 */
#include "gui/settings/tfrmoptionendlg.h"

#include "core/app/HintTable.h"
#include "core/platform/FileDialogs.h"
#include "core/platform/Messages.h"
#include "core/platform/Platform.h"
#include "core/settings/SystemProxy.h"
#include "core/settings/TRegistryEintraege.h"
#include "gui/settings/tfrmselectdirectory.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Data role on each hint leaf that holds its hint kind; hintItem and hintItemChanged read it back
// to link an item to a setting.
constexpr int kKindRole = Qt::UserRole + 1;

// A small drawing of the main window between the four position buttons.
class MainWindowPicture final : public QWidget
{
public:
    using QWidget::QWidget;
    // Matches the fixed size that createInfoTab gives the picture, so layouts reserve the same
    // space before and after it is fixed.
    QSize sizeHint() const override { return { 150, 96 }; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // Inset 1 at top-left and 2 at bottom-right because a stroked rectangle is one pixel
        // larger than its QRect. At 150×96 the frame starts at (1,1) with size 147×93, and the
        // outline then ends at x=148, y=94, inside the widget.
        const QRect frame = rect().adjusted(1, 1, -2, -2);
        painter.fillRect(frame, QColor(0x77, 0xB0, 0xD9));
        // A 12-pixel band across the top of the frame, drawn after the base fill so it sits on
        // top.
        painter.fillRect(QRect(frame.left(), frame.top(), frame.width(), 12),
                         QColor(0x1F, 0x4E, 0x8C));
        // Strip 4 pixels in from the left and 16 down (the 12-pixel band plus 4). Its height of
        // frame height minus 20 leaves 4 pixels below, e.g. 73 of 93.
        painter.fillRect(QRect(frame.left() + 4, frame.top() + 16, 30, frame.height() - 20),
                         QColor(0xE8, 0xF0, 0xF8));
        // The outline is drawn last so no fill covers it, and it takes its colour from the palette
        // so it follows the style.
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawRect(frame);
    }
};

} // namespace

// The tab order set here is the one retranslate's indices 0–4 rely on. No values are read from the
// settings here; that waits for the first show.
tfrmoptionendlg::tfrmoptionendlg(TRegistryEintraege& settings, QWidget* parent)
    : TfrmSdDialogfeld(parent)
    , m_settings(settings)
{
    setObjectName(QStringLiteral("tfrmoptionendlg"));
    setHelpContext(kHelpContext);

    // Tabs get empty titles here; retranslate fills them in.
    m_tabs = new QTabWidget(pnlMain());
    m_tabs->setObjectName(QStringLiteral("PageControl1"));
    m_tabs->addTab(createGeneralTab(), QString());
    m_tabs->addTab(createHintsTab(), QString());
    m_tabs->addTab(createProxyTab(), QString());
    m_tabs->addTab(createInfoTab(), QString());
    m_tabs->addTab(createPathsTab(), QString());
    auto* layout = new QVBoxLayout(pnlMain());
    layout->setContentsMargins(8, 8, 8, 0);
    layout->addWidget(m_tabs);

    resize(560, 470);
    // Must come after every control exists, because retranslate writes to each label, box and
    // combo pointer.
    retranslate();
}

// --- construction ---------------------------------------------------------------------------

QWidget* tfrmoptionendlg::createGeneralTab()
{
    // The page is created without a parent; addTab in the constructor takes ownership of it.
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tsAllgemein"));
    // QSpinBox clamps to its range, so a stored value outside it is shown clamped and saved
    // clamped on OK. For example, a stored thread count of 30 shows as 24.
    auto spin = [page](const char* name, int min, int max) {
        auto* box = new QSpinBox(page);
        box->setObjectName(QLatin1String(name));
        box->setRange(min, max);
        box->setMinimumWidth(70);
        return box;
    };
    // As the input's buddy, the label's mnemonic moves focus to that input.
    auto buddy = [page](QWidget* input) {
        auto* label = new QLabel(page);
        label->setBuddy(input);
        return label;
    };

    m_gbTransfer = new QGroupBox(page);
    m_spThreads = spin("edtAnzThreads", 1, 24);
    m_spTimeOut = spin("edtTimeOut", 30, 360);
    m_lblThreads = buddy(m_spThreads);
    m_lblTimeOut = buddy(m_spTimeOut);
    auto* transfer = new QFormLayout(m_gbTransfer);
    transfer->addRow(m_lblThreads, m_spThreads);
    transfer->addRow(m_lblTimeOut, m_spTimeOut);
    m_chkBrowserIdentity = new QCheckBox(m_gbTransfer);
    m_chkBrowserIdentity->setObjectName(QStringLiteral("chkBrowserIdentity"));
    // A row with a single widget spans both form columns.
    transfer->addRow(m_chkBrowserIdentity);

    m_gbStart = new QGroupBox(page);
    m_chkTdt = new QCheckBox(m_gbStart);
    m_chkTdt->setObjectName(QStringLiteral("chkTDT"));
    m_chkAssi = new QCheckBox(m_gbStart);
    m_chkAssi->setObjectName(QStringLiteral("chkAssi"));
    m_chkAutoUpdates = new QCheckBox(m_gbStart);
    m_chkAutoUpdates->setObjectName(QStringLiteral("chkAutoUpdatesSuche"));
    auto* start = new QVBoxLayout(m_gbStart);
    for (QCheckBox* box : { m_chkTdt, m_chkAssi, m_chkAutoUpdates })
        start->addWidget(box);

    m_gbAutoFill = new QGroupBox(page);
    m_spAutoV = spin("edtAnzAutoV", 1, 50);
    m_spDropDown = spin("edtDropDownAnzAutoV", 1, 20);
    m_lblAutoV = buddy(m_spAutoV);
    m_lblDropDown = buddy(m_spDropDown);
    auto* autoFill = new QFormLayout(m_gbAutoFill);
    autoFill->addRow(m_lblAutoV, m_spAutoV);
    autoFill->addRow(m_lblDropDown, m_spDropDown);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(m_gbTransfer);
    layout->addWidget(m_gbStart);
    layout->addWidget(m_gbAutoFill);
    layout->addStretch();
    return page;
}

QWidget* tfrmoptionendlg::createHintsTab()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tsHinweise"));
    m_lblHints = new QLabel(page);
    m_lblHints->setWordWrap(true);
    m_tree = new QTreeWidget(page);
    m_tree->setObjectName(QStringLiteral("tvHinweise"));
    m_tree->setHeaderHidden(true);
    // buildHintTree raises m_buildingTree while it rebuilds, so the itemChanged signals fired
    // during the rebuild are ignored.
    connect(m_tree, &QTreeWidget::itemChanged, this, &tfrmoptionendlg::hintItemChanged);
    m_btnAllOn = new QPushButton(page);
    m_btnAllOn->setObjectName(QStringLiteral("btnAlleAktivieren"));
    m_btnAllOff = new QPushButton(page);
    m_btnAllOff->setObjectName(QStringLiteral("btnAlleDeaktivieren"));
    // Both buttons go through setCheckState item by item, so each change fires itemChanged and is
    // written to the settings at once, not on OK.
    connect(m_btnAllOn, &QPushButton::clicked, this, [this] { setAllHints(true); });
    connect(m_btnAllOff, &QPushButton::clicked, this, [this] { setAllHints(false); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_btnAllOn);
    buttons->addWidget(m_btnAllOff);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(m_lblHints);
    layout->addWidget(m_tree, 1);
    layout->addLayout(buttons);
    return page;
}

QWidget* tfrmoptionendlg::createProxyTab()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tsProxy"));
    m_gbProxy = new QGroupBox(page);
    m_chkProxy = new QCheckBox(m_gbProxy);
    m_chkProxy->setObjectName(QStringLiteral("chkProxy"));
    // toggled only fires on a real change, which is why fillFromSettings also calls
    // proxyBoxChanged directly.
    connect(m_chkProxy, &QCheckBox::toggled, this, &tfrmoptionendlg::proxyBoxChanged);

    // The edits get m_gbProxy as parent, so the group box must be created before this lambda runs.
    auto edit = [this](const char* name) {
        auto* e = new QLineEdit(m_gbProxy);
        e->setObjectName(QLatin1String(name));
        return e;
    };
    m_edtProxy = edit("edtProxy");
    m_edtPort = edit("edtProxyPort");
    // Only whole numbers from 0 to 65535 count as acceptable input. The port stays text, since the
    // setting stores it as text.
    m_edtPort->setValidator(new QIntValidator(0, 65535, m_edtPort));
    m_edtPort->setMaximumWidth(90);
    m_edtUser = edit("edtProxyUsername");
    m_edtPassword = edit("edtProxyKennwort");
    m_edtPassword->setEchoMode(QLineEdit::Password);
    auto buddy = [this](QWidget* input) {
        auto* label = new QLabel(m_gbProxy);
        label->setBuddy(input);
        return label;
    };
    m_lblProxy = buddy(m_edtProxy);
    m_lblPort = buddy(m_edtPort);
    m_lblUser = buddy(m_edtUser);
    m_lblPassword = buddy(m_edtPassword);
    m_btnSystem = new QPushButton(m_gbProxy);
    m_btnSystem->setObjectName(QStringLiteral("btnSystemEinstellungen"));
    connect(m_btnSystem, &QPushButton::clicked, this, &tfrmoptionendlg::useSystemSettings);

    auto* form = new QFormLayout;
    form->addRow(m_lblProxy, m_edtProxy);
    form->addRow(m_lblPort, m_edtPort);
    form->addRow(m_lblUser, m_edtUser);
    form->addRow(m_lblPassword, m_edtPassword);
    auto* button = new QHBoxLayout;
    button->addStretch();
    button->addWidget(m_btnSystem);
    auto* box = new QVBoxLayout(m_gbProxy);
    box->addWidget(m_chkProxy);
    box->addLayout(form);
    box->addLayout(button);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(m_gbProxy);
    layout->addStretch();
    return page;
}

QWidget* tfrmoptionendlg::createInfoTab()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tsInfoFenster"));
    m_gbInfo = new QGroupBox(page);
    m_chkInfo = new QCheckBox(m_gbInfo);
    m_chkInfo->setObjectName(QStringLiteral("chkInfoFenster"));
    m_rbMouse = new QRadioButton(m_gbInfo);
    m_rbMouse->setObjectName(QStringLiteral("rbMausSensitiv"));
    m_rbFocus = new QRadioButton(m_gbInfo);
    m_rbFocus->setObjectName(QStringLiteral("rbFokusSensitiv"));
    // The radio buttons follow the info checkbox. fillFromSettings sets their enabled state
    // itself, because setChecked with an unchanged state emits nothing.
    connect(m_chkInfo, &QCheckBox::toggled, this, [this](bool on) {
        m_rbMouse->setEnabled(on);
        m_rbFocus->setEnabled(on);
    });

    // Exclusive group whose button ids 0–3 are the positions stored in infoFensterPos.
    m_positions = new QButtonGroup(this);
    m_positions->setExclusive(true);
    auto* grid = new QGridLayout;
    grid->setSpacing(2);
    // Puts the buttons in the corners of a 3×3 grid: id 0 top-left, 1 top-right, 2 bottom-left, 3
    // bottom-right. The picture takes the centre cell.
    const int cells[4][2] = { { 0, 0 }, { 0, 2 }, { 2, 0 }, { 2, 2 } };
    for (int i = 0; i < 4; ++i) {
        auto* button = new QToolButton(m_gbInfo);
        button->setObjectName(QStringLiteral("btnPos%1").arg(i));
        button->setCheckable(true);
        button->setFixedSize(26, 20);
        m_positions->addButton(button, i);
        grid->addWidget(button, cells[i][0], cells[i][1]);
    }
    auto* picture = new MainWindowPicture(m_gbInfo);
    picture->setFixedSize(150, 96);
    grid->addWidget(picture, 1, 1);
    m_lblPosition = new QLabel(m_gbInfo);
    m_lblPosition->setWordWrap(true);

    auto* pictureRow = new QHBoxLayout;
    pictureRow->addStretch();
    pictureRow->addLayout(grid);
    pictureRow->addStretch();
    auto* box = new QVBoxLayout(m_gbInfo);
    box->addWidget(m_chkInfo);
    box->addWidget(m_rbMouse);
    box->addWidget(m_rbFocus);
    box->addSpacing(8);
    box->addLayout(pictureRow);
    box->addWidget(m_lblPosition);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(m_gbInfo);
    layout->addStretch();
    return page;
}

// Builds one root-folder box. Object names come from the prefix, so "RTF" gives edtStammRTF,
// btnStammRTF, cbRTFOrdner1 and cbRTFOrdner2. The lambdas capture the group by reference, which
// holds because the groups passed in are the members m_html and m_rtf.
void tfrmoptionendlg::createFolderGroup(FolderGroup& group, const char* prefix, QWidget* parent)
{
    group.box = new QGroupBox(parent);
    group.edit = new QLineEdit(group.box);
    group.edit->setObjectName(QStringLiteral("edtStamm%1").arg(QLatin1String(prefix)));
    group.button = new QToolButton(group.box);
    group.button->setObjectName(QStringLiteral("btnStamm%1").arg(QLatin1String(prefix)));
    group.button->setText(QStringLiteral("..."));
    group.label = new QLabel(group.box);
    group.label->setBuddy(group.edit);
    group.first = new QComboBox(group.box);
    group.first->setObjectName(QStringLiteral("cb%1Ordner1").arg(QLatin1String(prefix)));
    group.second = new QComboBox(group.box);
    group.second->setObjectName(QStringLiteral("cb%1Ordner2").arg(QLatin1String(prefix)));
    group.orderLabel = new QLabel(QStringLiteral("/"), group.box);
    // Each combo gets two placeholder items: index 0 is the date and 1 the project name, as
    // retranslate labels them.
    for (QComboBox* box : { group.first, group.second })
        box->addItems({ QString(), QString() });
    // Choosing one part puts the other into the other drop-down.
    connect(group.first, &QComboBox::activated, this,
            [this, &group](int index) { setFolderOrder(group, index); });
    // The index is inverted for the second box. Picking index 1 there passes code 0, which sets
    // first to 0 and second to 1; picking 0 passes code 1 and swaps them.
    connect(group.second, &QComboBox::activated, this,
            [this, &group](int index) { setFolderOrder(group, 1 - index); });
    connect(group.button, &QToolButton::clicked, this, [this, &group] { chooseFolder(group); });

    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(group.edit, 1);
    folderRow->addWidget(group.button);
    auto* orderRow = new QHBoxLayout;
    orderRow->addWidget(group.first);
    orderRow->addWidget(group.orderLabel);
    orderRow->addWidget(group.second);
    orderRow->addStretch();
    // createPathsTab expects this layout to be a QVBoxLayout when it appends the template row.
    auto* box = new QVBoxLayout(group.box);
    box->addWidget(group.label);
    box->addLayout(folderRow);
    box->addLayout(orderRow);
}

QWidget* tfrmoptionendlg::createPathsTab()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tsPfade"));
    createFolderGroup(m_html, "HTML", page);
    createFolderGroup(m_rtf, "RTF", page);
    // The template controls are parented to the RTF box and added below its order row.
    m_edtTemplate = new QLineEdit(m_rtf.box);
    m_edtTemplate->setObjectName(QStringLiteral("edtPfadRTFSchablone"));
    m_btnTemplate = new QToolButton(m_rtf.box);
    m_btnTemplate->setObjectName(QStringLiteral("btnPfadRTFSchablone"));
    m_btnTemplate->setText(QStringLiteral("..."));
    m_lblTemplate = new QLabel(m_rtf.box);
    m_lblTemplate->setBuddy(m_edtTemplate);
    connect(m_btnTemplate, &QToolButton::clicked, this, &tfrmoptionendlg::chooseTemplate);
    auto* templateRow = new QHBoxLayout;
    templateRow->addWidget(m_edtTemplate, 1);
    templateRow->addWidget(m_btnTemplate);
    // qobject_cast gives null for any other layout type; this only works because createFolderGroup
    // installs a QVBoxLayout.
    auto* rtfBox = qobject_cast<QVBoxLayout*>(m_rtf.box->layout());
    rtfBox->addSpacing(6);
    rtfBox->addWidget(m_lblTemplate);
    rtfBox->addLayout(templateRow);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(m_html.box);
    layout->addWidget(m_rtf.box);
    layout->addStretch();
    return page;
}

// --- texts ----------------------------------------------------------------------------------

QString tfrmoptionendlg::noSystemProxyText()
{
    // Built when called, so the message is in the language active at that moment.
    return tr("Your system settings contain no proxy settings.", "IDS_KeinSystemProxy");
}

QString tfrmoptionendlg::saveFailedText(const QString& reason)
{
    // The reason is the settings object's error string, passed in by done.
    return tr("The options could not be saved: %1", "IDS_SpeichernFehler").arg(reason);
}

// Sets every visible text. The second tr argument only disambiguates the source text. It runs from
// the constructor and again on each language change.
void tfrmoptionendlg::retranslate()
{
    setWindowTitle(tr("Options", "IDS_Caption"));
    m_tabs->setTabText(0, tr("Gen&eral", "IDS_TabAllgemein"));
    // A doubled ampersand shows a single literal "&" instead of a mnemonic.
    m_tabs->setTabText(1, tr("&Warnings && Messages", "IDS_TabHinweise"));
    m_tabs->setTabText(2, tr("Prox&y", "IDS_TabProxy"));
    m_tabs->setTabText(3, tr("&Info window", "IDS_TabInfoFenster"));
    m_tabs->setTabText(4, tr("&Paths", "IDS_TabPfade"));

    m_gbTransfer->setTitle(tr("Transfer settings", "IDS_Transfer"));
    m_lblThreads->setText(tr("&Max. number of simultaneous connections (1-24):", "IDS_Threads"));
    m_lblTimeOut->setText(tr("Time-out in seconds:", "IDS_TimeOut"));
    m_chkBrowserIdentity->setText(tr("Send as an old &browser (only for services that refuse Sendora)"));
    m_chkBrowserIdentity->setToolTip(tr("Automatic requests normally say that Sendora sends them, with the "
                                        "address of its home page."));
    m_gbStart->setTitle(tr("Program start", "IDS_Programmstart"));
    m_chkTdt->setText(tr("Display &Tip of the day", "IDS_TDT"));
    m_chkAssi->setText(tr("Show O&ne-Minute-Wizard ", "IDS_Assi"));
    m_chkAutoUpdates->setText(tr("Search for updates &automatically", "IDS_AutoUpdates"));
    m_gbAutoFill->setTitle(tr("Auto-fill", "IDS_AutoFill"));
    m_lblAutoV->setText(tr("N&umber of list entries:", "IDS_AnzAutoV"));
    m_lblDropDown->setText(tr("Number of &displayed drop-down entries:", "IDS_DropDownAnzAutoV"));

    m_lblHints->setText(tr("Select messages to be displayed. Messages are classified into three "
                           "categories. ",
                           "IDS_HinweiseText"));
    m_btnAllOn->setText(tr("Ac&tivate all", "IDS_AlleAktivieren"));
    m_btnAllOff->setText(tr("De&activate all", "IDS_AlleDeaktivieren"));

    m_gbProxy->setTitle(tr("Proxy", "IDS_Proxy"));
    m_chkProxy->setText(tr("Use proxy &server", "IDS_ProxyVerwenden"));
    m_lblProxy->setText(tr("Pro&xy:", "IDS_ProxyServer"));
    m_lblPort->setText(tr("Proxy por&t:", "IDS_ProxyPort"));
    m_lblUser->setText(tr("&User name:", "IDS_ProxyUser"));
    m_lblPassword->setText(tr("Passwor&d:", "IDS_ProxyKennwort"));
    m_btnSystem->setText(tr("Use system settin&gs", "IDS_SystemEinstellungen"));

    m_gbInfo->setTitle(tr("Info window", "IDS_InfoFenster"));
    m_chkInfo->setText(tr("Show i&nfo window", "IDS_InfoAnzeigen"));
    m_rbMouse->setText(tr("Info window is &mouse-sensitive", "IDS_MausSensitiv"));
    m_rbFocus->setText(tr("Info window is &focus-sensitive", "IDS_FokusSensitiv"));
    m_lblPosition->setText(tr("Click box to determine position of info window.", "IDS_Position"));

    m_html.box->setTitle(tr("HTML reply pages of search engines", "IDS_HTMLSeiten"));
    m_html.label->setText(tr("&Root directory:", "IDS_StammHTML"));
    m_rtf.box->setTitle(tr("RTF status report", "IDS_RTFBericht"));
    m_rtf.label->setText(tr("Roo&t directory:", "IDS_StammRTF"));
    m_lblTemplate->setText(tr("Path for RTF te&mplates:", "IDS_Schablone"));
    // The combo texts are set by index, which relies on the two items added in createFolderGroup.
    for (FolderGroup* group : { &m_html, &m_rtf }) {
        for (QComboBox* box : { group->first, group->second }) {
            box->setItemText(0, tr("<Date>", "IDS_Datum"));
            box->setItemText(1, tr("<Projectname>", "IDS_Projektname"));
        }
    }
    // The tree is only rebuilt once it has been filled. The rebuild rereads the checks from the
    // settings, which already hold any ticks because hintItemChanged writes them at once.
    if (m_filled)
        buildHintTree();
}

// --- filling and storing ---------------------------------------------------------------------

void tfrmoptionendlg::showEvent(QShowEvent* event)
{
    // Filling happens only on the first show. Later shows of the same dialog keep whatever the
    // controls hold.
    if (!m_filled) {
        fillFromSettings();
        // Set before buildHintTree, so any retranslate from then on also rebuilds the tree.
        m_filled = true;
        setWndDescription(tr("Determine program options for Sendora!", "IDS_Beschreibung"));
        buildHintTree();
    }
    TfrmSdDialogfeld::showEvent(event);
}

// Code 1 puts the project name first and the date second. Any other code, including values other
// than 0 and 1 from the settings, gives date first.
void tfrmoptionendlg::setFolderOrder(FolderGroup& group, int code)
{
    group.first->setCurrentIndex(code == 1 ? 1 : 0);
    group.second->setCurrentIndex(code == 1 ? 0 : 1);
}

void tfrmoptionendlg::fillFromSettings()
{
    m_html.edit->setText(m_settings.stammHTML);
    m_html.edit->setToolTip(m_settings.stammHTML);
    m_rtf.edit->setText(m_settings.stammRTF);
    m_rtf.edit->setToolTip(m_settings.stammRTF);
    setFolderOrder(m_html, m_settings.htmlDirTyp);
    setFolderOrder(m_rtf, m_settings.rtfDirTyp);
    m_edtTemplate->setText(m_settings.pfadRTFSchablone);
    m_chkTdt->setChecked(m_settings.tdt);
    m_chkAssi->setChecked(m_settings.assi);
    m_chkAutoUpdates->setChecked(m_settings.autoUpdatesSuche);
    m_spThreads->setValue(m_settings.globAnzThreads);
    m_spTimeOut->setValue(m_settings.timeOut);
    m_chkBrowserIdentity->setChecked(m_settings.browserIdentity);
    m_spAutoV->setValue(m_settings.globAnzAutoV);
    m_spDropDown->setValue(m_settings.globDropDownAnzAutoV);
    m_edtProxy->setText(m_settings.globProxy);
    m_edtPort->setText(m_settings.globProxyPort);
    m_edtUser->setText(m_settings.globProxyUsername);
    m_edtPassword->setText(m_settings.globProxyKennwort);
    // The proxy is only on when the stored preselection is exactly 1.
    m_chkProxy->setChecked(m_settings.proxyVorauswahl == 1);
    // Called directly because setChecked with an unchanged state emits no toggled, which would
    // leave the inputs' enabled state unset.
    proxyBoxChanged();
    m_chkInfo->setChecked(m_settings.infoFenster);
    m_rbMouse->setEnabled(m_settings.infoFenster);
    m_rbFocus->setEnabled(m_settings.infoFenster);
    (m_settings.infoFensterMausSensitiv ? m_rbMouse : m_rbFocus)->setChecked(true);
    // A stored position outside 0–3 is clamped, e.g. 7 checks button 3.
    if (QAbstractButton* position = m_positions->button(qBound(0, m_settings.infoFensterPos, 3)))
        position->setChecked(true);
}

// Copies every control back into the settings. Hint ticks are not handled here, since
// hintItemChanged already wrote them.
void tfrmoptionendlg::storeSettings()
{
    // Only the first drop-down decides the order; the second always holds the opposite.
    m_settings.htmlDirTyp = m_html.first->currentIndex() == 1 ? 1 : 0;
    m_settings.rtfDirTyp = m_rtf.first->currentIndex() == 1 ? 1 : 0;
    // checkedId returns -1 when no button is checked; qMax turns that into position 0.
    m_settings.infoFensterPos = qMax(0, m_positions->checkedId());
    m_settings.infoFenster = m_chkInfo->isChecked();
    m_settings.globAnzThreads = m_spThreads->value();
    m_settings.timeOut = m_spTimeOut->value();
    m_settings.browserIdentity = m_chkBrowserIdentity->isChecked();
    m_settings.globAnzAutoV = m_spAutoV->value();
    m_settings.globDropDownAnzAutoV = m_spDropDown->value();
    m_settings.proxyVorauswahl = m_chkProxy->isChecked() ? 1 : 0;
    // Host, port and paths are trimmed, while user name and password are kept exactly as typed,
    // including spaces.
    m_settings.globProxy = m_edtProxy->text().trimmed();
    m_settings.globProxyPort = m_edtPort->text().trimmed();
    m_settings.globProxyUsername = m_edtUser->text();
    m_settings.globProxyKennwort = m_edtPassword->text();
    m_settings.tdt = m_chkTdt->isChecked();
    m_settings.assi = m_chkAssi->isChecked();
    m_settings.infoFensterMausSensitiv = m_rbMouse->isChecked();
    m_settings.pfadRTFSchablone = m_edtTemplate->text().trimmed();
    m_settings.stammHTML = m_html.edit->text().trimmed();
    m_settings.stammRTF = m_rtf.edit->text().trimmed();
    m_settings.autoUpdatesSuche = m_chkAutoUpdates->isChecked();
}

// Settings are stored and saved only on Accepted. If saving fails, the error is shown and the
// dialog still closes. Cancel calls no save, but hint ticks already written to the settings object
// stay there.
void tfrmoptionendlg::done(int result)
{
    if (result == QDialog::Accepted) {
        storeSettings();
        if (!m_settings.save())
            Platform::messages().error(saveFailedText(m_settings.errorString()));
    }
    TfrmSdDialogfeld::done(result);
}

// --- immediate changes -----------------------------------------------------------------------

void tfrmoptionendlg::proxyBoxChanged()
{
    // Only the inputs follow the box at once; the setting itself changes with OK.
    const bool on = m_chkProxy->isChecked();
    // The explicit element type is needed because the list mixes QLineEdit* and QPushButton*,
    // which a plain braced list cannot deduce.
    for (QWidget* input : std::initializer_list<QWidget*> { m_edtProxy, m_edtPort, m_edtUser,
                                                            m_edtPassword, m_btnSystem })
        input->setEnabled(on);
}

void tfrmoptionendlg::buildHintTree()
{
    // Clearing the tree and setting each check state fire itemChanged. The flag keeps those
    // signals from being written back as user changes.
    m_buildingTree = true;
    m_tree->clear();
    const QString groupTitles[3]
        = { tr("Hints", "IDS_GruppeHinweise"), tr("Tips", "IDS_GruppeTipps"),
            tr("Warnings", "IDS_GruppeWarnungen") };
    QTreeWidgetItem* groups[3];
    // There are exactly three fixed groups. A hint's group is clamped to 0–2, so group 5 lands
    // under Warnings.
    for (int g = 0; g < 3; ++g)
        groups[g] = new QTreeWidgetItem(m_tree, { groupTitles[g] });
    // Walks every kind from kFirstKind to kLastKind inclusive. Each check comes from the current
    // setting.
    for (int kind = HintTable::kFirstKind; kind <= HintTable::kLastKind; ++kind) {
        const THinweis hint = HintTable::hint(kind);
        auto* item = new QTreeWidgetItem(groups[qBound(0, hint.group, 2)], { hint.title });
        item->setData(0, kKindRole, kind);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, m_settings.hint(kind) ? Qt::Checked : Qt::Unchecked);
    }
    m_tree->expandAll();
    m_buildingTree = false;
}

// Searches the two-level tree and returns null when no leaf carries the kind, e.g. before the tree
// is built. setAllHints calls it once per kind, so a full toggle walks the tree once for each
// kind.
QTreeWidgetItem* tfrmoptionendlg::hintItem(int kind) const
{
    for (int g = 0; g < m_tree->topLevelItemCount(); ++g) {
        QTreeWidgetItem* group = m_tree->topLevelItem(g);
        for (int i = 0; i < group->childCount(); ++i) {
            if (group->child(i)->data(0, kKindRole).toInt() == kind)
                return group->child(i);
        }
    }
    return nullptr;
}

// Group rows reach this too, since their changes also fire the signal; their empty role reads as
// 0. Only kinds accepted by isKind are written.
void tfrmoptionendlg::hintItemChanged(QTreeWidgetItem* item)
{
    if (m_buildingTree || !item)
        return;
    const int kind = item->data(0, kKindRole).toInt();
    if (HintTable::isKind(kind))
        m_settings.setHint(kind, item->checkState(0) == Qt::Checked);
}

void tfrmoptionendlg::setAllHints(bool show)
{
    for (int kind = HintTable::kFirstKind; kind <= HintTable::kLastKind; ++kind) {
        if (QTreeWidgetItem* item = hintItem(kind))
            item->setCheckState(0, show ? Qt::Checked : Qt::Unchecked);
    }
}

// The fields are cleared first, so if the environment has no proxy they end up empty rather than
// keeping old values. The proxy checkbox is not changed.
void tfrmoptionendlg::useSystemSettings()
{
    for (QLineEdit* edit : { m_edtProxy, m_edtPort, m_edtUser, m_edtPassword })
        edit->clear();
    const std::optional<SystemProxy> proxy
        = SystemProxy::fromEnvironment(QProcessEnvironment::systemEnvironment());
    if (!proxy) {
        Platform::messages().information(noSystemProxyText());
        return;
    }
    m_edtProxy->setText(proxy->host);
    m_edtPort->setText(proxy->port);
    m_edtUser->setText(proxy->user);
    m_edtPassword->setText(proxy->password);
}

void tfrmoptionendlg::chooseFolder(FolderGroup& group)
{
    // Browsing starts at the current text. An empty result counts as cancelled and leaves the
    // field and tooltip as they were.
    const QString folder = tfrmselectdirectory::choose(group.edit->text().trimmed());
    if (folder.isEmpty())
        return;
    group.edit->setText(folder);
    group.edit->setToolTip(folder);
}

void tfrmoptionendlg::chooseTemplate()
{
    FileDialogs::Options options;
    options.title = tr("Select template for RTF report", "IDS_SchabloneWaehlen");
    // The filter is written as description|pattern pairs, in the format FileDialogs takes.
    options.filter = tr("RTF files (*.RTF)|*.RTF|Text files (*.TXT)|*.TXT|All files|*.*",
                        "IDS_SchabloneFilter");
    const QString folder = QFileInfo(m_edtTemplate->text().trimmed()).absolutePath();
    // A blank field would give a folder derived from an empty path, so the emptiness test sends
    // such cases to the settings folder. A typed path whose folder no longer exists does the same.
    options.startPath = !m_edtTemplate->text().trimmed().isEmpty() && QDir(folder).exists()
        ? folder
        : m_settings.settingsFolder();
    // An empty result means no file was picked, and the field keeps its text.
    const QString path = Platform::fileDialogs().openFile(options);
    if (!path.isEmpty())
        m_edtTemplate->setText(path);
}

void tfrmoptionendlg::changeEvent(QEvent* event)
{
    // On a language change, every text is set again, and the hint tree is rebuilt once it has been
    // filled.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    TfrmSdDialogfeld::changeEvent(event);
}
