#include "cas/linalg/NumericDeterminant.h"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "cas/algebra/Builders.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/NumeratorDenominator.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/BigInt.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/ScopedRestore.h"
#include "cas/linalg/MatrixGrid.h"
#include "cas/linalg/MatrixScans.h"
#include "cas/linalg/ModularDeterminant.h"

namespace {

// The grid's copies are freed however the work is left (a break unwinds
// through it).
struct NumGrid {
    MatrixGrid g;
    explicit NumGrid(const alg_expr_node* m) : g(grid_copy(m)) {}
    ~NumGrid() { grid_free(g); }
    NumGrid(const NumGrid&) = delete;
    NumGrid& operator=(const NumGrid&) = delete;
};

bool num_exact(const alg_expr_node* x) { return x->tag == TAG_INTEGER || x->tag == TAG_RATIONAL; }

// The decimal steps as the simplifier takes two numbers (a and b
// consumed). A product: with a decimal operand the other is made decimal
// first, then multiplied (the order of two factors does not change a
// product's digits).
alg_expr_node* num_times(alg_expr_node* a, alg_expr_node* b) {
    if (a->tag == TAG_REAL && b->tag != TAG_REAL) b = alg_approximate(b);
    if (b->tag == TAG_REAL && a->tag != TAG_REAL) a = alg_approximate(a);
    return alg_numeric_multiply(a, b);
}

// A sum: a zero operand leaves the other as it is (an integer 0 stays an
// integer); otherwise as a product.
alg_expr_node* num_plus(alg_expr_node* a, alg_expr_node* b) {
    if (alg_is_numeric_zero(b)) {
        alg_delete(b);
        return a;
    }
    if (alg_is_numeric_zero(a)) {
        alg_delete(a);
        return b;
    }
    if (a->tag == TAG_REAL && b->tag != TAG_REAL) b = alg_approximate(b);
    if (b->tag == TAG_REAL && a->tag != TAG_REAL) a = alg_approximate(a);
    return alg_numeric_add(a, b);
}

// a - b is a + (-1) b.
alg_expr_node* num_minus(alg_expr_node* a, alg_expr_node* b) { return num_plus(a, num_times(alg_minus_one(), b)); }

alg_expr_node* num_at(const MatrixGrid& g, const std::vector<int>& rows, int r, int c) {
    return alg_copy(g[rows[r]][c]);
}

// Closed forms of 2 x 2 and 3 x 3 determinants on the given rows and the
// first columns from `col`, terms in the general way's order.
alg_expr_node* num_closed_form(const MatrixGrid& g, const std::vector<int>& rows, int col) {
    const auto at = [&](int r, int c) { return num_at(g, rows, r, col + c); };
    if (rows.size() == 2) return num_minus(num_times(at(0, 0), at(1, 1)), num_times(at(1, 0), at(0, 1)));
    const auto triple = [&](int a, int b, int c, int d, int e, int f) {
        return num_times(num_times(at(a, b), at(c, d)), at(e, f));
    };
    alg_expr_node* d = triple(0, 0, 1, 1, 2, 2);
    d = num_minus(d, triple(0, 0, 1, 2, 2, 1));
    d = num_minus(d, triple(0, 1, 1, 0, 2, 2));
    d = num_plus(d, triple(0, 1, 1, 2, 2, 0));
    d = num_plus(d, triple(0, 2, 1, 0, 2, 1));
    d = num_minus(d, triple(0, 2, 1, 1, 2, 0));
    return d;
}

// Expansion down the first of the columns from `col`: the minor of each
// row times its entry, every other term times -1.
alg_expr_node* num_cofactors(const MatrixGrid& g, const std::vector<int>& rows, int col) {
    const int n = static_cast<int>(rows.size());
    if (n <= 3) return num_closed_form(g, rows, col);
    alg_expr_node* sum = alg_zero();
    for (int i = 0; i < n; ++i) {
        std::vector<int> others;
        for (int r = 0; r < n; ++r)
            if (r != i) others.push_back(rows[r]);
        alg_expr_node* term = num_times(num_cofactors(g, others, col + 1), num_at(g, rows, i, col));
        if (i & 1) term = num_times(term, alg_minus_one());
        sum = num_plus(sum, term);
    }
    return sum;
}

// Fraction-free elimination with the first pivot not almost zero in each
// column, each new entry divided by the previous pivot.
alg_expr_node* num_elimination(MatrixGrid& g, int n) {
    int sign = 1;
    alg_expr_node* inverse = nullptr;  // of the previous pivot
    ScopedRestore release([&inverse] { alg_delete(inverse); });
    for (int i = 0; i < n - 1; ++i) {
        CASBreakCheck0();
        int d = i;
        while (d < n && alg_is_numeric_almost_zero(g[d][i], 0)) ++d;
        if (d == n) return alg_zero();
        if (d != i) {
            for (int l = i; l < n; ++l) std::swap(g[i][l], g[d][l]);
            sign = -sign;
        }
        for (int k = i + 1; k < n; ++k) {
            for (int l = i + 1; l < n; ++l) {
                // Big entries make a column take seconds: Break is asked
                // for at every entry (the shell keeps it up 300 ms only).
                CASBreakCheck0();
                alg_expr_node* x = num_minus(num_times(alg_copy(g[k][l]), alg_copy(g[i][i])),
                                             num_times(alg_copy(g[k][i]), alg_copy(g[i][l])));
                if (inverse) x = alg_comden(alg_expand(num_times(x, alg_copy(inverse))));
                grid_set(g, k, l, x);
            }
            grid_set(g, k, i, alg_zero());
        }
        alg_delete(inverse);
        inverse = nullptr;
        inverse = alg_expression_to_power(alg_copy(g[i][i]), alg_minus_one());
    }
    alg_expr_node* r = alg_copy(g[n - 1][n - 1]);
    return sign < 0 ? num_times(alg_minus_one(), r) : r;
}

// Exact entries: one exact value, whatever the steps, so the elimination
// divides by the previous pivot without the decimal path's rules.
alg_expr_node* num_exact_elimination(MatrixGrid& g, int n) {
    int sign = 1;
    alg_expr_node* inverse = nullptr;
    ScopedRestore release([&inverse] { alg_delete(inverse); });
    for (int i = 0; i < n - 1; ++i) {
        CASBreakCheck0();
        int d = i;
        while (d < n && alg_is_numeric_zero(g[d][i])) ++d;
        if (d == n) return alg_zero();
        if (d != i) {
            std::swap(g[i], g[d]);
            sign = -sign;
        }
        for (int k = i + 1; k < n; ++k) {
            for (int l = i + 1; l < n; ++l) {
                CASBreakCheck0();
                alg_expr_node* a = alg_numeric_multiply(alg_copy(g[k][l]), alg_copy(g[i][i]));
                alg_expr_node* b = alg_numeric_multiply(alg_copy(g[k][i]), alg_copy(g[i][l]));
                alg_expr_node* x = alg_numeric_add(a, alg_numeric_neg(b));
                if (inverse) x = alg_numeric_multiply(x, alg_copy(inverse));
                grid_set(g, k, l, x);
            }
        }
        alg_delete(inverse);
        inverse = nullptr;
        inverse = alg_numeric_invert(alg_copy(g[i][i]));
    }
    alg_expr_node* r = alg_copy(g[n - 1][n - 1]);
    return sign < 0 ? alg_numeric_neg(r) : r;
}

// Every exact integer made along the way, freed however the work is left.
struct IpScratch {
    std::vector<ip_integer*> held;
    ~IpScratch() {
        for (ip_integer* x : held) ip_delete(x);
    }
    ip_integer* keep(ip_integer* x) {
        held.push_back(x);
        return x;
    }
};

bool ip_bad(const ip_integer* x) { return ip_status(x) != 0; }

// Exact entries on machine words: each row is multiplied by the least common
// multiple of its denominators, so that the matrix holds integers, the
// integer determinant is taken modulo word-sized primes, and the product of
// the row factors divides it back. Null when a value would pass the exact
// integers' size: the elimination on number nodes then takes it as before.
alg_expr_node* num_modular_elimination(const MatrixGrid& g, int n) {
    IpScratch scratch;
    std::vector<WideInteger> entries(static_cast<size_t>(n) * n);
    ip_integer* denominator = scratch.keep(ip_integer_from_byte(1));
    for (int i = 0; i < n; ++i) {
        ip_integer* row = scratch.keep(ip_integer_from_byte(1));
        for (const alg_expr_node* x : g[i]) {
            if (x->tag != TAG_RATIONAL) continue;
            const ip_integer* d = alg_integer_of(x->rest->operand);
            ip_integer* common = scratch.keep(ip_gcd(ip_copy(row), ip_copy(d)));
            if (ip_bad(common)) return nullptr;
            ip_integer* rest = nullptr;
            ip_integer* q = ip_quotient_remainder(ip_copy(d), ip_copy(common), &rest);
            scratch.keep(rest);
            row = scratch.keep(ip_multiply(ip_copy(row), q));
            if (ip_bad(row)) return nullptr;
        }
        const bool whole = ip_compare_byte(row, 1) == 0;
        for (int j = 0; j < n; ++j) {
            const alg_expr_node* x = g[i][j];
            if (whole) {
                entries[static_cast<size_t>(i) * n + j] = wide_from_integer(alg_integer_of(x));
                continue;
            }
            ip_integer* scaled;
            if (x->tag == TAG_RATIONAL) {
                ip_integer* rest = nullptr;
                ip_integer* q = ip_quotient_remainder(ip_copy(row), ip_copy(alg_integer_of(x->rest->operand)), &rest);
                scratch.keep(rest);
                scaled = scratch.keep(ip_multiply(ip_copy(alg_integer_of(x->first)), q));
            } else {
                scaled = scratch.keep(ip_multiply(ip_copy(alg_integer_of(x)), ip_copy(row)));
            }
            if (ip_bad(scaled)) return nullptr;
            entries[static_cast<size_t>(i) * n + j] = wide_from_integer(scaled);
        }
        if (whole) continue;
        denominator = scratch.keep(ip_multiply(ip_copy(denominator), ip_copy(row)));
        if (ip_bad(denominator)) return nullptr;
    }
    WideInteger det;
    if (!wide_determinant(entries, n, 8 * IP_MAX_DIGITS - 1, &det)) return nullptr;
    ip_integer* numerator = wide_to_integer(det);
    if (!numerator) return nullptr;
    ip_integer *n2, *d2;
    ip_rat_make_canonical(numerator, ip_copy(denominator), &n2, &d2);
    return alg_make_rational(n2, d2);
}

// A 2 x 2 matrix of integers: ad - bc on the exact integers, which is the
// value the modular route finds, without its set-up. Null when an entry is
// no integer or a product passes the integers' size (the modular route
// still finds a determinant that fits).
alg_expr_node* num_integer_2x2(const MatrixGrid& g) {
    for (const auto& row : g)
        for (const alg_expr_node* x : row)
            if (x->tag != TAG_INTEGER) return nullptr;
    ip_integer* ad = ip_multiply_borrowed(alg_integer_of(g[0][0]), alg_integer_of(g[1][1]));
    ip_integer* bc = ad ? ip_multiply_borrowed(alg_integer_of(g[0][1]), alg_integer_of(g[1][0])) : nullptr;
    if (!bc || ip_bad(ad) || ip_bad(bc)) {
        if (ad) ip_delete(ad);
        if (bc) ip_delete(bc);
        return nullptr;
    }
    ip_integer* d = ip_subtract(ad, bc);
    if (ip_bad(d)) {
        ip_delete(d);
        return nullptr;
    }
    return exCreateInteger(d);
}

}  // namespace

alg_expr_node* alg_numeric_determinant(const alg_expr_node* m, int n) {
    if (n < 2 || alg_get_evaluate_mode() == 1) return nullptr;
    NumGrid grid(m);
    if (static_cast<int>(grid.g.size()) != n) return nullptr;
    bool exact = true, decimal = true;
    for (const auto& row : grid.g) {
        if (static_cast<int>(row.size()) != n) return nullptr;
        for (const alg_expr_node* x : row) {
            exact = exact && x && num_exact(x);
            decimal = decimal && x && x->tag == TAG_REAL;
        }
    }
    if (!exact && !decimal) return nullptr;
    alg_expr_node* d;
    if (exact) {
        d = n == 2 ? num_integer_2x2(grid.g) : nullptr;
        if (!d) d = num_modular_elimination(grid.g, n);
        if (!d) d = num_exact_elimination(grid.g, n);
    } else if (n >= 6) {
        d = num_elimination(grid.g, n);
    } else {
        std::vector<int> rows(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) rows[static_cast<size_t>(i)] = i;
        d = num_cofactors(grid.g, rows, 0);
    }
    // A step that overflowed gave an error node, which every later step
    // keeps: the general way then reports it as it does.
    if (d && alg_is_number_tag(d)) return d;
    alg_delete(d);
    return nullptr;
}
