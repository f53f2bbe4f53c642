#pragma once

#include "dates/DateText.h"

#include <QDialog>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace orvane {

class Clock;
class UserInteraction;

// The era dialog: the year style, the era mark, the year digits and the abbreviation mark,
// with a sample of today's date as they give it. OK closes only with a choice a settings
// file can hold; the caller then reads era().
class TNengoSet : public QDialog {
    Q_OBJECT

public:
    TNengoSet(const EraSettings &shown, const Clock &clock, const MonthNames &months, UserInteraction &ui,
              QWidget *parent = nullptr);

    // The dialog's current choice.
    EraSettings era() const;

private:
    void showSample();
    void confirm();

    const Clock &m_clock;
    const MonthNames &m_months;
    UserInteraction &m_ui;
    QRadioButton *m_eraYears;     // 和暦
    QRadioButton *m_westernYears; // 西暦
    QRadioButton *m_englishStyle; // 英風
    QRadioButton *m_fourDigits;   // ４桁
    QRadioButton *m_twoDigits;    // ２桁
    QComboBox *m_eraMark;
    QLineEdit *m_abbreviationMark;
    QLabel *m_sample;
};

} // namespace orvane
