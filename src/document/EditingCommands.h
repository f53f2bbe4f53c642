#pragma once

#include "document/StampDocument.h"

namespace orvane {

class PreferenceStore;
class UserInteraction;
struct FontChoice;

// The editing commands whose logic goes beyond setting one field. Each changes the
// document only; the window refreshes its controls and redraws as the result says.

// Font button: asks the font dialog, preset from the item and its size box (the box's last
// accepted value when it holds no number). Fonts that do not write Japanese or Chinese are
// refused with a message. True when the item changed.
bool RunFontCommand(TextLineSpec &item, UserInteraction &ui);

// Background-colour button of a drawn kind: the two questions, then the colour dialog on
// the paper colour; the choice becomes PaperColr and BackColor. True when changed.
bool RunBackgroundColourCommand(StampDocument &doc, StampKind kind, UserInteraction &ui);

// Colour dialog on a colour; true when a colour was chosen (stored in colour).
bool RunColourCommand(Colour &colour, UserInteraction &ui);

// Writing-direction radio buttons: a new direction mirrors the aspect ratio to 200 - P.
// False (nothing changes) when the direction is already selected.
bool SwitchWritingDirection(WritingDirection &direction, int &ratio, WritingDirection wanted);

// The faded-ink option: turning it on in metafile mode first tells the user it only
// applies to bitmaps; it is turned on all the same.
void ToggleFadedInk(StampDocument &doc, UserInteraction &ui);

// The output-format commands (bitmap, metafile, toggle): hints, the document's ClipMode
// and the per-user ClipMode value; the document is marked changed. The caller redraws.
void SetOutputFormat(StampDocument &doc, ClipMode mode, bool hintsOn, UserInteraction &ui, PreferenceStore &prefs);
void ToggleOutputFormat(StampDocument &doc, bool hintsOn, UserInteraction &ui, PreferenceStore &prefs);

// One step of a spin button within its range.
int SpinStep(int value, int step, int minimum, int maximum);

} // namespace orvane
