#include "platform/Cp932.h"

#include <unicode/ucnv.h>

#include <memory>
#include <stdexcept>

namespace orvane::cp932 {
namespace {

struct ConverterCloser {
    void operator()(UConverter *c) const { ucnv_close(c); }
};
using Converter = std::unique_ptr<UConverter, ConverterCloser>;

Converter openConverter()
{
    UErrorCode status = U_ZERO_ERROR;
    Converter conv(ucnv_open("windows-31j", &status));
    if (U_FAILURE(status))
        throw std::runtime_error("ICU has no windows-31j converter");
    return conv;
}

// ICU converters are not thread-safe; one per thread.
UConverter *converter()
{
    thread_local Converter conv = openConverter();
    ucnv_reset(conv.get());
    return conv.get();
}

QByteArray encodeWith(const QString &text, bool *complete)
{
    if (complete)
        *complete = true;
    if (text.isEmpty())
        return {};
    UConverter *conv = converter();
    UErrorCode status = U_ZERO_ERROR;
    // Substitute "?" and report whether any substitution happened.
    ucnv_setSubstChars(conv, "?", 1, &status);
    status = U_ZERO_ERROR;
    QByteArray out(text.size() * 2 + 2, Qt::Uninitialized);
    const auto *src = reinterpret_cast<const UChar *>(text.utf16());
    int32_t written = ucnv_fromUChars(conv, out.data(), static_cast<int32_t>(out.size()), src,
                                      static_cast<int32_t>(text.size()), &status);
    if (status == U_BUFFER_OVERFLOW_ERROR) {
        status = U_ZERO_ERROR;
        out.resize(written + 1);
        written = ucnv_fromUChars(conv, out.data(), static_cast<int32_t>(out.size()), src,
                                  static_cast<int32_t>(text.size()), &status);
    }
    if (U_FAILURE(status))
        return {};
    out.resize(written);
    if (complete) {
        // Encoding round-trips exactly when nothing was substituted.
        *complete = (QString::fromUtf16(reinterpret_cast<const char16_t *>(src), text.size()) ==
                     decode(out));
    }
    return out;
}

} // namespace

QByteArray encode(const QString &text)
{
    return encodeWith(text, nullptr);
}

QString decode(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return {};
    UConverter *conv = converter();
    UErrorCode status = U_ZERO_ERROR;
    std::u16string out(static_cast<size_t>(bytes.size()) + 1, u'\0');
    int32_t written = ucnv_toUChars(conv, reinterpret_cast<UChar *>(out.data()),
                                    static_cast<int32_t>(out.size()), bytes.constData(),
                                    static_cast<int32_t>(bytes.size()), &status);
    if (U_FAILURE(status))
        return {};
    return QString::fromUtf16(out.data(), written);
}

int byteCount(const QString &text)
{
    return static_cast<int>(encode(text).size());
}

bool canEncode(const QString &text)
{
    bool complete = true;
    encodeWith(text, &complete);
    return complete;
}

QString truncateToBytes(const QString &text, int maxBytes)
{
    if (byteCount(text) <= maxBytes)
        return text;
    QString result;
    int used = 0;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype len = (text.at(i).isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
        const QString ch = text.mid(i, len);
        const int bytes = byteCount(ch);
        if (used + bytes > maxBytes)
            break;
        result += ch;
        used += bytes;
        i += len;
    }
    return result;
}

} // namespace orvane::cp932
