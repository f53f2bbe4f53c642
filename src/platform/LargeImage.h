#pragma once

#include <QImage>
#include <QSize>

namespace orvane {

// A 32-bit picture of output size, its pixels all zero (transparent black) when zeroed,
// else undefined until written. A large one
// comes fresh from the system, which hands it over cleared, and on Linux in huge pages,
// so that hundreds of megabytes cost a few hundred page faults rather than a hundred
// thousand; a smaller one comes from the heap, which reuses what a picture before it
// left. Null when the memory cannot be had.
QImage largeImage(QSize size, QImage::Format format, bool zeroed);

} // namespace orvane
