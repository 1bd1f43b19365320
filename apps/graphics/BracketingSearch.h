// Interval-shrinking searches: bisection and golden section, each driven by
// an evaluator that looks at the samples, picks the part to keep and says
// when to stop. Codes: 0 go on, 1 failed (nothing of the kind is there, or
// the search could not go on), 2 found or converged.
#pragma once

#include "core/SCReal.h"

class SCFunction;
class BisectionSearcher;
class GoldenSectionSearcher;

// Evaluators live on their user's stack: no virtual destructor.
class BisectionEvaluator {
public:
    // side: 1 keeps the right half, 0 the left.
    virtual int Evaluate(BisectionSearcher* s, int& side) = 0;

protected:
    ~BisectionEvaluator() = default;
};

class GoldenSectionEvaluator {
public:
    virtual int Evaluate(GoldenSectionSearcher* s, int& side) = 0;

protected:
    ~GoldenSectionEvaluator() = default;
};

class BisectionSearcher {
public:
    BisectionSearcher(SCReal pa, SCReal pb, SCFunction* pf, BisectionEvaluator* e);
    BisectionSearcher(SCReal pa, SCReal pb, SCReal pfa, SCReal pfb, SCFunction* pf, BisectionEvaluator* e);
    BisectionSearcher(SCReal pa, SCReal pb, SCReal pfa, SCReal pfb, SCReal pga, SCReal pgb, SCFunction* pf,
                      SCFunction* pg, BisectionEvaluator* e);

    // One step at the new midpoint: 0 while the search goes on, else the
    // evaluator's code; 1 when the interval can shrink no further.
    int Refine();
    // Steps to the end. Ends that are not finite numbers give 1 at once,
    // and so does a break by the user.
    int Search();

    SCReal a, m, b;
    SCReal fa, fm, fb;
    SCReal ga, gm, gb;
    SCFunction* f = nullptr;
    SCFunction* g = nullptr;
    bool twoFunctions = false;
    BisectionEvaluator* evaluator = nullptr;
};

class GoldenSectionSearcher {
public:
    GoldenSectionSearcher(SCReal pa, SCReal pb, SCFunction* pf, GoldenSectionEvaluator* e);
    GoldenSectionSearcher(SCReal pa, SCReal px1, SCReal pb, SCFunction* pf, GoldenSectionEvaluator* e);
    GoldenSectionSearcher(SCReal pa, SCReal px1, SCReal pb, SCReal pfa, SCReal pf1, SCReal pfb, SCFunction* pf,
                          GoldenSectionEvaluator* e);
    GoldenSectionSearcher(SCReal pa, SCReal px1, SCReal pb, SCReal pfa, SCReal pf1, SCReal pfb, SCReal pga,
                          SCReal pg1, SCReal pgb, SCFunction* pf, SCFunction* pg, GoldenSectionEvaluator* e);

    int Refine();
    int Search();

    SCReal a, x1, x2, b;
    SCReal fa, f1, f2, fb;
    SCReal ga, g1, g2, gb;
    SCFunction* f = nullptr;
    SCFunction* g = nullptr;
    bool twoFunctions = false;
    GoldenSectionEvaluator* evaluator = nullptr;

private:
    // The inner point 0.61803·p + 0.38197·q.
    static SCReal inner(const SCReal& p, const SCReal& q);
};
