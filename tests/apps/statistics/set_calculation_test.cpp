// The "Set Calculation" dialog driven as users drive it: lists chosen in
// its boxes, OK pressed, the results read off the result display it opens;
// the residual and formula copies, the previous-regression StatGraph, the
// lists the residual box may offer, errors and Cancel, and its layout on
// the fixed, resizable and landscape screens.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ResultDialogRun.h"
#include "StatListFixture.h"
#include "apps/graph/GraphFunctionRecords.h"
#include "apps/shared/CalculatorTextConversions.h"
#include "apps/stat-engine/StatRecords.h"
#include "apps/statistics/CalcResultDisp.h"
#include "apps/statistics/SetCalculation.h"
#include "runtime/ErrWin.h"
#include "support/ScreenText.h"
#include "system/Messages.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitTitle.h"
#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/kit/KitSignal.h"

namespace {

using resultrun::Lines;
using resultrun::Script;
using resultrun::Step;
using statlisttest::ListName;
using statlisttest::ToDouble;

// These are the same two bytes as the code 0xE463 that the tests hand to SetListDataOBCD, here in
// the form of a name for the calls that take a string.
const std::string kResidual{'\xE4', '\x63'};

// The result display on top of the screen, null when none is open.
CalcResultDisp* OpenDisplay() {
    // The walk does not stop at the first match: the last CalcResultDisp among the presentation's
    // children wins. Steps call this again each time they run, because the display does not exist
    // yet when the steps are built.
    CalcResultDisp* found = nullptr;
    for (KitThing* t = KitThing::Presentation()->first; t; t = t->next)
        if (auto* d = dynamic_cast<CalcResultDisp*>(t))
            found = d;
    return found;
}

// Reads entries until Entry answers null, so a position in the result equals the box's own index.
// The tests rely on that when they look up the text at GetSelectedIndex(). Each entry has to be a
// KitTextThing, since the cast is used directly.
std::vector<std::string> Texts(KitComboBox* box) {
    std::vector<std::string> out;
    for (int i = 0; KitThing* e = resultrun::Entry(box, i); ++i)
        out.push_back(dynamic_cast<KitTextThing*>(e)->GetText());
    return out;
}

// Compares whole texts, so a list shown with a folder in front of its name has to be asked for
// with that folder.
bool Offers(KitComboBox* box, const std::string& text) {
    for (const std::string& t : Texts(box))
        if (t == text)
            return true;
    return false;
}

// List items count from 1. A list whose line count is 0 gives an empty vector, which is how the
// tests recognise a cleared list.
std::vector<double> ListValues(const std::string& name) {
    std::vector<double> out;
    const int n = DispListData::GetListLine("system", name.c_str());
    for (int i = 1; i <= n; ++i) {
        obcd v{};
        // A failed read is recorded without ending the loop; v was zeroed first, so the pushed
        // value is defined either way.
        EXPECT_EQ(DispListData::GetListDataOBCD("system", name.c_str(), i, &v), 0);
        out.push_back(ToDouble(v));
    }
    return out;
}

// Shares one toolkit and one set of data between the tests: list1 and list2 lie exactly on y = 2x
// + 1, so a linear regression has slope 2, constant 1 and residuals of 0. Run opens a dialog and
// plays steps against it; Tap, Display and Then build those steps.
class SetCalc : public statlisttest::StatListTest {
protected:
    void SetUp() override {
        StatListTest::SetUp();
        // The form flag changes which coefficient is called a, so each test starts from form 0 and
        // TearDown puts the earlier value back.
        savedForm = GetGSETUP_FLAG(GSETUP_LINREG_FORM);
        SetGSETUP_FLAG(GSETUP_LINREG_FORM, 0);
        ASSERT_TRUE(DispListData::ReMakeMCS());
        kit = std::make_unique<kittest::Toolkit>();
        MakeList(ListName(1), {"1", "2", "3", "4"});
        MakeList(ListName(2), {"3", "5", "7", "9"});
        // Clears y1 to y20, so a formula found later in one of them was put there by the test's
        // own calculation.
        for (int n = 1; n <= 20; ++n)
            DeleteMCSGraph(n);
    }
    // Undoes SetUp in reverse: the toolkit goes first, while the base fixture is still set up.
    void TearDown() override {
        kit.reset();
        SetGSETUP_FLAG(GSETUP_LINREG_FORM, savedForm);
        StatListTest::TearDown();
    }

    // Opens the dialog for type, runs the steps made from it and answers
    // its result code.
    int Run(short type, const std::function<std::vector<Step>(SetCalculation*)>& make) {
        // make(d) is evaluated before Script starts, so expectations written directly in make see
        // the dialog as constructed, while those inside steps see it running. The result code is
        // read before the delete, and the container outlives the dialog that was given its
        // address.
        StatCalcContainer container;
        container.type = type;
        auto* d = new SetCalculation(0, 0, &container);
        Script([d] { d->ExecuteFlush(true, false); }, make(d));
        const int code = d->ResultCode();
        delete d;
        return code;
    }
    // Takes the first sequence by value and appends to that copy, so the caller's vectors stay
    // unchanged.
    static std::vector<Step> Then(std::vector<Step> a, const std::vector<Step>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }
    // The control is looked up when the step runs, not when it is built, so the dialog must still
    // exist at that time.
    static Step Tap(KitThing* dialog, unsigned short id) {
        return [dialog, id] { kittest::QueueTap(dialog->Find(id, 1)); };
    }
    // The display opened by OK: look at it, then its OK.
    static std::vector<Step> Display(const std::function<void(CalcResultDisp*)>& look, std::vector<Step> more = {}) {
        // The first step hands the open display to look, the steps in more follow, and the last
        // one taps OK to close it. Values needed after Run must therefore be copied out inside
        // look or more.
        std::vector<Step> steps{[look] {
            CalcResultDisp* d = OpenDisplay();
            if (!d)
                kittest::failOnIdle();
            look(d);
        }};
        steps.insert(steps.end(), more.begin(), more.end());
        steps.push_back([] { kittest::QueueTap(OpenDisplay()->OkButton()); });
        return steps;
    }

    std::unique_ptr<kittest::Toolkit> kit;
    int savedForm = 0;
};

// Checks the results in three places: the texts in the boxes, what is drawn on the screen, and the
// stored results read back by a new StatCalculation.
TEST_F(SetCalc, OneVariableOkShowsTheResults) {
    std::vector<std::string> labels, values;
    bool meanShown = false, titleShown = false;
    const int code = Run(StatCalculation::kOneVariable, [&](SetCalculation* d) {
        EXPECT_EQ(d->YBox(), nullptr);
        EXPECT_NE(d->FrequencyBox(), nullptr);
        EXPECT_EQ(d->CopyFormulaBox(), nullptr);
        return Then({Tap(d, SetCalculation::kOkId)}, Display([&](CalcResultDisp* r) {
                        labels = Lines(r->LabelBox());
                        values = Lines(r->ValueBox());
                        // Looks for the text on the screen itself, since the value box could hold
                        // "=2.5" without having drawn it.
                        meanShown = screentext::Shows(*kit->screen, r->ValueBox()->clientRect, "=2.5",
                                                      r->ValueBox()->GetFont());
                        for (KitThing* t = r->first; t; t = t->next)
                            if (auto* title = dynamic_cast<KitTitle*>(t))
                                titleShown = screentext::Shows(*kit->screen, title->fullRect, "Stat Calculation",
                                                               title->GetFont(), true);
                    }));
    });
    EXPECT_EQ(code, 0);
    // Guards the indexing below. The mean of 1, 2, 3, 4 is 10 / 4 = 2.5 in row 0, and the count of
    // 4 is in row 5.
    ASSERT_GE(values.size(), 6u);
    EXPECT_EQ(values[0], "=2.5");
    EXPECT_EQ(labels[5], "n");
    EXPECT_EQ(values[5], "=4");
    EXPECT_TRUE(meanShown);
    EXPECT_TRUE(titleShown);
    EXPECT_TRUE(statlisttest::Shown().empty());
    // The results are the stored ones: loaded back, the same.
    StatCalculation loaded;
    // 0 means the stored results were loaded. The mean is at value[1] here, though the display
    // shows it in row 0.
    ASSERT_EQ(loaded.GetSystemMeomory(), 0);
    CalcOneVariable one{};
    loaded.GetAnswer(&one);
    EXPECT_EQ(ToDouble(one.value[1]), 2.5);
}

TEST_F(SetCalc, LinearRegressionCopiesFormulaResidualsAndThePreviousGraph) {
    struct Case {
        const char* what;
        int residualIndex;     // 0 Off, 1 On, 2 the first list offered
        bool systemResidual;   // the residual list of "system" holds them
        bool toList3;
    };
    // "On" fills only the residual list, choosing list3 fills both lists, and "Off" must leave the
    // residual list empty.
    const Case cases[] = {{"On", 1, true, false}, {"list3", 2, true, true}, {"Off", 0, false, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // Two zeros, not four: the residuals are zeros as well, so only the length tells an
        // untouched list3 from one that received them.
        MakeList(ListName(3), {"0", "0"});
        // A leftover 5 in the residual list makes a missed update visible. With "Off" the list
        // must come back empty, so the calculation has to clear it rather than just skip writing.
        const obcd stale = graphbcd::Text("5");
        ASSERT_TRUE(SystemVars::SetListDataOBCD(0xE463, 1, &stale));
        std::vector<std::string> a;
        const int code = Run(StatCalculation::kLinear, [&](SetCalculation* d) {
            // list1 and list2 are already taken as X and Y, so the first list offered after Off
            // and On is list3, at index 2.
            EXPECT_EQ(Texts(d->CopyResidualBox())[2], "list3");
            auto steps = resultrun::Choose(d->CopyFormulaBox(), 3);
            steps = Then(steps, resultrun::Choose(d->CopyResidualBox(), k.residualIndex));
            steps.push_back(Tap(d, SetCalculation::kOkId));
            return Then(steps, Display([&](CalcResultDisp* r) { a = Lines(r->ValueBox()); }));
        });
        ASSERT_EQ(code, 0);
        ASSERT_GE(a.size(), 2u);
        EXPECT_EQ(a[0], "=2") << "a, the slope";
        EXPECT_EQ(a[1], "=1") << "b";
        const unsigned char* first = nullptr;
        const unsigned char* second = nullptr;
        _GRAPHTYPE flags;
        // 1 means the slot holds a formula; the test without a formula copy expects 0 from the
        // same call.
        ASSERT_EQ(GetMCSGraph(3, &first, &second, &flags), 1) << "the formula goes to y3";
        EXPECT_EQ(std::string(ConvertToAscii(first).Text()), "2\xEE\x92x+1");
        // Four points exactly on the line give four residuals of 0, for example 7 - (2·3 + 1) = 0
        // at x = 3.
        EXPECT_EQ(ListValues(kResidual), k.systemResidual ? std::vector<double>(4, 0) : std::vector<double>{});
        EXPECT_EQ(ListValues(ListName(3)), k.toList3 ? std::vector<double>(4, 0) : (std::vector<double>{0, 0}));
        StatMCSSystemData previous;
        ASSERT_EQ(previous.ReadMCS(0), 0);
        EXPECT_EQ(previous.draw, 1u);
        // The stored type depends on the linear form: 9 for a·x+b, as here, and 23 for a+b·x in
        // the next test.
        EXPECT_EQ(previous.type, 9);
        EXPECT_EQ(std::string(previous.xName), ListName(1)) << "the user's list, not a hidden copy";
        EXPECT_EQ(std::string(previous.yName), ListName(2));
    }
}

// Starts in form 1, where a is the constant 1, then picks entry 0 in the display's own box, after
// which a is the slope 2. The setup flag and the stored graph type must follow the switch, while
// the calculation type stays kLinear.
TEST_F(SetCalc, LinearFormFollowsTheSetupAndTheDisplaysSwitch) {
    SetGSETUP_FLAG(GSETUP_LINREG_FORM, 1);
    // Loads the record anew on each call, so the type can be compared while the display is open
    // and again after the switch.
    auto previousType = [] {
        StatMCSSystemData previous;
        EXPECT_EQ(previous.ReadMCS(0), 0);
        return previous.type;
    };
    std::vector<std::string> before, after;
    int typeWhileShown = 0;
    const int code = Run(StatCalculation::kLinear, [&](SetCalculation* d) {
        return Then({Tap(d, SetCalculation::kOkId)},
                    Display(
                        [&](CalcResultDisp* r) {
                            before = Lines(r->ValueBox());
                            typeWhileShown = previousType();
                        },
                        Then(resultrun::Choose([] { return OpenDisplay()->LinearBox(); }, 0),
                             {[&] { after = Lines(OpenDisplay()->ValueBox()); }})));
    });
    EXPECT_EQ(code, 0);
    ASSERT_GE(before.size(), 2u);
    EXPECT_EQ(before[0], "=1") << "a+b·x: a is the constant";
    EXPECT_EQ(before[1], "=2");
    EXPECT_EQ(typeWhileShown, 23);
    ASSERT_GE(after.size(), 2u);
    EXPECT_EQ(after[0], "=2") << "a·x+b: a is the slope";
    EXPECT_EQ(previousType(), 9) << "the previous-regression graph follows the form chosen";
    EXPECT_EQ(StatCalcData::GetCalcType(), StatCalculation::kLinear);
    EXPECT_EQ(GetGSETUP_FLAG(GSETUP_LINREG_FORM), 0);
}

// Builds a dialog for each type without executing it, because the rows are already decided in the
// constructor. Types 3 and 14 share a title, and types 12 and 13 have no frequency row.
TEST_F(SetCalc, RowsFollowTheType) {
    struct Case {
        short type;
        const char* title;
        bool y, frequency, copies;
    };
    const Case cases[] = {
        {1, "One-Variable", false, true, false},   {2, "Two-Variable", true, true, false},
        {3, "Linear Reg", true, true, true},       {11, "Power Reg", true, true, true},
        {12, "Sinusoidal Reg", true, false, true}, {13, "Logistic Reg", true, false, true},
        {14, "Linear Reg", true, true, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.type);
        StatCalcContainer container;
        container.type = k.type;
        SetCalculation d(0, 0, &container);
        bool titled = false;
        for (KitThing* t = d.first; t; t = t->next)
            if (auto* p = dynamic_cast<KitPrompt*>(t))
                titled = titled || std::string(p->GetText()) == k.title;
        EXPECT_TRUE(titled);
        ASSERT_NE(d.XBox(), nullptr);
        EXPECT_EQ(d.XBox()->GetSelectedIndex(), 0) << "list1";
        EXPECT_EQ(d.YBox() != nullptr, k.y);
        if (d.YBox()) {
            EXPECT_EQ(d.YBox()->GetSelectedIndex(), 1) << "list2";
        }
        EXPECT_EQ(d.FrequencyBox() != nullptr, k.frequency);
        if (d.FrequencyBox()) {
            // The default frequency is compared by its text, as its position depends on how many
            // lists are offered before it.
            EXPECT_EQ(Texts(d.FrequencyBox())[static_cast<size_t>(d.FrequencyBox()->GetSelectedIndex())], "1");
        }
        EXPECT_EQ(d.CopyFormulaBox() != nullptr, k.copies);
        EXPECT_EQ(d.CopyResidualBox() != nullptr, k.copies);
        if (k.copies) {
            // Twenty-one entries ending in y20 mean one entry ahead of the formulas, which is why
            // index 3 selects y3 in the copy test.
            EXPECT_EQ(Texts(d.CopyFormulaBox()).size(), 21u);
            EXPECT_EQ(Texts(d.CopyFormulaBox()).back(), "y20");
            EXPECT_EQ(d.CopyResidualBox()->GetSelectedIndex(), 0) << "Off";
        }
    }
    // A type that is no calculation: an empty dialog whose OK runs nothing.
    StatCalcContainer none;
    none.type = 15;
    auto* d = new SetCalculation(0, 0, &none);
    EXPECT_EQ(d->XBox(), nullptr);
    // Pushes the command as a message instead of tapping, so the step does not depend on the empty
    // dialog having an OK control to find.
    auto signal = [d](unsigned short id) {
        return [d, id] {
            KitMessage m(SignalType(id), d, nullptr, id);
            KitThing::MessageQueue()->Push(&m);
        };
    };
    Script([d] { d->ExecuteFlush(true, false); }, {signal(SetCalculation::kOkId)});
    EXPECT_EQ(d->ResultCode(), SetCalculation::kNotRun);
    delete d;
}

TEST_F(SetCalc, ResidualBoxLeavesOutTheChosenListsAndTheResidualList) {
    // Lists 3 and 4, and the residual list shown in a column of its own.
    MakeList(ListName(3), {"1"});
    MakeList(ListName(4), {"1"});
    const obcd zero = graphbcd::Text("0");
    ASSERT_TRUE(SystemVars::SetListDataOBCD(0xE463, 1, &zero));
    ASSERT_TRUE(DispListData::SetListName(7, "system", kResidual.c_str()));
    // Confirms that the residual list really has a column; without it, its absence from the boxes
    // below would prove nothing.
    ASSERT_GE(SetCalculation::FindResidualListIndex(), 6);

    // Despite its name, steps receives the result code of Run.
    int steps = Run(StatCalculation::kLinear, [&](SetCalculation* d) -> std::vector<Step> {
        for (ListSelectComboBox* box : {d->XBox(), d->YBox(), d->FrequencyBox()})
            EXPECT_FALSE(Offers(box, "system\\residual")) << "never a source";
        // list1 and list2 are missing because X and Y use them. Index 3 is therefore list4, the
        // entry chosen next.
        EXPECT_EQ(Texts(d->CopyResidualBox()),
                  (std::vector<std::string>{"Off", "On", "list3", "list4", "list5", "list6"}));
        // The residuals to list4, then X becomes list3, then list4.
        auto s = resultrun::Choose([d] { return static_cast<KitComboBox*>(d->CopyResidualBox()); }, 3);
        // Index 2 in the X box is list3, so list3 leaves the residual box and list1, no longer in
        // use, returns to it.
        s = Then(s, resultrun::Choose(d->XBox(), 2));
        s.push_back([d] {
            EXPECT_EQ(Texts(d->CopyResidualBox()),
                      (std::vector<std::string>{"Off", "On", "list1", "list4", "list5", "list6"}));
            // Compares the text rather than the index, since the entries around the choice have
            // changed.
            EXPECT_EQ(Texts(d->CopyResidualBox())[static_cast<size_t>(d->CopyResidualBox()->GetSelectedIndex())],
                      "list4")
                << "the choice stays while it is offered";
        });
        // Now X takes list4, the list chosen for the residuals. The choice cannot stay, and it
        // falls back to On rather than Off, so residuals are still kept.
        s = Then(s, resultrun::Choose(d->XBox(), 3));
        s.push_back([d] {
            EXPECT_FALSE(Offers(d->CopyResidualBox(), "list4"));
            EXPECT_EQ(d->CopyResidualBox()->GetSelectedIndex(), 1) << "back to On";
        });
        s.push_back(Tap(d, SetCalculation::kCancelId));
        return s;
    });
    EXPECT_EQ(steps, SetCalculation::kNotRun) << "Cancel runs nothing";
}

// An empty X list makes the calculation fail. The script has no display steps, and the single
// message shown must be the one that belongs to the returned error code.
TEST_F(SetCalc, ErrorsAreShownAndNothingIsDisplayed) {
    MakeList(ListName(1), {});
    const int code = Run(StatCalculation::kOneVariable, [&](SetCalculation* d) -> std::vector<Step> {
        return {Tap(d, SetCalculation::kOkId)};
    });
    EXPECT_NE(code, 0);
    ASSERT_EQ(statlisttest::Shown().size(), 1u);
    EXPECT_EQ(statlisttest::Shown()[0], GetLangText(GetLanNoFromErrorNo(code)));
    StatCalculation loaded;
    EXPECT_NE(loaded.GetSystemMeomory(), 0) << "no results stored";
}

// CalcMain works on a dialog that is never executed. It returns the same code that ResultCode
// reports, and a failing call replaces the 0 left by an earlier success.
TEST_F(SetCalc, CalculationWithoutTheDialog) {
    StatCalcContainer container;
    container.type = StatCalculation::kLinear;
    SetCalculation d(0, 0, &container);
    EXPECT_EQ(d.CalcMain("system", ListName(1).c_str(), ListName(2).c_str(), StatCalculation::kLinear), 0);
    EXPECT_EQ(d.ResultCode(), 0);
    obcd a{};
    // The slope is also readable as a system variable, 2 for this data.
    ASSERT_TRUE(SystemVars::GetOBCD(0xE486, &a));
    EXPECT_EQ(ToDouble(a), 2);
    const unsigned char* first = nullptr;
    const unsigned char* second = nullptr;
    _GRAPHTYPE flags;
    EXPECT_EQ(GetMCSGraph(1, &first, &second, &flags), 0) << "no formula copy";
    const int failed = d.CalcMain("system", ListName(1).c_str(), "nolist", StatCalculation::kLinear);
    EXPECT_EQ(failed, d.ResultCode());
    EXPECT_NE(d.ResultCode(), 0);
}

TEST_F(SetCalc, LayoutFitsFixedResizableAndLandscapeScreens) {
    resultrun::OnEachScreen(kit, [&](const KitRect& screen) {
        std::string mean;
        const int code = Run(StatCalculation::kLinear, [&](SetCalculation* d) {
            for (KitThing* t = d->first; t; t = t->next) {
                // Non-client children are skipped because they need not lie within the client
                // rectangle.
                if (t->status & KitThing::StatusNonClient)
                    continue;
                // The bottom edge is cut to the dialog's before comparing, so this check covers
                // left, top and right only; the next one still holds the whole control to the
                // screen.
                EXPECT_TRUE(d->clientRect.Contains(KitRect(t->fullRect.left, t->fullRect.top, t->fullRect.right,
                                                           std::min(t->fullRect.bottom, d->clientRect.bottom))))
                    << "a control outside the dialog";
                EXPECT_TRUE(screen.Contains(t->fullRect));
            }
            // The residual row must end above the OK button, or the two would overlap on a low
            // screen.
            EXPECT_LT(d->CopyResidualBox()->fullRect.bottom, d->Find(SetCalculation::kOkId, 1)->fullRect.top);
            return Then({Tap(d, SetCalculation::kOkId)},
                        Display([&](CalcResultDisp* r) { mean = Lines(r->ValueBox())[0]; }));
        });
        EXPECT_EQ(code, 0);
        EXPECT_EQ(mean, "=2");
    });
}

} // namespace
