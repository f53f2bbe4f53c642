/*
 * Chooses per call between the preview as it is and the transfer's output, by whether an output
 * size was given and by the clip mode. It keeps references to the preview and recording, so both
 * must outlive it.
 */
#include "output/StampPicture.h"

#include "output/NearestStretch.h"
#include "output/OutputSize.h"
#include "output/RecordingRows.h"
#include "output/TransferProducts.h"
#include "render/RenderPipeline.h"

namespace orvane {

StampPicture::StampPicture(const PreviewImage &preview, const Metafile &recording, ClipMode mode,
                           std::optional<int> outputSize)
    : m_preview(preview), m_recording(recording), m_mode(mode)
{
    // The output size follows the visible part (place) of the preview, not the whole bitmap.
    if (outputSize)
        m_output = OutputSizeFor(preview.place.size(), *outputSize);
}

QImage StampPicture::bitmap() const
{
    if (!m_output)
        return m_preview.bitmap;
    if (m_mode == ClipMode::WMF)
        return MetafileToImage(m_recording, *m_output);
    return MakeOutputImage(m_preview.bitmap, m_preview.place.size(), *m_output);
}

std::unique_ptr<OutputRows> StampPicture::rows() const
{
    const QRect visible(QPoint(0, 0), m_preview.place.size());
    // With no output size the rows are a one-to-one copy of the whole preview bitmap, laid on
    // white.
    if (!m_output)
        return std::make_unique<NearestStretch>(m_preview.bitmap, m_preview.bitmap.rect(), m_preview.bitmap.size());
    if (m_mode == ClipMode::WMF)
        return std::make_unique<RecordingRows>(m_recording, *m_output);
    // Bitmap mode stretches only the visible area of the preview.
    return std::make_unique<NearestStretch>(m_preview.bitmap, visible, *m_output);
}

Metafile StampPicture::recording() const
{
    // In bitmap mode at an output size the stretched bitmap becomes the recording's only element,
    // framed at its own size.
    if (!m_output || m_mode == ClipMode::WMF)
        return m_recording;
    const QImage stretched = bitmap();
    Metafile picture(stretched.size());
    picture.append(record::Image{QRect(QPoint(0, 0), stretched.size()), stretched});
    return picture;
}

QSize StampPicture::frame() const
{
    // The frame is the output size when given, else the recording's nominal size.
    return m_output.value_or(m_recording.size());
}

} // namespace orvane
