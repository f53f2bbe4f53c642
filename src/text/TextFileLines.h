#pragma once

#include "platform/Result.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace orvane {

// Which part of a file too long to show whole is kept: a log's end (its latest entries),
// another file's start.
enum class KeptPart { Start, End };

// How much of a file the text viewer takes.
struct TextLineLimits {
    qint64 maxBytes = qint64{16} * 1024 * 1024;
    qsizetype maxLines = 200'000;
    qsizetype maxLineBytes = 4096;   // longer lines are cut on a character boundary
};

struct TextFileLines {
    QStringList lines;
    bool shortened = false;   // part of the file, or of a line, was left out
};

// The lines of CP932 text. CR LF, LF and CR each end a line; a last line without an end
// is a line; bytes that are not CP932 read as U+FFFD. startsMidText and endsMidText say
// the bytes were cut out of a longer file, so the partial line at that side is dropped.
TextFileLines splitTextLines(QByteArrayView bytes, KeptPart keep, const TextLineLimits &limits = {},
                             bool startsMidText = false, bool endsMidText = false);

// The lines of the text file at path, reading at most limits.maxBytes from the kept part.
// The error names the reason the file could not be read.
Result<TextFileLines> readTextFileLines(const QString &path, KeptPart keep, const TextLineLimits &limits = {});

} // namespace orvane
