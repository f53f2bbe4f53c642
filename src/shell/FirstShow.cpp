/*
 * Runs a callback once, at a widget's first Show event, through an event filter parented to the
 * widget. If the widget is never shown, the filter is destroyed with the widget and the callback
 * never runs.
 */
#include "shell/FirstShow.h"

#include <QEvent>
#include <QWidget>

namespace orvane {
namespace {

class FirstShowFilter : public QObject {
public:
    FirstShowFilter(QWidget *widget, std::function<void()> fill) : QObject(widget), m_fill(std::move(fill))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            // The filter detaches and schedules its own deletion before calling fill. deleteLater
            // keeps it, and m_fill, alive until control returns to the event loop, so the call is
            // still valid. Returning false lets the Show event carry on.
            watched->removeEventFilter(this);
            deleteLater();
            m_fill();
        }
        return false;
    }

private:
    std::function<void()> m_fill;
};

} // namespace

void whenFirstShown(QWidget *widget, std::function<void()> fill)
{
    new FirstShowFilter(widget, std::move(fill));
}

} // namespace orvane
