/*
 * A dialog that splits a text, given when it is built, into keyword previews. The text goes into a
 * read-only memo the first time the dialog is shown. Clicking a separator button, or typing and
 * leaving the "other" input, calls SplitKeywords(), which refills one LimitedLineEdit per keyword
 * from KeywordSplit::SplitKeywords(). On OK, done() copies the preview texts, edited or not, into
 * results().
 */
#include "gui/metatags/TfrmTrennzeichen.h"

#include "core/metatags/KeywordSplit.h"
#include "core/platform/Messages.h"
#include "core/platform/Platform.h"
#include "core/platform/TextLines.h"
#include "gui/platform/InputSignals.h"
#include "gui/platform/LimitedLineEdit.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TfrmTrennzeichen::TfrmTrennzeichen(const QString& workingText, QWidget* parent)
    : TfrmSdDialogfeld(parent)
    , m_text(workingText)
{
    setObjectName(QStringLiteral("TfrmTrennzeichen"));
    setHelpContext(kHelpContext);
    // results() starts with one empty string per keyword, so done() can assign by index and a
    // cancelled dialog still returns a full list of empty strings.
    for (int i = 0; i < KeywordSplit::kKeywordCount; ++i)
        m_results << QString();

    auto* column = new QVBoxLayout(pnlMain());
    column->setContentsMargins(10, 8, 10, 4);

    m_group = new QGroupBox(pnlMain());
    m_group->setObjectName(QStringLiteral("RadioGroup1"));
    auto* row = new QHBoxLayout(m_group);
    m_buttons = new QButtonGroup(this);
    const char* names[4] = {"rbKomma", "rbLeerzeichen", "rbPunkt", "rbSonstiges"};
    for (int i = 0; i < 4; ++i) {
        m_choices[i] = new QRadioButton(m_group);
        m_choices[i]->setObjectName(QLatin1String(names[i]));
        m_buttons->addButton(m_choices[i], i);
        row->addWidget(m_choices[i]);
    }
    m_other = new QLineEdit(m_group);
    m_other->setObjectName(QStringLiteral("edtSonstiges"));
    // The other-separator input is only enabled while "other" is chosen (see chooseSeparator).
    m_other->setEnabled(false);
    m_other->setMaximumWidth(80);
    row->addWidget(m_other);
    row->addStretch(1);
    column->addWidget(m_group);

    m_memoLabel = new QLabel(pnlMain());
    m_memo = new QPlainTextEdit(pnlMain());
    m_memo->setObjectName(QStringLiteral("Memo1"));
    m_memo->setReadOnly(true);
    m_memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_memo->setFixedHeight(80);
    m_memoLabel->setBuddy(m_memo);
    column->addWidget(m_memoLabel);
    column->addWidget(m_memo);

    m_preview = new QGroupBox(pnlMain());
    m_preview->setObjectName(QStringLiteral("GroupBox1"));
    auto* grid = new QGridLayout(m_preview);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);
    // The previews fill columns of five from top to bottom; each keyword takes a label column and
    // an edit column. For example, i = 7 gives row 7 % 5 = 2 and column (7 / 5) * 2 = 2, so "8."
    // sits in grid column 2 and its edit in column 3.
    constexpr int perColumn = 5;
    for (int i = 0; i < KeywordSplit::kKeywordCount; ++i) {
        auto* label = new QLabel(QStringLiteral("%1.").arg(i + 1), m_preview);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* edit = new LimitedLineEdit(m_preview);
        edit->setObjectName(QStringLiteral("Key%1").arg(i + 1));
        // The limit applies to typing; SplitKeywords can still set a longer piece.
        edit->setLimit(kKeywordLength);
        label->setBuddy(edit);
        const int r = i % perColumn;
        const int c = (i / perColumn) * 2;
        grid->addWidget(label, r, c);
        grid->addWidget(edit, r, c + 1);
        m_keys << edit;
    }
    column->addWidget(m_preview, 1);

    // Button ids equal the Separator values, so the clicked id converts directly.
    connect(m_buttons, &QButtonGroup::idClicked, this,
            [this](int id) { chooseSeparator(Separator(id)); });
    // The preview follows the other separator as it is typed, and once more when the
    // user leaves the input.
    connect(m_other, &QLineEdit::textEdited, this, [this] {
        if (separator() == Other)
            SplitKeywords();
    });
    InputSignals::onLeave(m_other, [this] {
        if (separator() == Other)
            SplitKeywords();
    });

    retranslate();
    resize(560, 390);
}

QRadioButton* TfrmTrennzeichen::separatorButton(Separator separator) const
{
    return m_choices[int(separator)];
}

LimitedLineEdit* TfrmTrennzeichen::key(int n) const
{
    // Keywords are numbered from 1; any number outside 1 to the preview count gives null.
    return n >= 1 && n <= m_keys.size() ? m_keys[n - 1] : nullptr;
}

TfrmTrennzeichen::Separator TfrmTrennzeichen::separator() const
{
    const int id = m_buttons->checkedId();
    // Until a button is checked (before the first show, or after a show with empty text) the
    // separator counts as a comma.
    return id < 0 ? Comma : Separator(id);
}

void TfrmTrennzeichen::chooseSeparator(Separator separator)
{
    m_choices[int(separator)]->setChecked(true);
    m_other->setEnabled(separator == Other);
    // Choosing "other" only moves the focus to its input; the preview is refreshed once its text
    // is typed or the input is left.
    if (separator == Other)
        m_other->setFocus(Qt::OtherFocusReason);
    else
        SplitKeywords();
}

void TfrmTrennzeichen::SplitKeywords()
{
    // Every preview is cleared first, so a split with fewer pieces leaves the remaining edits
    // empty.
    for (LimitedLineEdit* edit : std::as_const(m_keys))
        edit->clear();
    QString sep;
    switch (separator()) {
    case Comma: sep = QStringLiteral(","); break;
    case Space: sep = QStringLiteral(" "); break;
    case Dot: sep = QStringLiteral("."); break;
    // The typed text is used as it is, so it may be longer than one character.
    case Other: sep = m_other->text(); break;
    }
    const QStringList pieces = KeywordSplit::SplitKeywords(m_memo->toPlainText(), sep);
    // Set by the program: a piece longer than the typing limit stays whole.
    for (int i = 0; i < m_keys.size() && i < pieces.size(); ++i)
        m_keys[i]->setText(pieces[i]);
}

void TfrmTrennzeichen::showEvent(QShowEvent* event)
{
    TfrmSdDialogfeld::showEvent(event);
    // The memo and previews are set up only on the first show, so showing the dialog again keeps
    // the user's edits.
    if (m_shown)
        return;
    m_shown = true;
    setWndDescription(tr("Copy keywords from text to clipboard. You may determine, how text is "
                         "separated.",
                         "IDS_2"));
    for (LimitedLineEdit* edit : std::as_const(m_keys))
        edit->clear();
    // The memo shows the text with its surrounding blanks trimmed.
    m_memo->setPlainText(TextLines::trimBlanks(m_text));
    // For a non-empty text the comma is chosen, which also fills the preview; for an empty text
    // only a message appears and no separator is checked.
    if (!m_memo->toPlainText().isEmpty())
        chooseSeparator(Comma);
    else
        Platform::messages().information(tr("Clipboard contains no text", "IDS_3"));
}

void TfrmTrennzeichen::done(int result)
{
    if (result == QDialog::Accepted) {
        // Copies the preview edits, including the user's changes to them, not the split pieces
        // themselves.
        for (int i = 0; i < m_keys.size(); ++i)
            m_results[i] = m_keys[i]->text();
    }
    TfrmSdDialogfeld::done(result);
}

void TfrmTrennzeichen::retranslate()
{
    setWindowTitle(tr("Import keywords from clipboard"));
    btnAbbruch()->setText(tr("&Abort"));
    m_group->setTitle(tr("Separator"));
    // The Separator values index the buttons directly, matching the order they were created in.
    m_choices[Comma]->setText(tr("&comma (,)"));
    m_choices[Space]->setText(tr("&space"));
    m_choices[Dot]->setText(tr("&dot (.)"));
    m_choices[Other]->setText(tr("o&ther:"));
    m_memoLabel->setText(tr("Clipboard contents:"));
    m_preview->setTitle(tr("Results preview"));
}

void TfrmTrennzeichen::changeEvent(QEvent* event)
{
    TfrmSdDialogfeld::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}
