#include "cas/linalg/ModularRowUpdate.h"

#include <algorithm>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define QD_ROW_UPDATE_AVX2 1
#endif

void mod_row_update_portable(const ModRowStep& step) {
    const uint32_t p = step.p;
    for (int j = 0; j < step.count; ++j) {
        uint32_t* __restrict row = step.rows[j];
        const uint32_t* __restrict pivot = step.pivot;
        const uint32_t w = step.w[j], shoup = step.shoup[j];
        for (int l = step.from; l < step.to; ++l) {
            const uint32_t b = pivot[l];
            const uint32_t q = static_cast<uint32_t>((static_cast<uint64_t>(shoup) * b) >> 32);
            uint32_t r = w * b - q * p;  // modulo 2^32: in [0, 2p)
            r = std::min(r, r - p);       // the wrapped difference is the larger below p
            const uint32_t s = row[l] + r;
            row[l] = std::min(s, s - p);
        }
    }
}

#ifdef QD_ROW_UPDATE_AVX2
namespace {

// Eight entries a step. The high words of shoup * b come from two 32 x 32
// products of the even and the odd lanes, put back together by one blend;
// the compiler's own vectors of the portable loop take 64-bit products in
// pieces and spend twice the instructions.
__attribute__((target("avx2"))) void mod_row_update_avx2(const ModRowStep& step) {
    // Locals, since a store into a row could alias the step's fields.
    const uint32_t* const pivot = step.pivot;
    const int from = step.from, to = step.to;
    const __m256i vp = _mm256_set1_epi32(static_cast<int>(step.p));
    for (int j = 0; j < step.count; ++j) {
        uint32_t* row = step.rows[j];
        const __m256i vw = _mm256_set1_epi32(static_cast<int>(step.w[j]));
        const __m256i vs = _mm256_set1_epi32(static_cast<int>(step.shoup[j]));
        for (int l = from; l < to; l += 8) {
            const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pivot + l));
            const __m256i even = _mm256_srli_epi64(_mm256_mul_epu32(b, vs), 32);
            const __m256i odd = _mm256_mul_epu32(_mm256_srli_epi64(b, 32), vs);
            const __m256i q = _mm256_blend_epi32(even, odd, 0xAA);
            __m256i r = _mm256_sub_epi32(_mm256_mullo_epi32(b, vw), _mm256_mullo_epi32(q, vp));
            r = _mm256_min_epu32(r, _mm256_sub_epi32(r, vp));
            __m256i s = _mm256_add_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + l)), r);
            s = _mm256_min_epu32(s, _mm256_sub_epi32(s, vp));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(row + l), s);
        }
    }
}

}  // namespace
#endif

ModRowUpdate mod_row_update() {
#ifdef QD_ROW_UPDATE_AVX2
    static const ModRowUpdate chosen = __builtin_cpu_supports("avx2") ? mod_row_update_avx2 : mod_row_update_portable;
    return chosen;
#else
    return mod_row_update_portable;
#endif
}
