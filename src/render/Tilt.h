#pragma once

#include "render/LogFont.h"

#include <QPoint>
#include <QSize>

namespace orvane {

class UniformRandom;

// The angle of one drawing: BmpAngle + 2 * random(RndAngle) - RndAngle div 2.
int TiltAngle(int bmpAngle, int rndAngle, UniformRandom &random);

// A point turned by angle degrees (counter-clockwise) about the centre of a picture of
// the given size, with the radius held as a 32-bit float and trunc(v + 0.5) rounding,
// so points left of or below the centre move by one pixel even at angle 0.
int RotatedX(int x, int y, int angle, QSize picture);
int RotatedY(int x, int y, int angle, QSize picture);
QPoint rotatedPoint(int x, int y, int angle, QSize picture);

// The font with an escapement of angle * 10 tenths of a degree.
LogFont TiltedFont(LogFont font, int angle);

} // namespace orvane
