#pragma once

#include "render/LogFont.h"
#include "render/ResolvedFont.h"

#include <QHash>

#include <memory>

namespace orvane {

// The fonts one metafile draws with, resolved once. Bounded, since a file may describe
// any number of fonts.
class FontCache {
public:
    std::shared_ptr<const ResolvedFont> resolve(const LogFont &font);

private:
    QHash<LogFont, std::shared_ptr<const ResolvedFont>> m_fonts;
};

} // namespace orvane
