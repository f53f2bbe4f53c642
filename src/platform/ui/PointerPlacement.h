#pragma once

class QWidget;

namespace orvane {

// Moves the mouse pointer onto the centre of widget, so that a dialog's OK button is
// under it when the dialog opens. Wayland lets no program move the pointer: nothing
// happens there.
void movePointerOnto(const QWidget *widget);

} // namespace orvane
