// The vertical ("@") face as a reader sees a column written downward: full-width
// characters upright, half-width letters lying with the line, and the vertical forms of
// the long vowel mark, brackets and the ideographic comma.
#include "render/BitmapCanvas.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

constexpr int kReferenceX = 140;
constexpr int kReferenceY = 40;

struct Drawn {
    QRect ink;
    QRect cell;   // the character's cell on the picture
};

// One character at (140, 40) in a 60-pixel face, written across or down.
Drawn draw(const QString &character, bool down)
{
    QImage image(200, 200, QImage::Format_ARGB32);
    image.fill(Qt::white);
    Drawn drawn;
    {
        BitmapCanvas canvas(image);
        LogFont font;
        font.height = -60;
        font.faceName = down ? u"@ＭＳ 明朝"_qs : u"ＭＳ 明朝"_qs;
        font.escapement = down ? -900 : 0;
        canvas.setFont(font);
        canvas.setTextColour(kBlack);
        canvas.textOut(kReferenceX, kReferenceY, character);
        const int advance = canvas.textWidth(character);
        const int cell = canvas.textHeight(character);
        drawn.cell = down ? QRect(kReferenceX - cell, kReferenceY, cell, advance)
                          : QRect(kReferenceX, kReferenceY, advance, cell);
    }
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                drawn.ink |= QRect(x, y, 1, 1);
    return drawn;
}

enum class Shape { Tall, Wide };

Shape shapeOf(const QRect &ink)
{
    return ink.height() > ink.width() ? Shape::Tall : Shape::Wide;
}

struct Case {
    const char16_t *character;
    Shape across;
    Shape down;
};

// The case's name in test listings: the character's code point.
void PrintTo(const Case &c, std::ostream *os)
{
    const QString hex = QString::number(static_cast<unsigned>(*c.character), 16).toUpper();
    *os << "U+" << hex.rightJustified(4, QLatin1Char('0')).toStdString();
}

class VerticalWritingTest : public ::testing::TestWithParam<Case> {};

TEST_P(VerticalWritingTest, ColumnsShowTheVerticalForms)
{
    const QString character = QString::fromUtf16(GetParam().character);
    const Drawn across = draw(character, false);
    const Drawn down = draw(character, true);
    ASSERT_FALSE(across.ink.isEmpty());
    ASSERT_FALSE(down.ink.isEmpty());
    EXPECT_EQ(shapeOf(across.ink), GetParam().across) << character.toStdString();
    EXPECT_EQ(shapeOf(down.ink), GetParam().down) << character.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Characters, VerticalWritingTest,
    ::testing::Values(Case{u"ー", Shape::Wide, Shape::Tall},   // the long vowel mark runs with the column
                      Case{u"（", Shape::Tall, Shape::Wide},   // parentheses open up and down
                      Case{u"「", Shape::Tall, Shape::Wide},   // corner brackets too
                      Case{u"目", Shape::Tall, Shape::Tall},   // full-width characters stand upright
                      Case{u"A", Shape::Tall, Shape::Wide}));  // half-width letters lie with the line

// The ideographic comma sits low at the left across, high at the right in a column.
TEST(VerticalWritingTest, IdeographicCommaMovesToTheUpperRight)
{
    const Drawn across = draw(u"、"_qs, false);
    EXPECT_LT(across.ink.center().x(), across.cell.center().x());
    EXPECT_GT(across.ink.center().y(), across.cell.center().y());
    const Drawn down = draw(u"、"_qs, true);
    EXPECT_GT(down.ink.center().x(), down.cell.center().x());
    EXPECT_LT(down.ink.center().y(), down.cell.center().y());
}

// A wider average width stretches the characters down the column, not across it: the
// character ratio of a vertical name widens its characters through the cell height only.
TEST(VerticalWritingTest, AverageWidthStretchesAlongTheColumn)
{
    QImage image(300, 300, QImage::Format_ARGB32);
    const auto inkAndAdvance = [&image](int width) {
        image.fill(Qt::white);
        int advance = 0;
        {
            BitmapCanvas canvas(image);
            LogFont font;
            font.height = -60;
            font.width = width;
            font.faceName = u"@ＭＳ 明朝"_qs;
            font.escapement = -900;
            canvas.setFont(font);
            canvas.setTextColour(kBlack);
            canvas.textOut(200, 20, u"口"_qs);
            advance = canvas.textWidth(u"口"_qs);
        }
        QRect ink;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 128)
                    ink |= QRect(x, y, 1, 1);
        return std::pair{ink, advance};
    };
    const auto [natural, naturalAdvance] = inkAndAdvance(0);
    const auto [stretched, stretchedAdvance] = inkAndAdvance(60);
    EXPECT_NEAR(stretchedAdvance, 2 * naturalAdvance, 2);
    EXPECT_NEAR(stretched.width(), natural.width(), 2);
    EXPECT_NEAR(stretched.height(), 2 * natural.height(), 4);
}

} // namespace
} // namespace orvane
