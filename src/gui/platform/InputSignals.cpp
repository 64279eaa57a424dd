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
    // Only the user's own moves. The focus the program moves (OtherFocusReason) is none:
    // that is also how a widget loses it while it is being destroyed, when the owner an
    // action would touch is already half gone.
    switch (reason) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::MouseFocusReason:
    case Qt::ShortcutFocusReason:
        return true;
    default:
        return false;
    }
}

void onLeave(QWidget* input, std::function<void()> action)
{
    input->installEventFilter(new LeaveFilter(input, std::move(action)));
}

} // namespace InputSignals
