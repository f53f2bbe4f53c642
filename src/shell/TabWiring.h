#pragma once

#include "shell/EditingHost.h"
#include "shell/TabFormHelpers.h"

class QAbstractButton;
class QCheckBox;
class QPushButton;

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

// A "font" button: the font dialog for line.
void wireFontButton(const EditingWiring &w, QPushButton *button, StampKind kind, TextLineSpec &line);
// The "square frame" box: a checked box draws a rounded rectangle, an unchecked one the circle.
void wireFrameShapeCheck(const EditingWiring &w, QCheckBox *check, StampKind kind, StampShape &shape);
// The vertical and horizontal choices: each switches direction and swaps ratio to match.
void wireWritingDirection(const EditingWiring &w, QAbstractButton *vertical, QAbstractButton *horizontal,
                          StampKind kind, WritingDirection &direction, int &ratio);

} // namespace orvane
