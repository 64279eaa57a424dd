#include "gui/services/ServicePictures.h"

#include "core/services/CountryCodeTable.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>

namespace ServicePictures {

namespace {

QColor stripeColour(uint seed)
{
    static const QRgb palette[] = {0xFFC8102E, 0xFFFFFFFF, 0xFF003DA5, 0xFF009A44, 0xFFFFCD00,
                                   0xFF000000, 0xFFEF7D00, 0xFF6CACE4};
    return QColor::fromRgb(palette[seed % (sizeof(palette) / sizeof(palette[0]))]);
}

// Three stripes chosen from the seed, horizontal or vertical, with a thin frame.
QPixmap drawFlag(uint seed)
{
    QPixmap picture(kFlagSize);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    const QRect area(0, 1, kFlagSize.width() - 1, kFlagSize.height() - 3);
    const bool vertical = (seed >> 9) & 1;
    QColor colours[3] = {stripeColour(seed), stripeColour(seed >> 3), stripeColour(seed >> 6)};
    if (colours[1] == colours[0])
        colours[1] = QColor(Qt::white);
    if (colours[2] == colours[1])
        colours[2] = colours[0];
    for (int i = 0; i < 3; ++i) {
        QRect stripe = area;
        if (vertical) {
            stripe.setLeft(area.left() + area.width() * i / 3);
            stripe.setRight(area.left() + area.width() * (i + 1) / 3);
        } else {
            stripe.setTop(area.top() + area.height() * i / 3);
            stripe.setBottom(area.top() + area.height() * (i + 1) / 3);
        }
        p.fillRect(stripe, colours[i]);
    }
    p.setPen(QColor(60, 60, 60));
    p.drawRect(area);
    return picture;
}

} // namespace

QPixmap rating(int value)
{
    static QHash<int, QPixmap> cache;
    value = qBound(0, value, 4);
    if (const auto it = cache.constFind(value); it != cache.constEnd())
        return *it;
    QPixmap picture(kRatingSize);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // Four bars rising to the right; the first value of them filled.
    for (int i = 0; i < 4; ++i) {
        const int h = 4 + 3 * i;
        const QRectF bar(1 + i * 7, kRatingSize.height() - h - 1, 5, h);
        p.setPen(QColor(40, 60, 90));
        p.setBrush(i < value ? QColor(255, 200, 0) : QColor(255, 255, 255, 90));
        p.drawRect(bar);
    }
    p.end();
    cache.insert(value, picture);
    return picture;
}

QPixmap flag(int code)
{
    static QHash<int, QPixmap> cache;
    if (!CountryCodeTable::isValidCode(code))
        return {};
    if (const auto it = cache.constFind(code); it != cache.constEnd())
        return *it;
    const QPixmap picture = drawFlag(uint(code) * 2654435761u >> 7);
    cache.insert(code, picture);
    return picture;
}

QPixmap countryFlag(const QString& land)
{
    static const QRegularExpression code(QStringLiteral("^[A-Z]{2}$"));
    const QString upper = land.trimmed().toUpper();
    if (!code.match(upper).hasMatch())
        return {};
    const uint seed = (uint(upper[0].unicode()) * 31 + upper[1].unicode()) * 2654435761u >> 5;
    return drawFlag(seed);
}

} // namespace ServicePictures
