#pragma once

#include <QPoint>
#include <QSize>
#include <QVector>

namespace orvane {

class DrawTarget;

// A regular polygon frame, designed in a square of 256 by 256 units centred at (128, 128).
struct PolygonFrame {
    int corners = 4;
    int startAngle = 45;   // degrees, counter-clockwise from the positive x axis, first vertex
    int diameter = 256;    // design units
    int shiftX = 0;        // positive moves right
    int shiftY = 0;        // positive moves up
    int lineWidth = 0;     // pulls the vertices in so the line stays inside the diameter
};

// The vertices of the frame scaled into the stamp area: the design square shrinks along
// the area's shorter side, so a polygon in a wide area is flattened.
QVector<QPoint> FramePolygonVertices(QSize area, const PolygonFrame &frame);

// Draws the closed polygon with the target's current pen and no fill.
void DrawFramePolygon(DrawTarget &target, QSize area, const PolygonFrame &frame);

} // namespace orvane
