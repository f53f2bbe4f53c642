/*
 * Records DrawTarget calls as Metafile records while measuring text through the ResolvedFont of
 * the current font, so layout measured here follows that font's runs and metrics. setFont only
 * changes state. textOut appends a font record when the font differs from the last one recorded.
 * finish hands over the metafile and starts an empty one of the same size.
 */
#include "render/MetafileRecorder.h"

#include "render/ResolvedFont.h"

namespace orvane {

MetafileRecorder::MetafileRecorder(QSize nominalSize)
    : m_metafile(nominalSize), m_resolved(&ResolvedFont::of(m_font))
{
}

Metafile MetafileRecorder::finish()
{
    Metafile done = std::move(m_metafile);
    // The new metafile keeps the nominal size; clearing m_fontRecorded makes the next text write
    // its font again into the new recording.
    m_metafile = Metafile(done.size());
    m_fontRecorded = false;
    return done;
}

void MetafileRecorder::setPen(int width, Colour colour)
{
    m_metafile.append(record::Pen{width, colour});
}

void MetafileRecorder::setFont(const LogFont &font)
{
    m_font = font;
    m_resolved = &ResolvedFont::of(font);
}

void MetafileRecorder::setTextColour(Colour colour)
{
    m_metafile.append(record::TextColour{colour});
}

void MetafileRecorder::fillRect(const QRect &rect, Colour colour)
{
    m_metafile.append(record::FillRect{rect, colour});
}

void MetafileRecorder::ellipse(int left, int top, int right, int bottom)
{
    m_metafile.append(record::Ellipse{QRect(QPoint(left, top), QPoint(right, bottom))});
}

void MetafileRecorder::roundRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight)
{
    m_metafile.append(
        record::RoundRect{QRect(QPoint(left, top), QPoint(right, bottom)), QSize(cornerWidth, cornerHeight)});
}

void MetafileRecorder::polygon(const QVector<QPoint> &points)
{
    m_metafile.append(record::Polygon{points});
}

void MetafileRecorder::moveTo(int x, int y)
{
    m_metafile.append(record::MoveTo{{x, y}});
}

void MetafileRecorder::lineTo(int x, int y)
{
    m_metafile.append(record::LineTo{{x, y}});
}

void MetafileRecorder::textOut(int x, int y, const QString &text)
{
    // Fonts selected only for measuring never reach the recording.
    if (!m_fontRecorded || m_font != m_recordedFont) {
        m_metafile.append(record::Font{m_font});
        m_recordedFont = m_font;
        m_fontRecorded = true;
    }
    // The advances of the run are stored so each character's placement is carried in the record.
    m_metafile.append(record::Text{{x, y}, text, m_resolved->run(text).dx});
}

void MetafileRecorder::stretchImage(const QRect &dest, const QImage &image)
{
    m_metafile.append(record::Image{dest, image});
}

int MetafileRecorder::textWidth(const QString &text)
{
    return m_resolved->run(text).advance;
}

int MetafileRecorder::textHeight(const QString &)
{
    // The text is ignored: the height comes from the font's metrics alone.
    return m_resolved->metrics().height;
}

TextMetrics MetafileRecorder::textMetrics()
{
    return m_resolved->metrics();
}

} // namespace orvane
