/*
 * Finds where a graphed function breaks, tells whether a break lies between two abscissas, and
 * rewrites a typed equation into the text to be graphed. The search functions rebuild a flat tree
 * on the CAS heap inside a guarded run and return copies made with malloc, which outlive the
 * cleanup of the kernel. Those lists are then passed to the interval tests, either directly or
 * through GraphDiscontinuities, which prepares the values once and answers many intervals,
 * returning -1 where the direct test must decide. An error goes on to an enclosing frame if there
 * is one; otherwise the kernel is cleaned up and the answer is empty.
 */
#include "cas/kernel/GraphChecks.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <string>
#include <utility>

#include "cas/algebra/Builders.h"
#include "cas/algebra/Collect.h"
#include "cas/algebra/EquationToExpression.h"
#include "cas/algebra/NumeratorDenominator.h"
#include "cas/calculus/DiscontinuityChecks.h"
#include "cas/calculus/PolynomialTest.h"
#include "cas/commands/ErrorForcing.h"
#include "cas/commands/OutputForm.h"
#include "cas/commands/ResultPrinter.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/CasState.h"
#include "cas/kernel/CasStrings.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/ExternCopy.h"
#include "cas/kernel/FlatTree.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/Parser.h"
#include "cas/kernel/Protection.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/ListOps.h"
#include "cas/solve/Degree.h"
#include "cas/solve/Solve.h"
#include "cas/solve/SystemUnknowns.h"
#include "mathedit/intermediate/InterMediateConvert.h"
#include "numbers/DoubleBackend.h"

namespace {

constexpr uint8_t kCheckTagInt = 181;
constexpr uint8_t kCheckTagIntg = 182;
constexpr int kCheckTextLimit = 30719;

bool check_is_list(const alg_expr_node* n) { return n && n->tag == TAG_LIST; }

// The frame's code goes on to an enclosing calculation when there is one.
void check_reraise(int code) {
    // With an enclosing frame do_error does not come back, so the cleanup that callers place after
    // this call runs only when theirs was the outermost frame.
    if (has_error_set()) do_error(code);
}

// A symbol of name, or null when the name does not fit a symbol.
alg_expr_node* check_symbol(const char* name) {
    // The length scan stops one character past the limit, so a name of exactly the limit passes
    // and a longer one is refused without being read to its end.
    if (!name || !name[0] || strnlen(name, ALG_SYMBOL_NAME_SIZE + 1) > ALG_SYMBOL_NAME_SIZE) return nullptr;
    return exCreateSymbol(name);
}

// A refusal comes back as a node, which is dropped here: the calculation goes on with the symbol
// left as it is.
void check_protect_if_unprotected(const alg_expr_node* symbol) {
    if (!alg_is_unprotected(symbol)) return;
    if (alg_expr_node* refused = alg_protect(symbol)) alg_delete(refused);
}

// alg_protect leaves the symbol with its caller, so the temporary one is freed afterwards.
void check_protect_name(const char* name) {
    alg_expr_node* s = exCreateSymbol(name);
    if (alg_expr_node* refused = alg_protect(s)) alg_delete(refused);
    alg_delete(s);
}

// Element index (1-based) of a list, the tree itself otherwise.
alg_expr_node* check_pick_element(alg_expr_node* t, int index) {
    // Takes over t in all cases. Index 0 means the whole tree, and a tree that is no list ignores
    // the index. For a list of three, index 2 gives a copy of the second element, while 4 or -1
    // gives an error node with code 9.
    if (index == 0 || !check_is_list(t)) return t;
    if (index < 0 || index > t->count) {
        alg_delete(t);
        return alg_create_error_node(9);
    }
    alg_expr_node* element = alg_copy(alg_operand(t, index));
    alg_delete(t);
    return element;
}

// A list of solutions that names var on the left of its first equation.
bool check_usable_solutions(const alg_expr_node* r, const alg_expr_node* var) {
    if (!check_is_list(r) || r->count == 0) return false;
    // Only a list with one entry is examined: for the variable x, a sole entry x = 2 passes and a
    // sole entry of another form does not. Longer lists are accepted without looking at their
    // entries.
    if (r->count == 1) {
        const alg_expr_node* eq = r->first;
        return eq && eq->tag == TAG_EQUAL && eq->count >= 1 && alg_are_same(eq->first, var);
    }
    return true;
}

alg_expr_node* check_solve_factor(alg_expr_node* factor, const alg_expr_node* var) {
    // The search may run inside a calculation that has its own verify setting, so the old value is
    // put back afterwards. The factor is handed over to alg_solve.
    const int verify = alg_is_verify_flag();
    alg_set_verify_flag(1);
    alg_expr_node* r = alg_solve(factor, var);
    alg_set_verify_flag(verify);
    return r;
}

// The value and the exact value of an element of the approximated values
// (a list after the integer constants were expanded, else the value).
const alg_expr_node* check_nth(const alg_expr_node* values, int i) {
    // A value that is no list answers for any index; callers pair this with a loop count of 1 for
    // that case.
    return check_is_list(values) ? alg_operand(values, i) : values;
}

bool check_between(const alg_expr_node* v, const alg_expr_node* low, const alg_expr_node* high) {
    if (!v) return false;
    // Zero is tested first because it may be a number of another tag than TAG_REAL, which the next
    // line would refuse. It counts as inside when either bound is zero.
    if (alg_is_numeric_zero(v) && (alg_is_numeric_zero(low) || alg_is_numeric_zero(high))) return true;
    if (v->tag != TAG_REAL) return false;
    // A result of 1 means the left number is greater and 2 that it is smaller, so equality passes
    // and both bounds belong to the interval: 2 lies between 2 and 5. The caller must pass low and
    // high in order.
    return alg_numeric_compare(v, low) != 2 && alg_numeric_compare(v, high) != 1;
}

// int(f) and intg(f) nodes whose operand holds var.
bool check_is_integer_part(const alg_expr_node* n) {
    return n && (n->tag == kCheckTagInt || n->tag == kCheckTagIntg);
}

// Runs an is_discon_bound style body in a frame; an error gives 0.
template <class Body>
int check_bounded(Body&& body) {
    int answer = 0;
    const int code = alg_run_guarded([&] {
        CASBreakCheck0();
        answer = body();
    });
    if (!code) return answer;
    // If this returns there was no outer frame, and the kernel is reset before 0 is reported as
    // the answer.
    check_reraise(code);
    cleanup_algebra_system();
    init_variable_protection();
    return 0;
}

// A result for the caller: a fatal code left in it is raised; otherwise it
// is copied out of the CAS heap with the C allocator (a failed copy is
// error 4, never an empty success) and freed there.
alg_expr_node* check_copy_out(alg_expr_node* t) {
    int fatal = 0;
    t = alg_force_errors_fatal(t, &fatal);
    if (fatal) {
        // Freed before do_error, which does not return here.
        alg_delete(t);
        do_error(fatal);
    }
    alg_expr_node* copy = extern_copy(t, std::malloc);
    if (t && !copy) do_error(4);
    alg_delete(t);
    return copy;
}

} // namespace

// Takes over f. Breaks are sought as zeros of one product: the denominator of the evaluated
// function times the factors that the tangent, piecewise and financial checks contribute. The
// result is a list of equations, an error node, or null if no factor has usable solutions.
alg_expr_node* alg_check_discontinuous_graph(alg_expr_node* f, const alg_expr_node* var) {
    if (!f) return nullptr;
    alg_expr_node *numerator, *denominator;
    // Works on an evaluated copy, because the three checks below still need f in the form it was
    // passed.
    alg_extract_numerator_denominator(alg_comden(alg_evaluate(alg_copy(f))), &numerator, &denominator);
    alg_delete(numerator);
    // Starts at 1, so the product is just the denominator when the checks add nothing.
    alg_expr_node* factors = alg_one();
    alg_tan_check(f, &factors);
    alg_piecewise_check(f, &factors);
    alg_check_financial_discontinuous(f, &factors);
    alg_delete(f);
    alg_expr_node* q = alg_expression_times_expression(denominator, factors);
    // A single factor is solved directly, and check_solve_factor takes over q, which is why it is
    // not deleted on this path.
    if (!q || q->tag != TAG_TIMES) {
        alg_expr_node* r = check_solve_factor(q, var);
        if (r && (r->tag == TAG_ERROR || check_usable_solutions(r, var))) return r;
        alg_delete(r);
        return nullptr;
    }
    alg_expr_node* all = nullptr;
    // Each factor is solved by itself and the lists are joined. If q arrives as (x-1)*(x+2), the
    // lists x = 1 and x = -2 become one list of two equations.
    for (int i = 1; i <= q->count; ++i) {
        alg_expr_node* r = check_solve_factor(alg_copy(alg_operand(q, i)), var);
        // One failing factor ends the search: the equations collected so far are dropped and the
        // error is the result.
        if (r && r->tag == TAG_ERROR) {
            alg_delete(all);
            alg_delete(q);
            return r;
        }
        if (!check_usable_solutions(r, var)) {
            alg_delete(r);
            continue;
        }
        // The first usable list becomes the collector; later ones are emptied into it, leaving
        // only their bare list nodes to free.
        if (!all) {
            all = r;
            continue;
        }
        while (r->count > 0) alg_append(all, alg_list_pop(r));
        alg_delete(r);
    }
    alg_delete(q);
    return all;
}

// A flat tree that cannot be rebuilt, or a name that makes no symbol, gives null, the same answer
// as a function without breaks. A list that is returned belongs to the caller and was allocated
// with malloc.
alg_expr_node* extern_evaluate_find_discontinue_point(const unsigned char* flat, const char* var, int index) {
    alg_expr_node* out = nullptr;
    const int code = alg_run_guarded([&] {
        CASBreakCheck0();
        init_algebra_system();
        alg_expr_node* t = alg_unserialize(flat);
        alg_expr_node* symbol = check_symbol(var);
        if (!t || !symbol) {
            alg_delete(t);
            alg_delete(symbol);
            return;
        }
        // Mode 1 is radians; in other modes the tree is adapted before it is evaluated.
        if (alg_get_angle_mode() != 1) t = preprocess_degree(t);
        // Must precede the evaluation, so that a value stored under the variable's name does not
        // take the place of the symbol being solved for.
        check_protect_if_unprotected(symbol);
        // Both flags are meant for the evaluation alone and are cleared right after it. The later
        // solving sets the verify flag for itself.
        alg_set_verify_flag(1);
        alg_set_graph_calc_ok();
        t = alg_evaluate(t);
        alg_set_verify_flag(0);
        alg_clear_graph_calc_ok();
        // The element is chosen after evaluation, since only then is it settled whether the
        // function is a list.
        t = check_pick_element(t, index);
        t = alg_check_discontinuous_graph(t, symbol);
        alg_delete(symbol);
        out = check_copy_out(t);
    });
    if (!code) return out;
    check_reraise(code);
    cleanup_algebra_system();
    return nullptr;
}

namespace {

// The settings a discontinuity search depends on besides the function: the
// set-up as the CAS reads it once it is made ready for the search.
using SearchSettings = std::array<int, 13>;

// Two searches count as alike only if all these numbers agree. A setting added here needs a larger
// array size too.
SearchSettings search_settings() {
    return {alg_get_angle_mode(),     alg_get_result_mode(),       alg_get_calc_mode(),
            alg_get_evaluate_mode(),  alg_is_algebra_mode_MCS(),   alg_get_variablereal(),
            get_complex_result_ok(),  get_force_to_decimal(),      get_decimal_calc_ok(),
            get_to_frac_flag(),       alg_is_verify_flag(),        alg_get_output_sort_variable(),
            get_not_eval_piecewise()};
}

// Whether a function's tree reads nothing but var and numbers through plain
// arithmetic and the elementary functions: its discontinuities then depend
// on nothing stored in memory.
bool self_contained(const alg_expr_node* t, const char* var, int depth) {
    if (!t) return true;
    // Deeper trees are treated as not qualifying, which costs only a repeated search and bounds
    // the recursion.
    if (depth > 200) return false;
    switch (t->tag) {
    case TAG_SYMBOL: return std::strcmp(alg_symbol_name(t), var) == 0;
    case TAG_INTEGER: case TAG_REAL: case TAG_RATIONAL: case TAG_LIST: case TAG_PI: case TAG_E:
    case TAG_IMAGINARY: case TAG_TIMES: case TAG_PLUS: case TAG_POWER: case TAG_SIGNUM: case TAG_ABS:
    case TAG_EXP: case TAG_LN: case TAG_LOG: case TAG_SIN: case TAG_COS: case TAG_TAN: case TAG_ARCSIN:
    case TAG_ARCCOS: case TAG_ARCTAN: case TAG_SINH: case TAG_COSH: case TAG_TANH: case TAG_ARCSINH:
    case TAG_ARCCOSH: case TAG_ARCTANH: case TAG_MINUS: case TAG_DIVIDE: case TAG_SQRT: break;
    default: return false;
    }
    if (alg_is_leaf(t)) return true;
    for (int i = 1; i <= t->count; ++i)
        if (!self_contained(alg_operand(t, i), var, depth + 1)) return false;
    return true;
}

// The struct has no destructor, and copying it copies only the pointer to list. Whoever removes an
// entry must free the list first.
struct KeptSearch {
    std::vector<unsigned char> flat;
    std::string var;
    int index = 0;
    SearchSettings settings{};
    alg_expr_node* list = nullptr; // caller-owned
};

// The last few searches that found discontinuities, newest last.
struct KeptSearches {
    std::deque<KeptSearch> entries;
    ~KeptSearches() {
        for (KeptSearch& e : entries) extern_delete(e.list, std::free);
    }
};

constexpr size_t kKeptSearches = 8;

// Each thread has its own store, so no lock is needed; its lists are freed when the thread ends.
KeptSearches& kept_searches() {
    thread_local KeptSearches kept;
    return kept;
}

} // namespace

// Gives the same kind of result as the plain search, but answers a repeated question from the
// store. A null tree or name is passed straight on.
alg_expr_node* extern_find_discontinue_point_kept(const unsigned char* flat, const char* var, int index) {
    if (!flat || !var) return extern_evaluate_find_discontinue_point(flat, var, index);
    bool usable = false;
    SearchSettings settings{};
    const int code = alg_run_guarded([&] {
        CASBreakCheck0();
        // The settings are read after this initialization, because that is the state the search
        // itself will run in.
        init_algebra_system();
        alg_expr_node* t = alg_unserialize(flat);
        // The tree is judged as stored, before any evaluation could replace a symbol by its value.
        usable = t && self_contained(t, var, 0);
        settings = search_settings();
        alg_delete(t);
    });
    if (code) {
        check_reraise(code);
        cleanup_algebra_system();
        return nullptr;
    }
    if (!usable) return extern_evaluate_find_discontinue_point(flat, var, index);
    // The whole flat tree is kept and compared byte by byte, so two different functions can never
    // be taken for one another.
    const std::vector<unsigned char> bytes(flat, flat + alg_get_size_flat(flat));
    KeptSearches& kept = kept_searches();
    // Index, settings, variable and bytes must all match. A hit hands out a new copy, so the
    // caller may free it while the stored list remains. If that copy cannot be made, the search is
    // run instead.
    for (const KeptSearch& e : kept.entries)
        if (e.index == index && e.settings == settings && e.var == var && e.flat == bytes)
            if (alg_expr_node* copy = extern_copy(e.list, std::malloc)) return copy;
    alg_expr_node* list = extern_evaluate_find_discontinue_point(flat, var, index);
    // A search that found nothing may have been cut short by an error: only
    // lists are kept.
    if (alg_expr_node* copy = list ? extern_copy(list, std::malloc) : nullptr) {
        // With eight entries present the ninth pushes out the one added first. A hit does not move
        // an entry, so age alone decides, not use.
        if (kept.entries.size() == kKeptSearches) {
            extern_delete(kept.entries.front().list, std::free);
            kept.entries.pop_front();
        }
        // The store gets its own copy and the caller keeps the list that the search returned, so
        // neither frees the other's.
        kept.entries.push_back({bytes, var, index, settings, copy});
    }
    return list;
}

// Takes over list, a and b. Returns a list holding the exact form of the first value found between
// the bounds, an error node if approximating met error 1, or null.
alg_expr_node* alg_check_ans_between_bound_graph(alg_expr_node* list, alg_expr_node* a, alg_expr_node* b) {
    // The bounds may come in either order; low and high are only other names for a and b, so
    // freeing a and b at the end covers them.
    const bool ordered = alg_numeric_compare(a, b) != 1;
    alg_expr_node* low = ordered ? a : b;
    alg_expr_node* high = ordered ? b : a;
    alg_expr_node* found = nullptr;
    alg_expr_node* broke = nullptr;
    for (int i = 1; list && i <= list->count && !found && !broke; ++i) {
        const alg_expr_node* eq = alg_operand(list, i);
        if (!eq || eq->tag != TAG_EQUAL || eq->count != 2) continue;
        // The exact value and its approximation are kept side by side: the comparison uses the
        // approximation, while the exact form is what gets returned.
        alg_expr_node* exact = alg_copy(eq->rest->operand);
        alg_expr_node* values = alg_approximate(alg_copy(exact));
        // A solution with an integer parameter stands for endlessly many values. It is expanded
        // within the bounds, and exact is passed by address so that entry j of both still belongs
        // to the same solution.
        if (alg_type_is_present(values, TAG_CONSTN)) values = alg_discon_conn(values, low, high, &exact, 3);
        if (values && values->tag == TAG_ERROR && alg_contains_error_number(values, 1)) {
            broke = values;
            alg_delete(exact);
            break;
        }
        const int n = check_is_list(values) ? values->count : 1;
        for (int j = 1; j <= n && !found; ++j) {
            if (!check_between(check_nth(values, j), low, high)) continue;
            // Copied, since exact is freed at the end of this round.
            found = alg_create_unary(TAG_LIST, alg_copy(check_nth(exact, j)));
        }
        alg_delete(values);
        alg_delete(exact);
    }
    alg_delete(list);
    alg_delete(a);
    alg_delete(b);
    return broke ? broke : found;
}

int is_discon_bound(const alg_expr_node* list, obcd low, obcd high) {
    if (!list) return 0;
    return check_bounded([&] {
        alg_expr_node* r = alg_check_ans_between_bound_graph(alg_copy(list), exCreateReal(low), exCreateReal(high));
        // Only a list counts as a hit, so an error node returned by the check gives 0 here.
        const int found = check_is_list(r) ? 1 : 0;
        alg_delete(r);
        return found;
    });
}

// Holds one equation of the list. A null parameter marks fixed values; otherwise the values form
// an evenly spaced row described by start and step. The trees are allocated with malloc because
// they are used across several guarded runs.
struct GraphDiscontinuities::Family {
    // Caller-owned: the equation's approximated values or, for a periodic
    // family, its expression in the parameter and the parameter itself.
    alg_expr_node* values = nullptr;
    alg_expr_node* parameter = nullptr;
    // Member k lies near start + k * step.
    double start = 0;
    double step = 0;
    // The members evaluated so far, by k (caller-owned).
    std::map<int32_t, alg_expr_node*> members;
};

namespace {

// Parameters farther out than this are left to is_discon_bound, whose own
// reach is ten times as far.
constexpr double kFamilyReach = 1e8;

// Member k of a family, as alg_discon_conn computes it.
alg_expr_node* family_member(const alg_expr_node* v, const alg_expr_node* n, int32_t k) {
    alg_expr_node* kk = alg_from_long(k);
    // The substitution takes over the copy of v but not the number, which is therefore freed
    // separately.
    alg_expr_node* r = apply_safe_subst(alg_copy(v), n, kk);
    alg_delete(kk);
    return alg_evaluate(r);
}

// A caller-owned copy of a CAS-heap tree, which is freed; errors inside stay
// plain nodes, as they would in the values is_discon_bound looks at.
alg_expr_node* family_copy_out(alg_expr_node* t) {
    alg_expr_node* copy = extern_copy(t, std::malloc);
    if (t && !copy) do_error(4);
    alg_delete(t);
    return copy;
}

bool real_number(const alg_expr_node* v, double* out) {
    if (!v || v->tag != TAG_REAL) return false;
    const obcd x = alg_real_of(v);
    const double d = NormalOBCDToDouble(&x);
    // A number that is not finite as a double is refused, as the spacing arithmetic could not use
    // it.
    if (!std::isfinite(d)) return false;
    *out = d;
    return true;
}

// Whether the members of v in n are evenly spaced: a polynomial in n whose
// members -2 to 2 are real numbers with equal differences.
bool evenly_spaced(const alg_expr_node* v, const alg_expr_node* n, double* start, double* step) {
    // For v = 3 + 2n the members from -2 to 2 are -1, 1, 3, 5, 7, so start is 3 and step is 2. For
    // n squared they are 4, 1, 0, 1, 4: the middle difference is 1 but the first is -3, and the
    // family is refused.
    if (!alg_is_polynomial(v, n)) return false;
    double m[5];
    for (int k = -2; k <= 2; ++k) {
        alg_expr_node* member = family_member(v, n, k);
        const bool real = real_number(member, &m[k + 2]);
        alg_delete(member);
        if (!real) return false;
    }
    const double d = m[3] - m[2];
    // A step of zero is refused, which lets Reach divide by it later.
    if (!(d != 0) || !std::isfinite(d)) return false;
    // Differences are compared with a tolerance relative to the step, to allow for rounding: with
    // step 2 they may differ by up to 2e-9.
    for (int k = 0; k < 4; ++k)
        if (std::fabs((m[k + 1] - m[k]) - d) > 1e-9 * std::fabs(d)) return false;
    *start = m[2];
    *step = d;
    return true;
}

void release_family(GraphDiscontinuities::Family& f) {
    extern_delete(f.values, std::free);
    extern_delete(f.parameter, std::free);
    for (auto& member : f.members) extern_delete(member.second, std::free);
    // Resetting the family clears its pointers, so a second release would find nothing to free.
    f = GraphDiscontinuities::Family();
}

} // namespace

// Only the pointer is stored. The list is not read until the first question and is not freed here,
// so it has to stay alive until then.
GraphDiscontinuities::GraphDiscontinuities(const alg_expr_node* l) : list(l) {}

GraphDiscontinuities::~GraphDiscontinuities() {
    // Still null if no question was ever asked.
    if (!families) return;
    for (Family& f : *families) release_family(f);
    delete families;
}

// Each equation's values as is_discon_bound approximates them; a family of
// members is kept only when they are evenly spaced. Anything else (an error
// among the values, a family of two parameters) leaves the list to
// is_discon_bound.
bool GraphDiscontinuities::Prepare() {
    // Set before the work starts, so a preparation that fails is not tried again on the next
    // question.
    prepared = true;
    families = new std::vector<Family>;
    bool ok = true;
    const int code = alg_run_guarded([&] {
        for (int i = 1; list && i <= list->count && ok; ++i) {
            const alg_expr_node* eq = alg_operand(list, i);
            // Skips the same entries as alg_check_ans_between_bound_graph, which keeps the two
            // ways of answering in agreement.
            if (!eq || eq->tag != TAG_EQUAL || eq->count != 2) continue;
            alg_expr_node* values = alg_approximate(alg_copy(eq->rest->operand));
            if (!values || alg_type_is_present(values, TAG_ERROR)) {
                alg_delete(values);
                ok = false;
                break;
            }
            // Added before it is filled. If the rest fails the family stays empty, which does no
            // harm because usable is then false and Between does not look at it.
            families->emplace_back();
            Family& f = families->back();
            if (!alg_type_is_present(values, TAG_CONSTN)) {
                f.values = family_copy_out(values);
                continue;
            }
            // The parameter is found in the values themselves. Putting 0 in its place must remove
            // the last integer constant; if one remains, there is a second parameter and the list
            // is given up.
            alg_expr_node* n = alg_find_system_unknown(values);
            if (n) {
                alg_expr_node* zero = alg_zero();
                alg_expr_node* probe = apply_safe_subst(alg_copy(values), n, zero);
                alg_delete(zero);
                ok = !alg_type_is_present(probe, TAG_CONSTN) && evenly_spaced(values, n, &f.start, &f.step);
                alg_delete(probe);
            } else {
                ok = false;
            }
            if (ok) {
                // Both copies are made only after the spacing has been confirmed; each call also
                // frees the original on the CAS heap.
                f.parameter = family_copy_out(n);
                f.values = family_copy_out(values);
            } else {
                alg_delete(n);
                alg_delete(values);
            }
        }
    });
    if (code) {
        check_reraise(code);
        cleanup_algebra_system();
        init_variable_protection();
        ok = false;
    }
    usable = ok;
    return usable;
}

// The members of f that may lie between low and high (low <= high), with a
// margin of two on each side; false where they are too far out.
bool GraphDiscontinuities::Reach(Family& f, double low, double high, int32_t* first, int32_t* last) {
    // Turns bounds into parameter numbers. With start 3 and step 2, the bounds 6.9 and 7.1 give
    // 1.95 and 2.05, widened to -1 through 5; member 2, at 7, is the one inside.
    double a = (low - f.start) / f.step, b = (high - f.start) / f.step;
    // A negative step reverses the order.
    if (a > b) std::swap(a, b);
    // Written as a negated test so that a quotient that is not a number fails too. The limit also
    // keeps the conversions to 32 bits within range.
    if (!(std::fabs(a) < kFamilyReach && std::fabs(b) < kFamilyReach)) return false;
    *first = static_cast<int32_t>(std::floor(a)) - 2;
    *last = static_cast<int32_t>(std::ceil(b)) + 2;
    return true;
}

// is_discon_bound looks at the members of a family between the parameters
// that solve member = low and member = high (rounded outwards, at most
// three between them): with the bounds less than half a period apart that
// is every member between the bounds, which are the ones looked at here.
int GraphDiscontinuities::Between(const obcd& low, const obcd& high) {
    // The preparation is put off until the first question. The answer is 1 for a break, 0 for
    // none, and -1 if the caller must ask is_discon_bound.
    if (!prepared) Prepare();
    if (!usable) return -1;
    double a = NormalOBCDToDouble(&low), b = NormalOBCDToDouble(&high);
    if (!std::isfinite(a) || !std::isfinite(b)) return -1;
    if (a > b) std::swap(a, b);
    // The initial span is empty, its last below its first; it is filled in only for families with
    // a parameter.
    struct Span {
        int32_t first = 0, last = -1;
    };
    std::vector<Span> spans(families->size());
    for (size_t i = 0; i < families->size(); ++i) {
        Family& f = (*families)[i];
        if (!f.parameter) continue;
        // Each periodic family must allow the interval before any value is compared. With step 2
        // the bounds must be less than 1 apart; a wider interval gives -1 for the whole question.
        if ((b - a) * 2 >= std::fabs(f.step) || !Reach(f, a, b, &spans[i].first, &spans[i].last)) return -1;
    }
    int answer = 0;
    const int code = alg_run_guarded([&] {
        CASBreakCheck0();
        alg_expr_node* x = exCreateReal(low);
        alg_expr_node* y = exCreateReal(high);
        const bool ordered = alg_numeric_compare(x, y) != 1;
        const alg_expr_node* lo = ordered ? x : y;
        const alg_expr_node* hi = ordered ? y : x;
        for (size_t i = 0; i < families->size() && !answer; ++i) {
            Family& f = (*families)[i];
            if (!f.parameter) {
                const int n = check_is_list(f.values) ? f.values->count : 1;
                // Fixed values go through the same comparison as in the direct test, bounds
                // included.
                for (int j = 1; j <= n && !answer; ++j) answer = check_between(check_nth(f.values, j), lo, hi);
                continue;
            }
            // The span is deliberately a little wide, since it comes from double arithmetic;
            // check_between on the decimal values makes the decision.
            for (int32_t k = spans[i].first; k <= spans[i].last && !answer; ++k) {
                // A member is evaluated the first time it is needed and then kept, so neighbouring
                // intervals along a graph reuse it.
                auto at = f.members.find(k);
                if (at == f.members.end())
                    at = f.members.emplace(k, family_copy_out(family_member(f.values, f.parameter, k))).first;
                answer = check_between(at->second, lo, hi);
            }
        }
        alg_delete(x);
        alg_delete(y);
    });
    if (!code) return answer;
    check_reraise(code);
    cleanup_algebra_system();
    init_variable_protection();
    // An error here counts as no break, as it does in is_discon_bound, and not as undecided.
    return 0;
}

// Collects copies of the int and intg nodes that depend on var, appending to the list and creating
// it if it is null. The tree is only read.
void alg_check_int_intg_graph(const alg_expr_node* tree, const alg_expr_node* var, alg_expr_node** list) {
    if (!tree || alg_is_leaf(tree) || tree->tag == TAG_PI || tree->tag == TAG_E) return;
    // Cuts off branches without such a node before recursing into them.
    if (!alg_type_is_present2(tree, kCheckTagInt, kCheckTagIntg)) return;
    alg_check_stack();
    if (check_is_integer_part(tree)) {
        if (tree->count >= 1 && alg_is_present(var, tree->first)) {
            if (!*list) *list = alg_create_tagged(TAG_LIST, 0);
            alg_append(*list, alg_copy(tree));
        }
        // A node found is taken whole and its operand is not searched: int(x + int(x)) adds one
        // entry, not two.
        return;
    }
    for (int i = 1; i <= tree->count; ++i) alg_check_int_intg_graph(alg_operand(tree, i), var, list);
}

alg_expr_node* extern_evaluate_find_int_intg(const unsigned char* flat, const char* var, int index) {
    alg_expr_node* out = nullptr;
    const int code = alg_run_guarded([&] {
        CASBreakCheck0();
        init_algebra_system();
        alg_expr_node* t = alg_unserialize(flat);
        alg_expr_node* symbol = check_symbol(var);
        // Null means there is no int or intg node at all. If there are some but none depends on
        // the variable, the result is an empty list instead.
        if (!t || !symbol || !alg_type_is_present2(t, kCheckTagInt, kCheckTagIntg)) {
            alg_delete(t);
            alg_delete(symbol);
            return;
        }
        // Unlike in the discontinuity search, the tree is not evaluated first, so the element is
        // taken from the list as stored.
        t = check_pick_element(t, index);
        alg_expr_node* list = alg_create_tagged(TAG_LIST, 0);
        alg_check_int_intg_graph(t, symbol, &list);
        alg_delete(t);
        alg_delete(symbol);
        out = check_copy_out(list);
    });
    if (!code) return out;
    check_reraise(code);
    cleanup_algebra_system();
    return nullptr;
}

// Compares each collected node at both ends of the interval; a difference means a jump in between.
// For int(x), 1.2 and 1.8 both give 1 and the answer is 0, while 1.8 and 2.1 give 1 and 2 and the
// answer is 1.
int is_discon_bound_int_intg(const alg_expr_node* list, const char* var, obcd low, obcd high) {
    if (!list || !var) return 0;
    return check_bounded([&] {
        alg_expr_node* symbol = check_symbol(var);
        if (!symbol) return 0;
        alg_expr_node* elements = alg_copy(list);
        alg_expr_node* lowValue = exCreateReal(low);
        alg_expr_node* highValue = exCreateReal(high);
        int differs = 0;
        const int n = check_is_list(elements) ? elements->count : 1;
        for (int i = 1; i <= n && !differs; ++i) {
            const alg_expr_node* element = check_nth(elements, i);
            // The substitution works on the tree it is given, so each end needs its own copy; the
            // two numbers are reused for all elements.
            alg_expr_node* atLow = alg_copy(element);
            alg_expr_node* atHigh = alg_copy(element);
            alg_simple_subst_and_eval(&atLow, symbol, lowValue);
            alg_simple_subst_and_eval(&atHigh, symbol, highValue);
            differs = alg_are_same(atLow, atHigh) ? 0 : 1;
            alg_delete(atLow);
            alg_delete(atHigh);
        }
        alg_delete(elements);
        alg_delete(lowValue);
        alg_delete(highValue);
        alg_delete(symbol);
        return differs;
    });
}

// Returns the text to graph, or null if the input cannot be brought to that form. The text lies in
// the kernel's own output buffer, so the caller must not free it and should copy it before that
// buffer is used again.
char* extern_graph_check_from_string(const char* text, int space) {
    char* buffer = g_cas.text.outputBuffer;
    if (!text || !buffer) return nullptr;
    // The conversion writes a new text into the kernel buffer; the caller's
    // text stays as it is.
    int length = 0;
    int errorPosition = 0;
    if (InterMediate_ConvertLine(text, buffer, &length, &errorPosition, CAS_CHAR_BUFFER_SIZE) != 0) return nullptr;
    str_subst_for_e(buffer);
    char* out = nullptr;
    const int code = alg_run_guarded([&] {
        CASBreakCheck0();
        int position = 0;
        int16_t parseCode = 0;
        alg_expr_node* t = alg_evaluate_parse(buffer, &position, &parseCode);
        // A parse that yields nothing without a code of its own is reported as error 2.
        if (!t) do_error(parseCode ? parseCode : 2);
        init_algebra_system();
        const bool radians = alg_get_angle_mode() == 1;
        if (!radians) t = preprocess_degree(t);
        if (alg_type_is_present2(t, TAG_LU, TAG_QR)) {
            alg_delete(t);
            do_error(2);
        }
        unset_numeric_calc_check();
        alg_expr_node* v;
        if (space) {
            // v is the variable the equation is to be solved for: z for a graph in space,
            // otherwise the default second variable. The names protected here and below stay
            // symbolic in the evaluation that follows.
            v = exCreateSymbol("z");
            check_protect_if_unprotected(v);
            check_protect_name("t");
            check_protect_name("s");
        } else {
            v = alg_default_2nd_var();
            check_protect_name("t");
            check_protect_name("\xED\x6E");
        }
        check_protect_name("x");
        check_protect_name("y");

        // The equation as typed: v alone on one side keeps the other side.
        alg_expr_node* kept = nullptr;
        bool noEquation = false;
        if (t->tag == TAG_EQUAL && t->count == 2) {
            const alg_expr_node* left = t->first;
            const alg_expr_node* right = t->rest->operand;
            if (alg_are_same(left, v) && !alg_is_present(v, right)) kept = alg_copy(right);
            else if (alg_are_same(right, v) && !alg_is_present(v, left)) kept = alg_copy(left);
        }
        // Evaluation is skipped when one side was kept, and noEquation then stays false. Only
        // input without such a side is evaluated and tested for a relation.
        if (!kept) {
            t = alg_evaluate(t);
            noEquation = !alg_test_map(t, alg_is_eqn_type);
        }
        alg_expr_node* e = alg_equation_to_expression(t);
        int n = alg_degree(e, v);
        bool solved = false;
        alg_expr_node* result = nullptr;
        // Solving is tried only where v occurs to the first degree.
        if (n == 1) {
            alg_set_graph_calc_ok();
            alg_expr_node* coefficients = alg_coefficient_list(alg_copy(e), v);
            alg_expr_node* x = alg_default_var();
            for (int i = 1; i <= coefficients->count; ++i) {
                const alg_expr_node* pair = alg_operand(coefficients, i);
                // A coefficient of v that itself contains the default variable, as in x*y = 1 with
                // v being y, sets the degree to 0 and so prevents solving.
                if (alg_is_numeric_one(pair->first) && alg_is_present(x, pair->rest->operand)) n = 0;
            }
            alg_delete(x);
            alg_delete(coefficients);
            if (n == 1) {
                alg_set_verify_flag(1);
                alg_expr_node* answer = alg_solve(alg_copy(e), v);
                alg_set_verify_flag(0);
                // Only a single equation is accepted as the solution. Its right side is used,
                // unless the side as typed was kept, which then takes precedence over the solver's
                // form.
                if (check_is_list(answer) && answer->count == 1 && answer->first->tag == TAG_EQUAL &&
                    answer->first->count == 2) {
                    result = kept ? alg_copy(kept) : alg_copy(answer->first->rest->operand);
                    solved = true;
                }
                alg_delete(answer);
            }
        }
        if (!result) result = alg_copy(e);
        alg_delete(e);
        alg_delete(kept);
        alg_delete(v);
        if (!radians) result = postprocess_degree(result);
        int fatal = 0;
        result = alg_force_errors_fatal(result, &fatal);
        if (fatal) {
            alg_delete(result);
            do_error(fatal);
        }
        // With v being y, y = x^2 is solved and printed; x^2 + 1 has no relation and degree 0, so
        // the expression itself is printed; x^2 + y^2 = 1 is an equation of degree 2, prints
        // nothing and gives null.
        if (solved || (noEquation && n != 1)) {
            result = alg_clean_for_output(result, 1);
            // The length is measured before writing, because the result goes into the fixed buffer
            // that also held the parsed input.
            if (alg_ex_string_length(result) >= kCheckTextLimit) {
                alg_delete(result);
                do_error(4);
            }
            alg_ex_as_string(result, buffer);
            out = buffer;
        }
        alg_delete(result);
        init_variable_protection();
    });
    if (!code) {
        cleanup_algebra_system2();
        return out;
    }
    // The error may have struck after the flag was set for solving, so it is cleared before the
    // code is passed on.
    alg_clear_graph_calc_ok();
    check_reraise(code);
    cleanup_algebra_system();
    init_variable_protection();
    return nullptr;
}
