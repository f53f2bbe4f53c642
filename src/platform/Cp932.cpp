/*
 * Converts text to and from Windows-31J through ICU and measures or trims text by its CP932 byte
 * length. Each thread keeps two lazily opened converters, one substituting "?" and one stopping at
 * the first unmappable character. Both are reset before every use so no state from an earlier
 * conversion carries over. Without the converter every conversion returns an empty result.
 */
#include "platform/Cp932.h"

#include <unicode/ucnv.h>
#include <unicode/udata.h>

#include <algorithm>
#include <memory>

namespace orvane::cp932 {
namespace {

struct ConverterCloser {
    void operator()(UConverter *c) const { ucnv_close(c); }
};
using Converter = std::unique_ptr<UConverter, ConverterCloser>;

// The converter name ICU is asked for; available checks that its data can be found.
constexpr const char *kConverterName = "windows-31j";

// Null when ICU lacks the converter.
Converter openConverter()
{
    UErrorCode status = U_ZERO_ERROR;
    Converter conv(ucnv_open(kConverterName, &status));
    if (U_FAILURE(status))
        return nullptr;
    return conv;
}

// ICU converters are not thread-safe; one per thread. Null without the converter.
UConverter *converter()
{
    // thread_local opens the converter once per thread, on that thread's first call.
    thread_local Converter conv = openConverter();
    if (conv)
        ucnv_reset(conv.get());
    return conv.get();
}

// A converter whose encoding stops at the first character without an exact CP932 form.
UConverter *strictConverter()
{
    thread_local Converter conv = [] {
        Converter c = openConverter();
        if (c) {
            UErrorCode status = U_ZERO_ERROR;
            // The stop callback makes encoding fail at the first unmappable character, and turning
            // fallback off rules out best-fit mappings.
            ucnv_setFromUCallBack(c.get(), UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
            ucnv_setFallback(c.get(), false);
        }
        return c;
    }();
    if (conv)
        ucnv_reset(conv.get());
    return conv.get();
}

QByteArray fromUnicode(UConverter *conv, const QString &text, UErrorCode &status)
{
    if (!conv) {
        status = U_MISSING_RESOURCE_ERROR;
        return {};
    }
    // Two bytes per UTF-16 unit plus two spare usually suffice. On overflow ICU returns the needed
    // length, and the conversion is redone into a buffer of that size plus one.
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
    return out;
}

} // namespace

Status available()
{
    // The converter's data is looked up, not loaded: the converter itself, with its
    // tables, is built by the first conversion, which a start without a settings file
    // does not make.
    UErrorCode status = U_ZERO_ERROR;
    // Alias 0 is the name under which ICU stores the converter's data, which udata_open then looks
    // up as a "cnv" item.
    const char *dataName = ucnv_getAlias(kConverterName, 0, &status);
    if (U_SUCCESS(status) && dataName) {
        UDataMemory *data = udata_open(nullptr, "cnv", dataName, &status);
        udata_close(data);
        if (U_SUCCESS(status))
            return {};
    }
    return Error::unavailable(QStringLiteral("ICU has no %1 converter, so settings files (Shift-JIS) can be neither "
                                             "read nor written; install the ICU data of your system (libicu)")
                                  .arg(QLatin1String(kConverterName)));
}

QByteArray encode(const QString &text)
{
    UConverter *conv = converter();
    if (text.isEmpty() || !conv)
        return {};
    UErrorCode status = U_ZERO_ERROR;
    // The status is cleared after setting the substitute so that a failure there cannot stop the
    // conversion, which then still runs with ICU's own substitute.
    ucnv_setSubstChars(conv, "?", 1, &status);
    status = U_ZERO_ERROR;
    return fromUnicode(conv, text, status);
}

std::optional<QByteArray> encodeExact(const QString &text)
{
    // Empty text has the empty form exactly, so it gives an empty array, not nothing.
    if (text.isEmpty())
        return QByteArray();
    UErrorCode status = U_ZERO_ERROR;
    QByteArray out = fromUnicode(strictConverter(), text, status);
    // The decode check also catches one-way mappings the converter's table may hold.
    if (U_FAILURE(status) || decode(out) != text)
        return std::nullopt;
    return out;
}

QString decode(const QByteArray &bytes)
{
    UConverter *conv = converter();
    if (bytes.isEmpty() || !conv)
        return {};
    UErrorCode status = U_ZERO_ERROR;
    // The buffer holds one UTF-16 unit per input byte plus room for the terminator ICU writes when
    // space allows.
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
    // Uses the substituting encoder, so each character without a CP932 form counts as the one byte
    // of its "?".
    return static_cast<int>(encode(text).size());
}

bool canEncode(const QString &text)
{
    return encodeExact(text).has_value();
}

QByteArray cutAtCharacter(QByteArrayView bytes, qsizetype maxBytes)
{
    // Lead bytes 0x81–0x9F and 0xE0–0xFC start a two-byte character; every other byte is one
    // character. With "A", 0x82, 0xA0 and maxBytes 2, the pair would end at 3, so only "A" is
    // kept.
    const auto isLeadByte = [](unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); };
    qsizetype end = 0;
    while (end < bytes.size()) {
        const qsizetype next = end + (isLeadByte(static_cast<unsigned char>(bytes.at(end))) ? 2 : 1);
        if (next > maxBytes)
            break;
        end = next;
    }
    // A lone lead byte at the very end can push end one past the data; with the single byte 0x82
    // and maxBytes 5, end becomes 2 and min brings it back to 1.
    return bytes.first(std::min(end, bytes.size())).toByteArray();
}

QString truncateToBytes(const QString &text, int maxBytes)
{
    // When the whole text already fits, it is returned without the per-character pass.
    if (byteCount(text) <= maxBytes)
        return text;
    QString result;
    int used = 0;
    for (qsizetype i = 0; i < text.size();) {
        // A surrogate pair is measured and kept as one character so the cut never splits it.
        const qsizetype len = (text.at(i).isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
        const QString ch = text.mid(i, len);
        const int bytes = byteCount(ch);
        // The cut stops at the first character that does not fit, even if later, shorter ones
        // would: "あいA" with maxBytes 3 gives "あ", since あ takes 2 and い would bring the total to
        // 4.
        if (used + bytes > maxBytes)
            break;
        result += ch;
        used += bytes;
        i += len;
    }
    return result;
}

} // namespace orvane::cp932
