/*
 * Two auto-repeating arrow buttons step an integer position kept within minimum and maximum. Each
 * press moves it by one through setPosition and then emits clicked, while setPosition alone emits
 * nothing. resizeEvent splits the widget between the buttons by orientation.
 */
#include "shell/UpDown.h"

#include <QToolButton>

#include <algorithm>

namespace orvane {

UpDown::UpDown(QWidget *parent, Qt::Orientation orientation)
    : QWidget(parent), m_orientation(orientation), m_up(new QToolButton(this)), m_down(new QToolButton(this))
{
    const bool vertical = orientation == Qt::Vertical;
    m_up->setArrowType(vertical ? Qt::UpArrow : Qt::RightArrow);
    m_down->setArrowType(vertical ? Qt::DownArrow : Qt::LeftArrow);
    for (QToolButton *button : {m_up, m_down}) {
        // Holding an arrow down repeats the click, so each repeat is one more step and one more
        // clicked signal.
        button->setAutoRepeat(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setIconSize(QSize(6, 6));
    }
    connect(m_up, &QToolButton::clicked, this, [this] { step(true); });
    connect(m_down, &QToolButton::clicked, this, [this] { step(false); });
}

void UpDown::setRange(int minimum, int maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
    // Narrowing the range pulls the position in: position 80 with range 0 to 50 becomes 50.
    // std::clamp needs minimum not above maximum.
    m_position = std::clamp(m_position, m_minimum, m_maximum);
}

void UpDown::setPosition(int position)
{
    m_position = std::clamp(position, m_minimum, m_maximum);
}

void UpDown::step(bool up)
{
    // At the maximum, stepping up leaves the position unchanged but clicked is still emitted.
    setPosition(m_position + (up ? 1 : -1));
    Q_EMIT clicked(up);
}

void UpDown::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_orientation == Qt::Vertical) {
        // An odd height goes to the lower button: height 21 gives the up arrow 10 and the down
        // arrow 11.
        const int half = height() / 2;
        m_up->setGeometry(0, 0, width(), half);
        m_down->setGeometry(0, half, width(), height() - half);
    } else {
        const int half = width() / 2;
        // Horizontal: the down (left) arrow takes the left half and the up (right) arrow the rest.
        m_down->setGeometry(0, 0, half, height());
        m_up->setGeometry(half, 0, width() - half, height());
    }
}

} // namespace orvane
