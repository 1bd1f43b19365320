// A quick proof that two polynomials have no common factor in their main
// variable, from their images modulo a word-sized prime at a point for the
// other variables. The subresultant sequence reaches the same answer, but
// only after pseudo-dividing coefficients that grow at every step.
#pragma once

#include <vector>

struct alg_expr_node;

// Two coefficient lists (borrowed; see ExpressionCoefficientLists.h) whose
// coefficients are polynomials with rational coefficients in symbols.
// True only when their gcd is proven to have degree 0 in the main variable:
// at a point where neither leading coefficient vanishes, the image of the
// gcd divides both images and keeps its degree. False says nothing.
bool alg_cl_ex_coprime_image(const alg_expr_node* a, const alg_expr_node* b);

// Two expanded polynomials with integer coefficients in symbols (borrowed).
// True only when their gcd is proven to be an integer: the same test in
// every symbol in turn, the others at a point.
bool alg_coprime_image(const alg_expr_node* a, const alg_expr_node* b);
// The same for two or more polynomials: their gcd is an integer.
bool alg_coprime_images(const std::vector<const alg_expr_node*>& polys);
// Two polynomials with integer coefficients in symbols, expanded or not
// (borrowed). True only when their gcd is proven to be 1 or -1: no factor of
// positive degree in any symbol, and the integer that could remain divides
// their values at a point where those values are coprime. False says
// nothing.
bool alg_coprime_over_integers(const alg_expr_node* a, const alg_expr_node* b);
// A polynomial in the symbol x with integer coefficients, written as terms
// c*x^k of distinct k (borrowed). True only when it is proven square-free
// with integer content 1, so that its gcd with its derivative is 1: its
// image keeps its degree modulo the prime and is coprime there to the
// image of its derivative, and one coefficient is 1 or the coefficients
// have gcd 1. False says nothing.
bool alg_square_free_primitive_image(const alg_expr_node* p, const alg_expr_node* x);
