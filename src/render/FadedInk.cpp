/*
 * Scatters short strokes in the paper colour over the bitmap so the ink looks worn, each stroke
 * taking its position, width and lengths from the shared random source.
 */
#include "render/FadedInk.h"

#include "platform/UniformRandom.h"
#include "render/DrawTarget.h"

namespace orvane {

void FadedInk(DrawTarget &bitmap, Colour paper, UniformRandom &random)
{
    constexpr int kStrokes = 401;
    const QSize size = bitmap.size();
    for (int i = 0; i < kStrokes; ++i) {
        const int x = random.below(size.width());
        const int y = random.below(size.height());
        bitmap.setPen(random.below(4) + 1, paper);
        bitmap.moveTo(x, y);
        const int dy = random.below(5);
        const int dx = random.below(5);
        // A length of 0 on both axes leaves a single dot of the pen's width.
        bitmap.lineTo(x + dx, y + dy);
    }
}

} // namespace orvane
