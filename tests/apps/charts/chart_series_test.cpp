// Chart series: extremes that include 0, captions of a point, stacked and
// 100 % stacked forms and what setting one of their values writes back,
// the views that cut and join series, and the box-whisker and histogram
// statistics.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "apps/charts/BoxWhiskerData.h"
#include "apps/charts/CalcGraphData.h"
#include "apps/charts/CalcGraphDataViews.h"
#include "apps/charts/HistogramData.h"
#include "apps/charts/StackedCalcGraphData.h"
#include "cas/support/StartedCasFixture.h"
#include "system/SetupFlags.h"

namespace chart_series_test {

// A table whose rows and columns have captions and whose undefined values
// are holes.
class Table : public SimpleCalcGraphData {
public:
    Table(int rows, int cols) : SimpleCalcGraphData(rows, cols) {}
    // A hole is an indeterminate value, so it counts as a cell without data.
    bool HaveData(int row, int col) override { return Element(row, col).IsFinite(); }
    // Row captions count from 1 and column captions from A, so element (0, 1) is described as "B
    // 1".
    QDString RowCaption(int row) override { return QDString(std::to_string(row + 1).c_str()); }
    QDString ColCaption(int col) override { return QDString(std::string(1, static_cast<char>('A' + col)).c_str()); }
};

SCReal Real(const char* text) { return SCReal(QDString(text)); }
SCReal Hole() { return SCReal(SC_INDETERMINATE); }

// A one-row (or one-column) table of values; "-" is a hole.
PCalcGraphData Row(const std::vector<const char*>& values, bool column = false) {
    const int n = static_cast<int>(values.size());
    // The table is filled through the raw pointer and given to its PCalcGraphData only at the
    // return. A one-column table puts value i in row i, a one-row table in column i.
    auto* t = new Table(column ? n : 1, column ? 1 : n);
    for (int i = 0; i < n; ++i)
        t->SetElement(column ? i : 0, column ? 0 : i, std::string(values[i]) == "-" ? Hole() : Real(values[i]));
    return PCalcGraphData(t);
}

// Results are compared as text rounded to 10 digits, so that tiny differences in the arithmetic
// don't fail a check.
std::string Text(const SCReal& v, int digits = 10) { return RoundedString(v, digits).Text(); }

class ChartSeries : public StartedCasTest {};

TEST_F(ChartSeries, ExtremesIncludeZeroAndSkipHoles) {
    // With all values below 0 the maximum is 0, not -1; with all above 0 the minimum is 0, not 2.
    // The hole takes part in neither.
    PCalcGraphData negative = Row({"-3", "-1", "-"}, true);
    EXPECT_EQ(Text(negative->ColumnMax(0)), "0");
    EXPECT_EQ(Text(negative->Max(0)), "0");
    EXPECT_EQ(Text(negative->ColumnMin(0)), "-3");
    PCalcGraphData positive = Row({"2", "-", "5"}, true);
    EXPECT_EQ(Text(positive->ColumnMin(0)), "0");
    EXPECT_EQ(Text(positive->ColumnMax(0)), "5");
    EXPECT_EQ(positive->CountUsableDataPoints(0, 0), 2);
    EXPECT_EQ(RoundedString(Hole(), 4).Text(), std::string(""));

    // Exactly one blank after each caption, none before the value.
    PCalcGraphData row = Row({"1", "12.34567"});
    // The column's caption comes first, then the row's, then the value rounded to four digits.
    EXPECT_EQ(std::string(row->PointDescription(0, 1).Text()), "B 1 :12.35");
    EXPECT_EQ(std::string(row->ScatterPointDescription(0, 1).Text()), "B 1 :(1,12.35)");
}

TEST_F(ChartSeries, StackedColumnsStackPositiveAndNegativeValuesApart) {
    PCalcGraphData source = Row({"3", "-2", "5", "-1", "-"});
    StackedColumnCalcGraphData stacked(source);
    // Positive values pile up from 0 (3, then 3 + 5 = 8) and negative ones down from 0 (-2, then
    // -2 - 1 = -3). The hole in the last column becomes an empty segment on the positive pile,
    // from 8 to 8.
    const char* bounds[][2] = {{"0", "3"}, {"0", "-2"}, {"3", "8"}, {"-2", "-3"}, {"8", "8"}};
    for (int c = 0; c < 5; ++c) {
        SCReal start, end;
        stacked.GetElementBoundaries(0, c, start, end);
        EXPECT_EQ(Text(start), bounds[c][0]) << c;
        EXPECT_EQ(Text(end), bounds[c][1]) << c;
    }
    // Moving a segment's end changes that element alone.
    stacked.SetElement(0, 2, Real("10"));
    // The segment starts at 3, so an end at 10 writes back 10 - 3 = 7.
    EXPECT_EQ(Text(source->Element(0, 2)), "7");
    EXPECT_EQ(Text(stacked.Element(0, 2)), "10");

    // Lines stack all signs in one running sum: with the 7 just written, column 2 is at 3 - 2 + 7
    // = 8. Column -1 is the base line.
    StackedCalcGraphData lines(source);
    EXPECT_EQ(Text(lines.Element(0, -1)), "0");
    EXPECT_EQ(Text(lines.Element(0, 2)), "8");
    // The sum up to column 0 is 3, so a top at 4 writes 4 - 3 = 1 over the old -2.
    lines.SetElement(0, 1, Real("4"));
    EXPECT_EQ(Text(source->Element(0, 1)), "1") << "the top of the stack moves, the segment below stays";

    PCalcGraphData pair = Row({"2", "-2"});
    // Shares are taken of the absolute total, 2 + 2 = 4. The plain sum of this row would be 0.
    Stacked100ColumnCalcGraphData percent(pair);
    SCReal start, end;
    percent.GetElementBoundaries(0, 0, start, end);
    EXPECT_EQ(Text(start) + "," + Text(end), "0,50");
    percent.GetElementBoundaries(0, 1, start, end);
    EXPECT_EQ(Text(start) + "," + Text(end), "0,-50");
}

TEST_F(ChartSeries, HundredPercentFormsWriteTheirSharesBack) {
    PCalcGraphData source = Row({"1", "1", "2"});
    // Each share is the running sum over the row's total of 4: 1, 2 and 4 give 25, 50 and 100.
    Stacked100CalcGraphData shares(source);
    EXPECT_EQ(Text(shares.Element(0, 0)) + " " + Text(shares.Element(0, 1)) + " " + Text(shares.Element(0, 2)),
              "25 50 100");
    EXPECT_FALSE(shares.CanSetElement(0, 2)) << "the last column is the whole row";
    // The other columns hold 1 + 2 = 3, so x / (x + 3) = 50 % gives x = 3. The total becomes 6,
    // which also moves column 1 to 4 / 6 = 66.67 %.
    shares.SetElement(0, 0, Real("50"));
    EXPECT_EQ(Text(source->Element(0, 0)), "3");
    EXPECT_EQ(Text(shares.Element(0, 0)) + " " + Text(shares.Element(0, 1), 4) + " " + Text(shares.Element(0, 2)),
              "50 66.67 100");

    PCalcGraphData gap = Row({"1", "2", "-"});
    Stacked100CalcGraphData gapShares(gap);
    EXPECT_TRUE(gapShares.CanSetElement(0, 0));
    EXPECT_FALSE(gapShares.CanSetElement(0, 1)) << "no data behind it in the row";

    // A segment in percent of the row's absolute total: 1 of 1 + 3 moved
    // to end at 50 % needs 3 (3 / 6).
    PCalcGraphData bars = Row({"1", "3"});
    Stacked100ColumnCalcGraphData columns(bars);
    EXPECT_EQ(Text(columns.Element(0, 0)), "25");
    columns.SetElement(0, 0, Real("50"));
    EXPECT_EQ(Text(bars->Element(0, 0)), "3");
    EXPECT_EQ(Text(columns.Element(0, 0)), "50");
    // x / (x + 3) reaches 100 % for no finite x, so the call leaves the source as it was.
    columns.SetElement(0, 0, Real("100"));
    EXPECT_EQ(Text(bars->Element(0, 0)), "3") << "100 % is out of reach";
    // A value alone in its row is 100 % whatever its size, so no share could be turned back into a
    // value.
    PCalcGraphData alone = Row({"4"});
    Stacked100ColumnCalcGraphData whole(alone);
    EXPECT_FALSE(whole.CanSetElement(0, 0));
}

TEST_F(ChartSeries, ViewsCutAndJoinColumns) {
    auto* table = new Table(3, 3);
    table->SetSampleData();
    PCalcGraphData series(table);

    // The regression shape: an index column and one column of the series.
    PCalcGraphData y(new CalcGraphDataSubinterval(series, 2, 2));
    CalcGraphDataUnion xy(PCalcGraphData(new CalcGraphDataIndex(7)), y);
    EXPECT_EQ(xy.NCols(), 2);
    EXPECT_EQ(xy.NRows(), 3) << "rows come from the y column";
    // The index column counts from 1, so row 2 holds 3.
    EXPECT_EQ(Text(xy.Element(2, 0)), "3");
    EXPECT_EQ(Text(xy.Element(2, 1)), "9");
    PCalcGraphData held;
    // Column 1 of the union is column 0 of its second part. The part itself comes back in held,
    // not the table under it.
    EXPECT_EQ(xy.SourceDataAndColumn(1, held), 0);
    EXPECT_EQ(held.Get(), y.Get());
    EXPECT_EQ(std::string(xy.ColCaption(1).Text()), "C");

    PCalcGraphData one = Row({"5"}, true);
    // Removing the only column gives a view of no columns, not a null pointer.
    PCalcGraphData none(one->RemoveColumn(0));
    EXPECT_EQ(none->NCols(), 0);
    PCalcGraphData middle(series->RemoveColumn(1));
    EXPECT_EQ(middle->NCols(), 2);
    EXPECT_EQ(Text(middle->Element(1, 1)), "6") << "column 2 follows column 0";

    CalcGraphDataRange range(3, Real("0.5"), Real("1"));
    EXPECT_EQ(Text(range.Element(0, 0)) + " " + Text(range.Element(1, 0)) + " " + Text(range.Element(2, 0)),
              "0.5 1.5 2.5");

    // No values are set here: the subset checks concern only which column numbers are kept.
    auto* wide = new Table(1, 6);
    PCalcGraphData six(wide);
    CalcGraphDataSubset subset(six, 2, 2);
    // Columns included out of order or twice still leave the list ascending and without
    // duplicates.
    subset.IncludeColumn(5);
    subset.IncludeColumn(0);
    subset.IncludeColumn(5);
    EXPECT_EQ(subset.columns, (std::vector<int>{0, 2, 5}));
    subset.ExcludeColumn(2);
    EXPECT_EQ(subset.columns, (std::vector<int>{0, 5}));
    // AddColumn returns a new subset that the caller must delete, hence the unique_ptr.
    std::unique_ptr<CalcGraphDataSubset> added(subset.AddColumn(3));
    EXPECT_EQ(added->columns, (std::vector<int>{0, 3, 5}));
    EXPECT_EQ(subset.NCols(), 2) << "the subset added to stays as it was";
}

TEST_F(ChartSeries, BoxWhiskerSummariesFollowTheQuartileSetting) {
    struct Case {
        std::vector<const char*> values;
        int rule;
        const char *q1, *median, *q3, *lowerFence, *upperFence;
        int low, high;
    };
    // Rule 0 takes the medians of the two halves, without the middle value of an odd count; for 1
    // to 8 these are 2.5 and 6.5. Rule 1 gives 2 and 6 for the same values. The fences lie 1.5
    // times Q3 - Q1 outside the quartiles: 2.5 - 1.5 * 4 = -3.5. In the fourth case 100 pulls Q3
    // up to 52 and the fence to 127.75, so it is no outlier itself.
    const Case cases[] = {
        {{"8", "3", "1", "6", "2", "7", "5", "4"}, 0, "2.5", "4.5", "6.5", "-3.5", "12.5", 0, 0},
        {{"1", "2", "3", "4", "5", "6", "7", "8"}, 1, "2", "4.5", "6", "-4", "12", 0, 0},
        {{"1", "2", "3", "4", "5", "6", "7"}, 0, "2", "4", "6", "-4", "12", 0, 0},
        {{"1", "2", "3", "4", "100"}, 0, "1.5", "3", "52", "-74.25", "127.75", 0, 0},
        {{"-90", "1", "2", "-", "3", "4", "200"}, 0, "1", "2.5", "4", "-3.5", "8.5", 1, 1},
        {{"-30", "1", "2", "3", "4", "5", "40"}, 0, "1", "3", "5", "-5", "11", 1, 1},
        {{"7"}, 0, "7", "7", "7", "7", "7", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.values[0]) + " rule " + std::to_string(c.rule));
        // The rule is a global setting, so it has to be set before ComputeStatistics runs.
        SetGSETUP_FLAG(34, c.rule);
        BoxWhiskerData box;
        box.ComputeStatistics(Row(c.values, true), 0);
        EXPECT_TRUE(box.IsSorted());
        EXPECT_EQ(Text(box.q1), c.q1);
        EXPECT_EQ(Text(box.median), c.median);
        EXPECT_EQ(Text(box.q3), c.q3);
        EXPECT_EQ(Text(box.lowerInnerFence), c.lowerFence);
        EXPECT_EQ(Text(box.upperInnerFence), c.upperFence);
        EXPECT_EQ(box.lowOutliers, c.low);
        EXPECT_EQ(box.highOutliers, c.high);
    }
    // Set explicitly, so that what follows doesn't depend on the last case's rule.
    SetGSETUP_FLAG(34, 0);
    BoxWhiskerData box;
    box.ComputeStatistics(Row({"-30", "1", "2", "3", "4", "5", "40"}, true), 0);
    // Outliers are numbered with the low ones first, then the high ones.
    EXPECT_EQ(Text(box.Outlier(0)), "-30");
    EXPECT_EQ(Text(box.Outlier(1)), "40");
    // The whiskers end at the outermost values within the fences of -5 and 11, not at the fences.
    EXPECT_EQ(Text(box.lowerWhisker) + " " + Text(box.upperWhisker), "1 5");
    BoxWhiskerData highOnly;
    highOnly.ComputeStatistics(Row({"1", "2", "3", "4", "5", "6", "40"}, true), 0);
    EXPECT_EQ(Text(highOnly.Outlier(0)), "40") << "no low outliers: the first high one";
}

TEST_F(ChartSeries, HistogramBinsGrowAndStayInOrder) {
    // The first argument is the capacity, the second the number of bins present from the start.
    // This table is full, so the next point makes it grow by 10.
    HistogramData table(20, 20);
    EXPECT_EQ(table.Count(), 20);
    table.AddDataPoint(25, 1, 0xF986);
    EXPECT_EQ(table.Capacity(), 30);
    EXPECT_EQ(table.GetDataTable(20)->bin, 25);

    HistogramData bins(2, 0);
    bins.AddDataPoint(1, 4, 0x0660);
    bins.AddDataPoint(5, 2, 0x0660);
    bins.AddDataPoint(3, 1, 0x0660);
    bins.AddDataPoint(5, 7, 0x0660);
    std::vector<std::pair<int, int>> seen;
    int bin = 0, count = 0;
    // GetInstantiatedBin returns false past the last bin, which ends the loop.
    for (int i = 0; bins.GetInstantiatedBin(i, bin, count); ++i) seen.push_back({bin, count});
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{1, 4}, {3, 1}, {5, 7}, {5, 2}}))
        << "an equal bin goes before the old one";
    // GetDataPoint looks up by bin value, GetDataTable by position: bin 3 has count 1, while
    // position 3 holds the older bin 5 with count 2.
    EXPECT_EQ(bins.GetDataPoint(3)->count, 1);
    EXPECT_EQ(bins.GetDataPoint(4), nullptr);
    EXPECT_EQ(bins.GetDataTable(0)->color, 0x0660);
}

} // namespace chart_series_test
