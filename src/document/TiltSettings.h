#pragma once

#include "document/StampDocument.h"

#include <array>

namespace orvane {

// The tilt the tilt dialog edits: one fixed angle per stamp kind (BmpAngle) and the random
// spread of every kind (General/RndAngle).
struct TiltSettings {
    std::array<int, kStampKindCount> angle{};
    int spread = 0;
    friend bool operator==(const TiltSettings &, const TiltSettings &) = default;
};

// The range each field of the dialog keeps its value in.
constexpr int kMinTiltAngle = -360;
constexpr int kMaxTiltAngle = 360;
constexpr int kMinTiltSpread = 0;
constexpr int kMaxTiltSpread = 360;

TiltSettings tiltSettingsOf(const StampDocument &doc);
// Puts the values into the document as they are, without marking it changed: the dialog's
// preview, and its Cancel, which puts back what the document held.
void setTiltSettings(StampDocument &doc, const TiltSettings &tilt);
// OK: the chosen values go into the document, which is marked changed when any of them
// differs from what it held before the dialog.
void acceptTiltSettings(StampDocument &doc, const TiltSettings &before, const TiltSettings &chosen);

// What a typed field of the dialog holds after a change of its text: the integer the text
// is, or the field's current value when it is none, limited to the field's range.
int acceptedTiltField(const QString &text, int current, int minimum, int maximum);

} // namespace orvane
