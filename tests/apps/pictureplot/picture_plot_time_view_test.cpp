// The t-x and t-y views beside the sheet: which column they draw against
// t, how they follow typed entries, their regressions, view window and
// captions, and the way back to the x-y graph.
#include <gtest/gtest.h>

#include "PicturePlotFixture.h"
#include "apps/charts/CGRegressionCalculator.h"
#include "apps/charts/CGRegressionFunction.h"
#include "apps/graphics/SCWorldWindow.h"
#include "apps/pictureplot/PPCalcGraph.h"
#include "apps/pictureplot/PicturePlotGeomWindow.h"
#include "apps/pictureplot/PicturePlotGraphModuleWindow.h"
#include "apps/pictureplot/PicturePlotTXTYWindow.h"
#include "apps/pictureplot/PPViewWindowDialog.h"
#include "apps/shared/dialogs/QDValidateString.h"
#include "apps/spreadsheet/QDSpreadSheetEdit.h"
#include "apps/spreadsheet/SpreadSheetWindow.h"
#include "apps/statistics/CalcResultDisp.h"
#include "toolkit/widgets/QDDropDownButton.h"
#include "toolkit/widgets/QDRolloverButton.h"
#include "toolkit/kit/KitSignal.h"
#include "toolkit/kit/KitTextBox.h"

namespace {

using namespace pptest;


class PicturePlotTimeView : public PicturePlotWindow {
protected:
    void Command(unsigned short id) {
        KitMessage m(SignalType(id), window, window);
        kit->queue->Push(&m);
        kit->queue->Flush();
    }
    // Ten rows: x = 10 r, y = -r, t filled from the time settings.
    void Rows() {
        for (int r = 1; r <= 10; ++r) {
            Put(r, 1, std::to_string(10 * r).c_str());
            Put(r, 2, std::to_string(-r).c_str());
        }
        window->Grid()->EvaluateSheet();
    }
    // Typed into the sheet's entry line at the cell and entered.
    void Type(int row, int col, const char* text) {
        window->Grid()->SetCellCursor(QDCellReference(row, col), true);
        window->EntryLine()->DataSet(text);
        ASSERT_TRUE(window->AcceptEdit(true, true));
        kit->queue->Flush();
    }
    PicturePlotTXTYWindow* View() { return window->txtyWindow; }
    std::string Point(int index) {
        PPCalcGraph* g = View() ? View()->GetCalcGraph() : nullptr;
        if (!g) return "no graph";
        const s_point p = g->GetPoint(index, g->FirstSeries());
        return std::string(p.x.AsString().Text()) + "," + p.y.AsString().Text();
    }
    int Mode() {
        int32_t mode = -1;
        char folder[] = "@APLWORK", name[] = "@PPMODE";
        ClibReadValINT(folder, name, &mode);
        return mode;
    }
};

TEST_F(PicturePlotTimeView, TxDrawsXAgainstTAndFollowsTypedX) {
    Start();
    Rows();
    Command(3017);
    ASSERT_NE(View(), nullptr);
    EXPECT_EQ(View()->viewKind, 1);
    EXPECT_EQ(View()->ModuleType(), 243);
    EXPECT_EQ(window->mode, 2);
    EXPECT_EQ(window->secondWindow, 1);
    EXPECT_EQ(Mode(), 1);
    EXPECT_EQ(window->graphWindow, nullptr);
    EXPECT_EQ(frame->OtherWindow(window), View());
    // Row 7: t = 6 across, x = 70 up.
    EXPECT_EQ(Point(6), "6,70");
    EXPECT_EQ(Point(0), "0,10");
    // The sheet keeps its own columns.
    EXPECT_EQ(Shown(7, 1), "70");
    EXPECT_EQ(Shown(7, 3), "6");

    Type(7, 1, "25");
    EXPECT_EQ(Point(6), "6,25");
    // y is not drawn here: typing it moves nothing.
    Type(7, 2, "4");
    EXPECT_EQ(Point(6), "6,25");
    EXPECT_EQ(Point(5), "5,60");
}

TEST_F(PicturePlotTimeView, TyDrawsYAndTheButtonsGoBackToXY) {
    Start();
    Rows();
    Command(3016);
    ASSERT_NE(View(), nullptr);
    EXPECT_EQ(View()->viewKind, 2);
    EXPECT_EQ(Mode(), 2);
    EXPECT_EQ(Point(2), "2,-3");
    Type(3, 2, "8");
    EXPECT_EQ(Point(2), "2,8");
    Type(3, 1, "1");
    EXPECT_EQ(Point(2), "2,8");
    // The view stays when the sheet's window takes the keys back.
    KitMessage sheet(SignalType(2656), View(), View());
    kit->queue->Push(&sheet);
    kit->queue->Flush();
    EXPECT_EQ(frame->ActiveWindow(), window);
    ASSERT_NE(View(), nullptr);

    // t-x from the view's own toolbar: the sheet's window switches views.
    KitMessage tx(SignalType(3017), View(), View());
    kit->queue->Push(&tx);
    kit->queue->Flush();
    ASSERT_NE(View(), nullptr);
    EXPECT_EQ(View()->viewKind, 1);

    // Back to x-y.
    KitMessage back(PicturePlotModuleWindow::kShowGraph, View(), View());
    kit->queue->Push(&back);
    kit->queue->Flush();
    EXPECT_EQ(View(), nullptr);
    ASSERT_NE(window->graphWindow, nullptr);
    EXPECT_EQ(window->secondWindow, 0);
    EXPECT_EQ(window->mode, 0);
    EXPECT_EQ(Mode(), 0);
}

// Regressions fit the drawn column against t; 36696 (degree five) has no
// menu entry but is taken.
TEST_F(PicturePlotTimeView, RegressionsFitTheColumnAgainstT) {
    Start();
    ASSERT_NO_FATAL_FAILURE(UntickDispStat());
    Rows();
    Command(3017);
    ASSERT_NE(View(), nullptr);
    for (unsigned short message : {36632, 36696}) {
        KitMessage m(message, View(), View());
        kit->queue->Push(&m);
        kit->queue->Flush();
    }
    ASSERT_EQ(View()->objects.count_live(), 2);
    auto* linear = dynamic_cast<CGRegressionFunction*>(View()->objects.at(0));
    auto* quintic = dynamic_cast<CGRegressionFunction*>(View()->objects.at(1));
    ASSERT_TRUE(linear && quintic);
    EXPECT_EQ(linear->calculator->Type(), 1);
    EXPECT_EQ(quintic->calculator->Type(), 5);
    // x = 10 (t + 1), fitted against t (written in the graph's variable).
    EXPECT_EQ(std::string(linear->AsString().Text()), "10\xEE\x92x+10");
    EXPECT_EQ(std::string(CaptionWithT(linear->AsString().Text()).Text()), "10\xEE\x92t+10");
}

// With DispStat ticked the t-x view's Linear Reg shows its statistics from
// inside the fit, before the line is in the view; Esc closes them and the
// line is added.
TEST_F(PicturePlotTimeView, LinearRegShowsItsStatisticsFromInsideTheFit) {
    Start();
    Rows();
    Command(3017);
    ASSERT_NE(View(), nullptr);
    std::string values;
    int curvesUnderIt = -1;
    Steps().push_back([&] {
        CalcResultDisp* d = nullptr;
        for (KitThing* t = kit->pm->first; t && !d; t = t->next) d = dynamic_cast<CalcResultDisp*>(t);
        ASSERT_TRUE(d && d->ValueBox()) << "no statistics shown";
        values = d->ValueBox()->GetText() ? d->ValueBox()->GetText() : "";
        curvesUnderIt = View()->objects.count_live();
        KitMessage esc(MsgKeyDown);
        esc.SetKeyMessage(0, 27);
        kit->queue->Push(&esc);
    });
    KitMessage linear(36632, View(), View());
    kit->queue->Push(&linear);
    SetKitIdleHandler(RunStep);
    kit->queue->Flush();
    SetKitIdleHandler(kittest::failOnIdle);
    EXPECT_TRUE(Steps().empty());
    // x = 10 t + 10: both coefficients 10, the fit a perfect one.
    EXPECT_EQ(values.rfind("=10", 0), 0u) << values;
    EXPECT_NE(values.find("=10", 3), std::string::npos) << values;
    EXPECT_EQ(curvesUnderIt, 0) << "the statistics are shown after the fit";
    for (KitThing* t = kit->pm->first; t; t = t->next) EXPECT_EQ(dynamic_cast<CalcResultDisp*>(t), nullptr);
    ASSERT_EQ(View()->objects.count_live(), 1);
    auto* line = dynamic_cast<CGRegressionFunction*>(View()->objects.at(0));
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->visible());
    EXPECT_EQ(std::string(line->AsString().Text()), "10\xEE\x92x+10");
}

// A regression from the menu leaves its drop-down showing it; select comes
// back, so the view drop-down holds the lock on "SelectDrag".
TEST_F(PicturePlotTimeView, DropDownsFollowTheCommands) {
    Start();
    ASSERT_NO_FATAL_FAILURE(UntickDispStat());
    Rows();
    Command(3016);
    ASSERT_NE(View(), nullptr);
    frame->ShowWindow(View(), true);
    kit->queue->Flush();
    ASSERT_TRUE(View()->viewButton && View()->regressionButton);
    KitMessage box(SignalType(3010), View(), View());
    kit->queue->Push(&box);
    kit->queue->Flush();
    EXPECT_EQ(View()->viewButton->ButtonId(), 3010);
    EXPECT_TRUE(View()->viewButton->iconButton->IsRolloverLocked());
    KitMessage cubic(36664, View(), View());
    kit->queue->Push(&cubic);
    kit->queue->Flush();
    EXPECT_EQ(View()->regressionButton->ButtonId(), 2283);
    EXPECT_FALSE(View()->regressionButton->iconButton->IsRolloverLocked());
    EXPECT_EQ(View()->viewButton->ButtonId(), 3009);
    EXPECT_TRUE(View()->viewButton->iconButton->IsRolloverLocked());
    // Degree five has no item: the drop-down stays.
    KitMessage quintic(36696, View(), View());
    kit->queue->Push(&quintic);
    kit->queue->Flush();
    EXPECT_EQ(View()->regressionButton->ButtonId(), 2283);
    EXPECT_EQ(View()->objects.count_live(), 2);
    // Quitting with the view shown: each window lets go of the other.
    kit.reset();
}

// Bounds typed the wrong way round give the view of the swapped bounds; a
// view without height is refused and the view stays.
TEST_F(PicturePlotTimeView, ViewWindowSwapsReversedBounds) {
    Start();
    Rows();
    Command(3016);
    ASSERT_NE(View(), nullptr);
    const auto N = [](const char* t) { return SCReal(QDString(t)); };
    const s_region& v = View()->geomWindow->worldWindow->world;
    const auto Shown = [&] {
        return std::string(v.xmin.AsString().Text()) + "," + v.xmax.AsString().Text() + "," +
               v.ymin.AsString().Text() + "," + v.ymax.AsString().Text();
    };
    EXPECT_TRUE(View()->ApplyViewWindow(N("-1"), N("12"), N("-15"), N("5")));
    const std::string ordered = Shown();
    EXPECT_TRUE(View()->ApplyViewWindow(N("0"), N("3"), N("0"), N("3")));
    EXPECT_NE(Shown(), ordered);
    EXPECT_TRUE(View()->ApplyViewWindow(N("12"), N("-1"), N("5"), N("-15")));
    EXPECT_EQ(Shown(), ordered);
    EXPECT_TRUE(Errors().empty());
    EXPECT_FALSE(View()->ApplyViewWindow(N("0"), N("10"), N("3"), N("3")));
    EXPECT_EQ(Errors(), std::vector<std::string>{"ERROR!/Invalid View Window Value"});
    EXPECT_EQ(Shown(), ordered);
}

// View Window from the t-y view's menu: the picture plot's dialog in its
// t-y form, the view taking the bounds typed.
TEST_F(PicturePlotTimeView, ViewWindowThroughItsDialog) {
    Start();
    Rows();
    Command(3016);
    ASSERT_NE(View(), nullptr);
    Steps().push_back([this] {
        PPViewWindowDialog* d = nullptr;
        for (KitThing* t = kit->pm->first; t; t = t->next)
            if (auto* v = dynamic_cast<PPViewWindowDialog*>(t)) d = v;
        ASSERT_NE(d, nullptr);
        const char* bounds[] = {"0", "9", "-12", "2"};
        for (int i = 0; i < 4; ++i) d->fields[i]->DataSet(bounds[i]);
        KitMessage ok(SignalType(1002), d, nullptr, 1002);
        kit->queue->Push(&ok);
    });
    KitMessage vw(SignalType(1905), View(), View());
    kit->queue->Push(&vw);
    SetKitIdleHandler(RunStep);
    kit->queue->Flush();
    SetKitIdleHandler(kittest::failOnIdle);
    EXPECT_TRUE(Steps().empty());
    const s_region& v = View()->geomWindow->worldWindow->world;
    EXPECT_EQ(std::string(v.xmin.AsString().Text()), "0");
    EXPECT_EQ(std::string(v.xmax.AsString().Text()), "9");
    EXPECT_TRUE(Errors().empty());
}

// x becomes t only where it is the variable.
TEST_F(PicturePlotTimeView, CaptionsWriteTForAStandAloneX) {
    const std::pair<const char*, const char*> cases[] = {
        {"y=2x+1", "y=2t+1"},     {"x", "t"},           {"exp(x)", "exp(t)"},
        {"max(x,1)", "max(t,1)"}, {"xmin+x^2", "xmin+t^2"}, {"t-x", "t-t"},
        {"y=a\xEC\x1Bx", "y=a\xEC\x1Bt"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(std::string(CaptionWithT(in).Text()), out) << in;
}

TEST_F(PicturePlotTimeView, CopyOfTheSheetSwapsTheDataColumnWithT) {
    Start();
    Rows();
    window->SetSpreadData(1);
    ASSERT_NE(window->txtyDocument, nullptr);
    const auto shown = [](QDSpreadSheetDocument* d, int r, int c) {
        SheetDataCell* cell = d->GetDataCell(r, c);
        QDString s;
        if (cell) cell->GetStdCellString(s);
        return std::string(s.Text());
    };
    window->txtyDocument->Evaluate();
    EXPECT_EQ(shown(window->txtyDocument, 4, 1), "3");
    EXPECT_EQ(shown(window->txtyDocument, 4, 2), "-4");
    EXPECT_EQ(shown(window->txtyDocument, 4, 3), "40");
    window->SetSpreadData(2);
    window->txtyDocument->Evaluate();
    EXPECT_EQ(shown(window->txtyDocument, 4, 1), "40");
    EXPECT_EQ(shown(window->txtyDocument, 4, 2), "3");
    EXPECT_EQ(shown(window->txtyDocument, 4, 3), "-4");
    // The sheet itself is left as it was.
    EXPECT_EQ(Shown(4, 1), "40");
    EXPECT_EQ(Shown(4, 3), "3");
}

} // namespace
