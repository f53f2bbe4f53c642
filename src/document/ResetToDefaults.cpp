/*
 * Puts a document back to its reset defaults in a fixed order: date stamp, era and date text, the
 * other stamp kinds, inks, output mode, flags and labels. Then it applies red ink to the drawn
 * stamps and makes the date stamp the active tab. Helpers set a text item's lines, size, font and
 * bold style, and reset the fields every kind shares. ApplyInk also serves the ink commands on its
 * own; for the clip stamp it changes nothing.
 */
#include "document/ResetToDefaults.h"

#include <QDate>

namespace orvane {
namespace {

const QString kPMincho = QStringLiteral("ＭＳ Ｐ明朝");
const QString kGothic = QStringLiteral("ＭＳ ゴシック");

void setText(TextLineSpec &item, const QStringList &lines, int size)
{
    // Sets the lines and the size box's text with a fixed font, bold on and the other style flags
    // at their defaults; the colour is left for ApplyInk.
    item.chr = lines;
    item.siz.text = QString::number(size);
    item.fnt = kPMincho;
    item.stl = FontStyle{.bold = true};
}

void resetCommon(CommonStampFields &c)
{
    c.OutPutSiz = 256;
    c.OutPutSiz2 = 256;
    c.PaperColr = kWhite;
    c.BackColor = kWhite;
    c.BackGround.clear();
    c.BmpAngle = 0;
    c.Mojikan = 0;
    c.Gyoukan = 0;
}

void resetLabel(LabelSpec &label, int size)
{
    // Position 0,0, black and the fixed gothic face; only the size differs between callers.
    label = LabelSpec{0, 0, size, kBlack, kGothic};
}

} // namespace

void ResetToDefaults(StampDocument &doc, const QDate &today)
{
    // 1. Date stamp.
    DateStampSettings &d = doc.DateStamp;
    setText(d.Line01, {QStringLiteral("部 署 名")}, 36);
    // Line02 keeps its lines here; its text is replaced from today's date once the era has been
    // reset.
    setText(d.Line02, d.Line02.chr, 40);
    setText(d.Line03, {QStringLiteral("氏名")}, 42);
    d.Line03mem = {QStringLiteral("氏名")};
    setText(d.Line04, {QStringLiteral("字")}, 32);
    d.DateAdjst = 10;
    d.DayOffset = 0;
    resetCommon(d.common);
    d.LineWidth.text = QStringLiteral("4");
    d.shape = StampShape::Circle;
    d.RectRound.text = QStringLiteral("0");

    // 2. Era settings and the date text.
    GeneralSettings &g = doc.General;
    g.Nengo = EraSettings{};
    // The date text is the default era's abbreviation followed by the two-digit year, month and
    // day, separated by dots.
    d.Line02.setText(g.Nengo.NengoRyaku + today.toString(QStringLiteral("yy.MM.dd")));

    // 3. Name, rect and clip stamps.
    NameStampSettings &n = doc.NameStamp;
    setText(n.Line01, {QStringLiteral("印鑑")}, 84);
    resetCommon(n.common);
    n.LineWidth.text = QStringLiteral("8");
    n.RectRound.text = QStringLiteral("0");
    n.StampType = WritingDirection::Vertical;
    n.shape = StampShape::Circle;
    n.CharRatio = 4;
    n.ElipRatio = 100;

    RectStampSettings &r = doc.RectStamp;
    setText(r.stampText,
            {QStringLiteral("(株)スタンプ製作所"), QStringLiteral("第１スタンプ事業部"),
             QStringLiteral("スタンプデザイン課")},
            18);
    resetCommon(r.common);
    r.LineWidth.text = QStringLiteral("4");
    r.RectRound.text = QStringLiteral("20");
    r.RectRatio = 160;
    r.StampType = WritingDirection::Horizontal;
    r.Polygon.text = QStringLiteral("4");
    r.PolyStart.text = QStringLiteral("45");
    r.PolyDiameter = NumberBox::of(256);
    r.WakuShiftX = 0;
    r.WakuShiftY = 0;

    resetCommon(doc.ClipStamp.common);

    // 4. Inks and the random tilt spread.
    g.Red_Color = kRed;
    g.Blk_Color = kBlack;
    g.RndAngle = 0;

    // 5. Bitmap output; the per-user value is not written here.
    g.clipMode = ClipMode::BMP;

    // 6. Every flag off.
    g.TateItalic = g.LogoutMode = g.GedanMode = g.KomojiLeft = false;
    g.Hiduke2jusen = g.Name2jusen = g.Kaku2jusen = false;
    g.DateoutMode = g.TimeoutMode = g.ClipPassChk = g.KasureSet = false;
    g.TimeoutForm = QStringLiteral("am/pmhh:mm:ss");

    // 7. Labels of all four kinds.
    for (int k = 0; k < kStampKindCount; ++k)
        resetLabel(doc.common(static_cast<StampKind>(k)).Dateout, 8);
    resetLabel(d.Timeout, 9);

    // 8. Red ink on the three drawn stamps; each marks the document.
    for (StampKind kind : {StampKind::DateStamp, StampKind::NameStamp, StampKind::RectStamp}) {
        ApplyInk(doc, kind, g.Red_Color);
        MarkDirty(doc);
    }

    // 9. The date stamp tab.
    doc.activeKind = StampKind::DateStamp;
}

void ApplyInk(StampDocument &doc, StampKind kind, Colour colour)
{
    // Writes StampColr and each text item's col for the kind: four lines for the date stamp, one
    // for the name and rect stamps. The clip case does nothing.
    switch (kind) {
    case StampKind::DateStamp:
        doc.DateStamp.common.StampColr = colour;
        for (TextLineSpec *item : {&doc.DateStamp.Line01, &doc.DateStamp.Line02, &doc.DateStamp.Line03,
                                   &doc.DateStamp.Line04})
            item->col = colour;
        break;
    case StampKind::NameStamp:
        doc.NameStamp.common.StampColr = colour;
        doc.NameStamp.Line01.col = colour;
        break;
    case StampKind::RectStamp:
        doc.RectStamp.common.StampColr = colour;
        doc.RectStamp.stampText.col = colour;
        break;
    case StampKind::ClipStamp:
        break;
    }
}

} // namespace orvane
