// Recurrences that name one term of their sequence only (a[n], a[n+1] or
// a[n+2], besides n): solving for that term gives the general term at once,
// and the initial values can only be checked. Also the check that two
// values given for a first-order recurrence agree with it.
#pragma once

struct alg_expr_node;

// E = 0 in the term a[n] (term 0) or a[n+1] (term 1), written in the letter
// a; V the value at index (0 or 1), checked when hasValue. The list
// {a[n] = f(n)} in the problem's letter (0 a, 1 b, 2 c), the solver's error
// node, or error 16 (no single solution for the term, or a value that
// disagrees). E and V consumed.
alg_expr_node* alg_recur_term2_one_term(alg_expr_node* E, alg_expr_node* V, int index, int hasValue, int term,
                                        int letter);
// The same for a second-order problem: the term a[n], a[n+1] or a[n+2]
// (term 0, 1, 2), the values V1 at index and V2 at index + 1.
alg_expr_node* alg_recur_term3_one_term(alg_expr_node* E, alg_expr_node* V1, alg_expr_node* V2, int index,
                                        int hasValue1, int hasValue2, int term, int letter);
// 1 when V1 (the lower index) and V2 agree with the first-order E = 0,
// written in a[n] and a[n+1] or in a[n+1] and a[n+2]; start 1 for the
// indices 0 and 1, 0 for 1 and 2. Nothing consumed.
int alg_recur_two_init_check(const alg_expr_node* E, const alg_expr_node* V1, const alg_expr_node* V2, int start);
