#pragma once

#include <QString>

namespace orvane {

// A message with the system's reasons for the common failures (no such file, permission,
// read-only file system, disk full, a folder where a file was meant) in Japanese; other
// reasons stay as the system gives them.
QString withJapaneseReasons(const QString &text);

} // namespace orvane
