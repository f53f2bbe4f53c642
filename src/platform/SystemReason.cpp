/*
 * Puts the C library's and Qt's English reasons into Japanese by replacing every occurrence of
 * each known phrase, in table order; any other text stays as it is.
 */
#include "platform/SystemReason.h"

#include <QLatin1StringView>

namespace orvane {
namespace {

// The C library's texts, and Qt's own for a folder opened as a file.
struct Reason {
    QLatin1StringView system;
    const char16_t *japanese;
};

// Matching is case-sensitive, so Qt's lower-case "is a directory" phrase and the C library's "Is a
// directory" each need their own entry.
constexpr Reason kReasons[] = {
    {QLatin1StringView("No such file or directory"), u"ファイルまたはフォルダが見つかりません"},
    {QLatin1StringView("Permission denied"), u"アクセス権がありません"},
    {QLatin1StringView("Operation not permitted"), u"アクセス権がありません"},
    {QLatin1StringView("Read-only file system"), u"読み取り専用のファイルシステムです"},
    {QLatin1StringView("No space left on device"), u"ディスクの空き容量が足りません"},
    {QLatin1StringView("Disk quota exceeded"), u"ディスクの空き容量が足りません"},
    {QLatin1StringView("file to open is a directory"), u"ファイルではなくフォルダです"},
    {QLatin1StringView("Is a directory"), u"ファイルではなくフォルダです"},
};

} // namespace

QString withJapaneseReasons(const QString &text)
{
    QString shown = text;
    for (const Reason &reason : kReasons)
        shown.replace(reason.system, QString::fromUtf16(reason.japanese));
    return shown;
}

} // namespace orvane
