#include "apps/financial/FinancialEngine.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "cas/kernel/FinancialHooks.h"
#include "numbers/DoubleBackend.h"
#include "numbers/obcd.h"

namespace {

constexpr int kFeOverflow = 15;
constexpr int kFeDomain = 16;
constexpr int kFeWrongType = 43;

bool fe_whole(double v) { return std::floor(v) == v; }

int fe_finish(double* result, double v) {
    if (std::isnan(v)) return kFeDomain;
    if (std::isinf(v)) return kFeOverflow;
    *result = v;
    return 0;
}

// Rate per payment period from the nominal annual rate I% compounded
// compoundsPerYear times a year, paid perYear times a year.
double fe_period_rate(double rate, double perYear, double compoundsPerYear) {
    return std::pow(1 + rate / (100 * compoundsPerYear), compoundsPerYear / perYear) - 1;
}

// PV + PMT(1 + iS)a + FV v with a the annuity factor and v the discount.
double fe_tvm(double i, double n, double pv, double pmt, double fv, int timing) {
    if (i == 0) return pv + pmt * n + fv;
    const double v = std::pow(1 + i, -n);
    return pv + pmt * (1 + i * timing) * (1 - v) / i + fv * v;
}

// As fe_tvm, with a non-integer n split into an odd first period of
// Frac(n), over which PV grows by compound or simple interest, and Intg(n)
// full periods of payments; the odd-period setting off keeps n whole.
double fe_tvm_odd(double i, double n, double pv, double pmt, double fv, int timing, int odd) {
    const double whole = std::floor(n);
    if (odd == fin::kOddOff || whole == n || i == 0) return fe_tvm(i, n, pv, pmt, fv, timing);
    const double part = n - whole;
    const double grow = odd == fin::kOddSimple ? 1 + i * part : std::pow(1 + i, part);
    return fe_tvm(i, whole, pv * grow, pmt, fv, timing);
}

// A root of f between lo and hi by bisection once a sign change is found
// on a grid; false when none is.
template <typename F> bool fe_solve(F f, double lo, double hi, double* root) {
    const int steps = 400;
    double a = lo, fa = f(a);
    for (int k = 1; k <= steps; ++k) {
        const double b = lo + (hi - lo) * k / steps;
        const double fb = f(b);
        if (std::isfinite(fa) && std::isfinite(fb) && (fa == 0 || fa * fb < 0)) {
            if (fa == 0) {
                *root = a;
                return true;
            }
            double x = a, y = b, fx = fa;
            for (int it = 0; it < 200; ++it) {
                const double m = (x + y) / 2;
                const double fm = f(m);
                if (fm == 0 || (y - x) < 1e-16 * std::fabs(m)) {
                    x = y = m;
                    break;
                }
                if (fx * fm < 0) {
                    y = m;
                } else {
                    x = m;
                    fx = fm;
                }
            }
            *root = (x + y) / 2;
            return true;
        }
        a = b;
        fa = fb;
    }
    return false;
}

bool fe_leap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int fe_month_days(int y, int m) {
    static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && fe_leap(y) ? 29 : days[m - 1];
}

// A year of 1-9999, a month of 1-12 and a day within it; every date entry
// checks this before the month table is indexed (a year before 1 would walk
// the coupon dates to negative months).
bool fe_valid_date(const int* date) {
    return date[0] >= 1 && date[0] <= 9999 && date[1] >= 1 && date[1] <= 12 && date[2] >= 1 && date[2] <= fe_month_days(date[0], date[1]);
}

// Days since a fixed origin (proleptic Gregorian calendar).
long fe_day_number(int y, int m, int d) {
    const int a = (14 - m) / 12;
    const long yy = y + 4800 - a;
    const long mm = m + 12 * a - 3;
    return d + (153 * mm + 2) / 5 + 365 * yy + yy / 4 - yy / 100 + yy / 400 - 32045;
}

void fe_from_day_number(long n, int* y, int* m, int* d) {
    const long a = n + 32044;
    const long b = (4 * a + 3) / 146097;
    const long c = a - 146097 * b / 4;
    const long dd = (4 * c + 3) / 1461;
    const long e = c - 1461 * dd / 4;
    const long mm = (5 * e + 2) / 153;
    *d = static_cast<int>(e - (153 * mm + 2) / 5 + 1);
    *m = static_cast<int>(mm + 3 - 12 * (mm / 10));
    *y = static_cast<int>(100 * b + dd - 4800 + mm / 10);
}

double fe_days_between(const int* a, const int* b, int basis) {
    if (basis == fin::kDays360) {
        int d1 = a[2], d2 = b[2];
        if (d1 == 31) d1 = 30;
        if (d2 == 31 && d1 == 30) d2 = 30;
        return (b[0] - a[0]) * 360.0 + (b[1] - a[1]) * 30.0 + (d2 - d1);
    }
    return static_cast<double>(fe_day_number(b[0], b[1], b[2]) - fe_day_number(a[0], a[1], a[2]));
}

// The date months before date, the day kept within the month.
void fe_months_back(const int* date, int months, int* out) {
    int total = date[0] * 12 + (date[1] - 1) - months;
    out[0] = total / 12;
    out[1] = total % 12 + 1;
    out[2] = std::min(date[2], fe_month_days(out[0], out[1]));
}

bool fe_before(const int* a, const int* b) {
    return fe_day_number(a[0], a[1], a[2]) < fe_day_number(b[0], b[1], b[2]);
}

// The clean price per 100 from the yield, and the accrued interest.
int fe_bond_price(double* price, double* accrued, const int* settlement, const int* redemption, double n,
                  double rdv, double cpn, double yld, int basis, int frequency, int interval) {
    const double M = frequency == fin::kSemiAnnual ? 2 : 1;
    const double c = cpn / M;
    const double r = yld / (100 * M);
    if (1 + r <= 0) return kFeDomain;
    if (interval == fin::kIntervalDate && (!fe_valid_date(settlement) || !fe_valid_date(redemption)))
        return kFeDomain;
    if (interval != fin::kIntervalDate) {
        if (n <= 0) return kFeDomain;
        const double v = std::pow(1 + r, -n);
        *price = rdv * v + (r == 0 ? c * n : c * (1 - v) / r);
        *accrued = 0;
        return 0;
    }
    if (!fe_before(settlement, redemption)) return kFeDomain;
    const int step = static_cast<int>(12 / M);
    int previous[3], next[3] = {redemption[0], redemption[1], redemption[2]};
    int coupons = 1;
    fe_months_back(redemption, step, previous);
    while (fe_before(settlement, previous)) {
        next[0] = previous[0];
        next[1] = previous[1];
        next[2] = previous[2];
        fe_months_back(redemption, step * ++coupons, previous);
        if (coupons > 2000) return kFeDomain;
    }
    const double D = basis == fin::kDays360 ? 360 / M : fe_days_between(previous, next, basis);
    const double A = fe_days_between(previous, settlement, basis);
    const double B = D - A;
    *accrued = A / D * c;
    if (coupons == 1) {
        *price = (rdv + c) / (1 + B / D * r) - *accrued;
        return 0;
    }
    double sum = rdv * std::pow(1 + r, -(coupons - 1 + B / D));
    for (int k = 1; k <= coupons; ++k) sum += c * std::pow(1 + r, -(k - 1 + B / D));
    *price = sum - *accrued;
    return 0;
}

int fe_check_periods(double perYear, double compoundsPerYear) {
    if (!fe_whole(perYear) || !fe_whole(compoundsPerYear)) return kFeWrongType;
    if (perYear < 1 || perYear > 9999 || compoundsPerYear < 1 || compoundsPerYear > 9999) return kFeDomain;
    return 0;
}

} // namespace

int simp_calc_si(double* result, double days, double rate, int dayBasis, double pv) {
    const double year = dayBasis == fin::kDays360 ? 360 : 365;
    return fe_finish(result, -(days / year * pv * rate / 100));
}

int simp_calc_sfv(double* result, double days, double rate, int dayBasis, double pv) {
    const double year = dayBasis == fin::kDays360 ? 360 : 365;
    return fe_finish(result, -(pv + days / year * pv * rate / 100));
}

int comp_calc_main(int selector, double* result, double n, double rate, double pv, double pmt, double fv,
                   double perYear, double compoundsPerYear, int timing, int oddPeriod) {
    if (int e = fe_check_periods(perYear, compoundsPerYear)) return e;
    const int S = timing == fin::kPaymentBegin ? 1 : 0;
    const double i = fe_period_rate(rate, perYear, compoundsPerYear);
    // The balance is linear in PV, PMT and FV: each unknown is the others'
    // sum over its own coefficient.
    auto tvm = [&](double r, double pv_, double pmt_, double fv_) {
        return fe_tvm_odd(r, n, pv_, pmt_, fv_, S, oddPeriod);
    };
    auto solveFor = [&](double coefficient, double others) {
        return coefficient == 0 ? kFeDomain : fe_finish(result, -others / coefficient);
    };
    switch (selector) {
    case 33: { // N
        if (i == 0) return pmt == 0 ? kFeDomain : fe_finish(result, -(pv + fv) / pmt);
        const double a = pmt * (1 + i * S);
        const double q = (a - fv * i) / (a + pv * i);
        if (!(q > 0)) return kFeDomain;
        return fe_finish(result, std::log(q) / std::log(1 + i));
    }
    case 34: { // I%: the per-period rate first, then the nominal rate
        auto f = [&](double r) { return tvm(r, pv, pmt, fv); };
        double r = 0;
        if (!fe_solve(f, -0.99, 1.0, &r) && !fe_solve(f, 1.0, 100.0, &r)) return kFeDomain;
        return fe_finish(result, compoundsPerYear * (std::pow(1 + r, perYear / compoundsPerYear) - 1) * 100);
    }
    case 35: return solveFor(tvm(i, 1, 0, 0), tvm(i, 0, pmt, fv));
    case 36: return solveFor(tvm(i, 0, 1, 0), tvm(i, pv, 0, fv));
    case 37: return solveFor(tvm(i, 0, 0, 1), tvm(i, pv, pmt, 0));
    case 38: return fe_finish(result, i * 100);
    default: return kFeDomain;
    }
}

int cash_calc_main(int selector, double* result, double rate, int count, const double* flows) {
    if (count < 1) return kFeDomain;
    auto npv = [&](double i) {
        double s = 0;
        for (int k = 0; k < count; ++k) s += flows[k] * std::pow(1 + i, -k);
        return s;
    };
    const double i = rate / 100;
    switch (selector) {
    case 49: return fe_finish(result, npv(i));
    case 50: {
        double r = 0;
        if (!fe_solve(npv, -0.99, 1.0, &r) && !fe_solve(npv, 1.0, 100.0, &r)) return kFeDomain;
        return fe_finish(result, r * 100);
    }
    case 51: { // discounted payback: the period in which the running sum turns non-negative
        double sum = flows[0];
        if (sum >= 0) return fe_finish(result, 0);
        for (int k = 1; k < count; ++k) {
            const double d = flows[k] * std::pow(1 + i, -k);
            if (sum + d >= 0 && d != 0) return fe_finish(result, k - 1 + -sum / d);
            sum += d;
        }
        return kFeDomain;
    }
    case 52: return fe_finish(result, npv(i) * std::pow(1 + i, count - 1));
    default: return kFeDomain;
    }
}

int amort_calc_main(int selector, double* result, double pm1, double pm2, double rate, double pv, double pmt,
                    double perYear, double compoundsPerYear, int timing) {
    if (int e = fe_check_periods(perYear, compoundsPerYear)) return e;
    if (!fe_whole(pm1) || !fe_whole(pm2)) return kFeWrongType;
    if (pm1 < 1 || pm2 < pm1 || pm2 > 9999) return kFeDomain;
    const double i = fe_period_rate(rate, perYear, compoundsPerYear);
    double balance = pv, intAt1 = 0, prnAt1 = 0, sumInt = 0, sumPrn = 0;
    for (int k = 1; k <= static_cast<int>(pm2); ++k) {
        const double interest = (timing == fin::kPaymentBegin && k == 1) ? 0 : -balance * i;
        const double principal = pmt - interest;
        balance += principal;
        if (k == static_cast<int>(pm1)) {
            intAt1 = interest;
            prnAt1 = principal;
        }
        if (k >= static_cast<int>(pm1)) {
            sumInt += interest;
            sumPrn += principal;
        }
    }
    switch (selector) {
    case 65: return fe_finish(result, balance);
    case 66: return fe_finish(result, intAt1);
    case 67: return fe_finish(result, prnAt1);
    case 68: return fe_finish(result, sumInt);
    case 69: return fe_finish(result, sumPrn);
    default: return kFeDomain;
    }
}

int conv_calc_eff(double* result, double rate, double n) {
    if (n <= 0) return kFeDomain;
    return fe_finish(result, (std::pow(1 + rate / (100 * n), n) - 1) * 100);
}

int conv_calc_apr(double* result, double rate, double n) {
    if (n <= 0 || 1 + rate / 100 <= 0) return kFeDomain;
    return fe_finish(result, n * (std::pow(1 + rate / 100, 1 / n) - 1) * 100);
}

int cost_calc_cst(double* result, double sell, double margin) { return fe_finish(result, sell * (1 - margin / 100)); }

int cost_calc_sel(double* result, double cost, double margin) {
    if (margin == 100) return kFeDomain;
    return fe_finish(result, cost / (1 - margin / 100));
}

int cost_calc_mrg(double* result, double cost, double sell) {
    if (sell == 0) return kFeDomain;
    return fe_finish(result, (1 - cost / sell) * 100);
}

int days_calc_prd(double* result, int y1, int m1, int d1, int y2, int m2, int d2, int dayBasis) {
    const int a[3] = {y1, m1, d1}, b[3] = {y2, m2, d2};
    if (!fe_valid_date(a) || !fe_valid_date(b)) return kFeDomain;
    return fe_finish(result, fe_days_between(a, b, dayBasis));
}

int days_calc_addDsubD(int selector, int /*dayBasis*/, int* date1, int* date2, double days) {
    if (!fe_whole(days) || std::fabs(days) > 1e7) return kFeDomain;
    if (!fe_valid_date(selector == 114 ? date1 : date2)) return kFeDomain;
    if (selector == 114) {
        fe_from_day_number(fe_day_number(date1[0], date1[1], date1[2]) + static_cast<long>(days), &date2[0],
                           &date2[1], &date2[2]);
    } else {
        fe_from_day_number(fe_day_number(date2[0], date2[1], date2[2]) - static_cast<long>(days), &date1[0],
                           &date1[1], &date1[2]);
    }
    return 0;
}

int depr_calc_main(int selector, double* results, double n, double rate, double pv, double fv, double j,
                   double firstYearMonths) {
    if (!fe_whole(n) || !fe_whole(j) || !fe_whole(firstYearMonths)) return kFeWrongType;
    if (n < 1 || n > 999 || firstYearMonths < 1 || firstYearMonths > 12) return kFeDomain;
    const int years = static_cast<int>(n) + (firstYearMonths == 12 ? 0 : 1);
    if (j < 1 || j > years) return kFeDomain;
    const double f = firstYearMonths / 12;
    const double base = pv - fv;
    std::vector<double> dep(static_cast<size_t>(years) + 1, 0);
    double done = 0;
    for (int k = 1; k <= years; ++k) {
        double d = 0;
        const bool last = k == years;
        switch (selector) {
        case 129:
            d = base / n * (k == 1 ? f : (k == static_cast<int>(n) + 1 ? 1 - f : 1));
            break;
        case 130: d = last ? base - done : (k == 1 ? pv * rate / 100 * f : (base - done + fv) * rate / 100); break;
        case 131: {
            const double z = n * (n + 1) / 2;
            auto block = [&](int b) { return b >= 1 && b <= n ? (n - b + 1) / z * base : 0.0; };
            d = firstYearMonths == 12 ? block(k) : block(k - 1) * (1 - f) + block(k) * f;
            break;
        }
        case 132: d = last ? base - done : (k == 1 ? pv * rate / (100 * n) * f : (pv - done) * rate / (100 * n)); break;
        default: return kFeDomain;
        }
        if ((selector == 130 || selector == 132) && std::fabs(d) > std::fabs(base - done)) d = base - done;
        dep[static_cast<size_t>(k)] = d;
        done += d;
        if (k == static_cast<int>(j)) {
            results[0] = d;
            results[1] = base - done;
            results[2] = pv - done;
            for (int r = 0; r < 3; ++r)
                if (int e = fe_finish(&results[r], results[r])) return e;
            return 0;
        }
    }
    return kFeDomain;
}

int bond_calc_prc(double* results, const int* settlement, const int* redemption, double n, double rdv, double cpn,
                  double yld, int dayBasis, int frequency, int interval) {
    double price = 0, accrued = 0;
    if (int e = fe_bond_price(&price, &accrued, settlement, redemption, n, rdv, cpn, yld, dayBasis, frequency, interval))
        return e;
    if (int e = fe_finish(&results[0], -price)) return e;
    if (int e = fe_finish(&results[1], -accrued)) return e;
    return fe_finish(&results[2], -(price + accrued));
}

int bond_calc_yld(double* result, const int* settlement, const int* redemption, double n, double rdv, double cpn,
                  double prc, int dayBasis, int frequency, int interval) {
    const double target = std::fabs(prc);
    int failure = 0;
    auto f = [&](double y) {
        double price = 0, accrued = 0;
        if (int e = fe_bond_price(&price, &accrued, settlement, redemption, n, rdv, cpn, y, dayBasis, frequency,
                                  interval)) {
            failure = e;
            return std::nan("");
        }
        return price - target;
    };
    double y = 0;
    if (!fe_solve(f, -50, 100, &y) && !fe_solve(f, 100, 10000, &y)) return failure ? failure : kFeDomain;
    return fe_finish(result, y);
}

int bevn_calc_main(int group, int sub, double* result, const double* v, int profitMode, int breakEvenMode) {
    const bool ratio = profitMode != fin::kProfitAmount;
    const bool sales = breakEvenMode != fin::kQuantity;
    auto out = [&](double num, double den) { return den == 0 ? kFeDomain : fe_finish(result, num / den); };
    switch (group) {
    case 9: {
        const double prc = v[0], vcu = v[1], fc = v[2], prf = v[3], qbe = v[4], sbe = v[5], r = v[6] / 100;
        switch (sub) {
        case 0: // price
            if (sales) return ratio ? out(vcu * sbe, sbe - fc - r * sbe) : out(vcu * sbe, sbe - fc - prf);
            if (ratio) return out(fc + vcu * qbe, qbe * (1 - r));
            if (int e = out(fc + prf, qbe)) return e;
            return fe_finish(result, *result + vcu);
        case 1: { // variable cost per unit
            const double q = sales ? (prc == 0 ? std::nan("") : sbe / prc) : qbe;
            if (q == 0 || std::isnan(q)) return kFeDomain;
            return fe_finish(result, ratio ? prc * (1 - r) - fc / q : prc - (fc + prf) / q);
        }
        case 2: { // fixed cost
            const double q = sales ? (prc == 0 ? std::nan("") : sbe / prc) : qbe;
            if (std::isnan(q)) return kFeDomain;
            return fe_finish(result, ratio ? q * (prc - vcu) - r * prc * q : q * (prc - vcu) - prf);
        }
        case 3: { // profit
            const double q = sales ? (prc == 0 ? std::nan("") : sbe / prc) : qbe;
            if (std::isnan(q)) return kFeDomain;
            return fe_finish(result, q * (prc - vcu) - fc);
        }
        case 4: return ratio ? out(fc, prc - vcu - r * prc) : out(fc + prf, prc - vcu);
        case 5:
            if (int e = ratio ? out(fc, prc - vcu - r * prc) : out(fc + prf, prc - vcu)) return e;
            return fe_finish(result, *result * prc);
        case 6: {
            const double q = sales ? (prc == 0 ? std::nan("") : sbe / prc) : qbe;
            if (std::isnan(q)) return kFeDomain;
            return out((q * (prc - vcu) - fc) * 100, q * prc);
        }
        default: return kFeDomain;
        }
    }
    case 10: {
        const double sal = v[0], sbe = v[1], mos = v[2];
        switch (sub) {
        case 0: return out(sbe, 1 - mos);
        case 1: return fe_finish(result, sal * (1 - mos));
        case 2: return out(sal - sbe, sal);
        default: return kFeDomain;
        }
    }
    case 11: {
        const double sal = v[0], vc = v[1], fc = v[2], dol = v[3];
        switch (sub) {
        case 0:
            if (int e = out(dol * fc, dol - 1)) return e;
            return fe_finish(result, vc + *result);
        case 1:
            if (int e = out(dol * fc, dol - 1)) return e;
            return fe_finish(result, sal - *result);
        case 2: return out((sal - vc) * (dol - 1), dol);
        case 3: return out(sal - vc, sal - vc - fc);
        default: return kFeDomain;
        }
    }
    case 12: {
        const double eit = v[0], itr = v[1], dfl = v[2];
        switch (sub) {
        case 0: return out(dfl * itr, dfl - 1);
        case 1: return out(eit * (dfl - 1), dfl);
        case 2: return out(eit, eit - itr);
        default: return kFeDomain;
        }
    }
    case 13: {
        const double sal = v[0], vc = v[1], fc = v[2], itr = v[3], dcl = v[4];
        switch (sub) {
        case 0:
            if (int e = out(dcl * (fc + itr), dcl - 1)) return e;
            return fe_finish(result, vc + *result);
        case 1:
            if (int e = out(dcl * (fc + itr), dcl - 1)) return e;
            return fe_finish(result, sal - *result);
        case 2:
            if (int e = out((sal - vc) * (dcl - 1), dcl)) return e;
            return fe_finish(result, *result - itr);
        case 3:
            if (int e = out((sal - vc) * (dcl - 1), dcl)) return e;
            return fe_finish(result, *result - fc);
        case 4: return out(sal - vc, sal - vc - fc - itr);
        default: return kFeDomain;
        }
    }
    default: return kFeDomain;
    }
}

int FinancialCalculate(const FinancialRequest& q, obcd* results) {
    double v[10] = {};
    for (int k = 0; k < q.count && k < 10; ++k) v[k] = NormalOBCDToDouble(&q.values[k]);
    double r[3] = {0, 0, 0};
    int e = 0;
    const int sub = q.sub;
    switch (q.code) {
    case 0:
        e = sub == 0 ? simp_calc_si(&r[0], v[0], v[1], q.options[0], v[2]) : simp_calc_sfv(&r[0], v[0], v[1], q.options[0], v[2]);
        break;
    case 1: e = comp_calc_main(33 + sub, &r[0], v[0], v[1], v[2], v[3], v[4], v[5], v[6], q.options[0], q.options[1]); break;
    case 2: {
        std::vector<double> flows(static_cast<size_t>(q.cashCount));
        for (int k = 0; k < q.cashCount; ++k) flows[static_cast<size_t>(k)] = NormalOBCDToDouble(&q.cashFlows[k]);
        e = cash_calc_main(49 + sub, &r[0], v[0], q.cashCount, flows.data());
        break;
    }
    case 3: e = amort_calc_main(65 + sub, &r[0], v[0], v[1], v[2], v[3], v[4], v[5], v[6], q.options[0]); break;
    case 4: e = sub == 0 ? conv_calc_eff(&r[0], v[1], v[0]) : conv_calc_apr(&r[0], v[1], v[0]); break;
    case 5:
        e = sub == 0 ? cost_calc_cst(&r[0], v[1], v[2]) : sub == 1 ? cost_calc_sel(&r[0], v[0], v[2]) : cost_calc_mrg(&r[0], v[0], v[1]);
        break;
    case 6: {
        int d1[3] = {q.dates[0][0], q.dates[0][1], q.dates[0][2]};
        int d2[3] = {q.dates[1][0], q.dates[1][1], q.dates[1][2]};
        if (sub == 0) {
            e = days_calc_prd(&r[0], d1[0], d1[1], d1[2], d2[0], d2[1], d2[2], q.options[0]);
        } else {
            e = days_calc_addDsubD(113 + sub, q.options[0], d1, d2, v[2]);
            const int* moved = sub == 1 ? d2 : d1;
            if (!e && (moved[0] < 1 || moved[0] > 9999)) e = kFeDomain;
            if (!e) r[0] = moved[0] * 10000.0 + moved[1] * 100.0 + moved[2];
        }
        break;
    }
    case 7: e = depr_calc_main(129 + sub, r, v[0], v[1], v[2], v[3], v[4], v[5]); break;
    case 8:
        e = sub == 0 ? bond_calc_prc(r, q.dates[0], q.dates[1], v[2], v[3], v[4], v[6], q.options[0], q.options[1], q.options[2])
                     : bond_calc_yld(&r[0], q.dates[0], q.dates[1], v[2], v[3], v[4], v[5], q.options[0], q.options[1],
                                     q.options[2]);
        break;
    case 15: e = days_calc_prd(&r[0], q.dates[0][0], q.dates[0][1], q.dates[0][2], q.dates[1][0], q.dates[1][1], q.dates[1][2], q.options[0]); break;
    case 16:
        e = (sub == 0 || sub == 2)
                ? bond_calc_prc(r, q.dates[0], q.dates[1], v[6], v[7], v[8], v[9], q.options[0], q.options[1], q.options[2])
                : bond_calc_yld(&r[0], q.dates[0], q.dates[1], v[6], v[7], v[8], v[9], q.options[0], q.options[1],
                                q.options[2]);
        break;
    default:
        if (q.code >= 9 && q.code <= 13) {
            e = bevn_calc_main(q.code, sub, &r[0], v, q.options[0], q.options[1]);
            break;
        }
        return kFeDomain;
    }
    if (e) return e;
    for (int k = 0; k < 3; ++k) DoubleToNormalOBCD(&results[k], r[k]);
    return 0;
}
