/*
 * Unpacks one geometry setting, chosen by a selector from 0 to 5, out of the set-up flags; any
 * other selector gives -1.
 */
#include "apps/launcher/GeometrySetupFlags.h"

#include "apps/system/SetupFlags.h"

int GetGeometrySETUP_FLAG(unsigned which) {
    switch (which) {
    case 0:
        return GetGSETUP_FLAG(GSETUP_GEOMETRY1) & 0x1F;
    case 1:
        // A stored 0 comes back as 1, and 0xFF wraps to 0.
        return (GetGSETUP_FLAG(GSETUP_GEOMETRY_LENGTH_UNIT) + 1) & 0xFF;
    case 2:
        return (GetGSETUP_FLAG(GSETUP_GEOMETRY1) >> 5) & 0x03;
    case 3:
        return GetGSETUP_FLAG(GSETUP_GEOMETRY2) & 0x03;
    case 4:
        return (GetGSETUP_FLAG(GSETUP_GEOMETRY2) >> 2) & 0x03;
    case 5: {
        // Stored 1 stays 1, 0 becomes 2, anything else 3.
        const int grid = GetGSETUP_FLAG(GSETUP_GEOMETRY_GRID);
        return grid == 1 ? 1 : grid == 0 ? 2 : 3;
    }
    default:
        return -1;
    }
}
