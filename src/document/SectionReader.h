#pragma once

#include "document/ProfileFile.h"
#include "document/StampDocument.h"

#include <QString>
#include <QStringList>

namespace orvane {

// Reads the values of one section of a settings file in their forms, with the fallbacks
// of the settings-file tables. A required value that is missing or unusable takes the
// reset default it is given and is listed, as "[Section] Key", in unusable.
class SectionReader {
public:
    SectionReader(const ProfileFile &file, QString section, QStringList &unusable);

    QString text(const QByteArray &key) const;
    int integer(const QByteArray &key, int fallback) const;
    // An integer held by a control with a range (a track bar or spin button), which keeps
    // its position within the range.
    int integerWithin(const QByteArray &key, int fallback, int minimum, int maximum) const;
    // A typed number: the digits of the width-normalised value, or the default.
    QString typedNumber(const QByteArray &key, int fallback) const;
    int typedValue(const QByteArray &key, int fallback) const;
    bool flag(const QByteArray &key) const;
    FontStyle style(const QByteArray &key) const;
    // The colour, or the field as it is when the value is empty or not a colour.
    void colourInto(const QByteArray &key, Colour &field) const;
    Colour requiredColour(const QByteArray &key, Colour resetDefault) const;
    int requiredInteger(const QByteArray &key, int resetDefault) const;
    StampShape shape(const QByteArray &key) const;
    WritingDirection direction(const QByteArray &key) const;
    QStringList trimmedLines(const QByteArray &key) const;
    QStringList lines(const QByteArray &key) const;
    // The five keys prefix X, Y, S, C, N of a corner label. An empty C is black; one
    // that is not a colour takes the reset default, black, and is listed.
    LabelSpec label(const QByteArray &prefix, int defaultSize) const;

private:
    void markUnusable(const QByteArray &key) const;

    const ProfileFile &m_file;
    QString m_section;
    QStringList &m_unusable;
};

} // namespace orvane
