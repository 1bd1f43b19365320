// Coefficient lists: an expression seen as a polynomial in one variable x,
// as a list (tag 7) of pairs {exponent, coefficient} (each a two-operand
// list), one pair per exponent that occurs, exponents decreasing; the empty
// list is the zero polynomial. Exponents are numbers (rationals for
// x^(p/q)); in the symbolic-exponent variant any expression. Builders and
// the collect command; x is borrowed unless said otherwise, the expression
// consumed. Error nodes pass through every builder and rebuilder.
#pragma once

struct alg_expr_node;
struct ip_integer;

// The list of expr after full expansion.
alg_expr_node* alg_coefficient_list(alg_expr_node* expr, const alg_expr_node* x);
// The list of expr as it stands.
alg_expr_node* alg_coefflist_noexpand(alg_expr_node* expr, const alg_expr_node* x);
// After expansion, with x^e counting as a power of x for any exponent e.
alg_expr_node* alg_coefficient_list_sp(alg_expr_node* expr, const alg_expr_node* x);
// A copy of the first coefficient of the symbolic-exponent list of expr
// (borrowed); 0 for an empty list or an error node.
alg_expr_node* alg_leading_coefficient_sp(const alg_expr_node* expr, const alg_expr_node* x);
// The worker of the builders.
alg_expr_node* alg_coefflist_noexpand_core(alg_expr_node* expr, const alg_expr_node* x, bool symbolicExponents);
// One term as one pair: the first power of x among a product's factors, or
// the term itself when it is one.
alg_expr_node* alg_coefflist_term(alg_expr_node* term, const alg_expr_node* x, bool symbolicExponents = false);
// {e, 1} when term is x or a numeric power x^e, else {0, term}.
alg_expr_node* alg_coefflist_factor(alg_expr_node* term, const alg_expr_node* x);
// The pair (consumed) put into the list in order, coefficients of equal
// exponents added and a pair that cancels removed; returns the list.
alg_expr_node* alg_coefflist_merge(alg_expr_node* pair, alg_expr_node* list);

// Rebuilders (list and x consumed). A non-list comes back as it is; the
// empty list gives 0. The plain form is evaluated by the sum rule, the
// collected form is a raw sum in list order (the grouping collect shows).
alg_expr_node* alg_polynomial_from_coefficient_list(alg_expr_node* list, alg_expr_node* x);
alg_expr_node* alg_collected_polynomial_from_coefficient_list(alg_expr_node* list, alg_expr_node* x);
// 1 when the first coefficient is a real number below 0 or a product led by
// one.
int ex_cl_lc_is_negative(const alg_expr_node* list);
// Every coefficient negated (distributed); returns the list.
alg_expr_node* alg_cl_ex_neg(alg_expr_node* list);
// x^e unevaluated (x copied, e consumed): 1 for e = 0, x for e = 1.
alg_expr_node* alg_quick_power(const alg_expr_node* x, alg_expr_node* e);
// c*t (consumed): 0 when either is 0 (0 times an infinity is Undefined,
// 251), the other when either is 1, else the product builder.
alg_expr_node* alg_quick_times(alg_expr_node* c, alg_expr_node* t);

// expr (consumed) expanded and rebuilt from its list in var (borrowed).
alg_expr_node* alg_collect(alg_expr_node* expr, const alg_expr_node* var);
// Handler of collect (tags 57 and 58, the second sorted for output).
alg_expr_node* alg_collect_main(alg_expr_node* node);
// The list reordered for output (consumed; a new list).
alg_expr_node* alg_sort_coeff_list(alg_expr_node* list);
// 1 when exponent a goes before exponent b in the output order.
int sort_list_coeff_node(const alg_expr_node* a, const alg_expr_node* b);
// A node's operand count lowered by one: its only operand when one is left.
alg_expr_node* alg_reduce_term_count(alg_expr_node* node);
// An integer node made to hold n (its digit count follows); the payload it
// held is the caller's to free. Other nodes are left as they are.
void alg_reset_nodelete_mlong(alg_expr_node* node, ip_integer* n);
