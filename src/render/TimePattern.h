#pragma once

#include <QDateTime>
#include <QString>

namespace orvane {

// Formats a date and time with the platform's date-time pattern language:
// "am/pm" and "a/p" (in the pattern's letter case), "h"/"hh" (12-hour only when an
// am/pm marker follows later in the pattern), "n"/"nn" and "m"/"mm" right after an
// hour for minutes, "s"/"ss", "yy"/"yyyy", "m"/"mm" for the month otherwise, "d"/"dd",
// ":" and "/" as the time and date separators, quoted text and any other character as
// itself.
QString formatTimePattern(const QDateTime &at, const QString &pattern);

} // namespace orvane
