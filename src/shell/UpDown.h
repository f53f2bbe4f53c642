#pragma once

#include <QWidget>

class QToolButton;

namespace orvane {

// A pair of arrow buttons holding a position within a range, without a text field of its
// own (a spin button). The position is clamped to the range; it never wraps around.
// Vertical: up arrow above the down arrow. Horizontal: left arrow (down) beside the right
// arrow (up).
class UpDown : public QWidget {
    Q_OBJECT

public:
    explicit UpDown(QWidget *parent = nullptr, Qt::Orientation orientation = Qt::Vertical);

    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }
    int position() const { return m_position; }
    void setRange(int minimum, int maximum);
    // Sets the position without emitting clicked.
    void setPosition(int position);

Q_SIGNALS:
    // An arrow was pressed: up is true for the up (or right) arrow. Emitted after the
    // position moved, also when the clamp kept it where it was.
    void clicked(bool up);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void step(bool up);

    Qt::Orientation m_orientation;
    QToolButton *m_up;
    QToolButton *m_down;
    int m_minimum = 0;
    int m_maximum = 100;
    int m_position = 0;
};

} // namespace orvane
