// Whether a factorisation multiplies out to the sum it came from, decided on
// sparse polynomials with big-integer coefficients instead of by expanding
// expression trees: the check that keeps a factorisation only when it is
// exact would otherwise cost more than the factoring itself.
#pragma once

struct alg_expr_node;

// The verdict on a product of polynomials with integer coefficients in at
// most a few symbols (a product of sums, monomials, integers and whole
// powers of those) against a polynomial of that form. Both borrowed.
enum class ProductCheck {
    Equal,
    Different,
    // Either side has another form, or the work would grow too large:
    // multiply the trees out instead.
    NotDecided,
};

ProductCheck alg_product_check(const alg_expr_node* product, const alg_expr_node* polynomial);
