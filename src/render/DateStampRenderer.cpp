/*
 * Draws the date stamp: a frame, an upper block of up to five lines, a centred date, a lower line
 * with optional small text or a lower block, and two band lines. Everything is drawn on one
 * DrawTarget. RenderDateStamp first normalises the size boxes and trims the texts. It then has
 * DrawnRender lay the background and calls drawDateStampFace on render.both(). After that it fades
 * the ink, places the bitmap in the panel, and adds the stamp number and, optionally, the transfer
 * time. A circle is tilted through theta inside the face; a rectangle is drawn upright and may be
 * turned afterwards as a bitmap.
 */
#include "render/DateStampRenderer.h"

#include "platform/Clock.h"
#include "platform/UniformRandom.h"
#include "render/CornerLabels.h"
#include "render/DrawnRender.h"
#include "render/RenderContext.h"
#include "render/StampFrame.h"
#include "render/Tilt.h"
#include "render/TiltedText.h"
#include "text/HenkanJ.h"

#include <cmath>

namespace orvane {
namespace {

// Lines after the fifth are left out of a block.
constexpr int kMaxLines = 5;

// The upper and lower blocks and the single lines all start from a style.
struct Style {
    LogFont font;
    Colour colour;
    int size;
    bool italic;
};

Style styleOf(const TextLineSpec &item, int size)
{
    return {logFontFor(item.fnt, size, item.stl), item.col, size, item.stl.italic};
}

// Italic allowance: (numerator * size) div denominator when the style is italic.
int allowance(const Style &style, int numerator, int denominator)
{
    // Example: italic at size 30 with 3/5 gives 90 / 5 = 18; integer division truncates.
    return style.italic ? numerator * style.size / denominator : 0;
}

int characterCount(const QString &text)
{
    return static_cast<int>(characters(text).size());
}

// Spaces and control characters off both ends.
QString trimmed(const QString &text)
{
    qsizetype begin = 0, end = text.size();
    // Only code units up to 0x20 are cut, so an ideographic space stays.
    while (begin < end && text.at(begin).unicode() <= 0x20)
        ++begin;
    while (end > begin && text.at(end - 1).unicode() <= 0x20)
        --end;
    return text.mid(begin, end - begin);
}

// A block of lines (upper band, multi-line lower band): heights, widths with the italic
// allowance, and the block height counting the gaps of every line.
struct Block {
    QStringList lines;
    QVector<int> heights;
    QVector<int> widths;
    int height = 0;
};

// Widths include an italic allowance of 3 / denominator of the size; the height adds the line
// heights and the gaps between lines.
Block measureBlock(DrawTarget &target, const QStringList &lines, const Style &style, int denominator, int gap)
{
    Block block;
    block.lines = lines.mid(0, kMaxLines);
    // Measuring uses the upright font; drawBlock switches to the tilted one.
    target.setFont(style.font);
    for (const QString &line : std::as_const(block.lines)) {
        block.heights.append(target.textHeight(line));
        block.widths.append(target.textWidth(line) + allowance(style, 3, denominator));
        block.height += block.heights.back();
    }
    block.height += (static_cast<int>(lines.size()) - 1) * gap;
    return block;
}

void drawBlock(DrawTarget &target, const Block &block, const Style &style, int top, int spacing, int gap, int theta)
{
    const int width = target.size().width();
    target.setFont(TiltedFont(style.font, theta));
    target.setTextColour(style.colour);
    for (qsizetype i = 0; i < block.lines.size(); ++i) {
        const QString &line = block.lines.at(i);
        // Each line is centred on its width plus spacing for each gap between characters. Example:
        // target width 100, 4 characters, spacing 2, line width 80 gives (100 - (6 + 80)) / 2 = 7.
        const int x = (width - ((characterCount(line) - 1) * spacing + block.widths.at(i))) / 2;
        drawTiltedText(target, x, top, line, spacing, theta);
        top += block.heights.at(i) + gap;
    }
}

// Adds one half and truncates: 2.5 gives 3, and -2.5 gives -2.
int roundHalfTrunc(double v)
{
    return static_cast<int>(std::trunc(v + 0.5));
}

} // namespace

void drawDateStampFace(const StampDocument &doc, DrawTarget &target, int theta)
{
    const DateStampSettings &d = doc.DateStamp;
    const GeneralSettings &g = doc.General;
    const int W = target.size().width();
    const int H = target.size().height();
    const int w = d.LineWidth.accepted;
    const int p = d.DateAdjst;
    const int M = d.common.Mojikan;
    const int G = d.common.Gyoukan;
    const bool circle = d.shape == StampShape::Circle;
    const bool doubleFrame = g.Hiduke2jusen;

    // Pen and frame.
    target.setPen(w, d.common.StampColr);
    DrawStampFrame(target, target.size(), w, d.shape, d.RectRound.accepted, doubleFrame);

    // Upper band.
    const Style upper = styleOf(d.Line01, d.Line01.siz.accepted);
    const Block upperBlock = measureBlock(target, d.Line01.chr, upper, 6, G);
    const int A = upperBlock.height;
    // T is the upper block's top. Example: H 150, A 40, p 0 gives 50 - 40 + 6 = 16 on a circle,
    // and (50 - 40) / 2 + 10 = 15 on a rectangle.
    int T = circle ? H / 3 - A + 6 - p : (H / 3 - A) / 2 - p + 10;
    // A double frame moves the block down by one pen width, and it moves K up by the same amount
    // below.
    if (doubleFrame)
        T += w;
    // T0 is kept because the band-line gap below is measured from the block's bottom, T0 + A.
    const int T0 = T;
    drawBlock(target, upperBlock, upper, T, M, G, theta);

    // Date band.
    const Style date = styleOf(d.Line02, d.Line02.siz.accepted);
    const QString dateText = d.Line02.text();
    target.setFont(date.font);
    const int hD = target.textHeight(dateText);
    const int wD = target.textWidth(dateText) + allowance(date, 3, 5);
    // The date is centred vertically, then moved by HidukeDy, and horizontally by HidukeDx.
    const int yD = (H - hD) / 2 + d.HidukeDy;
    target.setFont(TiltedFont(date.font, theta));
    target.setTextColour(date.colour);
    drawTiltedText(target, (W - wD) / 2 + d.HidukeDx, yD, dateText, -1, theta);

    // Small text and lower text measurements.
    const QString smallText = d.Line04.text();
    const QString lowerText = d.Line03.text();
    // The small text's size is normalised from its box text and last accepted value, because
    // RenderDateStamp never updates that box's accepted value.
    const Style small = styleOf(d.Line04, NormalizedNumber(d.Line04.siz.text, d.Line04.siz.accepted));
    const Style lower = styleOf(d.Line03, d.Line03.siz.accepted);
    target.setFont(small.font);
    const int hS = target.textHeight(smallText);
    const int iS = allowance(small, 2, 5);
    const int wS = target.textWidth(smallText) + iS;
    target.setFont(lower.font);
    const int hL = target.textHeight(lowerText);
    const int iL = allowance(lower, 3, 5);
    // K is the lower line's top. Example: H 150, p 0, hL 20 gives 100 + (50 - 20) / 2 - 6 = 109 on
    // a rectangle, and 94 on a circle.
    int K = circle ? p + 2 * (H / 3) - 6 : p + 2 * (H / 3) + ((H / 3) - hL) / 2 - 6;
    if (doubleFrame)
        K -= w;

    // Lower text on one line, with the small text after or before it.
    const bool singleLine = !g.GedanMode;
    const int nL = characterCount(lowerText);
    if (!smallText.isEmpty()) {
        const int wL = target.textWidth(lowerText) + (nL - 1) * M;
        // The lower line and the small text are centred together: the line's left edge moves left
        // by half the small text's width.
        int x = (W - wL) / 2 - wS / 2;
        if (g.KomojiLeft)
            x += wS - iL / 2 - iS / 2;
        target.setFont(TiltedFont(lower.font, theta));
        target.setTextColour(lower.colour);
        // The end position returned here places the small text right after the lower line, or with
        // KomojiLeft before its start.
        const int end = drawTiltedText(target, x, K, lowerText, M, theta, singleLine);
        const int xs = g.KomojiLeft ? end - M - wL + iL / 2 - wS + iS / 2 : end - M;
        // On the left, the small text's top is a third of the height difference below the lower
        // line's top; on the right, its bottom is a third of that difference above the lower
        // line's bottom.
        const int ys = g.KomojiLeft ? K + (hL - hS) / 3 : K + (hL - hS) - (hL - hS) / 3;
        target.setFont(TiltedFont(small.font, theta));
        target.setTextColour(small.colour);
        drawTiltedText(target, xs, ys, smallText, M / 2, theta, singleLine);
    } else {
        const int x = (W - (target.textWidth(lowerText) + iL / 2 + (nL - 1) * M)) / 2;
        target.setFont(TiltedFont(lower.font, theta));
        target.setTextColour(lower.colour);
        drawTiltedText(target, x, K, lowerText, M, theta, singleLine);
    }

    // Lower band on several lines.
    if (g.GedanMode) {
        const Block lowerBlock = measureBlock(target, d.Line03mem, lower, 6, G);
        // A circle starts the block at K; a rectangle centres it in the lower third.
        const int Y = circle ? K : p + 2 * (H / 3) + ((H / 3) - lowerBlock.height) / 2 - 6;
        drawBlock(target, lowerBlock, lower, Y, M, G, theta);
    }

    // Band lines between the upper block and the date, mirrored below.
    const double gap = yD - (T0 + A);
    const double yU = yD - gap / 3 - 1 - p / 2.0;
    const double yL = H - yU;
    double x1 = 0, x2 = W;
    if (circle) {
        // On a circle, t is the line's distance from the centre as a fraction of the radius.
        // cos(atan t) narrows the span so both ends stay inside the circle, and the pen width
        // insets them further.
        const double t = (H / 2.0 - yU) / (H / 2.0);
        const double c = std::cos(std::atan(t));
        x1 = H / 2.0 - c * H / 2.0 + w;
        x2 = H / 2.0 + c * H / 2.0 - w;
        if (doubleFrame) {
            x1 += 2 * w;
            x2 -= 2 * w;
        }
    } else if (doubleFrame) {
        x1 = 3 * w;
        x2 = W - 3 * w;
    }
    target.setPen(w, d.common.StampColr);
    // A pen width of zero draws no band lines.
    if (w > 0) {
        const QSize size(W, H);
        for (const double y : {yU, yL}) {
            // The ends are rounded, then passed through rotatedPoint with theta, so the lines
            // follow the same tilt as the characters.
            const QPoint from = rotatedPoint(roundHalfTrunc(x1), roundHalfTrunc(y), theta, size);
            const QPoint to = rotatedPoint(roundHalfTrunc(x2), roundHalfTrunc(y), theta, size);
            target.moveTo(from.x(), from.y());
            target.lineTo(to.x(), to.y());
        }
    }
}

Result<RenderResult> RenderDateStamp(RenderContext &context)
{
    StampDocument &doc = context.doc;
    DateStampSettings &d = doc.DateStamp;
    const GeneralSettings &g = doc.General;
    const bool rectangle = d.shape == StampShape::Rectangle;

    context.random.reseedFromClock(context.clock);
    // A rectangle's characters are never tilted; it can only be turned as a bitmap later.
    const int theta = rectangle ? 0 : TiltAngle(d.common.BmpAngle, g.RndAngle, context.random);
    context.preview.tilted = false;
    // While loading, nothing is drawn, and the result goes back with the tilted marker already
    // cleared.
    if (doc.LoadingFlag)
        return context.result();

    // Size boxes: normalised with their last accepted values; the small text's box is
    // normalised but keeps its last accepted value.
    for (NumberBox *box : {&d.Line01.siz, &d.Line02.siz, &d.Line03.siz, &d.LineWidth, &d.Line04.siz})
        box->text = NormalizeDigits(box->text, box->accepted);
    for (NumberBox *box : {&d.Line01.siz, &d.Line02.siz, &d.Line03.siz, &d.LineWidth})
        box->accepted = box->value();
    bool isInteger = false;
    // RectRound must parse as an integer after trimming; if it fails, the render fails after the
    // size boxes above have already been updated.
    const int rounding = d.RectRound.text.trimmed().toInt(&isInteger);
    if (!isInteger)
        return Error::failed(QStringLiteral("'%1' は整数ではありません").arg(d.RectRound.text));
    d.RectRound.accepted = rounding;

    // The trimmed texts are written back into the document, not only used for this drawing.
    d.Line02.setText(trimmed(d.Line02.text()));
    d.Line04.setText(trimmed(d.Line04.text()));
    d.Line03.setText(trimmed(d.Line03.text()));

    // The bitmap is one pixel smaller than the panel each way, while the placement rectangle
    // covers the whole panel.
    const QSize bitmapSize(kPanelWidth - 1, kPanelHeight - 1);
    DrawnRender render(context, StampKind::DateStamp, bitmapSize, QRect(0, 0, kPanelWidth, kPanelHeight));
    if (Status background = render.drawBackground(); !background)
        return background.error();
    drawDateStampFace(doc, render.both(), theta);

    render.fadeInk();
    // A circle is tilted by turning its characters and lines (theta), a rectangle as a bitmap.
    const int bitmapTilt = TiltAngle(d.common.BmpAngle, g.RndAngle, context.random);
    const bool turnBitmap = rectangle && bitmapTilt != 0 && g.clipMode == ClipMode::BMP;
    render.placeInPanel(turnBitmap ? bitmapTilt : 0, RotateForm::Stretching);
    render.drawStampNumber();
    // The transfer time is drawn on both targets only when TimeoutMode is on, using the
    // TimeoutForm pattern.
    if (g.TimeoutMode)
        DrawTransferTime(render.bitmap(), render.metafile(), d.Timeout, g.TimeoutForm, context.clock.now());
    return context.result();
}

} // namespace orvane
