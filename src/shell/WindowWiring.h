#pragma once

#include "shell/EditingHost.h"

namespace orvane {

class ClipboardTransfer;
struct OrvaneMainForm;

// The output-format commands: the bitmap and metafile items and the toggle (its button, a
// double click on the format panel; the format's status panel calls toggleOutputFormat itself).
void wireOutputFormat(const EditingWiring &w, const OrvaneMainForm &f);
void toggleOutputFormat(const EditingWiring &w);

// The clipboard transfer (its button, Enter in the output-size box, a double click on the
// preview), the output-size box and the two clipboard-clear items (the state menu's and the
// preview's pop-up menu's).
void wireTransfer(const EditingWiring &w, const OrvaneMainForm &f, ClipboardTransfer &transfer);

} // namespace orvane
