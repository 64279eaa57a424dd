#include "gui/services/ServicePictures.h"

#include "core/services/CountryCodeTable.h"

#include <QFile>
#include <QHash>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

namespace ServicePictures {

namespace {

// The flag pictures come from Debian's iso-flags-svg, compiled into the resources as
// ":/flags/<iso code in lower case>.svg" (4:3).
QPixmap drawFlag(const QString& resource)
{
    QSvgRenderer renderer(resource);
    if (!renderer.isValid())
        return {};
    QPixmap picture(kFlagSize);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // 4:3 inside a one-pixel frame, centred in the cell.
    const int height = kFlagSize.height() - 2;
    const int width = height * 4 / 3;
    const QRect area((kFlagSize.width() - width) / 2, 1, width, height);
    renderer.render(&p, QRectF(area));
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(90, 90, 90));
    p.setBrush(Qt::NoBrush);
    p.drawRect(area.adjusted(0, 0, -1, -1));
    return picture;
}

QString flagResource(const QString& iso)
{
    return QStringLiteral(":/flags/%1.svg").arg(iso.toLower());
}

QPixmap cachedFlag(const QString& resource)
{
    static QHash<QString, QPixmap> cache;
    if (const auto it = cache.constFind(resource); it != cache.constEnd())
        return *it;
    const QPixmap picture = QFile::exists(resource) ? drawFlag(resource) : QPixmap();
    cache.insert(resource, picture);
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
    if (!CountryCodeTable::isValidCode(code))
        return {};
    const QString iso = CountryCodeTable::isoCode(code);
    if (!iso.isEmpty())
        return cachedFlag(flagResource(iso));
    // "Other" and "Not known": the flag of the world and the blank flag.
    return cachedFlag(code == CountryCodeTable::kLastCode ? QStringLiteral(":/flags/_generic.svg")
                                                          : QStringLiteral(":/flags/_earth_pernefeldt.svg"));
}

QPixmap countryFlag(const QString& land)
{
    static const QRegularExpression code(QStringLiteral("^[A-Z]{2}$"));
    QString upper = land.trimmed().toUpper();
    if (!code.match(upper).hasMatch())
        return {};
    // The United Kingdom's code as the country list writes it.
    if (upper == QLatin1String("UK"))
        upper = QStringLiteral("GB");
    return cachedFlag(flagResource(upper));
}

} // namespace ServicePictures
