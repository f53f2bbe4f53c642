#pragma once

#include <QStringList>

namespace orvane {

// The window program: ends at once when another instance runs (after bringing it to the
// front), otherwise shows the main window and runs until it closes. arguments: the
// command line after the program name. Needs the application object.
int runWindowProgram(const QStringList &arguments);

} // namespace orvane
