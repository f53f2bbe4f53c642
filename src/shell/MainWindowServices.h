#pragma once

#include "protection/PasswordCodec.h"

#include <QString>

namespace orvane {

class Clipboard;
class Clock;
class FilePasswordPrompt;
class PreferenceStore;
class UniformRandom;
class UserInteraction;

// What the main window is given from outside, so a test can replace every part of it.
struct MainWindowServices {
    UserInteraction &ui;
    PreferenceStore &preferences;
    const Clock &clock;
    UniformRandom &random;
    FilePasswordPrompt &filePassword;
    Clipboard &clipboard;
    QString programDir;   // folder of the program file, with a trailing separator
    PasswordCodec codec{};   // new passwords' stored forms
};

} // namespace orvane
