/*
 * Holds an INI file as raw CP932 byte lines: a preamble, then sections whose line lists each start
 * with their header line. fromBytes converts UTF-8 input to CP932 and splits it into lines.
 * Lookups match names by ASCII case-insensitive byte comparison and decode only the value asked
 * for. setValue edits or inserts a single line in place, and toBytes joins every line with CR LF,
 * so lines that were not set come back byte for byte, apart from their line ends.
 */
#include "document/ProfileFile.h"

#include "platform/Cp932.h"
#include "platform/FileReplacement.h"
#include "platform/InputFile.h"

#include <QStringDecoder>

#include <algorithm>
#include <optional>

namespace orvane {
namespace {

char asciiLower(char c)
{
    // Only A to Z fold; bytes of 0x80 and above pass through unchanged, so CP932 lead bytes are
    // never altered.
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + ('a' - 'A')) : c;
}

// Names are ASCII in this program, so an ASCII comparison of the bytes is exact: a
// two-byte character's lead byte never equals an ASCII byte.
bool sameName(QByteArrayView bytes, const QString &name)
{
    // Lengths are compared first; one byte per character is enough because any non-ASCII character
    // in name makes the match fail below.
    if (bytes.size() != name.size())
        return false;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const QChar c = name.at(i);
        if (c.unicode() > 0x7F || asciiLower(bytes.at(i)) != asciiLower(static_cast<char>(c.unicode())))
            return false;
    }
    return true;
}

// The section name of a header line "[name]", or nothing for other lines.
std::optional<QByteArray> headerName(const QByteArray &line)
{
    const QByteArray trimmed = line.trimmed();
    if (!trimmed.startsWith('['))
        return std::nullopt;
    const qsizetype close = trimmed.indexOf(']');
    // With no closing bracket the rest of the line is the name, so "[Date" gives "Date"; text
    // after "]" is ignored.
    return trimmed.mid(1, close < 0 ? -1 : close - 1).trimmed();
}

bool isBlank(char c)
{
    // Space and the ASCII control characters from tab to carriage return (tab, LF, VT, FF, CR).
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool isBlankLine(QByteArrayView line)
{
    return std::all_of(line.begin(), line.end(), isBlank);
}

// The position of the "=" of a key line whose key is name, or -1. Looked up for every key
// a save writes, so it works on the line in place.
qsizetype keyLineEquals(QByteArrayView line, const QString &name)
{
    const qsizetype equals = line.indexOf('=');
    if (equals < 0)
        return -1;
    qsizetype begin = 0;
    qsizetype end = equals;
    while (begin < end && isBlank(line.at(begin)))
        ++begin;
    while (end > begin && isBlank(line.at(end - 1)))
        --end;
    const QByteArrayView key = line.sliced(begin, end - begin);
    // Keys beginning with ";" are comment lines and never match.
    return !key.startsWith(';') && sameName(key, name) ? equals : -1;
}

const QByteArray kUtf8Mark("\xEF\xBB\xBF");

bool validUtf8(QByteArrayView bytes)
{
    // Decodes the whole buffer at once; only the error flag is used.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    [[maybe_unused]] const QString text = decoder.decode(bytes);
    return !decoder.hasError();
}

// A settings file that a Linux editor saved as UTF-8, which as CP932 would be garbled.
bool isUtf8Text(const QByteArray &bytes)
{
    if (bytes.startsWith(kUtf8Mark))
        return true;
    const bool ascii = std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<uchar>(c) < 0x80; });
    // Pure ASCII reads the same either way and is left as it is. Otherwise the bytes count as
    // UTF-8 only when they are valid UTF-8 and decoding them as CP932 yields a replacement
    // character.
    return !ascii && validUtf8(bytes) && cp932::decode(bytes).contains(QChar::ReplacementCharacter);
}

// The lines of the bytes, each without its line end: CR LF, LF or CR.
QList<QByteArray> splitLines(QByteArrayView bytes)
{
    QList<QByteArray> lines;
    qsizetype start = 0;
    // Each CR, LF or CR LF ends one line, so "a\r\n\r\nb" gives "a", "" and "b"; a final break
    // adds no empty last line.
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes.at(i);
        if (c != '\n' && c != '\r')
            continue;
        lines.append(bytes.sliced(start, i - start).toByteArray());
        if (c == '\r' && i + 1 < bytes.size() && bytes.at(i + 1) == '\n')
            ++i;
        start = i + 1;
    }
    if (start < bytes.size())
        lines.append(bytes.sliced(start).toByteArray());
    return lines;
}

// A value as the reader's buffer holds it.
QString decodedValue(const QByteArray &bytes)
{
    // The bytes are cut before decoding, at a character boundary, so a two-byte character is never
    // split.
    return cp932::decode(cp932::cutAtCharacter(bytes, ProfileFile::kMaxValueBytes));
}

} // namespace

ProfileFile ProfileFile::fromBytes(const QByteArray &original)
{
    ProfileFile profile;
    QByteArray bytes = original;
    // The byte-order mark is dropped and the converted CP932 bytes replace the original;
    // convertedFromUtf8 reports this afterwards.
    if (isUtf8Text(original)) {
        const QByteArrayView text = original.startsWith(kUtf8Mark) ? QByteArrayView(original).sliced(kUtf8Mark.size())
                                                                   : QByteArrayView(original);
        bytes = cp932::encode(QString::fromUtf8(text));
        profile.m_convertedFromUtf8 = true;
    }
    for (const QByteArray &line : splitLines(bytes)) {
        // A header line both opens a section and becomes its first line, which the key lookups
        // skip; lines before any header go to the preamble.
        if (const auto name = headerName(line))
            profile.m_sections.append(Section{*name, {}});
        (profile.m_sections.isEmpty() ? profile.m_preamble : profile.m_sections.last().lines).append(line);
    }
    return profile;
}

Result<ProfileFile> ProfileFile::read(const QString &path)
{
    const Result<QByteArray> bytes = readRegularFile(path, kMaxFileBytes);
    if (!bytes)
        return bytes.error();
    // A UTF-16 byte-order mark is refused with a message rather than the file being split as
    // single bytes.
    if (bytes->startsWith("\xFF\xFE") || bytes->startsWith("\xFE\xFF"))
        return Error::failed(QStringLiteral("UTF-16 のﾌｧｲﾙです。Shift-JIS か UTF-8 で保存してください。"));
    return fromBytes(*bytes);
}

ProfileFile::Section *ProfileFile::findSection(const QString &name)
{
    // Reuses the const lookup; the object itself is not const in this overload.
    return const_cast<Section *>(std::as_const(*this).findSection(name));
}

const ProfileFile::Section *ProfileFile::findSection(const QString &name) const
{
    // When a section name repeats, the first one wins.
    for (const Section &section : m_sections) {
        if (sameName(section.name, name))
            return &section;
    }
    return nullptr;
}

const QByteArray *ProfileFile::findKeyLine(const QString &section, const QString &key, qsizetype &equals) const
{
    const Section *s = findSection(section);
    if (!s)
        return nullptr;
    // Starts at 1 to skip the header; the first matching key line wins, and equals holds that
    // line's "=" position.
    for (qsizetype i = 1; i < s->lines.size(); ++i) {
        const QByteArray &line = s->lines.at(i);
        equals = keyLineEquals(line, key);
        if (equals >= 0)
            return &line;
    }
    return nullptr;
}

QString ProfileFile::value(const QString &section, const QString &key) const
{
    qsizetype equals = -1;
    const QByteArray *line = findKeyLine(section, key, equals);
    if (!line)
        return {};
    // The value is everything after the first "=", trimmed, so " Size = 40 " yields "40".
    return decodedValue(line->mid(equals + 1).trimmed());
}

bool ProfileFile::contains(const QString &section, const QString &key) const
{
    qsizetype equals = -1;
    return findKeyLine(section, key, equals) != nullptr;
}

void ProfileFile::setValue(const QString &section, const QString &key, const QString &value)
{
    QString oneLine = value;
    // Dropping CR and LF keeps the value on one line, since a break would split it into separate
    // lines on save.
    oneLine.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));

    Section *s = findSection(section);
    if (!s) {
        // A new section goes at the end of the file with its header as its only line.
        const QByteArray name = cp932::encode(section);
        m_sections.append(Section{name, {QByteArray('[' + name + ']')}});
        s = &m_sections.last();
    }
    // lastFilled is the last non-blank line, 0 being the header. A new key goes right after it,
    // before any trailing blank lines: with header, "a=1" and a blank line, it is inserted at
    // position 2.
    qsizetype lastFilled = 0;
    for (qsizetype i = 1; i < s->lines.size(); ++i) {
        QByteArray &line = s->lines[i];
        const qsizetype equals = keyLineEquals(line, key);
        if (equals >= 0) {
            // A value written as it was read keeps its bytes, also those that are no
            // characters of the encoding.
            const QByteArray current = line.mid(equals + 1).trimmed();
            // A value longer than kMaxValueBytes always gets rewritten, since decodedValue would
            // cut it and so never equal the new value.
            if (current.size() <= kMaxValueBytes && decodedValue(current) == oneLine)
                return;
            // Keeps the key and its spacing and case up to "=" as written, and replaces only the
            // value.
            line = line.left(equals + 1) + cp932::encode(oneLine);
            return;
        }
        if (!isBlankLine(line))
            lastFilled = i;
    }
    s->lines.insert(lastFilled + 1, cp932::encode(key) + '=' + cp932::encode(oneLine));
}

QByteArray ProfileFile::toBytes() const
{
    QByteArray out;
    const auto append = [&out](const QList<QByteArray> &lines) {
        // Every line, the last one included, ends in CR LF, whatever ending it had when read.
        for (const QByteArray &line : lines)
            out += line + "\r\n";
    };
    append(m_preamble);
    for (const Section &section : m_sections)
        append(section.lines);
    return out;
}

Status ProfileFile::save(const QString &path) const
{
    return replaceFile(path, toBytes());
}

} // namespace orvane
