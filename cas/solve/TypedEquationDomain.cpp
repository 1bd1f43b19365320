#include "cas/solve/TypedEquationDomain.h"

#include "cas/kernel/Approximation.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/OwnedNode.h"
#include "cas/kernel/Tags.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/ListOps.h"
#include "cas/linalg/MatrixScans.h"

namespace {

bool td_has_parameter(const alg_expr_node* v) {
    return alg_type_is_present3(v, TAG_SYMBOL, TAG_CONST, TAG_CONSTN) != 0;
}

// What a part of the typed equation is at the answer.
enum class td_Value { Unknown, Undefined, Zero, Negative, Other };

td_Value td_value_at(const alg_expr_node* part, const alg_expr_node* x, const alg_expr_node* v, bool real) {
    td_Value result = td_Value::Unknown;
    const int code = alg_run_guarded([&] {
        OwnedNode at(alg_copy(part));
        alg_expr_node* slot = at.release();
        alg_simple_subst_and_eval(&slot, x, v);
        at.reset(slot);
        if (alg_contains_error_number(at.get(), 251) || (real && alg_contains_error_number(at.get(), 17)) ||
            alg_type_is_present(at.get(), TAG_UNDEFINED)) {
            result = td_Value::Undefined;
            return;
        }
        if (alg_get_first_error(at.get()) || td_has_parameter(at.get())) return;
        if (alg_is_number_tag(at.get()) && alg_is_numeric_zero(at.get())) {
            result = td_Value::Zero;
            return;
        }
        OwnedNode a(alg_approximate(alg_copy(at.get())));
        if (!a || alg_get_first_error(a.get())) return;
        if (a->tag == TAG_COMPLEX) {
            result = real ? td_Value::Undefined : td_Value::Other;
            return;
        }
        if (!alg_is_number_tag(a.get())) return;
        if (alg_is_numeric_almost_zero(a.get(), 2))
            result = td_Value::Zero;
        else
            result = alg_numeric_sign(a.get()) < 0 ? td_Value::Negative : td_Value::Other;
    });
    // A break ends the whole calculation; any other failure leaves the
    // answer to the solver's own check.
    if (code == 1) do_error(1);
    return code ? td_Value::Unknown : result;
}

// The exponent of a power as a number, when it holds no unknown.
OwnedNode td_exponent(const alg_expr_node* p) {
    if (td_has_parameter(p)) return nullptr;
    OwnedNode e;
    const int code = alg_run_guarded([&] { e.reset(alg_evaluate(alg_copy(p))); });
    if (code == 1) do_error(1);
    if (code || !e || !alg_is_number_tag(e.get())) return nullptr;
    return e;
}

bool td_even_root(const alg_expr_node* exponent) {
    if (exponent->tag != TAG_RATIONAL || exponent->count != 2) return false;
    const alg_expr_node* q = alg_operand(exponent, 2);
    if (q->tag != TAG_INTEGER) return false;
    OwnedNode half(alg_numeric_multiply(alg_copy(q), alg_half()));
    return half && half->tag == TAG_INTEGER;
}

// True when the typed tree e is undefined at x = v.
bool td_undefined(const alg_expr_node* e, const alg_expr_node* x, const alg_expr_node* v, bool real) {
    if (!e || alg_is_leaf(e) || !alg_is_present(x, e)) return false;
    for (int i = 1; i <= e->count; ++i)
        if (td_undefined(alg_operand(e, i), x, v, real)) return true;
    const alg_expr_node* denominator = nullptr; // must not be 0
    const alg_expr_node* radicand = nullptr;    // must not be negative in real mode
    switch (e->tag) {
    case TAG_DIVIDE:
        if (e->count == 2) denominator = alg_operand(e, 2);
        break;
    case TAG_POWER:
        if (e->count == 2) {
            if (OwnedNode p = td_exponent(alg_operand(e, 2))) {
                if (alg_numeric_sign(p.get()) < 0) denominator = e->first;
                if (real && td_even_root(p.get())) radicand = e->first;
            }
        }
        break;
    case TAG_SQRT:
        if (e->count == 1 && real) radicand = e->first;
        break;
    case TAG_LN:
    case TAG_LOG:
        for (int i = 1; i <= e->count; ++i) {
            const alg_expr_node* a = alg_operand(e, i);
            if (!alg_is_present(x, a)) continue;
            // A logarithm of 0 is left to the solver's check, which keeps
            // a root where the equation tends to 0 (x^2*ln(x^2) = 0 at 0).
            const td_Value w = td_value_at(a, x, v, real);
            if (w == td_Value::Undefined || (real && w == td_Value::Negative)) return true;
        }
        return false;
    default:
        return false;
    }
    if (denominator && alg_is_present(x, denominator)) {
        const td_Value w = td_value_at(denominator, x, v, real);
        if (w == td_Value::Undefined || w == td_Value::Zero) return true;
    }
    if (radicand && alg_is_present(x, radicand)) {
        const td_Value w = td_value_at(radicand, x, v, real);
        if (w == td_Value::Undefined || w == td_Value::Negative) return true;
    }
    return false;
}

bool td_numeric_answer(const alg_expr_node* s, const alg_expr_node* x) {
    return s && s->tag == TAG_EQUAL && s->count == 2 && alg_are_same(s->first, x) &&
           !alg_is_present(x, alg_operand(s, 2)) && !td_has_parameter(alg_operand(s, 2)) &&
           !alg_get_first_error(alg_operand(s, 2));
}

} // namespace

alg_expr_node* alg_solve_typed_equation(const alg_expr_node* node) {
    if (!node || node->tag != TAG_SOLVE || node->count != 2 || node->rest->operand->tag != TAG_SYMBOL) return nullptr;
    const alg_expr_node* e = node->first;
    while (e->tag == TAG_WITH && e->count == 2) e = e->first;
    if (e->tag == TAG_LIST || e->tag == TAG_MATRIX) return nullptr;
    return alg_copy(e);
}

alg_expr_node* alg_solve_drop_undefined(alg_expr_node* r, alg_expr_node* typed, const alg_expr_node* x) {
    OwnedNode equation(typed);
    if (!r || !typed || r->tag != TAG_LIST || r->count == 0) return r;
    bool any = false;
    for (int i = 1; i <= r->count; ++i) any = any || td_numeric_answer(alg_operand(r, i), x);
    if (!any) return r;
    const bool real = !get_complex_result_ok();
    alg_expr_node* kept = alg_create_tagged(TAG_LIST, 0);
    OwnedNode keep(kept);
    while (r->count) {
        alg_expr_node* s = alg_list_pop(r);
        if (td_numeric_answer(s, x) && td_undefined(typed, x, alg_operand(s, 2), real))
            alg_delete(s);
        else
            alg_append(kept, s);
    }
    alg_delete(r);
    keep.release();
    if (kept->count) return kept;
    alg_delete(kept);
    return alg_create_error_node(18);
}
