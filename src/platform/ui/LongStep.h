#pragma once

#include <functional>

namespace orvane {

// Runs a long step (an output picture of many megabytes) on a worker thread while the
// window goes on painting; user input waits until the step ends, and a wait cursor shows
// once it has run for half a second. The step must not touch widgets.
void runLongStep(const std::function<void()> &step);

} // namespace orvane
