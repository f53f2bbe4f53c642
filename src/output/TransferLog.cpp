/*
 * Appends one CP932 record per transfer to a .log file beside the settings file. appendTransferLog
 * derives the path and refuses a log that would be the settings file itself; appendTo then opens
 * the file for appending, writes the header when the file is empty, and makes sure the record
 * starts a new line.
 */
#include "output/TransferLog.h"

#include "platform/AppendOnlyFile.h"
#include "platform/Cp932.h"
#include "render/CornerLabels.h"
#include "text/HenkanJ.h"

#include <array>

namespace orvane {
namespace {

// The type field, by stamp kind in tab order.
const std::array<QString, kStampKindCount> kTypeNames = {QStringLiteral("日付印"), QStringLiteral("ネーム"),
                                                         QStringLiteral("角形印"), QStringLiteral("拡張印")};

const QString kSameAsSettings = QStringLiteral(
    "印影転送ﾛｸﾞが設定ﾌｧｲﾙと同じ名前になるため、ﾛｸﾞを出力できません。\r\n%1\r\n\r\n"
    "設定ﾌｧｲﾙを .log 以外の拡張子で保存し直して下さい。\r\n印影は転送しませんでした。");
const QString kCannotWrite = QStringLiteral(
    "印影転送ﾛｸﾞに書き込めません。\r\n%1\r\n\r\n%2\r\n\r\n印影は転送しませんでした。");

QString oneLine(QString text)
{
    // Tabs separate the fields and CR LF ends a record, so each of these in a comment becomes a
    // space to keep the record whole.
    for (QChar &c : text) {
        if (c == u'\t' || c == u'\r' || c == u'\n')
            c = u' ';
    }
    return text;
}

// What goes before the entry so that it starts a line of its own.
QByteArray lineStartAfter(const QByteArray &lastBytes)
{
    // After \n nothing is needed, after a lone \r only \n completes the CR LF, otherwise a full CR
    // LF goes first.
    if (lastBytes.endsWith('\n'))
        return {};
    if (lastBytes.endsWith('\r'))
        return "\n";
    return "\r\n";
}

Status appendTo(const QString &logPath, const QByteArray &line)
{
    Result<AppendOnlyFile> file = AppendOnlyFile::open(logPath);
    if (!file)
        return file.error();
    const Result<QByteArray> last = file->tail(2);
    if (!last)
        return last.error();
    // An empty tail means an empty file, which gets the column header before its first record.
    const QByteArray record = last->isEmpty() ? transferLogHeader() + line : lineStartAfter(*last) + line;
    if (Status written = file->append(record); !written)
        return written;
    return file->close();
}

} // namespace

QString transferLogPath(const QString &settingsPath)
{
    // Only a dot after the last slash counts as an extension: "a/b.ini" gives "a/b.log", while
    // "a.b/c" gives "a.b/c.log".
    const qsizetype nameStart = settingsPath.lastIndexOf(QLatin1Char('/')) + 1;
    const qsizetype dot = settingsPath.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot >= nameStart ? settingsPath.left(dot) : settingsPath;
    return stem + QStringLiteral(".log");
}

QString transferLogPrefix(const GeneralSettings &general, const QDateTime &stampNumberAt)
{
    QString prefix;
    if (general.DateoutMode)
        prefix += stampNumberText(stampNumberAt) + QLatin1Char(' ');
    // The かすれ付 marker is added only in BMP mode.
    if (general.KasureSet && general.clipMode == ClipMode::BMP)
        prefix += QStringLiteral("かすれ付 ");
    return prefix;
}

QByteArray transferLogHeader()
{
    return cp932::encode(QStringLiteral("日付（時刻）　　　　\tタイプ\tモード\tコメント\r\n"));
}

QByteArray transferLogLine(const TransferLogEntry &entry)
{
    const QString mode = ToFullWidth(entry.mode == ClipMode::BMP ? QStringLiteral("BMP") : QStringLiteral("WMF"));
    // Fields are time, type, full-width mode and comment, tab-separated and ended with CR LF.
    const QString line = entry.at.toString(QStringLiteral("yyyy-MM-dd(HH:mm:ss)")) + QLatin1Char('\t') +
                         kTypeNames.at(static_cast<size_t>(entry.kind)) + QLatin1Char('\t') + mode +
                         QLatin1Char('\t') + oneLine(entry.comment) + QStringLiteral("\r\n");
    return cp932::encode(line);
}

Status appendTransferLog(const QString &settingsPath, const TransferLogEntry &entry)
{
    const QString logPath = transferLogPath(settingsPath);
    // A settings file already named .log would be its own log, so the transfer is refused.
    if (logPath == settingsPath)
        return Error::failed(kSameAsSettings.arg(logPath));
    if (Status written = appendTo(logPath, transferLogLine(entry)); !written)
        return Error::failed(kCannotWrite.arg(logPath, written.error().message));
    return {};
}

} // namespace orvane
