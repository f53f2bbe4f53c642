#include "render/KeptPathFill.h"

#include <QHash>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>

#include <cmath>

namespace orvane {
namespace {

constexpr int kPhaseSteps = 16;
constexpr qreal kMaxPicturePixels = 256.0 * 256.0;
constexpr qsizetype kBudgetBytes = qsizetype(32) << 20;

struct Key {
    QString identity;
    qreal m11, m12, m21, m22;
    int phaseX, phaseY;
    QRgb colour;
    friend bool operator==(const Key &, const Key &) = default;
};

size_t qHash(const Key &k, size_t seed = 0)
{
    return qHashMulti(seed, k.identity, k.m11, k.m12, k.m21, k.m22, k.phaseX, k.phaseY, k.colour);
}

// A filled path and where its top-left lies from the whole pixel of the path's origin.
struct Picture {
    QImage image;
    QPoint offset;
};

struct Kept {
    QHash<Key, Picture> pictures;
    qsizetype bytes = 0;
};

// Per thread: batch jobs draw on several threads at once.
Kept &kept()
{
    thread_local Kept pictures;
    return pictures;
}

// Qt flattens a path's curves in the path's own units, to a tolerance fitted to device
// pixels only where the curves span more than a unit: a glyph outline of a small font under
// a large scale is cut into hundreds of segments per curve. Mapped to device pixels first,
// it is flattened no finer than the pixels need.
void fillMapped(QPainter &painter, const QPainterPath &path, const QTransform &toDevice, const QColor &colour)
{
    const QTransform world = painter.worldTransform();
    painter.setWorldTransform(QTransform());
    painter.fillPath(toDevice.map(path), colour);
    painter.setWorldTransform(world);
}

Picture paint(const QPainterPath &path, const QColor &colour, const QTransform &linear)
{
    const QRect area = linear.mapRect(path.boundingRect()).toAlignedRect().adjusted(-1, -1, 1, 1);
    Picture picture{QImage(area.size(), QImage::Format_ARGB32_Premultiplied), area.topLeft()};
    picture.image.fill(Qt::transparent);
    QPainter painter(&picture.image);
    painter.setRenderHint(QPainter::Antialiasing);
    fillMapped(painter, path, linear * QTransform::fromTranslate(-area.left(), -area.top()), colour);
    return picture;
}

} // namespace

void fillKeptPath(QPainter &painter, const QPainterPath &path, const QColor &colour, const QString &identity)
{
    const QTransform world = painter.worldTransform();
    const QPaintEngine *engine = painter.paintEngine();
    const bool raster = engine && engine->type() == QPaintEngine::Raster && !painter.viewTransformEnabled();
    const QRectF bounds = world.mapRect(path.boundingRect());
    if (!raster || world.type() == QTransform::TxProject || bounds.isEmpty()) {
        painter.fillPath(path, colour);
        return;
    }
    if (bounds.width() * bounds.height() > kMaxPicturePixels) {
        fillMapped(painter, path, world, colour);
        return;
    }
    const QPointF whole(std::floor(world.dx()), std::floor(world.dy()));
    const int phaseX = static_cast<int>(std::lround((world.dx() - whole.x()) * kPhaseSteps));
    const int phaseY = static_cast<int>(std::lround((world.dy() - whole.y()) * kPhaseSteps));
    const Key key{identity, world.m11(), world.m12(), world.m21(), world.m22(), phaseX, phaseY, colour.rgba()};
    Kept &all = kept();
    auto it = all.pictures.constFind(key);
    if (it == all.pictures.cend()) {
        Picture picture = paint(path, colour,
                                QTransform(world.m11(), world.m12(), world.m21(), world.m22(),
                                           qreal(phaseX) / kPhaseSteps, qreal(phaseY) / kPhaseSteps));
        if (all.bytes + picture.image.sizeInBytes() > kBudgetBytes) {
            all.pictures.clear();
            all.bytes = 0;
        }
        all.bytes += picture.image.sizeInBytes();
        it = all.pictures.insert(key, picture);
    }
    painter.setWorldTransform(QTransform());
    painter.drawImage(whole.toPoint() + it->offset, it->image);
    painter.setWorldTransform(world);
}

} // namespace orvane
