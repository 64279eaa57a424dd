/*
 * A dialog that lists the name of every category-table row in one list language, sorted with that
 * language's collator, with each item carrying its code under Qt::UserRole. Typing in the quick
 * search selects the first name that begins with the typed text. When its checkbox is on, the
 * filter refills the list with the names that contain the text. Each refill re-selects the
 * category that was selected before, if it is still listed. Typing in the filter also copies its
 * text into the quick search, and a double-click accepts.
 */
#include "gui/details/TfrmKategorieAuswahl.h"

#include "gui/details/CodeListControls.h"

#include <QCheckBox>
#include <QCollator>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

TfrmKategorieAuswahl::TfrmKategorieAuswahl(CodeTables::ListLanguage language, QWidget* parent)
    : TfrmSdDialogfeld(parent)
    , m_language(language)
{
    setObjectName(QStringLiteral("TfrmKategorieAuswahl"));
    setHelpContext(kHelpContext);

    auto* column = new QVBoxLayout(pnlMain());
    column->setContentsMargins(10, 10, 10, 6);

    m_list = new QListWidget(pnlMain());
    m_list->setObjectName(QStringLiteral("chkLstKategorien"));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    column->addWidget(m_list, 1);

    auto* quickRow = new QHBoxLayout;
    m_quickLabel = new QLabel(pnlMain());
    m_quickSearch = new QLineEdit(pnlMain());
    m_quickSearch->setObjectName(QStringLiteral("edtSchnellsuche"));
    m_quickLabel->setBuddy(m_quickSearch);
    quickRow->addWidget(m_quickLabel);
    quickRow->addWidget(m_quickSearch, 1);
    column->addLayout(quickRow);

    m_group = new QGroupBox(pnlMain());
    m_group->setObjectName(QStringLiteral("GroupBox1"));
    auto* groupRow = new QHBoxLayout(m_group);
    m_filterOn = new QCheckBox(m_group);
    m_filterOn->setObjectName(QStringLiteral("chkBoxFiltern"));
    m_filter = new QLineEdit(m_group);
    m_filter->setObjectName(QStringLiteral("edtFilter"));
    // The filter field stays disabled until its checkbox is ticked, so it can only be typed in
    // while filtering is on.
    m_filter->setEnabled(false);
    groupRow->addWidget(m_filterOn);
    groupRow->addWidget(m_filter, 1);
    column->addWidget(m_group);

    connect(m_quickSearch, &QLineEdit::textEdited, this, &TfrmKategorieAuswahl::quickSearch);
    // Ticking filters with whatever text the field already holds (an empty text shows everything);
    // unticking brings back the full list.
    connect(m_filterOn, &QCheckBox::clicked, this, [this](bool on) {
        m_filter->setEnabled(on);
        if (on)
            applyFilter();
        else
            showAll();
    });
    // The quick search runs before the refill: it selects the first name that begins with the
    // text. Any such name also contains the text, so applyFilter keeps it selected in the filtered
    // list.
    connect(m_filter, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_quickSearch->setText(text);
        quickSearch(text);
        applyFilter();
    });
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this] { accept(); });

    fill(QString());
    retranslate();
    setFixedSize(380, 420);
}

// Matches are case-insensitive substrings, and an empty filter takes every row. stable_sort keeps
// table order for names the collator ranks equal. Clearing the list drops the selection, so
// callers save it and restore it.
void TfrmKategorieAuswahl::fill(const QString& filter)
{
    struct Item
    {
        QString name;
        int id;
    };
    QList<Item> items;
    for (const CodeTables::Row& row : CodeTables::rows(CodeTables::Table::Category)) {
        const QString name = CodeTables::rowName(row, m_language);
        if (filter.isEmpty() || name.contains(filter, Qt::CaseInsensitive))
            items.append({name, row.code});
    }
    const QCollator collator = collatorFor(m_language);
    std::stable_sort(items.begin(), items.end(), [&collator](const Item& a, const Item& b) {
        return collator.compare(a.name, b.name) < 0;
    });
    m_list->clear();
    for (const Item& item : items) {
        auto* entry = new QListWidgetItem(item.name, m_list);
        entry->setData(Qt::UserRole, item.id);
    }
}

// Selects the first item whose stored code equals id and scrolls it to the centre. An id that is
// not listed leaves the selection as it was.
void TfrmKategorieAuswahl::selectCategory(int id)
{
    for (int i = 0; i < m_list->count(); ++i) {
        if (m_list->item(i)->data(Qt::UserRole).toInt() == id) {
            m_list->setCurrentRow(i);
            m_list->scrollToItem(m_list->item(i), QAbstractItemView::PositionAtCenter);
            return;
        }
    }
}

int TfrmKategorieAuswahl::selectedCategory() const
{
    const QList<QListWidgetItem*> selected = m_list->selectedItems();
    return selected.isEmpty() ? 0 : selected.first()->data(Qt::UserRole).toInt();
}

// Searches in the sorted list order with a case-insensitive prefix test. An empty text matches the
// first item, and no match leaves the selection unchanged.
void TfrmKategorieAuswahl::quickSearch(const QString& text)
{
    for (int i = 0; i < m_list->count(); ++i) {
        if (m_list->item(i)->text().startsWith(text, Qt::CaseInsensitive)) {
            m_list->setCurrentRow(i);
            m_list->scrollToItem(m_list->item(i));
            return;
        }
    }
}

// An empty filter text shows the whole list instead of refilling it with every name.
void TfrmKategorieAuswahl::applyFilter()
{
    const QString filter = m_filter->text();
    if (filter.isEmpty()) {
        showAll();
        return;
    }
    const int keep = selectedCategory();
    fill(filter);
    selectCategory(keep);
}

// A count equal to kCategoryRows is taken to mean the list is already complete; in that case the
// list is not refilled and the selection is left alone.
void TfrmKategorieAuswahl::showAll()
{
    if (m_list->count() == CodeTables::kCategoryRows)
        return;
    const int keep = selectedCategory();
    fill(QString());
    selectCategory(keep);
}

void TfrmKategorieAuswahl::retranslate()
{
    setWindowTitle(tr("Select a category"));
    setWndDescription(tr("Select the category that describes your website best."));
    m_quickLabel->setText(tr("&Quick search:"));
    m_group->setTitle(tr("Display category"));
    m_filterOn->setText(tr("&Filter"));
}

void TfrmKategorieAuswahl::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    TfrmSdDialogfeld::changeEvent(event);
}
