#include "cas/kernel/Evaluator.h"

#include "cas/commands/WithOperator.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/Protection.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/kernel/UserFunctions.h"
#include "cas/kernel/OwnedNode.h"
#include "cas/solve/TypedEquationDomain.h"

namespace {

CasEvalState& eval_st() { return g_cas.eval; }

void eval_clear_substituted(alg_expr_node* n) { n->flags = static_cast<uint8_t>(n->flags & ~ALG_SUBSTITUTED); }

// The context flags of one node's evaluation. Each flag set here is cleared
// again before the dispatch (solve's own flag after it), and on any way out.
class EvalContext {
public:
    explicit EvalContext(uint8_t tag) {
        CasEvalState& s = eval_st();
        switch (tag) {
        case TAG_LN:
        case TAG_LOG:
            before = &s.insideLnLog;
            break;
        case TAG_PRODUCT_RANGE:
        case TAG_SUM_RANGE:
        case TAG_SEQ:
            before = &s.insideListFunc;
            break;
        case TAG_SOLVE:
            before = &s.insideSolveFminFmax;
            after = &s.insideSolve;
            break;
        case TAG_FMIN:
        case TAG_FMAX:
            before = &s.insideSolveFminFmax;
            break;
        case TAG_WITH:
            before = &s.insideEvalat;
            break;
        default:
            break;
        }
        if (before) *before = 1;
        if (after) *after = 1;
    }
    ~EvalContext() {
        ClearBefore();
        ClearAfter();
    }
    EvalContext(const EvalContext&) = delete;
    EvalContext& operator=(const EvalContext&) = delete;

    void ClearBefore() {
        if (before) *before = 0;
        before = nullptr;
    }
    void ClearAfter() {
        if (after) *after = 0;
        after = nullptr;
    }

private:
    uint8_t* before = nullptr;
    uint8_t* after = nullptr;
};

// A handler that finds none of the operands its node needs (a damaged flat
// tree can hold such a node, say a result wrapper without its operand) has
// nothing to give back; the node was invalid input, and a null in an operand
// slot would bring down every rule above it.
alg_expr_node* eval_never_null(alg_expr_node* r) { return r ? r : alg_create_error_node(2); }

// Pre-steps that see the node before its operands are evaluated. The rules
// of the with-operator and of piecewise definitions plug in here.
alg_expr_node* eval_with_before_operands(alg_expr_node* n) { return alg_evalat_before_evaluate(n); }
alg_expr_node* eval_piecewise_before_operands(alg_expr_node* n) { return n; }

// alg_evaluate_node; poll false when the caller has just polled for a
// break (a leaf of a long list would otherwise be polled twice).
inline alg_expr_node* eval_node(alg_expr_node* n, bool poll) {
    if (!n || n->tag == TAG_NONE) return n;
    eval_clear_substituted(n);
    if (alg_is_final(n) || n->tag == TAG_ERROR) return n;
    if (poll) CASBreakCheck0();
    if (alg_eval_callback f = eval_st().evalnodeCallback) {
        if (alg_expr_node* r = f(n)) return r;
    }
    if (n->tag == TAG_INTEGER || n->tag == TAG_REAL) return n;
    return eval_never_null(alg_eval_handler_of(n->tag)(n));
}

template <typename F>
void eval_each_operand(alg_expr_node* n, F f) {
    if (n->count == 0) return;
    f(n->first);
    for (alg_link_node* cell = n->rest; cell; cell = cell->next) f(cell->operand);
}

// A matrix of plain numbers (rows of integers and decimals, as typed or
// stored) evaluated without its walk: the walk only clears the marks below
// and polls for a break at every node, and such a matrix is what the matrix
// handler gives back as it is. The callers have checked that no evaluation
// hook is set and that the matrix is not final.
bool eval_plain_number_matrix(alg_expr_node* m) {
    if (m->tag != TAG_MATRIX || m->count == 0) return false;
    if (alg_any_operand(m, [](const alg_expr_node* row) {
            return !row || row->tag != TAG_MATRIX || row->count == 0 ||
                   alg_any_operand(row, [](const alg_expr_node* x) {
                       return !x || (x->tag != TAG_INTEGER && x->tag != TAG_REAL);
                   });
        }))
        return false;
    constexpr uint8_t evaluated = static_cast<uint8_t>(~(ALG_SUBSTITUTED | ALG_NUMERIC));
    eval_each_operand(m, [](alg_expr_node* row) {
        // A final row is taken as it is, its entries unvisited.
        if (alg_is_final(row)) {
            eval_clear_substituted(row);
            return;
        }
        eval_each_operand(row, eval_clear_substituted);
        row->flags &= evaluated;
    });
    m->flags &= evaluated;
    return true;
}

} // namespace

alg_expr_node* alg_evaluate(alg_expr_node* n) {
    CASBreakCheck0();
    if (!n) return n;
    if (alg_is_final(n)) {
        eval_clear_substituted(n);
        return n;
    }
    if (n->tag == TAG_PROTECT) {
        n = eval_never_null(alg_protect_main(n));
        if (alg_is_final(n)) {
            eval_clear_substituted(n);
            return n;
        }
    }
    if (alg_eval_callback f = eval_st().evalCallback) {
        if (alg_expr_node* r = f(n)) return r;
    }
    if (n->tag >= TAG_INTEGER && n->tag <= TAG_STRING) return eval_node(n, false);
    if (n->tag == TAG_MATRIX && !alg_eval_hooks_set() && eval_plain_number_matrix(n)) return n;
    if (n->tag == TAG_USERFUNC) {
        n = eval_never_null(alg_evaluate_userfunc(n));
        if (n->tag == TAG_ERROR) return n;
        if (alg_is_final(n)) {
            eval_clear_substituted(n);
            if (n->tag == TAG_USERFUNC && n->count >= 2) n->rest->operand = alg_evaluate(n->rest->operand);
            return n;
        }
    }
    if (n->tag == TAG_WITH) n = eval_with_before_operands(n);
    if (n->tag == TAG_PIECEWISE) {
        n = eval_never_null(eval_piecewise_before_operands(n));
        if (n->tag == TAG_ERROR) return n;
        if (alg_is_final(n)) {
            eval_clear_substituted(n);
            return n;
        }
    }
    EvalContext context(n->tag);
    // Evaluation may cancel a term that makes the equation undefined at a
    // root: the roots are checked in the equation as it was typed.
    OwnedNode typed(n->tag == TAG_SOLVE ? alg_solve_typed_equation(n) : nullptr);
    OwnedNode unknown(typed ? alg_copy(n->rest->operand) : nullptr);
    alg_map1(&n, alg_evaluate);
    context.ClearBefore();
    alg_expr_node* r = alg_evaluate_node(n);
    context.ClearAfter();
    if (typed) r = alg_solve_drop_undefined(r, typed.release(), unknown.get());
    return r;
}

alg_expr_node* alg_evaluate_node(alg_expr_node* n) { return eval_node(n, true); }

alg_expr_node* alg_apply_unary_tag(uint8_t tag, alg_expr_node* a) {
    return alg_evaluate_node(alg_create_unary(tag, a));
}

int alg_do_reevaluate(alg_expr_node** slot) {
    CASBreakCheck0();
    alg_expr_node* n = *slot;
    if (!n) return 0;
    const bool keepPiecewise = n->tag == TAG_PIECEWISE && get_not_eval_piecewise();
    int result = (n->flags & ALG_SUBSTITUTED) ? 1 : 0;
    if (n->tag > TAG_STRING && n->count > 0 && n->tag != TAG_PI && n->tag != TAG_E) {
        alg_expr_node** at = &n->first;
        alg_link_node* cell = n->rest;
        for (;;) {
            result |= alg_do_reevaluate(at);
            if (!keepPiecewise && alg_get_first_fatal_error(*at)) {
                alg_expr_node* copy = alg_copy(*at);
                alg_delete(n);
                *slot = copy;
                return 0;
            }
            if (!cell) break;
            at = &cell->operand;
            cell = cell->next;
        }
    }
    if (result && !keepPiecewise) {
        n->flags = static_cast<uint8_t>(n->flags & ~ALG_FINAL);
        *slot = alg_evaluate_node(n);
    }
    return result;
}

alg_expr_node* alg_reevaluate(alg_expr_node* n) {
    CASBreakCheck0();
    alg_do_reevaluate(&n);
    return n;
}

void alg_set_eval_callback(alg_eval_callback f) { eval_st().evalCallback = f; }
alg_eval_callback alg_get_eval_callback() { return eval_st().evalCallback; }
void alg_set_evalnode_callback(alg_eval_callback f) { eval_st().evalnodeCallback = f; }
alg_eval_callback alg_get_evalnode_callback() { return eval_st().evalnodeCallback; }

bool alg_eval_hooks_set() { return eval_st().evalCallback || eval_st().evalnodeCallback; }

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
