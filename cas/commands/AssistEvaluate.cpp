#include "cas/commands/AssistEvaluate.h"

#include "cas/algebra/ArgumentChecks.h"
#include "cas/algebra/Builders.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/TreeQueries.h"

alg_expr_node* assist_evaluate(alg_expr_node* t) { return alg_evaluate(t); }

alg_expr_node* assistant_diff_integrate(alg_expr_node* /*t*/) { return nullptr; }

alg_expr_node* assistant_times_top(alg_expr_node* x) {
    if (!x || x->tag != TAG_TIMES) return x;
    if (x->count == 0) {
        alg_delete(x);
        return alg_one();
    }
    if (x->count == 1) return alg_extract_first(x);
    x = alg_flatten_top(x);
    if (core_general_simplify(&x)) return x;
    if (x->count == 2 && x->first->tag == TAG_INTEGER) {
        const alg_expr_node* p = x->rest->operand;
        if (p->tag == TAG_POWER && p->count == 2 && p->first->tag == TAG_INTEGER && alg_is_numeric_minus_one(p->rest->operand)) {
            alg_expr_node *n, *power;
            alg_split_first_second(x, &n, &power);
            alg_expr_node *m, *minusOne;
            alg_split_first_second(power, &m, &minusOne);
            alg_delete(minusOne);
            return create_divide(n, m);
        }
    }
    return alg_compute_numeric_flag(x);
}

namespace {

struct MatShape {
    int rows = 0;
    int cols = 0;
    bool matrix() const { return rows > 0; }
    bool square() const { return rows == cols; }
};

MatShape assist_shape(const alg_expr_node* t);

// A product or quotient of matrix-valued and scalar factors: the sizes
// chain, a divisor must be square.
MatShape assist_chain(const alg_expr_node* t) {
    MatShape acc;
    for (int i = 1; i <= t->count; ++i) {
        const MatShape s = assist_shape(alg_operand(t, i));
        if (!s.matrix()) continue;
        if (t->tag == TAG_DIVIDE && i > 1 && !s.square()) do_error(9);
        if (acc.matrix() && acc.cols != s.rows) do_error(9);
        acc = acc.matrix() ? MatShape{acc.rows, s.cols} : s;
    }
    return acc;
}

MatShape assist_shape(const alg_expr_node* t) {
    if (!t) return {};
    switch (t->tag) {
    case TAG_MATRIX:
        if (t->count == 0 || !t->first || t->first->tag != TAG_MATRIX || t->first->count == 0) do_error(43);
        return {t->count, t->first->count};
    case TAG_PLUS:
    case TAG_MINUS: {
        const MatShape first = assist_shape(t->first);
        for (int i = 2; i <= t->count; ++i) {
            const MatShape s = assist_shape(alg_operand(t, i));
            if (s.matrix() != first.matrix()) do_error(43);
            if (s.rows != first.rows || s.cols != first.cols) do_error(9);
        }
        return first;
    }
    case TAG_TIMES:
    case TAG_DIVIDE:
        return assist_chain(t);
    case TAG_POWER: {
        const MatShape base = assist_shape(t->first);
        if (!base.matrix()) return {};
        if (!base.square()) do_error(9);
        if (t->count >= 2 && assist_shape(t->rest->operand).matrix()) do_error(43);
        return base;
    }
    case TAG_UNARY_MINUS:
        return assist_shape(t->first);
    case TAG_FACTORIAL:
        if (assist_shape(t->first).matrix()) do_error(43);
        return {};
    default:
        if (t->tag >= TAG_LN && t->tag <= TAG_ARCTANH && t->count >= 1) {
            const MatShape s = assist_shape(t->first);
            if (s.matrix() && !s.square()) do_error(9);
            return s;
        }
        return {};
    }
}

} // namespace

int assistant_is_mat(const alg_expr_node* t, int* rows, int* cols) {
    const MatShape s = assist_shape(t);
    *rows = s.rows;
    *cols = s.cols;
    return s.matrix() ? 1 : 0;
}
