// Indexed sequences of reals behind point plots: values kept in an array
// (SimpleDataSet) or computed as an arithmetic progression (RangeDataSet).
#pragma once

#include "apps/graphics/OBCDArray.h"
#include "apps/graphics/SWInterval.h"
#include "core/QDString.h"
#include "core/SCReal.h"

class DataSet {
public:
    DataSet() = default;
    DataSet(const DataSet&) = default;
    DataSet& operator=(const DataSet&) = default;

    virtual int Count() = 0;
    virtual SCReal operator()(int i) = 0;
    // A copy the caller owns.
    virtual DataSet* clone() = 0;
    virtual ~DataSet() = default;

    // Value i·(1 - f) + value (i + 1)·f.
    SCReal Interpolate(int i, SCReal f);

    QDString name;
};

class SimpleDataSet : public DataSet {
public:
    int Count() override { return values.count; }
    // Slot i while 0 <= i < capacity (not count), else 0.
    SCReal operator()(int i) override;
    DataSet* clone() override;

    OBCDArray values;
};

class RangeDataSet : public DataSet {
public:
    RangeDataSet() : step(real_one) {}
    RangeDataSet(const SCReal& first, const SCReal& increment, int n) : start(first), step(increment), count(n) {}

    int Count() override { return count; }
    SCReal operator()(int i) override;
    DataSet* clone() override;

    // x at position i + f of the progression; true when i and i + 1 are
    // both indices of it. A point on a grid value (up to rounding) belongs
    // to the interval below it, with f = 1.
    bool GetBracket(SCReal x, int& i, SCReal& f);
    // [start, value(count - 1)].
    SWInterval GetRange();

    SCReal start;
    SCReal step;
    int count = 0;
};
