/*
 * Moves matrices between linked nodes, whose operands count from 1, and a 0-based table of owned
 * pointers. A caller copies the elements out, replaces them one at a time, then either builds a
 * new matrix from them or stores them back into the old one; both ways leave nulls behind, so no
 * element has two owners.
 */
#include "cas/linalg/MatrixGrid.h"

#include "cas/kernel/Nodes.h"
#include "cas/linalg/MatrixAccess.h"

MatrixGrid grid_take(alg_expr_node* m) {
    MatrixGrid g = grid_copy(m);
    alg_delete(m);
    return g;
}

MatrixGrid grid_copy(const alg_expr_node* m) {
    MatrixGrid g;
    g.reserve(m->count);
    for (int i = 1; i <= m->count; ++i) {
        const alg_expr_node* row = alg_operand(m, i);
        std::vector<alg_expr_node*> r;
        r.reserve(row->count);
        for (int j = 1; j <= row->count; ++j) r.push_back(alg_copy(alg_operand(row, j)));
        g.push_back(std::move(r));
    }
    return g;
}

alg_expr_node* grid_to_matrix(MatrixGrid& g) {
    alg_expr_node* m = alg_create_tagged(TAG_MATRIX, 0);
    for (auto& row : g) {
        alg_expr_node* r = alg_create_tagged(TAG_MATRIX, 0);
        for (alg_expr_node*& x : row) {
            alg_append(r, x);
            x = nullptr;
        }
        alg_append(m, r);
    }
    return m;
}

void grid_free(MatrixGrid& g) {
    for (auto& row : g)
        for (alg_expr_node*& x : row) {
            alg_delete(x);
            x = nullptr;
        }
}

void grid_set(MatrixGrid& g, int i, int j, alg_expr_node* x) {
    // The old element is freed first, so x must be finished by now and share no nodes with it.
    alg_delete(g[i][j]);
    g[i][j] = x;
}

void grid_store(MatrixGrid& g, alg_expr_node* m) {
    // A node keeps its first operand in first and the others in the rest chain, so slot starts at
    // first and then steps along the cells.
    alg_expr_node** rowSlot = &m->first;
    alg_link_node* rowCell = m->rest;
    for (auto& r : g) {
        alg_expr_node* row = *rowSlot;
        alg_expr_node** slot = &row->first;
        alg_link_node* cell = row->rest;
        for (alg_expr_node*& x : r) {
            alg_delete(*slot);
            *slot = x;
            x = nullptr;
            if (!cell) break;
            slot = &cell->operand;
            cell = cell->next;
        }
        if (!rowCell) break;
        rowSlot = &rowCell->operand;
        rowCell = rowCell->next;
    }
}
