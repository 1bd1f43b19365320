// Speed of the basic public operations on typical 15-digit operands in the
// default back end (number mode 1).
#include <benchmark/benchmark.h>

#include <cstring>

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

} // namespace

BENCHMARK(BM_Cal_add_OBC);
BENCHMARK(BM_Cal_sub_OBC);
BENCHMARK(BM_Cal_mul_OBC);
BENCHMARK(BM_Cal_div_OBC);
BENCHMARK(BM_Cal_sqrt_OBC);
BENCHMARK(BM_Cal_relat);
