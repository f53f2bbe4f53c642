/*
 * Carries out the editing commands that need more than one field write. Each takes the document or
 * a field by reference, asks the user through UserInteraction where needed, and returns whether
 * anything changed so the caller can refresh and redraw. The font and background commands stop
 * with nothing changed when a dialog is cancelled or a question is answered no. ToggleOutputFormat
 * shows its own hint and then calls SetOutputFormat, so toggling to metafile with hints on gives
 * two beeps and two messages.
 */
#include "document/EditingCommands.h"

#include "platform/PreferenceStore.h"
#include "platform/UserInteraction.h"

#include <algorithm>

namespace orvane {
namespace {

const QString kNotJapaneseFont =
    QStringLiteral("欧文または記号フォントは使用できません。\r\n日本語用のフォントを指定して下さい。");
const QString kBackgroundInMetafileMode = QStringLiteral(
    "出力形式がﾒﾀﾌｧｲﾙの場合、設定は無効となり\r\n背景が透明な画像として出力されます。\r\n\r\n背景色設定を続けますか？");
const QString kBackgroundPictureWins =
    QStringLiteral("背景に画像を設定した場合、そちらが優先されます。\r\n\r\n背景色設定を続けますか？");
const QString kFadedInkBitmapOnly = QStringLiteral("この機能はビットマップモードの\r\nときのみ有効です。");
const QString kMetafileBackgroundNotice =
    QStringLiteral("ﾒﾀﾌｧｲﾙ形式の場合、背景が透明になり\r\n設定した背景色は無効になります。");
const QString kToggledToBitmap = QStringLiteral("転送ﾓｰﾄﾞをﾋﾞｯﾄﾏｯﾌﾟ形式にしました。");
const QString kToggledToMetafile = QStringLiteral("転送ﾓｰﾄﾞをﾒﾀﾌｧｲﾙ形式にしました。");

} // namespace

bool RunFontCommand(TextLineSpec &item, UserInteraction &ui)
{
    // Nothing in item is written until the chosen font has passed the Japanese/Chinese check, so a
    // cancel or a refused font leaves the item untouched.
    FontChoice preset;
    preset.face = item.fnt;
    preset.bold = item.stl.bold;
    preset.italic = item.stl.italic;
    preset.underline = item.stl.underline;
    preset.strikeout = item.stl.strikeout;
    preset.colour = toQColor(item.col);
    preset.pointSize = item.siz.value();
    const std::optional<FontChoice> chosen = ui.chooseFont(preset);
    if (!chosen)
        return false;
    // A refused font returns false like a cancel, after a beep and the message.
    if (!chosen->supportsJapaneseOrChinese) {
        ui.beep();
        ui.information(kNotJapaneseFont);
        return false;
    }
    item.fnt = chosen->face;
    item.stl = FontStyle{chosen->bold, chosen->italic, chosen->underline, chosen->strikeout};
    item.col = fromQColor(chosen->colour);
    // The size goes back as the box's text, in the form the box holds it.
    item.siz.text = QString::number(chosen->pointSize);
    return true;
}

bool RunBackgroundColourCommand(StampDocument &doc, StampKind kind, UserInteraction &ui)
{
    CommonStampFields &common = doc.common(kind);
    // Two checks come before the dialog, each of which the user can stop: metafile output, and a
    // background picture that takes precedence. Either "no" returns false with the document
    // unchanged.
    if (doc.General.clipMode == ClipMode::WMF) {
        ui.beep();
        if (!ui.askYesNo(kBackgroundInMetafileMode))
            return false;
    }
    if (!common.BackGround.isEmpty()) {
        ui.beep();
        if (!ui.askYesNo(kBackgroundPictureWins))
            return false;
    }
    // The dialog works on a copy of the paper colour, which is written back only after a choice,
    // to both PaperColr and BackColor so the two stay equal.
    Colour colour = common.PaperColr;
    if (!RunColourCommand(colour, ui))
        return false;
    common.PaperColr = colour;
    common.BackColor = colour;
    return true;
}

bool RunColourCommand(Colour &colour, UserInteraction &ui)
{
    const std::optional<QColor> chosen = ui.chooseColour(toQColor(colour));
    if (!chosen)
        return false;
    // The colour is written only when the dialog returns a choice; on cancel it keeps its value.
    colour = fromQColor(*chosen);
    return true;
}

bool SwitchWritingDirection(WritingDirection &direction, int &ratio, WritingDirection wanted)
{
    if (direction == wanted)
        return false;
    direction = wanted;
    // Mirrors the ratio about 100: 160 becomes 40, and a second switch turns 40 back into 160.
    ratio = 200 - ratio;
    return true;
}

void ToggleFadedInk(StampDocument &doc, UserInteraction &ui)
{
    const bool on = !doc.General.KasureSet;
    // The message only informs; the option is still set to the new state.
    if (on && doc.General.clipMode == ClipMode::WMF) {
        ui.beep();
        ui.information(kFadedInkBitmapOnly);
    }
    doc.General.KasureSet = on;
}

void SetOutputFormat(StampDocument &doc, ClipMode mode, bool hintsOn, UserInteraction &ui, PreferenceStore &prefs)
{
    // Metafile mode always beeps and shows the notice only with hints on; bitmap mode beeps only
    // when hints are off.
    if (mode == ClipMode::WMF) {
        ui.beep();
        if (hintsOn)
            ui.information(kMetafileBackgroundNotice);
    } else if (!hintsOn) {
        ui.beep();
    }
    doc.General.clipMode = mode;
    // The per-user value is stored as the text WMF or BMP, so it is kept apart from this
    // document's file.
    prefs.write(Preference::ClipMode, mode == ClipMode::WMF ? QStringLiteral("WMF") : QStringLiteral("BMP"));
    MarkDirty(doc);
}

void ToggleOutputFormat(StampDocument &doc, bool hintsOn, UserInteraction &ui, PreferenceStore &prefs)
{
    // Any mode other than BMP toggles to BMP.
    const ClipMode next = doc.General.clipMode == ClipMode::BMP ? ClipMode::WMF : ClipMode::BMP;
    if (hintsOn) {
        ui.beep();
        ui.information(next == ClipMode::BMP ? kToggledToBitmap : kToggledToMetafile);
    }
    SetOutputFormat(doc, next, hintsOn, ui, prefs);
}

int SpinStep(int value, int step, int minimum, int maximum)
{
    // Adds the step, then clamps: value 98, step 5 and range 0..100 give 100. std::clamp requires
    // minimum not above maximum.
    return std::clamp(value + step, minimum, maximum);
}

} // namespace orvane
