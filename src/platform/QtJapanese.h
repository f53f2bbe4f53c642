#pragma once

namespace orvane {

// Puts Qt's own texts in Japanese (the buttons of message boxes, the colour, font and file
// dialogs) from Qt's base catalogue, qtbase_ja in Qt's translations folder (which holds
// those texts; qt_ja would also load the catalogues of modules this program does not use),
// whatever the user's language: every text of this program is Japanese. False when the catalogue
// is not installed; Qt's texts then stay English. Call once after the application object
// exists.
bool installQtJapanese();

} // namespace orvane
