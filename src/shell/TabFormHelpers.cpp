#include "shell/TabFormHelpers.h"

#include "shell/FormPlacement.h"
#include "shell/UpDown.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

namespace orvane::form {

QLineEdit *sizeBox(QWidget *page, const char *name, int x, int y, int width, int height, int maxLength)
{
    auto *box = place<QLineEdit>(page, name, x, y, width, height);
    if (maxLength > 0)
        box->setMaxLength(maxLength);
    return box;
}

QPushButton *button(QWidget *page, const char *name, int x, int y, int width, const QString &text)
{
    auto *pushButton = place<QPushButton>(page, name, x, y, width, 21);
    pushButton->setText(text);
    return pushButton;
}

QPushButton *resetButton(QWidget *page, const char *name, int x, int y, const QString &hint)
{
    auto *pushButton = place<QPushButton>(page, name, x, y, 17, 20);
    pushButton->setText(QStringLiteral("R"));
    pushButton->setToolTip(hint);
    return pushButton;
}

UpDown *upDown(QWidget *page, const char *name, int x, int y, int minimum, int maximum, const QString &hint,
               int width, int height)
{
    auto *spin = place<UpDown>(page, name, x, y, width, height);
    spin->setRange(minimum, maximum);
    spin->setToolTip(hint);
    return spin;
}

QSlider *trackBar(QWidget *page, const char *name, int x, int y, int minimum, int maximum, int tickInterval)
{
    auto *slider = place<QSlider>(page, name, x, y, 89, 17);
    slider->setOrientation(Qt::Horizontal);
    slider->setRange(minimum, maximum);
    slider->setTickInterval(tickInterval);
    slider->setTickPosition(QSlider::TicksBelow);
    return slider;
}

} // namespace orvane::form
