// PasswordCodec.Adopt on arbitrary text: it either fails with the conversion error or
// gives a stored form that Adopt keeps as it is and that Matches can check.
#include "protection/PasswordCodec.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using orvane::PasswordCodec;
    static const PasswordCodec codec(1);
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const orvane::Result<QString> stored = codec.Adopt(text);
    if (!stored)
        return 0;
    const orvane::Result<QString> again = codec.Adopt(*stored);
    if (!again || *again != *stored)
        __builtin_trap();
    PasswordCodec::Matches(*stored, text);
    return 0;
}
