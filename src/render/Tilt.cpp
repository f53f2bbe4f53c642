/*
 * Computes the tilt of one drawing and the pixel geometry that turns points and fonts by it. A
 * point is turned by taking its polar form about the picture centre (with y pointing up), adding
 * the angle and converting back with truncating rounding. A font is turned by setting its
 * escapement. TiltAngle and TiltedFont both pass angles through drawableAngle, which reduces those
 * beyond kLargestExactTilt modulo 360.
 */
#include "render/Tilt.h"

#include "platform/UniformRandom.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>

namespace orvane {
namespace {

int centre(int extent)
{
    // Half the extent, rounded half up: 5 gives 3, 4 gives 2.
    return static_cast<int>(std::trunc(extent / 2.0 + 0.5));
}

// trunc(v + 0.5): rounds half up for positive values, toward zero for negative ones.
int roundHalfTrunc(double v)
{
    return static_cast<int>(std::trunc(v + 0.5));
}

struct Polar {
    double phi;
    float radius;
};

// The angle lies in [0, 2π), measured counter-clockwise from +x with y up, and comes from atan of
// |dy/dx| plus the quadrant. When dx is 0 the angle is π/2 or 3π/2, so the centre itself gets π/2
// with radius 0 and does not move.
Polar polar(int dx, int dy)
{
    using std::numbers::pi;
    const double slope = dx == 0 ? 0.0 : std::atan(std::fabs(static_cast<double>(dy) / dx));
    double phi;
    if (dx == 0)
        phi = dy >= 0 ? pi / 2 : 3 * pi / 2;
    else if (dx >= 1)
        phi = dy >= 0 ? slope : 2 * pi - slope;
    else
        phi = dy >= 0 ? pi - slope : pi + slope;
    return {phi, static_cast<float>(std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy))};
}

int drawableAngle(std::int64_t angle)
{
    // C++ % keeps the dividend's sign: -36000001 gives -1.
    return static_cast<int>(std::abs(angle) <= kLargestExactTilt ? angle : angle % 360);
}

} // namespace

int TiltAngle(int bmpAngle, int rndAngle, UniformRandom &random)
{
    const std::int64_t spread = rndAngle;
    // The sum is widened to 64 bits so that bmpAngle plus twice the random value cannot overflow
    // int before the reduction. spread / 2 truncates, so rndAngle 7 subtracts 3. Example: bmpAngle
    // 10, rndAngle 6, random value 2 gives 10 + 4 - 3 = 11.
    return drawableAngle(bmpAngle + 2 * std::int64_t{random.below(rndAngle)} - spread / 2);
}

QPoint rotatedPoint(int x, int y, int angle, QSize picture)
{
    const int cx = centre(picture.width());
    const int cy = centre(picture.height());
    // Screen y grows downward, hence cy - y. Example at angle 0: x = cx - 3 gives φ = π and radius
    // 3; cos π × 3 = -3, and trunc(-3 + 0.5) = -2, so the point lands at cx - 2.
    const Polar p = polar(x - cx, cy - y);
    const double turned = p.phi + angle * std::numbers::pi / 180;
    return {cx + roundHalfTrunc(std::cos(turned) * p.radius), cy - roundHalfTrunc(std::sin(turned) * p.radius)};
}

int RotatedX(int x, int y, int angle, QSize picture)
{
    return rotatedPoint(x, y, angle, picture).x();
}

int RotatedY(int x, int y, int angle, QSize picture)
{
    return rotatedPoint(x, y, angle, picture).y();
}

LogFont TiltedFont(LogFont font, int angle)
{
    // Tenths of a degree: 15 degrees gives 150.
    font.escapement = drawableAngle(angle) * 10;
    return font;
}

} // namespace orvane
