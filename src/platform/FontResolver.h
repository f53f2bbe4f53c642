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
};

} // namespace orvane
