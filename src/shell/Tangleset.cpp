/*
 * Shows a dialog with one angle field per stamp kind and one spread field. Each field is a number
 * edit with up-down arrows and an R button that sets it to 0. The edit and the arrows are kept
 * equal: typed text is passed through acceptedTiltField and written back to both, and an arrow
 * click writes its position into the text. After each edit all fields are read, and
 * previewRequested is emitted only when that set differs from the last one previewed.
 */
#include "shell/Tangleset.h"

#include "shell/UpDown.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace orvane {
namespace {

// The labels of the four angle fields, in stamp-kind order.
const char *const kAngleLabels[kStampKindCount] = {"日 付 印", "ネーム印", "角 形 印", "拡 張 印"};

QLabel *text(const QString &caption, QWidget *parent)
{
    return new QLabel(caption, parent);
}

} // namespace

Tangleset::Tangleset(const TiltSettings &shown, QWidget *parent)
    : QDialog(parent), m_okButton(new QPushButton(QStringLiteral("OK"), this)), m_previewed(shown)
{
    setObjectName(QStringLiteral("angleset"));
    setWindowTitle(QStringLiteral("ﾋﾞｯﾄﾏｯﾌﾟの傾斜角設定"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto *grid = new QGridLayout;
    for (int kind = 0; kind < kStampKindCount; ++kind) {
        // Fields 0 to kStampKindCount-1 are the angles, indexed by stamp kind; the spread field
        // follows at index kStampKindCount.
        m_fields[kind] = makeField(kind, kMinTiltAngle, kMaxTiltAngle, shown.angle[kind]);
        Field &f = m_fields[kind];
        // Four characters hold every angle with its sign; numbers only, no input method.
        f.edit->setMaxLength(4);
        f.edit->setInputMethodHints(Qt::ImhFormattedNumbersOnly | Qt::ImhNoPredictiveText);
        f.edit->setAttribute(Qt::WA_InputMethodEnabled, false);
        // Grid columns: 0 label, 1 sign (left empty for angles), 2 edit, 3 arrows, 4 reset, 5
        // note. Column 6 stretches and takes any spare width.
        grid->addWidget(text(QString::fromUtf8(kAngleLabels[kind]), this), kind, 0);
        grid->addWidget(f.edit, kind, 2);
        grid->addWidget(f.arrows, kind, 3);
        grid->addWidget(f.reset, kind, 4);
    }
    Field &spread = m_fields[kStampKindCount] =
        makeField(kStampKindCount, kMinTiltSpread, kMaxTiltSpread, shown.spread);
    grid->addWidget(text(QStringLiteral("バラつき"), this), kStampKindCount, 0);
    grid->addWidget(text(QStringLiteral("±"), this), kStampKindCount, 1);
    grid->addWidget(spread.edit, kStampKindCount, 2);
    grid->addWidget(spread.arrows, kStampKindCount, 3);
    grid->addWidget(spread.reset, kStampKindCount, 4);
    grid->addWidget(text(QStringLiteral("左の角度範囲で毎回変化"), this), kStampKindCount, 5);
    grid->setColumnStretch(6, 1);

    auto *metafileNote = text(QStringLiteral("日付印と丸形ネーム印（真円）の時は、メタファイル\n"
                                             "モードでも傾斜が可能です。"),
                              this);
    QPalette purple = metafileNote->palette();
    purple.setColor(QPalette::WindowText, QColor(0x80, 0x00, 0x80));
    metafileNote->setPalette(purple);

    m_okButton->setObjectName(QStringLiteral("Button1"));
    // OK is the default button, so Enter in a field accepts. makeField turns off auto-default on
    // the reset buttons so none of them takes Enter instead.
    m_okButton->setDefault(true);
    auto *cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("Button2"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_okButton);
    buttons->addWidget(cancel);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(text(QStringLiteral("印影の傾斜角を指定して下さい。"), this));
    layout->addWidget(text(QStringLiteral("画像出力モードがビットマップのときのみ有効です。"), this));
    layout->addLayout(grid);
    layout->addWidget(text(QStringLiteral("＋ 方向が反時計回り、－ 方向が時計回りです。"), this));
    layout->addWidget(metafileNote);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

Tangleset::~Tangleset() = default;

// Field i is Edit<i+1> with UpDown<i+1> and the reset button Button<i+3>. It starts at the
// value limited to its range, as its arrows hold it.
Tangleset::Field Tangleset::makeField(int index, int minimum, int maximum, int value)
{
    Field f{new QLineEdit(this), new UpDown(this), new QPushButton(QStringLiteral("R"), this)};
    f.edit->setObjectName(QStringLiteral("Edit%1").arg(index + 1));
    f.arrows->setObjectName(QStringLiteral("UpDown%1").arg(index + 1));
    // Button numbers start at 3 because Button1 and Button2 are OK and Cancel; for index 1 the
    // names are Edit2, UpDown2 and Button4.
    f.reset->setObjectName(QStringLiteral("Button%1").arg(index + 3));
    // Wide enough for the text "-3600" plus 8 pixels, whatever the font.
    f.edit->setFixedWidth(f.edit->fontMetrics().horizontalAdvance(QStringLiteral("-3600")) + 8);
    f.arrows->setFixedSize(16, f.edit->sizeHint().height());
    f.reset->setFixedWidth(f.reset->sizeHint().height());
    f.reset->setAutoDefault(false);
    f.arrows->setRange(minimum, maximum);
    f.arrows->setPosition(value);
    f.edit->setText(QString::number(f.arrows->position()));

    // The text is set before these connections, so building a field triggers neither fieldEdited
    // nor a preview.
    connect(f.edit, &QLineEdit::textChanged, this, [this, f] { fieldEdited(f); });
    connect(f.arrows, &UpDown::clicked, this, [f] { f.edit->setText(QString::number(f.arrows->position())); });
    connect(f.reset, &QPushButton::clicked, this, [this, f] { resetField(f); });
    return f;
}

void Tangleset::fieldEdited(const Field &field)
{
    const int value = acceptedTiltField(field.edit->text(), field.arrows->position(), field.arrows->minimum(),
                                        field.arrows->maximum());
    field.arrows->setPosition(value);
    const QString shown = QString::number(value);
    // Writing only differing text ends the recursion. The setText raises textChanged, and the
    // nested fieldEdited finds the text already equal and records the values through
    // previewWhenChanged. The outer call's previewWhenChanged then does not emit them a second
    // time.
    if (field.edit->text() != shown)
        field.edit->setText(shown);
    previewWhenChanged();
}

void Tangleset::resetField(const Field &field)
{
    // Setting the text raises textChanged, so fieldEdited checks the 0 and previews the change.
    field.arrows->setPosition(0);
    field.edit->setText(QStringLiteral("0"));
    m_okButton->setFocus();
}

void Tangleset::previewWhenChanged()
{
    const TiltSettings now = values();
    // A change to 5 from a shown 0 emits and stores 5, and a later change back to 0 emits again. A
    // reset of a field already at its previewed value emits nothing.
    if (now == m_previewed)
        return;
    m_previewed = now;
    Q_EMIT previewRequested(now);
}

TiltSettings Tangleset::values() const
{
    // Reads the edits, not the arrows; fieldEdited keeps them equal, and toInt gives 0 for text
    // that is not a number.
    const auto read = [](const Field &f) { return f.edit->text().toInt(); };
    TiltSettings tilt;
    for (int kind = 0; kind < kStampKindCount; ++kind)
        tilt.angle[kind] = read(m_fields[kind]);
    tilt.spread = read(m_fields[kStampKindCount]);
    return tilt;
}

} // namespace orvane
