/*
 * Turns the rect stamp's frame boxes into integers and clamps the corner count, writing a
 * corrected count back so the box shows what is drawn.
 */
#include "render/RectFrameChoice.h"

namespace orvane {
namespace {

// Surrounding spaces are ignored; empty or non-numeric text gives the fallback.
int integerOr(const QString &text, int fallback)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : fallback;
}

} // namespace

RectFrameChoice ReadRectFrameChoice(RectStampSettings &rect)
{
    RectFrameChoice choice;
    choice.corners = integerOr(rect.Polygon.text, choice.corners);
    // For example, 2 becomes 3 and 60 becomes 50; the start angle and diameter get no range check.
    if (choice.corners < 3 || choice.corners > 50) {
        choice.corners = choice.corners < 3 ? 3 : 50;
        rect.Polygon = NumberBox::of(choice.corners);
    }
    choice.startAngle = integerOr(rect.PolyStart.text, choice.startAngle);
    choice.diameter = integerOr(rect.PolyDiameter.text, choice.diameter);
    return choice;
}

} // namespace orvane
