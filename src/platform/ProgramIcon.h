#pragma once

#include <QIcon>

namespace orvane {

// The program's own icon, a round red seal on paper, drawn for every size asked from the
// SVG that the desktop menu shows: at 16, 32 and 48 pixels, the sizes it offers, as
// pictures drawn at build time (":/icons/orvane-SIZE.png"), at any other size from the
// SVG itself (":/icons/orvane.svg").
QIcon programIcon();

} // namespace orvane
