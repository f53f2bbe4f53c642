#pragma once

#include <QString>
#include <QStringList>

namespace orvane {

// The manual ("Orvane.txt") or the history ("Orvane.his") for the viewer: beside the
// program when it is there (a build folder, a portable copy), else where the installation
// put it. When neither exists, the path beside the program, which the viewer names as
// not found.
QString helpTextPath(const QString &programDir, const QString &fileName);

// The viewer's lines for the transfer log of the settings file currentFile, from its end.
// Without a log, two lines say so; without a current file no file is looked at.
QStringList transferLogLines(const QString &currentFile);

} // namespace orvane
