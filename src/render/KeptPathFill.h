#pragma once

#include <QColor>
#include <QPainterPath>
#include <QString>

class QPainter;

namespace orvane {

// Fills a path that is drawn again and again (a glyph outline) through a picture kept for
// the next time: on a raster device the path is filled once per identity, colour, linear
// transform and sixteenth of a pixel of placement, and copied afterwards. A large picture
// is filled directly, from the path mapped to device pixels; other devices and perspective
// fill the path as it is. identity names the path: equal identities must have equal paths.
// The pictures are kept per thread.
void fillKeptPath(QPainter &painter, const QPainterPath &path, const QColor &colour, const QString &identity);

} // namespace orvane
