#include "cas/algebra/SymbolicComplex.h"

#include "cas/algebra/Argument.h"
#include "cas/algebra/Builders.h"
#include "cas/algebra/SignTests.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/TreeQueries.h"

namespace {

alg_expr_node* sc_direction(alg_expr_node* inf) { return alg_extract_first(inf); }

alg_expr_node* sc_arctan_of(alg_expr_node* q) { return alg_apply_unary_tag(TAG_ARCTAN, q); }

alg_expr_node* sc_signum(alg_expr_node* x) { return alg_apply_unary_tag(TAG_SIGNUM, x); }

} // namespace

alg_expr_node* alg_build_scomplex_arg(alg_expr_node* a, alg_expr_node* b) {
    if (alg_is_null_infinity(a) || alg_is_null_infinity(b)) return alg_delete2_and_error(a, b, 251);
    const bool infA = a->tag == TAG_INFINITY && a->count == 1;
    const bool infB = b->tag == TAG_INFINITY && b->count == 1;
    if (infA && infB) {
        a = sc_direction(a);
        b = sc_direction(b);
    } else if (infA) {
        alg_delete(b);
        b = alg_zero();
    } else if (infB) {
        alg_delete(a);
        a = alg_zero();
    }
    const int cb = alg_expression_compare_to_zero(b);
    if (cb != 0) {
        const int ca = alg_expression_compare_to_zero(a);
        if (ca == 0) {
            alg_delete(a);
            return alg_expression_times_expression(alg_half_pi(), sc_signum(b));
        }
        if (ca == 2) {
            alg_expr_node* t = sc_arctan_of(alg_expression_divided_by_expression(alg_copy(b), alg_expression_times_expression(alg_minus_one(), a)));
            return alg_expression_minus_expression(alg_expression_times_expression(alg_pi(), sc_signum(b)), t);
        }
        return sc_arctan_of(alg_expression_divided_by_expression(b, a));
    }
    alg_delete(b);
    if (alg_is_numeric_zero(a)) return alg_delete_and_error(a, 251);
    alg_expr_node* oneMinus = alg_expression_minus_expression(alg_one(), sc_signum(alg_copy(a)));
    if (alg_type_is_present2(oneMinus, TAG_ERROR, TAG_COMPLEX) || oneMinus->tag == TAG_ERROR) {
        alg_delete(oneMinus);
        return alg_compute_numeric_flag(alg_create_unary(TAG_ARG, a));
    }
    alg_delete(a);
    return alg_expression_times_expression(alg_half_pi(), oneMinus);
}

alg_expr_node* alg_scomplex_arg(alg_expr_node* p) {
    alg_expr_node* z = alg_extract_first(p);
    if (alg_is_numeric_zero(z)) return alg_delete_and_error(z, 251);
    if ((z->tag != TAG_COMPLEX && z->tag != TAG_COMPLEX_POWER) || z->count != 2) return alg_real_value_arg(z);
    alg_expr_node *a, *b;
    alg_split_first_second(z, &a, &b);
    if (alg_is_numeric_flag(a) || alg_is_number(a) || alg_is_numeric_zero(b)) return alg_build_scomplex_arg(a, b);
    alg_expr_node* t = sc_arctan_of(alg_expression_divided_by_expression(a, alg_copy(b)));
    return alg_expression_minus_expression(alg_expression_times_expression(sc_signum(b), alg_half_pi()), t);
}

alg_expr_node* alg_scomplex_sin(alg_expr_node* p) { return p; }
alg_expr_node* alg_scomplex_cos(alg_expr_node* p) { return p; }
alg_expr_node* alg_scomplex_tan(alg_expr_node* p) { return p; }
alg_expr_node* alg_scomplex_sinh(alg_expr_node* p) { return p; }
alg_expr_node* alg_scomplex_cosh(alg_expr_node* p) { return p; }
alg_expr_node* alg_scomplex_tanh(alg_expr_node* p) { return p; }
alg_expr_node* alg_scomplex_ln(alg_expr_node* p) { return p; }
alg_expr_node* alg_scomplex_log(alg_expr_node* p) { return p; }
alg_expr_node* alg_scomplex_arcsin(alg_expr_node* p) { return p; }
alg_expr_node* alg_scomplex_arccos(alg_expr_node* p) { return p; }
alg_expr_node* alg_scomplex_arctan(alg_expr_node* p) { return p; }
alg_expr_node* alg_scomplex_arcsinh(alg_expr_node* p) { return p; }
alg_expr_node* alg_scomplex_arccosh(alg_expr_node* p) { return p; }
alg_expr_node* alg_scomplex_arctanh(alg_expr_node* p) { return p; }
alg_expr_node* alg_remove_scomplex(alg_expr_node* e) { return e; }
