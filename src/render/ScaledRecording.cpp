/*
 * Copies a metafile's records, in order, into one of another size, scaling each value through a
 * Scale built from the two sizes. Points and boxes are scaled per axis, pen widths by the mean of
 * both axes and font heights by the vertical one. The last scaled font is carried along so that
 * each text record gets advances measured in it.
 */
#include "render/ScaledRecording.h"

#include "render/Metafile.h"
#include "render/Overloaded.h"
#include "render/ResolvedFont.h"

#include <algorithm>
#include <cmath>

namespace orvane {
namespace {

class Scale {
public:
    Scale(QSize from, QSize to)
        : m_x(qreal(to.width()) / from.width()), m_y(qreal(to.height()) / from.height())
    {
    }

    int x(int v) const { return static_cast<int>(std::lround(v * m_x)); }
    int y(int v) const { return static_cast<int>(std::lround(v * m_y)); }
    QPoint point(QPoint p) const { return {x(p.x()), y(p.y())}; }
    // A GDI box: left, top, right, bottom.
    QRect box(const QRect &r) const { return QRect(point(r.topLeft()), point(r.bottomRight())); }
    // The pixels a rectangle covers: its edges scaled.
    QRect area(const QRect &r) const
    {
        // The far edges are scaled from just past the rectangle and then stepped back one pixel,
        // so touching rectangles still touch: (10, 10) sized 20 by 20 at twice the size becomes
        // (20, 20) sized 40 by 40.
        return QRect(point(r.topLeft()), point(r.topLeft() + QPoint(r.width(), r.height())) - QPoint(1, 1));
    }
    int length(int v) const
    {
        const int scaled = static_cast<int>(std::lround(v * (m_x + m_y) / 2));
        // A positive width keeps at least one pixel: 1 at a scale of 0.4 stays 1, while 0 stays 0.
        return v > 0 ? std::max(1, scaled) : scaled;
    }
    LogFont font(const LogFont &font) const
    {
        LogFont scaled = font;
        // The default height is the character height a font of height 0 gets.
        const int height = font.height != 0 ? font.height : -ResolvedFont::of(font).qfont().pixelSize();
        // The sign of the height is kept and its size scaled by the vertical factor, at least 1:
        // -20 at 1.5 becomes -30.
        scaled.height = (height < 0 ? -1 : 1) * std::max(1, static_cast<int>(std::lround(std::abs(height) * m_y)));
        // A width keeps its stretch of the face's natural width (whole pixels at both
        // sizes would change it); the natural width is written as such.
        scaled.width = 0;
        const qreal stretch = ResolvedFont::of(font).stretch();
        if (!qFuzzyCompare(stretch, 1.0))
            scaled.width = std::max(1, static_cast<int>(std::lround(
                                           stretch * ResolvedFont::of(scaled).metrics().aveCharWidth)));
        return scaled;
    }

private:
    qreal m_x;
    qreal m_y;
};

} // namespace

Metafile scaledRecording(const Metafile &metafile, QSize size)
{
    // An empty size on either side would divide by zero in Scale, and an equal size needs no
    // change, so the recording is returned as it is.
    if (metafile.size().isEmpty() || size.isEmpty() || size == metafile.size())
        return metafile;
    const Scale scale(metafile.size(), size);
    Metafile scaled(size);
    // Text records are measured in this font; until a font record arrives it is a default LogFont.
    LogFont font;
    const auto record = Overloaded{
        [&](const record::Pen &r) { scaled.append(record::Pen{scale.length(r.width), r.colour}); },
        [&](const record::Font &r) {
            font = scale.font(r.font);
            scaled.append(record::Font{font});
        },
        [&](const record::TextColour &r) { scaled.append(r); },
        [&](const record::FillRect &r) { scaled.append(record::FillRect{scale.area(r.rect), r.colour}); },
        [&](const record::Ellipse &r) { scaled.append(record::Ellipse{scale.box(r.box)}); },
        [&](const record::RoundRect &r) {
            scaled.append(record::RoundRect{scale.box(r.box),
                                            QSize(scale.x(r.corner.width()), scale.y(r.corner.height()))});
        },
        [&](const record::Polygon &r) {
            QVector<QPoint> points;
            points.reserve(r.points.size());
            for (const QPoint &p : r.points)
                points.append(scale.point(p));
            scaled.append(record::Polygon{points});
        },
        [&](const record::MoveTo &r) { scaled.append(record::MoveTo{scale.point(r.at)}); },
        [&](const record::LineTo &r) { scaled.append(record::LineTo{scale.point(r.to)}); },
        // The advances are the scaled font's own, as the recorder measures them.
        [&](const record::Text &r) {
            scaled.append(record::Text{scale.point(r.at), r.text, ResolvedFont::of(font).run(r.text).dx});
        },
        [&](const record::Image &r) { scaled.append(record::Image{scale.area(r.dest), r.image}); },
    };
    for (const MetafileRecord &r : metafile.records())
        std::visit(record, r);
    return scaled;
}

} // namespace orvane
