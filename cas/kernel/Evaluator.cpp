#include "cas/kernel/Evaluator.h"

#include "cas/algebra/ArithmeticRules.h"
#include "cas/algebra/ComplexFunctions.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/TreeQueries.h"

namespace {

CasEvalState& eval_st() { return g_cas.eval; }

// The handler of each tag that has one so far; the rest come back unchanged.
alg_expr_node* eval_dispatch(alg_expr_node* n) {
    switch (n->tag) {
    case TAG_RATIONAL:
        return alg_simplify_rational(n);
    case TAG_COMPLEX:
        return alg_evaluate_complex(n);
    case TAG_LIST:
        n->flags = static_cast<uint8_t>(n->flags & ~ALG_NUMERIC);
        return n;
    case TAG_TIMES:
        return alg_times_top(n);
    case TAG_PLUS:
        return alg_plus_top(n);
    case TAG_POWER:
        return alg_power_top(n);
    case TAG_APPROX:
        return alg_approximate_top(n);
    case TAG_INERT:
    case TAG_HELD:
    case TAG_FIXED_PRODUCT:
        return alg_compute_numeric_flag(n);
    case TAG_DERIV1_MARK:
    case TAG_DERIV2_MARK:
    case TAG_DERIV3_MARK:
        if (n->first && n->first->tag == TAG_SYMBOL) {
            n->flags = static_cast<uint8_t>(n->flags & ~ALG_NUMERIC);
            return n;
        }
        return alg_delete_and_error(n, 2);
    case TAG_RESULT_WRAPPER:
        return alg_extract_first(n);
    case TAG_TOFRAC:
        return alg_exact_main(n);
    default:
        return n;
    }
}

struct EvalContext {
    uint8_t* flags[2] = {nullptr, nullptr};
};

EvalContext eval_set_context(uint8_t tag) {
    CasEvalState& s = eval_st();
    EvalContext c;
    switch (tag) {
    case TAG_LN:
    case TAG_LOG:
        c.flags[0] = &s.insideLnLog;
        break;
    case TAG_PRODUCT_RANGE:
    case TAG_SUM_RANGE:
    case TAG_SEQ:
        c.flags[0] = &s.insideListFunc;
        break;
    case TAG_SOLVE:
        c.flags[0] = &s.insideSolveFminFmax;
        c.flags[1] = &s.insideSolve;
        break;
    case TAG_FMIN:
    case TAG_FMAX:
        c.flags[0] = &s.insideSolveFminFmax;
        break;
    case TAG_WITH:
        c.flags[0] = &s.insideEvalat;
        break;
    default:
        break;
    }
    for (uint8_t* f : c.flags)
        if (f) *f = 1;
    return c;
}

} // namespace

alg_expr_node* alg_evaluate(alg_expr_node* n) {
    if (!n) return n;
    if (alg_is_final(n)) {
        n->flags = static_cast<uint8_t>(n->flags & ~ALG_SUBSTITUTED);
        return n;
    }
    if (alg_eval_callback f = eval_st().evalCallback) {
        if (alg_expr_node* r = f(n)) return r;
    }
    if (n->tag <= TAG_STRING) return alg_evaluate_node(n);
    const EvalContext context = eval_set_context(n->tag);
    alg_map1(&n, alg_evaluate);
    // The solve handler runs with its own flag still set.
    if (context.flags[0]) *context.flags[0] = 0;
    if (!n || n->tag == TAG_ERROR) {
        if (context.flags[1]) *context.flags[1] = 0;
        return n;
    }
    alg_expr_node* r = alg_evaluate_node(n);
    if (context.flags[1]) *context.flags[1] = 0;
    return r;
}

alg_expr_node* alg_evaluate_node(alg_expr_node* n) {
    if (!n || n->tag == TAG_NONE) return n;
    n->flags = static_cast<uint8_t>(n->flags & ~ALG_SUBSTITUTED);
    if (alg_is_final(n) || n->tag == TAG_ERROR) return n;
    if (alg_eval_callback f = eval_st().evalnodeCallback) {
        if (alg_expr_node* r = f(n)) return r;
    }
    if (n->tag == TAG_INTEGER || n->tag == TAG_REAL) return n;
    return eval_dispatch(n);
}

alg_expr_node* alg_apply_unary_tag(uint8_t tag, alg_expr_node* a) {
    return alg_evaluate_node(alg_create_unary(tag, a));
}

void alg_set_eval_callback(alg_eval_callback f) { eval_st().evalCallback = f; }
alg_eval_callback alg_get_eval_callback() { return eval_st().evalCallback; }
void alg_set_evalnode_callback(alg_eval_callback f) { eval_st().evalnodeCallback = f; }
alg_eval_callback alg_get_evalnode_callback() { return eval_st().evalnodeCallback; }

void alg_reset_callbacks() {
    eval_st().evalCallback = nullptr;
    eval_st().evalnodeCallback = nullptr;
}

void clear_inside_ln() { eval_st().insideLnLog = 0; }
int is_inside_ln_log() { return eval_st().insideLnLog; }
void set_inside_solve() { eval_st().insideSolve = 1; }
void clear_inside_solve() { eval_st().insideSolve = 0; }
int is_inside_solve() { return eval_st().insideSolve; }
void clear_inside_solve_fminfmax() { eval_st().insideSolveFminFmax = 0; }
int is_inside_solve_fminfmax() { return eval_st().insideSolveFminFmax; }
void clear_inside_list_func() { eval_st().insideListFunc = 0; }
int is_inside_list_func() { return eval_st().insideListFunc; }
void clear_inside_evalat() { eval_st().insideEvalat = 0; }
int is_inside_evalat() { return eval_st().insideEvalat; }
