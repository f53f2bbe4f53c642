/*
 * Holds the fixed table of stamp kinds and looks rows up by kind or by command-line name.
 */
#include "render/StampKinds.h"

#include "render/ClipStampRenderer.h"
#include "render/DateStampRenderer.h"
#include "render/NameStampRenderer.h"
#include "render/RectStampRenderer.h"

#include <algorithm>
#include <array>

namespace orvane {
namespace {

const std::array<StampKindRow, kStampKindCount> kRows = {{
    {StampKind::DateStamp, "DateStamp", "date", u"日付印", true, &RenderDateStamp},
    {StampKind::NameStamp, "NameStamp", "name", u"ネーム印", true, &RenderNameStamp},
    {StampKind::RectStamp, "RectStamp", "rect", u"角型印", true, &RenderRectStamp},
    {StampKind::ClipStamp, "ClipStamp", "clip", u"拡張印", false, &RenderClipStamp},
}};

} // namespace

std::span<const StampKindRow> stampKinds()
{
    return kRows;
}

const StampKindRow &stampKindRow(StampKind kind)
{
    // Indexes by the kind's numeric value, so each row must sit at its kind's position; at()
    // throws std::out_of_range beyond the table.
    return kRows.at(static_cast<std::size_t>(kind));
}

std::optional<StampKind> stampKindNamed(QStringView commandName)
{
    // An exact, case-sensitive match; no match gives nullopt.
    const auto row = std::find_if(kRows.begin(), kRows.end(), [commandName](const StampKindRow &r) {
        return commandName.compare(QLatin1StringView(r.commandName), Qt::CaseSensitive) == 0;
    });
    return row == kRows.end() ? std::nullopt : std::optional(row->kind);
}

} // namespace orvane
