// PNG files through the header check and Qt's reader.
#include "RasterTarget.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    orvane::fuzz::startApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return orvane::fuzz::decodeRaster(data, size, orvane::PictureFormat::Png);
}
