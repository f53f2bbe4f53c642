#pragma once

#include <QStringList>

#include <memory>

namespace orvane {

class TOrvaneMain;
struct MainWindowServices;

// The main window after the start-up password, created (which runs the rest of the
// start-up) but not shown; nothing when the program must end instead, with nothing read,
// written or shown but the prompt and its message.
std::unique_ptr<TOrvaneMain> openMainWindow(const MainWindowServices &services, const QStringList &arguments);

// The window program: ends at once when another instance runs (after bringing it to the
// front), otherwise shows the main window and runs until it closes. arguments: the
// command line after the program name. Needs the application object.
int runWindowProgram(const QStringList &arguments);

} // namespace orvane
