#pragma once

#include "gui/app/TfrmSdDialogfeld.h"

class QButtonGroup;
class QDateEdit;
class QGroupBox;
class QRadioButton;
class TDatenmodul;
class TSdProjectData;

// Clears or sets the date of last submission of the current service or of all services.
// The dates belong to the open project: a change marks it as changed, so that it is
// saved (or the user is asked) before another project replaces the dates.
class TfrmStatusSetzen final : public TfrmSdDialogfeld
{
    Q_OBJECT
public:
    static constexpr int kHelpContext = 58;
    enum Action { Delete = 0, Change = 1 };
    enum Extent { OnlySelected = 0, AllServices = 1 };

    TfrmStatusSetzen(TDatenmodul& data, TSdProjectData* project, Action preset, QWidget* parent = nullptr);

    QRadioButton* extentButton(Extent extent) const;
    QRadioButton* actionButton(Action action) const;
    QDateEdit* datePicker() const { return m_date; }

    void accept() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void updateDate();

    TDatenmodul& m_data;
    TSdProjectData* m_project;
    QGroupBox* m_extentGroup = nullptr;
    QGroupBox* m_actionGroup = nullptr;
    QButtonGroup* m_extent = nullptr;
    QButtonGroup* m_action = nullptr;
    QDateEdit* m_date = nullptr;
};
