#pragma once

#include <QRgb>
#include <QSize>

namespace orvane {

// A premultiplied pixel laid on white paper: every channel c + (255 - alpha).
inline QRgb onWhitePaper(QRgb premultiplied)
{
    const quint32 paper = 255 - qAlpha(premultiplied);
    return premultiplied + (0x00010101u * paper) + (paper << 24);
}

// An output picture handed to a file writer a row at a time, so that the writer streams
// it without the whole picture ever being in memory.
class OutputRows {
public:
    virtual ~OutputRows() = default;

    virtual QSize size() const = 0;
    // Rows with equal keys hold the same pixels, so a writer may reuse a row it made.
    virtual qint64 rowKey(int y) const { return y; }
    // Row y as opaque 32-bit pixels (0xFFRRGGBB), size().width() of them.
    virtual void row(int y, QRgb *out) = 0;
};

} // namespace orvane
