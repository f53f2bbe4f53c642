// BMP files, and the same bitmaps as metafiles carry them (a BITMAPINFO followed by bits).
#include "RasterTarget.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    orvane::fuzz::startApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace orvane;
    if (size >= 2 && data[0] == 'B' && data[1] == 'M')
        return fuzz::decodeRaster(data, size, PictureFormat::Bmp);
    const QByteArrayView packed(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const Result<qint64> infoBytes = dibInfoBytes(packed);
    if (infoBytes)
        (void)readDib(packed.first(*infoBytes), packed.sliced(*infoBytes));
    return 0;
}
