/*
 * Builds the nearest-pixel stretch in two steps: the constructor fixes the source column of every
 * output column once, and sourceRow maps each output row. makeRow combines the two, and image()
 * copies an already made row whenever consecutive output rows share a source row.
 */
#include "output/NearestStretch.h"

#include "platform/LargeImage.h"

#include <cstring>

namespace orvane {
namespace {

// The source index under the centre of output index i, stretching length `from` over `to`.
int centreSample(qint64 i, int from, int to)
{
    // Integer form of floor((i + 0.5) * from / to) in 64 bits; stretching 3 over 5 gives 0, 0, 1,
    // 2, 2.
    return static_cast<int>(((2 * i + 1) * from) / (2 * qint64(to)));
}

} // namespace

// Other formats are converted so every pixel is a 32-bit value the loops read directly, and the
// area is clipped to the source so every computed column and row lies inside it.
NearestStretch::NearestStretch(const QImage &source, QRect area, QSize output)
    : m_source(source.format() == QImage::Format_RGB32 || source.format() == QImage::Format_ARGB32_Premultiplied
                   ? source
                   : source.convertToFormat(QImage::Format_ARGB32_Premultiplied)),
      m_area(area.intersected(m_source.rect())), m_output(output)
{
    m_columns.resize(std::max(0, output.width()));
    for (int x = 0; x < output.width(); ++x)
        m_columns[x] = m_area.left() + centreSample(x, m_area.width(), output.width());
}

int NearestStretch::sourceRow(int y) const
{
    return m_area.top() + centreSample(y, m_area.height(), m_output.height());
}

void NearestStretch::makeRow(int y, QRgb *out) const
{
    // An area wholly outside the source gives a white row.
    if (m_area.isEmpty()) {
        std::fill_n(out, m_output.width(), 0xFFFFFFFFu);
        return;
    }
    const auto *in = reinterpret_cast<const QRgb *>(m_source.constScanLine(sourceRow(y)));
    const int *column = m_columns.data();
    if (!m_source.hasAlphaChannel()) {
        // Without an alpha channel the top byte is forced to 0xFF, so the row is opaque as
        // OutputRows requires.
        for (int x = 0, n = m_output.width(); x < n; ++x)
            out[x] = in[column[x]] | 0xFF000000u;
        return;
    }
    for (int x = 0, n = m_output.width(); x < n; ++x)
        out[x] = onWhitePaper(in[column[x]]);
}

QImage NearestStretch::image() const
{
    // Every pixel is written below, so fresh memory needs no clearing first.
    QImage out = largeImage(m_output, QImage::Format_RGB32, false);
    if (out.isNull())
        return out;
    const qsizetype bytes = qsizetype(m_output.width()) * 4;
    int madeFrom = -1;
    const uchar *made = nullptr;
    for (int y = 0; y < m_output.height(); ++y) {
        uchar *line = out.scanLine(y);
        const int from = sourceRow(y);
        // Source rows never decrease as y grows, so equal rows are adjacent and copying the last
        // made row suffices.
        if (from == madeFrom) {
            std::memcpy(line, made, bytes);
            continue;
        }
        makeRow(y, reinterpret_cast<QRgb *>(line));
        // With an empty area no row is remembered, so each one is filled afresh.
        madeFrom = m_area.isEmpty() ? -1 : from;
        made = line;
    }
    return out;
}

} // namespace orvane
