// The digest-form parser on arbitrary text: what it accepts has fields of the fixed sizes
// and a work factor in range, and writing those fields out parses back to the same fields.
#include "protection/DigestForm.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using orvane::DigestForm;
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const auto form = DigestForm::parse(text);
    if (!form)
        return 0;
    if (form->salt.size() != DigestForm::kSaltBytes || form->key.size() != DigestForm::kKeyBytes ||
        form->workFactor == 0 || form->workFactor > DigestForm::kMaximumWorkFactor)
        __builtin_trap();
    const auto again = DigestForm::parse(form->text());
    if (!again || again->workFactor != form->workFactor || again->salt != form->salt || again->key != form->key)
        __builtin_trap();
    return 0;
}
