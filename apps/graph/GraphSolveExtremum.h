// The maximum and minimum scans of G-Solve (Max, Min): a walk over half
// grid steps of the view window that stops where the value stops rising
// (falling), a bisection of that bracket, and an acceptance test that snaps
// to 0 or to 6 or 11 digits where the slope vanishes exactly. Repeated calls
// step through the extrema in either direction, like the root searches.
#pragma once

#include "apps/graph/GraphSolveSearch.h"

constexpr int GSOLVE_CODE_MAX = 3061;
constexpr int GSOLVE_CODE_MIN = 3062;

// The next maximum (code 3061) or minimum (3062) of g beyond result (an
// error value when there is none yet) in the key's direction, walking from
// origin by half steps of grid.step. g.value gives the item's value and
// g.slope its dy/dx. Answers 0 (result and origin moved), 21 at the end of
// the range (origin on the last half step inside), or an evaluation error.
int GraphSolveM(int code, short key, const GraphSolveGrid& grid, obcd& origin, obcd& result,
                const GraphSolveTarget& g);
