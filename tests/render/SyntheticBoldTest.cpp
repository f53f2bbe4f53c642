// Bold text of faces without a bold style (the IPA faces), measured as ink: heavier than
// the regular text at every size, on the bitmap and on a recording replayed at output size.
#include "render/BitmapCanvas.h"
#include "render/Metafile.h"
#include "render/MetafileRecorder.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace orvane {
namespace {

const QString kText = QStringLiteral("永鑑印");

// The darkness of all pixels, in fully inked pixels.
double ink(const QImage &image)
{
    double sum = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            sum += (255 - qGray(image.pixel(x, y))) / 255.0;
    return sum;
}

LogFont font(const QString &face, int pixels, bool bold, bool underline = false)
{
    LogFont f;
    f.height = -pixels;
    f.weight = bold ? 700 : 400;
    f.underline = underline;
    f.faceName = face;
    return f;
}

QImage white(QSize size)
{
    QImage image(size, kBitmapFormat);
    image.fill(Qt::white);
    return image;
}

// The text drawn on the bitmap target at its character height.
double bitmapInk(const LogFont &f)
{
    const int pixels = -f.height;
    QImage image = white(QSize(4 * pixels, 2 * pixels));
    {
        BitmapCanvas canvas(image);
        canvas.setFont(f);
        canvas.setTextColour(kBlack);
        canvas.textOut(pixels / 4, pixels / 4, kText);
    }
    return ink(image);
}

// The text recorded at preview size and replayed scale times larger.
double replayedInk(const LogFont &f, int scale)
{
    const int pixels = -f.height;
    MetafileRecorder recorder(QSize(4 * pixels, 2 * pixels));
    recorder.setFont(f);
    recorder.setTextColour(kBlack);
    recorder.textOut(pixels / 4, pixels / 4, kText);
    const Metafile metafile = recorder.finish();
    QImage image = white(metafile.size() * scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    metafile.play(painter, QRectF(image.rect()));
    painter.end();
    return ink(image);
}

struct Face {
    const char16_t *name;
    const char *label;
};

class SyntheticBold : public ::testing::TestWithParam<Face> {};

TEST_P(SyntheticBold, BoldCarriesMoreInkAtEverySize)
{
    const QString face = QString::fromUtf16(GetParam().name);
    for (int pixels : {12, 30, 48, 63, 64, 84, 112, 200}) {
        const double ratio = bitmapInk(font(face, pixels, true)) / bitmapInk(font(face, pixels, false));
        EXPECT_GT(ratio, 1.4) << pixels << " px";
        EXPECT_LT(ratio, 2.5) << pixels << " px";
    }
    // 48 px replayed eight times larger: glyphs of 384 px.
    const double replayed = replayedInk(font(face, 48, true), 8) / replayedInk(font(face, 48, false), 8);
    EXPECT_GT(replayed, 1.4) << replayed;
}

INSTANTIATE_TEST_SUITE_P(IpaStandIns, SyntheticBold,
                         ::testing::Values(Face{u"ＭＳ 明朝", "Mincho"}, Face{u"ＭＳ Ｐゴシック", "PGothic"}),
                         [](const auto &info) { return std::string(info.param.label); });

TEST(SyntheticBoldDecorations, UnderlineIsDrawnUnderEmboldenedText)
{
    const QString face = QStringLiteral("ＭＳ 明朝");
    for (int pixels : {30, 112})
        EXPECT_GT(bitmapInk(font(face, pixels, true, true)), bitmapInk(font(face, pixels, true)) * 1.05) << pixels;
}

} // namespace
} // namespace orvane
