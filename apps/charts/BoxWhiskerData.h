// The statistics a box-whisker chart draws for one column of a series: the
// values sorted, the five-number summary (quartiles by the set-up's
// quartile rule), the inner and outer fences, the whisker ends and the
// outliers beyond the inner fences.
#pragma once

#include <vector>

#include "apps/charts/CalcGraphData.h"

class BoxWhiskerData {
public:
    BoxWhiskerData() = default;
    virtual ~BoxWhiskerData() = default;

    void ComputeStatistics(const PCalcGraphData& series, int column);
    // The usable values of the column, in row order; of a separate marking
    // along the series only the first and last point.
    void CreateData(const PCalcGraphData& series, int column);
    void SortData();
    bool IsSorted() const;
    // Of the sorted values first .. last.
    SCReal Median(int first, int last) const;
    void ComputeStatistics();
    // Low outliers (smallest first), then high outliers (smallest first).
    SCReal Outlier(int k) const;

    int Count() const { return static_cast<int>(values.size()); }
    const std::vector<SCReal>& Values() const { return values; }

    SCReal minimum, maximum;
    SCReal lowerWhisker, upperWhisker;
    SCReal q1, q3, median;
    SCReal upperInnerFence, lowerInnerFence;
    SCReal upperOuterFence, lowerOuterFence;
    int lowOutliers = 0, highOutliers = 0;

private:
    std::vector<SCReal> values;
};
