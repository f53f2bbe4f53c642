/*
 * Renders the name stamp onto the bitmap and the metafile together. It picks the text tilt,
 * commits the size settings and draws the background, then the text in the reshaped font, then the
 * frame over it, then the faded ink. It then places the bitmap in the panel and draws the stamp
 * number. A failed background or font stops the render, and its error is returned.
 */
#include "render/NameStampRenderer.h"

#include "platform/Clock.h"
#include "platform/UniformRandom.h"
#include "render/DrawnRender.h"
#include "render/NameStampLayout.h"
#include "render/RenderContext.h"
#include "render/ShapedFont.h"
#include "render/StampArea.h"
#include "render/StampFrame.h"
#include "render/Tilt.h"

namespace orvane {

Result<RenderResult> RenderNameStamp(RenderContext &context)
{
    StampDocument &doc = context.doc;
    NameStampSettings &n = doc.NameStamp;
    const GeneralSettings &g = doc.General;
    const bool trueCircle = n.shape == StampShape::Circle && n.ElipRatio == 100;
    const bool verticalFont = n.StampType == WritingDirection::Vertical && g.TateItalic;

    // A true circle looks the same at any angle, so only its text is turned; the vertical
    // font turns the lines a quarter turn clockwise on top of that.
    context.random.reseedFromClock(context.clock);
    int theta = trueCircle ? TiltAngle(n.common.BmpAngle, g.RndAngle, context.random) : 0;
    if (verticalFont)
        theta -= 90;
    context.preview.tilted = false;
    // While loading, only the preview's tilted flag is cleared and nothing is drawn.
    if (doc.LoadingFlag)
        return context.result();

    const int size = n.Line01.siz.commit();
    const int lineWidth = n.LineWidth.commit();
    const int rounding = n.RectRound.commit();

    const QRect area = StampArea(n.ElipRatio);
    DrawnRender render(context, StampKind::NameStamp, area.size(), area);
    if (Status background = render.drawBackground(); !background)
        return background.error();
    StampDrawing &both = render.both();

    const Arrangement arrangement = ArrangementFor(n.StampType, g.TateItalic);
    const Result<LogFont> style = ItemFont(n.Line01, size, verticalFont);
    if (!style)
        return style.error();
    // The style font goes onto the bitmap only so its metrics can shape the name font; escapement
    // is in tenths of a degree, so a theta of -90 gives -900.
    render.bitmap().setFont(*style);
    const Result<LogFont> font =
        CreatableFont(NameFont(*style, render.bitmap().textMetrics(), arrangement, size, n.CharRatio, theta * 10));
    if (!font)
        return font.error();
    both.setFont(*font);
    both.setTextColour(n.Line01.col);
    // Text is measured on the bitmap, so both targets share one layout.
    TargetMeasure measure(render.bitmap());
    DrawPlacedText(both,
                   LayoutNameText(n.Line01.chr, area.size(), arrangement,
                                  NameItalicAllowance(arrangement, size, n.Line01.stl.italic),
                                  n.common.Mojikan, n.common.Gyoukan, measure),
                   theta);

    // The frame goes over the text.
    both.setPen(lineWidth, n.common.StampColr);
    DrawStampFrame(both, area.size(), lineWidth, n.shape, rounding, g.Name2jusen);

    // Ellipses keep their scale and lose the turned corners; rectangles shrink to fit.
    render.fadeInk();
    const int bitmapTilt = TiltAngle(n.common.BmpAngle, g.RndAngle, context.random);
    // Only the bitmap clip mode turns the bitmap, and never for a true circle, whose text was
    // already turned.
    const bool turnBitmap = bitmapTilt != 0 && g.clipMode == ClipMode::BMP && !trueCircle;
    render.placeInPanel(turnBitmap ? bitmapTilt : 0,
                        n.shape == StampShape::Rectangle ? RotateForm::Stretching : RotateForm::Cropping);
    render.drawStampNumber();
    return context.result();
}

} // namespace orvane
