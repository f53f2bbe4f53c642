#pragma once

#include "platform/Result.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <functional>

class QIODevice;


namespace orvane {

// When a replaced file reaches the disk: before replaceFile returns (every save of the
// user's), or once flushFileSystems() is called for it (a batch of many pictures, where a
// flush per file would cost more than drawing it; until then a crash of the system may
// lose the new file, and on file systems that do not order a rename after its data, the
// file it replaced).
enum class DiskFlush { Now, Later };

// Puts bytes in place of the file at path, so that a failure leaves the previous file as
// it was: the bytes go to a new file beside it, which is flushed to the disk and renamed
// over the old one. A symbolic link keeps pointing where it did (its target is replaced),
// and a replaced file keeps its permissions and, where the system allows it, its owner.
// Where no new file can be made beside it (a folder the user may not write to) but the
// file itself may be written, the file is written directly instead, after its room on the
// disk has been reserved. Anything under the name that is not a regular file (a folder, a
// FIFO, a device) is refused untouched. Errors carry the reason; the caller names the file.
Status replaceFile(const QString &path, QByteArrayView bytes, DiskFlush flush = DiskFlush::Now);

// The same with contents that write themselves into the device handed to them, so that a
// large file is never held whole in memory. They go straight into the new file beside the
// target; only where the file must be written in place are they gathered first. A failure
// of the writer leaves the previous file as it was.
using ContentWriter = std::function<Status(QIODevice &device)>;
Status replaceFile(const QString &path, const ContentWriter &write, DiskFlush flush = DiskFlush::Now);

// Flushes to the disk the file systems that hold the files at paths, each once.
Status flushFileSystems(const QStringList &paths);

} // namespace orvane
