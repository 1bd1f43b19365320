// The commands of interactive editing. The Main application writes the part
// of a line the user selected as select(T); select gives T back, move
// moves the selected term inside its sum or product or across a relation,
// cursor is a transparent wrapper, insert applies an operation to an
// expression or both sides of a relation, completeSqr writes a quadratic in
// completed-square form. Handlers take their node by ownership; refusals
// are error nodes (45, 43, 16). A move that cannot be made is no error: the
// marks are removed and the expression comes back.
#pragma once

struct alg_expr_node;

alg_expr_node* alg_select_main(alg_expr_node* node);
alg_expr_node* alg_cursor_main(alg_expr_node* node);
alg_expr_node* alg_move_main(alg_expr_node* node);
alg_expr_node* alg_insert_main(alg_expr_node* node);
// flag 1 as the dispatcher calls it.
alg_expr_node* alg_compsquare_main(alg_expr_node* node, int flag);
alg_expr_node* alg_compsquare_top(alg_expr_node* node);

// The first select(X) met (pre-order) replaced by X; 1 when one was.
int alg_remove_select(alg_expr_node** tree);
// Every select mark removed.
alg_expr_node* alg_remove_select_tag(alg_expr_node* tree);
// The negation of x as a person writes it (x consumed): numbers negated,
// a leading -1 dropped, a leading number factor negated, -x unwrapped.
alg_expr_node* alg_interactive_neg(alg_expr_node* x);
// Differences and quotients turned into sums and products, nested sums and
// products flattened; x consumed.
alg_expr_node* alg_interactive_flatten_plus_times(alg_expr_node* x);
// The inverse operation's tag: 12 -> 122, 13 -> 121, 120/121 -> 13,
// 122/123 -> 12, others unchanged.
int alg_flip_calc_tag(int tag);
// 1 for what insert refuses as its first operand: a No Solution or
// Identity node, a string, list, matrix, boolean or logical value.
int alg_is_removed_type2(const alg_expr_node* x);
