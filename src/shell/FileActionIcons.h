#pragma once

#include <QIcon>
#include <QPixmap>

namespace orvane {

// Pictures drawn by the program itself, so the window looks the same on every desktop:
// the four file actions of the tool row and the program's own icon (a red round seal).
QIcon resetIcon();
QIcon openIcon();
QIcon saveIcon();
QIcon saveAsIcon();
QPixmap programIconPicture();

} // namespace orvane
