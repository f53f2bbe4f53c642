/*
 * Tests checkEraChoice and eraMarks, and drives the TNengoSet dialog through its controls, found
 * by object name. A fixed clock makes the sample text predictable, and a scripted user interaction
 * records the messages shown instead of showing them.
 */
#include "dates/EraChoice.h"
#include "dates/ui/TNengoSet.h"
#include "platform/Clock.h"
#include "support/ScriptedUserInteraction.h"

#include <QApplication>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace orvane::test {
namespace {

EraSettings era(const char *set, const char *keta, const QString &ryaku, const QString &moji)
{
    return {QString::fromUtf8(set), QString::fromLatin1(keta), ryaku, moji};
}

TEST(EraChoice, RefusesWhatASettingsFileCannotHold)
{
    const struct {
        EraSettings era;
        QString message; // empty: accepted
    } cases[] = {
        {era("和暦", "2", "'", "R"), {}},
        {era("西暦", "2", "", ""), {}},
        {era("英風", "4", "'", ""), {}},
        {era("和暦", "2", "'", ""), QStringLiteral("和暦の場合は、年号識別を入力して下さい。")},
        {era("和暦", "2", "'", QStringLiteral("㋿")), QStringLiteral("「㋿」は設定ﾌｧｲﾙに保存できない文字です。\r\n別"
                                                                      "の文字を入力して下さい。")},
        {era("西暦", "2", QStringLiteral("A😀"), "H"),
         QStringLiteral("「😀」は設定ﾌｧｲﾙに保存できない文字です。\r\n別の文字を入力して下さい。")},
    };
    for (const auto &c : cases) {
        const Status status = checkEraChoice(c.era);
        // An accepted choice gives an empty string, so it compares against the empty message of
        // the accepted cases; the era mark is streamed to identify a failure.
        EXPECT_EQ(status.ok() ? QString() : status.error().message, c.message) << c.era.NengoMoji.toStdString();
    }
}

TEST(EraChoice, MarksComeFromTheCalendarNewestFirst)
{
    const QStringList marks = eraMarks();
    // Only the first four and last two entries are checked; the rest of the list is not pinned.
    ASSERT_GE(marks.size(), 10);
    EXPECT_EQ(marks.mid(0, 4), (QStringList{"R", "令和", "H", "平成"}));
    EXPECT_EQ(marks.mid(marks.size() - 2), (QStringList{"M", "明治"}));
}

// Japanese text arrives as the input method's commit.
void commitText(QWidget *field, const QString &text)
{
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(field, &commit);
}

class EraDialog : public ::testing::Test {
protected:
    // With the date fixed at 2024-04-04, every sample below is known unless a test sets the clock.
    EraDialog() : clock(QDateTime(QDate(2024, 4, 4), QTime(9, 0))) {}

    void open(const EraSettings &shown)
    {
        // Reassigning destroys the previous dialog, so each open starts fresh.
        dialog = std::make_unique<TNengoSet>(shown, clock, months, ui);
        dialog->show();
    }

    template <class Control> Control *control(const char *name)
    {
        auto *found = dialog->findChild<Control *>(QString::fromLatin1(name));
        // A missing control is a non-fatal failure naming it, and nullptr is returned.
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QRadioButton *radio(const char *name) { return control<QRadioButton>(name); }
    QString sample() { return control<QLabel>("Label3")->text(); }
    QComboBox *eraMark() { return control<QComboBox>("Edit1"); }
    QLineEdit *abbreviationMark() { return control<QLineEdit>("Edit2"); }
    // Clicks the button's indicator, as a user clicks a radio button.
    void choose(const char *name)
    {
        QRadioButton *button = radio(name);
        // x = 6 at half the height, in the button's coordinates, lands on the indicator rather
        // than the label.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }
    void ok() { QTest::mouseClick(control<QPushButton>("Button1"), Qt::LeftButton); }

    FixedClock clock;
    MonthNames months;
    ScriptedUserInteraction ui;
    std::unique_ptr<TNengoSet> dialog;
};

TEST_F(EraDialog, OpensWithTheDocumentsChoice)
{
    const struct {
        EraSettings shown;
        const char *style;
        const char *digits;
        QString sample;
    } cases[] = {
        {era("和暦", "4", "'", "R"), "RadioButton2", "RadioButton3", QStringLiteral("R06.04.04")},
        {era("英風", "2", "`", "H"), "RadioButton5", "RadioButton4", QStringLiteral("04.Apr.`24")},
        {era("西暦", "4", "'", "H"), "RadioButton1", "RadioButton3", QStringLiteral("2024.04.04")},
        {era("西暦", "7", "'", "H"), "RadioButton1", "RadioButton4", QStringLiteral("'24.04.04")},
    };
    for (const auto &c : cases) {
        open(c.shown);
        EXPECT_TRUE(radio(c.style)->isChecked()) << c.style;
        EXPECT_TRUE(radio(c.digits)->isChecked()) << c.digits;
        EXPECT_EQ(eraMark()->currentText(), c.shown.NengoMoji);
        EXPECT_EQ(abbreviationMark()->text(), c.shown.NengoRyaku);
        EXPECT_EQ(sample(), c.sample);
    }
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("日付印の年号設定"));
    EXPECT_EQ(control<QLabel>("Label4")->text(), QStringLiteral("サンプル ："));
    EXPECT_TRUE(control<QLabel>("Label3")->font().bold());
}

// The sample follows every click and edit; OK hands over exactly what was chosen.
TEST_F(EraDialog, SampleFollowsEachChoice)
{
    // The clock is set before opening so the dialog's first sample already uses 1999.
    clock.set(QDateTime(QDate(1999, 4, 4), QTime(9, 0)));
    open(era("西暦", "2", "'", "H"));
    EXPECT_EQ(sample(), QStringLiteral("'99.04.04"));
    choose("RadioButton3");
    EXPECT_EQ(sample(), QStringLiteral("1999.04.04"));
    choose("RadioButton5");
    EXPECT_EQ(sample(), QStringLiteral("04.Apr.1999"));
    choose("RadioButton4");
    EXPECT_EQ(sample(), QStringLiteral("04.Apr.'99"));
    abbreviationMark()->selectAll();
    QTest::keyClick(abbreviationMark(), Qt::Key_Delete);
    // Clearing the abbreviation field drops the mark from the sample at once.
    EXPECT_EQ(sample(), QStringLiteral("04.Apr.99"));
    choose("RadioButton2");
    // Switching to 和暦 keeps the two-digit choice and the sample shows the era year.
    EXPECT_EQ(sample(), QStringLiteral("H11.04.04"));
    eraMark()->lineEdit()->selectAll();
    commitText(eraMark()->lineEdit(), QStringLiteral("平"));
    EXPECT_EQ(sample(), QStringLiteral("平11.04.04"));

    ok();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    // The era mark is the committed "平" and the abbreviation is the cleared empty text.
    EXPECT_EQ(dialog->era(), era("和暦", "2", "", QStringLiteral("平")));
    // No message was shown along the way.
    EXPECT_TRUE(ui.calls().empty());
}

TEST_F(EraDialog, OffersTheCalendarsMarksWithoutFillingAnyIn)
{
    open(era("和暦", "2", "'", "H"));
    EXPECT_EQ(eraMark()->count(), eraMarks().size());
    EXPECT_EQ(eraMark()->itemText(0), QStringLiteral("R"));
    eraMark()->lineEdit()->selectAll();
    commitText(eraMark()->lineEdit(), QStringLiteral("令"));
    // The committed text stays as typed; the combo does not complete it to a listed mark.
    EXPECT_EQ(eraMark()->currentText(), QStringLiteral("令"));
    eraMark()->setCurrentIndex(1);
    // Picking the second list entry replaces the typed mark, and the sample follows.
    EXPECT_EQ(sample(), QStringLiteral("令和06.04.04"));
}

// A refused OK tells why and leaves the dialog open with the choice as it was.
TEST_F(EraDialog, OkRefusesAMissingOrUnwritableEraMark)
{
    open(era("和暦", "2", "'", "H"));
    const struct {
        QString mark;
        QString message;
    } cases[] = {
        {QString(), QStringLiteral("和暦の場合は、年号識別を入力して下さい。")},
        {QStringLiteral("㋿"), QStringLiteral("「㋿」は設定ﾌｧｲﾙに保存できない文字です。\r\n別の文字を入力して下さい"
                                               "。")},
    };
    for (const auto &c : cases) {
        ui.clear();
        eraMark()->setEditText(c.mark);
        ok();
        EXPECT_EQ(ui.texts(), QStringList{c.message});
        // The message comes with a beep.
        EXPECT_TRUE(ui.calls().at(0).afterBeep);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_NE(dialog->result(), QDialog::Accepted);
        // The refused mark stays in the field as typed.
        EXPECT_EQ(eraMark()->currentText(), c.mark);
    }
    // Without era years an empty mark is fine.
    ui.clear();
    eraMark()->setEditText(QString());
    // With 西暦 chosen, the empty mark that was refused above is now accepted.
    choose("RadioButton1");
    ok();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(ui.calls().empty());
}

TEST_F(EraDialog, CancelCloses)
{
    open(era("西暦", "2", "'", "H"));
    // Button2 is the cancel button; it rejects and hides the dialog.
    QTest::mouseClick(control<QPushButton>("Button2"), Qt::LeftButton);
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_FALSE(dialog->isVisible());
}

} // namespace
} // namespace orvane::test
