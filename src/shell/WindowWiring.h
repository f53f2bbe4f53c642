#pragma once

#include "shell/EditingHost.h"

namespace orvane {

class ClipboardTransfer;
struct OrvaneMainForm;

// The output-format commands: bmpmode, wmfmode and the toggle (Button29, a double click on
// Panel3; status panel 1 calls toggleOutputFormat itself).
void wireOutputFormat(const EditingWiring &w, const OrvaneMainForm &f);
void toggleOutputFormat(const EditingWiring &w);

// The clipboard transfer (Button1, Enter in Edit11, a double click on the preview), the
// output-size box and the two clipboard-clear items (clipclr, the preview's pop-up menu).
void wireTransfer(const EditingWiring &w, const OrvaneMainForm &f, ClipboardTransfer &transfer);

} // namespace orvane
