/*
 * Solves the cash-flow equation F(i) = 0 for n, the rate, PV, PMT or FV, and works out simple
 * interest. comp_calc_main checks the arguments, fills a context and picks one of two equivalent
 * forms of the equation, discounting to the start or compounding to the end, so that the powers of
 * 1 + i stay small. An amount is the negated sum of the other terms divided by its own
 * coefficient; the rate is found by Newton steps on F and F'. The result is preset to an error, so
 * a solver that gives up simply returns.
 */
#include "apps/financial/FinancialInterest.h"

#include <initializer_list>

#include "numbers/Cal.h"

namespace {

// The powers of (1 + i) one Newton step needs, computed once per step.
struct FinaPowerCache {
    // The entries belong to the one rate stored here and count only while this is true. At most
    // five of the eight places are used.
    bool filled = false;
    obcd rate{};
    int count = 0;
    obcd exponent[8]{};
    obcd power[8]{};
};

// What the coefficients need besides the context.
struct CompSetup {
    FinaSolveContext* c;
    int begin;         // B: 1 payments at the beginning
    int odd;           // odd-period mode
    FinNum N;          // int(n), or n with the odd period off
    FinaPowerCache* cache;
};

bool ci_discounting(const CompSetup& s) { return (s.c->form & fin::kFormCompoundBit) == 0; }

// (1 + i)^e, from the cache when it holds the rate and the exponent.
FinNum Xtasu1beki_N_comp(const CompSetup& s, FinNum i, FinNum e) {
    // A rate or exponent the cache does not hold is computed afresh, so the cache saves time but
    // does not decide the value. Solvers other than the one for the rate run without a cache.
    FinaPowerCache* k = s.cache;
    if (k && k->filled && Cal_comp_OBCD(&k->rate, &i.v) == REQ)
        for (int j = 0; j < k->count; ++j)
            if (Cal_comp_OBCD(&k->exponent[j], &e.v) == REQ) return k->power[j];
    return fin_pow1(i, e);
}

// Fills the cache for rate i: ±N, ±N + 1, ±N - 1, and for the compound odd
// period frac(n) (discounting) or n (compounding) with that less 1.
void Xtasu1beki_N_pre(const CompSetup& s, FinNum i) {
    FinaPowerCache* k = s.cache;
    if (!k) return;
    // Marked empty first and filled last, so that a lookup cannot pair old powers with the new
    // rate.
    k->filled = false;
    k->count = 0;
    const FinNum e1 = ci_discounting(s) ? -s.N : s.N;
    FinNum list[5] = {e1, e1 + 1, e1 - 1};
    int count = 3;
    if (s.odd == fin::kOddCompound) {
        const FinNum e2 = ci_discounting(s) ? fin_frac(s.c->n) : FinNum(s.c->n);
        list[count++] = e2;
        list[count++] = e2 - 1;
    }
    for (int j = 0; j < count; ++j) {
        k->exponent[j] = list[j].v;
        k->power[j] = fin_pow1(i, list[j]).v;
    }
    k->count = count;
    k->rate = i.v;
    k->filled = true;
}

// The factor that moves PV to the date of the form in use. With n = 2.5, i = 0.1 and a simple odd
// period, discounting gives 1 + 0.1 × 0.5 = 1.05 and compounding gives 1.05 × 1.1^2 = 1.2705.
FinNum keisu_pv(const CompSetup& s, FinNum i) {
    const FinNum n = s.c->n;
    if (ci_discounting(s)) {
        if (s.odd == fin::kOddCompound) return Xtasu1beki_N_comp(s, i, fin_frac(n));
        if (s.odd == fin::kOddSimple) return FinNum(1) + i * fin_frac(n);
        return 1;
    }
    if (s.odd == fin::kOddSimple) return (FinNum(1) + i * fin_frac(n)) * Xtasu1beki_N_comp(s, i, fin_int(n));
    return Xtasu1beki_N_comp(s, i, n);
}

// withStart: the payment at the start is part of the coefficient (PMT is
// the unknown).
FinNum keisu_pmt(const CompSetup& s, FinNum i, bool withStart) {
    // B shifts the exponent for payments at the beginning, and the start payment corrects the
    // count. For N = 2, i = 0.1, B = 1, discounting gives (1 - 1.1^-1)/0.1 + 1 = 1.909, which is 1
    // + 1/1.1; compounding gives (1.1^3 - 1)/0.1 - 1 = 2.31, which is 1.1 + 1.21.
    const FinNum B = s.begin;
    if (ci_discounting(s)) {
        FinNum k = (FinNum(1) - Xtasu1beki_N_comp(s, i, B - s.N)) / i;
        return withStart && s.begin ? k + 1 : k;
    }
    FinNum k = (Xtasu1beki_N_comp(s, i, s.N + B) - 1) / i;
    return withStart && s.begin ? k - 1 : k;
}

FinNum keisu_fv(const CompSetup& s, FinNum i) {
    if (ci_discounting(s)) return Xtasu1beki_N_comp(s, i, -s.N);
    return 1;
}

// The ± PMT of payments at the beginning.
FinNum ci_start_payment(const CompSetup& s) {
    if (!s.begin) return 0;
    return ci_discounting(s) ? FinNum(s.c->pmt) : -FinNum(s.c->pmt);
}

enum class CiTerm { None, Pv, Pmt, Fv };

// The terms of F(i) in the order PV, PMT, start payment, FV, but the one
// left out; a term whose amount is zero is skipped.
FinNum ci_terms(const CompSetup& s, FinNum i, CiTerm without) {
    const FinaSolveContext& c = *s.c;
    FinNum sum = 0;
    if (without != CiTerm::Pv && !fin_is_zero(c.pv)) sum = sum + FinNum(c.pv) * keisu_pv(s, i);
    // The coefficient is taken without the start payment, which is added as a plain amount, so it
    // drops out of the derivative.
    if (without != CiTerm::Pmt && !fin_is_zero(c.pmt))
        sum = sum + FinNum(c.pmt) * keisu_pmt(s, i, false) + ci_start_payment(s);
    if (without != CiTerm::Fv && !fin_is_zero(c.fv)) sum = sum + FinNum(c.fv) * keisu_fv(s, i);
    return sum;
}

FinNum comp_Fi(const CompSetup& s, FinNum i) { return ci_terms(s, i, CiTerm::None); }

// F'(i), the exact derivative of F in the form in use.
FinNum comp_F_dash_i(const CompSetup& s, FinNum i) {
    const FinaSolveContext& c = *s.c;
    const FinNum n = c.n, N = s.N, B = s.begin;
    FinNum sum = 0;
    if (!fin_is_zero(c.pv)) {
        // Stays 0 when discounting with the odd period off, since PV then has the constant
        // coefficient 1.
        FinNum d = 0;
        if (ci_discounting(s)) {
            if (s.odd == fin::kOddCompound) d = fin_frac(n) * Xtasu1beki_N_comp(s, i, fin_frac(n) - 1);
            else if (s.odd == fin::kOddSimple) d = fin_frac(n);
        } else if (s.odd == fin::kOddSimple) {
            const FinNum whole = fin_int(n), part = fin_frac(n);
            d = part * Xtasu1beki_N_comp(s, i, whole) +
                (FinNum(1) + i * part) * whole * Xtasu1beki_N_comp(s, i, whole - 1);
        } else {
            d = n * Xtasu1beki_N_comp(s, i, n - 1);
        }
        sum = sum + FinNum(c.pv) * d;
    }
    if (!fin_is_zero(c.pmt)) {
        // d/di of (1 - (1+i)^(B-N))/i and of ((1+i)^(N+B) - 1)/i.
        FinNum d;
        if (ci_discounting(s)) {
            d = (N - B) * Xtasu1beki_N_comp(s, i, B - N - 1) / i -
                (FinNum(1) - Xtasu1beki_N_comp(s, i, B - N)) / (i * i);
        } else {
            d = (N + B) * Xtasu1beki_N_comp(s, i, N + B - 1) / i -
                (Xtasu1beki_N_comp(s, i, N + B) - 1) / (i * i);
        }
        sum = sum + FinNum(c.pmt) * d;
    }
    // When compounding, FV has the constant coefficient 1 and adds nothing to the derivative.
    if (!fin_is_zero(c.fv) && ci_discounting(s)) sum = sum - N * FinNum(c.fv) * Xtasu1beki_N_comp(s, i, -N - 1);
    return sum;
}

void comp_calc_pv(const CompSetup& s, obcd* result) {
    const FinaSolveContext& c = *s.c;
    // At rate 0 the payment coefficient would divide by zero, so the plain sum is used: n = 12,
    // PMT = -100, FV = 0 give PV = 1200. PMT and FV treat this case in the same way.
    if (s.c->form == fin::kFormZero) {
        *result = (-(FinNum(c.pmt) * FinNum(c.n) + FinNum(c.fv))).v;
        return;
    }
    const FinNum i = s.c->rate;
    *result = (-ci_terms(s, i, CiTerm::Pv) / keisu_pv(s, i)).v;
}

void comp_calc_pmt(const CompSetup& s, obcd* result) {
    const FinaSolveContext& c = *s.c;
    if (s.c->form == fin::kFormZero) {
        *result = (-(FinNum(c.pv) + FinNum(c.fv)) / FinNum(c.n)).v;
        return;
    }
    // Here PMT is the unknown, so its start payment cannot stand among the known terms and has to
    // be part of the divisor.
    const FinNum i = s.c->rate;
    *result = (-ci_terms(s, i, CiTerm::Pmt) / keisu_pmt(s, i, true)).v;
}

void comp_calc_fv(const CompSetup& s, obcd* result) {
    const FinaSolveContext& c = *s.c;
    if (s.c->form == fin::kFormZero) {
        *result = (-(FinNum(c.pmt) * FinNum(c.n) + FinNum(c.pv))).v;
        return;
    }
    const FinNum i = s.c->rate;
    *result = (-ci_terms(s, i, CiTerm::Fv) / keisu_fv(s, i)).v;
}

// n from the others; the odd-period mode plays no part.
void comp_calc_n(const CompSetup& s, obcd* result) {
    const FinaSolveContext& c = *s.c;
    const FinNum i = c.rate, pv = c.pv, pmt = c.pmt, fv = c.fv;
    // A rate too small to change 1 + i in the arithmetic's precision counts as zero, which makes
    // the equation linear in n.
    if (fin_is_zero(((FinNum(1) + i) - 1).v)) {
        *result = (-(pv + fv) / pmt).v;
        return;
    }
    // Without payments n is a ratio of logarithms: PV = -100, FV = 121, i = 0.1 give log 1.21 /
    // log 1.1 = 2.
    if (fin_is_zero(c.pmt)) {
        *result = (fin_log10(-fv / pv) / fin_log1(i)).v;
        return;
    }
    // A payment at the beginning earns one more period, hence the factor 1 + i. Example at the end
    // of the period: PMT = -10, PV = 0, FV = 21, i = 0.1 give log(-12.1 / -10) / log 1.1 = 2.
    const FinNum p = s.begin ? pmt * (FinNum(1) + i) : pmt;
    FinNum fvi = fv * i, pvi = pv * i;
    Cal_fxmarume_OBCD(&fvi.v);
    Cal_fxmarume_OBCD(&pvi.v);
    *result = (fin_log10((p - fvi) / (p + pvi)) / fin_log1(i)).v;
}

// Feasibility of a rate with payments at the beginning, and the form that
// keeps the powers at or below 1.
bool chkbgn(const CompSetup& s, FinNum f0) {
    FinaSolveContext& c = *s.c;
    // PV and the first payment fall on the same day, so their sum is what the sign tests look at.
    const FinNum start = FinNum(c.pv) + FinNum(c.pmt);
    bool feasible;
    if (fin_is_zero(c.pv)) feasible = true;
    else if (fin_is_zero(c.fv)) feasible = !(fin_is_zero(start.v) || fin_same_sign(start.v, c.pmt));
    else if (fin_is_zero(start.v)) feasible = fin_same_sign(c.pv, c.fv);
    else feasible = !fin_same_sign(start.v, c.fv);
    // f0 is F at rate 0, and its sign tells on which side of 0 the rate lies. PV = -100, FV = 121,
    // n = 2 give f0 = 21 with the sign of FV: the rate is positive and discounting is chosen.
    if (!fin_is_zero(c.fv)) c.form = fin_same_sign(c.fv, f0.v) ? fin::kFormDiscount : fin::kFormCompound;
    else c.form = fin_same_sign(c.pv, f0.v) ? fin::kFormCompound : fin::kFormDiscount;
    return feasible;
}

// The counterpart for payments at the end: the last payment falls together with FV, so their sum
// is tested against PV.
bool chkend(const CompSetup& s, FinNum f0) {
    FinaSolveContext& c = *s.c;
    const FinNum last = FinNum(c.fv) + FinNum(c.pmt);
    bool feasible;
    if (fin_is_zero(c.pv)) feasible = !(fin_is_zero(last.v) || fin_same_sign(last.v, c.pmt));
    else if (fin_is_zero(last.v)) feasible = !fin_is_zero(c.fv) && fin_same_sign(c.pv, c.fv);
    else feasible = !fin_same_sign(last.v, c.pv);
    if (!fin_is_zero(c.pv)) c.form = fin_same_sign(c.pv, f0.v) ? fin::kFormCompound : fin::kFormDiscount;
    else c.form = fin_same_sign(c.fv, f0.v) ? fin::kFormDiscount : fin::kFormCompound;
    return feasible;
}

bool bgnend(const CompSetup& s, FinNum f0) { return s.begin ? chkbgn(s, f0) : chkend(s, f0); }

// The derivative at rate 0 as the iteration's start.
void f_dash_zero(const CompSetup& s, FinNum f0) {
    FinaSolveContext& c = *s.c;
    const FinNum n = c.n;
    const bool discounting = ci_discounting(s);
    // The payment exponents add up to n(n + 1)/2 or n(n - 1)/2, depending on form and timing.
    // Discounting with payments at the end and n = 2 gives 1 + 2 = 3, that is 2 × 3 / 2. The full
    // n is used, so with an odd period the slope is approximate.
    const bool plusOne = discounting ? !s.begin : s.begin;
    const FinNum m = plusOne ? n + 1 : n - 1;
    const FinNum t = discounting ? c.fv : c.pv;
    FinNum d = n * (FinNum(c.pmt) * m / 2 + t);
    c.rate = int2OBCD(0);
    c.iterations = 0;
    c.fDash = (discounting ? -d : d).v;
    c.f = f0.v;
}

// The first guess, taken when it is a number of the sign the form expects.
void f_dash_zero_sub(const CompSetup& s, FinNum f0) {
    FinaSolveContext& c = *s.c;
    const FinNum n = c.n;
    FinNum g;
    // Without payments the guess is the closed solution (-FV/PV)^(1/n) - 1.
    if (fin_is_zero(c.pmt)) {
        g = -FinNum(c.fv) / FinNum(c.pv);
        obcd inverse = n.v;
        Cal_powrt_OBCD(&inverse, &g.v);
        g = g - 1;
    } else {
        // An estimate from F at rate 0: PV = -1000, PMT = 100, FV = 0, n = 12 at the end give f0 =
        // 200 and a guess of 200/12000, about 0.0167.
        const FinNum k = fin_is_zero(c.fv) ? 1 : 2;
        g = -(f0 * k) / (n * (FinNum(c.pv) - FinNum(c.fv) + FinNum(2) * FinNum(c.pmt) * FinNum(s.begin)));
    }
    // A guess of the wrong sign is dropped, and the iteration then starts from rate 0 with the
    // values f_dash_zero left.
    const bool suits = ci_discounting(s) ? fin_is_positive(g.v) : fin_is_negative(g.v);
    if (Cal_jdata_OBC(&g.v) == CNUM && !fin_is_zero(g.v) && c.form != fin::kFormZero && suits) {
        c.rate = g.v;
        Xtasu1beki_N_pre(s, g);
        c.f = comp_Fi(s, g).v;
        c.fDash = comp_F_dash_i(s, g).v;
    }
    c.bestAbsF = fin_abs(c.f).v;
    c.bestRate = c.rate;
}

void comp_calc_i_per(const CompSetup& s, obcd perYear, obcd compounds, obcd* result) {
    FinaSolveContext& c = *s.c;
    const bool paid = fin_is_negative(c.pv) || fin_is_negative(c.pmt) || fin_is_negative(c.fv);
    const bool received = fin_is_positive(c.pv) || fin_is_positive(c.pmt) || fin_is_positive(c.fv);
    // Money must flow both ways for a rate to exist. This return and the later bare ones leave the
    // preset error in the result.
    if (fin_is_negative(c.n) || !paid || !received) return;
    const FinNum n = c.n;
    const FinNum f0 = n * FinNum(c.pmt) + FinNum(c.pv) + FinNum(c.fv);
    c.form = fin::kFormZero;
    const bool zero = fin_is_zero(f0.v);
    if (!zero) {
        c.f = f0.v;
        if (!bgnend(s, f0)) return;
    }
    obcd one = int2OBCD(1);
    const bool nZero = fin_is_zero(c.n), nOne = Cal_comp_OBCD(&c.n, &one) == REQ;
    // These cases come before the zero answer because the rate would be arbitrary: PV = 0, PMT =
    // 100, FV = -100, n = 1 at the end balance at every rate.
    if (fin_is_zero(c.pv) && (nZero || (!s.begin && nOne))) return;
    if (!fin_is_zero(c.pv) && (fin_is_zero(c.fv) || fin_same_sign(c.pv, c.fv)) && nZero) return;
    if (zero) {
        *result = int2OBCD(0);
        return;
    }
    f_dash_zero(s, f0);
    f_dash_zero_sub(s, f0);
    obcd x;
    for (;;) {
        const int step = newton(&c, &x);
        if (step == fin::kFail) return;
        if (step == 0) break;
        if (ACBREAKCHK()) {
            Cal_seterr_OBCD(result, fin::kErrBreak);
            return;
        }
        // The cache must be refilled for the new rate before F and F' are evaluated for the next
        // step.
        Xtasu1beki_N_pre(s, c.rate);
        c.f = comp_Fi(s, c.rate).v;
        c.fDash = comp_F_dash_i(s, c.rate).v;
    }
    // The periodic rate back to the nominal rate: 100 × C/Y × ((1 + x/100)^(P/Y ÷ C/Y) - 1).
    Cal_fxmarume_OBCD(&x);
    FinNum e = FinNum(perYear) / FinNum(compounds);
    FinNum y = fin_shift(x, -2);
    // With P/Y equal to C/Y the exponent is 1 and the power is skipped. With P/Y = 12, C/Y = 1 and
    // x = 1 the result is 100 × (1.01^12 - 1), about 12.68.
    if (Cal_comp_OBCD(&e.v, &one) != REQ) {
        y = fin_log1(y) * e;
        Cal_financ_exp10_OBCD(&y.v);
    }
    *result = (fin_shift(y, 2) * FinNum(compounds)).v;
}

// P/Y or C/Y: 43 when not whole, 16 outside 1..9999.
int ci_count_check(obcd v) {
    if (!fin_is_whole(v)) return fin::kErrWrongType;
    int k = 0;
    return size_chk(v, 1, 9999, &k) ? fin::kErrDomain : 0;
}

} // namespace

// The leading minus gives interest the opposite sign to PV: 73 days of 365 at 5% on PV = -1000
// give SI = 10, and simp_calc_sfv then gives 10 + 1000 = 1010.
int simp_calc_si(obcd* result, obcd n, obcd rate, int basis, obcd pv) {
    obcd days;
    set_n360_365(&days, basis);
    obcd r = n;
    Cal_div_OBCD(&r, &days);
    Cal_minus_OBCD(&r);
    Cal_shift_OBCD(&rate, -2);
    Cal_mul_OBCD(&r, &rate);
    const uint16_t e = Cal_mul_OBCD(&r, &pv);
    *result = r;
    return e;
}

int simp_calc_sfv(obcd* result, obcd n, obcd rate, int basis, obcd pv) {
    obcd si;
    simp_calc_si(&si, n, rate, basis, pv);
    const uint16_t e = Cal_sub_OBCD(&si, &pv);
    *result = si;
    return e;
}

int comp_calc_main(int selector, obcd* result, obcd n, obcd rate, obcd pv, obcd pmt, obcd fv, obcd perYear,
                   obcd compounds, int timing, int oddMode) {
    FinancialDecimalScope decimal;
    FinaSolveContext c;
    c.selector = selector;
    FinaInitSub(&c, n, rate, pv, pmt, fv, perYear, compounds);
    auto refuse = [&](int error) {
        *result = fin_error(error);
        return error;
    };
    // Solving for the rate or evaluating the equation needs a positive n and amounts that do not
    // all share a sign; the other selectors need a usable rate instead.
    if (selector == 0x22 || selector == 0x26) {
        if (!fin_is_positive(n) || (fin_same_sign(pv, pmt) && fin_same_sign(pmt, fv))) return refuse(fin::kErrDomain);
    } else {
        obcd floor;
        set_n_minsu100(&floor);
        if (Cal_comp_OBCD(&rate, &floor) != RGT) return refuse(fin::kErrDomain);
    }
    // Both counts are tested for being whole before either range is tested, so P/Y = 0 with C/Y =
    // 1.5 answers 43 and not 16.
    for (obcd count : {perYear, compounds})
        if (!fin_is_whole(count)) return refuse(fin::kErrWrongType);
    for (obcd count : {perYear, compounds})
        if (int e = ci_count_check(count)) return refuse(e);

    c.form = fin::kFormCompound;
    // With n and i of the same sign the discounting powers are at most 1: 1.01^-12 is about 0.887.
    // The solver for the rate chooses its own form later.
    if (fin_same_sign(n, c.rate)) c.form = fin::kFormDiscount;
    if (fin_is_zero(c.rate)) c.form = fin::kFormZero;
    FinaPowerCache cache;
    CompSetup s{&c, timing == fin::kPaymentBegin ? 1 : 0, oddMode,
                oddMode == fin::kOddOff ? FinNum(n) : fin_int(n), nullptr};
    // Preset for the solvers' early returns and for an unknown selector; the function still
    // answers 0 in those cases.
    Cal_seterr_OBCD(result, fin::kFail);
    switch (selector) {
    case 0x21: comp_calc_n(s, result); break;
    case 0x22:
        s.cache = &cache;
        comp_calc_i_per(s, perYear, compounds, result);
        break;
    case 0x23: comp_calc_pv(s, result); break;
    case 0x24: comp_calc_pmt(s, result); break;
    case 0x25: comp_calc_fv(s, result); break;
    case 0x26:
        *result = c.form == fin::kFormZero ? (FinNum(n) * FinNum(pmt) + FinNum(pv) + FinNum(fv)).v
                                           : comp_Fi(s, c.rate).v;
        break;
    default: break;
    }
    return 0;
}
