#include "kernel/regression/MedMedFit.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <vector>

#include "kernel/common/KernelChecks.h"
#include "kernel/common/KernelErrors.h"
#include "kernel/common/KernelState.h"
#include "kernel/regression/LineRegressions.h"
#include "kernel/special/SpecialReals.h"
#include "kernel/statistics/OneVariable.h"
#include "kernel/statistics/StatLists.h"
#include "numbers/Cal.h"
#include "numbers/format/ObcdOperators.h"

using kernum::K;
using kernum::kHalf;
using kernum::kOne;
using kernum::kZero;

namespace {

// Identical values: the same mantissa and exponent word.
bool same(const obcd& a, const obcd& b) {
    return std::memcmp(a.b, b.b, 8) == 0 && std::memcmp(a.b + CINDIG, b.b + CINDIG, 2) == 0;
}

struct Points {
    std::vector<obcd> x, y, f;  // f empty without frequencies
    std::vector<int32_t> count; // whole-number weights, when they are whole
};

// Sorts the points by x, ascending; equal x keep their order.
void sortByX(Points* pts) {
    std::vector<size_t> order(pts->x.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return kernum::lt(pts->x[a], pts->x[b]); });
    auto apply = [&](auto& v) {
        if (v.empty()) return;
        auto copy = v;
        for (size_t i = 0; i < order.size(); ++i) v[i] = copy[order[i]];
    };
    apply(pts->x);
    apply(pts->y);
    apply(pts->f);
    apply(pts->count);
}

// The last position before p holding another value than p (-1 when none:
// 53 unless allowed), adding the weights of the equal ones it passes.
uint16_t Cal_downcountf(const Points& pts, int p, bool allowNone, int* result, int64_t* weight) {
    int i = p - 1;
    for (; i >= 0 && same(pts.x[i], pts.x[p]); --i) {
        if (weight) *weight += pts.count[i];
        if (KernelBreakCheck()) return KERR_BREAK;
    }
    if (i < 0 && !allowNone) return KERR_STAT;
    *result = i;
    return 0;
}

uint16_t Cal_downcount(const Points& pts, int p, bool allowNone, int* result) {
    return Cal_downcountf(pts, p, allowNone, result, nullptr);
}

// The first position after p holding another value (the length when none:
// 53 when so asked).
uint16_t Cal_upcountf(const Points& pts, int p, bool failAtEnd, int* result, int64_t* weight) {
    const int length = static_cast<int>(pts.x.size());
    int i = p + 1;
    for (; i < length && same(pts.x[i], pts.x[p]); ++i) {
        if (weight) *weight += pts.count[i];
        if (KernelBreakCheck()) return KERR_BREAK;
    }
    if (i >= length && failAtEnd) return KERR_STAT;
    *result = i;
    return 0;
}

uint16_t Cal_upcount(const Points& pts, int p, bool failAtEnd, int* result) {
    return Cal_upcountf(pts, p, failAtEnd, result, nullptr);
}

// A block of equal x at a boundary goes to the side where fewer of its
// points move; a draw goes to the middle group when r = 2 at the first
// boundary, to the outer one otherwise, and the other way at the second.
int decide(int64_t below, int64_t above, int D, int U, bool drawToLower) {
    if (below < above) return D + 1;
    if (below > above) return U;
    return drawToLower ? D + 1 : U;
}

uint16_t splitUnweighted(const Points& pts, int* b1, int* b2) {
    const int n = static_cast<int>(pts.x.size());
    const int q = n / 3, r = n % 3, u = r == 2 ? q + 1 : q;
    int D = 0, U = 0;
    if (uint16_t e = Cal_downcount(pts, u, true, &D)) return e;
    if (uint16_t e = Cal_upcount(pts, u, true, &U)) return e;
    *b1 = decide(u - D - 1, U - u, D, U, r == 2);
    const int v = n - u;
    if (uint16_t e = Cal_downcount(pts, v, false, &D)) return e;
    if (uint16_t e = Cal_upcount(pts, v, false, &U)) return e;
    *b2 = decide(v - D - 1, U - v, D, U, r != 2);
    return 0;
}

// The unweighted rule on the points repeated as often as their whole
// weights say.
uint16_t splitWhole(const Points& pts, int64_t N, int* b1, int* b2) {
    const int t = static_cast<int>(pts.x.size());
    const int64_t r = N % 3, u = N / 3 + (r == 2 ? 1 : 0);
    int64_t C = 0;
    int p = -1;
    while (C < u && p + 1 < t) C += pts.count[++p];
    int D = 0, U = 0;
    int64_t below = 0, above = 0;
    if (C == u) {
        if (p + 1 >= t || !same(pts.x[p + 1], pts.x[p])) {
            *b1 = p + 1;
        } else {
            above = pts.count[p + 1];
            if (uint16_t e = Cal_downcountf(pts, p + 1, true, &D, &below)) return e;
            if (uint16_t e = Cal_upcountf(pts, p + 1, true, &U, &above)) return e;
            *b1 = decide(below, above, D, U, r == 2);
        }
    } else {
        below = pts.count[p] - (C - u);
        above = C - u;
        if (uint16_t e = Cal_downcountf(pts, p, true, &D, &below)) return e;
        if (uint16_t e = Cal_upcountf(pts, p, true, &U, &above)) return e;
        *b1 = decide(below, above, D, U, r == 2);
    }
    int64_t T = 0;
    p = t;
    while (T < u && p - 1 >= 0) T += pts.count[--p];
    below = above = 0;
    if (T == u) {
        if (p - 1 < 0 || !same(pts.x[p - 1], pts.x[p])) {
            *b2 = p;
            return 0;
        }
        above = pts.count[p];
    } else {
        below = T - u;
        above = pts.count[p] - (T - u);
    }
    if (uint16_t e = Cal_downcountf(pts, p, false, &D, &below)) return e;
    if (uint16_t e = Cal_upcountf(pts, p, false, &U, &above)) return e;
    *b2 = decide(below, above, D, U, r != 2);
    return 0;
}

// Weights that are not all whole: the thirds of the total weight, equal x
// values not kept together. The weights are divided by their sum S.
void splitProportional(Points* pts, const obcd& S, int* b1, int* b2) {
    for (obcd& w : pts->f) w = w / S;
    const obcd c1 = kOne / kernum::fromInt(3), c2 = kernum::kTwo / kernum::fromInt(3);
    auto gap = [](obcd a, obcd b) {
        Cal_subrnd_OBC(&a, &b);
        Cal_cintx_OBC(&a, 15);
        return a;
    };
    obcd C = kZero;
    bool passed = false;
    *b1 = *b2 = 0;
    for (const obcd& w : pts->f) {
        const obcd P = C;
        obcd add = w;
        Cal_addrnd_OBC(&C, &add);
        if (!passed) {
            if (kernum::gt(C, c1)) {
                if (kernum::ge(gap(c1, P), gap(C, c1))) ++*b1;
                ++*b2;
                passed = true;
            } else {
                ++*b1;
                ++*b2;
            }
        } else if (kernum::ge(C, c2)) {
            if (kernum::gt(gap(c2, P), gap(C, c2))) ++*b2;
            break;
        } else {
            ++*b2;
        }
    }
}

// The median of a sorted stretch around position i: element i+1 when the
// stretch is odd, else the mean of elements i and i+1.
obcd Cal_Med_Med_Median_Calc(const std::vector<obcd>& v, int i, bool odd) {
    return odd ? v[i + 1] : (v[i] + v[i + 1]) * kHalf;
}

// The median of the sorted stretch start..end-1, by count.
obcd Cal_Med_Med_Medianx(const std::vector<obcd>& v, int start, int end) {
    const int m = end - start;
    return Cal_Med_Med_Median_Calc(v, start + m / 2 - 1, m % 2 != 0);
}

// The median of start..end-1 by weight. A walk that rounding leaves short
// of half the weight stops at the stretch's end.
obcd Cal_Med_Med_Medianf(const std::vector<obcd>& v, const std::vector<obcd>& w, int start, int end) {
    obcd H = kZero;
    for (int i = start; i < end; ++i) H = H + w[i];
    H = H * kHalf;
    for (int i = start; i < end; ++i) {
        H = H - w[i];
        if (!kernum::gt0(H)) return kernum::eq0(H) && i + 1 < end ? (v[i] + v[i + 1]) * kHalf : v[i];
    }
    return v[end - 1];
}

obcd median(const std::vector<obcd>& v, const std::vector<obcd>& w, int start, int end) {
    return w.empty() ? Cal_Med_Med_Medianx(v, start, end) : Cal_Med_Med_Medianf(v, w, start, end);
}

// The median y of a group: its y values sorted with their weights.
obcd groupMedianY(const Points& pts, const std::vector<obcd>& weights, int start, int end) {
    std::vector<size_t> order(static_cast<size_t>(end - start));
    std::iota(order.begin(), order.end(), static_cast<size_t>(start));
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return kernum::lt(pts.y[a], pts.y[b]); });
    std::vector<obcd> ys, ws;
    for (size_t i : order) {
        ys.push_back(pts.y[i]);
        if (!weights.empty()) ws.push_back(weights[i]);
    }
    return median(ys, ws, 0, end - start);
}

} // namespace

uint16_t Cal_Med_Med(const CalListRef* x, const CalListRef* y, const CalListRef* f, uint16_t freqFlag,
                     obcd* record) {
    KernelBusyOn();
    const CalListRef* lists[] = {x, y, f};
    const int k = freqFlag ? 3 : 2;
    for (int i = 0; i < k; ++i)
        if (uint16_t e = StatCheckList(*lists[i])) return e;
    uint32_t n = 0;
    if (StatListCount(*x, &n)) return KERR_MEMORY;
    if (StatCountError(n)) return KERR_DIMENSION;
    for (int i = 1; i < k; ++i) {
        uint32_t c = 0;
        if (StatListCount(*lists[i], &c)) return KERR_MEMORY;
        if (c != n) return KERR_DIMENSION;
    }
    if (n < 3) return KERR_STAT;

    // The points of nonzero frequency, read as real elements.
    Points pts;
    for (uint32_t i = 0; i < n; ++i) {
        obcd xi{}, yi{}, fi{};
        if (freqFlag) {
            if (uint16_t e = RegListValue(*f, i, &fi)) return e;
            obcd c = fi;
            const uint16_t rel = Cal_relateq0(&c);
            if (rel == RNONE) return KERR_STAT;
            if (rel == REQ) continue;
        }
        if (uint16_t e = RegListValue(*x, i, &xi)) return e;
        if (uint16_t e = RegListValue(*y, i, &yi)) return e;
        pts.x.push_back(xi);
        pts.y.push_back(yi);
        if (freqFlag) pts.f.push_back(fi);
        if (KernelBreakCheck()) return KERR_BREAK;
    }
    const int t = static_cast<int>(pts.x.size());
    if (freqFlag && t == 0) return KERR_DIMENSION;
    if (t < 3) return KERR_STAT;

    int b1 = 0, b2 = 0;
    if (!freqFlag) {
        sortByX(&pts);
        if (uint16_t e = splitUnweighted(pts, &b1, &b2)) return e;
    } else {
        int32_t total = 0;
        obcd S = kZero;
        if (uint16_t e = Cal_intplus_chk_OBCD(pts.f.data(), pts.f.data(), static_cast<uint16_t>(t), &total, &S))
            return e;
        if (total >= 0) {
            pts.count.resize(static_cast<size_t>(t));
            for (int i = 0; i < t; ++i) {
                pts.count[i] = StatGetCount(&pts.f[i]);
                pts.f[i] = StatPlain(&pts.f[i]);
            }
        }
        sortByX(&pts);
        if (total >= 0) {
            if (uint16_t e = splitWhole(pts, total, &b1, &b2)) return e;
        } else {
            splitProportional(&pts, S, &b1, &b2);
        }
    }
    if (b1 <= 0 || b2 <= b1 || b2 >= t) return KERR_STAT;

    const int bounds[4] = {0, b1, b2, t};
    obcd summary[6];
    for (int g = 0; g < 3; ++g) {
        summary[2 * g] = median(pts.x, pts.f, bounds[g], bounds[g + 1]);
        summary[2 * g + 1] = groupMedianY(pts, pts.f, bounds[g], bounds[g + 1]);
        if (KernelBreakCheck()) return KERR_BREAK;
    }
    const obcd &x1 = summary[0], &y1 = summary[1], &x2 = summary[2], &y2 = summary[3], &x3 = summary[4],
               &y3 = summary[5];
    const obcd a = (y3 - y1) / (x3 - x1);
    obcd rounded = a;
    Cal_round_OBC(&rounded);
    if (uint16_t e = Cal_werror_OBC(&rounded)) return e;
    record[MED_A] = rounded;
    const obcd s = y1 - a * x1;
    const obcd v = a * x2;
    obcd u = v + s;
    u = u + u;
    u = u + y2;
    u = u / kernum::fromInt(3);
    obcd b = u - v;
    Cal_round_OBC(&b);
    if (uint16_t e = Cal_werror_OBC(&b)) return e;
    record[MED_B] = b;
    for (int i = 0; i < 6; ++i) record[MED_X1 + i] = summary[i];
    for (int i = 0; i < MED_FIELDS; ++i) {
        Cal_round_OBC(&record[i]);
        const uint16_t e = Cal_STAT_DTYPE(&record[i]);
        if (e == KERR_OVERFLOW || e == KERR_DIVISION_BY_0 || e == KERR_STAT) return e;
        if (e) return KERR_STAT;
    }
    return 0;
}
