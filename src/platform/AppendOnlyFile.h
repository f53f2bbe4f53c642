#pragma once

#include "platform/Result.h"

#include <QByteArray>
#include <QString>

namespace orvane {

// A file opened only to be added to, created when missing. Every append lands at the end
// in one write, so lines written by two programs at once never interleave; nothing before
// the end is ever changed. Errors carry the system's reason.
class AppendOnlyFile {
public:
    static Result<AppendOnlyFile> open(const QString &path);

    AppendOnlyFile(AppendOnlyFile &&other) noexcept;
    AppendOnlyFile &operator=(AppendOnlyFile &&other) noexcept;
    AppendOnlyFile(const AppendOnlyFile &) = delete;
    AppendOnlyFile &operator=(const AppendOnlyFile &) = delete;
    ~AppendOnlyFile();

    // The current size and the last count bytes (fewer when the file is shorter).
    Result<qint64> size() const;
    Result<QByteArray> tail(int count) const;
    // Writes bytes at the end in one write. When the system takes only part of them (a full
    // disk, a size limit), the file is cut back to its size before the call and the error
    // says why.
    Status append(const QByteArray &bytes);
    // Closes the file, reporting a failure the system only tells at close.
    Status close();

private:
    explicit AppendOnlyFile(int descriptor) : m_descriptor(descriptor) {}

    int m_descriptor = -1;
};

} // namespace orvane
