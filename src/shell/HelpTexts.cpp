/*
 * Finds the files shown in the text viewer: the manual and history texts, and the transfer log of
 * the current settings file.
 */
#include "shell/HelpTexts.h"

#include "InstalledTexts.h"
#include "output/TransferLog.h"
#include "shell/Tdisptext.h"

#include <QDir>
#include <QFileInfo>

namespace orvane {

QString helpTextPath(const QString &programDir, const QString &fileName)
{
    // programDir is joined to the name directly, so it is expected to end with a separator.
    const QString beside = programDir + fileName;
    if (QFileInfo::exists(beside))
        return beside;
    // cleanPath collapses any "." or ".." segments and doubled separators in the joined installed
    // path.
    const QString installed =
        QDir::cleanPath(programDir + QLatin1String(kInstalledTextsFromProgramDir) + QLatin1Char('/') + fileName);
    return QFileInfo::exists(installed) ? installed : beside;
}

QStringList transferLogLines(const QString &currentFile)
{
    const QString path = transferLogPath(currentFile);
    // With no current file, the log path is never checked. The message then names whatever path
    // transferLogPath gives for an empty name.
    if (!currentFile.isEmpty() && QFileInfo::exists(path))
        return viewerLinesOf(path, KeptPart::End);
    return {path + QStringLiteral(" が見つかりませんでした。"), QStringLiteral("まだログファイルは作成されていないようです。")};
}

} // namespace orvane
