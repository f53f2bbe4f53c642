#pragma once

#include "shell/EditingHost.h"

#include <QEvent>

#include <functional>
#include <vector>

class QAbstractButton;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSlider;
class QWidget;

namespace orvane {

class UpDown;

// The connections the editing controls repeat: change the document, mark it, redraw.
namespace wiring {

// A text box: every edit goes through set and marks the document; Enter redraws kind.
void textBox(const EditingWiring &w, QLineEdit *box, StampKind kind, std::function<void(const QString &)> set);
// A number box: its text is the box's text; as textBox.
void numberBox(const EditingWiring &w, QLineEdit *box, StampKind kind, NumberBox &number);
// A memo: every edit goes into lines and marks the document; Enter is a new line.
void memo(const EditingWiring &w, QPlainTextEdit *memo, QStringList &lines);
// A button whose command reports whether it changed the document; a change is marked and
// kind redrawn.
void command(const EditingWiring &w, QAbstractButton *button, StampKind kind, std::function<bool()> run);
// A spin button moving field within its own range.
void spin(const EditingWiring &w, UpDown *spin, StampKind kind, int &field);
// An "R" button: field becomes value, then the focus goes to the tab's redraw button.
void resetButton(const EditingWiring &w, QPushButton *button, StampKind kind, QPushButton *redrawButton,
                 std::vector<std::reference_wrapper<int>> fields, int value);
// A track bar moving field.
void trackBar(const EditingWiring &w, QSlider *bar, StampKind kind, int &field);
// A "1:1" button: field becomes value; when it already is, the stamp is only redrawn.
void ratioButton(const EditingWiring &w, QPushButton *button, StampKind kind, int &field, int value);
// Runs handler on every event of type that reaches widget.
void onEvent(QWidget *widget, QEvent::Type type, std::function<void()> handler);

} // namespace wiring
} // namespace orvane
