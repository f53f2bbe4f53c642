#pragma once

#include "platform/Result.h"

#include <QByteArray>
#include <QString>

namespace orvane {

// Reading files that come from outside. Only a regular file is read: a FIFO would block
// and a device might never end, so both are refused with a reason that names what they
// are, before anything is read. Errors carry only the reason; the caller names the file.

// The whole file, refused when it holds more than maxBytes.
Result<QByteArray> readRegularFile(const QString &path, qint64 maxBytes);

// The first line without its line end (LF, CR LF or CR); the whole file when it has no
// line end. Refused when that line is longer than maxBytes; nothing past it is read.
Result<QByteArray> readFirstLine(const QString &path, qint64 maxBytes);

} // namespace orvane
