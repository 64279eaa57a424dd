#pragma once

#include "core/details/CodeTables.h"

#include <QLineEdit>

class QAction;

// The category chooser: shows the name of a category in its list language; the button
// at its right end opens the selection dialog (TfrmKategorieAuswahl). The identifier is
// kept apart from the text: KategorieID() is what the project stores.
//
// With DirektAendern off (the default) the text cannot be typed: a key other than F1,
// the focus keys and the keys that open the dialog (F4, Alt+Down, Space) explains so.
// With it on (the meta tag generator's topic), the text is free and typing leaves the
// identifier as it was.
class TSdKategorien : public QLineEdit
{
    Q_OBJECT
public:
    explicit TSdKategorien(QWidget* parent = nullptr);

    CodeTables::ListLanguage Sprache() const { return m_language; }
    // Shows the same identifier's name in the new language.
    void setSprache(CodeTables::ListLanguage language);

    int KategorieID() const { return m_id; }
    // Stores id; the text becomes its name (empty for 0, negative or unknown ids).
    void setKategorieID(int id);

    bool DirektAendern() const { return m_direct; }
    void setDirektAendern(bool on);

    // Opens the selection dialog modally; true when a category was chosen.
    bool chooseCategory();

    QAction* chooserButton() const { return m_button; }

Q_SIGNALS:
    // The user chose a category in the dialog.
    void categoryChosen(int id);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    QAction* m_button = nullptr;
    CodeTables::ListLanguage m_language = CodeTables::ListLanguage::German;
    int m_id = 0;
    bool m_direct = false;
};
