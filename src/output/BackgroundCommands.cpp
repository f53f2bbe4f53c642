/*
 * Lets the user pick a picture file as the active stamp kind's background, or clear it. The open
 * dialog gets a filter of the offered picture types and a preview drawn by the program's own
 * picture reader. The chosen path is converted to native separators and must encode exactly in
 * Shift-JIS within 254 bytes before it is stored.
 */
#include "output/BackgroundCommands.h"

#include "document/StampDocument.h"
#include "platform/Cp932.h"
#include "platform/UserInteraction.h"
#include "render/Picture.h"

#include <QDir>

namespace orvane {
namespace {

// The longest value a settings-file key holds, in Shift-JIS bytes.
constexpr qsizetype kMaxStoredBytes = 254;

} // namespace

QString backgroundFilter()
{
    return QStringList{
        QStringLiteral("すべてのﾌｧｲﾙ (*.bmp;*.emf;*.wmf,*.jpg,*.jpeg) (*.bmp *.emf *.wmf *.jpg *.jpeg *.png)"),
        QStringLiteral("ﾋﾞｯﾄﾏｯﾌﾟ (*.bmp) (*.bmp)"),
        QStringLiteral("ｴﾝﾊﾝｽﾄﾒﾀﾌｧｲﾙ (*.emf) (*.emf)"),
        QStringLiteral("WIndowsﾒﾀﾌｧｲﾙ (*.wmf) (*.wmf)"),
        QStringLiteral("jpegﾌｧｲﾙ(*.jpg,*.jpeg) (*.jpg *.jpeg)"),
        QStringLiteral("PNGﾌｧｲﾙ (*.png) (*.png)"),
    }.join(QStringLiteral(";;"));
}

QImage picturePreview(const QString &path, QSize size)
{
    const Result<Picture> picture = readPictureFile(path, size);
    // A picture that cannot be read, or whose size is empty, gives a null image rather than a
    // zero-sized drawing.
    if (!picture || picture->size().isEmpty())
        return {};
    // The picture is scaled to fit size with its proportions kept and at least one pixel each way:
    // a 400 by 100 picture in a 200 by 200 preview is drawn 200 by 50.
    return picture->onWhite(picture->size().scaled(size, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
}

Result<bool> ChooseBackground(StampDocument &doc, UserInteraction &ui)
{
    FileDialogOptions dialogOptions;
    dialogOptions.title = QStringLiteral("背景画像ﾌｧｲﾙを開く");
    dialogOptions.filter = backgroundFilter();
    dialogOptions.initialDir = QDir::currentPath();
    dialogOptions.picturePreview = &picturePreview;
    const QString chosen = ui.chooseOpenFile(dialogOptions);
    // When no path is chosen the result is false, with no error and the document left as it was.
    if (chosen.isEmpty())
        return false;
    // The length limit is checked on the native form, because that is the text that gets stored.
    const QString path = QDir::toNativeSeparators(chosen);
    const std::optional<QByteArray> stored = cp932::encodeExact(path);
    if (!stored || stored->size() > kMaxStoredBytes) {
        return Error::information(QStringLiteral("このﾌｧｲﾙは背景画像にできません。\r\nﾌｧｲﾙ名を含むﾊﾟｽが Shift-JIS で表せない文字を含むか、\r\n254 ﾊﾞｲﾄを越えています。\r\n\r\n%1")
                                      .arg(path));
    }
    doc.common(doc.activeKind).BackGround = path;
    return true;
}

void ClearBackground(StampDocument &doc)
{
    doc.common(doc.activeKind).BackGround.clear();
}

} // namespace orvane
