// Every drawn stamp written as EMF and as WMF and played back by the program's own player
// must look like the recording replayed directly.
#include "platform/Clock.h"
#include "platform/UniformRandom.h"
#include "render/Metafile.h"
#include "render/RenderPipeline.h"
#include "render/playback/MetafilePicture.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace orvane {
namespace {

// Renders one stamp kind in WMF clip mode into the preview metafile. The fixed clock makes the
// date text the same on every run.
Metafile recorded(StampKind kind, int tilt)
{
    StampDocument doc{QDate(2024, 4, 1)};
    doc.General.clipMode = ClipMode::WMF;
    doc.activeKind = kind;
    doc.common(kind).BmpAngle = tilt;
    const FixedClock clock(QDateTime(QDate(2024, 4, 1), QTime(9, 30)));
    UniformRandom random;
    RenderPipeline pipeline(doc, clock, random);
    // A failed render is reported, and the preview metafile is still returned and compared.
    EXPECT_TRUE(pipeline.RenderActiveStamp());
    return pipeline.previewMetafile();
}

QImage blank(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

// Replays the recording itself at its own size, which is the reference image.
QImage direct(const Metafile &metafile)
{
    QImage image = blank(metafile.size());
    QPainter painter(&image);
    metafile.play(painter, QRectF(QPointF(0, 0), QSizeF(metafile.size())));
    return image;
}

// Reads written file bytes back with the player. On failure the image stays blank, so the
// comparison fails instead of crashing.
QImage replayed(const QByteArray &file, QSize size)
{
    const Result<MetafilePicture> picture = MetafilePicture::read(file);
    EXPECT_TRUE(picture.ok()) << (picture.ok() ? "" : qPrintable(picture.error().message));
    QImage image = blank(size);
    if (picture) {
        QPainter painter(&image);
        picture->play(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    return image;
}

// The share of pixels whose colour differs by more than tolerance in some channel.
double differing(const QImage &a, const QImage &b, int tolerance)
{
    // Images of different size count as entirely different.
    if (a.size() != b.size())
        return 1.0;
    qint64 count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > tolerance || std::abs(qGreen(p) - qGreen(q)) > tolerance ||
                std::abs(qBlue(p) - qBlue(q)) > tolerance)
                ++count;
        }
    }
    return double(count) / (a.width() * a.height());
}

// Counts non-white pixels, to make sure the reference drawing is not empty.
qint64 ink(const QImage &image)
{
    qint64 count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) != qRgb(255, 255, 255);
    return count;
}

TEST(MetafileRoundTrip, EveryDrawnStampComesBackThroughEmfAndWmf)
{
    const struct { const char *name; StampKind kind; int tilt; } stamps[] = {
        {"date", StampKind::DateStamp, 0},
        {"date tilted", StampKind::DateStamp, 15},
        {"name", StampKind::NameStamp, 0},
        {"rect", StampKind::RectStamp, 0},
    };
    // Each stamp is checked through both writers.
    for (const auto &s : stamps) {
        const Metafile metafile = recorded(s.kind, s.tilt);
        const QImage expected = direct(metafile);
        // Without ink, an empty round trip would pass trivially.
        ASSERT_GT(ink(expected), 500) << s.name;
        const struct { const char *format; QByteArray file; } files[] = {
            {"EMF", metafile.toEmf()},
            {"WMF", metafile.toWmf()},
        };
        for (const auto &f : files) {
            const QImage actual = replayed(f.file, metafile.size());
            // A pixel counts only when a channel differs by more than 96, so antialiasing passes;
            // over 0.2% of such pixels fails.
            EXPECT_LT(differing(expected, actual, 96), 0.002) << s.name << " through " << f.format;
        }
    }
}

} // namespace
} // namespace orvane
