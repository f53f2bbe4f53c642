#pragma once

#include "platform/Result.h"

#include <QByteArray>
#include <QRectF>
#include <QSize>

#include <memory>

class QPainter;

namespace orvane {

class PlaybackSurface;

// A metafile from outside (an enhanced metafile, or a Windows metafile with or without its
// placeable header), checked record by record when it is read and played by the
// program's own player. Copies share the file and what was decoded from it.
class MetafilePicture {
public:
    enum class Format { Emf, Wmf };

    // Reads and checks the file: the whole walk, then one playback that draws nothing, so
    // that every later playback succeeds. The Error says what is wrong with the file.
    static Result<MetafilePicture> read(const QByteArray &bytes);

    Format format() const;
    const QByteArray &bytes() const;
    // The picture's size in pixels at 96 dpi: the frame of an enhanced metafile, the
    // placeable header's box over its units per inch, a plain file's window extent.
    QSize size() const;

    // The picture as an enhanced metafile whose frame is frame pixels at 96 dpi (the
    // picture's own size when empty). An enhanced metafile keeps its records and gets the
    // new frame; an older one is drawn again as enhanced records. Empty on failure.
    QByteArray toEmf(QSize frame = QSize()) const;
    // The picture as a placeable Windows metafile of that size: curves flattened,
    // coordinates fitted to 16 bits. Empty on failure.
    QByteArray toWmf(QSize frame = QSize()) const;

    // Plays the picture stretched over target.
    void play(QPainter &painter, const QRectF &target) const;
    void playOn(PlaybackSurface &surface, const QRectF &target) const;

private:
    struct Data;
    explicit MetafilePicture(std::shared_ptr<Data> data);
    std::shared_ptr<Data> m_data;
};

} // namespace orvane
