#include "output/TransferProducts.h"

#include "render/Metafile.h"

#include <QBuffer>
#include <QMimeData>
#include <QPainter>
#include <QSvgGenerator>

namespace orvane {

QImage MakeOutputImage(const QImage &preview, QSize visibleSize, QSize outputSize)
{
    QImage out(outputSize, QImage::Format_RGB32);
    if (out.isNull())
        return out;
    out.fill(Qt::white);
    const QRect visible = QRect(QPoint(0, 0), visibleSize).intersected(preview.rect());
    QPainter painter(&out);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(out.rect(), preview, visible);
    return out;
}

QImage MetafileToImage(const Metafile &metafile, QSize outputSize)
{
    QImage out(outputSize, QImage::Format_ARGB32_Premultiplied);
    if (out.isNull())
        return out;
    out.fill(Qt::transparent);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    metafile.play(painter, QRectF(QPointF(0, 0), QSizeF(outputSize)));
    return out;
}

QByteArray MetafileToSvg(const Metafile &metafile, QSize outputSize)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(outputSize);
    generator.setViewBox(QRect(QPoint(0, 0), outputSize));
    generator.setResolution(96);
    generator.setTitle(QStringLiteral("Orvane"));
    QPainter painter(&generator);
    metafile.play(painter, QRectF(QPointF(0, 0), QSizeF(outputSize)));
    painter.end();
    return bytes;
}

QMimeData *BitmapClipboardData(const QImage &outputImage)
{
    auto *data = new QMimeData;
    data->setImageData(outputImage);
    return data;
}

namespace {

// The metafile's clipboard forms. The EMF bytes are there at once; the SVG and the
// transparent PNG, the costly ones, are made when a receiving program first asks for them.
class MetafileMimeData final : public QMimeData {
public:
    MetafileMimeData(const Metafile &metafile, QSize outputSize) : m_metafile(metafile), m_outputSize(outputSize)
    {
        const QByteArray emf = metafile.toEmf(outputSize);
        for (const char *type : kEmfMimeTypes)
            setData(QString::fromLatin1(type), emf);
    }

    QStringList formats() const override
    {
        return QMimeData::formats() << kSvg << kPng;
    }

    bool hasFormat(const QString &mimeType) const override { return formats().contains(mimeType); }

protected:
    QVariant retrieveData(const QString &mimeType, QMetaType type) const override
    {
        if (mimeType == kSvg) {
            if (m_svg.isEmpty())
                m_svg = MetafileToSvg(m_metafile, m_outputSize);
            return m_svg;
        }
        if (mimeType == kPng) {
            if (m_png.isEmpty()) {
                QBuffer buffer(&m_png);
                buffer.open(QIODevice::WriteOnly);
                MetafileToImage(m_metafile, m_outputSize).save(&buffer, "PNG");
            }
            return m_png;
        }
        return QMimeData::retrieveData(mimeType, type);
    }

private:
    static inline const QString kSvg = QStringLiteral("image/svg+xml");
    static inline const QString kPng = QStringLiteral("image/png");

    const Metafile m_metafile;
    const QSize m_outputSize;
    mutable QByteArray m_svg;
    mutable QByteArray m_png;
};

} // namespace

QMimeData *MetafileClipboardData(const Metafile &metafile, QSize outputSize)
{
    return new MetafileMimeData(metafile, outputSize);
}

} // namespace orvane
