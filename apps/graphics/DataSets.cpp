#include "apps/graphics/DataSets.h"

#include <climits>

#include "apps/graphics/PlaneReals.h"

SCReal DataSet::Interpolate(int i, SCReal f) {
    const SCReal a = (*this)(i);
    const SCReal b = (*this)(i + 1);
    return a * (SCReal(real_one) - f) + b * f;
}

SCReal SimpleDataSet::operator()(int i) {
    if (i < 0 || i >= values.capacity) return SCReal();
    return SCReal(values[i]);
}

DataSet* SimpleDataSet::clone() {
    auto* copy = new SimpleDataSet;
    copy->values.Copy(values);
    copy->name = name;
    return copy;
}

SCReal RangeDataSet::operator()(int i) { return start + step * plane::Int(i); }

DataSet* RangeDataSet::clone() {
    auto* copy = new RangeDataSet(start, step, count);
    copy->name = name;
    return copy;
}

bool RangeDataSet::GetBracket(SCReal x, int& i, SCReal& f) {
    const SCReal tiny(plane::kTiny);
    const SCReal d = x - start;
    if (fabs(d) < tiny) {
        i = 0;
        f = SCReal();
        return count > 1;
    }
    const SCReal q = d / step;
    const SCReal k = floor(q - tiny);
    // An index beyond int (or no number at all) lies outside any list.
    if (!k.IsFinite() || fabs(k) > plane::Int(INT_MAX / 2)) return false;
    f = q - k;
    i = k.AsInt();
    // The same for a step below zero: x = start + step·(i + f) either way.
    if (i < 0) return false;
    return i <= count - 2;
}

SWInterval RangeDataSet::GetRange() { return SWInterval(start, (*this)(count - 1)); }
