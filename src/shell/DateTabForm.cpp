/*
 * Builds the date stamp tab's controls at fixed places on its page, copies the document's
 * DateStampSettings into them, and switches the lower band between one line and a memo. setupUi
 * must run first, since showDocument and layOutLowerBand work only through the pointers it sets.
 * showDocument fills every box and memo whether or not it is visible, and leaves the lower band's
 * layout as it was, so that layout is set by a separate call to layOutLowerBand.
 */
#include "shell/DateTabForm.h"

#include "document/StampDocument.h"
#include "shell/FormPlacement.h"
#include "shell/UpDown.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace orvane {

using namespace form;

void DateTabForm::setupUi(QWidget *page)
{
    caption<QLabel>(page, "Label1", 12, 10, QStringLiteral("文字 ( Max 5 行 まで )"));
    upperEdit = place<QLineEdit>(page, "Edit1", 12, 24, 133, 21);
    // Memo2 starts at Edit1's origin (12, 24) and is taller. Because it is created after Edit1, it
    // stacks above Edit1 where the two overlap.
    upperMemo = place<QPlainTextEdit>(page, "Memo2", 12, 24, 133, 45);
    upperMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    caption<QLabel>(page, "Label2", 148, 10, QStringLiteral("サイズ"));
    upperSizeEdit = sizeBox(page, "Edit4", 148, 24, 41, 21, 2);
    caption<QLabel>(page, "Label18", 189, 10, QStringLiteral("日付幅"));
    dateHeightReset = resetButton(page, "Button32", 192, 25, QStringLiteral("日付欄の縦幅をリセットする"));
    // The spin's range is -20 to 30, and wiring::spin keeps DateAdjst within it. Button32 beside
    // it sets the same field back to 10.
    dateHeightSpin = upDown(page, "UpDown1", 210, 24, -20, 30, QStringLiteral("日付欄の縦幅を微調整できます"));
    upperFontButton = button(page, "Button5", 148, 48, 81, QStringLiteral("フォント変更"));

    dateEdit = place<QLineEdit>(page, "Edit2", 12, 72, 81, 20);
    // With input methods off, the date box takes plain key presses only.
    dateEdit->setAttribute(Qt::WA_InputMethodEnabled, false);
    // The spin's position is the day offset that the wiring adds to today's date, from -400 to
    // 400.
    dayOffsetSpin =
        upDown(page, "UpDown2", 93, 72, -400, 400, QStringLiteral("今日±１００日の範囲で変更できます"), 12, 20);
    dateSizeEdit = sizeBox(page, "Edit5", 108, 72, 37, 21);
    dateFontButton = button(page, "Button6", 148, 72, 81, QStringLiteral("フォント変更"));

    lowerEdit = place<QLineEdit>(page, "Edit3", 12, 96, 93, 21);
    lowerSizeEdit = sizeBox(page, "Edit6", 108, 96, 37, 21);
    lowerFontButton = button(page, "Button7", 148, 96, 81, QStringLiteral("フォント変更"));
    // Memo5 starts at Edit3's origin and is 45 high, so it reaches over the small-text row at y
    // 120. That row is created after it and would stack above it, which is why it is raised below.
    lowerMemo = place<QPlainTextEdit>(page, "Memo5", 12, 96, 133, 45);
    lowerMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    caption<QLabel>(page, "Label15", 16, 124, QStringLiteral("小文字"));
    smallTextEdit = place<QLineEdit>(page, "Edit16", 56, 120, 49, 21);
    smallSizeEdit = sizeBox(page, "Edit15", 108, 120, 37, 21);
    smallFontButton = button(page, "Button28", 148, 120, 81, QStringLiteral("フォント変更"));
    // Memo5, when shown, lies over the lower text and the small text's label and box.
    lowerMemo->raise();

    spacing = spacingRow(page, {"Label21", "Button36", "UpDown5", "Label22", "Button37", "UpDown6"}, 148, 155,
                         QStringLiteral("行間をリセットする"));

    rectangleCheck = caption<QCheckBox>(page, "CheckBox2", 16, 170, QStringLiteral("外枠線の角形化"));
    caption<QLabel>(page, "Label25", 148, 172, QStringLiteral("角丸み"));
    roundingEdit = sizeBox(page, "Edit18", 192, 168, 37, 20, 3);
    ink = inkFoot(page, {"Label7", "Edit10", "Button3", "Button15", "Button16", "Button4", "Button13", "Button2"});
}

void DateTabForm::showDocument(const StampDocument &doc)
{
    const DateStampSettings &d = doc.DateStamp;
    // The memo shows the line list joined by newlines, while Edit1 shows the same item's single
    // text. Both are filled either way.
    upperMemo->setPlainText(d.Line01.chr.join(QLatin1Char('\n')));
    upperEdit->setText(d.Line01.text());
    upperSizeEdit->setText(d.Line01.siz.text);
    dateHeightSpin->setPosition(d.DateAdjst);
    dateEdit->setText(d.Line02.text());
    dayOffsetSpin->setPosition(d.DayOffset);
    dateSizeEdit->setText(d.Line02.siz.text);
    lowerEdit->setText(d.Line03.text());
    lowerMemo->setPlainText(d.Line03mem.join(QLatin1Char('\n')));
    lowerSizeEdit->setText(d.Line03.siz.text);
    smallTextEdit->setText(d.Line04.text());
    smallSizeEdit->setText(d.Line04.siz.text);
    spacing.charSpacingSpin->setPosition(d.common.Mojikan);
    spacing.lineSpacingSpin->setPosition(d.common.Gyoukan);
    // The rounding box is enabled only for a rectangular frame, so here it follows the shape
    // stored in the document.
    const bool rectangle = d.shape == StampShape::Rectangle;
    rectangleCheck->setChecked(rectangle);
    roundingEdit->setText(d.RectRound.text);
    roundingEdit->setEnabled(rectangle);
    ink.lineWidthEdit->setText(d.LineWidth.text);
}

// Only the small row's size box and font button are hidden; its label and text box stay and lie
// under the raised memo. lowerSizeEdit moves to (148, 120) below the memo when multiLine is true,
// and back to (108, 96) beside Edit3 when it is false.
void DateTabForm::layOutLowerBand(bool multiLine)
{
    lowerMemo->setVisible(multiLine);
    smallSizeEdit->setVisible(!multiLine);
    smallFontButton->setVisible(!multiLine);
    if (multiLine)
        lowerSizeEdit->move(upperSizeEdit->x(), smallSizeEdit->y());
    else
        lowerSizeEdit->move(smallSizeEdit->x(), lowerEdit->y());
}

} // namespace orvane
