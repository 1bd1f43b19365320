/*
 * Checks the arithmetic that zooms a view window and refits its y range when the graph height
 * changes. Inputs are parsed from text and results compared as text, so each expected digit
 * counts. The height tests first fix the virtual screen height through ScreenHeight, because the
 * number of graph rows, and with it the new range, follows from that height.
 */
#include <gtest/gtest.h>

#include <string>

#include "apps/graph-app/ViewWindowZoom.h"
#include "support/BcdText.h"
#include "toolkit/kit/KitGlobals.h"

namespace {

std::string T(const obcd& v) { return bcdtest::T(v); }

// The virtual screen height for the test, restored to the upright 528.
struct ScreenHeight {
    // The destructor puts 528 back rather than the height found here, so a nested object would
    // lose the outer one's height.
    explicit ScreenHeight(int y) { KitSetVirtualSize(320, y); }
    ~ScreenHeight() { KitSetVirtualSize(320, 528); }
};

} // namespace

TEST(ZoomedViwWin, WidensAboutTheCentreLinearlyOrInDecades) {
    struct Case {
        const char* min;
        const char* max;
        double a, b;
        int log;
        const char* outMin;
        const char* outMax;
    };
    // In the first case the centre is 0 and the half width 10 * 3/2 = 15. In the second the
    // exponents 0 and 2 have centre 1 and half width 1, doubled to 2, which gives -1 and 3. A
    // divisor b of zero leaves the range alone.
    const Case cases[] = {
        {"-10", "10", 3, 2, 0, "-1.5E1", "1.5E1"},
        {"1", "100", 2, 1, 1, "1E-1", "1E3"},
        {"2", "6", 1, 1, 0, "2", "6"},
        {"1", "100", 5, 5, 1, "1", "1E2"},
        // The factor keeps 13 digits: 0.333333333333.
        {"0", "1", 1, 3, 0, "3.3333333333335E-1", "6.6666666666665E-1"},
        {"-1", "1", 1, 0, 0, "-1", "1"},
        {"1", "10", 0, 0, 1, "1", "1E1"},
    };
    for (const Case& c : cases) {
        obcd min = bcdtest::X(c.min), max = bcdtest::X(c.max);
        ZoomedViwWin(&min, &max, c.a, c.b, c.log);
        EXPECT_EQ(T(min), c.outMin) << c.min << " " << c.max << " " << c.a << "/" << c.b;
        EXPECT_EQ(T(max), c.outMax) << c.min << " " << c.max << " " << c.a << "/" << c.b;
    }
}

TEST(YViewWindowWidenUnderscore, GraphHeightsFollowTheScreenHeight) {
    struct Case {
        int y, full, half;
    };
    for (const Case& c : {Case{528, 400, 184}, Case{529, 400, 185}, Case{320, 192, 80}}) {
        ScreenHeight s(c.y);
        EXPECT_EQ(FittingFullHeight(), c.full) << c.y;
        EXPECT_EQ(FittingHalfHeight(), c.half) << c.y;
    }
}

TEST(YViewWindowWidenUnderscore, KeepsCentreAndStep) {
    ScreenHeight s(528);
    _ViewWindow vw{};
    vw.ymin = bcdtest::X("-1");
    vw.ymax = bcdtest::X("1");
    vw.ydot = bcdtest::X("0.01");
    // 400 rows at the kept step of 0.01 span 4, so the range becomes 2 on either side of the
    // centre 0.
    YViewWindowWiden_(vw, 0, 0, 0);
    EXPECT_EQ(T(vw.ymin), "-2");
    EXPECT_EQ(T(vw.ymax), "2");
    EXPECT_EQ(T(vw.ydot), "1E-2");
    // Back to the half height, the step derived from the range.
    YViewWindowWiden_(vw, 0, 1, 1);
    // 4 * 184/400 = 1.84, half of it on either side of 0.
    EXPECT_EQ(T(vw.ymin), "-9.2E-1");
    EXPECT_EQ(T(vw.ymax), "9.2E-1");
}

TEST(YViewWindowWidenUnderscore, LogarithmicAxis) {
    ScreenHeight s(528);
    _ViewWindow vw{};
    vw.ymin = bcdtest::X("0");
    vw.ymax = bcdtest::X("100");
    vw.ydot = bcdtest::X("7");
    YViewWindowWiden_(vw, 1, 0, 1);
    EXPECT_EQ(T(vw.ymin), "0") << "a bound that is not positive leaves it alone";
    EXPECT_EQ(T(vw.ymax), "1E2");
    EXPECT_EQ(T(vw.ydot), "7");
    vw.ymin = bcdtest::X("1E-1");
    vw.ymax = bcdtest::X("1E1");
    YViewWindowWiden_(vw, 1, 1, 1);
    // Two decades over 400 rows become 0.92 decade over 184: 10^-0.46 to 10^0.46.
    EXPECT_EQ(T(vw.ymin), "3.46736850452532E-1");
    EXPECT_EQ(T(vw.ymax), "2.88403150312661");
}

TEST(YViewWindowWidenUnderscore, OnlyTheHalfHeightConversionClamps) {
    ScreenHeight s(528);
    _ViewWindow vw{};
    vw.ymin = bcdtest::X("-9E997");
    vw.ymax = bcdtest::X("9E997");
    _ViewWindow full = vw;
    YViewWindowWiden_(full, 0, 0, 1);
    EXPECT_NE(T(full.ymax), "9.99999999999992E996") << "no clamp towards the full height";
    // A step so large that the half-height range passes the BCD range.
    vw.ydot = bcdtest::X("1E997");
    // 184 rows of 1E997 give a half range of 9.2E998, beyond the limit that replaces it.
    YViewWindowWiden_(vw, 0, 1, 0);
    EXPECT_EQ(T(vw.ymin), "-9.99999999999992E996");
    EXPECT_EQ(T(vw.ymax), "9.99999999999992E996");
}
