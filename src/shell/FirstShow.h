#pragma once

#include <functional>

class QWidget;

namespace orvane {

// Runs fill once, just before widget is first shown. Work for a page the user may never
// open (a text laid out in a face of its own) stays out of the program's start.
void whenFirstShown(QWidget *widget, std::function<void()> fill);

} // namespace orvane
