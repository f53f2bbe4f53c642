/*
 * Plays back GDI drawing records onto a PlaybackSurface, keeping a device-context State: mapping,
 * pen, brush, font, colours, modes, clip, current position. Logical coordinates go through
 * logicalToDevice (world transform, then map mode, window and viewport), then through
 * m_deviceToTarget onto the surface. Shapes either go into the path under construction while a
 * path bracket is open, or are filled and stroked at once. The clip is kept in device units and
 * sent to the surface lazily through m_clipDirty. Objects live in a bounded slot table, and the
 * first playback problem is kept in m_problem.
 */
#include "render/playback/GdiPlayer.h"

#include <QLinearGradient>
#include <QPainterPathStroker>
#include <QtMath>

#include <uemf.h>

#include <algorithm>
#include <cmath>

namespace orvane {
namespace {

// More saved states than any drawing program nests.
constexpr std::size_t kMaxSavedStates = 1024;
// Object tables beyond this are not drawings but attacks on the table.
constexpr quint32 kMaxObjectSlots = 65536;
// Target coordinates beyond this are not drawn (no picture is that large).
constexpr qreal kMaxTargetCoordinate = 1e7;
// Clip paths with more elements than this are kept as their bounding rectangle.
constexpr int kMaxClipElements = 20000;
// Text taller than this on the target is not drawn (no target is that large).
constexpr qreal kMaxFontPixels = 16384;
// Text whose mapping stretches one axis more than this against the other is not drawn.
constexpr qreal kMaxTextAspect = 16;
// Characters of one text record beyond this are not drawn.
constexpr qsizetype kMaxTextLength = 32768;
// The character height of a font of height 0, in logical units.
constexpr int kDefaultFontHeight = 16;

// A handle with this high bit set names a stock object; clearing it leaves the stock index.
constexpr quint32 kStockBit = 0x80000000;

// The stock objects (GetStockObject's numbers).
std::optional<GdiObject> stockObject(quint32 index)
{
    auto brush = [](QColor c) { return GdiBrush{GdiBrush::Kind::Solid, c, 0, {}}; };
    auto pen = [](QColor c, quint32 style) { return GdiPen{style, 0, true, c, {}}; };
    auto font = [](int height, const char16_t *face) {
        LogFont f;
        f.height = height;
        f.faceName = QString::fromUtf16(face);
        return GdiFont{f};
    };
    // Masking the stock bit accepts the index with or without it. Indices 9, 15 and anything above
    // 19 give no object.
    switch (index & ~kStockBit) {
    case 0: return brush(Qt::white);
    case 1: return brush(QColor(0xC0, 0xC0, 0xC0));
    case 2: return brush(QColor(0x80, 0x80, 0x80));
    case 3: return brush(QColor(0x40, 0x40, 0x40));
    case 4: return brush(Qt::black);
    case 5: return GdiBrush{GdiBrush::Kind::Null, Qt::white, 0, {}};
    case 6: return pen(Qt::white, U_PS_SOLID);
    case 7: return pen(Qt::black, U_PS_SOLID);
    case 8: return pen(Qt::black, U_PS_NULL);
    case 10: case 11: case 16: return font(16, u"ＭＳ ゴシック");
    case 12: case 13: case 14: return font(16, u"ＭＳ Ｐゴシック");
    case 17: return font(-12, u"ＭＳ Ｐゴシック");
    case 18: return brush(Qt::white);
    case 19: return pen(Qt::black, U_PS_SOLID);
    default: return std::nullopt;
    }
}

// Each of the six coefficients must be finite; a NaN entry would otherwise pass into every later
// mapping.
bool finite(const QTransform &t)
{
    for (qreal v : {t.m11(), t.m12(), t.m21(), t.m22(), t.dx(), t.dy()})
        if (!std::isfinite(v))
            return false;
    return true;
}

// The linear scale of a transform, for widths that have no direction.
qreal meanScale(const QTransform &t)
{
    // The square root of the absolute determinant. For example, scales of 2 and 3 on the two axes
    // give sqrt(6), about 2.45, and a pure rotation gives 1.
    return std::sqrt(std::abs(t.m11() * t.m22() - t.m12() * t.m21()));
}

QPainterPath rectShape(const QRectF &box, QSizeF)
{
    QPainterPath p;
    p.addRect(box);
    return p;
}

QPainterPath ellipseShape(const QRectF &box, QSizeF)
{
    QPainterPath p;
    p.addEllipse(box);
    return p;
}

QPainterPath roundRectShape(const QRectF &box, QSizeF corner)
{
    // The corner is the full width and height of the ellipse that rounds it.
    QPainterPath p;
    // Example: a corner of 20 by 10 rounds with radii 10 and 5. abs makes negative corner sizes
    // from the file act like positive ones.
    p.addRoundedRect(box, std::abs(corner.width()) / 2, std::abs(corner.height()) / 2, Qt::AbsoluteSize);
    return p;
}

// Dash patterns in pen widths (geometric pens) or pixels (cosmetic pens), as GDI draws them.
QVector<qreal> dashPattern(quint32 style, bool cosmetic)
{
    // Geometric entries are multiples of the pen width, since Qt measures dashes in widths.
    // Cosmetic pens are one pixel wide, so their entries are also pixels.
    switch (style & U_PS_STYLE_MASK) {
    case U_PS_DASH: return cosmetic ? QVector<qreal>{18, 6} : QVector<qreal>{3, 1};
    case U_PS_DOT:
    case U_PS_ALTERNATE: return cosmetic ? QVector<qreal>{3, 3} : QVector<qreal>{1, 1};
    case U_PS_DASHDOT: return cosmetic ? QVector<qreal>{9, 6, 3, 6} : QVector<qreal>{3, 1, 1, 1};
    case U_PS_DASHDOTDOT: return cosmetic ? QVector<qreal>{9, 3, 3, 3, 3, 3} : QVector<qreal>{3, 1, 1, 1, 1, 1};
    default: return {};
    }
}

Qt::BrushStyle hatchStyle(int hatch)
{
    switch (hatch) {
    case U_HS_HORIZONTAL: return Qt::HorPattern;
    case U_HS_VERTICAL: return Qt::VerPattern;
    case U_HS_FDIAGONAL: return Qt::FDiagPattern;
    case U_HS_BDIAGONAL: return Qt::BDiagPattern;
    case U_HS_CROSS: return Qt::CrossPattern;
    case U_HS_DIAGCROSS: return Qt::DiagCrossPattern;
    // Unknown hatch numbers fall back to a solid fill in the brush colour.
    default: return Qt::SolidPattern;
    }
}

// Qt's angle (degrees, counter-clockwise with y down) of a point seen from an
// ellipse's centre, measured on the ellipse's own axes.
qreal ellipseAngle(const QRectF &box, QPointF point)
{
    const QPointF c = box.center();
    const qreal rx = std::max(box.width() / 2, 1e-9), ry = std::max(box.height() / 2, 1e-9);
    // The y difference is taken centre minus point because y grows downward, so angles run
    // counter-clockwise on screen. Dividing by the radii measures the angle on the ellipse's own
    // axes: the point at the top middle of any box gives 90. The 1e-9 floor keeps a flat box from
    // dividing by zero.
    return qRadiansToDegrees(std::atan2((c.y() - point.y()) / ry, (point.x() - c.x()) / rx));
}

} // namespace

// The slot count from the file is capped at kMaxObjectSlots, which bounds both m_objects and the
// free-slot search.
GdiPlayer::GdiPlayer(PlaybackSurface &surface, FontCache &fonts, const QTransform &deviceToTarget, QSizeF pixelsPerMm,
                     quint32 objectSlots)
    : m_surface(surface), m_fonts(fonts), m_deviceToTarget(deviceToTarget), m_pixelsPerMm(pixelsPerMm),
      m_slots(std::min(objectSlots, kMaxObjectSlots))
{
    // A fresh context starts with the black stock pen and the system font; the brush keeps State's
    // own default.
    m_state.pen = std::get<GdiPen>(*stockObject(U_BLACK_PEN));
    m_state.font = std::get<GdiFont>(*stockObject(U_SYSTEM_FONT)).font;
}

void GdiPlayer::fail(const QString &problem)
{
    // Only the first problem is kept, so later failures caused by it do not hide the cause.
    if (m_problem.isEmpty())
        m_problem = problem;
}

// ---- mapping ----

QTransform GdiPlayer::logicalToDevice() const
{
    const State &s = m_state;
    qreal sx = 1, sy = 1;
    // Fixed modes scale by physical size and flip y so logical y points up. Example: LOMETRIC with
    // 4 pixels per mm gives sx 0.4 and sy -0.4, since one unit is a tenth of a millimetre. TEXT
    // and unknown modes keep a scale of 1.
    switch (s.mapMode) {
    case U_MM_LOMETRIC: sx = m_pixelsPerMm.width() / 10; sy = -m_pixelsPerMm.height() / 10; break;
    case U_MM_HIMETRIC: sx = m_pixelsPerMm.width() / 100; sy = -m_pixelsPerMm.height() / 100; break;
    case U_MM_LOENGLISH: sx = m_pixelsPerMm.width() * 0.254; sy = -m_pixelsPerMm.height() * 0.254; break;
    case U_MM_HIENGLISH: sx = m_pixelsPerMm.width() * 0.0254; sy = -m_pixelsPerMm.height() * 0.0254; break;
    case U_MM_TWIPS: sx = m_pixelsPerMm.width() * 25.4 / 1440; sy = -m_pixelsPerMm.height() * 25.4 / 1440; break;
    case U_MM_ISOTROPIC:
    case U_MM_ANISOTROPIC:
        // Extents are never 0 here, because setWindowExt and setViewportExt refuse zero.
        sx = s.viewportExt.width() / s.windowExt.width();
        sy = s.viewportExt.height() / s.windowExt.height();
        if (s.mapMode == U_MM_ISOTROPIC) {
            // Isotropic mode uses the smaller magnitude on both axes and keeps each axis's sign.
            // Example: viewport 200x100 over window 100x100 gives sx 2 and sy 1, both reduced to
            // 1.
            const qreal m = std::min(std::abs(sx), std::abs(sy));
            sx = std::copysign(m, sx);
            sy = std::copysign(m, sy);
        }
        break;
    default: break;
    }
    // Maps window origin to viewport origin: a logical point equal to windowOrg lands on
    // viewportOrg.
    const QTransform page(sx, 0, 0, sy, s.viewportOrg.x() - s.windowOrg.x() * sx,
                          s.viewportOrg.y() - s.windowOrg.y() * sy);
    // With Qt's row-vector order, the world transform acts first, then the page mapping.
    return s.world * page;
}

bool GdiPlayer::mapsAxisAligned() const
{
    const QTransform t = logicalToDevice();
    // True when the mapping has no rotation or shear, so rectangles stay rectangles on the device.
    return t.m12() == 0 && t.m21() == 0;
}

void GdiPlayer::setMapMode(quint32 mode)
{
    // Out-of-range modes are ignored and leave the current mapping as it was.
    if (mode < U_MM_MIN || mode > U_MM_MAX)
        return;
    m_state.mapMode = mode;
    // Leaving the scalable modes resets both extents to 1x1, so a later return to them starts from
    // a 1:1 ratio.
    if (mode != U_MM_ISOTROPIC && mode != U_MM_ANISOTROPIC) {
        m_state.windowExt = QSizeF(1, 1);
        m_state.viewportExt = QSizeF(1, 1);
    }
}

void GdiPlayer::setWindowOrg(QPointF origin)
{
    m_state.windowOrg = origin;
}

void GdiPlayer::setViewportOrg(QPointF origin)
{
    m_state.viewportOrg = origin;
}

void GdiPlayer::offsetWindowOrg(QPointF offset)
{
    m_state.windowOrg += offset;
}

void GdiPlayer::offsetViewportOrg(QPointF offset)
{
    m_state.viewportOrg += offset;
}

// Only takes effect while the map mode is isotropic or anisotropic, so the mode must be set before
// the extents. A zero extent in either direction is ignored.
void GdiPlayer::setWindowExt(QSizeF extent)
{
    // Extents are fixed outside the two scalable modes, and never 0.
    if (extent.width() == 0 || extent.height() == 0 ||
        (m_state.mapMode != U_MM_ISOTROPIC && m_state.mapMode != U_MM_ANISOTROPIC))
        return;
    m_state.windowExt = extent;
}

void GdiPlayer::setViewportExt(QSizeF extent)
{
    if (extent.width() == 0 || extent.height() == 0 ||
        (m_state.mapMode != U_MM_ISOTROPIC && m_state.mapMode != U_MM_ANISOTROPIC))
        return;
    m_state.viewportExt = extent;
}

void GdiPlayer::scaleWindowExt(qreal xNum, qreal xDenom, qreal yNum, qreal yDenom)
{
    // A zero denominator drops the whole record. The scaled size still passes through
    // setWindowExt, so a result of zero or a fixed map mode is ignored too.
    if (xDenom == 0 || yDenom == 0)
        return;
    setWindowExt(QSizeF(m_state.windowExt.width() * xNum / xDenom, m_state.windowExt.height() * yNum / yDenom));
}

void GdiPlayer::scaleViewportExt(qreal xNum, qreal xDenom, qreal yNum, qreal yDenom)
{
    // Same rules as scaleWindowExt, applied to the viewport extent.
    if (xDenom == 0 || yDenom == 0)
        return;
    setViewportExt(
        QSizeF(m_state.viewportExt.width() * xNum / xDenom, m_state.viewportExt.height() * yNum / yDenom));
}

void GdiPlayer::setWorldTransform(const QTransform &transform)
{
    // GDI refuses transforms that cannot be inverted.
    if (finite(transform) && transform.isInvertible())
        m_state.world = transform;
}

void GdiPlayer::modifyWorldTransform(const QTransform &transform, quint32 mode)
{
    // LEFTMULTIPLY applies the new transform before the current world transform, RIGHTMULTIPLY
    // after it. Both results must pass setWorldTransform's checks, or the world transform stays as
    // it was.
    switch (mode) {
    case U_MWT_IDENTITY: m_state.world.reset(); break;
    case U_MWT_LEFTMULTIPLY: setWorldTransform(transform * m_state.world); break;
    case U_MWT_RIGHTMULTIPLY: setWorldTransform(m_state.world * transform); break;
    case 4: setWorldTransform(transform); break;   // MWT_SET
    default: break;
    }
}

// ---- states ----

void GdiPlayer::saveDC()
{
    // Past kMaxSavedStates the save is refused and recorded as a problem; a later restore then
    // works against the shorter stack.
    if (m_saved.size() >= kMaxSavedStates) {
        fail(QStringLiteral("状態の保存が深すぎます"));
        return;
    }
    m_saved.push_back(m_state);
}

void GdiPlayer::restoreDC(qint32 relative)
{
    const qint64 depth = static_cast<qint64>(m_saved.size());
    // A negative value counts back from the top, a positive one is an absolute level from 1.
    // Example: with three saved states, -1 gives level 2 and 1 gives level 0.
    const qint64 level = relative < 0 ? depth + relative : static_cast<qint64>(relative) - 1;
    if (relative == 0 || level < 0 || level >= depth)
        return;
    m_state = m_saved[static_cast<std::size_t>(level)];
    // The restored state and every state above it are removed from the stack, so restoring level 0
    // empties it.
    m_saved.resize(static_cast<std::size_t>(level));
    // The restored state may carry another clip, so the surface clip must be resent before the
    // next drawing.
    m_clipDirty = true;
}

// ---- colours and modes ----

void GdiPlayer::setBkMode(quint32 mode)
{
    // Other values are ignored and keep the current mode.
    if (mode == U_TRANSPARENT || mode == U_OPAQUE)
        m_state.opaque = mode == U_OPAQUE;
}

void GdiPlayer::setBkColour(const QColor &colour)
{
    m_state.bkColour = colour;
}

void GdiPlayer::setTextColour(const QColor &colour)
{
    m_state.textColour = colour;
}

void GdiPlayer::setTextAlign(quint32 align)
{
    m_state.textAlign = align;
}

void GdiPlayer::setPolyFillMode(quint32 mode)
{
    // ALTERNATE maps to Qt's odd-even rule and WINDING to Qt's winding rule. Any other value is
    // ignored.
    if (mode == U_ALTERNATE || mode == U_WINDING)
        m_state.fillRule = mode == U_WINDING ? Qt::WindingFill : Qt::OddEvenFill;
}

void GdiPlayer::setArcDirection(quint32 direction)
{
    if (direction == U_AD_COUNTERCLOCKWISE || direction == U_AD_CLOCKWISE)
        m_state.clockwise = direction == U_AD_CLOCKWISE;
}

void GdiPlayer::setTextCharExtra(qreal extra)
{
    m_state.charExtra = extra;
}

// ---- objects ----

bool GdiPlayer::slotInTable(quint32 slot) const
{
    // The bound is the capped table size, not m_objects' size, which only grows to the highest
    // slot used.
    return slot < m_slots;
}

void GdiPlayer::createObject(quint32 slot, GdiObject object)
{
    // Slots outside the table are refused and recorded as a problem, so a bad index cannot grow
    // m_objects past the cap.
    if (!slotInTable(slot)) {
        fail(QStringLiteral("オブジェクト番号 %1 が表 (%2) の外です").arg(slot).arg(m_slots));
        return;
    }
    // m_objects grows lazily to the highest slot written; slots in between stay empty.
    if (slot >= m_objects.size())
        m_objects.resize(slot + 1);
    m_objects[slot] = std::move(object);
}

void GdiPlayer::createObjectInFreeSlot(GdiObject object)
{
    // The older format puts every new object into the lowest free slot; no slot below
    // m_lowestFree is free.
    for (quint32 slot = m_lowestFree; slot < m_slots; ++slot) {
        // m_lowestFree moves up as the scan passes occupied slots, so the next search starts past
        // them. deleteObject lowers it again.
        m_lowestFree = slot;
        if (slot >= m_objects.size() || !m_objects[slot]) {
            createObject(slot, std::move(object));
            return;
        }
    }
    // Every slot up to m_slots is taken; the object is dropped and the overflow recorded.
    fail(QStringLiteral("オブジェクトの表 (%1) があふれました").arg(m_slots));
}

const GdiObject *GdiPlayer::object(quint32 slot) const
{
    if (slot < m_objects.size() && m_objects[slot])
        return &*m_objects[slot];
    return nullptr;
}

const GdiBrush *GdiPlayer::brushAt(quint32 slot) const
{
    // Only the brush stock objects (indices 0 to 5) are built once and kept, so returned pointers
    // stay valid after the call.
    static const GdiBrush stock[] = {
        std::get<GdiBrush>(*stockObject(0)), std::get<GdiBrush>(*stockObject(1)),
        std::get<GdiBrush>(*stockObject(2)), std::get<GdiBrush>(*stockObject(3)),
        std::get<GdiBrush>(*stockObject(4)), std::get<GdiBrush>(*stockObject(5)),
    };
    // Stock handles resolve through the static table; stock indices past the brushes give null, as
    // do table slots holding a non-brush.
    if (slot & kStockBit)
        return (slot & ~kStockBit) < std::size(stock) ? &stock[slot & ~kStockBit] : nullptr;
    const GdiObject *o = object(slot);
    return o ? std::get_if<GdiBrush>(o) : nullptr;
}

void GdiPlayer::selectObject(quint32 slot)
{
    std::optional<GdiObject> stock;
    const GdiObject *chosen = nullptr;
    // Stock objects are built on the fly into the local optional and copied into the state below
    // before it goes out of scope.
    if (slot & kStockBit) {
        stock = stockObject(slot);
        chosen = stock ? &*stock : nullptr;
    } else if (!slotInTable(slot)) {
        fail(QStringLiteral("オブジェクト番号 %1 が表 (%2) の外です").arg(slot).arg(m_slots));
        return;
    } else {
        chosen = object(slot);
    }
    // Empty slots and unknown stock numbers select nothing and leave the state unchanged.
    if (!chosen)
        return;
    if (const auto *pen = std::get_if<GdiPen>(chosen))
        m_state.pen = *pen;
    else if (const auto *brush = std::get_if<GdiBrush>(chosen))
        m_state.brush = *brush;
    else if (const auto *font = std::get_if<GdiFont>(chosen))
        m_state.font = font->font;
    else if (const auto *region = std::get_if<GdiRegion>(chosen))
        selectClipRegion(region->area, true, U_RGN_COPY);
}

void GdiPlayer::deleteObject(quint32 slot)
{
    // Stock objects cannot be deleted, so a delete on one is silently ignored.
    if (slot & kStockBit)
        return;
    if (!slotInTable(slot)) {
        fail(QStringLiteral("オブジェクト番号 %1 が表 (%2) の外です").arg(slot).arg(m_slots));
        return;
    }
    if (slot < m_objects.size())
        m_objects[slot].reset();
    // The freed slot becomes a candidate for the next createObjectInFreeSlot.
    m_lowestFree = std::min(m_lowestFree, slot);
}

// ---- drawing helpers ----

bool GdiPlayer::sane(const QRectF &b) const
{
    // A box must be finite and within kMaxTargetCoordinate on every side. Drawing calls drop
    // shapes that fail this.
    return std::isfinite(b.left()) && std::isfinite(b.top()) && std::isfinite(b.right()) &&
           std::isfinite(b.bottom()) && std::abs(b.left()) < kMaxTargetCoordinate &&
           std::abs(b.right()) < kMaxTargetCoordinate && std::abs(b.top()) < kMaxTargetCoordinate &&
           std::abs(b.bottom()) < kMaxTargetCoordinate;
}

QPen GdiPlayer::targetPen() const
{
    const GdiPen &p = m_state.pen;
    const quint32 style = p.style & U_PS_STYLE_MASK;
    if (style == U_PS_NULL)
        return QPen(Qt::NoPen);
    // Pens are never thinner than a pixel; cosmetic pens are exactly one.
    const qreal scale = meanScale(logicalToTarget());
    // Example: a geometric pen 3 logical units wide under a mean scale of 0.5 gives 1.5 target
    // pixels; at scale 0.2 it gives 0.6, raised to 1.
    const qreal width = p.cosmetic ? 1.0 : std::max(1.0, p.width * scale);
    QPen pen(p.colour, width);
    const bool geometric = !p.cosmetic;
    // Only geometric pens take end cap and join from the style bits. Unset bits give round caps
    // and round joins.
    if (geometric) {
        const quint32 cap = p.style & U_PS_ENDCAP_MASK;
        pen.setCapStyle(cap == U_PS_ENDCAP_SQUARE ? Qt::SquareCap
                        : cap == U_PS_ENDCAP_FLAT ? Qt::FlatCap
                                                  : Qt::RoundCap);
        const quint32 join = p.style & U_PS_JOIN_MASK;
        pen.setJoinStyle(join == U_PS_JOIN_BEVEL ? Qt::BevelJoin
                         : join == U_PS_JOIN_MITER ? Qt::MiterJoin
                                                   : Qt::RoundJoin);
    } else {
        // Cosmetic pens use flat ends, so a one-pixel dash ends where its pattern says.
        pen.setCapStyle(Qt::FlatCap);
    }
    if (style == U_PS_USERSTYLE && !p.userDashes.isEmpty()) {
        // User dashes are logical units (geometric) or pixels (cosmetic); Qt's are widths.
        QVector<qreal> dashes;
        for (qreal d : p.userDashes)
            dashes.append(std::max(0.1, (geometric ? d * scale : d) / width));
        // Qt needs dash and gap pairs; an odd list repeats its last entry, so 4, 2, 1 becomes 4,
        // 2, 1, 1.
        if (dashes.size() % 2)
            dashes.append(dashes.last());
        pen.setDashPattern(dashes);
    } else if (const QVector<qreal> dashes = dashPattern(p.style, p.cosmetic); !dashes.isEmpty()) {
        pen.setDashPattern(dashes);
    }
    return pen;
}

std::optional<QBrush> GdiPlayer::targetBrush(const GdiBrush &brush) const
{
    switch (brush.kind) {
    case GdiBrush::Kind::Null: return std::nullopt;
    case GdiBrush::Kind::Solid: return QBrush(brush.colour);
    case GdiBrush::Kind::Hatched: return QBrush(brush.colour, hatchStyle(brush.hatch));
    // A pattern brush with no image falls back to its solid colour.
    case GdiBrush::Kind::Pattern: return brush.pattern.isNull() ? QBrush(brush.colour) : QBrush(brush.pattern);
    }
    return std::nullopt;
}

void GdiPlayer::applyClip()
{
    // The clip is sent to the surface only when it has changed since the last drawing. Every path
    // that changes State.clip or the surface clip sets m_clipDirty.
    if (!m_clipDirty)
        return;
    m_clipDirty = false;
    std::optional<QPainterPath> clip = m_state.clip;
    if (m_state.metaClip)
        clip = clip ? clip->intersected(*m_state.metaClip) : *m_state.metaClip;
    if (clip)
        clip = m_deviceToTarget.map(*clip);
    m_surface.setClip(clip);
}

void GdiPlayer::fillDevice(const QPainterPath &device, const GdiBrush &gdiBrush)
{
    const std::optional<QBrush> brush = targetBrush(gdiBrush);
    if (!brush)
        return;
    QPainterPath path = m_deviceToTarget.map(device);
    // Shapes mapped beyond kMaxTargetCoordinate or to non-finite points are dropped whole.
    if (!sane(path.boundingRect()))
        return;
    // Mapping through a transform does not carry the caller's fill rule, so it is set again.
    path.setFillRule(device.fillRule());
    applyClip();
    // Hatches lie on the background colour when the background mode is opaque.
    if (gdiBrush.kind == GdiBrush::Kind::Hatched && m_state.opaque)
        m_surface.fillPath(path, QBrush(m_state.bkColour));
    m_surface.fillPath(path, *brush);
}

void GdiPlayer::strokeDevice(const QPainterPath &device)
{
    const QPen pen = targetPen();
    if (pen.style() == Qt::NoPen)
        return;
    QPainterPath path = m_deviceToTarget.map(device);
    if (!sane(path.boundingRect()) || pen.widthF() > kMaxTargetCoordinate)
        return;
    // Odd widths are centred on pixel centres, as GDI's integer lines fill whole pixels.
    const qreal half = static_cast<int>(std::lround(pen.widthF())) % 2 ? 0.5 : 0.0;
    applyClip();
    // The half-pixel shift applies to odd rounded widths only. Example: width 1 shifts by 0.5,
    // width 2 by nothing.
    m_surface.strokePath(path.translated(half, half), pen);
}

void GdiPlayer::draw(const QPainterPath &device, bool closed)
{
    // Inside a path bracket shapes only build the path; nothing is drawn until a fill, stroke or
    // clip record uses it.
    if (m_pathOpen) {
        m_path.addPath(device);
        return;
    }
    if (closed) {
        QPainterPath area = device;
        area.setFillRule(m_state.fillRule);
        fillDevice(area, m_state.brush);
    }
    strokeDevice(device);
}

std::optional<QRectF> GdiPlayer::deviceBox(const QRectF &box) const
{
    if (!mapsAxisAligned())
        return std::nullopt;
    // GDI's boxes leave out their right and bottom device pixel.
    QRectF d = logicalToDevice().mapRect(box.normalized());
    // Example: a box mapped to 0 through 10 ends at 9. Boxes narrower than one pixel keep their
    // size.
    if (d.width() >= 1)
        d.setRight(d.right() - 1);
    if (d.height() >= 1)
        d.setBottom(d.bottom() - 1);
    return d;
}

void GdiPlayer::drawBox(const QRectF &box, const QPainterPath &logical,
                        QPainterPath (*shape)(const QRectF &, QSizeF), QSizeF corner)
{
    if (const std::optional<QRectF> d = deviceBox(box)) {
        const QTransform t = logicalToDevice();
        // Corner sizes scale by the axis scales alone, valid because deviceBox only succeeds for
        // axis-aligned mappings.
        const QSizeF deviceCorner(corner.width() * std::abs(t.m11()), corner.height() * std::abs(t.m22()));
        QRectF outline = *d;
        // An inside-frame pen keeps its whole width inside the box.
        if ((m_state.pen.style & U_PS_STYLE_MASK) == U_PS_INSIDEFRAME && !m_state.pen.cosmetic) {
            // Example: a geometric pen 5 pixels wide on the device gives an inset of 2, so its
            // stroke stays within the box.
            const qreal inset = (std::max(1.0, m_state.pen.width * meanScale(t)) - 1) / 2;
            outline.adjust(inset, inset, -inset, -inset);
        }
        // Inside a path bracket the shape goes in without the inside-frame inset, which only
        // shapes the stroke.
        if (m_pathOpen) {
            m_path.addPath(shape(*d, deviceCorner));
            return;
        }
        fillDevice(shape(*d, deviceCorner), m_state.brush);
        strokeDevice(shape(outline, deviceCorner));
        return;
    }
    // Under rotation or shear the caller's logical shape is mapped whole, with no pixel adjustment
    // or inside-frame inset.
    draw(logicalToDevice().map(logical), true);
}

void GdiPlayer::appendLine(const QPainterPath &logicalPiece)
{
    const QPainterPath device = logicalToDevice().map(logicalPiece);
    if (!m_pathOpen) {
        strokeDevice(device);
        return;
    }
    // Lines continue the figure under construction from the current position; after a
    // closed figure they start a new one there.
    const QPointF start = device.elementAt(0);
    // A new figure starts when the path is empty or the piece does not begin where the path ends,
    // for example after closeFigure.
    if (m_path.elementCount() == 0 || m_path.currentPosition() != start)
        m_path.moveTo(start);
    for (int i = 1; i < device.elementCount(); ++i) {
        const QPainterPath::Element e = device.elementAt(i);
        // A curve element is followed by two data elements; together they make one cubic segment,
        // so the loop skips them.
        if (e.isCurveTo() && i + 2 < device.elementCount()) {
            m_path.cubicTo(e, device.elementAt(i + 1), device.elementAt(i + 2));
            i += 2;
        } else if (e.isMoveTo()) {
            m_path.moveTo(e);
        } else {
            m_path.lineTo(e);
        }
    }
}

// ---- lines and shapes ----

void GdiPlayer::moveTo(QPointF at)
{
    m_state.position = at;
    // Inside a path bracket a move also starts a new figure at the mapped point.
    if (m_pathOpen)
        m_path.moveTo(logicalToDevice().map(at));
}

void GdiPlayer::lineTo(QPointF to)
{
    // The line starts at the current position, and the position moves to its end after drawing.
    QPainterPath line(m_state.position);
    line.lineTo(to);
    appendLine(line);
    m_state.position = to;
}

void GdiPlayer::polyline(const QPolygonF &points)
{
    if (points.size() < 2)
        return;
    QPainterPath line;
    line.addPolygon(points);
    // Unlike polylineTo, this neither uses nor moves the current position.
    if (m_pathOpen)
        m_path.addPath(logicalToDevice().map(line));
    else
        strokeDevice(logicalToDevice().map(line));
}

void GdiPlayer::polylineTo(const QPolygonF &points)
{
    if (points.isEmpty())
        return;
    // Lines run from the current position through each point; the last point becomes the new
    // position.
    QPainterPath line(m_state.position);
    for (const QPointF &p : points)
        line.lineTo(p);
    appendLine(line);
    m_state.position = points.last();
}

void GdiPlayer::polygon(const QPolygonF &points)
{
    if (points.size() < 2)
        return;
    QPainterPath shape;
    shape.addPolygon(points);
    // Each polygon is closed, so its fill and outline return to its first point.
    shape.closeSubpath();
    draw(logicalToDevice().map(shape), true);
}

void GdiPlayer::polyPolygon(const QVector<QPolygonF> &polygons)
{
    QPainterPath shape;
    for (const QPolygonF &points : polygons) {
        // Polygons with fewer than two points are skipped; the others are drawn as one shape, so
        // overlaps follow the fill rule.
        if (points.size() < 2)
            continue;
        shape.addPolygon(points);
        shape.closeSubpath();
    }
    // An empty shape still goes through draw, where the sane check or the surface decides.
    draw(logicalToDevice().map(shape), true);
}

void GdiPlayer::polyPolyline(const QVector<QPolygonF> &lines)
{
    QPainterPath shape;
    for (const QPolygonF &points : lines)
        if (points.size() >= 2)
            shape.addPolygon(points);
    // Open figures are only stroked, never filled.
    draw(logicalToDevice().map(shape), false);
}

void GdiPlayer::polyBezier(const QPolygonF &points)
{
    if (points.size() < 4)
        return;
    QPainterPath curve(points.first());
    // Points after the start come in threes, one cubic each; a trailing group of one or two points
    // is ignored. Example: 7 points give 2 curves.
    for (qsizetype i = 1; i + 2 < points.size(); i += 3)
        curve.cubicTo(points[i], points[i + 1], points[i + 2]);
    draw(logicalToDevice().map(curve), false);
}

void GdiPlayer::polyBezierTo(const QPolygonF &points)
{
    if (points.size() < 3)
        return;
    QPainterPath curve(m_state.position);
    for (qsizetype i = 0; i + 2 < points.size(); i += 3)
        curve.cubicTo(points[i], points[i + 1], points[i + 2]);
    appendLine(curve);
    // The position becomes the end of the last whole curve. Example: 7 points give index 5, the
    // end of the second curve; 6 points also give 5.
    m_state.position = points[points.size() - 1 - points.size() % 3];
}

void GdiPlayer::polyDraw(const QPolygonF &points, QByteArrayView types)
{
    QPainterPath shape(m_state.position);
    for (qsizetype i = 0; i < points.size() && i < types.size(); ++i) {
        const auto type = static_cast<quint8>(types[i]);
        // The close flag is stripped before the point type is read and applied after the point.
        switch (type & ~U_PT_CLOSEFIGURE) {
        case U_PT_MOVETO: shape.moveTo(points[i]); break;
        case U_PT_LINETO: shape.lineTo(points[i]); break;
        case U_PT_BEZIERTO:
            // A Bezier needing points past the end drops the whole record, as an unknown type
            // does.
            if (i + 2 >= points.size())
                return;
            shape.cubicTo(points[i], points[i + 1], points[i + 2]);
            i += 2;
            break;
        default: return;   // GDI refuses the whole call
        }
        if (type & U_PT_CLOSEFIGURE)
            shape.closeSubpath();
        // The position follows the last point used, so after a Bezier it is the curve's end point.
        m_state.position = points[i];
    }
    draw(logicalToDevice().map(shape), false);
}

void GdiPlayer::rectangle(const QRectF &box)
{
    // The logical shape is only used when the mapping is not axis-aligned; otherwise drawBox
    // rebuilds it on the device box.
    drawBox(box, rectShape(box.normalized(), {}), rectShape, {});
}

void GdiPlayer::ellipse(const QRectF &box)
{
    drawBox(box, ellipseShape(box.normalized(), {}), ellipseShape, {});
}

void GdiPlayer::roundRect(const QRectF &box, QSizeF corner)
{
    drawBox(box, roundRectShape(box.normalized(), corner), roundRectShape, corner);
}

void GdiPlayer::arc(const QRectF &rawBox, QPointF start, QPointF end, ArcKind kind)
{
    const QRectF box = rawBox.normalized();
    // A box with no area draws nothing.
    if (box.isEmpty())
        return;
    const qreal from = ellipseAngle(box, start);
    qreal sweep = ellipseAngle(box, end) - from;
    // Counter-clockwise on the device by default; a mirroring mapping turns the logical sense.
    const QTransform t = logicalToDevice();
    // Example: a counter-clockwise arc direction under a mapping that flips y is drawn clockwise
    // on the device.
    const bool clockwise = m_state.clockwise != (t.determinant() < 0);
    // The sweep is forced into the chosen direction. Example: from 0 to 90 gives 90
    // counter-clockwise and -270 clockwise. Equal start and end angles give a full turn.
    if (clockwise) {
        while (sweep >= 0)
            sweep -= 360;
    } else {
        while (sweep <= 0)
            sweep += 360;
    }
    QPainterPath shape;
    // arcMoveTo only finds where the arc begins on the ellipse, so ArcTo and Pie can draw a line
    // to it.
    shape.arcMoveTo(box, from);
    const QPointF arcStart = shape.currentPosition();
    // ArcTo draws a line from the current position to the arc's start; Pie starts from the box
    // centre.
    if (kind == ArcKind::ArcTo) {
        shape = QPainterPath(m_state.position);
        shape.lineTo(arcStart);
    } else if (kind == ArcKind::Pie) {
        shape = QPainterPath(box.center());
        shape.lineTo(arcStart);
    }
    shape.arcTo(box, from, sweep);
    // A chord closes from the arc's end back to its start; a pie closes back to the centre.
    if (kind == ArcKind::Chord || kind == ArcKind::Pie)
        shape.closeSubpath();
    if (kind == ArcKind::ArcTo) {
        // Computed in logical units before appendLine, so the position is where the arc ends.
        m_state.position = shape.currentPosition();
        appendLine(shape);
        return;
    }
    draw(t.map(shape), kind == ArcKind::Chord || kind == ArcKind::Pie);
}

void GdiPlayer::angleArc(QPointF centre, qreal radius, qreal startDegrees, qreal sweepDegrees)
{
    // Sweeps beyond a hundred turns are refused, which bounds the path's size.
    if (!std::isfinite(startDegrees) || !std::isfinite(sweepDegrees) || std::abs(sweepDegrees) > 36000)
        return;
    // A circle of the given radius around the centre; the angle follows Qt's counter-clockwise
    // convention, as in ellipseAngle.
    const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    QPainterPath probe;
    probe.arcMoveTo(box, startDegrees);
    QPainterPath shape(m_state.position);
    shape.lineTo(probe.currentPosition());
    shape.arcTo(box, startDegrees, sweepDegrees);
    m_state.position = shape.currentPosition();
    appendLine(shape);
}

void GdiPlayer::setPixel(QPointF at, const QColor &colour)
{
    const QPointF d = logicalToDevice().map(at);
    QPainterPath pixel;
    // The pixel is the whole device pixel containing the mapped point.
    pixel.addRect(QRectF(std::floor(d.x()), std::floor(d.y()), 1, 1));
    fillDevice(pixel, GdiBrush{GdiBrush::Kind::Solid, colour, 0, {}});
}

// ---- paths ----

void GdiPlayer::beginPath()
{
    // Opening a path discards any path left from earlier.
    m_pathOpen = true;
    m_path = QPainterPath();
}

void GdiPlayer::endPath()
{
    // Closing keeps m_path for the fill, stroke, widen or clip record that follows.
    m_pathOpen = false;
}

void GdiPlayer::closeFigure()
{
    if (m_pathOpen)
        m_path.closeSubpath();
}

void GdiPlayer::abortPath()
{
    m_pathOpen = false;
    m_path = QPainterPath();
}

void GdiPlayer::fillPath()
{
    finishPath(true, false);
}

void GdiPlayer::strokePath()
{
    finishPath(false, true);
}

void GdiPlayer::strokeAndFillPath()
{
    finishPath(true, true);
}

void GdiPlayer::finishPath(bool fill, bool stroke)
{
    // Fill and stroke records inside an open bracket are ignored and the path kept.
    if (m_pathOpen)
        return;
    if (fill) {
        QPainterPath area = m_path;
        area.setFillRule(m_state.fillRule);
        fillDevice(area, m_state.brush);
    }
    if (stroke)
        strokeDevice(m_path);
    // The path is used up by drawing it, as by selectClipPath.
    m_path = QPainterPath();
}

void GdiPlayer::widenPath()
{
    // Widening needs a closed bracket and a non-empty path; otherwise it does nothing.
    if (m_pathOpen || m_path.isEmpty())
        return;
    // The path becomes the outline the pen would draw, in device units.
    QPainterPathStroker stroker;
    // The same width as targetPen, but in device units because m_path is held on the device.
    stroker.setWidth(m_state.pen.cosmetic ? 1.0
                                          : std::max(1.0, m_state.pen.width * meanScale(logicalToDevice())));
    m_path = stroker.createStroke(m_path);
}

void GdiPlayer::selectClipPath(quint32 mode)
{
    // A clip record inside an open bracket is ignored.
    if (m_pathOpen)
        return;
    QPainterPath area = m_path;
    area.setFillRule(m_state.fillRule);
    combineClip(area, mode);
    m_path = QPainterPath();
}

// ---- clipping ----

void GdiPlayer::combineClip(const QPainterPath &device, quint32 mode)
{
    // "No clip" is everything; the operations need it as an area.
    const QPainterPath everything = [] {
        QPainterPath p;
        // A square reaching kMaxTargetCoordinate each way stands for no clip.
        p.addRect(QRectF(-kMaxTargetCoordinate, -kMaxTargetCoordinate, 2 * kMaxTargetCoordinate,
                         2 * kMaxTargetCoordinate));
        return p;
    }();
    // Areas too intricate for path arithmetic are taken as their bounding rectangles.
    const auto simple = [](const QPainterPath &area) {
        // Example: an area with 30000 elements becomes its bounding rectangle, so later path
        // operations stay affordable.
        if (area.elementCount() <= kMaxClipElements)
            return area;
        QPainterPath bounds;
        bounds.addRect(area.boundingRect());
        return bounds;
    };
    const QPainterPath current = simple(m_state.clip.value_or(everything));
    const QPainterPath &operand = simple(device);
    QPainterPath result;
    switch (mode) {
    case U_RGN_AND: result = current.intersected(operand); break;
    case U_RGN_OR:
        // Adding to no clip still covers everything, so the clip stays unset.
        if (!m_state.clip)
            return;
        result = current.united(operand);
        break;
    // XOR is the union less the overlap.
    case U_RGN_XOR: result = current.united(operand).subtracted(current.intersected(operand)); break;
    case U_RGN_DIFF: result = current.subtracted(operand); break;
    case U_RGN_COPY: result = operand; break;
    default: return;
    }
    // The result is simplified again, since operations can add elements.
    m_state.clip = simple(result);
    m_clipDirty = true;
}

void GdiPlayer::clipRect(const QRectF &rect, quint32 mode)
{
    QPainterPath area;
    area.addRect(rect.normalized());
    // Logical rectangles reach the device mapping first, so clips and drawings share units.
    combineClip(logicalToDevice().map(area), mode);
}

void GdiPlayer::intersectClipRect(const QRectF &rect)
{
    clipRect(rect, U_RGN_AND);
}

void GdiPlayer::excludeClipRect(const QRectF &rect)
{
    clipRect(rect, U_RGN_DIFF);
}

void GdiPlayer::selectClipRegion(const std::optional<QPainterPath> &region, bool logical, quint32 mode)
{
    if (!region) {
        if (mode == U_RGN_COPY) {
            // Only a copy with no region removes the clip; other modes with no region leave it as
            // it was.
            m_state.clip.reset();
            m_clipDirty = true;
        }
        return;
    }
    // A region taken as logical is mapped to the device, as drawings are.
    combineClip(logical ? logicalToDevice().map(*region) : *region, mode);
}

void GdiPlayer::offsetClip(QPointF offset)
{
    if (!m_state.clip)
        return;
    const QTransform t = logicalToDevice();
    // Subtracting the origin's image maps the offset as a displacement, without the mapping's
    // translation.
    const QPointF d = t.map(offset) - t.map(QPointF(0, 0));
    m_state.clip = m_state.clip->translated(d);
    m_clipDirty = true;
}

void GdiPlayer::setMetaRegion()
{
    // The current clip is folded into the meta clip, which later clip changes cannot widen; the
    // ordinary clip then starts unset.
    if (m_state.clip)
        m_state.metaClip = m_state.metaClip ? m_state.metaClip->intersected(*m_state.clip) : *m_state.clip;
    m_state.clip.reset();
    m_clipDirty = true;
}

void GdiPlayer::fillRegion(const QPainterPath &region, bool logical, const GdiBrush &brush)
{
    // Device regions go straight to the fill; logical ones are mapped first.
    fillDevice(logical ? logicalToDevice().map(region) : region, brush);
}

void GdiPlayer::paintRegion(const QPainterPath &region, bool logical)
{
    fillRegion(region, logical, m_state.brush);
}

// ---- text ----

void GdiPlayer::text(const Text &run)
{
    const QTransform toTarget = logicalToTarget();
    // The opaque box is filled even when the text is empty or a path bracket is open, since those
    // checks follow.
    if (run.rect && (run.options & U_ETO_OPAQUE)) {
        QPainterPath box;
        box.addRect(run.rect->normalized());
        fillDevice(logicalToDevice().map(box), GdiBrush{GdiBrush::Kind::Solid, m_state.bkColour, 0, {}});
    }
    // Text is not added to an open path; nothing is drawn for it.
    if (run.text.isEmpty() || m_pathOpen)
        return;
    if (run.text.size() > kMaxTextLength) {
        // Longer text is cut to kMaxTextLength characters and its advances to at most that many,
        // then drawn through the same function once.
        Text shorter = run;
        shorter.text.truncate(kMaxTextLength);
        shorter.advances.resize(std::min(shorter.advances.size(), kMaxTextLength));
        text(shorter);
        return;
    }

    // The escapement turns the text on the device; a rotating world transform turns it further.
    const qreal sx = std::hypot(toTarget.m11(), toTarget.m12());
    const qreal sy = std::hypot(toTarget.m21(), toTarget.m22());
    // Glyphs squeezed or stretched beyond all reading are not drawn (font rasterizers fail
    // on them).
    if (!(sx <= kMaxTextAspect * sy && sy <= kMaxTextAspect * sx))
        return;

    // The font is laid out at its height on the target in whole pixels (logical units may be
    // far larger or smaller than pixels); fontScale carries its units back to logical ones.
    LogFont font = m_state.font;
    const int escapement = font.escapement;
    font.escapement = 0;
    // Height 0 means the default height. The sign is kept: negative heights give the character
    // height, positive the cell height.
    const int logicalHeight = font.height != 0 ? font.height : -kDefaultFontHeight;
    const qreal targetHeight = std::abs(logicalHeight) * sy;
    if (!(targetHeight >= 0.5) || targetHeight > kMaxFontPixels)
        return;
    // Example: height -12 under sy 2 targets 24 pixels, so the font is resolved at -24 and
    // fontScale is 0.5 logical units per font pixel.
    const int height = static_cast<int>(std::lround(targetHeight));
    const qreal fontScale = std::abs(logicalHeight) / qreal(height);
    font.height = logicalHeight < 0 ? -height : height;
    // Width is converted like height, then rounded and kept within 0 to kMaxTargetCoordinate.
    font.width = static_cast<int>(std::lround(std::clamp(font.width / fontScale, 0.0, kMaxTargetCoordinate)));
    const std::shared_ptr<const ResolvedFont> resolved = m_fonts.resolve(font);

    // The file's advances, else the font's own (with any extra spacing), in logical units.
    QVector<qreal> advances = run.advances;
    // The file's advances are used only when there is one per character; otherwise the resolved
    // font's advances are scaled back to logical units and charExtra is added to each.
    if (advances.size() != run.text.size()) {
        advances.clear();
        for (int d : resolved->run(run.text).dx)
            advances.append(d * fontScale + m_state.charExtra);
    }
    qreal width = 0;
    for (qreal a : advances)
        width += a;

    // The escapement is in tenths of a degree. A rotating mapping adds its own angle, found from
    // the direction of the mapped x axis.
    qreal angle = escapement / 10.0;
    if (toTarget.m12() != 0 || toTarget.m21() != 0)
        angle += qRadiansToDegrees(std::atan2(-toTarget.m12(), toTarget.m11()));
    const bool updatesPosition = m_state.textAlign & U_TA_UPDATECP;
    // With update-position alignment the text starts at the current position and the record's
    // reference point is not used.
    const QPointF anchor = toTarget.map(updatesPosition ? m_state.position : run.reference);
    QTransform place;
    // The order matters: move to the anchor, rotate, then scale, so rotation turns around the
    // anchor and scaling happens along the text's own axes.
    place.translate(anchor.x(), anchor.y());
    place.rotate(-angle);
    place.scale(sx, sy);

    // Alignment moves the cell's top-left away from the reference point.
    const qreal ascent = resolved->ascent() * fontScale;
    const qreal cellHeight = resolved->metrics().height * fontScale;
    // U_TA_CENTER and U_TA_BASELINE serve as masks for the horizontal and vertical bits, whose
    // values are then compared to each option.
    const quint32 horizontal = m_state.textAlign & U_TA_CENTER;
    const quint32 vertical = m_state.textAlign & U_TA_BASELINE;
    const qreal x0 = horizontal == U_TA_RIGHT ? -width : horizontal == U_TA_CENTER ? -width / 2 : 0;
    // Top alignment leaves the cell where it is; baseline alignment lifts it by the ascent, bottom
    // alignment by the full cell height.
    const qreal y0 = vertical == U_TA_BASELINE ? -ascent : vertical == U_TA_BOTTOM ? -cellHeight : 0;
    const QTransform cell = QTransform::fromTranslate(x0, y0) * place;
    // Text whose cell maps beyond the coordinate limits is dropped.
    if (!sane(cell.mapRect(QRectF(0, 0, width, cellHeight))))
        return;

    applyClip();
    // The clip rectangle is applied on top of the clip already sent, and m_clipDirty makes the
    // next drawing restore the state's clip.
    if (run.rect && (run.options & U_ETO_CLIPPED)) {
        QPainterPath box;
        box.addRect(run.rect->normalized());
        QPainterPath clip = m_deviceToTarget.map(logicalToDevice().map(box));
        m_surface.setClip(clip);
        // Without this the rectangle's clip would stay on the surface for every later drawing.
        m_clipDirty = true;
    }
    // In opaque background mode the whole cell, width by cell height, is filled with the
    // background colour behind the glyphs.
    if (m_state.opaque) {
        QPainterPath background;
        background.addRect(QRectF(0, 0, width, cellHeight));
        m_surface.fillPath(cell.map(background), QBrush(m_state.bkColour));
    }
    // The transform takes font pixels to logical units, then through the cell into target units;
    // advances are divided by fontScale to match.
    PlacedText placed{QTransform::fromScale(fontScale, fontScale) * cell, font, run.text, {}, m_state.textColour};
    for (qreal a : advances)
        placed.advances.append(a / fontScale);
    m_surface.drawText(placed);

    if (updatesPosition)
        m_state.position.rx() += horizontal == U_TA_RIGHT ? -width : width;
}

// ---- pictures ----

void GdiPlayer::image(const QRectF &dest, const QImage &picture, const QRectF &source, BlitOp op, qreal opacity)
{
    if (picture.isNull() || m_pathOpen)
        return;
    // The source rectangle is widened to whole pixels and cut to the picture. A source wholly
    // outside it, or a zero-size destination, draws nothing.
    const QRect part = source.normalized().toAlignedRect().intersected(picture.rect());
    if (part.isEmpty() || dest.width() == 0 || dest.height() == 0)
        return;
    const QImage piece = part == picture.rect() ? picture : picture.copy(part);
    // The picture's pixel rectangle onto dest, then through the mapping to the target.
    const QTransform onDest(dest.width() / part.width(), 0, 0, dest.height() / part.height(), dest.left(),
                            dest.top());
    // onDest maps the piece's pixels onto dest. Example: 100x50 pixels onto a 200x100 dest scales
    // by 2 before the logical mapping.
    const QTransform toTarget = onDest * logicalToTarget();
    if (!sane(toTarget.mapRect(QRectF(piece.rect()))))
        return;
    applyClip();
    m_surface.drawImage(PlacedImage{toTarget, piece, op, opacity});
}

void GdiPlayer::patternBlit(const QRectF &dest, quint32 rop)
{
    QPainterPath area;
    area.addRect(dest.normalized());
    const QPainterPath device = logicalToDevice().map(area);
    // Only pattern copy, black and white fills are drawn; other raster operations are ignored.
    switch (rop) {
    case U_PATCOPY: fillDevice(device, m_state.brush); break;
    case U_BLACKNESS: fillDevice(device, GdiBrush{GdiBrush::Kind::Solid, Qt::black, 0, {}}); break;
    case U_WHITENESS: fillDevice(device, GdiBrush{GdiBrush::Kind::Solid, Qt::white, 0, {}}); break;
    default: break;
    }
}

void GdiPlayer::gradientRect(const QRectF &rect, const QColor &from, const QColor &to, bool vertical)
{
    const QRectF r = rect.normalized();
    const QTransform t = logicalToTarget();
    QPainterPath area;
    area.addRect(r);
    QPainterPath target = t.map(area);
    if (!sane(target.boundingRect()))
        return;
    // The gradient runs top to bottom when vertical, else left to right, mapped so it follows any
    // rotation.
    QLinearGradient gradient(t.map(r.topLeft()), t.map(vertical ? r.bottomLeft() : r.topRight()));
    gradient.setColorAt(0, from);
    gradient.setColorAt(1, to);
    applyClip();
    m_surface.fillPath(target, QBrush(gradient));
}

void GdiPlayer::gradientTriangle(const QPolygonF &triangle, const QColor &colour)
{
    QPainterPath area;
    area.addPolygon(triangle);
    area.closeSubpath();
    // The triangle is filled with one colour, not blended across its corners.
    fillDevice(logicalToDevice().map(area), GdiBrush{GdiBrush::Kind::Solid, colour, 0, {}});
}

} // namespace orvane
