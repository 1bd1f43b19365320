// A BCD value put in for a variable of a flat expression and evaluated under
// the CAS's rules: with-conditions (up to four), the partner variables of
// graph functions (y for x, x for y, xt and yt for t, r for the polar
// angle), and a limit where the value is undefined. Results are BCD values
// with the status codes of BcdTrees.h, plus 2 (missing expression or a
// misused condition), 35 (variable cannot be protected) and 39 (name of 9
// or more characters).
#pragma once

#include "numbers/obcd.h"

struct alg_expr_node;

// expr: a flat tree. variable: a flat tree (variable_is_flat) or a name.
// value is consumed. Returns the evaluated tree, or null with *status.
// Raises CAS errors; the callers hold the error frame.
alg_expr_node* expression_substitute(const unsigned char* expr, const void* variable, alg_expr_node* value,
                                     int variable_is_flat, int* status, int exact_first, int keep_copy,
                                     int limit_fallback);
// 1 when the expression of the last substitution held a factorial.
int alg_substitute_had_factorial();

// Guarded. expr and variable are flat trees; the result is written back
// into value, a failure as a BCD error value of the returned status.
int Cbcd_expression_substitute_core(const unsigned char* expr, const unsigned char* variable, cbcd* value,
                                    int limit_fallback);
// With the limit fallback.
int Cbcd_expression_substitute(const unsigned char* expr, const unsigned char* variable, cbcd* value);
// Without it (the numeric solver).
int Cbcd_expression_substituteSolve(const unsigned char* expr, const unsigned char* variable, cbcd* value);
// Exact arithmetic first; ln and log results simplified before they are
// approximated; no limit fallback.
int Cbcd_expression_substituteExact(const unsigned char* expr, const unsigned char* variable, cbcd* value);
// As the numeric solver's, with decimal sums that keep every digit: the
// residual of sin(x) - x at x = 1.4474E-6 is -5.1E-19 here, where the
// rounded sums cancel it to 0. cancelled receives the largest term of a sum
// that the rounded sums would have cancelled (0 when none was): the size
// against which the residual's digits are judged.
int Cbcd_expression_substituteFull(const unsigned char* expr, const unsigned char* variable, cbcd* value,
                                   obcd* cancelled);
