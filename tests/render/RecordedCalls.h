#pragma once

#include "render/Metafile.h"

#include <vector>

namespace orvane {

// The records of one kind in a recording, in order.
template <class Record> std::vector<Record> recordsOf(const Metafile &metafile)
{
    std::vector<Record> found;
    for (const MetafileRecord &r : metafile.records())
        if (const auto *match = std::get_if<Record>(&r))
            found.push_back(*match);
    return found;
}

// The line segments of a recording, each as (move-to point, line-to point).
inline std::vector<std::pair<QPoint, QPoint>> segmentsOf(const Metafile &metafile)
{
    std::vector<std::pair<QPoint, QPoint>> segments;
    QPoint at;
    for (const MetafileRecord &r : metafile.records()) {
        if (const auto *move = std::get_if<record::MoveTo>(&r))
            at = move->at;
        if (const auto *line = std::get_if<record::LineTo>(&r)) {
            segments.emplace_back(at, line->to);
            at = line->to;
        }
    }
    return segments;
}

} // namespace orvane
