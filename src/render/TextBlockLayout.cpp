/*
 * Turns lines of text into per-character positions for a stamp area and draws them turned.
 * ArrangementFor picks between LayoutLines (characters running across, lines stacked down) and
 * LayoutColumns (upright characters stacked down, columns placed right to left). Both measure
 * through a TextMeasure, centre the whole block in the area and return unturned top-left points.
 * DrawPlacedText then maps each point through rotatedPoint about the picture centre and draws it.
 * Measuring through TargetMeasure and drawing both use the target's current font.
 */
#include "render/TextBlockLayout.h"

#include "render/DrawTarget.h"
#include "render/Tilt.h"
#include "render/TiltedText.h"

#include <algorithm>
#include <vector>

namespace orvane {
namespace {

// A character that trimming removes: a half-width space or a control character (an
// ideographic space is not blank).
bool isBlank(const QString &character)
{
    // Only single-unit strings can match, so a surrogate pair (size 2) is never blank. Every code
    // unit up to U+0020 matches, so tabs and line breaks are blanks too.
    return character.size() == 1 && character.at(0).unicode() <= u' ';
}

} // namespace

// Only vertical writing without the vertical font gives Columns. Vertical writing with that font
// is laid out as Lines, like horizontal writing.
Arrangement ArrangementFor(WritingDirection direction, bool verticalFont)
{
    return direction == WritingDirection::Vertical && !verticalFont ? Arrangement::Columns
                                                                     : Arrangement::Lines;
}

int TargetMeasure::textWidth(const QString &text)
{
    return m_target.textWidth(text);
}

int TargetMeasure::textHeight(const QString &text)
{
    return m_target.textHeight(text);
}

TextLayout LayoutLines(const QStringList &lines, QSize area, const LinesRule &rule,
                       TextMeasure &measure)
{
    struct Line {
        QStringList characters;
        int height;
        int width;   // whole line, with the italic allowance, without the spacing
    };
    const int drawn = std::min<int>(lines.size(), rule.maxLines);
    const int lineCount = static_cast<int>(lines.size());
    std::vector<Line> measured;
    measured.reserve(drawn);
    int blockWidth = 0;
    // The spacing is counted for every line, but only drawn lines add their heights in the loop
    // below.
    int blockHeight = (lineCount - 1) * rule.lineSpacing;
    for (int i = 0; i < drawn; ++i) {
        // The width is measured on the whole line as one string, while the placing loop advances
        // by each character measured alone, so the two sums can differ.
        Line line{characters(lines.at(i)), measure.textHeight(lines.at(i)),
                  measure.textWidth(lines.at(i)) + rule.italicAllowance};
        // Compared without the spacing, stored with it.
        if (line.width > blockWidth)
            blockWidth = line.width + (static_cast<int>(line.characters.size()) - 1) * rule.characterSpacing;
        blockHeight += line.height;
        measured.push_back(std::move(line));
    }

    // shiftLeft is applied after centring. Integer division truncates toward zero, so an odd
    // surplus leaves the extra pixel on the right.
    const int left = (area.width() - blockWidth) / 2 - rule.shiftLeft;
    int y = (area.height() - blockHeight) / 2;
    TextLayout layout;
    for (const Line &line : measured) {
        const int n = static_cast<int>(line.characters.size());
        int x = left;
        if (rule.centreEachLine)
            x += (blockWidth - (line.width + (n - 1) * rule.characterSpacing)) / 2;
        // Characters past maxCharacters are dropped here but were counted in the line's width, so
        // centring still treats the line as whole.
        for (int j = 0; j < std::min(n, rule.maxCharacters); ++j) {
            const QString &c = line.characters.at(j);
            layout.append({QPoint(x, y), c});
            x += measure.textWidth(c) + rule.characterSpacing;
        }
        // Each line moves down by its own measured height, whatever was cut from it.
        y += line.height + rule.lineSpacing;
    }
    return layout;
}

TextLayout LayoutColumns(const QStringList &lines, QSize area, const ColumnsRule &rule,
                         TextMeasure &measure)
{
    struct Cell {
        QString character;
        int advance;
        int width;
    };
    struct Column {
        std::vector<Cell> cells;
        int width = 0;       // the widest cell
        int length = 0;      // sum of the advances, without the spacing
        int characters = 0;  // of the whole line
    };
    const int drawn = std::min<int>(lines.size(), rule.maxLines);
    const int lineCount = static_cast<int>(lines.size());
    std::vector<Column> columns(drawn);
    // The spacing counts every line, but only drawn columns add their widths.
    int blockWidth = (lineCount - 1) * rule.lineSpacing;
    int longest = 0;
    for (int i = 0; i < drawn; ++i) {
        Column &column = columns[i];
        const QStringList line = characters(lines.at(i));
        column.characters = static_cast<int>(line.size());
        for (int j = 0; j < std::min(column.characters, rule.maxCharacters); ++j) {
            const QString &c = line.at(j);
            const int width = measure.textWidth(c);
            // With blanksAdvanceByWidth, a blank cell moves down by its measured width instead of
            // its height.
            const bool byWidth = rule.blanksAdvanceByWidth && isBlank(c);
            // The italic allowance widens the cell for centring across the column but leaves its
            // advance down the column alone.
            const Cell cell{c, byWidth ? width : measure.textHeight(c), width + rule.italicAllowance};
            column.width = std::max(column.width, cell.width);
            column.length += cell.advance;
            column.cells.push_back(cell);
        }
        blockWidth += column.width;
        // Compared without the spacing, stored with it.
        if (column.length > longest)
            longest = column.length + (column.characters - 1) * rule.characterSpacing;
    }

    // Each half is truncated separately: width 101 and block 48 give 50 - 24 = 26.
    int x = area.width() / 2 - blockWidth / 2;
    TextLayout layout;
    for (int i = drawn - 1; i >= 0; --i) {
        const Column &column = columns[i];
        // Without centreEachColumn every column starts at the same y, which is set by the longest
        // column, so shorter columns hang from a common top.
        int y = (area.height() - longest) / 2;
        if (rule.centreEachColumn)
            y = (area.height() - (column.length + (column.characters - 1) * rule.characterSpacing)) / 2;
        for (const Cell &cell : column.cells) {
            // A narrower cell is centred in its column: a cell 10 wide in a column 24 wide sits
            // (24-10)/2 = 7 pixels in.
            layout.append({QPoint(x + (column.width - cell.width) / 2, y), cell.character});
            y += cell.advance + rule.characterSpacing;
        }
        x += column.width + rule.lineSpacing;
    }
    return layout;
}

void DrawPlacedText(DrawTarget &target, const TextLayout &layout, int angle)
{
    const QSize picture = target.size();
    // The picture size is read once, and every point turns about the same centre by the same
    // angle.
    for (const PlacedCharacter &placed : layout) {
        const QPoint at = rotatedPoint(placed.at.x(), placed.at.y(), angle, picture);
        target.textOut(at.x(), at.y(), placed.character);
    }
}

} // namespace orvane
