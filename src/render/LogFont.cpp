/*
 * Converts point sizes to 96-dpi pixel heights and builds the platform-style font description of a
 * styled text item.
 */
#include "render/LogFont.h"

#include <cmath>

namespace orvane {

namespace {
constexpr int kLogicalDpi = 96;
}

int pointsToPixels(int points)
{
    return static_cast<int>(std::lround(points * static_cast<double>(kLogicalDpi) / 72.0));
}

LogFont logFontFor(const QString &face, int points, const FontStyle &style)
{
    LogFont font;
    // A negative height asks for character height rather than cell height: 34 pt gives -45.
    font.height = -pointsToPixels(points);
    font.weight = style.bold ? 700 : 400;
    font.italic = style.italic;
    font.underline = style.underline;
    font.strikeout = style.strikeout;
    font.faceName = face;
    return font;
}

} // namespace orvane
