#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace orvane::test {

// Acts on the modal dialog the code under test opens next, from a zero timer that fires
// inside the dialog's own event loop. act must close the dialog. A dialog that runs the
// event loop while it is being shown (before it is modal) is waited for, up to a second.
template <class Act>
void onNextModal(Act act, int triesLeft = 100)
{
    QTimer::singleShot(triesLeft == 100 ? 0 : 10, [act, triesLeft] {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal) {
            act(*modal);
            return;
        }
        if (triesLeft > 0)
            onNextModal(act, triesLeft - 1);
        else
            ADD_FAILURE() << "no modal dialog was open";
    });
}

} // namespace orvane::test
