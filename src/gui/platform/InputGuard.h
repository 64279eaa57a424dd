#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// Keeps the user's input away from one window (and everything inside it) while it lives,
// without disabling the window: a disabled QMainWindow would disable the modal dialogs
// it owns as well. Other top-level windows (the dialogs the guarded window opens, the
// wait window) keep working; closing the guarded window is refused.
class InputGuard final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(InputGuard)

public:
    explicit InputGuard(QWidget* window);
    ~InputGuard() override;

    // Whether some guard holds the window now.
    static bool isGuarded(const QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_window;
};
