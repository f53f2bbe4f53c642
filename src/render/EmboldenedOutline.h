#pragma once

#include <QPainterPath>

namespace orvane {

// The stroke weight a synthetic bold adds to a glyph of a face that has no bold of its
// own: one 24th of the em, as the common font engines embolden.
constexpr qreal kEmboldenPerEm = 1.0 / 24.0;

// A glyph outline grown by strength in all (strength / 2 on every side), each point moved
// outward along the bisector of its two edges so that straight edges stay parallel to
// themselves; sharp spikes and short edges are moved no further than their edges allow.
// The glyph's origin and advance stay. Filled with the winding rule.
QPainterPath emboldenedOutline(const QPainterPath &outline, qreal strength);

} // namespace orvane
