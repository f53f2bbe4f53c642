/*
 * Checks that encodePng reports a failing device and an empty picture as errors, and that the dots
 * per metre survive a write and a read through Qt.
 */
#include "platform/PngCodec.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace orvane {
namespace {

// A device that takes a few bytes and then refuses, as a full disk does.
class FullDevice : public QIODevice {
public:
    FullDevice() { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    // A write that would take the total past 100 bytes is refused whole: after 96 bytes, a 4-byte
    // write passes and an 8-byte one fails.
    qint64 writeData(const char *, qint64 length) override
    {
        if (m_taken + length > 100) {
            setErrorString(QStringLiteral("No space left on device"));
            return -1;
        }
        m_taken += length;
        return length;
    }

private:
    qint64 m_taken = 0;
};

TEST(PngCodec, FailuresComeBackAsErrors)
{
    QImage picture(64, 64, QImage::Format_RGB32);
    picture.fill(Qt::red);
    FullDevice full;
    const Status refused = encodePng(picture, full);
    ASSERT_FALSE(refused);
    EXPECT_TRUE(refused.error().message.contains(QStringLiteral("No space left on device"))) << qPrintable(refused.error().message);

    QBuffer file;
    file.open(QIODevice::WriteOnly);
    EXPECT_FALSE(encodePng(QImage(), file));
}

TEST(PngCodec, KeepsTheDotsPerMetre)
{
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::white);
    // The two axes get different values, so a swapped pair would fail.
    picture.setDotsPerMeterX(11811);
    picture.setDotsPerMeterY(5906);
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    ASSERT_TRUE(encodePng(picture, file));
    const QImage read = QImage::fromData(file.data(), "PNG");
    EXPECT_EQ(read.dotsPerMeterX(), 11811);
    EXPECT_EQ(read.dotsPerMeterY(), 5906);
}

} // namespace
} // namespace orvane
