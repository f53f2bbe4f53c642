#pragma once

#include "render/playback/PlaybackSurface.h"

#include <QPolygon>
#include <QRect>
#include <QSize>

#include <optional>

namespace orvane {

// Writes what a playback draws as metafile records again, in integer units of
// unitsPerPixel to a target pixel: curves are flattened into polygons and polylines,
// text stays text (a font with its escapement, the advances of every character),
// pictures become bitmaps, a clip its bounding rectangle. Each change of pen, brush, font,
// text colour or clip is written once, before the drawing that needs it. The formats
// write the records.
class MetafileSurface : public PlaybackSurface {
public:
    void setClip(const std::optional<QPainterPath> &clip) override;
    void fillPath(const QPainterPath &path, const QBrush &brush) override;
    void strokePath(const QPainterPath &path, const QPen &pen) override;
    void drawText(const PlacedText &text) override;
    void drawImage(const PlacedImage &image) override;

protected:
    // A pen in units: width 0 draws one pixel wide.
    struct Pen {
        bool null = true;
        int width = 0;
        QColor colour;
        quint32 style = 0;       // PS_* style, end cap and join
        friend bool operator==(const Pen &, const Pen &) = default;
    };
    struct Brush {
        bool null = true;
        QColor colour;
        int hatch = -1;          // HS_*, or -1 for a solid or pattern brush
        QImage pattern;
        friend bool operator==(const Brush &a, const Brush &b)
        {
            return a.null == b.null && a.colour == b.colour && a.hatch == b.hatch &&
                   a.pattern.cacheKey() == b.pattern.cacheKey();
        }
    };

    MetafileSurface(QSize frame, int unitsPerPixel, int maxUnit);

    QSize frame() const { return m_frame; }
    // Restores the unclipped state, before the end of the file.
    void closeClip();
    int unitsPerPixel() const { return m_unitsPerPixel; }

    virtual void writePen(const Pen &pen) = 0;
    virtual void writeBrush(const Brush &brush) = 0;
    virtual void writeFillRule(Qt::FillRule rule) = 0;
    virtual void writeFont(const LogFont &font) = 0;
    virtual void writeTextColour(const QColor &colour) = 0;
    // A clip is a saved state with its rectangle intersected, restored when it changes.
    // Rectangles in units are QRect(topLeft, size): the right edge is x() + width().
    virtual void writeSaveState() = 0;
    virtual void writeRestoreState() = 0;
    virtual void writeClipRect(const QRect &clip) = 0;
    virtual void writePolyPolygon(const QVector<QPolygon> &polygons) = 0;
    virtual void writePolyline(const QPolygon &line) = 0;
    // Text at its cell's top-left, one advance per UTF-16 unit, in the current font.
    virtual void writeText(QPoint at, const QString &text, const QVector<int> &advances) = 0;
    // An opaque picture stretched over dest.
    virtual void writeImage(const QRect &dest, const QImage &image, BlitOp op) = 0;

private:
    QPolygon units(const QPolygonF &target) const;
    QPoint units(QPointF target) const;
    void usePen(const Pen &pen);
    void useBrush(const Brush &brush);
    void flushClip();

    QSize m_frame;
    int m_unitsPerPixel;
    int m_maxUnit;
    std::optional<Pen> m_pen;
    std::optional<Brush> m_brush;
    std::optional<Qt::FillRule> m_fillRule;
    std::optional<LogFont> m_font;
    std::optional<QColor> m_textColour;
    std::optional<QRect> m_clip;
    std::optional<QRect> m_writtenClip;
    bool m_clipDirty = false;
};

} // namespace orvane
