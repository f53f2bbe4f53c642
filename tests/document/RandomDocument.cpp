/*
 * Generates random StampDocuments for round-trip tests from a seeded std::mt19937, so a given seed
 * always yields the same sequence. next() fills every stamp and general setting through small
 * helpers, all of which draw from the same engine. The order of the draws therefore fixes the
 * documents: reordering or adding a draw changes every later document. The plain password behind
 * the last document's stored form is kept for the caller.
 */
#include "RandomDocument.h"

#include <QDate>

namespace orvane::test {
namespace {

// Mixes ASCII, full-width and half-width characters, including the space, so the texts exercise
// CP932 single- and double-byte characters and trimming.
const QString kAlphabet = QStringLiteral("abcXYZ019 -_.,()'/部署名印鑑字あいうがアイウヴｱｲｳﾊﾟ（株）￥");

} // namespace

int RandomDocument::number(int minimum, int maximum)
{
    // Both bounds are inclusive, as std::uniform_int_distribution defines them.
    return std::uniform_int_distribution<int>(minimum, maximum)(m_rng);
}

bool RandomDocument::chance()
{
    return number(0, 1) == 1;
}

QString RandomDocument::text(int maxChars)
{
    QString out;
    // Draws 0 to maxChars characters and then trims. The result may therefore be shorter than the
    // draw, or empty, and a single value never begins or ends with whitespace.
    for (int n = number(0, maxChars); n > 0; --n)
        out += kAlphabet.at(number(0, static_cast<int>(kAlphabet.size()) - 1));
    return out.trimmed();
}

QString RandomDocument::nonEmptyText(int maxChars)
{
    const QString out = text(maxChars);
    // The fallback "x" serves places that need some text, such as a password or a font face.
    return out.isEmpty() ? QStringLiteral("x") : out;
}

QStringList RandomDocument::lines(int minimum)
{
    QStringList out;
    // Gives between minimum and 4 lines of up to 10 characters each; any line may be empty.
    for (int n = number(minimum, 4); n > 0; --n)
        out << text(10);
    return out;
}

QString RandomDocument::font()
{
    // nonEmptyText is drawn on every call, even when a fixed face is picked, so the number of
    // engine draws per call does not depend on the choice.
    const QStringList faces = {QStringLiteral("ＭＳ Ｐ明朝"), QStringLiteral("ＭＳ ゴシック"),
                               QStringLiteral("@ＭＳ 明朝"), nonEmptyText(12)};
    return faces.at(number(0, static_cast<int>(faces.size()) - 1));
}

Colour RandomDocument::colour()
{
    const Colour named[] = {kRed, kBlack, kWhite, kNoColour, kSystemColourBase + 15, 0x800080};
    // Half the time this returns one of the six named values, indexed 0 to 5. Otherwise it returns
    // a raw 32-bit engine output, which may be any bit pattern.
    return chance() ? named[number(0, 5)] : static_cast<Colour>(m_rng());
}

NumberBox RandomDocument::box(int minimum, int maximum)
{
    NumberBox b;
    // Only the text is set; the number part keeps its default.
    b.text = QString::number(number(minimum, maximum));
    return b;
}

FontStyle RandomDocument::style()
{
    return FontStyle{chance(), chance(), chance(), chance()};
}

void RandomDocument::item(TextLineSpec &item)
{
    item.siz = box(0, 999);
    item.col = colour();
    item.fnt = font();
    item.stl = style();
}

LabelSpec RandomDocument::label()
{
    return LabelSpec{number(-100, 100), number(-100, 100), number(1, 72), colour(),
                     chance() ? QString() : font()};
}

void RandomDocument::clipFields(CommonStampFields &c)
{
    c.OutPutSiz = number(1, 9999);
    c.OutPutSiz2 = number(1, 9999);
    c.BackGround = chance() ? QString() : QStringLiteral("C:\\stamps\\") + nonEmptyText(20) + ".bmp";
    c.BmpAngle = number(-360, 360);
    c.Dateout = label();
}

void RandomDocument::common(CommonStampFields &c)
{
    clipFields(c);
    c.PaperColr = colour();
    c.StampColr = colour();
    c.BackColor = colour();
    c.Mojikan = number(-100, 100);
    c.Gyoukan = number(-100, 100);
}

StampDocument RandomDocument::next()
{
    StampDocument doc{QDate(2024, 1, 1)};
    DateStampSettings &d = doc.DateStamp;
    common(d.common);
    d.Line01.chr = lines(1);
    item(d.Line01);
    item(d.Line02);
    d.DateAdjst = number(-20, 30);
    d.Line03.setText(text(12));
    item(d.Line03);
    d.Line03mem = lines(1);
    d.Line04.setText(text(4));
    item(d.Line04);
    d.LineWidth = box(0, 99);
    d.shape = chance() ? StampShape::Circle : StampShape::Rectangle;
    d.RectRound = box(0, 999);
    d.Timeout = label();

    NameStampSettings &n = doc.NameStamp;
    common(n.common);
    n.Line01.chr = lines(1);
    item(n.Line01);
    // Drawn again after item() so the name stamp's face may also be empty.
    n.Line01.fnt = chance() ? QString() : font();
    n.LineWidth = box(0, 99);
    n.RectRound = box(0, 999);
    n.StampType = chance() ? WritingDirection::Vertical : WritingDirection::Horizontal;
    n.shape = chance() ? StampShape::Circle : StampShape::Rectangle;
    n.CharRatio = number(-10, 10);
    n.ElipRatio = number(1, 199);

    RectStampSettings &r = doc.RectStamp;
    common(r.common);
    // The rectangle stamp may have no lines at all, unlike the other multi-line texts, which keep
    // at least one.
    r.stampText.chr = lines(0);
    // Padding each line with blanks checks that blanks in multi-line text survive a round trip,
    // unlike blanks at the ends of single values.
    for (QString &line : r.stampText.chr)
        line = QStringLiteral(" ") + line + QStringLiteral("  ");   // kept as typed
    item(r.stampText);
    r.LineWidth = box(0, 99);
    r.RectRound = box(0, 999);
    r.RectRatio = number(1, 199);
    r.StampType = chance() ? WritingDirection::Vertical : WritingDirection::Horizontal;
    r.Polygon = box(0, 99);
    r.PolyStart = box(0, 999);
    r.PolyDiameter = box(0, 500);
    r.WakuShiftX = number(-50, 50);
    r.WakuShiftY = number(-50, 50);

    clipFields(doc.ClipStamp.common);

    GeneralSettings &g = doc.General;
    g.Red_Color = colour();
    g.Blk_Color = colour();
    m_password = chance() ? QString() : nonEmptyText(8);
    // The stored form comes from the shared codec; value() takes it out of Protect's result, and
    // the password may be empty.
    g.StampPass = m_codec.Protect(m_password).value();
    g.clipMode = chance() ? ClipMode::BMP : ClipMode::WMF;
    for (bool *flag : {&g.TateItalic, &g.LogoutMode, &g.GedanMode, &g.KomojiLeft, &g.Hiduke2jusen,
                       &g.Name2jusen, &g.Kaku2jusen, &g.DateoutMode, &g.TimeoutMode, &g.ClipPassChk,
                       &g.KasureSet})
        *flag = chance();
    g.TimeoutForm = nonEmptyText(16);
    const QStringList styles = {QStringLiteral("西暦"), QStringLiteral("和暦"), QStringLiteral("英風")};
    g.Nengo.NengoSet = styles.at(number(0, 2));
    g.Nengo.NengoKeta = chance() ? QStringLiteral("2") : QStringLiteral("4");
    g.Nengo.NengoRyaku = text(2);
    g.Nengo.NengoMoji = text(2);
    g.RndAngle = number(0, 360);
    // Casting a drawn index makes any of the kStampKindCount kinds the active one.
    doc.activeKind = static_cast<StampKind>(number(0, kStampKindCount - 1));
    return doc;
}

} // namespace orvane::test
