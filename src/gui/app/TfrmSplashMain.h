#pragma once

#include "core/platform/Messages.h"

#include <QPointer>
#include <QWidget>

// The borderless start-up window, 500 x 250, shown while the settings are loaded and the
// long-lived windows are created.
class TfrmSplashMain final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TfrmSplashMain)

public:
    static constexpr int kWidth = 500;
    static constexpr int kHeight = 250;

    explicit TfrmSplashMain(QWidget* parent = nullptr);

    QString slogan() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
};

// Message boxes of the start-up: the splash stays on top of every window, so it steps
// aside while a box is open (a box under it would leave the start-up looking frozen) and
// comes back when the box is answered.
class SplashMessages final : public Messages
{
public:
    SplashMessages(Messages& inner, QWidget* splash) : m_inner(inner), m_splash(splash) {}

    Result show(Kind kind, const QString& text, Buttons buttons) override;

private:
    Messages& m_inner;
    QPointer<QWidget> m_splash;
};
