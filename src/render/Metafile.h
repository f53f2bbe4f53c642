#pragma once

#include "document/Colour.h"
#include "render/LogFont.h"
#include "render/playback/MetafilePicture.h"

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVector>

#include <optional>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

class QPainter;

namespace orvane {

class DrawTarget;

// The drawing calls of a metafile, in GDI's terms.
namespace record {
struct Pen { int width; Colour colour; };
struct Font { LogFont font; };
struct TextColour { Colour colour; };
struct FillRect { QRect rect; Colour colour; };
struct Ellipse { QRect box; };              // left, top, right, bottom as QRect(QPoint, QPoint)
struct RoundRect { QRect box; QSize corner; };
struct Polygon { QVector<QPoint> points; };
struct MoveTo { QPoint at; };
struct LineTo { QPoint to; };
struct Text { QPoint at; QString text; QVector<int> dx; };
struct Image { QRect dest; QImage image; };
} // namespace record

using MetafileRecord = std::variant<record::Pen, record::Font, record::TextColour, record::FillRect,
                                    record::Ellipse, record::RoundRect, record::Polygon, record::MoveTo,
                                    record::LineTo, record::Text, record::Image>;

// A recorded drawing with a nominal size, or a picture taken from outside in place of
// one. It replays onto any painter stretched into any rectangle and writes itself as an
// enhanced metafile (EMF) or a Windows metafile (WMF); a picture from outside keeps its
// own records in an EMF, under a new frame.
class Metafile {
public:
    Metafile() = default;
    explicit Metafile(QSize nominalSize) : m_size(nominalSize) {}
    static Metafile ofPicture(MetafilePicture picture, QSize nominalSize);

    // The picture from outside, or null for a recording.
    const MetafilePicture *picture() const { return m_picture ? &*m_picture : nullptr; }

    QSize size() const { return m_size; }
    void setSize(QSize size) { m_size = size; }
    const std::vector<MetafileRecord> &records() const { return m_records; }
    template <class Record> void append(Record &&record)
    {
        m_records.emplace_back(std::in_place_type<std::decay_t<Record>>, std::forward<Record>(record));
    }
    void clear()
    {
        m_records.clear();
        m_picture.reset();
    }
    bool isEmpty() const { return m_records.empty() && !m_picture; }

    // Plays the drawing onto painter with the nominal size stretched over target.
    void play(QPainter &painter, const QRectF &target) const;
    // The recording as an EMF file whose frame is frameSize pixels at 96 dpi (the
    // nominal size when empty), the drawing recorded again in units of that size
    // (scaledRecording). Empty on failure.
    QByteArray toEmf(QSize frameSize = QSize()) const;
    // The recording as a placeable Windows metafile of that frame (curves flattened,
    // coordinates fitted to 16 bits, text and faces in CP932). Empty on failure.
    QByteArray toWmf(QSize frameSize = QSize()) const;

private:
    void playOn(DrawTarget &target) const;

    QSize m_size;
    std::vector<MetafileRecord> m_records;
    std::optional<MetafilePicture> m_picture;
};

} // namespace orvane
