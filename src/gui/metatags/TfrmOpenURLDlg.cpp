/*
 * A dialog asking for a web address in a history edit whose history lives in the caller's settings
 * section. OK follows whether the trimmed text is empty. done() keeps the typed text as url() only
 * on OK, adds it to the history, and saves the history on every close. AskURL wraps this in one
 * modal call.
 */
#include "gui/metatags/TfrmOpenURLDlg.h"

#include "core/platform/TextLines.h"
#include "gui/details/THistoryEdit.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmOpenURLDlg::TfrmOpenURLDlg(const TRegistryEintraege& settings, const QString& section,
                               QWidget* parent)
    : TfrmSdDialogfeld(parent)
{
    setObjectName(QStringLiteral("TfrmOpenURLDlg"));
    setHelpContext(kHelpContext);
    auto* column = new QVBoxLayout(pnlMain());
    column->setContentsMargins(10, 10, 10, 6);
    m_label = new QLabel(pnlMain());
    m_label->setObjectName(QStringLiteral("Label1"));
    m_edit = new THistoryEdit(pnlMain());
    m_edit->setObjectName(QStringLiteral("HistoryEdit1"));
    // The caller's section decides which history list is loaded and later saved.
    m_edit->setupHistory(settings, section, true);
    m_label->setBuddy(m_edit);
    column->addWidget(m_label);
    column->addWidget(m_edit);
    column->addStretch(1);
    // The state of OK follows the text whoever set it (a pick from the history too).
    connect(m_edit, &QLineEdit::textChanged, this, &TfrmOpenURLDlg::updateOk);
    // Enter only confirms while OK is enabled, so a blank address cannot be accepted this way.
    connect(m_edit, &QLineEdit::returnPressed, this, [this] {
        if (btnOK()->isEnabled())
            accept();
    });
    retranslate();
    // The initial call sets OK for the starting text, because textChanged fires only on later
    // changes.
    updateOk();
    resize(420, 110);
    // This runs after retranslate(), so the description is the translated title until showEvent
    // replaces it.
    setWndDescription(windowTitle());
}

void TfrmOpenURLDlg::updateOk()
{
    // Blanks alone count as empty, so "   " keeps OK disabled.
    btnOK()->setEnabled(!TextLines::trimBlanks(m_edit->text()).isEmpty());
}

void TfrmOpenURLDlg::done(int result)
{
    // An accept while OK is disabled is ignored and the dialog stays open.
    if (result == QDialog::Accepted && !btnOK()->isEnabled())
        return;
    m_url = result == QDialog::Accepted ? m_edit->text() : QString();
    if (result == QDialog::Accepted)
        m_edit->addToHistory(m_edit->text());
    // The history is written on cancel too, so earlier changes to it are kept.
    m_edit->saveHistory();
    TfrmSdDialogfeld::done(result);
}

void TfrmOpenURLDlg::showEvent(QShowEvent* event)
{
    TfrmSdDialogfeld::showEvent(event);
    setWndDescription(tr("Type in URL.", "IDS_1"));
    m_edit->setFocus(Qt::OtherFocusReason);
}

void TfrmOpenURLDlg::retranslate()
{
    setWindowTitle(tr("Read URL"));
    m_label->setText(tr("&URL to be read:"));
}

void TfrmOpenURLDlg::changeEvent(QEvent* event)
{
    TfrmSdDialogfeld::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

QString AskURL(const TRegistryEintraege& settings, const QString& section, QWidget* parent)
{
    TfrmOpenURLDlg dialog(settings, section, parent);
    // Returns an empty string on cancel, and on OK the text that done() stored.
    return dialog.exec() == QDialog::Accepted ? dialog.url() : QString();
}
