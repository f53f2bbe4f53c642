#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

namespace orvane {

class Metafile;

// Where the stamp goes in the transfer prompt's square picture: the stamp's shape (its
// visible size) centred and fitted, in integer arithmetic. Empty for an empty stamp.
QRect thumbnailRect(QSize picture, QSize stamp);

// The stamp for the transfer prompt on a white square of side: the recording stretched
// into thumbnailRect, or, when the bitmap is the truer picture (a tilted bitmap-mode
// stamp), the visible part of the preview bitmap.
QImage TransferThumbnail(int side, const Metafile &recording, const QImage &bitmap, QSize visible, bool fromBitmap);

} // namespace orvane
