/*
 * Sets up the shared frame a drawn stamp render works in. The constructor places and resizes the
 * preview bitmap, opens a metafile recorder one pixel smaller and fills the bitmap with paper
 * colour. The renderer then draws through both(), optionally calls drawBackground, and finishes
 * with fadeInk, placeInPanel and drawStampNumber. The destructor hands the recording to the
 * context.
 */
#include "render/DrawnRender.h"

#include "platform/Clock.h"
#include "render/BitmapCanvas.h"
#include "render/CornerLabels.h"
#include "render/FadedInk.h"
#include "render/RenderContext.h"
#include "render/StampPlacement.h"


namespace orvane {
namespace {

// The place is stored before resizing, and the returned reference is the preview's own image, so
// the canvas member draws straight into the preview.
QImage &sizedBitmap(RenderContext &context, QSize size, QRect place)
{
    context.preview.place = place;
    return context.preview.resized(size);
}

} // namespace

// m_both is built from m_recorder and m_bitmap, so it must stay declared after both of them;
// members are constructed in declaration order.
DrawnRender::DrawnRender(RenderContext &context, StampKind kind, QSize bitmapSize, QRect place)
    : m_context(context), m_kind(kind), m_bitmap(sizedBitmap(context, bitmapSize, place)),
      m_recorder(bitmapSize - QSize(1, 1)), m_both(m_recorder, m_bitmap)
{
    // Only the bitmap gets the paper fill here; nothing is recorded for it.
    m_bitmap.fillRect(QRect(QPoint(0, 0), bitmapSize), context.doc.common(kind).PaperColr);
}

DrawnRender::~DrawnRender()
{
    // Runs on every exit from the renderer, error returns included, so the context always ends up
    // with whatever was recorded.
    m_context.metafile = m_recorder.finish();
}

Status DrawnRender::drawBackground()
{
    const QString &file = m_context.doc.common(m_kind).BackGround;
    if (m_context.doc.General.clipMode != ClipMode::BMP || file.isEmpty())
        return {};
    const QRect area(QPoint(0, 0), m_bitmap.size());
    const Result<std::shared_ptr<const Picture>> picture = m_context.backgrounds.picture(file, area.size());
    if (!picture)
        return picture.error();
    // A null picture draws nothing. A picture without a bitmap of its own is flattened onto white
    // at the bitmap's size.
    if (const std::shared_ptr<const Picture> &shown = *picture)
        m_bitmap.stretchImage(area, shown->bitmap() ? *shown->bitmap() : shown->onWhite(area.size()));
    return {};
}

void DrawnRender::fadeInk()
{
    const StampDocument &doc = m_context.doc;
    const CommonStampFields &common = doc.common(m_kind);
    if (doc.General.clipMode == ClipMode::BMP && doc.General.KasureSet && common.BackGround.isEmpty())
        FadedInk(m_bitmap, common.PaperColr, m_context.random);
}

void DrawnRender::placeInPanel(int angle, RotateForm form)
{
    m_context.preview.tilted = angle != 0;
    PlaceStampInPanel(m_context, m_bitmap, m_context.doc.common(m_kind).PaperColr, angle, form);
}

void DrawnRender::drawStampNumber()
{
    if (m_context.doc.General.DateoutMode)
        DrawStampNumber(m_bitmap, m_recorder, m_context.doc.common(m_kind).Dateout, m_context.clock.now(),
                        m_context.preview.place.size());
}

} // namespace orvane
