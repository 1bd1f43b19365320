/*
 * Finds the imaginary part by recursion through sums and one pass over the factors of a product. A
 * piece that cannot be decided makes the whole tree come back inside an unevaluated TAG_IM node,
 * so t is kept intact until the answer is certain.
 */
#include "cas/algebra/ImaginaryPart.h"

#include "cas/algebra/Builders.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/TreeQueries.h"

namespace {

// Judged by tags alone: one complex tag anywhere in the tree fails it, and symbols pass only while
// variables count as real.
bool impart_is_real(const alg_expr_node* t) {
    if (alg_type_is_present3(t, TAG_COMPLEX, TAG_IMAGINARY, TAG_COMPLEX_POWER)) return false;
    return alg_get_variablereal() || !alg_type_is_present(t, TAG_SYMBOL);
}

alg_expr_node* impart_unknown(alg_expr_node* t) {
    alg_expr_node* n = alg_create_unary(TAG_IM, t);
    alg_compute_numeric_flag(n);
    return n;
}

} // namespace

alg_expr_node* alg_im(alg_expr_node* t) {
    if (!t) return alg_zero();
    alg_check_stack();
    if (t->tag == TAG_ERROR) return t;
    if (impart_is_real(t)) {
        alg_delete(t);
        return alg_zero();
    }
    if (t->tag == TAG_COMPLEX && t->count == 2) {
        alg_expr_node* im = alg_copy(t->rest->operand);
        alg_delete(t);
        return im;
    }
    if (t->tag == TAG_PLUS) {
        alg_expr_node* sum = alg_zero();
        for (int i = 1; i <= t->count; ++i) {
            alg_expr_node* part = alg_im(alg_copy(alg_operand(t, i)));
            // One undecided term gives up the partial sum, so the caller gets im of the whole sum
            // and not a mixture.
            if (part->tag == TAG_IM) {
                alg_delete(part);
                alg_delete(sum);
                return impart_unknown(t);
            }
            sum = alg_expression_plus_expression(sum, part);
        }
        alg_delete(t);
        return sum;
    }
    if (t->tag == TAG_TIMES) {
        const alg_expr_node* complexFactor = nullptr;
        for (int i = 1; i <= t->count; ++i) {
            const alg_expr_node* f = alg_operand(t, i);
            if (impart_is_real(f)) continue;
            if (complexFactor || f->tag != TAG_COMPLEX || f->count != 2) return impart_unknown(t);
            complexFactor = f;
        }
        // complexFactor is set here: t failed impart_is_real, so at least one factor fails it too.
        // With real variables, 3*x*(2+5i) gives 5*3*x.
        alg_expr_node* product = alg_copy(complexFactor->rest->operand);
        for (int i = 1; i <= t->count; ++i) {
            const alg_expr_node* f = alg_operand(t, i);
            if (f != complexFactor) product = alg_expression_times_expression(product, alg_copy(f));
        }
        alg_delete(t);
        return product;
    }
    return impart_unknown(t);
}
