#include "render/ShapedFont.h"

namespace orvane {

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

} // namespace orvane
