#include "output/ClipboardTransfer.h"

#include "document/StampDocument.h"
#include "output/OutputSize.h"
#include "output/TransferProducts.h"
#include "platform/Clipboard.h"
#include "platform/UserInteraction.h"
#include "render/RenderPipeline.h"
#include "text/HenkanJ.h"

namespace orvane {
namespace {

const QString kResizeHint = QStringLiteral(
    "ｸﾘｯﾌﾟﾎﾞｰﾄﾞに転送した画像は、貼付後に\r\n目的の大きさにｻｲｽﾞ変更してください。\r\n\r\n"
    "ｲﾝｸを黒以外にしたときは、プリンタの設定\r\nはＤＴＰ等にしないときれいに出ません。");
const QString kSmallBitmapHint = QStringLiteral(
    "ﾋﾞｯﾄﾏｯﾌﾟﾓｰﾄﾞの場合、転送時の出力ｻｲｽﾞ\r\nを小さくすると印刷したときにあまり綺麗に\r\n出力できません。\r\n\r\n"
    "ｲﾝｸを黒以外にしたときは、プリンタの設定\r\nはＤＴＰ等にしないときれいに出ません。");
const QString kTooLarge = QStringLiteral(
    "出力ｻｲｽﾞ %1 × %2 の画像を作成できません。\r\n出力ｻｲｽﾞを小さくして下さい。");

} // namespace

ClipboardTransfer::ClipboardTransfer(StampDocument &doc, RenderPipeline &pipeline, UserInteraction &ui,
                                     Clipboard &clipboard)
    : m_doc(doc), m_pipeline(pipeline), m_ui(ui), m_clipboard(clipboard)
{
}

Status ClipboardTransfer::TransferToClipboard(bool sizeCheckOnly, const TransferOptions &options)
{
    // A random tilt spread gives every transfer its own angle.
    if (m_doc.General.RndAngle != 0) {
        if (const Result<RenderResult> redrawn = m_pipeline.RenderActiveStamp(); !redrawn)
            return redrawn.error();
    }

    const int outputSize = m_doc.OutputSizeBox.value();
    const PreviewImage &preview = m_pipeline.previewImage();
    const QSize visible = preview.place.size();
    const QSize outSize = OutputSizeFor(visible, outputSize);
    m_outputImage = MakeOutputImage(preview.bitmap, visible, outSize);
    if (m_outputImage.isNull())
        return Error::information(kTooLarge.arg(outSize.width()).arg(outSize.height()));
    if (sizeCheckOnly)
        return {};

    const bool bitmapMode = m_doc.General.clipMode == ClipMode::BMP;
    m_ui.beep();
    if (options.hintsOn) {
        if (outputSize >= 200)
            m_ui.information(kResizeHint);
        else if (bitmapMode)
            m_ui.information(kSmallBitmapHint);
    }

    if (bitmapMode)
        m_clipboard.replace(BitmapClipboardData(m_outputImage));
    else
        m_clipboard.replace(MetafileClipboardData(preview, m_pipeline.previewMetafile(), outputSize));

    if (options.minimiseAfterTransfer && minimise)
        minimise();
    return {};
}

void ClipboardTransfer::ClearClipboard()
{
    m_ui.beep();
    m_clipboard.clear();
}

void OutputSizeBoxEntered(StampDocument &doc)
{
    doc.OutputSizeBox.accepted = NormalizedNumber(doc.OutputSizeBox.text, 256);
}

void OutputSizeBoxChanged(StampDocument &doc, const QString &text)
{
    NumberBox &box = doc.OutputSizeBox;
    box.text = text;
    const int size = box.commit();
    if (size != doc.outputSize(doc.activeKind))
        MarkDirty(doc);
    doc.setOutputSize(doc.activeKind, size);
}

} // namespace orvane
