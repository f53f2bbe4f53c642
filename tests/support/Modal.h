#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace orvane::test {

// Acts on the modal dialog the code under test opens next, from a zero timer that fires
// inside the dialog's own event loop. act must close the dialog.
template <class Act>
void onNextModal(Act act)
{
    QTimer::singleShot(0, [act] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal) {
            ADD_FAILURE() << "no modal dialog was open";
            return;
        }
        act(*modal);
    });
}

} // namespace orvane::test
