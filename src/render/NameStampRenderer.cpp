#include "render/NameStampRenderer.h"

#include "platform/Clock.h"
#include "platform/UniformRandom.h"
#include "render/CornerLabels.h"
#include "render/DrawnRender.h"
#include "render/FadedInk.h"
#include "render/NameStampLayout.h"
#include "render/RenderContext.h"
#include "render/ShapedFont.h"
#include "render/StampArea.h"
#include "render/StampFrame.h"
#include "render/StampPlacement.h"
#include "render/Tilt.h"

namespace orvane {

RenderResult RenderNameStamp(RenderContext &context)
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
    if (doc.LoadingFlag)
        return context.result();

    const int size = n.Line01.siz.commit();
    const int lineWidth = n.LineWidth.commit();
    const int rounding = n.RectRound.commit();

    const QRect area = StampArea(n.ElipRatio);
    DrawnRender render(context, StampKind::NameStamp, area.size(), area);
    render.drawBackground();
    StampDrawing &both = render.both();

    const Arrangement arrangement = ArrangementFor(n.StampType, g.TateItalic);
    const LogFont style =
        DescribedFont(verticalFont ? VerticalFace(n.Line01.fnt) : n.Line01.fnt, size, n.Line01.stl);
    render.bitmap().setFont(style);
    both.setFont(CreatableFont(
        NameFont(style, render.bitmap().textMetrics(), arrangement, size, n.CharRatio, theta * 10)));
    both.setTextColour(n.Line01.col);
    TargetMeasure measure(render.bitmap());
    DrawPlacedText(both,
                   LayoutNameText(n.Line01.chr, area.size(), arrangement,
                                  NameItalicAllowance(arrangement, size, n.Line01.stl.italic),
                                  n.common.Mojikan, n.common.Gyoukan, measure),
                   theta);

    // The frame goes over the text.
    both.setPen(lineWidth, n.common.StampColr);
    DrawStampFrame(both, area.size(), lineWidth, n.shape, rounding, g.Name2jusen);

    const bool bitmapMode = g.clipMode == ClipMode::BMP;
    if (bitmapMode && g.KasureSet && n.common.BackGround.isEmpty())
        FadedInk(render.bitmap(), n.common.PaperColr, context.random);

    // Ellipses keep their scale and lose the turned corners; rectangles shrink to fit.
    const int bitmapTilt = TiltAngle(n.common.BmpAngle, g.RndAngle, context.random);
    const bool turnBitmap = bitmapTilt != 0 && bitmapMode && !trueCircle;
    context.preview.tilted = turnBitmap;
    PlaceStampInPanel(context, render.bitmap(), n.common.PaperColr, turnBitmap ? bitmapTilt : 0,
                      n.shape == StampShape::Rectangle ? RotateForm::Stretching : RotateForm::Cropping);

    if (g.DateoutMode)
        DrawStampNumber(render.bitmap(), render.metafile(), n.common.Dateout, context.clock.now());
    return context.result();
}

} // namespace orvane
