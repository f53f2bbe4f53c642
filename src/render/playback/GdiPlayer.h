#pragma once

#include "render/playback/FontCache.h"
#include "render/playback/GdiObjects.h"
#include "render/playback/PlaybackSurface.h"

#include <QByteArrayView>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <QVector>

#include <optional>
#include <vector>

namespace orvane {

// The device context a metafile's records act on, in GDI's terms: mapping mode, window
// and viewport, world transform, the object table and the selected pen, brush and font,
// colours and modes, the current position, the path being built and the clip, with a
// stack of saved states. The record decoders call it with logical coordinates; it draws
// onto a playback surface in target coordinates (the device space carried there by
// deviceToTarget).
//
// Problems that make a file unusable (an object index outside the table, states nested
// too deep) are kept in problem(); the decoders stop at the first one. Calls GDI itself
// would refuse (a zero extent, a restore beyond the saved states, a selection of an
// empty slot) are ignored as GDI ignores them.
class GdiPlayer {
public:
    // pixelsPerMm: the reference device's resolution, for the fixed mapping modes.
    // objectSlots: the size of the object table the file declares.
    GdiPlayer(PlaybackSurface &surface, FontCache &fonts, const QTransform &deviceToTarget, QSizeF pixelsPerMm,
              quint32 objectSlots);

    bool failed() const { return !m_problem.isEmpty(); }
    const QString &problem() const { return m_problem; }

    // Mapping.
    void setMapMode(quint32 mode);
    void setWindowOrg(QPointF origin);
    void setWindowExt(QSizeF extent);
    void setViewportOrg(QPointF origin);
    void setViewportExt(QSizeF extent);
    void offsetWindowOrg(QPointF offset);
    void offsetViewportOrg(QPointF offset);
    void scaleWindowExt(qreal xNum, qreal xDenom, qreal yNum, qreal yDenom);
    void scaleViewportExt(qreal xNum, qreal xDenom, qreal yNum, qreal yDenom);
    void setWorldTransform(const QTransform &transform);
    void modifyWorldTransform(const QTransform &transform, quint32 mode);

    // States. relative < 0 goes back that many saves; > 0 returns to that saved level.
    void saveDC();
    void restoreDC(qint32 relative);

    // Colours and modes.
    void setBkMode(quint32 mode);
    void setBkColour(const QColor &colour);
    void setTextColour(const QColor &colour);
    void setTextAlign(quint32 align);
    void setPolyFillMode(quint32 mode);
    void setArcDirection(quint32 direction);
    void setTextCharExtra(qreal extra);

    // The object table. Slots are the file's indexes; stock objects have the high bit set.
    void createObject(quint32 slot, GdiObject object);
    void createObjectInFreeSlot(GdiObject object);
    void selectObject(quint32 slot);
    void deleteObject(quint32 slot);
    const GdiObject *object(quint32 slot) const;

    // Lines and shapes.
    void moveTo(QPointF at);
    void lineTo(QPointF to);
    void polyline(const QPolygonF &points);
    void polylineTo(const QPolygonF &points);
    void polygon(const QPolygonF &points);
    void polyPolygon(const QVector<QPolygonF> &polygons);
    void polyPolyline(const QVector<QPolygonF> &lines);
    void polyBezier(const QPolygonF &points);
    void polyBezierTo(const QPolygonF &points);
    void polyDraw(const QPolygonF &points, QByteArrayView types);
    void rectangle(const QRectF &box);
    void ellipse(const QRectF &box);
    void roundRect(const QRectF &box, QSizeF corner);
    enum class ArcKind { Arc, ArcTo, Chord, Pie };
    void arc(const QRectF &box, QPointF start, QPointF end, ArcKind kind);
    void angleArc(QPointF centre, qreal radius, qreal startDegrees, qreal sweepDegrees);
    void setPixel(QPointF at, const QColor &colour);

    // Paths.
    void beginPath();
    void endPath();
    void closeFigure();
    void abortPath();
    void fillPath();
    void strokePath();
    void strokeAndFillPath();
    void widenPath();
    void selectClipPath(quint32 mode);

    // Clipping. A region is in device units (enhanced files) or logical units (the
    // older format); none (with RGN_COPY) resets the clip.
    void intersectClipRect(const QRectF &rect);
    void excludeClipRect(const QRectF &rect);
    void selectClipRegion(const std::optional<QPainterPath> &region, bool logical, quint32 mode);
    void offsetClip(QPointF offset);
    void setMetaRegion();
    void fillRegion(const QPainterPath &region, bool logical, const GdiBrush &brush);
    void paintRegion(const QPainterPath &region, bool logical);
    const GdiBrush *brushAt(quint32 slot) const;

    // Text: the reference point, one advance per UTF-16 unit (may be empty), ETO_* options
    // and their rectangle, all logical.
    struct Text {
        QPointF reference;
        QString text;
        QVector<qreal> advances;
        quint32 options = 0;
        std::optional<QRectF> rect;
    };
    void text(const Text &text);
    int fontCharSet() const { return m_state.font.charSet; }

    // Pictures: source (in picture pixels, top-down) drawn into dest (logical).
    void image(const QRectF &dest, const QImage &picture, const QRectF &source, BlitOp op, qreal opacity = 1.0);
    // A blit without a picture: PATCOPY fills with the brush, BLACKNESS and WHITENESS
    // with black and white; other operations leave the target alone.
    void patternBlit(const QRectF &dest, quint32 rop);
    void gradientRect(const QRectF &rect, const QColor &from, const QColor &to, bool vertical);
    void gradientTriangle(const QPolygonF &triangle, const QColor &colour);

private:
    struct State {
        quint32 mapMode = 1;
        QPointF windowOrg, viewportOrg;
        QSizeF windowExt{1, 1}, viewportExt{1, 1};
        QTransform world;
        GdiPen pen;
        GdiBrush brush;
        LogFont font;
        QColor textColour = Qt::black;
        QColor bkColour = Qt::white;
        bool opaque = true;
        quint32 textAlign = 0;
        Qt::FillRule fillRule = Qt::OddEvenFill;
        bool clockwise = false;
        qreal charExtra = 0;
        QPointF position;
        std::optional<QPainterPath> clip;        // device space
        std::optional<QPainterPath> metaClip;    // device space
    };

    void fail(const QString &problem);
    bool slotInTable(quint32 slot) const;
    QTransform logicalToDevice() const;
    QTransform logicalToTarget() const { return logicalToDevice() * m_deviceToTarget; }
    bool mapsAxisAligned() const;
    std::optional<QRectF> deviceBox(const QRectF &box) const;

    QPen targetPen() const;
    std::optional<QBrush> targetBrush(const GdiBrush &brush) const;
    void fillDevice(const QPainterPath &device, const GdiBrush &brush);
    void strokeDevice(const QPainterPath &device);
    // A shape in device space: into the path under construction, or filled (closed
    // shapes) and stroked on the surface.
    void draw(const QPainterPath &device, bool closed);
    void drawBox(const QRectF &box, const QPainterPath &logical,
                 QPainterPath (*shape)(const QRectF &box, QSizeF corner), QSizeF corner);
    void appendLine(const QPainterPath &logicalPiece);
    // Draws the finished path (filled, stroked) and forgets it.
    void finishPath(bool fill, bool stroke);
    void combineClip(const QPainterPath &device, quint32 mode);
    void clipRect(const QRectF &rect, quint32 mode);
    void applyClip();
    bool sane(const QRectF &targetBounds) const;

    PlaybackSurface &m_surface;
    FontCache &m_fonts;
    QTransform m_deviceToTarget;
    QSizeF m_pixelsPerMm;
    quint32 m_slots;
    std::vector<std::optional<GdiObject>> m_objects;
    quint32 m_lowestFree = 0;
    State m_state;
    std::vector<State> m_saved;
    bool m_pathOpen = false;
    QPainterPath m_path;                 // device space
    bool m_clipDirty = true;
    QString m_problem;
};

} // namespace orvane
