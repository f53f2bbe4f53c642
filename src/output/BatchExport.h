#pragma once

#include <QString>

class QIODevice;
class QTextStream;

namespace orvane {

// Runs the export jobs read from in, one a line (splitJobLine), in this one process: the
// fonts of each thread and each settings file are loaded once. Jobs run on every core,
// except that a job writing the file an earlier line writes waits for that line. Each
// line's result is one line on err with its line number, in the order of the lines; a
// failing line does not stop the others. With progress (err is a terminal), a progress line once the batch has
// run a second. Returns the exit code: 0 when every job was written, 1 when one failed.
int runBatch(QIODevice &in, QTextStream &err, bool progress = false);

// The same from the file named source, or from standard input for "-". A source that
// cannot be read gives exit code 1; a FIFO is read as the stream it is.
int runBatch(const QString &source, QTextStream &err, bool progress = false);

} // namespace orvane
