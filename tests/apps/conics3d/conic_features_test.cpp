// The conic features from conicsForm's coefficients: the values the conics
// G-Solve shows for circles, ellipses, parabolas and hyperbolas, in the
// order the cursor keys step through them, and the turned frame.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "apps/conics3d/ConicFeatures.h"
#include "apps/conics3d/ConicFrame.h"
#include "apps/shared/CalculatorTextConversions.h"
#include "cas/support/NumericFixture.h"

namespace {

class ConicFeatures : public castest::NumericTest {
protected:
    // The frame of an equation as conicsForm classifies it; type set.
    ConicFrame Frame(const std::string& equation, int* type) {
        const std::string list = ConicEvaluate("conicsForm(" + equation + ",0)");
        EXPECT_FALSE(list.empty()) << equation;
        ConicFrame f;
        EXPECT_EQ(ConicFrameFromList(QDString(list.c_str()), f), 0) << list;
        *type = std::atoi(GetListData(QDString(list.c_str()), 6).Text());
        return f;
    }
    // Every result of a mode, as "(x,y)" or the number, in key order.
    std::vector<std::string> Results(const std::string& equation, int mode) {
        int type = 0;
        const ConicFrame f = Frame(equation, &type);
        std::vector<std::string> out;
        ConicFeature r = ConicFeatureOf(mode, type, f, 0);
        if (!r.found)
            return out;
        const int n = r.count > 1 ? r.count : 1;
        for (int i = 0; i < n; ++i) {
            r = ConicFeatureOf(mode, type, f, i);
            if (r.count == 0 && r.lines.empty())
                out.push_back(ConicEvaluate(r.x));
            else if (r.lines.empty())
                out.push_back("(" + ConicEvaluate(r.x) + "," + ConicEvaluate(r.y) + ")");
            else
                out.push_back(r.label);
        }
        return out;
    }
};

using V = std::vector<std::string>;

TEST_F(ConicFeatures, PointsAndNumbersByType) {
    const struct {
        const char* equation;
        int mode;
        V expected;
    } cases[] = {
        // A circle: radius and centre.
        {"x^2+y^2=1", ConicRadius, {"1"}},
        {"(x-1)^2+(y+2)^2=9", ConicCenter, {"(1,-2)"}},
        {"(x-1)^2+(y+2)^2=9", ConicRadius, {"3"}},
        // An ellipse: foci, then vertices right, top, left, bottom.
        {"x^2/25+y^2/16=1", ConicFocus, {"(3,0)", "(-3,0)"}},
        {"x^2/25+y^2/16=1", ConicVertex, {"(5,0)", "(0,4)", "(-5,0)", "(0,-4)"}},
        {"x^2/25+y^2/16=1", ConicEccentricity, {"3/5"}},
        // Taller than wide: foci on the y axis.
        {"x^2/16+y^2/25=1", ConicFocus, {"(0,3)", "(0,-3)"}},
        {"x^2/16+y^2/25=1", ConicEccentricity, {"3/5"}},
        // A parabola opening up and one opening right.
        {"y=x^2", ConicFocus, {"(0,1/4)"}},
        {"y=x^2", ConicVertex, {"(0,0)"}},
        {"y=x^2", ConicLatusRectum, {"1"}},
        {"y=x^2", ConicEccentricity, {"1"}},
        {"x=y^2+2y+3", ConicVertex, {"(2,-1)"}},
        {"x=y^2+2y+3", ConicFocus, {"(9/4,-1)"}},
        // Hyperbolas opening sideways and up and down.
        {"x^2/4-y^2/9=1", ConicVertex, {"(2,0)", "(-2,0)"}},
        // conicsForm gives A = 9, C = -4 here: 2AC < 0 puts the left focus first.
        {"x^2/4-y^2/9=1", ConicFocus, {"(-13^(1/2),0)", "(13^(1/2),0)"}},
        {"y^2/4-x^2/9=1", ConicVertex, {"(0,2)", "(0,-2)"}},
        {"x^2/4-y^2/9=1", ConicCenter, {"(0,0)"}},
        // Radius answers from A alone for any type.
        {"x^2/25+y^2/16=1", ConicRadius, {"5"}},
    };
    for (const auto& c : cases) EXPECT_EQ(Results(c.equation, c.mode), c.expected) << c.equation << " " << c.mode;
}

TEST_F(ConicFeatures, LinesAndTheirLabels) {
    const struct {
        const char* equation;
        int mode;
        const char* label;
        unsigned kind;
    } cases[] = {
        {"y=x^2", ConicDirectrix, "y=-1/4", kConicLineOfX},
        {"y=x^2", ConicSymmetry, "x=0", kConicLineOfY},
        {"x=y^2+2y+3", ConicDirectrix, "x=7/4", kConicLineOfY},
        {"x=y^2+2y+3", ConicSymmetry, "y=-1", kConicLineOfX},
    };
    for (const auto& c : cases) {
        int type = 0;
        const ConicFrame f = Frame(c.equation, &type);
        const ConicFeature r = ConicFeatureOf(c.mode, type, f, 0);
        ASSERT_TRUE(r.found) << c.equation;
        EXPECT_EQ(r.label, c.label) << c.equation;
        ASSERT_EQ(r.lines.size(), 1u);
        EXPECT_EQ(r.lines[0].kind, c.kind);
        EXPECT_EQ(r.count, 0);
    }
}

TEST_F(ConicFeatures, AsymptotesOfAnAxisParallelHyperbolaWithTheirBox) {
    int type = 0;
    const ConicFrame f = Frame("x^2/4-y^2/9=1", &type);
    ASSERT_EQ(type, 11);
    const ConicFeature r = ConicFeatureOf(ConicAsymptotes, type, f, 0);
    ASSERT_TRUE(r.found);
    EXPECT_EQ(r.label, "y=-3\xEE\x92x/2,y=3\xEE\x92x/2");
    ASSERT_EQ(r.lines.size(), 2u);
    ASSERT_EQ(r.box.size(), 4u);
    EXPECT_TRUE(r.boxWhole);
    // The box's corners are (±2, ±3), sides drawn in styles 8, 7, 8, 7.
    EXPECT_EQ(ConicEvaluate(r.box[0].x1) + "," + ConicEvaluate(r.box[0].y1), "2,3");
    EXPECT_EQ(ConicEvaluate(r.box[2].x1) + "," + ConicEvaluate(r.box[2].y1), "-2,-3");
    EXPECT_EQ(r.box[0].style, 8);
    EXPECT_EQ(r.box[1].style, 7);
}

TEST_F(ConicFeatures, EqualSemiAxesGiveOneFocusAtTheCentre) {
    // Written as a general second-degree equation, the circle is classed
    // an ellipse by the form it is asked in; the frame decides by a = b.
    ConicFrame f;
    ASSERT_EQ(ConicFrameFromList(QDString("{1,0,1,0,0,-4,9,x^2+y^2=4}"), f), 0);
    EXPECT_EQ(ConicOrientation(9, f), 2);
    const ConicFeature focus = ConicFeatureOf(ConicFocus, 9, f, 0);
    EXPECT_EQ(focus.count, 1);
    EXPECT_EQ(ConicEvaluate(focus.x) + "," + ConicEvaluate(focus.y), "0,0");
    EXPECT_EQ(ConicEvaluate(ConicFeatureOf(ConicEccentricity, 9, f, 0).x), "0");
}

TEST_F(ConicFeatures, TurnedConicsUseTheTurnedFrame) {
    int type = 0;
    // x y = 1 turned by a quarter turn's half is x'^2/2 - y'^2/2 = 1: A = C
    // gives the exact frame.
    ConicFrame f = Frame("x*y=1", &type);
    ASSERT_EQ(type, 13);
    EXPECT_TRUE(f.exact);
    EXPECT_EQ(ConicEvaluate(f.Ap), "1/2");
    EXPECT_EQ(ConicEvaluate(f.Cp), "-1/2");
    EXPECT_EQ(Results("x*y=1", ConicVertex), (V{"(1,1)", "(-1,-1)"}));
    EXPECT_EQ(Results("x*y=1", ConicEccentricity), (V{"2^(1/2)"}));
    // Its asymptotes are the axes: x = 0 is given as a line in y.
    const ConicFeature r = ConicFeatureOf(ConicAsymptotes, type, f, 0);
    ASSERT_TRUE(r.found);
    EXPECT_EQ(r.label, "y=0,x=0");
    EXPECT_EQ(r.lines[1].kind, kConicLineOfY);
    EXPECT_FALSE(r.boxWhole);
    // An oblique ellipse with A != C works on approximate values.
    f = Frame("x^2+x*y+2y^2=1", &type);
    ASSERT_EQ(type, 10);
    EXPECT_FALSE(f.exact);
    const ConicFeature c = ConicFeatureOf(ConicCenter, type, f, 0);
    EXPECT_EQ(ConicEvaluate("approx(" + c.x + ")"), "0");
    EXPECT_EQ(ConicFeatureOf(ConicVertex, type, f, 0).count, 4);
}

TEST_F(ConicFeatures, ModesATypeDoesNotOfferGiveNothing) {
    int type = 0;
    const ConicFrame circle = Frame("x^2+y^2=1", &type);
    for (int mode : std::initializer_list<int>{ConicFocus, ConicVertex, ConicDirectrix, ConicSymmetry, ConicLatusRectum, ConicAsymptotes,
                     ConicEccentricity, 3000})
        EXPECT_FALSE(ConicFeatureOf(mode, type, circle, 0).found) << mode;
}

// Guards the turned frame against hand-worked values: the parabola
// (x+2y)^2 = -x has its vertex at (-1/100, -9/200) and its focus at
// (-1/20, -1/40); (x-y)^2 = x+y opens along y = x with its directrix
// x + y = -1/4; the hyperbola 2x^2+xy-y^2 = 1 opens along its first axis.
TEST_F(ConicFeatures, ObliqueConicsAgreeWithHandWorkedValues) {
    const struct {
        const char* equation;
        int mode;
        const char* x;
        const char* y;
    } cases[] = {
        {"x^2+4x*y+4y^2+x=0", ConicVertex, "-0.01", "-0.045"},
        {"x^2+4x*y+4y^2+x=0", ConicFocus, "-0.05", "-0.025"},
        {"x^2-2x*y+y^2-x-y=0", ConicFocus, "0.125", "0.125"},
        {"x^2-2x*y+y^2-x-y=0", ConicVertex, "0", "0"},
    };
    for (const auto& c : cases) {
        int type = 0;
        const ConicFrame f = Frame(c.equation, &type);
        EXPECT_EQ(type, 6) << c.equation;
        const ConicFeature r = ConicFeatureOf(c.mode, type, f, 0);
        ASSERT_TRUE(r.found) << c.equation;
        const double x = std::atof(ConicApprox(r.x).c_str()), y = std::atof(ConicApprox(r.y).c_str());
        EXPECT_NEAR(x, std::atof(c.x), 1e-9) << c.equation << " " << c.mode;
        EXPECT_NEAR(y, std::atof(c.y), 1e-9) << c.equation << " " << c.mode;
    }
    int type = 0;
    ConicFrame f = Frame("x^2-2x*y+y^2-x-y=0", &type);
    EXPECT_EQ(ConicFeatureOf(ConicDirectrix, type, f, 0).label, "y=-x-1/4");
    EXPECT_EQ(ConicFeatureOf(ConicSymmetry, type, f, 0).label, "y=x");
    f = Frame("2x^2+x*y-y^2=1", &type);
    ASSERT_EQ(type, 13);
    // e^2 = 1 + A'/(-C'), A' and C' the roots of t^2 - t - 9/4.
    const double root = std::sqrt(10.0);
    EXPECT_NEAR(std::atof(ConicApprox(ConicFeatureOf(ConicEccentricity, type, f, 0).x).c_str()),
                std::sqrt(1 + (1 + root) / (root - 1)), 1e-9);
}

} // namespace
