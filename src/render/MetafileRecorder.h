#pragma once

#include "render/DrawTarget.h"
#include "render/Metafile.h"

namespace orvane {

class ResolvedFont;

// The metafile drawing surface: records every call into a metafile of a nominal size and
// measures text in the same fonts as the bitmap (the screen is the reference device).
// A font is recorded when text is first drawn in it.
class MetafileRecorder final : public DrawTarget {
public:
    explicit MetafileRecorder(QSize nominalSize);

    // Completes the recording; the surface is empty afterwards.
    Metafile finish();

    QSize size() const override { return m_metafile.size(); }

    void setPen(int width, Colour colour) override;
    void setFont(const LogFont &font) override;
    const LogFont &font() const override { return m_font; }
    void setTextColour(Colour colour) override;

    void fillRect(const QRect &rect, Colour colour) override;
    void ellipse(int left, int top, int right, int bottom) override;
    void roundRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight) override;
    void polygon(const QVector<QPoint> &points) override;
    void moveTo(int x, int y) override;
    void lineTo(int x, int y) override;
    void textOut(int x, int y, const QString &text) override;
    void stretchImage(const QRect &dest, const QImage &image) override;

    int textWidth(const QString &text) override;
    int textHeight(const QString &text) override;
    TextMetrics textMetrics() override;

private:
    Metafile m_metafile;
    LogFont m_font;
    const ResolvedFont *m_resolved;
    LogFont m_recordedFont;
    bool m_fontRecorded = false;
};

} // namespace orvane
