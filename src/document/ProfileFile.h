#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include "platform/Result.h"

namespace orvane {

// An INI ("profile") file held in memory, read and written the way the Windows
// profile-string service does it: sections and keys match without regard to ASCII case,
// a value comes back with at most kMaxValueBytes bytes, writing replaces a key where it
// stands, appends a missing key at the end of its section and a missing section at the
// end of the file, and leaves every other line byte for byte as it was, as it leaves a
// line whose value is written unchanged. The file is CP932 with CR LF line ends; lines
// that end in LF or CR alone are read too (and written back with CR LF), and a file that
// an editor saved as UTF-8 (a byte-order mark, or valid UTF-8 with non-ASCII characters
// that is not valid CP932) is read as such and held, and so saved, as CP932.
class ProfileFile {
public:
    // What the reader's 255-byte buffer holds of a value, counted in CP932.
    static constexpr int kMaxValueBytes = 254;
    // No settings file comes near this; a larger one is refused before it is read.
    static constexpr qint64 kMaxFileBytes = 4 << 20;

    ProfileFile() = default;
    static ProfileFile fromBytes(const QByteArray &bytes);
    // The file's contents; the reason when it cannot be read (missing, not a regular
    // file, larger than kMaxFileBytes, UTF-16).
    static Result<ProfileFile> read(const QString &path);

    // The value of a key, trimmed of blanks and cut to kMaxValueBytes at a character
    // boundary; the empty text when the section or the key is missing.
    QString value(const QString &section, const QString &key) const;
    // Whether the section holds the key, with any value, the empty one too.
    bool contains(const QString &section, const QString &key) const;
    // Sets a key's value. Line breaks in the value are dropped: a value is one line.
    void setValue(const QString &section, const QString &key, const QString &value);

    // True when the bytes were UTF-8 and are held as CP932.
    bool convertedFromUtf8() const { return m_convertedFromUtf8; }

    QByteArray toBytes() const;
    // Replaces the file at path with this profile (replaceFile), so that a failed save
    // leaves the previous file as it was.
    Status save(const QString &path) const;

private:
    struct Section {
        QByteArray name;
        QList<QByteArray> lines;   // the header line first
    };
    Section *findSection(const QString &name);
    const Section *findSection(const QString &name) const;
    // The line of a key in a section and the position of its "=", or null.
    const QByteArray *findKeyLine(const QString &section, const QString &key, qsizetype &equals) const;

    QList<QByteArray> m_preamble;   // lines before the first section header
    QList<Section> m_sections;
    bool m_convertedFromUtf8 = false;
};

} // namespace orvane
