#pragma once

#include "platform/Result.h"

#include <QImage>

class QIODevice;

namespace orvane {

// The picture as a PNG onto the device, through libpng. An 8-bit indexed picture keeps its
// palette and the palette's transparency; any other is written as 8-bit RGB, or RGBA when
// it has an alpha channel. The dots per metre go into the file as Qt's writer puts them.
//
// A palette picture is deflated with run-length matches only (zlib's Z_RLE): a stamp is
// runs of paper and ink, which that packs a little tighter than zlib's level 4 and two and
// a half times as fast. Other pictures are filtered and deflated at level 4.
//
// Errors never end the program: libpng's error exit jumps back here and becomes an Error
// with the library's message, or the device's when a write failed.
Status encodePng(const QImage &image, QIODevice &device);

} // namespace orvane
