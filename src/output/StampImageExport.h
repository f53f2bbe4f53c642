#pragma once

#include "platform/Result.h"

#include <QString>

namespace orvane {

class RenderPipeline;
class UserInteraction;
struct StampDocument;

// The save dialog's filter of the image export: every format the export offers, in its
// order, each caption exactly as shown followed by its pattern in the form Qt reads.
QString exportFilter();

// The folder the export's save dialog starts in: the program's folder, or the user's
// Pictures folder when the program's folder cannot be written (an installed program).
QString exportFolder(const QString &programDir);

// Asks for a file and a type and writes the active stamp as the preview shows it: the
// bitmap as it was last drawn, or PreviewMetafile, in the format of the chosen filter
// whatever the name's extension. A metafile
// of a tilted bitmap is written untilted, after telling the user. The file is replaced
// only once it is complete. Cancelling is not a failure.
Status ExportStampImage(const StampDocument &doc, const RenderPipeline &pipeline, UserInteraction &ui);

} // namespace orvane
