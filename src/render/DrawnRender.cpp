#include "render/DrawnRender.h"

#include "render/RenderContext.h"

#include <QFileInfo>
#include <QImageReader>

#include "render/BitmapCanvas.h"

namespace orvane {
namespace {

QImage &sizedBitmap(RenderContext &context, QSize size, QRect place)
{
    context.preview.place = place;
    context.preview.bitmap = QImage(size, kBitmapFormat);
    return context.preview.bitmap;
}

} // namespace

DrawnRender::DrawnRender(RenderContext &context, StampKind kind, QSize bitmapSize, QRect place)
    : m_context(context), m_kind(kind), m_bitmap(sizedBitmap(context, bitmapSize, place)),
      m_recorder(bitmapSize - QSize(1, 1)), m_both(m_recorder, m_bitmap)
{
    m_bitmap.fillRect(QRect(QPoint(0, 0), bitmapSize), context.doc.common(kind).PaperColr);
}

DrawnRender::~DrawnRender()
{
    m_context.metafile = m_recorder.finish();
}

void DrawnRender::drawBackground()
{
    const QString &file = m_context.doc.common(m_kind).BackGround;
    if (m_context.doc.General.clipMode != ClipMode::BMP || file.isEmpty() || !QFileInfo::exists(file))
        return;
    QImageReader reader(file);
    const QImage picture = reader.read();
    if (picture.isNull())
        throw RenderError(QStringLiteral("画像ファイルを読み込めません: %1 (%2)").arg(file, reader.errorString()));
    m_bitmap.stretchImage(QRect(QPoint(0, 0), m_bitmap.size()), picture);
}

} // namespace orvane
