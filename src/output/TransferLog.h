#pragma once

#include "document/StampDocument.h"
#include "platform/Result.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace orvane {

// The transfer log beside a settings file: CP932 text, one TAB-separated line per logged
// transfer, CR LF line ends, a header line first. Only ever appended to.

// The settings file's path with its last extension (or, without one, nothing) replaced
// by ".log": a.b.ini gives a.b.log, a gives a.log.
QString transferLogPath(const QString &settingsPath);

// One logged transfer.
struct TransferLogEntry {
    QDateTime at;      // the moment of writing
    StampKind kind;    // the active tab
    ClipMode mode;
    QString comment;   // the prefix and the typed comment
};

// The comment field's prefix: the stamp number for stampNumberAt and a blank when stamp
// numbers are drawn, then "かすれ付" and a blank for faded ink in bitmap mode.
QString transferLogPrefix(const GeneralSettings &general, const QDateTime &stampNumberAt);

// The header and an entry as stored. A TAB, CR or LF in the comment becomes a blank, so
// one entry is always one line of four fields.
QByteArray transferLogHeader();
QByteArray transferLogLine(const TransferLogEntry &entry);

// Appends the entry to the log of the settings file at settingsPath in one write: with the
// header first into an empty or new file, after a line end when the last line lacks one.
// The error is the warning for the user, naming the file and the reason.
Status appendTransferLog(const QString &settingsPath, const TransferLogEntry &entry);

} // namespace orvane
