/*
 * Turns CP932 file bytes into decoded lines within byte, line and line-length limits.
 * readTextFileLines reads at most maxBytes from the file's start or end, then tells splitTextLines
 * which side was cut. splitTextLines records line spans, keeping either the first maxLines or,
 * through the ring buffer LastSpans, the last maxLines. It then cuts overlong lines and decodes
 * each span.
 */
#include "text/TextFileLines.h"

#include "platform/Cp932.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <vector>

namespace orvane {
namespace {

// Byte offsets of one line without its line end: begin inclusive, end exclusive.
struct Span {
    qsizetype begin;
    qsizetype end;
};

// The last maxLines spans handed to it, oldest first.
class LastSpans {
public:
    explicit LastSpans(qsizetype maxLines) : m_max(static_cast<size_t>(maxLines)) {}
    // False when an older span had to make room.
    bool add(Span span)
    {
        // Grows until m_max spans are held, then overwrites the oldest slot in turn. For example,
        // with a maximum of 3, adding a, b, c, d leaves [d, b, c] with m_oldest 1.
        if (m_spans.size() < m_max) {
            m_spans.push_back(span);
            return true;
        }
        m_spans[m_oldest] = span;
        m_oldest = (m_oldest + 1) % m_max;
        return false;
    }
    std::vector<Span> inOrder() &&
    {
        // The rotation brings the oldest span to the front, so [d, b, c] becomes [b, c, d]. The
        // method is rvalue-qualified because it moves the vector out.
        std::rotate(m_spans.begin(), m_spans.begin() + static_cast<std::ptrdiff_t>(m_oldest), m_spans.end());
        return std::move(m_spans);
    }

private:
    size_t m_max;
    size_t m_oldest = 0;
    std::vector<Span> m_spans;
};

bool isLineEnd(char c)
{
    return c == '\n' || c == '\r';
}

} // namespace

TextFileLines splitTextLines(QByteArrayView bytes, KeptPart keep, const TextLineLimits &limits, bool startsMidText,
                             bool endsMidText)
{
    TextFileLines result;
    // Bytes cut from a longer file are already a shortened view, whatever else happens.
    result.shortened = startsMidText || endsMidText;
    // This early return also guarantees maxLines > 0 below, so LastSpans::add never takes a modulo
    // by zero.
    if (limits.maxLines <= 0)
        return result;
    const char *data = bytes.data();
    const qsizetype size = bytes.size();
    const auto nextLineStart = [&](qsizetype end) {
        // CR LF is skipped as one line end; a lone CR or LF is skipped as one byte. With end ==
        // size the result passes size and ends the loop.
        if (end < size && data[end] == '\r' && end + 1 < size && data[end + 1] == '\n')
            return end + 2;
        return end + 1;
    };

    qsizetype pos = 0;
    if (startsMidText) {
        const char *end = std::find_if(data, data + size, isLineEnd);
        // Drops the partial first line; with no line end at all, nothing is kept.
        pos = end == data + size ? size : nextLineStart(end - data);
    }
    // When keeping the start, the ring is sized 0 and never added to.
    LastSpans kept(keep == KeptPart::End ? limits.maxLines : 0);
    std::vector<Span> first;
    while (pos < size) {
        const qsizetype end = std::find_if(data + pos, data + size, isLineEnd) - data;
        // A trailing line with no line end is a real line unless the bytes were cut there.
        if (end == size && endsMidText)
            break;
        if (keep == KeptPart::Start) {
            // The limit is only reached when another line follows, so exactly maxLines lines are
            // not reported as shortened.
            if (static_cast<qsizetype>(first.size()) == limits.maxLines) {
                result.shortened = true;
                break;
            }
            first.push_back({pos, end});
        } else if (!kept.add({pos, end})) {
            result.shortened = true;
        }
        pos = nextLineStart(end);
    }

    const std::vector<Span> spans = keep == KeptPart::Start ? std::move(first) : std::move(kept).inOrder();
    result.lines.reserve(static_cast<qsizetype>(spans.size()));
    for (const Span &span : spans) {
        QByteArrayView line = bytes.sliced(span.begin, span.end - span.begin);
        if (line.size() > limits.maxLineBytes) {
            result.shortened = true;
            // The cut keeps at most maxLineBytes bytes, and marks the result as shortened.
            result.lines.append(cp932::decode(cp932::cutAtCharacter(line, limits.maxLineBytes)));
        } else {
            result.lines.append(cp932::decode(line.toByteArray()));
        }
    }
    return result;
}

Result<TextFileLines> readTextFileLines(const QString &path, KeptPart keep, const TextLineLimits &limits)
{
    // Only a plain file: reading a pipe or a device under that name could wait for ever.
    if (!QFileInfo(path).isFile())
        return Error::failed(QStringLiteral("通常のファイルではありません。"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Error::failed(file.errorString());
    // tooLong decides both the seek and which side splitTextLines treats as cut.
    const qint64 size = file.size();
    const bool tooLong = size > limits.maxBytes;
    // Keeping the end reads the last maxBytes bytes, so the first of them may fall mid-line.
    if (tooLong && keep == KeptPart::End && !file.seek(size - limits.maxBytes))
        return Error::failed(file.errorString());
    const QByteArray bytes = file.read(std::min(size, limits.maxBytes));
    if (file.error() != QFileDevice::NoError)
        return Error::failed(file.errorString());
    // Only the side that was actually cut is passed as mid-text: the start when keeping the end,
    // the end when keeping the start.
    return splitTextLines(bytes, keep, limits, tooLong && keep == KeptPart::End, tooLong && keep == KeptPart::Start);
}

} // namespace orvane
