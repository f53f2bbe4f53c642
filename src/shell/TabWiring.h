#pragma once

#include "shell/EditingHost.h"
#include "shell/TabFormHelpers.h"

namespace orvane {

class Clock;
class MonthNames;
struct DateTabForm;
struct NameTabForm;
struct RectTabForm;
struct MainMenuForm;

// The editing controls of each drawn-stamp tab, and the per-file option items of the menu.
void wireDateTab(const EditingWiring &w, const DateTabForm &f, const Clock &clock, const MonthNames &months);
void wireNameTab(const EditingWiring &w, const NameTabForm &f);
void wireRectTab(const EditingWiring &w, const RectTabForm &f);
void wireOptionMenu(const EditingWiring &w, const MainMenuForm &menu);

// The controls every drawn tab has: the spacing row, and the foot with the line width, the
// colour and ink buttons and the redraw button.
void wireSharedControls(const EditingWiring &w, StampKind kind, const form::SpacingControls &spacing,
                        const form::InkControls &ink, NumberBox &lineWidth);

} // namespace orvane
