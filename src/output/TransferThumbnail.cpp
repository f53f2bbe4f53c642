/*
 * Computes where a stamp sits inside the transfer prompt's square thumbnail and draws it there on
 * white, either by replaying the recording or by copying the visible part of the preview bitmap.
 */
#include "output/TransferThumbnail.h"

#include "render/Metafile.h"

#include <QPainter>

namespace orvane {

QRect thumbnailRect(QSize picture, QSize stamp)
{
    const int pw = picture.width();
    const int ph = picture.height();
    const int w = stamp.width();
    const int h = stamp.height();
    if (w <= 0 || h <= 0)
        return {};
    int left = 0;
    int top = 0;
    // The longer side spans the picture and the shorter one is centred. Picture 100×100, stamp
    // 200×100: top = (100 − 100·100/200)/2 = 25, giving (0, 25, 100, 50). A 100×200 stamp gives
    // (25, 0, 50, 100); a square stamp takes the else branch with left 0, filling the picture.
    if (h < w)
        top = (ph - ph * h / w) / 2;
    else
        left = (pw - pw * w / h) / 2;
    // From (left, top) to (pw - left, ph - top), the far edges outside.
    return QRect(left, top, pw - 2 * left, ph - 2 * top);
}

QImage TransferThumbnail(int side, const Metafile &recording, const QImage &bitmap, QSize visible, bool fromBitmap)
{
    QImage thumbnail(side, side, QImage::Format_RGB32);
    thumbnail.fill(Qt::white);
    const QRect target = thumbnailRect(thumbnail.size(), visible);
    // An empty stamp size leaves just the white square.
    if (target.isEmpty())
        return thumbnail;
    QPainter painter(&thumbnail);
    if (fromBitmap)
        painter.drawImage(target, bitmap, QRect(QPoint(0, 0), visible));
    else
        recording.play(painter, target);
    return thumbnail;
}

} // namespace orvane
