/*
 * Checks when editing a stamp's fields marks the document and when it redraws the preview. A
 * parameterised suite runs one body over the line edits of all three stamp kinds: typing writes
 * through to the document and marks it at once, and only Enter redraws. Separate tests cover the
 * memo box, where Enter is a new line, the date text, which redraws without marking, and the
 * polygon diameter box, which marks only on a real change of value.
 */
#include "gui/EditingFixture.h"

#include <QPlainTextEdit>

#include <functional>

namespace orvane::test {
namespace {

// One parameter row: the kind to start on, the box's object name, the text to type, and how to
// read back the field that box fills.
struct BoxCase {
    StampKind kind;
    const char *box;
    QString typed;
    // Reads the field as a string, so one test body covers fields reached differently
    // (Line03.text(), Line01.siz.text, LineWidth.text).
    std::function<QString(const StampDocument &)> stored;
};

// The case's name in test listings: the box.
void PrintTo(const BoxCase &c, std::ostream *os)
{
    *os << c.box;
}

// EditingTest supplies the window and helpers; each instance gets one BoxCase from the list below.
class TextBoxEditing : public EditingTest, public ::testing::WithParamInterface<BoxCase> {};

// Typing marks the document at once and the field holds what the box shows; Enter draws it.
TEST_P(TextBoxEditing, TypingMarksTheDocumentAndEnterRedraws)
{
    const BoxCase &c = GetParam();
    startOn(c.kind);
    const QImage before = preview();
    auto *box = child<QLineEdit>(c.box);
    box->setFocus();
    box->selectAll();
    typeText(box, c.typed);
    EXPECT_EQ(c.stored(doc()), c.typed);
    EXPECT_TRUE(doc().DirtyFlag);
    EXPECT_EQ(statusPanel(0), QStringLiteral("新規ﾌｧｲﾙ（未保存）（変更）"));
    EXPECT_EQ(preview(), before) << "typing alone draws nothing";

    // Enter is the redraw trigger; afterwards the box must still show what was typed, so the
    // redraw does not rewrite it.
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_NE(preview(), before);
    EXPECT_EQ(box->text(), c.typed);
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, TextBoxEditing,
    ::testing::Values(
        BoxCase{StampKind::DateStamp, "Edit3", QStringLiteral("経理部"), [](auto &d) { return d.DateStamp.Line03.text(); }},
        BoxCase{StampKind::DateStamp, "Edit16", QStringLiteral("検"), [](auto &d) { return d.DateStamp.Line04.text(); }},
        BoxCase{StampKind::DateStamp, "Edit4", QStringLiteral("20"), [](auto &d) { return d.DateStamp.Line01.siz.text; }},
        BoxCase{StampKind::DateStamp, "Edit10", QStringLiteral("5"), [](auto &d) { return d.DateStamp.LineWidth.text; }},
        BoxCase{StampKind::NameStamp, "Edit8", QStringLiteral("30"), [](auto &d) { return d.NameStamp.Line01.siz.text; }},
        BoxCase{StampKind::NameStamp, "Edit9", QStringLiteral("6"), [](auto &d) { return d.NameStamp.LineWidth.text; }},
        BoxCase{StampKind::RectStamp, "Edit13", QStringLiteral("30"), [](auto &d) { return d.RectStamp.stampText.siz.text; }},
        BoxCase{StampKind::RectStamp, "Edit12", QStringLiteral("6"), [](auto &d) { return d.RectStamp.LineWidth.text; }}));

// Memo3 is multi-line: Enter splits the text into a second entry of Line01.chr rather than
// drawing, and only Button8 redraws.
TEST_F(EditingTest, MemoTakesEnterAsANewLineAndDrawsNothing)
{
    startOn(StampKind::NameStamp);
    const QImage before = preview();
    auto *memo = child<QPlainTextEdit>("Memo3");
    memo->setFocus();
    memo->selectAll();
    typeText(memo, QStringLiteral("山"));
    QTest::keyClick(memo, Qt::Key_Return);
    typeText(memo, QStringLiteral("田"));
    EXPECT_EQ(doc().NameStamp.Line01.chr, (QStringList{QStringLiteral("山"), QStringLiteral("田")}));
    EXPECT_TRUE(doc().DirtyFlag);
    EXPECT_EQ(preview(), before);
    click("Button8");
    EXPECT_NE(preview(), before);
}

TEST_F(EditingTest, DateTextRedrawsOnEnterWithoutMarking)
{
    startOn(StampKind::DateStamp);
    const QImage before = preview();
    // retype replaces the box's text and ends with Enter; the date field is stored and drawn, yet
    // the document stays unmarked.
    retype("Edit2", QStringLiteral("1.1.1"));
    EXPECT_EQ(doc().DateStamp.Line02.text(), QStringLiteral("1.1.1"));
    EXPECT_FALSE(doc().DirtyFlag);
    EXPECT_NE(preview(), before);
}

TEST_F(EditingTest, PolygonDiameterMarksOnlyWhenItsValueChanges)
{
    startOn(StampKind::RectStamp);
    makePolygon();
    ASSERT_EQ(text("Edit21"), QStringLiteral("256"));
    auto *box = child<QLineEdit>("Edit21");
    box->setFocus();
    // The box shows "256"; this selects its last character, so typing "6" gives "256" again, the
    // same value, and nothing is marked.
    box->setSelection(2, 1);
    typeText(box, QStringLiteral("6"));
    EXPECT_FALSE(doc().DirtyFlag) << "the same value typed again";
    // Backspace then leaves "25", a different value, which marks the document and becomes the
    // accepted diameter.
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_TRUE(doc().DirtyFlag);
    EXPECT_EQ(doc().RectStamp.PolyDiameter.accepted, 25);
}

TEST_F(EditingTest, PolygonDiameterNoNumberCountsAsTheSpinPosition)
{
    startOn(StampKind::RectStamp);
    makePolygon();
    const int accepted = doc().RectStamp.PolyDiameter.accepted;
    // The spin position must equal the accepted value before the edit, so that falling back to the
    // spin position leaves the value unchanged.
    ASSERT_EQ(child<UpDown>("UpDown11")->position(), accepted);
    auto *box = child<QLineEdit>("Edit21");
    box->setFocus();
    box->selectAll();
    // "x" is kept as the field's text, but since it is no number the value counts as the spin
    // position, which is unchanged, so nothing is marked.
    typeText(box, QStringLiteral("x"));
    EXPECT_EQ(doc().RectStamp.PolyDiameter.text, QStringLiteral("x"));
    EXPECT_FALSE(doc().DirtyFlag);
}

} // namespace
} // namespace orvane::test
