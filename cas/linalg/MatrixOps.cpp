#include "cas/linalg/MatrixOps.h"

#include <cstdint>
#include <vector>

#include "cas/algebra/AbsSignum.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/BigInt.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/Tags.h"
#include "cas/kernel/TreeQueries.h"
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

// Entries of at most three digits: a row-by-column sum of up to
// kMoSmallSide products of them stays far inside 64 bits.
constexpr int kMoSmallSide = 8;
constexpr int kMoSmallEntries = kMoSmallSide * kMoSmallSide;

// The value of an integer leaf of at most three digits.
bool mo_small_value(const alg_expr_node* e, int64_t* out) {
    if (!mo_integer(e)) return false;
    const ip_integer* x = alg_integer_of(e);
    if (ip_status(x) || x->length > 3) return false;
    int64_t v = 0;
    for (int i = x->length; i-- > 0;) v = (v << 8) | x->digit[i];
    *out = ip_is_negative(x) ? -v : v;
    return true;
}

// Calls f on each operand of n in order.
template <typename F>
void mo_each_operand(alg_expr_node* n, F f) {
    if (n->count == 0) return;
    f(n->first);
    for (alg_link_node* cell = n->rest; cell; cell = cell->next) f(cell->operand);
}

// The entries of m in row order into out; false unless m is a rows x cols
// matrix of small integers.
bool mo_small_entries(alg_expr_node* m, int rows, int cols, int64_t* out) {
    if (m->tag != TAG_MATRIX || m->count != rows) return false;
    bool ok = true;
    int at = 0;
    mo_each_operand(m, [&](alg_expr_node* row) {
        if (!ok || row->tag != TAG_MATRIX || row->count != cols) {
            ok = false;
            return;
        }
        mo_each_operand(row, [&](alg_expr_node* e) { ok = ok && mo_small_value(e, &out[at++]); });
    });
    return ok;
}

// Puts v into the integer leaf e as the node a new integer of v would be.
void mo_store_value(alg_expr_node* e, int64_t v) {
    const uint64_t magnitude = v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
    int n = 1;
    for (uint64_t t = magnitude >> 8; t; t >>= 8) ++n;
    ip_integer* x = alg_integer_of(e);
    if (x->length != n) {
        ip_delete(x);
        x = ip_new(n);
        e->first = reinterpret_cast<alg_expr_node*>(x);
    }
    for (int i = 0; i < n; ++i) x->digit[i] = static_cast<uint8_t>(magnitude >> (8 * i));
    x->flags = v < 0 ? IP_SIGN : 0;
    e->count = static_cast<uint16_t>(n);
    e->flags = ALG_FINAL | ALG_NUMERIC;
}

// The product of two small matrices of small integers (both consumed),
// written into the nodes of the one that has the product's shape: a matrix
// is freed and built again for every product of an entry line, and at this
// size that costs more than the arithmetic. Null, with both untouched, when
// an entry is no small integer or neither has the product's shape.
alg_expr_node* mo_small_product_in_place(alg_expr_node* a, alg_expr_node* b, int rows, int inner, int cols) {
    if (rows > kMoSmallSide || inner > kMoSmallSide || cols > kMoSmallSide) return nullptr;
    alg_expr_node* target = inner == cols ? a : rows == inner ? b : nullptr;
    if (!target) return nullptr;
    int64_t x[kMoSmallEntries], y[kMoSmallEntries];
    if (!mo_small_entries(a, rows, inner, x) || !mo_small_entries(b, inner, cols, y)) return nullptr;
    int64_t product[kMoSmallEntries];
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j) {
            int64_t sum = 0;
            for (int k = 0; k < inner; ++k) sum += x[i * inner + k] * y[k * cols + j];
            product[i * cols + j] = sum;
        }
    // A new matrix's nodes carry no flags.
    target->flags = 0;
    int at = 0;
    mo_each_operand(target, [&](alg_expr_node* row) {
        row->flags = 0;
        mo_each_operand(row, [&](alg_expr_node* e) { mo_store_value(e, product[at++]); });
    });
    alg_delete(target == a ? b : a);
    return target;
}

} // namespace

alg_expr_node* alg_mat_times_small_integers(alg_expr_node* product) {
    if (!product || product->tag != TAG_TIMES || product->count != 2 || !product->rest) return nullptr;
    alg_expr_node* a = product->first;
    alg_expr_node* b = product->rest->operand;
    if (!a || !b || a->tag != TAG_MATRIX || b->tag != TAG_MATRIX) return nullptr;
    const int inner = alg_mat_cols(a);
    if (inner == 0 || inner != alg_mat_rows(b)) return nullptr;
    alg_expr_node* r = mo_small_product_in_place(a, b, alg_mat_rows(a), inner, alg_mat_cols(b));
    if (r) alg_split_first_second(product, &a, &b);  // the shell only: a and b are spent
    return r;
}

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
