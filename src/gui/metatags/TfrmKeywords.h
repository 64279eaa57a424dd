#pragma once

#include "gui/app/TfrmSdDialogfeld.h"

#include <QStringList>

class QLabel;
class QPushButton;
class THistoryEdit;
class TRegistryEintraege;

// "Keywords for directories": the project's fifteen single keywords, each in a history
// edit of its own (section "KW_Key" + key1 ... key15 of the history file, at most 30
// characters typed). "&Clipboard" splits a text from the clipboard into them through the
// separator dialog.
//
// The details editor creates it once, fills it with setKeywords() before exec() and
// reads keywords() back after an OK. The histories are written when it is destroyed.
class TfrmKeywords final : public TfrmSdDialogfeld
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TfrmKeywords)

public:
    static constexpr int kHelpContext = 130;
    static constexpr int kClipboardHelpContext = 140;
    static constexpr int kKeywordLength = 30;

    explicit TfrmKeywords(const TRegistryEintraege& settings, QWidget* parent = nullptr);

    // Up to fifteen keywords; missing ones empty their inputs. Set by the program: a
    // longer keyword is kept whole.
    void setKeywords(const QStringList& keywords);
    QStringList keywords() const;

    THistoryEdit* key(int n) const; // 1 to 15
    QPushButton* Button4() const { return m_clipboard; }

    // The "&Clipboard" command: the clipboard's text split in the separator dialog.
    void importFromClipboard();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    QLabel* m_note = nullptr;
    QList<THistoryEdit*> m_keys;
    QPushButton* m_clipboard = nullptr;
};
