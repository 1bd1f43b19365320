// Factorisation of a monic square-free polynomial modulo a small prime by
// Berlekamp's algorithm: the matrix of x -> x^p modulo f, a basis of the
// null space of Q - I, and the splitting of f by gcds with the basis
// polynomials shifted by every residue. Also the product of a polynomial
// factor list as an expression.
#pragma once

#include <cstdint>
#include <vector>

struct alg_expr_node;
struct ip_integer;

// n x n residues, row-major: element (i, j) at j + n*i.
using ns_matrix = std::vector<int16_t>;

ns_matrix new_nsm(int n);
int16_t nsm_component(int n, const ns_matrix& m, int i, int j);
void nsm_set_component(int n, ns_matrix& m, int i, int j, int16_t v);
void nsm_reset_component(int n, ns_matrix& m, int i, int j);
void ns_set_row(int n, ns_matrix& m, int i, const int16_t* src);

// Row i holds x^(p*i) mod f, column j the coefficient of x^j; f borrowed,
// *n receives its degree.
ns_matrix ns_sp_form_matrixQ(const alg_expr_node* f, int16_t p, int* n);
ns_matrix ns_sp_form_matrixQ_minus_I(const alg_expr_node* f, int16_t p, int* n);
// Basis (list of integer coefficient lists, the constant 1 first) of the
// vectors v with v*(Q - I) = 0; m consumed, *count its length.
alg_expr_node* null_space_basis(int n, ns_matrix m, int* count, int16_t p);
// f with its constant coefficient made (coefficient + s) mod p; s, p consumed.
alg_expr_node* alg_cl_add_s_mod_p(alg_expr_node* f, ip_integer* s, ip_integer* p);
// The monic irreducible factors of f modulo p; f, p consumed. f must be
// monic and square-free modulo p; otherwise the factors found so far.
alg_expr_node* alg_cl_sp_berlekamp(alg_expr_node* f, ip_integer* p);
// The product of a polynomial factor list in x, the factors after the first
// passed through the binomial factoring; both consumed, 0 for an empty list.
alg_expr_node* alg_cl_expression_from_factor_list(alg_expr_node* factors, alg_expr_node* x);
