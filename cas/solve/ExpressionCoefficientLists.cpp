/*
 * Arithmetic on polynomials in one variable, held as lists of (exponent, coefficient) pairs with
 * falling exponents and no pair for a zero coefficient; the coefficients may themselves be
 * polynomials in other variables. Lookups and edits work on the list directly, while the divisions
 * move the coefficients into an array indexed by exponent, reduce there and build a list again.
 * alg_quotient and alg_cl_ex_quotient call each other: the first picks a variable both sides
 * share, the second divides the lists and sends each pair of coefficients back to the first. The
 * divisions consume both operands.
 */
#include "cas/solve/ExpressionCoefficientLists.h"

#include <initializer_list>
#include <vector>

#include "cas/algebra/Builders.h"
#include "cas/algebra/Collect.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/SignTests.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/BcdReals.h"
#include "cas/kernel/BigInt.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/ListSets.h"
#include "cas/solve/CoefficientListPairs.h"
#include "cas/solve/GcdImage.h"
#include "cas/solve/IntegerCoefficientLists.h"
#include "cas/solve/PolynomialGcd.h"
#include "cas/solve/VarList.h"

namespace {

// Coefficients past this many nodes are not expanded in a remainder
// sequence: the sequence stops rather than let them explode.
constexpr int kExlSizeGuard = 251;
// The dense arrays hold one slot per exponent up to the degree, so this also bounds their size, at
// 32768 slots.
constexpr int kExlDegreeLimit = 32767;

using ExlDense = std::vector<alg_expr_node*>;

// A node that is no list at all counts as the zero polynomial too, so the functions that test this
// first never reach into its operands as pairs.
bool exl_is_zero_list(const alg_expr_node* list) { return !cl_pairs::is_list(list) || list->count == 0; }

// The integer still belongs to the pair; callers copy it before handing it to arithmetic that
// consumes its arguments.
const ip_integer* exl_exp(const alg_expr_node* pair) { return alg_integer_of(pair->first); }

// The first pair has the highest exponent, so no search is needed. The zero polynomial and a
// nonzero constant both give 0; a caller that must tell them apart has to test the list itself.
int exl_degree_checked(const alg_expr_node* list) {
    if (exl_is_zero_list(list)) return 0;
    const ip_integer* e = exl_exp(list->first);
    if (ip_unsigned_compare_long(e, kExlDegreeLimit) == 1) do_error(4);
    return static_cast<int>(ip_integer_to_long(e));
}

// Dense slots use null for 0, but arithmetic can also leave a numeric zero node there; both forms
// have to count as zero.
bool exl_zero(const alg_expr_node* c) { return !c || alg_is_numeric_zero(c); }

// Dense coefficients a[0..deg] (null for 0); the list consumed.
ExlDense exl_dense(alg_expr_node* list) {
    // The degree has to be read before take empties the list. A zero list gives one null slot, so
    // a[0] exists in every case.
    ExlDense a(static_cast<size_t>(exl_degree_checked(list)) + 1, nullptr);
    for (alg_expr_node* pair : cl_pairs::take(list)) {
        const long e = ip_integer_to_long(exl_exp(pair));
        if (e >= 0 && e < static_cast<long>(a.size())) {
            // The coefficient is moved, not copied. The zero put in its place keeps the pair
            // whole, so deleting the pair does not free the moved node.
            a[static_cast<size_t>(e)] = pair->rest->operand;
            pair->rest->operand = alg_zero();
        }
        alg_delete(pair);
    }
    alg_delete(list);
    return a;
}

// The list of the entries below `below`; every entry is freed.
alg_expr_node* exl_from_dense(ExlDense& a, int below) {
    alg_expr_node* list = alg_create_tagged(TAG_LIST, 0);
    // Running from the top slot down gives the falling exponent order that the lookups rely on.
    // With `below` set to the divisor's degree this cuts out the remainder; with the array's size
    // it keeps everything.
    for (int k = static_cast<int>(a.size()) - 1; k >= 0; --k) {
        alg_expr_node*& c = a[static_cast<size_t>(k)];
        if (k < below && !exl_zero(c)) alg_append(list, alg_create_binary(TAG_LIST, alg_from_long(k), c));
        else alg_delete(c);
        // The node now belongs to the list or is gone, so the slot must not keep a pointer that a
        // later exl_free would delete again.
        c = nullptr;
    }
    return list;
}

// Returns a node the caller owns. Indexes outside the array read as 0, which the reductions use
// when j - k falls below the divisor's constant term.
alg_expr_node* exl_at(const ExlDense& a, int i) {
    return i >= 0 && i < static_cast<int>(a.size()) && a[static_cast<size_t>(i)] ? alg_copy(a[static_cast<size_t>(i)]) : alg_zero();
}

// Takes over v, which is either stored or freed. A null or error value leaves the slot as it was,
// so a caller that must notice errors has to test v before the call, as the pseudo remainder does.
void exl_store(ExlDense& a, int j, alg_expr_node* v) {
    alg_expr_node*& slot = a[static_cast<size_t>(j)];
    if (!v || v->tag == TAG_ERROR || (exl_zero(slot) && exl_zero(v))) {
        alg_delete(v);
        return;
    }
    alg_delete(slot);
    slot = v;
}

// s*x - t*y for integer coefficients (x, y null for 0; s null for 1), the
// number the general arithmetic gives, without building and simplifying
// the product and difference trees; null when one is no integer or a
// value is too long (the general way then gives its answer or error).
alg_expr_node* exl_integer_cross(const alg_expr_node* s, const alg_expr_node* x, const alg_expr_node* t,
                                 const alg_expr_node* y) {
    // Null stands for 0 or 1 here, so only nodes that are present need to be integers. With s = 3,
    // x = 5, t = 2, y = 4 the result is 15 - 8 = 7.
    for (const alg_expr_node* c : {s, x, t, y})
        if (c && c->tag != TAG_INTEGER) return nullptr;
    auto product = [](const alg_expr_node* a, const alg_expr_node* b) -> ip_integer* {
        if (!a || !b) return ip_integer_from_long(0);
        ip_integer* p = ip_multiply_borrowed(alg_integer_of(a), alg_integer_of(b));
        if (p && ip_status(p)) {
            ip_delete(p);
            return nullptr;
        }
        return p;
    };
    // With s null, x itself is copied instead of multiplied, because the subtraction below
    // consumes both of its operands while x stays with the caller.
    ip_integer* sx = s ? product(s, x) : x ? ip_copy(alg_integer_of(x)) : ip_integer_from_long(0);
    ip_integer* ty = product(t, y);
    if (!sx || !ty) {
        if (sx) ip_delete(sx);
        if (ty) ip_delete(ty);
        return nullptr;
    }
    ip_integer* d = ip_subtract(sx, ty);
    if (ip_status(d)) {
        ip_delete(d);
        return nullptr;
    }
    return exCreateInteger(d);
}

void exl_free(ExlDense& a) {
    for (alg_expr_node*& c : a) alg_delete(c);
    a.clear();
}

// The content when a modular image proves that the coefficients share no
// factor of positive degree: the gcd of their integer contents, which is
// what the gcds taken one by one end with. Null when nothing is proven.
alg_expr_node* exl_integer_content(const alg_expr_node* list) {
    // The caller must pass a nonempty list, since the first pair is read without a test. The
    // coefficients are only borrowed.
    std::vector<const alg_expr_node*> coefficients;
    coefficients.push_back(list->first->rest->operand);
    for (const alg_link_node* c = list->rest; c; c = c->next) coefficients.push_back(c->operand->rest->operand);
    if (!alg_coprime_images(coefficients)) return nullptr;
    // Starting from 0 works because gcd(0, n) = n, so the first coefficient needs no case of its
    // own.
    ip_integer* g = ip_integer_from_byte(0);
    for (const alg_expr_node* c : coefficients) g = ip_gcd(g, ip_integer_content(alg_expand(alg_copy(c))));
    return exCreateInteger(g);
}

} // namespace

// Starts a walk over the pairs that alg_cl_ex_next continues. The returned link is the position
// after the current pair and is already null on the last one, so a loop has to end when *c is
// null, not when the link is. The coefficient and exponent stay owned by the list.
alg_link_node* alg_cl_ex_first(const alg_expr_node* list, const alg_expr_node** c, const ip_integer** e) {
    *c = nullptr;
    *e = nullptr;
    if (exl_is_zero_list(list)) return nullptr;
    *c = list->first->rest->operand;
    *e = exl_exp(list->first);
    return list->rest;
}

// A null link sets *c and *e to null, which marks the end of the walk.
alg_link_node* alg_cl_ex_next(const alg_link_node* link, const alg_expr_node** c, const ip_integer** e) {
    *c = nullptr;
    *e = nullptr;
    if (!link) return nullptr;
    *c = link->operand->rest->operand;
    *e = exl_exp(link->operand);
    return link->next;
}

// The caller owns the result, a copy or a new zero; e is only read.
alg_expr_node* alg_cl_ex_coefficient_ip(const alg_expr_node* list, const ip_integer* e) {
    if (!exl_is_zero_list(list))
        for (int i = 1; i <= list->count; ++i) {
            const alg_expr_node* pair = alg_operand(list, i);
            const int cmp = ip_compare(exl_exp(pair), e);
            if (cmp == 0) return alg_copy(pair->rest->operand);
            // The exponents fall along the list, so once a pair is below e no later pair can
            // match. Looking for 2 in exponents 5, 3, 1 stops at 1.
            if (cmp == 2) break;
        }
    return alg_zero();
}

alg_expr_node* alg_cl_ex_coefficient(const alg_expr_node* list, int16_t n) {
    ip_integer* e = ip_integer_from_short(n);
    alg_expr_node* c = alg_cl_ex_coefficient_ip(list, e);
    ip_delete(e);
    return c;
}

// Gives 0 for the zero polynomial as well as for a constant; alg_cl_ex_degree_ip returns null for
// the former and so separates the two.
int16_t alg_cl_ex_degree(const alg_expr_node* list) {
    return exl_is_zero_list(list) ? 0 : ip_integer_to_short(exl_exp(list->first));
}

const ip_integer* alg_cl_ex_degree_ip(const alg_expr_node* list) { return exl_is_zero_list(list) ? nullptr : exl_exp(list->first); }

// Hands on the result of the comparison itself, not a yes or no; a zero list gives 0 whatever n
// is.
int alg_cl_ex_degree_equal_n(const alg_expr_node* list, int16_t n) {
    return exl_is_zero_list(list) ? 0 : ip_compare_short(exl_exp(list->first), n);
}

alg_expr_node* alg_cl_ex_leading_coefficient(const alg_expr_node* list) {
    return exl_is_zero_list(list) ? alg_zero() : alg_copy(list->first->rest->operand);
}

// A zero list has no leading term to change, so c is freed and the list comes back as it was.
alg_expr_node* alg_cl_ex_set_leading_coefficient(alg_expr_node* list, alg_expr_node* c) {
    if (exl_is_zero_list(list)) alg_delete(c);
    else cl_pairs::replace_coefficient(list->first, c);
    return list;
}

// Both forms of zero are passed on as null, so the shared pair code never gets a numeric zero to
// store. The exponent is only read, and exl_exp tells that code how to find a pair's exponent.
alg_expr_node* alg_cl_ex_set_coefficient_ip(alg_expr_node* list, const ip_integer* e, alg_expr_node* c) {
    if (exl_zero(c)) {
        alg_delete(c);
        c = nullptr;
    }
    return cl_pairs::set_coefficient(list, e, c, exl_exp);
}

alg_expr_node* alg_cl_ex_set_coefficient(alg_expr_node* list, int16_t n, alg_expr_node* c) {
    ip_integer* e = ip_integer_from_short(n);
    list = alg_cl_ex_set_coefficient_ip(list, e, c);
    ip_delete(e);
    return list;
}

// The old coefficient is read as a copy, or as 0 if the term is absent, before the sum replaces
// it. Terms that cancel therefore go through the zero case of the setter.
alg_expr_node* alg_cl_ex_add_to_coefficient_ip(alg_expr_node* list, const ip_integer* e, alg_expr_node* c) {
    return alg_cl_ex_set_coefficient_ip(list, e, alg_expression_plus_expression(c, alg_cl_ex_coefficient_ip(list, e)));
}

// Each product of two terms is added into the slot for its exponent sum. For (x + 1)(x - 1) the
// products are x^2, -x, x and -1; the two middle ones cancel, leaving x^2 - 1.
alg_expr_node* alg_cl_ex_multiply(alg_expr_node* a, alg_expr_node* b) {
    alg_expr_node* out = alg_create_tagged(TAG_LIST, 0);
    if (!exl_is_zero_list(a) && !exl_is_zero_list(b))
        for (int i = 1; i <= a->count; ++i)
            for (int j = 1; j <= b->count; ++j) {
                const alg_expr_node* u = alg_operand(a, i);
                const alg_expr_node* v = alg_operand(b, j);
                ip_integer* e = ip_add(ip_copy(exl_exp(u)), ip_copy(exl_exp(v)));
                // The returned list is not assigned, so this depends on the update keeping the
                // same list node.
                alg_cl_ex_add_to_coefficient_ip(out, e, alg_expression_times_expression(alg_copy(u->rest->operand), alg_copy(v->rest->operand)));
                ip_delete(e);
            }
    alg_delete(a);
    alg_delete(b);
    return out;
}

// Consumes both lists; the result is a, updated in place.
alg_expr_node* ex_cl_minus_cl(alg_expr_node* a, alg_expr_node* b) {
    // With nothing to subtract from, the answer is b with every sign changed. This also covers an
    // a that is no list and so could not take new pairs.
    if (exl_is_zero_list(a)) {
        alg_delete(a);
        return alg_cl_multiply_coefficients(b, alg_minus_one());
    }
    if (!exl_is_zero_list(b))
        for (int i = 1; i <= b->count; ++i) {
            const alg_expr_node* pair = alg_operand(b, i);
            alg_cl_ex_add_to_coefficient_ip(a, exl_exp(pair), alg_expression_times_expression(alg_minus_one(), alg_copy(pair->rest->operand)));
        }
    alg_delete(b);
    return a;
}

// Divides each coefficient by c, which should divide them all exactly; c is copied for every
// division and freed at the end.
alg_expr_node* alg_cl_ex_cancel(alg_expr_node* list, alg_expr_node* c) {
    if (!exl_is_zero_list(list))
        for (int i = 1; i <= list->count; ++i) {
            alg_expr_node* pair = alg_operand(list, i);
            alg_expr_node* old = pair->rest->operand;
            // alg_quotient consumes the old coefficient, so the pair must not point to it while
            // the division runs.
            pair->rest->operand = nullptr;
            pair->rest->operand = alg_quotient(old, alg_copy(c));
        }
    alg_delete(c);
    return list;
}

// Returns the content and leaves the primitive part in the list, so content times list is the old
// polynomial: 6x^2 + 4x returns 2 and leaves 3x^2 + 2x. A zero list returns 1 and stays unchanged.
alg_expr_node* alg_content_primitive_list(alg_expr_node* list) {
    if (exl_is_zero_list(list)) return alg_one();
    // A single coefficient is its own content, sign included: -3x returns -3 and leaves x. No gcd
    // is needed.
    if (list->count == 1) {
        alg_expr_node* content = list->first->rest->operand;
        list->first->rest->operand = alg_one();
        return content;
    }
    alg_expr_node* g = exl_integer_content(list);
    if (!g) {
        g = alg_copy(list->first->rest->operand);
        // Once the gcd is 1 no further coefficient can change it, so the loop stops and the costly
        // polynomial gcds are skipped.
        for (int i = 2; i <= list->count && !alg_is_numeric_one(g); ++i) g = alg_gcd(g, alg_copy(alg_operand(list, i)->rest->operand));
    }
    if (!alg_is_numeric_one(g)) alg_cl_ex_cancel(list, alg_copy(g));
    return g;
}

alg_expr_node* alg_cl_ex_content(const alg_expr_node* list) {
    // The split rewrites its list, so it runs on a copy and the primitive part is thrown away.
    alg_expr_node* copy = alg_copy(list);
    alg_expr_node* content = alg_content_primitive_list(copy);
    alg_delete(copy);
    return content;
}

// Division without fractions: each step multiplies by the divisor's leading coefficient lc instead
// of dividing by it, so the result is the remainder of lc^(m-n+1) * a. For a = x^2 + 1 and b = 2x
// + 1 the slots go from (0, 1) to (-1, 2), then the constant becomes 2*2 + 1 = 5, which is 4 *
// (5/4). When *failed is 1 the returned list is only partly reduced and must not be used as a
// remainder, but the caller still has to free it.
alg_expr_node* alg_cl_ex_pseudo_remainder(alg_expr_node* a, alg_expr_node* b, int* failed) {
    *failed = 0;
    const int n = exl_degree_checked(b);
    if (n == 0) {
        alg_delete(a);
        alg_delete(b);
        return alg_create_tagged(TAG_LIST, 0);
    }
    // Dividing by x itself leaves just the constant term.
    if (b->count == 1 && n == 1 && alg_is_numeric_one(b->first->rest->operand)) {
        alg_delete(b);
        ExlDense A = exl_dense(a);
        return exl_from_dense(A, 1);
    }
    const int m = exl_degree_checked(a);
    ExlDense A = exl_dense(a);
    ExlDense B = exl_dense(b);
    alg_expr_node* lc = alg_copy(B[static_cast<size_t>(n)]);
    // If a has a lower degree than b the loop does not run and a comes back unchanged.
    for (int k = m - n; k >= 0 && !*failed; --k) {
        alg_expr_node* t = exl_at(A, n + k);
        // The slot n + k is not cleared, though it would now be 0: later steps do not read it and
        // the rebuild drops every slot from n up. Slots below k have no divisor term but must
        // still be multiplied by lc, or the terms would end up with different scales.
        for (int j = n + k - 1; j >= 0; --j) {
            const alg_expr_node* aj = A[static_cast<size_t>(j)];
            if (exl_zero(aj) && exl_zero(t)) continue;
            const alg_expr_node* bj = j - k >= 0 ? B[static_cast<size_t>(j - k)] : nullptr;
            // The integer is computed before exl_store frees the old slot value that aj points to.
            if (alg_expr_node* w = exl_integer_cross(lc, aj, t, bj)) {
                exl_store(A, j, w);
                continue;
            }
            alg_expr_node* v = alg_expression_minus_expression(alg_expression_times_expression(alg_copy(lc), exl_at(A, j)),
                                                                alg_expression_times_expression(alg_copy(t), exl_at(B, j - k)));
            // The size is tested before expanding, since the expansion is the step that can blow
            // up.
            if (alg_nodecount(v) < kExlSizeGuard) v = alg_expand(v);
            else {
                alg_delete(v);
                *failed = 1;
                break;
            }
            if (v->tag == TAG_ERROR) {
                alg_delete(v);
                *failed = 1;
                break;
            }
            exl_store(A, j, v);
        }
        alg_delete(t);
    }
    alg_delete(lc);
    exl_free(B);
    return exl_from_dense(A, n);
}

// Pseudo division that also returns the quotient q and the multiplier m, with m * a = q * b + r.
// For a = x^2 + 1 and b = 2x + 1 this gives m = 4, q = 2x - 1 and r = 5, and (2x - 1)(2x + 1) + 5
// = 4x^2 + 4.
alg_expr_node* alg_cl_extended_pseudo_qr(alg_expr_node* a, alg_expr_node* b, alg_expr_node** r, alg_expr_node** m) {
    const int n = exl_degree_checked(b);
    const int da = exl_degree_checked(a);
    // For a constant b0 the multiplier is b0^(da+1) and the quotient a * b0^da, so the identity
    // holds with remainder 0.
    if (n == 0) {
        alg_expr_node* b0 = alg_cl_ex_leading_coefficient(b);
        alg_delete(b);
        *r = alg_create_tagged(TAG_LIST, 0);
        *m = alg_expression_to_power(alg_copy(b0), alg_from_long(da + 1));
        return alg_cl_multiply_coefficients(a, alg_expression_to_power(b0, alg_from_long(da)));
    }
    // Nothing can be divided out, so a itself becomes the remainder, with multiplier 1 and
    // quotient 0.
    if (da < n || exl_is_zero_list(a)) {
        alg_delete(b);
        *r = a;
        *m = alg_one();
        return alg_create_tagged(TAG_LIST, 0);
    }
    ExlDense A = exl_dense(a);
    ExlDense B = exl_dense(b);
    ExlDense Q(static_cast<size_t>(da - n) + 1, nullptr);
    alg_expr_node* lc = alg_copy(B[static_cast<size_t>(n)]);
    for (int k = da - n; k >= 0; --k) {
        alg_expr_node* t = exl_at(A, n + k);
        // The k steps still to come each multiply by lc once more, so the quotient term gets lc^k
        // now to end on the same scale as the rest.
        Q[static_cast<size_t>(k)] = alg_expression_times_expression(alg_copy(t), alg_expression_to_power(alg_copy(lc), alg_from_long(k)));
        for (int j = n + k - 1; j >= 0; --j) {
            alg_expr_node* v = alg_expression_minus_expression(alg_expression_times_expression(alg_copy(lc), exl_at(A, j)),
                                                                alg_expression_times_expression(alg_copy(t), exl_at(B, j - k)));
            exl_store(A, j, alg_expand(v));
        }
        alg_delete(t);
    }
    alg_expr_node* mult = alg_expression_to_power(lc, alg_from_long(da + 1 - n));
    exl_free(B);
    *r = exl_from_dense(A, n);
    alg_expr_node* q = exl_from_dense(Q, static_cast<int>(Q.size()));
    if (mult->tag == TAG_INFINITY) do_error(15);
    *m = mult;
    return q;
}

// Long division for the case where b divides a. The remainder is neither computed nor checked, so
// an inexact division gives no sign of it here. Only a degree of a below that of b returns an
// error.
alg_expr_node* alg_cl_ex_quotient(alg_expr_node* a, alg_expr_node* b) {
    if (exl_is_zero_list(a)) {
        alg_delete(b);
        return a;
    }
    const int m = exl_degree_checked(a);
    const int n = exl_degree_checked(b);
    if (m < n) return alg_delete2_and_error(a, b, 4);
    // Dividing by a bare power of x only shifts the exponents: x^5 + 2x^3 over x^3 becomes x^2 +
    // 2. Each term of a must have at least exponent n for this to hold.
    if (n >= 1 && b->count == 1 && alg_is_numeric_one(b->first->rest->operand)) {
        alg_delete(b);
        for (int i = 1; i <= a->count; ++i) {
            alg_expr_node* pair = alg_operand(a, i);
            alg_expr_node* e = pair->first;
            pair->first = exCreateInteger(ip_subtract(ip_copy(alg_integer_of(e)), ip_integer_from_long(n)));
            alg_delete(e);
        }
        return a;
    }
    ExlDense A = exl_dense(a);
    ExlDense B = exl_dense(b);
    ExlDense Q(static_cast<size_t>(m - n) + 1, nullptr);
    // Borrowed from B, so B has to live until the last quotient term is done.
    const alg_expr_node* lc = B[static_cast<size_t>(n)];
    for (int k = m - n; k >= 0; --k) {
        alg_expr_node* qk = alg_quotient(exl_at(A, n + k), alg_copy(lc));
        // Slots below n belong to the remainder and feed no quotient term, so the loop stops at n.
        // For 2x^2 + 3x + 1 over x + 1, the first term 2 turns the 3 into 1, which is the second
        // term, giving 2x + 1.
        for (int j = n + k - 1; j >= n; --j) {
            const alg_expr_node* bj = j - k >= 0 ? B[static_cast<size_t>(j - k)] : nullptr;
            if (alg_expr_node* w = exl_integer_cross(nullptr, A[static_cast<size_t>(j)], qk, bj)) {
                exl_store(A, j, w);
                continue;
            }
            exl_store(A, j, alg_expand(alg_expression_minus_expression(exl_at(A, j), alg_expression_times_expression(alg_copy(qk), exl_at(B, j - k)))));
        }
        Q[static_cast<size_t>(k)] = qk;
    }
    exl_free(A);
    exl_free(B);
    return exl_from_dense(Q, static_cast<int>(Q.size()));
}

// Consumes both sides. Numbers are divided directly, a numeric divisor is spread over the
// coefficients, and otherwise the lists in a shared variable are divided. Since those coefficients
// no longer contain that variable, the recursion ends after the shared variables run out.
alg_expr_node* alg_quotient(alg_expr_node* a, alg_expr_node* b) {
    if (alg_is_number(b)) {
        if (alg_is_number(a)) return alg_expression_divided_by_expression(alg_exact(a), alg_exact(b));
        if (a->tag == TAG_ERROR) {
            alg_delete(b);
            return a;
        }
        alg_expr_node* vars = alg_var_list(a);
        if (vars->count == 0) {
            alg_delete(vars);
            return alg_expression_divided_by_expression(a, b);
        }
        // Copied because the variable list that owns it is freed next.
        alg_expr_node* x = alg_copy(vars->first);
        alg_delete(vars);
        alg_expr_node* list = alg_cl_multiply_coefficients(alg_coefficient_list(a, x), alg_numeric_invert(b));
        return alg_polynomial_from_coefficient_list(list, x);
    }
    if (alg_is_numeric_zero(a)) {
        alg_delete(b);
        return a;
    }
    // A polynomial over itself (a gcd taken out of one side of a quotient
    // it is the whole of) needs no coefficient lists.
    if (alg_are_same(a, b) && !alg_type_is_present3(a, TAG_ERROR, TAG_INFINITY, TAG_UNDEFINED)) {
        alg_delete(a);
        alg_delete(b);
        return alg_one();
    }
    alg_expr_node* va = alg_var_list(a);
    alg_expr_node* vb = alg_var_list(b);
    alg_expr_node* x = alg_sorted_list_common_element(va, vb);
    alg_delete(va);
    alg_delete(vb);
    // With no variable in common there is nothing for the list division to work on, so the plain
    // quotient expression is built.
    if (!x) return alg_expression_divided_by_expression(a, b);
    alg_expr_node* q = alg_cl_ex_quotient(alg_coefficient_list(a, x), alg_coefficient_list(b, x));
    if (q->tag == TAG_ERROR) {
        alg_delete(x);
        return q;
    }
    return alg_polynomial_from_coefficient_list(q, x);
}

// Pseudo quotient alone, on the same lc^(m-n+1) scale as alg_cl_extended_pseudo_qr but without
// returning the multiplier. A divisor of higher degree gives the empty list, not an error as in
// alg_cl_ex_quotient.
alg_expr_node* alg_numeric_cl_quotient(alg_expr_node* a, alg_expr_node* b) {
    const int m = exl_degree_checked(a);
    const int n = exl_degree_checked(b);
    if (n == 0) {
        alg_expr_node* lc = alg_cl_ex_leading_coefficient(b);
        alg_delete(b);
        return alg_cl_multiply_coefficients(a, alg_expression_to_power(lc, alg_from_long(m)));
    }
    if (m < n) {
        alg_delete(a);
        alg_delete(b);
        return alg_create_tagged(TAG_LIST, 0);
    }
    ExlDense A = exl_dense(a);
    ExlDense B = exl_dense(b);
    ExlDense Q(static_cast<size_t>(m - n) + 1, nullptr);
    alg_expr_node* lc = alg_copy(B[static_cast<size_t>(n)]);
    for (int k = m - n; k >= 0; --k) {
        alg_expr_node* t = exl_at(A, n + k);
        Q[static_cast<size_t>(k)] = alg_expression_times_expression(alg_copy(t), alg_expression_to_power(alg_copy(lc), alg_from_long(k)));
        for (int j = n + k - 1; j >= 0; --j) {
            alg_expr_node* v = alg_expression_minus_expression(alg_expression_times_expression(alg_copy(lc), exl_at(A, j)),
                                                                alg_expression_times_expression(alg_copy(t), exl_at(B, j - k)));
            const alg_expr_node* old = A[static_cast<size_t>(j)];
            // Rounding noise on both sides: the old value stands.
            if (old && old->tag == TAG_REAL && v->tag == TAG_REAL && is_tiny(alg_real_of(old)) && is_tiny(alg_real_of(v))) alg_delete(v);
            else exl_store(A, j, v);
        }
        alg_delete(t);
    }
    alg_delete(lc);
    exl_free(A);
    exl_free(B);
    return exl_from_dense(Q, static_cast<int>(Q.size()));
}

// Builds content times primitive part, with the sign moved so that the primitive part does not
// start with a minus: content 2 with -2x^2 + 3x becomes -2 with 2x^2 - 3x. The list is consumed; x
// is only copied.
alg_expr_node* alg_norm_polynomial_from_coefficient_list(alg_expr_node* list, const alg_expr_node* x) {
    if (exl_is_zero_list(list)) {
        alg_delete(list);
        return alg_zero();
    }
    alg_expr_node* content = alg_content_primitive_list(list);
    // This has to come after the split, because it is the primitive part's leading sign that
    // counts: -3x already has content -3 and leading coefficient 1, so nothing is flipped.
    if (alg_expression_is_minus(list->first->rest->operand)) {
        alg_cl_multiply_coefficients(list, alg_minus_one());
        content = alg_expression_times_expression(content, alg_minus_one());
    }
    return alg_expression_times_expression(content, alg_polynomial_from_coefficient_list(list, alg_copy(x)));
}
