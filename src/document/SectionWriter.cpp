/*
 * Writes typed values as text into one section of a ProfileFile, each through setValue. Values too
 * long for the reader's buffer are cut, and the caption and key of each cut value go into the
 * shortened list. That list is held by reference and can be shared by several writers. Multi-line
 * values are cut by whole lines, other text by bytes.
 */
#include "document/SectionWriter.h"

#include "document/ValueForms.h"
#include "platform/Cp932.h"

namespace orvane {
namespace {

bool fits(const QString &value)
{
    // A character takes at most two bytes, so short values need no counting.
    return value.size() * 2 <= ProfileFile::kMaxValueBytes ||
           cp932::byteCount(value) <= ProfileFile::kMaxValueBytes;
}

} // namespace

SectionWriter::SectionWriter(ProfileFile &file, QString section, QString caption, QStringList &shortened)
    : m_file(file), m_section(std::move(section)), m_caption(std::move(caption)), m_shortened(shortened)
{
}

void SectionWriter::text(const QByteArray &key, const QString &value)
{
    if (fits(value)) {
        write(key, value);
        return;
    }
    // The key is listed first, then the value is written cut to at most kMaxValueBytes bytes.
    markShortened(key);
    write(key, cp932::truncateToBytes(value, ProfileFile::kMaxValueBytes));
}

void SectionWriter::integer(const QByteArray &key, int value)
{
    write(key, QString::number(value));
}

void SectionWriter::flag(const QByteArray &key, bool on)
{
    write(key, on ? QStringLiteral("1") : QStringLiteral("0"));
}

void SectionWriter::colour(const QByteArray &key, Colour colour)
{
    write(key, colourText(colour));
}

void SectionWriter::hexColour(const QByteArray &key, Colour colour)
{
    write(key, hexColourText(colour));
}

void SectionWriter::style(const QByteArray &key, const FontStyle &style)
{
    write(key, styleLetters(style));
}

void SectionWriter::trimmedLines(const QByteArray &key, const QStringList &lines)
{
    multiLine(key, lines, joinTrimmedLines);
}

void SectionWriter::lines(const QByteArray &key, const QStringList &lines)
{
    multiLine(key, lines, joinLines);
}

void SectionWriter::multiLine(const QByteArray &key, const QStringList &lines, JoinLines join)
{
    const QString whole = join(lines);
    if (fits(whole)) {
        write(key, whole);
        return;
    }
    // Keeps the longest run of leading lines whose joined text fits, possibly none, instead of
    // cutting inside a line.
    markShortened(key);
    // Every line takes at least the separator's bytes, so this stops after a few lines.
    qsizetype count = 0;
    while (fits(join(lines.first(count + 1))))
        ++count;
    write(key, join(lines.first(count)));
}

void SectionWriter::label(const QByteArray &prefix, const LabelSpec &label)
{
    integer(prefix + 'X', label.X);
    integer(prefix + 'Y', label.Y);
    integer(prefix + 'S', label.S);
    colour(prefix + 'C', label.C);
    // The name goes through text, so a long name is cut and listed like any other text value.
    text(prefix + 'N', label.N);
}

void SectionWriter::write(const QByteArray &key, const QString &value)
{
    // Every write goes through setValue, which keeps the bytes of a value written unchanged.
    m_file.setValue(m_section, QString::fromLatin1(key), value);
}

void SectionWriter::markShortened(const QByteArray &key)
{
    // Entries take the form "caption (key)".
    m_shortened << m_caption % QStringLiteral(" (") % QString::fromLatin1(key) % QLatin1Char(')');
}

} // namespace orvane
