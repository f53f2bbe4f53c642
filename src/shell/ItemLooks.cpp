#include "shell/ItemLooks.h"

#include "document/StampDocument.h"
#include "shell/OrvaneMainForm.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include <initializer_list>

namespace orvane {
namespace {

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
        QFont font = control->font();
        if (!item.fnt.isEmpty())
            font.setFamily(item.fnt);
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
    showIn(d.Line01, {f.date.Edit1, f.date.Memo2});
    showIn(d.Line01.col, {f.date.Edit4});
    showIn(d.Line02, {f.date.Edit2});
    showIn(d.Line02.col, {f.date.Edit5});
    showIn(d.Line03, {f.date.Edit3, f.date.Memo5});
    showIn(d.Line03.col, {f.date.Edit6});
    showIn(d.Line04, {f.date.Edit16});
    showIn(d.Line04.col, {f.date.Edit15});
    showIn(d.common.StampColr, {f.date.Edit10, f.date.Edit18});
    showOn(d.common.BackColor, {f.date.Edit1, f.date.Memo2, f.date.Edit2, f.date.Edit3, f.date.Memo5, f.date.Edit16});
    const NameStampSettings &n = doc.NameStamp;
    showIn(n.Line01, {f.name.Edit7, f.name.Memo3});
    showIn(n.Line01.col, {f.name.Edit8});
    showIn(n.common.StampColr, {f.name.Edit9, f.name.Edit17});
    showOn(n.common.BackColor, {f.name.Edit7, f.name.Memo3});
    const RectStampSettings &r = doc.RectStamp;
    showIn(r.Memo01, {f.rect.Memo1});
    showIn(r.Memo01.col, {f.rect.Edit13});
    showIn(r.common.StampColr, {f.rect.Edit12, f.rect.Edit14, f.rect.Edit19, f.rect.Edit20, f.rect.Edit21});
    showOn(r.common.BackColor, {f.rect.Memo1});
}

} // namespace orvane
