/*
 * Computes the fitted size and the placement of a picture inside the preview panel.
 */
#include "render/ClipFit.h"

#include <algorithm>
#include <cmath>

namespace orvane {

ClipFit fitIntoPanel(QSize picture, QSize panel)
{
    // Sides below one count as one, so an empty picture does not divide by zero.
    const double pw = std::max(1, picture.width()), ph = std::max(1, picture.height());
    const auto rounded = [](double v) { return std::max(1, static_cast<int>(std::trunc(v + 0.5))); };
    // Example: a 200 by 100 picture in a 300 by 200 panel gives w 299 and h trunc(149.5 + 0.5) =
    // 150, placed at (0, 25).
    if (ph < pw) {
        const int w = panel.width() - 1;
        const int h = rounded(w / (pw / ph));
        return {QSize(w, h), QPoint(0, (panel.height() - h) / 2)};
    }
    const int h = panel.height() - 1;
    const int w = rounded(h / (ph / pw));
    return {QSize(w, h), QPoint((panel.width() - w) / 2, 0)};
}

} // namespace orvane
