#pragma once

#include "dates/DateText.h"
#include "platform/Result.h"

#include <QStringList>

namespace orvane {

// Whether the era dialog's choice can be kept: an era mark is needed for era years, and both
// marks must be writable in a settings file (CP932), or they would come back changed.
Status checkEraChoice(const EraSettings &era);

// The era marks the system's Japanese calendar knows, from 明治 on, newest first: for each
// era its short mark, then its name ("R", "令和", "H", "平成" …).
QStringList eraMarks();

} // namespace orvane
