// SaveSettingsFile: the document into a settings file, in table order.
#include "document/SettingsFile.h"

#include "document/ProfileFile.h"
#include "document/SectionWriter.h"
#include "document/ValueForms.h"
#include "platform/PathProblem.h"
#include "platform/UserInteraction.h"
#include "text/HenkanJ.h"

namespace orvane {
namespace {

// The date-stamp items write their colour in hex form except the upper band's.
void writeItem(SectionWriter &w, const QByteArray &prefix, TextLineSpec &item, bool hexColour)
{
    // value() writes what the text stands for, falling back to the last accepted value when the
    // text holds no usable number.
    w.integer(prefix + "siz", item.siz.value());
    hexColour ? w.hexColour(prefix + "col", item.col) : w.colour(prefix + "col", item.col);
    w.text(prefix + "fnt", item.fnt);
    w.style(prefix + "stl", item.stl);
}

void writeOutputSizes(SectionWriter &w, const CommonStampFields &c)
{
    w.integer("OutPutSiz", c.OutPutSiz);
    w.integer("OutPutSiz2", c.OutPutSiz2);
}

void writeColours(SectionWriter &w, const CommonStampFields &c)
{
    w.colour("PaperColr", c.PaperColr);
    w.colour("StampColr", c.StampColr);
}

void writeBackground(SectionWriter &w, const CommonStampFields &c)
{
    w.text("BackGround", c.BackGround);
    w.integer("BmpAngle", c.BmpAngle);
}

void writeSpacing(SectionWriter &w, const CommonStampFields &c)
{
    w.integer("Mojikan", c.Mojikan);
    w.integer("Gyoukan", c.Gyoukan);
}

// Any shape other than Rectangle is written as circle.
QString shapeText(StampShape shape)
{
    return shape == StampShape::Rectangle ? QStringLiteral("rectangle") : QStringLiteral("circle");
}

QString directionText(WritingDirection direction)
{
    return direction == WritingDirection::Vertical ? QStringLiteral("vertical") : QStringLiteral("horizontal");
}

// The saved boxes take the values written as their last accepted values.
void commit(std::initializer_list<NumberBox *> boxes)
{
    for (NumberBox *box : boxes)
        box->commit();
}

void writeGeneral(ProfileFile &file, const StampDocument &doc, QStringList &shortened)
{
    const GeneralSettings &g = doc.General;
    SectionWriter w(file, QStringLiteral("General"), QStringLiteral("共通設定"), shortened);
    // FileType is the key LoadSettingsFile checks first; without it a saved file would be refused
    // when read back.
    w.text("FileType", QStringLiteral("Orvane"));
    w.colour("Red_Color", g.Red_Color);
    w.colour("Blk_Color", g.Blk_Color);
    // activeKind 0..3 is stored 1-based: RectStamp (2) writes 3, matching the reader's tab - 1.
    w.integer("Tab_Sheet", static_cast<int>(doc.activeKind) + 1);
    w.text("StampPass", g.StampPass);
    w.text("ClipMode", g.clipMode == ClipMode::WMF ? QStringLiteral("WMF") : QStringLiteral("BMP"));
    w.flag("TateItalic", g.TateItalic);
    w.flag("LogoutMode", g.LogoutMode);
    w.flag("GedanMode", g.GedanMode);
    w.flag("KomojiLeft", g.KomojiLeft);
    w.flag("Hiduke2jusen", g.Hiduke2jusen);
    w.flag("Name2jusen", g.Name2jusen);
    w.flag("Kaku2jusen", g.Kaku2jusen);
    w.flag("DateoutMode", g.DateoutMode);
    w.flag("TimeoutMode", g.TimeoutMode);
    w.text("TimeoutForm", g.TimeoutForm);
    w.text("NengoSet", g.Nengo.NengoSet);
    w.text("NengoKeta", g.Nengo.NengoKeta);
    w.text("NengoRyaku", g.Nengo.NengoRyaku);
    w.text("NengoMoji", g.Nengo.NengoMoji);
    w.flag("ClipPassChk", g.ClipPassChk);
    w.flag("KasureSet", g.KasureSet);
    w.integer("RndAngle", g.RndAngle);
}

void writeDateStamp(ProfileFile &file, DateStampSettings &d, QStringList &shortened)
{
    // Committed before writing, so each text is normalised and the values written below become the
    // last accepted ones; the document is changed this way even if the file write later fails.
    commit({&d.Line01.siz, &d.Line02.siz, &d.Line03.siz, &d.LineWidth});
    SectionWriter w(file, QStringLiteral("DateStamp"), QStringLiteral("日付印"), shortened);
    w.trimmedLines("Line01chr", d.Line01.chr);
    writeItem(w, "Line01", d.Line01, false);
    // A fixed placeholder: the date text is rebuilt from the clock on every load, so the
    // document's Line02 text is never saved.
    w.text("Line02chr", QStringLiteral("ここは自動設定"));
    writeItem(w, "Line02", d.Line02, true);
    w.integer("DateAdjst", d.DateAdjst);
    w.text("Line03chr", d.Line03.text());
    writeItem(w, "Line03", d.Line03, true);
    w.trimmedLines("Line03mem", d.Line03mem);
    // The single-line small text is trimmed before writing, while Line03's text is written as it
    // is.
    w.text("Line04chr", trimmedText(d.Line04.text()));
    writeItem(w, "Line04", d.Line04, true);
    w.colour("BackColor", d.common.BackColor);
    w.integer("LineWidth", d.LineWidth.value());
    writeOutputSizes(w, d.common);
    writeColours(w, d.common);
    writeBackground(w, d.common);
    writeSpacing(w, d.common);
    w.text("StampShape", shapeText(d.shape));
    // Written from the box text with 0 as fallback, not from the box's last accepted value.
    w.integer("RectRound", NormalizedNumber(d.RectRound.text, 0));
    w.label("Dateout", d.common.Dateout);
    w.label("Timeout", d.Timeout);
}

void writeNameStamp(ProfileFile &file, NameStampSettings &n, QStringList &shortened)
{
    commit({&n.Line01.siz, &n.LineWidth});
    SectionWriter w(file, QStringLiteral("NameStamp"), QStringLiteral("ネーム印"), shortened);
    w.trimmedLines("Line01chr", n.Line01.chr);
    writeItem(w, "Line01", n.Line01, false);
    w.colour("BackColor", n.common.BackColor);
    // This box is not committed here, so value() falls back to its last accepted value when the
    // text is unusable.
    w.integer("RectRound", n.RectRound.value());
    w.integer("LineWidth", n.LineWidth.value());
    w.text("StampType", directionText(n.StampType));
    w.text("StampShape", shapeText(n.shape));
    w.integer("CharRatio", n.CharRatio);
    w.integer("ElipRatio", n.ElipRatio);
    writeOutputSizes(w, n.common);
    writeColours(w, n.common);
    writeBackground(w, n.common);
    writeSpacing(w, n.common);
    w.label("Dateout", n.common.Dateout);
}

void writeRectStamp(ProfileFile &file, RectStampSettings &r, QStringList &shortened)
{
    commit({&r.LineWidth, &r.stampText.siz, &r.RectRound});
    SectionWriter w(file, QStringLiteral("RectStamp"), QStringLiteral("角型印"), shortened);
    w.lines("Memo01chr", r.stampText.chr);
    writeItem(w, "Memo01", r.stampText, false);
    w.colour("BackColor", r.common.BackColor);
    w.integer("LineWidth", r.LineWidth.value());
    w.integer("RectRound", r.RectRound.value());
    // RectRatio is written under both ElipRatio and RectRatio; the reader takes only RectRatio for
    // this stamp.
    w.integer("ElipRatio", r.RectRatio);
    writeOutputSizes(w, r.common);
    w.integer("RectRatio", r.RectRatio);
    writeColours(w, r.common);
    w.text("StampType", directionText(r.StampType));
    writeBackground(w, r.common);
    writeSpacing(w, r.common);
    // The fallbacks 4, 45 and 256 are the same defaults the reader uses for these keys.
    w.integer("Polygon", NormalizedNumber(r.Polygon.text, 4));
    w.integer("PolyStart", NormalizedNumber(r.PolyStart.text, 45));
    w.integer("PolyDiameter", NormalizedNumber(r.PolyDiameter.text, 256));
    w.integer("WakuShiftX", r.WakuShiftX);
    w.integer("WakuShiftY", r.WakuShiftY);
    w.label("Dateout", r.common.Dateout);
}

void writeClipStamp(ProfileFile &file, const ClipStampSettings &c, QStringList &shortened)
{
    // Writes exactly the fields readClipFields takes back: both sizes, BmpAngle, BackGround and
    // Dateout.
    SectionWriter w(file, QStringLiteral("ClipStamp"), QStringLiteral("拡張印"), shortened);
    writeOutputSizes(w, c.common);
    w.integer("BmpAngle", c.common.BmpAngle);
    w.text("BackGround", c.common.BackGround);
    w.label("Dateout", c.common.Dateout);
}

} // namespace

Status SaveSettingsFile(StampDocument &doc, const QString &path, SettingsContext &context)
{
    // Every failure message carries the path and the reason, and says the original file is
    // unchanged.
    const auto failed = [&path](const QString &reason) {
        return Error::warning(QStringLiteral("設定ﾌｧｲﾙを保存できませんでした。\r\nﾌｧｲﾙ名　") % path %
                              QStringLiteral("\r\n") % reason % QStringLiteral("\r\n\r\n元のﾌｧｲﾙは変更されていません。"));
    };
    // Start from the file as it is, so that lines this program does not write survive. What
    // is not a settings file this program can read (a FIFO, a device, a file too large) is
    // refused before anything is written.
    Result<ProfileFile> existing = fileType(path) ? ProfileFile::read(path) : Result<ProfileFile>(ProfileFile());
    if (!existing)
        return failed(existing.error().message);
    ProfileFile &file = *existing;
    // Each SectionWriter appends to this list the items it had to shorten.
    QStringList shortened;
    writeGeneral(file, doc, shortened);
    writeDateStamp(file, doc.DateStamp, shortened);
    writeNameStamp(file, doc.NameStamp, shortened);
    writeRectStamp(file, doc.RectStamp, shortened);
    writeClipStamp(file, doc.ClipStamp, shortened);

    UserInteraction &ui = context.ui;
    // The file is written only after every section is in memory; on failure the error is returned
    // and the shortened list is not shown.
    if (const Status saved = file.save(path); !saved)
        return failed(saved.error().message);
    // Reported only after a successful save.
    if (!shortened.isEmpty()) {
        ui.beep();
        ui.information(QStringLiteral("次の項目は長すぎるため、254ﾊﾞｲﾄ以内に短くして保存しました。\r\n\r\n") %
                       shortened.join(QStringLiteral("\r\n")));
    }
    return {};
}

} // namespace orvane
