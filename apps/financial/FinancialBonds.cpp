/*
 * Prices a bond from its yield and recovers the yield from a price. Both directions first reduce
 * the remaining life to A, B, D and N through bd_terms, either from a given coupon count or from
 * the dates through bd_period, and refuse a count that is not positive. One coupon left is
 * discounted by simple interest; more go through bd_price, which the yield search solves by Newton
 * steps. Prices are negative at the interface and positive inside bd_price, so signs flip where
 * the two meet.
 */
#include "apps/financial/FinancialBonds.h"

#include "apps/financial/FinancialDays.h"
#include "numbers/Cal.h"

namespace {

struct BondDate {
    int y, m, d;
};

bool bd_before(const BondDate& a, const BondDate& b) {
    if (a.y != b.y) return a.y < b.y;
    if (a.m != b.m) return a.m < b.m;
    return a.d < b.d;
}

// The coupon month six months away.
int bd_opposite(int month) { return (month + 5) % 12 + 1; }

// The coupon date one period before c on the 365-day basis.
BondDate bd_step_back(const BondDate& c, const BondDate& redemption, bool semi) {
    const bool februaryEnd = redemption.m == 2 && redemption.d == fin_february_end(redemption.y);
    if (!semi) {
        BondDate p{c.y - 1, c.m, c.d};
        // Redemption on 29 February 2024 gives 28 February 2023, and stepping on reaches 29
        // February again in 2020.
        if (februaryEnd) p.d = fin_february_end(p.y);
        return p;
    }
    // Months 7 to 12 stay in the same year and the others wrap: March 2024 gives September 2023.
    BondDate p{c.m > 6 ? c.y : c.y - 1, c.m > 6 ? c.m - 6 : c.m + 6, c.d};
    if (redemption.d == fin_month_length(redemption.y, redemption.m)) {
        p.d = fin_month_length(p.y, p.m); // coupons at month ends
    } else if (c.m == 8 && p.m == 2) {
        if (p.d >= 29) p.d = fin_february_end(p.y);
    } else if (c.m == 2 && p.m == 8) {
        // Restores the day February cut short: with redemption on 30 August, the coupon before 28
        // February falls on 30 August, not on the 28th.
        p.d = redemption.d;
    }
    return p;
}

struct CouponPeriod {
    long a = 0, b = 0, d = 0, n = 0, total = 0;
};

// Writes out only on success, so a caller keeps its old values on an error or a break.
int bd_period(CouponPeriod* out, const BondDate& s, const BondDate& r, int basis, bool semi) {
    if (s.y < 1902 || s.y > 2097 || r.y < 1902 || r.y > 2097) return fin::kFail;
    if (!fin_valid_date(s.y, s.m, s.d) || !fin_valid_date(r.y, r.m, r.d)) return fin::kErrDomain;
    CouponPeriod p;
    obcd total;
    days_calc_prd(&total, s.y, s.m, s.d, r.y, r.m, r.d, basis);
    p.total = OBCD2longint(total);
    if (basis == fin::kDays360) {
        // The latest coupon date strictly before settlement, on the
        // redemption day (which the 360-day count takes as it stands).
        const int months[2] = {r.m, bd_opposite(r.m)};
        // Year 0 marks that no candidate has been taken yet.
        BondDate c{0, 0, 0};
        // Starting one year back guarantees a hit, as every date of that year lies before
        // settlement.
        for (int y = s.y - 1; y <= s.y; ++y)
            for (int k = 0; k < (semi ? 2 : 1); ++k) {
                const BondDate cand{y, months[k], r.d};
                if (bd_before(cand, s) && (c.y == 0 || bd_before(c, cand))) c = cand;
            }
        p.a = fin_days360(c.y, c.m, c.d, s.y, s.m, s.d);
        p.d = semi ? 180 : 360;
        // Counts coupons after c up to redemption. Semi-annual with c in March 2024 and redemption
        // in September 2025: 2 × 1 + 1 = 3 coupons.
        if (!semi) p.n = r.y - c.y;
        else p.n = 2L * (r.y - c.y) + (c.m == r.m ? 0 : c.m < r.m ? 1 : -1);
        const bool couponMonth = s.m == r.m || (semi && s.m == bd_opposite(r.m));
        // The strict search stopped one period early here, so A would be a whole period and N
        // would include the coupon due today.
        if (s.d == r.d && couponMonth) {
            // Settled on a coupon date: that coupon is no longer the buyer's.
            p.a = 0;
            --p.n;
        }
        p.b = p.d - p.a;
        // Nothing is left on or after redemption; the zero N makes both solvers stop before they
        // divide by D.
        if (p.n <= 0) p.a = p.b = p.d = 0;
    } else {
        const long settle = fin_serial365(s.y, s.m, s.d);
        BondDate c = r, next = r;
        // Walks back from redemption, counting the coupons later than settlement. A coupon on the
        // settlement date itself ends the walk, which gives A = 0 and B = D.
        while (fin_serial365(c.y, c.m, c.d) > settle) {
            next = c;
            c = bd_step_back(c, r, semi);
            ++p.n;
        }
        const long previous = fin_serial365(c.y, c.m, c.d), following = fin_serial365(next.y, next.m, next.d);
        p.a = settle - previous;
        p.b = following - settle;
        p.d = following - previous;
        if (p.total <= 0) p.a = p.b = p.d = p.n = 0;
    }
    if (ACBREAKCHK()) return fin::kErrBreak;
    *out = p;
    return 0;
}

// The period's quantities of either mode as numbers.
struct BondTerms {
    FinNum a, b, d, n;
    int m = 1;
};

// Term mode's count n: 43 when not whole, 16 outside 1..9999.
int bd_term(BondTerms* t, obcd n, bool semi) {
    int count = 0;
    // Wholeness is tested before the range, so 2.5 gives 43 while 0 gives 16.
    if (!fin_is_whole(n)) return fin::kErrWrongType;
    if (size_chk(n, 1, 9999, &count)) return fin::kErrDomain;
    // Term mode counts from a coupon date: nothing has accrued and B/D is 1.
    t->a = 0;
    t->b = t->d = FinNum(360) / FinNum(semi ? 2 : 1);
    t->n = count;
    return 0;
}

int bd_terms(BondTerms* t, obcd n, const BondDate& s, const BondDate& r, int semi, int term, int basis) {
    t->m = semi ? 2 : 1;
    if (term) return bd_term(t, n, semi);
    CouponPeriod p;
    if (int e = bd_period(&p, s, r, basis, semi)) return e;
    t->a = static_cast<int>(p.a);
    t->b = static_cast<int>(p.b);
    t->d = static_cast<int>(p.d);
    t->n = static_cast<int>(p.n);
    return 0;
}

// r^(-B/D) × (1 + r^-1 + ... + r^-(N-1)), the coupons' part of the price,
// and its derivative by r (calc_bond_yld_sub).
FinNum bd_coupon_sum(FinNum y, const BondTerms& t) {
    const FinNum r = FinNum(1) + y;
    FinNum sum = t.n;
    // The closed form divides by r - 1, so the test is on r - 1 and not on y: a y too small to
    // change 1 + y must also take the plain count N.
    if (!fin_is_zero((r - 1).v)) sum = r * (FinNum(1) - fin_pow1(y, -t.n)) / (r - 1);
    return fin_pow1(y, -(t.b / t.d)) * sum;
}

FinNum calc_bond_yld_sub(FinNum y, const BondTerms& t) {
    const FinNum r = FinNum(1) + y, k = t.b / t.d, N = t.n;
    // The limit at r = 1, where the quotient below would be 0/0. For N = 3 and k = 0.5 it is -3 -
    // 1.5 = -4.5.
    if (fin_is_zero((r - 1).v)) return -(N * (N - 1) / 2) - N * k;
    const FinNum sum = (r - fin_pow1(y, FinNum(1) - N)) / (r - 1);
    // Quotient rule on sum; the return line then applies the product rule to r^-k × sum.
    const FinNum sumDash =
        ((FinNum(1) - (FinNum(1) - N) * fin_pow1(y, -N)) * (r - 1) - (r - fin_pow1(y, FinNum(1) - N))) / ((r - 1) * (r - 1));
    return -k * fin_pow1(y, -k - 1) * sum + fin_pow1(y, -k) * sumDash;
}

// The clean price for more than one coupon left, positive: the bracket of
// the price formula.
FinNum bd_price(FinNum rdv, FinNum coupon, FinNum y, const BondTerms& t) {
    // Redemption is discounted over N - 1 whole periods plus the broken one, and the accrued part
    // of the coupon is taken off last. RDV 100, coupon 5, y 0.05, N 2, k 1 and A 0 give 90.70 +
    // 9.30 = 100.
    const FinNum k = t.b / t.d;
    return rdv * fin_pow1(y, -(t.n - 1 + k)) + coupon * bd_coupon_sum(y, t) - t.a / t.d * coupon;
}

// 1 × 10^-4, the yield's tolerance in percent.
obcd bd_tolerance() {
    obcd t = int2OBCD(1);
    Cal_shift_OBCD(&t, -4);
    return t;
}

} // namespace

int bond_days_abc(obcd* a, obcd* b, obcd* d, obcd* n, obcd* totalDays, int y1, int m1, int d1, int y2, int m2,
                  int d2, int basis, int /*ignored*/, int semi) {
    CouponPeriod p;
    if (int e = bd_period(&p, {y1, m1, d1}, {y2, m2, d2}, basis, semi != 0)) return e;
    *a = longint2OBCD(static_cast<int32_t>(p.a));
    *b = longint2OBCD(static_cast<int32_t>(p.b));
    *d = longint2OBCD(static_cast<int32_t>(p.d));
    *n = longint2OBCD(static_cast<int32_t>(p.n));
    *totalDays = longint2OBCD(static_cast<int32_t>(p.total));
    return 0;
}

int bond_calc_prc(obcd* prc, obcd* accrued, obcd* cst, obcd rdv, int settlementYear, obcd cpn, obcd yld, obcd n,
                  int settlementMonth, int settlementDay, int redemptionYear, int redemptionMonth, int redemptionDay,
                  int semi, int term, int basis) {
    obcd* const results[3] = {prc, accrued, cst};
    auto all = [&](int error) {
        for (obcd* r : results) *r = fin_error(error);
        return error;
    };
    // Comes before any check, so early returns leave Can't Solve! in all three results even when
    // the answer is 16.
    for (obcd* r : results) Cal_seterr_OBCD(r, fin::kFail);
    if (fin_is_negative(rdv) || fin_is_negative(cpn)) return fin::kErrDomain;
    BondTerms t;
    const int e = bd_terms(&t, n, {settlementYear, settlementMonth, settlementDay},
                           {redemptionYear, redemptionMonth, redemptionDay}, semi, term, basis);
    if (e == fin::kFail) return e;
    if (e) return all(e);
    if (!fin_is_positive(t.n.v)) return all(fin::kErrDomain);
    const FinNum coupon = FinNum(cpn) / t.m;
    const FinNum interest = -(t.a / t.d * coupon);
    // An error value for the yield is reported, not priced at 0 %.
    const FinNum y = fin_shift(yld, -2) / t.m;
    FinNum price;
    obcd one = int2OBCD(1);
    // Simple interest for the last coupon. RDV 100, coupon 3, y 0.02 and A = B = 90 of 180 days:
    // 103 / 1.01 - 1.5, so PRC is -100.48, INT -1.5 and CST -101.98.
    if (Cal_comp_OBCD(&t.n.v, &one) == REQ)
        price = -((FinNum(rdv) + coupon) / (FinNum(1) + t.b / t.d * y) - t.a / t.d * coupon);
    else
        price = -bd_price(rdv, coupon, y, t);
    *prc = price.v;
    *accrued = interest.v;
    *cst = (price + interest).v;
    return fin_is_error(yld) ? Cal_werror_OBC(&yld) : 0;
}

int bond_calc_yld(obcd* yld, obcd rdv, obcd cpn, int settlementYear, obcd prc, obcd n, int settlementMonth,
                  int settlementDay, int redemptionYear, int redemptionMonth, int redemptionDay, int semi, int term,
                  int basis) {
    FinancialDecimalScope decimal;
    Cal_seterr_OBCD(yld, fin::kFail);
    if (fin_is_negative(cpn) || fin_is_negative(rdv) || !fin_is_negative(prc) ||
        (fin_is_zero(cpn) && fin_is_zero(rdv)))
        return fin::kErrDomain;
    BondTerms t;
    const int e = bd_terms(&t, n, {settlementYear, settlementMonth, settlementDay},
                           {redemptionYear, redemptionMonth, redemptionDay}, semi, term, basis);
    if (e == fin::kFail) return e;
    if (e) {
        *yld = fin_error(e);
        return e;
    }
    if (!fin_is_positive(t.n.v)) return fin::kErrDomain;
    const FinNum coupon = FinNum(cpn) / t.m, percent = FinNum(100) * t.m;
    obcd one = int2OBCD(1);
    if (Cal_comp_OBCD(&t.n.v, &one) == REQ) {
        // PRC is negative, so this adds the accrued interest to the amount paid; the next
        // statement inverts the simple-interest price.
        const FinNum dirty = t.a / t.d * coupon - FinNum(prc);
        *yld = ((FinNum(rdv) + coupon - dirty) / dirty * percent * t.d / t.b).v;
        return 0;
    }
    // Starting value: the coupon plus the gain to redemption spread over the periods, against a
    // mean of RDV and twice the price. The divisor is positive because PRC is negative and RDV is
    // not.
    FinNum g = (coupon + (FinNum(rdv) + FinNum(prc)) / (t.n + t.b / t.d)) / ((FinNum(rdv) - FinNum(2) * FinNum(prc)) / 3);
    // Compounds two half-years into one: (1 + g)^2 - 1 = g × (g + 2).
    if (semi) g = g * (g + 2);
    FinNum guess = fin_shift(g, 2);
    obcd tolerance = bd_tolerance();
    for (int steps = 1024; steps > 0; --steps) {
        const FinNum y = guess / percent;
        const FinNum k = t.b / t.d;
        // The accrued interest does not depend on r and drops out of the derivative.
        const FinNum dPdr = -(t.n - 1 + k) * FinNum(rdv) * fin_pow1(y, -(t.n + k)) + coupon * calc_bond_yld_sub(y, t);
        // The guess is in percent per year while the derivative is by r, so the chain rule divides
        // by percent.
        FinNum change = (bd_price(rdv, coupon, y, t) + FinNum(prc)) / (dPdr / percent);
        // A step that is no number ends the search with answer 0 and yld still Can't Solve!, so
        // yld itself must be looked at.
        if (Cal_jdata_OBC(&change.v) != CNUM) return 0;
        guess = guess - change;
        // The last step may be the one that converges.
        FinNum size = fin_abs(change);
        if (Cal_comp_OBCD(&size.v, &tolerance) != RGT) {
            *yld = guess.v;
            return 0;
        }
        if (ACBREAKCHK()) {
            *yld = fin_error(fin::kErrBreak);
            return fin::kErrBreak;
        }
    }
    // Steps used up: yld keeps the preset Can't Solve! although the answer is 0.
    return 0;
}
