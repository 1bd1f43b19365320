// Speed of the basic public operations on typical 15-digit operands in the
// default back end (number mode 1), and the same sum, product and quotient
// against the compiler's 16-digit decimal type (decimal64) in one run:
// BM_AgainstDecimal64_* time rounds over the same 1024 operand pairs on
// each side in turn and print the ratio kernel / decimal64 of the quickest
// round of each (goal: sum, difference and product at most 2, quotient at
// most 2.2; at first all four at most 3).
//
// Release build on the shared machine: product 3.1 and quotient 6.9 with
// the 23-digit loops behind the public operations; 2.3-2.6 and 2.6-3.0
// with the one-step product and quotient (the quotient stops at the digit
// the rounding reads); later the product 3.0 and quotient 2.9 (quiet), and
// the product 2.2 once its multiples of the multiplicand were no longer
// read back as wide loads of narrower stores. The 1024 pairs do not keep a
// processor from learning the branches of decimal64's division: with 16384
// pairs its quotient takes 30 ns instead of 20, the kernel's (branch-free)
// the same. The sum and difference in one step: 3.05 and 3.0 before, 2.3
// and 2.2 after. The quotient's remainders kept in packed digits instead of
// binary (each step takes back the borrows' sixes): 2.95 before, 4.6 after.
// Then the divisor's multiples stored one by one (a 16-byte read of two
// 8-byte stores held the first step until they had reached the cache) and
// found fewer additions deep, the step written out with the comparisons on
// its longest path first, the rounding's carry prepared during the last
// step and the exponent word found in decimal: 4.65 before, 3.1-3.2 after
// (a busy machine). About 11 cycles a step remain, against 7 in binary:
// the eighteen comparisons and selections of a digit keep the four integer
// units busy for five of them, and the decimal correction takes five more.
// One division does not overlap the next (each is some 850 instructions
// long), so what comes before its digit loop counts in full: the exponent
// word read with the guard bytes before it (a two-byte read of the
// caller's four-byte copy waited for the copy to reach the cache), both
// numbers checked at once, the exponent as one decimal sum, and the library
// bound to its own functions (with lld where the system's linker cannot):
// quiet machine, quotient 3.13 before, 3.00 after; sum 2.3 to 2.17,
// difference 2.2 to 2.08, product 2.2 to 2.16. The first step taking the
// multiples found last from registers instead of from their stores: the
// quotient 2.91-2.94. An -O2 build was slower (3.5 against 3.2 at -O3, a
// busy machine): it made the divisor's table a call and a loop over an
// array on the stack, so the first step read its multiples back from
// memory; written out and always inlined, about 63 ns a quotient at both
// levels (3.1 busy, where it was 70 ns at -O2).
// The public quotient then passed through no frame of its own (the table
// pointer read in place, the one-step way handing what it cannot settle
// to the frame's way itself), formed its exponent word as one decimal
// difference and had both roundings of its last digit ready before the
// last remainder: 844 instructions a quotient before, 818 after, and 0.965
// of the time against the earlier library in one process; 3.08-3.10
// before, 3.00 after (a busy machine, -O2 and -O3 alike). Its rare ways
// out laid out after the digits, so that the usual path takes no branch
// before them: quiet machine, one core, over 12-19 runs each in
// alternation, 3.00-3.01 before and 2.974-2.983 after, -O2 and -O3 alike.
// No gain (within 0.005 either way): the function aligned to 64 bytes,
// the first checks as one branch (3.00), the public entry's usual case
// laid out to fall through, the first step without its comparison for 0.
// Where the 60 ns go (load 4-6, 19 ns for decimal64, 3.1 at -O2 and -O3):
// a digit step is some 10 cycles on its own chain (a comparison and four
// levels of selection, then the difference and its decimal correction,
// five each); chained steps in a loop take 10-10.7 cycles, unchained ones
// about 7, and each step added past the fifteenth 3.25 ns. Quotients one
// after another take the same time whether each waits for the last or not.
// Tried, the same bytes over millions of operands, and left out: the last
// digit with its rounding as a count of the points (k - 1/2) d below the
// remainder (1.00-1.06 of the time before), and the rounding folded into
// the dividend, the digits of d / 2 brought down in place of zeros (no
// carry and no last remainder; 1.00-1.02): each saves the last step's
// correction and costs as much in work before it. Without any rounding a
// quotient would take 0.965 of its time, without the last step 0.92.
// Then the quotient and the product in binary: both mantissas converted
// (a few multiplications on the packed word), one division instruction
// (the product's over 10^14 or 10^15), the rounding read from the
// remainder and the result converted back by multiplications that stay
// inside their lanes: quotient 2.83-2.87 before, 1.06 after; product 2.13
// before, 1.21-1.23 after (one run, the earlier library beside the new).
// Then the sum and difference on 64-bit words instead of 24-digit
// accumulators (the larger mantissa's zeros below d15 leave only sixteen
// nibbles to add, the smaller one's shifted-out digits alone or as their
// complement below them, one two-word shift to the leading digit), the
// order, signs and carries selected rather than branched on, the exponent
// word as one decimal sum, and the public entry handing on what it cannot
// settle: sum 2.14 before, 1.27-1.28 after, difference 2.05 before,
// 1.23-1.24 after (same machine, a few minutes apart); by callgrind 352
// instructions a sum or difference before, 206 and 212 after, against
// decimal64's 188 and 196. The pairs repeat, so a processor learns the
// branches of either side: with 16384 pairs decimal64's sum takes 29 ns
// instead of 13, the kernel's (branch-free) 17 as with 1024 (an earlier,
// branchy form of these steps: 19 ns with 1024 pairs, 23 with 16384).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>

#if defined(__GNUC__) && !defined(__clang__) && __has_include(<decimal/decimal>)
#include <decimal/decimal>
#define QD_BENCH_DECIMAL64 1
#elif defined(__clang__) && defined(__x86_64__) && defined(__linux__)
#define QD_BENCH_DECIMAL64 2
#endif

#include "numbers/Cal.h"
#include "numbers/Primitives.h"

namespace {

// 15 digits (d1 first) and the exponent word.
obcd makeNumber(const char* digits, uint16_t word) {
    obcd x;
    std::memset(x.b, 0, sizeof x.b);
    for (int i = 0; i < 15 && digits[i]; ++i) {
        const int nibble = i + 1;
        const unsigned char d = static_cast<unsigned char>(digits[i] - '0');
        x.b[nibble / 2] |= (nibble & 1) ? d : static_cast<unsigned char>(d << 4);
    }
    obcd_setexpword(&x, word);
    return x;
}

const obcd kA = makeNumber("123456789012345", 0x1003);  // 1234.56789012345
const obcd kB = makeNumber("987654321098765", 0x5998);  // -0.0987654321098765
const obcd kC = makeNumber("234567890123456", 0x1007);  // 23456789.0123456

template <uint16_t (*Op)(obcd*, obcd*)>
void binaryOp(benchmark::State& state) {
    alg_set_obcd_mode(1);
    obcd b = kB;
    for (auto _ : state) {
        obcd a = kA;
        benchmark::DoNotOptimize(Op(&a, &b));
        benchmark::DoNotOptimize(a);
    }
}

void BM_Cal_add_OBC(benchmark::State& s) { binaryOp<Cal_add_OBC>(s); }
void BM_Cal_sub_OBC(benchmark::State& s) { binaryOp<Cal_sub_OBC>(s); }
void BM_Cal_mul_OBC(benchmark::State& s) { binaryOp<Cal_mul_OBC>(s); }
void BM_Cal_div_OBC(benchmark::State& s) { binaryOp<Cal_div_OBC>(s); }
void BM_Cal_relat(benchmark::State& s) { binaryOp<Cal_relat>(s); }

void BM_Cal_sqrt_OBC(benchmark::State& state) {
    alg_set_obcd_mode(1);
    for (auto _ : state) {
        obcd x = kC;
        benchmark::DoNotOptimize(Cal_sqrt_OBC(&x));
        benchmark::DoNotOptimize(x);
    }
}

#ifdef QD_BENCH_DECIMAL64

#if QD_BENCH_DECIMAL64 == 1
using Dec64 = std::decimal::decimal64;
Dec64 decimalOf(long long coefficient, long long divisor) { return Dec64(coefficient) / Dec64(divisor); }
Dec64 decimalAdd(Dec64 a, Dec64 b) { return a + b; }
Dec64 decimalSub(Dec64 a, Dec64 b) { return a - b; }
Dec64 decimalMul(Dec64 a, Dec64 b) { return a * b; }
Dec64 decimalDiv(Dec64 a, Dec64 b) { return a / b; }
#else
// clang has no decimal floating type, but links the same run-time routines
// that gcc's decimal64 calls; a decimal64 travels in the registers of a
// double, so a double carries its bits here (no floating operation touches
// it).
extern "C" double __bid_adddd3(double, double);
extern "C" double __bid_subdd3(double, double);
extern "C" double __bid_muldd3(double, double);
extern "C" double __bid_divdd3(double, double);
extern "C" double __bid_floatdidd(long long);
struct Dec64 {
    double bits;
};
Dec64 decimalOf(long long coefficient, long long divisor) {
    return {__bid_divdd3(__bid_floatdidd(coefficient), __bid_floatdidd(divisor))};
}
Dec64 decimalAdd(Dec64 a, Dec64 b) { return {__bid_adddd3(a.bits, b.bits)}; }
Dec64 decimalSub(Dec64 a, Dec64 b) { return {__bid_subdd3(a.bits, b.bits)}; }
Dec64 decimalMul(Dec64 a, Dec64 b) { return {__bid_muldd3(a.bits, b.bits)}; }
Dec64 decimalDiv(Dec64 a, Dec64 b) { return {__bid_divdd3(a.bits, b.bits)}; }
#endif

double nowNs() {
    return static_cast<double>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count());
}

// Operand pairs of 15 digits at assorted exponents (from a fixed linear
// congruential sequence), the same values on both sides: a repeated pair
// would let the processor learn every branch of one division.
constexpr int kPairs = 1024;
struct Operands {
    obcd a[kPairs], b[kPairs];
    Dec64 da[kPairs], db[kPairs];
};

const Operands& operands() {
    static const Operands ops = [] {
        Operands o;
        uint64_t seed = 0x2545F4914F6CDD1DULL;
        const auto next = [&seed] {
            seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
            return seed >> 33;
        };
        const auto make = [&](obcd* x, Dec64* d) {
            char digits[16];
            long long coefficient = 0;
            for (int i = 0; i < 15; ++i) {
                const int digit = i == 0 ? 1 + static_cast<int>(next() % 9) : static_cast<int>(next() % 10);
                digits[i] = static_cast<char>('0' + digit);
                coefficient = coefficient * 10 + digit;
            }
            digits[15] = 0;
            // value = coefficient / 10^k, exponent 14 - k, k in 0..18
            const int k = static_cast<int>(next() % 19);
            const bool negative = next() % 2;
            long long divisor = 1;
            for (int i = 0; i < k; ++i)
                divisor *= 10;
            const unsigned v = static_cast<unsigned>(14 - k + 1000);
            const uint16_t word = static_cast<uint16_t>(((v / 1000) << 12 | (v / 100 % 10) << 8 | (v / 10 % 10) << 4 | v % 10) +
                                                        (negative ? 0x5000 : 0));
            *x = makeNumber(digits, word);
            *d = decimalOf(negative ? -coefficient : coefficient, divisor);
        };
        for (int i = 0; i < kPairs; ++i) {
            make(&o.a[i], &o.da[i]);
            make(&o.b[i], &o.db[i]);
        }
        return o;
    }();
    return ops;
}

// Rounds of all the pairs, the kernel and decimal64 in turn; each side is
// taken at its quickest round, so that a moment the machine spends
// elsewhere counts for neither.
template <uint16_t (*Op)(obcd*, obcd*), Dec64 (*DecOp)(Dec64, Dec64)>
void againstDecimal64(benchmark::State& state, double goal) {
    alg_set_obcd_mode(1);
    const Operands& o = operands();
    obcd bs[kPairs];
    std::memcpy(bs, o.b, sizeof bs);
    double kernel = 1e300, decimal = 1e300;
    for (auto _ : state) {
        const double t0 = nowNs();
        for (int i = 0; i < kPairs; ++i) {
            obcd a = o.a[i];
            benchmark::DoNotOptimize(Op(&a, &bs[i]));
            benchmark::DoNotOptimize(a);
        }
        const double t1 = nowNs();
        for (int i = 0; i < kPairs; ++i) {
            Dec64 a = o.da[i];
            benchmark::DoNotOptimize(a);
            Dec64 r = DecOp(a, o.db[i]);
            benchmark::DoNotOptimize(r);
        }
        const double t2 = nowNs();
        kernel = std::min(kernel, (t1 - t0) / kPairs);
        decimal = std::min(decimal, (t2 - t1) / kPairs);
    }
    state.counters["kernel_ns"] = kernel;
    state.counters["decimal64_ns"] = decimal;
    state.counters["ratio"] = kernel / decimal;
    if (goal > 0) state.counters["within_goal"] = kernel / decimal <= goal ? 1 : 0;
}

void BM_AgainstDecimal64_add(benchmark::State& s) { againstDecimal64<Cal_add_OBC, decimalAdd>(s, 2); }
void BM_AgainstDecimal64_sub(benchmark::State& s) { againstDecimal64<Cal_sub_OBC, decimalSub>(s, 2); }
void BM_AgainstDecimal64_mul(benchmark::State& s) { againstDecimal64<Cal_mul_OBC, decimalMul>(s, 2); }
void BM_AgainstDecimal64_div(benchmark::State& s) { againstDecimal64<Cal_div_OBC, decimalDiv>(s, 2.2); }

BENCHMARK(BM_AgainstDecimal64_add)->Iterations(3000);
BENCHMARK(BM_AgainstDecimal64_sub)->Iterations(3000);
BENCHMARK(BM_AgainstDecimal64_mul)->Iterations(3000);
BENCHMARK(BM_AgainstDecimal64_div)->Iterations(3000);

#endif

} // namespace

BENCHMARK(BM_Cal_add_OBC);
BENCHMARK(BM_Cal_sub_OBC);
BENCHMARK(BM_Cal_mul_OBC);
BENCHMARK(BM_Cal_div_OBC);
BENCHMARK(BM_Cal_sqrt_OBC);
BENCHMARK(BM_Cal_relat);
