// Finders that locate a root or an optimum of a function on an interval
// without being told where to look: a walker brackets it, a searcher
// closes in on it. Outcomes: 2 found, 1 not found.
#pragma once

#include "apps/graphics/StepWalkers.h"
#include "apps/graphics/SWInterval.h"

class SCFunction;

// Brackets a sign change of f between its samples.
class RootBracketFinder : public FunctionWalker {
public:
    RootBracketFinder(SCFunction* function, SWInterval interval, SCReal step, SCReal low, SCReal high,
                      SCReal signChangeTol);
    // Grows the step where f is nearly straight, shrinks it where it bends.
    int ScaleChangeDirection() override;
    int BracketRoot(SWInterval& bracket);

    SCReal signChangeTolerance;
    SCReal lowCurvature;
    SCReal highCurvature;
};

// Brackets an optimum (sign +1 a maximum, -1 a minimum) at the middle sample.
class MinBracketFinder : public FunctionWalker {
public:
    MinBracketFinder(SCFunction* function, SWInterval interval, int sign, SCReal step, SCReal low, SCReal high,
                     SCReal tol);
    int ScaleChangeDirection() override;
    int BracketMin();

    SCReal tolerance;
    SCReal lowCurvature;
    SCReal highCurvature;
    int sign;
};

class RootFinder {
public:
    RootFinder(SCFunction* function, SCReal widthTol, SCReal valueTol, SWInterval searchInterval)
        : f(function), widthTolerance(widthTol), valueTolerance(valueTol), interval(searchInterval) {}

    virtual int FindBracketedRoot(SWInterval bracket, SCReal& root) = 0;
    int BracketRoot(SWInterval& bracket);
    // The root argument is left alone when none is found.
    int FindRoot(SCReal& root);

    SCFunction* f;
    SCReal widthTolerance;
    SCReal valueTolerance;
    SWInterval interval;

protected:
    ~RootFinder() = default;
};

class BisectionRootFinder : public RootFinder {
public:
    using RootFinder::RootFinder;
    int FindBracketedRoot(SWInterval bracket, SCReal& root) override;
};

class MinFinder {
public:
    MinFinder(SCFunction* function, SCReal tol, SWInterval searchInterval, int s)
        : f(function), tolerance(tol), interval(searchInterval), sign(s) {}

    virtual int FindBracketedMin(SCReal a, SCReal m, SCReal b, SCReal& x, SCReal& y) = 0;
    // 2 with an interior optimum; 1 with the better end of the interval.
    int FindMin(SCReal& x, SCReal& y);

    SCFunction* f;
    SCReal tolerance;
    SWInterval interval;
    int sign;

protected:
    ~MinFinder() = default;
};

class GoldenSectionMinFinder : public MinFinder {
public:
    using MinFinder::MinFinder;
    int FindBracketedMin(SCReal a, SCReal m, SCReal b, SCReal& x, SCReal& y) override;
};

// Tries an interval and, failing, ever wider ones scaled about its centre.
class UnknownDomainRootFinder {
public:
    UnknownDomainRootFinder(SCFunction* function, SCReal widthTol, SCReal valueTol, SWInterval first, int tries,
                            SCReal growth)
        : f(function), widthTolerance(widthTol), valueTolerance(valueTol), interval(first), attempts(tries),
          growthFactor(growth) {}

    virtual int FindRootFixedDomain(SWInterval i, SCReal widthTol, SCReal valueTol, SCReal& root) = 0;
    // Leaves the interval and tolerances scaled by the attempts made.
    int FindRoot(SCReal& root);

    SCFunction* f;
    SCReal widthTolerance;
    SCReal valueTolerance;
    SWInterval interval;
    int attempts;
    SCReal growthFactor;

protected:
    ~UnknownDomainRootFinder() = default;
};

class UnknownDomainBisectionRootFinder : public UnknownDomainRootFinder {
public:
    UnknownDomainBisectionRootFinder(SCFunction* function, SCReal widthTol, SCReal valueTol, SWInterval first,
                                     int tries, SCReal growth)
        : UnknownDomainRootFinder(function, widthTol, valueTol, first, tries, growth),
          finder(function, widthTol, valueTol, first) {}
    int FindRootFixedDomain(SWInterval i, SCReal widthTol, SCReal valueTol, SCReal& root) override;

    BisectionRootFinder finder;
};
