#pragma once

#include "render/LogFont.h"

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QString>
#include <QTransform>
#include <QVector>

#include <memory>
#include <optional>

class QPainter;

namespace orvane {

// A string laid out in a font once, so a redraw only paints glyphs.
struct TextRun {
    struct Piece {
        QString text;              // the characters shown (a vertical form in place of its character)
        QList<QGlyphRun> glyphs;   // positioned with the baseline at y = baseline
        qreal x = 0;               // start along the line, before the horizontal stretch
        qreal advance = 0;         // along the line, before the horizontal stretch
        qreal baseline = 0;        // the glyphs' baseline inside the piece's own layout
        bool turned = false;       // a full-width character of a vertical face: turned a quarter left
        QPointF shift;             // of a turned piece, upright, from the centre of its cell
        // The glyphs as one path, emboldened for a synthetic bold; made when first filled.
        mutable std::optional<QPainterPath> outline;
    };
    QList<Piece> pieces;
    int advance = 0;               // the text width, in pixels
    QVector<int> dx;               // the advance of every UTF-16 unit, summing to advance
};

// A LogFont turned into what Qt draws with, at a fixed 96 pixels per inch: the QFont at
// the character height, a horizontal stretch for the average width, and the metrics the
// layout rules use (cell height = ascent + descent, average character width).
// Escapement is not part of a resolved font; it is applied when drawing. A bold font of a
// face without a bold style is drawn from the regular glyphs, emboldened by one 24th of
// the em at every size (Qt's own synthetic bold is lost where it draws glyphs as paths).
class ResolvedFont {
public:
    explicit ResolvedFont(const LogFont &font);

    // The resolved font of a description, kept for the life of the calling thread and used
    // on that thread only (fonts do not change between renders; the drawing is never cached).
    static const ResolvedFont &of(const LogFont &font);

    const QFont &qfont() const { return m_font; }
    bool vertical() const { return m_vertical; }
    bool emboldened() const { return m_emboldened; }
    qreal stretch() const { return m_stretch; }
    int ascent() const { return m_ascent; }
    TextMetrics metrics() const { return {m_ascent + m_descent, m_aveCharWidth}; }

    // The laid-out text; valid until the next call.
    const TextRun &run(const QString &text) const;

    // Draws text with its top-left reference point at the painter's origin, turned by
    // escapement tenths of a degree (counter-clockwise) about that point.
    void draw(QPainter &painter, const QPointF &topLeft, const QString &text, int escapement) const;

    // Where a piece of a run is drawn: from the piece's glyph coordinates to those of a
    // text whose top-left reference point is the origin, turned by escapement.
    QTransform placement(const TextRun::Piece &piece, int escapement) const;
    // The top of a piece's cell in its glyph coordinates (x = 0 is its start).
    QPointF cellTopLeft(const TextRun::Piece &piece) const { return {0, piece.baseline - m_ascent}; }

private:
    TextRun layout(const QString &text) const;
    TextRun::Piece piece(const QString &text, bool turned, QVector<int> *dx = nullptr) const;
    const QPainterPath &outline(const TextRun::Piece &piece) const;
    // Whether glyphs under the painter's transform are filled from their outlines: those of
    // a synthetic bold, and those large enough that the raster engine would fill paths.
    bool fillsOutlines(const QPainter &painter) const;

    QFont m_font;
    bool m_vertical = false;
    bool m_emboldened = false;
    QString m_identity;
    qreal m_stretch = 1.0;
    int m_ascent = 0;
    int m_descent = 0;
    int m_aveCharWidth = 0;
    mutable QHash<QString, TextRun> m_runs;
};

size_t qHash(const LogFont &font, size_t seed = 0);

} // namespace orvane
