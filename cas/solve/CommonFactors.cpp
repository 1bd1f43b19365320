#include "cas/solve/CommonFactors.h"

#include "cas/kernel/Approximation.h"
#include "cas/kernel/BigInt.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/solve/GcdImage.h"
#include "cas/solve/InertForms.h"
#include "cas/solve/PolynomialGcd.h"
#include "cas/solve/RemoveInert.h"

namespace {

bool cf_is_logarithm(const alg_expr_node* t) { return t->tag == TAG_LN && t->count == 1; }

// Whether a is a logarithm, a whole multiple of one, or a sum of
// logarithms and numeric multiples of logarithms, and b a whole number,
// without a common factor. The gcd below
// would expand the inert copy of such a sum, which leaves its terms as
// they are, and take the whole number's gcd with the sum's integer content;
// that content is read here without the copies.
bool cf_logarithms_coprime_to_integer(const alg_expr_node* a, const alg_expr_node* b) {
    if (b->tag != TAG_INTEGER || alg_is_numeric_zero(b)) return false;
    if (a->tag == TAG_TIMES && a->count == 2 && a->first->tag == TAG_INTEGER && cf_is_logarithm(a->rest->operand)) {
        // Factor by factor: the logarithm has content 1, the number its gcd
        // with b.
        ip_integer* g = ip_gcd(ip_copy(alg_integer_of(b)), ip_copy(alg_integer_of(a->first)));
        const bool one = ip_compare_byte(g, 1) == 0;
        ip_delete(g);
        return one && !alg_type_is_present2(a, TAG_REAL, TAG_COMPLEX);
    }
    if (!cf_is_logarithm(a)) {
        if (a->tag != TAG_PLUS || a->count < 2) return false;
        for (int i = 1; i <= a->count; ++i) {
            const alg_expr_node* t = alg_operand(a, i);
            const bool multiple = t->tag == TAG_TIMES && t->count == 2 &&
                                  (t->first->tag == TAG_INTEGER || t->first->tag == TAG_RATIONAL) &&
                                  cf_is_logarithm(t->rest->operand);
            if (!multiple && !cf_is_logarithm(t)) return false;
        }
    }
    if (alg_type_is_present2(a, TAG_REAL, TAG_COMPLEX)) return false;
    ip_integer* g = ip_gcd(ip_copy(alg_integer_of(b)), ip_recursive_gcd(a, ip_integer_from_byte(0)));
    const bool one = ip_compare_byte(g, 1) == 0;
    ip_delete(g);
    return one;
}

// The common factor of *a and *b, both reduced; when there is none they are
// left exactly as they came, not re-evaluated.
alg_expr_node* cf_reduce(alg_expr_node** a, alg_expr_node** b, bool exact) {
    // Polynomials with integer coefficients that are proven coprime skip
    // the inert copies, expansions and the structural gcd.
    if (alg_coprime_over_integers(*a, *b)) return alg_one();
    if (cf_logarithms_coprime_to_integer(*a, *b) || cf_logarithms_coprime_to_integer(*b, *a)) return alg_one();
    alg_expr_node* ra = alg_make_inert_gcd(alg_copy(*a));
    alg_expr_node* rb = alg_make_inert_gcd(alg_copy(*b));
    if (exact) {
        ra = alg_exact(ra);
        rb = alg_exact(rb);
    }
    alg_expr_node* g = alg_remove_gcd_term_term(&ra, &rb);
    if (alg_is_numeric_one(g)) {
        alg_delete(ra);
        alg_delete(rb);
        return g;
    }
    alg_delete(*a);
    alg_delete(*b);
    *a = alg_remove_inert(ra);
    *b = alg_remove_inert(rb);
    return alg_remove_inert(g);
}

} // namespace

alg_expr_node* alg_remove_and_return_gcd(alg_expr_node** a, alg_expr_node** b) {
    if (!*a || !*b || (*a)->tag == TAG_ERROR || (*b)->tag == TAG_ERROR) return alg_one();
    return cf_reduce(a, b, false);
}

alg_expr_node* alg_remove_gcd(alg_expr_node** a, alg_expr_node** b) {
    if ((*a)->tag == TAG_ERROR) {
        alg_delete(*b);
        *b = alg_one();
        return *b;
    }
    if ((*b)->tag == TAG_ERROR) {
        alg_delete(*a);
        *a = *b;
        *b = alg_one();
        return *b;
    }
    alg_delete(cf_reduce(a, b, true));
    return *b;
}
