#pragma once

#include "gui/MainWindowFixture.h"
#include "shell/UpDown.h"

#include <QImage>
#include <QAction>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace orvane::test {

// The main window started on a tab, with the steps a user takes to edit it.
class EditingTest : public MainWindowTest {
protected:
    StampDocument const &doc() const { return m_window->document(); }

    void startOn(StampKind kind)
    {
        start();
        child<QTabWidget>("PageControl1")->setCurrentIndex(static_cast<int>(kind));
    }

    QImage preview() const { return child<QLabel>("Image1")->pixmap().toImage(); }

    // Key clicks carrying each character of text (Japanese too) into the focused control.
    static void typeText(QWidget *control, const QString &text)
    {
        for (const QChar ch : text)
            QTest::sendKeyEvent(QTest::Click, control, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }

    // The rect stamp as a polygon, which enables the polygon controls, saved so that the
    // document starts unchanged.
    void makePolygon()
    {
        retype("Edit19", QStringLiteral("6"));
        m_ui.answerSaveFile(m_programDir + QStringLiteral("polygon.ini"));
        action("saveas")->trigger();
        ASSERT_FALSE(doc().DirtyFlag);
    }

    // Replaces a line box's text as a user does: select all, type, Enter.
    void retype(const char *box, const QString &text)
    {
        auto *edit = child<QLineEdit>(box);
        edit->setFocus();
        edit->selectAll();
        typeText(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    void click(const char *button) { QTest::mouseClick(child<QWidget>(button), Qt::LeftButton); }

    void clickArrow(const char *spin, bool up, int times = 1)
    {
        const Qt::ArrowType arrow = up ? Qt::UpArrow : Qt::DownArrow;
        for (QToolButton *button : child<UpDown>(spin)->findChildren<QToolButton *>()) {
            if (button->arrowType() == arrow || button->arrowType() == (up ? Qt::RightArrow : Qt::LeftArrow))
                for (int i = 0; i < times; ++i)
                    QTest::mouseClick(button, Qt::LeftButton);
        }
    }

    QString text(const char *box) const { return child<QLineEdit>(box)->text(); }
};

} // namespace orvane::test
