// The 3D view window's check before drawing: order of errors, rounding and
// the odd grids of parametric surfaces.
#include <gtest/gtest.h>

#include "apps/conics3d/ViewWindow3DCheck.h"
#include "apps/graph-app/ViewWindowDialog3D.h"
#include "apps/graph/GraphBcd.h"
#include "cas/support/NumericFixture.h"

namespace {

using namespace graphbcd;

// Each test starts from a window that CheckViewWin3D accepts, spoils or shifts a field or two, and
// looks at the error code returned and at the counts filled in. A result of 0 means the window may
// be drawn. The baseline is built afresh for each case, so one case's change never reaches the
// next. The rounded values come back in a separate ViewWindow3DCounts, while the window keeps what
// was entered.
class ViewWindow3DCheckTest : public castest::NumericTest {
protected:
    static _ViewWindow3D Window() {
        _ViewWindow3D w{};
        w.xmin = w.ymin = w.zmin = Num(-3);
        w.xmax = w.ymax = w.zmax = Num(3);
        w.xgrid = w.ygrid = Num(25);
        w.angle = Num(20);
        w.angle2 = Num(70);
        w.smin = w.tmin = Num(0);
        w.smax = w.tmax = Num(1);
        return w;
    }
};

TEST_F(ViewWindow3DCheckTest, ErrorsAndTheirOrder) {
    struct Case {
        const char* what;
        int row;
        const char* value;
        bool parametric;
        int error;
    };
    // The row picks the field that ViewWindow3DField hands out for writing. Grid limits apply to
    // the rounded number: 2.4 becomes 2 and passes, 1.2 becomes 1 and gives 84. The parametric
    // flag matters at the top end, where 101 is refused when entered for an ordinary surface but
    // accepted when 100 is raised to it.
    const Case cases[] = {
        {"theta -180 fails", 8, "-180", false, 48},
        {"theta 360 passes", 8, "360", false, 0},
        {"phi 360 passes", 9, "360", false, 0},
        {"phi 361 fails", 9, "361", false, 48},
        {"phi below 0 fails", 9, "-0.5", false, 48},
        {"xgrid 2.4 rounds to 2", 2, "2.4", false, 0},
        {"xgrid 1.2 rounds to 1", 2, "1.2", false, 84},
        {"xgrid 101 explicit", 2, "101", false, 84},
        {"xgrid 100 parametric raised to 101", 2, "100", true, 0},
        {"ygrid 102 parametric", 5, "102", true, 84},
        {"max not above min", 7, "-3", false, 81},
        {"smin above smax unchecked", 10, "5", false, 0},
    };
    for (const Case& c : cases) {
        _ViewWindow3D w = Window();
        ViewWindow3DField(w, c.row) = Text(c.value);
        ViewWindow3DCounts counts;
        EXPECT_EQ(CheckViewWin3D(w, c.parametric, counts), c.error) << c.what;
    }

    // A finite value with an exponent of 998 is out of range.
    {
        _ViewWindow3D w = Window();
        w.xmax = Exp10(Num(998));
        ASSERT_TRUE(IsNumber(w.xmax));
        ViewWindow3DCounts counts;
        EXPECT_EQ(CheckViewWin3D(w, false, counts), 84);
    }

    // An undefined field is reported before a range that is the wrong way round.
    _ViewWindow3D w = Window();
    w.xmin = Num(5);
    // Either change alone would be an error; getting 48 rather than 81 shows which one is looked
    // at first.
    w.angle2 = Undefined();
    ViewWindow3DCounts counts;
    EXPECT_EQ(CheckViewWin3D(w, false, counts), 48);
}

TEST_F(ViewWindow3DCheckTest, CountsAreRoundedAndRaisedOnlyInTheCopy) {
    _ViewWindow3D w = Window();
    w.xgrid = Num(24);
    w.ygrid = Num(25);
    // The angle's range is tested before rounding: -179.5 passes and is then rounded to -180, a
    // value that is refused when entered itself.
    w.angle = Text("-179.5");
    w.angle2 = Text("10.4");
    ViewWindow3DCounts counts;
    ASSERT_EQ(CheckViewWin3D(w, true, counts), 0);
    EXPECT_EQ(counts.xgrid, 25);
    EXPECT_EQ(counts.ygrid, 25);
    EXPECT_EQ(counts.theta, -180);
    EXPECT_EQ(counts.phi, 10);
    EXPECT_TRUE(Equal(w.xgrid, Num(24)));

    // The same counts object is used again, so 20 and 70 must replace the -180 and 10 left by the
    // call before.
    ASSERT_EQ(CheckViewWin3D(Window(), false, counts), 0);
    EXPECT_EQ(counts.xgrid, 25);
    EXPECT_EQ(counts.theta, 20);
    EXPECT_EQ(counts.phi, 70);
}

} // namespace
