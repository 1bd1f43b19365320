/*
 * Gives the exact value of integrals of c*e^(-a*x^2) over a half line from 0 or over the whole
 * line. The bounds become a signed count of half lines, the integrand is split into a constant c
 * and one exponential, and the rate a is read from its exponent. A mismatch at one of these steps
 * gives null.
 */
#include "cas/calculus/GaussianIntegral.h"

#include "cas/algebra/Builders.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/Tags.h"
#include "cas/kernel/TreeQueries.h"

int alg_half_lines_between(const alg_expr_node* lo, const alg_expr_node* hi) {
    auto zero = [](const alg_expr_node* b) { return alg_is_numeric_zero(b) != 0; };
    auto plus = [](const alg_expr_node* b) { return alg_is_infinity(b) != 0; };
    auto minus = [](const alg_expr_node* b) { return alg_is_minus_infinity(b) != 0; };
    if ((zero(lo) && plus(hi)) || (minus(lo) && zero(hi))) return 1;
    if ((plus(lo) && zero(hi)) || (zero(lo) && minus(hi))) return -1;
    if (minus(lo) && plus(hi)) return 2;
    if (plus(lo) && minus(hi)) return -2;
    return 0;
}

namespace {

// a of e^(-a*x^2) (borrowed) when a is free of x and known to be
// positive; null otherwise.
alg_expr_node* gi_rate(const alg_expr_node* power, const alg_expr_node* x) {
    if (power->tag != TAG_POWER || power->count != 2 || power->first->tag != TAG_E) return nullptr;
    // Dividing the exponent by -x^2 tests the shape and finds a at once: -3*x^2 gives 3, while
    // -3*x leaves 3/x, which still holds x and is refused.
    alg_expr_node* square = alg_expression_to_power(alg_copy(x), alg_two());
    alg_expr_node* a = alg_expression_divided_by_expression(alg_copy(alg_operand(power, 2)),
                                                            alg_expression_times_expression(alg_minus_one(), square));
    bool positive = false;
    if (a && a->tag != TAG_ERROR && !alg_is_present(x, a)) {
        // A symbolic a passes only when its sign evaluates to 1; an undecided sign counts as not
        // positive.
        alg_expr_node* sign = alg_evaluate(alg_create_unary(TAG_SIGNUM, alg_copy(a)));
        positive = sign && alg_is_numeric_one(sign);
        alg_delete(sign);
    }
    if (!positive) {
        alg_delete(a);
        return nullptr;
    }
    return a;
}

} // namespace

alg_expr_node* alg_gaussian_integral(const alg_expr_node* node) {
    if (!node || node->tag != TAG_INTEGRAL || node->count != 4) return nullptr;
    const alg_expr_node* x = alg_operand(node, 2);
    const int lines = alg_half_lines_between(alg_operand(node, 3), alg_operand(node, 4));
    if (!lines || x->tag != TAG_SYMBOL) return nullptr;
    const alg_expr_node* f = node->first;
    const alg_expr_node* power = f;
    // c is owned from here on, so each later return must free it or build it into the result.
    alg_expr_node* c = alg_one();
    if (f->tag == TAG_TIMES) {
        power = nullptr;
        for (int i = 1; i <= f->count; ++i) {
            const alg_expr_node* op = alg_operand(f, i);
            if (!alg_is_present(x, op)) {
                c = alg_expression_times_expression(c, alg_copy(op));
            } else if (!power) {
                // A second factor that holds x ends the match, so x*e^(-x^2) gives null.
                power = op;
            } else {
                alg_delete(c);
                return nullptr;
            }
        }
    }
    alg_expr_node* a = power ? gi_rate(power, x) : nullptr;
    if (!a) {
        alg_delete(c);
        return nullptr;
    }
    // The builders take over a and c. For 5*e^(-4*x^2) from minus infinity to 0, lines is 1 and
    // the result is 5 * 1/2 * sqrt(pi/4); reversed bounds enter as a negative lines.
    alg_expr_node* root = alg_expression_to_power(alg_expression_divided_by_expression(alg_pi(), a), alg_half());
    alg_expr_node* share = alg_expression_divided_by_expression(alg_from_long(lines), alg_two());
    return alg_expression_times_expression(c, alg_expression_times_expression(share, root));
}
