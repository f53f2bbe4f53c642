#pragma once

#include <QImage>

namespace orvane {

class Metafile;

// The picture a transfer at output size produces: the preview bitmap stretched so its
// longer side is size pixels (bitmap mode), or the recording replayed at that size on a
// transparent background (metafile mode).
QImage stretchedBitmap(const QImage &preview, int size);
QImage replayedMetafile(const Metafile &metafile, int size);

// The size whose longer side is size pixels, in the proportions of nominal.
QSize outputSizeFor(QSize nominal, int size);

} // namespace orvane
