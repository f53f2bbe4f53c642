#pragma once

#include "document/StampDocument.h"
#include "render/Metafile.h"

#include <QImage>
#include <QSize>

#include <memory>
#include <optional>

namespace orvane {

class OutputRows;
struct PreviewImage;

// The active stamp as an output format takes it, in either form: a bitmap or a recording
// with the frame it is written at. Without an output size it is the preview as drawn;
// with one, what the transfer produces at that size in the given mode.
class StampPicture {
public:
    StampPicture(const PreviewImage &preview, const Metafile &recording, ClipMode mode,
                 std::optional<int> outputSize = std::nullopt);

    // The bitmap: the preview bitmap; at an output size the preview stretched (bitmap
    // mode) or the recording replayed onto transparency (metafile mode). Null when it
    // cannot be allocated.
    QImage bitmap() const;
    // The same bitmap a row at a time, opaque: a metafile-mode picture on white paper.
    std::unique_ptr<OutputRows> rows() const;
    // The recording and the frame it is written at: the preview's recording at its
    // nominal size, or at the output size in metafile mode; in bitmap mode at an output
    // size, the stretched bitmap as the one picture of a recording.
    Metafile recording() const;
    QSize frame() const;

private:
    const PreviewImage &m_preview;
    const Metafile &m_recording;
    ClipMode m_mode;
    std::optional<QSize> m_output;
};

} // namespace orvane
