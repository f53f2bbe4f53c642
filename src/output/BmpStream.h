#pragma once

#include "platform/Result.h"

#include <QSize>

class QIODevice;

namespace orvane {

class OutputRows;

// Writes rows as a 24-bit Windows bitmap (bottom-up, 96 dpi) straight to device, through
// one buffer of a few megabytes: every pixel is converted once, a row alike to the one
// before is reused, and the file grows by whole pieces.
Status streamBmp(OutputRows &rows, QIODevice &device);

// The bytes of that bitmap, for a picture held in memory.
qint64 bmpFileSize(QSize size);

} // namespace orvane
