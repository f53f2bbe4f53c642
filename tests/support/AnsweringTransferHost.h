#pragma once

#include "output/TransferHost.h"

#include <QStringList>

#include <functional>

namespace orvane::test {

// A transfer host that answers as set and keeps what it was asked, in order ("saveAs",
// "comment", "password").
class AnsweringTransferHost : public TransferHost {
public:
    std::function<bool()> onSaveAs = [] { return false; };
    LogComment comment{LogComment::Choice::Ok, QString()};
    std::function<bool()> onPassword = [] { return true; };

    QStringList asked;
    QImage thumbnail;   // the one the last password prompt showed
    bool commentCompulsory = false;

    bool saveAs() override
    {
        asked << QStringLiteral("saveAs");
        return onSaveAs();
    }
    LogComment askLogComment(bool compulsory) override
    {
        asked << QStringLiteral("comment");
        commentCompulsory = compulsory;
        return comment;
    }
    bool confirmStampPassword(const std::function<QImage(int side)> &draw) override
    {
        asked << QStringLiteral("password");
        thumbnail = draw(57);
        return onPassword();
    }
};

} // namespace orvane::test
