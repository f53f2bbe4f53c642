#pragma once

#include <QString>
#include <QStringList>

namespace orvane {

class DrawTarget;

// The characters of a text (a surrogate pair is one character).
QStringList characters(const QString &text);

// Draws text character by character from the layout point (x, y) in the target's
// current (tilted) font: each character at the turned position of its own top-left
// point, x advancing by its measured width plus advanceAddition. With draw false only
// the positions are computed. Returns x after the last character.
int drawTiltedText(DrawTarget &target, int x, int y, const QString &text, int advanceAddition, int theta,
                   bool draw = true);

} // namespace orvane
