/*
 * Reads Windows metafiles in two passes. walk() checks the header and every record's size without
 * drawing, counts records against a limit, and finds the picture's frame. The frame comes from the
 * placeable header, or otherwise from the first window origin and extent. play() then sets the
 * player's mapping so that the window covers that frame, and hands each record to the rule
 * recordRule() finds in kRules. Handlers read 16-bit fields through RecordReader, and playRecord
 * reports a record whose reads ran past its end as damaged.
 */
#include "render/playback/WmfFormat.h"

#include "platform/RasterPicture.h"
#include "platform/WindowsCharset.h"
#include "render/playback/DecodedBitmaps.h"
#include "render/playback/GdiPlayer.h"
#include "render/playback/PlayedRecord.h"

#include <uwmf.h>

#include <algorithm>
#include <array>

namespace orvane::wmf {

namespace {

// Caps on records per file and scans per region, bounding the work done on a file whose counts are
// huge.
constexpr qint64 kMaxRecords = 4'000'000;
// Scans beyond this count are not read; the region keeps only the scans before it.
constexpr qint64 kMaxRegionScans = 200'000;

// A point stored y first, at at.
QPointF yx(RecordReader &r, qint64 at)
{
    // Example: the words 10 then 20 at at give the point (20, 10).
    return QPointF(r.i16(at + 2), r.i16(at));
}

// A rectangle stored bottom, right, top, left at at.
QRectF brtl(RecordReader &r, qint64 at)
{
    // The stored order bottom, right, top, left becomes corners (left, top) and (right, bottom).
    // The rectangle is not normalized, so reversed values keep a negative size.
    return QRectF(QPointF(r.i16(at + 6), r.i16(at + 4)), QPointF(r.i16(at + 2), r.i16(at)));
}

// Parameters are 16-bit words after the 6-byte record head; points come y before x,
// rectangles bottom, right, top, left.
struct Layout {
    // The first parameter word sits right after the 4-byte size and the 2-byte function code.
    static constexpr qint64 at = 6;
    static quint16 unsignedValue(RecordReader &r, qint64 at) { return r.u16(at); }
    static qint16 signedValue(RecordReader &r, qint64 at) { return r.i16(at); }
    static QPointF point(RecordReader &r, qint64 at) { return yx(r, at); }
    static QRectF rect(RecordReader &r, qint64 at) { return brtl(r, at); }
};
using Simple = SimpleRecords<Layout>;

template <void (GdiPlayer::*call)(qreal, qreal, qreal, qreal)> void scaleExt(PlayedRecord &rec)
{
    RecordReader &r = rec.r;
    // The fields are stored y denominator, y numerator, x denominator, x numerator. The player
    // takes them x first, numerator before denominator.
    const qreal yDenom = r.i16(6), yNum = r.i16(8), xDenom = r.i16(10), xNum = r.i16(12);
    if (r.ok())
        (rec.player.*call)(xNum, xDenom, yNum, yDenom);
}

void setPixel(PlayedRecord &rec)
{
    // Here the colour comes first, at 6, and the y-first point follows at 10.
    const quint32 c = rec.r.u32(6);
    const QPointF at = yx(rec.r, 10);
    if (rec.r.ok())
        rec.player.setPixel(at, colourRef(c));
}

void roundRect(PlayedRecord &rec)
{
    RecordReader &r = rec.r;
    // The corner height precedes the width, so the size is built from offset 8, then offset 6.
    const QSizeF corner(r.i16(8), r.i16(6));
    const QRectF box = brtl(r, 10);
    if (r.ok())
        rec.player.roundRect(box, corner);
}

template <GdiPlayer::ArcKind kind> void arc(PlayedRecord &rec)
{
    RecordReader &r = rec.r;
    // The end point is stored before the start point, and the bounding rectangle follows at 14.
    const QPointF end = yx(r, 6), start = yx(r, 10);
    const QRectF box = brtl(r, 14);
    if (r.ok())
        rec.player.arc(box, start, end, kind);
}

void patBlt(PlayedRecord &rec)
{
    RecordReader &r = rec.r;
    const quint32 rop = r.u32(6);
    // The height precedes the width, then comes the y-first corner. The rectangle grows from that
    // corner by the size, which may be negative.
    const QSizeF size(r.i16(12), r.i16(10));
    const QPointF at = yx(r, 14);
    if (r.ok())
        rec.player.patternBlit(QRectF(at, size), rop);
}

QPolygonF points(RecordReader &r, qint64 at, qint64 count)
{
    // The whole array, four bytes per point, is checked once so that an oversized count spoils the
    // reader before anything is reserved. Every caller here passes a 16-bit count.
    if (!r.fits(at, count * 4)) {
        r.spoil();
        return {};
    }
    QPolygonF out;
    out.reserve(count);
    for (qint64 i = 0; i < count; ++i)
        out.append(r.point16(at + i * 4));
    return out;
}

template <void (GdiPlayer::*call)(const QPolygonF &)> void poly(PlayedRecord &rec)
{
    // The point count is the word at 6 and the points start at 8. A count of 0 gives an empty
    // polygon.
    const QPolygonF p = points(rec.r, 8, rec.r.u16(6));
    if (rec.r.ok())
        (rec.player.*call)(p);
}

void polyPolygon(PlayedRecord &rec)
{
    RecordReader &r = rec.r;
    const qint64 polys = r.u16(6);
    // The per-polygon counts come first, one word each, and all the points follow in order.
    // Example: counts 3 and 4 sit at 8 and 10, with points from 12 to 24 and from 24 to 40.
    if (!r.fits(8, polys * 2)) {
        r.spoil();
        return;
    }
    QVector<QPolygonF> shapes;
    qint64 at = 8 + polys * 2;
    // The loop stops at the first polygon whose points run past the record, and then nothing is
    // drawn.
    for (qint64 i = 0; i < polys && r.ok(); ++i) {
        const qint64 n = r.u16(8 + i * 2);
        shapes.append(points(r, at, n));
        at += n * 4;
    }
    if (r.ok())
        rec.player.polyPolygon(shapes);
}

// ---- objects ----

// Objects never drawn with still take their slot, or later indexes would shift.
void placeholder(PlayedRecord &rec)
{
    rec.player.createObjectInFreeSlot(GdiPlaceholder{});
}

void createPen(PlayedRecord &rec)
{
    RecordReader &r = rec.r;
    const quint16 style = r.u16(6);
    const qint16 width = r.i16(8);
    const quint32 c = r.u32(12);
    if (!r.ok())
        return;
    // Only the style, end-cap and join bits of the style word are kept. The width is the signed
    // word at 8, the word at 10 is not read, and the colour is at 12.
    rec.player.createObjectInFreeSlot(
        GdiPen::fromLogPen(static_cast<quint32>(style) & (U_PS_STYLE_MASK | U_PS_ENDCAP_MASK | U_PS_JOIN_MASK), width, c));
}

void createBrush(PlayedRecord &rec)
{
    RecordReader &r = rec.r;
    const quint16 style = r.u16(6);
    const quint32 c = r.u32(8);
    // The style word is at 6, the colour at 8 and the hatch word at 12.
    const quint16 hatch = r.u16(12);
    if (!r.ok())
        return;
    rec.player.createObjectInFreeSlot(GdiBrush::fromLogBrush(style, c, hatch));
}

void createFont(PlayedRecord &rec)
{
    RecordReader &r = rec.r;
    LogFont font;
    font.height = r.i16(6);
    font.width = r.i16(8);
    // C++ % keeps the sign, so the result stays within ±3599. Example: -3700 becomes -100.
    font.escapement = r.i16(10) % 3600;
    // The word at 12 is not read.
    font.weight = r.i16(14);
    font.italic = r.u8(16) != 0;
    font.underline = r.u8(17) != 0;
    font.strikeout = r.u8(18) != 0;
    font.charSet = r.u8(19);
    if (!r.ok())
        return;
    // The face: up to 32 bytes, NUL-terminated, in the font's own character set.
    const QByteArrayView rest = r.bytes(24, std::min<qint64>(32, r.size() - 24));
    const qsizetype end = rest.indexOf('\0');
    // Without a NUL the whole slice is the face name.
    font.faceName = decodeCharset(font.charSet, end < 0 ? rest : rest.first(end)).text;
    rec.player.createObjectInFreeSlot(GdiFont{font});
}

// The packed DIB (BITMAPINFO then bits) that fills the record from at.
std::optional<QImage> packedDib(PlayedRecord &rec, qint64 at, QByteArrayView *info = nullptr)
{
    RecordReader &r = rec.r;
    // Everything from at to the record's end is the packed bitmap. An at past the end spoils the
    // reader.
    const QByteArrayView packed = r.bytes(at, r.size() - at);
    if (!r.ok())
        return std::nullopt;
    // The first *infoBytes bytes go to bitmaps.dib as the info block, and the rest go as the bits.
    const Result<qint64> infoBytes = dibInfoBytes(packed);
    if (!infoBytes) {
        // An unreadable bitmap sets problem instead of spoiling the reader, so playRecord reports
        // the file as unusable rather than the record as short.
        rec.problem = infoBytes.error().message;
        return std::nullopt;
    }
    const QByteArrayView bmi = packed.first(*infoBytes);
    Result<QImage> image = rec.bitmaps.dib(rec.offset + at, bmi, packed.sliced(*infoBytes));
    if (!image) {
        rec.problem = image.error().message;
        return std::nullopt;
    }
    if (info)
        *info = bmi;
    return *image;
}

void createPatternBrush(PlayedRecord &rec)
{
    // The packed bitmap starts at 10, after two words this handler does not read.
    const auto picture = packedDib(rec, 10);
    if (!rec.r.ok() || !rec.problem.isEmpty())
        return;
    // This line is reached only with a decoded picture, so value_or does not supply the empty
    // image here.
    rec.player.createObjectInFreeSlot(GdiBrush{GdiBrush::Kind::Pattern, Qt::black, 0, picture.value_or(QImage())});
}

void createRegion(PlayedRecord &rec)
{
    RecordReader &r = rec.r;
    // The scan count is the word at 16, and the scans start at 28.
    const qint64 scans = r.u16(16);
    QPainterPath area;
    // Winding fill makes overlapping rectangles add up to their union instead of cancelling out.
    area.setFillRule(Qt::WindingFill);
    qint64 at = 28;
    for (qint64 i = 0; i < scans && i < kMaxRegionScans && r.ok(); ++i) {
        const qint64 count = r.u16(at);
        const qreal top = r.i16(at + 2), bottom = r.i16(at + 4);
        // Each scan holds a count, top, bottom, count x values and a trailing word, hence the
        // final + 2. Example: a count of 4 covers 6 + 8 + 2 = 16 bytes and adds two rectangles.
        if (!r.fits(at + 6, count * 2)) {
            r.spoil();
            break;
        }
        // Each pair of x values gives a left and a right edge, and an odd last value is ignored.
        // normalized() turns reversed pairs into positive widths.
        for (qint64 k = 0; k + 1 < count; k += 2)
            area.addRect(QRectF(QPointF(r.i16(at + 6 + k * 2), top), QPointF(r.i16(at + 8 + k * 2), bottom)).normalized());
        at += 6 + count * 2 + 2;
    }
    if (r.ok())
        rec.player.createObjectInFreeSlot(GdiRegion{area});
}

const GdiRegion *regionAt(PlayedRecord &rec, qint64 at)
{
    // Gives null when the index reads past the record, names no object, or names an object that is
    // not a region.
    const quint16 slot = rec.r.u16(at);
    const GdiObject *o = rec.r.ok() ? rec.player.object(slot) : nullptr;
    return o ? std::get_if<GdiRegion>(o) : nullptr;
}

void fillRegion(PlayedRecord &rec)
{
    const GdiRegion *region = regionAt(rec, 6);
    const quint16 brush = rec.r.u16(8);
    // The brush is looked up only when both words were read. A missing region or brush skips the
    // fill silently.
    const GdiBrush *b = rec.r.ok() ? rec.player.brushAt(brush) : nullptr;
    if (region && b)
        rec.player.fillRegion(region->area, true, *b);
}

void paintRegion(PlayedRecord &rec)
{
    if (const GdiRegion *region = regionAt(rec, 6))
        rec.player.paintRegion(region->area, true);
}

void selectClipRegion(PlayedRecord &rec)
{
    const GdiRegion *region = regionAt(rec, 6);
    // A slot without a region still selects, passing no area with the copy mode. A short record
    // does nothing.
    if (rec.r.ok())
        rec.player.selectClipRegion(region ? std::optional(region->area) : std::nullopt, true, U_RGN_COPY);
}

// ---- text ----

// 8-bit text in the selected font's character set, each character advancing by the sum of
// its bytes' advances.
GdiPlayer::Text decodedText(PlayedRecord &rec, QByteArrayView bytes, const QVector<qreal> &dx)
{
    GdiPlayer::Text text;
    const CharsetText decoded = decodeCharset(rec.player.fontCharSet(), bytes);
    text.text = decoded.text;
    if (dx.isEmpty())
        return text;
    // byteOffsets holds each decoded character's first byte, and the character's advance is the
    // sum of dx up to the next character's first byte. Example: a two-byte character at bytes 0–1
    // with dx 5 and 7 gets advance 12.
    for (qsizetype i = 0; i < decoded.byteOffsets.size(); ++i) {
        const int from = decoded.byteOffsets[i];
        const int to = i + 1 < decoded.byteOffsets.size() ? decoded.byteOffsets[i + 1] : int(bytes.size());
        qreal advance = 0;
        // Starting at no less than 0 and stopping at dx's end keeps the sum inside dx, so missing
        // entries add nothing.
        for (int b = std::max(from, 0); b < to && b < dx.size(); ++b)
            advance += dx[b];
        text.advances.append(advance);
    }
    return text;
}

void textOut(PlayedRecord &rec)
{
    RecordReader &r = rec.r;
    const qint64 length = r.u16(6);
    const QByteArrayView bytes = r.bytes(8, length);
    // The string is padded to an even length. Example: 5 bytes put the point at 8 + 6 = 14.
    const qint64 padded = (length + 1) & ~qint64(1);
    const QPointF at = yx(r, 8 + padded);
    if (!r.ok())
        return;
    GdiPlayer::Text text = decodedText(rec, bytes, {});
    text.reference = at;
    rec.player.text(text);
}

void extTextOut(PlayedRecord &rec)
{
    RecordReader &r = rec.r;
    // The reference point comes first, then the count at 10 and the options at 12. The optional
    // rectangle is stored left, top, right, bottom, unlike the bottom-first rectangles elsewhere.
    const QPointF at = yx(r, 6);
    const qint64 count = r.u16(10);
    const quint16 options = r.u16(12);
    qint64 stringAt = 14;
    std::optional<QRectF> rect;
    if (options & (U_ETO_OPAQUE | U_ETO_CLIPPED)) {
        rect = QRectF(QPointF(r.i16(14), r.i16(16)), QPointF(r.i16(18), r.i16(20)));
        stringAt = 22;
    }
    const QByteArrayView bytes = r.bytes(stringAt, count);
    if (!r.ok())
        return;
    // The advances follow the (word-aligned) string when the record has room for them.
    const qint64 dxAt = stringAt + ((count + 1) & ~qint64(1));
    QVector<qreal> dx;
    // Advances that would run past the record are dropped as a whole, so the font's own advances
    // are used.
    if (r.fits(dxAt, count * 2))
        for (qint64 i = 0; i < count; ++i)
            dx.append(r.i16(dxAt + i * 2));
    GdiPlayer::Text text = decodedText(rec, bytes, dx);
    text.reference = at;
    text.options = options;
    text.rect = rect;
    rec.player.text(text);
}

// ---- pictures ----

void drawDib(PlayedRecord &rec, const QRectF &dest, qint64 dibAt, QPointF src, QSizeF srcSize, quint32 rop)
{
    QByteArrayView info;
    const auto picture = packedDib(rec, dibAt, &info);
    if (!rec.r.ok() || !rec.problem.isEmpty() || !picture)
        return;
    QImage shown = *picture;
    // NOTSRCCOPY is drawn by inverting the pixels and then copying, since blitOpOf maps that code
    // to Copy.
    if (rop == U_NOTSRCCOPY)
        shown.invertPixels();
    // The source rectangle comes from dibSourceRect using the bitmap's info block.
    rec.player.image(dest, shown, dibSourceRect(*picture, info, src, srcSize), blitOpOf(rop));
}

// DIBBITBLT and DIBSTRETCHBLT: without a bitmap (one word shorter, with a reserved word)
// they fill with the brush.
template <bool stretch> void dibBlit(PlayedRecord &rec)
{
    RecordReader &r = rec.r;
    const qint64 fixedWords = stretch ? 14 : 12;
    // A record exactly fixedWords words long has no bitmap: 12 words for DIBBITBLT and 14 for
    // DIBSTRETCHBLT.
    const bool hasBitmap = r.size() != fixedWords * 2;
    const quint32 rop = r.u32(6);
    qint64 at = 10;
    QSizeF srcSize;
    if (stretch) {
        // The stretch form carries a source size, height first, before the source point.
        srcSize = QSizeF(r.i16(at + 2), r.i16(at));
        at += 4;
    }
    const QPointF src = yx(r, at);
    // The form without a bitmap has an extra word before the destination, which this skips.
    at += 4 + (hasBitmap ? 0 : 2);
    const QSizeF destSize(r.i16(at + 2), r.i16(at));
    const QPointF dest = yx(r, at + 4);
    if (!r.ok())
        return;
    // Without stretching, the source takes the destination's size.
    if (!stretch)
        srcSize = destSize;
    if (!hasBitmap)
        rec.player.patternBlit(QRectF(dest, destSize), rop);
    else
        drawDib(rec, QRectF(dest, destSize), at + 8, src, srcSize, rop);
}

void stretchDib(PlayedRecord &rec)
{
    RecordReader &r = rec.r;
    const quint32 rop = r.u32(6);
    // The word at 10 is not read. Source size, source point, destination size and destination
    // point follow, height or y first, and the bitmap starts at 28.
    const QSizeF srcSize(r.i16(14), r.i16(12));
    const QPointF src = yx(r, 16);
    const QSizeF destSize(r.i16(22), r.i16(20));
    const QPointF dest = yx(r, 24);
    if (r.ok())
        drawDib(rec, QRectF(dest, destSize), 28, src, srcSize, rop);
}

void setDibToDevice(PlayedRecord &rec)
{
    RecordReader &r = rec.r;
    // The words from 6 to 11 are not read here. The size serves for both source and destination,
    // and the picture is copied.
    const QPointF src = yx(r, 12);
    const QSizeF size(r.i16(18), r.i16(16));
    const QPointF dest = yx(r, 20);
    if (r.ok())
        drawDib(rec, QRectF(dest, size), 24, src, size, U_SRCCOPY);
}

// ---- the table ----

constexpr const char *kPalette = "palettes: every target has true colour";
constexpr const char *kOldBitmap = "device-dependent bitmaps of Windows 2: no current program writes them";

using P = GdiPlayer;

// Each rule gives a function code, its name, a handler and a text for records without one.
// playRecord skips a rule whose handler is null.
const std::array kRules = {
    RecordRule{0x0000, "EOF", nullptr, "ends the walk"},
    RecordRule{0x0201, "SETBKCOLOR", Simple::colour<&P::setBkColour>, nullptr},
    RecordRule{0x0102, "SETBKMODE", Simple::value<&P::setBkMode>, nullptr},
    RecordRule{0x0103, "SETMAPMODE", Simple::value<&P::setMapMode>, nullptr},
    RecordRule{0x0104, "SETROP2", nullptr, "pen mixing modes: pens are drawn in their colour"},
    RecordRule{0x0105, "SETRELABS", nullptr, "has no effect in GDI either"},
    RecordRule{0x0106, "SETPOLYFILLMODE", Simple::value<&P::setPolyFillMode>, nullptr},
    RecordRule{0x0107, "SETSTRETCHBLTMODE", nullptr, "stretching takes the nearest pixel, as GDI's default mode does"},
    RecordRule{0x0108, "SETTEXTCHAREXTRA", Simple::value<&P::setTextCharExtra>, nullptr},
    RecordRule{0x0209, "SETTEXTCOLOR", Simple::colour<&P::setTextColour>, nullptr},
    RecordRule{0x020A, "SETTEXTJUSTIFICATION", nullptr, "justification is carried by the advances"},
    RecordRule{0x020B, "SETWINDOWORG", Simple::point<&P::setWindowOrg>, nullptr},
    RecordRule{0x020C, "SETWINDOWEXT", Simple::extent<&P::setWindowExt>, nullptr},
    RecordRule{0x020D, "SETVIEWPORTORG", Simple::point<&P::setViewportOrg>, nullptr},
    RecordRule{0x020E, "SETVIEWPORTEXT", Simple::extent<&P::setViewportExt>, nullptr},
    RecordRule{0x020F, "OFFSETWINDOWORG", Simple::point<&P::offsetWindowOrg>, nullptr},
    RecordRule{0x0410, "SCALEWINDOWEXT", scaleExt<&P::scaleWindowExt>, nullptr},
    RecordRule{0x0211, "OFFSETVIEWPORTORG", Simple::point<&P::offsetViewportOrg>, nullptr},
    RecordRule{0x0412, "SCALEVIEWPORTEXT", scaleExt<&P::scaleViewportExt>, nullptr},
    RecordRule{0x0213, "LINETO", Simple::point<&P::lineTo>, nullptr},
    RecordRule{0x0214, "MOVETO", Simple::point<&P::moveTo>, nullptr},
    RecordRule{0x0415, "EXCLUDECLIPRECT", Simple::rect<&P::excludeClipRect>, nullptr},
    RecordRule{0x0416, "INTERSECTCLIPRECT", Simple::rect<&P::intersectClipRect>, nullptr},
    RecordRule{0x0817, "ARC", arc<P::ArcKind::Arc>, nullptr},
    RecordRule{0x0418, "ELLIPSE", Simple::rect<&P::ellipse>, nullptr},
    RecordRule{0x0419, "FLOODFILL", nullptr, "flood fills read back the target, which a replay cannot"},
    RecordRule{0x081A, "PIE", arc<P::ArcKind::Pie>, nullptr},
    RecordRule{0x041B, "RECTANGLE", Simple::rect<&P::rectangle>, nullptr},
    RecordRule{0x061C, "ROUNDRECT", roundRect, nullptr},
    RecordRule{0x061D, "PATBLT", patBlt, nullptr},
    RecordRule{0x001E, "SAVEDC", Simple::bare<&P::saveDC>, nullptr},
    RecordRule{0x041F, "SETPIXEL", setPixel, nullptr},
    RecordRule{0x0220, "OFFSETCLIPRGN", Simple::point<&P::offsetClip>, nullptr},
    RecordRule{0x0521, "TEXTOUT", textOut, nullptr},
    RecordRule{0x0922, "BITBLT", nullptr, kOldBitmap},
    RecordRule{0x0B23, "STRETCHBLT", nullptr, kOldBitmap},
    RecordRule{0x0324, "POLYGON", poly<&P::polygon>, nullptr},
    RecordRule{0x0325, "POLYLINE", poly<&P::polyline>, nullptr},
    RecordRule{0x0626, "ESCAPE", nullptr, "printer escapes and comments: no drawing"},
    RecordRule{0x0127, "RESTOREDC", Simple::value<&P::restoreDC>, nullptr},
    RecordRule{0x0228, "FILLREGION", fillRegion, nullptr},
    RecordRule{0x0429, "FRAMEREGION", nullptr, "region frames: written by no drawing program we read"},
    RecordRule{0x012A, "INVERTREGION", nullptr, "inversions read back the target"},
    RecordRule{0x012B, "PAINTREGION", paintRegion, nullptr},
    RecordRule{0x012C, "SELECTCLIPREGION", selectClipRegion, nullptr},
    RecordRule{0x012D, "SELECTOBJECT", Simple::value<&P::selectObject>, nullptr},
    RecordRule{0x012E, "SETTEXTALIGN", Simple::value<&P::setTextAlign>, nullptr},
    RecordRule{0x062F, "DRAWTEXT", nullptr, "never written to files by GDI"},
    RecordRule{0x0830, "CHORD", arc<P::ArcKind::Chord>, nullptr},
    RecordRule{0x0231, "SETMAPPERFLAGS", nullptr, "font mapper hints: faces are resolved by name"},
    RecordRule{0x0A32, "EXTTEXTOUT", extTextOut, nullptr},
    RecordRule{0x0D33, "SETDIBTODEV", setDibToDevice, nullptr},
    RecordRule{0x0234, "SELECTPALETTE", nullptr, kPalette},
    RecordRule{0x0035, "REALIZEPALETTE", nullptr, kPalette},
    RecordRule{0x0436, "ANIMATEPALETTE", nullptr, kPalette},
    RecordRule{0x0037, "SETPALENTRIES", nullptr, kPalette},
    RecordRule{0x0538, "POLYPOLYGON", polyPolygon, nullptr},
    RecordRule{0x0139, "RESIZEPALETTE", nullptr, kPalette},
    RecordRule{0x0940, "DIBBITBLT", dibBlit<false>, nullptr},
    RecordRule{0x0B41, "DIBSTRETCHBLT", dibBlit<true>, nullptr},
    RecordRule{0x0142, "DIBCREATEPATTERNBRUSH", createPatternBrush, nullptr},
    RecordRule{0x0F43, "STRETCHDIB", stretchDib, nullptr},
    RecordRule{0x0548, "EXTFLOODFILL", nullptr, "flood fills read back the target, which a replay cannot"},
    RecordRule{0x0149, "SETLAYOUT", nullptr, "right-to-left mirroring: not used in the drawings we read"},
    RecordRule{0x01F0, "DELETEOBJECT", Simple::value<&P::deleteObject>, nullptr},
    RecordRule{0x00F7, "CREATEPALETTE", placeholder, nullptr},
    RecordRule{0x00F8, "CREATEBRUSH", placeholder, nullptr},
    RecordRule{0x01F9, "CREATEPATTERNBRUSH", placeholder, nullptr},
    RecordRule{0x02FA, "CREATEPENINDIRECT", createPen, nullptr},
    RecordRule{0x02FB, "CREATEFONTINDIRECT", createFont, nullptr},
    RecordRule{0x02FC, "CREATEBRUSHINDIRECT", createBrush, nullptr},
    RecordRule{0x02FD, "CREATEBITMAPINDIRECT", placeholder, nullptr},
    RecordRule{0x06FE, "CREATEBITMAP", placeholder, nullptr},
    RecordRule{0x06FF, "CREATEREGION", createRegion, nullptr},
};

// Builds the error for a damaged record from the file offset and the record's name or the check
// that failed.
Error damaged(qint64 offset, const QString &why)
{
    return Error::failed(QStringLiteral("WMF のデータが壊れています (位置 %1: %2)").arg(offset).arg(why));
}

} // namespace

const RecordRule *recordRule(quint16 function)
{
    // A linear search over the table, run once for each record played.
    const auto it = std::find_if(kRules.begin(), kRules.end(),
                                 [function](const RecordRule &rule) { return rule.function == function; });
    return it == kRules.end() ? nullptr : &*it;
}

Result<Header> walk(QByteArrayView file)
{
    const char *const begin = file.data();
    const char *const end = begin + file.size();
    U_WMRPLACEABLE placeable{};
    U_WMRHEADER wmfHeader{};
    // Files shorter than the standard header are refused before the library reads them.
    if (file.size() < U_SIZE_WMRHEADER)
        return damaged(0, QStringLiteral("header"));
    // The result is used as the offset of the first record, so a value below 1 or beyond the file
    // size is refused.
    const int headers = wmfheader_get(begin, end, &placeable, &wmfHeader);
    if (headers <= 0 || headers > file.size())
        return damaged(0, QStringLiteral("header"));
    Header header;
    header.recordsAt = headers;
    header.objects = wmfHeader.nObjects;
    // When the key matches, the placeable header supplies the frame and the units per inch, with
    // 1440 used when it gives 0.
    const bool isPlaceable = placeable.Key == 0x9AC6CDD7;
    if (isPlaceable) {
        header.frame = QRectF(QPointF(placeable.Dst.left, placeable.Dst.top),
                              QPointF(placeable.Dst.right, placeable.Dst.bottom));
        header.unitsPerInch = placeable.Inch ? placeable.Inch : 1440;
    }

    qint64 at = headers, records = 0;
    bool ended = false;
    std::optional<QPointF> windowOrg;
    std::optional<QSizeF> windowExt;
    // The walk stops at the end record or at the end of the file. Reaching the end of the file
    // first counts as damage.
    while (at < file.size() && !ended) {
        const char *record = begin + at;
        if (file.size() - at < 6)
            return damaged(at, QStringLiteral("record size"));
        // The size is counted in 16-bit words; the library doubles it without a check.
        const quint32 words = qFromLittleEndian<quint32>(record);
        const size_t size = U_WMRRECSAFE_get(record, end);
        // The library's size must be non-zero, and the raw word count must fit in what remains.
        // Example: with 100 bytes left, 51 words (102 bytes) is refused.
        if (size == 0 || words > quint32(file.size() - at) / 2)
            return damaged(at, QStringLiteral("record size"));
        if (++records > kMaxRecords)
            return damaged(at, QStringLiteral("too many records"));
        const quint16 function = qFromLittleEndian<quint16>(record + 4);
        RecordReader r(QByteArrayView(record, qsizetype(size)));
        // Only the first SETWINDOWORG and SETWINDOWEXT records (0x020B, 0x020C in the table) are
        // remembered.
        if (function == 0x020B && !windowOrg)
            windowOrg = yx(r, 6);
        if (function == 0x020C && !windowExt) {
            const QPointF e = yx(r, 6);
            windowExt = QSizeF(e.x(), e.y());
        }
        // The end record's size is still added, so at ends past it.
        ended = function == 0x0000;
        at += qint64(size);
    }
    if (!ended)
        return damaged(at, QStringLiteral("no end record"));
    if (!isPlaceable) {
        // A plain file is as large as the window it draws in, at 96 units an inch.
        if (!windowExt || windowExt->isEmpty() || windowExt->width() == 0 || windowExt->height() == 0)
            return Error::failed(QStringLiteral("WMF の大きさがわかりません (ウィンドウの広さがありません)"));
        // QSizeF::isEmpty is true when either side is zero or less, so negative extents are
        // refused too. Example: origin (0, 0) and extent (800, 600) give an 800×600 frame.
        header.frame = QRectF(windowOrg.value_or(QPointF()), *windowExt);
    }
    // A placeable frame with a zero side is refused here, while a negative side is kept.
    if (header.frame.width() == 0 || header.frame.height() == 0)
        return Error::failed(QStringLiteral("WMF の大きさが 0 です"));
    return header;
}

Status play(QByteArrayView file, const Header &header, GdiPlayer &player, DecodedBitmaps &bitmaps)
{
    // The file's window maps onto its frame until it says otherwise.
    player.setMapMode(U_MM_ANISOTROPIC);
    player.setWindowOrg(header.frame.topLeft());
    player.setWindowExt(header.frame.size());
    player.setViewportOrg(header.frame.topLeft());
    player.setViewportExt(header.frame.size());
    qint64 at = header.recordsAt;
    // play reads the sizes again and stops quietly at the end record or at a size that would leave
    // the file.
    while (at + 6 <= file.size()) {
        // The 32-bit word count is doubled in 64-bit arithmetic, so it cannot overflow.
        const qint64 size = qint64(qFromLittleEndian<quint32>(file.data() + at)) * 2;
        const quint16 function = qFromLittleEndian<quint16>(file.data() + at + 4);
        if (function == 0x0000 || size < 6 || size > file.size() - at)
            break;
        // A code without a rule gets null from recordRule and is skipped. The first error stops
        // playback at that record.
        if (Status played = playRecord(recordRule(function), file.sliced(at, size), at, player, bitmaps, damaged); !played)
            return played;
        at += size;
    }
    return {};
}

} // namespace orvane::wmf
