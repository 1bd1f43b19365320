// The features of a conic for the conics G-Solve: focus, vertex, directrix,
// axis of symmetry, latus rectum length, centre, radius, asymptotes and
// eccentricity, from its coefficients and its conic type code. Results are
// CAS texts, exact where the coefficients are; the solve evaluates, shows
// and draws them.
#pragma once

#include <string>
#include <vector>

#include "apps/conics3d/ConicFrame.h"

// The conic G-Solve commands, which are also the solve modes.
enum ConicSolveMode : int {
    ConicYIntercept = 3063,
    ConicYCal = 3066,
    ConicXCal = 3067,
    ConicXIntercept = 3077,
    ConicEccentricity = 3078,
    ConicAsymptotes = 3079,
    ConicRadius = 3080,
    ConicCenter = 3081,
    ConicLatusRectum = 3082,
    ConicSymmetry = 3083,
    ConicDirectrix = 3084,
    ConicVertex = 3085,
    ConicFocus = 3086,
};

// Graph kinds of the lines a feature draws.
constexpr unsigned kConicLineOfX = 0x108;
constexpr unsigned kConicLineOfY = 0x208;

struct ConicFeatureLine {
    std::string text;  // "y=..." or "x=..."
    unsigned kind = kConicLineOfX;
};

// One side of the asymptote box: its ends and the line style it is drawn in.
struct ConicBoxSide {
    std::string x1, y1, x2, y2;
    int style = 0;
};

struct ConicFeature {
    bool found = false;      // the mode gives something for this type
    std::string x, y;        // the point, or the number in x; unevaluated
    int count = -1;          // the result count the mode sets, -1 none
    std::vector<ConicFeatureLine> lines;
    std::string label;       // the label of line results
    // The asymptote box; whole: drawn only when every corner is on screen
    // (the axis-parallel hyperbolas), else side by side.
    std::vector<ConicBoxSide> box;
    bool boxWhole = false;
};

// The feature of mode for a conic of type: result index picks one of
// several points (0 for the first).
ConicFeature ConicFeatureOf(int mode, int type, const ConicFrame& f, int index);

// Whether a conic of the type is an ellipse or hyperbola whose longer axis
// (or opening) runs along x in its own frame: 1 horizontal, 0 vertical, 2
// centre only (a circle among ellipses).
int ConicOrientation(int type, const ConicFrame& f);
