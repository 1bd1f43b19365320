// The root searches of G-Solve: a walk over the pixel grid of the view
// window that brackets a sign change (or a near-zero value) of the target
// function and refines it by a damped Newton iteration. Root, Intersection
// and x-Cal differ only in the target function the caller builds (f, f1 - f2,
// f - the typed value), so the searches take it as two callbacks and never
// see the items themselves. Repeated calls step through the solutions: each
// answers the next solution strictly beyond the previous one and leaves the
// origin on the grid point next to it.
#pragma once

#include <cstdint>
#include <functional>

#include "numbers/obcd.h"

// Answers of the searches besides evaluation errors (returned as they are).
constexpr int GSOLVE_FOUND = 0;
constexpr int GSOLVE_NONE = 21;        // no solution in the direction and range
constexpr int GSOLVE_NO_CONVERGE = 27; // Newton did not settle inside a bracket

// Direction keys.
constexpr short GSOLVE_KEY_LEFT = 608;
constexpr short GSOLVE_KEY_RIGHT = 609;

struct GraphSolveTarget {
    // g at x: 0 with the value (an undefined point is a value that is not a
    // finite number), or the evaluation's error number.
    std::function<int(const obcd& x, obcd* g)> value;
    // dg/dx at x, the same way.
    std::function<int(const obcd& x, obcd* d)> slope;
    // dg/dx at x from the formula's derivative, for the sign near a flat
    // extremum: true with a finite number. Empty where there is none.
    std::function<bool(const obcd& x, obcd* d)> exactSlope;
};

struct GraphSolveGrid {
    obcd lo;   // the walk's lower end (xmin, or tθmin for polar items)
    obcd hi;   // its upper end
    obcd step; // one grid step (xdot, or tθstep which may be negative)
    obcd band; // same-sign pairs with a value inside (-band, band) are refined too
    // Intersections refuse an origin already beyond the end of the range.
    bool refuseOriginBeyondEnd = false;
};

// True when |(a - b) / a| < 1E-6: a and b are the same solution. False when
// a is 0 or not a number (the division fails).
bool SoutaiGosa(const obcd& a, const obcd& b);

// 0 with x := 0 when g(0) is exactly 0, -1 when g(0) is a finite non-zero
// number, 21 when it is not finite; evaluation errors as they come.
int GraphSolve0(const GraphSolveTarget& g, obcd& x);

// out := x rounded to 6 significant digits, answering 0 when g is exactly 0
// there and 21 when g is not finite there; then the same with 11 digits;
// finally out := x and -1.
int GraphSolve6_11(const GraphSolveTarget& g, const obcd& x, obcd& out);

// Newton iteration from x inside [lo, hi]; x is the solution on exit.
int GraphNutonSolveSub(const GraphSolveGrid& grid, const obcd& lo, const obcd& hi, obcd& x,
                       const GraphSolveTarget& g);

// Refines the grid interval between xa and the next grid point in the key's
// direction, from three starts; a solution is taken only beyond result.
int GraphNutonSolve(short key, const GraphSolveGrid& grid, const obcd& xa, obcd& result,
                    const GraphSolveTarget& g);

// The next solution beyond result (an error value when there is none yet)
// in the key's direction, walking from origin.
int GraphSolveX(short key, const GraphSolveGrid& grid, obcd& origin, obcd& result,
                const GraphSolveTarget& g);
