#pragma once

#include "platform/Result.h"

#include <QByteArrayView>
#include <QHash>
#include <QImage>
#include <QRectF>

namespace orvane {

// The bitmaps a metafile carries, decoded once (keyed by where they lie in the file) and
// kept for every later replay, within a pixel budget for the whole file.
class DecodedBitmaps {
public:
    // The bitmap of a device-independent bitmap: its BITMAPINFO and its bits.
    Result<QImage> dib(qsizetype key, QByteArrayView info, QByteArrayView bits);

private:
    QHash<qsizetype, QImage> m_images;
    qint64 m_pixels = 0;
};

// Whether a DIB's rows run bottom-up (a positive height).
bool dibIsBottomUp(QByteArrayView info);

// A DIB's source rectangle (at, size, as the record gives it) in picture rows from the
// top: a bottom-up DIB counts its y from the bottom.
QRectF dibSourceRect(const QImage &picture, QByteArrayView info, QPointF at, QSizeF size);

} // namespace orvane
