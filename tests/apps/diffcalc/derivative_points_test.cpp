// The Deriv tab: EXE plots the trace's x with f'(x) in both lists and the
// table (again at a plotted x: nothing), the 31st point is refused with
// 149, a regression needs four points (159 leaves "iadcregr" as it was)
// and follows set-up flag 51's form, and the predicted-function dialog
// refuses a variable other than x, keeping the stored prediction.
#include <gtest/gtest.h>

#include <string>

#include "apps/diffcalc/IADiffCalcDerivativeModule.h"
#include "apps/diffcalc/IADiffCalcGraphDialog.h"
#include "apps/diffcalc/IADiffCalcMisc.h"
#include "apps/diffcalc/IADiffCalcTableMenus.h"
#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphCoord.h"
#include "apps/graph/GraphDraw.h"
#include "apps/shared/equation/QDEquationLineControl.h"
#include "core/storage/ClibList.h"
#include "core/storage/MCSVariables.h"
#include "runtime/ErrWin.h"
#include "system/SetupFlags.h"
#include "tests/apps/diffcalc/TangentFixture.h"
#include "tests/support/BcdText.h"
#include "toolkit/kit/KitSignal.h"

namespace {

using diffcalctest::Shown;
using diffcalctest::StoredText;

// Drives the graph with the messages a user's keys and menus would send, then reads the outcome
// from the stored lists, the stored strings and the recorded error windows. Tests open the tab
// first, because plotting works on the trace record that the first drawing creates. Both lists are
// checked after plotting, since x and slope must stay paired by index. A list that cannot be read
// counts as -1, which keeps it apart from an empty one.
int ListLength(const char* key) {
    uint32_t n = 0, size = 0;
    unsigned char* data = nullptr;
    return ClibGetListInfo("system", key, &size, &data, nullptr, &n) == 0 ? static_cast<int>(n) : -1;
}

// Indices start at 0. The read's result is not checked, so ask only for an element below
// ListLength.
std::string Element(const char* key, int i) {
    obcd v{};
    int type = 0;
    ClibGetListData("system", key, sizeof v, static_cast<uint32_t>(i), &type, &v);
    return bcdtest::T(v);
}

class DiffCalcDerivativePoints : public diffcalctest::AppFixture {
protected:
    void OpenDeriv(const char* f = "x^2") {
        ASSERT_EQ(IADiffCalcMcs::SaveString("system", "iadcfunc", f), 0);
        Open();
        SelectTab(2);
        ASSERT_NE(Graph(), nullptr);
        ASSERT_NE(Table(), nullptr);
        // Focus on the graph leads to the first drawing, and the drain lets it finish; without
        // them there would be no coordRecord for PlotAt to change.
        kit->pm->MoveDefaultFocusTree(Graph());
        Drain();
        ASSERT_NE(Graph()->drawEngine->coordRecord, nullptr) << "the first drawing starts the trace";
        // The streamed part is evaluated only when the assertion fails, so front() is not called
        // on an empty list.
        ASSERT_TRUE(Shown().empty()) << Shown().front();
    }
    IADiffCalcDerivativeModule* Table() const {
        return dynamic_cast<IADiffCalcDerivativeModule*>(frame->GetModuleOfType(IADiffCalc::kDerivativeModule));
    }
    // EXE with the trace at x.
    int PlotAt(const char* x) {
        _COORD_* c = Graph()->drawEngine->coordRecord;
        // x is set before Xotoi is given it along with the record's column, so that the trace's
        // column and x belong together when EXE arrives.
        c->x = bcdtest::X(x);
        Graph()->drawEngine->Xotoi(c->column, c->x);
        KitMessage exe(31, Graph());
        exe.data = 13;
        Graph()->Message(exe);
        Drain();
        // Returns the length after the key, so a refused or repeated point shows as an unchanged
        // number.
        return ListLength(gStrTableXKey);
    }
    void Command(unsigned short id) {
        KitMessage m(SignalType(id), nullptr, Graph(), id);
        Graph()->Message(m);
        Drain();
    }
};

TEST_F(DiffCalcDerivativePoints, ExePlotsTheSlopeOnceAtEachX) {
    OpenDeriv();
    EXPECT_EQ(PlotAt("1.5"), 1);
    EXPECT_EQ(Element(gStrTableXKey, 0), "1.5");
    EXPECT_EQ(Element(gStrTableYKey, 0), "3");
    EXPECT_EQ(Table()->RowCount(), 1);
    EXPECT_EQ(PlotAt("1.5"), 1) << "an x already plotted adds nothing";
    EXPECT_EQ(ListLength(gStrTableYKey), 1);
    EXPECT_TRUE(Shown().empty());
    // Points are kept in the order plotted, not sorted: -2 lands at index 1, after 1.5, with the
    // slope 2 * -2 = -4.
    EXPECT_EQ(PlotAt("-2"), 2);
    EXPECT_EQ(Element(gStrTableYKey, 1), "-4");
    EXPECT_EQ(Graph()->Tool()->PlotCount(), 2);
}

TEST_F(DiffCalcDerivativePoints, TheThirtyFirstPointIsRefused) {
    OpenDeriv();
    for (int i = 1; i <= 30; ++i)
        ASSERT_EQ(PlotAt(std::to_string(i).c_str()), i);
    EXPECT_TRUE(Shown().empty());
    // 0.5 is not among the x values 1 to 30, so the refusal comes from the number of points and
    // not from a repeated x.
    EXPECT_EQ(PlotAt("0.5"), 30);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0], GetLangText(GetLanNoFromErrorNo(149)));
    EXPECT_EQ(ListLength(gStrTableYKey), 30) << "the lists stay in step";
}

TEST_F(DiffCalcDerivativePoints, RegressionsNeedFourPoints) {
    OpenDeriv();
    // The 7 is a marker that no regression here would produce, so finding it afterwards shows that
    // nothing was written.
    ASSERT_EQ(IADiffCalcMcs::SaveString("system", gStrRegressionKey, "7"), 0);
    for (const char* x : {"1", "2", "3"})
        PlotAt(x);
    Command(IADiffCalcDerivativeMenu::RegLinear);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0], GetLangText(GetLanNoFromErrorNo(159)));
    EXPECT_EQ(StoredText("system", gStrRegressionKey), "7") << "kept as it was";

    PlotAt("4");
    // The 159 recorded above must be cleared, or the checks for no error in the loop would fail.
    Shown().clear();
    // For x^2 the four points are (1,2), (2,4), (3,6) and (4,8), which lie exactly on a line of
    // slope 2 and intercept 0. Form 0 puts the slope term first, form 1 the constant.
    const struct {
        int form;
        const char* expected;
    } cases[] = {{0, "2\xEE\x92x+0"}, {1, "0+2\xEE\x92x"}};  // stored with the calculator's times sign
    for (const auto& c : cases) {
        SetGSETUP_FLAG(GSETUP_LINREG_FORM, c.form);
        Command(IADiffCalcDerivativeMenu::RegLinear);
        EXPECT_TRUE(Shown().empty()) << Shown().front();
        EXPECT_EQ(StoredText("system", gStrRegressionKey), c.expected) << c.form;
    }
    // The flag is not a member of the fixture, so the test puts it back to 0 itself.
    SetGSETUP_FLAG(GSETUP_LINREG_FORM, 0);
    EXPECT_GE(Graph()->drawEngine->count, 2) << "the regression is drawn";
}

TEST_F(DiffCalcDerivativePoints, ThePredictionMayUseOnlyX) {
    OpenDeriv();
    ASSERT_EQ(IADiffCalcMcs::SaveString("system", gStrDeterminedKey, "2x"), 0);
    // The prediction is stored before the dialog is built, as the dialog has to show it.
    IADiffCalcGraphDialog dialog(0);
    // Shown, as its run shows it: OK counts only then.
    kit->pm->Add(&dialog, 0);
    EXPECT_EQ(dialog.Text(), IADiffCalcMisc::AsciiToDispCode("2x")) << "the stored prediction is shown again";
    // Removes any value qq may hold from earlier, so the refusal is tested with qq undefined.
    BMCSDeleteVariable("main", "qq");
    dialog.Line()->SetMath(0, "y", "", "x+qq", true, false);
    dialog.Message(KitMessage(IADiffCalcGraphDialog::kOkSignal, &dialog));
    ASSERT_EQ(Shown().size(), 1u) << "refused";
    EXPECT_EQ(StoredText("system", gStrDeterminedKey), "2x");
    dialog.Line()->SetMath(0, "y", "", "3x", true, false);
    dialog.Message(KitMessage(IADiffCalcGraphDialog::kOkSignal, &dialog));
    // Still one error, the one from x+qq: the second OK was accepted without adding another.
    EXPECT_EQ(Shown().size(), 1u);
    EXPECT_EQ(StoredText("system", gStrDeterminedKey), IADiffCalcMisc::AsciiToDispCode("3x"));
    // The dialog is a local object whose address was handed to kit->pm, so it must be taken out
    // before the test returns and destroys it.
    kit->pm->Remove(&dialog, 0);
}

} // namespace
