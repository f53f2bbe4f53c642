/*
 * Prepares the rect stamp's text: the font for horizontal lines, the italic margin, and the choice
 * between LayoutLines and LayoutColumns. Both layouts are capped at 20 lines of 50 characters.
 */
#include "render/RectStampLayout.h"

#include "render/ShapedFont.h"

namespace orvane {

LogFont RectLinesFont(const LogFont &style, const TextMetrics &metrics, int escapement)
{
    return ShapedFont(style, CellHeightOrDefault(metrics.height), metrics.aveCharWidth, escapement);
}

int RectItalicAllowance(int size, bool italic)
{
    // For example, size 40 gives 2*40/8 = 10 pixels; integer division makes sizes below 4 give 0.
    return italic ? 2 * size / 8 : 0;
}

TextLayout LayoutRectText(const QStringList &lines, QSize area, Arrangement arrangement,
                          int italicAllowance, int characterSpacing, int lineSpacing,
                          int lineWidth, TextMeasure &measure)
{
    constexpr int kMaxLines = 20;
    constexpr int kMaxCharacters = 50;
    // Lines are not centred one by one; the block moves left by the frame's line width.
    if (arrangement == Arrangement::Lines) {
        return LayoutLines(lines, area,
                           {.maxLines = kMaxLines, .maxCharacters = kMaxCharacters,
                            .italicAllowance = italicAllowance, .characterSpacing = characterSpacing,
                            .lineSpacing = lineSpacing, .centreEachLine = false,
                            .shiftLeft = lineWidth},
                           measure);
    }
    // Columns are not centred one by one either and set blanksAdvanceByWidth; no frame shift
    // applies here.
    return LayoutColumns(lines, area,
                         {.maxLines = kMaxLines, .maxCharacters = kMaxCharacters,
                          .italicAllowance = italicAllowance, .characterSpacing = characterSpacing,
                          .lineSpacing = lineSpacing, .centreEachColumn = false,
                          .blanksAdvanceByWidth = true},
                         measure);
}

} // namespace orvane
