/*
 * Turns what the system reports about a path into problem text, and looks the path up with stat or
 * lstat. Fixed messages cover the file types and the common errno values; other errors fall back
 * to the C library's own text.
 */
#include "platform/PathProblem.h"

#include "platform/FileNames.h"

#include <cerrno>
#include <cstring>

#include <sys/stat.h>

namespace orvane {

// Tested in order: directory, FIFO, character or block device, socket. Any other mode gets the
// general message.
QString notARegularFile(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("ﾌｫﾙﾀﾞです。ﾌｧｲﾙではありません。");
    if (S_ISFIFO(mode))
        return QStringLiteral("名前付きﾊﾟｲﾌﾟ (FIFO) です。通常のﾌｧｲﾙではありません。");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("ﾃﾞﾊﾞｲｽです。通常のﾌｧｲﾙではありません。");
    if (S_ISSOCK(mode))
        return QStringLiteral("ｿｹｯﾄです。通常のﾌｧｲﾙではありません。");
    return QStringLiteral("通常のﾌｧｲﾙではありません。");
}

QString systemReason(int errorNumber)
{
    switch (errorNumber) {
    case ENOENT:
        return QStringLiteral("ﾌｧｲﾙがありません。");
    case ENOTDIR:
        return QStringLiteral("途中のﾌｫﾙﾀﾞがありません。");
    case ELOOP:
        return QStringLiteral("ｼﾝﾎﾞﾘｯｸﾘﾝｸが循環しています。");
    case EACCES:
    case EPERM:
        return QStringLiteral("ｱｸｾｽ権がありません。");
    case EROFS:
        return QStringLiteral("読み取り専用のﾌｧｲﾙｼｽﾃﾑです。");
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("ﾃﾞｨｽｸの空きがありません。");
    case EFBIG:
        return QStringLiteral("ﾌｧｲﾙｻｲｽﾞの上限を超えます。");
    case ENAMETOOLONG:
        return QStringLiteral("ﾌｧｲﾙ名が長すぎます。");
    default:
        // Any other error number takes strerror's text, decoded from the local eight-bit encoding.
        return QString::fromLocal8Bit(std::strerror(errorNumber));
    }
}

QString tooLarge(qint64 maxBytes)
{
    // From one mebibyte up, the limit is shown in whole megabytes, rounded down by the shift: 256
    // MiB shows 256, and 1.5 MiB shows 1. Below that it is shown in kilobytes: 512000 bytes show
    // 500.
    if (maxBytes >= (1 << 20))
        return QStringLiteral("ﾌｧｲﾙが大きすぎます (上限 %1 MB)。").arg(maxBytes >> 20);
    return QStringLiteral("ﾌｧｲﾙが大きすぎます (上限 %1 KB)。").arg(maxBytes >> 10);
}

Result<mode_t> fileType(const QString &path)
{
    struct stat info {};
    if (::stat(encodeFileName(path).constData(), &info) != 0)
        return Error::failed(systemReason(errno));
    return info.st_mode;
}

bool pathExists(const QString &path)
{
    struct stat info {};
    // lstat does not follow a final symbolic link, so a link whose target is gone still counts as
    // present.
    return ::lstat(encodeFileName(path).constData(), &info) == 0;
}

} // namespace orvane
