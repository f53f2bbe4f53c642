#include "render/Metafile.h"
#include "render/MetafileRecorder.h"

#include <uemf.h>
#include <uemf_endian.h>
#include <uemf_safe.h>

#include <QMap>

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
        if (!U_emf_record_sizeok(at, end, &size, &type, 1) || !U_emf_record_safe(at))
            ADD_FAILURE() << "unsafe record at " << (at - emf.constData());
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
    LogFont font = logFontFor(QStringLiteral("ＭＳ Ｐ明朝"), 36, FontStyle{.bold = true});
    font.escapement = 100;
    recorder.setFont(font);
    recorder.setTextColour(kRed);
    recorder.textOut(40, 43, QStringLiteral("部"));
    QImage picture(4, 2, QImage::Format_ARGB32);
    picture.fill(Qt::blue);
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
        EXPECT_EQ(header->nRecords, records.size());
        // Exactly 96 device pixels per inch.
        EXPECT_EQ(header->szlDevice.cx * 254, header->szlMillimeters.cx * 960);
    }
}

TEST(EmfWriter, FontsCarryEscapementAndTheJapaneseFaceName)
{
    for (const EmfRecord &r : checkedRecords(sample().toEmf())) {
        if (r.type == U_EMR_EXTCREATEFONTINDIRECTW) {
            const auto *font = reinterpret_cast<const U_EMREXTCREATEFONTINDIRECTW *>(r.bytes.constData());
            const U_LOGFONT &lf = font->elfw.elfLogFont;
            EXPECT_EQ(lf.lfHeight, -48);
            EXPECT_EQ(lf.lfEscapement, 100);
            EXPECT_EQ(lf.lfWeight, 700);
            EXPECT_EQ(lf.lfCharSet, 128);
            EXPECT_EQ(QString::fromUtf16(reinterpret_cast<const char16_t *>(lf.lfFaceName)),
                      QStringLiteral("ＭＳ Ｐ明朝"));
        }
        if (r.type == U_EMR_EXTTEXTOUTW) {
            const auto *text = reinterpret_cast<const U_EMREXTTEXTOUTW *>(r.bytes.constData());
            EXPECT_EQ(text->emrtext.ptlReference.x, 40);
            EXPECT_EQ(text->emrtext.ptlReference.y, 43);
            EXPECT_EQ(text->emrtext.nChars, 1u);
        }
    }
}

} // namespace
} // namespace orvane
