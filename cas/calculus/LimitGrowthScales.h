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

// The failures of the limit dispatch (alg_limit_dispatch) kept by the
// outermost scope below. A sum that defeats the rules comes back, the same
// part in the same state, under each of the quotients the fallbacks try
// (the dominant terms try every term): a failure met again is given again,
// with the depth stops it counted, at once. 1 when f (borrowed) at a in
// direction d failed before at this depth and pass.
int alg_limit_failure_known(const alg_expr_node* f, const alg_expr_node* x, const alg_expr_node* a,
                            const alg_expr_node* d, int depth, int pass);
// Notes that f (borrowed) failed there, having counted `stops` depth stops.
void alg_limit_note_failure(const alg_expr_node* f, const alg_expr_node* x, const alg_expr_node* a,
                            const alg_expr_node* d, int depth, int pass, unsigned stops);
// The dispatch state a failure is kept under; also tells whether f is worth
// keeping (small ones fail quickly anyway).
bool alg_limit_failure_memo_on(const alg_expr_node* f);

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
