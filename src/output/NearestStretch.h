#pragma once

#include "output/OutputRows.h"

#include <QImage>
#include <QRect>
#include <QSize>

#include <vector>

namespace orvane {

// The plain (nearest-pixel) stretch of an area of a 32-bit picture to an output size:
// every output pixel takes the source pixel under its centre, laid on white paper. It is made a
// row at a time, so a file writer can stream an output it never holds whole, and output
// rows that take the same source row are made once and copied.
class NearestStretch final : public OutputRows {
public:
    NearestStretch(const QImage &source, QRect area, QSize output);

    QSize size() const override { return m_output; }
    // The source row that output row y takes.
    qint64 rowKey(int y) const override { return sourceRow(y); }
    void row(int y, QRgb *out) override { makeRow(y, out); }
    // The whole output as an opaque 32-bit picture; null when it cannot be allocated.
    QImage image() const;

private:
    int sourceRow(int y) const;
    void makeRow(int y, QRgb *out) const;

    QImage m_source;
    QRect m_area;
    QSize m_output;
    std::vector<int> m_columns;   // the source column of every output column
};

} // namespace orvane
