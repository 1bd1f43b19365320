// The number dialogs of the graph application run as the user runs them:
// EXE commits a field and moves on, OK writes only values that evaluate to
// one finite real, the range dialog checks against the view window.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "DialogRunSupport.h"
#include "GraphAppFixture.h"
#include "apps/graph-app/CircleInputDialog.h"
#include "apps/graph-app/InputRangeDialog.h"
#include "apps/graph-app/LineInputDialog.h"
#include "apps/graph-app/SequenceDrawDialog.h"
#include "apps/graph/GraphBcd.h"
#include "apps/graph/ViewWindow.h"
#include "apps/shared/dialogs/InputDialog.h"
#include "system/SystemReals.h"

namespace {

using dialogrun::Enter;
using dialogrun::Ok;
using dialogrun::RunModal;

using dialogrun::Num;
using dialogrun::Str;

// The fixture brings up the base application, language 1, the toolkit and the graph system reals
// in that order, and the error recorder last. The tests create a dialog with new, hand RunModal a
// list of steps that play the user, delete the dialog themselves and then check the answer, the
// written values and the recorded errors.
class InputDialogs : public graphtest::GraphAppTest {
protected:
    void SetUp() override {
        GraphAppTest::SetUp();
        Qd_SetLangNo(1);
        kit = std::make_unique<kittest::Toolkit>();
        dialogrun::ResetGraphSystemReals();
        recorder = std::make_unique<dialogrun::ErrorRecorder>();
    }
    void TearDown() override {
        // Members of the fixture are destroyed after TearDown returns, so without these resets the
        // recorder and the toolkit would outlive the base class's TearDown. The recorder goes
        // first, the reverse of SetUp.
        recorder.reset();
        kit.reset();
        GraphAppTest::TearDown();
    }
    std::unique_ptr<kittest::Toolkit> kit;
    std::unique_ptr<dialogrun::ErrorRecorder> recorder;
};

TEST_F(InputDialogs, TwoValuesExeShowsTheValueAndOkWritesBoth) {
    // The dialog writes its results into these variables, so they have to live until it is
    // deleted.
    obcd a = Num("2"), b = Num("3");
    auto* d = new InputDialog("Factor", "x:", a, "y:", b, 1, 1, 0);
    EXPECT_STREQ(d->Field(0)->GetText(), "2");
    EXPECT_STREQ(d->Field(1)->GetText(), "3");
    LineEdit* f2 = d->Field(1);
    // The second step runs after EXE has turned 1/4 into 0.25 in the field. No field follows the
    // second one, so the input goes to the dialog itself.
    const unsigned short answer = RunModal(d, {Enter(f2, "1/4"), [&] {
                                              EXPECT_STREQ(f2->GetText(), "0.25");
                                              EXPECT_EQ(kit->pm->inputThing, d);
                                              Ok(d)();
                                          }});
    delete d;
    // In these tests 1002 is the answer of a dialog closed by OK and 1003 that of one closed by
    // Cancel.
    EXPECT_EQ(answer, 1002);
    EXPECT_EQ(Str(a), "2");
    EXPECT_EQ(Str(b), "0.25");
    EXPECT_TRUE(dialogrun::ShownErrors().empty());
}

TEST_F(InputDialogs, OkWaitsForEveryFieldAndShowsEvaluationErrors) {
    obcd a = Num("7"), b = Num("8");
    // With zeros where the test above passes ones, the fields start empty although a and b hold 7
    // and 8.
    auto* d = new InputDialog("Factor", "x:", a, "y:", b, 0, 0, 0);
    LineEdit* f1 = d->Field(0);
    LineEdit* f2 = d->Field(1);
    // OK is pressed four times: with both fields empty, with the upper one still empty, with "1+"
    // and with "sqrt(-1)" in the upper one. None of them closes the dialog, so Cancel has to end
    // the run.
    const unsigned short answer =
        RunModal(d, {Ok(d),                                   // both empty: nothing happens
                [&] { f2->DataSet("5"); Ok(d)(); },
                [&] { f1->DataSet("1+"); Ok(d)(); },
                [&] {
                    // The lower field passed before the upper one failed.
                    EXPECT_EQ(Str(b), "5");
                    EXPECT_EQ(Str(a), "7");
                    // The field that failed gets the input, so the user can correct it at once.
                    EXPECT_EQ(kit->pm->inputThing, f1);
                    f1->DataSet("sqrt(-1)");
                    Ok(d)();
                },
                dialogrun::Cancel(d)});
    delete d;
    EXPECT_EQ(answer, 1003);
    // The evaluator's errors are shown as they come.
    const std::vector<int> shown = dialogrun::ShownErrors();
    // The two presses with an empty field add nothing here; the errors come from "1+" and
    // "sqrt(-1)".
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], 2);
    // The second code is left open: the test asks for some error, not for a certain number.
    EXPECT_GT(shown[1], 0);
    // Cancel does not bring old values back: b had already become 5 while the dialog was open, and
    // a is still 7 because its own field never evaluated.
    EXPECT_EQ(Str(a), "7");
}

TEST_F(InputDialogs, TextFormCutsAtSixteenBytesOnACharacterBoundary) {
    struct Case {
        const char* typed;
        const char* expected;
    };
    // The first text has 19 letters and keeps 16. In the second the two-byte character would take
    // bytes 16 and 17, so it is dropped whole and 15 bytes stay. In the third it takes bytes 15
    // and 16 and fits, and the Z is cut. Z is no hex digit, so the escape before it ends there.
    const Case cases[] = {
        {"ABCDEFGHIJKLMNOPQRS", "ABCDEFGHIJKLMNOP"},
        {"ABCDEFGHIJKLMNO\xEE\x83Z", "ABCDEFGHIJKLMNO"},  // a two-byte character across byte 16
        {"ABCDEFGHIJKLMN\xEE\x83Z", "ABCDEFGHIJKLMN\xEE\x83"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        unsigned char text[InputDialog::kTextBytes + 1];
        // The fill leaves no zero byte in the buffer, so the terminator that the comparison below
        // relies on must have been written by the dialog, for the empty text too.
        std::memset(text, 'x', sizeof text);
        auto* d = new InputDialog("Rename", "Name:", text, 32);
        LineEdit* f = d->Field(0);
        EXPECT_EQ(f->id, 3002);
        const unsigned short answer = RunModal(d, {[&] {
                                                  // The text is set without EXE; OK takes what stands
                                                  // in the field.
                                                  f->DataSet(c.typed);
                                                  Ok(d)();
                                              }});
        delete d;
        EXPECT_EQ(answer, 1002);
        EXPECT_STREQ(reinterpret_cast<const char*>(text), c.expected);
    }
}

TEST_F(InputDialogs, RangeDialogChecksAgainstTheViewWindow) {
    _ViewWindow w{};
    ASSERT_EQ(LoadVWin(w), 0);
    // The limits in the cases are chosen for this window. If it differs, the test stops here
    // instead of failing case by case.
    ASSERT_EQ(Str(w.xmin) + " " + Str(w.xmax), "-7.7 7.7");
    struct Case {
        const char* start;
        const char* end;
        const char* step;
        int error;
    };
    // With a window from -7.7 to 7.7, a start of -8 and an end of 7.8 lie outside, and a step of
    // 15.5 is more than the width 7.7 - (-7.7) = 15.4; all three give 16. A step of zero or less
    // gives 118. The last case sits exactly on the borders, which are allowed.
    const Case cases[] = {
        {"-8", "7", "1", 16},     {"-7", "7", "15.5", 16}, {"-7", "7.8", "1", 16},
        {"-7", "7", "0", 118},    {"-7", "7", "-1", 118},  {"-7.7", "7.7", "15.4", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " " + c.end + " " + c.step);
        // The check below compares the whole list of errors, so those of the case before have to
        // go.
        dialogrun::ShownTexts().clear();
        const obcd before = Num("3");
        // All three reals start as 3, a value that no case types, so an unwanted write shows up.
        for (const char* name : {InputRangeDialog::TableStartName(), InputRangeDialog::TableEndName(),
                                 InputRangeDialog::TableStepName()})
            WriteSystemRealData(name, &before);
        auto* d = new InputRangeDialog(InputRangeDialog::TableStartName(), InputRangeDialog::TableEndName(),
                                       InputRangeDialog::TableStepName(), true, 1, 1);
        ASSERT_EQ(d->FieldCount(), 3);
        EXPECT_STREQ(d->Field(0)->GetText(), "3");
        std::vector<dialogrun::Step> steps = {Enter(d->Field(0), c.start), Enter(d->Field(1), c.end),
                                              Enter(d->Field(2), c.step), Ok(d)};
        // A refused OK leaves the dialog open and the run needs a Cancel to end; an accepted OK
        // has closed it already.
        if (c.error)
            steps.push_back(dialogrun::Cancel(d));
        const unsigned short answer = RunModal(d, steps);
        delete d;
        obcd start{}, step{};
        ReadSystemRealData(InputRangeDialog::TableStartName(), &start);
        ReadSystemRealData(InputRangeDialog::TableStepName(), &step);
        if (c.error) {
            EXPECT_EQ(answer, 1003);
            EXPECT_EQ(dialogrun::ShownErrors(), std::vector<int>{c.error});
            EXPECT_EQ(Str(start), "3");  // nothing written
        } else {
            EXPECT_EQ(answer, 1002);
            EXPECT_TRUE(dialogrun::ShownErrors().empty());
            EXPECT_EQ(Str(start), "-7.7");
            EXPECT_EQ(Str(step), "15.4");
        }
    }
}

TEST_F(InputDialogs, RangeDialogStepAloneStoresTheStep) {
    const obcd one = Num("1");
    WriteSystemRealData(InputRangeDialog::TableStepName(), &one);
    // Passing false leaves out the start and end fields, and the step becomes field 0.
    auto* d = new InputRangeDialog(InputRangeDialog::TableStartName(), InputRangeDialog::TableEndName(),
                                   InputRangeDialog::TableStepName(), false, 2, 1);
    ASSERT_EQ(d->FieldCount(), 1);
    EXPECT_EQ(d->Field(0)->id, 3002);
    const unsigned short answer = RunModal(d, {Enter(d->Field(0), "0.5"), [&] {
                                              // EXE alone updates the dialog's own step; the
                                              // stored real is read after OK.
                                              EXPECT_EQ(Str(d->Step()), "0.5");
                                              Ok(d)();
                                          }});
    delete d;
    EXPECT_EQ(answer, 1002);
    obcd step{};
    ReadSystemRealData(InputRangeDialog::TableStepName(), &step);
    EXPECT_EQ(Str(step), "0.5");
}

TEST_F(InputDialogs, CircleAndLineDialogsWriteAllValuesOnOk) {
    obcd x = Num("9"), y = Num("9"), r = Num("9");
    // The character '2' is placed in the first field as if the user had begun typing there. The
    // other fields stay empty, though y and r hold 9.
    auto* c = new CircleInputDialog(x, y, r, '2');
    EXPECT_STREQ(c->Field(0)->GetText(), "2");
    EXPECT_EQ(c->Field(1)->Length(), 0);
    unsigned short answer =
        RunModal(c, {Ok(c),  // empty fields: stays open
                Enter(c->Field(1), "-1"), Enter(c->Field(2), "2^2"), [&] {
                    EXPECT_EQ(Str(x), "9");  // EXE keeps values in the fields only
                    Ok(c)();
                }});
    delete c;
    EXPECT_EQ(answer, 1002);
    // The 2 comes from the character given to the constructor, and 2^2 is stored as its value 4.
    EXPECT_EQ(Str(x) + " " + Str(y) + " " + Str(r), "2 -1 4");

    obcd x1{}, y1{}, x2{}, y2{};
    auto* l = new LineInputDialog(x1, y1, x2, y2, 0);
    ASSERT_EQ(l->FieldCount(), 4);
    answer = RunModal(l, {Enter(l->Field(0), "1"), Enter(l->Field(1), "2"), Enter(l->Field(2), "3"),
                     Enter(l->Field(3), "4"), [&] {
                         EXPECT_EQ(kit->pm->inputThing, l);  // EXE past the last field reaches the dialog
                         Ok(l)();
                     }});
    delete l;
    EXPECT_EQ(answer, 1002);
    EXPECT_EQ(Str(x1) + " " + Str(y1) + " " + Str(x2) + " " + Str(y2), "1 2 3 4");
}

TEST_F(InputDialogs, CursorKeysWalkTheFields) {
    obcd x{}, y{}, r{};
    auto* c = new CircleInputDialog(x, y, r, 0);
    // Signal 12 moves to the next field and 11 to the one before. The focus is checked one step
    // later than the signal that moves it.
    RunModal(c, {[&] { dialogrun::Signal(c->Field(0), 12); },
            [&] {
                EXPECT_EQ(kit->pm->inputThing, c->Field(1));
                dialogrun::Signal(c->Field(1), 11);
            },
            [&] {
                EXPECT_EQ(kit->pm->inputThing, c->Field(0));
                dialogrun::Signal(c->Field(0), 11);  // nothing above
            },
            [&] {
                EXPECT_EQ(kit->pm->inputThing, c->Field(0));
                dialogrun::Cancel(c)();
            }});
    delete c;
}

TEST_F(InputDialogs, SequenceDrawDialogDefaultsToTheFirstWay) {
    // The start value 7 differs from the expected 0, so the result must have been written by OK.
    int result = 7;
    auto* d = new SequenceDrawDialog(result);
    EXPECT_EQ(RunModal(d, {Ok(d)}), 1002);
    delete d;
    EXPECT_EQ(result, 0);
}

} // namespace
