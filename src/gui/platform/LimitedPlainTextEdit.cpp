/*
 * Limits the length of what the user types or inserts from MIME data (paste, drop), measured
 * against room(); setPlainText() bypasses both paths.
 */
#include "gui/platform/LimitedPlainTextEdit.h"

#include <QKeyEvent>
#include <QMimeData>

LimitedPlainTextEdit::LimitedPlainTextEdit(int limit, QWidget* parent)
    : QPlainTextEdit(parent)
    , m_limit(limit)
{
    // Tab moves the focus instead of inserting a tab character.
    setTabChangesFocus(true);
}

int LimitedPlainTextEdit::room() const
{
    // With limit 100, a 120-character text and 30 characters selected, room is 100 - 120 + 30 =
    // 10; it is never below 0.
    return qMax(0, m_limit - int(toPlainText().size()) + int(textCursor().selectedText().size()));
}

void LimitedPlainTextEdit::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    const bool printable
        = !typed.isEmpty() && (typed.at(0).isPrint() || typed == QLatin1String("\r"));
    if (printable && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        && room() < typed.size())
        return;
    QPlainTextEdit::keyPressEvent(event);
}

void LimitedPlainTextEdit::insertFromMimeData(const QMimeData* source)
{
    QString text = source->text();
    // The pasted text is cut to the room left and keeps its line breaks.
    text.truncate(room());
    if (!text.isEmpty())
        textCursor().insertText(text);
}
