// Chart kinds over plain tables: automatic scaling, the boxes and points of
// the column, bar and stacked kinds, which button a line-and-column chart
// shows, picking (the far edge of a box before its inside), dragging a
// value with its two-step undo, the drag status text and regressions that
// cannot be made.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "apps/charts/CalcGraph.h"
#include "apps/charts/CalcGraphBoxWhisker.h"
#include "apps/charts/CalcGraphColumn.h"
#include "apps/charts/CalcGraphHistogram.h"
#include "apps/charts/CalcGraphLine.h"
#include "apps/charts/CalcGraphPie.h"
#include "apps/charts/StackedCalcGraphData.h"
#include "apps/geometry-engine/GobList.h"
#include "cas/support/StartedCasFixture.h"

namespace chart_kinds_test {

// A table whose undefined values are holes.
class Table : public SimpleCalcGraphData {
public:
    Table(int rows, int cols) : SimpleCalcGraphData(rows, cols) {}
    bool HaveData(int row, int col) override { return Element(row, col).IsFinite(); }
};

SCReal Real(const char* text) { return SCReal(QDString(text)); }
SCReal Int(int n) { return ChartReal(n); }

// Rows of values, one string per row, columns separated by blanks; "-" is
// a hole.
PCalcGraphData Rows(const std::vector<std::vector<const char*>>& rows) {
    const int n = static_cast<int>(rows.size()), m = static_cast<int>(rows[0].size());
    auto* t = new Table(n, m);
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < m; ++c)
            t->SetElement(r, c, std::string(rows[r][c]) == "-" ? SCReal(SC_INDETERMINATE) : Real(rows[r][c]));
    return PCalcGraphData(t);
}

std::string Text(const SCReal& v) { return RoundedString(v, 10).Text(); }
std::string Text(const SWInterval& i) { return "[" + Text(i.lo) + ", " + Text(i.hi) + "]"; }
std::string Text(const s_region& r) {
    return "x " + Text(r.xmin) + ".." + Text(r.xmax) + " y " + Text(r.ymin) + ".." + Text(r.ymax);
}

std::string Scaled(CalcGraph& g) {
    g.AutoScale();
    return Text(g.domain) + " " + Text(g.range);
}

class ChartKinds : public StartedCasTest {
protected:
    gob_list curves;
};

TEST_F(ChartKinds, AutomaticScalingOfLineAndColumnCharts) {
    PCalcGraphData five = Rows({{"2"}, {"4"}, {"6"}, {"8"}, {"10"}});
    // [0, 5.5] widened by 1.3 about its centre; its left end lies above
    // -0.2 of the width, so it moves there for the value labels.
    LineCalcGraph line(five, &curves);
    // The value axis includes 0, as the series' extremes do.
    EXPECT_EQ(Scaled(line), "[-1.43, 6.325] [-1.5, 11.5]");
    // Columns take half a category more: [0, 6] to [-0.9, 6.9], then the
    // left end moves to -1.56.
    ColumnCalcGraph column(five, &curves);
    EXPECT_EQ(Text((column.AutoScale(), column.domain)), "[-1.56, 6.9]");
    PCalcGraphData zeros = Rows({{"0"}, {"0"}});
    LineCalcGraph flat(zeros, &curves);
    EXPECT_EQ(Text((flat.AutoScale(), flat.range)), "[-1.3, 1.3]");
    // Bars run their values along x, their categories along y.
    BarCalcGraph bar(five, &curves);
    bar.AutoScale();
    EXPECT_EQ(Text(bar.range), "[-0.9, 6.9]");
    EXPECT_EQ(Text(bar.domain), "[-2.6, 11.5]");
}

TEST_F(ChartKinds, BoxesOfClusteredStackedAndBarCharts) {
    PCalcGraphData three = Rows({{"1", "2", "-3"}, {"4", "5", "6"}});
    ColumnCalcGraph clustered(three, &curves);
    EXPECT_EQ(Text(clustered.columnWidth), "0.25");
    EXPECT_EQ(Text(clustered.columnOffset), "0.125");
    EXPECT_EQ(Text(clustered.GetBox(0, 0)), "x 0.625..0.875 y 0..1");
    EXPECT_EQ(Text(clustered.GetBox(0, 1)), "x 0.875..1.125 y 0..2");
    // A negative value hangs from 0.
    EXPECT_EQ(Text(clustered.GetBox(0, 2)), "x 1.125..1.375 y -3..0");
    const s_point top = clustered.GetPoint(1, 1);
    EXPECT_EQ(Text(top.x) + "," + Text(top.y), "2,5") << "the middle of the box's far edge";

    StackedColumnCalcGraph stacked(PCalcGraphData(new StackedColumnCalcGraphData(three)), &curves);
    EXPECT_EQ(stacked.Type(), CalcGraph::TypeStackedColumn);
    EXPECT_EQ(Text(stacked.GetBox(0, 0)), "x 0.75..1.25 y 0..1");
    EXPECT_EQ(Text(stacked.GetBox(0, 1)), "x 0.75..1.25 y 1..3");
    EXPECT_EQ(Text(stacked.GetBox(0, 2)), "x 0.75..1.25 y -3..0");

    BarCalcGraph bar(three, &curves);
    EXPECT_EQ(Text(bar.GetBox(0, 2)), "x -3..0 y 1.125..1.375");
    EXPECT_EQ(bar.DefaultDragDirections(), 1);
    PCalcGraphData none;
    EXPECT_FALSE(bar.GetRegressionData(none));
}

TEST_F(ChartKinds, LineAndColumnButtonFollowsTheColumnCount) {
    const struct {
        int series;
        std::vector<int> columns;
        int button;
    } cases[] = {
        {3, {0, 1, 0}, CalcGraph::TypeColumn},   // 1 is not less than 3 / 2
        {4, {0, 1, 0, 0}, CalcGraph::TypeLine},  // 1 is less than 4 / 2
        {2, {0, 0}, CalcGraph::TypeLine},
        {2, {1, 1}, CalcGraph::TypeColumn},
    };
    for (const auto& c : cases) {
        std::vector<const char*> row(static_cast<size_t>(c.series), "1");
        LineAndColumnCalcGraph chart(Rows({row}), &curves, c.columns.data());
        EXPECT_EQ(chart.ButtonType(), c.button) << c.series;
    }
    // The second column series takes the second slot of a category.
    LineAndColumnCalcGraph mixed(Rows({{"1", "2", "3"}}), &curves, std::vector<int>{1, 0, 1}.data());
    EXPECT_EQ(mixed.columnCount, 2);
    EXPECT_EQ(Text(mixed.GetBox(0, 2)), "x 1..1.333333333 y 0..3");
    // A line series sits at its category position.
    EXPECT_EQ(Text(mixed.GetPoint(0, 1).x), "1");
    EXPECT_TRUE(mixed.IsLine());
    // A line-and-column chart of lines converts to a stacked line chart.
    std::unique_ptr<CalcGraph> stacked(mixed.CreateStackedGraph());
    EXPECT_EQ(stacked->Type(), CalcGraph::TypeStackedColumn);
    LineAndColumnCalcGraph lines(Rows({{"1", "2"}}), &curves, CalcGraph::TypeLine);
    std::unique_ptr<CalcGraph> stackedLines(lines.CreateStackedGraph());
    EXPECT_EQ(stackedLines->Type(), CalcGraph::TypeStackedLine);
}

TEST_F(ChartKinds, PickingPrefersAPointOverTheInsideOfABox) {
    // Two columns side by side; the pick box around the top of the
    // second also lies inside the first, taller box.
    PCalcGraphData data = Rows({{"10", "2"}});
    ColumnCalcGraph chart(data, &curves);
    const s_point top = chart.GetPoint(0, 1);
    const SCReal h = Real("0.3");
    s_region pick(top.x - h, top.y - h, top.x + h, top.y + h);
    // Move the box's centre into the first column.
    pick.xmin = pick.xmin - Real("0.2");
    pick.xmax = pick.xmax - Real("0.2");
    bool reselected = false, second = false;
    PGeometrySelection s(chart.Select(pick, QDRect(), reselected, second));
    auto* point = dynamic_cast<CalcGraphSelection*>(s.Get());
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->series, 1) << "the tight test of every element comes first";
    EXPECT_FALSE(reselected);
    // The selected point again: the same selection, marked reselected.
    chart.SetCurrentSelection(point);
    PGeometrySelection again(chart.Select(pick, QDRect(), reselected, second));
    EXPECT_EQ(again.Get(), point);
    EXPECT_TRUE(reselected);
    // A hole is never picked.
    PCalcGraphData holes = Rows({{"-"}, {"3"}});
    LineCalcGraph line(holes, &curves);
    const s_point p(Int(1), SCReal());
    PGeometrySelection none(line.Select(s_region(p.x - h, p.y - h, p.x + h, p.y + h), QDRect(), reselected, second));
    EXPECT_EQ(none.Get(), nullptr);
}

TEST_F(ChartKinds, DragAndUndoSwapTheValue) {
    PCalcGraphData data = Rows({{"1"}, {"5"}});
    LineCalcGraph chart(data, &curves);
    chart.SetCurrentSelection(new CalcGraphSelection(data, 1, 0, 0));
    EXPECT_EQ(chart.DragDirections(), 2);
    chart.MoveSelection(Real("0.5"), Int(3), Real("0.01"));
    EXPECT_EQ(Text(data->Element(1, 0)), "8") << "vertical only: dx is not used";
    chart.Undo();
    EXPECT_EQ(Text(data->Element(1, 0)), "5");
    chart.Undo();
    EXPECT_EQ(Text(data->Element(1, 0)), "8") << "a second undo redoes";
    chart.SaveStateForUndo();
    chart.Undo();
    EXPECT_EQ(Text(data->Element(1, 0)), "8") << "nothing to undo after a saved state";

    // The status text: the y value alone for a vertical drag; x, "," and
    // y for a scatter drag, both to 4 digits.
    EXPECT_EQ(std::string(chart.DragStatusString(Int(2), Real("12.34567"), Int(0)).Text()), "12.35");
    PCalcGraphData xy = Rows({{"1", "2"}, {"3", "4"}});
    ScatterCalcGraph scatter(xy, &curves);
    scatter.SetCurrentSelection(new CalcGraphSelection(xy, 0, 1, 1));
    EXPECT_EQ(scatter.DragDirections(), 3);
    EXPECT_EQ(std::string(scatter.DragStatusString(Real("1.23456"), Real("7"), Int(0)).Text()), "1.235,7");
    scatter.MoveSelection(Int(1), Int(2), Int(0));
    EXPECT_EQ(Text(xy->Element(0, 0)), "2");
    EXPECT_EQ(Text(xy->Element(0, 1)), "4");
    scatter.Undo();
    EXPECT_EQ(Text(xy->Element(0, 0)), "1");
    EXPECT_EQ(Text(xy->Element(0, 1)), "2");
}

TEST_F(ChartKinds, RegressionsThatCannotBeMade) {
    PCalcGraphData one = Rows({{"1"}, {"2"}, {"4"}});
    LineCalcGraph chart(one, &curves);
    EXPECT_EQ(chart.AddRegression(13, false, CalcGraph::kRegressionColour), nullptr);
    EXPECT_EQ(chart.AddRegression(0, false, CalcGraph::kRegressionColour), nullptr);
    // A quartic needs five points.
    EXPECT_EQ(chart.AddRegression(4, false, CalcGraph::kRegressionColour), nullptr);
    EXPECT_TRUE(curves.empty());
    // Two series and no selection: no series to fit.
    LineCalcGraph two(Rows({{"1", "2"}, {"2", "3"}}), &curves);
    EXPECT_EQ(two.AddRegression(1, false, CalcGraph::kRegressionColour), nullptr);
}

TEST_F(ChartKinds, PieSharesAndWhatSettingASliceWrites) {
    PCalcGraphData values = Rows({{"1"}, {"2"}, {"3"}, {"4"}});
    auto* pie = new PieCalcGraphData(values);
    PCalcGraphData held(pie);
    std::string ends, shares;
    for (int r = 0; r < 4; ++r) {
        ends += Text(pie->Element(r, 0)) + " ";
        shares += Text(pie->ElementForDisplay(r, 0)) + " ";
    }
    EXPECT_EQ(ends, "0.1 0.3 0.6 1 ");
    EXPECT_TRUE(pie->Element(3, 0) == Int(1)) << "the last end is exactly 1";
    EXPECT_EQ(shares, "10 20 30 40 ");
    EXPECT_EQ(Text(pie->total), "10");
    // The value, two blanks, the share to 1 digit and "%".
    EXPECT_EQ(std::string(pie->ValueString(1, 0).Text()).substr(0, 3), "2  ");
    EXPECT_EQ(std::string(pie->ValueString(1, 0).Text()).back(), '%');
    // Row 0 set to end at half the turn: 9 of the new 18.
    pie->SetElement(0, 0, Real("0.5"));
    EXPECT_EQ(Text(values->Element(0, 0)), "9");
    EXPECT_EQ(Text(pie->Element(0, 0)), "0.5");
    // A slice that would fill the disc changes nothing.
    pie->SetElement(0, 0, Int(1));
    EXPECT_EQ(Text(values->Element(0, 0)), "9");

    // Nothing at all: every share 0, the total 1.
    PieCalcGraphData zeros(Rows({{"0"}, {"0"}}));
    EXPECT_EQ(Text(zeros.total), "1");
}

TEST_F(ChartKinds, PieDragValuesFromAngles) {
    PCalcGraphData values = Rows({{"0"}, {"2"}, {"2"}});
    PieCalcGraph chart(PCalcGraphData(new PieCalcGraphData(values)), &curves);
    EXPECT_EQ(chart.Type(), CalcGraph::TypePie);
    EXPECT_TRUE(chart.Flag(Graph::equalScales));
    int failed = 0;
    // A slice with no share yet, taken to half the turn, takes the rest's
    // total: 4 of the new 8.
    EXPECT_EQ(Text(chart.ValueFromAngle(SCReal(), Real("0.5"), 0, 0, failed)), "4");
    EXPECT_EQ(failed, 0);
    // With a share: 2 of 4 (a half) taken to three quarters gives 6 of 8.
    EXPECT_EQ(Text(chart.ValueFromAngle(Real("0.5"), Real("0.75"), 1, 0, failed)), "6");
    // The whole turn cannot be a slice.
    chart.ValueFromAngle(SCReal(), Int(1), 0, 0, failed);
    EXPECT_EQ(failed, 1);

    // A drag whose pick reaches the end of the turn leaves the cell as it
    // was instead of writing 0.
    chart.SetCurrentSelection(new CalcGraphSelection(chart.data, 1, 0, 0));
    const s_point end = chart.GetPoint(1, 0);
    chart.MoveSelection(-end.x - Real("0.001"), Int(1) - end.y, Real("0.05"));
    EXPECT_EQ(Text(values->Element(1, 0)), "2");
    // Its end dragged to three quarters of the turn: 6 of the new 8.
    chart.MoveSelection(Int(-1) - end.x, SCReal() - end.y, Real("0.0001"));
    EXPECT_EQ(Text(values->Element(1, 0)), "6");
    chart.Undo();
    EXPECT_EQ(Text(values->Element(1, 0)), "2");
}

TEST_F(ChartKinds, BoxWhiskerRowsOutliersAndBands) {
    // Column 0 has two low and one high outlier; column 1 none.
    const char* a[] = {"-100", "-90", "10", "11", "12", "13", "14", "15", "16", "17", "200"};
    const char* b[] = {"1", "2", "3", "4", "100", "-", "-", "-", "-", "-", "-"};
    std::vector<std::vector<const char*>> rows;
    for (int r = 0; r < 11; ++r) rows.push_back({a[r], b[r], "5"});
    PCalcGraphData source = Rows(rows);
    auto* boxes = new BoxWhiskerCalcGraphData(source);
    BoxWhiskerCalcGraph chart(PCalcGraphData(boxes), &curves);
    EXPECT_EQ(boxes->NRows(), 5);
    EXPECT_EQ(boxes->NRowsInCol(0), 8);
    EXPECT_EQ(boxes->NRowsInCol(1), 5) << "1 to 4 and 100: fences -74.25 and 127.75";
    EXPECT_EQ(Text(boxes->Element(4, 0)), "17") << "the whisker stops inside the fence";
    EXPECT_EQ(Text(boxes->Element(5, 0)), "-100");
    EXPECT_EQ(Text(boxes->Element(7, 0)), "200");
    EXPECT_TRUE(boxes->IsExtremeOutlier(2, 0));
    chart.SetShowOutliers(false);
    EXPECT_EQ(Text(boxes->Element(4, 0)), "200") << "without outliers the whisker reaches the maximum";
    EXPECT_EQ(Text(boxes->Element(0, 0)), "-100");
    EXPECT_EQ(chart.style & CalcGraph::StyleOutliers, 0);
    chart.SetShowOutliers(true);

    // Three columns, three bands; the view holds every band.
    EXPECT_EQ(Text(chart.GetPoint(2, 1).y), "1.5");
    SWInterval d, r;
    chart.AutoDomainRange(d, r);
    EXPECT_EQ(Text(r), "[0, 3.5]");
    EXPECT_EQ(Text(d), "[-100, 200]") << "every value, outliers included";
    EXPECT_EQ(chart.DefaultDragDirections(), 0);

    // Exported with the captions as strings.
    CalcGraphSelection point(chart.data, 0, 1, 0);
    const std::string text = point.AsString(0).Text();
    for (const char* caption : {"\"Min\"", "\"Q1\"", "\"Median\"", "\"Q3\"", "\"Max\""})
        EXPECT_NE(text.find(caption), std::string::npos) << caption << " in " << text;
}

TEST_F(ChartKinds, HistogramBinsCountsAndCaptions) {
    auto* bins = new HistogramCalcGraphData(Rows({{"1"}, {"2"}, {"2"}, {"9"}}));
    HistogramCalcGraph chart(PCalcGraphData(bins), &curves);
    EXPECT_EQ(Text(bins->start) + " " + Text(bins->width) + " " + std::to_string(bins->nBins), "0.5 1 9");
    ASSERT_EQ(bins->NRows(), 3);
    std::string counts, captions;
    for (int r = 0; r < 3; ++r) {
        counts += Text(bins->Element(r, 0)) + " ";
        captions += std::string(bins->RowCaption(r).Text()) + " ";
    }
    EXPECT_EQ(counts, "1 2 1 ") << "1 in 0.5..1.5, both 2s in 1.5..2.5, 9 in 8.5..9.5";
    EXPECT_EQ(captions, "0.5..1.5 1.5..2.5 8.5..9.5 ");
    // The bars stand on their bins, a bin wide.
    EXPECT_EQ(Text(chart.GetBox(2, 0)), "x 8.5..9.5 y 0..1");
    // Regressions run over the bins' centres.
    PCalcGraphData xy;
    ASSERT_TRUE(chart.GetRegressionData(xy));
    EXPECT_EQ(Text(xy->Element(0, 0)) + " " + Text(xy->Element(1, 0)) + " " + Text(xy->Element(2, 0)), "1 2 9");

    // Widths from the extent when the values leave remainders; one value
    // alone gets width 1.
    const struct {
        std::vector<std::vector<const char*>> values;
        const char* width;
    } cases[] = {
        {{{"0.3"}, {"1.7"}}, "0.2"},
        {{{"12"}, {"15.5"}}, "0.5"},
        {{{"7"}}, "1"},
        {{{"4"}, {"4"}}, "1"},
    };
    for (const auto& c : cases) {
        HistogramCalcGraphData h(Rows(c.values));
        EXPECT_EQ(Text(h.width), c.width) << c.values[0][0];
    }

    // A manual start above the data's maximum becomes the maximum.
    HistogramCalcGraphData manual(Rows({{"1"}, {"3"}}));
    manual.SetBinParameters(Int(5), Int(1));
    EXPECT_EQ(Text(manual.start), "3");
    EXPECT_FALSE(manual.autoBin);
}

} // namespace chart_kinds_test
