/*
 * Reads an enhanced or an older Windows metafile into shared Data. From the header it works out a
 * frame in device units, the device's pixels per millimetre, the size of the object table and a
 * pixel size at 96 dpi. read() then plays the whole file once onto a NullSurface, so a file the
 * player cannot finish is refused there. Each later playback builds a fresh GdiPlayer that
 * stretches the frame over the target. toEmf changes an enhanced file's header sizes in place of
 * drawing it again.
 */
#include "render/playback/MetafilePicture.h"

#include "platform/PictureFormat.h"
#include "render/playback/DecodedBitmaps.h"
#include "render/playback/EmfSurface.h"
#include "render/playback/EmfFormat.h"
#include "render/playback/FontCache.h"
#include "render/playback/GdiPlayer.h"
#include "render/playback/PainterSurface.h"
#include "render/playback/WmfFormat.h"
#include "render/playback/WmfSurface.h"

#include <QPainter>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <variant>

namespace orvane {

struct MetafilePicture::Data {
    QByteArray bytes;
    std::variant<emf::Header, wmf::Header> header;
    QRectF frame;            // the picture's rectangle in device units
    QSizeF pixelsPerMm;      // the device's resolution
    quint32 objectSlots = 0;
    QSize size;
    DecodedBitmaps bitmaps;
    FontCache fonts;

    Status play(PlaybackSurface &surface, const QRectF &target)
    {
        // Moves the frame's top-left to the origin, scales it to the target's size, then moves it
        // to the target's top-left. Example: frame (100, 200, 1000×500) over target (0, 0,
        // 200×100) takes device (600, 450) to (500, 250), then to (100, 50).
        const QTransform deviceToTarget =
            QTransform::fromTranslate(-frame.left(), -frame.top()) *
            QTransform::fromScale(target.width() / frame.width(), target.height() / frame.height()) *
            QTransform::fromTranslate(target.left(), target.top());
        GdiPlayer player(surface, fonts, deviceToTarget, pixelsPerMm, objectSlots);
        if (std::holds_alternative<emf::Header>(header))
            return emf::play(bytes, player, bitmaps);
        return wmf::play(bytes, std::get<wmf::Header>(header), player, bitmaps);
    }
};

namespace {

// Sizes beyond this are clamped: only the aspect of such a picture matters.
constexpr qreal kMaxSide = 100000;

// Rounds the magnitude of each side and keeps it between 1 and kMaxSide: a side of 0.3 becomes 1,
// and a negative side counts by its size.
QSize pixelSize(QSizeF size)
{
    return QSize(static_cast<int>(std::clamp(std::round(std::abs(size.width())), 1.0, kMaxSide)),
                 static_cast<int>(std::clamp(std::round(std::abs(size.height())), 1.0, kMaxSide)));
}

} // namespace

MetafilePicture::MetafilePicture(std::shared_ptr<Data> data) : m_data(std::move(data)) {}

Result<MetafilePicture> MetafilePicture::read(const QByteArray &bytes)
{
    auto data = std::make_shared<Data>();
    data->bytes = bytes;
    const PictureFormat format = sniffPictureFormat(bytes);
    if (format == PictureFormat::Emf) {
        Result<emf::Header> header = emf::walk(bytes);
        if (!header)
            return header.error();
        const emf::Header &h = *header;
        data->pixelsPerMm = h.pixelsPerMm;
        data->objectSlots = h.handles;
        const QRectF frameMm = h.frame.normalized();
        if (frameMm.width() > 0 && frameMm.height() > 0) {
            // The frame is in hundredths of a millimetre, so times pixels per millimetre over 100
            // gives device units. Example: 2540 wide at 4 px/mm is 101.6 units and 2540 × 96 /
            // 2540 = 96 pixels.
            data->frame = QRectF(frameMm.left() * h.pixelsPerMm.width() / 100,
                                 frameMm.top() * h.pixelsPerMm.height() / 100,
                                 frameMm.width() * h.pixelsPerMm.width() / 100,
                                 frameMm.height() * h.pixelsPerMm.height() / 100);
            data->size = pixelSize(frameMm.size() * 96 / 2540);
        } else {
            // No frame: the bounds, inclusive, in device pixels.
            const QRectF bounds = h.bounds.normalized().adjusted(0, 0, 1, 1);
            // After the widening, bounds that span at most one device pixel each way give no size,
            // so the file is refused.
            if (bounds.width() <= 1 && bounds.height() <= 1)
                return Error::failed(QStringLiteral("EMF の大きさがわかりません"));
            data->frame = bounds;
            // Device pixels over pixels per millimetre give millimetres, and times 96 / 25.4 that
            // gives pixels at 96 dpi.
            data->size = pixelSize(QSizeF(bounds.width() * 96 / 25.4 / h.pixelsPerMm.width(),
                                          bounds.height() * 96 / 25.4 / h.pixelsPerMm.height()));
        }
        data->header = h;
    } else if (format == PictureFormat::Wmf) {
        Result<wmf::Header> header = wmf::walk(bytes);
        if (!header)
            return header.error();
        const wmf::Header &h = *header;
        data->frame = h.frame;
        // Units per inch over 25.4 become the units per millimetre that the player's fixed mapping
        // modes use.
        data->pixelsPerMm = QSizeF(h.unitsPerInch / 25.4, h.unitsPerInch / 25.4);
        data->objectSlots = h.objects;
        data->size = pixelSize(h.frame.size() * 96 / h.unitsPerInch);
        data->header = h;
    } else {
        return Error::failed(QStringLiteral("EMF でも WMF でもありません"));
    }
    // Checked after both branches because play() divides the target's sides by the frame's.
    if (!std::isfinite(data->frame.width()) || data->frame.width() == 0 || data->frame.height() == 0)
        return Error::failed(QStringLiteral("図の大きさが 0 です"));

    // The dry run plays at the picture's own size onto a surface that draws nothing, so every
    // record is decoded before the picture is handed out.
    NullSurface nowhere;
    if (Status checked = data->play(nowhere, QRectF(QPointF(0, 0), QSizeF(data->size))); !checked)
        return checked.error();
    return MetafilePicture(std::move(data));
}

MetafilePicture::Format MetafilePicture::format() const
{
    return std::holds_alternative<emf::Header>(m_data->header) ? Format::Emf : Format::Wmf;
}

const QByteArray &MetafilePicture::bytes() const
{
    return m_data->bytes;
}

QSize MetafilePicture::size() const
{
    return m_data->size;
}

QByteArray MetafilePicture::toEmf(QSize frame) const
{
    if (frame.isEmpty())
        frame = m_data->size;
    // An older file has no enhanced header to change, so it is played again into enhanced records
    // at the new frame.
    if (format() == Format::Wmf) {
        EmfSurface surface(frame);
        playOn(surface, QRectF(QPointF(0, 0), QSizeF(frame)));
        return surface.finish();
    }
    // The same device region under a frame of the new physical size: the frame in
    // hundredths of a millimetre, and the device's millimetres to match.
    QByteArray out = m_data->bytes;
    char *header = out.data();
    const QRectF &device = m_data->frame;
    // rx and ry are hundredths of a millimetre per device unit under the new frame. Example: a
    // 96-pixel frame over 1000 device units gives 2540 / 1000 = 2.54, so an edge at 1000 is
    // written as 2540.
    const qreal rx = frame.width() * 2540.0 / 96 / device.width();
    const qreal ry = frame.height() * 2540.0 / 96 / device.height();
    auto put = [header](int at, qreal value) {
        qToLittleEndian<qint32>(static_cast<qint32>(std::lround(value)), header + at);
    };
    put(24, device.left() * rx);
    put(28, device.top() * ry);
    put(32, device.right() * rx);
    put(36, device.bottom() * ry);
    // The header's device size in pixels. When either side is not positive, 1920 is written for
    // both, so the millimetre sizes below have something to scale.
    qint32 pixelsX = qFromLittleEndian<qint32>(header + 72), pixelsY = qFromLittleEndian<qint32>(header + 76);
    if (pixelsX <= 0 || pixelsY <= 0) {
        pixelsX = pixelsY = 1920;
        put(72, pixelsX);
        put(76, pixelsY);
    }
    // Device pixels times rx give hundredths of a millimetre: over 100 that is millimetres, and
    // times 10 it is micrometres.
    put(80, pixelsX * rx / 100);
    put(84, pixelsY * ry / 100);
    // The micrometre sizes are written only when the header is at least 108 bytes long.
    if (std::get<emf::Header>(m_data->header).headerBytes >= 108) {
        put(100, pixelsX * rx * 10);
        put(104, pixelsY * ry * 10);
    }
    return out;
}

QByteArray MetafilePicture::toWmf(QSize frame) const
{
    if (frame.isEmpty())
        frame = m_data->size;
    WmfSurface surface(frame);
    playOn(surface, QRectF(QPointF(0, 0), QSizeF(frame)));
    return surface.finish();
}

void MetafilePicture::playOn(PlaybackSurface &surface, const QRectF &target) const
{
    // An empty target would leave nothing to stretch over, so nothing is played.
    if (target.isEmpty())
        return;
    // The file was checked when it was read; a second playback cannot fail.
    (void)m_data->play(surface, target);
}

void MetafilePicture::play(QPainter &painter, const QRectF &target) const
{
    PainterSurface surface(painter, m_data->fonts);
    playOn(surface, target);
}

} // namespace orvane
