/*
 * Splits text drawn in a vertical ("@") face into one text record per piece of the resolved font's
 * run. Each piece gets either an upright font or a font lying along the column, and a position
 * mapped through the resolved font's placement. Other texts, and empty ones, pass through as a
 * single record.
 */
#include "render/UprightText.h"

#include "render/ResolvedFont.h"

#include <cmath>

namespace orvane {
namespace {

// An escapement in tenths of a degree within one turn about zero.
int withinHalfTurn(int escapement)
{
    // The result lies in [-1800, 1800): 2700 gives -900, -900 stays -900, and 1800 gives -1800.
    const int turned = ((escapement % 3600) + 3600) % 3600;
    return turned >= 1800 ? turned - 3600 : turned;
}

QPoint rounded(QPointF p)
{
    return {static_cast<int>(std::lround(p.x())), static_cast<int>(std::lround(p.y()))};
}

} // namespace

QVector<TextRecordPart> textRecordParts(const LogFont &font, QPoint at, const QString &text, const QVector<int> &dx)
{
    if (!font.faceName.startsWith(QLatin1Char('@')) || text.isEmpty())
        return {{font, at, text, dx}};

    const ResolvedFont &resolved = ResolvedFont::of(font);
    const qreal stretch = resolved.stretch();
    LogFont alongColumn = font;
    alongColumn.faceName.remove(0, 1);
    LogFont upright = alongColumn;
    // Upright pieces turn a further quarter turn, so escapement 0 gives 900.
    upright.escapement = withinHalfTurn(font.escapement + 900);
    if (!qFuzzyCompare(stretch, 1.0)) {
        // The average width stretches the vertical face along the column: upright, the
        // characters grow taller at their natural width.
        upright.height = -static_cast<int>(std::lround(resolved.qfont().pixelSize() * stretch));
        upright.width = static_cast<int>(std::lround(resolved.metrics().aveCharWidth / stretch));
    }

    QVector<TextRecordPart> parts;
    const TextRun &run = resolved.run(text);
    for (const TextRun::Piece &piece : run.pieces) {
        if (piece.text.isEmpty())
            continue;
        const QPointF corner = resolved.placement(piece, font.escapement).map(resolved.cellTopLeft(piece));
        // Only the piece's first UTF-16 unit carries its advance; any later units advance 0,
        // keeping one advance per unit.
        QVector<int> advances(piece.text.size(), 0);
        // Turned pieces take their advance unscaled; pieces lying along the column take it
        // multiplied by the stretch.
        advances[0] = static_cast<int>(std::lround(piece.turned ? piece.advance : piece.advance * stretch));
        parts.append({piece.turned ? upright : alongColumn, at + rounded(corner), piece.text, advances});
    }
    return parts;
}

} // namespace orvane
