// Enhanced metafiles: the checked walk, the playback and writing them again.
#include "MetafileTarget.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    orvane::fuzz::startApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return orvane::fuzz::playMetafile(data, size, orvane::PictureFormat::Emf);
}
