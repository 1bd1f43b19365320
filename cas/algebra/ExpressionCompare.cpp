#include "cas/algebra/ExpressionCompare.h"

#include "cas/kernel/Approximation.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/TreeQueries.h"
#include "numbers/Cal.h"

namespace {

// The value of t as a real or an infinity; false when it has none.
bool exprcmp_value(const alg_expr_node* t, obcd* value) {
    if (alg_is_infinity(t)) {
        Cal_setinfp_OBC(value);
        return true;
    }
    if (alg_is_minus_infinity(t)) {
        Cal_setinfm_OBC(value);
        return true;
    }
    if (t->tag == TAG_REAL) {
        *value = alg_real_of(t);
        return true;
    }
    if (alg_type_is_present2(t, TAG_CONSTN, TAG_COMPLEX) || alg_type_is_present(t, TAG_ERROR)) return false;
    if (!alg_is_number_tag(t) && !alg_is_numeric_flag(t) && t->tag != TAG_PI && t->tag != TAG_E) return false;
    alg_expr_node* approx = alg_approximate(alg_copy(t));
    const bool real = approx && approx->tag == TAG_REAL;
    if (real) *value = alg_real_of(approx);
    alg_delete(approx);
    return real;
}

} // namespace

int alg_expression_compare(const alg_expr_node* a, const alg_expr_node* b) {
    if (!a || !b) return 3;
    obcd va{}, vb{};
    if (!exprcmp_value(a, &va) || !exprcmp_value(b, &vb)) return 3;
    switch (Cal_relat(&va, &vb)) {
    case REQ: return 0;
    case RGT: return 1;
    case RLT: return 2;
    default: return 3;
    }
}
