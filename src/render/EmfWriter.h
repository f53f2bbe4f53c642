#pragma once

#include <QByteArray>
#include <QSize>

namespace orvane {

class Metafile;

// Writes a recording as an enhanced metafile through libUEMF: geometric solid pens, the
// hollow stock brush, fonts with escapement and their Japanese face names, transparent
// EXTTEXTOUTW text with advances, ellipses, rounded rectangles, polygons, lines and
// stretched 32-bit bitmaps. The frame is frameSize pixels at 96 dpi; a frame other
// than the nominal size scales the drawing through the window and viewport extents.
class EmfWriter {
public:
    // The EMF bytes, or an empty array when a record cannot be built.
    static QByteArray write(const Metafile &metafile, QSize frameSize);
};

} // namespace orvane
