/*
 * Reads, rebuilds and edits matrices kept as linked trees, where a node holds its first operand
 * itself and the others in a chain of cells. Rebuilding copies elements into new rows, and a
 * source that is consumed is freed only after the last copy. Editing works in place, through
 * mat_slot where the pointer to an element must change. Cutting off rows or columns goes through
 * alg_submat, which checks the whole range before it copies anything.
 */
#include "cas/linalg/MatrixAccess.h"

#include <utility>

#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Nodes.h"
#include "cas/linalg/ListOps.h"

namespace {

alg_expr_node* mat_new() { return alg_create_tagged(TAG_MATRIX, 0); }

// The slot that holds operand i (1-based) of n.
alg_expr_node*& mat_slot(alg_expr_node* n, int i) {
    // Operand 1 sits in the node and operand 2 in the first cell, so i = 4 takes two steps along
    // the chain. The result is a reference, which lets the caller replace the pointer stored
    // there.
    if (i == 1) return n->first;
    alg_link_node* cell = n->rest;
    for (int k = 2; k < i; ++k) cell = cell->next;
    return cell->operand;
}

// Copies of the elements first..last of a row, as a new bare row.
alg_expr_node* mat_row_part(const alg_expr_node* row, int first, int last) {
    alg_expr_node* out = mat_new();
    alg_expr_node* x = nullptr;
    const alg_link_node* cell = alg_list_first(row, &x);
    for (int j = 1; j <= last; ++j) {
        if (j >= first) alg_append(out, alg_copy(x));
        cell = alg_list_next(cell, &x);
    }
    return out;
}

// Calls f(row, index) for every row of m in order; f may change the row.
template <class F>
void mat_each_row(const alg_expr_node* m, F f) {
    if (m->count == 0) return;
    alg_expr_node* row = nullptr;
    const alg_link_node* cell = alg_list_first(m, &row);
    for (int i = 1;; ++i) {
        f(row, i);
        // cell is the one after the row just handled, so null means that row was the last. f may
        // alter the row itself but must not add or remove rows of m.
        if (!cell) break;
        cell = alg_list_next(cell, &row);
    }
}

} // namespace

int alg_mat_rows(const alg_expr_node* m) { return m && m->tag == TAG_MATRIX ? m->count : 0; }

int alg_mat_cols(const alg_expr_node* m) {
    // A null or empty m counts 0 rows, so first is read only when there is a row.
    return alg_mat_rows(m) > 0 && m->first && m->first->tag == TAG_MATRIX ? m->first->count : 0;
}

alg_expr_node* alg_mat_entry(const alg_expr_node* m, int row, int column) {
    const alg_expr_node* r = alg_operand(m, row);
    return r ? alg_operand(r, column) : nullptr;
}

alg_expr_node* alg_get_mat(const alg_expr_node* m, int row, int column) {
    return alg_copy(alg_mat_entry(m, row, column));
}

// alg_operand counts from 1, so position 0 of the list is operand 1.
alg_expr_node* alg_get_list(const alg_expr_node* list, int n) { return alg_copy(alg_operand(list, n + 1)); }

alg_expr_node* alg_get_mat_n_row(const alg_expr_node* m, int i) {
    const alg_expr_node* row = alg_operand(m, i);
    return mat_row_part(row, 1, row->count);
}

alg_expr_node* alg_get_mat_n_col2(const alg_expr_node* m, int j) {
    alg_expr_node* row = mat_new();
    mat_each_row(m, [&](const alg_expr_node* r, int) { alg_append(row, alg_copy(alg_operand(r, j))); });
    return alg_append(mat_new(), row);
}

alg_expr_node* alg_rset_mat(alg_expr_node* m, alg_expr_node* x, int i, int j) {
    alg_expr_node*& slot = mat_slot(mat_slot(m, i), j);
    // The old element is freed before x goes in, so x must not be a part of it.
    alg_delete(slot);
    slot = x;
    return m;
}

alg_expr_node* alg_remake_mat(const alg_expr_node* m, int k) {
    alg_expr_node* out = mat_new();
    mat_each_row(m, [&](const alg_expr_node* r, int i) {
        if (k == 1) {
            if (i > 1) alg_append(out, alg_copy(r));
        } else {
            alg_append(out, mat_row_part(r, 2, r->count));
        }
    });
    return out;
}

alg_expr_node* alg_remake_mat2(const alg_expr_node* m, int i, int j) {
    alg_expr_node* out = mat_new();
    mat_each_row(m, [&](const alg_expr_node* r, int k) {
        // From the rows (1, 2, 3), (4, 5, 6), (7, 8, 9), i = 2 and j = 1 leave (2, 3), (8, 9). An
        // index of 0 matches nothing and so drops no row or column.
        if (k == i) return;
        alg_expr_node* row = mat_new();
        for (int c = 1; c <= r->count; ++c)
            if (c != j) alg_append(row, alg_copy(alg_operand(r, c)));
        alg_append(out, row);
    });
    return out;
}

alg_expr_node* alg_remake_mat5(alg_expr_node* m, int i, int j) {
    alg_expr_node* out = mat_new();
    const int rows = m->count;
    for (int k = 1; k <= rows; ++k) {
        // With i = 1 and j = 3, new row 1 comes from row 3, new row 3 from row 1, and row 2 from
        // itself.
        const int from = k == i ? j : (k == j ? i : k);
        alg_append(out, alg_copy(alg_operand(m, from)));
    }
    alg_delete(m);
    return out;
}

alg_expr_node* alg_del_row(alg_expr_node* m, int r) {
    // Row r goes together with everything after it: r = 3 on four rows leaves rows 1 and 2, and r
    // = 5 changes nothing.
    if (r > alg_mat_rows(m)) return m;
    if (r <= 1) return alg_delete_and_error(m, 16);
    return alg_submat(m, 1, r - 1, 1, alg_mat_cols(m));
}

alg_expr_node* alg_del_col(alg_expr_node* m, int c) {
    if (c > alg_mat_cols(m)) return m;
    if (c <= 1) return alg_delete_and_error(m, 16);
    return alg_submat(m, 1, alg_mat_rows(m), 1, c - 1);
}

alg_expr_node* alg_submat(alg_expr_node* m, int r1, int r2, int c1, int c2) {
    // m is freed on failure too, so the caller must go on with the returned node only. A matrix
    // without columns fails for every range, as c2 cannot be both at least 1 and at most 0.
    if (r1 < 1 || r2 < r1 || r2 > alg_mat_rows(m) || c1 < 1 || c2 < c1 || c2 > alg_mat_cols(m))
        return alg_delete_and_error(m, 16);
    alg_expr_node* out = mat_new();
    mat_each_row(m, [&](const alg_expr_node* r, int i) {
        if (i >= r1 && i <= r2) alg_append(out, mat_row_part(r, c1, c2));
    });
    alg_delete(m);
    return out;
}

alg_expr_node* alg_trn(alg_expr_node* m) {
    const int cols = alg_mat_cols(m);
    alg_expr_node* out = mat_new();
    // One empty row for each source column comes first; each source row then adds one element to
    // every one of them. From (1, 2, 3), (4, 5, 6) the new rows are (1), (2), (3) after the first
    // source row and (1, 4), (2, 5), (3, 6) after the second.
    for (int j = 1; j <= cols; ++j) alg_append(out, mat_new());
    mat_each_row(m, [&](const alg_expr_node* r, int) {
        alg_expr_node* x = nullptr;
        const alg_link_node* cell = alg_list_first(r, &x);
        alg_expr_node* target = nullptr;
        const alg_link_node* targetCell = alg_list_first(out, &target);
        for (int j = 1; j <= cols; ++j) {
            alg_append(target, alg_copy(x));
            cell = alg_list_next(cell, &x);
            targetCell = alg_list_next(targetCell, &target);
        }
    });
    alg_delete(m);
    return out;
}

alg_expr_node* alg_ident_e(alg_expr_node* x, int n) {
    alg_expr_node* out = mat_new();
    for (int i = 1; i <= n; ++i) {
        alg_expr_node* row = mat_new();
        for (int j = 1; j <= n; ++j) alg_append(row, i == j ? alg_copy(x) : alg_zero());
        alg_append(out, row);
    }
    // x served only as a pattern for the copies, so it is freed here even when n is 0 and the
    // matrix has no rows.
    alg_delete(x);
    return out;
}

alg_expr_node* alg_mat_zero_prepend(alg_expr_node* m) {
    // Old column j becomes column j + 1, so column numbers taken before the call no longer fit.
    mat_each_row(m, [](alg_expr_node* r, int) { alg_prepend(r, alg_zero()); });
    return m;
}

alg_expr_node* alg_mat_zero_append(alg_expr_node* m) {
    mat_each_row(m, [](alg_expr_node* r, int) { alg_append(r, alg_zero()); });
    return m;
}

void alg_swap_columns(alg_expr_node* m, int a, int b) {
    if (a == b) return;
    mat_each_row(m, [&](alg_expr_node* row, int) {
        alg_expr_node*& x = mat_slot(row, a);
        alg_expr_node*& y = mat_slot(row, b);
        // Only the two pointers trade places; no element is copied or freed.
        std::swap(x, y);
    });
}
