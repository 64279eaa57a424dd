/*
 * Enforces the length limit only on the ways a user inserts text: typed keys, the paste shortcut,
 * input-method commits, drops, middle-click selection paste and the context menu's Paste. Each of
 * these goes through room() or insertLimited(). room() counts the characters that would remain
 * once the selection is replaced. insertLimited() flattens line breaks and truncates the piece to
 * that room. setText() is left to QLineEdit, so text the program sets is never cut. With no limit
 * set, the overrides hand every event to QLineEdit.
 */
#include "gui/platform/LimitedLineEdit.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>

namespace {
// "\r\n" is replaced first so that a Windows line break becomes one blank, not two; "a\r\nb" gives
// "a b".
QString singleLine(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return text;
}
} // namespace

LimitedLineEdit::LimitedLineEdit(QWidget* parent)
    : QLineEdit(parent)
{
}

void LimitedLineEdit::setLimit(int limit)
{
    // Negative values are stored as 0, so room() and the event handlers only need to test for 0 or
    // less to mean "no limit".
    m_limit = qMax(0, limit);
}

int LimitedLineEdit::room() const
{
    if (m_limit <= 0)
        return -1;
    // kept is the text that survives replacing the selection. With limit 10, a 12-character text
    // set by the program and 4 characters selected, kept is 8 and room is 2; with nothing
    // selected, kept is 12 and room is floored at 0.
    const qsizetype kept = text().size() - selectedText().size();
    return int(qMax<qsizetype>(0, m_limit - kept));
}

int LimitedLineEdit::insertLimited(const QString& text)
{
    // A read-only field inserts nothing and reports 0 characters.
    if (isReadOnly())
        return 0;
    QString piece = singleLine(text);
    const int left = room();
    // left is -1 without a limit, so the piece is only cut when a limit exists.
    if (left >= 0 && piece.size() > left)
        piece.truncate(left);
    // Nothing fits: a selection still goes, as typing over it would remove it.
    if (piece.isEmpty() && !hasSelectedText())
        return 0;
    // QLineEdit::insert replaces the current selection, so a selection is removed even when the
    // cut piece is empty.
    insert(piece);
    return int(piece.size());
}

void LimitedLineEdit::pasteLimited(bool selection)
{
    const QString clip = QGuiApplication::clipboard()->text(
        selection ? QClipboard::Selection : QClipboard::Clipboard);
    // An empty clipboard still runs the insert when text is selected, so Paste removes the
    // selection as it would in QLineEdit; with neither, nothing happens.
    if (!clip.isEmpty() || hasSelectedText())
        insertLimited(clip);
}

void LimitedLineEdit::keyPressEvent(QKeyEvent* event)
{
    if (m_limit > 0 && !isReadOnly()) {
        // The paste shortcut is caught before QLineEdit::keyPressEvent, which would otherwise
        // paste the whole clipboard past the limit.
        if (event->matches(QKeySequence::Paste)) {
            pasteLimited();
            event->accept();
            return;
        }
        const QString typed = event->text();
        // Ctrl or Meta combinations are commands even when they carry text, so they go on to
        // QLineEdit unchanged.
        const bool command = event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
        if (!command && !typed.isEmpty() && typed.at(0).isPrint()) {
            // Only text that does not fit is handled here; text that fits takes QLineEdit's own
            // typing path. With room 0 and no selection the key is swallowed and nothing is
            // inserted.
            if (room() < typed.size()) {
                if (room() > 0 || hasSelectedText())
                    insertLimited(typed);
                event->accept();
                return;
            }
        }
    }
    QLineEdit::keyPressEvent(event);
}

void LimitedLineEdit::inputMethodEvent(QInputMethodEvent* event)
{
    // The committed text is cut to the room left, while the preedit text, attributes and
    // replacement range are kept. A commit of "abcd" with room 2 becomes "ab"; without a limit,
    // left is -1 and the event passes unchanged.
    const int left = room();
    if (left >= 0 && event->commitString().size() > left) {
        QInputMethodEvent cut(event->preeditString(), event->attributes());
        cut.setCommitString(event->commitString().left(left), event->replacementStart(),
                            event->replacementLength());
        QLineEdit::inputMethodEvent(&cut);
        event->accept();
        return;
    }
    QLineEdit::inputMethodEvent(event);
}

void LimitedLineEdit::dropEvent(QDropEvent* event)
{
    // Drops without text, or without a limit, keep QLineEdit's behaviour.
    if (m_limit <= 0 || isReadOnly() || !event->mimeData()->hasText()) {
        QLineEdit::dropEvent(event);
        return;
    }
    // Inserted at the drop position, cut to the room left.
    const int position = cursorPositionAt(event->position().toPoint());
    // The old selection is dropped first so that the insert lands at the drop point and room()
    // counts the whole text.
    deselect();
    setCursorPosition(position);
    insertLimited(event->mimeData()->text());
    // The focus moves with the mouse reason, so the input that loses it sees a user's move, which
    // InputSignals::isLeaving counts as leaving.
    setFocus(Qt::MouseFocusReason);
    event->acceptProposedAction();
}

void LimitedLineEdit::mouseReleaseEvent(QMouseEvent* event)
{
    // A middle-button release pastes the selection clipboard only on platforms that have one;
    // elsewhere QLineEdit handles the click.
    if (m_limit > 0 && event->button() == Qt::MiddleButton
        && QGuiApplication::clipboard()->supportsSelection() && !isReadOnly()) {
        deselect();
        setCursorPosition(cursorPositionAt(event->position().toPoint()));
        pasteLimited(true);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void LimitedLineEdit::contextMenuEvent(QContextMenuEvent* event)
{
    // The menu opens without blocking and deletes itself when it closes (WA_DeleteOnClose).
    QPointer<QMenu> menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (m_limit > 0) {
        for (QAction* action : menu->actions()) {
            // The standard menu's paste action is found by its object name. disconnect() removes
            // QLineEdit's own paste connection, so the action only runs pasteLimited(); its
            // enabled state stays as the standard menu set it.
            if (action->objectName() == QLatin1String("edit-paste")) {
                action->disconnect();
                connect(action, &QAction::triggered, this, [this] { pasteLimited(); });
            }
        }
    }
    menu->popup(event->globalPos());
}
