/*
 * Fills drop-down lists from a code table, sorts them by locale-aware collation of the names in
 * the chosen list language, and keeps the selected code across refills. TCodeComboBox stores each
 * row's code as item data, so selection, lookup and the codeChosen signal work on codes rather
 * than names. The three subclasses only pick the table.
 */
#include "gui/details/CodeListControls.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

QCollator collatorFor(CodeTables::ListLanguage language)
{
    switch (language) {
    case CodeTables::ListLanguage::German:
        return QCollator(QLocale(QLocale::German, QLocale::Germany));
    case CodeTables::ListLanguage::French:
        return QCollator(QLocale(QLocale::French, QLocale::France));
    case CodeTables::ListLanguage::English:
        break;
    }
    // English, and any value the switch does not name, use the US English locale.
    return QCollator(QLocale(QLocale::English, QLocale::UnitedStates));
}

QStringList sortedByListLanguage(QStringList names, CodeTables::ListLanguage language)
{
    const QCollator collator = collatorFor(language);
    // stable_sort keeps names that compare equal in their input order.
    std::stable_sort(names.begin(), names.end(), [&collator](const QString& a, const QString& b) {
        return collator.compare(a, b) < 0;
    });
    return names;
}

TCodeComboBox::TCodeComboBox(CodeTables::Table table, QWidget* parent)
    : QComboBox(parent)
    , m_table(table)
{
    setEditable(false);
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(16);
    setMaxVisibleItems(16);
    fillList();
    // Code 0 is selected only when the table has it; otherwise m_code stays 0 and the combo keeps
    // the index the refill left.
    setLandID(0);
    // activated is emitted for user choices only, so setLandID and setCurrentIndex never lead to
    // codeChosen; an item without data is ignored.
    connect(this, &QComboBox::activated, this, [this](int index) {
        const QVariant code = itemData(index);
        if (!code.isValid())
            return;
        m_code = code.toInt();
        Q_EMIT codeChosen(m_code);
    });
}

void TCodeComboBox::fillList()
{
    struct Item
    {
        QString name;
        int code;
    };
    QList<Item> items;
    for (const CodeTables::Row& row : CodeTables::rows(m_table))
        items.append({CodeTables::rowName(row, m_language), row.code});
    const QCollator collator = collatorFor(m_language);
    std::stable_sort(items.begin(), items.end(), [&collator](const Item& a, const Item& b) {
        return collator.compare(a.name, b.name) < 0;
    });
    // Blocks the combo's signals during clear and refill, so the rebuild emits no index changes.
    const QSignalBlocker block(this);
    clear();
    for (const Item& item : items)
        addItem(item.name, item.code);
}

void TCodeComboBox::setSprache(CodeTables::ListLanguage language)
{
    m_language = language;
    fillList();
    const QSignalBlocker block(this);
    // When m_code is absent from the new list, the index becomes -1 and nothing shows as selected,
    // while m_code keeps its value.
    setCurrentIndex(indexOfCode(m_code));
}

int TCodeComboBox::indexOfCode(int code) const
{
    return findData(code);
}

void TCodeComboBox::setLandID(int code)
{
    // Two checks: the table must accept the code, and the list must hold an item for it; failing
    // either leaves m_code and the selection unchanged.
    if (!CodeTables::isValidCode(m_table, code))
        return;
    const int index = indexOfCode(code);
    if (index < 0)
        return;
    m_code = code;
    setCurrentIndex(index);
}

TLaenderComboBox::TLaenderComboBox(QWidget* parent)
    : TCodeComboBox(CodeTables::Table::Country, parent)
{
}

TSprachenCombobox::TSprachenCombobox(QWidget* parent)
    : TCodeComboBox(CodeTables::Table::Language, parent)
{
}

TWebtypeCombobox::TWebtypeCombobox(QWidget* parent)
    : TCodeComboBox(CodeTables::Table::WebType, parent)
{
}
