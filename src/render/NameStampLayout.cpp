/*
 * Derives the name stamp's font shape, italic allowance and text layout from its size, character
 * ratio and arrangement. RenderNameStamp first calls NameFont with the metrics of the style's
 * font, then passes the allowance into LayoutNameText.
 */
#include "render/NameStampLayout.h"

#include "render/RenderPipeline.h"
#include "render/ShapedFont.h"

#include <algorithm>

namespace orvane {

LogFont NameFont(const LogFont &style, const TextMetrics &metrics, Arrangement mode,
                 int size, int charRatio, int escapement)
{
    if (mode == Arrangement::Lines) {
        // Integer division truncates toward zero, so a ratio of 0 gives t 0 and a negative ratio
        // shrinks the cell.
        const int t = (kPanelHeight - 1) * charRatio / 40;
        return ShapedFont(style, CellHeightOrDefault(size + 2 * t), metrics.aveCharWidth, escapement);
    }
    const int t = (kPanelWidth - 1) * charRatio / 40;
    // Size 40 with t 0 gives q 60 and a width of 30 - 6 = 24 pixels.
    const int q = 3 * size / 2 + 2 * t;
    return ShapedFont(style, metrics.height, std::max(4, q / 2 - q / 10), escapement);
}

int NameItalicAllowance(Arrangement mode, int size, bool italic)
{
    if (!italic)
        return 0;
    // For size 40, lines allow 24 pixels and columns 16.
    return mode == Arrangement::Lines ? 3 * size / 5 : 2 * size / 5;
}

TextLayout LayoutNameText(const QStringList &lines, QSize area, Arrangement mode,
                          int italicAllowance, int characterSpacing, int lineSpacing,
                          TextMeasure &measure)
{
    // Both arrangements share these limits and centre each line or column; columns do not advance
    // blanks by width.
    constexpr int kMaxLines = 10;
    constexpr int kMaxCharacters = 20;
    if (mode == Arrangement::Lines) {
        return LayoutLines(lines, area,
                           {.maxLines = kMaxLines, .maxCharacters = kMaxCharacters,
                            .italicAllowance = italicAllowance, .characterSpacing = characterSpacing,
                            .lineSpacing = lineSpacing, .centreEachLine = true, .shiftLeft = 0},
                           measure);
    }
    return LayoutColumns(lines, area,
                         {.maxLines = kMaxLines, .maxCharacters = kMaxCharacters,
                          .italicAllowance = italicAllowance, .characterSpacing = characterSpacing,
                          .lineSpacing = lineSpacing, .centreEachColumn = true,
                          .blanksAdvanceByWidth = false},
                         measure);
}

} // namespace orvane
