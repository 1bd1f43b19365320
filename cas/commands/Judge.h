// The truth of a condition: the handler of tag 202 (judge).
#pragma once

struct alg_expr_node;

// node: judge(condition), its operand evaluated; consumed. TRUE (212) or
// FALSE (211) for TRUE, FALSE, the truth values 296 and 297, relations
// between real numbers (numeric trees by their approximation) and the
// logical operators over such conditions; error node 251 when the condition
// cannot be decided; an error condition comes back as it is.
alg_expr_node* alg_judge_main(alg_expr_node* node);
// The judge command as typed: as alg_judge_main, and a relation in
// variables left open there is solved for each of its symbols: TRUE when
// every solve finds it true for all values, FALSE when one finds no value.
// The internal callers (connectives, substitution) keep alg_judge_main.
alg_expr_node* alg_judge_command(alg_expr_node* node);
// A copy of the first symbol met depth first (operands in order) in tree,
// or null; the inert form (89) is not looked into.
alg_expr_node* alg_find_symbol(const alg_expr_node* tree);
