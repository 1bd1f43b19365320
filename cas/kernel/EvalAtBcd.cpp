/*
 * Evaluates a copy of a caller's tree inside an error frame and hands the outcome back as an
 * external copy or a BCD number. The point functions all end in evalat_core, which substitutes the
 * value, evaluates, approximates and converts. The graphing and geometry forms wrap it in scope
 * objects that put global switches back afterwards. A caught error is raised again when an outer
 * frame is open; otherwise it becomes an error value or an error node.
 */
#include "cas/kernel/EvalAtBcd.h"

#include <cstdint>

#include "cas/commands/ErrorForcing.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/BcdTrees.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/kernel/Variables.h"
#include "core/storage/MCSPrimitives.h"
#include "numbers/Cal.h"
#include "system/SetupFlags.h"

namespace {

obcd evalat_error(uint16_t n) {
    obcd v{};
    Cal_seterr_OBC(n, &v);
    return v;
}

// The frame's code goes on to an enclosing calculation when there is one.
void evalat_reraise(int code) {
    // do_error does not return, so the statements after a call to evalat_reraise run only when no
    // frame is open.
    if (has_error_set()) do_error(code);
}

struct EvalAtOptions {
    bool verify;    // the verify flag during evaluation
    bool geometry;  // geometry graphing for the call
};

// Tries the cheap forms first: an error node, a real, a negated real, the two infinities. Whatever
// is left is undefined, and the general converter is then asked only for the reason. With a null
// code an error node also ends up undefined, by the last path.
obcd evalat_convert(alg_expr_node** result, int* code) {
    alg_expr_node* r = *result;
    obcd v{};
    if (r->tag == TAG_ERROR && code) {
        // A failed conversion leaves no value: the point is undefined, never
        // the number 0.
        Cal_setundef_OBC(&v);
        int c = expression_convert_OBCD2(result, &v);
        *code = c == 251 ? 14 : c;
        return v;
    }
    // A negative number can arrive as a minus node over a positive real, so -2.5 is read as 2.5
    // and then negated.
    if (r->tag == TAG_UNARY_MINUS && r->count >= 1 && r->first && r->first->tag == TAG_REAL) {
        v = alg_real_of(r->first);
        Cal_minus_OBC(&v);
        return v;
    }
    if (r->tag == TAG_REAL) return alg_real_of(r);
    if (alg_is_infinity(r)) {
        Cal_setinfp_OBC(&v);
        return v;
    }
    if (alg_is_minus_infinity(r)) {
        Cal_setinfm_OBC(&v);
        return v;
    }
    Cal_setundef_OBC(&v);
    if (code) {
        // Only the code is wanted here; the converted number is dropped and the undefined value
        // stays.
        obcd ignored{};
        *code = expression_convert_OBCD2(result, &ignored);
    }
    return v;
}

obcd evalat_core(const alg_expr_node* tree, const alg_expr_node* var, obcd value, int* code, EvalAtOptions opt) {
    if (code) *code = 0;
    if (!tree || !var) return evalat_error(4);
    // A plain real does not depend on var, so it is returned before any CAS state is touched.
    if (tree->tag == TAG_REAL) return alg_real_of(tree);
    init_algebra_system();
    // Nothing in this function switches this off again; the caller's EvalAtGeometryScope does.
    if (opt.geometry) set_geometry_graphing(1);
    obcd out{};
    const int raised = alg_run_guarded([&] {
        // The work is done on a copy, because the steps below replace and delete nodes while the
        // tree belongs to the caller.
        alg_expr_node* t = alg_copy(tree);
        alg_expr_node* point = exCreateReal(value);
        if (opt.verify) alg_set_verify_flag(1);
        if (alg_get_angle_mode() != 1) t = preprocess_degree(t);
        t = apply_safe_subst(t, var, point);
        t = alg_reset_all_evalated(t);
        t = alg_evaluate(t);
        // The point is put in a second time for any var still present after evaluation, since the
        // approximation needs a number there.
        t = apply_safe_subst(t, var, point);
        alg_set_verify_flag(0);
        t = alg_approximate_after_eval(t);
        out = evalat_convert(&t, code);
        alg_delete(t);
        alg_delete(point);
    });
    if (raised) {
        // An error skips the reset inside the body, so the verify flag is cleared here as well.
        alg_set_verify_flag(0);
        // The code is stored before the reraise, which may leave the function by exception.
        if (code) *code = raised;
        evalat_reraise(raised);
        cleanup_algebra_system();
        return evalat_error(4);
    }
    cleanup_algebra_system2();
    return out;
}

// Switches set for one graphing call and put back on every way out.
class EvalAtGraphScope {
public:
    explicit EvalAtGraphScope(int graph) : graph_(graph != 0) {
        BMCSReadReDrawFlag(redraw_);
        if (graph_) {
            // The old settings are read before they are changed. Complex results are switched on
            // again at the end only if they were on here.
            complexWasOn_ = get_complex_result_ok() != 0;
            if (complexWasOn_) set_complex_result_ok(0);
            resultMode_ = GetGSETUP_FLAG(GSETUP_COMPLEX);
            SetGSETUP_FLAG(GSETUP_COMPLEX, 1);
        }
    }
    EvalAtGraphScope(const EvalAtGraphScope&) = delete;
    EvalAtGraphScope& operator=(const EvalAtGraphScope&) = delete;
    ~EvalAtGraphScope() {
        if (graph_) {
            SetGSETUP_FLAG(GSETUP_COMPLEX, resultMode_);
            if (complexWasOn_) set_complex_result_ok(1);
        }
        BMCSWriteReDrawFlag(redraw_);
    }

private:
    bool graph_;
    bool complexWasOn_ = false;
    int resultMode_ = 0;
    uint32_t redraw_[4] = {};
};

class EvalAtDecimalScope {
public:
    // Changes the switch only when it was off, so a scope opened inside another leaves it on when
    // it ends.
    EvalAtDecimalScope() : wasClear_(get_decimal_calc_ok() == 0) {
        if (wasClear_) set_decimal_calc_ok(1);
    }
    EvalAtDecimalScope(const EvalAtDecimalScope&) = delete;
    EvalAtDecimalScope& operator=(const EvalAtDecimalScope&) = delete;
    ~EvalAtDecimalScope() {
        if (wasClear_) set_decimal_calc_ok(0);
    }

private:
    bool wasClear_;
};

// Only saves and restores; the switch itself is set in evalat_core, so this object must exist
// before that call.
class EvalAtGeometryScope {
public:
    EvalAtGeometryScope() : saved_(get_geometry_graphing()) {}
    EvalAtGeometryScope(const EvalAtGeometryScope&) = delete;
    EvalAtGeometryScope& operator=(const EvalAtGeometryScope&) = delete;
    ~EvalAtGeometryScope() { set_geometry_graphing(saved_); }

private:
    int saved_;
};

} // namespace

alg_expr_node* extern_evaluate(const alg_expr_node* tree, extern_alloc_fn alloc) {
    if (!tree) return nullptr;
    alg_expr_node* out = nullptr;
    const int raised = alg_run_guarded([&] {
        init_algebra_system();
        if (alg_is_verify_flag()) set_not_eval_piecewise(1);
        unset_numeric_calc_check();
        alg_expr_node* t = alg_evaluate(alg_copy(tree));
        int ignored = 0;
        t = alg_force_errors2(t, &ignored);
        // The result has to be in the caller's memory before the cleanup below, which ends the
        // life of CAS trees.
        out = extern_copy(t, alloc);
        alg_delete(t);
    });
    if (!raised) {
        cleanup_algebra_system2();
        return out;
    }
    evalat_reraise(raised);
    cleanup_algebra_system2();
    // At the top level the caller gets a tree even for a failure: code 4 comes back as an error
    // node holding 4.
    alg_expr_node* failure = alg_create_error_node(raised);
    out = extern_copy(failure, alloc);
    alg_delete(failure);
    cleanup_algebra_system();
    return out;
}

obcd extern_eval_at_OBCD_werr(const alg_expr_node* tree, const alg_expr_node* var, obcd value, int* code) {
    return evalat_core(tree, var, value, code, EvalAtOptions{true, false});
}

obcd extern_eval_at_OBCD(const alg_expr_node* tree, const alg_expr_node* var, obcd value) {
    return extern_eval_at_OBCD_werr(tree, var, value, nullptr);
}

obcd extern_graph_at_OBCD_werr(const alg_expr_node* tree, const alg_expr_node* var, obcd value, int graph,
                               int* code) {
    if (code) *code = 0;
    EvalAtGraphScope scope(graph);
    EvalAtDecimalScope decimal;
    return extern_eval_at_OBCD_werr(tree, var, value, code);
}

obcd extern_graph_at_OBCD(const alg_expr_node* tree, const alg_expr_node* var, obcd value, int graph) {
    return extern_graph_at_OBCD_werr(tree, var, value, graph, nullptr);
}

obcd extern_eval_at_OBCD_for_geometry(const alg_expr_node* tree, const alg_expr_node* var, obcd value) {
    // A named object is needed: it lives until evalat_core has returned, also when an error passes
    // through.
    EvalAtGeometryScope saved;
    return evalat_core(tree, var, value, nullptr, EvalAtOptions{false, true});
}

obcd extern_graph_at_OBCD_for_geometry(const alg_expr_node* tree, const alg_expr_node* var, obcd value, int graph) {
    EvalAtGraphScope scope(graph);
    EvalAtDecimalScope decimal;
    return extern_eval_at_OBCD_for_geometry(tree, var, value);
}
