// The metafile player: its record tables, drawings made by LibreOffice and Inkscape, GDI's
// text and shape rules, damaged files, sizes, and the files it writes.
#include "EmfSample.h"

#include "platform/Cp932.h"
#include "render/Picture.h"
#include "render/playback/EmfFormat.h"
#include "render/playback/MetafilePicture.h"
#include "render/playback/WmfFormat.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QtEndian>
#include <QtMath>

#include <uwmf.h>

#include <functional>

#include <gtest/gtest.h>

namespace orvane {
namespace {

using test::EmfSample;

// Reads a picture from the fixtures directory. A failed open is reported as a test failure and
// yields an empty array rather than aborting.
QByteArray fixture(const char *name)
{
    QFile file(QStringLiteral(ORVANE_FIXTURES_DIR "/pictures/") + QString::fromLatin1(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

// Reads bytes that are expected to parse, and prints the reader's message when they do not.
MetafilePicture picture(const QByteArray &bytes)
{
    Result<MetafilePicture> read = MetafilePicture::read(bytes);
    EXPECT_TRUE(read.ok()) << (read.ok() ? "" : qPrintable(read.error().message));
    return std::move(read).value();
}

// Plays the metafile stretched to fill the given size on a white premultiplied image.
QImage rendered(const MetafilePicture &metafile, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    metafile.play(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

// Where pixels of one kind lie: how many, their box and centre, and the direction of
// their spread (degrees, counter-clockwise as seen).
struct Ink {
    // Number of pixels that matched the predicate.
    qint64 count = 0;
    QRect box;
    QPointF centre;
    // Degrees; positive means rising to the right as seen on screen.
    double angle = 0;
};

// Counts the matching pixels, unions their box and sums first and second moments, then derives the
// principal axis from the central moments. As a worked case, a horizontal stroke has cxy = 0 and
// cxx > cyy, so the angle is 0. A stroke rising to the right has y falling as x grows, so cxy < 0
// and atan2 is negative. The sign is flipped because image y grows downward.
Ink inkOf(const QImage &image, const std::function<bool(QRgb)> &kind, QRect area = QRect())
{
    // A default QRect is null and means the whole image.
    if (area.isNull())
        area = image.rect();
    Ink ink;
    double sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (!kind(image.pixel(x, y)))
                continue;
            ++ink.count;
            ink.box |= QRect(x, y, 1, 1);
            sx += x, sy += y, sxx += double(x) * x, syy += double(y) * y, sxy += double(x) * y;
        }
    }
    // Without matching pixels the centre and angle stay at their defaults, so callers must check
    // count first.
    if (ink.count == 0)
        return ink;
    const double n = double(ink.count);
    ink.centre = QPointF(sx / n, sy / n);
    const double cxx = sxx / n - ink.centre.x() * ink.centre.x(), cyy = syy / n - ink.centre.y() * ink.centre.y();
    const double cxy = sxy / n - ink.centre.x() * ink.centre.y();
    // Half of atan2 of the moment terms gives the orientation of the major axis, in the range -90
    // to 90 degrees.
    ink.angle = -qRadiansToDegrees(0.5 * std::atan2(2 * cxy, cxx - cyy));
    return ink;
}

// The colour predicates leave wide margins so antialiased edges and blended pixels count as
// neither colour.
bool red(QRgb p) { return qRed(p) > 150 && qGreen(p) < 90 && qBlue(p) < 90; }
bool blue(QRgb p) { return qBlue(p) > 150 && qRed(p) < 90 && qGreen(p) < 90; }
bool yellow(QRgb p) { return qRed(p) > 200 && qGreen(p) > 200 && qBlue(p) < 90; }
bool dark(QRgb p) { return qGray(p) < 128; }

// Returns the share of pixels whose grey levels differ by more than 96. Both images must be the
// same size, since only a's dimensions drive the loop.
double differing(const QImage &a, const QImage &b)
{
    qint64 count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 96;
    return double(count) / (a.width() * a.height());
}

TEST(MetafileRecords, EveryTypeIsDrawnOrSkippedForAReason)
{
    // Walks every enhanced record type known to the uwmf library, so a type added there without a
    // rule fails here.
    for (quint32 type = U_EMR_MIN; type <= U_EMR_MAX; ++type) {
        const emf::RecordRule *rule = emf::recordRule(type);
        ASSERT_NE(rule, nullptr) << type;
        EXPECT_EQ(QStringLiteral("U_EMR_") + QString::fromLatin1(rule->name), QString::fromLatin1(U_emr_names(type)));
        // Exactly one of draw or why must be set: a record is either drawn, or skipped with a
        // stated reason.
        EXPECT_NE(rule->draw == nullptr, rule->why == nullptr) << rule->name;
    }
    // uwmf fills unused WMF slots with names like U_WMR_3F; those slots have no real record to
    // cover.
    const QRegularExpression placeholder(QStringLiteral("^U_WMR_[0-9A-F]{2}$"));
    for (int index = U_WMR_MIN; index <= U_WMR_MAX; ++index) {
        const QString name = QString::fromLatin1(U_wmr_names(index));
        if (placeholder.match(name).hasMatch())
            continue;
        // The WMF table is indexed by position, so the record's function value is looked up
        // through U_wmr_values.
        const wmf::RecordRule *rule = wmf::recordRule(static_cast<quint16>(U_wmr_values(index)));
        ASSERT_NE(rule, nullptr) << qPrintable(name);
        EXPECT_EQ(QStringLiteral("U_WMR_") + QString::fromLatin1(rule->name), name);
        EXPECT_NE(rule->draw == nullptr, rule->why == nullptr) << rule->name;
    }
}

// Drawings of drawing.svg as LibreOffice and Inkscape write them: a rounded red frame, red
// Japanese text turned 30 degrees, blue text and a blue and yellow checked bitmap.
TEST(MetafileFixtures, LibreOfficeAndInkscapeDrawingsPlayAsDrawn)
{
    const struct { const char *file; QSize size; } cases[] = {
        {"libreoffice.emf", {226, 106}},
        {"libreoffice.wmf", {226, 106}},
        {"inkscape.emf", {242, 121}},
        {"inkscape.wmf", {240, 120}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        const MetafilePicture metafile = picture(fixture(c.file));
        EXPECT_EQ(metafile.size(), c.size);
        // Rendering at twice the natural size leaves enough pixels for the counts and angle checks
        // below.
        const QImage image = rendered(metafile, metafile.size() * 2);
        // Trims a tenth of the width and an eighth of the height from every side, which keeps the
        // frame outside the areas searched for text.
        const QRect inside = image.rect().adjusted(image.width() / 10, image.height() / 8, -image.width() / 10,
                                                   -image.height() / 8);

        // The turned text: a red line of ink rising by 30 degrees in the left part.
        const Ink turned = inkOf(image, red, QRect(inside.topLeft(), QSize(inside.width() / 2, inside.height())));
        EXPECT_GT(turned.count, 800);
        // Four degrees of slack absorb glyph shapes skewing the principal axis.
        EXPECT_NEAR(turned.angle, 30, 4);
        EXPECT_GT(turned.box.width(), turned.box.height());

        // The level text: blue ink below the middle, wider than tall.
        const Ink level = inkOf(image, blue, QRect(inside.left(), image.height() / 2, inside.width(), inside.height() / 2));
        EXPECT_GT(level.count, 200);
        EXPECT_NEAR(level.angle, 0, 8);

        // The bitmap: a square of four by four cells, blue and yellow in turn.
        const Ink checker = inkOf(image, yellow);
        ASSERT_GT(checker.count, 100);
        const QRect cells = checker.box;
        // The yellow box spans the whole checker, so it must be square within three pixels.
        EXPECT_NEAR(cells.width(), cells.height(), 3);
        for (int row = 0; row < 4; ++row) {
            for (int col = 0; col < 4; ++col) {
                // Samples the centre of each quarter cell, at (2·col+1)/8 of the box; col = 0
                // gives 1/8 and col = 3 gives 7/8.
                const QPoint at(cells.left() + cells.width() * (2 * col + 1) / 8,
                                cells.top() + cells.height() * (2 * row + 1) / 8);
                // Yellow is expected where row + col is even, so the top-left cell is yellow.
                EXPECT_EQ(yellow(image.pixel(at)), (row + col) % 2 == 0) << row << "," << col;
            }
        }

        // The frame: red along its bottom and right edges, not in the corner where it turns.
        const Ink frame = inkOf(image, red);
        const QRect box = frame.box;
        // Thin strips five pixels inside the box edge find the straight runs of the frame.
        EXPECT_GT(inkOf(image, red, QRect(box.center().x(), box.bottom() - 5, 1, 6)).count, 0);
        EXPECT_GT(inkOf(image, red, QRect(box.right() - 5, box.center().y(), 6, 1)).count, 0);
        // The 4×4 square at the very corner lies outside the rounded turn, so it must hold no red.
        EXPECT_EQ(inkOf(image, red, QRect(box.bottomRight() - QPoint(3, 3), QSize(4, 4))).count, 0);
    }
}

TEST(MetafileText, HeightSignEscapementAlignmentAdvancesAndShiftJisBytes)
{
    // Each drawing starts with a transparent background mode, so only glyph ink is dark.
    const auto drawn = [](const std::function<void(EmfSample &)> &draw) {
        EmfSample emf(QSize(300, 200));
        emf.add(U_EMRSETBKMODE_set(U_TRANSPARENT));
        draw(emf);
        return rendered(picture(emf.bytes()), QSize(300, 200));
    };
    // A negative height is the character's height; a positive one the cell's, which in a
    // face with room above and below its em is taller than the character.
    const auto letter = [](int height) {
        return [height](EmfSample &e) {
            // Draws with a Latin face whose cell is taller than its em, so the two height signs
            // give visibly different sizes.
            e.font(height, 0, U_ANSI_CHARSET, QStringLiteral("DejaVu Sans")).text(20, 20, QStringLiteral("H"));
        };
    };
    const Ink character = inkOf(drawn(letter(-80)), dark);
    const Ink cell = inkOf(drawn(letter(80)), dark);
    // The character height must be at least 10% larger than the cell height at the same number.
    EXPECT_GT(character.box.height(), cell.box.height() * 1.1);

    // Escapement 900 turns the text a quarter counter-clockwise about its reference point:
    // the line runs upward from it.
    const Ink up = inkOf(drawn([](EmfSample &e) { e.font(-40, 900).text(100, 180, QStringLiteral("日付印"), {40, 40, 40}); }),
                         dark);
    // Text drawn upward forms a column more than twice as tall as wide.
    EXPECT_GT(up.box.height(), 2 * up.box.width());
    // One pixel of slack around the reference point allows for antialiasing.
    EXPECT_LE(up.box.bottom(), 181);
    EXPECT_GE(up.box.left(), 99);
    EXPECT_NEAR(std::abs(up.angle), 90, 5);

    // Centre and baseline alignment: the ink sits centred on x and above y.
    const Ink centred = inkOf(drawn([](EmfSample &e) {
                                  // With baseline alignment the glyphs sit above y = 100;
                                  // descending ink would reach below it, hence the bound of 102.
                                  e.add(U_EMRSETTEXTALIGN_set(U_TA_CENTER | U_TA_BASELINE));
                                  e.font(-40).text(150, 100, QStringLiteral("日付印"), {40, 40, 40});
                              }),
                              dark);
    EXPECT_NEAR(centred.centre.x(), 150, 3);
    EXPECT_LE(centred.box.bottom(), 102);
    EXPECT_GT(centred.box.bottom(), 90);

    // Advances place every character.
    const Ink spaced = inkOf(drawn([](EmfSample &e) { e.font(-30).text(10, 10, QStringLiteral("日日"), {150, 30}); }),
                             dark);
    EXPECT_GT(spaced.box.width(), 160);

    // 8-bit text is read in the font's character set: Shift-JIS bytes draw the characters.
    const QImage wide = drawn([](EmfSample &e) { e.font(-40).text(20, 60, QStringLiteral("日付印"), {40, 40, 40}); });
    const QImage bytes = drawn([](EmfSample &e) {
        // cp932 gives two bytes for each of these characters. The advances are given per byte, 40
        // on the lead byte and 0 on the trail byte, matching the wide-text drawing.
        e.font(-40).bytesText(20, 60, cp932::encode(QStringLiteral("日付印")), {40, 0, 40, 0, 40, 0});
    });
    EXPECT_GT(inkOf(wide, dark).count, 500);
    // The two drawings must be pixel-identical, so the bytes are decoded to the same characters
    // with the same placement.
    EXPECT_EQ(differing(wide, bytes), 0.0);
}

TEST(MetafileShapes, RoundRectangleCornerIsTheEllipsesFullSize)
{
    EmfSample emf(QSize(200, 100));
    // A null brush leaves the round rectangle unfilled, so only the outline is compared.
    emf.add(selectobject_set(U_NULL_BRUSH, emf.handles()));
    // GDI takes the corner as the full ellipse size, 80 by 40, while Qt takes radii, so the
    // expected drawing uses 40 and 20.
    emf.add(U_EMRROUNDRECT_set(rectl_set(point32_set(10, 10), point32_set(191, 91)), sizel_set(80, 40)));
    const QImage played = rendered(picture(emf.bytes()), QSize(200, 100));
    QImage expected(200, 100, QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::white);
    QPainter painter(&expected);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    // GDI's box excludes its right and bottom edge, giving 180 by 80. A 1-pixel pen is centred on
    // pixels, hence the 0.5 offset.
    painter.drawRoundedRect(QRectF(10.5, 10.5, 180, 80), 40, 20);
    painter.end();
    EXPECT_GT(inkOf(played, dark).count, 400);
    // Allows 0.2% of pixels to differ, for antialiasing along the curves.
    EXPECT_LT(differing(played, expected), 0.002);
}

// A copy of an enhanced metafile with the record at index (0 is the header) changed.
QByteArray withRecord(QByteArray file, int index, const std::function<void(char *record, QByteArray &file)> &change)
{
    // Walks the records by reading each size field at offset 4 of its record, starting from the
    // header at offset 0.
    qsizetype at = 0;
    for (int i = 0; i < index; ++i)
        at += qFromLittleEndian<quint32>(file.constData() + at + 4);
    // The file is passed too, so a change can resize or rewrite more than the single record.
    change(file.data() + at, file);
    return file;
}

QByteArray emfWith(const std::function<void(EmfSample &)> &draw)
{
    // Starts from EmfSample's default frame, which the size test below reads as 200 by 100.
    EmfSample emf;
    draw(emf);
    return emf.bytes();
}

TEST(MetafileDamage, RefusedWithAReasonNeverDrawn)
{
    const QByteArray stamp = fixture("libreoffice.emf");
    const QByteArray wmf = fixture("libreoffice.wmf");
    // A single EMF+ comment with no GDI drawing records around it.
    const char emfPlusOnly[] = "EMF+\x01\x40\x00\x00\x1c\x00\x00\x00\x10\x00\x00\x00\x02\x10\xc0\xdb\x00\x00\x00\x00"
                               "\x60\x00\x00\x00\x60\x00\x00\x00";
    // Each case pairs damaged bytes with a fragment that the error message must contain.
    const struct { const char *what; QByteArray bytes; const char *reason; } cases[] = {
        {"cut in half", stamp.left(stamp.size() / 2), "壊れて"},
        {"without its end", stamp.left(stamp.size() - 20), "no end record"},
        {"no header first", stamp.mid(108), "どれでもありません"},
        {"a record of size 0", withRecord(stamp, 3, [](char *r, QByteArray &) { qToLittleEndian<quint32>(0, r + 4); }),
         "record size"},
        {"a size not in words", withRecord(stamp, 3, [](char *r, QByteArray &) { qToLittleEndian<quint32>(14, r + 4); }),
         "record size"},
        {"a polygon with more points than its record",
         emfWith([](EmfSample &e) {
             const U_POINTL p[3] = {point32_set(0, 0), point32_set(9, 0), point32_set(0, 9)};
             char *polygon = U_EMRPOLYGON_set(rectl_set(p[0], p[1]), 3, p);
             // Offset 24 follows the type, size and 16-byte bounds, and holds the point count;
             // 3000 points cannot fit in a record that stores three.
             qToLittleEndian<quint32>(3000, polygon + 24);
             e.add(polygon);
         }),
         "POLYGON"},
        {"an object outside the table", emfWith([](EmfSample &e) { e.add(U_EMRSELECTOBJECT_set(70000)); }), "表"},
        {"states saved 2000 deep",
         emfWith([](EmfSample &e) {
             // Nesting deeper than the player allows must be refused as a whole, not played in
             // part.
             for (int i = 0; i < 2000; ++i)
                 e.add(U_EMRSAVEDC_set());
         }),
         "深すぎ"},
        {"EMF+ without GDI records",
         emfWith([&](EmfSample &e) { e.add(U_EMRCOMMENT_set(sizeof emfPlusOnly - 1, emfPlusOnly)); }), "EMF+"},
        {"a bitmap said to be 20000 by 20000",
         emfWith([](EmfSample &e) {
             // A PNG in place of the bits, so the record's own size checks cannot see the size.
             QImage tiny(2, 2, QImage::Format_RGB32);
             tiny.fill(Qt::red);
             QByteArray png;
             QBuffer buffer(&png);
             buffer.open(QIODevice::WriteOnly);
             tiny.save(&buffer, "PNG");
             const auto bytes = static_cast<uint32_t>(png.size());
             PU_BITMAPINFO info =
                 bitmapinfo_set(bitmapinfoheader_set(20000, 20000, 1, 0, U_BI_PNG, bytes, 0, 0, 0, 0), nullptr);
             e.add(U_EMRSTRETCHDIBITS_set(rectl_set(point32_set(0, 0), point32_set(9, 9)), point32_set(0, 0),
                                          point32_set(10, 10), point32_set(0, 0), point32_set(2, 2), U_DIB_RGB_COLORS,
                                          U_SRCCOPY, info, bytes, png.data()));
             // bitmapinfo_set allocates with malloc, and U_EMRSTRETCHDIBITS_set has already copied
             // it into the record.
             std::free(info);
         }),
         "大きすぎ"},
        {"a placeable WMF cut short", wmf.left(wmf.size() - 40), "壊れて"},
        {"a WMF record of size 0",
         [&] {
             QByteArray w = wmf;
             // Offset 40 is the 22-byte placeable header plus the 18-byte WMF header, so this sets
             // the first record's size to zero.
             qToLittleEndian<quint32>(0, w.data() + 40);
             return w;
         }(),
         "record size"},
        {"a plain WMF without a window", wmf.mid(22, 18) + QByteArray::fromHex("030000000000"), "大きさ"},
    };
    for (const auto &c : cases) {
        const Result<Picture> read = readPicture(c.bytes, QStringLiteral("sample"));
        ASSERT_FALSE(read.ok()) << c.what;
        // Every refusal carries the same prefix with the name passed to readPicture.
        EXPECT_TRUE(read.error().message.startsWith(QStringLiteral("画像を読み込めません: sample (")))
            << c.what << ": " << qPrintable(read.error().message);
        EXPECT_TRUE(read.error().message.contains(QString::fromUtf8(c.reason)))
            << c.what << ": " << qPrintable(read.error().message);
    }
}

TEST(MetafileSize, FrameBoxOverUnitsOrWindowAt96Dpi)
{
    // LibreOffice writes 2540 units an inch, its window in hundredths of a millimetre.
    const QByteArray lo = fixture("libreoffice.wmf");
    // Offset 14 of the placeable header holds the units per inch.
    ASSERT_EQ(qFromLittleEndian<quint16>(lo.constData() + 14), 2540);
    QByteArray inch1270 = lo;
    // Halving the units per inch doubles the size at 96 dpi: 226 by 106 becomes 452 by 212.
    qToLittleEndian<quint16>(1270, inch1270.data() + 14);
    const struct { const char *what; QByteArray bytes; QSize size; } cases[] = {
        {"EMF frame", emfWith([](EmfSample &) {}), {200, 100}},
        {"placeable WMF", lo, {226, 106}},
        {"placeable WMF at half the units an inch", inch1270, {452, 212}},
        {"plain WMF: its window", lo.mid(22), {5986, 2811}},
    };
    for (const auto &c : cases) {
        const Result<MetafilePicture> read = MetafilePicture::read(c.bytes);
        ASSERT_TRUE(read.ok()) << c.what << ": " << qPrintable(read.error().message);
        EXPECT_EQ(read->size(), c.size) << c.what;
    }
}

TEST(MetafileWriters, PlaceableWmfCarriesKeyChecksumShiftJisAndThePhysicalSize)
{
    EmfSample emf(QSize(240, 120));
    emf.font(-40, 0, U_SHIFTJIS_CHARSET, QStringLiteral("ＭＳ Ｐ明朝")).text(10, 10, QStringLiteral("山田"));
    const MetafilePicture source = picture(emf.bytes());
    for (const QSize size : {QSize(240, 120), QSize(600, 300), QSize(10000, 5000)}) {
        const QByteArray wmf = source.toWmf(size);
        ASSERT_GT(wmf.size(), 40);
        // The placeable header opens with its fixed key.
        EXPECT_EQ(qFromLittleEndian<quint32>(wmf.constData()), 0x9AC6CDD7u);
        quint16 checksum = 0;
        // The checksum is the XOR of the header's first ten 16-bit words, and is stored in the
        // eleventh at offset 20.
        for (int i = 0; i < 10; ++i)
            checksum ^= qFromLittleEndian<quint16>(wmf.constData() + 2 * i);
        EXPECT_EQ(qFromLittleEndian<quint16>(wmf.constData() + 20), checksum);
        // The box over the units per inch is the size at 96 dpi.
        const qint16 right = qFromLittleEndian<qint16>(wmf.constData() + 10);
        const qint16 bottom = qFromLittleEndian<qint16>(wmf.constData() + 12);
        const quint16 inch = qFromLittleEndian<quint16>(wmf.constData() + 14);
        // Integer division must give the requested size back exactly, so the writer's box and
        // units must divide evenly.
        EXPECT_EQ(right * 96 / inch, size.width());
        EXPECT_EQ(bottom * 96 / inch, size.height());
        // The face name and the text are written as Shift-JIS bytes, so a player reading 8-bit
        // text finds them.
        EXPECT_TRUE(wmf.contains(cp932::encode(QStringLiteral("ＭＳ Ｐ明朝"))));
        EXPECT_TRUE(wmf.contains(cp932::encode(QStringLiteral("山田"))));
        const MetafilePicture back = picture(wmf);
        EXPECT_EQ(back.size(), size);
        // Reading the WMF back and drawing both versions at the source size must agree within
        // 0.2%.
        EXPECT_LT(differing(rendered(source, QSize(240, 120)), rendered(back, QSize(240, 120))), 0.002);
    }
}

TEST(MetafileWriters, ReframedEnhancedMetafileKeepsItsRecords)
{
    const QByteArray original = fixture("libreoffice.emf");
    const MetafilePicture source = picture(original);
    const QByteArray reframed = source.toEmf(source.size() * 3);
    // The EMF header's own size sits at offset 4. Only the header may change when the frame is
    // rescaled.
    const quint32 header = qFromLittleEndian<quint32>(original.constData() + 4);
    EXPECT_EQ(reframed.mid(header), original.mid(header));
    const MetafilePicture back = picture(reframed);
    EXPECT_EQ(back.size(), source.size() * 3);
    // At the new size both versions must draw identically.
    EXPECT_EQ(differing(rendered(source, back.size()), rendered(back, back.size())), 0.0);

    // An older picture is drawn again as enhanced records.
    const MetafilePicture older = picture(fixture("libreoffice.wmf"));
    const MetafilePicture converted = picture(older.toEmf());
    // toEmf on a WMF source yields an enhanced picture of the same size, with up to 1% of pixels
    // allowed to differ.
    EXPECT_EQ(converted.format(), MetafilePicture::Format::Emf);
    EXPECT_EQ(converted.size(), older.size());
    EXPECT_LT(differing(rendered(older, older.size()), rendered(converted, older.size())), 0.01);
}

} // namespace
} // namespace orvane
