/*
 * Tests LoadSettingsFile and SaveSettingsFile end to end, on real files in a temporary folder. The
 * fixture class builds a SettingsContext from a scripted user interaction, a scripted password
 * prompt, a fixed clock and a password codec with few iterations. shown() passes each failed
 * Status to the interaction, so every message the window would show ends up in one record. Case
 * fixtures are small key files laid over base.ini by overBase. Other tests compare saved bytes
 * with fixture files, round-trip random documents, and check that foreign lines, foreign bytes and
 * earlier files survive a save.
 */
#include "document/SettingsFile.h"

#include "RandomDocument.h"
#include "document/ProfileFile.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "support/FileSystem.h"
#include "support/ScriptedUserInteraction.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace orvane {
namespace {

using test::ScriptedUserInteraction;

QString fixture(const QString &name)
{
    // ORVANE_FIXTURES_DIR is a string literal that the compiler joins with the subfolder.
    return QStringLiteral(ORVANE_FIXTURES_DIR "/settings/") + name;
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty bytes, so a missing file compares equal to an
    // empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void store(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A failed ASSERT_TRUE returns only from this void helper; the caller carries on, so a failed
    // store shows up as a later mismatch.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The keys of a small case file written over the required keys of base.ini.
QByteArray overBase(const QString &caseFile)
{
    // base.ini supplies every required key; value() assumes the read succeeded.
    ProfileFile file = ProfileFile::read(fixture(QStringLiteral("base.ini"))).value();
    QString section;
    // The case file is split on CR LF only. A '[' line switches the current section, and each
    // later key=value line is written into that section of the base.
    for (const QString &line : cp932::decode(contents(caseFile)).split(QStringLiteral("\r\n"))) {
        // Because equals must be above 0, lines with no '=' or with nothing before it are skipped.
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (line.startsWith(QLatin1Char('[')))
            section = line.mid(1, line.indexOf(QLatin1Char(']')) - 1);
        else if (equals > 0)
            file.setValue(section, line.left(equals), line.mid(equals + 1));
    }
    return file.toBytes();
}

// The file-password prompt: answers with the typed text until it matches, or cancels.
class ScriptedPasswordPrompt : public FilePasswordPrompt {
public:
    std::optional<QString> typed;
    QStringList askedFor;

    // Records the lower-cased path of each prompt. It answers true only when a text was typed and
    // that text matches the stored form; having no text acts as cancelling.
    bool ask(const QString &pathLowerCased, const QString &storedForm) override
    {
        askedFor << pathLowerCased;
        return typed && PasswordCodec::Matches(storedForm, *typed);
    }
};

class SettingsFileTest : public ::testing::Test {
protected:
    QString path(const QString &name) const { return m_dir.filePath(name); }

    // A load or a save whose failure is shown as the window shows it.
    bool load(StampDocument &doc, const QString &file) { return shown(LoadSettingsFile(doc, file, m_context)); }
    bool save(StampDocument &doc, const QString &file) { return shown(SaveSettingsFile(doc, file, m_context)); }
    // Routes a failed Status to showFailure, so failure texts appear in the same record as the
    // load's or the save's own messages.
    bool shown(const Status &status)
    {
        if (!status)
            m_ui.showFailure(status.error());
        return status.ok();
    }

    QTemporaryDir m_dir;
    ScriptedUserInteraction m_ui;
    ScriptedPasswordPrompt m_prompt;
    // Dates that a load writes are computed from this fixed clock, so the era cases expect fixed
    // date texts.
    FixedClock m_clock{QDateTime(QDate(2019, 6, 1), QTime(9, 0))};
    MonthNames m_months;
    // Passwords of new stored forms take few iterations here; the codec is the same.
    SettingsContext m_context{m_ui, m_prompt, m_clock, m_months, PasswordCodec(1000)};
};

// The refusal shown for files whose FileType key is missing or names another program.
const QString kRefused = QStringLiteral("指定されたﾌｧｲﾙは、Orvane 用ではありません。");
// The text shown when the password prompt is cancelled.
const QString kCancelled = QStringLiteral("ｷｬﾝｾﾙされましたので、ﾃﾞﾌｫﾙﾄ設定にします。");

struct LoadCase {
    const char *fixture;   // written over base.ini; a fixture that does not exist is a missing file
    // Whether LoadSettingsFile is expected to report success.
    bool loads = true;
    QStringList messages = {};  // every text the user is shown, in order; "%1" is the file's path
    // Runs only for cases that load, to check the resulting document.
    std::function<void(const StampDocument &)> check = [](const StampDocument &) {};
    std::optional<QString> typed = std::nullopt;   // the password typed at the prompt
    // Whether the prompt must be asked exactly once, with the lower-cased path.
    bool prompted = false;
};

TEST_F(SettingsFileTest, LoadEdgeCases)
{
    // Each entry names a fixture and states the expected outcome. Fields left out keep their
    // defaults: the file loads, shows no messages, has no extra checks, has no password typed and
    // shows no prompt.
    const LoadCase cases[] = {
        {.fixture = "filetype_capitals.ini"},
        {.fixture = "filetype_missing.ini", .loads = false, .messages = {kRefused}},
        {.fixture = "filetype_other.ini", .loads = false, .messages = {kRefused}},
        {.fixture = "absent.ini", .loads = false,
         .messages = {QStringLiteral("前回登録されたﾌｧｲﾙが見つかりません。\r\nﾌｧｲﾙ名　%1\r\n\r\n"
                                     "デフォルト設定で起動します。")}},
        {.fixture = "clipmode_lower.ini",
         .check = [](const StampDocument &d) { EXPECT_EQ(d.General.clipMode, ClipMode::BMP); }},
        {.fixture = "clipmode_wmf.ini",
         .check = [](const StampDocument &d) { EXPECT_EQ(d.General.clipMode, ClipMode::WMF); }},
        {.fixture = "flags.ini",
         .check = [](const StampDocument &d) {
             EXPECT_FALSE(d.General.TateItalic);
             EXPECT_TRUE(d.General.DateoutMode);
             EXPECT_TRUE(d.General.KasureSet);
             EXPECT_FALSE(d.General.LogoutMode);
         }},
        {.fixture = "fallbacks.ini",
         .check = [](const StampDocument &d) {
             EXPECT_EQ(d.DateStamp.common.Dateout.S, 8);
             EXPECT_EQ(d.DateStamp.Timeout.S, 9);
             EXPECT_EQ(d.DateStamp.common.OutPutSiz, 256);
             EXPECT_EQ(d.DateStamp.common.OutPutSiz2, 256);
             EXPECT_EQ(d.DateStamp.common.Dateout.N, QString());
             EXPECT_EQ(d.DateStamp.Line01.fnt, QStringLiteral("ＭＳ Ｐ明朝"));
             EXPECT_EQ(d.NameStamp.common.OutPutSiz2, 300);
             EXPECT_EQ(d.General.TimeoutForm, QStringLiteral("am/pmhh:mm:ss"));
             EXPECT_EQ(d.RectStamp.Polygon.text, QStringLiteral("4"));
             EXPECT_EQ(d.RectStamp.PolyStart.text, QStringLiteral("45"));
             EXPECT_EQ(d.NameStamp.ElipRatio, 1);
         }},
        {.fixture = "typed_numbers.ini",
         .check = [](const StampDocument &d) {
             // A size box is read into both its text and its number, so "36" also sets 36.
             EXPECT_EQ(d.DateStamp.Line01.siz, (NumberBox{QStringLiteral("36"), 36}));
             EXPECT_EQ(d.DateStamp.Line02.siz, (NumberBox{QStringLiteral("0"), 0}));
             EXPECT_EQ(d.DateStamp.LineWidth, (NumberBox{QStringLiteral("15"), 15}));
             EXPECT_EQ(d.DateStamp.DateAdjst, -5);
         }},
        {.fixture = "upper_lines.ini",
         .check = [](const StampDocument &d) {
             EXPECT_EQ(d.DateStamp.Line01.chr, QStringList{"abc"});
             EXPECT_EQ(d.DateStamp.Line03mem, QStringList{"a"});
             EXPECT_EQ(d.NameStamp.Line01.chr, (QStringList{"a", "b"}));
         }},
        {.fixture = "empty_upper.ini",
         .check = [](const StampDocument &d) { EXPECT_EQ(d.DateStamp.Line01.chr, QStringList{""}); }},
        {.fixture = "memo_leading.ini",
         .check = [](const StampDocument &d) { EXPECT_EQ(d.RectStamp.stampText.chr, (QStringList{" a", "b "})); }},
        {.fixture = "memo_plain.ini",
         .check = [](const StampDocument &d) { EXPECT_EQ(d.RectStamp.stampText.chr, (QStringList{"a", "b"})); }},
        {.fixture = "memo_unterminated.ini",
         .check = [](const StampDocument &d) { EXPECT_EQ(d.RectStamp.stampText.chr, QStringList{"a"}); }},
        {.fixture = "memo_no_separator.ini",
         .check = [](const StampDocument &d) { EXPECT_EQ(d.RectStamp.stampText.chr, QStringList()); }},
        {.fixture = "colours.ini",
         .check = [](const StampDocument &d) {
             EXPECT_EQ(d.DateStamp.Line01.col, kRed);
             EXPECT_EQ(d.DateStamp.Line02.col, kRed);
             EXPECT_EQ(d.DateStamp.Line03.col, 0xFF0000u);
             EXPECT_EQ(d.DateStamp.Line04.col, kRed);   // not a colour: kept
             // System colours are kept as kSystemColourBase plus an offset, here 15 and 24.
             EXPECT_EQ(d.DateStamp.common.BackColor, kSystemColourBase + 15);
             EXPECT_EQ(d.DateStamp.common.PaperColr, 0xFFFFFFFFu);
             EXPECT_EQ(d.DateStamp.common.StampColr, kSystemColourBase + 24);
         }},
        {.fixture = "hiduke.ini",
         .check = [](const StampDocument &d) {
             EXPECT_EQ(d.DateStamp.HidukeDx, 5);
             EXPECT_EQ(d.DateStamp.HidukeDy, -3);
         }},
        {.fixture = "required_unusable.ini",
         .messages = {QStringLiteral("次の設定値が無いか正しくないため、初期値を使用しました。\r\n\r\n"
                                     "[DateStamp] DateoutC\r\n[NameStamp] CharRatio\r\n"
                                     "[RectStamp] RectRatio\r\n[General] Red_Color")},
         .check = [](const StampDocument &d) {
             // Timeout.C also ends up black, although only DateoutC is named in the message.
             EXPECT_EQ(d.DateStamp.common.Dateout.C, kBlack);
             EXPECT_EQ(d.DateStamp.Timeout.C, kBlack);
             EXPECT_EQ(d.NameStamp.CharRatio, 4);
             EXPECT_EQ(d.RectStamp.RectRatio, 160);
             EXPECT_EQ(d.General.Red_Color, kRed);
         }},
        {.fixture = "era_kept.ini",
         .check = [](const StampDocument &d) {
             EXPECT_EQ(d.General.Nengo.NengoSet, QStringLiteral("和暦"));
             EXPECT_EQ(d.General.Nengo.NengoKeta, QStringLiteral("3"));
             EXPECT_EQ(d.DateStamp.Line02.text(), QStringLiteral("R01.06.01"));
         }},
        {.fixture = "era_unknown.ini",
         .check = [](const StampDocument &d) {
             // The era values give way to 西暦 with 2 digits, and the date line follows them, built
             // from the fixed clock.
             EXPECT_EQ(d.General.Nengo.NengoSet, QStringLiteral("西暦"));
             EXPECT_EQ(d.General.Nengo.NengoKeta, QStringLiteral("2"));
             EXPECT_EQ(d.DateStamp.Line02.text(), QStringLiteral("19.06.01"));
         }},
        {.fixture = "tab_sheet.ini",
         .check = [](const StampDocument &d) { EXPECT_EQ(d.activeKind, StampKind::RectStamp); }},
        {.fixture = "tab_sheet_bad.ini",
         .check = [](const StampDocument &d) { EXPECT_EQ(d.activeKind, StampKind::DateStamp); }},
        {.fixture = "legacy_password.ini",
         .check =
             [](const StampDocument &d) {
                 // On load the legacy form is replaced by a digest form. It is made with the
                 // context codec's 1000 iterations and still matches the typed text.
                 EXPECT_TRUE(d.General.StampPass.startsWith(QStringLiteral("$pbkdf2-sha256$1000$")));
                 EXPECT_TRUE(PasswordCodec::Matches(d.General.StampPass, QStringLiteral("abc")));
             },
         .typed = QStringLiteral("abc"), .prompted = true},
        {.fixture = "legacy_password.ini", .loads = false, .messages = {kCancelled}, .prompted = true},
        {.fixture = "legacy_bad_pair.ini", .loads = false,
         .messages = {QStringLiteral("'$6G' は整数ではありません")}},
        {.fixture = "long_value.ini",
         .check = [](const StampDocument &d) {
             // The same cut as in the profile file: 'a' and 126 two-byte characters fit within 254
             // bytes.
             EXPECT_EQ(d.DateStamp.common.BackGround, QLatin1Char('a') + QString(126, QChar(u'あ')));
         }},
        {.fixture = "integers.ini",
         .check = [](const StampDocument &d) {
             EXPECT_EQ(d.DateStamp.common.BmpAngle, 16);
             EXPECT_EQ(d.DateStamp.common.Mojikan, 7);
             EXPECT_EQ(d.DateStamp.common.Gyoukan, 0);
             EXPECT_EQ(d.General.RndAngle, -1);
         }},
        {.fixture = "shapes.ini",
         .check = [](const StampDocument &d) {
             EXPECT_EQ(d.DateStamp.shape, StampShape::Rectangle);
             EXPECT_EQ(d.DateStamp.RectRound.text, QStringLiteral("12"));
             EXPECT_EQ(d.NameStamp.StampType, WritingDirection::Horizontal);
             EXPECT_EQ(d.NameStamp.shape, StampShape::Circle);
             EXPECT_EQ(d.RectStamp.StampType, WritingDirection::Vertical);
         }},
        {.fixture = "ranges.ini",
         .check = [](const StampDocument &d) {
             // Apart from PolyDiameter, each expected value lies at an end of the range that
             // RandomDocument draws the same field from.
             EXPECT_EQ(d.DateStamp.DateAdjst, 30);
             EXPECT_EQ(d.NameStamp.CharRatio, -10);
             EXPECT_EQ(d.NameStamp.ElipRatio, 1);
             EXPECT_EQ(d.RectStamp.RectRatio, 199);
             EXPECT_EQ(d.RectStamp.WakuShiftX, -50);
             EXPECT_EQ(d.RectStamp.PolyDiameter, (NumberBox{QStringLiteral("480"), 480}));
         }},
    };

    for (const LoadCase &c : cases) {
        const QString name = QString::fromLatin1(c.fixture);
        SCOPED_TRACE(c.fixture);
        const QString file = path(name);
        // The file is removed first, so a case whose fixture does not exist loads a missing file
        // rather than one left by an earlier case.
        QFile::remove(file);
        if (QFile::exists(fixture(name)))
            store(file, overBase(fixture(name)));
        m_ui.clear();
        // A fresh prompt for each case keeps askedFor from collecting paths of earlier cases.
        m_prompt = ScriptedPasswordPrompt();
        m_prompt.typed = c.typed;

        // A document that differs from every fixture, so that an untouched one shows.
        StampDocument doc{QDate(2019, 6, 1)};
        doc.RectStamp.RectRatio = 42;
        // CurrentFile and statusFileText start as the file, so the checks can see what a failed
        // load clears.
        doc.CurrentFile = file;
        doc.statusFileText = file;
        const StampDocument before = doc;

        EXPECT_EQ(load(doc, file), c.loads);
        // LoadingFlag must be cleared on every path, whether the load succeeds or fails.
        EXPECT_FALSE(doc.LoadingFlag);
        QStringList expected;
        // Messages name the file through %1, which is replaced by the case's own path.
        for (const QString &message : c.messages)
            expected << QString(message).replace(QStringLiteral("%1"), file);
        EXPECT_EQ(m_ui.texts(), expected);
        // Every recorded call must come after a beep if, and only if, it is of kind information.
        for (const auto &call : m_ui.calls())
            EXPECT_EQ(call.afterBeep, call.kind == QStringLiteral("information"));
        // The prompt sees the path lower-cased, and only in the cases that set prompted.
        EXPECT_EQ(m_prompt.askedFor, c.prompted ? QStringList{file.toLower()} : QStringList());
        if (c.loads) {
            c.check(doc);
        } else {
            // A failed load leaves the settings as they were and clears CurrentFile. The status
            // text is reset only when the sole message is the refusal; otherwise it keeps the
            // path.
            EXPECT_TRUE(doc.sameSettings(before));
            EXPECT_EQ(doc.CurrentFile, QString());
            EXPECT_EQ(doc.statusFileText, c.messages == QStringList{kRefused} ? statusTextForFile(QString()) : file);
        }
    }
}

TEST_F(SettingsFileTest, ResetDocumentIsWrittenInTableOrder)
{
    StampDocument doc{QDate(2019, 6, 1)};
    doc.DateStamp.Line01.siz.text = QStringLiteral("３６pt");   // committed by the save
    // The saved bytes must equal reset_document.ini exactly, so that fixture fixes the order of
    // the keys and their default values.
    ASSERT_TRUE(save(doc, path(QStringLiteral("reset.ini"))));
    EXPECT_EQ(contents(path(QStringLiteral("reset.ini"))), contents(fixture(QStringLiteral("reset_document.ini"))));
    // The full-width text is committed as text "36" and number 36.
    EXPECT_EQ(doc.DateStamp.Line01.siz, (NumberBox{QStringLiteral("36"), 36}));
    // A default document saves without shortening values or showing any other notice.
    EXPECT_TRUE(m_ui.calls().empty());
}

TEST_F(SettingsFileTest, RandomDocumentsComeBackEqual)
{
    const PasswordCodec codec(1000);
    // A fixed seed makes the 40 documents the same on every run; any change to RandomDocument's
    // draws changes them too.
    test::RandomDocument random(20261215, codec);
    for (int i = 0; i < 40; ++i) {
        StampDocument original = random.next();
        const QString first = path(QStringLiteral("first%1.ini").arg(i));
        const QString second = path(QStringLiteral("second%1.ini").arg(i));
        ASSERT_TRUE(save(original, first));
        StampDocument loaded{QDate(2019, 6, 1)};
        // The prompt is given the plain password of this document, which may be empty.
        m_prompt.typed = random.password();
        ASSERT_TRUE(load(loaded, first)) << i;
        EXPECT_TRUE(loaded.sameSettings(original)) << i;
        ASSERT_TRUE(save(loaded, second));
        // A second save of the loaded copy must reproduce the first file byte for byte, so load
        // and save agree on every field's written form.
        EXPECT_EQ(contents(second), contents(first)) << i;
    }
    // No random document may cause any message, so the generator's values must stay within what a
    // save writes without shortening.
    EXPECT_TRUE(m_ui.calls().empty());
}

TEST_F(SettingsFileTest, SaveKeepsTheLinesItDoesNotWrite)
{
    const QString file = path(QStringLiteral("foreign.ini"));
    store(file, contents(fixture(QStringLiteral("foreign.ini"))));
    StampDocument doc{QDate(2019, 6, 1)};
    // Saving a default document over the file must keep its comments, foreign sections and foreign
    // keys in place, and write its own keys beside them.
    ASSERT_TRUE(save(doc, file));

    const QString saved = cp932::decode(contents(file));
    EXPECT_TRUE(saved.startsWith(QStringLiteral(
        "; Orvane settings of the sales department\r\n[Other]\r\nKey=値\r\n[General]\r\nFileType=Orvane\r\n"
        "DateOutMode=0\r\n; kept comment\r\nRed_Color=clRed\r\n")));
    EXPECT_TRUE(saved.contains(QStringLiteral("[DateStamp]\r\nHidukeDx=5\r\nExtra=keep me\r\nLine01chr=")));
    EXPECT_TRUE(saved.contains(QStringLiteral("\r\n\r\n[Trailing]\r\nx=y\r\n[NameStamp]\r\n")));
    // The save adds no HidukeDy, while the file's HidukeDx line stays and loads back as 5.
    EXPECT_FALSE(saved.contains(QStringLiteral("HidukeDy")));

    StampDocument loaded{QDate(2019, 6, 1)};
    ASSERT_TRUE(load(loaded, file));
    EXPECT_EQ(loaded.DateStamp.HidukeDx, 5);
    EXPECT_TRUE(m_ui.calls().empty());
}

// A file a Linux editor saved as UTF-8, with or without a byte-order mark, reads as
// written; the user is told once that it will be saved as CP932, and it is.
TEST_F(SettingsFileTest, Utf8FileIsReadAsWrittenAndSavedAsCp932)
{
    const QString told = QStringLiteral("このﾌｧｲﾙは UTF-8 で書かれています。\r\n"
                                        "読み込みましたが、保存すると Shift-JIS (CP932) になります。");
    const QString text = cp932::decode(contents(fixture(QStringLiteral("base.ini"))))
                             .replace(QStringLiteral("[DateStamp]\r\n"), QStringLiteral("[DateStamp]\r\nLine01chr=総務課ｿｳﾑ\r\n"));
    // Runs once without and once with the UTF-8 byte order mark; both must read the same.
    for (const QByteArray &mark : {QByteArray(), QByteArray("\xEF\xBB\xBF")}) {
        m_ui.clear();
        const QString file = path(QStringLiteral("utf8.ini"));
        store(file, mark + text.toUtf8());
        StampDocument doc{QDate(2019, 6, 1)};
        ASSERT_TRUE(load(doc, file));
        EXPECT_EQ(doc.DateStamp.Line01.chr.value(0), QStringLiteral("総務課ｿｳﾑ"));
        // Exactly one notice appears after loading the UTF-8 file.
        EXPECT_EQ(m_ui.texts(), QStringList{told});

        ASSERT_TRUE(save(doc, file));
        const QByteArray saved = contents(file);
        // The save drops the mark and writes CP932, so the reload below shows no notice.
        EXPECT_FALSE(saved.startsWith("\xEF\xBB\xBF"));
        EXPECT_TRUE(saved.contains(cp932::encode(QStringLiteral("Line01chr=総務課ｿｳﾑ"))));
        m_ui.clear();
        StampDocument again{QDate(2019, 6, 1)};
        ASSERT_TRUE(load(again, file));
        EXPECT_EQ(again.DateStamp.Line01.chr.value(0), QStringLiteral("総務課ｿｳﾑ"));
        EXPECT_TRUE(m_ui.calls().empty());
    }
}

TEST_F(SettingsFileTest, LongValuesAreShortenedAndTheUserIsToldOnce)
{
    StampDocument doc{QDate(2019, 6, 1)};
    doc.DateStamp.Line01.chr = QStringList(100, QStringLiteral("部署名"));   // 9 bytes a line
    doc.RectStamp.stampText.chr = QStringList(100, QStringLiteral("ab"));      // 5 bytes a line
    doc.NameStamp.common.BackGround = QLatin1Char('a') + QString(150, QChar(u'あ'));
    const QString file = path(QStringLiteral("long.ini"));
    ASSERT_TRUE(save(doc, file));
    // A single message after a beep lists every shortened value by stamp and key.
    EXPECT_EQ(m_ui.texts(), QStringList{QStringLiteral(
                                "次の項目は長すぎるため、254ﾊﾞｲﾄ以内に短くして保存しました。\r\n\r\n"
                                "日付印 (Line01chr)\r\nネーム印 (BackGround)\r\n角型印 (Memo01chr)")});
    EXPECT_TRUE(m_ui.calls().front().afterBeep);

    // For each written line, its size minus the '=' position minus 2 is the value length, leaving
    // out the '=' and the CR that comes before the split-off LF.
    for (const QByteArray &line : contents(file).split('\n'))
        EXPECT_LE(line.size() - line.indexOf('=') - 2, ProfileFile::kMaxValueBytes) << line.constData();
    StampDocument loaded{QDate(2019, 6, 1)};
    ASSERT_TRUE(load(loaded, file));
    // At 9 bytes a line, 28 lines fill 252 bytes and a 29th would need 261, over the 254-byte
    // limit; at 5 bytes a line, 50 lines make 250 and 51 would make 255.
    EXPECT_EQ(loaded.DateStamp.Line01.chr, QStringList(28, QStringLiteral("部署名")));
    EXPECT_EQ(loaded.RectStamp.stampText.chr, QStringList(50, QStringLiteral("ab")));
    EXPECT_EQ(loaded.NameStamp.common.BackGround, QLatin1Char('a') + QString(126, QChar(u'あ')));
}

TEST_F(SettingsFileTest, LegacyPasswordIsSavedInDigestForm)
{
    const QString file = path(QStringLiteral("legacy.ini"));
    store(file, overBase(fixture(QStringLiteral("legacy_password.ini"))));
    m_prompt.typed = QStringLiteral("abc");
    StampDocument doc{QDate(2019, 6, 1)};
    ASSERT_TRUE(load(doc, file));
    // The save writes the digest form that the load produced, not the legacy form read from the
    // file.
    ASSERT_TRUE(save(doc, file));
    const QString stored = ProfileFile::read(file)->value(QStringLiteral("General"), QStringLiteral("StampPass"));
    EXPECT_EQ(stored, doc.General.StampPass);
    EXPECT_TRUE(PasswordCodec::Matches(stored, QStringLiteral("abc")));
}

TEST_F(SettingsFileTest, FailedSaveLeavesThePreviousFile)
{
    const QString file = path(QStringLiteral("kept.ini"));
    StampDocument doc{QDate(2019, 6, 1)};
    ASSERT_TRUE(save(doc, file));
    const QByteArray before = contents(file);

    doc.RectStamp.stampText.chr = QStringList(20, QStringLiteral("changed"));
    bool saved = true;
    {
        // The size limit lasts only for this block, so the first save and the checks after it are
        // not affected.
        const test::FileSizeLimit limit(1024);
        saved = save(doc, file);
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(contents(file), before);
    // Only the original file remains, so the failed save left no partial or extra file beside it.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("kept.ini")});
    ASSERT_EQ(m_ui.calls().size(), 1u);
    EXPECT_EQ(m_ui.calls().front().kind, QStringLiteral("warning"));
    EXPECT_TRUE(m_ui.calls().front().afterBeep);
    // The single warning comes after a beep, starts with the path and ends by saying the original
    // file is unchanged.
    EXPECT_TRUE(m_ui.calls().front().text.startsWith(
        QStringLiteral("設定ﾌｧｲﾙを保存できませんでした。\r\nﾌｧｲﾙ名　") + file + QStringLiteral("\r\n")));
    EXPECT_TRUE(m_ui.calls().front().text.endsWith(QStringLiteral("\r\n\r\n元のﾌｧｲﾙは変更されていません。")));
}

// What is no settings file is named for what it is, in the window's message; nothing is
// read from it, nothing written over it, and nothing blocks.
TEST_F(SettingsFileTest, PathsThatAreNoSettingsFileSayWhatTheyAre)
{
    const QDir dir(m_dir.path());
    ASSERT_TRUE(dir.mkdir(QStringLiteral("folder.ini")));
    ASSERT_TRUE(test::makeFifo(path(QStringLiteral("fifo.ini"))));
    // A symbolic link to /dev/zero, a device whose reads never reach end of file.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path(QStringLiteral("device.ini"))));
    test::makeLinkLoop(dir, QStringLiteral("loop.ini"));
    // 4 << 20 is 4,194,304 bytes; one more line end puts the file one byte over the limit named in
    // the message.
    store(path(QStringLiteral("huge.ini")), QByteArray((4 << 20) + 1, '\n'));
    const struct {
        const char *name;
        const char *reason;
    } cases[] = {
        {"folder.ini", "ﾌｫﾙﾀﾞです。ﾌｧｲﾙではありません。"},
        {"fifo.ini", "名前付きﾊﾟｲﾌﾟ (FIFO) です。通常のﾌｧｲﾙではありません。"},
        {"device.ini", "ﾃﾞﾊﾞｲｽです。通常のﾌｧｲﾙではありません。"},
        {"loop.ini", "ｼﾝﾎﾞﾘｯｸﾘﾝｸが循環しています。"},
        {"huge.ini", "ﾌｧｲﾙが大きすぎます (上限 4 MB)。"},
    };
    for (const auto &c : cases) {
        const QString file = path(QString::fromLatin1(c.name));
        StampDocument doc{QDate(2019, 6, 1)};
        m_ui.clear();
        // Each load fails with one message that names the file and the reason; a read that blocked
        // on the FIFO would hang here.
        EXPECT_FALSE(load(doc, file)) << c.name;
        ASSERT_EQ(m_ui.calls().size(), 1u) << c.name;
        EXPECT_EQ(m_ui.calls()[0].text, QStringLiteral("設定ﾌｧｲﾙを読み込めません。\r\nﾌｧｲﾙ名　") + file +
                                             QStringLiteral("\r\n\r\n") + QString::fromUtf8(c.reason));
        m_ui.clear();
        // The save fails too, with a warning that carries the same reason.
        EXPECT_FALSE(save(doc, file)) << c.name;
        ASSERT_EQ(m_ui.calls().size(), 1u) << c.name;
        EXPECT_EQ(m_ui.calls()[0].kind, QStringLiteral("warning"));
        EXPECT_TRUE(m_ui.calls()[0].text.contains(QString::fromUtf8(c.reason))) << m_ui.calls()[0].text.toStdString();
    }
    // The FIFO is still a FIFO and the huge file keeps its size, so the save replaced neither of
    // them.
    EXPECT_TRUE(test::isFifo(path(QStringLiteral("fifo.ini"))));
    EXPECT_EQ(contents(path(QStringLiteral("huge.ini"))).size(), (4 << 20) + 1);
}

// A settings file with CR line ends loads; saved again it has CR LF line ends, and bytes of
// lines the save does not change stay as they were.
TEST_F(SettingsFileTest, FilesWithOtherLineEndsLoadAndKeepTheirBytes)
{
    StampDocument doc{QDate(2019, 6, 1)};
    doc.DateStamp.Line03.setText(QStringLiteral("山田"));
    const QString plain = path(QStringLiteral("plain.ini"));
    ASSERT_TRUE(save(doc, plain));
    // A key of another program whose value is no CP932 text.
    const QByteArray written = contents(plain) + "[Other]\r\nBytes=\xff\x80\xa0\r\n";
    QByteArray cr = written;
    // The same bytes, with every CR LF turned into a CR alone.
    cr.replace("\r\n", "\r");
    store(path(QStringLiteral("cr.ini")), cr);
    store(plain, written);

    // Both files are loaded and then saved in place.
    for (const char *name : {"plain.ini", "cr.ini"}) {
        const QString file = path(QString::fromLatin1(name));
        StampDocument loaded{QDate(2019, 6, 1)};
        ASSERT_TRUE(load(loaded, file)) << name;
        EXPECT_EQ(loaded.DateStamp.Line03.text(), QStringLiteral("山田")) << name;
        ASSERT_TRUE(save(loaded, file)) << name;
    }
    // Each save yields exactly the CR LF bytes of written, foreign bytes included, whatever line
    // ends the file had before.
    EXPECT_EQ(contents(plain), written);
    EXPECT_EQ(contents(path(QStringLiteral("cr.ini"))), written);
}

} // namespace
} // namespace orvane
