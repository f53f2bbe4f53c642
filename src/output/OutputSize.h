#pragma once

#include <QSize>

namespace orvane {

// The output picture for a preview of the given size at output size S: S pixels on the
// longer side, the other side in proportion (trunc(S / ratio + 0.5), with the ratio in
// double precision). A square preview gives S by S.
QSize OutputSizeFor(const QSize &preview, int outputSize);

} // namespace orvane
