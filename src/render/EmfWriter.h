#pragma once

#include <QByteArray>

namespace orvane {

class Metafile;

// Writes a recording as an enhanced metafile through libUEMF: geometric solid pens, the
// hollow stock brush, fonts with escapement and their Japanese face names, transparent
// EXTTEXTOUTW text with advances (vertical text upright, character by character, as
// textRecordParts writes it), ellipses, rounded rectangles, polygons, lines and
// stretched 32-bit bitmaps. The frame is the recording's nominal size in pixels at 96 dpi,
// one logical unit a pixel.
class EmfWriter {
public:
    // The EMF bytes, or an empty array when a record cannot be built.
    static QByteArray write(const Metafile &metafile);
};

} // namespace orvane
