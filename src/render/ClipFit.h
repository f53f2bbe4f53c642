#pragma once

#include <QPoint>
#include <QSize>

namespace orvane {

// A picture fitted into the preview panel: the size the preview bitmap takes and where it
// sits in the panel.
struct ClipFit {
    QSize size;
    QPoint place;
};

// A wide picture takes the panel's width less one and sits centred from the top; any
// other takes its height less one and sits centred from the left. The other side is the
// rounded quotient (trunc(v + 0.5)), and never less than one pixel.
ClipFit fitIntoPanel(QSize picture, QSize panel);

} // namespace orvane
