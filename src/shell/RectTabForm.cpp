#include "shell/RectTabForm.h"

#include "document/StampDocument.h"
#include "render/RenderPipeline.h"
#include "shell/FormPlacement.h"
#include "shell/TabFormHelpers.h"
#include "shell/UpDown.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

namespace orvane {

using namespace form;

void RectTabForm::setupUi(QWidget *page)
{
    Label10 = caption<QLabel>(page, "Label10", 12, 10, QStringLiteral("文字 ( Max 20 行 まで )"));
    Memo1 = place<QPlainTextEdit>(page, "Memo1", 12, 24, 133, 89);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Label12 = caption<QLabel>(page, "Label12", 148, 10, QStringLiteral("サイズ"));
    Edit13 = sizeBox(page, "Edit13", 148, 24, 41, 20, 3);
    Label13 = caption<QLabel>(page, "Label13", 192, 10, QStringLiteral("角丸み"));
    Edit14 = sizeBox(page, "Edit14", 192, 24, 37, 20, 3);
    Button22 = button(page, "Button22", 148, 48, 81, QStringLiteral("フォント変更"));
    RadioButton4 = caption<QRadioButton>(page, "RadioButton4", 152, 78, QStringLiteral("縦"));
    RadioButton3 = caption<QRadioButton>(page, "RadioButton3", 192, 78, QStringLiteral("横"));

    Label29 = caption<QLabel>(page, "Label29", 152, 102, QStringLiteral("枠ｼﾌﾄ"));
    UpDown10 = new UpDown(page, Qt::Horizontal);
    UpDown10->setObjectName(QStringLiteral("UpDown10"));
    UpDown10->setGeometry(188, 104, 20, 12);
    UpDown10->setRange(-50, 50);
    UpDown10->setToolTip(QStringLiteral("枠線の中心位置変更"));
    Button43 = place<QPushButton>(page, "Button43", 209, 96, 11, 21);
    Button43->setText(QStringLiteral("R"));
    Button43->setToolTip(QStringLiteral("枠線の中心位置リセット"));
    UpDown9 = upDown(page, "UpDown9", 220, 95, -50, 50, QStringLiteral("枠線の中心位置変更"), 12, 23);

    Label26 = caption<QLabel>(page, "Label26", 16, 124, QStringLiteral("角数"));
    Edit19 = sizeBox(page, "Edit19", 44, 120, 25, 20, 2);
    Label27 = caption<QLabel>(page, "Label27", 72, 124, QStringLiteral("開始角"));
    Edit20 = sizeBox(page, "Edit20", 112, 120, 33, 20, 3);
    Label28 = caption<QLabel>(page, "Label28", 152, 124, QStringLiteral("直径"));
    Edit21 = sizeBox(page, "Edit21", 184, 120, 33, 20, 3);
    UpDown11 = upDown(page, "UpDown11", 217, 120, 0, 500, QString(), 12, 20);

    Label14 = caption<QLabel>(page, "Label14", 16, 148, QStringLiteral("四角縦横比率"));
    Button26 = button(page, "Button26", 108, 144, 37, QStringLiteral("１：１"));
    Button26->setToolTip(QStringLiteral("枠線の縦横比をリセットする"));
    TrackBar3 = trackBar(page, "TrackBar3", 144, 144, 1, 199, 20);

    Label23 = caption<QLabel>(page, "Label23", 16, 172, QStringLiteral("文字間の微調"));
    Button38 = resetButton(page, "Button38", 108, 168);
    UpDown7 = upDown(page, "UpDown7", 126, 167, -100, 100, QStringLiteral("文字間を微調整できます"));
    Label24 = caption<QLabel>(page, "Label24", 156, 172, QStringLiteral("行間"));
    Button39 = resetButton(page, "Button39", 192, 168);
    UpDown8 = upDown(page, "UpDown8", 210, 167, -100, 100, QStringLiteral("行間を微調整できます"));

    Label11 = caption<QLabel>(page, "Label11", 16, 196, QStringLiteral("ラインの太さ"));
    Edit12 = sizeBox(page, "Edit12", 108, 192, 37, 20, 2);
    Button21 = button(page, "Button21", 148, 192, 81, QStringLiteral("線色変更"));
    Button23 = button(page, "Button23", 148, 216, 81, QStringLiteral("背景色変更"));
    Button24 = button(page, "Button24", 12, 216, 65, QStringLiteral("赤インク"));
    Button25 = button(page, "Button25", 80, 216, 65, QStringLiteral("黒インク"));
    Button27 = button(page, "Button27", 12, 240, 133, QStringLiteral("特殊インク"));
    Button20 = button(page, "Button20", 148, 240, 81, QStringLiteral("再描画"));
}

void RectTabForm::showDocument(const StampDocument &doc)
{
    const RectStampSettings &r = doc.RectStamp;
    Memo1->setPlainText(r.Memo01.chr.join(QLatin1Char('\n')));
    Edit13->setText(r.Memo01.siz.text);
    Edit14->setText(r.RectRound.text);
    const bool vertical = r.StampType == WritingDirection::Vertical;
    RadioButton4->setChecked(vertical);
    RadioButton3->setChecked(!vertical);
    UpDown10->setPosition(r.WakuShiftX);
    UpDown9->setPosition(r.WakuShiftY);
    Edit19->setText(r.Polygon.text);
    Edit20->setText(r.PolyStart.text);
    Edit21->setText(r.PolyDiameter.text);
    UpDown11->setPosition(r.PolyDiameter.accepted);
    TrackBar3->setValue(r.RectRatio);
    UpDown7->setPosition(r.common.Mojikan);
    UpDown8->setPosition(r.common.Gyoukan);
    Edit12->setText(r.LineWidth.text);
}

void RectTabForm::enableShapeControls(const RectTabControls &controls)
{
    Edit14->setEnabled(controls.roundingEnabled);
    for (QWidget *polygonControl : {static_cast<QWidget *>(Edit21), static_cast<QWidget *>(UpDown9),
                                    static_cast<QWidget *>(UpDown10), static_cast<QWidget *>(UpDown11),
                                    static_cast<QWidget *>(Button43)})
        polygonControl->setEnabled(!controls.roundingEnabled);
}

} // namespace orvane
