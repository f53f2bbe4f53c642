#pragma once

#include <QLabel>
#include <QString>
#include <QWidget>

namespace orvane::form {

// Creates a control of a form at its fixed place in client coordinates of its parent,
// named as the form's design names it. A width or height of 0 keeps the size hint's.
template <class Control>
Control *place(QWidget *parent, const char *name, int x, int y, int width = 0, int height = 0)
{
    auto *control = new Control(parent);
    control->setObjectName(QString::fromLatin1(name));
    const QSize hint = control->sizeHint();
    control->setGeometry(x, y, width > 0 ? width : hint.width(), height > 0 ? height : hint.height());
    return control;
}

// A text control whose size follows its caption, as auto-sized labels, check boxes and
// radio buttons do.
template <class Control>
Control *caption(QWidget *parent, const char *name, int x, int y, const QString &text)
{
    auto *control = new Control(text, parent);
    control->setObjectName(QString::fromLatin1(name));
    control->move(x, y);
    control->adjustSize();
    return control;
}

} // namespace orvane::form
