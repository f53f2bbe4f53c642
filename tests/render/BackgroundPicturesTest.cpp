/*
 * Tests BackgroundPictures, which returns a Result holding a decoded picture for a path and a
 * wanted size. A missing file gives a null picture, not an error. The same picture object is
 * returned again until the file's modification time changes. Damaged data is an error whose
 * message names the path.
 */
#include "render/BackgroundPictures.h"

#include "platform/JpegCodec.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace orvane {
namespace {

// Writes the file with a modification time of its own, as a later save would have.
void write(const QString &path, const QByteArray &bytes)
{
    // A shared time moves 10 seconds on with each write, so every rewrite carries a newer
    // modification time than the one before.
    static QDateTime time = QDateTime::currentDateTime();
    time = time.addSecs(10);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.flush();
    file.setFileTime(time, QFileDevice::FileModificationTime);
}

QByteArray jpeg(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    // Quality 90; value() assumes the encoder succeeds for a plain filled image.
    return encodeJpeg(image, 90).value();
}

TEST(BackgroundPictures, DecodedOnceAtTheScaleTheStampNeedsUntilTheFileChanges)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("背景.jpg"));
    BackgroundPictures backgrounds;

    const auto missing = backgrounds.picture(path, QSize(256, 256));
    ASSERT_TRUE(missing.ok());
    EXPECT_EQ(*missing, nullptr);

    write(path, jpeg(QSize(800, 600), Qt::red));
    const auto first = backgrounds.picture(path, QSize(256, 256));
    ASSERT_TRUE(first.ok());
    ASSERT_NE(*first, nullptr);
    // At 256x256 requested, the 800x600 file comes back halved to 400x300; a quarter, 200x150,
    // would be smaller than asked for.
    EXPECT_EQ((*first)->size(), QSize(400, 300));
    // The second request returns the very same object, so the file was not decoded again.
    EXPECT_EQ(*backgrounds.picture(path, QSize(256, 256)), *first);

    // Another picture under the same name is read again.
    write(path, jpeg(QSize(1024, 1024), Qt::blue));
    const auto second = backgrounds.picture(path, QSize(256, 256));
    ASSERT_TRUE(second.ok());
    // A 1024x1024 file at a quarter gives exactly 256x256, and its pixels are the new blue
    // picture, not the cached red one.
    EXPECT_EQ((*second)->size(), QSize(256, 256));
    EXPECT_GT(qBlue((*second)->bitmap()->pixel(10, 10)), 200);

    write(path, QByteArray("not a picture"));
    const auto damaged = backgrounds.picture(path, QSize(256, 256));
    ASSERT_FALSE(damaged.ok());
    EXPECT_TRUE(damaged.error().message.contains(path));

    QFile::remove(path);
    // Once the file is removed, the result is a null picture again rather than the old one or an
    // error.
    EXPECT_EQ(*backgrounds.picture(path, QSize(256, 256)), nullptr);
}

} // namespace
} // namespace orvane
