// What every calculation of the financial engine shares: the arithmetic on
// obcd values (thin wrappers over the number kernel that work in place on
// their first operand), the solving context of the compound-interest style
// calculations, the Newton step, the range checks and the break test.
//
// Failures travel in band: a result becomes an error value carrying the
// calculator's error number (1 Break, 9 Invalid Dimension, 16 Domain,
// 27 Can't Solve!, 28 Invalid Range Value, 43 Wrong Argument Type); the
// engine's own code 15 stands for 27.
#pragma once

#include <cstdint>

#include "numbers/obcd.h"

namespace fin {

// Settings as the set-up flags hold them.
constexpr int kPaymentEnd = 0, kPaymentBegin = 1;
constexpr int kDays365 = 0, kDays360 = 1;
constexpr int kAnnual = 0, kSemiAnnual = 1;
constexpr int kIntervalDate = 0, kIntervalTerm = 1;
constexpr int kProfitAmount = 0, kProfitRatio = 1;
constexpr int kQuantity = 0, kSales = 1;
// How a fractional number of periods treats its odd period.
constexpr int kOddCompound = 0, kOddSimple = 1, kOddOff = 2;

// Error numbers the engine writes.
constexpr int kErrBreak = 1;
constexpr int kErrDimension = 9;
constexpr int kErrDomain = 16;
constexpr int kErrCantSolve = 27;
constexpr int kErrRange = 28;
constexpr int kErrWrongType = 43;
// The engine's failure code; as an error value it is 27.
constexpr int kFail = 15;

// Forms of the compound-interest equation.
constexpr int kFormZero = 0;
constexpr int kFormDiscount = 0x10;
constexpr int kFormCompound = 0x50;
constexpr int kFormCompoundBit = 0x40;

} // namespace fin

// The solving context of compound interest, amortisation and cash flows, on
// the caller's stack.
struct FinaSolveContext {
    obcd exponent; // C/Y ÷ P/Y while the rate is formed; the next iterate while solving
    obcd n;
    obcd rate;     // periodic rate as a fraction; the current iterate while solving
    obcd pv, pmt, fv;
    obcd f;        // the equation at the current rate
    obcd fDash;    // its derivative there
    obcd bestAbsF; // the smallest |f| seen
    obcd bestRate; // where it was seen
    int selector = 0;
    int firstPayment = 0, lastPayment = 0, currentPayment = 0;
    int form = 0;
    int iterations = 0;
};

// Arithmetic layer: each changes its first operand and answers the kernel's
// error number.
uint16_t Cal_copy_OBCD(obcd* dst, const obcd* src);
uint16_t Cal_add_OBCD(obcd* a, obcd* b);
uint16_t Cal_sub_OBCD(obcd* a, obcd* b);
uint16_t Cal_mul_OBCD(obcd* a, obcd* b);
uint16_t Cal_div_OBCD(obcd* a, obcd* b);
uint16_t Cal_minus_OBCD(obcd* x);
uint16_t Cal_abs_OBCD(obcd* x);
uint16_t Cal_int_OBCD(obcd* x);
uint16_t Cal_frac_OBCD(obcd* x);
uint16_t Cal_shift_OBCD(obcd* x, int k);
uint16_t Cal_setn_OBCD(obcd* x, int k);
uint16_t Cal_pow_OBCD(obcd* x, obcd* y);
// a := 1/a, then b := b^a.
uint16_t Cal_powrt_OBCD(obcd* a, obcd* b);
uint16_t Cal_log10_OBCD(obcd* x);
uint16_t Cal_exp10_OBCD(obcd* x);
// log10(1 + x) and 10^x - 1, which keep the digits of a small x.
uint16_t Cal_financ_log10_OBCD(obcd* x);
uint16_t Cal_financ_exp10_OBCD(obcd* x);
uint16_t Cal_fxmarume_OBCD(obcd* x);
uint16_t Cal_jdata_OBCD(obcd* x);
uint16_t Cal_werror_OBCD(obcd* x);
// 1 equal, 2 less, 4 greater; a pair that cannot be ordered counts as 4.
int Cal_comp_OBCD(obcd* a, obcd* b);
// 1 zero, 2 negative, 4 positive, 240 not a number.
int Cal_comp0_OBCD(obcd* x);
// x := the error value of an engine code (1 Break, 15 Can't Solve!).
uint16_t Cal_seterr_OBCD(obcd* x, int code);

// Shared helpers.
void FinaInitSub(FinaSolveContext* c, obcd n, obcd rate, obcd pv, obcd pmt, obcd fv, obcd perYear, obcd compounds);
// One Newton step: 0 converged (result = 100 × rate), 1 go on, 15 failed
// (result = error 27, rate = the best iterate seen).
int newton(FinaSolveContext* c, obcd* result);
// result := (1 + x)^e through logarithms, snapped by Cal_round_OBC.
uint16_t Xtasu1beki_N(obcd* x, obcd* e, obcd* result);
// 0 when a equals b, -1 when a < b, 1 otherwise.
int CompOBCDgg(obcd* a, obcd* b);
// 15 unless -32768 <= v <= 32767.
int int_size_chk(obcd v);
// 15 when v is no 16-bit number or its whole part lies outside low..high;
// else 0 with the whole part in out.
int size_chk(obcd v, int low, int high, int* out);
int OBCD2int(obcd v);
int32_t OBCD2longint(obcd v);
obcd int2OBCD(int v);
obcd longint2OBCD(int32_t v);
void set_n_minsu100(obcd* x);
// 360 for the 360-day basis, else 365.
void set_n360_365(obcd* x, int basis);

// The break test every loop of the engine polls: 1 ends the calculation
// with error 1. The calculator has no break key here, so it answers 0
// unless a test puts its own test in.
int ACBREAKCHK();
using FinancialBreakTest = int (*)();
// Replaces the break test (null restores the one answering 0); answers the
// one it replaced.
FinancialBreakTest SetFinancialBreakTest(FinancialBreakTest test);

// Sign tests used by every family.
bool fin_is_zero(obcd x);
bool fin_is_negative(obcd x);
bool fin_is_positive(obcd x);
// Both negative or both positive (zero has neither sign).
bool fin_same_sign(obcd a, obcd b);
bool fin_is_whole(obcd x);
bool fin_is_error(obcd x);
obcd fin_error(int number);

// An obcd in a formula: each operator goes through the wrappers above, so
// an error value travels on through the rest of the formula.
struct FinNum {
    obcd v;
    FinNum() : v(int2OBCD(0)) {}
    FinNum(const obcd& x) : v(x) {}
    FinNum(int k) : v(int2OBCD(k)) {}
};
FinNum operator+(FinNum a, FinNum b);
FinNum operator-(FinNum a, FinNum b);
FinNum operator*(FinNum a, FinNum b);
FinNum operator/(FinNum a, FinNum b);
FinNum operator-(FinNum a);
FinNum fin_abs(FinNum a);
FinNum fin_int(FinNum a);
FinNum fin_frac(FinNum a);
// x × 10^k.
FinNum fin_shift(FinNum x, int k);
// (1 + x)^e.
FinNum fin_pow1(FinNum x, FinNum e);
// log10(1 + x).
FinNum fin_log1(FinNum x);
FinNum fin_log10(FinNum x);

// Switches the kernel to the built-in BCD routines while it lives.
class FinancialDecimalScope {
public:
    FinancialDecimalScope();
    ~FinancialDecimalScope();
    FinancialDecimalScope(const FinancialDecimalScope&) = delete;
    FinancialDecimalScope& operator=(const FinancialDecimalScope&) = delete;

private:
    int saved_;
};
