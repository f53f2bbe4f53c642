#pragma once

#include "output/LogComment.h"

#include <QImage>

#include <functional>

namespace orvane {

// What a transfer asks of the window around it: a file name for the settings, the
// comment of a logged transfer, and the stamp password.
class TransferHost {
public:
    virtual ~TransferHost() = default;
    // The save-as command; false when the user cancelled it.
    virtual bool saveAs() = 0;
    // The comment dialog of a logged transfer.
    virtual LogComment askLogComment(bool compulsory) = 0;
    // The stamp-password prompt, showing the stamp that thumbnail draws at the side it is
    // given; true when the right password was typed.
    virtual bool confirmStampPassword(const std::function<QImage(int side)> &thumbnail) = 0;
};

} // namespace orvane
