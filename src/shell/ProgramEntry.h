#pragma once

namespace orvane {

// The program entry: headless export when asked for, otherwise the window program.
int runProgram(int argc, char *argv[]);

} // namespace orvane
