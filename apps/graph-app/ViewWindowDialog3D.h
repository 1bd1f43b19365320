// The 3D graph's view window: x, y and z ranges, the two grids, the two
// view angles and the s and t ranges of parametric surfaces, kept as
// system reals of "system" like the 2D window.
#pragma once

#include "numbers/obcd.h"

struct _ViewWindow3D {
    obcd xmin, xmax, xgrid;
    obcd ymin, ymax, ygrid;
    obcd zmin, zmax;
    obcd angle;   // θ
    obcd angle2;  // the second view angle
    obcd smin, smax, tmin, tmax;
};
static_assert(sizeof(_ViewWindow3D) == 14 * sizeof(obcd));

inline obcd& ViewWindow3DField(_ViewWindow3D& w, int row) { return (&w.xmin)[row]; }

// The system-real name of row 0-13.
const char* ViewWindow3DRealName(int row);
// Reads the stored 3D window; a real that cannot be read takes its
// initial value. Answers 0.
int LoadVWin3D(_ViewWindow3D& w);
void StoreVWin3D(const _ViewWindow3D& w);
// The initial 3D window; the s and t ranges follow the angle unit.
void InitialViewWin3D(_ViewWindow3D& w);
