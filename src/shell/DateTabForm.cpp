#include "shell/DateTabForm.h"

#include "document/StampDocument.h"
#include "shell/FormPlacement.h"
#include "shell/TabFormHelpers.h"
#include "shell/UpDown.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace orvane {

using namespace form;

void DateTabForm::setupUi(QWidget *page)
{
    Label1 = caption<QLabel>(page, "Label1", 12, 10, QStringLiteral("文字 ( Max 5 行 まで )"));
    Edit1 = place<QLineEdit>(page, "Edit1", 12, 24, 133, 21);
    Memo2 = place<QPlainTextEdit>(page, "Memo2", 12, 24, 133, 45);
    Memo2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Label2 = caption<QLabel>(page, "Label2", 148, 10, QStringLiteral("サイズ"));
    Edit4 = sizeBox(page, "Edit4", 148, 24, 41, 21, 2);
    Label18 = caption<QLabel>(page, "Label18", 189, 10, QStringLiteral("日付幅"));
    Button32 = resetButton(page, "Button32", 192, 25, QStringLiteral("日付欄の縦幅をリセットする"));
    UpDown1 = upDown(page, "UpDown1", 210, 24, -20, 30, QStringLiteral("日付欄の縦幅を微調整できます"));
    Button5 = button(page, "Button5", 148, 48, 81, QStringLiteral("フォント変更"));

    Edit2 = place<QLineEdit>(page, "Edit2", 12, 72, 81, 20);
    Edit2->setAttribute(Qt::WA_InputMethodEnabled, false);
    UpDown2 = upDown(page, "UpDown2", 93, 72, -400, 400, QStringLiteral("今日±１００日の範囲で変更できます"), 12, 20);
    Edit5 = sizeBox(page, "Edit5", 108, 72, 37, 21);
    Button6 = button(page, "Button6", 148, 72, 81, QStringLiteral("フォント変更"));

    Edit3 = place<QLineEdit>(page, "Edit3", 12, 96, 93, 21);
    Edit6 = sizeBox(page, "Edit6", 108, 96, 37, 21);
    Button7 = button(page, "Button7", 148, 96, 81, QStringLiteral("フォント変更"));
    Memo5 = place<QPlainTextEdit>(page, "Memo5", 12, 96, 133, 45);
    Memo5->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    Label15 = caption<QLabel>(page, "Label15", 16, 124, QStringLiteral("小文字"));
    Edit16 = place<QLineEdit>(page, "Edit16", 56, 120, 49, 21);
    Edit15 = sizeBox(page, "Edit15", 108, 120, 37, 21);
    Button28 = button(page, "Button28", 148, 120, 81, QStringLiteral("フォント変更"));

    Label21 = caption<QLabel>(page, "Label21", 16, 148, QStringLiteral("文字間の微調"));
    Button36 = resetButton(page, "Button36", 108, 144);
    UpDown5 = upDown(page, "UpDown5", 126, 143, -100, 100, QStringLiteral("文字間を微調整できます"));
    Label22 = caption<QLabel>(page, "Label22", 155, 148, QStringLiteral("行間"));
    Button37 = resetButton(page, "Button37", 192, 144, QStringLiteral("行間をリセットする"));
    UpDown6 = upDown(page, "UpDown6", 210, 143, -100, 100, QStringLiteral("行間を微調整できます"));

    CheckBox2 = caption<QCheckBox>(page, "CheckBox2", 16, 170, QStringLiteral("外枠線の角形化"));
    Label25 = caption<QLabel>(page, "Label25", 148, 172, QStringLiteral("角丸み"));
    Edit18 = sizeBox(page, "Edit18", 192, 168, 37, 20, 3);
    Label7 = caption<QLabel>(page, "Label7", 16, 196, QStringLiteral("ラインの太さ"));
    Edit10 = sizeBox(page, "Edit10", 108, 192, 37, 20, 2);
    Button3 = button(page, "Button3", 148, 192, 81, QStringLiteral("線色変更"));
    Button15 = button(page, "Button15", 12, 216, 65, QStringLiteral("赤インク"));
    Button16 = button(page, "Button16", 80, 216, 65, QStringLiteral("黒インク"));
    Button4 = button(page, "Button4", 148, 216, 81, QStringLiteral("背景色変更"));
    Button13 = button(page, "Button13", 12, 240, 133, QStringLiteral("特殊インク"));
    Button2 = button(page, "Button2", 148, 240, 81, QStringLiteral("再描画"));
}

void DateTabForm::showDocument(const StampDocument &doc)
{
    const DateStampSettings &d = doc.DateStamp;
    Memo2->setPlainText(d.Line01.chr.join(QLatin1Char('\n')));
    Edit1->setText(d.Line01.text());
    Edit4->setText(d.Line01.siz.text);
    UpDown1->setPosition(d.DateAdjst);
    Edit2->setText(d.Line02.text());
    UpDown2->setPosition(d.DayOffset);
    Edit5->setText(d.Line02.siz.text);
    Edit3->setText(d.Line03.text());
    Memo5->setPlainText(d.Line03mem.join(QLatin1Char('\n')));
    Edit6->setText(d.Line03.siz.text);
    Edit16->setText(d.Line04.text());
    Edit15->setText(d.Line04.siz.text);
    UpDown5->setPosition(d.common.Mojikan);
    UpDown6->setPosition(d.common.Gyoukan);
    const bool rectangle = d.shape == StampShape::Rectangle;
    CheckBox2->setChecked(rectangle);
    Edit18->setText(d.RectRound.text);
    Edit18->setEnabled(rectangle);
    Edit10->setText(d.LineWidth.text);
}

void DateTabForm::layOutLowerBand(bool multiLine)
{
    Memo5->setVisible(multiLine);
    Edit15->setVisible(!multiLine);
    Button28->setVisible(!multiLine);
    if (multiLine)
        Edit6->move(Edit4->x(), Edit15->y());
    else
        Edit6->move(Edit15->x(), Edit3->y());
}

} // namespace orvane
