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

// What a second start asks of this instance: the main window (null while the start-up
// runs) to the front, and the dialog open over it or before it (the start-up prompt comes
// before the window exists) above everything.
void bringInstanceToFront(TOrvaneMain *window);

// The window program: ends at once when another instance runs (after bringing it to the
// front), otherwise shows the main window and runs until it closes. arguments: the
// command line after the program name. Needs the application object.
int runWindowProgram(const QStringList &arguments);

} // namespace orvane
