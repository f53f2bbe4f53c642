/*
 * Splits text into characters, treating a surrogate pair as one, and draws the characters one by
 * one along a tilted baseline, each at the turned position of its own point.
 */
#include "render/TiltedText.h"

#include "render/DrawTarget.h"
#include "render/Tilt.h"

namespace orvane {

QStringList characters(const QString &text)
{
    QStringList result;
    for (qsizetype i = 0; i < text.size();) {
        // A high surrogate at the very end, or a low surrogate on its own, is kept as a one-unit
        // character.
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        result.append(text.mid(i, length));
        i += length;
    }
    return result;
}

int drawTiltedText(DrawTarget &target, int x, int y, const QString &text, int advanceAddition, int theta, bool draw)
{
    const QSize size = target.size();
    for (const QString &c : characters(text)) {
        if (draw) {
            const QPoint at = rotatedPoint(x, y, theta, size);
            target.textOut(at.x(), at.y(), c);
        }
        // x advances in unturned layout space; only the drawing position is turned.
        x += target.textWidth(c) + advanceAddition;
    }
    return x;
}

} // namespace orvane
