#include "gui/MainWindowFixture.h"
#include "platform/ProgramIcon.h"

#include <QApplication>

namespace orvane::test {
namespace {

QImage picture(const QIcon &icon, int size)
{
    return icon.pixmap(size, size).toImage();
}

// The window, the application (and so the task bar) and the stored icon picture all show the
// program's own icon, drawn for each size it comes in rather than scaled from one picture.
TEST_F(MainWindowTest, WindowCarriesTheProgramIcon)
{
    EXPECT_EQ(programIcon().availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {48, 48}}));
    start();
    for (const int size : {16, 48}) {
        EXPECT_EQ(picture(m_window->windowIcon(), size), picture(programIcon(), size)) << size;
        EXPECT_EQ(picture(QApplication::windowIcon(), size), picture(programIcon(), size)) << size;
    }
    EXPECT_EQ(child<QLabel>("Image3")->pixmap().toImage(), picture(programIcon(), 32));
}

} // namespace
} // namespace orvane::test
