#include "platform/Clock.h"
#include "platform/FontResolver.h"
#include "platform/PreferenceStore.h"
#include "platform/UniformRandom.h"
#include "platform/UserInteraction.h"

#include <QFontInfo>
#include <QRawFont>
#include <QTemporaryDir>
#include <QTextLayout>

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(PreferenceStore, MissingReadsEmptyAndEachCallReopensTheStore)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("prefs.ini"));
    QtPreferenceStore store(path);
    EXPECT_EQ(store.read(QStringLiteral("ActiveFile")), QString());
    store.write(QStringLiteral("ActiveFile"), QStringLiteral("c:/seal/部署.ini"));
    // A second store on the same file sees the value: nothing is cached.
    QtPreferenceStore other(path);
    EXPECT_EQ(other.read(QStringLiteral("ActiveFile")), QStringLiteral("c:/seal/部署.ini"));
}

TEST(PreferenceStore, DefaultStoreIsTheQuillmoorOrvaneKeyUnderTheTestHome)
{
    QtPreferenceStore store;
    store.write(QStringLiteral("Version"), QStringLiteral("2.7"));
    EXPECT_EQ(store.read(QStringLiteral("Version")), QStringLiteral("2.7"));
    EXPECT_TRUE(qEnvironmentVariable("XDG_CONFIG_HOME").contains(QLatin1String("/tmp")) ||
                qEnvironmentVariable("XDG_CONFIG_HOME").startsWith(QDir::tempPath()));
}

TEST(UniformRandom, StaysBelowTheBoundAndZeroForNoBound)
{
    UniformRandom random(42);
    EXPECT_EQ(random.below(0), 0);
    bool seen[4] = {};
    for (int i = 0; i < 400; ++i) {
        const int v = random.below(4);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 4);
        seen[v] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2] && seen[3]);
}

TEST(UniformRandom, SameClockSameSequence)
{
    FixedClock clock(QDateTime(QDate(2024, 1, 1), QTime(9, 30)));
    UniformRandom a, b;
    a.reseedFromClock(clock);
    b.reseedFromClock(clock);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(a.below(1000), b.below(1000));
}

TEST(FontResolver, WindowsFacesResolveToIpaFonts)
{
    const std::pair<const char16_t *, const char *> faces[] = {
        {u"ＭＳ 明朝", "IPAMincho"},     {u"ＭＳ Ｐ明朝", "IPAPMincho"},
        {u"ＭＳ ゴシック", "IPAGothic"}, {u"ＭＳ Ｐゴシック", "IPAPGothic"},
        {u"MS Mincho", "IPAMincho"},     {u"MS PGothic", "IPAPGothic"},
        {u"@ＭＳ 明朝", "IPAMincho"},
    };
    for (const auto &[face, family] : faces) {
        EXPECT_EQ(FontResolver::familyFor(QString::fromUtf16(face)), QLatin1String(family));
        // The application-wide substitution lets QFont find the face by its Windows name.
        const QFontInfo info(QFont(QString::fromUtf16(face).remove(QLatin1Char('@'))));
        EXPECT_EQ(info.family(), QLatin1String(family));
    }
}

TEST(FontResolver, UnknownFaceFallsBackToAJapaneseFaceThatHasTheGlyphs)
{
    const QString family = FontResolver::familyFor(QStringLiteral("No Such Face 123"));
    QFont font(family);
    font.setPixelSize(40);
    const QRawFont raw = QRawFont::fromFont(font);
    const auto glyphs = raw.glyphIndexesForString(QStringLiteral("印鑑部署名"));
    ASSERT_EQ(glyphs.size(), 5);
    for (quint32 g : glyphs)
        EXPECT_NE(g, 0u);
}

TEST(UserInteraction, CrLfShowsAsLineBreak)
{
    EXPECT_EQ(displayText(QStringLiteral("a\r\nb\rc")), QStringLiteral("a\nb\nc"));
}

} // namespace
} // namespace orvane
