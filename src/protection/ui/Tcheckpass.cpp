/*
 * Builds the password check for one of three modes on top of PasswordPromptDialog, which supplies
 * the prompt label, the password field and the button row. The constructor picks the caption and
 * first line by mode and adds a square image label. It then puts everything in a grid, with the
 * image spanning the three text rows and the buttons below.
 */
#include "protection/ui/Tcheckpass.h"

#include "protection/ui/PasswordEdit.h"

#include <QGridLayout>
#include <QLabel>
#include <QPixmap>

namespace orvane {
namespace {

struct ModeTexts {
    const char16_t *caption;
    const char16_t *label1;
};

// A Mode value outside the three enumerators reaches the fallback after the switch and gets empty
// texts.
ModeTexts textsFor(Tcheckpass::Mode mode)
{
    switch (mode) {
    case Tcheckpass::Mode::Transfer:
        return {u"押印パスワード入力", u"印影イメージをクリップボードへ転送します。"};
    case Tcheckpass::Mode::ReleaseTransferCheck:
        return {u"解除パスワード入力", u"印影転送時のパスワード入力を解除します。"};
    case Tcheckpass::Mode::ReleaseNameLock:
        return {u"解除パスワード入力", u"名前変更ロックを解除します。"};
    }
    return {u"", u""};
}

} // namespace

Tcheckpass::Tcheckpass(UserInteraction &ui, Mode mode, QString storedForm, QWidget *parent, const QImage &thumbnail)
    : PasswordPromptDialog(ui, std::move(storedForm), parent)
{
    const ModeTexts texts = textsFor(mode);
    setObjectName(QStringLiteral("checkpass"));
    setWindowTitle(QString::fromUtf16(texts.caption));
    auto *label1 = new QLabel(QString::fromUtf16(texts.label1), this);
    label1->setObjectName(QStringLiteral("Label1"));
    auto *image1 = new QLabel(this);
    image1->setObjectName(QStringLiteral("Image1"));
    image1->setFixedSize(kImageSize, kImageSize);
    image1->setScaledContents(true);
    // In other modes, or with a null thumbnail, the label stays blank but still takes its fixed
    // square.
    if (mode == Mode::Transfer && !thumbnail.isNull())
        image1->setPixmap(QPixmap::fromImage(thumbnail));

    auto *layout = new QGridLayout(this);
    layout->addWidget(image1, 0, 0, 3, 1, Qt::AlignTop);
    layout->addWidget(label1, 0, 1);
    layout->addWidget(promptLabel(), 1, 1);
    layout->addWidget(passwordField(), 2, 1);
    layout->addLayout(makeButtonRow(), 3, 0, 1, 2);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace orvane
