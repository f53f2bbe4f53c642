#pragma once

#include "render/LogFont.h"

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QVector>

#include <cstdlib>
#include <variant>

namespace orvane {

// A COLORREF (0x00BBGGRR; the flag byte is ignored).
inline QColor colourRef(quint32 ref)
{
    return QColor(ref & 0xFF, (ref >> 8) & 0xFF, (ref >> 16) & 0xFF);
}

// The drawing objects of a metafile's object table, in the terms both formats share.
struct GdiPen {
    quint32 style = 0;          // PS_* style, end cap, join and type bits
    qreal width = 0;            // logical units; cosmetic pens are one pixel whatever this says
    bool cosmetic = true;
    QColor colour = Qt::black;
    QVector<qreal> userDashes;  // PS_USERSTYLE: dash and gap lengths, logical units

    // A LOGPEN: width 0 is one pixel wide; wider pens scale with the mapping, round-ended.
    static GdiPen fromLogPen(quint32 style, int width, quint32 colour)
    {
        return GdiPen{style, qreal(std::abs(width)), width == 0, colourRef(colour), {}};
    }
};

struct GdiBrush {
    enum class Kind { Solid, Null, Hatched, Pattern };
    Kind kind = Kind::Solid;
    QColor colour = Qt::white;
    int hatch = 0;              // HS_* for hatched brushes
    QImage pattern;             // for pattern brushes

    // A LOGBRUSH of style BS_SOLID, BS_NULL or BS_HATCHED (others draw solid).
    static GdiBrush fromLogBrush(quint32 style, quint32 colour, int hatch)
    {
        const Kind kind = style == 1 ? Kind::Null : style == 2 ? Kind::Hatched : Kind::Solid;
        return GdiBrush{kind, colourRef(colour), hatch, {}};
    }
};

struct GdiFont {
    LogFont font;
};

// A region object (the older format's only): an area in logical units.
struct GdiRegion {
    QPainterPath area;
};

// An object the player keeps a place for but does not draw with (palettes, colour spaces).
struct GdiPlaceholder {};

using GdiObject = std::variant<GdiPen, GdiBrush, GdiFont, GdiRegion, GdiPlaceholder>;

} // namespace orvane
