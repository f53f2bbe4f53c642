#pragma once

#include <QIcon>

namespace orvane {

// The program's own icon, a round red seal on paper, drawn at any size from the same SVG
// that the desktop menu shows. Also reachable as the resource ":/icons/orvane.svg".
QIcon programIcon();

} // namespace orvane
