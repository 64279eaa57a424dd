#pragma once

#include "core/services/FilterCriteria.h"
#include "gui/app/TfrmSdDialogfeld.h"

#include <QDate>

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class TDatenmodul;
class TRegistryEintraege;

// The filter dialog: kinds, countries, submission history and rating combined into the
// data module's user filter expression. While it is open it sets the view itself, so
// the selection view behind shows the result, and counts the matching services.
class TfrmFilterDlg final : public TfrmSdDialogfeld
{
    Q_OBJECT
public:
    static constexpr int kHelpContext = 57;
    static constexpr QLatin1String kSection {"Filter"};

    TfrmFilterDlg(TDatenmodul& data, TRegistryEintraege& settings, int language,
                  QWidget* parent = nullptr);
    ~TfrmFilterDlg() override;

    // The criteria and country ticks of this run (all clear at program start).
    static inline int s_bits = 0;
    static inline FilterCriteria::CountryTicks s_countryTicks {};

    QCheckBox* box(int bit) const;
    QListWidget* countryList() const { return m_countries; }
    QDateEdit* datePicker() const { return m_date; }
    QDate filterDate() const { return m_filterDate; }
    QString panelText(int panel) const;

    // Filled and recomputed as when the dialog is shown; showEvent calls it.
    void prepare();

    void done(int result) override;

Q_SIGNALS:
    void describe(const QString& text);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void boxClicked(int bit);
    void countryChanged(QListWidgetItem* item);
    void recompute();
    void fitCountryList();
    void restoreChoices();
    void storeChoices();

    static constexpr int kCountryColumns = 5;

    TDatenmodul& m_data;
    TRegistryEintraege& m_settings;
    int m_language;
    bool m_prepared = false;
    bool m_restoring = false;
    QDate m_filterDate;
    QString m_countryText;
    QGroupBox* m_types = nullptr;
    QGroupBox* m_countryGroup = nullptr;
    QGroupBox* m_others = nullptr;
    QCheckBox* m_boxes[7] = {};
    QLabel* m_explanations[3] = {};
    QListWidget* m_countries = nullptr;
    QDateEdit* m_date = nullptr;
    QLabel* m_registered = nullptr;
    QLabel* m_panels[2] = {};
};
