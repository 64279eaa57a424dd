/*
 * Shows m_fullText cut to the label's current width with a trailing ellipsis. elide recomputes the
 * shown text whenever the full text, the size, the font or the style changes. It sets the full
 * text as the tooltip only when something was cut. The size hints report only the minimum width,
 * so the layout decides how wide the label is.
 */
#include "gui/platform/ElidedLabel.h"

#include <QEvent>

ElidedLabel::ElidedLabel(QWidget* parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void ElidedLabel::setFullText(const QString& text)
{
    m_fullText = text;
    elide();
}

QSize ElidedLabel::sizeHint() const
{
    return { minimumWidth(), QLabel::sizeHint().height() };
}

QSize ElidedLabel::minimumSizeHint() const
{
    return { minimumWidth(), QLabel::minimumSizeHint().height() };
}

void ElidedLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    elide();
}

void ElidedLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        elide();
}

void ElidedLabel::elide()
{
    // The room is the contents width minus both margins and the indent, clamped to 0, so a very
    // narrow label shows only the ellipsis or nothing.
    const int room = contentsRect().width() - 2 * margin() - indent();
    const QString shown = fontMetrics().elidedText(m_fullText, Qt::ElideRight, qMax(room, 0));
    QLabel::setText(shown);
    setToolTip(shown == m_fullText ? QString() : m_fullText);
}
