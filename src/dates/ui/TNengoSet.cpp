/*
 * Builds the era dialog from Qt widgets, fills them from the settings shown, and keeps the sample
 * label in step with every change. The controls are the only state. era() reads them back into an
 * EraSettings each time, showSample renders that with BuildDateText for the clock's today, and
 * confirm checks it with checkEraChoice before accepting. named sets a widget's object name and
 * returns the control, so it can be built inside an initialiser list.
 */
#include "dates/ui/TNengoSet.h"

#include "dates/EraChoice.h"
#include "platform/Clock.h"
#include "platform/UserInteraction.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace orvane {
namespace {

const QString kEraYears = QStringLiteral("和暦");
const QString kWesternYears = QStringLiteral("西暦");
const QString kEnglishStyle = QStringLiteral("英風");

template <class Control> Control *named(Control *control, const char *name)
{
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

QFrame *panel(QWidget *parent, const char *name)
{
    auto *frame = named(new QFrame(parent), name);
    frame->setFrameShape(QFrame::Panel);
    frame->setFrameShadow(QFrame::Raised);
    return frame;
}

QLabel *boldLabel(const QString &text, QWidget *parent, const char *name)
{
    auto *label = named(new QLabel(text, parent), name);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace

// The style buttons are made in the initialiser list, which runs in the members' declared order,
// after the clock, months and interaction references.
TNengoSet::TNengoSet(const EraSettings &shown, const Clock &clock, const MonthNames &months, UserInteraction &ui,
                     QWidget *parent)
    : QDialog(parent), m_clock(clock), m_months(months), m_ui(ui),
      m_eraYears(named(new QRadioButton(kEraYears, this), "RadioButton2")),
      m_westernYears(named(new QRadioButton(kWesternYears, this), "RadioButton1")),
      m_englishStyle(named(new QRadioButton(kEnglishStyle, this), "RadioButton5"))
{
    setObjectName(QStringLiteral("NengoSet"));
    setWindowTitle(QStringLiteral("日付印の年号設定"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);

    QFrame *eraPanel = panel(this, "Panel2");
    m_eraMark = named(new QComboBox(eraPanel), "Edit1");
    // Offers the calendar's marks; typing stays free and nothing is filled in by itself.
    m_eraMark->setEditable(true);
    m_eraMark->setCompleter(nullptr);
    m_eraMark->setInsertPolicy(QComboBox::NoInsert);
    m_eraMark->addItems(eraMarks());
    // addItems selects the first mark; clearing the index empties the field until the shown mark
    // is set below.
    m_eraMark->setCurrentIndex(-1);
    auto *eraRow = new QHBoxLayout(eraPanel);
    eraRow->addWidget(named(new QLabel(QStringLiteral("年号識別"), eraPanel), "Label1"));
    eraRow->addWidget(m_eraMark);

    QFrame *digitPanel = panel(this, "Panel1");
    m_fourDigits = named(new QRadioButton(QStringLiteral("４桁"), digitPanel), "RadioButton3");
    m_twoDigits = named(new QRadioButton(QStringLiteral("２桁"), digitPanel), "RadioButton4");
    m_abbreviationMark = named(new QLineEdit(digitPanel), "Edit2");
    auto *digitGrid = new QGridLayout(digitPanel);
    digitGrid->addWidget(m_fourDigits, 0, 0);
    digitGrid->addWidget(m_twoDigits, 0, 1);
    digitGrid->addWidget(named(new QLabel(QStringLiteral("省略文字"), digitPanel), "Label2"), 1, 0);
    digitGrid->addWidget(m_abbreviationMark, 1, 1);

    // The groups give one buttonClicked signal per choice for the sample, and keep the style
    // buttons and the digit buttons exclusive apart from each other.
    auto *styles = new QButtonGroup(this);
    for (QRadioButton *style : {m_eraYears, m_westernYears, m_englishStyle})
        styles->addButton(style);
    auto *digits = new QButtonGroup(this);
    digits->addButton(m_fourDigits);
    digits->addButton(m_twoDigits);

    m_sample = boldLabel(QString(), this, "Label3");
    auto *sampleRow = new QHBoxLayout;
    sampleRow->addWidget(boldLabel(QStringLiteral("サンプル ："), this, "Label4"));
    sampleRow->addWidget(m_sample, 1);

    auto *ok = named(new QPushButton(QStringLiteral("OK"), this), "Button1");
    auto *cancel = named(new QPushButton(QStringLiteral("Cancel"), this), "Button2");
    ok->setDefault(true);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto *choices = new QGridLayout;
    choices->addWidget(m_eraYears, 0, 0);
    choices->addWidget(eraPanel, 0, 1);
    choices->addWidget(m_westernYears, 1, 0);
    choices->addWidget(m_englishStyle, 2, 0);
    // The digit panel spans rows 1 and 2, beside the western and English-style buttons, the two
    // styles whose text uses the digit setting.
    choices->addWidget(digitPanel, 1, 1, 2, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addLayout(sampleRow);
    layout->addLayout(buttons);
    // The dialog takes its layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    (shown.NengoKeta == QLatin1String("4") ? m_fourDigits : m_twoDigits)->setChecked(true);
    m_abbreviationMark->setText(shown.NengoRyaku);
    m_eraMark->setEditText(shown.NengoMoji);
    (shown.NengoSet == kEraYears       ? m_eraYears
     : shown.NengoSet == kEnglishStyle ? m_englishStyle
                                       : m_westernYears)
        ->setChecked(true);
    // Called by hand because the connections below come after the fields are filled, so filling
    // them triggers no sample.
    showSample();

    // Every change of style, digits or either mark redraws the sample from era().
    connect(styles, &QButtonGroup::buttonClicked, this, &TNengoSet::showSample);
    connect(digits, &QButtonGroup::buttonClicked, this, &TNengoSet::showSample);
    connect(m_eraMark, &QComboBox::editTextChanged, this, &TNengoSet::showSample);
    connect(m_abbreviationMark, &QLineEdit::textChanged, this, &TNengoSet::showSample);
    connect(ok, &QPushButton::clicked, this, &TNengoSet::confirm);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

EraSettings TNengoSet::era() const
{
    EraSettings era;
    // With neither era years nor the English style checked, the western style is reported.
    era.NengoSet = m_eraYears->isChecked() ? kEraYears : m_englishStyle->isChecked() ? kEnglishStyle : kWesternYears;
    era.NengoKeta = m_fourDigits->isChecked() ? QStringLiteral("4") : QStringLiteral("2");
    era.NengoRyaku = m_abbreviationMark->text();
    // On an editable box this is the typed text, which need not be one of the offered marks.
    era.NengoMoji = m_eraMark->currentText();
    return era;
}

void TNengoSet::showSample()
{
    // The date is the clock's today, so a fixed clock gives a fixed sample.
    m_sample->setText(BuildDateText(m_clock.today(), era(), m_months));
}

void TNengoSet::confirm()
{
    const Status choice = checkEraChoice(era());
    if (choice.ok()) {
        accept();
        return;
    }
    // On failure the dialog stays open: the user hears a beep, reads the message, and the focus
    // goes to the mark at fault.
    m_ui.beep();
    m_ui.information(choice.error().message);
    // The era mark is checked first: when it passes alone, the abbreviation mark failed.
    const EraSettings chosen = era();
    // The fields go in declaration order, so the empty string takes the abbreviation mark's place.
    const bool markFine = checkEraChoice({chosen.NengoSet, chosen.NengoKeta, QString(), chosen.NengoMoji}).ok();
    if (markFine)
        m_abbreviationMark->setFocus();
    else
        m_eraMark->setFocus();
}

} // namespace orvane
