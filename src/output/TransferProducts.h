#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

class QIODevice;
class QMimeData;

namespace orvane {

class Metafile;
struct PreviewImage;

// The preview bitmap stretched onto a white picture of the output size with a plain
// (nearest-pixel) stretch; only the visible part (visibleSize, from the top-left) is used.
// A null image when the picture cannot be allocated.
QImage MakeOutputImage(const QImage &preview, QSize visibleSize, QSize outputSize);

// The recording replayed at the output size: on a transparent picture, and as SVG written
// to device.
QImage MetafileToImage(const Metafile &metafile, QSize outputSize);
void WriteMetafileSvg(const Metafile &metafile, QSize outputSize, QIODevice &device);

// Clipboard contents. Bitmap mode: the picture, which the platform offers as PNG, BMP and
// more. Metafile mode: the recording at the output size in every output format offered
// with a metafile transfer (EMF under the types office programs look for, SVG, a
// transparent PNG, a BMP on white paper), each written when a receiving program first
// asks for it.
QMimeData *BitmapClipboardData(const QImage &outputImage);
QMimeData *MetafileClipboardData(const PreviewImage &preview, const Metafile &recording, int outputSize);

} // namespace orvane
