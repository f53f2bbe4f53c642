#pragma once

#include <QRect>

namespace orvane {

// Where the name and rect stamps draw: a rectangle of the aspect ratio (1 to 199, 100 is
// square) centred in the preview panel, its place being the picture's place in the panel.
// Ratio 160 gives 256 by 101 at (0, 78); 40 gives 101 by 256 at (78, 0).
QRect StampArea(int ratio);

} // namespace orvane
