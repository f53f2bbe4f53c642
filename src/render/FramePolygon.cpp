/*
 * Computes the vertices of a regular polygon frame in its 256-unit design square and scales them
 * into the stamp area; drawing only hands those vertices to the target.
 */
#include "render/FramePolygon.h"

#include "render/DrawTarget.h"

#include <cmath>
#include <numbers>

namespace orvane {

QVector<QPoint> FramePolygonVertices(QSize area, const PolygonFrame &frame)
{
    const double w = area.width();
    const double h = area.height();
    // Only the shorter side is scaled down: an area of 200 by 100 gives sx 1.0 and sy 0.5.
    const double sx = h < w ? 1.0 : w / h;
    const double sy = h < w ? h / w : 1.0;
    const double step = 360.0 / frame.corners;
    // The whole line width comes off the radius: diameter 256 with line width 4 gives radius 124.
    const double radius = frame.diameter / 2.0 - frame.lineWidth;

    QVector<QPoint> vertices;
    vertices.reserve(frame.corners);
    for (int k = 0; k < frame.corners; ++k) {
        const double theta = (frame.startAngle + k * step) * std::numbers::pi / 180.0;
        const double x = (std::cos(theta) * radius + 128 + frame.shiftX + 0.5) * sx;
        // The sine is subtracted, as is shiftY, because the angle and shiftY grow upward while y
        // grows downward; the 0.5 rounds before truncation.
        const double y = (128 - frame.shiftY - std::sin(theta) * radius + 0.5) * sy;
        vertices.append(QPoint(static_cast<int>(std::trunc(x)), static_cast<int>(std::trunc(y))));
    }
    return vertices;
}

void DrawFramePolygon(DrawTarget &target, QSize area, const PolygonFrame &frame)
{
    target.polygon(FramePolygonVertices(area, frame));
}

} // namespace orvane
