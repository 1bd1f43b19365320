// Limits at +infinity by comparing how fast the exponentials grow: the
// fastest-growing exponential e^g0 is written 1/w with w -> 0+, every
// exponential of its rate e^g as e^(g - L*g0)*w^(-L) (L the limit of g/g0),
// and logarithms of such parts split off their leading power of w. What is
// left has the slower parts of x as its coefficients, and the leading term
// of its series in w decides: (e^(1/x - e^-x) - e^(1/x))*e^x is
// (e^(1/x - w) - e^(1/x))/w = -e^(1/x) + O(w), whose limit is -1.
#pragma once

struct alg_expr_node;

// The limit of f (borrowed) as x (borrowed) tends to +infinity, or null
// when the method does not apply or cannot be sure of its answer.
alg_expr_node* alg_limit_by_growth_scales(const alg_expr_node* f, const alg_expr_node* x);

// Keeps, for its own life, the limits the method takes through the whole
// driver, so that the parts met again (the same exponent's limit in each
// rate, the same base's sign from each power, l'Hospital's steps asking
// again) are not taken again: a limit the method failed took seconds.
// Only the outermost scope keeps them; nested ones share its memo.
class LimitScaleMemoScope {
public:
    LimitScaleMemoScope();
    ~LimitScaleMemoScope();
    LimitScaleMemoScope(const LimitScaleMemoScope&) = delete;
    LimitScaleMemoScope& operator=(const LimitScaleMemoScope&) = delete;

private:
    bool owner_;
};
