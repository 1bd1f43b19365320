// Walkers over CAS trees: presence tests, maps over operands with error
// propagation, node counts and operand surgery. Walkers do not enter leaves
// (tags 1 to 4) or nodes without operands.
#pragma once

#include <cstdint>

struct alg_expr_node;

using alg_map_fn = alg_expr_node* (*)(alg_expr_node*);
using alg_pred_fn = int (*)(const alg_expr_node*);

int alg_type_is_present(const alg_expr_node* e, uint8_t t);
int alg_type_is_present2(const alg_expr_node* e, uint8_t t1, uint8_t t2);
int alg_type_is_present3(const alg_expr_node* e, uint8_t t1, uint8_t t2, uint8_t t3);
int alg_nodecount(const alg_expr_node* e);
// Replaces operand 1, then each further operand, by f(operand); a result
// holding a fatal error replaces the whole node by a copy of it at once.
void alg_map1(alg_expr_node** slot, alg_map_fn f);
int alg_test_map(const alg_expr_node* e, alg_pred_fn p);
int alg_test_map_top(const alg_expr_node* n, alg_pred_fn p);
alg_expr_node* alg_extract_first(alg_expr_node* n);
