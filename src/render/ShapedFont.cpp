#include "render/ShapedFont.h"

#include <cstdlib>

namespace orvane {
namespace {

// The largest character or cell height, and average width, a font can have (GDI's limit
// on logical font sizes); points that would exceed it are refused before conversion.
constexpr int kMaxFontPixels = 16384;
constexpr int kMaxFontPoints = kMaxFontPixels * 72 / 96;

} // namespace

Result<LogFont> DescribedFont(const QString &face, int points, const FontStyle &style)
{
    if (points > kMaxFontPoints)
        return Error::failed(QStringLiteral("GetObjectエラー"));
    return logFontFor(face, points, style);
}

Result<LogFont> CreatableFont(const LogFont &font)
{
    if (std::abs(font.height) > kMaxFontPixels || std::abs(font.width) > kMaxFontPixels)
        return Error::failed(QStringLiteral("NewFont作成エラー"));
    return font;
}

LogFont ShapedFont(const LogFont &style, int cellHeight, int width, int escapement)
{
    LogFont font = style;
    font.height = cellHeight;
    font.width = width;
    font.escapement = escapement;
    return font;
}

int CellHeightOrDefault(int cellHeight)
{
    return cellHeight < 10 ? 0 : cellHeight;
}

QString VerticalFace(const QString &face)
{
    return QLatin1Char('@') + face;
}

Result<LogFont> ItemFont(const TextLineSpec &item, int points, bool verticalFont)
{
    return DescribedFont(verticalFont ? VerticalFace(item.fnt) : item.fnt, points, item.stl);
}

} // namespace orvane
