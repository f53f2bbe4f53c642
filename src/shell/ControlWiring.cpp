/*
 * Helpers that connect the editing controls to fields of the document. Every connection uses
 * w.context as its context object, so Qt disconnects it when that object is destroyed. Fields are
 * captured by reference, so they must outlive the connection. Changes mark the document dirty and
 * then redraw the affected stamp; typed text only refreshes the status until Return is pressed.
 * Handlers that also fire when the document is shown compare against the stored value, so merely
 * showing a document does not mark it dirty.
 */
#include "shell/ControlWiring.h"

#include "shell/OptionStates.h"
#include "shell/UpDown.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>

namespace orvane {

bool EditingWiring::hintsOn() const
{
    return options.hints;
}

namespace wiring {
namespace {

void markAndRedraw(const EditingWiring &w, StampKind kind)
{
    MarkDirty(w.doc);
    w.host.redraw(kind);
}

// Calls handler for the events of one type that reach the widget it filters.
class EventHook : public QObject {
public:
    // The hook is a child of the widget, so Qt deletes it along with the widget.
    EventHook(QWidget *widget, QEvent::Type type, std::function<void()> handler)
        : QObject(widget), m_type(type), m_handler(std::move(handler))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == m_type)
            m_handler();
        // The base filter returns false, so the event still reaches the widget after the handler
        // has run.
        return QObject::eventFilter(watched, event);
    }

private:
    QEvent::Type m_type;
    std::function<void()> m_handler;
};

} // namespace

void textBox(const EditingWiring &w, QLineEdit *box, StampKind kind, std::function<void(const QString &)> set)
{
    // Each keystroke stores the text and refreshes the status without redrawing; the redraw comes
    // only on Return.
    QObject::connect(box, &QLineEdit::textEdited, w.context, [w, set = std::move(set)](const QString &text) {
        set(text);
        MarkDirty(w.doc);
        w.host.refreshStatus();
    });
    QObject::connect(box, &QLineEdit::returnPressed, w.context, [w, kind] { w.host.redraw(kind); });
}

void numberBox(const EditingWiring &w, QLineEdit *box, StampKind kind, NumberBox &number)
{
    textBox(w, box, kind, [&number](const QString &text) { number.text = text; });
}

void memo(const EditingWiring &w, QPlainTextEdit *memo, QStringList &lines)
{
    QObject::connect(memo, &QPlainTextEdit::textChanged, w.context, [w, memo, &lines] {
        const QString text = memo->toPlainText();
        // Showing the document sets the same text again: that is no edit.
        if (text == lines.join(QLatin1Char('\n')))
            return;
        // Splitting on '\n' is the inverse of the join above, so the stored lines rebuild the same
        // text.
        lines = text.split(QLatin1Char('\n'));
        MarkDirty(w.doc);
        w.host.refreshStatus();
    });
}

void command(const EditingWiring &w, QAbstractButton *button, StampKind kind, std::function<bool()> run)
{
    QObject::connect(button, &QAbstractButton::clicked, w.context, [w, kind, run = std::move(run)] {
        // When run reports that nothing changed, the controls are refreshed so they show the
        // document's unchanged values again.
        if (run())
            markAndRedraw(w, kind);
        else
            w.host.refreshControls();
    });
}

void spin(const EditingWiring &w, UpDown *spin, StampKind kind, int &field)
{
    QObject::connect(spin, &UpDown::clicked, w.context, [w, spin, kind, &field] {
        field = spin->position();
        markAndRedraw(w, kind);
    });
}

void resetButton(const EditingWiring &w, QPushButton *button, StampKind kind, QPushButton *redrawButton,
                 std::vector<std::reference_wrapper<int>> fields, int value)
{
    // All of the listed fields get the same value. Focus then moves to the redraw button, away
    // from the reset button.
    QObject::connect(button, &QPushButton::clicked, w.context, [w, kind, redrawButton, fields, value] {
        for (int &field : fields)
            field = value;
        markAndRedraw(w, kind);
        redrawButton->setFocus();
    });
}

void trackBar(const EditingWiring &w, QSlider *bar, StampKind kind, int &field)
{
    QObject::connect(bar, &QSlider::valueChanged, w.context, [w, kind, &field](int value) {
        // Showing the document moves the bar to the value it already has.
        if (value == field)
            return;
        field = value;
        markAndRedraw(w, kind);
    });
}

void ratioButton(const EditingWiring &w, QPushButton *button, StampKind kind, int &field, int value)
{
    QObject::connect(button, &QPushButton::clicked, w.context, [w, kind, &field, value] {
        // Clicking the ratio that is already set still redraws, but does not mark the document
        // dirty.
        if (field == value) {
            w.host.redraw(kind);
            return;
        }
        field = value;
        markAndRedraw(w, kind);
    });
}

void onEvent(QWidget *widget, QEvent::Type type, std::function<void()> handler)
{
    // The hook is not leaked: it is owned by the widget it watches.
    new EventHook(widget, type, std::move(handler));
}

} // namespace wiring
} // namespace orvane
