// Draws the program's SVG icon into a PNG of one size, at build time, so that the window
// takes its icon from small pictures instead of drawing the SVG at every start:
//   orvane_icon_png SVG SIZE OUTPUT.png
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: orvane_icon_png SVG SIZE OUTPUT.png\n");
        return 2;
    }
    QSvgRenderer drawing(QString::fromLocal8Bit(argv[1]));
    const int side = std::atoi(argv[2]);
    if (!drawing.isValid() || side <= 0) {
        std::fprintf(stderr, "orvane_icon_png: cannot draw %s at size %s\n", argv[1], argv[2]);
        return 1;
    }
    QImage picture(side, side, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    drawing.render(&painter);
    painter.end();
    if (!picture.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
        std::fprintf(stderr, "orvane_icon_png: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
