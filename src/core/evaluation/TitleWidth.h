#pragma once

#include <QString>

// The width of a text as a search engine's result page draws a title: Arial at 20 px,
// measured with the metrics of Liberation Sans (metric-compatible with Arial) read from
// the font file by FreeType, with the font's kerning.
namespace TitleWidth {

constexpr double kPixelSize = 20.0;
// About where result pages cut a title.
constexpr double kCutWidth = 600.0;

// The width in pixels; -1 when the font cannot be read.
double pixels(const QString& text);

// The longest start of text (whole characters) that fits into width pixels.
QString fittingPart(const QString& text, double width);

// The font file used, empty when none was found.
QString fontFile();

} // namespace TitleWidth
