#pragma once

// The application object the picture targets need for fonts and painting, on the
// offscreen platform, made once before the first input.
#include "platform/FontResolver.h"

#include <QGuiApplication>

// Fontconfig keeps its pattern cache for the life of the process; that is not a leak of ours.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libfontconfig\n";
}

namespace orvane::fuzz {

inline void startApplication()
{
    static int argc = 3;
    static char name[] = "fuzz", option[] = "-platform", platform[] = "offscreen";
    static char *argv[] = {name, option, platform, nullptr};
    static QGuiApplication app(argc, argv);
    FontResolver::installSubstitutions();
}

} // namespace orvane::fuzz
