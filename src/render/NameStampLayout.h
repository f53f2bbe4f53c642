#pragma once

#include "document/StampDocument.h"
#include "render/LogFont.h"
#include "render/TextBlockLayout.h"

namespace orvane {

// The name font: the style's font reshaped by the character ratio (-10 to 10). Lines get
// a cell height of size + 2t pixels (the default height below 10) with the style's average
// character width; columns get a character width from the size (at least 4) with the
// style's cell height. metrics are those of the style's font.
LogFont NameFont(const LogFont &style, const TextMetrics &metrics, Arrangement mode,
                 int size, int charRatio, int escapement);

// Pixels added to measured widths for an italic name font.
int NameItalicAllowance(Arrangement mode, int size, bool italic);

// At most 10 lines of 20 characters, measured and placed in the name font.
TextLayout LayoutNameText(const QStringList &lines, QSize area, Arrangement mode,
                          int italicAllowance, int characterSpacing, int lineSpacing,
                          TextMeasure &measure);

} // namespace orvane
