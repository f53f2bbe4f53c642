/*
 * Checks UpgradeEraSettings, which merges era settings from a per-user store into a freshly loaded
 * document, using a table of starting situations. Each case lists which era keys the start file
 * itself contained, and stored values are considered only for the other keys. Each case also
 * checks the resulting date line, and that the merge never marks the document dirty.
 */
#include "document/EraUpgrade.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

// Builds EraSettings from UTF-8 literals, in the field order NengoSet, NengoKeta, NengoRyaku,
// NengoMoji.
EraSettings era(const char *set, const char *keta, const char *ryaku, const char *moji)
{
    return {QString::fromUtf8(set), QString::fromUtf8(keta), QString::fromUtf8(ryaku), QString::fromUtf8(moji)};
}

// What the document's era and date text become for each start: the start file's own era
// values stay; only values it lacked are taken from the per-user store.
TEST(EraUpgrade, TakesOnlyStoredValuesTheStartFileLacked)
{
    const QDate today(2024, 4, 4);
    const QStringList allKeys{"NengoSet", "NengoKeta", "NengoRyaku", "NengoMoji"};
    const struct {
        const char *label;
        EraSettings inDocument;
        QStringList keysInFile;
        EraSettings stored;
        EraSettings expected;
        const char *dateText;
    } cases[] = {
        {"a file's era years stay", era("和暦", "2", "'", "R"), allKeys, era("西暦", "4", "'", "H"),
         era("和暦", "2", "'", "R"), "unchanged"},
        {"no file, first run",
         era("西暦", "2", "'", "H"),
         {},
         era("", "", "'", "H"),
         era("西暦", "2", "'", "H"),
         "'24.04.04"},
        {"no file, stored era years",
         era("西暦", "2", "'", "H"),
         {},
         era("和暦", "", "'", "S"),
         era("和暦", "2", "'", "S"),
         "S06.04.04"},
        {"an old file without era keys",
         era("西暦", "2", "", ""),
         {},
         era("英風", "4", "`", "H"),
         era("英風", "4", "`", "H"),
         "04.Apr.2024"},
        {"a file with some of them",
         era("西暦", "4", "", ""),
         {"NengoSet", "NengoKeta"},
         era("和暦", "2", "'", "H"),
         era("西暦", "4", "'", "H"),
         "2024.04.04"},
        {"stored values normalised",
         era("西暦", "2", "'", "H"),
         {},
         era("平成", "7", "", ""),
         era("西暦", "2", "'", "H"),
         "'24.04.04"},
        {"nothing stored", era("西暦", "2", "", ""), {}, era("", "", "", ""), era("西暦", "2", "", ""), "unchanged"},
    };
    const MonthNames months;
    for (const auto &c : cases) {
        // A fresh document for each case keeps one case's result from leaking into the next.
        StampDocument doc{today};
        doc.General.Nengo = c.inDocument;
        // The date line is set to a marker so that a case which leaves it alone shows "unchanged".
        // In this table that happens only when the file holds all four keys or when every stored
        // value is empty.
        doc.DateStamp.Line02.setText(QStringLiteral("unchanged"));
        doc.DirtyFlag = false;
        // Today is passed in, so each rewritten date line is built from that date.
        UpgradeEraSettings(doc, c.stored, c.keysInFile, today, months);
        EXPECT_EQ(doc.General.Nengo, c.expected) << c.label;
        EXPECT_EQ(doc.DateStamp.Line02.text(), QString::fromUtf8(c.dateText)) << c.label;
        EXPECT_FALSE(doc.DirtyFlag) << c.label;
    }
}

} // namespace
} // namespace orvane
