#pragma once

// Contract between the renderers and the window. The render helper owns the
// implementation and may extend this header; callers rely on what is declared here.

#include "document/StampDocument.h"

#include <QImage>
#include <QRect>

#include <memory>
#include <optional>
#include <stdexcept>

namespace orvane {

class Clock;
class UniformRandom;
class Metafile;   // render/Metafile.h: the recording that replays at any size and writes EMF
struct RenderContext;

// An unexpected failure that stops a render ("GetObjectエラー", "NewFont作成エラー", a
// conversion error, a picture error). What was drawn so far stays; the window shows the
// message through the application's error handler.
class RenderError : public std::runtime_error {
public:
    explicit RenderError(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString &message() const { return m_message; }

private:
    QString m_message;
};

// The preview panel Panel1 (257 by 257) and the picture shown in it.
constexpr int kPanelWidth = 257;
constexpr int kPanelHeight = 257;

struct PreviewImage {
    QImage bitmap;                                      // 32-bit, what Image1 shows
    QRect place{0, 0, kPanelWidth, kPanelHeight};       // Image1's geometry inside Panel1
    bool tilted = false;                                // the tilted marker (Image1's Tag)
};

// Rect tab: Edit14 (rounding) is enabled exactly when the polygon controls (Edit21,
// UpDown9, UpDown10, UpDown11, Button43) are not.
struct RectTabControls {
    bool roundingEnabled = true;
};

// What a render hands back for the window to apply to its controls.
struct RenderResult {
    bool backgroundButtonsEnabled = true;              // Button40, Button41
    bool dateLowerMultiLine = false;                   // date tab: Memo5 shown, Edit15/Button28 hidden
    std::optional<RectTabControls> rectControls;       // after a rect-stamp render
};

class RenderPipeline {
public:
    RenderPipeline(StampDocument &doc, const Clock &clock, UniformRandom &random);
    ~RenderPipeline();

    const PreviewImage &previewImage() const;
    const Metafile &previewMetafile() const;

    // Preview over the whole panel, (panel - 1) square, in the active kind's paper colour.
    void ClearPreview();
    // Draws the active kind (also sets doc.OutputSizeBox from the kind's stored size for
    // the current mode). The clip stamp only clears the preview for now.
    // Throws RenderError.
    RenderResult RenderActiveStamp();
    // The drawn renderers, for the editing commands of their own tab. Throw RenderError.
    RenderResult RenderDateStamp();
    RenderResult RenderNameStamp();
    RenderResult RenderRectStamp();

private:
    std::unique_ptr<RenderContext> m_context;
};

} // namespace orvane
