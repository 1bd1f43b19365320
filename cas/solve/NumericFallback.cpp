/*
 * Solves expression = 0 numerically for one unknown. alg_nsolve receives a node of expression,
 * unknown, start, lower and upper bound, and tries the polynomial route first: coefficients go
 * into temporary list variables, a root finder fills two more, and the roots are then cut to the
 * bounds. Other expressions, and polynomials that end in error 27, go to alg_numeric_solve, which
 * hands flattened trees to the numeric kernel. Both routes yield a list of equations unknown =
 * root or an error node, and an empty list means no root. The functions at the end classify
 * expressions by their contents.
 */
#include "cas/solve/NumericFallback.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "cas/algebra/Builders.h"
#include "cas/algebra/Collect.h"
#include "cas/calculus/PolynomialTest.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/BcdTrees.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/FlatTree.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumericKernelHooks.h"
#include "cas/kernel/NsolveResult.h"
#include "cas/kernel/Protection.h"
#include "cas/kernel/ScopedRestore.h"
#include "cas/kernel/Tags.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/ListOps.h"
#include "cas/solve/Degree.h"
#include "cas/solve/PolynomialEquation.h"
#include "core/storage/ClibList.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "numbers/Cal.h"
#include "numbers/Primitives.h"

namespace {

// Degree 30 still takes the polynomial route; degree 31 goes straight to the general solver.
constexpr int nf_kMaxPolyDegree = 30;

bool nf_is_error_code(const alg_expr_node* n, int code) {
    return n && n->tag == TAG_ERROR && n->count >= 1 && alg_error_code_of(n->first) == code;
}

// The root finder's three work lists in "@APLWORK". Names that a user
// variable already holds are never touched: the lists then take the first
// free set of names with a digit in the last place. The destructor deletes
// what was created, also when a break or a memory error unwinds.
class nf_WorkLists {
public:
    // The first turn tries the plain names. A set counts as free only when all three names are
    // unused; if all ten sets are taken, usable_ stays false and create reports error 4.
    nf_WorkLists() {
        for (char suffix : {'\0', '1', '2', '3', '4', '5', '6', '7', '8', '9'}) {
            set_names(suffix);
            if (!exists(coef_) && !exists(rslt_) && !exists(mult_)) {
                usable_ = true;
                return;
            }
        }
    }
    ~nf_WorkLists() { release(); }
    // A copy would hold the same names, and its destructor would delete the variables while the
    // other object still needs them.
    nf_WorkLists(const nf_WorkLists&) = delete;
    nf_WorkLists& operator=(const nf_WorkLists&) = delete;

    // 0, or error 4 when the lists cannot be made.
    int create(int n) {
        if (!usable_) return 4;
        char folder[9];
        char name[9];
        // Degree n needs n + 1 coefficients but at most n roots and multiplicities, so a cubic
        // gets lists of 4, 3 and 3 elements.
        const struct {
            const char* name;
            uint32_t size, count;
            int type;
        } lists[3] = {{coef_, 24, static_cast<uint32_t>(n + 1), MCS_TYPE_REAL},
                      {rslt_, 24, static_cast<uint32_t>(n), MCS_TYPE_COMPLEX},
                      {mult_, 4, static_cast<uint32_t>(n), MCS_TYPE_EXPRESSION}};
        for (const auto& l : lists) {
            // The library gets scratch buffers, refilled on each turn, so the names that release
            // needs later cannot be altered by the call.
            std::memcpy(folder, kFolder, 9);
            std::memcpy(name, l.name, 9);
            if (ClibCreateList(folder, name, l.size, l.count, l.type)) return 4;
            // Set after the first success, so that a failure on the second or third list still
            // lets release delete the earlier ones.
            created_ = true;
        }
        return 0;
    }

    void release() {
        if (!created_) return;
        // Cleared first, which makes an explicit release followed by the destructor delete the
        // lists only once.
        created_ = false;
        BMCSDeleteVariable(kFolder, coef_);
        BMCSDeleteVariable(kFolder, rslt_);
        BMCSDeleteVariable(kFolder, mult_);
    }

    static constexpr char kFolder[9] = "@APLWORK";
    char coef_[9] = {}, rslt_[9] = {}, mult_[9] = {};

private:
    void set_names(char suffix) {
        std::strcpy(coef_, "pol_coef");
        std::strcpy(rslt_, "pol_rslt");
        std::strcpy(mult_, "pol_mult");
        // Index 7 is the last of the eight characters, so suffix 1 turns pol_coef into pol_coe1
        // and keeps the name length.
        if (suffix) coef_[7] = rslt_[7] = mult_[7] = suffix;
    }
    static bool exists(const char* name) {
        return BMCSSearchVariable(kFolder, name, nullptr, nullptr, nullptr, nullptr) == 0;
    }
    bool usable_ = false;
    bool created_ = false;
};

// A coefficient as a complex BCD pair; false when it is no number.
bool nf_to_cbcd(const alg_expr_node* c, cbcd* value) {
    // Works on a copy, so the caller's coefficient stays intact.
    alg_expr_node* a = alg_approximate(alg_copy(c));
    const int st = expression_convert_CBCD(a, value);
    alg_delete(a);
    if (st) return false;
    obcd re = value->re, im = value->im;
    // A successful conversion is not enough: both parts must be ordinary numbers, which turns away
    // infinities.
    return Cal_jdata_OBC(&re) == CNUM && Cal_jdata_OBC(&im) == CNUM;
}

alg_expr_node* nf_root_node(const cbcd& z) {
    obcd im = z.im;
    // A zero imaginary part gives a plain real node. nf_within_bounds depends on this, as it keeps
    // real nodes only.
    if (Cal_relateq0(&im) == REQ) return exCreateReal(z.re);
    return alg_evaluate(exCreateRealComplex(z.re, z.im));
}

// Spreads the sparse {exponent, coefficient} pairs over n + 1 slots, highest power first. For x^3
// - 2x + 5 with n = 3 the slots become 1, 0, -2, 5. Returns the pair list, which the caller
// deletes, or an error node.
alg_expr_node* nf_dense_coefficients(alg_expr_node* expr, const alg_expr_node* x, int n, std::vector<cbcd>* out) {
    alg_expr_node* cl = alg_coefficient_list(expr, x);
    out->assign(n + 1, cbcd{});
    // Powers absent from the pair list are not visited below and keep this zero.
    for (auto& c : *out) {
        Cal_setn_OBC(0, &c.re);
        Cal_setn_OBC(0, &c.im);
    }
    if (!cl || cl->tag != TAG_LIST) return cl;
    for (int i = 1; i <= cl->count; ++i) {
        const alg_expr_node* pair = alg_operand(cl, i);
        if (!pair || pair->tag != TAG_LIST || pair->count != 2 || pair->first->tag != TAG_INTEGER) {
            alg_delete(cl);
            return alg_create_error_node(27);
        }
        const int e = alg_integer_value(pair->first);
        // The range test must come before the conversion, since n - e indexes the vector. A
        // coefficient that still holds a symbol fails here too and ends in error 27.
        if (e < 0 || e > n || !nf_to_cbcd(alg_operand(pair, 2), &(*out)[n - e])) {
            alg_delete(cl);
            return alg_create_error_node(27);
        }
    }
    return cl;
}

// Returns a malloc block that the caller must free; failures raise error 4 instead of returning
// null.
unsigned char* nf_flat_copy(alg_expr_node* t) {
    const uint16_t size = alg_sizeofW(t);
    if (size == 0) do_error(4);
    // Freed again when a break unwinds through the serialisation.
    std::unique_ptr<unsigned char, void (*)(void*)> block(static_cast<unsigned char*>(std::malloc(size)), std::free);
    if (!block) do_error(4);
    alg_serialize(&t, block.get(), size);
    return block.release();
}

// Start, lower or upper as the kernel takes it.
bool nf_bound_value(alg_expr_node* t, obcd* out, bool start) {
    // Bounds may be numbers, an infinity or a product containing one, such as -1 times infinity. A
    // start value may also be anything else that special_convert_OBCD accepts.
    alg_expr_node* a = alg_approximate(alg_copy(t));
    bool ok = false;
    if (a->tag == TAG_REAL || a->tag == TAG_INTEGER) {
        // The two converters report success differently: 0 here, 1 for special_convert_OBCD.
        ok = expression_convert_OBCD(a, out) == 0;
    } else if (a->tag == TAG_INFINITY || (a->tag == TAG_TIMES && alg_type_is_present(a, TAG_INFINITY))) {
        ok = special_convert_OBCD(a, out) == 1;
    } else if (start) {
        ok = special_convert_OBCD(a, out) == 1;
    }
    alg_delete(a);
    return ok;
}

alg_expr_node* nf_solution_list(const alg_expr_node* x, const obcd* roots, int count) {
    alg_expr_node* list = alg_create_tagged(TAG_LIST, 0);
    for (int i = 0; i < count; ++i)
        alg_append(list, alg_create_binary_nonnumber(TAG_EQUAL, alg_copy(x), exCreateReal(roots[i])));
    return list;
}

// Recognises a node by its first two integer operands, read as a pair of codes. For example (98,
// 9) matches while (99, 9) does not.
bool nf_is_discrete_node(const alg_expr_node* e) {
    if (e->tag != TAG_FINCALC || e->count < 2) return false;
    const alg_expr_node* a = alg_operand(e, 1);
    const alg_expr_node* b = alg_operand(e, 2);
    if (a->tag != TAG_INTEGER || b->tag != TAG_INTEGER) return false;
    obcd va, vb;
    int16_t ia = 0, ib = 0;
    if (expression_convert_OBCD(a, &va) || expression_convert_OBCD(b, &vb)) return false;
    if (Cal_toshort_OBC(&va, &ia) || Cal_toshort_OBC(&vb, &ib)) return false;
    if (ia == 98) {
        for (int k : {0, 2, 3, 4, 5, 7, 9, 11, 12, 13, 14, 15})
            if (ib == k) return true;
    }
    if (ia == 99) {
        for (int k : {0, 2, 3, 4, 5, 7})
            if (ib == k) {
                // A match under 99 also touches the warning state, so this test has a side effect
                // that the 98 branch lacks.
                alg_clear_fincalc_warning(alg_is_fincalc_warning_available());
                return true;
            }
    }
    return false;
}

// True when a symbol or a named constant occurs anywhere. The variable of an enclosing integral is
// excused: in the integral of a*t over t, t passes but a makes the result true.
bool nf_irregular(const alg_expr_node* e, const alg_expr_node* bound) {
    if (!e) return false;
    if (e->tag == TAG_SYMBOL) return !(bound && alg_are_same(e, bound));
    if (e->tag == TAG_CONST || e->tag == TAG_CONSTN) return true;
    if (alg_is_leaf(e)) return false;
    const alg_expr_node* inner = bound;
    if (e->tag == TAG_INTEGRAL && e->count >= 2) inner = alg_operand(e, 2);
    for (int i = 1; i <= e->count; ++i) {
        const alg_expr_node* o = alg_operand(e, i);
        if (e->tag == TAG_INTEGRAL && i == 2) continue;
        if (nf_irregular(o, inner)) return true;
    }
    return false;
}

// Roots between the bounds of a numeric solve; with a finite bound the
// non-real roots go too, as they lie on no interval.
alg_expr_node* nf_within_bounds(alg_expr_node* roots, const alg_expr_node* lower, const alg_expr_node* upper) {
    // If either bound does not convert to a number or an infinity, the roots come back unfiltered.
    obcd lo, hi;
    if (!nf_bound_value(const_cast<alg_expr_node*>(lower), &lo, false) ||
        !nf_bound_value(const_cast<alg_expr_node*>(upper), &hi, false))
        return roots;
    // Only minus infinity below and plus infinity above count as open ends.
    const bool loInf = Cal_jdata_OBC(&lo) == CINFM, hiInf = Cal_jdata_OBC(&hi) == CINFP;
    if (loInf && hiInf) return roots;
    alg_expr_node* kept = alg_create_tagged(TAG_LIST, 0);
    while (roots->count) {
        alg_expr_node* r = alg_list_pop(roots);
        obcd v;
        const alg_expr_node* value = alg_operand(r, 2);
        // A non-real root is no real node and drops out here. The comparisons keep a root equal to
        // a bound: with bounds 0 and 2, roots -1, 2 and 3 leave just 2.
        bool inside = value->tag == TAG_REAL && expression_convert_OBCD(value, &v) == 0;
        if (inside && !loInf) inside = Cal_relat(&v, &lo) != RLT;
        if (inside && !hiInf) inside = Cal_relat(&v, &hi) != RGT;
        if (inside)
            alg_append(kept, r);
        else
            alg_delete(r);
    }
    alg_delete(roots);
    return kept;
}

} // namespace

// Finds the roots of a polynomial of degree n in x, ignoring any bounds. Each distinct root
// appears once, whatever its multiplicity. With realOnly set, non-real roots are left out.
alg_expr_node* alg_numeric_poly_solve(alg_expr_node* expr, const alg_expr_node* x, int n, int realOnly) {
    if (!expr) return nullptr;
    std::vector<cbcd> coefficients;
    alg_expr_node* cl = nf_dense_coefficients(expr, x, n, &coefficients);
    if (!cl || cl->tag == TAG_ERROR) return cl ? cl : alg_create_error_node(27);
    alg_delete(cl);
    nf_WorkLists lists;
    if (lists.create(n)) do_error(4);
    for (int i = 0; i <= n; ++i)
        if (ClibSetCListData(nf_WorkLists::kFolder, lists.coef_, static_cast<uint32_t>(i), &coefficients[i]))
            do_error(4);
    int rc;
    {
        const int savedMode = alg_get_obcd_mode();
        // The number mode is put back when this block ends, also on an unwind, so only the root
        // finder runs under mode 1.
        ScopedRestore restoreMode([savedMode] { alg_set_obcd_mode(savedMode); });
        alg_set_obcd_mode(1);
        set_numeric_calc_check();
        rc = Cal_Equa_Poly(n, nf_WorkLists::kFolder, lists.coef_, lists.rslt_, lists.mult_);
    }
    if (rc) {
        lists.release();
        // Code 27 tells alg_nsolve to try the general solver, so 3 and 29 are folded into it. Code
        // 18 means no roots and gives an empty list.
        if (rc == 3 || rc == 27 || rc == 29) return alg_create_error_node(27);
        if (rc == 14) return alg_create_error_node(251);
        if (rc == 18) return alg_create_tagged(TAG_LIST, 0);
        return alg_create_error_node(rc);
    }
    alg_expr_node* list = alg_create_tagged(TAG_LIST, 0);
    for (int i = 0; i < n; ++i) {
        int32_t multiplicity = 0;
        cbcd root;
        if (ClibGetwListData(nf_WorkLists::kFolder, lists.mult_, static_cast<uint32_t>(i), &multiplicity) ||
            ClibGetCListData(nf_WorkLists::kFolder, lists.rslt_, static_cast<uint32_t>(i), &root)) {
            // Nothing else owns the partial list, so it must go before do_error leaves the
            // function.
            alg_delete(list);
            do_error(4);
        }
        // A zero multiplicity marks the end of the used slots: multiplicities 2, 1, 0 for n = 3
        // give two equations.
        if (multiplicity == 0) break;
        obcd im = root.im;
        // This ends the loop rather than skipping one root, so it relies on real roots being
        // listed before non-real ones.
        if (realOnly && Cal_relateq0(&im) != REQ) break;
        alg_append(list, alg_create_binary_nonnumber(TAG_EQUAL, alg_copy(x), nf_root_node(root)));
    }
    lists.release();
    set_numeric_poly_check();
    return list;
}

// A node without exactly five operands is returned unchanged; otherwise it is consumed. The start
// value plays no part in the polynomial route.
alg_expr_node* alg_nsolve(alg_expr_node* node) {
    if (!node || node->count != 5) return node;
    const alg_expr_node* e = alg_operand(node, 1);
    const alg_expr_node* x = alg_operand(node, 2);
    if (e->tag != TAG_WITH && alg_is_polynomial(e, x)) {
        const int degree = alg_degree(e, x);
        if (degree >= 1 && degree <= nf_kMaxPolyDegree) {
            // The solver gets a copy because the node must stay whole for the fallback below.
            alg_expr_node* r = alg_numeric_poly_solve(alg_copy(e), x, degree, !get_complex_result_ok());
            if (r->tag == TAG_LIST) r = nf_within_bounds(r, alg_operand(node, 4), alg_operand(node, 5));
            if (r->tag == TAG_LIST || nf_is_error_code(r, 1)) {
                alg_delete(node);
                return r;
            }
            // Errors other than 1 and 27 give the equation back unsolved, as a list holding
            // expression = 0. Error 27 falls through to the general solver.
            if (!nf_is_error_code(r, 27)) {
                alg_delete(r);
                alg_expr_node* unsolved =
                    alg_create_binary_nonnumber(TAG_EQUAL, alg_copy(alg_operand(node, 1)), alg_zero());
                alg_delete(node);
                return alg_create_unary(TAG_LIST, unsolved);
            }
            alg_delete(r);
        }
    }
    return alg_numeric_solve(node);
}

// Consumes a five-operand node. An unusable start or bound gives error 43, and a set verify flag
// gives error 27 before any work is done.
alg_expr_node* alg_numeric_solve(alg_expr_node* node) {
    if (!node || node->count != 5) return node;
    if (alg_is_verify_flag()) return alg_delete_and_error(node, 27);
    obcd start, lower, upper;
    if (!nf_bound_value(alg_operand(node, 3), &start, true) || !nf_bound_value(alg_operand(node, 4), &lower, false) ||
        !nf_bound_value(alg_operand(node, 5), &upper, false))
        return alg_delete_and_error(node, 43);
    alg_expr_node* expr = alg_operand(node, 1);
    const alg_expr_node* x = alg_operand(node, 2);
    // The variable is held for the scan, and exactly as protected after it
    // as before.
    if (alg_expr_node* refused = alg_protect(x)) {
        alg_delete(node);
        return refused;
    }
    // A separate copy is needed because x belongs to node, which is deleted before the guard runs
    // at function exit.
    alg_expr_node* held = alg_copy(x);
    ScopedRestore unprotect([held] {
        alg_unprotect(held);
        alg_delete(held);
    });
    // The destructor frees the flat blocks on each way out, including the do_error calls below.
    struct Flat {
        unsigned char* p = nullptr;
        ~Flat() { std::free(p); }
    } flatExpr, flatZero, flatVar;
    flatExpr.p = nf_flat_copy(alg_copy(expr));
    flatZero.p = nf_flat_copy(alg_zero());
    flatVar.p = nf_flat_copy(alg_copy(x));
    obcd tolerance;
    Cal_setn_OBC(1, &tolerance);
    Cal_shift_OBC(&tolerance, -10);
    const int mode = get_complex_result_ok() ? 2 : 1;
    obcd roots[10];
    int32_t count = 0;
    int rc;
    // An expression with an integral gets the single-root search, so at most one solution is
    // returned for it.
    if (alg_type_is_present(expr, TAG_INTEGRAL)) {
        obcd root, leftValue, rightValue;
        rc = numericKernelHooks().SolveOne(1, flatExpr.p, flatZero.p, flatVar.p, &lower, &upper, 1, mode, &start, &root,
                                   &leftValue, &rightValue, &tolerance);
        if (rc == 29) rc = 27;
        if (rc == 0) {
            roots[0] = root;
            count = 1;
        }
    } else {
        // The distribution test comes first, so an expression holding both a distribution and a
        // sine gets kind 2.
        const int kind = alg_is_discrete_distribution(expr)                     ? 2
                         : alg_type_is_present3(expr, TAG_SIN, TAG_COS, TAG_TAN) ? 1
                                                                                 : 0;
        rc = numericKernelHooks().SolveMulti(flatExpr.p, flatZero.p, flatVar.p, &lower, &upper, 1, mode, &start, roots,
                                        &count, &tolerance, kind);
    }
    // Codes 1 and 4 are raised as errors; the remaining codes become a result node.
    if (rc == 1) do_error(1);
    if (rc == 4) do_error(4);
    alg_expr_node* result;
    if (rc == 0) {
        nsolve_result() = 1;
        result = nf_solution_list(x, roots, count);
    } else if (rc == 3 || rc == 14 || rc == 16) {
        result = alg_create_error_node(rc);
    } else if (rc == 18) {
        result = alg_create_tagged(TAG_LIST, 0);
    } else {
        result = alg_create_error_node(27);
    }
    // Deleted only now, since expr and x point into the node and the solution list copies x.
    alg_delete(node);
    return result;
}

// Searches depth first and stops at the first match, so the warning side effect happens at most
// once per call.
int alg_is_discrete_distribution(const alg_expr_node* e) {
    if (!e || alg_is_leaf(e)) return 0;
    if (nf_is_discrete_node(e)) return 1;
    for (int i = 1; i <= e->count; ++i)
        if (alg_is_discrete_distribution(alg_operand(e, i))) return 1;
    return 0;
}

int check_each_term_for_irregular_contents(const alg_expr_node* e) { return nf_irregular(e, nullptr) ? 1 : 0; }

// Puts zero in place of x in a copy, so x itself does not count: 2x + 3 gives 0, while x + a gives
// 1 because a remains.
int alg_has_irregular_contents(const alg_expr_node* e, const alg_expr_node* x) {
    alg_expr_node* c = alg_copy(e);
    alg_expr_node* zero = alg_zero();
    alg_simple_subst(&c, x, zero);
    alg_delete(zero);
    const int r = check_each_term_for_irregular_contents(c);
    alg_delete(c);
    return r;
}
