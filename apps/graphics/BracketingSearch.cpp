/*
 * Narrows an interval for one function, or for two sampled together, leaving to an evaluator which
 * part is kept and when to stop. Construction takes or computes the starting samples; Search then
 * repeats Refine until a nonzero code or a user break. Bisection samples its midpoint before
 * asking the evaluator, while the golden section asks about samples already taken and computes one
 * new point afterwards. The searcher passes itself to the evaluator, so its ends and samples must
 * agree with each other whenever Evaluate runs.
 */
#include "apps/graphics/BracketingSearch.h"

#include "apps/graphics/PlaneReals.h"
#include "apps/graphics/SCFunction.h"
#include "runtime/HandOver.h"

namespace {

constexpr obcd kHalfSum = ScConstant({0x05}, 0x0999);
// The two weights add up to exactly 1, so inner gives a weighted mean of its two points.
constexpr obcd kLonger = ScConstant({0x06, 0x18, 0x03}, 0x0999);  // 0.61803
constexpr obcd kShorter = ScConstant({0x03, 0x81, 0x97}, 0x0999); // 0.38197

bool finiteEnds(const SCReal& a, const SCReal& b) { return a.IsFinite() && b.IsFinite(); }

} // namespace

// ---- bisection

BisectionSearcher::BisectionSearcher(SCReal pa, SCReal pb, SCFunction* pf, BisectionEvaluator* e)
    : a(pa), b(pb), f(pf), evaluator(e) {
    // f is called at both ends here, so pf must already be usable when the searcher is made.
    fa = (*f)(a);
    fb = (*f)(b);
}

BisectionSearcher::BisectionSearcher(SCReal pa, SCReal pb, SCReal pfa, SCReal pfb, SCFunction* pf,
                                     BisectionEvaluator* e)
    : a(pa), b(pb), fa(pfa), fb(pfb), f(pf), evaluator(e) {}

BisectionSearcher::BisectionSearcher(SCReal pa, SCReal pb, SCReal pfa, SCReal pfb, SCReal pga, SCReal pgb,
                                     SCFunction* pf, SCFunction* pg, BisectionEvaluator* e)
    : a(pa), b(pb), fa(pfa), fb(pfb), ga(pga), gb(pgb), f(pf), g(pg), twoFunctions(true), evaluator(e) {}

int BisectionSearcher::Refine() {
    m = SCReal(kHalfSum) * (a + b);
    fm = (*f)(m);
    if (twoFunctions) gm = (*g)(m);
    int side = 0;
    const int code = evaluator->Evaluate(this, side);
    // Returning before the ends move leaves a, m and b with their samples as the evaluator saw
    // them.
    if (code != 0) return code;
    // At the resolution of the numbers the midpoint is an end: the interval
    // would never shrink again.
    if (!(a < m && m < b)) return 1;
    if (side != 0) {
        a = m;
        fa = fm;
        if (twoFunctions) ga = gm;
    } else {
        b = m;
        fb = fm;
        if (twoFunctions) gb = gm;
    }
    return 0;
}

int BisectionSearcher::Search() {
    if (!finiteEnds(a, b)) return 1;
    for (;;) {
        const int code = Refine();
        if (code != 0) return code;
        if (BreakCheck()) return 1;
    }
}

// ---- golden section

SCReal GoldenSectionSearcher::inner(const SCReal& p, const SCReal& q) {
    return SCReal(kLonger) * p + SCReal(kShorter) * q;
}

GoldenSectionSearcher::GoldenSectionSearcher(SCReal pa, SCReal pb, SCFunction* pf, GoldenSectionEvaluator* e)
    : a(pa), b(pb), f(pf), evaluator(e) {
    // For the interval 0 to 1 this gives x1 = 0.38197 and x2 = 0.61803 · 0.38197 + 0.38197, about
    // 0.61804.
    x1 = inner(a, b);
    x2 = inner(x1, b);
    fa = (*f)(a);
    f1 = (*f)(x1);
    f2 = (*f)(x2);
    fb = (*f)(b);
}

GoldenSectionSearcher::GoldenSectionSearcher(SCReal pa, SCReal px1, SCReal pb, SCFunction* pf,
                                             GoldenSectionEvaluator* e)
    : a(pa), x1(px1), b(pb), f(pf), evaluator(e) {
    // Only x2 is derived; the given x1 stays where it is and is taken to lie between a and b. With
    // x1 = 0.5 and b = 1, x2 is about 0.69099.
    x2 = inner(x1, b);
    fa = (*f)(a);
    f1 = (*f)(x1);
    f2 = (*f)(x2);
    fb = (*f)(b);
}

GoldenSectionSearcher::GoldenSectionSearcher(SCReal pa, SCReal px1, SCReal pb, SCReal pfa, SCReal pf1, SCReal pfb,
                                             SCFunction* pf, GoldenSectionEvaluator* e)
    : a(pa), x1(px1), b(pb), fa(pfa), f1(pf1), fb(pfb), f(pf), evaluator(e) {
    x2 = inner(x1, b);
    f2 = (*f)(x2);
}

GoldenSectionSearcher::GoldenSectionSearcher(SCReal pa, SCReal px1, SCReal pb, SCReal pfa, SCReal pf1, SCReal pfb,
                                             SCReal pga, SCReal pg1, SCReal pgb, SCFunction* pf, SCFunction* pg,
                                             GoldenSectionEvaluator* e)
    : a(pa), x1(px1), b(pb), fa(pfa), f1(pf1), fb(pfb), ga(pga), g1(pg1), gb(pgb), f(pf), g(pg),
      twoFunctions(true), evaluator(e) {
    x2 = inner(x1, b);
    f2 = (*f)(x2);
    g2 = (*g)(x2);
}

int GoldenSectionSearcher::Refine() {
    int side = 0;
    const int code = evaluator->Evaluate(this, side);
    if (code != 0) return code;
    const SCReal width = b - a;
    if (side != 0) {
        // Each value must be read before it is overwritten, which fixes the order of these moves.
        // Going right from 0 to 1 gives a = 0.38197, x1 = 0.61804 and a new x2 of about 0.76394,
        // the one point that needs a fresh sample.
        a = x1;
        fa = f1;
        x1 = x2;
        f1 = f2;
        if (twoFunctions) ga = g1, g1 = g2;
        x2 = inner(x1, b);
        f2 = (*f)(x2);
        if (twoFunctions) g2 = (*g)(x2);
    } else {
        b = x2;
        fb = f2;
        x2 = x1;
        f2 = f1;
        if (twoFunctions) gb = g2, g2 = g1;
        x1 = inner(a, x2);
        f1 = (*f)(x1);
        if (twoFunctions) g1 = (*g)(x1);
    }
    // At the resolution of the numbers the interval stops shrinking.
    if (!(b - a < width)) return 1;
    return 0;
}

int GoldenSectionSearcher::Search() {
    if (!finiteEnds(a, b)) return 1;
    for (;;) {
        const int code = Refine();
        if (code != 0) return code;
        if (BreakCheck()) return 1;
    }
}
