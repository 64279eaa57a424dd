#pragma once

#include "gui/platform/LimitedLineEdit.h"

#include <QStringList>

class QAction;
class QCompleter;
class QStringListModel;
class TRegistryEintraege;

// A one-line input that remembers what was typed into it. While the user types, a list
// below the input offers the entries that begin with the text (case ignored, in stored
// order); Down and Up walk it, Enter and Esc close it, a click picks an entry. The button
// at the right end opens the history editor (TfrmHistEdit). Entries live in a section of
// their own in the history file ("autoak.ini" in the program folder).
//
// Set up by the window that holds it, once, when the window is created:
//
//     edit->setupHistory(settings, QStringLiteral("KW_Key") + edit->objectName(), true);
//
// which loads the section. The entries are written back when the input is destroyed
// (or earlier by saveHistory()); each save replaces the whole section and nothing else.
//
// Text the program sets (setText) never opens the list, adds no entry and is never cut
// by the length limit (see LimitedLineEdit).
class THistoryEdit : public LimitedLineEdit
{
    Q_OBJECT
public:
    // Where and how the entries are stored.
    struct Persist
    {
        QString key;          // the history file
        QString section;      // its section for this input
        int count = 25;       // most entries written when maxCount is set
        bool maxCount = true;
        bool enable = false;  // persistence on
        bool autoLoad = false; // load when enable and key are set
    };

    explicit THistoryEdit(QWidget* parent = nullptr);
    ~THistoryEdit() override;

    // The program's set-up: the history file of settings' folder, the section, the
    // counts of the settings (IDGlobAnzAutoV, IDGlobDropDownAnzAutoV), black on white.
    // Loads the entries.
    void setupHistory(const TRegistryEintraege& settings, const QString& section,
                      bool autoHistory);
    // "autoak.ini" in the program folder of settings.
    static QString historyFile(const TRegistryEintraege& settings);

    void setPersist(const Persist& persist);
    const Persist& persist() const { return m_persist; }

    // Default true: leaving the input or Enter adds the text to the entries.
    bool autoHistory() const { return m_autoHistory; }
    void setAutoHistory(bool on) { m_autoHistory = on; }
    // Default false: entries kept sorted, case ignored.
    bool alphabetical() const { return m_alphabetical; }
    void setAlphabetical(bool on);
    // Default 8: the most rows the suggestion list shows at once.
    int dropDownCount() const;
    void setDropDownCount(int rows);

    QStringList entries() const { return m_entries; }
    void setEntries(const QStringList& entries);
    // Adds text unless blank or already present (exactly); true when added.
    bool addToHistory(const QString& text);

    // Reads the section again (only when persistence is on).
    void loadHistory();
    // Writes the section now (only when persistence is on). A failure is shown to the
    // user and returns false.
    bool saveHistory();

    // Opens the history editor modally; a picked entry becomes the text.
    void openHistoryEditor();

    QAction* historyButton() const { return m_button; }
    QCompleter* suggestions() const { return m_completer; }

Q_SIGNALS:
    // The user took an entry from the suggestion list or the history editor.
    void entryPicked(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void syncModel();

    Persist m_persist;
    QStringList m_entries;
    QStringListModel* m_model = nullptr;
    QCompleter* m_completer = nullptr;
    QAction* m_button = nullptr;
    bool m_autoHistory = true;
    bool m_alphabetical = false;
    bool m_savedOnce = false;
};
