/*
 * Dialog that either clears or sets the "last submitted" date, for the current service or for all
 * services, and writes that choice to the data module when OK is pressed. The constructor builds
 * two radio groups whose button ids equal the Extent and Action values, so checkedId() maps
 * straight back to those enums. The date editor is enabled only while Change is checked. accept()
 * runs the chosen operation; on an SdError it shows the message and keeps the dialog open,
 * otherwise it marks the project changed and closes. retranslate() sets every caption and runs
 * again on each language change.
 */
#include "gui/services/TfrmStatusSetzen.h"

#include "core/platform/Messages.h"
#include "core/platform/Platform.h"
#include "core/platform/SdError.h"
#include "core/platform/TDateTime.h"
#include "core/project/TSdProjectData.h"
#include "core/services/TDatenmodul.h"
#include "gui/platform/DateFormat.h"

#include <QButtonGroup>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

TfrmStatusSetzen::TfrmStatusSetzen(TDatenmodul& data, TSdProjectData* project, Action preset, QWidget* parent)
    : TfrmSdDialogfeld(parent)
    , m_data(data)
    , m_project(project)
{
    setObjectName(QStringLiteral("TfrmStatusSetzen"));
    setHelpContext(kHelpContext);
    auto* column = new QVBoxLayout(pnlMain());
    m_extentGroup = new QGroupBox(pnlMain());
    m_extentGroup->setObjectName(QStringLiteral("rgrpUmfang"));
    auto* extentColumn = new QVBoxLayout(m_extentGroup);
    m_extent = new QButtonGroup(this);
    // Ids 0 and 1 are the values of OnlySelected and AllServices, which button(OnlySelected) here
    // and checkedId() in accept() depend on.
    for (int i = 0; i < 2; ++i) {
        auto* b = new QRadioButton(m_extentGroup);
        b->setObjectName(QStringLiteral("rgrpUmfang%1").arg(i));
        m_extent->addButton(b, i);
        extentColumn->addWidget(b);
    }
    m_extent->button(OnlySelected)->setChecked(true);
    column->addWidget(m_extentGroup);

    m_actionGroup = new QGroupBox(pnlMain());
    m_actionGroup->setObjectName(QStringLiteral("rgrpAktion"));
    auto* actionGrid = new QGridLayout(m_actionGroup);
    m_action = new QButtonGroup(this);
    // Ids 0 and 1 are Delete and Change. The grid puts each button in its own row of column 0, so
    // the date editor sits beside the Change button in row 1.
    for (int i = 0; i < 2; ++i) {
        auto* b = new QRadioButton(m_actionGroup);
        b->setObjectName(QStringLiteral("rgrpAktion%1").arg(i));
        m_action->addButton(b, i);
        actionGrid->addWidget(b, i, 0);
    }
    m_date = new QDateEdit(m_actionGroup);
    m_date->setObjectName(QStringLiteral("Datum"));
    m_date->setCalendarPopup(true);
    // The date that OK will store, shown from the start: today.
    m_date->setDate(QDate::currentDate());
    actionGrid->addWidget(m_date, 1, 1);
    actionGrid->setColumnStretch(2, 1);
    // preset is used as a button id, so it has to be one of the two Action values given as ids
    // above.
    m_action->button(preset)->setChecked(true);
    // idToggled fires for the button switched off and for the one switched on. updateDate reads
    // checkedId(), so both calls give the same state.
    connect(m_action, &QButtonGroup::idToggled, this, [this] { updateDate(); });
    column->addWidget(m_actionGroup);
    // Called directly because setChecked(preset) ran before the connection, so the signal never
    // reached updateDate.
    updateDate();
    retranslate();
}

QRadioButton* TfrmStatusSetzen::extentButton(Extent extent) const
{
    return qobject_cast<QRadioButton*>(m_extent->button(extent));
}

QRadioButton* TfrmStatusSetzen::actionButton(Action action) const
{
    return qobject_cast<QRadioButton*>(m_action->button(action));
}

void TfrmStatusSetzen::updateDate()
{
    m_date->setEnabled(m_action->checkedId() == Change);
}

void TfrmStatusSetzen::retranslate()
{
    setWindowTitle(tr("Edit \"submitted\" status", "IDS_Caption"));
    m_extentGroup->setTitle(tr("Extent of change", "IDS_Umfang"));
    m_extent->button(OnlySelected)->setText(tr("Only &selected service", "IDS_NurAuswahl"));
    m_extent->button(AllServices)->setText(tr("&All services", "IDS_Alle"));
    m_actionGroup->setTitle(tr("Action", "IDS_Aktion"));
    m_action->button(Delete)->setText(tr("&Delete status \"Submitted\"", "IDS_Loeschen"));
    m_action->button(Change)->setText(tr("Change status \"Submitted\" &to", "IDS_Aendern"));
    applyInterfaceDateFormat(m_date);
}

void TfrmStatusSetzen::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    TfrmSdDialogfeld::changeEvent(event);
}

void TfrmStatusSetzen::accept()
{
    const bool all = m_extent->checkedId() == AllServices;
    const bool change = m_action->checkedId() == Change;
    // Converted even for Delete. Only the Change branches use the value.
    const double date = TDateTime::fromDate(m_date->date());
    try {
        if (all && change) {
            m_data.SetAllLastSubmitted(date);
        } else if (all) {
            m_data.ClearAllLastSubmitted();
        } else if (m_data.currentRecord()) {
            m_data.Edit();
            // Change writes the picked date. Delete writes an empty QVariant in place of the date.
            m_data.setFieldValue(ServiceField::ZuletztRegistriert, change ? QVariant(date) : QVariant());
            m_data.Post();
        }
    } catch (const SdError& e) {
        // The early return skips the base accept, so the dialog stays open and the user can pick
        // again or cancel.
        Platform::messages().error(e.text());
        return;
    }
    // The dates are the open project's: until it is saved they live only in the table.
    if (m_project)
        m_project->SetGeaendert(true);
    TfrmSdDialogfeld::accept();
}
