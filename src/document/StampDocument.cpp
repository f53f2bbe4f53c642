/*
 * Holds the document's number boxes, its construction, per-kind access to the shared fields and
 * the comparison used for round-trip checks. A NumberBox keeps typed text beside its last accepted
 * value: value reads the text with that value as fallback, and commit writes the normalised text
 * back and accepts it. The reader and writer commit boxes around their use. common(kind) picks the
 * shared field block that the mode-dependent output-size accessors read and write. sameSettings
 * compares boxes by value, so boxes that differ only in their accepted value count as equal;
 * MarkDirty, statusTextForFile and indicationsFor build the status and tray texts.
 */
#include "document/StampDocument.h"

#include "document/ResetToDefaults.h"
#include "text/HenkanJ.h"

namespace orvane {

int NumberBox::value() const
{
    return NormalizedNumber(text, accepted);
}

int NumberBox::commit()
{
    // Normalise first, then read back: value() uses the old accepted value as fallback, so an
    // unusable text keeps the old value and the text becomes its normalised form.
    text = NormalizeDigits(text, accepted);
    accepted = value();
    return accepted;
}

StampDocument::StampDocument(QDate today)
{
    // The designed initial last accepted values of the numeric boxes.
    DateStamp.Line01.siz.accepted = 36;
    DateStamp.Line02.siz.accepted = 36;
    DateStamp.Line03.siz.accepted = 46;
    DateStamp.Line04.siz.accepted = 46;
    DateStamp.LineWidth.accepted = 5;
    NameStamp.Line01.siz.accepted = 84;
    NameStamp.LineWidth.accepted = 8;
    NameStamp.RectRound.accepted = 0;
    RectStamp.stampText.siz.accepted = 18;
    RectStamp.LineWidth.accepted = 4;
    RectStamp.RectRound.accepted = 20;
    RectStamp.PolyDiameter.accepted = 256;
    // Runs after the accepted values are set, so the boxes it fills fall back to them; DirtyFlag
    // is cleared afterwards so a fresh document starts unmodified.
    ResetToDefaults(*this, today);
    DirtyFlag = false;
    statusFileText = statusTextForFile(QString());
}

CommonStampFields &StampDocument::common(StampKind kind)
{
    // The const_cast only undoes the const added by as_const, since this overload runs on a
    // non-const document.
    return const_cast<CommonStampFields &>(std::as_const(*this).common(kind));
}

const CommonStampFields &StampDocument::common(StampKind kind) const
{
    switch (kind) {
    case StampKind::DateStamp: return DateStamp.common;
    case StampKind::NameStamp: return NameStamp.common;
    case StampKind::RectStamp: return RectStamp.common;
    // ClipStamp and any value outside the enum reach the return after the switch, so every input
    // yields a reference.
    case StampKind::ClipStamp: break;
    }
    return ClipStamp.common;
}

int StampDocument::outputSize(StampKind kind) const
{
    const CommonStampFields &c = common(kind);
    // BMP mode uses OutPutSiz and WMF uses OutPutSiz2: in WMF with sizes 256 and 512 the result is
    // 512.
    return General.clipMode == ClipMode::BMP ? c.OutPutSiz : c.OutPutSiz2;
}

void StampDocument::setOutputSize(StampKind kind, int size)
{
    // Writes the same field outputSize reads, chosen by the mode at the time of the call.
    CommonStampFields &c = common(kind);
    (General.clipMode == ClipMode::BMP ? c.OutPutSiz : c.OutPutSiz2) = size;
}

namespace {

// Box texts compare by the value they stand for; last accepted values are not settings.
bool sameBox(const NumberBox &a, const NumberBox &b)
{
    return a.value() == b.value();
}

bool sameText(const TextLineSpec &a, const TextLineSpec &b)
{
    return a.chr == b.chr && sameBox(a.siz, b.siz) && a.col == b.col && a.fnt == b.fnt && a.stl == b.stl;
}

} // namespace

bool StampDocument::sameSettings(const StampDocument &o) const
{
    const auto &d = DateStamp, &od = o.DateStamp;
    // Line02's text is left out because it is rebuilt from the clock; DayOffset, HidukeDx and
    // HidukeDy, which the writer does not store, are not compared either.
    const bool date = d.common == od.common && sameText(d.Line01, od.Line01) &&
                      sameBox(d.Line02.siz, od.Line02.siz) && d.Line02.col == od.Line02.col &&
                      d.Line02.fnt == od.Line02.fnt && d.Line02.stl == od.Line02.stl &&
                      d.DateAdjst == od.DateAdjst && sameText(d.Line03, od.Line03) &&
                      d.Line03mem == od.Line03mem && sameText(d.Line04, od.Line04) &&
                      sameBox(d.LineWidth, od.LineWidth) && d.shape == od.shape &&
                      sameBox(d.RectRound, od.RectRound) && d.Timeout == od.Timeout;
    const auto &n = NameStamp, &on = o.NameStamp;
    const bool name = n.common == on.common && sameText(n.Line01, on.Line01) &&
                      sameBox(n.LineWidth, on.LineWidth) && sameBox(n.RectRound, on.RectRound) &&
                      n.StampType == on.StampType && n.shape == on.shape &&
                      n.CharRatio == on.CharRatio && n.ElipRatio == on.ElipRatio;
    const auto &r = RectStamp, &orr = o.RectStamp;
    const bool rect = r.common == orr.common && sameText(r.stampText, orr.stampText) &&
                      sameBox(r.LineWidth, orr.LineWidth) && sameBox(r.RectRound, orr.RectRound) &&
                      r.RectRatio == orr.RectRatio && r.StampType == orr.StampType &&
                      sameBox(r.Polygon, orr.Polygon) && sameBox(r.PolyStart, orr.PolyStart) &&
                      sameBox(r.PolyDiameter, orr.PolyDiameter) && r.WakuShiftX == orr.WakuShiftX &&
                      r.WakuShiftY == orr.WakuShiftY;
    // The clip stamp and General compare with plain ==; the state beside the fields, such as
    // CurrentFile, the flags, statusFileText and OutputSizeBox, is not compared.
    return date && name && rect && ClipStamp == o.ClipStamp && General == o.General &&
           activeKind == o.activeKind;
}

void MarkDirty(StampDocument &doc)
{
    doc.DirtyFlag = true;
    // Appended once only; a second call finds 変更 and leaves the text as it is.
    if (!doc.statusFileText.contains(QStringLiteral("変更")))
        doc.statusFileText += QStringLiteral("（変更）");
}

QString statusTextForFile(const QString &currentFile)
{
    return currentFile.isEmpty() ? QStringLiteral("新規ﾌｧｲﾙ（未保存）") : currentFile.toLower();
}

ClipModeIndications indicationsFor(ClipMode mode)
{
    // The three flags are opposite between the modes: WMF checks the metafile item and forbids the
    // background colour, while BMP checks the bitmap item and allows it.
    if (mode == ClipMode::WMF) {
        return {QStringLiteral("ﾒﾀﾌｧｲﾙﾓｰﾄﾞ"),
                QStringLiteral("ｸﾘｯﾌﾟﾎﾞｰﾄﾞへの画像転送は、ﾒﾀﾌｧｲﾙ形式です。"),
                QStringLiteral("ﾋﾞｯﾄﾏｯﾌﾟﾓｰﾄﾞにする"), false, true, true};
    }
    return {QStringLiteral("ﾋﾞｯﾄﾏｯﾌﾟﾓｰﾄﾞ"),
            QStringLiteral("ｸﾘｯﾌﾟﾎﾞｰﾄﾞへの画像転送は、ﾋﾞｯﾄﾏｯﾌﾟ形式です。"),
            QStringLiteral("ﾒﾀﾌｧｲﾙﾓｰﾄﾞにする"), true, false, false};
}

} // namespace orvane
