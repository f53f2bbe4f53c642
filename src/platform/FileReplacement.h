#pragma once

#include "platform/Result.h"

#include <QByteArrayView>
#include <QString>

#include <functional>

class QIODevice;

namespace orvane {

// Puts bytes in place of the file at path, so that a failure leaves the previous file as
// it was: the bytes go to a new file beside it, which is flushed to the disk and renamed
// over the old one. A symbolic link keeps pointing where it did (its target is replaced),
// and a replaced file keeps its permissions and, where the system allows it, its owner.
// Where no new file can be made beside it (a folder the user may not write to) but the
// file itself may be written, the file is written directly instead, after its room on the
// disk has been reserved. Anything under the name that is not a regular file (a folder, a
// FIFO, a device) is refused untouched. Errors carry the reason; the caller names the file.
Status replaceFile(const QString &path, QByteArrayView bytes);

// The same with contents that write themselves into the device handed to them, so that a
// large file is never held whole in memory. They go straight into the new file beside the
// target; only where the file must be written in place are they gathered first. A failure
// of the writer leaves the previous file as it was.
using ContentWriter = std::function<Status(QIODevice &device)>;
Status replaceFile(const QString &path, const ContentWriter &write);

} // namespace orvane
