/*
 * Places the pointer at the widget's centre, mapped to global coordinates on the widget's screen,
 * unless a Wayland platform plugin is running.
 */
#include "platform/ui/PointerPlacement.h"

#include <QCursor>
#include <QGuiApplication>
#include <QWidget>

namespace orvane {

void movePointerOnto(const QWidget *widget)
{
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    QCursor::setPos(widget->screen(), widget->mapToGlobal(widget->rect().center()));
}

} // namespace orvane
