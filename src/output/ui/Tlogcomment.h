#pragma once

#include "output/LogComment.h"

#include <QDialog>

class QLineEdit;

namespace orvane {

class UserInteraction;

// The comment dialog of a logged transfer: Edit1 for the comment, Button1 "OK" (default),
// Button2 "Cancel", Button3 "一時ログ出力不要" (no log line for this transfer), which a
// compulsory comment disables.
class Tlogcomment : public QDialog {
    Q_OBJECT

public:
    // The dialog's result for Button3.
    static constexpr int kSkipLog = 2;

    Tlogcomment(UserInteraction &ui, bool compulsory, QWidget *parent);
    QString comment() const;

private:
    void confirm();

    UserInteraction &m_ui;
    bool m_compulsory;
    QLineEdit *m_commentEdit;   // Edit1
};

// Asks for the comment of a logged transfer: the dialog centred over parent, after a
// beep, with an empty comment.
LogComment AskLogComment(UserInteraction &ui, bool compulsory, QWidget *parent);

} // namespace orvane
