/*
 * Draws one uniform number from the kernel's generator and returns it, or scales it to a whole
 * number between two operands. Both operands are checked and turned into BCD values before the
 * draw, so a refused call takes nothing from the generator.
 */
#include "cas/commands/RandomDraw.h"

#include "cas/kernel/Approximation.h"
#include "cas/kernel/BcdTrees.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumericKernelHooks.h"
#include "cas/kernel/Tags.h"
#include "numbers/Cal.h"

namespace {

// An operand that is a whole number (a decimal with no fraction counts) as
// a BCD value; error 2 for a logical value, 43 for a list or matrix, else 16.
int rd_whole(const alg_expr_node* t, obcd* out) {
    if (t->tag == TAG_TRUE || t->tag == TAG_FALSE) return 2;
    if (t->tag == TAG_LIST || t->tag == TAG_MATRIX) return 43;
    if (t->tag != TAG_INTEGER && t->tag != TAG_REAL) return 16;
    // Works on a copy, since the operand still belongs to the node.
    alg_expr_node* a = alg_approximate(alg_copy(t));
    const int e = expression_convert_OBCD(a, out);
    alg_delete(a);
    if (e) return 16;
    obcd fraction = *out;
    Cal_frac_OBC(&fraction);
    return Cal_relateq0(&fraction) == REQ ? 0 : 16;
}

bool rd_below_1e10(obcd x) {
    Cal_abs_OBC(&x);
    obcd limit;
    Cal_setn_OBC(1, &limit);
    Cal_shift_OBC(&limit, 10);
    return Cal_relat(&x, &limit) == RLT;
}

} // namespace

alg_expr_node* alg_randomprod_main(alg_expr_node* node) {
    if (node->count != 0 && node->count != 2) return alg_make_error_expression(node, 45);
    obcd a{}, b{}, width{};
    if (node->count == 2) {
        if (int e = rd_whole(alg_operand(node, 1), &a)) return alg_make_error_expression(node, e);
        if (int e = rd_whole(alg_operand(node, 2), &b)) return alg_make_error_expression(node, e);
        width = b;
        Cal_sub_OBC(&width, &a);
        // Equal bounds are refused too, as the width must be above zero. The width needs its own
        // limit: -6000000000 and 6000000000 each pass, but lie 12000000000 apart and give error
        // 16.
        if (Cal_relat0(&width) != RGT || !rd_below_1e10(width) || !rd_below_1e10(a) || !rd_below_1e10(b))
            return alg_delete_and_error(node, 16);
    }
    obcd u;
    const int e = numericKernelHooks().RandomMain(&u);
    if (e) return alg_delete_and_error(node, e == 1 ? 1 : 4);
    int status = 0;
    if (node->count == 2) {
        obcd one;
        Cal_setn_OBC(1, &one);
        // One more than the width lets b itself be drawn: for 1 to 6 the width 5 becomes 6, and u
        // = 0.9 gives 5.4, then 6.4, cut to 6.
        Cal_add_OBC(&width, &one);
        Cal_mul_OBC(&u, &width);
        Cal_add_OBC(&u, &a);
        Cal_intg_OBC(&u);
        alg_delete(node);
        return alg_exact(convert_OBCD_to_expression(u, &status));
    }
    alg_delete(node);
    alg_expr_node* r = convert_OBCD_to_expression(u, &status);
    return get_decimal_calc_ok() ? r : alg_exact(r);
}
