// The y-range conversion between the stored and the full-screen graph, and
// the evaluation of a function text at one value.
#include <gtest/gtest.h>

#include <string>

#include "../graph/GraphTestSupport.h"
#include "apps/graph/EvaluateXToOBCD.h"
#include "apps/graph/GraphBcd.h"
#include "apps/graph/YViewWindowWiden.h"
#include "apps/shared/CalculatorTextConversions.h"
#include "apps/table/AutoZoomY.h"
#include "cas/support/NumericFixture.h"
#include "numbers/CalArith.h"

using graphtest::BcdOf;
using graphtest::TextOf;

namespace {

_ViewWindow Window(const char* ymin, const char* ymax, const char* ydot) {
    _ViewWindow w{};
    w.xmin = BcdOf("-7.7");
    w.xmax = BcdOf("7.7");
    w.xdot = BcdOf("0.05");
    w.xscale = BcdOf("1");
    w.ymin = BcdOf(ymin);
    w.ymax = BcdOf(ymax);
    w.ydot = BcdOf(ydot);
    w.yscale = BcdOf("1");
    return w;
}

struct Range {
    std::string ymin, ymax, ydot;
};

Range Of(const _ViewWindow& w) { return {TextOf(w.ymin), TextOf(w.ymax), TextOf(w.ydot)}; }

// Expected values written plainly, in the form the values print in.
Range R(const char* ymin, const char* ymax, const char* ydot) {
    return {TextOf(BcdOf(ymin)), TextOf(BcdOf(ymax)), TextOf(BcdOf(ydot))};
}

bool operator==(const Range& a, const Range& b) { return a.ymin == b.ymin && a.ymax == b.ymax && a.ydot == b.ydot; }

std::ostream& operator<<(std::ostream& os, const Range& r) {
    return os << r.ymin << " .. " << r.ymax << " step " << r.ydot;
}

TEST(YViewWindowWiden, FullScreenAndBackKeepCentreAndStep) {
    // 184 steps of 0.05 stored; the full screen shows 400 steps of the same
    // size around the same centre, and converting back gives the stored form.
    _ViewWindow w = Window("-4.6", "4.6", "0.05");
    YViewWindowWiden(w, 0, 0, 1);
    EXPECT_EQ(Of(w), R("-10", "10", "0.05"));
    YViewWindowWiden(w, 0, 1, 1);
    EXPECT_EQ(Of(w), R("-4.6", "4.6", "0.05"));

    // An off-centre window keeps its centre (3) both ways.
    _ViewWindow o = Window("-1.6", "7.6", "0");
    YViewWindowWiden(o, 0, 0, 1);
    EXPECT_EQ(Of(o), R("-7", "13", "0.05"));
    YViewWindowWiden(o, 0, 1, 1);
    EXPECT_EQ(Of(o), R("-1.6", "7.6", "0.05"));
}

TEST(YViewWindowWiden, OnlyTheStoredFormIsClamped) {
    _ViewWindow w = Window("-9E997", "9E997", "0");
    YViewWindowWiden(w, 0, 0, 1);
    // Growing to full screen may pass the limit; nothing clamps it there.
    EXPECT_EQ(graphbcd::Exponent(w.ymax), 998);
    // Halving a window that already passes the limit clamps both ends.
    _ViewWindow big = Window("-1E997", "1E997", "1E997");
    YViewWindowWiden(big, 0, 1, 0);
    EXPECT_EQ(TextOf(big.ymin), TextOf(BcdOf("-9.99999999999992E996")));
    EXPECT_EQ(TextOf(big.ymax), TextOf(BcdOf("9.99999999999992E996")));
}

TEST(YViewWindowWiden, LogarithmicAxis) {
    // A bound that is not positive leaves the whole window as it was.
    for (const char* low : {"0", "-1"}) {
        _ViewWindow w = Window(low, "100", "7");
        YViewWindowWiden(w, 1, 0, 1);
        EXPECT_EQ(Of(w), R(low, "100", "7")) << low;
    }
    // Decades 0..4.6 stored become -2.7..7.3 on the full screen: the same
    // centre and the same height of a step in decades.
    _ViewWindow w = Window("1", "1E4.6", "1");
    w.ymax = graphbcd::Exp10(BcdOf("4.6"));
    YViewWindowWiden(w, 1, 0, 1);
    EXPECT_EQ(TextOf(graphbcd::Round(graphbcd::Log10(w.ymin))), "-2.7");
    EXPECT_EQ(TextOf(graphbcd::Round(graphbcd::Log10(w.ymax))), "7.3");
}

class Evaluate : public castest::NumericTest {};

TEST_F(Evaluate, FunctionTextsAtAValue) {
    struct Case {
        const char* text;
        const char* x;
        const char* value;
    };
    const Case cases[] = {
        {"x^2", "3", "9"},
        {"x^2-3x", "-1.5", "6.75"},
        {"1/x", "4", "0.25"},
        {"7", "123", "7"},
    };
    for (const Case& c : cases) {
        int status = -1;
        const obcd v = EvaluateXToOBCD(QDString(c.text), BcdOf(c.x), &status);
        EXPECT_EQ(status, 0) << c.text;
        EXPECT_EQ(TextOf(v), TextOf(BcdOf(c.value))) << c.text << " at " << c.x;
    }
    int status = -1;
    EXPECT_EQ(TextOf(EvaluateToOBCD(QDString("x+5"), &status)), "5");
    EXPECT_EQ(status, 0);
}

TEST_F(Evaluate, FailuresComeBackAsErrorValues) {
    // A text that cannot be read: the value carries the same error number
    // the status reports.
    for (const char* text : {"x+*)", "x+", "x)"}) {
        int status = 0;
        const obcd v = EvaluateToOBCD(QDString(text), &status);
        EXPECT_NE(status, 0) << text;
        EXPECT_TRUE(graphbcd::IsError(v)) << text;
        EXPECT_EQ(TextOf(v), TextOf(graphbcd::ErrorValue(static_cast<uint16_t>(status)))) << text;
    }
    // A point where the function has no value is a value, not a failure.
    int status = -1;
    EXPECT_EQ(TextOf(EvaluateToOBCD(QDString("1/x"), &status)), "undef");
    EXPECT_EQ(status, 0);
    // No status pointer is needed.
    EXPECT_TRUE(graphbcd::IsError(EvaluateXToOBCD(QDString("x+*)"), BcdOf("1"))));
}

} // namespace

namespace {

class Fit : public castest::NumericTest {
protected:
    static std::string Inter(const char* text) {
        int status = 0;
        const QDString s = ConvertToInterMediate(QDString(text), &status);
        EXPECT_EQ(status, 0) << text;
        return s.Text();
    }
};

TEST_F(Fit, RangeWithAnEighthMarginAndScale) {
    // x from 1 to 9 over the 308 steps: y = x spans 1..9, margin 1.
    _ViewWindow w = Window("-5", "5", "1");
    w.xmin = BcdOf("1");
    w.xdot = graphbcd::Div(BcdOf("8"), BcdOf("308"));
    ASSERT_EQ(AutoZoomY(Inter("x").c_str(), w), 0);
    EXPECT_EQ(TextOf(graphbcd::Round(w.ymin)), TextOf(BcdOf("0")));
    EXPECT_EQ(TextOf(graphbcd::Round(w.ymax)), TextOf(BcdOf("10")));
    // 10 / 184 is about 0.054: leading digit 5, so the scale is 1.
    EXPECT_EQ(TextOf(w.yscale), TextOf(BcdOf("1")));
}

TEST_F(Fit, ConstantAndUndefinedFunctions) {
    // A constant keeps the height and is centred.
    _ViewWindow c = Window("-4.6", "4.6", "0.05");
    ASSERT_EQ(AutoZoomY(Inter("3").c_str(), c), 0);
    EXPECT_EQ(TextOf(c.ymin), TextOf(BcdOf("-1.6")));
    EXPECT_EQ(TextOf(c.ymax), TextOf(BcdOf("7.6")));
    EXPECT_EQ(TextOf(c.yscale), TextOf(BcdOf("1")));
    // No real value anywhere: the range stays, ydot and yscale follow it.
    _ViewWindow u = Window("-1.84", "1.84", "7");
    ASSERT_EQ(AutoZoomY(Inter("1/(x-x)").c_str(), u), 0);
    EXPECT_EQ(TextOf(u.ymin), TextOf(BcdOf("-1.84")));
    EXPECT_EQ(TextOf(u.ymax), TextOf(BcdOf("1.84")));
    EXPECT_EQ(TextOf(u.ydot), TextOf(BcdOf("0.02")));
    EXPECT_EQ(TextOf(u.yscale), TextOf(BcdOf("0.1")));
}

TEST(Yotoi, RowsAndSides) {
    const _ViewWindow w = Window("-4.6", "4.6", "0.05");
    int row = -1;
    EXPECT_EQ(Yotoi(row, BcdOf("0"), w, 0), 0u);
    EXPECT_EQ(row, 92);
    EXPECT_EQ(Yotoi(row, BcdOf("-4.6"), w, 0), 0u);
    EXPECT_EQ(row, 184);
    EXPECT_EQ(Yotoi(row, BcdOf("-4.65"), w, 0), kYotoiBelow);
    EXPECT_EQ(Yotoi(row, BcdOf("4.65"), w, 0), kYotoiAbove);
    // Full screen: the same range measured from the lower bottom row.
    EXPECT_EQ(Yotoi(row, BcdOf("0"), w, 1), 0u);
    EXPECT_EQ(row, 308);
    EXPECT_EQ(Yotoi(row, BcdOf("1E60"), w, 0), kYotoiAbove);
    EXPECT_EQ(Yotoi(row, BcdOf("-1E60"), w, 0), kYotoiBelow);
    EXPECT_EQ(Yotoi(row, graphbcd::ErrorValue(3), w, 0), kYotoiNotANumber);
}

} // namespace
