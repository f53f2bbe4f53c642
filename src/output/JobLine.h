#pragma once

#include "platform/Result.h"

#include <QByteArrayView>
#include <QStringList>

namespace orvane {

// One line of a batch: the arguments of one export, split as a shell splits plain words.
// Blanks separate arguments; '...' keeps everything in it as it is; "..." too, except that
// a backslash there takes a following " or \ as it is; outside quotes a backslash takes
// the next character as it is. A line that is blank or begins with # holds no job (an
// empty list). The line is UTF-8; bytes that are not keep their value in file names
// (decodeFileName). Fails on an unterminated quote.
Result<QStringList> splitJobLine(QByteArrayView line);

} // namespace orvane
