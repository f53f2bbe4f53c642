/*
 * Checks BitmapCanvas pixel by pixel against the drawing rules the stamp relies on: how ellipse
 * boxes meet the picture edges, pen width on lines, hollow polygons and fills, and text turned by
 * escapement. A metafile recorded alongside the canvas is also replayed at twice its size. Each
 * canvas lives in an inner block so it is gone before the pixels are read.
 */
#include "render/BitmapCanvas.h"
#include "render/Metafile.h"
#include "render/MetafileRecorder.h"
#include "render/StampDrawing.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace orvane {
namespace {

bool inked(const QImage &image, int x, int y)
{
    // Counts a pixel as ink only if it is strongly red, so white paper and faint antialiased edges
    // don't count.
    return qRed(image.pixel(x, y)) > 200 && qGreen(image.pixel(x, y)) < 100;
}

QImage white(int size = 256)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    return image;
}

// The ellipse box's right and bottom lie just outside the outline: a frame of width w in
// (w div 2, w div 2)-(W + 1 - w div 2 - w mod 2, ...) fills the picture edge to edge.
TEST(BitmapCanvas, FrameBoxesTouchThePictureEdges)
{
    for (int w : {4, 5}) {
        QImage image = white();
        {
            BitmapCanvas canvas(image);
            canvas.setPen(w, kRed);
            // w = 4 gives a = 2 and e = 255; w = 5 gives a = 2 and e = 254.
            const int a = w / 2, e = 257 - w / 2 - w % 2;
            canvas.ellipse(a, a, e, e);
        }
        // Both outermost columns and rows are inked, as are the band's inner pixels, w - 1 and 256
        // - w.
        for (const QPoint p : {QPoint(0, 128), QPoint(255, 128), QPoint(128, 0), QPoint(128, 255),
                               QPoint(w - 1, 128), QPoint(256 - w, 128)})
            EXPECT_TRUE(inked(image, p.x(), p.y())) << w << " " << p.x() << "," << p.y();
        // Just past the band's inner side the paper is white again.
        EXPECT_FALSE(inked(image, w + 1, 128)) << w;
        EXPECT_FALSE(inked(image, 128, 128)) << "hollow";
    }
}

TEST(BitmapCanvas, LinesPolygonsAndFillsUseThePenAndColour)
{
    QImage image = white(100);
    {
        BitmapCanvas canvas(image);
        canvas.fillRect(QRect(0, 0, 10, 10), kRed);
        canvas.setPen(3, kRed);
        canvas.moveTo(20, 50);
        canvas.lineTo(80, 50);
        canvas.polygon({{20, 70}, {80, 70}, {50, 95}});
    }
    EXPECT_TRUE(inked(image, 0, 0));
    EXPECT_TRUE(inked(image, 9, 9));
    // fillRect covers 0 to 9, leaving the rectangle's right and bottom out.
    EXPECT_FALSE(inked(image, 10, 10));
    EXPECT_TRUE(inked(image, 50, 50));
    // A 3-pixel pen covers the rows directly above and below the line, but not two rows away.
    EXPECT_TRUE(inked(image, 50, 49) && inked(image, 50, 51));
    EXPECT_FALSE(inked(image, 50, 47));
    EXPECT_TRUE(inked(image, 50, 70));
    EXPECT_FALSE(inked(image, 50, 80)) << "hollow polygon";
}

TEST(BitmapCanvas, TextTurnsAboutItsTopLeftPoint)
{
    const auto inkBox = [](int escapement) {
        QImage image = white(300);
        {
            BitmapCanvas canvas(image);
            LogFont font;
            font.height = -40;
            // Escapement is in tenths of a degree.
            font.escapement = escapement;
            font.faceName = QStringLiteral("ＭＳ ゴシック");
            canvas.setFont(font);
            canvas.setTextColour(kRed);
            canvas.textOut(150, 150, QStringLiteral("一一一"));
        }
        QRect box;
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 300; ++x)
                if (inked(image, x, y))
                    box |= QRect(x, y, 1, 1);
        return box;
    };
    const QRect flat = inkBox(0);
    // Unturned, the text lies right of and below its reference point (150, 150).
    EXPECT_GE(flat.left(), 150);
    EXPECT_GE(flat.top(), 150);
    EXPECT_GT(flat.width(), 100);
    // A quarter turn counter-clockwise: the line runs upward from the reference point.
    const QRect up = inkBox(900);
    EXPECT_LE(up.bottom(), 190);
    EXPECT_LE(up.top(), 50);
    EXPECT_LT(up.width(), 40);
}

TEST(Metafile, ReplayStretchedMatchesTheBitmapDrawing)
{
    QImage direct = white(256);
    MetafileRecorder recorder(QSize(255, 255));
    {
        BitmapCanvas canvas(direct);
        // StampDrawing sends each call to both the recorder and the canvas, so the two hold the
        // same drawing.
        StampDrawing both(recorder, canvas);
        both.setPen(4, kRed);
        both.ellipse(2, 2, 255, 255);
        both.moveTo(8, 97);
        both.lineTo(248, 97);
    }
    const Metafile metafile = recorder.finish();
    EXPECT_EQ(metafile.size(), QSize(255, 255));
    // Pen, ellipse, move and line give one record each.
    EXPECT_EQ(metafile.records().size(), 4u);

    // Replayed at twice the nominal size, the frame reaches the edges of the target.
    QImage doubled = white(510);
    {
        QPainter painter(&doubled);
        metafile.play(painter, QRectF(0, 0, 510, 510));
    }
    // At twice the size the frame's ink reaches the left edge and the top, and the line recorded
    // at y 97 lands near 195.
    EXPECT_TRUE(inked(doubled, 1, 255));
    EXPECT_TRUE(inked(doubled, 255, 2));
    EXPECT_TRUE(inked(doubled, 255, 195));
    EXPECT_FALSE(inked(doubled, 255, 255));
    EXPECT_TRUE(inked(direct, 128, 97));
}

} // namespace
} // namespace orvane
