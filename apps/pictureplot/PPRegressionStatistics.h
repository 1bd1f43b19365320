// The statistics of a regression fitted with DispStat ticked, shown from
// inside the fit as a modal window of their own (no sheet window shows
// them beside the graph).
#pragma once

class CalcGraph;

// The result display for the stored results of a statistics calculation
// of statType (its formula in the variables of mode: 0 y and x, 1 x and t,
// 2 y and t), or the error window when they cannot be read back. A sheet
// window of the frame remembers the kind.
void ShowRegressionStatistics(int statType, int mode);

// For its lifetime the fits that graph makes show their statistics so.
class RegressionStatisticsShown {
public:
    RegressionStatisticsShown(CalcGraph& graph, int mode);
    ~RegressionStatisticsShown();
    RegressionStatisticsShown(const RegressionStatisticsShown&) = delete;
    RegressionStatisticsShown& operator=(const RegressionStatisticsShown&) = delete;

private:
    CalcGraph& graph;
};
