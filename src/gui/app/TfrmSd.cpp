/*
 * Keeps a registry of windows, and of modules inside them, that publish a description to the
 * floating info window, and decides which of them the info window speaks for. Each TfrmSd installs
 * a Watcher on its widget. The Watcher forwards show, hide, activate, move and resize events to
 * windowEvent, which updates the shared s_current, shows the right text and re-places the info
 * window. A module's text goes up through enclosing() to its top-level window. A window's text is
 * shown only when currentPublisher() finds no publisher or finds that window.
 */
#include "gui/app/TfrmSd.h"

#include "gui/app/TfrmInfoFenster.h"

#include <QApplication>
#include <QEvent>
#include <QList>
#include <QWidget>

namespace {
// Every live TfrmSd, appended in the constructor and removed in the destructor; forWidget searches
// it linearly.
QList<TfrmSd*> s_windows;
QPointer<QWidget> s_current; // the window activated or shown last
} // namespace

class TfrmSd::Watcher final : public QObject
{
public:
    // Parented to the watched window, so Qt deletes the Watcher together with that window.
    Watcher(TfrmSd* owner, QWidget* window) : QObject(window), m_owner(owner) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parent()) {
            switch (event->type()) {
            case QEvent::Show:
            case QEvent::Hide:
            case QEvent::WindowActivate:
            case QEvent::Move:
            case QEvent::Resize:
                m_owner->windowEvent(event->type());
                break;
            default:
                break;
            }
        }
        // Always false, so the window itself still receives every event the Watcher looks at.
        return false;
    }

private:
    TfrmSd* m_owner;
};

TfrmSd::TfrmSd(QWidget* window)
    : m_window(window)
{
    m_watcher = new Watcher(this, window);
    window->installEventFilter(m_watcher);
    s_windows.append(this);
}

TfrmSd::~TfrmSd()
{
    s_windows.removeOne(this);
    // The window's own destructor runs after this one; its events must no longer reach here.
    delete m_watcher.data();
}

QString TfrmSd::WndDescription() const
{
    // Empty until the window gives one: a class name means nothing to the user.
    return m_description;
}

TfrmSd* TfrmSd::forWidget(const QWidget* widget)
{
    for (TfrmSd* sd : std::as_const(s_windows)) {
        if (sd->m_window == widget)
            return sd;
    }
    return nullptr;
}

TfrmSd* TfrmSd::enclosing() const
{
    if (m_window->isWindow())
        return nullptr;
    // window() is the top-level window; the result is null when that window has no TfrmSd of its
    // own.
    return forWidget(m_window->window());
}

TfrmSd* TfrmSd::currentPublisher()
{
    // s_current is a QPointer, so a window deleted since it was recorded reads as null here.
    if (s_current && s_current->isVisible()) {
        if (TfrmSd* sd = forWidget(s_current))
            return sd;
    }
    if (QWidget* modal = QApplication::activeModalWidget()) {
        if (TfrmSd* sd = forWidget(modal))
            return sd;
    }
    // The last fallback; null when no registered TfrmSd holds that widget.
    return forWidget(TfrmInfoFenster::anchor());
}

void TfrmSd::setWndDescription(const QString& text)
{
    m_description = text;
    if (!m_window->isWindow()) {
        // A hidden module has nothing to say; a showing one speaks for its window.
        TfrmSd* window = enclosing();
        if (window && m_window->isVisible())
            window->setWndDescription(text);
        return;
    }
    TfrmInfoFenster* info = TfrmInfoFenster::instance();
    // An empty text is still stored but leaves whatever the info window shows in place.
    if (!info || text.isEmpty())
        return;
    // Only the window the user works in: a module of the main window does not write over
    // the text of an open dialog.
    TfrmSd* current = currentPublisher();
    // Example: with a dialog recorded as s_current, a module of the main window reaches here with
    // current being the dialog, so its text is stored but not shown.
    if (!current || current == this)
        info->showText(text);
}

void TfrmSd::windowEvent(int type)
{
    TfrmInfoFenster* info = TfrmInfoFenster::instance();
    if (!info)
        return;
    if (!m_window->isWindow()) {
        // A module publishes its stored text again when it becomes visible, because a call made
        // while it was hidden did not reach its window.
        if (type == QEvent::Show && !m_description.isEmpty())
            setWndDescription(m_description);
        return;
    }
    switch (type) {
    case QEvent::Show:
    case QEvent::WindowActivate:
        s_current = m_window;
        if (!m_description.isEmpty())
            info->showText(m_description);
        break;
    case QEvent::Hide:
        if (s_current == m_window) {
            s_current = nullptr;
            // Once this window hides, the info window falls back to the text of whichever
            // publisher currentPublisher now finds.
            if (TfrmSd* next = currentPublisher(); next && next != this
                && !next->m_description.isEmpty())
                info->showText(next->m_description);
        }
        break;
    default:
        break;
    }
    // Reached for every forwarded event type of a top-level window, so moves and resizes re-place
    // the info window as well.
    placeInfoWindow();
}

QPoint TfrmSd::infoWindowPosition(int position, const QRect& window, const QSize& info)
{
    // Example: window (100, 50, 800x600) and info 200x150; position 3 gives (900, 500), position 0
    // gives (-100, 50); any value other than 1, 2 or 3 acts as 0.
    const bool right = position == 1 || position == 3;
    const bool bottom = position == 2 || position == 3;
    const int x = right ? window.x() + window.width() : window.x() - info.width();
    const int y = bottom ? window.y() + window.height() - info.height() : window.y();
    return {x, y};
}

void TfrmSd::placeInfoWindow()
{
    TfrmInfoFenster* info = TfrmInfoFenster::instance();
    if (!info)
        return;
    info->place(m_window->isWindow() ? m_window : m_window->window());
}
