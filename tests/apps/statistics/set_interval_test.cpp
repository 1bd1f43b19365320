// The histogram interval dialog as the user runs it: the values it starts
// from, OK storing HStart and HStep only when they pass, the errors that
// keep it open, the keys that walk its fields, a close from outside, and
// the dialog run by the preparation of a histogram.
#include <gtest/gtest.h>

#include <memory>

#include "../graph-app/DialogRunSupport.h"
#include "StatListFixture.h"
#include "apps/graph-app/SetInterval.h"
#include "apps/graph-app/StatGraphPreparation.h"
#include "apps/graph/StatGraphData.h"
#include "system/SystemReals.h"

namespace {

using dialogrun::RunModal;
using statlisttest::ListName;
using statlisttest::ToDouble;
using statlisttest::ToDoubles;

// Two name bytes and a terminating zero, because the variable calls take a C string.
const char kHStart[3] = {'\xE4', '\x94', 0};
const char kHStep[3] = {'\xE4', '\x95', 0};

// Gives each test a toolkit, a recorder for the errors shown, and a system without stored HStart,
// HStep or window value, so the dialog's defaults are predictable.
class SetIntervalDialog : public statlisttest::StatListTest {
protected:
    void SetUp() override {
        StatListTest::SetUp();
        Qd_SetLangNo(1);
        kit = std::make_unique<kittest::Toolkit>();
        recorder = std::make_unique<dialogrun::ErrorRecorder>();
        BMCSDeleteVariable("system", kHStart);
        BMCSDeleteVariable("system", kHStep);
        BMCSDeleteVariable("system", ViewWindowRealName(0));
    }
    // The recorder was created after the toolkit and is released before it.
    void TearDown() override {
        recorder.reset();
        kit.reset();
        StatListTest::TearDown();
    }
    // Writing is tried first and the variable is created only when that fails, so this works
    // whether or not it exists. The function returns void because ASSERT_EQ needs that.
    static void Store(const char* name, const char* value) {
        const obcd v = graphbcd::Text(value);
        if (WriteSystemRealData(name, &v) != 0) { ASSERT_EQ(CreateSystemReal(name, &v), 0); }
    }
    // Answers "none" when the variable cannot be read, which keeps a missing value apart from a
    // stored 0.
    static std::string Stored(const char* name) {
        obcd v{};
        if (ReadSystemRealData(name, &v) != 0) return "none";
        return dialogrun::Str(v);
    }
    KitThing* Focus() const { return kit->pm->inputThing; }

    std::unique_ptr<kittest::Toolkit> kit;
    std::unique_ptr<dialogrun::ErrorRecorder> recorder;
};

// A stored value comes first. Without one, HStart takes the window value and then 0, while HStep
// goes straight to 1. In the second case HStart is missing and becomes -3 while HStep keeps its
// stored 0.5; in the third, the stored 2 wins over -3.
TEST_F(SetIntervalDialog, StartsFromTheStoredValuesOrTheWindowOrZeroAndOne) {
    struct Case {
        const char *hstart, *hstep, *xmin;
        const char *shownStart, *shownStep;
    };
    const Case cases[] = {
        {nullptr, nullptr, nullptr, "0", "1"},
        {nullptr, "0.5", "-3", "-3", "0.5"},
        {"2", "4", "-3", "2", "4"},
    };
    for (const Case& c : cases) {
        // Null in a case means that the variable does not exist, so all three are removed before
        // those given are stored.
        BMCSDeleteVariable("system", kHStart);
        BMCSDeleteVariable("system", kHStep);
        BMCSDeleteVariable("system", ViewWindowRealName(0));
        if (c.hstart) Store(kHStart, c.hstart);
        if (c.hstep) Store(kHStep, c.hstep);
        if (c.xmin) Store(ViewWindowRealName(0), c.xmin);
        SetInterval d(false);
        EXPECT_EQ(d.Field(0)->id, SetInterval::kHStartId);
        EXPECT_STREQ(d.Field(0)->GetText(), c.shownStart);
        EXPECT_STREQ(d.Field(1)->GetText(), c.shownStep);
    }
}

// OK handles the fields in order and stops at the first failure. A bad HStart therefore leaves
// HStep unstored even when it is valid, as with "1+" and "1", while a bad HStep leaves the new
// HStart in place. Expressions are evaluated: "1/2" is stored as 0.5.
TEST_F(SetIntervalDialog, OkStoresBothOnlyWhenTheyPassAndErrorsKeepItOpen) {
    struct Case {
        const char *start, *step;
        int error;       // shown on OK; 0: the dialog closes
        int focusField;  // the field that has the focus after the error
        const char *storedStart, *storedStep;
    };
    const Case cases[] = {
        {"1/2", "0.25", 0, -1, "0.5", "0.25"},
        // HStart passes and is stored before HStep fails.
        {"3", "0", 51, 1, "3", "none"},
        {"3", "-1", 51, 1, "3", "none"},
        {"", "1", 2, 0, "none", "none"},
        {"1+", "1", 2, 0, "none", "none"},
        {"3", "", 2, 1, "3", "none"},
        {"\xEE\x50(-1)", "1", 17, 0, "none", "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " / " << c.step);
        BMCSDeleteVariable("system", kHStart);
        BMCSDeleteVariable("system", kHStep);
        dialogrun::ShownTexts().clear();
        auto* d = new SetInterval(false);
        // DataSet fills both fields and OK follows in the same step, so no idle turn comes between
        // them.
        std::vector<dialogrun::Step> steps = {[&] {
            d->Field(0)->DataSet(c.start);
            d->Field(1)->DataSet(c.step);
            dialogrun::Ok(d)();
        }};
        // Only a failing case needs a second step: the dialog is still open and must be cancelled
        // for RunModal to return.
        if (c.error)
            steps.push_back([&] {
                EXPECT_EQ(Focus(), d->Field(c.focusField)) << "still open, the failed field has the focus";
                dialogrun::Cancel(d)();
            });
        const unsigned short answer = RunModal(d, steps);
        delete d;
        // 1002 is the answer after OK and 1003 after Cancel.
        EXPECT_EQ(answer, c.error ? 1003 : 1002);
        EXPECT_EQ(dialogrun::ShownErrors(), c.error ? std::vector<int>{c.error} : std::vector<int>{});
        // Cancelling does not take back an HStart that was stored before HStep failed, so "3" is
        // still expected here.
        EXPECT_EQ(Stored(kHStart), c.storedStart);
        EXPECT_EQ(Stored(kHStep), c.storedStep);
    }
}

// Signals 13 and 12 move from HStart to HStep, and 11 moves back. From HStep, 13 passes the focus
// to the dialog itself.
TEST_F(SetIntervalDialog, CursorKeysAndExeWalkTheFieldsWithoutEvaluating) {
    auto* d = new SetInterval(false);
    LineEdit* start = d->Field(0);
    LineEdit* step = d->Field(1);
    const unsigned short answer = RunModal(d, {[&] {
                                                  EXPECT_EQ(Focus(), start);
                                                  // An unfinished expression would raise an error if
                                                  // leaving the field evaluated it; the next step
                                                  // checks that none was shown.
                                                  start->DataSet("1+");
                                                  dialogrun::Signal(start, 13);
                                              },
                                              [&] {
                                                  EXPECT_EQ(Focus(), step);
                                                  EXPECT_TRUE(dialogrun::ShownErrors().empty());
                                                  dialogrun::Signal(step, 11);
                                              },
                                              [&] {
                                                  EXPECT_EQ(Focus(), start);
                                                  dialogrun::Signal(start, 12);
                                              },
                                              [&] {
                                                  EXPECT_EQ(Focus(), step);
                                                  dialogrun::Signal(step, 13);
                                              },
                                              [&] {
                                                  EXPECT_EQ(Focus(), d) << "EXE in HStep leaves the fields";
                                                  dialogrun::Cancel(d)();
                                              }});
    delete d;
    EXPECT_EQ(answer, 1003);
    EXPECT_EQ(Stored(kHStart), "none") << "Cancel stores nothing";
}

// The same close message gives kClosed when the constructor's flag is true and 1000 when it is
// false.
TEST_F(SetIntervalDialog, AClosingFromOutsideAnswersItsOwnCodeOnlyWhenAsked) {
    for (bool closeFlag : {true, false}) {
        SCOPED_TRACE(closeFlag);
        auto* d = new SetInterval(closeFlag);
        const unsigned short answer =
            RunModal(d, {[&] { dialogrun::Push(KitMessage(MsgClose, d, d)); }});
        delete d;
        EXPECT_EQ(answer, closeFlag ? SetInterval::kClosed : 1000);
    }
}

// The preparation of a histogram runs the real dialog: a step of 0 is
// refused with the dialog left open, the corrected step draws the bars.
TEST_F(SetIntervalDialog, AHistogramAsksForItsIntervalBeforeItsBars) {
    // Default hooks let the preparation open the real dialog; they are reset again at the end so
    // that nothing set here carries over.
    statPreparationHooks() = StatPreparationHooks{};
    SetGSETUP_FLAG(GSETUP_STAT_WIN_AUTO, 1);
    Store(kHStart, "0");
    Store(kHStep, "1");
    MakeList(ListName(1), {"0", "1", "2", "2.5"});
    Graph(1, 4);
    // The preparation creates the dialog itself, so the test has no pointer to it and reaches it
    // as the parent of the focused field. The answer is null when nothing has the focus.
    const auto dialog = [&] { return dynamic_cast<SetInterval*>(Focus() ? Focus()->parent : nullptr); };
    // The steps are installed by hand instead of through RunModal, because the modal loop runs
    // inside MakeDrawStatGraphData. The idle handler plays them one at a time.
    dialogrun::Steps() = {[&] {
                              ASSERT_NE(dialog(), nullptr);
                              dialog()->Field(1)->DataSet("0");
                              dialogrun::Ok(dialog())();
                          },
                          [&] {
                              ASSERT_NE(dialog(), nullptr) << "still open";
                              EXPECT_EQ(dialogrun::ShownErrors(), std::vector<int>{51});
                              dialog()->Field(1)->DataSet("2");
                              dialogrun::Ok(dialog())();
                          }};
    dialogrun::StepIndex() = 0;
    SetKitIdleHandler(dialogrun::Idle);
    StatGraphData** set = nullptr;
    int error = -1;
    const bool made = MakeDrawStatGraphData(&set, true, &error, false);
    // Puts back the handler that fails on idle, so a later unexpected wait is noticed.
    SetKitIdleHandler(kittest::failOnIdle);
    // Both steps must have run, which shows that the dialog stayed open after the step of 0.
    EXPECT_EQ(dialogrun::StepIndex(), 2u);
    // The steps refer to locals of this test and must not outlive it.
    dialogrun::Steps().clear();
    ASSERT_TRUE(made) << error;
    // With start 0 and step 2, the class from 0 up to 2 holds 0 and 1, and the class from 2 up to
    // 4 holds 2 and 2.5. The closing entry at 4 has a count of 0.
    EXPECT_EQ(ToDoubles(set[1]->x), (std::vector<double>{0, 2, 4}));
    EXPECT_EQ(ToDoubles(set[1]->y), (std::vector<double>{2, 2, 0}));
    // Half of the corrected step: 2 / 2 = 1.
    EXPECT_DOUBLE_EQ(ToDouble(set[1]->halfClassWidth), 1);
    DeleteDrawStatGraphData(&set);
    statPreparationHooks() = StatPreparationHooks{};
}

} // namespace
