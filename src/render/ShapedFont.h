#pragma once

#include "render/LogFont.h"

namespace orvane {

// The drawing fonts of the name and rect stamps: the text style's font with a set cell
// height, average character width and escapement (tenths of a degree).
LogFont ShapedFont(const LogFont &style, int cellHeight, int width, int escapement);

// A cell height below 10 pixels falls back to 0, the platform's default height.
int CellHeightOrDefault(int cellHeight);

// The vertical-writing form of a face: the same face with a leading "@".
QString VerticalFace(const QString &face);

} // namespace orvane
