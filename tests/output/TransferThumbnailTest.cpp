/*
 * Checks how a stamp is fitted into a square thumbnail. thumbnailRect works out a centred place
 * that keeps the shape's proportions, and TransferThumbnail draws either the recording or the
 * bitmap into that place.
 */
#include "output/TransferThumbnail.h"
#include "render/Metafile.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(TransferThumbnail, TheStampIsCentredInItsShape)
{
    const QSize picture(57, 57);
    // The longer side fills all 57 pixels and the shorter side becomes 23, leaving (57 − 23) / 2 =
    // 17 pixels before it.
    EXPECT_EQ(thumbnailRect(picture, QSize(256, 101)), QRect(0, 17, 57, 23));
    EXPECT_EQ(thumbnailRect(picture, QSize(101, 256)), QRect(17, 0, 23, 57));
    EXPECT_EQ(thumbnailRect(picture, QSize(256, 256)), QRect(0, 0, 57, 57));
    // A shape with zero width or height gives an empty rectangle.
    EXPECT_TRUE(thumbnailRect(picture, QSize(0, 0)).isEmpty());
    EXPECT_TRUE(thumbnailRect(picture, QSize(256, 0)).isEmpty());
}

TEST(TransferThumbnail, DrawsTheRecordingOrTheBitmapIntoThatPlace)
{
    // A wide red stamp: both pictures fill the band of the thumbnail's middle and nothing else.
    Metafile recording(QSize(256, 101));
    recording.append(record::FillRect{QRect(0, 0, 256, 101), 0x0000FF});
    QImage bitmap(257, 257, QImage::Format_RGB32);
    bitmap.fill(Qt::red);
    for (const bool fromBitmap : {false, true}) {
        const QImage thumbnail = TransferThumbnail(57, recording, bitmap, QSize(256, 101), fromBitmap);
        ASSERT_EQ(thumbnail.size(), QSize(57, 57));
        // Row 28 lies inside the band 17 to 39 and rows 10 and 46 lie outside it, and this must
        // hold for both sources.
        EXPECT_EQ(thumbnail.pixelColor(28, 28), QColor(Qt::red)) << fromBitmap;
        EXPECT_EQ(thumbnail.pixelColor(28, 10), QColor(Qt::white)) << fromBitmap;
        EXPECT_EQ(thumbnail.pixelColor(28, 46), QColor(Qt::white)) << fromBitmap;
    }
}

} // namespace
} // namespace orvane
