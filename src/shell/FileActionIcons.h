#pragma once

#include <QIcon>

namespace orvane {

// Pictures drawn by the program itself, so the window looks the same on every desktop:
// the four file actions of the tool row.
QIcon resetIcon();
QIcon openIcon();
QIcon saveIcon();
QIcon saveAsIcon();

} // namespace orvane
