#pragma once

#include "document/StampDocument.h"
#include "platform/Result.h"
#include "render/LogFont.h"

namespace orvane {

// The drawing fonts of the name and rect stamps: the text style's font with a set cell
// height, average character width and escapement (tenths of a degree).
LogFont ShapedFont(const LogFont &style, int cellHeight, int width, int escapement);

// A cell height below 10 pixels falls back to 0, the platform's default height.
int CellHeightOrDefault(int cellHeight);

// The font of a text style at a size in points, as a drawing reads its description back
// before shaping it. A size beyond what a font can have fails with "GetObjectエラー".
Result<LogFont> DescribedFont(const QString &face, int points, const FontStyle &style);

// A shaped font as it is created; one beyond what a font can have fails with
// "NewFont作成エラー".
Result<LogFont> CreatableFont(const LogFont &font);

// The vertical-writing form of a face: the same face with a leading "@".
QString VerticalFace(const QString &face);

// The described font of a text item at a size in points, in the vertical-writing form of
// its face when the text is written with the vertical font.
Result<LogFont> ItemFont(const TextLineSpec &item, int points, bool verticalFont);

} // namespace orvane
