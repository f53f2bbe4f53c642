#pragma once

#include <QSize>

namespace orvane {

class Metafile;

// The same drawing recorded at another size: every coordinate, box, corner, pen width,
// font size and advance scaled from the recording's nominal size to size and rounded
// there, so that a file written from it carries whole units of that size (a receiver that
// rounds each point in small units dents the curves it draws large).
Metafile scaledRecording(const Metafile &metafile, QSize size);

} // namespace orvane
