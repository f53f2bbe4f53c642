#include "gui/EditingFixture.h"

#include "render/ClipSideFile.h"
#include "support/EncodedPicture.h"

#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>

namespace orvane::test {
namespace {

QImage filled(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

QByteArray fixture(const char *name)
{
    QFile file(QStringLiteral(ORVANE_FIXTURES_DIR "/pictures/") + QString::fromLatin1(name));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

const QString kImportQuestion =
    QStringLiteral("画像および保存ﾌｧｲﾙをｸﾘｱし、新しい\r\n画像をｸﾘｯﾌﾟﾎﾞｰﾄﾞから取り込みます。\r\nよろしいですか？");
const QString kSaveFirst = QStringLiteral("現在の設定を一度名前を付けて保存を行って\r\nファイル名を決めた後で行って下さい。");
const QString kNoFormat = QStringLiteral("クリップボードデータの形式が\r\n有効な形式ではありません。");
const QString kImportFailed = QStringLiteral("クリップボードからの取込み時何らかの\r\nエラーが発生しました。\r\n\r\n"
                                             "この後動作が不安定になる場合があり\r\nますので Orvane を再起動して下さい。");
const QString kClearQuestion = QStringLiteral("画像および保存ﾌｧｲﾙをｸﾘｱします。\r\nよろしいですか？");

class PictureCommands : public EditingTest {
protected:
    // Another program's offer on the clipboard: each type with its bytes.
    void offer(std::initializer_list<std::pair<const char *, QByteArray>> types)
    {
        auto *data = new QMimeData;
        for (const auto &[type, bytes] : types)
            data->setData(QString::fromLatin1(type), bytes);
        m_clipboard.replace(data);
    }
    QString sideFile(ClipMode mode) const { return ClipSideFile(doc().CurrentFile, mode); }
    QRect previewPlace() const { return child<QLabel>("Image1")->geometry(); }
    // Opens the preview's pop-up menu as a right click does; the visible item names.
    QStringList popupItems()
    {
        auto *preview = child<QLabel>("Image1");
        Q_EMIT preview->customContextMenuRequested(QPoint(10, 10));
        auto *menu = child<QMenu>("PopupMenu3");
        QStringList names;
        for (const QAction *item : menu->actions()) {
            if (item->isVisible())
                names << item->objectName();
        }
        menu->hide();
        return names;
    }
};

// Without a settings file the import asks for one first; a bitmap is fitted, kept in the
// ".smp" side file and named in Panel2; in metafile mode a drawing offered beside a
// bitmap is taken as the drawing, into the ".smf" file; clear deletes only the side
// file of the current mode.
TEST_F(PictureCommands, ClipStampImportAndClearPerOutputFormat)
{
    startOn(StampKind::ClipStamp);
    offer({{"image/png", encoded(filled(QSize(400, 100), Qt::red), "PNG")}});
    m_ui.answerYesNo(true);
    m_ui.answerSaveFile(m_programDir + QStringLiteral("Seal.ini"));
    click("Button30");
    EXPECT_EQ(m_ui.texts(), (QStringList{kImportQuestion, kSaveFirst, QStringLiteral("名前を付けて保存 ( Orvane )")}));
    EXPECT_EQ(child<QLabel>("Panel2")->text(), sideFile(ClipMode::BMP).toLower());
    EXPECT_EQ(previewPlace(), QRect(0, 96, 256, 64));
    EXPECT_EQ(preview().pixel(128, 32), qRgb(255, 0, 0));
    EXPECT_EQ(QImage(sideFile(ClipMode::BMP), "BMP").size(), QSize(256, 64));

    action("wmfmode")->trigger();
    m_ui.clear();
    EXPECT_TRUE(preview().pixel(100, 100) == qRgb(255, 255, 255));
    offer({{"image/png", encoded(filled(QSize(100, 100), Qt::blue), "PNG")}, {"image/x-emf", fixture("libreoffice.emf")}});
    m_ui.answerYesNo(true);
    click("Button30");
    EXPECT_EQ(m_ui.texts(), QStringList{kImportQuestion});
    EXPECT_EQ(child<QLabel>("Panel2")->text(), sideFile(ClipMode::WMF).toLower());
    EXPECT_EQ(previewPlace().size(), QSize(256, 120));
    EXPECT_TRUE(fileBytes(sideFile(ClipMode::WMF)).startsWith(QByteArray("\x01\0\0\0", 4)));

    m_ui.answerYesNo(true);
    click("Button31");
    EXPECT_FALSE(QFile::exists(sideFile(ClipMode::WMF)));
    EXPECT_TRUE(QFile::exists(sideFile(ClipMode::BMP)));
    EXPECT_EQ(preview().pixel(100, 100), qRgb(255, 255, 255));
}

// What the clipboard offers decides: nothing usable is told; a damaged drawing is told and
// the bitmap beside it taken; answering No changes nothing.
TEST_F(PictureCommands, ClipStampImportFailuresAreTold)
{
    m_ui.answerSaveFile(m_programDir + QStringLiteral("Seal.ini"));
    start();
    action("saveas")->trigger();
    child<QTabWidget>("PageControl1")->setCurrentIndex(static_cast<int>(StampKind::ClipStamp));
    m_ui.clear();

    offer({{"text/plain", QByteArray("stamp")}});
    m_ui.answerYesNo(true);
    click("Button30");
    EXPECT_EQ(m_ui.texts().last(), kNoFormat);

    m_ui.clear();
    offer({{"image/x-emf", fixture("libreoffice.emf").left(300)},
           {"image/png", encoded(filled(QSize(50, 100), Qt::red), "PNG")}});
    m_ui.answerYesNo(true);
    click("Button30");
    EXPECT_EQ(m_ui.texts(), (QStringList{kImportQuestion, kImportFailed}));
    EXPECT_EQ(previewPlace(), QRect(64, 0, 128, 256));

    m_ui.clear();
    const QByteArray kept = fileBytes(sideFile(ClipMode::BMP));
    offer({{"image/png", encoded(filled(QSize(10, 10), Qt::blue), "PNG")}});
    m_ui.answerYesNo(false);
    click("Button30");
    EXPECT_EQ(fileBytes(sideFile(ClipMode::BMP)), kept);
}

// Button42, GazoSave and imagesave1 write the file the dialog names in the format of the
// chosen filter, whatever the extension; the focus goes back to the transfer button.
TEST_F(PictureCommands, ExportWritesTheFormatOfTheChosenFilter)
{
    startOn(StampKind::DateStamp);
    const QString bmpNamedJpeg = m_dir.filePath(QStringLiteral("stamp.bmp"));
    m_ui.answerSaveFile(bmpNamedJpeg, 4);
    click("Button42");
    ASSERT_EQ(m_ui.calls().size(), 1u);
    const FileDialogOptions &dialogOptions = m_ui.calls().front().fileSpec;
    EXPECT_EQ(dialogOptions.title, QStringLiteral("印影をﾌｧｲﾙに保存 ( Orvane )"));
    EXPECT_EQ(dialogOptions.filter, QStringLiteral("ﾋﾞｯﾄﾏｯﾌﾟ (*.bmp) (*.bmp);;ｴﾝﾊﾝｽﾄﾒﾀﾌｧｲﾙ (*.emf) (*.emf);;"
                                          "Windowsﾒﾀﾌｧｲﾙ (*.wmf) (*.wmf);;Jpegﾌｧｲﾙ (*.jpg) (*.jpg)"));
    EXPECT_EQ(dialogOptions.defaultSuffix, QStringLiteral("bmp"));
    EXPECT_EQ(dialogOptions.initialFile, m_programDir + QStringLiteral("stamp"));
    EXPECT_TRUE(fileBytes(bmpNamedJpeg).startsWith("\xFF\xD8\xFF"));
    EXPECT_TRUE(child<QPushButton>("Button1")->hasFocus());

    const QString wmf = m_dir.filePath(QStringLiteral("stamp.wmf"));
    m_ui.answerSaveFile(wmf, 3);
    action("GazoSave")->trigger();
    EXPECT_TRUE(fileBytes(wmf).startsWith(QByteArray("\xD7\xCD\xC6\x9A", 4)));

    const QString emf = m_dir.filePath(QStringLiteral("stamp.emf"));
    m_ui.answerSaveFile(emf, 2);
    action("imagesave1")->trigger();
    EXPECT_TRUE(fileBytes(emf).startsWith(QByteArray("\x01\0\0\0", 4)));

    const QString bmp = m_dir.filePath(QStringLiteral("stamp"));
    m_ui.answerSaveFile(bmp, 1);
    click("Button42");
    EXPECT_EQ(QImage(bmp, "BMP").size(), QSize(256, 256));
}

// Button40 takes a picture as the active kind's background (bitmap mode only, never on the
// clip tab) and Button41 clears it; a path the settings file cannot hold is refused.
TEST_F(PictureCommands, BackgroundChosenClearedAndRefused)
{
    startOn(StampKind::NameStamp);
    const QString picture = m_dir.filePath(QStringLiteral("背景.png"));
    QFile file(picture);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(encoded(filled(QSize(64, 64), QColor(0, 200, 0)), "PNG"));
    file.close();

    m_ui.answerOpenFile(picture);
    click("Button40");
    EXPECT_EQ(m_ui.calls().front().text, QStringLiteral("背景画像ﾌｧｲﾙを開く"));
    EXPECT_TRUE(m_ui.calls().front().fileSpec.filter.contains(QStringLiteral("*.png")));
    EXPECT_EQ(doc().NameStamp.common.BackGround, picture);
    EXPECT_TRUE(doc().DirtyFlag);
    EXPECT_EQ(preview().pixel(3, 3), qRgb(0, 200, 0));

    click("Button41");
    EXPECT_TRUE(doc().NameStamp.common.BackGround.isEmpty());
    EXPECT_EQ(preview().pixel(3, 3), qRgb(255, 255, 255));

    m_ui.clear();
    m_ui.answerOpenFile(m_dir.filePath(QStringLiteral("seal-\U0001F600.png")));
    click("Button40");
    EXPECT_TRUE(m_ui.texts().last().startsWith(QStringLiteral("このﾌｧｲﾙは背景画像にできません。")));
    EXPECT_TRUE(doc().NameStamp.common.BackGround.isEmpty());

    child<QTabWidget>("PageControl1")->setCurrentIndex(static_cast<int>(StampKind::ClipStamp));
    EXPECT_FALSE(child<QPushButton>("Button40")->isEnabled());
    child<QTabWidget>("PageControl1")->setCurrentIndex(static_cast<int>(StampKind::NameStamp));
    EXPECT_TRUE(child<QPushButton>("Button40")->isEnabled());
    action("wmfmode")->trigger();
    EXPECT_FALSE(child<QPushButton>("Button41")->isEnabled());
}

// The background items of the pop-up menu show only where a background is drawn.
TEST_F(PictureCommands, PopupMenuPerModeAndTab)
{
    const QStringList all{QStringLiteral("imagesave1"), QStringLiteral("haikei"), QStringLiteral("haikeireset"),
                          QStringLiteral("prevw"), QStringLiteral("clipclear")};
    const QStringList without{QStringLiteral("imagesave1"), QStringLiteral("prevw"), QStringLiteral("clipclear")};
    startOn(StampKind::RectStamp);
    EXPECT_EQ(popupItems(), all);
    child<QTabWidget>("PageControl1")->setCurrentIndex(static_cast<int>(StampKind::ClipStamp));
    EXPECT_EQ(popupItems(), without);
    child<QTabWidget>("PageControl1")->setCurrentIndex(static_cast<int>(StampKind::DateStamp));
    action("wmfmode")->trigger();
    EXPECT_EQ(popupItems(), without);
}

// Button33 shows the stamp at 300 in a 320-pixel panel over the preview for 1500 ms; 301
// is refused; closing the window while the panel shows is safe.
TEST_F(PictureCommands, SizeCheckAt300And301)
{
    startOn(StampKind::DateStamp);
    auto *size = child<QLineEdit>("Edit11");
    size->setFocus();
    size->selectAll();
    typeText(size, QStringLiteral("301"));
    click("Button33");
    EXPECT_EQ(m_ui.texts(), QStringList{QStringLiteral("300 を越えるサイズの場合は\r\nプレビューできません。")});
    EXPECT_FALSE(child<QWidget>("Panel4")->isVisible());

    size->selectAll();
    typeText(size, QStringLiteral("300"));
    click("Button33");
    auto *panel = child<QWidget>("Panel4");
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->size(), QSize(320, 320));
    EXPECT_EQ(panel->pos(), QPoint(0, 2));
    EXPECT_EQ(child<QLabel>("Image2")->geometry(), QRect(10, 10, 300, 300));
    EXPECT_EQ(m_ui.beeps(), 2);
    const auto timers = panel->findChildren<QTimer *>();
    ASSERT_EQ(timers.size(), 1);
    EXPECT_EQ(timers.front()->interval(), 1500);
    EXPECT_TRUE(QTest::qWaitFor([panel] { return !panel->isVisible(); }, 5000));
    EXPECT_TRUE(size->hasFocus());

    click("Button33");
    ASSERT_TRUE(child<QWidget>("Panel4")->isVisible());
    m_window.reset();
    QTest::qWait(1600);
}

} // namespace
} // namespace orvane::test
