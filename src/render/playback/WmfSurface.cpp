/*
 * Turns drawing calls into a placeable Windows metafile held in memory. The MetafileSurface base
 * calls the write overrides, and each one builds libUEMF records; append copies each record into
 * m_records and frees it. Object slots are numbered the way GDI numbers them, so the indices in
 * select and delete records match what a reader computes. replace swaps the pen, brush and font so
 * that no object is deleted while it is selected. Any record that cannot be built sets m_failed,
 * and finish then returns an empty array; otherwise finish puts the two headers in front of the
 * records.
 */
#include "render/playback/WmfSurface.h"

#include "platform/WindowsCharset.h"

#include <QtEndian>

#include <uwmf.h>

#include <algorithm>
#include <cstdlib>

namespace orvane {
namespace {

constexpr quint32 kPlaceableKey = 0x9AC6CDD7;
constexpr int kMaxUnit = 32767;
// Room around the frame for drawing that runs past it.
constexpr int kHeadroom = 2;

// Picks the most units per pixel that keep the frame, with its headroom, inside 16-bit
// coordinates. For an 800×600 frame this is 32767 / 1600 = 20, which gives 1920 units per inch.
// For a 20000-pixel side the division gives 0 and the clamp raises it to 1; the constructor then
// marks that frame as failed.
int unitsPerPixelFor(QSize frame)
{
    // The placeable header's units per inch (96 times this) must fit 16 bits too.
    const int side = std::max({frame.width(), frame.height(), 1});
    // The upper bound 65535 / 96 = 682 keeps 96 × units within the quint16 that finish writes.
    return std::clamp(kMaxUnit / (side * kHeadroom), 1, 65535 / 96);
}

U_COLORREF colorRef(const QColor &c)
{
    return colorref3_set(static_cast<uint8_t>(c.red()), static_cast<uint8_t>(c.green()),
                         static_cast<uint8_t>(c.blue()));
}

U_POINT16 point16(QPoint p)
{
    return U_POINT16{static_cast<int16_t>(p.x()), static_cast<int16_t>(p.y())};
}

std::vector<U_POINT16> points16(const QPolygon &polygon)
{
    std::vector<U_POINT16> out;
    out.reserve(polygon.size());
    for (const QPoint &p : polygon)
        out.push_back(point16(p));
    return out;
}

// A record starts with its size in 16-bit words as a little-endian quint32, so doubling it gives
// the bytes to copy.
quint32 recordBytes(const char *record)
{
    return qFromLittleEndian<quint32>(record) * 2;
}

// A bottom-up 24-bit DIB of the picture.
struct Dib {
    std::vector<char> info;
    std::vector<char> bits;
};

// Qt's RGB888 rows run top-down in R,G,B order. The DIB wants its rows bottom-up, each padded to a
// multiple of 4 bytes, in B,G,R order.
Dib dibOf(const QImage &picture)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    const int w = rgb.width(), h = rgb.height();
    // The stride is rounded up to 4 bytes: a 5-pixel row has 15 bytes of colour and takes 16.
    const int stride = (w * 3 + 3) & ~3;
    Dib dib;
    dib.bits.assign(static_cast<size_t>(stride) * h, 0);
    for (int y = 0; y < h; ++y) {
        const uchar *row = rgb.constScanLine(h - 1 - y);
        char *out = dib.bits.data() + static_cast<size_t>(y) * stride;
        for (size_t at = 0; at < static_cast<size_t>(w) * 3; at += 3) {
            out[at] = static_cast<char>(row[at + 2]);
            out[at + 1] = static_cast<char>(row[at + 1]);
            out[at + 2] = static_cast<char>(row[at]);
        }
    }
    const U_BITMAPINFOHEADER header =
        bitmapinfoheader_set(w, h, 1, 24, U_BI_RGB, static_cast<uint32_t>(dib.bits.size()), 0, 0, 0, 0);
    dib.info.assign(reinterpret_cast<const char *>(&header), reinterpret_cast<const char *>(&header) + sizeof header);
    return dib;
}

} // namespace

// The null pen and brush are created first, into an empty slot table, so they take slots 0 and 1.
// Both are selected before any drawing takes place.
WmfSurface::WmfSurface(QSize frame) : MetafileSurface(frame, unitsPerPixelFor(frame), kMaxUnit)
{
    const int u = unitsPerPixel();
    // The box is 16-bit too: a larger frame cannot be written.
    m_failed = std::max(frame.width(), frame.height()) * u > kMaxUnit;
    // The mapping mode goes before the window's extent: some readers need that order.
    append(U_WMRSETMAPMODE_set(U_MM_ANISOTROPIC));
    append(U_WMRSETWINDOWORG_set(U_POINT16{0, 0}));
    // The window extent is the frame in metafile units, for example 16000×12000 for 800×600 at 20
    // units per pixel.
    append(U_WMRSETWINDOWEXT_set(point16(QPoint(frame.width() * u, frame.height() * u))));
    append(U_WMRSETBKMODE_set(U_TRANSPARENT));
    append(U_WMRSETTEXTALIGN_set(U_TA_TOP | U_TA_LEFT));
    // The format has no stock objects: the null pen and brush are objects of their own.
    m_nullPen = create(U_WMRCREATEPENINDIRECT_set(U_PEN_set(U_PS_NULL, 0, colorRef(Qt::black))));
    m_nullBrush = create(U_WMRCREATEBRUSHINDIRECT_set(U_WLOGBRUSH_set(U_BS_NULL, colorRef(Qt::black), 0)));
    select(m_nullPen);
    select(m_nullBrush);
}

// A null record from a libUEMF constructor marks the whole file as failed instead of leaving a
// gap. m_largestRecord is kept in words because that is the unit the header stores.
void WmfSurface::append(char *record)
{
    if (!record) {
        m_failed = true;
        return;
    }
    const quint32 bytes = recordBytes(record);
    m_records.append(record, bytes);
    m_largestRecord = std::max(m_largestRecord, bytes / 2);
    std::free(record);
}

// Finds the lowest free slot, for example slot 1 in {used, free, used}; when no slot is free, the
// table grows by one. The table's final size is the object count that finish writes.
quint16 WmfSurface::create(char *record)
{
    // Every new object takes the lowest free slot, as GDI numbers them.
    const auto free = std::find(m_slots.begin(), m_slots.end(), false);
    const auto slot = static_cast<quint16>(free - m_slots.begin());
    if (free == m_slots.end())
        m_slots.push_back(true);
    else
        *free = true;
    append(record);
    return slot;
}

void WmfSurface::select(quint16 slot)
{
    append(U_WMRSELECTOBJECT_set(slot));
}

void WmfSurface::remove(quint16 slot)
{
    append(U_WMRDELETEOBJECT_set(slot));
    m_slots[slot] = false;
}

// When there is a fallback (pens and brushes), the old object is deselected and deleted first, so
// the new one can reuse its freed slot. Without a fallback (fonts), the new object is selected
// before the old one is deleted, so there is always a font selected.
void WmfSurface::replace(std::optional<quint16> &current, char *created, std::optional<quint16> fallback)
{
    if (current && fallback) {
        select(*fallback);
        remove(*current);
        current.reset();
    }
    if (created) {
        const quint16 slot = create(created);
        select(slot);
        if (current)
            remove(*current);
        current = slot;
    }
}

void WmfSurface::writePen(const Pen &pen)
{
    if (pen.null) {
        replace(m_pen, nullptr, m_nullPen);
        select(m_nullPen);
        return;
    }
    // Pen widths are clamped to 0..32767 to fit the record's 16-bit field.
    const auto width = static_cast<uint16_t>(std::clamp(pen.width, 0, kMaxUnit));
    replace(m_pen, U_WMRCREATEPENINDIRECT_set(U_PEN_set(static_cast<uint16_t>(pen.style), width, colorRef(pen.colour))),
            m_nullPen);
}

void WmfSurface::writeBrush(const Brush &brush)
{
    if (brush.null) {
        replace(m_brush, nullptr, m_nullBrush);
        select(m_nullBrush);
        return;
    }
    char *record = nullptr;
    // A pattern image wins over a hatch, and a hatch wins over a plain colour. A failed record
    // leaves the previous brush selected.
    if (!brush.pattern.isNull()) {
        const Dib dib = dibOf(brush.pattern);
        record = U_WMRDIBCREATEPATTERNBRUSH_set(U_BS_DIBPATTERNPT, U_DIB_RGB_COLORS,
                                                reinterpret_cast<const U_BITMAPINFO *>(dib.info.data()),
                                                static_cast<uint32_t>(dib.bits.size()), dib.bits.data(), nullptr);
    } else if (brush.hatch >= 0) {
        record = U_WMRCREATEBRUSHINDIRECT_set(
            U_WLOGBRUSH_set(U_BS_HATCHED, colorRef(brush.colour), static_cast<uint16_t>(brush.hatch)));
    } else {
        record = U_WMRCREATEBRUSHINDIRECT_set(U_WLOGBRUSH_set(U_BS_SOLID, colorRef(brush.colour), 0));
    }
    if (!record) {
        m_failed = true;
        return;
    }
    replace(m_brush, record, m_nullBrush);
}

void WmfSurface::writeFillRule(Qt::FillRule rule)
{
    append(U_WMRSETPOLYFILLMODE_set(rule == Qt::WindingFill ? U_WINDING : U_ALTERNATE));
}

void WmfSurface::writeFont(const LogFont &font)
{
    // The character set is kept so that writeText encodes its strings the way the selected font
    // expects.
    m_charSet = font.charSet;
    // Face names are bytes in the font's character set, at most 31 of them.
    QByteArray face = encodeCharset(font.charSet, font.faceName).bytes.left(31);
    // Height, width, escapement and weight are clamped to ±32767 before they are narrowed to
    // int16_t.
    const auto clamp16 = [](int v) { return static_cast<int16_t>(std::clamp(v, -kMaxUnit, kMaxUnit)); };
    U_FONT *logFont = U_FONT_set(clamp16(font.height), clamp16(font.width), clamp16(font.escapement),
                                 clamp16(font.escapement), clamp16(font.weight), font.italic, font.underline,
                                 font.strikeout, static_cast<uint8_t>(font.charSet), U_OUT_DEFAULT_PRECIS,
                                 U_CLIP_DEFAULT_PRECIS, U_DEFAULT_QUALITY, U_DEFAULT_PITCH, face.data());
    if (!logFont) {
        m_failed = true;
        return;
    }
    char *record = U_WMRCREATEFONTINDIRECT_set(logFont);
    std::free(logFont);
    if (!record) {
        m_failed = true;
        return;
    }
    replace(m_font, record, std::nullopt);
}

void WmfSurface::writeTextColour(const QColor &colour)
{
    append(U_WMRSETTEXTCOLOR_set(colorRef(colour)));
}

void WmfSurface::writeSaveState()
{
    // The saved state holds no object that is deleted while it is saved.
    select(m_nullPen);
    select(m_nullBrush);
    append(U_WMRSAVEDC_set());
}

void WmfSurface::writeRestoreState()
{
    // -1 restores the most recently saved state.
    append(U_WMRRESTOREDC_set(-1));
}

void WmfSurface::writeClipRect(const QRect &clip)
{
    // The right and bottom edges are x + width and y + height, not QRect::right(), which is one
    // less. For example, QRect(10,10,5,5) becomes (10,10)–(15,15).
    append(U_WMRINTERSECTCLIPRECT_set(U_RECT16_set(
        point16(clip.topLeft()), point16(QPoint(clip.x() + clip.width(), clip.y() + clip.height())))));
}

void WmfSurface::writePolyPolygon(const QVector<QPolygon> &polygons)
{
    std::vector<uint16_t> counts;
    std::vector<U_POINT16> all;
    for (const QPolygon &p : polygons) {
        // A polygon with more than 65535 points is skipped, and so is every polygon after the
        // 65535th, because the counts are 16-bit.
        if (p.size() > 0xFFFF || counts.size() == 0xFFFF)
            continue;
        counts.push_back(static_cast<uint16_t>(p.size()));
        const std::vector<U_POINT16> points = points16(p);
        all.insert(all.end(), points.begin(), points.end());
    }
    // A single polygon is written as a plain polygon record; when nothing is left, no record is
    // written.
    if (counts.size() == 1)
        append(U_WMRPOLYGON_set(counts.front(), all.data()));
    else if (!counts.empty())
        append(U_WMRPOLYPOLYGON_set(static_cast<uint16_t>(counts.size()), counts.data(), all.data()));
}

void WmfSurface::writePolyline(const QPolygon &line)
{
    // Long lines go in pieces that share their ends.
    for (qsizetype from = 0; from + 1 < line.size(); from += 0xFFFE) {
        const QPolygon piece = line.mid(from, 0xFFFF);
        const std::vector<U_POINT16> points = points16(piece);
        append(U_WMRPOLYLINE_set(static_cast<uint16_t>(points.size()), points.data()));
    }
}

void WmfSurface::writeText(QPoint at, const QString &text, const QVector<int> &advances)
{
    const CharsetBytes encoded = encodeCharset(m_charSet, text);
    // Empty text is skipped, and so is text longer than 0x7FFF bytes, because the record's length
    // is an int16_t.
    if (encoded.bytes.isEmpty() || encoded.bytes.size() > 0x7FFF)
        return;
    // One advance per byte: a character's advance on its first byte, 0 on the others.
    std::vector<int16_t> dx;
    dx.reserve(encoded.bytes.size());
    for (qsizetype i = 0; i < encoded.byteCounts.size(); ++i) {
        for (int b = 0; b < encoded.byteCounts[i]; ++b) {
            const int advance = b == 0 && i < advances.size() ? advances[i] : 0;
            dx.push_back(static_cast<int16_t>(std::clamp(advance, -kMaxUnit, kMaxUnit)));
        }
    }
    // A surrogate pair's advances both belong to the one character.
    for (qsizetype i = 0, byte = 0; i < encoded.byteCounts.size(); ++i) {
        // A unit that encoded to no bytes has its advance added to the last byte written so far.
        // For example, a two-byte character with advance 10 followed by such a unit with advance 4
        // gives dx {10, 4}.
        if (encoded.byteCounts[i] == 0 && i < advances.size() && byte > 0)
            dx[static_cast<size_t>(byte - 1)] = static_cast<int16_t>(dx[static_cast<size_t>(byte - 1)] + advances[i]);
        byte += encoded.byteCounts[i];
    }
    append(U_WMREXTTEXTOUT_set(point16(at), static_cast<int16_t>(encoded.bytes.size()), 0, encoded.bytes.constData(),
                               dx.data(), U_RECT16{0, 0, 0, 0}));
}

void WmfSurface::writeImage(const QRect &dest, const QImage &image, BlitOp op)
{
    // The source rectangle is always the whole image; an empty image or destination writes
    // nothing.
    if (image.isNull() || dest.width() == 0 || dest.height() == 0)
        return;
    const Dib dib = dibOf(image);
    append(U_WMRSTRETCHDIB_set(point16(dest.topLeft()), point16(QPoint(dest.width(), dest.height())),
                               U_POINT16{0, 0}, point16(QPoint(image.width(), image.height())), U_DIB_RGB_COLORS,
                               ropOf(op), reinterpret_cast<const U_BITMAPINFO *>(dib.info.data()),
                               static_cast<uint32_t>(dib.bits.size()), dib.bits.data()));
}

QByteArray WmfSurface::finish()
{
    // The end record is appended even on failure, but the empty result then discards it.
    closeClip();
    append(U_WMREOF_set());
    if (m_failed)
        return {};
    const int u = unitsPerPixel();
    // The output is the 22-byte placeable header followed by the 18-byte standard header. Bytes
    // 4–5 and 16–19 are left zero.
    QByteArray file(22 + 18, '\0');
    char *p = file.data();
    // The placeable header: key, box, units per inch and the XOR of its first ten words.
    qToLittleEndian<quint32>(kPlaceableKey, p);
    qToLittleEndian<qint16>(0, p + 6);
    qToLittleEndian<qint16>(0, p + 8);
    qToLittleEndian<qint16>(static_cast<qint16>(frame().width() * u), p + 10);
    qToLittleEndian<qint16>(static_cast<qint16>(frame().height() * u), p + 12);
    qToLittleEndian<quint16>(static_cast<quint16>(96 * u), p + 14);
    quint16 checksum = 0;
    // The checksum covers bytes 0..19, so every header field must be written before this loop
    // runs.
    for (ptrdiff_t at = 0; at < 20; at += 2)
        checksum ^= qFromLittleEndian<quint16>(p + at);
    qToLittleEndian<quint16>(checksum, p + 20);
    // The header: in memory, 9 words long, version 3; sizes in words, without the placeable header.
    char *h = p + 22;
    qToLittleEndian<quint16>(1, h);
    qToLittleEndian<quint16>(9, h + 2);
    qToLittleEndian<quint16>(0x0300, h + 4);
    // The file size in words counts the standard header and the records, but not the placeable
    // header.
    qToLittleEndian<quint32>(static_cast<quint32>((18 + m_records.size()) / 2), h + 6);
    qToLittleEndian<quint16>(static_cast<quint16>(m_slots.size()), h + 10);
    qToLittleEndian<quint32>(m_largestRecord, h + 12);
    qToLittleEndian<quint16>(0, h + 16);
    return file + m_records;
}

} // namespace orvane
