#pragma once

#include "document/Colour.h"
#include "render/LogFont.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVector>

namespace orvane {

// The drawing calls every stamp renderer makes, taken by the bitmap canvas and the
// metafile recorder alike, with GDI's conventions:
// - ellipse and roundRect take a box whose right and bottom coordinates lie just
//   outside the outline (the outline covers left..right-1, top..bottom-1);
// - shapes are hollow; lines and outlines use the current pen (width, colour, solid);
// - text is drawn with a transparent background at its top-left reference point, in the
//   current font and text colour; a font with escapement turns each glyph about that point;
// - textWidth is the advance, textHeight the cell height of the string in the current font.
class DrawTarget {
public:
    virtual ~DrawTarget() = default;

    virtual QSize size() const = 0;

    virtual void setPen(int width, Colour colour) = 0;
    virtual void setFont(const LogFont &font) = 0;
    virtual const LogFont &font() const = 0;
    virtual void setTextColour(Colour colour) = 0;

    virtual void fillRect(const QRect &rect, Colour colour) = 0;
    virtual void ellipse(int left, int top, int right, int bottom) = 0;
    virtual void roundRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight) = 0;
    virtual void polygon(const QVector<QPoint> &points) = 0;
    virtual void moveTo(int x, int y) = 0;
    virtual void lineTo(int x, int y) = 0;
    virtual void textOut(int x, int y, const QString &text) = 0;
    virtual void stretchImage(const QRect &dest, const QImage &image) = 0;

    virtual int textWidth(const QString &text) = 0;
    virtual int textHeight(const QString &text) = 0;
    virtual TextMetrics textMetrics() = 0;
};

} // namespace orvane
