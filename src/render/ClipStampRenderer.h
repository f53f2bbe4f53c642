#pragma once

#include "render/RenderPipeline.h"

namespace orvane {

class Picture;
struct RenderContext;

// Shows a picture as the clip stamp: fitted into the panel, drawn onto a preview bitmap
// of the fitted size (a metafile stretched onto (0, 0)-(W + 1, H + 1), a bitmap onto
// (0, 0)-(W, H), transparent parts on the white paper), and as PreviewMetafile: in
// metafile mode a metafile as it was taken, otherwise a recording of W - 1 by H - 1 that
// holds the fitted bitmap, so that an export never writes an earlier stamp.
void ShowClipPicture(RenderContext &context, const Picture &picture);

// A picture taken as the clip stamp: shown as above, then written as the side file of the
// current output format, replacing it only once complete: the fitted bitmap as BMP in
// bitmap mode; in metafile mode PreviewMetafile as EMF (a metafile from outside with its
// own records and size, a Windows metafile turned into enhanced records).
Status TakeClipPicture(RenderContext &context, const Picture &picture, const QString &sideFile);

// Turns the clip stamp's bitmap by angle degrees with white corners and sets the tilted
// marker; nothing for 0.
void TiltClipStamp(RenderContext &context, int angle);

// The clip stamp's drawing after RenderActiveStamp has laid the white paper: the side
// file of the current output format shown (nothing without a settings file, or when the
// file is missing), the bitmap tilt in bitmap mode and the stamp number. Fails when the
// side file cannot be read.
Result<RenderResult> RenderClipStamp(RenderContext &context);

} // namespace orvane
