/*
 * Keeps x and y in step, so that index i names one point in both arrays, and bounds reads by the
 * shorter array through Count().
 */
#include "apps/diffeq/BCDPointArray.h"

#include "numbers/obcd.h"

void BCDPointArray::SetCapacity(int n) {
    if (n < 0) n = 0;
    xs.Resize(n);
    ys.Resize(n);
}

void BCDPointArray::Shrink() { SetCapacity(Count()); }

void BCDPointArray::Clear() {
    xs.Clear();
    ys.Clear();
}

// Both capacities are tested before either append, so a full array drops the whole point and
// leaves no x without its y.
void BCDPointArray::AddPoint(const obcd& x, const obcd& y) {
    if (xs.count >= xs.capacity || ys.count >= ys.capacity) return;
    xs.AddDataPoint(SCReal(x));
    ys.AddDataPoint(SCReal(y));
}

bool BCDPointArray::GetAt(int i, obcd& x, obcd& y) const {
    if (i < 0 || i >= Count()) {
        Cal_setundef_OBC(&x);
        Cal_setundef_OBC(&y);
        return false;
    }
    x = xs[i];
    y = ys[i];
    return true;
}

bool BCDPointArray::GetAt(int i, SCReal& x, SCReal& y) const {
    obcd a;
    obcd b;
    const bool found = GetAt(i, a, b);
    x = SCReal(a);
    y = SCReal(b);
    return found;
}

void BCDPointArray::Reverse() {
    xs.Reverse();
    ys.Reverse();
}
