// The complex-rewriting commands: cExpand, re, im, compToPol and
// compToTrig. Each takes its command node (one operand, evaluated) and
// returns the result; lists, matrices and relations go element by element.
#pragma once

struct alg_expr_node;

// cExpand: the operand expanded, then complex-expanded into re + i*im with
// complex results on for the step (also put back after an error or break).
alg_expr_node* alg_complex_expand_top(alg_expr_node* node);
// re and im: the real and the imaginary part.
alg_expr_node* alg_re_main(alg_expr_node* node);
alg_expr_node* alg_im_main(alg_expr_node* node);
// compToPol: r*e^(theta*i) with both factors kept as written; in degrees and
// grads the operand stays and the output shows it in polar notation.
alg_expr_node* alg_comp_to_exp(alg_expr_node* node);
// compToTrig: r*(cos(theta) + sin(theta)*i) with the functions kept as
// written; a value whose angle is the half turn stays as it is.
alg_expr_node* alg_comp_to_trig(alg_expr_node* node);
