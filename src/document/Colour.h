#pragma once

#include <QColor>
#include <cstdint>

namespace orvane {

// A colour as settings files hold it: 0x00BBGGRR; 0x80000000 + n is system colour n and
// 0x1FFFFFFF no colour.
using Colour = std::uint32_t;

constexpr Colour kBlack = 0x000000;
constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kRed = 0x0000FF;
constexpr Colour kNoColour = 0x1FFFFFFF;
constexpr Colour kSystemColourBase = 0x80000000;

// The displayable colour; system colours resolve through the palette, no colour is
// transparent.
QColor toQColor(Colour colour);
Colour fromQColor(const QColor &colour);

} // namespace orvane
