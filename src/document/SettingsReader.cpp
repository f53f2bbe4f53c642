// LoadSettingsFile: the settings file into the document.
#include "document/SettingsFile.h"

#include "document/ProfileFile.h"
#include "document/SectionReader.h"
#include "document/ValueForms.h"
#include "platform/Clock.h"
#include "platform/PathProblem.h"
#include "platform/UserInteraction.h"

namespace orvane {
namespace {

// Missing or unusable required values take the defaults of a reset document (whose
// date plays no part in them).
const StampDocument &resetDocument()
{
    // Built once on first use and shared by every read, so the reference stays valid for the
    // program's life.
    static const StampDocument reset(QDate(2000, 1, 1));
    return reset;
}

// siz, col, fnt and stl of a date-stamp item: an empty colour or font keeps the current one.
void readDateItem(const SectionReader &r, const QByteArray &prefix, TextLineSpec &item)
{
    // Only the box text is set here; the box is committed later by the caller, so its fallback
    // value changes only then.
    item.siz.text = r.typedNumber(prefix + "siz", 0);
    r.colourInto(prefix + "col", item.col);
    const QString font = r.text(prefix + "fnt");
    // Unlike readRequiredItem, an empty font name leaves the font the copy already held, which is
    // the document's current font because LoadSettingsFile reads into a copy of doc.
    if (!font.isEmpty())
        item.fnt = font;
    item.stl = r.style(prefix + "stl");
}

// siz, col, fnt and stl of the name or rect stamp's text, whose colour is required.
void readRequiredItem(const SectionReader &r, const QByteArray &prefix, TextLineSpec &item,
                      Colour resetColour)
{
    item.siz.text = r.typedNumber(prefix + "siz", 0);
    item.col = r.requiredColour(prefix + "col", resetColour);
    // An empty font name replaces the current font here, unlike readDateItem.
    item.fnt = r.text(prefix + "fnt");
    item.stl = r.style(prefix + "stl");
}

// The fields the clip stamp shares with the others. Sizes are 16-bit fields.
void readClipFields(const SectionReader &r, CommonStampFields &c)
{
    // Both sizes are capped at 0xFFFF so they fit the 16-bit field: a stored 70000 becomes 65535.
    c.OutPutSiz = std::min(r.typedValue("OutPutSiz", 256), 0xFFFF);
    const int second = std::min(r.typedValue("OutPutSiz2", 0), 0xFFFF);
    // A second size of 0 copies the first: OutPutSiz 300 with OutPutSiz2 0 gives 300 for both.
    c.OutPutSiz2 = second == 0 ? c.OutPutSiz : second;
    c.BmpAngle = r.integer("BmpAngle", 0);
    c.BackGround = r.text("BackGround");
    c.Dateout = r.label("Dateout", 8);
}

// Adds the fields the clip stamp lacks; the three colours are required, so a missing or unusable
// one falls back to the matching colour of the reset document.
void readCommon(const SectionReader &r, CommonStampFields &c, const CommonStampFields &reset)
{
    readClipFields(r, c);
    c.BackColor = r.requiredColour("BackColor", reset.BackColor);
    c.PaperColr = r.requiredColour("PaperColr", reset.PaperColr);
    c.StampColr = r.requiredColour("StampColr", reset.StampColr);
    c.Mojikan = r.integer("Mojikan", 0);
    c.Gyoukan = r.integer("Gyoukan", 0);
}

void readDateStamp(const ProfileFile &file, DateStampSettings &d, QStringList &unusable)
{
    const SectionReader r(file, QStringLiteral("DateStamp"), unusable);
    d.Line01.chr = r.trimmedLines("Line01chr");
    readDateItem(r, "Line01", d.Line01);
    readDateItem(r, "Line02", d.Line02);   // its text is the computed date, not the file's
    // DateAdjst is kept within -20 to 30, with 0 when missing.
    d.DateAdjst = r.integerWithin("DateAdjst", 0, -20, 30);
    // setText makes chr hold exactly one line, whereas Line01 keeps every trimmed line.
    d.Line03.setText(r.text("Line03chr"));
    readDateItem(r, "Line03", d.Line03);
    d.Line03mem = r.trimmedLines("Line03mem");
    d.Line04.setText(r.text("Line04chr"));
    readDateItem(r, "Line04", d.Line04);
    readCommon(r, d.common, resetDocument().DateStamp.common);
    d.LineWidth.text = r.typedNumber("LineWidth", 0);
    d.shape = r.shape("StampShape");
    // RectRound is not in the commit loop below, so its last accepted value stays as the copy had
    // it.
    d.RectRound.text = QString::number(r.integer("RectRound", 0));
    d.Timeout = r.label("Timeout", 9);
    d.HidukeDx = r.integer("HidukeDx", 0);
    d.HidukeDy = r.integer("HidukeDy", 0);
    // Committing after the texts are set normalises each text and makes its value the fallback for
    // later edits.
    for (NumberBox *box : {&d.Line01.siz, &d.Line02.siz, &d.Line03.siz, &d.LineWidth, &d.Line04.siz})
        box->commit();
}

void readNameStamp(const ProfileFile &file, NameStampSettings &n, QStringList &unusable)
{
    const NameStampSettings &reset = resetDocument().NameStamp;
    const SectionReader r(file, QStringLiteral("NameStamp"), unusable);
    n.Line01.chr = r.trimmedLines("Line01chr");
    readRequiredItem(r, "Line01", n.Line01, reset.Line01.col);
    readCommon(r, n.common, reset.common);
    // The shape before the roundness, the writing direction before the ratios.
    n.shape = r.shape("StampShape");
    n.RectRound.text = r.typedNumber("RectRound", 0);
    n.LineWidth.text = r.typedNumber("LineWidth", 0);
    n.StampType = r.direction("StampType");
    // CharRatio is required, then held to -10..10: a stored 25 becomes 10.
    n.CharRatio = std::clamp(r.requiredInteger("CharRatio", reset.CharRatio), -10, 10);
    // ElipRatio is held to 1..199: 0 becomes 1 and 250 becomes 199.
    n.ElipRatio = std::clamp(r.typedValue("ElipRatio", 1), 1, 199);
    for (NumberBox *box : {&n.Line01.siz, &n.LineWidth})
        box->commit();
}

void readRectStamp(const ProfileFile &file, RectStampSettings &s, QStringList &unusable)
{
    const RectStampSettings &reset = resetDocument().RectStamp;
    const SectionReader r(file, QStringLiteral("RectStamp"), unusable);
    // Read with lines rather than trimmedLines, matching the lines form the writer uses for this
    // key.
    s.stampText.chr = r.lines("Memo01chr");
    readRequiredItem(r, "Memo01", s.stampText, reset.stampText.col);
    readCommon(r, s.common, reset.common);
    s.LineWidth.text = r.typedNumber("LineWidth", 0);
    // RectRound is required; its fallback is the reset box's value, turned into text so that the
    // commit at the end makes it the accepted value.
    s.RectRound.text = QString::number(r.requiredInteger("RectRound", reset.RectRound.value()));
    // The writing direction before the ratio.
    s.StampType = r.direction("StampType");
    // Held to 1..199: a stored 200 becomes 199.
    s.RectRatio = std::clamp(r.requiredInteger("RectRatio", reset.RectRatio), 1, 199);
    s.Polygon.text = QString::number(r.integer("Polygon", 4));
    s.PolyStart.text = QString::number(r.integer("PolyStart", 45));
    s.PolyDiameter.text = QString::number(r.integer("PolyDiameter", 256));
    // Only PolyDiameter is committed among the polygon boxes; Polygon and PolyStart get their
    // texts and keep the accepted values the copy had.
    s.PolyDiameter.commit();
    // Frame shifts are kept within -50..50, with 0 when missing.
    s.WakuShiftX = r.integerWithin("WakuShiftX", 0, -50, 50);
    s.WakuShiftY = r.integerWithin("WakuShiftY", 0, -50, 50);
    for (NumberBox *box : {&s.LineWidth, &s.stampText.siz, &s.RectRound})
        box->commit();
}

void readClipStamp(const ProfileFile &file, ClipStampSettings &c, QStringList &unusable)
{
    // Only the clip fields are read; the clip stamp's colours, spacing and other common fields
    // keep the values the copy held.
    readClipFields(SectionReader(file, QStringLiteral("ClipStamp"), unusable), c.common);
}

// General from RndAngle on, the era keys last: normalised, with the date text they give
// for today.
void readGeneral(const ProfileFile &file, StampDocument &doc, QStringList &unusable,
                 const SettingsContext &context)
{
    const GeneralSettings &reset = resetDocument().General;
    const SectionReader r(file, QStringLiteral("General"), unusable);
    GeneralSettings &g = doc.General;
    g.RndAngle = r.integer("RndAngle", 0);
    g.Red_Color = r.requiredColour("Red_Color", reset.Red_Color);
    g.Blk_Color = r.requiredColour("Blk_Color", reset.Blk_Color);
    // Tab_Sheet is 1-based: 1..4 select StampKind 0..3, so 3 selects RectStamp; 0, 5 or any other
    // value outside the range gives DateStamp.
    const int tab = r.integer("Tab_Sheet", 1);
    doc.activeKind = (tab >= 1 && tab <= kStampKindCount) ? static_cast<StampKind>(tab - 1)
                                                          : StampKind::DateStamp;
    // Only the exact text WMF selects the metafile mode; anything else gives BMP, including an
    // empty value and a lower-case wmf.
    g.clipMode = r.text("ClipMode") == QLatin1String("WMF") ? ClipMode::WMF : ClipMode::BMP;
    g.TateItalic = r.flag("TateItalic");
    g.LogoutMode = r.flag("LogoutMode");
    g.GedanMode = r.flag("GedanMode");
    g.KomojiLeft = r.flag("KomojiLeft");
    g.Hiduke2jusen = r.flag("Hiduke2jusen");
    g.Name2jusen = r.flag("Name2jusen");
    g.Kaku2jusen = r.flag("Kaku2jusen");
    g.DateoutMode = r.flag("DateoutMode");
    g.TimeoutMode = r.flag("TimeoutMode");
    g.ClipPassChk = r.flag("ClipPassChk");
    g.KasureSet = r.flag("KasureSet");
    const QString form = r.text("TimeoutForm");
    // An empty TimeoutForm takes the reset form rather than staying empty.
    g.TimeoutForm = form.isEmpty() ? reset.TimeoutForm : form;
    g.Nengo = normalisedEra(
        EraSettings{r.text("NengoSet"), r.text("NengoKeta"), r.text("NengoRyaku"), r.text("NengoMoji")});
    // BuildDateText needs the normalised era, so this must follow the assignment to g.Nengo.
    doc.DateStamp.Line02.setText(BuildDateText(context.clock.today(), g.Nengo, context.months));
}

// Every failure path ends here: the file name is forgotten and LoadingFlag is cleared. The fields
// are untouched because reading into the copy happens only after all checks pass.
Error refuse(StampDocument &doc, Error why)
{
    doc.CurrentFile.clear();
    doc.LoadingFlag = false;
    return why;
}

} // namespace

Status LoadSettingsFile(StampDocument &doc, const QString &path, SettingsContext &context)
{
    UserInteraction &ui = context.ui;
    // Set first; each return clears it, through refuse on failure or on the loaded copy that
    // replaces doc.
    doc.LoadingFlag = true;
    if (!pathExists(path)) {
        return refuse(doc, Error::information(QStringLiteral("前回登録されたﾌｧｲﾙが見つかりません。\r\nﾌｧｲﾙ名　") %
                                              path % QStringLiteral("\r\n\r\nデフォルト設定で起動します。")));
    }
    const Result<ProfileFile> read = ProfileFile::read(path);
    if (!read) {
        return refuse(doc, Error::information(QStringLiteral("設定ﾌｧｲﾙを読み込めません。\r\nﾌｧｲﾙ名　") % path %
                                              QStringLiteral("\r\n\r\n") % read.error().message));
    }
    const ProfileFile &file = *read;
    // Checked before the password, so a file of another kind never prompts; statusFileText is
    // reset to the new-file text only on this failure.
    if (!sameAsciiText(file.value(QStringLiteral("General"), QStringLiteral("FileType")),
                       QLatin1StringView("orvane"))) {
        doc.statusFileText = statusTextForFile(QString());
        return refuse(doc, Error::information(QStringLiteral("指定されたﾌｧｲﾙは、Orvane 用ではありません。")));
    }

    // A failure from Adopt is returned unchanged as the load's error.
    const Result<QString> password =
        context.codec.Adopt(file.value(QStringLiteral("General"), QStringLiteral("StampPass")));
    if (!password)
        return refuse(doc, password.error());
    // Only a set password prompts; the prompt gets the lower-cased path and the adopted form, and
    // a false answer cancels the load with nothing changed.
    if (PasswordCodec::IsSet(*password)) {
        ui.beep();
        if (!context.passwordPrompt.ask(path.toLower(), *password))
            return refuse(doc, Error::information(QStringLiteral("ｷｬﾝｾﾙされましたので、ﾃﾞﾌｫﾙﾄ設定にします。")));
    }

    // Read into a copy so that nothing of the document changes before the load succeeds.
    StampDocument loaded = doc;
    // The adopted form is kept, and SaveSettingsFile writes StampPass from it, so a legacy
    // password is saved back in that form.
    loaded.General.StampPass = *password;
    // Every section adds its fallen-back keys to this one list, so a single message names them
    // all.
    QStringList unusable;
    readDateStamp(file, loaded.DateStamp, unusable);
    readNameStamp(file, loaded.NameStamp, unusable);
    readRectStamp(file, loaded.RectStamp, unusable);
    readClipStamp(file, loaded.ClipStamp, unusable);
    readGeneral(file, loaded, unusable, context);
    loaded.LoadingFlag = false;
    // The only point where doc changes; the messages below come after it, so the document is
    // already loaded when the user sees them.
    doc = std::move(loaded);

    // Informational only: the load has already succeeded and this warning does not undo it.
    if (file.convertedFromUtf8()) {
        ui.beep();
        ui.information(QStringLiteral("このﾌｧｲﾙは UTF-8 で書かれています。\r\n"
                                      "読み込みましたが、保存すると Shift-JIS (CP932) になります。"));
    }

    if (!unusable.isEmpty()) {
        ui.beep();
        ui.information(QStringLiteral("次の設定値が無いか正しくないため、初期値を使用しました。\r\n\r\n") %
                       unusable.join(QStringLiteral("\r\n")));
    }
    return {};
}

} // namespace orvane
