#pragma once

#include "document/StampDocument.h"

#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

namespace orvane {

class DrawTarget;

// How the name and rect stamps write: lines (across, or down turned a quarter turn with
// the vertical font) or upright characters in columns (down without the vertical font).
enum class Arrangement { Lines, Columns };

Arrangement ArrangementFor(WritingDirection direction, bool verticalFont);

// Measures text in the font that will draw it: the advance and the cell height.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    virtual int textWidth(const QString &text) = 0;
    virtual int textHeight(const QString &text) = 0;
};

// Measures on a drawing target in its current font.
class TargetMeasure final : public TextMeasure {
public:
    explicit TargetMeasure(DrawTarget &target) : m_target(target) {}
    int textWidth(const QString &text) override;
    int textHeight(const QString &text) override;

private:
    DrawTarget &m_target;
};

// One character at its layout point: the top-left reference point before any turning.
struct PlacedCharacter {
    QPoint at;
    QString character;
    friend bool operator==(const PlacedCharacter &, const PlacedCharacter &) = default;
};
using TextLayout = QVector<PlacedCharacter>;

// Lines written across, one under the other, the block centred in the area. Lines past
// maxLines and characters past maxCharacters are not placed, but every line counts in
// the block height and each line's whole width counts in the block width.
struct LinesRule {
    int maxLines = 0;
    int maxCharacters = 0;
    int italicAllowance = 0;     // added to each line's measured width
    int characterSpacing = 0;    // after every character
    int lineSpacing = 0;         // between lines
    bool centreEachLine = false; // else lines are left-aligned at the block's left edge
    int shiftLeft = 0;           // moves the whole block left
};
TextLayout LayoutLines(const QStringList &lines, QSize area, const LinesRule &rule,
                       TextMeasure &measure);

// Upright characters stacked in columns, the first line rightmost, each character centred
// in its column's width. Lines past maxLines and characters past maxCharacters are not
// placed; every line counts in the block width.
struct ColumnsRule {
    int maxLines = 0;
    int maxCharacters = 0;
    int italicAllowance = 0;           // added to each character's measured width
    int characterSpacing = 0;          // after every character
    int lineSpacing = 0;               // between columns
    bool centreEachColumn = false;     // else all columns start at the longest one's top
    bool blanksAdvanceByWidth = false; // a blank character advances by its width, not height
};
TextLayout LayoutColumns(const QStringList &lines, QSize area, const ColumnsRule &rule,
                         TextMeasure &measure);

// Draws every character in the target's current font at its layout point turned by angle
// degrees about the centre of the target's picture.
void DrawPlacedText(DrawTarget &target, const TextLayout &layout, int angle);

} // namespace orvane
