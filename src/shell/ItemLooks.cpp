/*
 * Lets the tabs' controls preview each item's look. Text boxes and memos take the item's font
 * face, style and colour, size boxes take only the item's colour, and the text-entry controls lie
 * on the stamp's background colour. Each helper edits a copy of a control's palette or font and
 * sets it back, so the other roles and font properties stay as they were.
 */
#include "shell/ItemLooks.h"

#include "document/StampDocument.h"
#include "shell/OrvaneMainForm.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include <initializer_list>

namespace orvane {
namespace {

// Only the Text role changes, in every colour group, because setColor is called without a group.
void showIn(Colour colour, std::initializer_list<QWidget *> controls)
{
    for (QWidget *control : controls) {
        QPalette palette = control->palette();
        palette.setColor(QPalette::Text, toQColor(colour));
        control->setPalette(palette);
    }
}

// The face and style of the item at the control's own size, and its colour.
void showIn(const TextLineSpec &item, std::initializer_list<QWidget *> controls)
{
    for (QWidget *control : controls) {
        // The control's own font is the base, so its point size is kept. An empty face name keeps
        // the current family.
        QFont font = control->font();
        if (!item.fnt.isEmpty())
            font.setFamily(item.fnt);
        // All four style flags are set every time, so a style the item turns off is also cleared
        // on the control.
        font.setBold(item.stl.bold);
        font.setItalic(item.stl.italic);
        font.setUnderline(item.stl.underline);
        font.setStrikeOut(item.stl.strikeout);
        control->setFont(font);
    }
    showIn(item.col, controls);
}

// The tab's input boxes on the stamp's background colour.
void showOn(Colour background, std::initializer_list<QWidget *> controls)
{
    for (QWidget *control : controls) {
        QPalette palette = control->palette();
        palette.setColor(QPalette::Base, toQColor(background));
        control->setPalette(palette);
    }
}

} // namespace

void showItemLooks(const OrvaneMainForm &f, const StampDocument &doc)
{
    const DateStampSettings &d = doc.DateStamp;
    const DateTabForm &date = f.date;
    showIn(d.Line01, {date.upperEdit, date.upperMemo});
    showIn(d.Line01.col, {date.upperSizeEdit});
    showIn(d.Line02, {date.dateEdit});
    showIn(d.Line02.col, {date.dateSizeEdit});
    showIn(d.Line03, {date.lowerEdit, date.lowerMemo});
    showIn(d.Line03.col, {date.lowerSizeEdit});
    showIn(d.Line04, {date.smallTextEdit});
    showIn(d.Line04.col, {date.smallSizeEdit});
    // The line-width and rounding boxes show the tab's ink colour, StampColr, rather than an
    // item's colour.
    showIn(d.common.StampColr, {date.ink.lineWidthEdit, date.roundingEdit});
    // Only the text boxes and memos get the stamp's background. The size and number boxes keep
    // their own.
    showOn(d.common.BackColor, {date.upperEdit, date.upperMemo, date.dateEdit, date.lowerEdit, date.lowerMemo,
                                date.smallTextEdit});
    const NameStampSettings &n = doc.NameStamp;
    const NameTabForm &name = f.name;
    showIn(n.Line01, {name.nameEdit, name.nameMemo});
    showIn(n.Line01.col, {name.sizeEdit});
    showIn(n.common.StampColr, {name.ink.lineWidthEdit, name.roundingEdit});
    showOn(n.common.BackColor, {name.nameEdit, name.nameMemo});
    const RectStampSettings &r = doc.RectStamp;
    const RectTabForm &rect = f.rect;
    showIn(r.stampText, {rect.textMemo});
    showIn(r.stampText.col, {rect.sizeEdit});
    // On the rect tab, the corner, start-angle and diameter boxes take the ink colour as well.
    showIn(r.common.StampColr,
           {rect.ink.lineWidthEdit, rect.roundingEdit, rect.cornersEdit, rect.startAngleEdit, rect.diameterEdit});
    showOn(r.common.BackColor, {rect.textMemo});
}

} // namespace orvane
