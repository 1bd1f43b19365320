// The D Trace tab: the table's range is the multiples of the step inside
// the view window with the middle row current; a typed x must be one of
// the table's; a step of the trace on the graph moves the table's cursor
// a row and the trace one step; zooming in halves the step; a step too
// small for the table is refused with "Invalid Table Input Value" and the
// table is built again with the step the view window gives.
#include <gtest/gtest.h>

#include <string>

#include "apps/diffcalc/IADiffCalcDerivativeTraceModule.h"
#include "apps/graph-app/DialogRunSupport.h"
#include "apps/graph-app/InputRangeDialog.h"
#include "apps/diffcalc/IADiffCalcTableMenus.h"
#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphCoord.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/ViewWindow.h"
#include "core/storage/McsFolderNames.h"
#include "tests/apps/diffcalc/TangentFixture.h"
#include "tests/support/BcdText.h"
#include "toolkit/kit/KitSignal.h"

namespace {

using diffcalctest::Shown;

// The first dialog of the kind in the presentation.
template <class W> void widgetwalk(KitThing* t, W*& found) {
    for (; t && !found; t = t->next) {
        if (auto* w = dynamic_cast<W*>(t)) {
            found = w;
            return;
        }
        widgetwalk(t->first, found);
    }
}

class DiffCalcDerivativeTrace : public diffcalctest::AppFixture {
protected:
    void OpenTrace(const char* f = "x^2") {
        ASSERT_EQ(IADiffCalcMcs::SaveString("system", "iadcfunc", f), 0);
        Open();
        SelectTab(3);
        ASSERT_NE(Graph(), nullptr);
        ASSERT_NE(Table(), nullptr);
        // The graph's first focus has the table ask for the first drawing,
        // which starts the trace.
        kit->pm->MoveDefaultFocusTree(Graph());
        Drain();
        ASSERT_NE(Graph()->drawEngine->coordRecord, nullptr);
        ASSERT_TRUE(Shown().empty()) << Shown().front();
    }
    IADiffCalcDerivativeTraceModule* Table() const {
        return dynamic_cast<IADiffCalcDerivativeTraceModule*>(
            frame->GetModuleOfType(IADiffCalc::kDerivativeTraceModule));
    }
    // The range over [xmin, xmax] with the step, as the table-range dialog
    // leaves it.
    int Range(const char* xmin, const char* xmax, const char* step) {
        _ViewWindow w{};
        LoadVWin(w);
        w.xmin = bcdtest::X(xmin);
        w.xmax = bcdtest::X(xmax);
        EXPECT_EQ(IADiffCalcMcs::SaveViewWin(CONST_MCS_APLWORK_FOLDER_NAME, gStrViewWindowKey, w), 0);
        EXPECT_EQ(IADiffCalcMcs::SaveObcd("system", gStrTableInputPitchKey, bcdtest::X(step)), 0);
        obcd s{}, e{}, st{};
        if (int r = Table()->UpdateTableInput(&s, &e, &st))
            return r;
        Table()->SetTableScrollPostion(s, e, st, true);
        return Table()->SetTable();
    }
    std::string X(int row) { return bcdtest::T(Table()->RowX(row)); }
};

TEST_F(DiffCalcDerivativeTrace, TheTableRunsOverTheStepsInsideTheViewWindow) {
    OpenTrace();
    EXPECT_GT(Table()->RowCount(), 1) << "built at once from the view window";
    const struct {
        const char *xmin, *xmax, *step;
        int rows;
        const char *first, *last;
        int current;
    } cases[] = {
        {"-7.3", "7.3", "0.5", 29, "-7", "7", 15},
        {"1.3", "2.2", "0.5", 2, "1.5", "2", 1},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(Range(c.xmin, c.xmax, c.step), 0) << c.xmin;
        EXPECT_EQ(Table()->RowCount(), c.rows) << c.xmin;
        EXPECT_EQ(X(1), c.first);
        EXPECT_EQ(X(c.rows), c.last);
        EXPECT_EQ(Table()->CurrentRow(), c.current);
        EXPECT_EQ(Table()->firstRow, c.rows < 3 ? 1 : c.current);
    }
    EXPECT_EQ(X(15 - 14), "1.5");
}

TEST_F(DiffCalcDerivativeTrace, ATypedXMustBeOneOfTheTables) {
    OpenTrace();
    ASSERT_EQ(Range("-7.3", "7.3", "0.5"), 0);
    short distance = 99;
    EXPECT_EQ(Table()->GetMovePos(&distance, bcdtest::X("0.25")), -2);
    EXPECT_EQ(Table()->GetMovePos(&distance, graphbcd::Undefined()), -1);
    EXPECT_EQ(Table()->GetMovePos(&distance, bcdtest::X("9")), -2);
    ASSERT_EQ(Table()->GetMovePos(&distance, bcdtest::X("0.5")), 0);
    EXPECT_EQ(distance, 1);
    EXPECT_EQ(Table()->MoveTableCursor(distance), 1);
    EXPECT_EQ(Table()->CurrentRow(), 16);
    // Typed on the graph: the trace stays and "Domain" is shown.
    Graph()->drawEngine->typedX = bcdtest::X("0.25");
    Graph()->ExecuteDerivativeTraceButton(0, 1, 0);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0], "Domain");
    EXPECT_EQ(Table()->CurrentRow(), 16);
}

TEST_F(DiffCalcDerivativeTrace, AStepOnTheGraphMovesTableAndTraceTogether) {
    OpenTrace();
    ASSERT_EQ(frame->ActiveWindow(), Graph());
    EXPECT_EQ(Graph()->DisplayFlags(), 3) << "f and f' by default";
    const int row = Table()->CurrentRow();
    const std::string before = bcdtest::T(Graph()->drawEngine->coordRecord->x);
    EXPECT_EQ(before, X(row));
    KitMessage right(31, Graph());
    right.data = 609;
    Graph()->Message(right);
    Drain();
    EXPECT_EQ(Table()->CurrentRow(), row + 1);
    EXPECT_EQ(bcdtest::T(Graph()->drawEngine->coordRecord->x), X(row + 1));
    obcd cursor{};
    IADiffCalcMcs::LoadObcd(CONST_MCS_APLWORK_FOLDER_NAME, gStrCusrorValueKey, cursor);
    EXPECT_EQ(bcdtest::T(cursor), X(row + 1));
    // Up and down belong to the table: on the graph they do nothing.
    KitMessage up(31, Graph());
    up.data = 606;
    Graph()->Message(up);
    Drain();
    EXPECT_EQ(Table()->CurrentRow(), row + 1);
}

TEST_F(DiffCalcDerivativeTrace, ZoomInHalvesTheStep) {
    OpenTrace();
    obcd before{};
    IADiffCalcMcs::LoadObcd("system", gStrTableInputPitchKey, before);
    KitMessage zoom(SignalType(IADiffCalcGraphToolMenu::ZoomIn), nullptr, Graph(), IADiffCalcGraphToolMenu::ZoomIn);
    Graph()->Message(zoom);
    Drain();
    obcd after{};
    IADiffCalcMcs::LoadObcd("system", gStrTableInputPitchKey, after);
    EXPECT_EQ(bcdtest::T(after), bcdtest::T(graphbcd::Round(graphbcd::Mul(before, bcdtest::X("0.5")))));
}

TEST_F(DiffCalcDerivativeTrace, AStepTooSmallIsRefusedAndTheViewWindowsStepTakesOver) {
    OpenTrace();
    _ViewWindow w{};
    LoadVWin(w);
    w.xmin = bcdtest::X("-10");
    w.xmax = bcdtest::X("10");
    ASSERT_EQ(IADiffCalcMcs::SaveViewWin(CONST_MCS_APLWORK_FOLDER_NAME, gStrViewWindowKey, w), 0);
    ASSERT_EQ(IADiffCalcMcs::SaveObcd("system", gStrTableInputPitchKey, bcdtest::X("0.001")), 0);
    ASSERT_EQ(Table()->UpdateTableInput(nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(Table()->SetTable(), 118);
    Table()->ChangeTable(IADiffCalcDerivativeTraceModule::Change3);
    Drain();
    ASSERT_FALSE(Shown().empty());
    EXPECT_EQ(Shown()[0], "Invalid Table Input Value");
    obcd step{};
    IADiffCalcMcs::LoadObcd("system", gStrTableInputPitchKey, step);
    _ViewWindow now{};
    LoadVWin(now);
    EXPECT_EQ(bcdtest::T(step), bcdtest::T(graphbcd::Round(graphbcd::Mul(graphbcd::Num(10), now.xdot))));
    EXPECT_GT(Table()->RowCount(), 1) << "built again with the new step";
}

TEST_F(DiffCalcDerivativeTrace, ARangeTooLongFromTheDialogGoesBackToFunction) {
    OpenTrace();
    obcd before{};
    IADiffCalcMcs::LoadObcd("system", gStrTableInputPitchKey, before);
    _ViewWindow w{};
    LoadVWin(w);
    w.xmin = bcdtest::X("-10");
    w.xmax = bcdtest::X("10");
    StoreVWin(w);
    // The step typed into the table-range dialog, then OK.
    auto dialog = [] {
        InputRangeDialog* found = nullptr;
        widgetwalk(KitThing::Presentation()->first, found);
        return found;
    };
    dialogrun::Steps() = {
        [&] {
            InputRangeDialog* d = dialog();
            ASSERT_NE(d, nullptr);
            dialogrun::Enter(d->Field(d->FieldCount() - 1), "0.001")();
        },
        [&] { dialogrun::Ok(dialog())(); },
    };
    dialogrun::StepIndex() = 0;
    SetKitIdleHandler(dialogrun::Idle);
    KitMessage range(SignalType(IADiffCalcDerivativeTraceMenu::TableRange), Table(), nullptr,
                     IADiffCalcDerivativeTraceMenu::TableRange);
    Table()->Message(range);
    SetKitIdleHandler(kittest::failOnIdle);
    EXPECT_EQ(dialogrun::StepIndex(), 2u);
    Drain();
    ASSERT_FALSE(Shown().empty());
    EXPECT_EQ(Shown().back(), "Invalid Table Input Value");
    EXPECT_EQ(document->GetNoteBookSelectTabNum(), 0);
    EXPECT_EQ(Graph(), nullptr) << "back on Function";
    obcd after{};
    IADiffCalcMcs::LoadObcd("system", gStrTableInputPitchKey, after);
    EXPECT_EQ(bcdtest::T(after), bcdtest::T(before)) << "the previous range is kept";
}

} // namespace
