// The viewer and the version box put the mouse pointer on their OK button when they open.
#include "shell/Tdisptext.h"
#include "shell/Tverform.h"
#include "support/Child.h"
#include "support/ScriptedUserInteraction.h"

#include <QCursor>
#include <QPixmap>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace orvane::test {
namespace {

// Maps the widget's own centre to global screen coordinates, the same space that QCursor::pos
// reports.
QPoint centreOnScreen(const QWidget *widget)
{
    return widget->mapToGlobal(widget->rect().center());
}

TEST(PointerPlacement, TheViewerAndTheVersionBoxOpenWithThePointerOnOk)
{
    QWidget window;
    window.setGeometry(100, 100, 542, 369);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ScriptedUserInteraction ui;
    Tdisptext viewer(ui, QStringLiteral("title"), {QStringLiteral("line")}, Tdisptext::Opening::FirstLine, &window);
    Tverform box(QPixmap(32, 32), &window);
    // Both dialogs are cast to QDialog so the braced list has one element type, and each goes
    // through the same check.
    for (QDialog *dialog : {static_cast<QDialog *>(&viewer), static_cast<QDialog *>(&box)}) {
        // The pointer starts in the corner, so a match below shows that this dialog moved it.
        QCursor::setPos(0, 0);
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
        const QPushButton *ok = child<QPushButton>(*dialog, "Button1");
        // Retries until the pointer reaches the OK button's centre.
        QTRY_COMPARE(QCursor::pos(), centreOnScreen(ok));
        // Hiding the dialog means the next one opens alone.
        dialog->hide();
    }
}

} // namespace
} // namespace orvane::test
