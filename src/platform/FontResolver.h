#pragma once

#include <QString>

namespace orvane {

// Resolves the Windows Japanese face names that settings files carry to the
// metric-compatible IPA fonts, application-wide, and picks a Japanese face for a face
// the machine lacks, so text is never drawn as boxes.
class FontResolver {
public:
    // Registers the substitutions with QFont; call once after the application object exists.
    static void installSubstitutions();
    // The family to draw a face with (without the vertical "@" prefix).
    static QString familyFor(const QString &face);
    // The Japanese face used when a face is unknown: IPAPMincho.
    static QString fallbackFamily();
    // The face to store for a family chosen in the font dialog, whose item had the face
    // current: a stand-in for Windows faces is stored under a Windows name (the item's own
    // when it resolves to that family, else the first of the table), so that the settings
    // file draws the same on Windows; any other family under its own name.
    static QString faceForChosenFamily(const QString &family, const QString &current);
};

} // namespace orvane
