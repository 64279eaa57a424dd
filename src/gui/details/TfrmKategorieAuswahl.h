#pragma once

#include "core/details/CodeTables.h"
#include "gui/app/TfrmSdDialogfeld.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;

// "Select a category": the category names of one list language, sorted, with a quick
// search that selects the first name beginning with what is typed and a filter that
// keeps the names containing it. Each list item carries its category identifier.
class TfrmKategorieAuswahl final : public TfrmSdDialogfeld
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TfrmKategorieAuswahl)

public:
    static constexpr int kHelpContext = 23;

    explicit TfrmKategorieAuswahl(CodeTables::ListLanguage language, QWidget* parent = nullptr);

    // Selects the item of id (nothing for an unknown one).
    void selectCategory(int id);
    // The identifier of the selected item; 0 when none is selected.
    int selectedCategory() const;

    QListWidget* chkLstKategorien() const { return m_list; }
    QLineEdit* edtSchnellsuche() const { return m_quickSearch; }
    QCheckBox* chkBoxFiltern() const { return m_filterOn; }
    QLineEdit* edtFilter() const { return m_filter; }

    // The dialog's steps, also used by tests.
    void quickSearch(const QString& text);
    void applyFilter();
    void showAll();

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void fill(const QString& filter);

    CodeTables::ListLanguage m_language;
    QListWidget* m_list = nullptr;
    QLabel* m_quickLabel = nullptr;
    QLineEdit* m_quickSearch = nullptr;
    QGroupBox* m_group = nullptr;
    QCheckBox* m_filterOn = nullptr;
    QLineEdit* m_filter = nullptr;
};
