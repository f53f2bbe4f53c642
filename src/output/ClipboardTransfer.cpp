/*
 * Puts the active stamp on the clipboard, as a bitmap or as a metafile, after the checks a
 * transfer needs. TransferToClipboard checks the output size, may prepare a transfer-log entry
 * (which can save the document and ask for a comment), redraws when the tilt or the stamp must
 * change, builds the bitmap, asks for the stamp password, appends the log and then replaces the
 * clipboard. Two free functions keep the output-size box and the active kind's output size in
 * step.
 */
#include "output/ClipboardTransfer.h"

#include "document/StampDocument.h"
#include "output/OutputSize.h"
#include "output/TransferHost.h"
#include "output/TransferProducts.h"
#include "output/TransferThumbnail.h"
#include "platform/Clipboard.h"
#include "platform/Clock.h"
#include "platform/UserInteraction.h"
#include "protection/PasswordCodec.h"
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
const QString kNoFileForTheLog = QStringLiteral(
    "現在の設定を一度名前を付けて保存を行って\r\nファイル名を決めた後で行って下さい。");
const QString kTooSmall = QStringLiteral("出力ｻｲｽﾞは1以上にして下さい。");

} // namespace

ClipboardTransfer::ClipboardTransfer(StampDocument &doc, RenderPipeline &pipeline, UserInteraction &ui,
                                     Clipboard &clipboard, const Clock &clock, TransferHost &host)
    : m_doc(doc), m_pipeline(pipeline), m_ui(ui), m_clipboard(clipboard), m_clock(clock), m_host(host)
{
}

Status ClipboardTransfer::TransferToClipboard(bool sizeCheckOnly, const TransferOptions &options)
{
    // A size without a picture is refused before anything is asked or written.
    const int outputSize = m_doc.OutputSizeBox.value();
    if (outputSize < 1)
        return Error::information(kTooSmall);

    std::optional<TransferLogEntry> logEntry;
    // The log is prepared only for a real transfer, before the random-tilt redraw, so the save and
    // the comment dialog come first; a cancel there ends the transfer with no error.
    if (!sizeCheckOnly && m_doc.General.LogoutMode) {
        Result<LogStep> step = prepareLog(options);
        if (!step)
            return step.error();
        if (step->cancelled)
            return {};
        logEntry = std::move(step->entry);
    }

    // A random tilt spread gives every transfer its own angle.
    if (m_doc.General.RndAngle != 0) {
        if (const Result<RenderResult> redrawn = m_pipeline.RenderActiveStamp(); !redrawn)
            return redrawn.error();
    }

    const PreviewImage &preview = m_pipeline.previewImage();
    const QSize visible = preview.place.size();
    const QSize outSize = OutputSizeFor(visible, outputSize);
    const bool bitmapMode = m_doc.General.clipMode == ClipMode::BMP;
    m_outputImage = QImage();
    // The image is built for a size check as well as for a bitmap transfer, so the check refuses
    // the same sizes the bitmap transfer would; a metafile transfer builds none.
    if (sizeCheckOnly || bitmapMode) {
        const auto makeOutputImage = [&] { m_outputImage = MakeOutputImage(preview.bitmap, visible, outSize); };
        if (runLongStep)
            runLongStep(makeOutputImage);
        else
            makeOutputImage();
        // A null image means it could not be made at this size, and the message gives the pixel
        // size that was asked for.
        if (m_outputImage.isNull())
            return Error::information(kTooLarge.arg(outSize.width()).arg(outSize.height()));
    }
    if (sizeCheckOnly)
        return {};
    // A refused password ends the transfer quietly, before the log is written or the clipboard is
    // touched.
    if (!passwordGiven())
        return {};
    if (logEntry) {
        // The time is taken after the password, so the entry records the transfer itself; a failed
        // append stops the transfer with a warning before the clipboard changes.
        logEntry->at = m_clock.now();
        if (const Status logged = appendTransferLog(m_doc.CurrentFile, *logEntry); !logged)
            return Error::warning(logged.error().message);
    }

    m_ui.beep();
    if (options.hintsOn) {
        // Sizes of 200 or more get the resize hint in either mode; smaller sizes get the
        // small-bitmap hint only in bitmap mode.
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

// The comment and the redraws of a logged transfer, before anything else of it happens.
Result<ClipboardTransfer::LogStep> ClipboardTransfer::prepareLog(const TransferOptions &options)
{
    // With no file name the log has nowhere to go, so the user is asked to save; a cancelled save,
    // or one that leaves no name, ends as cancelled.
    if (m_doc.CurrentFile.isEmpty()) {
        m_ui.beep();
        m_ui.information(kNoFileForTheLog);
        if (!m_host.saveAs() || m_doc.CurrentFile.isEmpty())
            return LogStep{true, std::nullopt};
    }
    const LogComment comment = m_host.askLogComment(options.logCommentCompulsory);
    if (comment.choice == LogComment::Choice::Cancel)
        return LogStep{true, std::nullopt};
    const GeneralSettings &general = m_doc.General;
    // A fresh transfer time, or a fresh stamp number, on the stamp.
    if (general.DateoutMode || general.TimeoutMode) {
        if (const Result<RenderResult> redrawn = m_pipeline.RenderActiveStamp(); !redrawn)
            return redrawn.error();
    }
    if (comment.choice == LogComment::Choice::SkipLog)
        return LogStep{};
    const QString prefix = transferLogPrefix(general, m_clock.now());
    // The time stays empty here and is filled in just before the entry is written.
    return LogStep{false, TransferLogEntry{QDateTime(), m_doc.activeKind, general.clipMode, prefix + comment.text}};
}

// The stamp password, when the document asks for it before every transfer.
bool ClipboardTransfer::passwordGiven()
{
    if (!m_doc.General.ClipPassChk || !PasswordCodec::IsSet(m_doc.General.StampPass))
        return true;
    const PreviewImage &preview = m_pipeline.previewImage();
    // fromBitmap is true only in bitmap mode with a nonzero fixed angle for the active kind, and
    // TransferThumbnail receives it along with both the metafile and the bitmap.
    const bool fromBitmap = m_doc.General.clipMode == ClipMode::BMP && m_doc.common(m_doc.activeKind).BmpAngle != 0;
    // The thumbnail is made only when the host calls this, at the side the host passes.
    const auto thumbnail = [this, &preview, fromBitmap](int side) {
        return TransferThumbnail(side, m_pipeline.previewMetafile(), preview.bitmap, preview.place.size(), fromBitmap);
    };
    m_ui.beep();
    return m_host.confirmStampPassword(thumbnail);
}

void ClipboardTransfer::ClearClipboard()
{
    m_ui.beep();
    m_clipboard.clear();
}

void OutputSizeBoxEntered(StampDocument &doc)
{
    // Only the box's accepted value is set here; the document's output size and its changed mark
    // are left alone.
    doc.OutputSizeBox.accepted = NormalizedNumber(doc.OutputSizeBox.text, 256);
}

void OutputSizeBoxChanged(StampDocument &doc, const QString &text)
{
    NumberBox &box = doc.OutputSizeBox;
    box.text = text;
    // The changed mark is decided before setOutputSize overwrites the old value, so entering the
    // same number again leaves the document unmarked.
    const int size = box.commit();
    if (size != doc.outputSize(doc.activeKind))
        MarkDirty(doc);
    doc.setOutputSize(doc.activeKind, size);
}

} // namespace orvane
