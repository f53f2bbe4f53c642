/*
 * Copies the tilt dialog's values between a StampDocument and a TiltSettings: the fixed angle of
 * each of the four stamp kinds and the random spread they share. Accepting writes the chosen
 * values and marks the document changed only when they differ from the values held before, and a
 * typed field is parsed and then clamped.
 */
#include "document/TiltSettings.h"

#include <algorithm>

namespace orvane {
namespace {

constexpr std::array<StampKind, kStampKindCount> kKinds{StampKind::DateStamp, StampKind::NameStamp,
                                                        StampKind::RectStamp, StampKind::ClipStamp};

} // namespace

TiltSettings tiltSettingsOf(const StampDocument &doc)
{
    TiltSettings tilt;
    for (StampKind kind : kKinds)
        tilt.angle[static_cast<int>(kind)] = doc.common(kind).BmpAngle;
    tilt.spread = doc.General.RndAngle;
    return tilt;
}

void setTiltSettings(StampDocument &doc, const TiltSettings &tilt)
{
    for (StampKind kind : kKinds)
        doc.common(kind).BmpAngle = tilt.angle[static_cast<int>(kind)];
    doc.General.RndAngle = tilt.spread;
}

void acceptTiltSettings(StampDocument &doc, const TiltSettings &before, const TiltSettings &chosen)
{
    setTiltSettings(doc, chosen);
    if (chosen != before)
        MarkDirty(doc);
}

int acceptedTiltField(const QString &text, int current, int minimum, int maximum)
{
    bool isInteger = false;
    const int typed = text.toInt(&isInteger, 10);
    // Text that is not an integer keeps the current value, which is still clamped; for example,
    // "400" in a field with range -360 to 360 gives 360.
    return std::clamp(isInteger ? typed : current, minimum, maximum);
}

} // namespace orvane
