#pragma once

#include "platform/Result.h"

#include <QString>

#include <sys/types.h>

namespace orvane {

// The reasons a path cannot be used as a file, each saying what is wrong (the caller adds
// the path): what the name is when it is no regular file, or the system's reason.
QString notARegularFile(mode_t mode);
QString systemReason(int errorNumber);
// A file over the limit a reader sets for it.
QString tooLarge(qint64 maxBytes);

// The type of what the name refers to (following symbolic links), or the system's reason
// when nothing can be found under it.
Result<mode_t> fileType(const QString &path);
// True when something is under the name, a dangling symbolic link included.
bool pathExists(const QString &path);

} // namespace orvane
