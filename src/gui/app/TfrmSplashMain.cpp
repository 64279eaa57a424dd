/*
 * Draws the start-up splash and keeps it out of the way of message boxes. TfrmSplashMain is a
 * fixed-size, frameless, always-on-top widget centred on the primary screen. It paints its whole
 * face in paintEvent and repaints when the language changes. SplashMessages wraps another Messages
 * implementation and hides a visible splash for the length of each box, then shows it again.
 */
#include "gui/app/TfrmSplashMain.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QSvgRenderer>

TfrmSplashMain::TfrmSplashMain(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("TfrmSplashMain"));
    // The translucent background keeps the area outside the rounded frame see-through.
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(kWidth, kHeight);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // Centred on the available area of the primary screen; with no screen the widget keeps its
        // default position.
        move(area.center() - rect().center());
    }
}

QString TfrmSplashMain::slogan() const
{
    return tr("More success for your website", "IDS_Slogan");
}

void TfrmSplashMain::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);

    QPainterPath frame;
    // The half-pixel inset keeps the antialiased outline inside the widget.
    frame.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 14, 14);
    QLinearGradient sky(0, 0, kWidth, kHeight);
    sky.setColorAt(0.0, QColor(0x1d, 0x5f, 0xa6));
    sky.setColorAt(0.55, QColor(0x3f, 0x8f, 0xd2));
    sky.setColorAt(1.0, QColor(119, 176, 217));
    p.fillPath(frame, sky);

    // Soft rings behind the logo: submissions spreading out.
    p.setPen(QPen(QColor(255, 255, 255, 40), 2));
    // Radii 60, 105, 150, 195 and 240 around (420, 70); the larger rings are clipped by the
    // widget's edge.
    for (int r = 60; r <= 240; r += 45)
        p.drawEllipse(QPointF(420, 70), r, r);

    QSvgRenderer logo(QStringLiteral(":/images/sendora.svg"));
    logo.render(&p, QRectF(24, 22, 76, 76));

    QFont title = font();
    title.setPixelSize(40);
    title.setBold(true);
    p.setFont(title);
    p.setPen(Qt::white);
    p.drawText(QRectF(114, 24, 370, 52), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Sendora!"));

    QFont edition = font();
    edition.setPixelSize(14);
    p.setFont(edition);
    p.setPen(QColor(0xdc, 0xeb, 0xf8));
    p.drawText(QRectF(116, 72, 370, 22), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Special Edition"));

    // The slogan: bold 16-pixel type, centred across 481 pixels at y = 120.
    QFont bold = font();
    bold.setPixelSize(16);
    bold.setBold(true);
    p.setFont(bold);
    p.setPen(Qt::white);
    // (500 - 481) / 2 leaves a margin of 9.5 pixels on each side.
    p.drawText(QRectF((kWidth - 481) / 2.0, 120, 481, 24), Qt::AlignHCenter | Qt::AlignTop,
               slogan());

    QFont small = font();
    small.setPixelSize(11);
    p.setFont(small);
    p.setPen(QColor(255, 255, 255, 200));
    // Right-aligned in a strip that ends 20 pixels from the right edge and lies 34 pixels above
    // the bottom.
    p.drawText(QRectF(0, kHeight - 34, kWidth - 20, 20), Qt::AlignRight | Qt::AlignVCenter,
               tr("Version %1", "IDS_SplashVersion").arg(QStringLiteral(SENDORA_VERSION)));
}

void TfrmSplashMain::changeEvent(QEvent* event)
{
    // The slogan and the version line are translated on every paint, so a repaint is all a
    // language change needs.
    if (event->type() == QEvent::LanguageChange)
        update();
    QWidget::changeEvent(event);
}

Messages::Result SplashMessages::show(Kind kind, const QString& text, Buttons buttons)
{
    // Only a splash that was visible is hidden and brought back; a hidden one stays hidden.
    const bool shown = m_splash && m_splash->isVisible();
    if (shown)
        m_splash->hide();
    const Result result = m_inner.show(kind, text, buttons);
    // Tested again because a splash deleted while the box was open reads as null through the
    // QPointer.
    if (shown && m_splash) {
        m_splash->show();
        // repaint paints at once instead of waiting for the event loop.
        m_splash->repaint();
    }
    return result;
}
