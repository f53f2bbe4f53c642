/*
 * Tests the Tangleset tilt dialog through its controls, found by object name. Edit1 to Edit4 hold
 * four angles limited to -360 through 360, and Edit5 holds a value limited to 0 through 360. Each
 * field has an UpDown and an "R" reset button. The fixture spies on previewRequested from
 * construction, so each test counts the previews that its typing and clicks cause. It also checks
 * that file values are shown limited, how reset moves the focus, and how Escape cancels.
 */
#include "shell/Tangleset.h"
#include "shell/UpDown.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace orvane::test {
namespace {

class TiltDialog : public ::testing::Test {
protected:
    // The spy connects after the dialog is built, so setting up the shown values is never counted
    // as a preview.
    explicit TiltDialog(TiltSettings shown = {{12, 0, 30, 0}, 5})
        : dialog(shown), previews(&dialog, &Tangleset::previewRequested)
    {
    }

    template <class Control = QLineEdit> Control *control(const char *name)
    {
        auto *found = dialog.findChild<Control *>(QString::fromLatin1(name));
        // A missing control is reported by its name.
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // Types over the whole field, as after selecting it.
    void typeOver(const char *field, const QString &keys)
    {
        control(field)->selectAll();
        QTest::keyClicks(control(field), keys);
    }

    void clickArrow(const char *updown, bool up)
    {
        // Both arrows are children of the UpDown; only those whose arrow type matches are clicked.
        const QList<QToolButton *> arrows = control<UpDown>(updown)->findChildren<QToolButton *>();
        for (QToolButton *arrow : arrows) {
            if (arrow->arrowType() == (up ? Qt::UpArrow : Qt::DownArrow))
                arrow->click();
        }
    }

    // The settings that the most recent preview carried, taken from the signal's first argument.
    TiltSettings lastPreview() const { return previews.last().at(0).value<TiltSettings>(); }

    Tangleset dialog;
    QSignalSpy previews;
};

TEST_F(TiltDialog, ShowsTheFieldsLimitsAndTexts)
{
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("ﾋﾞｯﾄﾏｯﾌﾟの傾斜角設定"));
    const char *fields[] = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5"};
    const QStringList shown{"12", "0", "30", "0", "5"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(control(fields[i])->text(), shown[i]) << fields[i];
        // The reset buttons follow their fields in order: Edit1 has Button3 and Edit5 has Button7.
        EXPECT_EQ(control<QPushButton>(QStringLiteral("Button%1").arg(i + 3).toLatin1())->text(), QStringLiteral("R"));
    }
    for (int i = 0; i < 4; ++i) {
        // Four characters allow "-360", and the input method is off so only plain digits arrive.
        EXPECT_EQ(control(fields[i])->maxLength(), 4);
        EXPECT_FALSE(control(fields[i])->testAttribute(Qt::WA_InputMethodEnabled));
        EXPECT_EQ(control<UpDown>(QStringLiteral("UpDown%1").arg(i + 1).toLatin1())->minimum(), -360);
    }
    EXPECT_EQ(control<UpDown>("UpDown5")->minimum(), 0);
    EXPECT_EQ(control<UpDown>("UpDown5")->maximum(), 360);
    EXPECT_TRUE(control<QPushButton>("Button1")->isDefault());
    EXPECT_EQ(control<QPushButton>("Button2")->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(previews.count(), 0);
}

// What a field holds after the keys typed over it.
TEST_F(TiltDialog, TypedFieldsKeepAnIntegerWithinTheirRange)
{
    // Over a selected field, 400 is limited to 360. A letter is refused. A lone minus leaves the
    // old value, and Edit5 never takes one. In "-45" the minus is refused, so 45 remains.
    const struct {
        const char *field;
        const char *keys;
        const char *shown;
    } cases[] = {
        {"Edit1", "400", "360"}, {"Edit5", "400", "360"}, {"Edit3", "x", "30"},
        {"Edit3", "-", "30"},    {"Edit5", "-", "5"},     {"Edit2", "-45", "45"},
    };
    for (const auto &c : cases) {
        // A new dialog for each case keeps one case's text from affecting the next.
        Tangleset fresh({{12, 0, 30, 0}, 5});
        auto *field = fresh.findChild<QLineEdit *>(QString::fromLatin1(c.field));
        field->selectAll();
        QTest::keyClicks(field, QString::fromLatin1(c.keys));
        EXPECT_EQ(field->text(), QString::fromLatin1(c.shown)) << c.field << " " << c.keys;
    }
    // A minus sign typed before digits already there makes a negative angle.
    control("Edit2")->setText(QStringLiteral("45"));
    control("Edit2")->home(false);
    QTest::keyClicks(control("Edit2"), QStringLiteral("-"));
    EXPECT_EQ(control("Edit2")->text(), QStringLiteral("-45"));
}

TEST_F(TiltDialog, ArrowsStopAtTheEndsOfTheRange)
{
    // From 359 the second click up stays at 360, and from 1 the second click down stays at 0.
    typeOver("Edit1", QStringLiteral("359"));
    clickArrow("UpDown1", true);
    clickArrow("UpDown1", true);
    EXPECT_EQ(control("Edit1")->text(), QStringLiteral("360"));
    typeOver("Edit5", QStringLiteral("1"));
    clickArrow("UpDown5", false);
    clickArrow("UpDown5", false);
    EXPECT_EQ(control("Edit5")->text(), QStringLiteral("0"));
}

TEST_F(TiltDialog, ResetButtonSetsZeroAndFocusesOk)
{
    // The dialog must be shown and active for the focus check to mean anything.
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    control("Edit3")->setFocus();
    // Button5 is Edit3's reset button.
    control<QPushButton>("Button5")->click();
    EXPECT_EQ(control("Edit3")->text(), QStringLiteral("0"));
    EXPECT_EQ(dialog.values().angle[2], 0);
    EXPECT_TRUE(control<QPushButton>("Button1")->hasFocus());
}

// Every change that gives other values asks for one preview; a refused key asks for none.
TEST_F(TiltDialog, EachAcceptedChangeAsksForOnePreview)
{
    // Typing "40" over the selected "0" changes the values twice, to 4 and then 40, so two
    // previews are sent.
    typeOver("Edit2", QStringLiteral("40"));
    ASSERT_EQ(previews.count(), 2);
    EXPECT_EQ(lastPreview(), (TiltSettings{{12, 40, 30, 0}, 5}));
    QTest::keyClicks(control("Edit2"), QStringLiteral("x"));
    EXPECT_EQ(previews.count(), 2);
    // Edit5 goes from 5 to 6, one change and one preview.
    clickArrow("UpDown5", true);
    ASSERT_EQ(previews.count(), 3);
    EXPECT_EQ(lastPreview(), (TiltSettings{{12, 40, 30, 0}, 6}));
    EXPECT_EQ(dialog.values(), lastPreview());
}

class TiltDialogFromFile : public TiltDialog {
protected:
    // 500 and 1000 lie outside their ranges, while -9 lies within.
    TiltDialogFromFile() : TiltDialog({{500, -9, 0, 0}, 1000}) {}
};

// An out-of-range value read from a file shows limited, without a preview; the first change
// previews what OK would keep.
TEST_F(TiltDialogFromFile, OutOfRangeValuesShowLimited)
{
    EXPECT_EQ(control("Edit1")->text(), QStringLiteral("360"));
    EXPECT_EQ(control("Edit5")->text(), QStringLiteral("360"));
    EXPECT_EQ(previews.count(), 0);
    typeOver("Edit3", QStringLiteral("7"));
    ASSERT_EQ(previews.count(), 1);
    // The preview carries the limited 360s, not the 500 and 1000 from the file, along with the
    // typed 7.
    EXPECT_EQ(lastPreview(), (TiltSettings{{360, -9, 7, 0}, 360}));
}

TEST_F(TiltDialog, EscapeCancels)
{
    dialog.show();
    // Escape rejects the dialog and hides it.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
}

} // namespace
} // namespace orvane::test
