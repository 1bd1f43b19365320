#include "system/GeometrySetupFlags.h"

#include "system/NumberFormatIndex.h"
#include "system/SetupFlags.h"

namespace {

int withBits(int flag, int mask, int shift, int value) { return (flag & ~(mask << shift)) | ((value & mask) << shift); }

// Stored 0 follows the system's angle unit; 1 radians, 2 degrees, 3 grads.
int angleOf(int stored) {
    switch (stored & 3) {
    case 1:
        return 1;
    case 2:
        return 0;
    case 3:
        return 2;
    default:
        return GetGSETUP_FLAG(GSETUP_ANGLE);
    }
}

} // namespace

int GetGeometrySETUP_FLAG(unsigned which) {
    switch (which) {
    case 0:
        return GetGSETUP_FLAG(GSETUP_GEOMETRY1) & 0x1F;
    case 1:
        return (GetGSETUP_FLAG(GSETUP_GEOMETRY_LENGTH_UNIT) + 1) & 0xFF;
    case 2:
        return (GetGSETUP_FLAG(GSETUP_GEOMETRY1) >> 5) & 0x03;
    case 3:
        return GetGSETUP_FLAG(GSETUP_GEOMETRY2) & 0x03;
    case 4:
        return (GetGSETUP_FLAG(GSETUP_GEOMETRY2) >> 2) & 0x03;
    case 5: {
        const int grid = GetGSETUP_FLAG(GSETUP_GEOMETRY_GRID);
        return grid == 1 ? 1 : grid == 0 ? 2 : 3;
    }
    default:
        return -1;
    }
}

int SetGeometrySETUP_FLAG(unsigned which, int value) {
    const int f38 = GetGSETUP_FLAG(GSETUP_GEOMETRY1);
    const int f39 = GetGSETUP_FLAG(GSETUP_GEOMETRY2);
    switch (which) {
    case 0:
        return SetGSETUP_FLAG(GSETUP_GEOMETRY1, withBits(f38, 0x1F, 0, value));
    case 1:
        return SetGSETUP_FLAG(GSETUP_GEOMETRY_LENGTH_UNIT, value - 1);
    case 2:
        return SetGSETUP_FLAG(GSETUP_GEOMETRY1, withBits(f38, 3, 5, value));
    case 3:
        return SetGSETUP_FLAG(GSETUP_GEOMETRY2, withBits(f39, 3, 0, value));
    case 4:
        return SetGSETUP_FLAG(GSETUP_GEOMETRY2, withBits(f39, 3, 2, value));
    case 5: {
        const int result = SetGSETUP_FLAG(GSETUP_GEOMETRY_GRID, value == 2 ? 0 : value == 1 ? 1 : 2);
        SetGSETUP_FLAG(GSETUP_GEOMETRY1, withBits(GetGSETUP_FLAG(GSETUP_GEOMETRY1), 1, 7, value == 1 ? 1 : 0));
        return result;
    }
    default:
        return 0;
    }
}

int GetGeometryAngleFormat() { return angleOf(GetGSETUP_FLAG(GSETUP_GEOMETRY1) >> 5); }

int GetGeometryGraphFormat() { return angleOf(GetGSETUP_FLAG(GSETUP_GEOMETRY2)); }

int GetGeometryNumberFormat(int* format, int* digits) {
    *format = 1;
    *digits = 2;
    const int index = GetGSETUP_FLAG(GSETUP_GEOMETRY1) & 0x1F;
    if (index != 0)
        return NumberFormatFromIndex(index, format, digits);
    *format = GetGSETUP_FLAG(GSETUP_NUMBER_FORMAT);
    *digits = GetGSETUP_FLAG(GSETUP_NUMBER_DIGITS);
    return 0;
}

int GetGeometryAxesSetting() {
    const int axes = (GetGSETUP_FLAG(GSETUP_GEOMETRY2) >> 2) & 3;
    return axes == 1 || axes == 2 ? axes : 0;
}

int SetGeometryAxesSetting(int value) {
    return SetGeometrySETUP_FLAG(4, value == 1 || value == 2 ? value : 3);
}

bool GetGeometryGridSetting() { return GetGSETUP_FLAG(GSETUP_GEOMETRY_GRID) == 1; }
