#pragma once

#include "document/Colour.h"
#include "document/StampDocument.h"

class QDate;

namespace orvane {

// Gives every field its reset default. Keeps the per-file password, HidukeDx/HidukeDy
// and the last accepted values of the boxes (except PolyDiameter's, which becomes 256).
// Does not touch CurrentFile, DirtyFlag's meaning for the caller, or the status text:
// the caller sets those and redraws.
void ResetToDefaults(StampDocument &doc, const QDate &today);

// "Red ink" / "black ink" / "special ink": the frame colour and every text colour of a
// drawn stamp kind become the colour.
void ApplyInk(StampDocument &doc, StampKind kind, Colour colour);

} // namespace orvane
