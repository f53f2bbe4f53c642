#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

class QMimeData;

namespace orvane {

class Metafile;
struct PreviewImage;

// The preview bitmap stretched onto a white picture of the output size with a plain
// (nearest-pixel) stretch; only the visible part (visibleSize, from the top-left) is used.
// A null image when the picture cannot be allocated.
QImage MakeOutputImage(const QImage &preview, QSize visibleSize, QSize outputSize);

// The recording replayed at the output size: on a transparent picture, and as SVG.
QImage MetafileToImage(const Metafile &metafile, QSize outputSize);
// A picture laid on white paper, for what cannot carry transparency (a 24-bit BMP): the
// metafile mode draws no paper, and its paper is white whatever colour is set.
QImage OnWhitePaper(const QImage &image);
QByteArray MetafileToSvg(const Metafile &metafile, QSize outputSize);

// Clipboard contents. Bitmap mode: the picture, which the platform offers as PNG, BMP and
// more. Metafile mode: the recording at the output size in every output format offered
// with a metafile transfer (EMF under the types office programs look for, SVG, a
// transparent PNG, a BMP on white paper), each written when a receiving program first
// asks for it.
QMimeData *BitmapClipboardData(const QImage &outputImage);
QMimeData *MetafileClipboardData(const PreviewImage &preview, const Metafile &recording, int outputSize);

} // namespace orvane
