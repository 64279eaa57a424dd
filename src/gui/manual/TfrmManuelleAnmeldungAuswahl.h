#pragma once

#include "gui/app/TfrmSd.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TDatenmodul;
class TRegistryEintraege;

// Chooses which services the submission assistant lists: all services or only those
// without automatic submission, narrowed to the ticked ones and by the user's filter.
// Every choice is applied to the data module's view at once and the status line counts
// what the view then holds. OK means the view holds at least one service; putting the
// view's settings back afterwards is the caller's task.
class TfrmManuelleAnmeldungAuswahl final : public QDialog, public TfrmSd
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TfrmManuelleAnmeldungAuswahl)

public:
    static constexpr int kHelpContext = 14;
    // The section of sd.ini that keeps the three choices.
    static constexpr QLatin1String kSection { "TFormMHAuswahl" };

    TfrmManuelleAnmeldungAuswahl(TDatenmodul& data, TRegistryEintraege& settings,
                                 QWidget* parent = nullptr);

    QRadioButton* listButton(int item) const;
    QCheckBox* filterBox() const { return m_chkbFilterBeruecksichtigen; }
    QCheckBox* selectedBox() const { return m_chkbNurMarkierteSD; }
    QPushButton* nextButton() const { return m_btnWeiter; }
    QPushButton* cancelButton() const { return m_btnAbbrechen; }
    QString statusText() const;

    void done(int result) override;

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void retranslate();
    void applyChoices();
    void next();

    TDatenmodul& m_data;
    TRegistryEintraege& m_settings;
    QLabel* m_lblTitle = nullptr;
    QLabel* m_lblAll = nullptr;
    QGroupBox* m_rgSDAuswahl = nullptr;
    QButtonGroup* m_list = nullptr;
    QLabel* m_lblNarrow = nullptr;
    QGroupBox* m_gbFilter = nullptr;
    QCheckBox* m_chkbFilterBeruecksichtigen = nullptr;
    QCheckBox* m_chkbNurMarkierteSD = nullptr;
    QPushButton* m_btnWeiter = nullptr;
    QPushButton* m_btnAbbrechen = nullptr;
    QPushButton* m_btnHilfe = nullptr;
    QLabel* m_statusBar = nullptr;
    int m_counts[2] = { -1, -1 }; // records and automatic ones of the last status refresh
};
