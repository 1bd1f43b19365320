/*
 * Turns searches on a graphed item into calculator commands, has the CAS evaluate them and reads
 * numbers back from the result tree or its printed text. The extremum search walks the tree of one
 * approximated command directly, while the inflection search chains printed results: second
 * derivative, solution list, part inside the window, single elements. CAS evaluation here runs
 * under a scoped settings object that puts the changed flags back on each return path. Inflection
 * browsing rebuilds its candidates on each call and carries just a position between calls, so that
 * position has meaning only while text and grid stay the same.
 */
#include "apps/graph/GraphSolveCas.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "apps/graph/EvaluateXToOBCD.h"
#include "apps/shared/CalculatorTextConversions.h"
#include "cas/kernel/EvalFromText.h"
#include "cas/kernel/ExternCopy.h"
#include "cas/kernel/ExternInterface.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/QDExpression.h"
#include "cas/kernel/Tags.h"
#include "kernel/solve/NumericSolve.h"
#include "kernel/solve/SolveNumbers.h"
#include "mathedit/intermediate/InterMediateChars.h"
#include "numbers/format/DisplayFormat.h"

using namespace ksolve;

namespace {

constexpr int kNoSolutionError = 18;

// x and y stay symbols, the check of results is on and the graph entry's
// rules apply while a search asks the CAS.
struct CasSettings {
    CasSettings() {
        // Both flags are read before they are changed, since the destructor needs the caller's
        // values.
        verify = alg_is_verify_flag();
        graph = alg_get_graph_calc_ok();
        extern_protect_variable_xy();
        alg_set_verify_flag(1);
        alg_set_graph_calc_ok();
    }
    ~CasSettings() {
        alg_set_verify_flag(verify);
        if (!graph) alg_clear_graph_calc_ok();
        extern_unprotect_variable_xy();
    }
    // A copy would run the restoring destructor a second time.
    CasSettings(const CasSettings&) = delete;
    CasSettings& operator=(const CasSettings&) = delete;
    int verify;
    int graph;
};

// A zero answer guarantees a tree, which the caller then owns; with any other answer there is
// nothing to free.
int evaluateTree(const QDString& text, alg_expr_node** tree) {
    int code = 0;
    *tree = extern_evaluate_from_string(text.Text(), &std::malloc, &code);
    if (code && *tree) {
        extern_delete(*tree, &std::free);
        *tree = nullptr;
    }
    // A missing tree without an error code becomes error 2, so callers need to test only the code.
    if (!code && !*tree) code = 2;
    return code;
}

int printed(const QDString& text, QDString* out) {
    alg_expr_node* tree = nullptr;
    if (const int e = evaluateTree(text, &tree)) return e;
    QDExpression value;
    value.SetExpression(tree);
    int code = 0;
    *out = value.AsString(&code);
    return code;
}

bool startsWith(const QDString& s, const char* prefix) {
    const size_t n = std::strlen(prefix);
    return s.ByteLength() >= static_cast<int>(n) && std::strncmp(s.Text(), prefix, n) == 0;
}

// "{x=" opens a list of solutions for x.
bool isSolutionList(const QDString& s) { return startsWith(s, "{x="); }

} // namespace

QDString GraphSolveNumberText(const obcd& v) {
    char text[64] = {};
    // The formatter takes a non-const pointer, so it gets a copy and v stays untouched.
    obcd copy = v;
    QD_15digit_OBC(&copy, text, sizeof text);
    return QDString(text);
}

int GraphSolveEvaluate(const QDString& text, QDString* out) {
    CasSettings settings;
    return printed(text, out);
}

int GraphSolveFM(int code, short key, const GraphSolveGrid& grid, const QDString& text, obcd& origin, obcd& result) {
    const bool left = key == GSOLVE_KEY_LEFT;
    const obcd L = left ? grid.lo : grid.hi;
    const obcd H = divide(grid.step, num(2));
    // p lies half a grid step from origin in the search direction, so the point just found is not
    // picked again. A key that is neither left nor right compares with origin itself and otherwise
    // follows the right-hand path.
    const obcd p = key == GSOLVE_KEY_LEFT ? sub(origin, H) : key == GSOLVE_KEY_RIGHT ? add(origin, H) : origin;

    const QDString command = QDString("approx(") + QDString(code == GSOLVE_CODE_FMAX ? "fMax(" : "fMin(") + text +
                             QDString(",x,") + GraphSolveNumberText(grid.lo) + QDString(",") +
                             GraphSolveNumberText(grid.hi) + QDString("))");
    std::vector<obcd> xs;
    std::vector<bool> real;
    {
        CasSettings settings;
        alg_expr_node* tree = nullptr;
        if (evaluateTree(command, &tree)) return GSOLVE_NONE;
        if (tree->tag != TAG_LIST) {
            extern_delete(tree, &std::free);
            return GSOLVE_NONE;
        }
        // Elements after the first (the extreme value) give x = candidate.
        for (int i = 2; i <= tree->count; ++i) {
            const alg_expr_node* element = alg_operand(tree, i);
            const alg_expr_node* x = element ? alg_operand(element, 2) : nullptr;
            const bool isReal = x && x->tag == TAG_REAL;
            // An entry that is not real still takes a slot, which keeps xs and real aligned by
            // index.
            xs.push_back(isReal ? alg_real_of(x) : undefinedValue());
            real.push_back(isReal);
        }
        extern_delete(tree, &std::free);
    }
    if (xs.empty()) return GSOLVE_NONE;
    size_t chosen = 0;
    if (xs.size() > 1) {
        if (left) {
            chosen = xs.size();
            // Runs down from the end, so the highest index that qualifies wins: with candidates 1,
            // 3, 5 and p = 4 this takes 3, while the upward scan for the other keys takes 5.
            do {
                --chosen;
            } while (chosen > 0 && !(real[chosen] && le(xs[chosen], p)));
        } else {
            chosen = 0;
            while (chosen + 1 < xs.size() && !(real[chosen] && ge(xs[chosen], p))) ++chosen;
        }
    }
    if (!real[chosen]) return GSOLVE_NONE;
    result = xs[chosen];

    // The origin moves past the result by half steps, staying inside.
    if (left) {
        while (!lt(origin, result)) origin = sub(origin, H);
        if (gt(L, origin)) origin = add(origin, H);
    } else {
        while (!gt(origin, result)) origin = add(origin, H);
        if (gt(origin, L)) origin = sub(origin, H);
    }
    return GSOLVE_FOUND;
}

namespace {

// Breaks and refusals of the CAS in the inflection search.
int casFailure(int e, int otherwise) { return e == GSOLVE_BREAK ? GSOLVE_BREAK : otherwise; }

// The candidates: the solutions of d2 = 0 inside the window, as texts.
int inflectionCandidates(const QDString& d2, const GraphSolveGrid& grid, std::vector<QDString>& out) {
    int offset = 0;
    // Without x the second derivative is constant and has no isolated zeros: x^2 gives 2, so the
    // answer is "Not Found" without a solve.
    if (!InterMediate_SearchCode(d2.Text(), 'x', &offset)) return GSOLVE_NONE;
    // Cleared first so that the test after the solve sees only what this solve reported; a set
    // flag counts as failure even when the error code is 0.
    ClrCalSolveFlag();
    QDString list;
    int e = GraphSolveEvaluate(QDString("solve(") + d2 + QDString(",x)"), &list);
    if (e) return casFailure(e, e == kNoSolutionError ? GSOLVE_NONE : GSOLVE_NO_CONVERGE);
    if (GetCalSolveFlag()) return GSOLVE_NO_CONVERGE;
    if (!isSolutionList(list)) return GSOLVE_NONE;

    QDString inside;
    e = GraphSolveEvaluate(QDString("rangeAppoint(") + list + QDString(",") + QDExpression(grid.lo).AsString() +
                               QDString(",") + QDExpression(grid.hi).AsString() + QDString(")"),
                           &inside);
    if (e || inside.IsEmpty())
        return e == GSOLVE_BREAK ? GSOLVE_BREAK : e == kNoSolutionError ? GSOLVE_NONE : GSOLVE_NO_CONVERGE;
    QDString dim;
    e = GraphSolveEvaluate(QDString("dim(") + inside + QDString(")"), &dim);
    if (e || dim.IsEmpty()) return casFailure(e, GSOLVE_NONE);
    const int n = std::atoi(dim.Text());
    // List positions in the CAS count from 1, and subList with k twice cuts out a list of one
    // element.
    for (int i = 1; i <= n; ++i) {
        const QDString k = QDString(std::to_string(i).c_str());
        QDString element;
        e = GraphSolveEvaluate(QDString("subList(") + inside + QDString(",") + k + QDString(",") + k + QDString(")"),
                               &element);
        if (e) return casFailure(e, GSOLVE_NO_CONVERGE);
        // {x=value}: a value that is x itself is no point.
        if (!isSolutionList(element) || element.ByteLength() < 5 || element.Text()[3] == 'x') continue;
        // Drops the three characters "{x=" and the closing brace: "{x=2}" has 5 bytes, so 1 byte
        // is copied from offset 3.
        out.emplace_back(std::string(element.Text() + 3, element.ByteLength() - 4).c_str());
    }
    // An empty out still counts as success; the caller's end test deals with a count of 0.
    return GSOLVE_FOUND;
}

// 0 when d2 changes sign across c (x := c), 21 to try the next candidate,
// or an error.
int testCandidate(const QDString& candidate, const QDString& text, const QDString& d2, obcd& x) {
    QDString valueText;
    int e = GraphSolveEvaluate(QDString("approx(") + candidate + QDString(")"), &valueText);
    if (e) return casFailure(e, GSOLVE_NO_CONVERGE);
    int status = 0;
    const obcd c = EvaluateToOBCD(valueText, &status);
    if (status) return casFailure(status, GSOLVE_NO_CONVERGE);
    // The curve itself needs a numeric value at c, otherwise the candidate is passed over.
    const obcd fc = EvaluateXToOBCD(text, c, &status);
    if (status == GSOLVE_BREAK) return GSOLVE_BREAK;
    if (status || !isNum(fc)) return GSOLVE_NONE;
    // The probe distance scales with the size of c. Zero has no useful exponent, so -8 stands in
    // and the probes use exponents -16, -14, -12 and -10.
    const int ec = isZero(c) ? -8 : expo(c);
    // Starts closest to c and widens only while a side evaluates to exactly 0. Two nonzero sides
    // settle it: x^3 has 6x, which changes sign at 0 and is accepted, while x^4 has 12x^2,
    // positive on both sides, and is rejected.
    for (const int shift : {8, 6, 4, 2}) {
        const obcd w = scaled(1, ec - shift);
        const obcd lo = EvaluateXToOBCD(d2, sub(c, w), &status);
        if (status == GSOLVE_BREAK) return GSOLVE_BREAK;
        const obcd hi = EvaluateXToOBCD(d2, add(c, w), &status);
        if (status == GSOLVE_BREAK) return GSOLVE_BREAK;
        if (!isNum(lo) || !isNum(hi)) return GSOLVE_NONE;
        if (negative(lo) != negative(hi) && !isZero(lo) && !isZero(hi)) {
            x = c;
            return GSOLVE_FOUND;
        }
        if (!isZero(lo) && !isZero(hi)) return GSOLVE_NONE;
    }
    return GSOLVE_NONE;
}

} // namespace

int GraphSolveInflection(short key, obcd& x, bool first, const GraphSolveGrid& grid, const QDString& text,
                         GraphInflectionState& state) {
    QDString d2;
    int e = GraphSolveEvaluate(QDString("simplify(diff(") + text + QDString(",x,2))"), &d2);
    if (e) return e == GSOLVE_BREAK ? GSOLVE_BREAK : GSOLVE_NO_CONVERGE;
    // A result that still begins with "dif" is a derivative the CAS left unevaluated.
    if (d2.IsEmpty() || startsWith(d2, "dif")) return GSOLVE_NO_CONVERGE;

    std::vector<QDString> candidates;
    if ((e = inflectionCandidates(d2, grid, candidates))) return e;
    state.count = static_cast<int>(candidates.size());

    const bool right = key != GSOLVE_KEY_LEFT;
    for (;;) {
        if (right) {
            // At the last candidate the index stays put and x keeps its value, so a later left key
            // continues from there.
            if (state.index + 1 >= state.count) return first ? GSOLVE_NONE : GSOLVE_FOUND;
            ++state.index;
        } else {
            if (state.index <= 0) return GSOLVE_FOUND;
            --state.index;
        }
        const QDString& c = candidates[static_cast<size_t>(state.index)];
        if (c.IsEmpty()) return GSOLVE_NONE;
        e = testCandidate(c, text, d2, x);
        // Only a rejected candidate continues the loop, with the index already moved past it; a
        // break or an error ends the search at once.
        if (e != GSOLVE_NONE) return e;
    }
}
