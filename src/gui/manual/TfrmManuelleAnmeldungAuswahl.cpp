/*
 * Lets the user choose which search services the submission assistant lists, applying every change
 * to the shared data module's view at once. The constructor puts the module into submission mode
 * 2, restores the three stored choices from the ini section, applies them once, and only then
 * connects the radio group and both check boxes to applyChoices. applyChoices sets the submission
 * mode and the UserFilter and OnlyTicked view flags, rolls the filter back on failure, and
 * refreshes the record counts that retranslate shows in the status line. next accepts only when
 * the view holds rows, and done writes the choices back on every way out.
 */
#include "gui/manual/TfrmManuelleAnmeldungAuswahl.h"

#include "core/platform/Messages.h"
#include "core/platform/Platform.h"
#include "core/platform/SdError.h"
#include "core/platform/WindowChoices.h"
#include "core/services/TDatenmodul.h"
#include "core/settings/TRegistryEintraege.h"
#include "gui/app/HelpSystem.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {
// Keys inside kSection under which the constructor reads the choices and done() writes them back.
const char* const kFilterKey = "chkbFilterBeruecksichtigen.Checked";
const char* const kSelectedKey = "chkbNurMarkierteSD.Checked";
const char* const kListKey = "rgSDAuswahl.ItemIndex";
} // namespace

TfrmManuelleAnmeldungAuswahl::TfrmManuelleAnmeldungAuswahl(TDatenmodul& data,
                                                           TRegistryEintraege& settings,
                                                           QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
    , TfrmSd(this)
    , m_data(data)
    , m_settings(settings)
{
    setObjectName(QStringLiteral("tfrmmanuelleanmeldungauswahl"));
    HelpSystem::setHelpContext(this, kHelpContext);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(12, 12, 12, 8);
    body->setSpacing(8);
    m_lblTitle = new QLabel(this);
    m_lblTitle->setObjectName(QStringLiteral("lblTitel"));
    QFont bold = m_lblTitle->font();
    bold.setBold(true);
    m_lblTitle->setFont(bold);
    m_lblTitle->setWordWrap(true);
    m_lblAll = new QLabel(this);
    m_lblAll->setObjectName(QStringLiteral("lblAlle"));
    m_lblAll->setWordWrap(true);
    body->addWidget(m_lblTitle);
    body->addWidget(m_lblAll);

    m_rgSDAuswahl = new QGroupBox(this);
    m_rgSDAuswahl->setObjectName(QStringLiteral("rgSDAuswahl"));
    auto* listColumn = new QVBoxLayout(m_rgSDAuswahl);
    m_list = new QButtonGroup(this);
    // Two radio buttons with ids 0 and 1. The texts set in retranslate make id 0 "all services"
    // and id 1 "only services without automatic submission"; applyChoices maps these ids to
    // submission modes 0 and 2.
    for (int i = 0; i < 2; ++i) {
        auto* b = new QRadioButton(m_rgSDAuswahl);
        b->setObjectName(QStringLiteral("rgSDAuswahl%1").arg(i));
        m_list->addButton(b, i);
        listColumn->addWidget(b);
    }
    // Checked as a default before the stored choices are read, so the group always has a checked
    // button and checkedId() is never -1.
    m_list->button(1)->setChecked(true);
    body->addWidget(m_rgSDAuswahl);

    m_lblNarrow = new QLabel(this);
    m_lblNarrow->setObjectName(QStringLiteral("lblEinschraenken"));
    m_lblNarrow->setWordWrap(true);
    body->addWidget(m_lblNarrow);

    m_gbFilter = new QGroupBox(this);
    m_gbFilter->setObjectName(QStringLiteral("gbFilterAuswahl"));
    auto* boxColumn = new QVBoxLayout(m_gbFilter);
    m_chkbFilterBeruecksichtigen = new QCheckBox(m_gbFilter);
    m_chkbFilterBeruecksichtigen->setObjectName(QStringLiteral("chkbFilterBeruecksichtigen"));
    m_chkbNurMarkierteSD = new QCheckBox(m_gbFilter);
    m_chkbNurMarkierteSD->setObjectName(QStringLiteral("chkbNurMarkierteSD"));
    boxColumn->addWidget(m_chkbFilterBeruecksichtigen);
    boxColumn->addWidget(m_chkbNurMarkierteSD);
    body->addWidget(m_gbFilter);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_btnWeiter = new QPushButton(this);
    m_btnWeiter->setObjectName(QStringLiteral("btnWeiter"));
    m_btnWeiter->setDefault(true);
    m_btnAbbrechen = new QPushButton(this);
    m_btnAbbrechen->setObjectName(QStringLiteral("btnAbbrechen"));
    m_btnHilfe = new QPushButton(this);
    m_btnHilfe->setObjectName(QStringLiteral("btnHilfe"));
    buttons->addWidget(m_btnWeiter);
    buttons->addWidget(m_btnAbbrechen);
    buttons->addWidget(m_btnHilfe);
    buttons->addStretch(1);
    body->addLayout(buttons);
    column->addLayout(body);

    m_statusBar = new QLabel(this);
    m_statusBar->setObjectName(QStringLiteral("StatusBar1"));
    m_statusBar->setFrameShape(QFrame::StyledPanel);
    m_statusBar->setFrameShadow(QFrame::Sunken);
    m_statusBar->setContentsMargins(4, 2, 4, 2);
    column->addWidget(m_statusBar);

    connect(m_btnWeiter, &QPushButton::clicked, this, &TfrmManuelleAnmeldungAuswahl::next);
    connect(m_btnAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_btnHilfe, &QPushButton::clicked, this,
            [] { HelpSystem::instance().showTopic(kHelpContext); });

    // The dialog opens on the manual services; the stored choices follow.
    try {
        // A failure is only reported: the dialog is still built and the stored choices are applied
        // below.
        m_data.SetSubmissionMode(2);
    } catch (const SdError& e) {
        Platform::messages().error(e.text());
    }
    WindowChoices choices(m_settings.iniPath(), QString(kSection));
    m_chkbFilterBeruecksichtigen->setChecked(choices.boolean(QLatin1String(kFilterKey), false));
    m_chkbNurMarkierteSD->setChecked(choices.boolean(QLatin1String(kSelectedKey), false));
    const int item = choices.integer(QLatin1String(kListKey), 1);
    // Any stored value other than 0 selects button 1, so a stored 5 or -1 cannot name a button
    // that does not exist. No signals are connected yet, so this does not call applyChoices.
    m_list->button(item == 0 ? 0 : 1)->setChecked(true);

    // The choices shown are the view's from the start, also when they equal the defaults
    // and a flag of the selection view would otherwise stay set behind an unticked box.
    applyChoices();
    // idToggled fires twice on each switch, once with off for the old button and once with on for
    // the new one. Filtering on "on" applies the choices once.
    connect(m_list, &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (on)
            applyChoices();
    });
    connect(m_chkbFilterBeruecksichtigen, &QCheckBox::toggled, this,
            &TfrmManuelleAnmeldungAuswahl::applyChoices);
    connect(m_chkbNurMarkierteSD, &QCheckBox::toggled, this,
            &TfrmManuelleAnmeldungAuswahl::applyChoices);
    retranslate();
}

QRadioButton* TfrmManuelleAnmeldungAuswahl::listButton(int item) const
{
    return qobject_cast<QRadioButton*>(m_list->button(item));
}

QString TfrmManuelleAnmeldungAuswahl::statusText() const
{
    return m_statusBar->text();
}

void TfrmManuelleAnmeldungAuswahl::applyChoices()
{
    // Kept so that a failed change can put the view back exactly as it was.
    const int before = m_data.ViewFlags();
    // Clears only the two flags this dialog controls and keeps any others. Example: before =
    // UserFilter|X with both boxes unticked gives flags = X.
    int flags = before & ~(TDatenmodul::UserFilter | TDatenmodul::OnlyTicked);
    if (m_chkbFilterBeruecksichtigen->isChecked())
        flags |= TDatenmodul::UserFilter;
    if (m_chkbNurMarkierteSD->isChecked())
        flags |= TDatenmodul::OnlyTicked;
    try {
        // Radio id 0 gives mode 0. Any other id (only 1 exists) gives mode 2.
        m_data.SetSubmissionMode(m_list->checkedId() == 0 ? 0 : 2);
        m_data.SetViewFlags(flags);
    } catch (const SdError& e) {
        // A user filter that cannot be read: the box goes back, the view as it was.
        {
            // Blocks toggled while the box is reset, so applyChoices is not re-entered from inside
            // its own error path. Only the filter box is reset; the ticked-services box keeps its
            // state.
            const QSignalBlocker block(m_chkbFilterBeruecksichtigen);
            m_chkbFilterBeruecksichtigen->setChecked(before & TDatenmodul::UserFilter);
        }
        try {
            // A second failure is swallowed so that the message shown is the one from the original
            // error.
            m_data.SetViewFlags(before);
        } catch (const SdError&) { }
        Platform::messages().error(e.text());
    }
    // Counted after success and after rollback alike, so the status line always describes what the
    // view now holds.
    const int automatic = m_data.CountAutomaticInView();
    // Index 0 is all rows in the view and index 1 the automatic ones. Once index 0 is 0 or more,
    // retranslate writes the status line.
    m_counts[0] = m_data.rowCount();
    m_counts[1] = automatic;
    retranslate();
    update();
}

void TfrmManuelleAnmeldungAuswahl::retranslate()
{
    setWindowTitle(tr("Selection of displayed search services", "IDS_Caption"));
    m_lblTitle->setText(tr("Define the search services to be displayed in the Submission assistant",
                           "IDS_lblTitel"));
    m_lblAll->setText(
        tr("If you wish to submit your website manually to all search services (including search "
           "services that support automatic submission), select \"All search services\".",
           "IDS_lblAlle"));
    m_rgSDAuswahl->setTitle(tr("List search services", "IDS_rgSDAuswahl"));
    m_list->button(0)->setText(
        tr("All &search services (\"Manual\" and \"Automatic\")", "IDS_rgSDAuswahl0"));
    m_list->button(1)->setText(
        tr("&Only search services without automatic submission", "IDS_rgSDAuswahl1"));
    m_lblNarrow->setText(
        tr("Activate \"Filter\" or \"Selection\" to narrow the search services for submission. ",
           "IDS_lblEinschraenken"));
    m_gbFilter->setTitle(tr("Filter and selection", "IDS_gbFilterAuswahl"));
    m_chkbFilterBeruecksichtigen->setText(tr("Apply &filter", "IDS_chkbFilterBeruecksichtigen"));
    m_chkbNurMarkierteSD->setText(tr("Only s&elected search services", "IDS_chkbNurMarkierteSD"));
    m_btnWeiter->setText(tr("&Next >", "IDS_btnWeiter"));
    m_btnAbbrechen->setText(tr("&Cancel", "IDS_btnAbbrechen"));
    m_btnHilfe->setText(tr("&Help", "IDS_btnHilfe"));
    // -1 until the first applyChoices. Until then the status line is left untouched.
    if (m_counts[0] >= 0) {
        const int n = m_counts[0];
        const int a = m_counts[1];
        QString text
            = tr("Number of matching records: %1 (of which %2 manual and %3 automatic)", "IDS_2");
        // Fills %1 to %3 by hand with total, manual (total minus automatic) and automatic.
        // Example: 40 rows with 15 automatic gives "40 (of which 25 manual and 15 automatic)".
        const int values[3] = { n, n - a, a };
        for (int i = 0; i < 3; ++i)
            text.replace(QLatin1Char('%') + QString::number(i + 1), QString::number(values[i]));
        m_statusBar->setText(text);
    }
}

void TfrmManuelleAnmeldungAuswahl::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void TfrmManuelleAnmeldungAuswahl::showEvent(QShowEvent* event)
{
    // Runs after the base class has shown the dialog and recentres it on the owner's top-level
    // frame on every show.
    QDialog::showEvent(event);
    setWndDescription(tr("Select search services for manual submission.", "IDS_5"));
    if (QWidget* owner = parentWidget()) {
        const QRect frame = owner->window()->frameGeometry();
        move(frame.center() - rect().center());
    }
}

void TfrmManuelleAnmeldungAuswahl::next()
{
    // rowCount reflects the view after the last applyChoices. With no rows the dialog stays open,
    // so the user can change a choice or cancel.
    if (m_data.rowCount() == 0) {
        Platform::messages().information(
            tr("None of the search engines matches your filter criteria. The submission assistant "
               "can therefore not be started.",
               "IDS_3")
            + QLatin1Char(' ')
            + tr("Click 'Cancel' and modify filter criteria, or change options for selection in "
                 "this dialog.",
                 "IDS_4"));
        return;
    }
    accept();
}

void TfrmManuelleAnmeldungAuswahl::done(int result)
{
    // Reached through accept and through reject (Cancel, Esc or closing the window), so the
    // choices are saved in every case. A failed save is reported, but the dialog still closes.
    WindowChoices choices(m_settings.iniPath(), QString(kSection));
    choices.setBoolean(QLatin1String(kFilterKey), m_chkbFilterBeruecksichtigen->isChecked());
    choices.setBoolean(QLatin1String(kSelectedKey), m_chkbNurMarkierteSD->isChecked());
    // Stores 0 or 1, which the constructor reads back at the same key.
    choices.setInteger(QLatin1String(kListKey), m_list->checkedId());
    QString error;
    if (!choices.save(&error))
        Platform::messages().error(error);
    QDialog::done(result);
}
