#include <gtest/gtest.h>

#include "BcdOps.h"
#include "numbers/bcd/DigitLoops.h"
#include "numbers/bcd/TranscendentalTables.h"

using namespace bcdops;

namespace {

obcd2 tableValueAt(const bcd::Acc* table, int k, int exponent) {
    obcd2 w{};
    bcd::seikika(&w, table[k], exponent, false);
    return w;
}

// x - x^2/2 + x^3/3 - ... (ln(1 + x)), or with odd powers only
// x - x^3/3 + x^5/5 - ... (arctan x), until the terms no longer reach the
// 23 digits.
obcd2 alternatingPowerSeries(const obcd2& x, bool oddOnly) {
    obcd2 sum = x;
    obcd2 power = x;
    obcd2 step = x;
    if (oddOnly) {
        obcd2 xx = x;
        _mulcal(&step, &xx);
    }
    bool negative = false;
    for (int n = oddOnly ? 3 : 2; n < 80; n += oddOnly ? 2 : 1) {
        obcd2 s = step;
        _mulcal(&power, &s);
        negative = !negative;
        obcd2 term = power;
        obcd2 d = bcd::smallWorkingInt(n);
        _divcal(&term, &d);
        if (negative)
            _inv(term.b + CALDIG);
        const int termExp = bcd::wordExponent(obcd2_expword(&term));
        const int sumExp = bcd::wordExponent(obcd2_expword(&sum));
        if (termExp < sumExp - 24)
            break;
        _addcal(&sum, &term);
    }
    return sum;
}

// |a - b| below ten units of d23 for b in [1, 10): the series lose a few
// units, a wrong table digit shows more.
bool agreeToTheLastDigits(obcd2 a, const obcd2& b) {
    obcd2 bb = b;
    _subcal(&a, &bb);
    return bcd::jzero(&a) || bcd::wordExponent(obcd2_expword(&a)) < -21;
}

} // namespace

TEST(TranscendentalTables, LogarithmEntriesAgreeWithTheSeries) {
    // L(k) = 10^(k+1) log10(1 + 10^-k) = 10^(k+1) ln(1 + 10^-k) log10 e.
    for (int k = 1; k <= 23; ++k) {
        obcd2 x = W("1E-" + std::to_string(k));
        obcd2 v = alternatingPowerSeries(x, false);
        obcd2 f = bcd::loge;
        _mulcal(&v, &f);
        _shifts(&v, static_cast<int16_t>(k + 1));
        EXPECT_TRUE(agreeToTheLastDigits(tableValueAt(bcd::log00, k, 0), v)) << "L(" << k << ") series " << T(v);
    }
    EXPECT_EQ(T(tableValueAt(bcd::log00, 0, 0)), "3.0102999566398119521374");
}

TEST(TranscendentalTables, ArcTangentEntriesAgreeWithTheSeries) {
    // T(k) = 10^(k+1) arctan(10^-k) / (pi/2).
    obcd2 halfPi;
    Cal_setpi_OBC2(&halfPi);
    obcd2 two = bcd::smallWorkingInt(2);
    _divcal(&halfPi, &two);
    for (int k = 1; k <= 23; ++k) {
        obcd2 x = W("1E-" + std::to_string(k));
        obcd2 v = alternatingPowerSeries(x, true);
        obcd2 hp = halfPi;
        _divcal(&v, &hp);
        _shifts(&v, static_cast<int16_t>(k + 1));
        EXPECT_TRUE(agreeToTheLastDigits(tableValueAt(bcd::tan00, k, 0), v)) << "T(" << k << ") series " << T(v);
    }
    EXPECT_EQ(T(tableValueAt(bcd::tan00, 0, 0)), "5");
}

TEST(TranscendentalTables, WorkingConstants) {
    EXPECT_EQ(T(bcd::loge), "4.3429448190325182765113E-1");
    EXPECT_EQ(T(bcd::dtog), "1.1111111111111111111111");
    EXPECT_EQ(T(bcd::rtog15), "6.366197723675799729016E1");
    EXPECT_EQ(T(bcd::gtod), "9E-1");
    EXPECT_EQ(T(bcd::gtor15), "1.5707963267949E-2");
    EXPECT_EQ(T(bcd::dtor15), "1.74532925199433E-2");
}
