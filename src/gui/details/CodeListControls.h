#pragma once

#include "core/details/CodeTables.h"

#include <QComboBox>
#include <QStringList>

class QCollator;

// Sorts names the way readers of the list language expect (QCollator of its locale).
QStringList sortedByListLanguage(QStringList names, CodeTables::ListLanguage language);
QCollator collatorFor(CodeTables::ListLanguage language);

// A drop-down list of one code table (no typing), sorted by name in its list language.
// Each item carries its code as data: the code is never looked up by the shown name.
//
//     auto* country = new TLaenderComboBox(this);
//     country->setSprache(CodeTables::listLanguageForUi(uiLanguage));
//     country->setLandID(project.country);
//     connect(country, &TCodeComboBox::codeChosen, ...);   // the user's choice only
//
// setSprache refills the list and keeps the chosen code. setLandID with a code the table
// does not have changes nothing. The property is named LandID in all three lists.
class TCodeComboBox : public QComboBox
{
    Q_OBJECT
public:
    CodeTables::Table table() const { return m_table; }

    CodeTables::ListLanguage Sprache() const { return m_language; }
    void setSprache(CodeTables::ListLanguage language);

    int LandID() const { return m_code; }
    // Selects the item of code; ignored for a code outside the table.
    void setLandID(int code);

    // The item index of code, -1 when none.
    int indexOfCode(int code) const;

Q_SIGNALS:
    // The user chose an item (never emitted for setLandID or a refill).
    void codeChosen(int code);

protected:
    TCodeComboBox(CodeTables::Table table, QWidget* parent);

private:
    void fillList();

    CodeTables::Table m_table;
    CodeTables::ListLanguage m_language = CodeTables::ListLanguage::German;
    int m_code = 0;
};

class TLaenderComboBox final : public TCodeComboBox
{
    Q_OBJECT
public:
    explicit TLaenderComboBox(QWidget* parent = nullptr);
};

class TSprachenCombobox final : public TCodeComboBox
{
    Q_OBJECT
public:
    explicit TSprachenCombobox(QWidget* parent = nullptr);
};

class TWebtypeCombobox final : public TCodeComboBox
{
    Q_OBJECT
public:
    explicit TWebtypeCombobox(QWidget* parent = nullptr);
};
