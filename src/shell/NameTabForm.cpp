#include "shell/NameTabForm.h"

#include "document/StampDocument.h"
#include "shell/FormPlacement.h"
#include "shell/TabFormHelpers.h"
#include "shell/UpDown.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

namespace orvane {

using namespace form;

void NameTabForm::setupUi(QWidget *page)
{
    Label3 = caption<QLabel>(page, "Label3", 12, 10, QStringLiteral("文字 ( Max 5 行 まで )"));
    Edit7 = place<QLineEdit>(page, "Edit7", 12, 24, 133, 21);
    Memo3 = place<QPlainTextEdit>(page, "Memo3", 12, 24, 133, 69);
    Memo3->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Label4 = caption<QLabel>(page, "Label4", 148, 10, QStringLiteral("サイズ"));
    Edit8 = sizeBox(page, "Edit8", 148, 24, 41, 20, 3);
    Button9 = button(page, "Button9", 148, 48, 81, QStringLiteral("フォント変更"));
    RadioButton1 = caption<QRadioButton>(page, "RadioButton1", 152, 76, QStringLiteral("縦"));
    RadioButton2 = caption<QRadioButton>(page, "RadioButton2", 192, 76, QStringLiteral("横"));

    Label8 = caption<QLabel>(page, "Label8", 16, 100, QStringLiteral("文字横幅倍率"));
    Button19 = button(page, "Button19", 108, 96, 37, QStringLiteral("等倍"));
    TrackBar2 = trackBar(page, "TrackBar2", 144, 100, -10, 10, 2);
    Label5 = caption<QLabel>(page, "Label5", 16, 124, QStringLiteral("楕円縦横比率"));
    Button12 = button(page, "Button12", 108, 120, 37, QStringLiteral("１：１"));
    Button12->setToolTip(QStringLiteral("縦横比率をリセットできます"));
    TrackBar1 = trackBar(page, "TrackBar1", 144, 124, 1, 199, 20);

    Label19 = caption<QLabel>(page, "Label19", 16, 148, QStringLiteral("文字間の微調"));
    Button34 = resetButton(page, "Button34", 108, 144);
    UpDown3 = upDown(page, "UpDown3", 126, 143, -100, 100, QStringLiteral("文字間を微調整できます"));
    Label20 = caption<QLabel>(page, "Label20", 155, 148, QStringLiteral("行間"));
    Button35 = resetButton(page, "Button35", 192, 144, QStringLiteral("行間をリセットする"));
    UpDown4 = upDown(page, "UpDown4", 210, 143, -100, 100, QStringLiteral("行間を微調整できます"));

    CheckBox1 = caption<QCheckBox>(page, "CheckBox1", 16, 172, QStringLiteral("外枠線の角形化"));
    Label17 = caption<QLabel>(page, "Label17", 148, 172, QStringLiteral("角丸み"));
    Edit17 = sizeBox(page, "Edit17", 192, 168, 37, 20);
    Label6 = caption<QLabel>(page, "Label6", 16, 196, QStringLiteral("ラインの太さ"));
    Edit9 = sizeBox(page, "Edit9", 108, 192, 37, 20, 2);
    Button10 = button(page, "Button10", 148, 192, 81, QStringLiteral("線色変更"));
    Button11 = button(page, "Button11", 148, 216, 81, QStringLiteral("背景色変更"));
    Button17 = button(page, "Button17", 12, 216, 65, QStringLiteral("赤インク"));
    Button18 = button(page, "Button18", 80, 216, 65, QStringLiteral("黒インク"));
    Button14 = button(page, "Button14", 12, 240, 133, QStringLiteral("特殊インク"));
    Button8 = button(page, "Button8", 148, 240, 81, QStringLiteral("再描画"));
}

void NameTabForm::showDocument(const StampDocument &doc)
{
    const NameStampSettings &n = doc.NameStamp;
    Memo3->setPlainText(n.Line01.chr.join(QLatin1Char('\n')));
    Edit7->setText(n.Line01.text());
    Edit8->setText(n.Line01.siz.text);
    const bool vertical = n.StampType == WritingDirection::Vertical;
    RadioButton1->setChecked(vertical);
    RadioButton2->setChecked(!vertical);
    Label8->setText(vertical ? QStringLiteral("文字横幅倍率") : QStringLiteral("文字高さ倍率"));
    Label8->adjustSize();
    TrackBar2->setValue(n.CharRatio);
    const bool rectangle = n.shape == StampShape::Rectangle;
    Label5->setText(rectangle ? QStringLiteral("角線縦横比率") : QStringLiteral("楕円縦横比率"));
    Label5->adjustSize();
    TrackBar1->setValue(n.ElipRatio);
    UpDown3->setPosition(n.common.Mojikan);
    UpDown4->setPosition(n.common.Gyoukan);
    CheckBox1->setChecked(rectangle);
    Edit17->setText(n.RectRound.text);
    Edit17->setEnabled(rectangle);
    Edit9->setText(n.LineWidth.text);
}

} // namespace orvane
