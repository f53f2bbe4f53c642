#pragma once

#include "shell/EditingHost.h"

class QAbstractButton;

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

// The colour buttons every drawn tab has: line colour, background colour, red, black and
// special ink.
struct InkButtons {
    QAbstractButton *lineColour, *background, *red, *black, *special;
};
void wireInkButtons(const EditingWiring &w, StampKind kind, const InkButtons &buttons);

} // namespace orvane
