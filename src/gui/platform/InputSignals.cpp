#include "gui/platform/InputSignals.h"

#include <QApplication>
#include <QFocusEvent>
#include <QWidget>

namespace InputSignals {
namespace {

class LeaveFilter final : public QObject
{
public:
    LeaveFilter(QWidget* input, std::function<void()> action)
        : QObject(input)
        , m_action(std::move(action))
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parent() && event->type() == QEvent::FocusOut) {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            if (isLeaving(reason))
                m_action();
        }
        return false;
    }

private:
    std::function<void()> m_action;
};

} // namespace

bool isLeaving(Qt::FocusReason reason)
{
    switch (reason) {
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
    case Qt::MenuBarFocusReason:
        return false;
    default:
        return true;
    }
}

void onLeave(QWidget* input, std::function<void()> action)
{
    input->installEventFilter(new LeaveFilter(input, std::move(action)));
}

} // namespace InputSignals
