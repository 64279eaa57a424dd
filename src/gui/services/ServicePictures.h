#pragma once

#include <QPixmap>
#include <QString>

// The small pictures of the service view and the details window: rating glyphs 0 to 4,
// the flags of the country codes 1 to 54 (0: no flag) and the flags of two-letter
// country codes. Both kinds of flag are drawn from the same pictures, so a country looks
// the same in the grid and in the details window.
namespace ServicePictures {

inline constexpr QSize kRatingSize {28, 14};
inline constexpr QSize kFlagSize {20, 14};

QPixmap rating(int value);
// Code 1 to 54; a null picture for 0 or a code outside the table.
QPixmap flag(int code);
// A two-letter ISO code such as "DE" ("UK" is taken for "GB"); a null picture for
// anything else and for a code without a flag.
QPixmap countryFlag(const QString& land);

} // namespace ServicePictures
