#pragma once

#include "document/StampDocument.h"

#include <QDateTime>
#include <QString>

namespace orvane {

class DrawTarget;

// The stamp number: the date serial (days since 30 December 1899 with the elapsed
// fraction of the day) in general floating form with 15 significant digits, cut to
// 11 characters: 2024-01-01 09:30:00 gives 45292.39583.
QString stampNumberText(const QDateTime &now);

// The date and time formatted with a TimeoutForm pattern (see TimePattern.h).
QString transferTimeText(const QDateTime &now, const QString &pattern);

// Draws the stamp number on the bitmap and then on the metafile surface, its
// bottom-right corner moved by (label.X, label.Y) from the bottom-right corner of each
// target's picture: on the bitmap the visible picture, its top-left part of bitmapPicture
// pixels (a name or rect stamp area inside a full-panel bitmap), on the metafile its
// nominal size.
void DrawStampNumber(DrawTarget &bitmap, DrawTarget &metafile, const LabelSpec &label, const QDateTime &now,
                     QSize bitmapPicture);

// Draws the transfer time likewise, right-aligned, its top at label.Y on both targets.
void DrawTransferTime(DrawTarget &bitmap, DrawTarget &metafile, const LabelSpec &label, const QString &pattern,
                      const QDateTime &now);

} // namespace orvane
