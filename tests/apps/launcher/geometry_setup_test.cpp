#include <gtest/gtest.h>

#include "system/GeometrySetupFlags.h"
#include "system/SetupFlags.h"

namespace geometry_setup_tests {

// Guards the decoding of the geometry settings packed into four set-up
// flags; the math objects take the length unit from it.
TEST(GeometrySetup, DecodesThePackedFlags) {
    const int saved[4] = {GetGSETUP_FLAG(38), GetGSETUP_FLAG(39), GetGSETUP_FLAG(53), GetGSETUP_FLAG(54)};
    SetGSETUP_FLAG(38, 0x80 | (2 << 5) | 17);
    SetGSETUP_FLAG(39, (3 << 2) | 2);
    SetGSETUP_FLAG(53, 255);
    SetGSETUP_FLAG(54, 0);
    EXPECT_EQ(GetGeometrySETUP_FLAG(0), 17);
    EXPECT_EQ(GetGeometrySETUP_FLAG(1), 0);
    EXPECT_EQ(GetGeometrySETUP_FLAG(2), 2);
    EXPECT_EQ(GetGeometrySETUP_FLAG(3), 2);
    EXPECT_EQ(GetGeometrySETUP_FLAG(4), 3);
    EXPECT_EQ(GetGeometrySETUP_FLAG(5), 2);
    EXPECT_EQ(GetGeometrySETUP_FLAG(6), -1);
    SetGSETUP_FLAG(53, 3);
    EXPECT_EQ(GetGeometrySETUP_FLAG(1), 4);
    for (const int grid : {1, 2, 7}) {
        SetGSETUP_FLAG(54, grid);
        EXPECT_EQ(GetGeometrySETUP_FLAG(5), grid == 1 ? 1 : 3) << grid;
    }
    SetGSETUP_FLAG(38, saved[0]);
    SetGSETUP_FLAG(39, saved[1]);
    SetGSETUP_FLAG(53, saved[2]);
    SetGSETUP_FLAG(54, saved[3]);
}

} // namespace geometry_setup_tests
