#pragma once

#include "platform/Result.h"

#include <QImage>
#include <QSize>
#include <QString>

namespace orvane {

class UserInteraction;
struct StampDocument;

// The open-picture dialog's filter for backgrounds: each caption exactly as shown,
// followed by its patterns in the form Qt reads; PNG is offered beside the others.
QString backgroundFilter();

// The picture at path drawn into a preview of at most size, through the program's own
// readers; null when it cannot be read.
QImage picturePreview(const QString &path, QSize size);

// Asks for a picture file and makes it the active kind's background. A path that the
// settings file cannot hold (a character without a Shift-JIS form, or more than 254
// bytes) is refused with an Error, as it would be saved corrupted and never drawn. True
// when a background was chosen: the caller redraws and marks the document.
Result<bool> ChooseBackground(StampDocument &doc, UserInteraction &ui);

// Empties the active kind's background; the caller redraws and marks the document.
void ClearBackground(StampDocument &doc);

} // namespace orvane
