#pragma once

#include "render/LogFont.h"
#include "render/TextBlockLayout.h"

namespace orvane {

// The drawing font of the lines: the text font at its own cell height (the default height
// below 10) and average character width, turned by the escapement. metrics are those of
// the text font.
LogFont RectLinesFont(const LogFont &style, const TextMetrics &metrics, int escapement);

// Pixels added to measured widths for an italic text font.
int RectItalicAllowance(int size, bool italic);

// At most 20 lines of 50 characters. Lines are left-aligned in a block centred on the
// widest line and moved left by the frame's line width; columns start at a common top.
TextLayout LayoutRectText(const QStringList &lines, QSize area, Arrangement arrangement,
                          int italicAllowance, int characterSpacing, int lineSpacing,
                          int lineWidth, TextMeasure &measure);

} // namespace orvane
