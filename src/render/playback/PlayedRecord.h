#pragma once

#include "platform/Result.h"
#include "render/playback/GdiObjects.h"
#include "render/playback/GdiPlayer.h"
#include "render/playback/RecordReader.h"

#include <QString>

#include <type_traits>

namespace orvane {

class DecodedBitmaps;

// One record being played: its fields, the device context it acts on, the file's decoded
// bitmaps and where the record lies. A handler that finds the file unusable for a reason
// other than a short record (a damaged bitmap) says so in problem.
struct PlayedRecord {
    RecordReader r;
    GdiPlayer &player;
    DecodedBitmaps &bitmaps;
    qsizetype offset;
    QString problem;
};

// Plays one record at at with its rule (a rule with no drawing, or none, skips it); the
// Error when the record is short (damaged(at, name) says so) or the file cannot be used.
template <class Rule, class Damaged>
Status playRecord(const Rule *rule, QByteArrayView record, qint64 at, GdiPlayer &player, DecodedBitmaps &bitmaps,
                  Damaged damaged)
{
    if (!rule || !rule->draw)
        return {};
    PlayedRecord rec{RecordReader(record), player, bitmaps, at, {}};
    rule->draw(rec);
    if (!rec.r.ok())
        return damaged(at, QString::fromLatin1(rule->name));
    if (!rec.problem.isEmpty())
        return Error::failed(rec.problem);
    if (player.failed())
        return Error::failed(player.problem());
    return {};
}

namespace detail {
template <class> struct Parameter;
template <class C, class A> struct Parameter<void (C::*)(A)> {
    using type = std::remove_cvref_t<A>;
};
} // namespace detail

// The handlers of records that pass one value, point, extent, colour or rectangle to the
// device context. Layout says where a format keeps its first parameter (at) and how it
// writes numbers, points and rectangles.
template <class Layout> struct SimpleRecords {
    template <auto call> static void value(PlayedRecord &rec)
    {
        using T = typename detail::Parameter<decltype(call)>::type;
        const auto v = std::is_unsigned_v<T> ? T(Layout::unsignedValue(rec.r, Layout::at))
                                             : T(Layout::signedValue(rec.r, Layout::at));
        if (rec.r.ok())
            (rec.player.*call)(v);
    }
    template <auto call> static void point(PlayedRecord &rec)
    {
        const QPointF p = Layout::point(rec.r, Layout::at);
        if (rec.r.ok())
            (rec.player.*call)(p);
    }
    template <auto call> static void extent(PlayedRecord &rec)
    {
        const QPointF p = Layout::point(rec.r, Layout::at);
        if (rec.r.ok())
            (rec.player.*call)(QSizeF(p.x(), p.y()));
    }
    template <auto call> static void colour(PlayedRecord &rec)
    {
        const quint32 c = rec.r.u32(Layout::at);
        if (rec.r.ok())
            (rec.player.*call)(colourRef(c));
    }
    template <auto call> static void rect(PlayedRecord &rec)
    {
        const QRectF box = Layout::rect(rec.r, Layout::at);
        if (rec.r.ok())
            (rec.player.*call)(box);
    }
    template <auto call> static void bare(PlayedRecord &rec) { (rec.player.*call)(); }
};

} // namespace orvane
