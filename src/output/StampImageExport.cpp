/*
 * Runs the image export: exportFilter and exportFolder set up the save dialog, the chosen filter
 * picks the format, and the picture is written through replaceFile so an existing file changes
 * only once the new one is complete. The format comes from the filter alone, whatever extension
 * the name has.
 */
#include "output/StampImageExport.h"

#include "output/OutputFormats.h"
#include "output/StampPicture.h"
#include "platform/FileReplacement.h"
#include "platform/UserInteraction.h"
#include "render/RenderPipeline.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace orvane {

QString exportFilter()
{
    QStringList filters;
    for (const OutputFormat *format : exportFormats())
        filters << QStringLiteral("%1 (*.%2)").arg(QString::fromUtf16(format->exportCaption), format->extensions.first());
    return filters.join(QStringLiteral(";;"));
}

QString exportFolder(const QString &programDir)
{
    const QFileInfo folder(programDir);
    // The program's folder must be an existing, writable folder; otherwise Pictures, or home when
    // Pictures is unknown.
    if (folder.isDir() && folder.isWritable())
        return programDir;
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return pictures.isEmpty() ? QDir::homePath() : pictures;
}

Status ExportStampImage(const StampDocument &doc, const RenderPipeline &pipeline, UserInteraction &ui)
{
    const QString folder = exportFolder(doc.ProgramDir);
    FileDialogOptions dialogOptions;
    dialogOptions.title = QStringLiteral("印影をﾌｧｲﾙに保存 ( Orvane )");
    dialogOptions.filter = exportFilter();
    dialogOptions.defaultSuffix = QStringLiteral("bmp");
    dialogOptions.initialDir = folder;
    dialogOptions.initialFile = QDir(folder).filePath(QStringLiteral("stamp"));
    const std::optional<SaveChoice> chosen = ui.chooseSaveTarget(dialogOptions);
    // A cancelled dialog returns success with nothing written.
    if (!chosen)
        return {};
    const std::vector<const OutputFormat *> formats = exportFormats();
    // filterIndex is read as 1-based; a value out of range is clamped to the first or last filter
    // instead of failing.
    const OutputFormat &format = *formats.at(std::clamp<std::size_t>(chosen->filterIndex, 1, formats.size()) - 1);

    // Only recording formats warn, since they are written from the untilted metafile.
    if (format.form == PictureForm::Recording && pipeline.previewImage().tilted) {
        ui.beep();
        ui.information(QStringLiteral("ﾒﾀﾌｧｲﾙでの保存は、ﾋﾞｯﾄﾏｯﾌﾟの傾斜設定は\r\n反映されず水辺状態で保存されます。"));
    }
    // No output size is given, so the picture is the preview as drawn.
    const StampPicture picture(pipeline.previewImage(), pipeline.previewMetafile(), doc.General.clipMode);
    // The writer's message is kept in the error beside the path.
    if (const Status written =
            replaceFile(chosen->path, [&](QIODevice &file) { return format.write(picture, file); });
        !written)
        return Error::failed(QStringLiteral("ファイルに書き込めません: %1 (%2)").arg(chosen->path, written.error().message));
    return {};
}

} // namespace orvane
