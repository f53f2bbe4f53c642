#include "shell/ClipTabForm.h"

#include "shell/FirstShow.h"
#include "shell/FormPlacement.h"

#include <QLabel>
#include <QTextEdit>
#include <QPushButton>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace orvane {

using form::caption;
using form::place;

void ClipTabForm::setupUi(QWidget *page)
{
    caption<QLabel>(page, "Label16", 8, 12, QStringLiteral("取込み画像のファイルネーム"));
    sideFileLabel = place<QLabel>(page, "Panel2", 8, 28, 225, 21);
    sideFileLabel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    sideFileLabel->setAlignment(Qt::AlignCenter);

    auto *instructions = place<QTextEdit>(page, "Memo4", 8, 52, 225, 181);
    instructions->setReadOnly(true);
    // The instructions are broken into lines by hand; a line never wraps.
    instructions->setLineWrapMode(QTextEdit::NoWrap);
    instructions->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette palette = instructions->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    instructions->setPalette(palette);
    // The text, in a face nothing else on the window uses, is laid out once the tab opens.
    whenFirstShown(instructions, [instructions] {
        instructions->setFont(QFont(QStringLiteral("ＭＳ 明朝"), 9));
        instructions->document()->setDocumentMargin(2);
        instructions->setPlainText(QStringList{
            QStringLiteral("他のアプリケーションを使って、好みの"),
            QStringLiteral("ビットマップ画像や線画図形などを作成"),
            QStringLiteral("し、それらを編集のコピーコマンド等で"),
            QStringLiteral("クリップボードにコピーして下さい。"),
            QString(),
            QStringLiteral("メタファイルモードでは、エクセルやパ"),
            QStringLiteral("ワーポイントで作成した線画やテキスト"),
            QStringLiteral("をまとめて選択してから、それらの画像"),
            QStringLiteral("をクリップボードへコピーすることで取"),
            QStringLiteral("り込み可能となります。"),
            QString(),
            QStringLiteral("取り込みたい画像等をクリップボードへ"),
            QStringLiteral("コピーし終えたら下の取り込みボタンを"),
            QStringLiteral("押して下さい。"),
        }.join(QLatin1Char('\n')));
        // Twelve-pixel lines, as the 9-point face takes on the design's screen, so that all
        // fourteen lines fit the box.
        QTextBlockFormat lines;
        lines.setLineHeight(12, QTextBlockFormat::FixedHeight);
        QTextCursor all(instructions->document());
        all.select(QTextCursor::Document);
        all.mergeBlockFormat(lines);
    });

    clearButton = place<QPushButton>(page, "Button31", 8, 236, 60, 25);
    clearButton->setText(QStringLiteral("クリア"));
    importButton = place<QPushButton>(page, "Button30", 72, 236, 161, 25);
    importButton->setText(QStringLiteral("ｸﾘｯﾌﾟﾎﾞｰﾄﾞからﾃﾞｰﾀ取込み"));
}

} // namespace orvane
