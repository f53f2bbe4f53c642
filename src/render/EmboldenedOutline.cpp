#include "render/EmboldenedOutline.h"

#include <QLineF>

#include <algorithm>
#include <cmath>
#include <vector>

namespace orvane {
namespace {

// Turns sharper than this (cosine of the turn between the two edges) are left in place,
// as their bisector would run far out.
constexpr qreal kSharpestTurn = -0.9375;
constexpr qreal kSamePoint = 1e-9;

// Twice the signed area of all contours: positive when the outer contours run clockwise
// on the screen (y downward).
qreal orientation(const QPainterPath &path)
{
    qreal area = 0;
    int start = 0;
    for (int i = 0; i < path.elementCount(); ++i) {
        const bool last = i + 1 == path.elementCount() || path.elementAt(i + 1).isMoveTo();
        const QPointF p = path.elementAt(i);
        const QPointF q = last ? QPointF(path.elementAt(start)) : QPointF(path.elementAt(i + 1));
        area += p.x() * q.y() - q.x() * p.y();
        if (last)
            start = i + 1;
    }
    return area;
}

// Moves the points of one contour (first..end, the closing point excluded) outward.
void growContour(QPainterPath &path, const QPainterPath &source, int first, int end, qreal half, bool clockwise)
{
    const int n = end - first;
    if (n < 3)
        return;
    const auto at = [&](int k) { return QPointF(source.elementAt(first + (k % n + n) % n)); };
    const auto outward = [clockwise](QPointF d) { return clockwise ? QPointF(d.y(), -d.x()) : QPointF(-d.y(), d.x()); };
    for (int k = 0; k < n; ++k) {
        const QPointF p = at(k);
        int before = k - 1, after = k + 1;
        while (before > k - n && QLineF(at(before), p).length() < kSamePoint)
            --before;
        while (after < k + n && QLineF(p, at(after)).length() < kSamePoint)
            ++after;
        const QPointF in = p - at(before), out = at(after) - p;
        const qreal inLength = std::hypot(in.x(), in.y()), outLength = std::hypot(out.x(), out.y());
        if (inLength < kSamePoint || outLength < kSamePoint)
            continue;
        const QPointF u = in / inLength, v = out / outLength;
        const qreal cosine = u.x() * v.x() + u.y() * v.y();
        if (cosine <= kSharpestTurn)
            continue;
        const QPointF bisector = outward(u) + outward(v);
        // Concave corners move along edges that shrink: no further than the shorter one.
        const qreal cross = u.x() * v.y() - u.y() * v.x();
        const qreal concave = clockwise ? -cross : cross;
        const qreal shortest = std::min(inLength, outLength);
        const qreal scale = half * concave <= shortest * (1 + cosine) ? half / (1 + cosine) : shortest / concave;
        path.setElementPositionAt(first + k, p.x() + bisector.x() * scale, p.y() + bisector.y() * scale);
    }
}

} // namespace

QPainterPath emboldenedOutline(const QPainterPath &outline, qreal strength)
{
    QPainterPath grown = outline;
    grown.setFillRule(Qt::WindingFill);
    if (strength <= 0 || outline.isEmpty())
        return grown;
    const bool clockwise = orientation(outline) > 0;
    const qreal half = strength / 2;
    for (int first = 0; first < outline.elementCount();) {
        int end = first + 1;
        while (end < outline.elementCount() && !outline.elementAt(end).isMoveTo())
            ++end;
        // A contour closed back onto its start moves its closing point with the start.
        const bool closed =
            end - first > 1 && QLineF(outline.elementAt(first), outline.elementAt(end - 1)).length() < kSamePoint;
        growContour(grown, outline, first, closed ? end - 1 : end, half, clockwise);
        if (closed)
            grown.setElementPositionAt(end - 1, grown.elementAt(first).x, grown.elementAt(first).y);
        first = end;
    }
    return grown;
}

} // namespace orvane
