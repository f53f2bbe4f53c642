#pragma once

#include "render/LogFont.h"

#include <QBrush>
#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QPen>
#include <QString>
#include <QTransform>
#include <QVector>

#include <optional>

namespace orvane {

// A run of text placed on the target: the text is laid out from the origin of its own
// space (the top-left of the first character's cell, x along the baseline) in the font,
// at the given advances, and toTarget carries that space onto the target.
struct PlacedText {
    QTransform toTarget;
    LogFont font;                // escapement 0: the turn is part of toTarget
    QString text;
    QVector<qreal> advances;     // one per UTF-16 unit; empty: the font's own
    QColor colour;
};

// How a picture combines with what lies under it (the raster operations metafiles use).
enum class BlitOp { Copy, And, Or, Xor };
// A raster operation code (SRCCOPY …) and back; codes without a blit of their own copy.
BlitOp blitOpOf(quint32 rop);
quint32 ropOf(BlitOp op);

// A picture placed on the target: the picture's pixel rectangle goes where toTarget
// carries it; its alpha (if any) blends, scaled by opacity.
struct PlacedImage {
    QTransform toTarget;
    QImage image;
    BlitOp op = BlitOp::Copy;
    qreal opacity = 1.0;
};

// Where a metafile player's drawing goes, in target coordinates: a painter, or a
// metafile writer that records the drawing again.
class PlaybackSurface {
public:
    virtual ~PlaybackSurface() = default;
    // The clip for what follows; none when empty.
    virtual void setClip(const std::optional<QPainterPath> &clip) = 0;
    virtual void fillPath(const QPainterPath &path, const QBrush &brush) = 0;
    virtual void strokePath(const QPainterPath &path, const QPen &pen) = 0;
    virtual void drawText(const PlacedText &text) = 0;
    virtual void drawImage(const PlacedImage &image) = 0;
};

} // namespace orvane
