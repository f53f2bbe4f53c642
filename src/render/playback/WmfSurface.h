#pragma once

#include "render/playback/MetafileSurface.h"

#include <QByteArray>

#include <vector>

namespace orvane {

// A placeable Windows metafile (key 9AC6CDD7) of a drawing, built record by record with
// libUEMF: its box is the frame at 96 dpi, so it opens at its true physical size, and its
// coordinates are fitted to 16 bits with as many units to a pixel as the frame allows.
// Text and face names are written in the font's character set (CP932 for Japanese).
class WmfSurface final : public MetafileSurface {
public:
    explicit WmfSurface(QSize frame);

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
    void append(char *record);
    quint16 create(char *record);
    void select(quint16 slot);
    void remove(quint16 slot);
    // Replaces the selected object of one kind: fallback (a null object, or none for fonts)
    // is selected while the old one is deleted.
    void replace(std::optional<quint16> &current, char *created, std::optional<quint16> fallback);

    QByteArray m_records;
    quint32 m_largestRecord = 0;
    bool m_failed = false;
    std::vector<bool> m_slots;
    quint16 m_nullPen = 0;
    quint16 m_nullBrush = 0;
    std::optional<quint16> m_pen, m_brush, m_font;
    int m_charSet = 128;
};

} // namespace orvane
