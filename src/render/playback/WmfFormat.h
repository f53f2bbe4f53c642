#pragma once

#include "platform/Result.h"

#include <QByteArrayView>
#include <QRectF>

namespace orvane {

class DecodedBitmaps;
class GdiPlayer;
struct PlayedRecord;

// The Windows metafile format (with or without the placeable header): the checked walk
// over its records and their playback onto a GdiPlayer.
namespace wmf {

struct Header {
    QRectF frame;              // the drawing's rectangle in its own units
    qreal unitsPerInch = 96;   // the placeable header's; 96 for a plain file
    quint32 objects = 0;       // object table size
    qint64 recordsAt = 0;      // where the first record after the headers starts
};

// Every function has a rule: draw is null for the ones that are skipped on purpose, and
// then why says why.
struct RecordRule {
    quint16 function;
    const char *name;
    void (*draw)(PlayedRecord &);
    const char *why;
};
// The rule of a function number, or null for numbers that name no function.
const RecordRule *recordRule(quint16 function);

// Walks the whole file first: the headers through libUEMF, every record's size, an end
// record last. A plain file takes its size from its first window extent.
Result<Header> walk(QByteArrayView file);

// Plays the records (after a successful walk); the first problem stops it.
Status play(QByteArrayView file, const Header &header, GdiPlayer &player, DecodedBitmaps &bitmaps);

} // namespace wmf
} // namespace orvane
