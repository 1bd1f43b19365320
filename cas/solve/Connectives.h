// The logical connectives and, or, xor and not over relations, truth values
// and other expressions. Each operand is judged first; relations are put in
// a standard form (x > 3 rather than 3 < x) and split into working lists:
// relations, terms of the other connective, xor terms and others. Passes of
// the compression steps (EquationSets.h) merge what they can; the rest
// comes back as a left-nested chain. Decided values are the error nodes
// 296 ("true") and 297 ("false"); 251 ("Undefined") is carried along.
#pragma once

struct alg_expr_node;

// Rule of tags 75-78; consumes the node.
alg_expr_node* alg_apply_logical(alg_expr_node* node);
alg_expr_node* alg_apply_and(alg_expr_node* a, alg_expr_node* b);
alg_expr_node* alg_apply_or(alg_expr_node* a, alg_expr_node* b);
alg_expr_node* alg_apply_xor(alg_expr_node* a, alg_expr_node* b);
alg_expr_node* alg_apply_not_first(alg_expr_node* x);
alg_expr_node* alg_apply_not(alg_expr_node* a, alg_expr_node* b);
// The inequality solver's variants: operands prepared by alg_nosol_check
// instead of being judged.
alg_expr_node* alg_apply_and_nosol(alg_expr_node* a, alg_expr_node* b);
alg_expr_node* alg_apply_or_nosol(alg_expr_node* a, alg_expr_node* b);
// The negation of x without judging.
alg_expr_node* alg_and_to_not(alg_expr_node* x);
// The standard form of one relation; of every relation inside x.
alg_expr_node* alg_eqn_standardize(alg_expr_node* rel);
alg_expr_node* alg_eqn_standardize_map(alg_expr_node* x);
// Chained inequalities (a < b) < c as the and of their halves.
alg_expr_node* alg_break_unioned_inequalities(alg_expr_node* x);
// item inserted after the last inequality of a relation list.
alg_expr_node* alg_append_inequality(alg_expr_node* list, alg_expr_node* item);
// item distributed over the four and/or working lists; context 75 or 76.
void alg_logical_separate_and_or(alg_expr_node* item, alg_expr_node** rel, alg_expr_node** conn,
                                 alg_expr_node** xr, alg_expr_node** other, int context, int keep);
// The four lists joined by the connective tag; an absorbing value is the
// whole result, four empty lists error 251.
alg_expr_node* alg_tagged_group(alg_expr_node* rel, alg_expr_node* conn, alg_expr_node* xr, alg_expr_node* other,
                                int tag);
// item distributed over the five xor lists (relations, one-variable ranges,
// and-terms, or-terms, others); the number of negations it gave up.
int alg_logical_separate_xor(alg_expr_node* item, alg_expr_node** rel, alg_expr_node** range, alg_expr_node** ands,
                             alg_expr_node** ors, alg_expr_node** other);
// Both operands separated for xor: a list of the five lists, equal and
// complementary terms removed; *parity gets the negations, modulo 2.
alg_expr_node* alg_logical_asm_xor(alg_expr_node* a, alg_expr_node* b, int* parity);
// One owed negation taken into the lists: null when done in place, else an
// expression to separate again.
alg_expr_node* alg_reverse_xor(alg_expr_node** rel, alg_expr_node** range, alg_expr_node** ands,
                               alg_expr_node** ors, alg_expr_node** other);
// The five xor lists joined by xor; five empty lists error 251.
alg_expr_node* alg_tagged_group2(alg_expr_node* rel, alg_expr_node* range, alg_expr_node* ands, alg_expr_node* ors,
                                 alg_expr_node* other);
