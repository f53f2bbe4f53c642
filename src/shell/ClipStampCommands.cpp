/*
 * Runs the clip stamp's import and clear commands against the document, render pipeline, clipboard
 * and dialogs it is given. ImportClipStamp asks for confirmation and, when there is no settings
 * file, requires a save-as first. It then tries the clipboard's metafile and falls back to its
 * bitmap; both go through take, which reads the picture and hands it to the pipeline along with
 * the side file path. ClearClipStamp asks for confirmation, clears the preview and deletes the
 * side file.
 */
#include "shell/ClipStampCommands.h"

#include "document/StampDocument.h"
#include "platform/Clipboard.h"
#include "platform/UserInteraction.h"
#include "render/ClipSideFile.h"
#include "render/Picture.h"
#include "render/RenderPipeline.h"

#include <QFile>

namespace orvane {

ClipStampCommands::ClipStampCommands(StampDocument &doc, RenderPipeline &pipeline, UserInteraction &ui,
                                     Clipboard &clipboard, std::function<bool()> saveAs)
    : m_doc(doc), m_pipeline(pipeline), m_ui(ui), m_clipboard(clipboard), m_saveAs(std::move(saveAs))
{
}

std::optional<QString> ClipStampCommands::ImportClipStamp()
{
    m_ui.beep();
    if (!m_ui.askYesNo(QStringLiteral("画像および保存ﾌｧｲﾙをｸﾘｱし、新しい\r\n画像をｸﾘｯﾌﾟﾎﾞｰﾄﾞから取り込みます。\r\nよろしいですか？")))
        return std::nullopt;
    if (m_doc.CurrentFile.isEmpty()) {
        m_ui.beep();
        m_ui.information(
            QStringLiteral("現在の設定を一度名前を付けて保存を行って\r\nファイル名を決めた後で行って下さい。"));
        // If the save-as is cancelled or fails, the import stops before the preview is cleared.
        if (!m_saveAs())
            return std::nullopt;
    }
    m_pipeline.ClearPreview();
    const OfferedPicture metafile = m_clipboard.metafile();
    const OfferedPicture bitmap = m_clipboard.bitmap();
    if (metafile.isNull() && bitmap.isNull()) {
        m_ui.beep();
        m_ui.information(QStringLiteral("クリップボードデータの形式が\r\n有効な形式ではありません。"));
        return std::nullopt;
    }
    const QString sideFile = CurrentClipSideFile(m_doc);
    // If the metafile cannot be taken, take has already told the user, and the import goes on to
    // try the bitmap.
    if (!metafile.isNull() && take(metafile.mimeType, metafile.bytes, sideFile))
        return sideFile.toLower();
    if (bitmap.isNull())
        return std::nullopt;
    // The preview is cleared again before the bitmap is taken, since a failed metafile take may
    // have left it changed.
    m_pipeline.ClearPreview();
    if (!take(bitmap.mimeType, bitmap.bytes, sideFile))
        return std::nullopt;
    if (m_doc.General.clipMode == ClipMode::BMP)
        m_pipeline.tiltClipStamp(m_doc.ClipStamp.common.BmpAngle);
    return sideFile.toLower();
}

bool ClipStampCommands::take(const QString &mimeType, const QByteArray &bytes, const QString &sideFile)
{
    const Result<Picture> picture = readPicture(bytes, mimeType);
    const Status taken = picture ? m_pipeline.takeClipPicture(*picture, sideFile) : Status(picture.error());
    if (taken)
        return true;
    m_ui.beep();
    m_ui.information(QStringLiteral("クリップボードからの取込み時何らかの\r\nエラーが発生しました。\r\n\r\n"
                                    "この後動作が不安定になる場合があり\r\nますので Orvane を再起動して下さい。"));
    return false;
}

Status ClipStampCommands::ClearClipStamp()
{
    m_ui.beep();
    if (!m_ui.askYesNo(QStringLiteral("画像および保存ﾌｧｲﾙをｸﾘｱします。\r\nよろしいですか？")))
        return {};
    m_pipeline.ClearPreview();
    QFile sideFile(CurrentClipSideFile(m_doc));
    // A side file that does not exist counts as cleared; only a failed removal is reported, with
    // the path and the reason.
    if (sideFile.exists() && !sideFile.remove())
        return Error::failed(QStringLiteral("ファイルを削除できません: %1 (%2)").arg(sideFile.fileName(), sideFile.errorString()));
    return {};
}

} // namespace orvane
