#pragma once

#include "document/StampDocument.h"
#include "platform/Result.h"

#include <QString>
#include <QStringView>

#include <optional>
#include <span>

namespace orvane {

struct RenderContext;
struct RenderResult;

// What varies by stamp kind, one row per kind in tab order. The fields every kind has
// (output sizes per mode, paper colour, ...) are its CommonStampFields, reached through
// StampDocument::common. A new kind is a row here, its renderer and its tab.
struct StampKindRow {
    StampKind kind;
    const char *section;      // its settings-file section
    const char *commandName;  // its name on the command line
    const char16_t *title;    // its tab's title
    // Drawn from the document's texts and frame, in ink; false for a picture.
    bool drawn;
    // Draws the kind onto both targets.
    Result<RenderResult> (*render)(RenderContext &context);
};

std::span<const StampKindRow> stampKinds();
const StampKindRow &stampKindRow(StampKind kind);
// The kind with that command-line name.
std::optional<StampKind> stampKindNamed(QStringView commandName);

} // namespace orvane
