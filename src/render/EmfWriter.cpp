#include "render/EmfWriter.h"

#include "render/Metafile.h"
#include "render/Overloaded.h"

#include <uemf.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace orvane {
namespace {

constexpr int kDpi = 96;
constexpr int kHundredthsPerInch = 2540;
constexpr int kDevicePixels = 1920;   // reference device 1920 px = 508 mm: exactly 96 dpi
constexpr int kDeviceMillimetres = kDevicePixels * 254 / (kDpi * 10);

struct BuildFailed : std::runtime_error {
    BuildFailed() : std::runtime_error("EMF record") {}
};

U_COLORREF colorRef(Colour colour)
{
    const QColor c = toQColor(colour);
    return colorref3_set(static_cast<uint8_t>(c.red()), static_cast<uint8_t>(c.green()),
                         static_cast<uint8_t>(c.blue()));
}

U_RECTL rect(int left, int top, int right, int bottom)
{
    return rectl_set(point32_set(left, top), point32_set(right, bottom));
}

int hundredths(int pixels)
{
    return (pixels * kHundredthsPerInch + kDpi / 2) / kDpi;
}

// One EMF under construction: the tracker, the handle table and the selected objects.
class Builder {
public:
    explicit Builder(uint32_t expectedBytes)
    {
        if (emf_start("/dev/null", expectedBytes, 1 << 16, &m_track) != 0 || emf_htable_create(64, 64, &m_handles) != 0)
            throw BuildFailed();
    }
    ~Builder()
    {
        if (m_track)
            emf_free(&m_track);
        if (m_handles)
            emf_htable_free(&m_handles);
    }
    Builder(const Builder &) = delete;
    Builder &operator=(const Builder &) = delete;

    void append(char *record)
    {
        if (!record || emf_append(reinterpret_cast<U_ENHMETARECORD *>(record), m_track, 1) != 0)
            throw BuildFailed();
    }

    void header(QSize frame, QSize nominal)
    {
        const U_RECTL bounds = rect(0, 0, frame.width(), frame.height());
        const U_RECTL frameRect = rect(0, 0, hundredths(frame.width()), hundredths(frame.height()));
        append(U_EMRHEADER_set(bounds, frameRect, nullptr, 0, nullptr, sizel_set(kDevicePixels, kDevicePixels),
                               sizel_set(kDeviceMillimetres, kDeviceMillimetres), 0));
        if (frame != nominal) {
            append(U_EMRSETMAPMODE_set(U_MM_ANISOTROPIC));
            append(U_EMRSETWINDOWEXTEX_set(sizel_set(nominal.width(), nominal.height())));
            append(U_EMRSETVIEWPORTEXTEX_set(sizel_set(frame.width(), frame.height())));
        }
        append(U_EMRSETBKMODE_set(U_TRANSPARENT));
        append(U_EMRSETTEXTALIGN_set(U_TA_TOP | U_TA_LEFT | U_TA_NOUPDATECP));
        append(selectobject_set(U_NULL_BRUSH, m_handles));
    }

    void pen(const record::Pen &r)
    {
        PU_EXTLOGPEN logPen = extlogpen_set(U_PS_GEOMETRIC | U_PS_SOLID | U_PS_ENDCAP_ROUND | U_PS_JOIN_ROUND,
                                            static_cast<uint32_t>(std::max(1, r.width)), U_BS_SOLID,
                                            colorRef(r.colour), 0, 0, nullptr);
        if (!logPen)
            throw BuildFailed();
        uint32_t handle = 0;
        char *created = extcreatepen_set(&handle, m_handles, nullptr, 0, nullptr, logPen);
        std::free(logPen);
        append(created);
        replaceSelected(m_pen, handle);
    }

    void font(const record::Font &r)
    {
        // The face name as the settings file names it, cut to LOGFONT's 31 characters.
        uint16_t face[U_LF_FACESIZE] = {};
        const QString name = r.font.faceName.left(U_LF_FACESIZE - 1);
        std::copy_n(name.utf16(), name.size(), face);
        const int esc = r.font.escapement;
        U_LOGFONT logFont = logfont_set(r.font.height, r.font.width, esc, esc, r.font.weight, r.font.italic,
                                        r.font.underline, r.font.strikeout, static_cast<uint8_t>(r.font.charSet),
                                        U_OUT_DEFAULT_PRECIS, U_CLIP_DEFAULT_PRECIS, U_DEFAULT_QUALITY,
                                        U_DEFAULT_PITCH, face);
        uint32_t handle = 0;
        append(extcreatefontindirectw_set(&handle, m_handles, reinterpret_cast<const char *>(&logFont), nullptr));
        replaceSelected(m_font, handle);
    }

    void textColour(const record::TextColour &r) { append(U_EMRSETTEXTCOLOR_set(colorRef(r.colour))); }

    void fillRect(const record::FillRect &r)
    {
        // A solid brush with the null pen; Rectangle then fills one pixel less to the
        // right and below, hence the wider box.
        uint32_t brush = 0;
        append(createbrushindirect_set(&brush, m_handles, logbrush_set(U_BS_SOLID, colorRef(r.colour), 0)));
        append(selectobject_set(brush, m_handles));
        append(selectobject_set(U_NULL_PEN, m_handles));
        const QRect &b = r.rect;
        append(U_EMRRECTANGLE_set(rect(b.left(), b.top(), b.right() + 2, b.bottom() + 2)));
        append(selectobject_set(m_pen ? m_pen : U_BLACK_PEN, m_handles));
        append(selectobject_set(U_NULL_BRUSH, m_handles));
        append(deleteobject_set(&brush, m_handles));
    }

    void ellipse(const record::Ellipse &r)
    {
        append(U_EMRELLIPSE_set(rect(r.box.left(), r.box.top(), r.box.right(), r.box.bottom())));
    }

    void roundRect(const record::RoundRect &r)
    {
        append(U_EMRROUNDRECT_set(rect(r.box.left(), r.box.top(), r.box.right(), r.box.bottom()),
                                  sizel_set(r.corner.width(), r.corner.height())));
    }

    void polygon(const record::Polygon &r)
    {
        if (r.points.isEmpty())
            return;
        std::vector<U_POINTL> points;
        points.reserve(r.points.size());
        QRect bounds(r.points.first(), r.points.first());
        for (const QPoint &p : r.points) {
            points.push_back(point32_set(p.x(), p.y()));
            bounds |= QRect(p, p);
        }
        append(U_EMRPOLYGON_set(rect(bounds.left(), bounds.top(), bounds.right(), bounds.bottom()),
                                static_cast<uint32_t>(points.size()), points.data()));
    }

    void moveTo(const record::MoveTo &r) { append(U_EMRMOVETOEX_set(point32_set(r.at.x(), r.at.y()))); }
    void lineTo(const record::LineTo &r) { append(U_EMRLINETO_set(point32_set(r.to.x(), r.to.y()))); }

    void text(const record::Text &r)
    {
        if (r.text.isEmpty())
            return;
        std::vector<uint32_t> dx(r.dx.cbegin(), r.dx.cend());
        dx.resize(static_cast<size_t>(r.text.size()), 0);
        std::vector<uint16_t> units(r.text.utf16(), r.text.utf16() + r.text.size());
        int width = 0;
        for (uint32_t d : dx)
            width += static_cast<int>(d);
        char *body = emrtext_set(point32_set(r.at.x(), r.at.y()), static_cast<U_NUM_STR>(units.size()), 2,
                                 units.data(), U_ETO_NONE, rect(0, 0, -1, -1), dx.data());
        if (!body)
            throw BuildFailed();
        char *record = U_EMREXTTEXTOUTW_set(rect(r.at.x(), r.at.y(), r.at.x() + width, r.at.y()), U_GM_COMPATIBLE,
                                            1.0f, 1.0f, reinterpret_cast<PU_EMRTEXT>(body));
        std::free(body);
        append(record);
    }

    void image(const record::Image &r)
    {
        if (r.image.isNull())
            return;
        // A bottom-up 32-bit DIB: the rows of an ARGB32 image are already B, G, R, A.
        const QImage rows = r.image.convertToFormat(QImage::Format_ARGB32).mirrored(false, true);
        const int w = rows.width(), h = rows.height();
        const uint32_t bytes = static_cast<uint32_t>(w) * static_cast<uint32_t>(h) * 4;
        std::vector<char> pixels(bytes);
        for (int y = 0; y < h; ++y)
            std::copy_n(reinterpret_cast<const char *>(rows.constScanLine(y)), w * 4, pixels.data() + y * w * 4);
        PU_BITMAPINFO info = bitmapinfo_set(bitmapinfoheader_set(w, h, 1, 32, U_BI_RGB, bytes, 0, 0, 0, 0), nullptr);
        if (!info)
            throw BuildFailed();
        const QRect &d = r.dest;
        char *record = U_EMRSTRETCHDIBITS_set(rect(d.left(), d.top(), d.right(), d.bottom()),
                                              point32_set(d.left(), d.top()), point32_set(d.width(), d.height()),
                                              point32_set(0, 0), point32_set(w, h), U_DIB_RGB_COLORS, U_SRCCOPY,
                                              info, bytes, pixels.data());
        std::free(info);
        append(record);
    }

    QByteArray finish()
    {
        append(U_EMREOF_set(0, nullptr, m_track));
        if (emf_finish(m_track, m_handles) != 0)
            throw BuildFailed();
        return QByteArray(m_track->buf, static_cast<qsizetype>(m_track->used));
    }

private:
    // Selects a new object in place of the current one of its kind and deletes the old.
    void replaceSelected(uint32_t &current, uint32_t handle)
    {
        append(selectobject_set(handle, m_handles));
        if (current)
            append(deleteobject_set(&current, m_handles));
        current = handle;
    }

    EMFTRACK *m_track = nullptr;
    EMFHANDLES *m_handles = nullptr;
    uint32_t m_pen = 0;
    uint32_t m_font = 0;
};

} // namespace

QByteArray EmfWriter::write(const Metafile &metafile, QSize frameSize)
{
    try {
        // Room for the pictures up front, so large bitmaps are not copied chunk by chunk.
        uint32_t expected = 1 << 16;
        for (const MetafileRecord &r : metafile.records())
            if (const auto *picture = std::get_if<record::Image>(&r))
                expected += static_cast<uint32_t>(picture->image.sizeInBytes());
        Builder emf(expected);
        emf.header(frameSize, metafile.size());
        const auto write = Overloaded{
            [&](const record::Pen &r) { emf.pen(r); },
            [&](const record::Font &r) { emf.font(r); },
            [&](const record::TextColour &r) { emf.textColour(r); },
            [&](const record::FillRect &r) { emf.fillRect(r); },
            [&](const record::Ellipse &r) { emf.ellipse(r); },
            [&](const record::RoundRect &r) { emf.roundRect(r); },
            [&](const record::Polygon &r) { emf.polygon(r); },
            [&](const record::MoveTo &r) { emf.moveTo(r); },
            [&](const record::LineTo &r) { emf.lineTo(r); },
            [&](const record::Text &r) { emf.text(r); },
            [&](const record::Image &r) { emf.image(r); },
        };
        for (const MetafileRecord &r : metafile.records())
            std::visit(write, r);
        return emf.finish();
    } catch (const BuildFailed &) {
        return {};
    }
}

} // namespace orvane
