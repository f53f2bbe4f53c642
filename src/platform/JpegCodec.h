#pragma once

#include "platform/Result.h"

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace orvane {

// JPEG through libjpeg-turbo. Errors never end the program: the library's error exit
// jumps back here and becomes an Error with the library's message.
//
// A picture of more than kMaxPicturePixels is refused before anything is allocated, and
// a progressive file with more scans than any real encoder writes is refused. With a
// wanted size, the picture is decoded at the smallest M/8 scale that still covers it.
Result<QImage> decodeJpeg(const QByteArray &bytes, QSize wanted = QSize());

// The picture as a baseline JPEG of the given quality (1 to 100), transparent parts on white.
Result<QByteArray> encodeJpeg(const QImage &image, int quality);

} // namespace orvane
