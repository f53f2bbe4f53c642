// The one picture reader over any bytes: the format told from the content, then its
// reader, then the picture drawn.
#include "FuzzApplication.h"

#include "render/Picture.h"

#include <QPainter>

#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    orvane::fuzz::startApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace orvane;
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const Result<Picture> picture = readPicture(bytes, QStringLiteral("fuzz"), QSize(32, 32));
    if (!picture)
        return 0;
    if (picture->size().isEmpty())
        __builtin_trap();
    QImage canvas(32, 32, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    picture->draw(painter, QRectF(0, 0, 32, 32));
    return 0;
}
