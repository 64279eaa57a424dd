/*
 * Edits the keywords for directories in a grid of history-backed line edits, one per keyword, set
 * up in columns of eight. setKeywords and keywords() move a list in and out in edit order, and
 * key(n) gives 1-based access to a single edit. The Clipboard button passes the clipboard text
 * through KeywordSplit and the separator dialog TfrmTrennzeichen, whose results replace every
 * edit. retranslate also resizes the Clipboard button to fit its text in the current language.
 */
#include "gui/metatags/TfrmKeywords.h"

#include "core/metatags/KeywordSplit.h"
#include "gui/app/HelpSystem.h"
#include "gui/details/THistoryEdit.h"
#include "gui/metatags/TfrmTrennzeichen.h"

#include <QClipboard>
#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

TfrmKeywords::TfrmKeywords(const TRegistryEintraege& settings, QWidget* parent)
    : TfrmSdDialogfeld(parent)
{
    setObjectName(QStringLiteral("TfrmKeywords"));
    setHelpContext(kHelpContext);

    auto* column = new QVBoxLayout(pnlMain());
    column->setContentsMargins(10, 8, 10, 6);
    m_note = new QLabel(pnlMain());
    m_note->setObjectName(QStringLiteral("RichEdit1"));
    m_note->setTextFormat(Qt::RichText);
    m_note->setWordWrap(true);
    QFont noteFont(QStringLiteral("Arial"));
    noteFont.setPointSize(8);
    m_note->setFont(noteFont);
    m_note->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    m_note->setContentsMargins(4, 3, 4, 3);
    m_note->setAutoFillBackground(true);
    QPalette notePalette = m_note->palette();
    notePalette.setColor(QPalette::Window, Qt::white);
    m_note->setPalette(notePalette);
    column->addWidget(m_note);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);
    // Keyword i goes to row i % 8 of column pair i / 8. Example: i = 10 gives row 2, with its
    // label in column 2 and its edit in column 3.
    constexpr int perColumn = 8;
    for (int i = 0; i < KeywordSplit::kKeywordCount; ++i) {
        auto* label = new QLabel(QStringLiteral("%1.").arg(i + 1), pnlMain());
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* edit = new THistoryEdit(pnlMain());
        edit->setObjectName(QStringLiteral("key%1").arg(i + 1));
        edit->setLimit(kKeywordLength);
        // Each edit keeps its own history under "KW_Key" plus its object name, for example
        // "KW_Keykey3".
        edit->setupHistory(settings, QStringLiteral("KW_Key") + edit->objectName(), true);
        label->setBuddy(edit);
        grid->addWidget(label, i % perColumn, (i / perColumn) * 2);
        grid->addWidget(edit, i % perColumn, (i / perColumn) * 2 + 1);
        m_keys << edit;
    }
    // Columns 1 and 3 hold the edits of the first two column pairs, so only the edits widen with
    // the dialog.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    column->addLayout(grid);
    column->addStretch(1);

    m_clipboard = new QPushButton(pnlButtons());
    m_clipboard->setObjectName(QStringLiteral("Button4"));
    // Matches the OK button's height so that the button row lines up.
    m_clipboard->setFixedHeight(btnOK()->height());
    HelpSystem::setHelpContext(m_clipboard, kClipboardHelpContext);
    connect(m_clipboard, &QPushButton::clicked, this, &TfrmKeywords::importFromClipboard);

    retranslate();
    resize(520, 330);
}

THistoryEdit* TfrmKeywords::key(int n) const
{
    // Keywords are counted from 1, and out-of-range numbers give nullptr. Example: key(0) is
    // nullptr and key(1) is the first edit.
    return n >= 1 && n <= m_keys.size() ? m_keys[n - 1] : nullptr;
}

void TfrmKeywords::setKeywords(const QStringList& keywords)
{
    // value() gives an empty string past the end, so a shorter list clears the remaining edits;
    // entries beyond the edit count are ignored.
    for (int i = 0; i < m_keys.size(); ++i)
        m_keys[i]->setText(keywords.value(i));
}

QStringList TfrmKeywords::keywords() const
{
    QStringList result;
    for (const THistoryEdit* edit : m_keys)
        result << edit->text();
    return result;
}

void TfrmKeywords::importFromClipboard()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    const bool hasText = data && data->hasText();
    const auto text = KeywordSplit::clipboardWorkingText(hasText, hasText ? data->text() : QString());
    // An empty result from KeywordSplit means there is nothing to import, and no dialog is opened.
    if (!text)
        return;
    // exec() runs a nested event loop in which this dialog may be destroyed; the guard stops the
    // edits from being touched afterwards.
    QPointer<TfrmKeywords> self(this);
    TfrmTrennzeichen dialog(*text, this);
    const bool ok = dialog.exec() == QDialog::Accepted;
    if (!self || !ok)
        return;
    const QStringList results = dialog.results();
    // As in setKeywords, missing results clear the remaining edits.
    for (int i = 0; i < m_keys.size(); ++i)
        m_keys[i]->setText(results.value(i));
}

void TfrmKeywords::showEvent(QShowEvent* event)
{
    TfrmSdDialogfeld::showEvent(event);
    setWndDescription(tr("Type in keywords for directories. NOTE: keywords for search engines "
                         "are defined through meta tags.",
                         "IDS_4"));
}

void TfrmKeywords::retranslate()
{
    setWindowTitle(tr("Keywords for directories"));
    btnAbbruch()->setText(tr("&Abort"));
    m_clipboard->setText(tr("&Clipboard"));
    // Recomputed on each retranslate because the text length changes with the language. The button
    // is never narrower than OK.
    m_clipboard->setFixedWidth(qMax(btnOK()->width(), m_clipboard->sizeHint().width()));
    // One translatable text with its marks, so that each language can place them.
    m_note->setText(tr("The entered keywords are only used by some <font color=\"red\">"
                       "directories</font>. As directories accept no or only few keywords, "
                       "5-10 entries suffice. For <font color=\"red\">search engines</font>, "
                       "you <u>have to</u> enter keywords via the <font color=\"red\">meta "
                       "tags</font>!"));
}

void TfrmKeywords::changeEvent(QEvent* event)
{
    // The base class handles the event first; then this dialog's own texts are reset.
    TfrmSdDialogfeld::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}
