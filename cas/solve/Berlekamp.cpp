/*
 * Splits a coefficient-list polynomial modulo a prime p that fits in 16 bits, using Berlekamp's
 * algorithm, and can multiply a factor list back into an expression. The path runs from the matrix
 * of the powers x^(i*p) mod f, less the identity, through its null space to gcds that cut f apart.
 * The matrices are flat row-major arrays that do not carry their own size, so the same n has to go
 * with a matrix through every call.
 */
#include "cas/solve/Berlekamp.h"

#include "cas/algebra/Collect.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/BigInt.h"
#include "cas/kernel/Nodes.h"
#include "cas/linalg/ModularIntegers.h"
#include "cas/solve/Binomials.h"
#include "cas/solve/IntegerCoefficientLists.h"

namespace {

// Row i starts at n*i, so with n = 3 the entry (1, 2) is at index 5. Widening before the product
// keeps a large n from overflowing int.
size_t nsm_index(int n, int i, int j) { return static_cast<size_t>(j) + static_cast<size_t>(n) * static_cast<size_t>(i); }

} // namespace

ns_matrix new_nsm(int n) { return ns_matrix(n > 0 ? static_cast<size_t>(n) * static_cast<size_t>(n) : 0, 0); }

int16_t nsm_component(int n, const ns_matrix& m, int i, int j) { return m[nsm_index(n, i, j)]; }

void nsm_set_component(int n, ns_matrix& m, int i, int j, int16_t v) { m[nsm_index(n, i, j)] = v; }

void nsm_reset_component(int n, ns_matrix& m, int i, int j) { m[nsm_index(n, i, j)] = 0; }

void ns_set_row(int n, ns_matrix& m, int i, const int16_t* src) {
    for (int j = 0; j < n; ++j) m[nsm_index(n, i, j)] = src[j];
}

// Row i holds x^(i*p) mod f, lowest power first. For f = x^2 + 1 and p = 5 the powers of x run x,
// 4, 4x, 1, x, so row 1 is (0, 1). The leading coefficient of f is never read, so f must be monic.
// *n receives the degree even when the matrix comes back empty.
ns_matrix ns_sp_form_matrixQ(const alg_expr_node* f, int16_t p, int* n) {
    *n = alg_cl_degree(f);
    const int deg = *n;
    // The rows are added as they are worked out: the matrix takes the square
    // of the degree, and making it whole first kept a Break waiting for
    // seconds before the first step of a polynomial of a high degree.
    ns_matrix m;
    if (deg <= 0) return m;
    std::vector<uint16_t> raw(static_cast<size_t>(deg) + 1, 0);
    alg_cl_get_coefficients_as_shorts(f, raw.data());
    std::vector<int16_t> s(raw.size()), r(static_cast<size_t>(deg), 0), next(static_cast<size_t>(deg), 0);
    for (size_t j = 0; j < raw.size(); ++j) s[j] = short_mod(static_cast<int16_t>(raw[j]), p);
    r[0] = 1;
    m.insert(m.end(), r.begin(), r.end());
    // r is not reset between rows: p more multiplications by x turn row i-1 into row i.
    for (int i = 1; i < deg; ++i) {
        for (int k = 0; k < p; ++k) {
            // Each step costs the degree, each row p steps: a polynomial of
            // a high degree takes long enough for the user's Break to count,
            // tested at every step and every 1024 coefficients within one.
            CASBreakCheck0();
            // Multiplying by x pushes this coefficient up to x^deg, which is replaced by minus the
            // lower part of f. The result goes to a second buffer because each entry still needs
            // its old left neighbour.
            const int16_t top = r[static_cast<size_t>(deg - 1)];
            for (int j = 0; j < deg; ++j) {
                if ((j & 1023) == 1023) CASBreakCheck0();
                const int16_t prev = j ? r[static_cast<size_t>(j - 1)] : int16_t{0};
                next[static_cast<size_t>(j)] = short_mod_subtract(prev, short_mod_multiply(top, s[static_cast<size_t>(j)], p), p);
            }
            r.swap(next);
        }
        m.insert(m.end(), r.begin(), r.end());
    }
    return m;
}

ns_matrix ns_sp_form_matrixQ_minus_I(const alg_expr_node* f, int16_t p, int* n) {
    ns_matrix m = ns_sp_form_matrixQ(f, p, n);
    for (int i = 0; i < *n; ++i) nsm_set_component(*n, m, i, i, short_mod_subtract(nsm_component(*n, m, i, i), 1, p));
    return m;
}

// Finds the row vectors v with v*m = 0 by column operations, which leave that set unchanged. c[j]
// is the row whose pivot lies in column j, or -1 while the column is free; count receives the
// dimension.
alg_expr_node* null_space_basis(int n, ns_matrix m, int* count, int16_t p) {
    alg_expr_node* basis = alg_create_tagged(TAG_LIST, 0);
    *count = 0;
    if (n < 1) return basis;
    std::vector<int> c(static_cast<size_t>(n), -1);
    for (int k = 0; k < n; ++k) {
        int j = 0;
        while (j < n && (nsm_component(n, m, k, j) == 0 || c[static_cast<size_t>(j)] >= 0)) ++j;
        if (j < n) {
            // Column j scaled so that its pivot becomes -1, then used to
            // clear the rest of row k; rows above k are finished.
            const int16_t scale = static_cast<int16_t>((p - short_mod_invert(nsm_component(n, m, k, j), p)) % p);
            for (int i = k; i < n; ++i) nsm_set_component(n, m, i, j, short_mod_multiply(nsm_component(n, m, i, j), scale, p));
            for (int col = 0; col < n; ++col) {
                const int16_t e = nsm_component(n, m, k, col);
                if (col == j || e == 0) continue;
                for (int i = k; i < n; ++i)
                    nsm_set_component(n, m, i, col,
                                      short_mod_add(nsm_component(n, m, i, col), short_mod_multiply(e, nsm_component(n, m, i, j), p), p));
            }
            c[static_cast<size_t>(j)] = k;
            continue;
        }
        // Row k is now zero outside the pivot columns, and each pivot row is -1 in its own column
        // and zero elsewhere. Adding m[k][col] times row c[col] for each pivot column therefore
        // cancels row k, which gives the coefficients of v directly.
        ++*count;
        alg_expr_node* v = alg_create_tagged(TAG_LIST, 0);
        v = alg_cl_set_coefficient(v, static_cast<int16_t>(k), ip_integer_from_byte(1));
        for (int col = 0; col < n; ++col)
            if (c[static_cast<size_t>(col)] >= 0)
                v = alg_cl_set_coefficient(v, static_cast<int16_t>(c[static_cast<size_t>(col)]),
                                           ip_integer_from_short(nsm_component(n, m, k, col)));
        alg_append(basis, v);
    }
    return basis;
}

alg_expr_node* alg_cl_add_s_mod_p(alg_expr_node* f, ip_integer* s, ip_integer* p) {
    ip_integer* c = ip_mod_add(alg_cl_coefficient(f, 0), s, p);
    return alg_cl_set_coefficient(f, 0, c);
}

// Consumes f and p. For a square-free f the nullity k is the number of irreducible factors, so the
// search ends once that many are found; k = 1, or a constant f with k = 0, returns f alone.
alg_expr_node* alg_cl_sp_berlekamp(alg_expr_node* f, ip_integer* p) {
    const int16_t ps = ip_integer_to_short(p);
    int n = 0;
    int k = 0;
    ns_matrix q = ns_sp_form_matrixQ_minus_I(f, ps, &n);
    alg_expr_node* basis = null_space_basis(n, std::move(q), &k, ps);
    std::vector<alg_expr_node*> factors{f};
    int found = 1;
    // Row 0 of the matrix is zero, so the first basis vector is the constant 1, which cannot split
    // anything, and the search begins at the second.
    for (int b = 2; b <= basis->count && found < k; ++b) {
        const alg_expr_node* v = alg_operand(basis, b);
        for (size_t i = 0; i < factors.size() && found < k; ++i) {
            // A basis vector v is congruent to a constant modulo each irreducible factor, so some
            // v + s shares a factor with f. With f = x^2 + 1, p = 5 and v = x, s = 2 gives the gcd
            // x + 2 and leaves x + 3.
            for (int16_t s = 0; s < ps && found < k && alg_cl_degree(factors[i]) >= 2; ++s) {
                alg_expr_node* shifted = alg_cl_add_s_mod_p(alg_copy(v), ip_integer_from_short(s), ip_copy(p));
                alg_expr_node* g = alg_cl_mod_gcd(shifted, alg_copy(factors[i]), ip_copy(p));
                const int dg = alg_cl_degree(g);
                if (dg > 0 && dg < alg_cl_degree(factors[i])) {
                    factors[i] = alg_cl_mod_quotient(factors[i], alg_copy(g), ip_copy(p));
                    // Placed right after the current factor, g is itself tried with this same v
                    // before the next basis vector is taken.
                    factors.insert(factors.begin() + static_cast<std::ptrdiff_t>(i) + 1, g);
                    ++found;
                } else {
                    alg_delete(g);
                }
            }
        }
    }
    alg_delete(basis);
    ip_delete(p);
    alg_expr_node* list = alg_create_tagged(TAG_LIST, 0);
    for (alg_expr_node* u : factors) alg_append(list, u);
    return list;
}

// Consumes both arguments. An empty list or a non-list gives 0, not the empty product 1.
alg_expr_node* alg_cl_expression_from_factor_list(alg_expr_node* factors, alg_expr_node* x) {
    if (!factors || factors->tag != TAG_LIST || factors->count == 0) {
        alg_delete(factors);
        alg_delete(x);
        return alg_from_byte(0);
    }
    alg_expr_node* product = nullptr;
    for (int i = 1; i <= factors->count; ++i) {
        alg_expr_node* poly = alg_polynomial_from_coefficient_list(alg_copy(alg_operand(factors, i)), alg_copy(x));
        if (!product) {
            product = poly;
            continue;
        }
        if (poly->tag != TAG_ERROR) {
            int done = 0;
            poly = alg_try_binary_hack(poly, x, &done);
        }
        product = alg_quick_times(product, poly);
    }
    alg_delete(factors);
    alg_delete(x);
    return product;
}
