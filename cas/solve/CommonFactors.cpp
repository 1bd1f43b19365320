#include "cas/solve/CommonFactors.h"

#include "cas/kernel/Approximation.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Nodes.h"
#include "cas/solve/GcdImage.h"
#include "cas/solve/InertForms.h"
#include "cas/solve/PolynomialGcd.h"
#include "cas/solve/RemoveInert.h"

namespace {

// The common factor of *a and *b, both reduced; when there is none they are
// left exactly as they came, not re-evaluated.
alg_expr_node* cf_reduce(alg_expr_node** a, alg_expr_node** b, bool exact) {
    // Polynomials with integer coefficients that are proven coprime skip
    // the inert copies, expansions and the structural gcd.
    if (alg_coprime_over_integers(*a, *b)) return alg_one();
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
