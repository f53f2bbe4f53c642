#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace orvane {

// The first line from index from on that contains text (exact case). An empty text is
// never found, nor anything from an index past the last line.
std::optional<qsizetype> findLineContaining(const QStringList &lines, qsizetype from, const QString &text);

} // namespace orvane
