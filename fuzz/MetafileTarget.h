#pragma once

// Reads a metafile, plays it, and writes it again in both formats: what the program
// writes must always read back.
#include "FuzzApplication.h"

#include "platform/PictureFormat.h"
#include "render/playback/MetafilePicture.h"

#include <QImage>
#include <QPainter>

#include <cstdint>

namespace orvane::fuzz {

inline int playMetafile(const uint8_t *data, size_t size, PictureFormat format)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    if (sniffPictureFormat(bytes) != format)
        return 0;
    const Result<MetafilePicture> picture = MetafilePicture::read(bytes);
    if (!picture)
        return 0;
    QImage canvas(48, 48, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    picture->play(painter, QRectF(0, 0, 48, 48));
    painter.end();
    for (const QByteArray &again : {picture->toEmf(QSize(40, 30)), picture->toWmf(QSize(40, 30))})
        if (again.isEmpty() || !MetafilePicture::read(again))
            __builtin_trap();
    return 0;
}

} // namespace orvane::fuzz
