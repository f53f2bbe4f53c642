#pragma once

#include <QImage>
#include <QSize>

namespace orvane {

// A 32-bit picture of output size, its pixels all zero (transparent black) when zeroed,
// else undefined until written. From a few megabytes on, on Linux, it comes from the
// system in whole huge pages, handed over cleared, so that hundreds of megabytes cost a
// few hundred page faults rather than a hundred thousand; the memory of the last such
// picture of up to 32 MB is kept for the next. A smaller one comes from the heap, which
// reuses what a picture before it left. Null when the memory cannot be had.
QImage largeImage(QSize size, QImage::Format format, bool zeroed);

} // namespace orvane
