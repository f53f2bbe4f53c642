#include "render/ResolvedFont.h"

#include "platform/FontResolver.h"
#include "render/EmboldenedOutline.h"
#include "render/KeptPathFill.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>
#include <string>
#include <unordered_map>

namespace orvane {
namespace {

// The character height a font of height 0 gets (12 points at 96 pixels per inch).
constexpr int kDefaultCharacterHeight = 16;

// A character that Shift-JIS writes with two bytes: everything but ASCII and half-width
// katakana. A vertical face stands these upright.
bool isFullWidth(char32_t c)
{
    return c >= 0x80 && !(c >= 0xFF61 && c <= 0xFF9F);
}

// The vertical presentation form of punctuation, as the font's vertical glyphs show it.
char32_t verticalForm(char32_t c)
{
    static const std::unordered_map<char32_t, char32_t> forms = {
        {U'、', U'\uFE11'}, {U'。', U'\uFE12'}, {U'，', U'\uFE10'}, {U'：', U'\uFE13'},
        {U'；', U'\uFE14'}, {U'！', U'\uFE15'}, {U'？', U'\uFE16'}, {U'「', U'\uFE41'},
        {U'」', U'\uFE42'}, {U'『', U'\uFE43'}, {U'』', U'\uFE44'}, {U'（', U'\uFE35'},
        {U'）', U'\uFE36'}, {U'｛', U'\uFE37'}, {U'｝', U'\uFE38'}, {U'〔', U'\uFE39'},
        {U'〕', U'\uFE3A'}, {U'【', U'\uFE3B'}, {U'】', U'\uFE3C'}, {U'《', U'\uFE3D'},
        {U'》', U'\uFE3E'}, {U'〈', U'\uFE3F'}, {U'〉', U'\uFE40'}, {U'［', U'\uFE47'},
        {U'］', U'\uFE48'}, {U'…', U'\uFE19'}, {U'‥', U'\uFE30'}, {U'—', U'\uFE31'},
        {U'＿', U'\uFE33'},
    };
    const auto it = forms.find(c);
    return it == forms.end() ? 0 : it->second;
}

// Characters that sit in the lower left of their cell across and in the upper right in a
// column, unturned: the ideographic comma and full stop, their full-width Latin forms and
// the small kana. Without the font's vertical form they stand upright, moved there.
bool sitsInCorner(char32_t c)
{
    static const std::u32string corner = U"、。，．ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ";
    return corner.find(c) != std::u32string::npos;
}

// Full-width characters that lie along the line in vertical writing (long vowel mark,
// dashes, waves, brackets without a vertical form): they turn with the line. The
// exclamation and question marks stand upright like letters.
bool followsLine(char32_t c)
{
    switch (c) {
    case U'ー': case U'－': case U'～': case U'〜': case U'―': case U'‐': case U'＝':
    case U'…': case U'‥': case U'—': case U'＿':
        return true;
    case U'！': case U'？':
        return false;
    default:
        return verticalForm(c) != 0 && !sitsInCorner(c);
    }
}

// The weight from which a face without a bold style is emboldened, as GDI does.
constexpr int kSyntheticBoldWeight = 600;

int requestedWeight(const LogFont &font)
{
    return std::clamp(font.weight > 0 ? font.weight : 400, 1, 1000);
}

bool hasBoldStyle(const QString &family)
{
    const QStringList styles = QFontDatabase::styles(family);
    return std::any_of(styles.cbegin(), styles.cend(), [&family](const QString &style) {
        return QFontDatabase::weight(family, style) >= kSyntheticBoldWeight;
    });
}

// A bold font whose face has no bold style: drawn emboldened from the regular glyphs.
bool emboldens(const LogFont &font)
{
    return requestedWeight(font) >= kSyntheticBoldWeight && !hasBoldStyle(FontResolver::familyFor(font.faceName));
}

QFont qtFontFor(const LogFont &font, int pixelSize, bool emboldened = false)
{
    QFont f(FontResolver::familyFor(font.faceName));
    f.setPixelSize(std::max(1, pixelSize));
    f.setWeight(emboldened ? QFont::Normal : static_cast<QFont::Weight>(requestedWeight(font)));
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    f.setStrikeOut(font.strikeout);
    f.setKerning(false);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// Ascent and descent per em from the face's horizontal header, as the Windows faces
// define their cell (for the IPA faces, and the faces they stand for, one em in all);
// Qt's own metrics would take the taller Windows clipping extents instead.
struct EmMetrics {
    qreal ascent;
    qreal descent;
};

EmMetrics emMetrics(const QFont &font)
{
    const QRawFont raw = QRawFont::fromFont(font);
    const QByteArray head = raw.fontTable("head");
    const QByteArray hhea = raw.fontTable("hhea");
    if (head.size() >= 20 && hhea.size() >= 8) {
        const auto u16 = [](const QByteArray &table, int at) {
            return static_cast<quint16>((static_cast<quint8>(table[at]) << 8) | static_cast<quint8>(table[at + 1]));
        };
        const qreal unitsPerEm = u16(head, 18);
        const auto ascender = static_cast<qint16>(u16(hhea, 4));
        const auto descender = static_cast<qint16>(u16(hhea, 6));
        if (unitsPerEm > 0 && ascender - descender > 0)
            return {ascender / unitsPerEm, -descender / unitsPerEm};
    }
    const QFontMetricsF metrics(font);
    return {metrics.ascent() / font.pixelSize(), metrics.descent() / font.pixelSize()};
}

// Character height for a description: negative heights are character heights, positive
// ones cell heights scaled by the face's em / (ascent + descent).
int characterHeight(const LogFont &font)
{
    if (font.height < 0)
        return -font.height;
    if (font.height == 0)
        return kDefaultCharacterHeight;
    const EmMetrics em = emMetrics(qtFontFor(font, font.height));
    return std::max(1, static_cast<int>(std::lround(font.height / (em.ascent + em.descent))));
}

} // namespace

size_t qHash(const LogFont &font, size_t seed)
{
    return qHashMulti(seed, font.height, font.width, font.escapement, font.weight, font.italic,
                      font.underline, font.strikeout, font.charSet, font.faceName);
}

ResolvedFont::ResolvedFont(const LogFont &font)
    : m_vertical(font.faceName.startsWith(QLatin1Char('@'))), m_emboldened(emboldens(font))
{
    m_font = qtFontFor(font, characterHeight(font), m_emboldened);
    // Names the outline of a text in this font; the face goes last, with its
    // length, so that face and text cannot run into each other.
    m_identity = QStringLiteral("%1,%2,%3,%4,%5,%6:%7:")
                     .arg(font.height)
                     .arg(font.width)
                     .arg(font.weight)
                     .arg(int(font.italic) | int(font.underline) << 1 | int(font.strikeout) << 2)
                     .arg(font.charSet)
                     .arg(font.faceName.size())
                     .arg(font.faceName);
    const QFontMetrics metrics(m_font);
    const EmMetrics em = emMetrics(m_font);
    m_ascent = static_cast<int>(std::lround(em.ascent * m_font.pixelSize()));
    m_descent = static_cast<int>(std::lround(em.descent * m_font.pixelSize()));
    const int natural = std::max(1, metrics.averageCharWidth());
    m_aveCharWidth = font.width > 0 ? font.width : natural;
    m_stretch = font.width > 0 ? static_cast<qreal>(font.width) / natural : 1.0;
}

const ResolvedFont &ResolvedFont::of(const LogFont &font)
{
    // Per thread: a QFont and its engines belong to the thread that uses them.
    thread_local QHash<LogFont, std::shared_ptr<const ResolvedFont>> fonts;
    LogFont key = font;
    key.escapement = 0;
    auto it = fonts.constFind(key);
    if (it == fonts.cend())
        it = fonts.insert(key, std::make_shared<const ResolvedFont>(key));
    return **it;
}

const TextRun &ResolvedFont::run(const QString &text) const
{
    auto it = m_runs.constFind(text);
    if (it == m_runs.cend()) {
        // Texts typed one after another would otherwise pile up for the whole run.
        constexpr qsizetype kMaxRuns = 4096;
        if (m_runs.size() >= kMaxRuns)
            m_runs.clear();
        it = m_runs.insert(text, layout(text));
    }
    return *it;
}

TextRun::Piece ResolvedFont::piece(const QString &text, bool turned, QVector<int> *dx) const
{
    QTextLayout layout(text, m_font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    if (dx) {
        // Whole-pixel advances from the cursor positions, so they sum to the text width.
        int previous = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const int next = static_cast<int>(std::lround(line.cursorToX(int(i + 1)) * m_stretch));
            (*dx)[i] = next - previous;
            previous = next;
        }
    }
    TextRun::Piece piece;
    piece.text = text;
    piece.glyphs = layout.glyphRuns();
    piece.baseline = line.ascent();
    piece.advance = line.horizontalAdvance();
    piece.turned = turned;
    return piece;
}

TextRun ResolvedFont::layout(const QString &text) const
{
    TextRun run;
    run.dx.fill(0, text.size());
    if (!m_vertical) {
        run.pieces.append(piece(text, false, &run.dx));
        run.advance = std::accumulate(run.dx.cbegin(), run.dx.cend(), 0);
        return run;
    }
    // Vertical face: full-width characters stand upright in cells one cell height long,
    // punctuation takes its vertical form, half-width characters lie along the line.
    const int cell = m_ascent + m_descent;
    const QFontMetrics metrics(m_font);
    int x = 0;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const char32_t c = text.mid(i, length).toUcs4().value(0);
        QString shown = text.mid(i, length);
        bool turned = isFullWidth(c);
        const char32_t form = verticalForm(c);
        const bool hasForm = form && metrics.inFontUcs4(form);
        if (hasForm)
            shown = QString::fromUcs4(&form, 1);
        else if (followsLine(c))
            turned = false;
        TextRun::Piece p = piece(shown, turned);
        p.x = x;
        if (turned && !hasForm && sitsInCorner(c)) {
            // The point reflection of the ink's centre through the cell's centre.
            const QPointF ink = QFontMetricsF(m_font).tightBoundingRect(shown).center();
            p.shift = -2 * QPointF(ink.x() - p.advance / 2, (m_ascent - cell / 2.0 + ink.y()) * m_stretch);
        }
        // The average width stretches every glyph along the line, so an upright character
        // grows down the column and advances by its stretched cell.
        const int advance = static_cast<int>(std::lround((turned ? cell : p.advance) * m_stretch));
        run.dx[i] = advance;
        x += advance;
        run.pieces.append(std::move(p));
        i += length;
    }
    run.advance = x;
    return run;
}

QTransform ResolvedFont::placement(const TextRun::Piece &p, int escapement) const
{
    QTransform t;
    if (escapement != 0)
        t.rotate(-escapement / 10.0);
    const qreal cell = m_ascent + m_descent;
    if (p.turned) {
        t.translate(p.x + cell * m_stretch / 2, cell / 2);
        t.rotate(-90);
        t.translate(p.shift.x(), p.shift.y());
        t.scale(1.0, m_stretch);
        t.translate(-p.advance / 2, -cell / 2 + m_ascent - p.baseline);
    } else {
        t.translate(p.x, m_ascent - p.baseline);
        t.scale(m_stretch, 1.0);
    }
    return t;
}

const QPainterPath &ResolvedFont::outline(const TextRun::Piece &piece) const
{
    if (!piece.outline) {
        QPainterPath outline;
        outline.setFillRule(Qt::WindingFill);
        for (const QGlyphRun &glyphs : piece.glyphs) {
            const QRawFont raw = glyphs.rawFont();
            const qreal strength = raw.pixelSize() * kEmboldenPerEm;
            const QList<quint32> indexes = glyphs.glyphIndexes();
            const QList<QPointF> positions = glyphs.positions();
            for (qsizetype i = 0; i < indexes.size() && i < positions.size(); ++i) {
                const QPainterPath glyph = raw.pathForGlyph(indexes[i]);
                outline.addPath((m_emboldened ? emboldenedOutline(glyph, strength) : glyph).translated(positions[i]));
            }
        }
        piece.outline = std::move(outline);
    }
    return *piece.outline;
}

bool ResolvedFont::fillsOutlines(const QPainter &painter) const
{
    if (m_emboldened)
        return true;
    // The raster engine keeps glyph pictures up to this size in device pixels and fills
    // larger glyphs from their paths, cutting curves far finer than the pixels need when
    // a small font is scaled up.
    constexpr qreal kLargestKeptGlyph = 64;
    const QPaintEngine *engine = painter.paintEngine();
    const qreal size = m_font.pixelSize();
    return engine && engine->type() == QPaintEngine::Raster &&
           size * size * std::abs(painter.worldTransform().determinant()) >= kLargestKeptGlyph * kLargestKeptGlyph;
}

namespace {

// Underline and strikeout of glyphs filled from their outlines, as thick as the glyphs'
// strokes grew when emboldened.
void drawDecorations(QPainter &painter, const TextRun::Piece &piece, const QGlyphRun &glyphs, bool emboldened)
{
    if (!glyphs.underline() && !glyphs.strikeOut())
        return;
    const QRawFont raw = glyphs.rawFont();
    const qreal thickness = raw.lineThickness() + (emboldened ? raw.pixelSize() * kEmboldenPerEm : 0);
    const auto line = [&](qreal centre) {
        painter.fillRect(QRectF(0, centre - thickness / 2, piece.advance, thickness), painter.pen().color());
    };
    if (glyphs.underline())
        line(piece.baseline + raw.underlinePosition());
    if (glyphs.strikeOut())
        line(piece.baseline - raw.ascent() / 3);
}

} // namespace

void ResolvedFont::draw(QPainter &painter, const QPointF &topLeft, const QString &text, int escapement) const
{
    const TextRun &textRun = run(text);
    const QTransform world = painter.worldTransform();
    const QTransform origin = QTransform::fromTranslate(topLeft.x(), topLeft.y()) * world;
    for (const TextRun::Piece &p : textRun.pieces) {
        painter.setWorldTransform(placement(p, escapement) * origin);
        if (fillsOutlines(painter)) {
            fillKeptPath(painter, outline(p), painter.pen().color(), m_identity + p.text);
            for (const QGlyphRun &glyphs : p.glyphs)
                drawDecorations(painter, p, glyphs, m_emboldened);
        } else {
            for (const QGlyphRun &glyphs : p.glyphs)
                painter.drawGlyphRun(QPointF(0, 0), glyphs);
        }
    }
    painter.setWorldTransform(world);
}

} // namespace orvane
