#pragma once

#include <QString>

class QLineEdit;
class QPushButton;
class QSlider;
class QWidget;

namespace orvane {

class UpDown;

// The kinds of control the three drawn-stamp tabs repeat, each at its fixed place.
namespace form {

// An edit box for a number; maxLength 0 leaves the length open.
QLineEdit *sizeBox(QWidget *page, const char *name, int x, int y, int width, int height, int maxLength = 0);
// A push button 21 pixels high.
QPushButton *button(QWidget *page, const char *name, int x, int y, int width, const QString &text);
// The small "R" button beside a spin button, 17 by 20.
QPushButton *resetButton(QWidget *page, const char *name, int x, int y, const QString &hint = QString());
// A vertical spin button, 18 by 21 unless given.
UpDown *upDown(QWidget *page, const char *name, int x, int y, int minimum, int maximum, const QString &hint,
               int width = 18, int height = 21);
// A horizontal track bar, 89 by 17, with ticks below.
QSlider *trackBar(QWidget *page, const char *name, int x, int y, int minimum, int maximum, int tickInterval);

} // namespace form
} // namespace orvane
