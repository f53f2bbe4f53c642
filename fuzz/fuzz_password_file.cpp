// The password file's first line from arbitrary file contents, with a small limit so that
// it is reached: never longer than the limit, never a line end in it, always where the
// file begins.
#include "platform/InputFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace orvane;
    static const QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists()
                                       ? QStringLiteral("/dev/shm/orvane-fuzz-XXXXXX")
                                       : QDir::tempPath() + QStringLiteral("/orvane-fuzz-XXXXXX"));
    static const QString path = dir.filePath(QStringLiteral("password"));
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(bytes);
    }
    constexpr qint64 kLimit = 16;
    const Result<QByteArray> line = readFirstLine(path, kLimit);
    if (!line)
        return 0;
    if (line->size() > kLimit || line->contains('\n') || line->contains('\r') || !bytes.startsWith(*line))
        __builtin_trap();
    return 0;
}
