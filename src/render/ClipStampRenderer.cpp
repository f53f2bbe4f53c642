/*
 * Turns a clip picture into the preview bitmap and PreviewMetafile, writes the side file when a
 * picture is taken, and renders the stored clip stamp. ShowClipPicture is shared by
 * TakeClipPicture and RenderClipStamp. RenderClipStamp reads the side file for the current mode
 * and shows it. In bitmap mode it then tilts the bitmap and draws the stamp number on the tilted
 * bitmap and on a fresh recording of the untilted fitted bitmap. All state passes through
 * RenderContext: the preview bitmap and its place, the metafile, the random source and the clock.
 */
#include "render/ClipStampRenderer.h"

#include "platform/Clock.h"
#include "platform/FileReplacement.h"
#include "platform/UniformRandom.h"
#include "render/BitmapCanvas.h"
#include "render/ClipFit.h"
#include "render/ClipSideFile.h"
#include "render/CornerLabels.h"
#include "render/MetafileRecorder.h"
#include "render/Picture.h"
#include "render/RenderContext.h"
#include "render/RotateBitmap.h"
#include "render/Tilt.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPainter>

namespace orvane {
namespace {

// PreviewMetafile as a recording of the fitted bitmap, stretched onto (0, 0)-(W, H).
MetafileRecorder recordingOf(const QImage &fitted)
{
    MetafileRecorder recorder(fitted.size() - QSize(1, 1));
    recorder.stretchImage(QRect(QPoint(0, 0), fitted.size()), fitted);
    return recorder;
}

Result<QByteArray> sideFileContent(const RenderContext &context, const Picture &picture)
{
    QByteArray bytes;
    // In bitmap mode the side file is the shown bitmap saved as BMP without alpha. In metafile
    // mode a metafile picture keeps its own records, and any other picture uses the recording that
    // ShowClipPicture made.
    if (context.doc.General.clipMode == ClipMode::BMP) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        context.preview.bitmap.convertToFormat(QImage::Format_RGB32).save(&buffer, "BMP");
    } else if (const MetafilePicture *metafile = picture.metafile()) {
        bytes = metafile->toEmf();
    } else {
        bytes = context.metafile.toEmf();
    }
    // An empty result, from a failed save or an empty metafile, becomes an error, so replaceFile
    // is never called with no bytes.
    if (bytes.isEmpty())
        return Error::failed(QStringLiteral("取込み画像を書き出せません"));
    return bytes;
}

} // namespace

void ShowClipPicture(RenderContext &context, const Picture &picture)
{
    const ClipFit fit = fitIntoPanel(picture.size(), QSize(kPanelWidth, kPanelHeight));
    PreviewImage &preview = context.preview;
    preview.bitmap = QImage(fit.size, kBitmapFormat);
    preview.bitmap.fill(Qt::white);
    preview.place = QRect(fit.place, fit.size);
    QPainter painter(&preview.bitmap);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (picture.metafile())
        picture.draw(painter, QRectF(0, 0, fit.size.width() + 1, fit.size.height() + 1));
    else
        picture.draw(painter, QRectF(QPointF(0, 0), QSizeF(fit.size)));
    painter.end();
    // A metafile keeps its records only in metafile mode; in bitmap mode even a metafile is
    // recorded as the fitted bitmap.
    if (picture.metafile() && context.doc.General.clipMode == ClipMode::WMF)
        context.metafile = Metafile::ofPicture(*picture.metafile(), fit.size - QSize(1, 1));
    else
        context.metafile = recordingOf(preview.bitmap).finish();
}

Status TakeClipPicture(RenderContext &context, const Picture &picture, const QString &sideFile)
{
    ShowClipPicture(context, picture);
    const Result<QByteArray> bytes = sideFileContent(context, picture);
    if (!bytes)
        return bytes.error();
    if (const Status written = replaceFile(sideFile, *bytes); !written)
        return Error::failed(QStringLiteral("ファイルに書き込めません: %1 (%2)").arg(sideFile, written.error().message));
    return {};
}

void TiltClipStamp(RenderContext &context, int angle)
{
    if (angle == 0)
        return;
    context.preview.tilted = true;
    RotatedPreview turned =
        RotateBitmap(context.preview.bitmap, kWhite, angle, RotateForm::Stretching, QSize(kPanelWidth, kPanelHeight));
    context.preview.bitmap = std::move(turned.bitmap);
    context.preview.place = turned.place;
}

Result<RenderResult> RenderClipStamp(RenderContext &context)
{
    StampDocument &doc = context.doc;
    RenderResult result = context.result();
    result.backgroundButtonsEnabled = false;
    context.metafile = Metafile();
    // With no settings file, or no side file (checked below), the result goes back with the
    // metafile left empty by the line above.
    if (doc.CurrentFile.isEmpty())
        return result;
    const ClipMode mode = doc.General.clipMode;
    const QString sideFile = ClipSideFile(doc.CurrentFile, mode);
    result.clipSideFile = sideFile.toLower();
    if (!QFileInfo::exists(sideFile))
        return result;
    const Result<Picture> picture = readPictureFile(sideFile);
    if (!picture)
        return picture.error();
    ShowClipPicture(context, *picture);
    // Metafile mode shows the side file as it is, with no tilt and no stamp number.
    if (mode == ClipMode::WMF)
        return result;

    // This copy keeps the bitmap from before the tilt, so the number's recording holds the
    // untilted picture.
    const QImage fitted = context.preview.bitmap;
    // The random source is reseeded from the clock before TiltAngle draws from it.
    context.random.reseedFromClock(context.clock);
    TiltClipStamp(context, TiltAngle(doc.ClipStamp.common.BmpAngle, doc.General.RndAngle, context.random));
    if (doc.General.DateoutMode) {
        // The number goes on the bitmap as it is shown, and on the recording of the
        // fitted picture.
        MetafileRecorder recorder = recordingOf(fitted);
        BitmapCanvas bitmap(context.preview.bitmap);
        // The number is placed against the preview place's size, which after a tilt is the size of
        // the turned bitmap.
        DrawStampNumber(bitmap, recorder, doc.ClipStamp.common.Dateout, context.clock.now(),
                        context.preview.place.size());
        context.metafile = recorder.finish();
    }
    return result;
}

} // namespace orvane
