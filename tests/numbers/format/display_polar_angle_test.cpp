/*
 * Checks polar texts for values off the axes, in three angle units. Each value is formatted into a
 * local buffer and compared byte for byte, modulus first, then the angle.
 */
#include <gtest/gtest.h>

#include <string>

#include "numbers/format/DisplayFormat.h"
#include "support/BcdText.h"
#include "DisplayText.h"

namespace display_polar_angle_test {

using namespace bcdtest;
using namespace disptest;

// The polar form at angles off the axes, which go through the arc tangent.
TEST(DisplayPolar, GeneralAngles) {
    // The signs of both parts pick the quadrant: -3-4i gives 53.13 - 180 = -126.87 degrees, not
    // the 53.13 of 3+4i. In gradians, 135 degrees becomes 135 * 10 / 9 = 150.
    const struct { const char* re; const char* im; int unit; std::string text; } cases[] = {
        {"3", "4", 0, "5" + POLAR + "53.13010235" + UNIT},
        {"-3", "-4", 0, "5" + POLAR + "-126.8698976" + UNIT},
        {"1", "1", 0, "1.414213562" + POLAR + "45" + UNIT},
        {"-1", "1", 2, "1.414213562" + POLAR + "150" + UNIT},
        {"3", "4", 1, "5" + POLAR + "0.927295218" + UNIT},
        {"1", "-1", 1, "1.414213562" + POLAR + "-0.7853981634" + UNIT},
    };
    for (const auto& c : cases) {
        cbcd z{X(c.re), X(c.im)};
        char t[QD_CTEXT_SIZE];
        EXPECT_EQ(QD_Norm_ARG(&z, t, NORM1, c.unit), 1);
        EXPECT_EQ(std::string(t), c.text) << c.re << " " << c.im << " unit " << c.unit;
    }
    cbcd z{X("3"), X("4")};
    char t[QD_CTEXT_SIZE];
    QD_Fix_ARG(&z, t, 2, 0);
    EXPECT_EQ(std::string(t), "5.00" + POLAR + "53.13" + UNIT);
}

} // namespace display_polar_angle_test
