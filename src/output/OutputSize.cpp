/*
 * Gives the output size from a preview's proportions, S by S for an empty preview. A 300 by 200
 * preview at S = 100 has ratio 1.5 and short side trunc(66.67 + 0.5) = 67, giving 100 by 67.
 */
#include "output/OutputSize.h"

#include <cmath>

namespace orvane {

QSize OutputSizeFor(const QSize &preview, int outputSize)
{
    const double w = preview.width();
    const double h = preview.height();
    if (w <= 0 || h <= 0)
        return {outputSize, outputSize};
    if (w > h) {
        const double ratio = w / h;
        return {outputSize, static_cast<int>(std::trunc(outputSize / ratio + 0.5))};
    }
    const double ratio = h / w;
    return {static_cast<int>(std::trunc(outputSize / ratio + 0.5)), outputSize};
}

} // namespace orvane
