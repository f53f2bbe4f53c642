#pragma once

#include "render/EmfBuilder.h"
#include "render/playback/MetafileSurface.h"

namespace orvane {

// An enhanced metafile of a drawing, at 96 dpi with its frame the given size; the
// coordinates are sixteenths of a pixel. Used to store an older-format picture as an
// enhanced one.
class EmfSurface final : public MetafileSurface {
public:
    explicit EmfSurface(QSize frame);

    // The finished file; empty when a record could not be built.
    QByteArray finish();

protected:
    void writePen(const Pen &pen) override;
    void writeBrush(const Brush &brush) override;
    void writeFillRule(Qt::FillRule rule) override;
    void writeFont(const LogFont &font) override;
    void writeTextColour(const QColor &colour) override;
    void writeSaveState() override;
    void writeRestoreState() override;
    void writeClipRect(const QRect &clip) override;
    void writePolyPolygon(const QVector<QPolygon> &polygons) override;
    void writePolyline(const QPolygon &line) override;
    void writeText(QPoint at, const QString &text, const QVector<int> &advances) override;
    void writeImage(const QRect &dest, const QImage &image, BlitOp op) override;

private:
    EmfBuilder m_emf;
};

} // namespace orvane
