#pragma once

#include "render/LogFont.h"

#include <QPoint>
#include <QString>
#include <QVector>

namespace orvane {

// One text record as a metafile file carries it: font, top-left reference point, the
// characters and one advance per UTF-16 unit.
struct TextRecordPart {
    LogFont font;
    QPoint at;
    QString text;
    QVector<int> dx;
};

// A text of the recording as records that every receiver draws as the bitmap does. A text
// in a vertical ("@") face becomes one record per character in the plain face, at the
// place the bitmap draws it: a full-width character upright (turned by the escapement
// plus a quarter turn, in its vertical form where the face has one, stretched along the
// column as the average width stretches it there), anything else lying along the column
// (half-width letters, the long vowel mark, dashes). Readers draw "@" faces sideways or
// not at all, so the files never name one. Other texts stay one record.
QVector<TextRecordPart> textRecordParts(const LogFont &font, QPoint at, const QString &text, const QVector<int> &dx);

} // namespace orvane
