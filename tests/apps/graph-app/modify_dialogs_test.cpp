// The Dynamic Graph, Modify step and built-in function dialogs run as the
// user runs them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "DialogRunSupport.h"
#include "GraphAppFixture.h"
#include "apps/graph-app/BuiltinDialog.h"
#include "apps/graph-app/ModifyDialog.h"
#include "apps/graph/GraphSheetFlags.h"
#include "apps/graph/ModifyDialog2.h"
#include "apps/graph/ModifySettings.h"
#include "system/SystemReals.h"
#include "toolkit/kit/KitRadioButton.h"

namespace {

using dialogrun::Button;
using dialogrun::Cancel;
using dialogrun::Enter;
using dialogrun::Ok;
using dialogrun::RunModal;

// The fixture gives the tests the same stored settings to start from: two names with a start, an
// end and a step each. The reals are rewritten for each test, so a value stored by one does not
// reach the next. The recorder is created last and released first, as it must not outlive the
// toolkit.
class ModifyDialogs : public graphtest::GraphAppTest {
protected:
    void SetUp() override {
        GraphAppTest::SetUp();
        Qd_SetLangNo(1);
        kit = std::make_unique<kittest::Toolkit>();
        dialogrun::ResetGraphSystemReals();
        Regist_GraphInitTokubetuCode(graphtest::U("system"), graphtest::U("Modify"));
        // The order is that of the real indices: start, end and step of the first name, then the
        // same for the second.
        const char* texts[kModifyRealCount] = {"0", "5", "1", "-1", "1", "0.5"};
        for (int i = 0; i < kModifyRealCount; ++i)
            WriteModifyReal(i, dialogrun::Num(texts[i]));
        recorder = std::make_unique<dialogrun::ErrorRecorder>();
    }
    void TearDown() override {
        // Done by hand because the members would otherwise be destroyed after the base class has
        // been torn down.
        recorder.reset();
        kit.reset();
        GraphAppTest::TearDown();
    }
    // Reads the stored real by its name instead of asking a dialog, so the tests see what was
    // really written.
    static std::string Real(int i) {
        obcd v{};
        ReadSystemRealData(ModifyRealName(i), &v);
        return dialogrun::Str(v);
    }
    std::unique_ptr<kittest::Toolkit> kit;
    std::unique_ptr<dialogrun::ErrorRecorder> recorder;
};

TEST_F(ModifyDialogs, OkWritesEverySettingWithPositiveSteps) {
    // Starts from automatic, so that the switch to manual below is a visible change.
    SetModifyAuto(1);
    auto* d = new ModifyDialog();
    EXPECT_TRUE(d->autoButton->IsSelected());
    // Fields 0 to 3 are the first name, its start, end and step; fields 4 to 7 are the same for
    // the second name.
    EXPECT_STREQ(d->Field(0)->GetText(), "a");
    EXPECT_STREQ(d->Field(4)->GetText(), "b");
    EXPECT_STREQ(d->Field(7)->GetText(), "0.5");
    // Field 3 is committed by EXE and evaluates to -2/4 = -0.5, while field 2 is merely set to 7
    // before the button is pressed. Both have to arrive in the stored reals.
    const unsigned short answer =
        RunModal(d, {Enter(d->Field(3), "-2/4"), Enter(d->Field(4), "c"), [&] {
                         // Both buttons are set, so the test does not depend on one releasing the
                         // other.
                         d->manualButton->SetSelected(1);
                         d->autoButton->SetSelected(0);
                         d->Field(2)->DataSet("7");
                         Button(d, ModifyDialog::kOkModify)();
                     }});
    delete d;
    // This button closes the dialog with its own answer, 1020, not with the 1002 of a plain OK.
    EXPECT_EQ(answer, 1020);
    EXPECT_EQ(Real(kModifyStep1), "0.5") << "a negative step is stored positive";
    EXPECT_EQ(Real(kModifyEnd1), "7") << "a typed value counts without EXE";
    EXPECT_EQ(ReadModifyName(1), "c");
    EXPECT_EQ(IsModifyAuto(), 0);
    EXPECT_TRUE(dialogrun::ShownTexts().empty());
}

TEST_F(ModifyDialogs, EqualNamesAreRefusedAndNothingIsWritten) {
    auto* d = new ModifyDialog();
    // The start gets a valid 3 first and only then is the second name made equal to the first.
    // Error 38 leaves the dialog open, so the next step can cancel it.
    const unsigned short answer = RunModal(
        d, {Enter(d->Field(1), "3"), [&] {
                d->Field(4)->DataSet("a");
                Button(d, ModifyDialog::kOkModify)();
            },
            [&] {
                EXPECT_EQ(dialogrun::ShownErrors(), (std::vector<int>{38}));
                Cancel(d)();
            }});
    delete d;
    EXPECT_EQ(answer, 1003);
    // The stored start is still 0 although 3 was committed in its field: the names are checked
    // before anything is stored.
    EXPECT_EQ(Real(kModifyStart1), "0");
    EXPECT_EQ(ReadModifyName(1), "b");
}

TEST_F(ModifyDialogs, AnEmptiedFieldGetsItsValueBackWhenTheFocusLeaves) {
    auto* d = new ModifyDialog();
    RunModal(d, {[&] {
                     d->Field(5)->DataSet("");
                     // Signal 2 tells the dialog that the input leaves the field. The next step
                     // finds -1 again, the second start written in SetUp.
                     dialogrun::Signal(d->Field(5), 2);
                 },
                 [&] {
                     EXPECT_STREQ(d->Field(5)->GetText(), "-1");
                     Cancel(d)();
                 }});
    delete d;
}

TEST_F(ModifyDialogs, StepDialogKeepsTheSignUntilOk) {
    auto* d = new ModifyDialog2();
    EXPECT_STREQ(d->Field(0)->GetText(), "1");
    // EXE keeps -0.1 both in the dialog's step and in the field; the sign goes when OK stores the
    // value as 0.1.
    const unsigned short answer = RunModal(d, {Enter(d->Field(0), "-0.1"), [&] {
                                                  EXPECT_EQ(dialogrun::Str(d->step), "-0.1");
                                                  EXPECT_STREQ(d->Field(0)->GetText(), "-0.1");
                                                  Ok(d)();
                                              }});
    delete d;
    EXPECT_EQ(answer, 1002);
    EXPECT_EQ(Real(kModifyStep1), "0.1");
}

TEST_F(ModifyDialogs, BuiltinRowsFollowTheTemplate) {
    // The number of rows depends on the template: two for index 0, three for index 1 and four for
    // 2 and 10.
    for (int index : {0, 1, 2, 10}) {
        QDString text;
        auto* d = new BuiltinDialog(index, text);
        EXPECT_EQ(d->FieldCount(), index == 0 ? 2 : index == 1 ? 3 : 4) << index;
        // The constructor already puts the template into text, before the dialog runs.
        EXPECT_STREQ(text.Text(), pBuiltInFunction[index]);
        RunModal(d, {Cancel(d)});
        delete d;
        EXPECT_STREQ(text.Text(), pBuiltInFunction[index]) << "Cancel leaves the template";
    }
}

TEST_F(ModifyDialogs, BuiltinOkPutsTheCoefficientsIn) {
    QDString text;
    auto* d = new BuiltinDialog(0, text);
    // OK is pressed three times. With field 1 empty nothing is shown and the input goes to that
    // field; with 1/0 one error text is shown; with -3 the dialog closes.
    const unsigned short answer = RunModal(d, {Enter(d->Field(0), "2"), [&] {
                                                  Ok(d)();
                                              },
                                              [&] {
                                                  EXPECT_TRUE(dialogrun::ShownTexts().empty());
                                                  EXPECT_EQ(kit->pm->inputThing, d->Field(1))
                                                      << "an empty coefficient keeps the dialog open";
                                                  d->Field(1)->DataSet("1/0");
                                                  Ok(d)();
                                              },
                                              [&] {
                                                  EXPECT_EQ(dialogrun::ShownTexts().size(), 1u);
                                                  d->Field(1)->DataSet("-3");
                                                  Ok(d)();
                                              }});
    delete d;
    ASSERT_EQ(answer, 1002);
    std::string equation = text.Text();
    // The checks leave the exact layout open. They ask that 2 and 3 occur, that the letter a is
    // gone, and that no '|' remains, so the values stand in the equation itself and do not hang on
    // it as a condition.
    EXPECT_EQ(equation.substr(0, 2), "y=");
    EXPECT_NE(equation.find('2'), std::string::npos) << equation;
    EXPECT_NE(equation.find('3'), std::string::npos) << equation;
    EXPECT_EQ(equation.find('a'), std::string::npos) << equation;
    EXPECT_EQ(equation.find('|'), std::string::npos) << equation;
}

} // namespace
