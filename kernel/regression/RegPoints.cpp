/*
 * Loads two lists into paired vectors and supplies the steps that the fits share. A fit such as
 * Cal_Sin_Reg reads with RegReadPoints, orders with RegSortByX, adds up through the two sum
 * functions and ends with RegClassify. Element i of x and element i of y belong to the same point
 * throughout.
 */
#include "kernel/regression/RegPoints.h"

#include <algorithm>
#include <numeric>

#include "kernel/common/KernelChecks.h"
#include "kernel/common/KernelErrors.h"
#include "kernel/common/KernelState.h"
#include "kernel/regression/LineRegressions.h"
#include "kernel/special/SpecialReals.h"
#include "kernel/statistics/StatLists.h"
#include "numbers/Cal.h"

uint16_t RegReadPoints(const CalListRef* x, const CalListRef* y, uint32_t fewest, RegPoints* points) {
    if (uint16_t e = StatCheckList(*x)) return e;
    if (uint16_t e = StatCheckList(*y)) return e;
    uint32_t n = 0, ny = 0;
    if (StatListCount(*x, &n)) return KERR_MEMORY;
    if (StatCountError(n)) return KERR_DIMENSION;
    if (n < fewest) return KERR_STAT;
    if (StatListCount(*y, &ny)) return KERR_MEMORY;
    if (ny != n) return KERR_DIMENSION;
    points->x.assign(n, obcd{});
    points->y.assign(n, obcd{});
    for (uint32_t i = 0; i < n; ++i) {
        if (uint16_t e = RegListValue(*x, i, &points->x[i])) return e;
        if (uint16_t e = RegListValue(*y, i, &points->y[i])) return e;
    }
    return 0;
}

// Sorts indices instead of values so that x and y move together: x = 3, 1, 2 gives the order 1, 2,
// 0. The copy is needed because writing in place would overwrite elements still to be read.
void RegSortByX(RegPoints* points) {
    std::vector<size_t> order(points->x.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return kernum::lt(points->x[a], points->x[b]); });
    const RegPoints copy = *points;
    for (size_t i = 0; i < order.size(); ++i) {
        points->x[i] = copy.x[order[i]];
        points->y[i] = copy.y[order[i]];
    }
}

// An empty vector sums to 0. A break leaves *sum unwritten, whereas an error carried by the sum is
// stored there as well as answered.
uint16_t RegRoundedSum(const std::vector<obcd>& v, obcd* sum) {
    obcd s = kernum::kZero;
    for (const obcd& term : v) {
        obcd t = term;
        Cal_addrnd_OBC(&s, &t);
        if (uint16_t brk = KernelBreakCheck()) return brk;
    }
    *sum = s;
    return Cal_werror_OBC(&s);
}

uint16_t RegSumOrZero(const std::vector<obcd>& v, obcd* sum) {
    const uint16_t e = RegRoundedSum(v, sum);
    if (e == KERR_DIMENSION) {
        *sum = kernum::kZero;
        return 0;
    }
    return e;
}

// Stops at the first failing field, so the fields after it stay unrounded.
uint16_t RegClassify(obcd* record, int from, int to) {
    for (int k = from; k <= to; ++k) {
        Cal_round_OBC(&record[k]);
        const uint16_t e = Cal_STAT_DTYPE(&record[k]);
        if (e == KERR_OVERFLOW || e == KERR_DIVISION_BY_0 || e == KERR_STAT) return e;
        if (e) return KERR_STAT;
    }
    return 0;
}
