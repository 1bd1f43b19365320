// Conversions between circular, hyperbolic and exponential forms: sin, cos,
// tan and their hyperbolic relatives as combinations of e^(±i·u) and e^(±u),
// the inverse functions as logarithms, powers of e as cos + i·sin of their
// imaginary part times cosh + sinh of their real part. The commands trigToExp
// and expToTrig, and the working form of tExpand and tCollect (the safe
// variants touch only sin and cos, so that the way back leaves no trace).
// Every function consumes its tree unless it says otherwise.
#pragma once

struct alg_expr_node;

// One node: its exponential form when it is a converted function, else the
// node. tan and tanh only with with_tan, the hyperbolic ones only with with_hyp.
alg_expr_node* alg_node_trig_to_exp(alg_expr_node* node, int with_tan, int with_hyp);
// e^(i·u) (e^(-i·u) when negate) for the operand u of a one-operand node;
// error 251 when u holds an unsigned infinity.
alg_expr_node* e_power_i_x_util(alg_expr_node* node, int negate);
alg_expr_node* e_power_x_util(alg_expr_node* node, int negate);
// Bottom-up over the whole tree; the _raw forms leave the re-evaluation to
// the caller.
alg_expr_node* alg_trig_to_exp_raw(alg_expr_node* x);
alg_expr_node* alg_trig_to_exp(alg_expr_node* x);
alg_expr_node* alg_node_arc_trig_to_exp(alg_expr_node* node);
alg_expr_node* alg_arc_trig_to_exp_raw(alg_expr_node* x);
alg_expr_node* alg_arc_trig_to_exp(alg_expr_node* x);
// sin and cos only, products and integer powers over e multiplied out, e
// powers as exp nodes.
alg_expr_node* alg_safe_trig_to_exp_util(alg_expr_node* x);
alg_expr_node* alg_safe_trig_to_exp(alg_expr_node* x);
// Real and imaginary parts of x, symbols taken as real.
void alg_split_re_im(alg_expr_node* x, alg_expr_node** re, alg_expr_node** im);
alg_expr_node* alg_node_exp_to_trig(alg_expr_node* node, int with_hyp);
alg_expr_node* alg_exp_to_trig_raw(alg_expr_node* x);
alg_expr_node* alg_safe_exp_to_trig(alg_expr_node* x);
alg_expr_node* alg_exp_to_trig(alg_expr_node* x);
// The first e constant in the slot's tree becomes sinh(1) + cosh(1); 1 when
// there was one.
int alg_replace_e_to_hyp(alg_expr_node** slot);
alg_expr_node* alg_exp_to_hyp(alg_expr_node* u);
// alg_are_same(a, b), b released.
int alg_destructive_is_same(const alg_expr_node* a, alg_expr_node* b);

// The opening steps of the rewriting commands (containers, matrix-valued
// operands, the unary checks): 1 when they answered, the answer in *node.
int alg_trig_command_preamble(alg_expr_node** node);

// Handlers of expToTrig (tag 68) and trigToExp (tag 69).
alg_expr_node* exp2trig_main(alg_expr_node* node);
alg_expr_node* trig2exp_main(alg_expr_node* node);

// A product multiplied out: its first factor distributed over the product
// of the others; anything else as it is.
alg_expr_node* alg_multiply_out(alg_expr_node* product);

// Marks a node changed: not final, re-evaluated by alg_reevaluate.
void alg_mark_reevaluate(alg_expr_node* n);
