#include "cas/linalg/Conjugate.h"

#include "cas/algebra/ArgumentChecks.h"
#include "cas/algebra/Builders.h"
#include "cas/algebra/ComplexParts.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/TreeQueries.h"

namespace {

alg_expr_node* cj_node(alg_expr_node* e) { return alg_compute_numeric_flag(alg_create_unary(TAG_CONJG, e)); }

bool cj_symbols_real() { return !get_complex_result_ok() || alg_get_variablereal(); }

// Sums and products conjugated operand by operand, then evaluated again.
alg_expr_node* cj_operands(alg_expr_node* e) {
    alg_map1(&e, alg_conj2);
    return alg_reevaluate(e);
}

// A complex-expanded value without symbols.
alg_expr_node* cj_value(alg_expr_node* e) {
    if (e->tag == TAG_COMPLEX && e->count == 2) {
        alg_expr_node *a, *b;
        alg_split_first_second(e, &a, &b);
        alg_expr_node* z = alg_create_binary(TAG_COMPLEX, a, alg_expression_times_expression(alg_minus_one(), b));
        z->flags = ALG_NUMERIC;
        return alg_evaluate_node(z);
    }
    if (e->tag == TAG_INFINITY && e->count == 1) {
        e->first = alg_conj2(e->first);
        return alg_evaluate_node(e);
    }
    if (e->tag == TAG_PLUS || e->tag == TAG_TIMES) return cj_operands(e);
    return e;
}

} // namespace

alg_expr_node* alg_conj2(alg_expr_node* e) {
    if (!e || e->tag == TAG_ERROR) return e;
    alg_check_stack();
    if (e->tag == TAG_EQUAL && e->count == 2) {
        alg_map1(&e, alg_conj2);
        return e;
    }
    if (alg_is_general_eqn_type(e) || e->tag == TAG_LIST || e->tag == TAG_MATRIX) return e;
    if (alg_is_non_cexpandable(e)) return get_complex_result_ok() ? cj_node(e) : e;
    if (cj_symbols_real() && !alg_type_is_present2(e, TAG_COMPLEX, TAG_COMPLEX_POWER) && e->tag != TAG_COMPLEX) return e;
    switch (e->tag) {
    case TAG_SIGNUM:
    case TAG_SIN:
    case TAG_COS:
    case TAG_TAN:
    case TAG_SINH:
    case TAG_COSH:
    case TAG_TANH:
        if (e->count != 1) return e;
        e->first = alg_conj2(e->first);
        return alg_evaluate_node(e);
    case TAG_ABS:
    case TAG_ARG:
    case TAG_RE:
    case TAG_IM: return e;
    case TAG_CONJG: return e->count == 1 ? alg_extract_first(e) : e;
    case TAG_POWER:
        if (e->count == 2 && (alg_is_explicitly_complex(e) || alg_has_unknowns(e))) {
            alg_expr_node *b, *p;
            alg_split_first_second(e, &b, &p);
            alg_expr_node* lnb = alg_conj2(alg_apply_unary_tag(TAG_LN, b));
            return alg_expression_to_power(alg_e(), alg_expression_times_expression(lnb, alg_conj2(p)));
        }
        break;
    default: break;
    }
    if (!alg_has_unknowns(e)) {
        if (!alg_is_explicitly_complex(e)) return e;
        alg_expr_node* c = alg_remove_scomplex_deep(alg_complex_expand(e));
        return cj_value(c);
    }
    if (e->tag == TAG_PLUS || e->tag == TAG_TIMES) return cj_operands(e);
    return cj_symbols_real() ? e : cj_node(e);
}

alg_expr_node* alg_conjg_main(alg_expr_node* n) {
    if (!n || n->count != 1) return n;
    if (basic_unary_simplify_neq(&n)) return n;
    return alg_conj2(alg_extract_first(n));
}
