/*
 * Spreads operators over the elements of lists and matrices, and computes true matrix powers and
 * functions where an entry-by-entry rule would be wrong. Nodes with many operands are either
 * folded pairwise, through ew_recursive and one of the two binary functions, or handled element by
 * element in alg_distribute_lists. Matrix powers go to repeated squaring for integer exponents and
 * otherwise to the diagonal or eigenvalue route. The apply and distribute functions consume their
 * node and return a result or an error node, while the predicates borrow.
 */
#include "cas/algebra/ElementWise.h"

#include <functional>
#include <vector>

#include "cas/algebra/Expansion.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/ApproxType.h"
#include "cas/linalg/Determinant.h"
#include "cas/linalg/Eigenvectors.h"
#include "cas/linalg/ListOps.h"
#include "cas/linalg/MatrixInverse.h"
#include "cas/linalg/MatrixOps.h"

namespace {

// Exponents of matrix powers are 16-bit values; a larger one is refused
// rather than wrapped.
constexpr int kMatrixPowerLimit = 32767;

bool ew_is_container(const alg_expr_node* n, int tag) { return n && n->tag == tag; }

// Lists and relations are no numbers themselves.
alg_expr_node* ew_container_flags(alg_expr_node* c) {
    if (c->tag == TAG_MATRIX) return alg_compute_numeric_flag(c);
    c->flags = static_cast<uint8_t>(c->flags & ~ALG_NUMERIC);
    return c;
}

alg_expr_node* ew_apply(uint8_t t, alg_expr_node* a, alg_expr_node* b) {
    return alg_evaluate_node(alg_create_binary(t, a, b));
}

// Each element slot of c in turn.
void ew_each_slot(alg_expr_node* c, const std::function<void(alg_expr_node**)>& f) {
    // An empty container has no first operand to hand out, so callers that regard emptiness as an
    // error must test for it themselves.
    if (c->count == 0) return;
    alg_expr_node** slot = &c->first;
    alg_link_node* cell = c->rest;
    for (;;) {
        // The callback gets the address of the slot, so it can replace the element in place. It
        // must leave the link cells alone, because the walk reads the next one after the call.
        f(slot);
        if (!cell) break;
        slot = &cell->operand;
        cell = cell->next;
    }
}

alg_expr_node* ew_polar_to_rect(alg_expr_node* x) {
    if (!alg_type_is_present(x, TAG_POLAR_ANGLE)) return x;
    return alg_apply_unary_tag(194, x);
}

bool ew_is_square(const alg_expr_node* m) { return alg_mat_rows(m) > 0 && alg_mat_rows(m) == alg_mat_cols(m); }

// The diagonal matrix whose entries are f of the diagonal entries of m
// (borrowed), approximated.
alg_expr_node* ew_diagonal_apply(const alg_expr_node* m, const std::function<alg_expr_node*(alg_expr_node*)>& f) {
    const int n = alg_mat_rows(m);
    alg_expr_node* d = alg_ident_e(alg_zero(), n);
    alg_expr_node* row = d->first;
    alg_link_node* rowCell = d->rest;
    for (int k = 1; k <= n; ++k) {
        // The first operand sits in the row node and the others in link cells, so entry k is k - 1
        // steps away: for k = 3 the loop moves over two cells.
        alg_expr_node** slot = &row->first;
        alg_link_node* cell = row->rest;
        for (int j = 1; j < k; ++j) {
            slot = &cell->operand;
            cell = cell->next;
        }
        // The old entry is freed before its slot is overwritten, as the assignment alone would
        // leak it.
        alg_delete(*slot);
        *slot = alg_approximate(f(alg_get_mat(m, k, k)));
        alg_compute_numeric_flag(row);
        if (rowCell) {
            row = rowCell->operand;
            rowCell = rowCell->next;
        }
    }
    return alg_compute_numeric_flag(d);
}

// f(M) through M = P*D*P^-1 with the eigenvalues on D's diagonal; error 251
// when M cannot be diagonalised that way. m borrowed.
alg_expr_node* ew_eigen_apply(const alg_expr_node* m, const std::function<alg_expr_node*(alg_expr_node*)>& f) {
    alg_expr_node* values = alg_expand(alg_create_unary(TAG_EIGVL, alg_copy(m)));
    if (values->tag == TAG_ERROR) return values;
    // One eigenvalue is needed for each row, since the values fill the whole diagonal of D; a
    // shorter list cannot do that.
    if (values->tag != TAG_LIST || values->count != alg_mat_rows(m)) {
        alg_delete(values);
        return alg_create_error_node(251);
    }
    // The eigenvectors are computed from a copy of the same list that later fills D, so that
    // column k of P and entry k of D belong to the same eigenvalue.
    alg_expr_node* p = alg_expand(alg_eigvc_top(alg_copy(m), alg_copy(values), 1));
    // A zero determinant means that the eigenvectors are linearly dependent, so P has no inverse
    // and the product below cannot be formed.
    alg_expr_node* det = p->tag == TAG_MATRIX ? alg_expand(alg_minor_mat(alg_copy(p))) : nullptr;
    const bool usable = det && !alg_is_numeric_zero(det) && det->tag != TAG_ERROR;
    alg_delete(det);
    if (!usable) {
        alg_delete(values);
        alg_delete(p);
        return alg_create_error_node(251);
    }
    const int n = values->count;
    alg_expr_node* d = alg_ident_e(alg_zero(), n);
    int k = 1;
    // k counts rows and j counts the entries within a row, so f is applied just where they meet.
    // With eigenvalues 3 and 1 and f squaring its argument, D becomes diag(9, 1), and for M =
    // [[2,1],[1,2]] the final product is [[5,4],[4,5]].
    ew_each_slot(d, [&](alg_expr_node** rowSlot) {
        int j = 1;
        ew_each_slot(*rowSlot, [&](alg_expr_node** entry) {
            if (j++ == k) {
                alg_delete(*entry);
                *entry = f(alg_copy(alg_operand(values, k)));
            }
        });
        alg_compute_numeric_flag(*rowSlot);
        ++k;
    });
    alg_delete(values);
    // alg_mat_times_mat leaves its operands to the caller, which is why p is still there to be
    // inverted and each factor is deleted by hand.
    alg_expr_node* pd = alg_mat_times_mat(p, d);
    alg_delete(d);
    alg_expr_node* inverse = alg_inverse_mat(alg_copy(p));
    alg_delete(p);
    if (inverse->tag != TAG_MATRIX) {
        alg_delete(pd);
        alg_delete(inverse);
        return alg_create_error_node(251);
    }
    alg_expr_node* r = alg_mat_times_mat(pd, inverse);
    alg_delete(pd);
    alg_delete(inverse);
    return r;
}

// A^n for an integer n by repeated squaring; the identity's rule for 0 and
// the inverse for negative n.
alg_expr_node* ew_integer_power(alg_expr_node* a, const alg_expr_node* nNode) {
    // The comparison ignores the sign, so -40000 is refused just like 40000. The exponent node
    // stays with the caller on every path.
    alg_expr_node* limit = alg_from_short(kMatrixPowerLimit);
    const bool tooLarge = alg_numeric_unsigned_compare(nNode, limit) == 1;
    alg_delete(limit);
    if (tooLarge) return alg_delete_and_error(a, 15);
    // The magnitude is put together from its two lowest bytes, which suffice after the limit
    // check: 300 is stored as 44 and 1, giving 44 + 1 * 256. The sign is read separately.
    int n = alg_integer_of(nNode)->digit[0] | (alg_integer_of(nNode)->length > 1 ? alg_integer_of(nNode)->digit[1] << 8 : 0);
    const bool negative = alg_numeric_is_minus(nNode);
    if (n == 0) {
        // A^0 is the identity only if the determinant does not come out as zero or an error; a
        // singular matrix gives error 251 instead.
        alg_expr_node* det = alg_expand(alg_minor_mat(alg_copy(a)));
        const bool singular = alg_is_numeric_zero(det) || det->tag == TAG_ERROR;
        alg_delete(det);
        const int size = alg_mat_rows(a);
        alg_delete(a);
        if (singular) return alg_create_error_node(251);
        return alg_ident_e(alg_one(), size);
    }
    alg_expr_node* result = nullptr;
    alg_expr_node* square = a;
    for (;;) {
        if (n & 1) {
            // For n = 5, binary 101, the first bit sets the result to A, the second is skipped,
            // and the third multiplies by A^4. The first factor is copied because square is still
            // to be squared and freed.
            if (!result) {
                result = alg_copy(square);
            } else {
                alg_expr_node* next = alg_mat_times_mat(result, square);
                alg_delete(result);
                result = next;
            }
        }
        n >>= 1;
        // Leaving before the squaring saves a matrix product that no remaining bit would use.
        if (!n) break;
        alg_expr_node* next = alg_mat_times_mat(square, square);
        alg_delete(square);
        square = next;
    }
    alg_delete(square);
    // The inverse is taken once, at the end, so A^-3 is computed as the inverse of A^3.
    return negative ? alg_inverse_mat(result) : result;
}

bool ew_is_numeric_matrix_power(const alg_expr_node* m, const alg_expr_node* x) {
    return alg_is_approx_type(x) && [&] {
        for (int i = 1; i <= alg_mat_rows(m); ++i)
            for (int j = 1; j <= alg_mat_cols(m); ++j)
                if (!alg_is_approx_type(alg_mat_entry(m, i, j))) return false;
        return true;
    }();
}

// M^x (matrixBase) or x^M for a square numeric matrix M.
alg_expr_node* ew_matrix_function_power(alg_expr_node* m, alg_expr_node* x, bool matrixBase) {
    if (!ew_is_square(m)) return alg_delete2_and_error(m, x, 9);
    if (!ew_is_numeric_matrix_power(m, x)) return alg_delete2_and_error(m, x, 16);
    // f borrows x and copies it for each entry, so x must outlive the call that applies f. For
    // diag(2, 3) and x = 2, in approximate numbers, M^x has 4 and 9 on the diagonal while x^M has
    // 4 and 8.
    auto f = [&](alg_expr_node* v) {
        return matrixBase ? alg_evaluate_node(alg_create_binary(TAG_POWER, v, alg_copy(x)))
                          : alg_evaluate_node(alg_create_binary(TAG_POWER, alg_copy(x), v));
    };
    alg_expr_node* r = alg_is_diagonal_mat(m) ? ew_diagonal_apply(m, f) : ew_eigen_apply(m, f);
    alg_delete(m);
    alg_delete(x);
    return r;
}

} // namespace

// Zeros on the diagonal are allowed, but an off-diagonal entry must be a numeric zero: a symbolic
// one makes the answer 0. Matrices that are empty or not square also give 0.
int alg_is_diagonal_mat(const alg_expr_node* m) {
    if (!ew_is_square(m)) return 0;
    const int n = alg_mat_rows(m);
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
            if (i != j && !alg_is_numeric_zero(alg_mat_entry(m, i, j))) return 0;
    return 1;
}

alg_expr_node* alg_mat_copy(const alg_expr_node* m) { return alg_copy(m); }

// Anything other than a matrix, null included, counts as dependent. The argument is borrowed, so
// the determinant is taken from a copy.
int alg_is_linearly_dependent(const alg_expr_node* m) {
    if (!m || m->tag != TAG_MATRIX) return 1;
    alg_expr_node* det = alg_minor_mat(alg_copy(m));
    const int r = alg_is_numeric_zero(det);
    alg_delete(det);
    return r;
}

// Pairs two containers of equal length, or combines the one container with the other operand:
// {1,2} + {10,20} gives {11,22} and {1,2} + 10 gives {11,12}. A node without exactly two operands
// comes back unchanged.
alg_expr_node* alg_binary_apply_to_list(alg_expr_node* node, int tag) {
    if (!node || node->count != 2) return node;
    const uint8_t t = node->tag;
    alg_expr_node *a, *b;
    alg_split_first_second(node, &a, &b);
    const bool ac = ew_is_container(a, tag);
    const bool bc = ew_is_container(b, tag);
    if (ac && bc) {
        if (a->count != b->count) return alg_delete2_and_error(a, b, 9);
        if (a->count == 0) return alg_delete2_and_error(a, b, 43);
        alg_link_node* other = b->rest;
        alg_expr_node* bFirst = b->first;
        bool first = true;
        ew_each_slot(a, [&](alg_expr_node** slot) {
            alg_expr_node* y;
            if (first) {
                y = bFirst;
                first = false;
            } else {
                y = other->operand;
                // The element now belongs to the new node in a, so its old slot is cleared;
                // otherwise deleting b would free it a second time. The first element, held in b
                // itself, is cleared after the loop for the same reason.
                other->operand = nullptr;
                other = other->next;
            }
            *slot = ew_apply(t, *slot, y);
        });
        b->first = nullptr;
        alg_delete(b);
        return ew_container_flags(a);
    }
    if (ac) {
        if (a->count == 0) return alg_delete2_and_error(a, b, 43);
        ew_each_slot(a, [&](alg_expr_node** slot) { *slot = ew_apply(t, *slot, alg_copy(b)); });
        alg_delete(b);
        return ew_container_flags(a);
    }
    if (bc) {
        if (b->count == 0) return alg_delete2_and_error(a, b, 43);
        // The plain operand stays on the left, which matters for powers: 2^{1,3} must give {2,8}
        // and not {1,9}.
        ew_each_slot(b, [&](alg_expr_node** slot) { *slot = ew_apply(t, alg_copy(a), *slot); });
        alg_delete(a);
        return ew_container_flags(b);
    }
    return alg_evaluate_node(alg_create_binary(t, a, b));
}

alg_expr_node* alg_binary_apply_to_mat(alg_expr_node* node, int /*tag*/) {
    if (!node || node->count != 2) return node;
    const uint8_t t = node->tag;
    alg_expr_node *a, *b;
    // Matrices of small integers hold no polar angle to convert.
    if (alg_expr_node* r = alg_mat_times_small_integers(node)) return r;
    alg_split_first_second(node, &a, &b);
    // Conversion comes before the tag tests, so the branches below are chosen by what the operands
    // are afterwards.
    a = ew_polar_to_rect(a);
    b = ew_polar_to_rect(b);
    const bool am = a->tag == TAG_MATRIX;
    const bool bm = b->tag == TAG_MATRIX;
    if (am && bm) {
        if (a->count == 0) return alg_delete2_and_error(a, b, 43);
        if (t == TAG_TIMES) {
            if (alg_mat_cols(a) != alg_mat_rows(b)) return alg_delete2_and_error(a, b, 9);
            alg_expr_node* r = alg_mat_times_mat(a, b);
            alg_delete(a);
            alg_delete(b);
            return r;
        }
        if (t == TAG_PLUS) {
            if (a->count != b->count) return alg_delete2_and_error(a, b, 9);
            // The rows serve as the elements here, so each pair of rows is added by an evaluation
            // of its own. Only the row counts were compared above.
            alg_expr_node* r = alg_binary_apply_to_list(alg_create_binary(TAG_PLUS, a, b), TAG_MATRIX);
            if (r->tag != TAG_MATRIX) return r;
            // An addition that failed leaves an error node in place of a row. The first one is
            // copied out and becomes the whole result, so no matrix with an error for a row is
            // returned.
            for (int i = 1; i <= r->count; ++i) {
                const alg_expr_node* row = alg_operand(r, i);
                if (row->tag == TAG_ERROR) {
                    alg_expr_node* e = alg_copy(row);
                    alg_delete(r);
                    return e;
                }
            }
            return alg_compute_numeric_flag(r);
        }
        // Powers, and operations that have no matrix rule, are refused: the
        // second matrix must never be dropped silently.
        return alg_delete2_and_error(a, b, 43);
    }
    if (am) {
        if (a->count == 0 || alg_is_eqn_type(b) || t == TAG_PLUS) return alg_delete2_and_error(a, b, 43);
        if (t == TAG_POWER) {
            if (!ew_is_square(a)) return alg_delete2_and_error(a, b, 9);
            // An integer exponent needs only matrix products, so symbolic or exact entries will
            // do. Other exponents go on to the numeric test in ew_matrix_function_power.
            if (b->tag == TAG_INTEGER) {
                alg_expr_node* r = ew_integer_power(a, b);
                alg_delete(b);
                return r;
            }
            return ew_matrix_function_power(a, b, true);
        }
        ew_each_slot(a, [&](alg_expr_node** row) { *row = ew_apply(t, *row, alg_copy(b)); });
        alg_delete(b);
        return alg_compute_numeric_flag(a);
    }
    if (bm) {
        if ((t != TAG_TIMES && t != TAG_POWER) || b->count == 0 || alg_is_eqn_type(a))
            return alg_delete2_and_error(a, b, 43);
        // The matrix is the exponent here, so the arguments change places and false selects a^M.
        if (t == TAG_POWER) return ew_matrix_function_power(b, a, false);
        ew_each_slot(b, [&](alg_expr_node** row) { *row = ew_apply(t, alg_copy(a), *row); });
        alg_delete(a);
        return alg_compute_numeric_flag(b);
    }
    return alg_evaluate_node(alg_create_binary(t, a, b));
}

namespace {

using EwBinary = alg_expr_node* (*)(alg_expr_node*, int);

// Folds a node of three or more operands into one container: containers are combined from left to
// right, plain operands are gathered in rest, and rest is applied last. For 2 + {1,2} + 3 +
// {10,20} the lists give {11,22}, rest gives 5, and the result is {16,27}.
alg_expr_node* ew_recursive(alg_expr_node* node, int tag, EwBinary binary) {
    if (!node) return node;
    if (node->count == 0) return alg_make_error_expression(node, 16);
    if (node->count == 1) {
        if (ew_is_container(node->first, tag)) return alg_unary_apply_to_list(node);
        return node;
    }
    if (node->count == 2) {
        if (ew_is_container(node->first, tag) || ew_is_container(node->rest->operand, tag)) return binary(node, tag);
        return node;
    }
    const uint8_t t = node->tag;
    alg_expr_node* combined = nullptr;
    alg_expr_node* rest = alg_create_tagged(t, 0);
    while (node->count > 0) {
        alg_expr_node* op = alg_list_pop(node);
        if (!ew_is_container(op, tag)) {
            alg_append(rest, op);
        } else if (!combined) {
            combined = op;
        } else if (combined->tag == TAG_ERROR) {
            alg_delete(op);
        } else {
            combined = binary(alg_create_binary(t, combined, op), tag);
        }
    }
    rest->flags = node->flags;
    alg_delete(node);
    if (!combined) return alg_compute_numeric_flag(rest);
    if (rest->count == 0) {
        alg_delete(rest);
        return combined;
    }
    if (combined->tag == TAG_ERROR) {
        alg_delete(rest);
        return combined;
    }
    // A single plain operand is taken out as it is, so no operator node with one operand is
    // evaluated.
    alg_expr_node* restValue = rest->count == 1 ? alg_extract_first(rest) : alg_evaluate_node(alg_compute_numeric_flag(rest));
    // The plain part goes in front of the combined container, so the containers keep their order
    // among themselves: A*2*B is computed as 2*(A*B).
    return binary(alg_create_binary(t, restValue, combined), tag);
}

} // namespace

alg_expr_node* alg_recursive_distribute_lists(alg_expr_node* node, int tag) {
    return ew_recursive(node, tag, alg_binary_apply_to_list);
}

alg_expr_node* alg_recursive_distribute_mats(alg_expr_node* node, int tag) {
    return ew_recursive(node, tag, alg_binary_apply_to_mat);
}

// With three or more operands, each result element is evaluated from all operands at once instead
// of pair by pair: {1,2} + {3,4} + x builds 1 + 3 + x and 2 + 4 + x.
alg_expr_node* alg_distribute_lists(alg_expr_node* node, int tag) {
    if (!node || node->count == 0) return node;
    if (node->count <= 2) return alg_recursive_distribute_lists(node, tag);
    // -1 means that no container has been met yet. The first one sets the length that later ones
    // must match, and if none turns up the node is refused with error 9.
    int length = -1;
    for (int i = 1; i <= node->count; ++i) {
        const alg_expr_node* op = alg_operand(node, i);
        if (!ew_is_container(op, tag)) continue;
        if (op->count == 0) return alg_delete_and_error(node, 43);
        if (length >= 0 && op->count != length) return alg_delete_and_error(node, 9);
        length = op->count;
    }
    if (length < 0) return alg_delete_and_error(node, 9);
    alg_expr_node* out = alg_create_tagged(TAG_LIST, 0);
    for (int k = 1; k <= length; ++k) {
        alg_expr_node* item = alg_create_tagged(node->tag, 0);
        for (int i = 1; i <= node->count; ++i) {
            const alg_expr_node* op = alg_operand(node, i);
            // Operands are copied because a plain one goes into every item; the originals are
            // freed with the node after the loop.
            alg_append(item, alg_copy(ew_is_container(op, tag) ? alg_operand(op, k) : op));
        }
        alg_append(out, alg_evaluate(alg_compute_numeric_flag(item)));
    }
    alg_delete(node);
    return ew_container_flags(out);
}

alg_expr_node* alg_unary_apply_to_list(alg_expr_node* node) {
    const uint8_t t = node->tag;
    alg_expr_node* c = node->first;
    // The operand is detached first, so deleting the node frees the operator alone.
    node->first = nullptr;
    alg_delete(node);
    if (!c || c->count == 0 || alg_is_leaf(c)) return alg_delete_and_error(c, 43);
    ew_each_slot(c, [&](alg_expr_node** slot) { *slot = alg_apply_unary_tag(t, *slot); });
    return ew_container_flags(c);
}

// Applies the operator to each entry on its own and builds a new matrix. The operand is freed at
// the end, which is why the entries are copied.
alg_expr_node* alg_unary_apply_to_mat(alg_expr_node* node) {
    const uint8_t t = node->tag;
    alg_expr_node* m = ew_polar_to_rect(node->first);
    node->first = nullptr;
    alg_delete(node);
    if (!m || m->tag != TAG_MATRIX || m->count == 0) return alg_delete_and_error(m, 43);
    alg_expr_node* out = alg_create_tagged(TAG_MATRIX, 0);
    for (int i = 1; i <= m->count; ++i) {
        const alg_expr_node* row = alg_operand(m, i);
        alg_expr_node* r = alg_create_tagged(TAG_MATRIX, 0);
        for (int j = 1; j <= row->count; ++j) alg_append(r, alg_apply_unary_tag(t, alg_copy(alg_operand(row, j))));
        alg_append(out, r);
    }
    alg_delete(m);
    return out;
}

// Computes the function of the matrix as a whole, not of its entries: the cosine of diag(a, b) has
// cos(a) and cos(b) on the diagonal and 0 elsewhere, where the entry-wise rule would put cos(0) =
// 1. The matrix must be square.
alg_expr_node* alg_unary_apply_to_mat2(alg_expr_node* node) {
    const uint8_t t = node->tag;
    alg_expr_node* m = node->first;
    node->first = nullptr;
    alg_delete(node);
    if (!m || m->tag != TAG_MATRIX || m->count == 0) return alg_delete_and_error(m, 43);
    if (!ew_is_square(m)) return alg_delete_and_error(m, 9);
    alg_expr_node* one = alg_one();
    const bool numeric = ew_is_numeric_matrix_power(m, one);
    alg_delete(one);
    if (!numeric) return alg_delete_and_error(m, 16);
    auto f = [t](alg_expr_node* v) { return alg_apply_unary_tag(t, v); };
    alg_expr_node* r = alg_is_diagonal_mat(m) ? ew_diagonal_apply(m, f) : ew_eigen_apply(m, f);
    alg_delete(m);
    return r;
}
