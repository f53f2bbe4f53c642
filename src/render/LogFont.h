#pragma once

#include "document/StampDocument.h"

#include <QString>

namespace orvane {

// A font described as the original platform describes it.
struct LogFont {
    int height = 0;       // < 0: character height in pixels; > 0: cell height; 0: default height
    int width = 0;        // average character width in pixels; 0: natural
    int escapement = 0;   // tenths of a degree, counter-clockwise; turns every glyph about its reference point
    int weight = 400;     // 700 = bold
    bool italic = false;
    bool underline = false;
    bool strikeout = false;
    int charSet = 128;    // Shift-JIS
    QString faceName;     // a leading "@" writes vertically
    friend bool operator==(const LogFont &, const LogFont &) = default;
};

// Text metrics of a font: cell height (tmHeight) and average character width (tmAveCharWidth).
struct TextMetrics {
    int height = 0;
    int aveCharWidth = 0;
};

// Character height in pixels for a size in points at a fixed 96 pixels per inch,
// rounded (34 pt -> 45 px, 46 pt -> 61 px).
int pointsToPixels(int points);

// The font of a styled text item: negative character height from the point size.
LogFont logFontFor(const QString &face, int points, const FontStyle &style);

} // namespace orvane
