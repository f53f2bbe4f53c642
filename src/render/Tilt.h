#pragma once

#include "render/LogFont.h"

#include <QPoint>
#include <QSize>

namespace orvane {

class UniformRandom;

// Angles up to this size are kept as they are; larger ones (only a settings file edited by
// hand holds them) are taken modulo a full turn, which draws the same, so that the font
// escapement (angle * 10) and the renderers' offsets stay within int.
constexpr int kLargestExactTilt = 36'000'000;

// The angle of one drawing: BmpAngle + 2 * random(RndAngle) - RndAngle div 2, computed
// without overflow for any stored values.
int TiltAngle(int bmpAngle, int rndAngle, UniformRandom &random);

// A point turned by angle degrees (counter-clockwise) about the centre of a picture of
// the given size, with the radius held as a 32-bit float and trunc(v + 0.5) rounding,
// so points left of or below the centre move by one pixel even at angle 0.
int RotatedX(int x, int y, int angle, QSize picture);
int RotatedY(int x, int y, int angle, QSize picture);
QPoint rotatedPoint(int x, int y, int angle, QSize picture);

// The font with an escapement of angle * 10 tenths of a degree (of the angle modulo a full
// turn beyond kLargestExactTilt).
LogFont TiltedFont(LogFont font, int angle);

} // namespace orvane
