// Loops over pixels and bytes (drawing, picture conversion, compression
// matches) make the same few comparisons for every pixel or byte. Under the
// fuzzers' coverage hooks each comparison becomes a call, and drawing a
// screen costs more than reading the input that led to it; these loops say
// nothing a fuzzer could steer by. Code between QD_NO_COVERAGE_BEGIN and
// QD_NO_COVERAGE_END is left out of the coverage (the sanitizers still check
// it). Standard algorithms are instantiated outside the region, so its loops
// are written out.
#pragma once

#if defined(__clang__)
#define QD_NO_COVERAGE_BEGIN \
    _Pragma("clang attribute push (__attribute__((no_sanitize(\"coverage\"))), apply_to = function)")
#define QD_NO_COVERAGE_END _Pragma("clang attribute pop")
#else
#define QD_NO_COVERAGE_BEGIN
#define QD_NO_COVERAGE_END
#endif
