/*
 * Replays a recording a band at a time: the constructor sizes one reusable band image, row()
 * redraws it whenever the asked row lies outside it, and each row is laid on white as it is copied
 * out. Reading rows top to bottom redraws only at band boundaries. The recording is held by
 * reference and must outlive this object.
 */
#include "output/RecordingRows.h"

#include "platform/LargeImage.h"
#include "render/Metafile.h"

#include <QPainter>

#include <algorithm>

namespace orvane {
namespace {

constexpr qsizetype kBandBytes = 8 << 20;

} // namespace

RecordingRows::RecordingRows(const Metafile &recording, QSize output)
    : m_recording(recording), m_output(output)
{
    // About 8 MiB of pixels per band: a 1000-pixel-wide output gets 2097 rows, never fewer than 1
    // nor more than the output's height.
    const int rows = static_cast<int>(std::clamp<qsizetype>(kBandBytes / (4 * qsizetype(std::max(1, output.width()))),
                                                            1, std::max(1, output.height())));
    // Cleared before every band is drawn.
    m_band = largeImage(QSize(std::max(1, output.width()), rows), QImage::Format_ARGB32_Premultiplied, false);
}

void RecordingRows::drawBand(int top)
{
    m_bandTop = top;
    m_band.fill(Qt::transparent);
    QPainter painter(&m_band);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Shifting the replay up by top puts output row top on the band's first line.
    m_recording.play(painter, QRectF(QPointF(0, -top), QSizeF(m_output)));
}

void RecordingRows::row(int y, QRgb *out)
{
    const int rows = m_band.height();
    if (m_bandTop < 0 || y < m_bandTop || y >= m_bandTop + rows)
        drawBand(y / rows * rows);
    const auto *in = reinterpret_cast<const QRgb *>(m_band.constScanLine(y - m_bandTop));
    for (int x = 0, n = m_output.width(); x < n; ++x)
        out[x] = onWhitePaper(in[x]);
}

} // namespace orvane
