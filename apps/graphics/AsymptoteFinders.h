// Finders of the place between two samples of a curve where it has a
// vertical asymptote or an end of its domain, so that the drawing leaves a
// gap there instead of joining the two sides. AsymptoteFinder looks at
// y = f(t); GeometricAsymptoteFinder at a curve (x(t), y(t)) whose x is not
// the parameter. Both live on their user's stack for one question.
#pragma once

#include "core/SCReal.h"

class SCFunction;

class AsymptoteFinder {
public:
    AsymptoteFinder(SCFunction* function, SCReal tol) : f(function), tolerance(tol), minimumJump(plane10()) {}

    bool FindAsymptote(SCReal t[3], SCReal y[3], SCReal& tAsymptote);
    // The chords turn sharply (curvature at least minimumJump) and slope
    // opposite ways; sign tells which way the curve runs off.
    bool PossibleAsymptote(SCReal t[3], SCReal y[3], int& sign, SCReal& curvature);
    // Exactly one end of the samples has no value.
    bool DomainBoundary(SCReal t[3], SCReal y[3]);

    SCFunction* f;
    SCReal tolerance;
    SCReal minimumJump;

private:
    static SCReal plane10();
};

class GeometricAsymptoteFinder {
public:
    GeometricAsymptoteFinder(SCFunction* x, SCFunction* y, SCReal tol)
        : xf(x), yf(y), tolerance(tol), minimumJump(plane10()) {}

    bool FindAsymptote(SCReal t[3], SCReal x[3], SCReal y[3], SCReal& tAsymptote);
    // The second chord turns back by more than a right angle.
    bool PossibleAsymptote(SCReal t[3], SCReal x[3], SCReal y[3]);
    // Exactly one end sample has a point.
    bool DomainBoundary(SCReal t[3], SCReal x[3], SCReal y[3]);

    SCFunction* xf;
    SCFunction* yf;
    SCReal tolerance;
    SCReal minimumJump;

private:
    static SCReal plane10();
};
