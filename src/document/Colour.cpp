#include "document/Colour.h"

#include <QGuiApplication>
#include <QPalette>

namespace orvane {
namespace {

QColor systemColour(unsigned index)
{
    const QPalette palette = QGuiApplication::palette();
    switch (index) {
    case 1: case 12: return palette.color(QPalette::Window);            // background, app workspace
    case 2: case 13: return palette.color(QPalette::Highlight);         // active caption, highlight
    case 5: return palette.color(QPalette::Base);                       // window
    case 7: case 8: case 18: return palette.color(QPalette::Text);      // menu text, window text, button text
    case 9: case 14: return palette.color(QPalette::HighlightedText);   // caption text, highlight text
    case 16: return palette.color(QPalette::Dark);                      // button shadow
    case 17: return palette.color(QPalette::PlaceholderText);           // grey text
    case 20: case 22: return palette.color(QPalette::Light);            // button highlight, 3D light
    case 21: return palette.color(QPalette::Shadow);                    // 3D dark shadow
    case 23: return palette.color(QPalette::ToolTipText);
    case 24: return palette.color(QPalette::ToolTipBase);
    default: return palette.color(QPalette::Button);
    }
}

} // namespace

QColor toQColor(Colour colour)
{
    if (colour == kNoColour)
        return QColor(Qt::transparent);
    if (colour & kSystemColourBase)
        return systemColour(colour & 0xFF);
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

Colour fromQColor(const QColor &colour)
{
    return static_cast<Colour>(colour.red()) | (static_cast<Colour>(colour.green()) << 8) |
           (static_cast<Colour>(colour.blue()) << 16);
}

} // namespace orvane
