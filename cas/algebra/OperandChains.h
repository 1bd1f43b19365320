// The operand chain of a node as a work chain: the sum and product rules take
// the operands out as a chain of link cells, fold and merge along it, and put
// the surviving cells back.
#pragma once

struct alg_expr_node;
struct alg_link_node;

using alg_fold_fn = alg_expr_node* (*)(alg_expr_node*, alg_expr_node*);

// The number-sort mode of the canonical order for a scope, put back also
// when an error unwinds through it.
struct ExSortNumbersScope {
    int previous;
    explicit ExSortNumbersScope(int mode);
    ~ExSortNumbersScope();
    ExSortNumbersScope(const ExSortNumbersScope&) = delete;
    ExSortNumbersScope& operator=(const ExSortNumbersScope&) = delete;
};

// The operands of n as one chain; n is left with none.
alg_link_node* ex_chain_take(alg_expr_node* n);
// The chain (at least one cell) becomes n's operands; the count recomputed.
void ex_chain_give(alg_expr_node* n, alg_link_node* chain);
// Frees the cell only.
void ex_chain_free_cell(alg_link_node* cell);
// Removes the cells whose operand is empty; the new head (null when none is
// left).
alg_link_node* ex_chain_drop_empty(alg_link_node* chain);
// 1 for a number, an infinity or an error node: the values a fold combines.
int ex_is_extended_number(const alg_expr_node* n);
// Every operand of n replaced by f(operand), in place, first to last.
void ex_map_operands(alg_expr_node* n, alg_expr_node* (*f)(alg_expr_node*));
// One error node with the codes of both error nodes (either may be another
// value, which is released).
alg_expr_node* ex_merge_error_nodes(alg_expr_node* a, alg_expr_node* b);
// The steps sums and products share before their fold, on a node already
// flattened: no operand left gives empty(), one gives that operand; the
// argument checks or the container rules may answer for the node; otherwise
// decimals spread to the numeric operands and the operands are sorted with
// numbers ordered, and null is returned: the rule goes on with n.
alg_expr_node* ex_prepare_sorted(alg_expr_node*& n, alg_expr_node* (*empty)(),
                                 alg_expr_node* (*containers)(alg_expr_node*));
// Folds the leading run of extended numbers of first and rest into one value
// with fold; a new cell holding it, followed by the rest not folded.
alg_link_node* ex_accumulate_numbers(alg_expr_node* first, alg_link_node* rest, alg_fold_fn fold);
