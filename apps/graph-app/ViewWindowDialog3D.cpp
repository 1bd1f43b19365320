/*
 * Moves the fourteen values of a 3D view window between the struct and named system reals. The
 * name table, the table of initial texts and the struct members share one row order, so a change
 * to one has to be made in all three. Loading lays initial values down first and reads the stored
 * ones over them; storing also records the current angle unit, which tells how the s and t ranges
 * are to be read.
 */
#include "apps/graph-app/ViewWindowDialog3D.h"

#include "cas/kernel/Modes.h"
#include "numbers/CalIntegerConversions.h"
#include "numbers/format/DisplayFormat.h"
#include "system/SetupFlags.h"
#include "system/SystemReals.h"

namespace {

const char kVw3DNames[14][3] = {
    {'\xE4', '\x10', 0}, {'\xE4', '\x11', 0}, {'\xE4', '\x12', 0}, {'\xE4', '\x13', 0}, {'\xE4', '\x14', 0},
    {'\xE4', '\x15', 0}, {'\xE4', '\x16', 0}, {'\xE4', '\x17', 0}, {'\xE4', '\x18', 0}, {'\xE4', '\x19', 0},
    {'\xE4', '\xD7', 0}, {'\xE4', '\xD8', 0}, {'\xE4', '\xD9', 0}, {'\xE4', '\xDA', 0},
};

// Rows 0-9, then smin, smax, tmin, tmax in radians, degrees and grads.
const char* const p3DInitial[22] = {
    "-3", "3", "25", "-3", "3", "25", "-3", "3", "20", "70",
    "-3.14159265358979", "3.14159265358979", "-3.14159265358979", "3.14159265358979",
    "-180", "180", "-180", "180",
    "-200", "200", "-200", "200",
};

constexpr int kVw3DAngleFlag = 2;

// Rows 0-9 have one initial value, rows 10-13 one per angle unit in blocks of four. Row 11 gives
// index 11 by default, 15 ("180") for flag value 0 and 19 ("200") for 2.
int Vw3DInitialIndex(int row) {
    if (row < 10)
        return row;
    switch (GetGSETUP_FLAG(kVw3DAngleFlag)) {
    case 0: return row + 4;
    case 2: return row + 8;
    default: return row;
    }
}

} // namespace

const char* ViewWindow3DRealName(int row) { return row >= 0 && row < 14 ? kVw3DNames[row] : ""; }

void InitialViewWin3D(_ViewWindow3D& w) {
    for (int row = 0; row < 14; ++row)
        QD_codech_OBC(p3DInitial[Vw3DInitialIndex(row)], &ViewWindow3DField(w, row));
}

int LoadVWin3D(_ViewWindow3D& w) {
    // s and t ranges stored under another angle unit are rescaled first.
    alg_update_system_angles_from_mode();
    // The read results below are ignored, so the initial values must already be in place.
    InitialViewWin3D(w);
    for (int row = 0; row < 14; ++row)
        ReadSystemRealData(kVw3DNames[row], &ViewWindow3DField(w, row));
    return 0;
}

void StoreVWin3D(const _ViewWindow3D& w) {
    // The unit the s and t ranges are stored in.
    const char unitName[3] = {'\xE4', '\xDB', 0};
    obcd unit{};
    Cal_longto_OBC(GetGSETUP_FLAG(kVw3DAngleFlag), &unit);
    if (WriteSystemRealData(unitName, &unit) != 0)
        CreateSystemReal(unitName, &unit);
    for (int row = 0; row < 14; ++row) {
        // ViewWindow3DField takes only a non-const window, so the members are indexed directly
        // here.
        const obcd& v = (&w.xmin)[row];
        if (WriteSystemRealData(kVw3DNames[row], &v) != 0)
            CreateSystemReal(kVw3DNames[row], &v);
    }
}
