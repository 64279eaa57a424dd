/*
 * Filter dialog for the data module's view. Seven check boxes stand for criteria bits, and a
 * checkable flag list picks countries. A date picker serves the "submitted before" criterion, and
 * two status panels report the result. Each user change updates the static s_bits or
 * s_countryTicks, which all instances share for the rest of the run. It then calls recompute,
 * which builds the filter expression, applies it to the view and counts the matching rows.
 * restoreChoices reads the boxes and date from the ini section at construction, and done stores
 * them. prepare runs once per instance on the first show: it fills the country list and makes the
 * first recompute.
 */
#include "gui/services/TfrmFilterDlg.h"

#include "core/platform/SdError.h"
#include "core/platform/WindowChoices.h"
#include "core/services/CountryCodeTable.h"
#include "core/services/TDatenmodul.h"
#include "core/settings/TRegistryEintraege.h"
#include "gui/platform/DateFormat.h"
#include "gui/services/ServicePictures.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using namespace FilterCriteria;

namespace {

// kBits and kBoxNames are parallel: slot i is the same box in m_boxes, and slotOf maps a bit back
// to its slot.
constexpr int kBits[7] = {Directories, SpiderEngines, Other, NeverSubmitted, Top100, SubmittedBefore, Countries};
constexpr const char* kBoxNames[7] = {"DirectoriesChkBox", "SpiderEnginesChkBox", "OtherChkBox",
                                      "NurFehlerhafteRegChkBox", "NurTop100ChkBox", "AbDatumChkBox",
                                      "LaenderBegrenzungChkBox"};

// Linear search over the seven bits, e.g. slotOf(Countries) gives 6; a bit not in kBits gives -1.
int slotOf(int bit)
{
    for (int i = 0; i < 7; ++i) {
        if (kBits[i] == bit)
            return i;
    }
    return -1;
}

} // namespace

TfrmFilterDlg::TfrmFilterDlg(TDatenmodul& data, TRegistryEintraege& settings, int language, QWidget* parent)
    : TfrmSdDialogfeld(parent)
    , m_data(data)
    , m_settings(settings)
    , m_language(language)
{
    setObjectName(QStringLiteral("TfrmFilterDlg"));
    setHelpContext(kHelpContext);
    auto* column = new QVBoxLayout(pnlMain());

    m_types = new QGroupBox(pnlMain());
    auto* typeGrid = new QGridLayout(m_types);
    for (int i = 0; i < 7; ++i) {
        // Boxes start under pnlMain and are moved into their group boxes below; only clicked is
        // connected, which Qt emits for user clicks but not for setChecked, so restoreChoices
        // triggers no recompute.
        m_boxes[i] = new QCheckBox(pnlMain());
        m_boxes[i]->setObjectName(QLatin1String(kBoxNames[i]));
        const int bit = kBits[i];
        connect(m_boxes[i], &QCheckBox::clicked, this, [this, bit] { boxClicked(bit); });
    }
    // Spider engines, directories, other: each above its explanation.
    const int typeOrder[3] = {1, 0, 2};
    // Grid column c shows slot typeOrder[c]: column 0 holds slot 1, column 1 slot 0, column 2 slot
    // 2; m_explanations is indexed by slot, not by column.
    for (int c = 0; c < 3; ++c) {
        const int i = typeOrder[c];
        m_boxes[i]->setParent(m_types);
        m_explanations[i] = new QLabel(m_types);
        m_explanations[i]->setWordWrap(true);
        m_explanations[i]->setAlignment(Qt::AlignTop | Qt::AlignLeft);
        m_explanations[i]->setMinimumWidth(170);
        typeGrid->addWidget(m_boxes[i], 0, c);
        typeGrid->addWidget(m_explanations[i], 1, c);
    }
    column->addWidget(m_types);

    m_countryGroup = new QGroupBox(pnlMain());
    auto* countryColumn = new QVBoxLayout(m_countryGroup);
    m_boxes[6]->setParent(m_countryGroup);
    countryColumn->addWidget(m_boxes[6]);
    m_countries = new QListWidget(m_countryGroup);
    m_countries->setObjectName(QStringLiteral("LaenderListeChkBox"));
    // With wrapping, items fill a column from top to bottom and then continue in the next column.
    m_countries->setFlow(QListView::TopToBottom);
    m_countries->setWrapping(true);
    m_countries->setResizeMode(QListView::Adjust);
    m_countries->setIconSize(ServicePictures::kFlagSize);
    m_countries->setSpacing(0);
    // The list is made large enough for all countries (fitCountryList); scroll bars would
    // only take room from the layout of its columns.
    m_countries->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_countries->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // itemChanged also fires while prepare sets the check states; m_restoring keeps those calls
    // out of countryChanged.
    connect(m_countries, &QListWidget::itemChanged, this, &TfrmFilterDlg::countryChanged);
    countryColumn->addWidget(m_countries);
    column->addWidget(m_countryGroup, 1);

    m_others = new QGroupBox(pnlMain());
    auto* otherColumn = new QVBoxLayout(m_others);
    m_boxes[3]->setParent(m_others);
    otherColumn->addWidget(m_boxes[3]);
    auto* dateRow = new QHBoxLayout;
    m_boxes[5]->setParent(m_others);
    dateRow->addWidget(m_boxes[5]);
    m_date = new QDateEdit(m_others);
    m_date->setObjectName(QStringLiteral("DateTimePicker1"));
    m_date->setCalendarPopup(true);
    m_date->setDateRange(QDate(1980, 1, 1), QDate(2100, 1, 1));
    // Today is only the default; restoreChoices replaces it with a valid stored date.
    m_date->setDate(QDate::currentDate());
    dateRow->addSpacing(5);
    dateRow->addWidget(m_date);
    m_registered = new QLabel(m_others);
    m_registered->setObjectName(QStringLiteral("Label1"));
    dateRow->addSpacing(5);
    dateRow->addWidget(m_registered);
    dateRow->addStretch(1);
    otherColumn->addLayout(dateRow);
    m_boxes[4]->setParent(m_others);
    otherColumn->addWidget(m_boxes[4]);
    column->addWidget(m_others);
    // Only a date the user picks counts as a change.
    connect(m_date, &QDateEdit::editingFinished, this, [this] {
        // editingFinished also fires when focus just leaves the picker, so an unchanged date
        // causes no recompute.
        if (m_date->date() != m_filterDate)
            boxClicked(SubmittedBefore);
    });
    connect(m_date, &QDateEdit::dateChanged, this, [this] {
        // Typed edits wait for editingFinished; a date picked while the calendar popup is open
        // counts at once.
        if (m_date->calendarWidget() && m_date->calendarWidget()->isVisible())
            boxClicked(SubmittedBefore);
    });

    auto* status = new QWidget(pnlMain());
    status->setObjectName(QStringLiteral("StatusBar1"));
    auto* statusRow = new QHBoxLayout(status);
    statusRow->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 2; ++i) {
        m_panels[i] = new QLabel(status);
        m_panels[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        m_panels[i]->setContentsMargins(3, 0, 3, 0);
        // The stretch equals the index, so panel 0 keeps its size (at least 100 wide) and panel 1
        // takes the remaining width.
        statusRow->addWidget(m_panels[i], i);
    }
    m_panels[0]->setMinimumWidth(100);
    column->addWidget(status);

    // m_prepared is still false here, so retranslate sets texts without recomputing the view yet.
    restoreChoices();
    retranslate();
}

TfrmFilterDlg::~TfrmFilterDlg() = default;

QCheckBox* TfrmFilterDlg::box(int bit) const
{
    const int i = slotOf(bit);
    // nullptr for a bit that has no box.
    return i < 0 ? nullptr : m_boxes[i];
}

QString TfrmFilterDlg::panelText(int panel) const
{
    // Any panel index other than 0 or 1 gives an empty string.
    return panel >= 0 && panel < 2 ? m_panels[panel]->text() : QString();
}

void TfrmFilterDlg::retranslate()
{
    setWindowTitle(tr("Apply filter", "IDS_Caption"));
    setToolTip(tr("Click here to activate country filter", "IDS_Hint"));
    m_types->setTitle(tr("Types", "IDS_Typen"));
    m_types->setToolTip(tr("Select a category.", "IDS_HintTypen"));
    m_countryGroup->setTitle(tr("Country filter", "IDS_Laenderfilter"));
    m_others->setTitle(tr("Other filters", "IDS_Andere"));
    m_boxes[0]->setText(tr("&Directories", "IDS_Verzeichnisse"));
    m_boxes[1]->setText(tr("&Search engines", "IDS_Suchmaschinen"));
    m_boxes[2]->setText(tr("O&ther", "IDS_Sonstige"));
    m_boxes[3]->setText(tr("O&nly search engines to which your website has not yet been (successfully) submitted.",
                           "IDS_NurFehlerhafte"));
    m_boxes[4]->setText(tr("Only top &100 search engines and directories", "IDS_Top100"));
    m_boxes[5]->setText(tr("Only search engines to which you have submitted &before", "IDS_AbDatum"));
    m_boxes[6]->setText(tr("Co&untry filter (check this box to select countries)", "IDS_Laender"));
    m_boxes[6]->setToolTip(tr("Check box to activate country filter", "IDS_HintLaender"));
    m_countries->setToolTip(tr("Click a flag to select country.", "IDS_HintFlagge"));
    m_explanations[1]->setText(tr("Spider search engines (also known as crawlers), e.g. Altavista, Infoseek, "
                                  "etc. Websites are generally registered within a few days.",
                                  "IDS_ErklSpider"));
    m_explanations[0]->setText(tr("Directories, e.g. Yahoo, Web.de, etc. It may take several weeks until "
                                  "your website is registered (strict criteria might apply).",
                                  "IDS_ErklVerzeichnis"));
    m_explanations[2]->setText(tr("All other promotion services, e.g. recommendation lists, website "
                                  "launch services, etc.",
                                  "IDS_ErklSonstige"));
    m_registered->setText(tr("was registered", "IDS_Registriert"));
    // The picker's date format follows the interface settings each time the language changes.
    applyInterfaceDateFormat(m_date);
    // Only after prepare has built the list and set the view does retranslate recompute, which
    // renews the panel texts in the new language.
    if (m_prepared)
        recompute();
}

void TfrmFilterDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    TfrmSdDialogfeld::changeEvent(event);
}

void TfrmFilterDlg::restoreChoices()
{
    WindowChoices choices(m_settings.iniPath(), QString(kSection));
    for (int i = 0; i < 7; ++i) {
        // The default is this run's bit, so a missing key keeps the current state; the result is
        // written back so s_bits and the boxes agree. Example: Top100 set in s_bits and key
        // missing, so the box is checked and the bit stays set.
        const bool checked = choices.boolean(QLatin1String(kBoxNames[i]) + QStringLiteral(".Checked"),
                                             s_bits & kBits[i]);
        m_boxes[i]->setChecked(checked);
        s_bits = checked ? (s_bits | kBits[i]) : (s_bits & ~kBits[i]);
    }
    // A missing or unparsable stored date is invalid and leaves the picker's date unchanged.
    const QDate stored = QDate::fromString(choices.string(QStringLiteral("DateTimePicker1.Date")), Qt::ISODate);
    if (stored.isValid())
        m_date->setDate(stored);
}

void TfrmFilterDlg::storeChoices()
{
    WindowChoices choices(m_settings.iniPath(), QString(kSection));
    // Stored keys mirror those read in restoreChoices, box name plus ".Checked", and the date in
    // ISO form.
    for (int i = 0; i < 7; ++i)
        choices.setBoolean(QLatin1String(kBoxNames[i]) + QStringLiteral(".Checked"), m_boxes[i]->isChecked());
    choices.setString(QStringLiteral("DateTimePicker1.Date"), m_date->date().toString(Qt::ISODate));
    choices.save(); // a choice that cannot be kept is no reason to stop the user
}

void TfrmFilterDlg::prepare()
{
    // showEvent calls prepare on every show, but the work runs only once per dialog instance.
    if (m_prepared)
        return;
    m_prepared = true;
    Q_EMIT describe(tr("Allows you to filter specific search services.", "IDS_Info"));
    m_countryText.clear();
    m_data.setUserFilterExpression(QString());
    // The filter date starts as the picker's date, either today or the restored one.
    m_filterDate = m_date->date();
    m_restoring = true;
    m_countries->clear();
    for (int code = CountryCodeTable::kFirstCode; code <= CountryCodeTable::kLastCode; ++code) {
        auto* item = new QListWidgetItem(ServicePictures::flag(code), CountryCodeTable::name(code, m_language),
                                         m_countries);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        // The tick for country code c is read from s_countryTicks[c - 1].
        item->setCheckState(s_countryTicks[size_t(code - 1)] ? Qt::Checked : Qt::Unchecked);
    }
    m_countryText = FilterCriteria::countryText(s_countryTicks);
    m_restoring = false;
    // Sizing needs the items in place, since the cell size comes from their size hints.
    fitCountryList();
    recompute();
}

void TfrmFilterDlg::fitCountryList()
{
    // Five columns of eleven countries, every cell as wide as the longest name, and the
    // list just large enough to show them all.
    QSize cell;
    for (int row = 0; row < m_countries->count(); ++row)
        cell = cell.expandedTo(m_countries->sizeHintForIndex(m_countries->model()->index(row, 0)));
    // With no items the cell is empty, and the list keeps its current size.
    if (cell.isEmpty())
        return;
    cell += QSize(12, 2);
    m_countries->setGridSize(cell);
    // Rounds up: 53 items in 5 columns give (53 + 4) / 5 = 11 rows.
    const int rows = (m_countries->count() + kCountryColumns - 1) / kCountryColumns;
    const int frame = 2 * m_countries->frameWidth();
    // Width and height add the frame on both sides plus 4 pixels; the fixed height keeps the list
    // from ever needing to scroll.
    m_countries->setMinimumWidth(kCountryColumns * cell.width() + frame + 4);
    m_countries->setFixedHeight(rows * cell.height() + frame + 4);
}

void TfrmFilterDlg::showEvent(QShowEvent* event)
{
    prepare();
    // The country list got its size only now: the window grows to hold all of it (its
    // wrapped explanations included).
    layout()->activate();
    // Width is the larger of the current and the minimum hint; height comes from height-for-width
    // when wrapped labels make the layout support it, else from the minimum size.
    const int width = qMax(this->width(), minimumSizeHint().width());
    const int height = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width)
                                                     : layout()->totalMinimumSize().height();
    // The window only grows: a window already large enough keeps its size.
    if (width > this->width() || height > this->height())
        resize(width, qMax(height, this->height()));
    TfrmSdDialogfeld::showEvent(event);
}

void TfrmFilterDlg::boxClicked(int bit)
{
    // Both callers pass bits taken from kBits, so box() finds a box here.
    const QCheckBox* b = box(bit);
    s_bits = b->isChecked() ? (s_bits | bit) : (s_bits & ~bit);
    // Ticking or unticking the date box also takes the picker's current date as the filter date.
    if (bit == SubmittedBefore)
        m_filterDate = m_date->date();
    recompute();
}

void TfrmFilterDlg::countryChanged(QListWidgetItem* item)
{
    if (m_restoring)
        return;
    const int row = m_countries->row(item);
    // Rows outside the tick array are ignored.
    if (row < 0 || row >= kCountryCount)
        return;
    s_countryTicks[size_t(row)] = item->checkState() == Qt::Checked;
    // The country text is rebuilt from all the ticks, not just the changed one.
    m_countryText = FilterCriteria::countryText(s_countryTicks);
    recompute();
}

void TfrmFilterDlg::recompute()
{
    const bool countries = m_boxes[6]->isChecked();
    // The list is usable only while the country box is ticked; when it is not, its background
    // switches to the button colour.
    m_countries->setEnabled(countries);
    QPalette pal = m_countries->palette();
    pal.setColor(QPalette::Base, countries ? palette().color(QPalette::Base) : palette().color(QPalette::Button));
    m_countries->setPalette(pal);

    m_data.setUserFilterExpression(FilterCriteria::expression(s_bits, m_filterDate, m_countryText, m_data.locale()));
    // If the view cannot be set with the user filter, it falls back to no view flags; if that also
    // throws, the error is dropped. Either way the panel says "No filter" and the counts below
    // read whatever view is now current.
    try {
        m_data.SetSubmissionMode(0);
        m_data.SetViewFlags(TDatenmodul::UserFilter);
        m_panels[0]->setText(tr("Filter activated", "IDS_FilterAktiv"));
    } catch (const SdError&) {
        try {
            m_data.SetSubmissionMode(0);
            m_data.SetViewFlags(0);
        } catch (const SdError&) {
        }
        m_panels[0]->setText(tr("No filter", "IDS_KeinFilter"));
    }
    const int rows = m_data.rowCount();
    const int automatic = m_data.CountAutomaticInView();
    // Manual is the rest of the rows: 40 rows with 15 automatic show as 40 (25 manual, 15
    // automatic).
    m_panels[1]->setText(tr("Number of matching records: %1 (%2 manual, %3 automatic)", "IDS_Anzahl")
                             .arg(rows)
                             .arg(rows - automatic)
                             .arg(automatic));
}

void TfrmFilterDlg::done(int result)
{
    // Choices are stored on every close, whether accepted or rejected.
    storeChoices();
    TfrmSdDialogfeld::done(result);
}
