#include "platform/PictureFormat.h"

#include <QtEndian>

namespace orvane {
namespace {

quint32 le32(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

quint16 le16(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

bool isEmf(const QByteArray &bytes)
{
    // The header record (type 1) carries the signature " EMF" at offset 40.
    return bytes.size() >= 88 && le32(bytes, 0) == 1 && le32(bytes, 40) == 0x464D4520;
}

bool isWmf(const QByteArray &bytes)
{
    if (bytes.size() >= 4 && le32(bytes, 0) == 0x9AC6CDD7)
        return true;
    // A plain file starts with its header: type 1 (memory) or 2 (disk), 9 words long,
    // version 0x0100 or 0x0300.
    if (bytes.size() < 18)
        return false;
    const quint16 type = le16(bytes, 0), words = le16(bytes, 2), version = le16(bytes, 4);
    return (type == 1 || type == 2) && words == 9 && (version == 0x0100 || version == 0x0300);
}

} // namespace

PictureFormat sniffPictureFormat(const QByteArray &bytes)
{
    if (bytes.startsWith("BM") && bytes.size() >= 26)
        return PictureFormat::Bmp;
    if (bytes.startsWith("\x89PNG\r\n\x1a\n"))
        return PictureFormat::Png;
    if (bytes.startsWith("\xFF\xD8\xFF"))
        return PictureFormat::Jpeg;
    if (isEmf(bytes))
        return PictureFormat::Emf;
    if (isWmf(bytes))
        return PictureFormat::Wmf;
    return PictureFormat::Unknown;
}

} // namespace orvane
