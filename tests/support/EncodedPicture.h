#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>

namespace orvane::test {

// The picture as the bytes of a file in the format given ("PNG", "BMP" …), written by Qt.
inline QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

} // namespace orvane::test
