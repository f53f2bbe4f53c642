#pragma once

#include <QByteArrayView>
#include <QPointF>
#include <QRectF>
#include <QtEndian>

#include <cstring>

namespace orvane {

// Reads the fields of one metafile record, little-endian, at byte offsets from the
// record's start. A read past the record's end yields 0 and marks the reader spoiled;
// the caller checks ok() once after reading a record and treats a spoiled one as damaged.
class RecordReader {
public:
    explicit RecordReader(QByteArrayView record) : m_record(record) {}

    qsizetype size() const { return m_record.size(); }
    bool ok() const { return m_ok; }
    void spoil() { m_ok = false; }

    quint8 u8(qint64 at) { return read<quint8>(at); }
    quint16 u16(qint64 at) { return read<quint16>(at); }
    qint16 i16(qint64 at) { return read<qint16>(at); }
    quint32 u32(qint64 at) { return read<quint32>(at); }
    qint32 i32(qint64 at) { return read<qint32>(at); }
    float f32(qint64 at)
    {
        const quint32 bits = u32(at);
        float value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }

    // count bytes at at; empty (and spoiled) when they do not lie inside the record.
    QByteArrayView bytes(qint64 at, qint64 count)
    {
        if (!fits(at, count)) {
            m_ok = false;
            return {};
        }
        return m_record.sliced(at, count);
    }
    // Whether count bytes at at lie inside the record (64-bit arithmetic, no overflow).
    bool fits(qint64 at, qint64 count) const
    {
        return at >= 0 && count >= 0 && at <= m_record.size() && count <= m_record.size() - at;
    }

    // A POINTL / POINTS, and a RECTL as left, top, right, bottom.
    QPointF pointL(qint64 at) { return QPointF(i32(at), i32(at + 4)); }
    QPointF point16(qint64 at) { return QPointF(i16(at), i16(at + 2)); }

private:
    template <class T> T read(qint64 at)
    {
        if (!fits(at, sizeof(T))) {
            m_ok = false;
            return T();
        }
        return qFromLittleEndian<T>(m_record.data() + at);
    }

    QByteArrayView m_record;
    bool m_ok = true;
};

} // namespace orvane
