#pragma once

#include "gui/app/TfrmSdDialogfeld.h"

#include <QStringList>

class LimitedLineEdit;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

// "Import keywords from clipboard": splits a text at a chosen separator into up to
// fifteen keywords and shows them in a preview while the separator is chosen or typed.
// results() holds the fifteen preview texts after OK (empty strings where fewer).
class TfrmTrennzeichen final : public TfrmSdDialogfeld
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TfrmTrennzeichen)

public:
    static constexpr int kHelpContext = 140;
    static constexpr int kKeywordLength = 30;
    enum Separator { Comma = 0, Space = 1, Dot = 2, Other = 3 };

    explicit TfrmTrennzeichen(const QString& workingText, QWidget* parent = nullptr);

    QStringList results() const { return m_results; }

    // Chooses a separator as a click on it would.
    void chooseSeparator(Separator separator);
    Separator separator() const;
    // Splits the memo's text at the chosen separator into the preview.
    void SplitKeywords();

    QGroupBox* RadioGroup1() const { return m_group; }
    QRadioButton* separatorButton(Separator separator) const;
    QLineEdit* edtSonstiges() const { return m_other; }
    QPlainTextEdit* Memo1() const { return m_memo; }
    LimitedLineEdit* key(int n) const; // 1 to 15

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    QGroupBox* m_group = nullptr;
    QButtonGroup* m_buttons = nullptr;
    QRadioButton* m_choices[4] = {};
    QLineEdit* m_other = nullptr;
    QLabel* m_memoLabel = nullptr;
    QPlainTextEdit* m_memo = nullptr;
    QGroupBox* m_preview = nullptr;
    QList<LimitedLineEdit*> m_keys;
    QString m_text;
    QStringList m_results;
    bool m_shown = false;
};
