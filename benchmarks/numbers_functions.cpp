// Speed of the public elementary functions and of the complex product and
// quotient on typical 15-digit operands in the default back end (number
// mode 1).
#include <benchmark/benchmark.h>

#include <cstring>

#include "numbers/Cal.h"
#include "numbers/Primitives.h"

namespace {

// 15 digits (d1 first) and the exponent word.
obcd benchNumber(const char* digits, uint16_t word) {
    // Digit i goes to nibble i + 1: odd nibbles are the low half of a byte, even ones the high
    // half. "123..." gives b[0] = 0x01 and b[1] = 0x23, and the fifteenth digit lands in the low
    // half of b[7].
    obcd x;
    // The digits are ORed in, so the bytes must start at zero; this also leaves zeros after a
    // string shorter than 15 digits.
    std::memset(x.b, 0, sizeof x.b);
    for (int i = 0; i < 15 && digits[i]; ++i) {
        const int nibble = i + 1;
        const unsigned char d = static_cast<unsigned char>(digits[i] - '0');
        x.b[nibble / 2] |= (nibble & 1) ? d : static_cast<unsigned char>(d << 4);
    }
    obcd_setexpword(&x, word);
    return x;
}

// Shared by exp, log, log10 and sinh, so it has to stay positive for the logarithms.
const obcd kArg = benchNumber("123456789012345", 0x1000);   // 1.23456789012345
const obcd kAngle = benchNumber("374159265358979", 0x1001); // 37.4159265358979
const obcd kBase = benchNumber("271828182845905", 0x1000);  // 2.71828182845905
const obcd kPower = benchNumber("314159265358979", 0x1000); // 3.14159265358979
// In the word 0x5998, 0x5000 marks the negative sign and 998 is the exponent plus 1000, so the
// second number is -9.87654321098765E-2.
const cbcd kZ1{benchNumber("123456789012345", 0x1003), benchNumber("987654321098765", 0x5998)};
const cbcd kZ2{benchNumber("234567890123456", 0x1001), benchNumber("345678901234567", 0x1000)};

// The function is a template argument, so each instantiation calls a target fixed at compile time.
template <uint16_t (*Fn)(obcd*)>
void unaryFn(benchmark::State& state) {
    alg_set_obcd_mode(1);
    for (auto _ : state) {
        // Fn takes a pointer it may write through, so each pass starts from a fresh copy; the copy
        // is part of the measured time.
        obcd x = kArg;
        benchmark::DoNotOptimize(Fn(&x));
        benchmark::DoNotOptimize(x);
    }
}

template <uint16_t (*Fn)(obcd*, int)>
void angularFn(benchmark::State& state) {
    alg_set_obcd_mode(1);
    for (auto _ : state) {
        obcd x = kAngle;
        benchmark::DoNotOptimize(Fn(&x, 0));
        benchmark::DoNotOptimize(x);
    }
}

template <uint16_t (*Fn)(cbcd*, cbcd*)>
void complexFn(benchmark::State& state) {
    alg_set_obcd_mode(1);
    // Copied once because Fn wants a non-const pointer; passes are alike only while Fn leaves it
    // unchanged.
    cbcd z2 = kZ2;
    for (auto _ : state) {
        cbcd z = kZ1;
        benchmark::DoNotOptimize(Fn(&z, &z2));
        benchmark::DoNotOptimize(z);
    }
}

void BM_Cal_exp_OBC(benchmark::State& s) { unaryFn<Cal_exp_OBC>(s); }
void BM_Cal_log_OBC(benchmark::State& s) { unaryFn<Cal_log_OBC>(s); }
void BM_Cal_log10_OBC(benchmark::State& s) { unaryFn<Cal_log10_OBC>(s); }
void BM_Cal_sinh_OBC(benchmark::State& s) { unaryFn<Cal_sinh_OBC>(s); }
// Degrees: the reduction to the quarter turn runs as well.
void BM_Cal_sin_OBC(benchmark::State& s) { angularFn<Cal_sin_OBC>(s); }
void BM_Cal_cos_OBC(benchmark::State& s) { angularFn<Cal_cos_OBC>(s); }
void BM_Cal_tan_OBC(benchmark::State& s) { angularFn<Cal_tan_OBC>(s); }
void BM_Cal_atan_OBC(benchmark::State& s) { angularFn<Cal_atan_OBC>(s); }
void BM_Cal_mul_CMP(benchmark::State& s) { complexFn<Cal_mul_CMP>(s); }
void BM_Cal_div_CMP(benchmark::State& s) { complexFn<Cal_div_CMP>(s); }

void BM_Cal_pow_OBC(benchmark::State& state) {
    alg_set_obcd_mode(1);
    // The exponent is set up once outside the timed loop, while the base is renewed on each pass.
    obcd y = kPower;
    for (auto _ : state) {
        obcd x = kBase;
        benchmark::DoNotOptimize(Cal_pow_OBC(&x, &y));
        benchmark::DoNotOptimize(x);
    }
}

} // namespace

// No iteration count is given, so the library chooses how many passes to run.
BENCHMARK(BM_Cal_exp_OBC);
BENCHMARK(BM_Cal_log_OBC);
BENCHMARK(BM_Cal_log10_OBC);
BENCHMARK(BM_Cal_pow_OBC);
BENCHMARK(BM_Cal_sin_OBC);
BENCHMARK(BM_Cal_cos_OBC);
BENCHMARK(BM_Cal_tan_OBC);
BENCHMARK(BM_Cal_atan_OBC);
BENCHMARK(BM_Cal_sinh_OBC);
BENCHMARK(BM_Cal_mul_CMP);
BENCHMARK(BM_Cal_div_CMP);
