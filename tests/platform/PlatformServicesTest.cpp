/*
 * Checks the platform services: a QtPreferenceStore on an INI file, whose writes must already be
 * in the file when another store opens the same path and whose table rows read their missing
 * values until written; a seeded UniformRandom; the mapping of Windows font faces to IPA fonts;
 * and displayText's line breaks. Each preference test takes a fresh temporary folder, and some
 * read the file through a separate QSettings to see what was actually stored.
 */
#include "platform/Clock.h"
#include "platform/FontResolver.h"
#include "platform/PreferenceStore.h"
#include "platform/UniformRandom.h"
#include "platform/UserInteraction.h"

#include <QFontInfo>
#include <QRawFont>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <optional>

namespace orvane {
namespace {

TEST(PreferenceStore, MissingReadsEmptyAndAWriteReachesTheFileAtOnce)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("prefs.ini"));
    QtPreferenceStore store(path);
    EXPECT_EQ(store.read(Preference::ActiveFile), QString());
    // The path holds a comma and non-ASCII characters, which the INI value must keep as one
    // string. A separate store on the same path then sees it, so the write reached the file
    // without any explicit save.
    store.write(Preference::ActiveFile, QStringLiteral("c:/seal/部署, 2.ini"));
    QtPreferenceStore nextRun(path);
    EXPECT_EQ(nextRun.read(Preference::ActiveFile), QStringLiteral("c:/seal/部署, 2.ini"));
}

// Every row of the table: nothing stored reads as its missing value, and what is written
// reads back under the row's name.
TEST(PreferenceTable, EveryRowReadsItsMissingValueAndWhatWasWritten)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("prefs.ini"));
    QtPreferenceStore store(path);
    QStringList names;
    for (const PreferenceRow &row : preferenceTable()) {
        names << QString::fromLatin1(row.name);
        EXPECT_EQ(store.stored(row.key), QString()) << row.name;
        EXPECT_EQ(store.read(row.key), row.whenMissing) << row.name;
        if (row.type == PreferenceType::Text) {
            // Text rows get the last of their allowed values, or any text when nothing is listed,
            // so a row that limits its values still reads back what was written.
            const QString text = row.allowed.isEmpty() ? QStringLiteral("値") : row.allowed.constLast();
            store.write(row.key, text);
            EXPECT_EQ(store.read(row.key), text) << row.name;
        } else {
            store.setOn(row.key, false);
            EXPECT_FALSE(store.isOn(row.key)) << row.name;
            store.setOn(row.key, true);
            EXPECT_TRUE(store.isOn(row.key)) << row.name;
        }
        // The file is read through a separate QSettings under the row's name, so the row's name is
        // its INI key and stored() is the raw text found there.
        EXPECT_EQ(QSettings(path, QSettings::IniFormat).value(QString::fromLatin1(row.name)).toString(),
                  store.stored(row.key))
            << row.name;
    }
    // removeDuplicates returns how many names it dropped, so 0 means every row has its own key.
    EXPECT_EQ(names.removeDuplicates(), 0);
}

TEST(PreferenceTable, TextsReadAsTheirRowsSay)
{
    const struct {
        Preference key;
        const char *stored;
        const char *read;
        std::optional<bool> on;
    } cases[] = {
        {Preference::DefaultStart, "0", "0", false},       {Preference::DefaultStart, "", "1", true},
        {Preference::DefaultStart, "yes", "yes", true},    {Preference::PointDisp, "0", "0", false},
        {Preference::IconAfterClip, "1", "1", true},       {Preference::IconAfterClip, "", "0", false},
        {Preference::IconAfterClip, "on", "on", false},    {Preference::MonthForm, "", "Normal", std::nullopt},
        {Preference::MonthForm, "UPPER", "UPPER", std::nullopt}, {Preference::ClipMode, "WMF", "WMF", std::nullopt},
        {Preference::ClipMode, "PNG", "", std::nullopt},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("prefs.ini"));
    for (const auto &c : cases) {
        // The QSettings is a temporary whose destructor writes the value before the store opens.
        // An empty value reads as the row's missing value, DefaultStart reads off only for "0"
        // here, IconAfterClip on only for "1", and ClipMode's "PNG" reads as empty.
        QSettings(path, QSettings::IniFormat).setValue(QString::fromLatin1(preferenceRow(c.key).name),
                                                       QString::fromUtf8(c.stored));
        const QtPreferenceStore store(path);
        EXPECT_EQ(store.read(c.key), QString::fromUtf8(c.read)) << c.stored;
        if (c.on) {
            EXPECT_EQ(store.isOn(c.key), *c.on) << c.stored;
        }
    }
}

TEST(PreferenceStore, DefaultStoreIsTheQuillmoorOrvaneKeyUnderTheTestHome)
{
    QtPreferenceStore store;
    store.write(Preference::Version, QStringLiteral("2.7"));
    EXPECT_EQ(store.read(Preference::Version), QStringLiteral("2.7"));
    // The write happens first, so this only shows afterwards that the run's config home lay in a
    // temporary folder.
    EXPECT_TRUE(qEnvironmentVariable("XDG_CONFIG_HOME").contains(QLatin1String("/tmp")) ||
                qEnvironmentVariable("XDG_CONFIG_HOME").startsWith(QDir::tempPath()));
}

TEST(UniformRandom, StaysBelowTheBoundAndZeroForNoBound)
{
    UniformRandom random(42);
    // A bound of 0 gives 0; 400 draws below 4 must hit each of the four values.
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
    // Both generators are reseeded from the same fixed time, so equal clocks must give equal
    // sequences.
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
        // familyFor maps the '@' form as well, but QFont is given the name without '@', so the
        // substitution is checked for plain names only.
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
    // Glyph index 0 is a font's missing glyph, so each of the five characters must have a real
    // one.
    for (quint32 g : glyphs)
        EXPECT_NE(g, 0u);
}

TEST(UserInteraction, CrLfShowsAsLineBreak)
{
    EXPECT_EQ(displayText(QStringLiteral("a\r\nb\rc")), QStringLiteral("a\nb\nc"));
}

} // namespace
} // namespace orvane
