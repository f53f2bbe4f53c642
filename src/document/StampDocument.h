#pragma once

#include "dates/DateText.h"
#include "document/Colour.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>

namespace orvane {

// The four stamp kinds in tab order; the names are also the settings-file sections.
enum class StampKind { DateStamp = 0, NameStamp = 1, RectStamp = 2, ClipStamp = 3 };
constexpr int kStampKindCount = 4;

enum class ClipMode { BMP, WMF };
enum class StampShape { Circle, Rectangle };
enum class WritingDirection { Vertical, Horizontal };

struct FontStyle {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeout = false;
    friend bool operator==(const FontStyle &, const FontStyle &) = default;
};

// A number typed into an edit box: the box's text and the last value it accepted.
// NormalizeDigits turns the text into the value, with the last accepted value as fallback.
struct NumberBox {
    QString text;
    int accepted = 0;

    static NumberBox of(int value) { return {QString::number(value), value}; }
    // The value the text stands for, falling back to the last accepted value.
    int value() const;
    // Normalises the text, writes it back and makes its value the last accepted one.
    int commit();
    friend bool operator==(const NumberBox &, const NumberBox &) = default;
};

// One styled text item (keys chr, siz, col, fnt, stl). Single-line items keep one line.
struct TextLineSpec {
    QStringList chr;
    NumberBox siz;
    Colour col = kBlack;
    QString fnt;
    FontStyle stl;

    QString text() const { return chr.value(0); }
    void setText(const QString &line) { chr = QStringList{line}; }
    friend bool operator==(const TextLineSpec &, const TextLineSpec &) = default;
};

// A corner label: the stamp number, or the transfer time of the date stamp.
struct LabelSpec {
    int X = 0;
    int Y = 0;
    int S = 8;
    Colour C = kBlack;
    QString N;
    friend bool operator==(const LabelSpec &, const LabelSpec &) = default;
};

// Fields every stamp kind has (the clip stamp uses only some of them).
struct CommonStampFields {
    int OutPutSiz = 256;
    int OutPutSiz2 = 256;
    Colour PaperColr = kWhite;
    Colour StampColr = kRed;
    Colour BackColor = kWhite;
    QString BackGround;
    int BmpAngle = 0;
    int Mojikan = 0;
    int Gyoukan = 0;
    LabelSpec Dateout;
    friend bool operator==(const CommonStampFields &, const CommonStampFields &) = default;
};

struct DateStampSettings {
    CommonStampFields common;
    TextLineSpec Line01;        // upper band, multi-line
    TextLineSpec Line02;        // date band; chr holds the date text as shown, never stored
    int DateAdjst = 10;
    TextLineSpec Line03;        // lower band, single line
    QStringList Line03mem;      // lower band when GedanMode is on
    TextLineSpec Line04;        // small text
    NumberBox LineWidth;
    StampShape shape = StampShape::Circle;
    NumberBox RectRound;
    LabelSpec Timeout;
    int HidukeDx = 0;
    int HidukeDy = 0;
    int DayOffset = 0;          // days from today of the date shown; not stored in the file
    friend bool operator==(const DateStampSettings &, const DateStampSettings &) = default;
};

struct NameStampSettings {
    CommonStampFields common;
    TextLineSpec Line01;
    NumberBox LineWidth;
    NumberBox RectRound;
    WritingDirection StampType = WritingDirection::Vertical;
    StampShape shape = StampShape::Circle;
    int CharRatio = 4;
    int ElipRatio = 100;
    friend bool operator==(const NameStampSettings &, const NameStampSettings &) = default;
};

struct RectStampSettings {
    CommonStampFields common;
    TextLineSpec stampText;   // stored as Memo01chr and the Memo01 item keys
    NumberBox LineWidth;
    NumberBox RectRound;
    int RectRatio = 160;
    WritingDirection StampType = WritingDirection::Horizontal;
    NumberBox Polygon;
    NumberBox PolyStart;
    NumberBox PolyDiameter;
    int WakuShiftX = 0;
    int WakuShiftY = 0;
    friend bool operator==(const RectStampSettings &, const RectStampSettings &) = default;
};

struct ClipStampSettings {
    CommonStampFields common;
    friend bool operator==(const ClipStampSettings &, const ClipStampSettings &) = default;
};

struct GeneralSettings {
    Colour Red_Color = kRed;
    Colour Blk_Color = kBlack;
    QString StampPass;          // stored form of the per-file password
    ClipMode clipMode = ClipMode::BMP;
    bool TateItalic = false;
    bool LogoutMode = false;
    bool GedanMode = false;
    bool KomojiLeft = false;
    bool Hiduke2jusen = false;
    bool Name2jusen = false;
    bool Kaku2jusen = false;
    bool DateoutMode = false;
    bool TimeoutMode = false;
    QString TimeoutForm = QStringLiteral("am/pmhh:mm:ss");
    EraSettings Nengo;          // NengoSet, NengoKeta, NengoRyaku, NengoMoji
    bool ClipPassChk = false;
    bool KasureSet = false;
    int RndAngle = 0;
    friend bool operator==(const GeneralSettings &, const GeneralSettings &) = default;
};

// Everything one settings file holds, and the state that lives beside it.
struct StampDocument {
    DateStampSettings DateStamp;
    NameStampSettings NameStamp;
    RectStampSettings RectStamp;
    ClipStampSettings ClipStamp;
    GeneralSettings General;
    StampKind activeKind = StampKind::DateStamp;   // General/Tab_Sheet - 1

    // State beside the fields.
    QString CurrentFile;
    bool DirtyFlag = false;
    bool LoadingFlag = false;
    QString ProgramDir;
    QString statusFileText = QStringLiteral("新規ﾌｧｲﾙ（未保存）");  // the status bar's file text
    NumberBox OutputSizeBox = NumberBox::of(256);                   // the output-size box

    // A document as the reset gives it; today shapes only the date text.
    explicit StampDocument(QDate today);

    CommonStampFields &common(StampKind kind);
    const CommonStampFields &common(StampKind kind) const;
    // The output size of a kind for the current mode (OutPutSiz or OutPutSiz2).
    int outputSize(StampKind kind) const;
    void setOutputSize(StampKind kind, int size);

    // The designed fields only (what a settings file holds), for round-trip checks.
    bool sameSettings(const StampDocument &other) const;
};

// Sets DirtyFlag and appends "（変更）" to status panel 0 unless it already holds "変更".
void MarkDirty(StampDocument &doc);

// The status bar's file text for the current file: the path lower-cased, or "新規ﾌｧｲﾙ（未保存）".
QString statusTextForFile(const QString &currentFile);

// The output-format indications the window shows for a mode.
struct ClipModeIndications {
    QString modeText;                 // the mode's name beside the toggle
    QString transferFormatText;       // the status bar's sentence on the transfer format
    QString toggleCaption;            // the tray menu's toggle: the mode it switches to
    bool bitmapChecked;
    bool metafileChecked;
    bool backgroundColourForbidden;   // the background colour does not apply to metafiles
};
ClipModeIndications indicationsFor(ClipMode mode);

} // namespace orvane
