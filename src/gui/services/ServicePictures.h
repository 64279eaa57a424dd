#pragma once

#include <QPixmap>
#include <QString>

// The small pictures of the service view and the details window, drawn at run time:
// rating glyphs 0 to 4, the 55 flags of the country codes (0: no flag) and the flags
// of two-letter country codes ("F" + code).
namespace ServicePictures {

inline constexpr QSize kRatingSize {28, 14};
inline constexpr QSize kFlagSize {20, 14};

QPixmap rating(int value);
// Code 1 to 54; a null picture for 0 or a code outside the table.
QPixmap flag(int code);
// A two-letter code such as "DE" or "UK"; a null picture for anything else.
QPixmap countryFlag(const QString& land);

} // namespace ServicePictures
