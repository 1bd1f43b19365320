// Initial conditions of dSolve: the condition operands put into pairs of a
// point condition x = a and a value condition (y, y' or y'' = b), the pairs
// checked, and each pair fixing one integration constant of a solution.
#pragma once

struct alg_expr_node;

// Up to three condition pairs (null when absent); pair 1 comes first.
struct DsolvePairs {
    alg_expr_node* c[6] = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    bool any() const { return c[0] != nullptr; }
    int count() const { return c[4] ? 3 : c[2] ? 2 : c[0] ? 1 : 0; }
    void clear();
};

// The condition operands (4th on) of the command node normalised in place:
// y(a) = b becomes y = b, x = a, and a lone x = a is repeated into every
// pair. Returns the node, or the node with error 43 or 45 attached.
alg_expr_node* alg_check_dsolve_initial(alg_expr_node* node);
// Pairs that fail the checks are all freed and cleared (the command then
// goes on without conditions). x, y borrowed.
void dsolve_initial_check(DsolvePairs* pairs, const alg_expr_node* x, const alg_expr_node* y);
// The pairs applied in order to one solution (consumed).
alg_expr_node* alg_dsolve_initial(alg_expr_node* solution, const DsolvePairs& pairs, const alg_expr_node* x,
                                  const alg_expr_node* y);
// Whether a candidate solution (borrowed) meets the first pair.
bool alg_check_ans_initial(const alg_expr_node* candidate, const DsolvePairs& pairs);
// A first-order answer y = ±|b|·F fixed by a symbolic value b: with the
// absolute values free of x taken off, the one answer y = b·F when that
// meets the condition exactly (a new tree); null otherwise.
alg_expr_node* alg_dsolve_signed_candidate(const alg_expr_node* candidate, const DsolvePairs& pairs,
                                           const alg_expr_node* x);
