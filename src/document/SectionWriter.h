#pragma once

#include "document/ProfileFile.h"
#include "document/StampDocument.h"

#include <QString>
#include <QStringList>

namespace orvane {

// Writes the values of one section of a settings file in their forms. No value longer
// than the reader takes back reaches the file: a multi-line text loses whole lines from
// its end, any other text is cut at a character boundary, and the item is listed in
// shortened.
class SectionWriter {
public:
    // caption: how the section is named to the user (the tab, or the general options).
    SectionWriter(ProfileFile &file, QString section, QString caption, QStringList &shortened);

    void text(const QByteArray &key, const QString &value);
    void integer(const QByteArray &key, int value);
    void flag(const QByteArray &key, bool on);
    void colour(const QByteArray &key, Colour colour);
    void hexColour(const QByteArray &key, Colour colour);
    void style(const QByteArray &key, const FontStyle &style);
    // Lines trimmed, each followed by the separator.
    void trimmedLines(const QByteArray &key, const QStringList &lines);
    // The separator, then every line as it is followed by the separator.
    void lines(const QByteArray &key, const QStringList &lines);
    void label(const QByteArray &prefix, const LabelSpec &label);

private:
    using JoinLines = QString (*)(const QStringList &);
    void multiLine(const QByteArray &key, const QStringList &lines, JoinLines join);
    void write(const QByteArray &key, const QString &value);
    void markShortened(const QByteArray &key);

    ProfileFile &m_file;
    QString m_section;
    QString m_caption;
    QStringList &m_shortened;
};

} // namespace orvane
