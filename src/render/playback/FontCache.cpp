/*
 * Resolves each LogFont once and shares the result.
 */
#include "render/playback/FontCache.h"

namespace orvane {

std::shared_ptr<const ResolvedFont> FontCache::resolve(const LogFont &font)
{
    constexpr qsizetype kMaxFonts = 256;
    auto it = m_fonts.constFind(font);
    if (it == m_fonts.cend()) {
        // When full, the cache empties entirely; fonts already returned live on through the
        // callers' shared pointers.
        if (m_fonts.size() >= kMaxFonts)
            m_fonts.clear();
        it = m_fonts.insert(font, std::make_shared<const ResolvedFont>(font));
    }
    return *it;
}

} // namespace orvane
