// Every kind of hostile or odd input the command line meets, in one table: what each
// must give (exit code, the reason in its one line on stderr), that nothing hangs, and
// that the file it names stays as it was.
#include "document/SettingsFile.h"
#include "output/ExportCommand.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "support/FileSystem.h"
#include "support/ScriptedUserInteraction.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

#include <functional>

namespace orvane {
namespace {

using test::fileBytes;
using test::storeBytes;

// Refuses every password question by returning false.
class NoPrompt final : public FilePasswordPrompt {
public:
    bool ask(const QString &, const QString &) override { return false; }
};

// The fixture saves two settings files before each test, and run() captures stderr for each call.
struct HostileInput : ::testing::Test {
    QTemporaryDir dir;
    test::ScriptedUserInteraction ui;
    NoPrompt prompt;
    FixedClock clock{QDateTime(QDate(2019, 6, 1), QTime(9, 0))};
    MonthNames months;
    SettingsContext context{ui, prompt, clock, months, PasswordCodec(1000)};

    QString path(const QString &name) const { return dir.filePath(name); }

    // "plain.ini" with a name stamp that reads 山田, and "locked.ini", the same with a password.
    void SetUp() override
    {
        StampDocument doc{QDate(2019, 6, 1)};
        doc.activeKind = StampKind::NameStamp;
        doc.NameStamp.Line01.chr = QStringList{QStringLiteral("山田")};
        ASSERT_TRUE(SaveSettingsFile(doc, path(QStringLiteral("plain.ini")), context));
        doc.General.StampPass = PasswordCodec(1000).Protect(QStringLiteral("s3cret")).value();
        ASSERT_TRUE(SaveSettingsFile(doc, path(QStringLiteral("locked.ini")), context));
    }

    // The first element of args becomes the output path, because "--export" is placed in front of
    // it; error text accumulates in the caller's string.
    int run(QStringList args, QString &errors)
    {
        QTextStream err(&errors);
        return runExport(QStringList{QStringLiteral("--export")} + args, err);
    }
};

TEST_F(HostileInput, EachInputGivesItsOutcomeAndLeavesItsFile)
{
    const QDir d(dir.path());
    const QByteArray plain = fileBytes(path(QStringLiteral("plain.ini")));
    QByteArray crOnly = plain;
    // Turns every CR LF in the saved file into a bare CR.
    crOnly.replace("\r\n", "\r");
    ASSERT_TRUE(storeBytes(path(QStringLiteral("cr.ini")), crOnly));
    // Decodes the saved bytes as cp932, rewrites them as UTF-8 and puts the byte order mark named
    // by its row in front.
    ASSERT_TRUE(storeBytes(path(QStringLiteral("bom.ini")), "\xEF\xBB\xBF" + cp932::decode(plain).toUtf8()));
    // 5 MiB of newlines, more than the 4 MB limit its row expects to be reported.
    ASSERT_TRUE(storeBytes(path(QStringLiteral("huge.ini")), QByteArray(5 << 20, '\n')));
    // The length is given explicitly because the bytes contain NULs, and a QByteArray built from a
    // plain char pointer would stop at the first one.
    ASSERT_TRUE(storeBytes(path(QStringLiteral("utf16.ini")), QByteArray("\xFF\xFE[\0G\0", 6)));
    // Folders that carry a settings name and an output name.
    ASSERT_TRUE(d.mkdir(QStringLiteral("folder.ini")));
    ASSERT_TRUE(d.mkdir(QStringLiteral("folder.png")));
    // Opening a FIFO for reading blocks until a writer appears, so these rows also show that the
    // command never waits on one.
    ASSERT_TRUE(test::makeFifo(path(QStringLiteral("fifo.ini"))));
    ASSERT_TRUE(test::makeFifo(path(QStringLiteral("fifo.png"))));
    ASSERT_TRUE(test::makeFifo(path(QStringLiteral("fifo.txt"))));
    // A link to /dev/zero, a device that yields endless zero bytes.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path(QStringLiteral("device.ini"))));
    test::makeLinkLoop(d, QStringLiteral("loop.ini"));
    ASSERT_TRUE(storeBytes(path(QStringLiteral("bare.txt")), "s3cret"));
    ASSERT_TRUE(storeBytes(path(QStringLiteral("crlf.txt")), "s3cret\r\nnext line"));
    // A 2000-byte first line, longer than the 1024-byte limit its row expects.
    ASSERT_TRUE(storeBytes(path(QStringLiteral("long.txt")), QByteArray(2000, 'x') + '\n'));
    // Bytes that are not a picture; this one file serves as a clip picture that must be refused
    // and as an existing output that a failed write must leave intact.
    ASSERT_TRUE(storeBytes(path(QStringLiteral("kept.png")), "a valid picture"));

    const QString out = path(QStringLiteral("out.png"));
    // Each helper builds an argument list with the output path first: settings(name) adds that
    // settings file, and password(name) adds --password-file and the locked settings.
    const auto settings = [&](const char *name) { return QStringList{out, path(QString::fromLatin1(name))}; };
    const auto password = [&](const char *name) {
        return QStringList{out, QStringLiteral("--password-file"), path(QString::fromLatin1(name)),
                           path(QStringLiteral("locked.ini"))};
    };
    // Names only an output path, so these rows use no settings file.
    const auto output = [&](const char *name) { return QStringList{path(QString::fromLatin1(name))}; };
    const struct {
        const char *what;
        QStringList args;
        int code;
        const char *says;           // in the one line on stderr; nothing for success
        const char *keeps = nullptr;   // a file that must stay as it was
        // Left unlimited by default; only the "disk that fills" row sets 100 bytes, so its write
        // fails partway.
        rlim_t fileSizeLimit = RLIM_INFINITY;
    } cases[] = {
        {"settings with CR line ends", settings("cr.ini"), 0, nullptr},
        {"settings in UTF-8 with a byte order mark", settings("bom.ini"), 0, "UTF-8 で書かれています"},
        {"settings over 4 MB", settings("huge.ini"), 1, "ﾌｧｲﾙが大きすぎます (上限 4 MB)。"},
        {"settings in UTF-16", settings("utf16.ini"), 1, "UTF-16 のﾌｧｲﾙです。"},
        {"settings that are a folder", settings("folder.ini"), 1, "ﾌｫﾙﾀﾞです。"},
        {"settings that are a FIFO", settings("fifo.ini"), 1, "名前付きﾊﾟｲﾌﾟ (FIFO) です。", "fifo.ini"},
        {"settings that are a device", settings("device.ini"), 1, "ﾃﾞﾊﾞｲｽです。"},
        {"settings in a link loop", settings("loop.ini"), 1, "ｼﾝﾎﾞﾘｯｸﾘﾝｸが循環しています。"},
        {"settings missing", settings("absent.ini"), 1, "there is no such file"},
        {"a password without a line end", password("bare.txt"), 0, nullptr},
        {"a password with CR LF", password("crlf.txt"), 0, nullptr},
        {"a password line of 2000 bytes", password("long.txt"), 1, "最初の行が長すぎます (上限 1024 ﾊﾞｲﾄ)。"},
        {"a password file that is a device",
         {out, QStringLiteral("--password-file=/dev/zero"), path(QStringLiteral("plain.ini"))}, 1, "ﾃﾞﾊﾞｲｽです。"},
        {"a password file that is a FIFO, for settings without a password",
         {out, QStringLiteral("--password-file"), path(QStringLiteral("fifo.txt")), path(QStringLiteral("plain.ini"))},
         1, "名前付きﾊﾟｲﾌﾟ (FIFO) です。", "fifo.txt"},
        {"a clip picture that is a FIFO",
         {out, QStringLiteral("--kind=clip"), QStringLiteral("--picture"), path(QStringLiteral("fifo.png"))}, 1,
         "名前付きﾊﾟｲﾌﾟ (FIFO) です。", "fifo.png"},
        {"a clip picture that is no picture",
         {out, QStringLiteral("--kind=clip"), QStringLiteral("--picture"), path(QStringLiteral("kept.png"))}, 1,
         "BMP、PNG、JPEG、EMF、WMF のどれでもありません", "kept.png"},
        {"an output that is a FIFO", output("fifo.png"), 1, "名前付きﾊﾟｲﾌﾟ (FIFO) です。", "fifo.png"},
        {"an output that is a folder", output("folder.png"), 1, "ﾌｫﾙﾀﾞです。"},
        {"an output on a disk that fills", output("kept.png"), 1, "ﾌｧｲﾙｻｲｽﾞの上限を超えます。", "kept.png", 100},
    };
    for (const auto &c : cases) {
        // FIFOs are never read for a before-and-after comparison, because reading one would block;
        // they are only checked to still be FIFOs.
        const bool fifo = c.keeps && test::isFifo(path(QString::fromLatin1(c.keeps)));
        const QByteArray before = c.keeps && !fifo ? fileBytes(path(QString::fromLatin1(c.keeps))) : QByteArray();
        QFile::remove(out);
        QString errors;
        int code = 0;
        {
            // The limit holds only inside this block, so the checks and the reference run below
            // are not bound by it.
            const test::FileSizeLimit limit(c.fileSizeLimit);
            code = run(c.args, errors);
        }
        EXPECT_EQ(code, c.code) << c.what << ": " << errors.toStdString();
        // Only rows with no message compare their picture to the reference. The BOM row exits 0
        // yet expects a line on stderr, so only its code and message are checked.
        if (c.says) {
            EXPECT_EQ(errors.count(QLatin1Char('\n')), 1) << c.what << ": " << errors.toStdString();
            EXPECT_TRUE(errors.contains(QString::fromUtf8(c.says))) << c.what << ": " << errors.toStdString();
        } else {
            EXPECT_EQ(errors, QString()) << c.what;
            // The name stamp of the file, not the default date stamp: the file was read.
            const QString reference = path(QStringLiteral("reference.png"));
            QString unused;
            // Exports plain.ini again with the same output options. A success row must give the
            // same bytes, which shows the row's file was read, not defaults.
            ASSERT_EQ(run({reference, path(QStringLiteral("plain.ini"))}, unused), 0);
            EXPECT_EQ(fileBytes(out), fileBytes(reference)) << c.what;
        }
        if (c.keeps) {
            const QString kept = path(QString::fromLatin1(c.keeps));
            EXPECT_EQ(test::isFifo(kept), fifo) << c.what;
            if (!fifo) {
                EXPECT_EQ(fileBytes(kept), before) << c.what;
            }
        }
    }
    // After every row has run, no file whose name contains ".kept.png" may remain in the folder,
    // hidden files included.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).filter(QLatin1String(".kept.png")), QStringList());
}

} // namespace
} // namespace orvane
