#pragma once

#include "platform/Result.h"

#include <QByteArrayView>
#include <QRectF>
#include <QSizeF>

namespace orvane {

class DecodedBitmaps;
class GdiPlayer;
struct PlayedRecord;

// The enhanced metafile format: its header, the checked walk over its records and their
// playback onto a GdiPlayer.
namespace emf {

struct Header {
    QRectF bounds;           // device pixels, inclusive
    QRectF frame;            // hundredths of a millimetre
    QSizeF pixelsPerMm;      // the reference device
    quint32 handles = 0;     // object table size (slot 0 is never used)
    qint64 headerBytes = 0;
};

// Every record type has a rule: draw is null for the types that are skipped on purpose,
// and then why says why.
struct RecordRule {
    const char *name;
    void (*draw)(PlayedRecord &);
    const char *why;
};
// The rule of a record type, or null for numbers that name no record type.
const RecordRule *recordRule(quint32 type);

// Walks the whole file first: every record's size and contents checked by libUEMF, the
// header first, an end record last; an EMF+ file without its GDI drawing is refused.
Result<Header> walk(QByteArrayView file);

// Plays the records (after a successful walk); the first problem stops it.
Status play(QByteArrayView file, GdiPlayer &player, DecodedBitmaps &bitmaps);

} // namespace emf
} // namespace orvane
