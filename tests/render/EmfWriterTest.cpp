/*
 * Checks the EMF that Metafile::toEmf writes, walking every record with libUEMF's size and safety
 * checks. The tests read the header, count record types and look into pen, font and text records.
 * They also compare a vertical column read back by MetafilePicture with the same column drawn on a
 * BitmapCanvas. sample records one of each kind of drawing call, so one file covers them all, and
 * the larger-frame tests show that the writer scales coordinates, pen widths and font heights
 * itself rather than writing a mapping.
 */
#include "render/BitmapCanvas.h"
#include "render/Metafile.h"
#include "render/MetafileRecorder.h"
#include "render/playback/MetafilePicture.h"

#include <uemf.h>
#include <uemf_endian.h>
#include <uemf_safe.h>

#include <QMap>
#include <QPainter>

#include <gtest/gtest.h>

namespace orvane {
namespace {

struct EmfRecord {
    uint32_t type;
    QByteArray bytes;
};

// Walks the file with libUEMF's own checks: every record's size and contents are sane,
// the header comes first and EOF last.
std::vector<EmfRecord> checkedRecords(const QByteArray &emf)
{
    std::vector<EmfRecord> records;
    const char *at = emf.constData();
    const char *end = at + emf.size();
    while (at < end) {
        uint32_t size = 0, type = 0;
        // A bad record is reported, but the walk goes on as long as its size can still be
        // followed.
        if (!U_emf_record_sizeok(at, end, &size, &type, 1) || !U_emf_record_safe(at))
            ADD_FAILURE() << "unsafe record at " << (at - emf.constData());
        // A zero size would loop forever and an overrun would read past the end, so the walk stops
        // there.
        if (size == 0 || at + size > end)
            break;
        records.push_back({type, QByteArray(at, size)});
        at += size;
    }
    return records;
}

Metafile sample()
{
    MetafileRecorder recorder(QSize(255, 255));
    recorder.setPen(4, kRed);
    recorder.ellipse(2, 2, 255, 255);
    recorder.roundRect(12, 12, 245, 245, 20, 20);
    recorder.polygon({{10, 10}, {50, 10}, {30, 40}});
    recorder.moveTo(8, 97);
    recorder.lineTo(248, 97);
    // 36 pt gives a height of -48 and bold a weight of 700, as the font test below expects.
    LogFont font = logFontFor(QStringLiteral("ＭＳ Ｐ明朝"), 36, FontStyle{.bold = true});
    font.escapement = 100;
    recorder.setFont(font);
    recorder.setTextColour(kRed);
    recorder.textOut(40, 43, QStringLiteral("部"));
    QImage picture(4, 2, QImage::Format_ARGB32);
    picture.fill(Qt::blue);
    // The picture is stretched over 256 by 256, past the nominal 255, and written as one
    // STRETCHDIBITS record.
    recorder.stretchImage(QRect(0, 0, 256, 256), picture);
    return recorder.finish();
}

TEST(EmfWriter, WritesRecordsThatPassLibUemfsChecks)
{
    const QByteArray emf = sample().toEmf();
    const std::vector<EmfRecord> records = checkedRecords(emf);
    ASSERT_GE(records.size(), 2u);
    EXPECT_EQ(records.front().type, static_cast<uint32_t>(U_EMR_HEADER));
    EXPECT_EQ(records.back().type, static_cast<uint32_t>(U_EMR_EOF));
    QMap<uint32_t, int> counts;
    for (const EmfRecord &r : records)
        ++counts[r.type];
    for (uint32_t type : {U_EMR_EXTCREATEPEN, U_EMR_SELECTOBJECT, U_EMR_ELLIPSE, U_EMR_ROUNDRECT, U_EMR_POLYGON,
                          U_EMR_MOVETOEX, U_EMR_LINETO, U_EMR_EXTCREATEFONTINDIRECTW, U_EMR_SETTEXTCOLOR,
                          U_EMR_EXTTEXTOUTW, U_EMR_STRETCHDIBITS, U_EMR_SETBKMODE})
        EXPECT_EQ(counts.value(type), type == U_EMR_SELECTOBJECT ? 3 : 1) << type;
}

// The frame is the picture's size at 96 dpi; the bounds are inclusive, so a picture of
// S pixels ends at S - 1.
TEST(EmfWriter, HeaderFrameIsTheNominalSizeAt96Dpi)
{
    // With no size given the frame is the nominal 255 pixels, 255 * 2540 / 96 = 6746 hundredths of
    // a millimetre; 2000 pixels give 52916.67, allowed to round to 52917.
    const struct { QSize frame; int right; int lastPixel; } cases[] = {{{}, 255 * 2540 / 96, 254},
                                                                       {{2000, 2000}, 52917, 1999}};
    for (const auto &c : cases) {
        const std::vector<EmfRecord> records = checkedRecords(sample().toEmf(c.frame));
        ASSERT_FALSE(records.empty());
        const auto *header = reinterpret_cast<const U_EMRHEADER *>(records.front().bytes.constData());
        EXPECT_EQ(header->rclFrame.left, 0);
        EXPECT_NEAR(header->rclFrame.right, c.right, 1);
        EXPECT_NEAR(header->rclFrame.bottom, c.right, 1);
        EXPECT_EQ(header->rclBounds.left, 0);
        EXPECT_EQ(header->rclBounds.right, c.lastPixel);
        EXPECT_EQ(header->rclBounds.bottom, c.lastPixel);
        // The header's record count matches what the walk found, header and EOF included.
        EXPECT_EQ(header->nRecords, records.size());
        // Exactly 96 device pixels per inch.
        EXPECT_EQ(header->szlDevice.cx * 254, header->szlMillimeters.cx * 960);
    }
}

// At another size the drawing is written in units of that size, so that no receiver
// rounds its points in the small units and stretches them: no window to viewport mapping,
// the frame ellipse, the pen and the font scaled from 255 to 2000.
TEST(EmfWriter, LargerFrameCarriesTheDrawingInItsOwnUnits)
{
    // The factor is 2000 / 255, about 7.84: the box (2, 2)-(255, 255) becomes (16, 16)-(2000,
    // 2000), the 4-pixel pen becomes 31, and the font height -48 becomes -376.
    const std::vector<EmfRecord> records = checkedRecords(sample().toEmf(QSize(2000, 2000)));
    ASSERT_FALSE(records.empty());
    QMap<uint32_t, int> counts;
    for (const EmfRecord &r : records) {
        ++counts[r.type];
        if (r.type == U_EMR_ELLIPSE) {
            const U_RECTL box = reinterpret_cast<const U_EMRELLIPSE *>(r.bytes.constData())->rclBox;
            EXPECT_EQ(QRect(QPoint(box.left, box.top), QPoint(box.right, box.bottom)),
                      QRect(QPoint(16, 16), QPoint(2000, 2000)));
        }
        if (r.type == U_EMR_EXTCREATEPEN) {
            EXPECT_EQ(reinterpret_cast<const U_EMREXTCREATEPEN *>(r.bytes.constData())->elp.elpWidth, 31u);
        }
        if (r.type == U_EMR_EXTCREATEFONTINDIRECTW) {
            EXPECT_EQ(reinterpret_cast<const U_EMREXTCREATEFONTINDIRECTW *>(r.bytes.constData())->elfw.elfLogFont.lfHeight,
                      -376);
        }
    }
    EXPECT_EQ(counts.value(U_EMR_ELLIPSE), 1);
    // None of the records that set up a mapping appears.
    for (uint32_t scaling : {U_EMR_SETMAPMODE, U_EMR_SETWINDOWEXTEX, U_EMR_SETVIEWPORTEXTEX})
        EXPECT_EQ(counts.value(scaling), 0) << scaling;
}

TEST(EmfWriter, FontsCarryEscapementAndTheJapaneseFaceName)
{
    for (const EmfRecord &r : checkedRecords(sample().toEmf())) {
        if (r.type == U_EMR_EXTCREATEFONTINDIRECTW) {
            const auto *font = reinterpret_cast<const U_EMREXTCREATEFONTINDIRECTW *>(r.bytes.constData());
            const U_LOGFONT &lf = font->elfw.elfLogFont;
            // -48 for 36 pt, 700 for bold and 128 for the Shift-JIS character set, with the face
            // name kept in UTF-16.
            EXPECT_EQ(lf.lfHeight, -48);
            EXPECT_EQ(lf.lfEscapement, 100);
            EXPECT_EQ(lf.lfWeight, 700);
            EXPECT_EQ(lf.lfCharSet, 128);
            EXPECT_EQ(QString::fromUtf16(reinterpret_cast<const char16_t *>(lf.lfFaceName)),
                      QStringLiteral("ＭＳ Ｐ明朝"));
        }
        if (r.type == U_EMR_EXTTEXTOUTW) {
            const auto *text = reinterpret_cast<const U_EMREXTTEXTOUTW *>(r.bytes.constData());
            // The text's reference point stays at the recorded (40, 43) in nominal units.
            EXPECT_EQ(text->emrtext.ptlReference.x, 40);
            EXPECT_EQ(text->emrtext.ptlReference.y, 43);
            EXPECT_EQ(text->emrtext.nChars, 1u);
        }
    }
}

// A column in the vertical face, turned a little further by a tilt.
struct Column {
    // -900 turns the font to run down the page, and the test adds a tilt on top.
    int escapement;
    QPoint at{200, 20};
    // Mixes characters kept upright, characters the column lays sideways and a half-width letter.
    QString text = QStringLiteral("山（ー、A");
    LogFont font() const
    {
        LogFont f = logFontFor(QStringLiteral("@ＭＳ 明朝"), 36, {});
        f.escapement = escapement;
        return f;
    }
};

struct WrittenText {
    QString text;
    QString face;
    int escapement;
    QPoint at;
};

std::vector<WrittenText> writtenTexts(const QByteArray &emf)
{
    // Text records don't name their font, so the face and escapement of the last font record seen
    // are attached to each text.
    std::vector<WrittenText> texts;
    QString face;
    int escapement = 0;
    for (const EmfRecord &r : checkedRecords(emf)) {
        if (r.type == U_EMR_EXTCREATEFONTINDIRECTW) {
            const U_LOGFONT &lf = reinterpret_cast<const U_EMREXTCREATEFONTINDIRECTW *>(r.bytes.constData())->elfw.elfLogFont;
            face = QString::fromUtf16(reinterpret_cast<const char16_t *>(lf.lfFaceName));
            escapement = lf.lfEscapement;
        }
        if (r.type == U_EMR_EXTTEXTOUTW) {
            const auto *out = reinterpret_cast<const U_EMREXTTEXTOUTW *>(r.bytes.constData());
            // The UTF-16 units start offString bytes into the record.
            const auto *units = reinterpret_cast<const char16_t *>(r.bytes.constData() + out->emrtext.offString);
            texts.push_back({QString::fromUtf16(units, out->emrtext.nChars), face, escapement,
                             QPoint(out->emrtext.ptlReference.x, out->emrtext.ptlReference.y)});
        }
    }
    return texts;
}

// Readers draw an "@" face sideways: a column is written in the plain face, one record per
// character, full-width characters upright, and what the column turns (brackets without a
// vertical form in the face, the long vowel mark, half-width letters) lying along it.
TEST(EmfWriter, VerticalTextIsWrittenUprightCharacterByCharacter)
{
    for (int tilt : {0, 120}) {
        // Tilt 0 is a plain vertical column, and 120 changes every escapement by 120 tenths of a
        // degree.
        const Column column{-900 + tilt};
        MetafileRecorder recorder(QSize(255, 255));
        recorder.setFont(column.font());
        recorder.textOut(column.at.x(), column.at.y(), column.text);
        const std::vector<WrittenText> texts = writtenTexts(recorder.finish().toEmf());
        const std::vector<std::pair<QString, int>> expected = {
            {QStringLiteral("山"), tilt}, {QStringLiteral("（"), -900 + tilt}, {QStringLiteral("ー"), -900 + tilt},
            {QStringLiteral("、"), tilt}, {QStringLiteral("A"), -900 + tilt}};
        ASSERT_EQ(texts.size(), expected.size()) << tilt;
        for (size_t i = 0; i < texts.size(); ++i) {
            EXPECT_EQ(texts[i].text, expected[i].first) << i;
            EXPECT_EQ(texts[i].escapement, expected[i].second) << i;
            EXPECT_EQ(texts[i].face, QStringLiteral("ＭＳ 明朝")) << i;
        }
        // At tilt 0 the first character's cell, 48 pixels for a 36 pt font, lies wholly left of
        // the reference point.
        if (tilt == 0) { // the first cell lies left of the column's reference point
            EXPECT_EQ(texts.front().at, column.at - QPoint(48, 0));
        }
    }
}

// The written column, drawn by a reader, covers what the bitmap draws.
TEST(EmfWriter, VerticalTextIsReadBackWhereTheBitmapDrawsIt)
{
    const auto inkOf = [](const QImage &image) {
        std::vector<bool> ink;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                ink.push_back(qGray(image.pixel(x, y)) < 160);
        return ink;
    };
    for (int tilt : {0, 120}) {
        const Column column{-900 + tilt};
        QImage drawn(256, 256, kBitmapFormat);
        drawn.fill(Qt::white);
        MetafileRecorder recorder(QSize(256, 256));
        {
            BitmapCanvas canvas(drawn);
            // The same calls go first to the canvas and then to the recorder.
            for (DrawTarget *target : {static_cast<DrawTarget *>(&canvas), static_cast<DrawTarget *>(&recorder)}) {
                target->setFont(column.font());
                target->setTextColour(kBlack);
                target->textOut(column.at.x(), column.at.y(), column.text);
            }
        }
        // The EMF is read back and played over the same 256 by 256 with antialiasing, the way a
        // reader would draw it.
        const Result<MetafilePicture> picture = MetafilePicture::read(recorder.finish().toEmf());
        ASSERT_TRUE(picture.ok());
        QImage read(256, 256, kBitmapFormat);
        read.fill(Qt::white);
        QPainter painter(&read);
        painter.setRenderHint(QPainter::Antialiasing);
        picture->play(painter, QRectF(0, 0, 256, 256));
        painter.end();
        const std::vector<bool> a = inkOf(drawn), b = inkOf(read);
        int both = 0, either = 0;
        for (size_t i = 0; i < a.size(); ++i) {
            both += a[i] && b[i];
            either += a[i] || b[i];
        }
        // At least 500 ink pixels show that text was drawn at all; then ink common to both must be
        // over 95 percent of the ink in either.
        ASSERT_GT(either, 500);
        EXPECT_GT(double(both) / either, 0.95) << tilt;
    }
}

} // namespace
} // namespace orvane
