#include "NumericTestSupport.h"

#include <memory>

#include "apps/graphics/Interpolants.h"

using namespace planetest;

namespace {

std::vector<SCReal> Reals(std::initializer_list<const char*> texts) {
    std::vector<SCReal> out;
    for (const char* t : texts) out.push_back(R(t));
    return out;
}

TEST(FunctionOfOneVariable, ApproximateRangeSamplesFortyOneTimes) {
    Fn identity([](const SCReal& x) { return x; });
    const SWInterval r = identity.ApproximateRange(SWInterval(R("-2"), R("3")), R("0"));
    EXPECT_EQ(S(r.lo) + " " + S(r.hi), "-2 3");
    EXPECT_EQ(identity.calls, 41);
    Fn nowhere([](const SCReal&) { return R("undef"); });
    const SWInterval none = nowhere.ApproximateRange(SWInterval(R("-2"), R("3")), R("0"));
    EXPECT_EQ(S(none.lo) + " " + S(none.hi), "0 0");
    // Steps that cannot advance sample once.
    Fn square([](const SCReal& x) { return Sq(x); });
    for (const char* step : {"-1", "undef"}) {
        square.calls = 0;
        const SWInterval once = square.ApproximateRange(SWInterval(R("3"), R("5")), R(step));
        EXPECT_EQ(S(once.lo) + " " + S(once.hi), "9 9") << step;
        EXPECT_EQ(square.calls, 1);
    }
    EXPECT_EQ(S(square.ApproximateRange(SWInterval(R("-inf"), R("5")), R("0")).hi), "0");
    EXPECT_EQ(S(identity(R("4"), R("9"))), "4");
}

TEST(Interpolation, PiecewiseLinear) {
    const auto x = Reals({"0", "1", "3"}), y = Reals({"0", "10", "30"});
    SCLinearInterpolation f(x.data(), y.data(), 3);
    const struct {
        const char *t, *value;
    } cases[] = {{"2", "20"}, {"-1", "-10"}, {"4", "40"}, {"1", "10"}, {"0.5", "5"}};
    for (const auto& c : cases) EXPECT_TRUE(Near(f(R(c.t)), c.value)) << c.t;
    std::unique_ptr<SCFunction> copy(f.clone());
    EXPECT_TRUE(Near((*copy)(R("2")), "20"));
    SCLinearInterpolation one(x.data(), y.data(), 1);
    EXPECT_EQ(S(one(R("7"))), "0");
    EXPECT_EQ(S(LinInterp(R("0"), R("0"), R("2"), R("4"), R("1"))), "2");
}

TEST(Interpolation, PolynomialWithErrorEstimate) {
    const auto x = Reals({"1", "2", "3"}), y = Reals({"1", "4", "9"});
    SCLagrange p(x.data(), y.data(), 3);
    EXPECT_TRUE(Near(p(R("0")), "0"));
    EXPECT_TRUE(Near(p.dy, "2"));
    EXPECT_TRUE(Near(p(R("2.5")), "6.25"));
    EXPECT_TRUE(Near(p.dy, "0.75"));
    EXPECT_EQ(p.closest_index(R("2.5")), 1);
    const auto x3 = Reals({"0", "1", "2"});
    EXPECT_EQ(SCLagrange(x3.data(), y.data(), 3).closest_index(R("0.5")), 0);
    SCLagrange single(x.data(), y.data(), 1);
    EXPECT_EQ(S(single(R("100"))), "1");
    SCLagrange throughZero(x3.data(), y.data(), 3);
    EXPECT_TRUE(Near(throughZero(R("3")), "16"));
}

TEST(Interpolation, RationalBulirschStoer) {
    const auto x = Reals({"0", "0.5", "1", "1.5", "2"});
    std::vector<SCReal> y;
    for (const SCReal& v : x) y.push_back(R("1") / (R("1") + v * v));
    SCRationalInterpolant r(x.data(), y.data(), 5);
    EXPECT_TRUE(Near(r(R("0.75")), "0.64", "1E-9"));
    EXPECT_TRUE(Near(r(R("0")), "1", "1E-9"));
    EXPECT_FALSE(r(R("1")).IsFinite());
    std::unique_ptr<SCFunction> copy(r.clone());
    EXPECT_TRUE(Near((*copy)(R("0.75")), "0.64", "1E-9"));
}

} // namespace
