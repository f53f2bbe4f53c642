/*
 * Checks the tilt rules in two parts. acceptedTiltField turns typed text into an integer clamped
 * to [minimum, maximum], or keeps the current value. acceptTiltSettings writes a chosen
 * TiltSettings into the document and marks it changed only when something differs from the
 * tiltSettingsOf snapshot.
 */
#include "document/TiltSettings.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

// Integers outside the range clamp: 400 becomes 360, and -5 with minimum 0 becomes 0. Non-integers
// such as '-', '' and '1.5' keep current, a number too big for int also keeps current, and a
// leading '+' is accepted.
TEST(TiltSettings, TypedFieldKeepsAnIntegerWithinItsRange)
{
    const struct {
        const char *text;
        int current, minimum, maximum, expected;
    } cases[] = {
        {"45", 0, -360, 360, 45},      {"-45", 0, -360, 360, -45}, {"400", 12, -360, 360, 360},
        {"-999", 12, -360, 360, -360}, {"a", 12, -360, 360, 12},   {"-", 12, -360, 360, 12},
        {"", 12, -360, 360, 12},       {"1.5", 12, -360, 360, 12}, {"-5", 7, 0, 360, 0},
        {"99999999999", 7, 0, 360, 7}, {"+30", 0, -360, 360, 30},
    };
    for (const auto &c : cases)
        EXPECT_EQ(acceptedTiltField(QString::fromLatin1(c.text), c.current, c.minimum, c.maximum), c.expected)
            << c.text;
}

TEST(TiltSettings, AcceptMarksTheDocumentChangedOnlyWhenAValueDiffers)
{
    StampDocument doc{QDate(2024, 1, 1)};
    // 500 lies outside ±360, yet it is read back as is and stays through the accept below.
    doc.RectStamp.common.BmpAngle = 500;
    doc.General.RndAngle = 4;
    const TiltSettings before = tiltSettingsOf(doc);
    EXPECT_EQ(before.angle[static_cast<int>(StampKind::RectStamp)], 500);
    EXPECT_EQ(before.spread, 4);

    // Accepting the unchanged snapshot leaves DirtyFlag false.
    acceptTiltSettings(doc, before, before);
    EXPECT_FALSE(doc.DirtyFlag);

    TiltSettings chosen = before;
    chosen.angle[static_cast<int>(StampKind::ClipStamp)] = -15;
    acceptTiltSettings(doc, before, chosen);
    EXPECT_TRUE(doc.DirtyFlag);
    EXPECT_EQ(doc.ClipStamp.common.BmpAngle, -15);
    EXPECT_EQ(doc.RectStamp.common.BmpAngle, 500);
    EXPECT_EQ(tiltSettingsOf(doc), chosen);
}

} // namespace
} // namespace orvane
