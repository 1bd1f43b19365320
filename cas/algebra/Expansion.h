// Multiplying out: products distributed over sums, integer powers of sums
// expanded (binomially for two terms), and in the recursive mode rational
// powers split and logarithms of numbers spread over their factors. Every
// function consumes its trees.
#pragma once

#include <cstdint>

struct alg_expr_node;
struct alg_link_node;

// Expansion modes as get_const_expand holds them.
enum : int { EXPAND_NONE = 0, EXPAND_RECURSIVE = 1, EXPAND_FULL = 2 };

// Sets an expansion mode for a piece of work and puts the previous one back
// when the work ends, also when an error unwinds through it.
class ExpansionModeScope {
public:
    explicit ExpansionModeScope(int mode);
    ~ExpansionModeScope();
    ExpansionModeScope(const ExpansionModeScope&) = delete;
    ExpansionModeScope& operator=(const ExpansionModeScope&) = delete;

private:
    int saved_;
};

// a*b with a sum on either side distributed over its terms, then summed by
// the sum rule; neither a sum: the product builder. A product is never
// opened.
alg_expr_node* alg_distribute(alg_expr_node* a, alg_expr_node* b);
// The product of the operands of a link chain, multiplied out from the
// left; 0 as soon as the running product is 0. The cells are freed.
alg_expr_node* alg_expand_TIMES_rest(alg_link_node* cells);
// base^n for a non-negative integer node n, multiplied out: a product
// factor by factor, a sum binomially or by repeated multiplication; an
// exponent of 256 or more, or a base that is no sum, stays a power.
alg_expr_node* alg_expand_POWER(alg_expr_node* base, alg_expr_node* n);
alg_expr_node* alg_expand_POWER_binomial(alg_expr_node* sum, alg_expr_node* n);
alg_expr_node* alg_expand_POWER_PLUS(alg_expr_node* sum, alg_expr_node* n);
// base^r for a rational r as the unevaluated product base^k * base^(r-k)
// with an integer k that leaves r-k in [0, 1); r in [0, 1] stays a power.
alg_expr_node* alg_rational_power(alg_expr_node* base, alg_expr_node* r);
// An ln (tag 19) or log (tag 20) node spread over the factors of a number
// as the recursive mode does it.
alg_expr_node* alg_ln_or_log_expand2(alg_expr_node* node, uint8_t tag);
// x expanded in the current mode; the mode is not changed.
alg_expr_node* alg_expand_top(alg_expr_node* x);
// x evaluated and fully expanded (mode 2); the previous mode comes back.
alg_expr_node* alg_expand(alg_expr_node* x);
// x evaluated and expanded recursively (mode 1); the previous mode comes
// back.
alg_expr_node* alg_expand2(alg_expr_node* x);
// Every exclusive-or of x rewritten with and, or and not, then evaluated.
alg_expr_node* alg_subst_xor_by_others(alg_expr_node* x);
// Handler of the expand command (tag 61).
alg_expr_node* alg_expand_main(alg_expr_node* node);
