// Distributions at large parameters and far in their tails, where a method
// that is right for small ones stops short or cancels: λ and df from 1E+4
// to 1E+9, tail areas from 1E-8 to 1E-16, quantiles of such tails, and
// hypergeometric populations up to 1E+6. Every value is checked to 10
// significant digits (relative, also for the smallest tails) against
// large_parameter_references.py, which computes each one two independent
// ways with Python's decimal module at 60 digits. Binary floating point
// (number mode 0) passes its steps through 13-digit text and is held to 8.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>

#include "kernel/distributions/ContinuousEntries.h"
#include "kernel/distributions/DiscreteDistributions.h"
#include "kernel/distributions/DiscreteRanges.h"
#include "kernel/distributions/Hypergeometric.h"
#include "kernel/distributions/InverseContinuous.h"
#include "numbers/Primitives.h"
#include "ReferenceCase.h"
#include "support/BcdText.h"
#include "support/KernelFixture.h"

namespace large_parameter_test {

using bcdtest::T;
using bcdtest::X;

using Case = distref::RefCase;
using distref::A;
using distref::describe;
using distref::Eval;

template <size_t N>
void checkTable(const char* name, const Case (&cases)[N], const Eval& eval) {
    const long double tol = alg_get_obcd_mode() == 1 ? 5e-11L : 5e-9L;
    for (const Case& c : cases) {
        obcd got{};
        const uint16_t rc = eval(c, &got);
        ASSERT_EQ(rc, 0) << describe(name, c) << " gave " << T(got);
        const long double value = std::strtold(T(got).c_str(), nullptr);
        const long double want = std::strtold(c.want, nullptr);
        EXPECT_LE(std::fabs(value - want), tol * std::fabs(want))
            << describe(name, c) << " = " << T(got) << ", want " << c.want;
    }
}

class LargeParameters : public KernelTest {};

// poissonCDf(x, λ) = Q(x + 1, λ): the series of the incomplete gamma
// function stopped at 499 terms (λ = 1E+5 gave 0.5577 for 0.5008), and its
// prefactor lost digits to terms of size λ·ln λ.
const Case kPoissonCumulative[] = {
    {{"10000", "10000"}, "5.02659581219007625266E-1"},
    {{"100000", "100000"}, "5.00841043099340123870E-1"},
    {{"1000000", "1000000"}, "5.00265961486283652785E-1"},
    {{"1000000000", "1000000000"}, "5.00008410441738992533E-1"},
    {{"9440", "10000"}, "8.17565205665088592148E-9"},
    {{"9200", "10000"}, "2.66873739739716564920E-16"},
    {{"994400", "1000000"}, "1.04385615176682238124E-8"},
    {{"992000", "1000000"}, "5.73382974357413004851E-16"},
    {{"999820000", "1000000000"}, "6.26882384002509707709E-9"},
    {{"999750000", "1000000000"}, "1.32892915331064746597E-15"},
    {{"10150", "10000"}, "9.33568997927336595131E-1"},
    {{"1001000", "1000000"}, "8.41465670963428152122E-1"},
    // Some 1E-390, shown as 0 (it came out as a negative value and failed).
    {{"957740", "1000000"}, "0"},
};

// poissonCDf(lower, 1E+10, λ): the area of the upper tail, which 1 less the
// cumulative probability below it left with a few digits.
const Case kPoissonUpperTail[] = {
    {{"10570", "10000"}, "8.31493726230457818302E-9"},
    {{"10800", "10000"}, "1.46900442702982683192E-15"},
    {{"1005700", "1000000"}, "6.19521565705906694955E-9"},
    {{"1008000", "1000000"}, "6.79987123232694896120E-16"},
    {{"1000180000", "1000000000"}, "6.28099086735257748362E-9"},
    {{"1000250000", "1000000000"}, "1.33586363883136483534E-15"},
};

// poissonPDf(x, λ): -ln x! - λ + x·ln λ kept five of ten digits at 1E+9.
const Case kPoissonDensity[] = {
    {{"10000", "10000"}, "3.98938955896282564867E-3"},
    {{"1000000", "1000000"}, "3.98942247156244029705E-4"},
    {{"1000000000", "1000000000"}, "1.26156626090494950238E-5"},
    {{"1004000", "1000000"}, "1.34992782699036355679E-7"},
    {{"25", "30"}, "5.11153374289413215507E-2"},
};

// invPoissonCDf(alpha, λ) and invBinomialCDf(alpha, n, p): bisection on the
// cumulative values above, which must never fail on the way (λ = 1E+6 met
// a negative 1E-398 and answered error 53).
const Case kPoissonInverse[] = {
    {{"1E-10", "1000000"}, "993645"},
    {{"0.5", "1000000000"}, "1000000000"},
    {{"0.9999999999", "10000"}, "10643"},
};

const Case kBinomialInverse[] = {
    {{"1E-10", "1000", "0.5"}, "400"},
    {{"0.999", "10000", "0.3"}, "3142"},
};

TEST_P(LargeParameters, Poisson) {
    checkTable("poissonCDf", kPoissonCumulative,
               [](const Case& c, obcd* o) { return npxp(nullptr, A(c, 0), A(c, 1), o); });
    checkTable("poissonCDf upper tail", kPoissonUpperTail, [](const Case& c, obcd* o) {
        const obcd lower = A(c, 0);
        return npxp(&lower, X("1E+10"), A(c, 1), o);
    });
    checkTable("poissonPDf", kPoissonDensity, [](const Case& c, obcd* o) { return nppp(A(c, 0), A(c, 1), o); });
    checkTable("invPoissonCDf", kPoissonInverse, [](const Case& c, obcd* o) { return pxp(A(c, 0), A(c, 1), o); });
    checkTable("invBinomialCDf", kBinomialInverse,
               [](const Case& c, obcd* o) { return pxb(A(c, 0), A(c, 1), A(c, 2), o); });
}

// chiCDf(lower, upper, df); no upper is the tail beyond lower, to infinity.
const Case kChiCumulative[] = {
    {{"0", "10000", "10000"}, "5.01880634033817355348E-1"},
    {{"0", "100000", "100000"}, "5.00594708104793311390E-1"},
    {{"0", "1000000", "1000000"}, "5.00188063196605500484E-1"},
    {{"0", "1000000000", "1000000000"}, "5.00005947080387241982E-1"},
    {{"0", "8000", "10000"}, "1.55986218121896887201E-52"},
    {{"0", "7500", "10000"}, "3.36404536878788425142E-84"},
    {{"0", "992000", "1000000"}, "7.07604911362211265714E-9"},
    {{"0", "999750000", "1000000000"}, "1.13129507056388214700E-8"},
    {{"10500", "11000", "10000"}, "2.47947364371031293958E-4"},
    {{"11700", nullptr, "10000"}, "1.97932090781433829553E-30"},
    {{"12500", nullptr, "10000"}, "1.08073445076014460012E-60"},
    {{"1008000", nullptr, "1000000"}, "8.38916277248751847200E-9"},
    {{"1000300000", nullptr, "1000000000"}, "9.89608411572897774499E-12"},
    {{"35", nullptr, "1"}, "3.29705326899728660316E-9"},
    {{"60", nullptr, "1"}, "9.48573757107384838848E-15"},
    {{"45", nullptr, "5"}, "1.45087716965826583410E-8"},
    {{"80", nullptr, "5"}, "8.39182511483161008949E-16"},
};

TEST_P(LargeParameters, ChiSquare) {
    checkTable("chiCDf", kChiCumulative, [](const Case& c, obcd* o) {
        obcd upper{};
        if (c.args[1])
            upper = A(c, 1);
        else
            Cal_setinfp_OBC(&upper);
        return nxxp(A(c, 0), upper, A(c, 2), o);
    });
}

// The quantiles of far tails: each inverse searches on its cumulative
// function, so it is as right as that tail (invTCDf(1E-8, 1) was
// 31830993.6 for 31830988.62).
// invNormCDf(tail, area, 1, 0): the tail's area as 2·area - 1 kept four
// digits of the quantile at 1E-15 and none at 1E-30 (-∞); the first
// result (the upper one for the centre).
const Case kInverseNormal[] = {
    {{"-1", "1E-8"}, "-5.61200124417478873155E+0"},
    {{"-1", "1E-15"}, "-7.94134532617099678097E+0"},
    {{"1", "1E-15"}, "7.94134532617099678097E+0"},
    {{"-1", "1E-30"}, "-1.14640246884436157270E+1"},
    {{"-1", "1E-300"}, "-3.70470962993611992372E+1"},
    {{"-1", "0.975"}, "1.95996398454005423552E+0"},
    {{"-1", "0.3"}, "-5.24400512708040784038E-1"},
};

// Areas 1E-12 short of 1, whose tail is their complement: binary floating
// point holds 0.999999999999 only to 1E-16, a relative 1E-4 of that tail,
// so these are the decimal arithmetic's alone.
const Case kInverseNormalNearOne[] = {
    {{"1", "0.999999999999"}, "-7.03448382530113192981E+0"},
    {{"0", "0.999999999999"}, "7.13050684817132445797E+0"},
};

const Case kInverseChi[] = {
    {{"1E-8", "1"}, "3.28412533612367852619E+1"},
    {{"1E-15", "1"}, "6.44304635201236585445E+1"},
    {{"1E-8", "10"}, "5.76639616261996867554E+1"},
    {{"1E-15", "10"}, "9.36687916148283729520E+1"},
    {{"0.05", "3"}, "7.81472790325117995527E+0"},
    {{"0.5", "10000"}, "9.99933334123514482721E+3"},
    {{"1E-8", "10000"}, "1.08140929770788215800E+4"},
    {{"1E-15", "10000"}, "1.11647962348111968109E+4"},
};

const Case kInverseT[] = {
    {{"1E-8", "1"}, "3.18309886183790566818E+7"},
    {{"1E-10", "1"}, "3.18309886183790671527E+9"},
    {{"1E-15", "1"}, "3.18309886183790671538E+14"},
    {{"1E-8", "2"}, "7.07106770579945762408E+3"},
    {{"1E-15", "2"}, "2.23606797749978634231E+7"},
    {{"1E-8", "5"}, "6.24045061109672915555E+1"},
    {{"1E-15", "5"}, "1.56839119282287736577E+3"},
    {{"1E-8", "30"}, "7.55653465188540141063E+0"},
    {{"0.025", "10000"}, "1.96020123989062625784E+0"},
};

const Case kInverseF[] = {
    {{"1E-8", "1", "1"}, "4.05284734569351019109E+15"},
    {{"1E-8", "5", "10"}, "1.27780427510268089427E+2"},
    {{"1E-12", "5", "10"}, "8.19539571151337733487E+2"},
};

// tCDf(t, ∞, df), the tail itself.
const Case kTTail[] = {
    {{"31830988.62", "1"}, "9.99999999949076563799E-9"},
    {{"1000", "2"}, "4.99999250001249997813E-7"},
    {{"50", "5"}, "3.02387881330061261581E-8"},
    {{"9", "30"}, "2.50741595807393929400E-10"},
    {{"3", "1"}, "1.02416382349566725825E-1"},
};

TEST_P(LargeParameters, FarTailsAndTheirQuantiles) {
    checkTable("tCDf", kTTail, [](const Case& c, obcd* o) {
        obcd upper{};
        Cal_setinfp_OBC(&upper);
        return ntxp(A(c, 0), upper, A(c, 1), o, nullptr, nullptr);
    });
    const Eval normal = [](const Case& c, obcd* o) {
        return pxn(std::atoi(c.args[0]), A(c, 1), X("1"), X("0"), o, nullptr);
    };
    checkTable("invNormCDf", kInverseNormal, normal);
    if (alg_get_obcd_mode() == 1) checkTable("invNormCDf", kInverseNormalNearOne, normal);
    checkTable("invChiCDf", kInverseChi, [](const Case& c, obcd* o) { return pxx(A(c, 0), A(c, 1), o); });
    checkTable("invTCDf", kInverseT, [](const Case& c, obcd* o) { return pxt(A(c, 0), A(c, 1), o); });
    checkTable("invFCDf", kInverseF, [](const Case& c, obcd* o) { return pxf(A(c, 0), A(c, 1), A(c, 2), o); });
}

// hypergeoCDf(lower, upper, n, M, N): one probability per x, each a sum of
// logarithms as long as the sample, ran for minutes at N = 1E+5 and its
// rounded sum came out above 1.
const Case kHypergeometric[] = {
    {{"0", "5000", "10000", "10000", "100000"}, "1"},
    {{"0", "2000", "4000", "4000", "100000"}, "1"},
    {{"0", "1000", "10000", "10000", "100000"}, "5.08502808334560805986E-1"},
    {{"1030", "1000000", "10000", "10000", "100000"}, "1.50037848771143665420E-1"},
    {{"100", "140", "4000", "4000", "100000"}, "5.20229275761358926835E-2"},
    {{"0", "3", "10", "30", "50"}, "3.64818494785757928905E-2"},
    {{"0", "250000", "500000", "500000", "1000000"}, "5.00797883962389669159E-1"},
    {{"0", "249000", "500000", "500000", "1000000"}, "3.19393021425695368036E-5"},
    {{"251200", "500000", "500000", "500000", "1000000"}, "8.01253681526165990916E-7"},
};

// invHypergeo(alpha, n, M, N): the same walk from x = 0 upwards.
const Case kInverseHypergeometric[] = {
    {{"0.5", "10000", "10000", "100000"}, "1000"},
    {{"1E-10", "10000", "10000", "100000"}, "823"},
    {{"0.999999", "4000", "4000", "100000"}, "221"},
    {{"0.5", "500000", "500000", "1000000"}, "250000"},
    {{"1E-15", "500000", "500000", "1000000"}, "248015"},
};

TEST_P(LargeParameters, Hypergeometric) {
    checkTable("hypergeoCDf", kHypergeometric, [](const Case& c, obcd* o) {
        const obcd lower = A(c, 0);
        return nhgc(&lower, A(c, 1), A(c, 2), o, A(c, 3), A(c, 4));
    });
    checkTable("invHypergeo", kInverseHypergeometric,
               [](const Case& c, obcd* o) { return nxhg(A(c, 0), A(c, 1), A(c, 2), A(c, 3), o); });
}

KERNEL_TEST_MODES(LargeParameters);

} // namespace large_parameter_test
