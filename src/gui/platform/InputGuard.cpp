/*
 * While an InputGuard lives, it swallows user input aimed at one window through an
 * application-wide event filter: mouse, wheel, keys, shortcuts, touch, context menus, drops and
 * close requests. Guarded windows are kept in a static list that isGuarded queries. Construction
 * adds the window to that list, and destruction removes it and the filter.
 */
#include "gui/platform/InputGuard.h"

#include <QApplication>
#include <QEvent>
#include <QList>
#include <QWidget>

namespace {

QList<const QWidget*>& guardedWindows()
{
    static QList<const QWidget*> windows;
    return windows;
}

bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::ContextMenu:
    case QEvent::Drop:
    case QEvent::Close:
        return true;
    default:
        return false;
    }
}

} // namespace

InputGuard::InputGuard(QWidget* window)
    : m_window(window)
{
    guardedWindows().append(window);
    qApp->installEventFilter(this);
}

InputGuard::~InputGuard()
{
    qApp->removeEventFilter(this);
    // removeOne drops a single entry, so a window guarded twice stays guarded until both guards
    // are gone.
    guardedWindows().removeOne(m_window.data());
}

bool InputGuard::isGuarded(const QWidget* window)
{
    return guardedWindows().contains(window);
}

bool InputGuard::eventFilter(QObject* watched, QEvent* event)
{
    // Once the window is destroyed, the QPointer is null and nothing is blocked any more.
    if (!m_window || !isUserInput(event->type()))
        return false;
    // The window's own actions get their shortcuts as events too.
    const QObject* owner = watched->isWidgetType() ? watched : watched->parent();
    if (!owner || !owner->isWidgetType()
        || static_cast<const QWidget*>(owner)->window() != m_window)
        return false;
    if (event->type() == QEvent::ShortcutOverride)
        event->accept(); // the key is "taken", so no shortcut of the window fires
    else
        event->ignore(); // a refused close stays refused
    return true;
}
