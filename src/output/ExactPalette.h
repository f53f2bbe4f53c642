#pragma once

#include <QImage>

namespace orvane {

// The picture as an 8-bit indexed image with exactly its colours, when it has at most 256
// of them (a stamp of one ink on paper or on clear ground has 256 or fewer: the ink's
// edge blends); otherwise the picture itself. Indexed, a PNG is a quarter of the bytes to
// compress and a third of the file, with every pixel as it was.
QImage withExactPalette(const QImage &picture);

} // namespace orvane
