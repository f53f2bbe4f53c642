/*
 * Tests OutputSizeFor, which scales a preview so its longer side takes the requested size and the
 * shorter side keeps the ratio. Also tests the output size box handlers, which normalise typed
 * text, store the value per stamp kind and clip mode, and mark the document dirty only when the
 * value really changes.
 */
#include "document/StampDocument.h"
#include "output/ClipboardTransfer.h"
#include "output/OutputSize.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(OutputSize, LongerSideTakesTheSizeTheOtherFollowsTheRatio)
{
    struct Case { QSize preview; int size; QSize expected; };
    // The shorter side is rounded, e.g. 101 × 600 / 256 = 236.7 becomes 237, and 127 × 2000 / 256
    // = 992.2 becomes 992.
    const Case cases[] = {
        {{256, 101}, 256, {256, 101}},
        {{256, 101}, 600, {600, 237}},
        {{101, 256}, 600, {237, 600}},
        {{256, 256}, 600, {600, 600}},
        {{256, 127}, 2000, {2000, 992}},
        {{256, 256}, 9999, {9999, 9999}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(OutputSizeFor(c.preview, c.size), c.expected) << c.preview.width() << "x" << c.preview.height();
}

TEST(OutputSizeBox, NormalisesStoresPerKindAndModeAndMarksOnlyRealChanges)
{
    StampDocument doc{QDate(2024, 1, 1)};
    doc.activeKind = StampKind::NameStamp;
    doc.OutputSizeBox.text = QStringLiteral("256");
    OutputSizeBoxEntered(doc);

    OutputSizeBoxChanged(doc, QStringLiteral("256"));
    // Entering the same value it already holds leaves the document clean.
    EXPECT_FALSE(doc.DirtyFlag);

    // Full-width digits are turned into ASCII. In the default mode only OutPutSiz changes;
    // OutPutSiz2 stays at 256.
    OutputSizeBoxChanged(doc, QStringLiteral("６００"));
    EXPECT_EQ(doc.OutputSizeBox.text, QStringLiteral("600"));
    EXPECT_EQ(doc.NameStamp.common.OutPutSiz, 600);
    EXPECT_EQ(doc.NameStamp.common.OutPutSiz2, 256);
    EXPECT_TRUE(doc.DirtyFlag);

    // Letters fall back to the last accepted value as the user types.
    OutputSizeBoxChanged(doc, QStringLiteral("ab"));
    EXPECT_EQ(doc.OutputSizeBox.text, QStringLiteral("600"));

    // In WMF mode the value goes to OutPutSiz2 only, and the date stamp's value is left alone.
    doc.General.clipMode = ClipMode::WMF;
    OutputSizeBoxChanged(doc, QStringLiteral("400"));
    EXPECT_EQ(doc.NameStamp.common.OutPutSiz2, 400);
    EXPECT_EQ(doc.NameStamp.common.OutPutSiz, 600);
    EXPECT_EQ(doc.DateStamp.common.OutPutSiz2, 256);
}

} // namespace
} // namespace orvane
