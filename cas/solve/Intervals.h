// The sign chart of an inequality in one variable: critical points as
// records {exact value, numeric value[, mark]} sorted by their numeric
// value (mark 1: an excluded point, a zero of a denominator or the bound of
// a strict domain condition; mark 0: an included point, a zero of a
// radicand or the bound of a non-strict condition; no mark: a zero of the
// numerator), test points between and beyond them, and the intervals where
// the inequality holds written as relations in x.
#pragma once

struct alg_expr_node;

// The answers of an equation (consumed) as records; *stop is set when an
// answer cannot be ordered (a symbolic or otherwise unusable point).
alg_expr_node* alg_prepare_solutions_for_ordering(alg_expr_node* answers, const alg_expr_node* x, int* stop);
// The same for domain relations x REL v: mark 1 for <, > and !=, 0 else.
alg_expr_node* alg_prepare_solutions_for_ordering_for_domain(alg_expr_node* relations, const alg_expr_node* x,
                                                             int* stop);
int alg_solution_orderable(const alg_expr_node* answer, const alg_expr_node* x);
// A value holding constn n that is real at n = 1 becomes its value at
// n = 0, approximated; 1 then.
int check_constn(alg_expr_node** v);
// The record of the next period of a periodic point, or null.
alg_expr_node* set_constn1(const alg_expr_node* record);
alg_expr_node* alg_mark_as_denominator(alg_expr_node* records);
alg_expr_node* alg_mark_as_sqrt(alg_expr_node* records);
int alg_compare_second_elements(const alg_expr_node* a, const alg_expr_node* b);
// Records sorted by numeric value (consumed, returned).
alg_expr_node* alg_sort_records(alg_expr_node* records);
alg_expr_node* alg_remove_repeated_roots(alg_expr_node* records);
int alg_denominator_root(const alg_expr_node* record);
int alg_square_root(const alg_expr_node* record);

// A test point (a real node) near v (borrowed), below or above it; the
// depth (0 to 5) sets how near.
alg_expr_node* alg_set_delta_value(const alg_expr_node* v, int interval_delta_depth, int below);
// relation: expression REL 0. 1 when it holds at x = w, 0 when not, -1
// when undecided (zero, or an unsigned infinity). All borrowed.
int alg_inequality_holds(const alg_expr_node* relation, const alg_expr_node* x, const alg_expr_node* w);

// Interval builders (v consumed, x borrowed).
alg_expr_node* alg_end_interval(alg_expr_node* v, const alg_expr_node* x, int left, int inclusive);
alg_expr_node* alg_middle_interval(alg_expr_node* a, alg_expr_node* b, const alg_expr_node* x, int inclusive1,
                                   int inclusive2);
// Append to *answers the interval beyond (left: below) the record, or
// between two records, when the relation holds there; 1 when it holds.
int alg_add_end_interval(alg_expr_node** answers, const alg_expr_node* record, const alg_expr_node* relation,
                         const alg_expr_node* x, int left);
int alg_add_middle_interval(alg_expr_node** answers, const alg_expr_node* record1, const alg_expr_node* record2,
                            const alg_expr_node* relation, const alg_expr_node* x);
// records consumed, relation and x borrowed: the list of interval answers.
alg_expr_node* alg_determine_intervals(alg_expr_node* records, const alg_expr_node* relation, const alg_expr_node* x);
// Bounds of answers on a constn parameter p rounded down to integers.
alg_expr_node* alg_change_integer_for_constn(alg_expr_node* answers, const alg_expr_node* p);

// Appends arg > 0 for the argument of every ln and log in e (borrowed).
void alg_pick_log_base(const alg_expr_node* e, alg_expr_node** conditions);
// 1 when e is |u| and x is the only kernel of u that holds x.
int abs_of_poly(const alg_expr_node* e, const alg_expr_node* x);
// The smaller numeric bound of an answer (a new tree), or null.
alg_expr_node* alg_pick_smaller_number(const alg_expr_node* answer);
// The or-combination of the elements of a list (consumed).
alg_expr_node* alg_calculate_or_in_list(alg_expr_node* list);
// An or-combination of answers (consumed) as a list ordered by bounds.
alg_expr_node* alg_separate_or_to_list(alg_expr_node* orNode);
