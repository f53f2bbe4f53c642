#pragma once

#include "platform/Result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QSize>
#include <QString>

namespace orvane {

// Errors here carry the reason only; the reader that knows the picture's name adds it.

// Refuses a picture of no pixels or of more than kMaxPicturePixels, before it is allocated.
Status checkPictureSize(qint64 width, qint64 height);

// A BMP, PNG or JPEG picture, its format taken from its content. BMP and PNG go through
// Qt's readers once their headers have passed the size check; JPEG goes through
// libjpeg-turbo, decoded at the smallest M/8 scale that covers wanted (when given).
Result<QImage> readRasterPicture(const QByteArray &bytes, QSize wanted = QSize());

// A device-independent bitmap as metafiles carry it: the BITMAPINFO (header and colour
// table) and the pixel bits, or a JPEG or PNG stream in place of the bits.
Result<QImage> readDib(QByteArrayView info, QByteArrayView bits);

// The length of a packed DIB's BITMAPINFO (header and colour table), where its bits begin;
// an Error when the header is damaged or the picture too large.
Result<qint64> dibInfoBytes(QByteArrayView packedDib);

// The picture in 32-bit RGB with its transparent parts laid on white.
QImage onWhite(const QImage &image);

// The bytes of a picture file: only a regular file is read, one over kMaxPictureBytes is
// refused unread.
Result<QByteArray> readPictureBytes(const QString &path);

} // namespace orvane
