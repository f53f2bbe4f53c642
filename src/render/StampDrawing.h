#pragma once

#include "render/DrawTarget.h"

namespace orvane {

// The two targets of a drawn render as one: every drawing call goes to the metafile
// surface first and then to the bitmap, with the same integer coordinates; measurements
// and the size are the bitmap's, as the layout rules measure on the bitmap.
class StampDrawing final : public DrawTarget {
public:
    StampDrawing(DrawTarget &metafile, DrawTarget &bitmap) : m_metafile(metafile), m_bitmap(bitmap) {}

    DrawTarget &metafile() { return m_metafile; }
    DrawTarget &bitmap() { return m_bitmap; }

    QSize size() const override { return m_bitmap.size(); }

    void setPen(int width, Colour colour) override;
    void setFont(const LogFont &font) override;
    const LogFont &font() const override { return m_bitmap.font(); }
    void setTextColour(Colour colour) override;

    void fillRect(const QRect &rect, Colour colour) override;
    void ellipse(int left, int top, int right, int bottom) override;
    void roundRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight) override;
    void polygon(const QVector<QPoint> &points) override;
    void moveTo(int x, int y) override;
    void lineTo(int x, int y) override;
    void textOut(int x, int y, const QString &text) override;
    void stretchImage(const QRect &dest, const QImage &image) override;

    int textWidth(const QString &text) override { return m_bitmap.textWidth(text); }
    int textHeight(const QString &text) override { return m_bitmap.textHeight(text); }
    TextMetrics textMetrics() override { return m_bitmap.textMetrics(); }

private:
    template <class Call> void both(Call call)
    {
        call(m_metafile);
        call(m_bitmap);
    }

    DrawTarget &m_metafile;
    DrawTarget &m_bitmap;
};

} // namespace orvane
