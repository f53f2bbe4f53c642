/*
 * Writes an enhanced metafile record by record through libUEMF, in memory. The constructor opens
 * the tracker and handle table, header() must come first and finish() last. The pen, brush and
 * font calls create GDI objects, select them and delete the one they replace. Shape, text and
 * image calls append single records. Any failure sets m_failed, after which later records are
 * dropped and finish() returns an empty array.
 */
#include "render/EmfBuilder.h"

#include <uemf.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace orvane {
namespace {

// The constants work out to 1920 * 254 / 960 = 508 millimetres, so device pixels are exactly 96
// per inch.
constexpr int kDpi = 96;
constexpr int kHundredthsPerInch = 2540;
constexpr int kDevicePixels = 1920;   // reference device 1920 px = 508 mm: exactly 96 dpi
constexpr int kDeviceMillimetres = kDevicePixels * 254 / (kDpi * 10);

// The alpha channel is dropped; COLORREF holds only red, green and blue.
U_COLORREF colorRef(const QColor &c)
{
    return colorref3_set(static_cast<uint8_t>(c.red()), static_cast<uint8_t>(c.green()),
                         static_cast<uint8_t>(c.blue()));
}

U_RECTL rect(int left, int top, int right, int bottom)
{
    return rectl_set(point32_set(left, top), point32_set(right, bottom));
}

// QRect's right() and bottom() are inclusive, so these bounds are inclusive too, as EMF record
// bounds are.
U_RECTL bounds(const QPolygon &points)
{
    const QRect b = points.boundingRect();
    return rect(b.left(), b.top(), b.right(), b.bottom());
}

std::vector<U_POINTL> pointsL(const QPolygon &points)
{
    std::vector<U_POINTL> out;
    out.reserve(points.size());
    for (const QPoint &p : points)
        out.push_back(point32_set(p.x(), p.y()));
    return out;
}

// A bottom-up 32-bit DIB of a picture: its BITMAPINFO (freed with the DIB) and its bits.
struct Dib32 {
    std::vector<char> bits;
    PU_BITMAPINFO info = nullptr;
    // If bitmapinfo_set fails, info stays null; every user checks for that and marks the build as
    // failed.
    explicit Dib32(const QImage &picture)
    {
        // The rows of an ARGB32 image (and of an RGB32 one, whose alpha is opaque) are
        // already B, G, R, A: copied once, bottom row first.
        const bool asIs = picture.format() == QImage::Format_ARGB32 || picture.format() == QImage::Format_RGB32;
        const QImage rows = asIs ? picture : picture.convertToFormat(QImage::Format_ARGB32);
        const int w = rows.width(), h = rows.height();
        const auto bytes = static_cast<uint32_t>(w) * static_cast<uint32_t>(h) * 4;
        bits.resize(bytes);
        const size_t rowBytes = static_cast<size_t>(w) * 4;
        for (int y = 0; y < h; ++y)
            std::copy_n(reinterpret_cast<const char *>(rows.constScanLine(h - 1 - y)), rowBytes,
                        bits.data() + static_cast<size_t>(y) * rowBytes);
        // There is no palette: 32-bit BI_RGB needs no colour table, and the positive height makes
        // the DIB bottom-up, matching the reversed row copy.
        info = bitmapinfo_set(bitmapinfoheader_set(w, h, 1, 32, U_BI_RGB, bytes, 0, 0, 0, 0), nullptr);
    }
    ~Dib32() { std::free(info); }
    Dib32(const Dib32 &) = delete;
    Dib32 &operator=(const Dib32 &) = delete;
    uint32_t size() const { return static_cast<uint32_t>(bits.size()); }
};

// Rounds to the nearest hundredth of a millimetre. For example, 100 px gives (254000 + 48) / 96 =
// 2646.
int hundredths(int pixels)
{
    return (pixels * kHundredthsPerInch + kDpi / 2) / kDpi;
}

} // namespace

struct EmfBuilder::Library {
    EMFTRACK *track = nullptr;
    EMFHANDLES *handles = nullptr;
    // Frees only what the constructor managed to create, so a failed start still destructs
    // cleanly.
    ~Library()
    {
        if (track)
            emf_free(&track);
        if (handles)
            emf_htable_free(&handles);
    }
};

EmfBuilder::EmfBuilder(quint32 expectedBytes) : m_lib(std::make_unique<Library>())
{
    // libUEMF opens its file at once; the bytes are taken from its buffer instead.
    if (emf_start("/dev/null", expectedBytes, 1 << 16, &m_lib->track) != 0 ||
        emf_htable_create(64, 64, &m_lib->handles) != 0)
        m_failed = true;
}

EmfBuilder::~EmfBuilder() = default;

void EmfBuilder::append(char *record)
{
    // A null record (its builder failed) also marks the build as failed. Once failed, each later
    // record is freed here instead of being appended.
    if (m_failed || !record || emf_append(reinterpret_cast<U_ENHMETARECORD *>(record), m_lib->track, 1) != 0) {
        if (record && m_failed)
            std::free(record);
        m_failed = true;
    }
}

void EmfBuilder::header(QSize frame, QSize logicalExtent)
{
    // Bounds are inclusive: a picture of S pixels ends at S - 1.
    const U_RECTL boundsRect = rect(0, 0, frame.width() - 1, frame.height() - 1);
    const U_RECTL frameRect = rect(0, 0, hundredths(frame.width()), hundredths(frame.height()));
    append(U_EMRHEADER_set(boundsRect, frameRect, nullptr, 0, nullptr, sizel_set(kDevicePixels, kDevicePixels),
                           sizel_set(kDeviceMillimetres, kDeviceMillimetres), 0));
    // The anisotropic mapping is written only when logical units differ from frame pixels;
    // otherwise the default one-to-one mapping stands.
    if (frame != logicalExtent) {
        append(U_EMRSETMAPMODE_set(U_MM_ANISOTROPIC));
        append(U_EMRSETWINDOWEXTEX_set(sizel_set(logicalExtent.width(), logicalExtent.height())));
        append(U_EMRSETVIEWPORTEXTEX_set(sizel_set(frame.width(), frame.height())));
    }
    append(U_EMRSETBKMODE_set(U_TRANSPARENT));
    append(U_EMRSETTEXTALIGN_set(U_TA_TOP | U_TA_LEFT | U_TA_NOUPDATECP));
    // The null brush is selected from the start, so shapes come out hollow until a brush is
    // chosen.
    append(selectobject_set(U_NULL_BRUSH, m_lib->handles));
}

void EmfBuilder::replaceSelected(quint32 &current, quint32 handle)
{
    // The new object is selected before the old one is deleted, so the deleted handle is no longer
    // in the device context. A current value of 0 means a stock object, which is never deleted.
    append(selectobject_set(handle, m_lib->handles));
    if (current)
        append(deleteobject_set(&current, m_lib->handles));
    current = handle;
}

void EmfBuilder::selectStock(quint32 &current, quint32 stock)
{
    append(selectobject_set(stock, m_lib->handles));
    if (current)
        append(deleteobject_set(&current, m_lib->handles));
    // Resetting to 0 keeps the next replacement from deleting a stock object.
    current = 0;
}

void EmfBuilder::pen(int width, const QColor &colour, quint32 style)
{
    // A plain CREATEPEN is drawn one pixel wide by several readers: a geometric pen it is.
    const quint32 type = width > 0 ? U_PS_GEOMETRIC : U_PS_COSMETIC;
    // Width 0 becomes a cosmetic pen of width 1; the style bits are ORed onto the pen type.
    PU_EXTLOGPEN logPen = extlogpen_set(type | style, static_cast<uint32_t>(std::max(1, width)), U_BS_SOLID,
                                        colorRef(colour), 0, 0, nullptr);
    if (!logPen) {
        m_failed = true;
        return;
    }
    uint32_t handle = 0;
    char *created = extcreatepen_set(&handle, m_lib->handles, nullptr, 0, nullptr, logPen);
    std::free(logPen);
    append(created);
    replaceSelected(m_pen, handle);
}

void EmfBuilder::nullPen()
{
    selectStock(m_pen, U_NULL_PEN);
}

void EmfBuilder::brush(const QColor &colour, int hatch)
{
    uint32_t handle = 0;
    // A hatch of 0 or more selects that hatch index; the default of -1 gives a solid brush.
    const U_LOGBRUSH lb = hatch >= 0 ? logbrush_set(U_BS_HATCHED, colorRef(colour), static_cast<uint32_t>(hatch))
                                     : logbrush_set(U_BS_SOLID, colorRef(colour), 0);
    append(createbrushindirect_set(&handle, m_lib->handles, lb));
    replaceSelected(m_brush, handle);
}

void EmfBuilder::patternBrush(const QImage &pattern)
{
    // Converting to RGB32 makes the pattern opaque.
    Dib32 dib(pattern.convertToFormat(QImage::Format_RGB32));
    if (!dib.info) {
        m_failed = true;
        return;
    }
    uint32_t handle = 0;
    append(createdibpatternbrushpt_set(&handle, m_lib->handles, U_DIB_RGB_COLORS, dib.info, dib.size(), dib.bits.data()));
    replaceSelected(m_brush, handle);
}

void EmfBuilder::nullBrush()
{
    selectStock(m_brush, U_NULL_BRUSH);
}

void EmfBuilder::fillRule(Qt::FillRule rule)
{
    append(U_EMRSETPOLYFILLMODE_set(rule == Qt::WindingFill ? U_WINDING : U_ALTERNATE));
}

void EmfBuilder::font(const LogFont &font)
{
    // The face name as given, cut to LOGFONT's 31 characters.
    uint16_t face[U_LF_FACESIZE] = {};
    // The name is cut to one unit less than the array, so the zeroed last unit always terminates
    // it.
    const QString name = font.faceName.left(U_LF_FACESIZE - 1);
    std::copy_n(name.utf16(), name.size(), face);
    const int esc = font.escapement;
    // The escapement is also used as the orientation, so each glyph turns with the baseline.
    U_LOGFONT logFont = logfont_set(font.height, font.width, esc, esc, font.weight, font.italic, font.underline,
                                    font.strikeout, static_cast<uint8_t>(font.charSet), U_OUT_DEFAULT_PRECIS,
                                    U_CLIP_DEFAULT_PRECIS, U_DEFAULT_QUALITY, U_DEFAULT_PITCH, face);
    uint32_t handle = 0;
    append(extcreatefontindirectw_set(&handle, m_lib->handles, reinterpret_cast<const char *>(&logFont), nullptr));
    replaceSelected(m_font, handle);
}

void EmfBuilder::textColour(const QColor &colour)
{
    append(U_EMRSETTEXTCOLOR_set(colorRef(colour)));
}

void EmfBuilder::saveState()
{
    append(U_EMRSAVEDC_set());
}

void EmfBuilder::restoreState()
{
    append(U_EMRRESTOREDC_set(-1));
}

void EmfBuilder::intersectClip(const QRect &r)
{
    // QRect(x, y, w, h) becomes the exclusive GDI box (x, y, x + w, y + h).
    append(U_EMRINTERSECTCLIPRECT_set(rect(r.x(), r.y(), r.x() + r.width(), r.y() + r.height())));
}

void EmfBuilder::fillRect(const QRect &r, const QColor &colour)
{
    // A solid brush with the null pen; Rectangle then fills one pixel less to the right
    // and below, hence the wider box.
    uint32_t handle = 0;
    append(createbrushindirect_set(&handle, m_lib->handles, logbrush_set(U_BS_SOLID, colorRef(colour), 0)));
    append(selectobject_set(handle, m_lib->handles));
    append(selectobject_set(U_NULL_PEN, m_lib->handles));
    // For QRect(0, 0, 10, 10), right() is 9, so the box runs to 11, and the null-pen fill covers
    // pixels 0 to 9.
    append(U_EMRRECTANGLE_set(rect(r.left(), r.top(), r.right() + 2, r.bottom() + 2)));
    // The tracked pen and brush are reselected, or the black pen and null brush when none is
    // tracked, before the temporary brush is deleted.
    append(selectobject_set(m_pen ? m_pen : U_BLACK_PEN, m_lib->handles));
    append(selectobject_set(m_brush ? m_brush : U_NULL_BRUSH, m_lib->handles));
    append(deleteobject_set(&handle, m_lib->handles));
}

void EmfBuilder::ellipse(const QRect &box)
{
    // The box's right() and bottom() go through unchanged as the GDI right and bottom edges.
    append(U_EMRELLIPSE_set(rect(box.left(), box.top(), box.right(), box.bottom())));
}

void EmfBuilder::roundRect(const QRect &box, QSize corner)
{
    append(U_EMRROUNDRECT_set(rect(box.left(), box.top(), box.right(), box.bottom()),
                              sizel_set(corner.width(), corner.height())));
}

void EmfBuilder::polygon(const QPolygon &points)
{
    if (points.isEmpty())
        return;
    const std::vector<U_POINTL> p = pointsL(points);
    append(U_EMRPOLYGON_set(bounds(points), static_cast<uint32_t>(p.size()), p.data()));
}

void EmfBuilder::polyPolygon(const QVector<QPolygon> &polygons)
{
    // A single polygon is written as a plain POLYGON record; otherwise the points are concatenated
    // and the per-polygon counts tell them apart.
    if (polygons.size() == 1) {
        polygon(polygons.first());
        return;
    }
    std::vector<uint32_t> counts;
    QPolygon all;
    for (const QPolygon &p : polygons) {
        counts.push_back(static_cast<uint32_t>(p.size()));
        all += p;
    }
    if (all.isEmpty())
        return;
    const std::vector<U_POINTL> p = pointsL(all);
    append(U_EMRPOLYPOLYGON_set(bounds(all), static_cast<uint32_t>(counts.size()), counts.data(),
                                static_cast<uint32_t>(p.size()), p.data()));
}

void EmfBuilder::polyline(const QPolygon &points)
{
    // A polyline needs at least two points; shorter ones write nothing.
    if (points.size() < 2)
        return;
    const std::vector<U_POINTL> p = pointsL(points);
    append(U_EMRPOLYLINE_set(bounds(points), static_cast<uint32_t>(p.size()), p.data()));
}

void EmfBuilder::moveTo(QPoint at)
{
    append(U_EMRMOVETOEX_set(point32_set(at.x(), at.y())));
}

void EmfBuilder::lineTo(QPoint to)
{
    append(U_EMRLINETO_set(point32_set(to.x(), to.y())));
}

void EmfBuilder::text(QPoint at, const QString &text, const QVector<int> &advances)
{
    if (text.isEmpty())
        return;
    std::vector<uint32_t> dx(advances.cbegin(), advances.cend());
    // The advances are padded with zeros, or cut, to one per UTF-16 unit. For example, "ab" with
    // advances {10} gives dx {10, 0} and a width of 10.
    dx.resize(static_cast<size_t>(text.size()), 0);
    std::vector<uint16_t> units(text.utf16(), text.utf16() + text.size());
    int width = 0;
    for (uint32_t d : dx)
        width += static_cast<int>(d);
    // With U_ETO_NONE the empty clip rectangle is not used. The text body is freed once the full
    // record is built.
    char *body = emrtext_set(point32_set(at.x(), at.y()), static_cast<U_NUM_STR>(units.size()), 2, units.data(),
                             U_ETO_NONE, rect(0, 0, -1, -1), dx.data());
    if (!body) {
        m_failed = true;
        return;
    }
    char *record = U_EMREXTTEXTOUTW_set(rect(at.x(), at.y(), at.x() + width, at.y()), U_GM_COMPATIBLE, 1.0f, 1.0f,
                                        reinterpret_cast<PU_EMRTEXT>(body));
    std::free(body);
    append(record);
}

void EmfBuilder::image(const QRect &dest, const QImage &picture, quint32 rop)
{
    if (picture.isNull())
        return;
    Dib32 dib(picture);
    if (!dib.info) {
        m_failed = true;
        return;
    }
    // The bounds are inclusive (left + width - 1). The whole picture is stretched from its origin
    // over dest.
    append(U_EMRSTRETCHDIBITS_set(
        rect(dest.left(), dest.top(), dest.left() + dest.width() - 1, dest.top() + dest.height() - 1),
        point32_set(dest.left(), dest.top()), point32_set(dest.width(), dest.height()), point32_set(0, 0),
        point32_set(picture.width(), picture.height()), U_DIB_RGB_COLORS, rop, dib.info, dib.size(),
        dib.bits.data()));
}

QByteArray EmfBuilder::finish()
{
    // The EOF record is written only on success; a failed build returns an empty array without
    // finishing the tracker.
    if (!m_failed)
        append(U_EMREOF_set(0, nullptr, m_lib->track));
    if (m_failed || emf_finish(m_lib->track, m_lib->handles) != 0)
        return {};
    // The bytes are copied out of libUEMF's buffer, which the Library destructor frees.
    return QByteArray(m_lib->track->buf, static_cast<qsizetype>(m_lib->track->used));
}

} // namespace orvane
