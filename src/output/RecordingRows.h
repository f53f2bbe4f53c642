#pragma once

#include "output/OutputRows.h"

#include <QImage>

namespace orvane {

class Metafile;

// A recording replayed at an output size, as MetafileToImage draws it, and laid on white
// paper, a band of rows at a time: a file writer streams it holding one band of a few
// megabytes instead of the whole picture.
class RecordingRows final : public OutputRows {
public:
    RecordingRows(const Metafile &recording, QSize output);

    QSize size() const override { return m_output; }
    void row(int y, QRgb *out) override;

private:
    void drawBand(int top);

    const Metafile &m_recording;
    QSize m_output;
    QImage m_band;
    int m_bandTop = -1;
};

} // namespace orvane
