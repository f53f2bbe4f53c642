/*
 * Paints the four 16 by 16 file-action icons in code. drawn gives each drawing a transparent
 * pixmap with antialiasing off and wraps the result in a QIcon. The two helpers supply shared
 * shapes: the sheet for reset, and the disk for save and save-as. Reset adds two red lines to the
 * sheet, and save-as adds a red diagonal stroke to the disk.
 */
#include "shell/FileActionIcons.h"

#include <QPainter>
#include <QPainterPath>

#include <functional>

namespace orvane {
namespace {

constexpr int kSize = 16;
const QColor kOutline(40, 40, 40);
const QColor kPaper(255, 255, 255);
const QColor kFolder(230, 190, 80);
const QColor kDisk(60, 90, 170);

QIcon drawn(const std::function<void(QPainter &)> &draw)
{
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    // With antialiasing off, one-pixel lines stay sharp at this size.
    painter.setRenderHint(QPainter::Antialiasing, false);
    draw(painter);
    return QIcon(pixmap);
}

// A sheet of paper with a folded corner.
void drawSheet(QPainter &p, int left, int top)
{
    // The outline runs along the top to x+7, then diagonally to (x+10, y+3), which cuts the
    // corner; the two lines after it draw the fold. With left 3 and top 1, as in resetIcon, the
    // sheet covers x 3 to 13 and y 1 to 14.
    QPainterPath sheet;
    sheet.moveTo(left, top);
    sheet.lineTo(left + 7, top);
    sheet.lineTo(left + 10, top + 3);
    sheet.lineTo(left + 10, top + 13);
    sheet.lineTo(left, top + 13);
    sheet.closeSubpath();
    p.setPen(kOutline);
    p.setBrush(kPaper);
    p.drawPath(sheet);
    p.drawLine(left + 7, top, left + 7, top + 3);
    p.drawLine(left + 7, top + 3, left + 10, top + 3);
}

void drawDisk(QPainter &p)
{
    p.setPen(kOutline);
    p.setBrush(kDisk);
    // The disk body fills 1 to 14, with a white panel at its top edge and a grey panel near its
    // bottom.
    p.drawRect(1, 1, 13, 13);
    p.setBrush(kPaper);
    p.drawRect(4, 1, 7, 5);
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(4, 9, 7, 5);
}

} // namespace

QIcon resetIcon()
{
    return drawn([](QPainter &p) {
        drawSheet(p, 3, 1);
        p.setPen(QColor(200, 30, 30));
        p.drawLine(5, 6, 10, 6);
        p.drawLine(5, 9, 10, 9);
    });
}

QIcon openIcon()
{
    return drawn([](QPainter &p) {
        p.setPen(kOutline);
        // The folder's back is the folder colour darkened to 115%. The slanted front quadrilateral
        // is painted over it in the plain colour.
        p.setBrush(kFolder.darker(115));
        p.drawRect(1, 3, 12, 10);
        p.drawRect(1, 2, 5, 1);
        QPolygon front({QPoint(3, 6), QPoint(15, 6), QPoint(13, 13), QPoint(1, 13)});
        p.setBrush(kFolder);
        p.drawPolygon(front);
    });
}

QIcon saveIcon()
{
    return drawn(drawDisk);
}

QIcon saveAsIcon()
{
    return drawn([](QPainter &p) {
        drawDisk(p);
        p.setPen(QPen(QColor(200, 30, 30), 2));
        // A two-pixel red stroke from (9, 14) up to (15, 8) crosses the disk's lower right corner.
        p.drawLine(9, 14, 15, 8);
    });
}

} // namespace orvane
