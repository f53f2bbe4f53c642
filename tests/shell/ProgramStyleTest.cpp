#include "shell/ProgramStyle.h"

#include <QApplication>
#include <QImage>
#include <QMenuBar>
#include <QToolButton>

#include <gtest/gtest.h>

namespace orvane::test {
namespace {

QImage picture(const QIcon &icon, int size, QIcon::Mode mode = QIcon::Normal)
{
    return icon.pixmap(QSize(size, size), mode).toImage();
}

// The menu bar's overflow button, whose icon is read only when it is drawn, shows the
// desktop style's own icon in every size and mode; the other icons are the style's.
TEST(ProgramStyle, ShowsTheDesktopStylesIcons)
{
    const QStyle *desktop = QApplication::style();
    ProgramStyle style(desktop->name());
    QMenuBar bar;
    bar.setStyle(&style);
    const auto *overflow = bar.findChild<QToolButton *>(QStringLiteral("qt_menubar_ext_button"));
    ASSERT_NE(overflow, nullptr);
    const QIcon expected = desktop->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    ASSERT_FALSE(picture(expected, 16).isNull());
    EXPECT_EQ(overflow->icon().availableSizes(), expected.availableSizes());
    for (const int size : {16, 32})
        for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled})
            EXPECT_EQ(picture(overflow->icon(), size, mode), picture(expected, size, mode)) << size << mode;
    EXPECT_EQ(picture(style.standardIcon(QStyle::SP_DialogOkButton), 16),
              picture(desktop->standardIcon(QStyle::SP_DialogOkButton), 16));
}

} // namespace
} // namespace orvane::test
