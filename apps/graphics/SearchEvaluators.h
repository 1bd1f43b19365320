// The evaluators that give the bracketing searches their meaning: a root,
// the boundary of a function's domain (of one function or of a pair), a
// pole with a jump or from one side, an optimum, and a sign change of a
// function that touches zero. Each width tolerance must be a positive
// number; any other ends the search with 1 at once.
#pragma once

#include "apps/graphics/BracketingSearch.h"

class RootEvaluator : public BisectionEvaluator {
public:
    // The width test reports a root only where one can be: ends of unlike
    // sign, or a midpoint value below 1e-10.
    int Evaluate(BisectionSearcher* s, int& side) override;
    SCReal widthTolerance;
    SCReal valueTolerance;
};

// Keeps the boundary between points with and without a value inside.
class DomainBoundaryEvaluator : public BisectionEvaluator {
public:
    int Evaluate(BisectionSearcher* s, int& side) override;
    SCReal widthTolerance;
};

// The same for the common domain of two functions.
class GeometricDomainBoundaryEvaluator : public BisectionEvaluator {
public:
    int Evaluate(BisectionSearcher* s, int& side) override;
    SCReal widthTolerance;
};

// A pole across which f jumps in the direction s (+1 or -1).
class TwoSidedAsymptoteEvaluator : public BisectionEvaluator {
public:
    int Evaluate(BisectionSearcher* s, int& side) override;
    SCReal previousJump;
    SCReal widthTolerance;
    SCReal direction;
};

// A pole that s·f runs up to from one side.
class OneSidedAsymptoteEvaluator : public GoldenSectionEvaluator {
public:
    int Evaluate(GoldenSectionSearcher* s, int& side) override;
    SCReal previousCurvature;
    SCReal widthTolerance;
    SCReal sign;
};

// s = +1 seeks a maximum, -1 a minimum.
class OptimumEvaluator : public GoldenSectionEvaluator {
public:
    int Evaluate(GoldenSectionSearcher* s, int& side) override;
    SCReal widthTolerance;
    SCReal sign;
};

// A point where s·f rises above zero inside an interval where it is below.
class SignChangeEvaluator : public GoldenSectionEvaluator {
public:
    int Evaluate(GoldenSectionSearcher* s, int& side) override;
    bool PossibleSignChange(GoldenSectionSearcher*) { return true; }
    SCReal widthTolerance;
    SCReal sign;
};
