#include "output/ExactPalette.h"

#include <algorithm>
#include <array>

namespace orvane {
namespace {

constexpr int kMaxColours = 256;

// The indices of at most kMaxColours colours, by open addressing in a table four times as
// large, so that a lookup rarely probes twice.
class ColourIndex {
public:
    // The index of the colour, added when new; -1 once there would be too many.
    int indexOf(QRgb colour)
    {
        std::size_t slot = hash(colour);
        while (m_slots[slot].used) {
            if (m_slots[slot].colour == colour)
                return m_slots[slot].index;
            slot = (slot + 1) % m_slots.size();
        }
        if (m_colours.size() == kMaxColours)
            return -1;
        m_slots[slot] = {colour, static_cast<int>(m_colours.size()), true};
        m_colours.append(colour);
        return m_slots[slot].index;
    }

    const QList<QRgb> &colours() const { return m_colours; }

private:
    struct Slot {
        QRgb colour = 0;
        int index = 0;
        bool used = false;
    };

    std::size_t hash(QRgb colour) const { return (colour * 2654435761u >> 8) % m_slots.size(); }

    std::array<Slot, std::size_t{4} * kMaxColours> m_slots{};
    QList<QRgb> m_colours;
};

} // namespace

QImage withExactPalette(const QImage &picture)
{
    const QImage::Format format = picture.format();
    const bool premultiplied = format == QImage::Format_ARGB32_Premultiplied;
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32 && !premultiplied)
        return picture;

    const QRgb opaque = format == QImage::Format_RGB32 ? 0xFF000000u : 0u;
    QImage indexed(picture.size(), QImage::Format_Indexed8);
    if (indexed.isNull())
        return picture;
    ColourIndex index;
    const int width = picture.width();
    for (int y = 0; y < picture.height(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        uchar *out = indexed.scanLine(y);
        // Runs of one colour are the rule on a stamp: the paper, the ink.
        QRgb last = ~in[0];
        int lastIndex = 0;
        for (int x = 0; x < width; ++x) {
            if (in[x] != last) {
                last = in[x];
                lastIndex = index.indexOf(last | opaque);
                if (lastIndex < 0)
                    return picture;
            }
            out[x] = static_cast<uchar>(lastIndex);
        }
    }
    QList<QRgb> table = index.colours();
    if (premultiplied) {
        // Qt's own conversion takes the colours apart, so that each is what Qt writes for
        // the pixels of the whole picture.
        const QImage colours = QImage(reinterpret_cast<const uchar *>(table.constData()), int(table.size()), 1, format)
                                   .convertToFormat(QImage::Format_ARGB32);
        std::copy_n(reinterpret_cast<const QRgb *>(colours.constScanLine(0)), table.size(), table.begin());
    }
    indexed.setColorTable(table);
    indexed.setDotsPerMeterX(picture.dotsPerMeterX());
    indexed.setDotsPerMeterY(picture.dotsPerMeterY());
    return indexed;
}

} // namespace orvane
