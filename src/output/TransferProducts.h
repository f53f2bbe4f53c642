#pragma once

#include "platform/Clipboard.h" // kEmfMimeTypes

#include <QByteArray>
#include <QImage>
#include <QSize>

class QMimeData;

namespace orvane {

class Metafile;

// The preview bitmap stretched onto a white picture of the output size with a plain
// (nearest-pixel) stretch; only the visible part (visibleSize, from the top-left) is used.
// A null image when the picture cannot be allocated.
QImage MakeOutputImage(const QImage &preview, QSize visibleSize, QSize outputSize);

// The recording replayed at the output size: on a transparent picture, and as SVG.
QImage MetafileToImage(const Metafile &metafile, QSize outputSize);
QByteArray MetafileToSvg(const Metafile &metafile, QSize outputSize);

// Clipboard contents. Bitmap mode: the picture, which the platform offers as PNG, BMP and
// more. Metafile mode: the EMF (under the EMF types office programs look for), an SVG of
// the same drawing and a transparent PNG, all at the output size.
QMimeData *BitmapClipboardData(const QImage &outputImage);
QMimeData *MetafileClipboardData(const Metafile &metafile, QSize outputSize);

} // namespace orvane
