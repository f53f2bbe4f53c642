#pragma once

// Decodes a bitmap picture of one format; a picture that decodes is within the limits.
#include "FuzzApplication.h"

#include "platform/PictureFormat.h"
#include "platform/RasterPicture.h"

#include <cstdint>

namespace orvane::fuzz {

inline int decodeRaster(const uint8_t *data, size_t size, PictureFormat format, QSize wanted = QSize())
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    if (sniffPictureFormat(bytes) != format)
        return 0;
    const Result<QImage> image = readRasterPicture(bytes, wanted);
    if (image && qint64(image->width()) * image->height() > kMaxPicturePixels)
        __builtin_trap();
    return 0;
}

} // namespace orvane::fuzz
