// JPEG files through libjpeg-turbo, at full size and scaled to cover a small picture.
#include "RasterTarget.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    orvane::fuzz::startApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace orvane;
    fuzz::decodeRaster(data, size, PictureFormat::Jpeg);
    return fuzz::decodeRaster(data, size, PictureFormat::Jpeg, QSize(64, 48));
}
