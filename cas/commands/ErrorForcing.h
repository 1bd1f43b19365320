// Turning the error nodes of a result into the display results they stand
// for, or into the fatal code whose message is shown instead.
#pragma once

struct alg_expr_node;

// Codes 251, 18, 106, 291, 296 and 297 become Undefined, No Solution, done,
// Identity, TRUE and FALSE; Undefined and the unsigned infinity spread over
// the expression that holds them (not over an equation, a list or another
// container). *code receives 18, 106 or 291 for the display results that
// print as messages, a fatal code (the tree then stays as it was), a code of
// 250 and above that has no display result, or 0. t consumed; returns the
// result.
alg_expr_node* alg_force_errors2(alg_expr_node* t, int* code);
// As alg_force_errors2, but *code receives only a fatal code: the display
// results and the codes of 250 and above leave it 0. The kernel's doors
// that copy a result out use this form; the printing door needs the codes
// of the display results that print as messages.
alg_expr_node* alg_force_errors_fatal(alg_expr_node* t, int* code);
