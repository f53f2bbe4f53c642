#pragma once

namespace orvane {

struct OrvaneMainForm;
struct StampDocument;

// The text controls show their item's font face, style and colour; every size box shows
// its text in its item's colour, the line-width, rounding and polygon boxes in their tab's
// ink colour; the text boxes and memos lie on their stamp's background colour.
void showItemLooks(const OrvaneMainForm &f, const StampDocument &doc);

} // namespace orvane
