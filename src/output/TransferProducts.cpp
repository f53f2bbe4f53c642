/*
 * Builds what a stamp transfer hands on: the bitmap-mode output picture, the metafile-mode
 * recording replayed as a picture or as SVG, and the clipboard contents for either mode. Bitmap
 * mode puts one finished QImage on the clipboard. Metafile mode puts a MetafileMimeData there,
 * which keeps copies of the preview and the recording and writes each format's bytes only when
 * that format is first requested, caching them by format name.
 */
#include "output/TransferProducts.h"

#include "output/NearestStretch.h"
#include "output/OutputFormats.h"
#include "output/StampPicture.h"
#include "platform/LargeImage.h"
#include "render/Metafile.h"
#include "render/RenderPipeline.h"

#include <QMimeData>
#include <QPainter>
#include <QSvgGenerator>

#include <map>

namespace orvane {

QImage MakeOutputImage(const QImage &preview, QSize visibleSize, QSize outputSize)
{
    // Only the top-left visibleSize rectangle of the preview is the source, so any unused margin
    // of the preview bitmap never reaches the output.
    return NearestStretch(preview, QRect(QPoint(0, 0), visibleSize), outputSize).image();
}

QImage MetafileToImage(const Metafile &metafile, QSize outputSize)
{
    // Zero is transparent: only the pixels the drawing covers are written.
    QImage out = largeImage(outputSize, QImage::Format_ARGB32_Premultiplied, true);
    // When largeImage cannot give the picture, the null image goes back to the caller undrawn.
    if (out.isNull())
        return out;
    QPainter painter(&out);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The target rectangle is the whole picture, so the recording is scaled to exactly outputSize.
    metafile.play(painter, QRectF(QPointF(0, 0), QSizeF(outputSize)));
    return out;
}

void WriteMetafileSvg(const Metafile &metafile, QSize outputSize, QIODevice &device)
{
    QSvgGenerator generator;
    generator.setOutputDevice(&device);
    generator.setSize(outputSize);
    // With the view box equal to the size, one SVG user unit is one output pixel.
    generator.setViewBox(QRect(QPoint(0, 0), outputSize));
    generator.setResolution(96);
    generator.setTitle(QStringLiteral("Orvane"));
    QPainter painter(&generator);
    metafile.play(painter, QRectF(QPointF(0, 0), QSizeF(outputSize)));
    // Ending the painter finishes the SVG document on the device before the function returns.
    painter.end();
}

QMimeData *BitmapClipboardData(const QImage &outputImage)
{
    auto *data = new QMimeData;
    data->setImageData(outputImage);
    return data;
}

namespace {

// The recording's clipboard forms, from the format table.
class MetafileMimeData final : public QMimeData {
public:
    // The preview and recording are held as members by value, so the clipboard data stays usable
    // after the caller's objects change or go away.
    MetafileMimeData(const PreviewImage &preview, const Metafile &recording, int outputSize)
        : m_preview(preview), m_recording(recording), m_outputSize(outputSize)
    {
    }

    // Collects the MIME types of every output format marked for metafile transfer, in the table's
    // order; a format with several types contributes them all.
    QStringList formats() const override
    {
        QStringList types;
        for (const OutputFormat &format : outputFormats()) {
            if (format.withMetafileTransfer)
                types << format.mimeTypes;
        }
        return types;
    }

    bool hasFormat(const QString &mimeType) const override { return formats().contains(mimeType); }

protected:
    // Finds the first metafile-transfer format that lists mimeType and hands back that format's
    // bytes. The stamp picture is built and written only while the cached entry is empty, so each
    // format is written at most once per clipboard object once it succeeds. When writing fails the
    // entry stays empty, the receiver gets an empty byte array, and a later request tries again.
    // An unknown type gives an empty QVariant.
    QVariant retrieveData(const QString &mimeType, QMetaType) const override
    {
        for (const OutputFormat &format : outputFormats()) {
            if (!format.withMetafileTransfer || !format.mimeTypes.contains(mimeType))
                continue;
            // operator[] creates the empty cache entry on the first request for this format.
            QByteArray &bytes = m_written[format.name];
            if (bytes.isEmpty()) {
                const StampPicture picture(m_preview, m_recording, ClipMode::WMF, m_outputSize);
                const Result<QByteArray> written = writtenBytes(format, picture);
                if (written)
                    bytes = *written;
            }
            return bytes;
        }
        return {};
    }

private:
    const PreviewImage m_preview;
    const Metafile m_recording;
    const int m_outputSize;
    // Mutable because retrieveData is const yet fills the cache.
    mutable std::map<QByteArray, QByteArray> m_written;   // by format name
};

} // namespace

QMimeData *MetafileClipboardData(const PreviewImage &preview, const Metafile &recording, int outputSize)
{
    return new MetafileMimeData(preview, recording, outputSize);
}

} // namespace orvane
