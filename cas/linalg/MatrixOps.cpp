#include "cas/linalg/MatrixOps.h"

#include <vector>

#include "cas/algebra/AbsSignum.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/BigInt.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/Tags.h"
#include "cas/linalg/MatrixAccess.h"
#include "cas/linalg/MatrixGrid.h"

namespace {

bool mo_integer(const alg_expr_node* x) { return x && x->tag == TAG_INTEGER; }

// Integers are multiplied and added as numbers, which is what the product
// and sum rules come to for them after sorting and merging; anything else
// goes through those rules.
alg_expr_node* mo_times(alg_expr_node* x, alg_expr_node* y) {
    if (mo_integer(x) && mo_integer(y)) return alg_numeric_multiply(x, y);
    return alg_evaluate_node(alg_create_binary(TAG_TIMES, x, y));
}

alg_expr_node* mo_plus(alg_expr_node* x, alg_expr_node* y) {
    if (mo_integer(x) && mo_integer(y)) return alg_numeric_add(x, y);
    return alg_evaluate_node(alg_create_binary(TAG_PLUS, x, y));
}

// The entries of m in row order, borrowed; empty when one is no integer.
std::vector<const ip_integer*> mo_integer_entries(const alg_expr_node* m, int rows, int cols) {
    std::vector<const ip_integer*> out;
    out.reserve(static_cast<size_t>(rows) * static_cast<size_t>(cols));
    for (int i = 1; i <= rows; ++i)
        for (int j = 1; j <= cols; ++j) {
            const alg_expr_node* e = alg_mat_entry(m, i, j);
            if (!mo_integer(e)) return {};
            out.push_back(alg_integer_of(e));
        }
    return out;
}

// The product of two integer matrices on the integers themselves: the
// entries the rules below make (each product and sum a fresh integer),
// without copying every entry into a node and freeing it again. Null when
// an entry is no integer or a product or sum leaves the plain integers
// (the rules then take their own overflow path).
alg_expr_node* mo_integer_product(const alg_expr_node* a, const alg_expr_node* b, int rows, int inner, int cols) {
    const std::vector<const ip_integer*> x = mo_integer_entries(a, rows, inner);
    if (x.empty()) return nullptr;
    const std::vector<const ip_integer*> y = mo_integer_entries(b, inner, cols);
    if (y.empty()) return nullptr;
    std::vector<ip_integer*> sums(static_cast<size_t>(rows) * static_cast<size_t>(cols), nullptr);
    auto abandon = [&sums](ip_integer* partial) {
        if (partial) ip_delete(partial);
        for (ip_integer*& s : sums)
            if (s) ip_delete(s);
        return nullptr;
    };
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j) {
            ip_integer* sum = nullptr;
            for (int k = 0; k < inner; ++k) {
                const ip_integer* u = x[static_cast<size_t>(i * inner + k)];
                const ip_integer* v = y[static_cast<size_t>(k * cols + j)];
                ip_integer* p = ip_multiply_borrowed(u, v);
                if (!p) p = ip_multiply(ip_copy(u), ip_copy(v));
                if (ip_status(p)) {
                    ip_delete(p);
                    return abandon(sum);
                }
                sum = sum ? ip_add(sum, p) : p;
                if (ip_status(sum)) return abandon(sum);
            }
            sums[static_cast<size_t>(i * cols + j)] = sum;
        }
    MatrixGrid g(rows, std::vector<alg_expr_node*>(cols, nullptr));
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j) {
            ip_integer*& s = sums[static_cast<size_t>(i * cols + j)];
            g[i][j] = exCreateInteger(s);
            s = nullptr;
        }
    return grid_to_matrix(g);
}

} // namespace

alg_expr_node* alg_mat_times_mat(const alg_expr_node* a, const alg_expr_node* b) {
    const int rows = alg_mat_rows(a);
    const int inner = alg_mat_cols(a);
    const int cols = alg_mat_cols(b);
    if (inner > 0)
        if (alg_expr_node* product = mo_integer_product(a, b, rows, inner, cols)) return product;
    MatrixGrid g(rows, std::vector<alg_expr_node*>(cols, nullptr));
    for (int i = 1; i <= rows; ++i)
        for (int j = 1; j <= cols; ++j) {
            alg_expr_node* sum = nullptr;
            for (int k = 1; k <= inner; ++k) {
                alg_expr_node* p = mo_times(alg_get_mat(a, i, k), alg_get_mat(b, k, j));
                sum = sum ? mo_plus(sum, p) : p;
            }
            // A rotation times its transpose sums to cos^2 + sin^2 pairs,
            // which are 1.
            g[i - 1][j - 1] = sum ? alg_reduction_trig_where_present(sum) : alg_zero();
        }
    return grid_to_matrix(g);
}
