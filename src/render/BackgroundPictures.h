#pragma once

#include "platform/Result.h"
#include "render/Picture.h"

#include <QDateTime>
#include <QHash>
#include <QSize>
#include <QString>

#include <memory>

namespace orvane {

// The background pictures of the stamps, decoded once and kept while the file stays the
// same (path, size and modification time): typing redraws the stamp on every key, and a
// photograph takes far longer to decode than the stamp to draw. Whether the file still
// exists is asked on every render.
class BackgroundPictures {
public:
    // The picture at path, decoded to cover area; none when the file does not exist (a
    // background that disappeared is simply not drawn); the Error when it cannot be read.
    Result<std::shared_ptr<const Picture>> picture(const QString &path, QSize area);

private:
    struct Entry {
        qint64 size = -1;
        QDateTime modified;
        QSize area;
        std::shared_ptr<const Picture> picture;
    };
    // One a stamp kind's background at the most.
    QHash<QString, Entry> m_entries;
};

} // namespace orvane
