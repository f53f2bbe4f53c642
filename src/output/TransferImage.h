#pragma once

#include <QImage>
#include <QSize>

namespace orvane {

class Metafile;
struct PreviewImage;

// The output size of a transfer: the longer side of the visible picture becomes size
// pixels, the other trunc(size / ratio + 0.5).
QSize outputSizeFor(QSize picture, int size);

// The preview cut (or padded with white) to its visible size and stretched plainly
// onto a white picture of the output size: the bitmap-mode transfer.
QImage stretchedBitmap(const PreviewImage &preview, int size);

// The recording replayed stretched over a transparent picture of the output size of
// the visible picture: the metafile-mode transfer as an image.
QImage replayedMetafile(const Metafile &metafile, QSize picture, int size);

} // namespace orvane
