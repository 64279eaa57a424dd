/*
 * Measures how wide a text is when drawn at kPixelSize pixels, using glyph advances and kerning
 * that FreeType reads from one font file. A single Font, built on first use, holds the FreeType
 * library, the opened face and two caches: characters to glyph indices, and glyph indices to
 * unscaled advances. pixels holds the font's mutex for a whole measurement because every caller
 * shares these caches. fittingPart calls pixels repeatedly to find the longest prefix that fits.
 */
#include "core/evaluation/TitleWidth.h"

#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

namespace TitleWidth {
namespace {

struct Font
{
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    QString file;
    QHash<char32_t, FT_UInt> glyphs;
    QHash<FT_UInt, FT_Fixed> advances;
    QMutex mutex;

    Font()
    {
        const QString override = qEnvironmentVariable("SENDORA_TITLE_FONT");
        // Candidates are tried in order, the environment override first; the first file FreeType
        // opens wins, and empty or absent paths are skipped.
        const QString candidates[] = {
            override,
            QStringLiteral("/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf"),
            QStringLiteral("/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf"),
        };
        // If FreeType cannot start, face stays null, so pixels answers -1 and fontFile stays
        // empty.
        if (FT_Init_FreeType(&library) != 0)
            return;
        for (const QString& candidate : candidates) {
            if (candidate.isEmpty() || !QFileInfo::exists(candidate))
                continue;
            if (FT_New_Face(library, QFile::encodeName(candidate).constData(), 0, &face) == 0) {
                file = candidate;
                return;
            }
            // face is reset before the next candidate, so when every open fails it is null.
            face = nullptr;
        }
    }
    ~Font()
    {
        if (face)
            FT_Done_Face(face);
        if (library)
            FT_Done_FreeType(library);
    }

    // A character the font lacks maps to index 0, which is cached like any other index.
    FT_UInt glyph(char32_t c)
    {
        auto it = glyphs.constFind(c);
        if (it != glyphs.constEnd())
            return *it;
        const FT_UInt index = FT_Get_Char_Index(face, c);
        glyphs.insert(c, index);
        return index;
    }

    // The advance in font units.
    FT_Fixed advance(FT_UInt index)
    {
        auto it = advances.constFind(index);
        if (it != advances.constEnd())
            return *it;
        FT_Fixed value = 0;
        // A failed lookup is cached as width 0, so that glyph adds nothing.
        if (FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &value) != 0)
            value = 0;
        advances.insert(index, value);
        return value;
    }
};

Font& font()
{
    static Font instance;
    return instance;
}

} // namespace

QString fontFile()
{
    return font().file;
}

double pixels(const QString& text)
{
    Font& f = font();
    if (!f.face)
        return -1;
    QMutexLocker lock(&f.mutex);
    // Font units are multiplied by kPixelSize / units_per_EM: with 2048 units per em, an advance
    // of 1139 units becomes about 11.1 px.
    const double scale = kPixelSize / double(f.face->units_per_EM);
    const bool kerning = FT_HAS_KERNING(f.face);
    double units = 0;
    FT_UInt previous = 0;
    for (const char32_t c : text.toUcs4()) {
        const FT_UInt index = f.glyph(c);
        // Kerning needs two known glyphs, so the first character and any pair involving index 0
        // get none. A missing glyph still adds its own advance.
        if (kerning && previous && index) {
            FT_Vector delta;
            if (FT_Get_Kerning(f.face, previous, index, FT_KERNING_UNSCALED, &delta) == 0)
                units += double(delta.x);
        }
        units += double(f.advance(index));
        previous = index;
    }
    return units * scale;
}

QString fittingPart(const QString& text, double width)
{
    // Widths grow with every character, so the cut is found by halving.
    qsizetype low = 0;
    qsizetype high = text.size();
    while (low < high) {
        // middle rounds up: with low 3 and high 4 it tests 4, where rounding down would test 3
        // forever. When the font is missing, pixels gives -1, so every prefix fits and the whole
        // text comes back.
        const qsizetype middle = (low + high + 1) / 2;
        if (pixels(text.left(middle)) <= width)
            low = middle;
        else
            high = middle - 1;
    }
    return text.left(low);
}

} // namespace TitleWidth
