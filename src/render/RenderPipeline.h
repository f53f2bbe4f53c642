#pragma once

#include "document/StampDocument.h"
#include "platform/Result.h"

#include <QImage>
#include <QString>
#include <QRect>

#include <memory>
#include <optional>

namespace orvane {

class Clock;
class Picture;
class UniformRandom;
class Metafile;   // render/Metafile.h: the recording that replays at any size and writes EMF
struct RenderContext;

// The preview panel (257 by 257) and the picture shown in it.
constexpr int kPanelWidth = 257;
constexpr int kPanelHeight = 257;

struct PreviewImage {
    QImage bitmap;                                      // 32-bit, the picture shown
    QRect place{0, 0, kPanelWidth, kPanelHeight};       // the picture's place inside the panel
    bool tilted = false;                                // the bitmap was turned by the tilt

    // The picture at this size for a render to paint all over; its pixels are not cleared.
    // Held by nobody else (the window lets go of the shown picture before a render), the
    // same memory is painted over again; otherwise the old picture is let go of first, so
    // that two pictures are never held for one.
    QImage &resized(QSize size);
};

// The rect stamp's frame: a rectangle with rounded corners, whose rounding applies, or a
// polygon, whose diameter and frame shift apply.
struct RectTabControls {
    bool roundingEnabled = true;
};

// What a render hands back for the window to apply to its controls.
struct RenderResult {
    bool backgroundButtonsEnabled = true;              // a background picture applies
    bool dateLowerMultiLine = false;                   // the date's lower band is written in lines
    std::optional<RectTabControls> rectControls;       // after a rect-stamp render
    QString clipSideFile;                              // clip stamp: Panel2, the side file in lower case
};

// Draws the stamps onto the preview: PreviewImage and PreviewMetafile. A failure (a font
// beyond what a font can have, a value that is not a number, an unreadable background)
// stops the drawing; what was drawn so far stays.
class RenderPipeline {
public:
    RenderPipeline(StampDocument &doc, const Clock &clock, UniformRandom &random);
    ~RenderPipeline();

    const PreviewImage &previewImage() const;
    const Metafile &previewMetafile() const;

    // Preview over the whole panel, (panel - 1) square, in the active kind's paper colour.
    void ClearPreview();
    // Clears the preview, shows the active kind's stored output size for the current mode
    // in doc.OutputSizeBox and draws the active kind.
    Result<RenderResult> RenderActiveStamp();
    // Draws one kind with its own renderer, as the editing commands of its tab do.
    Result<RenderResult> render(StampKind kind);

    // The clip stamp from a picture, as an import takes it: shown fitted, and written as
    // the side file (the file is replaced only once complete).
    void showClipPicture(const Picture &picture);
    Status takeClipPicture(const Picture &picture, const QString &sideFile);
    // The clip stamp's bitmap turned by angle degrees, the tilted marker set; nothing for 0.
    void tiltClipStamp(int angle);

private:
    std::unique_ptr<RenderContext> m_context;
};

} // namespace orvane
