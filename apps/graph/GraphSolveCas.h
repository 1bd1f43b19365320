// The G-Solve searches that ask the CAS: fMax and fMin over the whole x
// range (the CAS's own numeric extremum, then the candidate beyond the
// comparison point), and inflection points (the zeros of the simplified
// second derivative inside the window where it changes sign). Item texts
// are plain calculator text in x.
#pragma once

#include "apps/graph/GraphSolveSearch.h"
#include "core/QDString.h"

constexpr int GSOLVE_CODE_FMAX = 3205;
constexpr int GSOLVE_CODE_FMIN = 3206;
constexpr int GSOLVE_BREAK = 1;

// Calculator text of a value with 15 significant digits, for texts the CAS
// reads back.
QDString GraphSolveNumberText(const obcd& v);

// Evaluates calculator text with x and y kept as symbols and graph
// calculation on; 0 with the printed result, or the CAS error number.
int GraphSolveEvaluate(const QDString& text, QDString* printed);

// fMax (3205) or fMin (3206) of text on [grid.lo, grid.hi]: key 0 takes the
// first candidate the CAS gives, 609 the first not left of origin + half a
// step, 608 the last not right of origin - half a step. Answers 0 with
// result set and origin moved past it by half steps, or 21 when the CAS has
// no real x.
int GraphSolveFM(int code, short key, const GraphSolveGrid& grid, const QDString& text, obcd& origin, obcd& result);

// Candidates of the inflection search and where the browsing stands.
struct GraphInflectionState {
    int count = 0;
    int index = -1; // -1 before the first solution
};

// The next inflection point of text in the key's direction inside
// [grid.lo, grid.hi]; first is true for the first solution of a command.
// Answers 0 with x set (or unchanged when browsing runs off the ends), 21
// "Not Found", 27 "Can't Solve!" when the second derivative cannot be formed
// or solved symbolically, 1 for a break.
int GraphSolveInflection(short key, obcd& x, bool first, const GraphSolveGrid& grid, const QDString& text,
                         GraphInflectionState& state);
