#pragma once

#include "render/playback/FontCache.h"
#include "render/playback/PlaybackSurface.h"

class QPainter;

namespace orvane {

// A metafile's playback onto a QPainter: paths, text through the program's own fonts
// (so that its vertical faces and metrics hold), pictures with their raster operations.
class PainterSurface final : public PlaybackSurface {
public:
    PainterSurface(QPainter &painter, FontCache &fonts);
    ~PainterSurface() override;

    void setClip(const std::optional<QPainterPath> &clip) override;
    void fillPath(const QPainterPath &path, const QBrush &brush) override;
    void strokePath(const QPainterPath &path, const QPen &pen) override;
    void drawText(const PlacedText &text) override;
    void drawImage(const PlacedImage &image) override;

private:
    // Shapes reaching far beyond the target are cut to the reach first: the rasterizer
    // walks every edge along all its length, and nothing of that is seen.
    QRectF reach() const;
    QPainterPath within(const QPainterPath &area) const;

    QPainter &m_painter;
    FontCache &m_fonts;
};

// Playback that draws nothing: the walk that checks every record before a file is used.
class NullSurface final : public PlaybackSurface {
public:
    void setClip(const std::optional<QPainterPath> &) override {}
    void fillPath(const QPainterPath &, const QBrush &) override {}
    void strokePath(const QPainterPath &, const QPen &) override {}
    void drawText(const PlacedText &) override {}
    void drawImage(const PlacedImage &) override {}
};

} // namespace orvane
