/*
 * Looks up a decoded background by path, reusing the kept picture only when size, modification
 * time and area all match, and decoding it again otherwise.
 */
#include "render/BackgroundPictures.h"

#include <QFileInfo>

namespace orvane {

Result<std::shared_ptr<const Picture>> BackgroundPictures::picture(const QString &path, QSize area)
{
    const QFileInfo file(path);
    if (!file.exists())
        return std::shared_ptr<const Picture>();
    const auto kept = m_entries.constFind(path);
    if (kept != m_entries.cend() && kept->size == file.size() && kept->modified == file.lastModified() &&
        kept->area == area)
        return kept->picture;
    Result<Picture> read = readPictureFile(path, area);
    if (!read)
        return read.error();
    constexpr qsizetype kMaxEntries = 4;
    // At four distinct paths the whole cache is emptied instead of one entry being dropped;
    // updating a path that is already kept never clears it.
    if (m_entries.size() >= kMaxEntries && !m_entries.contains(path))
        m_entries.clear();
    const Entry entry{file.size(), file.lastModified(), area, std::make_shared<const Picture>(std::move(read).value())};
    m_entries.insert(path, entry);
    return entry.picture;
}

} // namespace orvane
