/*
 * Supplies the decimal arithmetic, range checks and rate solving for the financial calculations.
 * The Cal_ wrappers work in place through pointers and return a code, while the FinNum operators
 * take copies and drop that code, so an error has to be looked for in the value itself.
 * FinaInitSub loads a solve context and newton advances it one step per call, with the caller
 * evaluating the function in between. The break test is shared by the whole program.
 */
#include "apps/financial/FinancialArithmetic.h"

#include "numbers/Cal.h"
#include "numbers/Primitives.h"

namespace {

int fa_no_break() { return 0; }

FinancialBreakTest g_breakTest = &fa_no_break;

// 1 × 10^-9, the Newton step's relative tolerance.
obcd fa_tolerance() {
    obcd t = int2OBCD(1);
    Cal_shift_OBC(&t, -9);
    return t;
}

} // namespace

uint16_t Cal_copy_OBCD(obcd* dst, const obcd* src) {
    *dst = *src;
    return 0;
}
uint16_t Cal_add_OBCD(obcd* a, obcd* b) { return Cal_add_OBC(a, b); }
uint16_t Cal_sub_OBCD(obcd* a, obcd* b) { return Cal_sub_OBC(a, b); }
uint16_t Cal_mul_OBCD(obcd* a, obcd* b) { return Cal_mul_OBC(a, b); }
uint16_t Cal_div_OBCD(obcd* a, obcd* b) { return Cal_div_OBC(a, b); }
uint16_t Cal_minus_OBCD(obcd* x) { return Cal_minus_OBC(x); }
uint16_t Cal_abs_OBCD(obcd* x) { return Cal_abs_OBC(x); }
uint16_t Cal_int_OBCD(obcd* x) { return Cal_int_OBC(x); }
uint16_t Cal_frac_OBCD(obcd* x) { return Cal_frac_OBC(x); }
uint16_t Cal_shift_OBCD(obcd* x, int k) { return Cal_shift_OBC(x, static_cast<int16_t>(k)); }
uint16_t Cal_setn_OBCD(obcd* x, int k) { return Cal_setn_OBC(k, x); }
uint16_t Cal_pow_OBCD(obcd* x, obcd* y) { return Cal_pow_OBC(x, y); }

// The index comes first and the base second. a is overwritten by its reciprocal and b is then
// raised to it: a = 2 and b = 9 give 9^0.5 = 3.
uint16_t Cal_powrt_OBCD(obcd* a, obcd* b) {
    Cal_inverse_OBC(a);
    return Cal_pow_OBC(b, a);
}

uint16_t Cal_log10_OBCD(obcd* x) { return Cal_log10_OBC(x); }
uint16_t Cal_exp10_OBCD(obcd* x) { return Cal_exp10_OBC(x); }
uint16_t Cal_financ_log10_OBCD(obcd* x) { return Cal_logs10_OBC(x); }
uint16_t Cal_financ_exp10_OBCD(obcd* x) { return Cal_exp10s_OBC(x); }
uint16_t Cal_fxmarume_OBCD(obcd* x) { return Cal_round_OBC(x); }
uint16_t Cal_jdata_OBCD(obcd* x) { return Cal_jdata_OBC(x); }
uint16_t Cal_werror_OBCD(obcd* x) { return Cal_werror_OBC(x); }

// Whatever is neither equal nor less, a failed comparison included, answers RGT; newton relies on
// this when a quotient fails.
int Cal_comp_OBCD(obcd* a, obcd* b) {
    const uint16_t r = Cal_relat(a, b);
    return r == REQ || r == RLT ? r : RGT;
}

// Unlike Cal_comp_OBCD this keeps a failed comparison apart as RNONE, so the zero, negative and
// positive tests are all false for it.
int Cal_comp0_OBCD(obcd* x) {
    const uint16_t r = Cal_relat0(x);
    return r == REQ || r == RLT || r == RGT ? r : RNONE;
}

uint16_t Cal_seterr_OBCD(obcd* x, int code) {
    // Every code except kErrBreak is stored as kErrCantSolve.
    return Cal_seterr_OBC(code == fin::kErrBreak ? fin::kErrBreak : fin::kErrCantSolve, x);
}

void FinaInitSub(FinaSolveContext* c, obcd n, obcd rate, obcd pv, obcd pmt, obcd fv, obcd perYear, obcd compounds) {
    c->n = n;
    c->pv = pv;
    c->pmt = pmt;
    c->fv = fv;
    c->rate = rate;
    // Percent to fraction: 5 becomes 0.05. With one payment and one compounding a year this is
    // already the final rate.
    Cal_shift_OBCD(&c->rate, -2);
    obcd one = int2OBCD(1);
    if (Cal_comp_OBCD(&perYear, &one) == REQ && Cal_comp_OBCD(&compounds, &one) == REQ) return;
    const int family = c->selector & 0xF0;
    if (family != 0x20 && family != 0x40) return;
    // The payment period's rate from the nominal rate compounded C/Y times
    // a year: (1 + I%/(100 C/Y))^(C/Y ÷ P/Y) - 1, through logarithms so a
    // small rate keeps its digits.
    c->exponent = (FinNum(compounds) / FinNum(perYear)).v;
    // Starts again from the percent argument, as c->rate is already shifted. With I% = 12, C/Y =
    // 12 and P/Y = 4 the exponent is 3 and this rate 0.01, and the steps below give 1.01^3 - 1 =
    // 0.030301.
    c->rate = (fin_shift(rate, -2) / FinNum(compounds)).v;
    if (Cal_comp_OBCD(&c->exponent, &one) != REQ) {
        FinNum y = fin_log1(c->rate) * FinNum(c->exponent);
        Cal_financ_exp10_OBCD(&y.v);
        c->rate = y.v;
    }
}

// One Newton step. The caller sets f and fDash for the current c->rate; an answer of 1 means
// evaluate again at the new rate, 0 means *result holds the rate in percent, and kFail means no
// solution.
int newton(FinaSolveContext* c, obcd* result) {
    FinNum absF = fin_abs(c->f);
    if (Cal_comp_OBCD(&absF.v, &c->bestAbsF) == RLT) {
        c->bestAbsF = absF.v;
        c->bestRate = c->rate;
    }
    FinNum answer;
    bool done = false;
    if (Cal_comp0_OBCD(&c->f) == REQ) {
        answer = c->rate;
        done = true;
    } else {
        // The exponent field is reused for the next iterate, so the value from FinaInitSub is
        // lost. Rate 0.05 with f = 2 and fDash = 100 gives 0.03, a relative change of about 0.67,
        // so the search goes on.
        c->exponent = (FinNum(c->rate) - FinNum(c->f) / FinNum(c->fDash)).v;
        // Relative to the new iterate; an iterate of 0 makes the quotient
        // fail, which counts as greater.
        FinNum change = fin_abs((FinNum(c->rate) - FinNum(c->exponent)) / FinNum(c->exponent));
        obcd tolerance = fa_tolerance();
        if (Cal_comp_OBCD(&change.v, &tolerance) != RGT) {
            answer = c->exponent;
            done = true;
        }
    }
    if (!done) {
        c->rate = c->exponent;
        // Counting from 0, 255 steps may ask for another round; the next one gives up and leaves
        // the best rate seen in the context.
        if (c->iterations++ < 255) {
            *result = c->rate;
            return 1;
        }
        c->rate = c->bestRate;
        Cal_seterr_OBCD(result, fin::kFail);
        return fin::kFail;
    }
    obcd minusOne = int2OBCD(-1);
    // A rate of -100 % or lower is refused even when the iteration has converged. An accepted 0.05
    // is returned as 5.
    if (Cal_comp_OBCD(&answer.v, &minusOne) != RGT) {
        Cal_seterr_OBCD(result, fin::kFail);
        return fin::kFail;
    }
    *result = fin_shift(answer, 2).v;
    return 0;
}

// Computes (1 + x)^e as 10^(e log10(1 + x)) on a copy, so x is kept: x = 0.01 and e = 12 give
// about 1.126825.
uint16_t Xtasu1beki_N(obcd* x, obcd* e, obcd* result) {
    obcd y = *x;
    Cal_financ_log10_OBCD(&y);
    Cal_mul_OBCD(&y, e);
    Cal_exp10_OBCD(&y);
    const uint16_t err = Cal_fxmarume_OBCD(&y);
    *result = y;
    // An error held in the value takes precedence over the rounding's own code.
    return Cal_jdata_OBC(&y) == CERR ? Cal_werror_OBC(&y) : err;
}

int CompOBCDgg(obcd* a, obcd* b) {
    const int r = Cal_comp_OBCD(a, b);
    return r == REQ ? 0 : r == RLT ? -1 : 1;
}

int int_size_chk(obcd v) {
    int32_t n = 0;
    if (Cal_jdata_OBC(&v) != CNUM) return fin::kFail;
    obcd low = int2OBCD(-32768), high = int2OBCD(32767);
    // The 16-bit range is tested on the decimal value, before any conversion could overflow.
    if (Cal_relat(&v, &low) == RLT || Cal_relat(&v, &high) == RGT) return fin::kFail;
    return Cal_tolong_OBC(&v, &n) == 0 ? 0 : fin::kFail;
}

int size_chk(obcd v, int low, int high, int* out) {
    // *out is left alone when this check fails, but is written even if the value then misses low
    // to high: 40 against 1 to 31 stores 40 and answers kFail.
    if (int_size_chk(v)) return fin::kFail;
    *out = OBCD2int(v);
    return *out < low || *out > high ? fin::kFail : 0;
}

int OBCD2int(obcd v) { return static_cast<int>(OBCD2longint(v)); }

int32_t OBCD2longint(obcd v) {
    int32_t n = 0;
    // A failed conversion gives 0, the same as a true zero, so callers that must tell them apart
    // check the size first.
    return Cal_tolong_OBC(&v, &n) == 0 ? n : 0;
}

obcd int2OBCD(int v) { return longint2OBCD(v); }

obcd longint2OBCD(int32_t v) {
    obcd x;
    Cal_longto_OBC(v, &x);
    return x;
}

void set_n_minsu100(obcd* x) { *x = int2OBCD(-100); }

// Any basis other than kDays360 means 365.
void set_n360_365(obcd* x, int basis) { *x = int2OBCD(basis == fin::kDays360 ? 360 : 365); }

int ACBREAKCHK() { return g_breakTest(); }

FinancialBreakTest SetFinancialBreakTest(FinancialBreakTest test) {
    const FinancialBreakTest old = g_breakTest;
    // Null puts the default back, so ACBREAKCHK can call the pointer without testing it.
    g_breakTest = test ? test : &fa_no_break;
    return old;
}

bool fin_is_zero(obcd x) { return Cal_comp0_OBCD(&x) == REQ; }
bool fin_is_negative(obcd x) { return Cal_comp0_OBCD(&x) == RLT; }
bool fin_is_positive(obcd x) { return Cal_comp0_OBCD(&x) == RGT; }

// Zero has no sign here: a pair with a zero in it is false, even two zeros.
bool fin_same_sign(obcd a, obcd b) {
    return (fin_is_negative(a) && fin_is_negative(b)) || (fin_is_positive(a) && fin_is_positive(b));
}

// The type is tested first, so an error value is never taken for a whole number.
bool fin_is_whole(obcd x) { return Cal_jdata_OBC(&x) == CNUM && Cal_cmpint_OBC(&x) == 0; }

bool fin_is_error(obcd x) { return Cal_jdata_OBC(&x) == CERR; }

obcd fin_error(int number) {
    obcd x;
    Cal_seterr_OBC(static_cast<uint16_t>(number), &x);
    return x;
}

// The operands arrive by value, so the in-place call changes only the local copy.
FinNum operator+(FinNum a, FinNum b) {
    Cal_add_OBCD(&a.v, &b.v);
    return a;
}
FinNum operator-(FinNum a, FinNum b) {
    Cal_sub_OBCD(&a.v, &b.v);
    return a;
}
FinNum operator*(FinNum a, FinNum b) {
    Cal_mul_OBCD(&a.v, &b.v);
    return a;
}
FinNum operator/(FinNum a, FinNum b) {
    Cal_div_OBCD(&a.v, &b.v);
    return a;
}
FinNum operator-(FinNum a) {
    Cal_minus_OBCD(&a.v);
    return a;
}
FinNum fin_abs(FinNum a) {
    Cal_abs_OBCD(&a.v);
    return a;
}
FinNum fin_int(FinNum a) {
    Cal_int_OBCD(&a.v);
    return a;
}
FinNum fin_frac(FinNum a) {
    Cal_frac_OBCD(&a.v);
    return a;
}
// Moves the decimal point by k places: -2 divides by 100.
FinNum fin_shift(FinNum x, int k) {
    Cal_shift_OBCD(&x.v, k);
    return x;
}
FinNum fin_pow1(FinNum x, FinNum e) {
    FinNum r;
    Xtasu1beki_N(&x.v, &e.v, &r.v);
    return r;
}
FinNum fin_log1(FinNum x) {
    Cal_financ_log10_OBCD(&x.v);
    return x;
}
FinNum fin_log10(FinNum x) {
    Cal_log10_OBCD(&x.v);
    return x;
}

// The mode in force before is kept and put back by the destructor, so nested scopes unwind
// correctly and an early return needs no extra step.
FinancialDecimalScope::FinancialDecimalScope() : saved_(alg_set_obcd_mode(1)) {}
FinancialDecimalScope::~FinancialDecimalScope() { alg_set_obcd_mode(saved_); }
