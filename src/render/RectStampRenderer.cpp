/*
 * Draws the rect stamp onto both the bitmap and the metafile through DrawnRender. The order is
 * frame choice, background, text, frame, ink fade, tilt placement and stamp number. While a file
 * loads, only the controls and the corrected corner count are returned. Text is measured on the
 * bitmap, so both targets share its positions. The random source is reseeded from the clock right
 * before the tilt is chosen.
 */
#include "render/RectStampRenderer.h"

#include "platform/Clock.h"
#include "platform/UniformRandom.h"
#include "render/DrawnRender.h"
#include "render/FramePolygon.h"
#include "render/RectFrameChoice.h"
#include "render/RectStampLayout.h"
#include "render/RenderContext.h"
#include "render/ShapedFont.h"
#include "render/StampArea.h"
#include "render/StampFrame.h"
#include "render/Tilt.h"

namespace orvane {
namespace {

// The rounded rectangle goes to DrawStampFrame with the width as given; only the polygon path
// stops on a non-positive width.
void drawFrame(DrawTarget &target, QSize area, const RectStampSettings &r, const RectFrameChoice &choice,
               int lineWidth, int rounding, bool doubleFrame)
{
    if (choice.roundedRect()) {
        DrawStampFrame(target, area, lineWidth, StampShape::Rectangle, rounding, doubleFrame);
        return;
    }
    if (lineWidth <= 0)
        return;
    PolygonFrame polygon{.corners = choice.corners, .startAngle = choice.startAngle,
                         .diameter = choice.diameter, .shiftX = r.WakuShiftX, .shiftY = r.WakuShiftY,
                         .lineWidth = lineWidth};
    DrawFramePolygon(target, area, polygon);
    if (doubleFrame) {
        // The inner polygon of a double frame keeps its angle and shift and shrinks its diameter
        // by five line widths: 256 with width 4 gives 236.
        polygon.diameter -= 5 * lineWidth;
        DrawFramePolygon(target, area, polygon);
    }
}

} // namespace

Result<RenderResult> RenderRectStamp(RenderContext &context)
{
    StampDocument &doc = context.doc;
    RectStampSettings &r = doc.RectStamp;
    const GeneralSettings &g = doc.General;

    // The corner count is corrected and the frame controls follow it even while a file
    // is loading.
    const RectFrameChoice choice = ReadRectFrameChoice(r);
    RenderResult result = context.result();
    result.rectControls = choice.controls();
    // Vertical glyphs are used only for vertical writing with TateItalic set; then the angle is
    // -90, which becomes an escapement of -900 tenths.
    const bool verticalFont = r.StampType == WritingDirection::Vertical && g.TateItalic;
    const int writingAngle = verticalFont ? -90 : 0;
    // Reset before the loading return, so no earlier tilt marker survives a loading render.
    context.preview.tilted = false;
    if (doc.LoadingFlag)
        return result;

    // The boxes are read only past the loading check.
    const int lineWidth = r.LineWidth.commit();
    const int size = r.stampText.siz.commit();
    const int rounding = r.RectRound.commit();

    const QRect area = StampArea(r.RectRatio);
    DrawnRender render(context, StampKind::RectStamp, area.size(), area);
    if (Status background = render.drawBackground(); !background)
        return background.error();
    StampDrawing &both = render.both();

    const Arrangement arrangement = ArrangementFor(r.StampType, g.TateItalic);
    Result<LogFont> font = ItemFont(r.stampText, size, verticalFont);
    // For lines, the item font is first set on the bitmap so textMetrics measures it. It is then
    // rebuilt at its cell height and turned. Either step can fail, and the check below covers
    // both.
    if (font && arrangement == Arrangement::Lines) {
        render.bitmap().setFont(*font);
        font = CreatableFont(RectLinesFont(*font, render.bitmap().textMetrics(), writingAngle * 10));
    }
    if (!font)
        return font.error();
    both.setFont(*font);
    both.setTextColour(r.stampText.col);
    TargetMeasure measure(render.bitmap());
    DrawPlacedText(both,
                   LayoutRectText(r.stampText.chr, area.size(), arrangement,
                                  RectItalicAllowance(size, r.stampText.stl.italic), r.common.Mojikan,
                                  r.common.Gyoukan, lineWidth, measure),
                   writingAngle);

    // The frame is drawn after the text, so it lies on top of it.
    both.setPen(lineWidth, r.common.StampColr);
    drawFrame(both, area.size(), r, choice, lineWidth, rounding, g.Kaku2jusen);

    render.fadeInk();
    context.random.reseedFromClock(context.clock);
    const int tilt = TiltAngle(r.common.BmpAngle, g.RndAngle, context.random);
    // The bitmap is turned only in BMP clip mode with a nonzero tilt; otherwise it is placed
    // unturned.
    const bool turnBitmap = tilt != 0 && g.clipMode == ClipMode::BMP;
    render.placeInPanel(turnBitmap ? tilt : 0, RotateForm::Stretching);
    render.drawStampNumber();
    return result;
}

} // namespace orvane
