/*
 * Turns a tool button into a drag source. A left press arms it and records where it happened. A
 * move that goes past the platform's drag distance with the left button still held disarms it and
 * starts a copy drag. The drag carries the value as plain text and is announced through
 * dragStarted first.
 */
#include "gui/manual/TDragDropSpeedbutton.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>

TDragDropSpeedbutton::TDragDropSpeedbutton(int tag, QWidget* parent)
    : QToolButton(parent)
    , m_tag(tag)
{
    setObjectName(QStringLiteral("DetailButton%1").arg(tag));
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void TDragDropSpeedbutton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // The press point is the origin that mouseMoveEvent measures the drag distance from.
        m_armed = true;
        m_pressAt = event->position().toPoint();
    }
    QToolButton::mousePressEvent(event);
}

void TDragDropSpeedbutton::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_armed || !(event->buttons() & Qt::LeftButton)
        || (event->position().toPoint() - m_pressAt).manhattanLength()
            < QApplication::startDragDistance()) {
        QToolButton::mouseMoveEvent(event);
        return;
    }
    // The button is disarmed before the value is checked, so a button without a value ends the
    // gesture here too. Clearing the pressed look keeps the later release from also firing the
    // click that copies the value.
    m_armed = false;
    setDown(false);
    if (m_value.isEmpty())
        return;
    Q_EMIT dragStarted(m_value);
    auto* drag = new QDrag(this);
    auto* mime = new QMimeData;
    mime->setText(m_value);
    drag->setMimeData(mime);
    drag->exec(Qt::CopyAction);
}
