/*
 * Reads Enhanced Metafile files in two passes. walk() checks each record's framing (its size, a
 * header only at the start, an end record, a record count limit and libUEMF's per-type safety
 * check) and collects the header's bounds, frame and pixel density. play() then hands each record,
 * with its rule from kRules indexed by record type, to playRecord. Handlers read their fields
 * through a RecordReader, call spoil() when an array falls outside the record and check ok()
 * before calling the GdiPlayer. DIBs go through a DecodedBitmaps cache keyed by file offset, and
 * failures end up in the record's problem text.
 */
#include "render/playback/EmfFormat.h"

#include "platform/WindowsCharset.h"
#include "render/playback/DecodedBitmaps.h"
#include "render/playback/GdiPlayer.h"
#include "render/playback/PlayedRecord.h"

#include <uemf.h>
#include <uemf_endian.h>
#include <uemf_safe.h>

#include <array>
#include <cstddef>

namespace orvane::emf {

namespace {

// A file with more records than this is not a drawing anyone made.
constexpr qint64 kMaxRecords = 4'000'000;
// Region data beyond this many rectangles is refused.
constexpr quint32 kMaxRegionRects = 200'000;
constexpr quint32 kEmfPlusSignature = 0x2B464D45;   // "EMF+"
// The EMF+ header record's type, looked for inside comment records.
constexpr quint16 kEmfPlusHeader = 0x4001;

// The byte offset of a field in a libUEMF record struct. The struct starts at the record's type
// field, so this is also the offset within the record.
#define AT(type, field) static_cast<qint64>(offsetof(type, field))

// A RECTL: the left-top point at at, the right-bottom point at at + 8.
QRectF rectL(RecordReader &r, qint64 at)
{
    const QPointF topLeft = r.pointL(at), bottomRight = r.pointL(at + 8);
    return QRectF(topLeft, bottomRight);
}

QSizeF sizeL(RecordReader &r, qint64 at)
{
    return QSizeF(r.i32(at), r.i32(at + 4));
}

// Parameters start after the record's type and size; numbers are 32-bit.
struct Layout {
    // The simple records' parameters start right after the 8-byte type and size.
    static constexpr qint64 at = 8;
    static quint32 unsignedValue(RecordReader &r, qint64 at) { return r.u32(at); }
    static qint32 signedValue(RecordReader &r, qint64 at) { return r.i32(at); }
    static QPointF point(RecordReader &r, qint64 at) { return r.pointL(at); }
    static QRectF rect(RecordReader &r, qint64 at) { return rectL(r, at); }
};
using Simple = SimpleRecords<Layout>;

QPolygonF points(RecordReader &r, qint64 at, qint64 count, bool wide)
{
    // A POINTL holds two 32-bit coordinates (8 bytes), a POINTS two 16-bit ones (4 bytes).
    const int step = wide ? 8 : 4;
    // The check comes before reserve, so a count read from the file never sizes an allocation
    // beyond the record's bytes. A count up to 2^32 times 8 still fits in qint64.
    if (!r.fits(at, count * step)) {
        r.spoil();
        return {};
    }
    QPolygonF out;
    out.reserve(count);
    for (qint64 i = 0; i < count; ++i)
        out.append(wide ? r.pointL(at + i * step) : r.point16(at + i * step));
    return out;
}

// POLYBEZIER, POLYGON, POLYLINE, POLYBEZIERTO, POLYLINETO and their 16-bit forms share a layout.
QPolygonF polyPoints(PlayedRecord &rec, bool wide)
{
    // The 16-bit records keep the count and array at the same offsets as POLYLINE, so one layout
    // reads both.
    return points(rec.r, AT(U_EMRPOLYLINE, aptl), rec.r.u32(AT(U_EMRPOLYLINE, cptl)), wide);
}

template <void (GdiPlayer::*call)(const QPolygonF &), bool wide> void poly(PlayedRecord &rec)
{
    const QPolygonF p = polyPoints(rec, wide);
    if (rec.r.ok())
        (rec.player.*call)(p);
}

// POLYPOLYLINE and POLYPOLYGON: counts, then all points.
QVector<QPolygonF> polyPolyPoints(PlayedRecord &rec, bool wide)
{
    RecordReader &r = rec.r;
    const qint64 polys = r.u32(AT(U_EMRPOLYPOLYLINE, nPolys));
    const qint64 total = r.u32(AT(U_EMRPOLYPOLYLINE, cptl));
    // The counts array comes first, and the points follow it at countsAt + polys × 4.
    const qint64 countsAt = AT(U_EMRPOLYPOLYLINE, aPolyCounts);
    if (!r.fits(countsAt, polys * 4)) {
        r.spoil();
        return {};
    }
    const QPolygonF all = points(r, countsAt + polys * 4, total, wide);
    QVector<QPolygonF> out;
    qint64 used = 0;
    for (qint64 i = 0; i < polys && r.ok(); ++i) {
        const qint64 n = r.u32(countsAt + i * 4);
        // Each count must fit in what is left of the total: with total 5 and counts 3 and 3, the
        // second fails because 3 > 5 - 3. Counts that sum to less than the total leave the
        // trailing points unused.
        if (n > total - used) {
            r.spoil();
            break;
        }
        out.append(all.mid(used, n));
        used += n;
    }
    return out;
}

template <void (GdiPlayer::*call)(const QVector<QPolygonF> &), bool wide> void polyPoly(PlayedRecord &rec)
{
    const QVector<QPolygonF> p = polyPolyPoints(rec, wide);
    if (rec.r.ok())
        (rec.player.*call)(p);
}

template <bool wide> void polyDraw(PlayedRecord &rec)
{
    RecordReader &r = rec.r;
    const qint64 count = r.u32(AT(U_EMRPOLYDRAW, cptl));
    const qint64 at = AT(U_EMRPOLYDRAW, aptl);
    const QPolygonF p = points(r, at, count, wide);
    // One type byte per point follows the points.
    const QByteArrayView types = r.bytes(at + count * (wide ? 8 : 4), count);
    if (r.ok())
        rec.player.polyDraw(p, types);
}

template <void (GdiPlayer::*call)(qreal, qreal, qreal, qreal)> void scaleExt(PlayedRecord &rec)
{
    RecordReader &r = rec.r;
    // SCALEWINDOWEXTEX has the same layout, so both are read through the viewport record's
    // offsets.
    const qreal xNum = r.i32(AT(U_EMRSCALEVIEWPORTEXTEX, xNum)), xDenom = r.i32(AT(U_EMRSCALEVIEWPORTEXTEX, xDenom));
    const qreal yNum = r.i32(AT(U_EMRSCALEVIEWPORTEXTEX, yNum)), yDenom = r.i32(AT(U_EMRSCALEVIEWPORTEXTEX, yDenom));
    if (r.ok())
        (rec.player.*call)(xNum, xDenom, yNum, yDenom);
}

QTransform xform(RecordReader &r, qint64 at)
{
    // XFORM stores eM11, eM12, eM21, eM22, eDx and eDy in QTransform's argument order, so the
    // matrix needs no rearranging. Both transform records keep it at offset 8.
    return QTransform(r.f32(at), r.f32(at + 4), r.f32(at + 8), r.f32(at + 12), r.f32(at + 16), r.f32(at + 20));
}

void setWorldTransform(PlayedRecord &rec)
{
    const QTransform t = xform(rec.r, 8);
    if (rec.r.ok())
        rec.player.setWorldTransform(t);
}

void modifyWorldTransform(PlayedRecord &rec)
{
    const QTransform t = xform(rec.r, 8);
    const quint32 mode = rec.r.u32(AT(U_EMRMODIFYWORLDTRANSFORM, iMode));
    if (rec.r.ok())
        rec.player.modifyWorldTransform(t, mode);
}

void setPixel(PlayedRecord &rec)
{
    const QPointF at = rec.r.pointL(AT(U_EMRSETPIXELV, ptlPixel));
    const quint32 c = rec.r.u32(AT(U_EMRSETPIXELV, crColor));
    if (rec.r.ok())
        rec.player.setPixel(at, colourRef(c));
}

void roundRect(PlayedRecord &rec)
{
    const QRectF box = rectL(rec.r, AT(U_EMRROUNDRECT, rclBox));
    const QSizeF corner = sizeL(rec.r, AT(U_EMRROUNDRECT, szlCorner));
    if (rec.r.ok())
        rec.player.roundRect(box, corner);
}

template <GdiPlayer::ArcKind kind> void arc(PlayedRecord &rec)
{
    const QRectF box = rectL(rec.r, AT(U_EMRARC, rclBox));
    const QPointF start = rec.r.pointL(AT(U_EMRARC, ptlStart)), end = rec.r.pointL(AT(U_EMRARC, ptlEnd));
    if (rec.r.ok())
        rec.player.arc(box, start, end, kind);
}

void angleArc(PlayedRecord &rec)
{
    RecordReader &r = rec.r;
    const QPointF centre = r.pointL(AT(U_EMRANGLEARC, ptlCenter));
    const qreal radius = r.u32(AT(U_EMRANGLEARC, nRadius));
    const qreal start = r.f32(AT(U_EMRANGLEARC, eStartAngle)), sweep = r.f32(AT(U_EMRANGLEARC, eSweepAngle));
    if (r.ok())
        rec.player.angleArc(centre, radius, start, sweep);
}

// ---- objects ----

// Palettes and colour spaces hold a place in the object table and are never drawn with.
void placeholder(PlayedRecord &rec)
{
    // Palettes and colour spaces keep their object-table index first, at offset 8.
    const quint32 slot = rec.r.u32(8);
    if (rec.r.ok())
        rec.player.createObject(slot, GdiPlaceholder{});
}

void createPen(PlayedRecord &rec)
{
    RecordReader &r = rec.r;
    const quint32 slot = r.u32(AT(U_EMRCREATEPEN, ihPen));
    const qint64 at = AT(U_EMRCREATEPEN, lopn);
    const quint32 style = r.u32(at + AT(U_LOGPEN, lopnStyle));
    const qint32 width = r.i32(at + AT(U_LOGPEN, lopnWidth));
    const quint32 c = r.u32(at + AT(U_LOGPEN, lopnColor));
    if (!r.ok())
        return;
    // Only the style bits of lopnStyle go into the pen.
    rec.player.createObject(slot, GdiPen::fromLogPen(style & U_PS_STYLE_MASK, width, c));
}

void createBrush(PlayedRecord &rec)
{
    RecordReader &r = rec.r;
    const quint32 slot = r.u32(AT(U_EMRCREATEBRUSHINDIRECT, ihBrush));
    const qint64 at = AT(U_EMRCREATEBRUSHINDIRECT, lb);
    const quint32 style = r.u32(at + AT(U_LOGBRUSH, lbStyle));
    const quint32 c = r.u32(at + AT(U_LOGBRUSH, lbColor));
    const quint32 hatch = r.u32(at + AT(U_LOGBRUSH, lbHatch));
    if (!r.ok())
        return;
    rec.player.createObject(slot, GdiBrush::fromLogBrush(style, c, static_cast<int>(hatch)));
}

// The DIB a record carries at (offBmi, cbBmi, offBits, cbBits); null when there is none.
std::optional<QImage> dib(PlayedRecord &rec, quint32 offBmi, quint32 cbBmi, quint32 offBits, quint32 cbBits,
                          QByteArrayView *info = nullptr)
{
    // A record without a BITMAPINFO has no bitmap: the result is empty and problem stays unset,
    // which blit takes as a brush fill.
    if (cbBmi == 0)
        return std::nullopt;
    const QByteArrayView bmi = rec.r.bytes(offBmi, cbBmi);
    const QByteArrayView bits = rec.r.bytes(offBits, cbBits);
    if (!rec.r.ok())
        return std::nullopt;
    // The key is the info's position in the whole file, so replaying the same record reuses its
    // decoded image.
    Result<QImage> image = rec.bitmaps.dib(rec.offset + offBmi, bmi, bits);
    if (!image) {
        // A decoding or budget failure is reported through problem; the callers check it and skip
        // the record.
        rec.problem = image.error().message;
        return std::nullopt;
    }
    if (info)
        *info = bmi;
    return *image;
}

// CREATEMONOBRUSH is played here too, read with the CREATEDIBPATTERNBRUSHPT offsets, which it
// shares.
void createPatternBrush(PlayedRecord &rec)
{
    RecordReader &r = rec.r;
    const quint32 slot = r.u32(AT(U_EMRCREATEDIBPATTERNBRUSHPT, ihBrush));
    const auto picture = dib(rec, r.u32(AT(U_EMRCREATEDIBPATTERNBRUSHPT, offBmi)),
                             r.u32(AT(U_EMRCREATEDIBPATTERNBRUSHPT, cbBmi)),
                             r.u32(AT(U_EMRCREATEDIBPATTERNBRUSHPT, offBits)),
                             r.u32(AT(U_EMRCREATEDIBPATTERNBRUSHPT, cbBits)));
    if (!r.ok() || !rec.problem.isEmpty())
        return;
    // With no bitmap in the record the brush is still created, holding a null image.
    GdiBrush brush{GdiBrush::Kind::Pattern, Qt::black, 0, picture.value_or(QImage())};
    rec.player.createObject(slot, brush);
}

void extCreatePen(PlayedRecord &rec)
{
    RecordReader &r = rec.r;
    const quint32 slot = r.u32(AT(U_EMREXTCREATEPEN, ihPen));
    const qint64 at = AT(U_EMREXTCREATEPEN, elp);
    const quint32 style = r.u32(at + AT(U_EXTLOGPEN, elpPenStyle));
    const quint32 width = r.u32(at + AT(U_EXTLOGPEN, elpWidth));
    const quint32 brushStyle = r.u32(at + AT(U_EXTLOGPEN, elpBrushStyle));
    const quint32 c = r.u32(at + AT(U_EXTLOGPEN, elpColor));
    const qint64 entries = r.u32(at + AT(U_EXTLOGPEN, elpNumEntries));
    const qint64 entriesAt = at + AT(U_EXTLOGPEN, elpStyleEntry);
    // The style-entry array is bounds-checked whatever the style, although only user styles read
    // it.
    if (!r.fits(entriesAt, entries * 4))
        r.spoil();
    if (!r.ok())
        return;
    GdiPen pen;
    pen.style = style;
    // Any pen type other than geometric counts as cosmetic.
    pen.cosmetic = (style & U_PS_TYPE_MASK) != U_PS_GEOMETRIC;
    pen.width = width;
    pen.colour = colourRef(c);
    // A null brush makes the pen draw nothing: the style bits become PS_NULL, while the type,
    // end-cap and join bits are kept.
    if (brushStyle == U_BS_NULL)
        pen.style = (style & ~U_PS_STYLE_MASK) | U_PS_NULL;
    for (qint64 i = 0; i < entries && (style & U_PS_STYLE_MASK) == U_PS_USERSTYLE; ++i)
        pen.userDashes.append(r.u32(entriesAt + i * 4));
    rec.player.createObject(slot, pen);
}

void createFont(PlayedRecord &rec)
{
    RecordReader &r = rec.r;
    const quint32 slot = r.u32(AT(U_EMREXTCREATEFONTINDIRECTW, ihFont));
    const qint64 at = AT(U_EMREXTCREATEFONTINDIRECTW, elfw);
    LogFont font;
    font.height = r.i32(at + AT(U_LOGFONT, lfHeight));
    font.width = r.i32(at + AT(U_LOGFONT, lfWidth));
    font.escapement = r.i32(at + AT(U_LOGFONT, lfEscapement));
    font.weight = r.i32(at + AT(U_LOGFONT, lfWeight));
    font.italic = r.u8(at + AT(U_LOGFONT, lfItalic)) != 0;
    font.underline = r.u8(at + AT(U_LOGFONT, lfUnderline)) != 0;
    font.strikeout = r.u8(at + AT(U_LOGFONT, lfStrikeOut)) != 0;
    font.charSet = r.u8(at + AT(U_LOGFONT, lfCharSet));
    // LF_FACESIZE UTF-16 units, padded with NULs.
    const QByteArrayView face = r.bytes(at + AT(U_LOGFONT, lfFaceName), U_LF_FACESIZE * 2);
    if (!r.ok())
        return;
    QString name = QString::fromUtf16(reinterpret_cast<const char16_t *>(face.data()), U_LF_FACESIZE);
    // The name is cut at the first NUL; a name that fills every unit has no NUL and stays whole.
    name.truncate(name.indexOf(QChar(0)) < 0 ? name.size() : name.indexOf(QChar(0)));
    font.faceName = name;
    // Escapements beyond a full turn are the same turn.
    font.escapement %= 3600;
    rec.player.createObject(slot, GdiFont{font});
}

// ---- text ----

// The EMRTEXT at at: reference point, string, options, rectangle and advances.
void textAt(PlayedRecord &rec, qint64 at, bool wide)
{
    RecordReader &r = rec.r;
    GdiPlayer::Text text;
    text.reference = r.pointL(at + AT(U_EMRTEXT, ptlReference));
    const qint64 count = r.u32(at + AT(U_EMRTEXT, nChars));
    // offString and offDx count from the start of the record.
    const qint64 offString = r.u32(at + AT(U_EMRTEXT, offString));
    text.options = r.u32(at + AT(U_EMRTEXT, fOptions));
    // The optional rectangle comes right after the fixed EMRTEXT. offDx follows it, or takes its
    // place under ETO_NO_RECT.
    qint64 offDxAt = at + static_cast<qint64>(sizeof(U_EMRTEXT));
    if (!(text.options & U_ETO_NO_RECT)) {
        text.rect = rectL(r, offDxAt);
        offDxAt += 16;
    }
    const qint64 offDx = r.u32(offDxAt);
    const QByteArrayView string = r.bytes(offString, count * (wide ? 2 : 1));
    // With ETO_PDY each entry is an x,y pair, and only the x advances are read.
    const int dxStep = text.options & U_ETO_PDY ? 8 : 4;
    // offDx 0 means there are no advances; otherwise the whole array must lie inside the record.
    if (offDx != 0 && !r.fits(offDx, count * dxStep))
        r.spoil();
    if (!r.ok())
        return;
    QVector<qreal> dx;
    if (offDx != 0)
        for (qint64 i = 0; i < count; ++i)
            dx.append(r.i32(offDx + i * dxStep));
    if (text.options & U_ETO_GLYPH_INDEX) {
        // Glyph numbers of the writer's font mean nothing in ours: only the background.
        rec.player.text(GdiPlayer::Text{text.reference, {}, {}, text.options, text.rect});
        return;
    }
    if (wide) {
        text.text = QString::fromUtf16(reinterpret_cast<const char16_t *>(string.data()), count);
        text.advances = dx;
    } else {
        // Narrow text is decoded with the charset of the player's selected font, which gives the
        // text and the byte where each character starts.
        const CharsetText decoded = decodeCharset(rec.player.fontCharSet(), string);
        text.text = decoded.text;
        // Each character advances by the sum of its bytes' advances.
        if (!dx.isEmpty()) {
            // Example: characters starting at bytes 0 and 2 of a 3-byte string with advances 5, 5
            // and 6 get 10 and 6.
            for (qsizetype i = 0; i < decoded.byteOffsets.size(); ++i) {
                const int from = decoded.byteOffsets[i];
                const int to = i + 1 < decoded.byteOffsets.size() ? decoded.byteOffsets[i + 1] : int(count);
                qreal advance = 0;
                for (int b = from; b < to && b < dx.size(); ++b)
                    advance += dx[b];
                text.advances.append(from >= 0 ? advance : 0);
            }
        }
    }
    rec.player.text(text);
}

template <bool wide> void extTextOut(PlayedRecord &rec)
{
    // EXTTEXTOUTA and EXTTEXTOUTW share one layout; only the width of the string's characters
    // differs.
    textAt(rec, AT(U_EMREXTTEXTOUTA, emrtext), wide);
}

void smallTextOut(PlayedRecord &rec)
{
    RecordReader &r = rec.r;
    GdiPlayer::Text text;
    text.reference = r.pointL(AT(U_EMRSMALLTEXTOUT, Dest));
    const qint64 count = r.u32(AT(U_EMRSMALLTEXTOUT, cChars));
    text.options = r.u32(AT(U_EMRSMALLTEXTOUT, fuOptions));
    // This record has no offDx. The string follows the fixed part, after the rectangle when there
    // is one.
    qint64 at = static_cast<qint64>(sizeof(U_EMRSMALLTEXTOUT));
    if (!(text.options & U_ETO_NO_RECT)) {
        text.rect = rectL(r, at);
        at += 16;
    }
    const bool narrow = text.options & U_ETO_SMALL_CHARS;
    // Without SMALL_CHARS each character takes two bytes.
    const QByteArrayView string = r.bytes(at, count * (narrow ? 1 : 2));
    // Glyph-index text is dropped entirely here, whereas textAt still passes on its reference,
    // options and rectangle.
    if (!r.ok() || (text.options & U_ETO_GLYPH_INDEX))
        return;
    if (narrow) {
        // Each byte becomes the code point of the same value.
        for (char c : string)
            text.text.append(QChar(static_cast<uchar>(c)));
    } else {
        text.text = QString::fromUtf16(reinterpret_cast<const char16_t *>(string.data()), count);
    }
    rec.player.text(text);
}

// ---- regions ----

// RGNDATA at at, cb bytes: its rectangles as an area in device units.
std::optional<QPainterPath> region(PlayedRecord &rec, qint64 at, qint64 cb)
{
    RecordReader &r = rec.r;
    // No region data gives an empty result while the reader stays ok; selectClipRegion passes that
    // on to the player as no area.
    if (cb == 0)
        return std::nullopt;
    const qint64 rectsAt = at + static_cast<qint64>(sizeof(U_RGNDATAHEADER));
    const qint64 count = r.u32(at + AT(U_RGNDATAHEADER, nCount));
    // The rectangle count is capped, the whole RGNDATA must lie in the record, and cb must hold
    // count 16-byte rectangles after the header.
    if (count > kMaxRegionRects || !r.fits(at, cb) || count * 16 > cb - qint64(sizeof(U_RGNDATAHEADER)) ||
        !r.fits(rectsAt, count * 16)) {
        r.spoil();
        return std::nullopt;
    }
    QPainterPath area;
    // Winding fill makes overlapping rectangles add up rather than cancel.
    area.setFillRule(Qt::WindingFill);
    for (qint64 i = 0; i < count; ++i)
        area.addRect(rectL(r, rectsAt + i * 16).normalized());
    return area;
}

void fillRegion(PlayedRecord &rec)
{
    RecordReader &r = rec.r;
    const quint32 brush = r.u32(AT(U_EMRFILLRGN, ihBrush));
    const auto area = region(rec, AT(U_EMRFILLRGN, RgnData), r.u32(AT(U_EMRFILLRGN, cbRgnData)));
    if (!r.ok() || !area)
        return;
    // A brush slot that brushAt cannot resolve draws nothing.
    if (const GdiBrush *b = rec.player.brushAt(brush))
        rec.player.fillRegion(*area, false, *b);
}

void paintRegion(PlayedRecord &rec)
{
    // PAINTRGN is read with the INVERTRGN layout, which it shares.
    const auto area = region(rec, AT(U_EMRINVERTRGN, RgnData), rec.r.u32(AT(U_EMRINVERTRGN, cbRgnData)));
    if (rec.r.ok() && area)
        rec.player.paintRegion(*area, false);
}

void selectClipRegion(PlayedRecord &rec)
{
    RecordReader &r = rec.r;
    const quint32 mode = r.u32(AT(U_EMREXTSELECTCLIPRGN, iMode));
    const auto area = region(rec, AT(U_EMREXTSELECTCLIPRGN, RgnData), r.u32(AT(U_EMREXTSELECTCLIPRGN, cbRgnData)));
    if (r.ok())
        rec.player.selectClipRegion(area, false, mode);
}

// ---- pictures ----

QImage inverted(QImage picture)
{
    picture.invertPixels();
    return picture;
}

// BITBLT and STRETCHBLT: a blit without a bitmap fills with the brush.
template <bool stretch> void blit(PlayedRecord &rec)
{
    RecordReader &r = rec.r;
    const QPointF dest = r.pointL(AT(U_EMRSTRETCHBLT, Dest));
    const QSizeF destSize = sizeL(r, AT(U_EMRSTRETCHBLT, cDest));
    const quint32 rop = r.u32(AT(U_EMRSTRETCHBLT, dwRop));
    const QPointF src = r.pointL(AT(U_EMRSTRETCHBLT, Src));
    // A BITBLT record is a STRETCHBLT record without the trailing source size, so the bitmap
    // offsets line up and the source takes the destination's size.
    const QSizeF srcSize = stretch ? sizeL(r, AT(U_EMRSTRETCHBLT, cSrc)) : destSize;
    const auto picture = dib(rec, r.u32(AT(U_EMRSTRETCHBLT, offBmiSrc)), r.u32(AT(U_EMRSTRETCHBLT, cbBmiSrc)),
                             r.u32(AT(U_EMRSTRETCHBLT, offBitsSrc)), r.u32(AT(U_EMRSTRETCHBLT, cbBitsSrc)));
    if (!r.ok() || !rec.problem.isEmpty())
        return;
    const QRectF target(dest, destSize);
    // Without a bitmap the raster operation is applied with the brush alone.
    if (!picture) {
        rec.player.patternBlit(target, rop);
        return;
    }
    // NOTSRCCOPY is carried out by inverting the bitmap before drawing; the operation itself goes
    // through blitOpOf.
    const QImage shown = rop == U_NOTSRCCOPY ? inverted(*picture) : *picture;
    rec.player.image(target, shown, QRectF(src, srcSize), blitOpOf(rop));
}

void stretchDibits(PlayedRecord &rec)
{
    RecordReader &r = rec.r;
    const QPointF dest = r.pointL(AT(U_EMRSTRETCHDIBITS, Dest));
    const QSizeF destSize = sizeL(r, AT(U_EMRSTRETCHDIBITS, cDest));
    const QPointF src = r.pointL(AT(U_EMRSTRETCHDIBITS, Src));
    const QSizeF srcSize = sizeL(r, AT(U_EMRSTRETCHDIBITS, cSrc));
    const quint32 rop = r.u32(AT(U_EMRSTRETCHDIBITS, dwRop));
    QByteArrayView info;
    const auto picture = dib(rec, r.u32(AT(U_EMRSTRETCHDIBITS, offBmiSrc)), r.u32(AT(U_EMRSTRETCHDIBITS, cbBmiSrc)),
                             r.u32(AT(U_EMRSTRETCHDIBITS, offBitsSrc)), r.u32(AT(U_EMRSTRETCHDIBITS, cbBitsSrc)),
                             &info);
    if (!r.ok() || !rec.problem.isEmpty() || !picture)
        return;
    const QImage shown = rop == U_NOTSRCCOPY ? inverted(*picture) : *picture;
    // For a bottom-up DIB, the source y counted from the bottom is turned into a row counted from
    // the top.
    rec.player.image(QRectF(dest, destSize), shown, dibSourceRect(*picture, info, src, srcSize), blitOpOf(rop));
}

void setDibitsToDevice(PlayedRecord &rec)
{
    RecordReader &r = rec.r;
    const QPointF dest = r.pointL(AT(U_EMRSETDIBITSTODEVICE, Dest));
    const QPointF src = r.pointL(AT(U_EMRSETDIBITSTODEVICE, Src));
    const QSizeF srcSize = sizeL(r, AT(U_EMRSETDIBITSTODEVICE, cSrc));
    QByteArrayView info;
    const auto picture =
        dib(rec, r.u32(AT(U_EMRSETDIBITSTODEVICE, offBmiSrc)), r.u32(AT(U_EMRSETDIBITSTODEVICE, cbBmiSrc)),
            r.u32(AT(U_EMRSETDIBITSTODEVICE, offBitsSrc)), r.u32(AT(U_EMRSETDIBITSTODEVICE, cbBitsSrc)), &info);
    if (!r.ok() || !rec.problem.isEmpty() || !picture)
        return;
    // This record has no destination size, so the image is drawn at the source size.
    rec.player.image(QRectF(dest, srcSize), *picture, dibSourceRect(*picture, info, src, srcSize), BlitOp::Copy);
}

// ALPHABLEND: the constant alpha, and the bitmap's own alpha when it has one.
void alphaBlend(PlayedRecord &rec)
{
    RecordReader &r = rec.r;
    const QPointF dest = r.pointL(AT(U_EMRALPHABLEND, Dest));
    const QSizeF destSize = sizeL(r, AT(U_EMRALPHABLEND, cDest));
    const qint64 blend = AT(U_EMRALPHABLEND, Blend);
    // The constant alpha runs from 0 to 255 and is divided by 255 when drawn, so 128 gives about
    // 0.5.
    const quint8 constantAlpha = r.u8(blend + AT(U_BLEND, Global));
    const bool pixelAlpha = r.u8(blend + AT(U_BLEND, Op)) == U_AC_SRC_ALPHA;
    const QPointF src = r.pointL(AT(U_EMRALPHABLEND, Src));
    const QSizeF srcSize = sizeL(r, AT(U_EMRALPHABLEND, cSrc));
    const quint32 offBmi = r.u32(AT(U_EMRALPHABLEND, offBmiSrc)), cbBmi = r.u32(AT(U_EMRALPHABLEND, cbBmiSrc));
    const quint32 offBits = r.u32(AT(U_EMRALPHABLEND, offBitsSrc)), cbBits = r.u32(AT(U_EMRALPHABLEND, cbBitsSrc));
    auto picture = dib(rec, offBmi, cbBmi, offBits, cbBits);
    if (!r.ok() || !rec.problem.isEmpty() || !picture)
        return;
    QImage shown = *picture;
    // Only a 32-bit bitmap whose bits hold a whole image is re-read. Otherwise the decoded image
    // is drawn, and only the constant alpha applies.
    if (pixelAlpha && picture->depth() == 32 && qint64(cbBits) >= qint64(picture->sizeInBytes())) {
        // 32-bit rows with premultiplied alpha, bottom-up unless the height says otherwise.
        QByteArrayView info = r.bytes(offBmi, cbBmi);
        const QByteArrayView bits = r.bytes(offBits, cbBits);
        // This QImage wraps the record's bytes without copying them. mirrored() and copy() each
        // make an image of their own, which outlives the record.
        QImage alpha(reinterpret_cast<const uchar *>(bits.data()), picture->width(), picture->height(),
                     qsizetype(picture->width()) * 4, QImage::Format_ARGB32_Premultiplied);
        shown = dibIsBottomUp(info) ? alpha.mirrored(false, true) : alpha.copy();
    }
    rec.player.image(QRectF(dest, destSize), shown, QRectF(src, srcSize), BlitOp::Copy, constantAlpha / 255.0);
}

void transparentBlt(PlayedRecord &rec)
{
    RecordReader &r = rec.r;
    const QPointF dest = r.pointL(AT(U_EMRTRANSPARENTBLT, Dest));
    const QSizeF destSize = sizeL(r, AT(U_EMRTRANSPARENTBLT, cDest));
    const QColor key = colourRef(r.u32(AT(U_EMRTRANSPARENTBLT, TColor)));
    const QPointF src = r.pointL(AT(U_EMRTRANSPARENTBLT, Src));
    const QSizeF srcSize = sizeL(r, AT(U_EMRTRANSPARENTBLT, cSrc));
    const auto picture =
        dib(rec, r.u32(AT(U_EMRTRANSPARENTBLT, offBmiSrc)), r.u32(AT(U_EMRTRANSPARENTBLT, cbBmiSrc)),
            r.u32(AT(U_EMRTRANSPARENTBLT, offBitsSrc)), r.u32(AT(U_EMRTRANSPARENTBLT, cbBitsSrc)));
    if (!r.ok() || !rec.problem.isEmpty() || !picture)
        return;
    QImage keyed = picture->convertToFormat(QImage::Format_ARGB32);
    const QRgb transparent = key.rgb();
    for (int y = 0; y < keyed.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(keyed.scanLine(y));
        for (int x = 0; x < keyed.width(); ++x)
            if ((row[x] | 0xFF000000) == transparent)
                row[x] = 0;
    }
    rec.player.image(QRectF(dest, destSize), keyed, QRectF(src, srcSize), BlitOp::Copy);
}

// GRADIENTFILL: rectangles get their gradient; triangles take their corners' mean colour.
void gradientFill(PlayedRecord &rec)
{
    RecordReader &r = rec.r;
    const qint64 vertices = r.u32(AT(U_EMRGRADIENTFILL, nTriVert));
    const qint64 objects = r.u32(AT(U_EMRGRADIENTFILL, nGradObj));
    const quint32 mode = r.u32(AT(U_EMRGRADIENTFILL, ulMode));
    const qint64 vertexAt = static_cast<qint64>(sizeof(U_EMRGRADIENTFILL));
    // A TRIVERTEX is 16 bytes: x and y, then four 16-bit channels. The objects follow all the
    // vertices.
    const qint64 objectAt = vertexAt + vertices * 16;
    const bool triangles = mode == U_GRADIENT_FILL_TRIANGLE;
    if (!r.fits(vertexAt, vertices * 16) || !r.fits(objectAt, objects * (triangles ? 12 : 8)))
        r.spoil();
    if (!r.ok())
        return;
    auto vertex = [&](qint64 i) { return r.pointL(vertexAt + i * 16); };
    auto shade = [&](qint64 i) {
        const qint64 at = vertexAt + i * 16 + 8;
        // Each 16-bit channel keeps its high byte, so 0xFF00 gives 255. The fourth (alpha) channel
        // is not read.
        return QColor(r.u16(at) >> 8, r.u16(at + 2) >> 8, r.u16(at + 4) >> 8);
    };
    for (qint64 i = 0; i < objects; ++i) {
        const qint64 at = objectAt + i * (triangles ? 12 : 8);
        const qint64 a = r.u32(at), b = r.u32(at + 4);
        // Rectangles have no third index; 0 passes the check whenever there is at least one
        // vertex.
        const qint64 c = triangles ? r.u32(at + 8) : 0;
        // An index past the vertices stops the record, and objects already drawn stay drawn.
        if (a >= vertices || b >= vertices || c >= vertices) {
            r.spoil();
            return;
        }
        if (triangles) {
            const QColor ca = shade(a), cb = shade(b), cc = shade(c);
            rec.player.gradientTriangle(QPolygonF{vertex(a), vertex(b), vertex(c)},
                                        QColor((ca.red() + cb.red() + cc.red()) / 3,
                                               (ca.green() + cb.green() + cc.green()) / 3,
                                               (ca.blue() + cb.blue() + cc.blue()) / 3));
        } else {
            rec.player.gradientRect(QRectF(vertex(a), vertex(b)), shade(a), shade(b),
                                    mode == U_GRADIENT_FILL_RECT_V);
        }
    }
}

// ---- the table ----

constexpr const char *kPalette = "palettes: every target has true colour";
constexpr const char *kColourManagement = "colour management: colours are drawn as given";
constexpr const char *kPrinter = "printer and driver escapes: no drawing";

using P = GdiPlayer;

// The table is indexed by record type, so each entry's position must equal its EMR number;
// inserting or removing an entry moves every later handler onto the wrong type. An entry without a
// handler carries the reason the record is not drawn.
const std::array<RecordRule, U_EMR_MAX + 1> kRules = {{
    {"INVALID", nullptr, "no record has type 0"},
    {"HEADER", nullptr, "read by the walk: size, frame and device"},
    {"POLYBEZIER", poly<&P::polyBezier, true>, nullptr},
    {"POLYGON", poly<&P::polygon, true>, nullptr},
    {"POLYLINE", poly<&P::polyline, true>, nullptr},
    {"POLYBEZIERTO", poly<&P::polyBezierTo, true>, nullptr},
    {"POLYLINETO", poly<&P::polylineTo, true>, nullptr},
    {"POLYPOLYLINE", polyPoly<&P::polyPolyline, true>, nullptr},
    {"POLYPOLYGON", polyPoly<&P::polyPolygon, true>, nullptr},
    {"SETWINDOWEXTEX", Simple::extent<&P::setWindowExt>, nullptr},
    {"SETWINDOWORGEX", Simple::point<&P::setWindowOrg>, nullptr},
    {"SETVIEWPORTEXTEX", Simple::extent<&P::setViewportExt>, nullptr},
    {"SETVIEWPORTORGEX", Simple::point<&P::setViewportOrg>, nullptr},
    {"SETBRUSHORGEX", nullptr, "brush origins: patterns are aligned to the target"},
    {"EOF", nullptr, "ends the walk"},
    {"SETPIXELV", setPixel, nullptr},
    {"SETMAPPERFLAGS", nullptr, "font mapper hints: faces are resolved by name"},
    {"SETMAPMODE", Simple::value<&P::setMapMode>, nullptr},
    {"SETBKMODE", Simple::value<&P::setBkMode>, nullptr},
    {"SETPOLYFILLMODE", Simple::value<&P::setPolyFillMode>, nullptr},
    {"SETROP2", nullptr, "pen mixing modes: pens are drawn in their colour"},
    {"SETSTRETCHBLTMODE", nullptr, "stretching takes the nearest pixel, as GDI's default mode does"},
    {"SETTEXTALIGN", Simple::value<&P::setTextAlign>, nullptr},
    {"SETCOLORADJUSTMENT", nullptr, kColourManagement},
    {"SETTEXTCOLOR", Simple::colour<&P::setTextColour>, nullptr},
    {"SETBKCOLOR", Simple::colour<&P::setBkColour>, nullptr},
    {"OFFSETCLIPRGN", Simple::point<&P::offsetClip>, nullptr},
    {"MOVETOEX", Simple::point<&P::moveTo>, nullptr},
    {"SETMETARGN", Simple::bare<&P::setMetaRegion>, nullptr},
    {"EXCLUDECLIPRECT", Simple::rect<&P::excludeClipRect>, nullptr},
    {"INTERSECTCLIPRECT", Simple::rect<&P::intersectClipRect>, nullptr},
    {"SCALEVIEWPORTEXTEX", scaleExt<&P::scaleViewportExt>, nullptr},
    {"SCALEWINDOWEXTEX", scaleExt<&P::scaleWindowExt>, nullptr},
    {"SAVEDC", Simple::bare<&P::saveDC>, nullptr},
    {"RESTOREDC", Simple::value<&P::restoreDC>, nullptr},
    {"SETWORLDTRANSFORM", setWorldTransform, nullptr},
    {"MODIFYWORLDTRANSFORM", modifyWorldTransform, nullptr},
    {"SELECTOBJECT", Simple::value<&P::selectObject>, nullptr},
    {"CREATEPEN", createPen, nullptr},
    {"CREATEBRUSHINDIRECT", createBrush, nullptr},
    {"DELETEOBJECT", Simple::value<&P::deleteObject>, nullptr},
    {"ANGLEARC", angleArc, nullptr},
    {"ELLIPSE", Simple::rect<&P::ellipse>, nullptr},
    {"RECTANGLE", Simple::rect<&P::rectangle>, nullptr},
    {"ROUNDRECT", roundRect, nullptr},
    {"ARC", arc<P::ArcKind::Arc>, nullptr},
    {"CHORD", arc<P::ArcKind::Chord>, nullptr},
    {"PIE", arc<P::ArcKind::Pie>, nullptr},
    {"SELECTPALETTE", nullptr, kPalette},
    {"CREATEPALETTE", placeholder, nullptr},
    {"SETPALETTEENTRIES", nullptr, kPalette},
    {"RESIZEPALETTE", nullptr, kPalette},
    {"REALIZEPALETTE", nullptr, kPalette},
    {"EXTFLOODFILL", nullptr, "flood fills read back the target, which a replay cannot"},
    {"LINETO", Simple::point<&P::lineTo>, nullptr},
    {"ARCTO", arc<P::ArcKind::ArcTo>, nullptr},
    {"POLYDRAW", polyDraw<true>, nullptr},
    {"SETARCDIRECTION", Simple::value<&P::setArcDirection>, nullptr},
    {"SETMITERLIMIT", nullptr, "miter limits: joins keep Qt's limit"},
    {"BEGINPATH", Simple::bare<&P::beginPath>, nullptr},
    {"ENDPATH", Simple::bare<&P::endPath>, nullptr},
    {"CLOSEFIGURE", Simple::bare<&P::closeFigure>, nullptr},
    {"FILLPATH", Simple::bare<&P::fillPath>, nullptr},
    {"STROKEANDFILLPATH", Simple::bare<&P::strokeAndFillPath>, nullptr},
    {"STROKEPATH", Simple::bare<&P::strokePath>, nullptr},
    {"FLATTENPATH", nullptr, "curves are drawn as curves, flat or not"},
    {"WIDENPATH", Simple::bare<&P::widenPath>, nullptr},
    {"SELECTCLIPPATH", Simple::value<&P::selectClipPath>, nullptr},
    {"ABORTPATH", Simple::bare<&P::abortPath>, nullptr},
    {"UNDEF69", nullptr, "reserved"},
    {"COMMENT", nullptr, "comments (EMF+ included): the GDI records carry the drawing"},
    {"FILLRGN", fillRegion, nullptr},
    {"FRAMERGN", nullptr, "region frames: written by no drawing program we read"},
    {"INVERTRGN", nullptr, "inversions read back the target"},
    {"PAINTRGN", paintRegion, nullptr},
    {"EXTSELECTCLIPRGN", selectClipRegion, nullptr},
    {"BITBLT", blit<false>, nullptr},
    {"STRETCHBLT", blit<true>, nullptr},
    {"MASKBLT", nullptr, "masked blits: written by no drawing program we read"},
    {"PLGBLT", nullptr, "parallelogram blits: written by no drawing program we read"},
    {"SETDIBITSTODEVICE", setDibitsToDevice, nullptr},
    {"STRETCHDIBITS", stretchDibits, nullptr},
    {"EXTCREATEFONTINDIRECTW", createFont, nullptr},
    {"EXTTEXTOUTA", extTextOut<false>, nullptr},
    {"EXTTEXTOUTW", extTextOut<true>, nullptr},
    {"POLYBEZIER16", poly<&P::polyBezier, false>, nullptr},
    {"POLYGON16", poly<&P::polygon, false>, nullptr},
    {"POLYLINE16", poly<&P::polyline, false>, nullptr},
    {"POLYBEZIERTO16", poly<&P::polyBezierTo, false>, nullptr},
    {"POLYLINETO16", poly<&P::polylineTo, false>, nullptr},
    {"POLYPOLYLINE16", polyPoly<&P::polyPolyline, false>, nullptr},
    {"POLYPOLYGON16", polyPoly<&P::polyPolygon, false>, nullptr},
    {"POLYDRAW16", polyDraw<false>, nullptr},
    {"CREATEMONOBRUSH", createPatternBrush, nullptr},
    {"CREATEDIBPATTERNBRUSHPT", createPatternBrush, nullptr},
    {"EXTCREATEPEN", extCreatePen, nullptr},
    {"POLYTEXTOUTA", nullptr, "obsolete: no current program writes it"},
    {"POLYTEXTOUTW", nullptr, "obsolete: no current program writes it"},
    {"SETICMMODE", nullptr, kColourManagement},
    {"CREATECOLORSPACE", placeholder, nullptr},
    {"SETCOLORSPACE", nullptr, kColourManagement},
    {"DELETECOLORSPACE", Simple::value<&P::deleteObject>, nullptr},
    {"GLSRECORD", nullptr, "OpenGL records: no drawing of ours"},
    {"GLSBOUNDEDRECORD", nullptr, "OpenGL records: no drawing of ours"},
    {"PIXELFORMAT", nullptr, "OpenGL pixel formats: no drawing of ours"},
    {"DRAWESCAPE", nullptr, kPrinter},
    {"EXTESCAPE", nullptr, kPrinter},
    {"UNDEF107", nullptr, "reserved"},
    {"SMALLTEXTOUT", smallTextOut, nullptr},
    {"FORCEUFIMAPPING", nullptr, "font mapper hints: faces are resolved by name"},
    {"NAMEDESCAPE", nullptr, kPrinter},
    {"COLORCORRECTPALETTE", nullptr, kPalette},
    {"SETICMPROFILEA", nullptr, kColourManagement},
    {"SETICMPROFILEW", nullptr, kColourManagement},
    {"ALPHABLEND", alphaBlend, nullptr},
    {"SETLAYOUT", nullptr, "right-to-left mirroring: not used in the drawings we read"},
    {"TRANSPARENTBLT", transparentBlt, nullptr},
    {"UNDEF117", nullptr, "reserved"},
    {"GRADIENTFILL", gradientFill, nullptr},
    {"SETLINKEDUFIS", nullptr, "font mapper hints: faces are resolved by name"},
    {"SETTEXTJUSTIFICATION", nullptr, "justification is carried by the advances"},
    {"COLORMATCHTOTARGETW", nullptr, kColourManagement},
    {"CREATECOLORSPACEW", placeholder, nullptr},
}};

#undef AT

Error damaged(qint64 offset, const QString &why)
{
    // Reports the offset of the record in the file and the check that failed.
    return Error::failed(QStringLiteral("EMF のデータが壊れています (位置 %1: %2)").arg(offset).arg(why));
}

// An EMF+ header inside a comment: whether the file also carries its GDI drawing.
std::optional<bool> emfPlusDual(RecordReader &comment)
{
    // An EMF+ header needs 28 bytes: the comment's type, size and data size, the EMF+ identifier
    // at 12, the EMF+ record type at 16 and its flags at 18.
    if (comment.size() < 28 || comment.u32(12) != kEmfPlusSignature || comment.u16(16) != kEmfPlusHeader)
        return std::nullopt;
    // Flag bit 0 set means the file also carries a GDI drawing; clear means EMF+ only.
    return (comment.u16(18) & 0x0001) != 0;
}

} // namespace

const RecordRule *recordRule(quint32 type)
{
    // Types outside the table give no rule, and play passes that on to playRecord.
    return type >= U_EMR_MIN && type <= U_EMR_MAX ? &kRules[type] : nullptr;
}

Result<Header> walk(QByteArrayView file)
{
    const char *const begin = file.data();
    const char *const end = begin + file.size();
    Header header;
    qint64 at = 0, records = 0;
    bool ended = false;
    while (at < file.size() && !ended) {
        uint32_t size = 0, type = 0;
        const char *record = begin + at;
        // libUEMF checks the size against the end of the buffer. The size must also cover the
        // 8-byte type and size and be a multiple of 4.
        if (!U_emf_record_sizeok(record, end, &size, &type, 1) || size < 8 || size % 4)
            return damaged(at, QStringLiteral("record size"));
        // The header must be the first record, and only the first.
        if ((at == 0) != (type == U_EMR_HEADER))
            return damaged(at, at == 0 ? QStringLiteral("no header") : QStringLiteral("second header"));
        if (++records > kMaxRecords)
            return damaged(at, QStringLiteral("too many records"));
        // Record types without a rule skip libUEMF's per-type check.
        if (recordRule(type) && !U_emf_record_safe(record))
            return damaged(at, QString::fromLatin1(recordRule(type)->name));
        RecordReader r(QByteArrayView(record, size));
        if (type == U_EMR_HEADER) {
            // rclBounds sits at 8 and rclFrame at 24.
            header.bounds = rectL(r, 8);
            header.frame = rectL(r, 24);
            header.handles = r.u16(offsetof(U_EMRHEADER, nHandles));
            const QSizeF device(r.i32(offsetof(U_EMRHEADER, szlDevice)), r.i32(offsetof(U_EMRHEADER, szlDevice) + 4));
            QSizeF mm(r.i32(offsetof(U_EMRHEADER, szlMillimeters)), r.i32(offsetof(U_EMRHEADER, szlMillimeters) + 4));
            // The micrometre extension, when present, is the more exact size.
            if (size >= sizeof(U_EMRHEADER)) {
                const QSizeF um(r.i32(offsetof(U_EMRHEADER, szlMicrometers)),
                                r.i32(offsetof(U_EMRHEADER, szlMicrometers) + 4));
                if (um.width() > 0 && um.height() > 0)
                    mm = um / 1000.0;
            }
            // Pixels per millimetre of the reference device: 1920 by 1080 over 508 by 286 mm gives
            // about 3.78 each way. Without usable sizes, 96 pixels per inch is assumed, 96 / 25.4
            // ≈ 3.78.
            if (device.width() > 0 && device.height() > 0 && mm.width() > 0 && mm.height() > 0)
                header.pixelsPerMm = QSizeF(device.width() / mm.width(), device.height() / mm.height());
            else
                header.pixelsPerMm = QSizeF(96 / 25.4, 96 / 25.4);
            header.headerBytes = size;
        } else if (type == U_EMR_COMMENT) {
            // A file whose EMF+ header says it is EMF+ only is refused, since only its GDI records
            // are played.
            if (const std::optional<bool> dual = emfPlusDual(r); dual && !*dual)
                return Error::failed(QStringLiteral("EMF+ だけで描かれた図で、GDI の描画がありません"));
        }
        // Records after EOF are never read.
        ended = type == U_EMR_EOF;
        at += size;
    }
    if (!ended)
        return damaged(at, QStringLiteral("no end record"));
    return header;
}

Status play(QByteArrayView file, GdiPlayer &player, DecodedBitmaps &bitmaps)
{
    qint64 at = 0;
    // Only the raw type and size are checked here. The replay stops quietly at EOF, at a size
    // below 8 or at a record that runs past the end; the walk's fuller checks are not repeated.
    while (at + 8 <= file.size()) {
        const quint32 type = qFromLittleEndian<quint32>(file.data() + at);
        const quint32 size = qFromLittleEndian<quint32>(file.data() + at + 4);
        if (type == U_EMR_EOF || size < 8 || size > file.size() - at)
            break;
        // Each record is played from its own slice, with its offset in the file and damaged for
        // building errors. The first record that fails stops the replay.
        if (Status played = playRecord(recordRule(type), file.sliced(at, size), at, player, bitmaps, damaged); !played)
            return played;
        at += size;
    }
    return {};
}

} // namespace orvane::emf
