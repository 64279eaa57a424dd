/*
 * Paints the whole widget on every paint event, scaled to its current size: a vertical gradient,
 * the logo from the resource file centred near the top, and the title wrapped beneath it.
 */
#include "gui/platform/WizardPicture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QSvgRenderer>

WizardPicture::WizardPicture(QWidget* parent)
    : QWidget(parent)
{
    // paintEvent fills every pixel, so Qt need not clear the background before each paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void WizardPicture::setTitle(const QString& title)
{
    m_title = title;
    update();
}

void WizardPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect area = rect();

    QLinearGradient gradient(area.topLeft(), area.bottomLeft());
    gradient.setColorAt(0.0, QColor(0x1F, 0x4E, 0x8C));
    gradient.setColorAt(1.0, QColor(0x77, 0xB0, 0xD9));
    painter.fillRect(area, gradient);

    // The logo side is the width minus 40, at most 110 px; at the 186 px hint width it is 110,
    // drawn 28 px from the top.
    const int logo = qMin(area.width() - 40, 110);
    QSvgRenderer renderer(QStringLiteral(":/images/sendora.svg"));
    // If the resource cannot be read, the logo is skipped and only the title is drawn.
    if (renderer.isValid())
        renderer.render(&painter, QRectF((area.width() - logo) / 2.0, 28, logo, logo));

    QFont font = painter.font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.5);
    painter.setFont(font);
    painter.setPen(Qt::white);
    // At the 186×329 hint, the text area starts at y 158 and is 162 px wide and 159 px high.
    const QRect textArea(12, 28 + logo + 20, area.width() - 24, area.height() - logo - 60);
    painter.drawText(textArea, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, m_title);
}
