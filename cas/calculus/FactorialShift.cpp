/*
 * Rewrites factorials of a sum bottom-up over a tree, so that (n + c)! for different small c all
 * come to share the factorial n!, and separately searches a tree for powers with exponent -1/2.
 * The two entry points share no state: the rewrite consumes its tree and returns the replacement,
 * while the search only borrows.
 */
#include "cas/calculus/FactorialShift.h"

#include "cas/algebra/Builders.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/BigInt.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/TreeQueries.h"

namespace {

constexpr int kMaxShift = 16;

bool atom(const alg_expr_node* x) { return alg_is_leaf(x) || x->tag == TAG_PI || x->tag == TAG_E; }

int is_minus_half_power(const alg_expr_node* x) {
    if (x->tag != TAG_POWER || x->count != 2) return 0;
    const alg_expr_node* e = x->rest->operand;
    if (alg_is_minus_half(e)) return 1;
    if (e->tag != TAG_REAL) return 0;
    alg_expr_node* m = alg_minus_half();
    alg_expr_node* r = alg_numeric_to_real(m);
    const int same = alg_numeric_compare(e, r) == 0;
    alg_delete(r);
    return same;
}

} // namespace

int alg_check_power_minus_half(const alg_expr_node* x) { return alg_test_map(x, is_minus_half_power); }

alg_expr_node* alg_gosper_simplify_factorial(alg_expr_node* x) {
    if (!x || atom(x)) return x;
    // Operands are rewritten first, so a factorial nested inside the argument is already done when
    // this node is matched.
    alg_map1(&x, alg_gosper_simplify_factorial);
    if (x->tag != TAG_FACTORIAL || x->count != 1) return x;
    const alg_expr_node* m = x->first;
    // The integer must be the first operand of the sum, and one digit long, because only digit[0]
    // is read below.
    if (m->tag != TAG_PLUS || m->first->tag != TAG_INTEGER || alg_integer_of(m->first)->length > 1) return x;
    const int digit = alg_integer_of(m->first)->digit[0];
    const int c = (alg_integer_of(m->first)->flags & 1) ? -digit : digit;
    if (c >= kMaxShift || c <= -kMaxShift) return x;
    alg_expr_node* n = alg_copy(m);
    alg_remove_first_element(n);
    if (n->count == 1) n = alg_extract_first(n);
    // (n + c)! = n!·(n+1)···(n+c), and n!/(n·(n-1)···(n+c+1)) below.
    alg_expr_node* r = alg_evaluate(alg_create_unary(TAG_FACTORIAL, alg_copy(n)));
    for (int i = 1; i <= (c > 0 ? c : -c); ++i) {
        CASBreakCheck0();
        // c = 2 gives the shifts 1 and 2; c = -2 gives 0 and -1, hence n!/n/(n - 1).
        const int shift = c > 0 ? i : 1 - i;
        alg_expr_node* f = alg_expression_plus_expression(alg_copy(n), alg_from_long(shift));
        r = c > 0 ? alg_expression_times_expression(r, f) : alg_expression_divided_by_expression(r, f);
    }
    alg_delete(n);
    alg_delete(x);
    return r;
}
