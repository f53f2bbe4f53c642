/*
 * Derives the clip stamp's side-file paths, either from the settings file or from the program
 * folder, with the extension chosen by output mode.
 */
#include "render/ClipSideFile.h"

#include <QDir>
#include <QFileInfo>

namespace orvane {
namespace {

QString extension(ClipMode mode)
{
    // Every mode other than BMP takes the metafile extension.
    return mode == ClipMode::BMP ? QStringLiteral(".smp") : QStringLiteral(".smf");
}

} // namespace

QString ClipSideFile(const QString &settingsFile, ClipMode mode)
{
    const QFileInfo file(settingsFile);
    const QString name = file.fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // A dot at position 0, as in ".cfg", is not taken as an extension, so the whole name is kept;
    // "a.b.ini" gives "a.b.smp" in bitmap mode.
    const QString base = dot > 0 ? name.left(dot) : name;
    return file.dir().filePath(base + extension(mode));
}

QString ClipFallbackFile(const QString &programDir, ClipMode mode)
{
    return QDir(programDir).filePath(QStringLiteral("orvane") + extension(mode));
}

QString CurrentClipSideFile(const StampDocument &doc)
{
    const ClipMode mode = doc.General.clipMode;
    return doc.CurrentFile.isEmpty() ? ClipFallbackFile(doc.ProgramDir, mode) : ClipSideFile(doc.CurrentFile, mode);
}

} // namespace orvane
