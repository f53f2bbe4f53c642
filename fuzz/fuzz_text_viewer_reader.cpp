// The text viewer's reader on arbitrary bytes, keeping either end, with small limits so
// that the caps are reached: it never gives more lines than allowed, and a line keeps
// no line end.
#include "text/TextFileLines.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace orvane;
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    TextLineLimits small;
    small.maxLines = 7;
    small.maxLineBytes = 9;
    for (const KeptPart keep : {KeptPart::Start, KeptPart::End}) {
        for (const TextLineLimits &limits : {TextLineLimits{}, small}) {
            const TextFileLines read = splitTextLines(bytes, keep, limits, size % 3 == 1, size % 3 == 2);
            if (read.lines.size() > limits.maxLines)
                __builtin_trap();
            for (const QString &line : read.lines) {
                if (line.contains(QLatin1Char('\r')) || line.contains(QLatin1Char('\n')) ||
                    line.size() > limits.maxLineBytes)
                    __builtin_trap();
            }
        }
    }
    return 0;
}
