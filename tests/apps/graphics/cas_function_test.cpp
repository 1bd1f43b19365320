// CAS texts made into functions of one variable, evaluated and searched
// through the real kernel.
#include "NumericTestSupport.h"

#include <memory>

#include "apps/graphics/CASExpressionFunction.h"
#include "apps/graphics/NumericDerivatives.h"
#include "apps/graphics/RootAndMinFinders.h"
#include "cas/support/NumericFixture.h"
#include "system/GeometrySetupFlags.h"

using namespace planetest;

namespace {

// The base is named in full because planetest, opened above, has a NumericTest of its own.
class CasFunction : public castest::NumericTest {
protected:
    // The base is set up first and torn down last, so the settings saved here are put back while
    // its set-up still holds.
    void SetUp() override {
        castest::NumericTest::SetUp();
        m_wasRunning = IsQuandrelRunning();
        SetQuandrelRunning(1);
        m_savedGraphAngle = GetGeometrySETUP_FLAG(3);
    }
    void TearDown() override {
        SetGeometrySETUP_FLAG(3, m_savedGraphAngle);
        CalcBusyDispOFF();
        SetQuandrelRunning(m_wasRunning);
        castest::NumericTest::TearDown();
    }
    static std::unique_ptr<CASExpressionFunction> Make(const char* text, bool simplify = true) {
        return std::make_unique<CASExpressionFunction>(QDExpression(text, 0), QDExpression("x", 0), simplify, false);
    }

private:
    int m_wasRunning = 0;
    int m_savedGraphAngle = 0;
};

TEST_F(CasFunction, FindersAnswerThroughTheKernel) {
    auto f = Make("x^2-2");
    EXPECT_FALSE(f->invalid);
    EXPECT_TRUE(Near((*f)(R("3")), "7"));
    // The interval brackets the root, as f(0) = -2 and f(5) = 23 differ in sign. An answer of 2
    // means found, 1 not found.
    BisectionRootFinder finder(f.get(), R("1E-10"), R("1E-12"), SWInterval(R("0"), R("5")));
    SCReal root;
    EXPECT_EQ(finder.FindRoot(root), 2);
    EXPECT_TRUE(Near(root, "1.41421356237310", "1E-10"));

    auto bowl = Make("(x-2)^2+1");
    GoldenSectionMinFinder min(bowl.get(), R("1E-8"), SWInterval(R("0"), R("5")), -1);
    SCReal x, y;
    EXPECT_EQ(min.FindMin(x, y), 2);
    // y can be held to a tighter tolerance than x because the curve is flat at its minimum: an x
    // off by 1E-6 changes y by only 1E-12.
    EXPECT_TRUE(Near(x, "2", "1E-6") && Near(y, "1", "1E-10"));

    auto cube = Make("x^3");
    SCApproximateDerivative d(cube.get(), 1);
    EXPECT_TRUE(Near(d(R("2")), "12", "1E-6"));

    // The original is a temporary that dies at the end of this statement, so the clone has to work
    // without it.
    std::unique_ptr<SCFunction> copy(Make("1/x")->clone());
    EXPECT_FALSE((*copy)(R("0")).IsFinite());
    EXPECT_TRUE(Near((*copy)(R("4")), "0.25"));
}

TEST_F(CasFunction, AngleUnitOfTheGraphSetUp) {
    const int kernelMode = alg_get_angle_mode();
    SetGeometrySETUP_FLAG(3, 2); // degrees
    auto f = Make("sin(x)");
    EXPECT_TRUE(Near((*f)(R("30")), "0.5"));
    EXPECT_EQ(alg_get_angle_mode(), kernelMode);
    SetGeometrySETUP_FLAG(3, 1); // radians
    // The same f gives a new value after the flag changes, so the unit is read at evaluation, not
    // when f is made. The kernel's own angle mode must be unchanged after each call.
    EXPECT_TRUE(Near((*f)(R("30")), "-0.988031624092862", "1E-12"));
    EXPECT_EQ(alg_get_angle_mode(), kernelMode);
}

TEST_F(CasFunction, UnusableTreesAreUndefinedEverywhere) {
    alg_expr_node* integral = N(TAG_INTEGRAL, {castest::Sym("x"), castest::Sym("x")});
    // Without simplification the integral stays in the tree.
    CASExpressionFunction f(QDExpression(integral), QDExpression("x", 0), false, false);
    EXPECT_TRUE(f.invalid);
    EXPECT_TRUE(f(R("1")).IsNotANumber());
    CASExpressionFunction empty(QDExpression(), QDExpression("x", 0), false, false);
    EXPECT_TRUE(empty.invalid);
    EXPECT_TRUE(empty(R("1")).IsNotANumber());
    // The expression x is usable by itself; the final true alone makes the function undefined.
    CASExpressionFunction preset(QDExpression("x", 0), QDExpression("x", 0), false, true);
    EXPECT_TRUE(preset(R("1")).IsNotANumber());
    // Functions with no value anywhere: the finders end with "not found".
    BisectionRootFinder finder(&f, R("1E-10"), R("1E-12"), SWInterval(R("0"), R("5")));
    // The 9 is a marker: a search that fails must leave root untouched.
    SCReal root = R("9");
    EXPECT_EQ(finder.FindRoot(root), 1);
    EXPECT_EQ(S(root), "9");
}

} // namespace
