#include "cas/solve/TypedEquationDomain.h"

#include "cas/algebra/Builders.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/OwnedNode.h"
#include "cas/kernel/RuleFlags.h"
#include "cas/kernel/Tags.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/ListOps.h"
#include "cas/linalg/MatrixScans.h"
#include "cas/solve/Connectives.h"
#include "cas/solve/Intervals.h"
#include "cas/solve/OperandVectors.h"
#include "cas/solve/Solve.h"
#include "cas/solve/SystemUnknowns.h"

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

// x = v with v free of x, of periodic parameters and of errors, holding
// a symbol.
bool td_symbolic_pole(const alg_expr_node* s, const alg_expr_node* x) {
    if (!s || s->tag != TAG_EQUAL || s->count != 2 || !alg_are_same(s->first, x)) return false;
    const alg_expr_node* v = alg_operand(s, 2);
    return !alg_is_present(x, v) && !alg_type_is_present(v, TAG_CONSTN) && v->tag != TAG_CONSTN &&
           (v->tag == TAG_SYMBOL || alg_type_is_present(v, TAG_SYMBOL)) && !alg_get_first_error(v);
}

// The denominators in x of the typed tree e (borrowed, appended as copies).
void td_denominators(const alg_expr_node* e, const alg_expr_node* x, alg_expr_node* out) {
    if (!e || alg_is_leaf(e) || !alg_is_present(x, e)) return;
    for (int i = 1; i <= e->count; ++i) td_denominators(alg_operand(e, i), x, out);
    const alg_expr_node* d = nullptr;
    if (e->tag == TAG_DIVIDE && e->count == 2) {
        d = alg_operand(e, 2);
    } else if (e->tag == TAG_POWER && e->count == 2) {
        if (OwnedNode p = td_exponent(alg_operand(e, 2)))
            if (alg_numeric_sign(p.get()) < 0) d = e->first;
    }
    if (d && alg_is_present(x, d)) alg_append(out, alg_copy(d));
}

bool td_holds_at(const alg_expr_node* s, const alg_expr_node* x, const alg_expr_node* p);
alg_expr_node* td_poles(const alg_expr_node* typed, const alg_expr_node* x);

// The poles of an or of relations: a pole of one relation where another
// one holds is a point of the answer (x*x/x >= 0 or x > -2 holds at 0).
alg_expr_node* td_poles_of_or(const alg_expr_node* typed, const alg_expr_node* x) {
    const bool real = !get_complex_result_ok();
    OwnedNode poles(alg_create_tagged(TAG_LIST, 0));
    for (int i = 1; i <= typed->count; ++i) {
        OwnedNode own(td_poles(alg_operand(typed, i), x));
        while (own->count) {
            OwnedNode p(alg_list_pop(own.get()));
            bool elsewhere = false;
            for (int j = 1; j <= typed->count && !elsewhere; ++j)
                elsewhere = j != i && !td_undefined(alg_operand(typed, j), x, p.get(), real) &&
                            td_holds_at(alg_operand(typed, j), x, p.get());
            bool known = false;
            for (int k = 1; k <= poles->count && !known; ++k) known = alg_are_same(p.get(), alg_operand(poles.get(), k));
            if (!elsewhere && !known) alg_append(poles.get(), p.release());
        }
    }
    return poles.release();
}

// The real numbers at which a denominator of the typed tree vanishes (a
// list of numbers, possibly empty).
alg_expr_node* td_poles(const alg_expr_node* typed, const alg_expr_node* x) {
    if (typed->tag == TAG_OR && typed->count >= 2) return td_poles_of_or(typed, x);
    OwnedNode denominators(alg_create_tagged(TAG_LIST, 0));
    td_denominators(typed, x, denominators.get());
    OwnedNode poles(alg_create_tagged(TAG_LIST, 0));
    for (int i = 1; i <= denominators->count; ++i) {
        OwnedNode roots;
        const alg_expr_node* d = alg_operand(denominators.get(), i);
        const int code = alg_run_guarded([&] { roots.reset(alg_solve(alg_evaluate(alg_copy(d)), x)); });
        if (code == 1) do_error(1);
        if (code || !roots || roots->tag != TAG_LIST) continue;
        for (int j = 1; j <= roots->count; ++j) {
            const alg_expr_node* s = alg_operand(roots.get(), j);
            if (!td_numeric_answer(s, x) && !td_symbolic_pole(s, x)) continue;
            const alg_expr_node* v = alg_operand(s, 2);
            OwnedNode a(alg_approximate(alg_copy(v)));
            // A pole in the parameters (x = a for 1/(x-a)) is left out of an
            // answer for every x; the numeric tests pass it by.
            if (!a || alg_is_explicitly_complex(a.get())) continue;
            if (!td_has_parameter(v) && (!alg_is_number_tag(a.get()) || a->tag == TAG_COMPLEX)) continue;
            bool known = false;
            for (int k = 1; k <= poles->count && !known; ++k) known = alg_are_same(v, alg_operand(poles.get(), k));
            if (!known) alg_append(poles.get(), alg_copy(v));
        }
    }
    return poles.release();
}

bool td_is_family(const alg_expr_node* s, const alg_expr_node* x);

// The periodic families x = g(n) at which a denominator of the typed tree
// vanishes (a list of their values g(n)), the parameter counter left as
// it was.
alg_expr_node* td_pole_families(const alg_expr_node* typed, const alg_expr_node* x) {
    OwnedNode denominators(alg_create_tagged(TAG_LIST, 0));
    td_denominators(typed, x, denominators.get());
    OwnedNode families(alg_create_tagged(TAG_LIST, 0));
    for (int i = 1; i <= denominators->count; ++i) {
        OwnedNode roots;
        const alg_expr_node* d = alg_operand(denominators.get(), i);
        const int counter = get_nconst_number();
        const int code = alg_run_guarded([&] { roots.reset(alg_solve(alg_evaluate(alg_copy(d)), x)); });
        set_nconst_number(counter);
        if (code == 1) do_error(1);
        if (code || !roots || roots->tag != TAG_LIST) continue;
        for (int j = 1; j <= roots->count; ++j) {
            const alg_expr_node* s = alg_operand(roots.get(), j);
            if (!td_is_family(s, x)) continue;
            bool known = false;
            for (int k = 1; k <= families->count && !known; ++k)
                known = alg_are_same(alg_operand(s, 2), alg_operand(families.get(), k));
            if (!known) alg_append(families.get(), alg_copy(alg_operand(s, 2)));
        }
    }
    return families.release();
}

bool td_is_inequality(const alg_expr_node* s, const alg_expr_node* x) {
    if (!s || !alg_is_present(x, s)) return false;
    switch (s->tag) {
    case TAG_LESS:
    case TAG_GREATER:
    case TAG_LESS_EQUAL:
    case TAG_GREATER_EQUAL:
    case TAG_NOT_EQUAL:
    case TAG_AND:
    case TAG_OR:
        return true;
    default:
        return false;
    }
}

bool td_is_comparison(const alg_expr_node* t) {
    return t->count == 2 && (t->tag == TAG_LESS || t->tag == TAG_GREATER || t->tag == TAG_LESS_EQUAL ||
                             t->tag == TAG_GREATER_EQUAL || t->tag == TAG_NOT_EQUAL);
}

// a <tag> b for two numeric trees (borrowed); false when undecided.
bool td_compare(uint8_t tag, const alg_expr_node* a, const alg_expr_node* b) {
    OwnedNode d(alg_approximate(alg_expression_minus_expression(alg_copy(a), alg_copy(b))));
    if (!d || !alg_is_number_tag(d.get()) || d->tag == TAG_COMPLEX) return false;
    const int sign = alg_is_numeric_zero(d.get()) ? 0 : alg_numeric_sign(d.get());
    switch (tag) {
    case TAG_EQUAL:
        return sign == 0;
    case TAG_NOT_EQUAL:
        return sign != 0;
    case TAG_LESS:
        return sign < 0;
    case TAG_GREATER:
        return sign > 0;
    case TAG_LESS_EQUAL:
        return sign <= 0;
    default:
        return sign >= 0;
    }
}

// A relation without x (a chain a < b <= c, an equation, or an and or an
// or of such) holds.
bool td_relation_holds(const alg_expr_node* t) {
    if ((t->tag == TAG_AND || t->tag == TAG_OR) && t->count >= 2) {
        const bool any = t->tag == TAG_OR;
        for (int i = 1; i <= t->count; ++i)
            if (td_relation_holds(alg_operand(t, i)) == any) return any;
        return !any;
    }
    if (t->tag == TAG_EQUAL && t->count == 2) return td_compare(TAG_EQUAL, t->first, alg_operand(t, 2));
    if (!td_is_comparison(t)) return false;
    const alg_expr_node* right = alg_operand(t, 2);
    if (td_is_comparison(t->first))
        return td_relation_holds(t->first) && td_compare(t->tag, alg_operand(t->first, 2), right);
    return td_compare(t->tag, t->first, right);
}

// True when the answer s (borrowed) holds at x = p.
bool td_holds_at(const alg_expr_node* s, const alg_expr_node* x, const alg_expr_node* p) {
    bool holds = false;
    const int code = alg_run_guarded([&] {
        OwnedNode at(alg_copy(s));
        alg_expr_node* slot = at.release();
        alg_simple_subst(&slot, x, p);
        at.reset(slot);
        holds = !td_has_parameter(at.get()) && td_relation_holds(at.get());
    });
    if (code == 1) do_error(1);
    return !code && holds;
}

bool td_is_true(const alg_expr_node* t) {
    return t->tag == TAG_TRUE || (t->tag == TAG_ERROR && alg_contains_error_number(t, 296));
}

bool td_is_false(const alg_expr_node* t) { return t->tag == TAG_FALSE || alg_contains_error_number(t, 297); }

// A relation in x, or several joined (a < x <= b, x < 1 and x <> -2),
// without errors.
bool td_is_relation_answer(const alg_expr_node* t, const alg_expr_node* x) {
    if (alg_get_first_error(t) || !alg_is_present(x, t)) return false;
    if (t->tag == TAG_AND) {
        if (t->count < 2) return false;
        for (int i = 1; i <= t->count; ++i) {
            const alg_expr_node* part = alg_operand(t, i);
            if (!(part->tag == TAG_AND ? td_is_relation_answer(part, x) : td_is_comparison(part))) return false;
        }
        return true;
    }
    return td_is_comparison(t);
}

// s and x <tag> p, evaluated into one relation.
alg_expr_node* td_side(const alg_expr_node* s, const alg_expr_node* x, const alg_expr_node* p, uint8_t tag) {
    return alg_evaluate(alg_create_binary(TAG_AND, alg_copy(s), alg_create_binary_nonnumber(tag, alg_copy(x), alg_copy(p))));
}

// The alternatives of the list or or-node e (consumed) appended to list.
void td_append_alternatives(alg_expr_node* list, alg_expr_node* e) {
    if ((e->tag == TAG_LIST || e->tag == TAG_OR) && e->count >= 1) {
        while (e->count) td_append_alternatives(list, alg_list_pop(e));
        alg_delete(e);
        return;
    }
    alg_append(list, e);
}

// An inequality answer that holds at a pole of the typed equation is split
// there: (x^2-4)/(x+2) <= 0 reads x < -2 and -2 < x <= 2, not x <= 2.
alg_expr_node* td_split_at_poles(alg_expr_node* r, const alg_expr_node* typed, const alg_expr_node* x) {
    bool any = false;
    for (int i = 1; i <= r->count; ++i) any = any || td_is_inequality(alg_operand(r, i), x);
    if (!any) return r;
    OwnedNode poles(td_poles(typed, x));
    if (!poles->count) return r;
    // An or in the list stands for its alternatives, each split on its own.
    OwnedNode list(alg_create_tagged(TAG_LIST, 0));
    td_append_alternatives(list.get(), r);
    for (int k = 1; k <= poles->count; ++k) {
        const alg_expr_node* p = alg_operand(poles.get(), k);
        OwnedNode split(alg_create_tagged(TAG_LIST, 0));
        while (list->count) {
            OwnedNode s(alg_list_pop(list.get()));
            if (!td_is_inequality(s.get(), x) || !td_holds_at(s.get(), x, p)) {
                alg_append(split.get(), s.release());
                continue;
            }
            OwnedNode below(td_side(s.get(), x, p, TAG_LESS));
            OwnedNode above(td_side(s.get(), x, p, TAG_GREATER));
            const bool belowEmpty = td_is_false(below.get());
            const bool aboveEmpty = td_is_false(above.get());
            if ((!belowEmpty && !td_is_relation_answer(below.get(), x)) ||
                (!aboveEmpty && !td_is_relation_answer(above.get(), x))) {
                // No single relation for a side: the answer stays as it was.
                alg_append(split.get(), s.release());
                continue;
            }
            if (!belowEmpty && !aboveEmpty) {
                // Both sides joined as the sign chart joins its intervals:
                // x <= 2 and x <> -2 rather than x < -2 and -2 < x <= 2.
                OwnedNode joined(alg_apply_or_nosol(below.release(), above.release()));
                if (joined->tag == TAG_OR) {
                    OwnedNode parts(alg_separate_or_to_list(joined.release()));
                    while (parts->count) alg_append(split.get(), alg_list_pop(parts.get()));
                } else {
                    alg_append(split.get(), joined.release());
                }
                continue;
            }
            if (!belowEmpty) alg_append(split.get(), below.release());
            if (!aboveEmpty) alg_append(split.get(), above.release());
        }
        list = std::move(split);
    }
    return list.release();
}

bool td_is_identity(const alg_expr_node* s, const alg_expr_node* x) {
    return s && s->tag == TAG_EQUAL && s->count == 2 && alg_are_same(s->first, x) && alg_are_same(alg_operand(s, 2), x);
}

// A periodic family x = f(n): n a constn parameter, no other symbol.
bool td_is_family(const alg_expr_node* s, const alg_expr_node* x) {
    if (!s || s->tag != TAG_EQUAL || s->count != 2 || !alg_are_same(s->first, x)) return false;
    const alg_expr_node* v = alg_operand(s, 2);
    return !alg_is_present(x, v) && alg_type_is_present(v, TAG_CONSTN) &&
           !alg_type_is_present(v, TAG_SYMBOL) &&
           !alg_type_is_present(v, TAG_CONST) && !alg_get_first_error(v);
}

// f(n) for a whole number n, evaluated.
alg_expr_node* td_member(const alg_expr_node* f, const alg_expr_node* n, int32_t k) {
    alg_expr_node* at = alg_copy(f);
    alg_expr_node* value = alg_from_long(k);
    alg_simple_subst_and_eval(&at, n, value);
    alg_delete(value);
    return at;
}

// f(n) = c + k*n for the one parameter n of f: c and k (evaluated) into
// the slots; false when f is no such line.
bool td_linear_family(const alg_expr_node* f, OwnedNode* c, OwnedNode* k) {
    OwnedNode n(alg_find_system_unknown(f));
    if (!n) return false;
    bool linear = false;
    const int code = alg_run_guarded([&] {
        OwnedNode f0(td_member(f, n.get(), 0));
        OwnedNode f1(td_member(f, n.get(), 1));
        OwnedNode f2(td_member(f, n.get(), 2));
        if (alg_type_is_present(f0.get(), TAG_CONSTN)) return; // a second parameter
        OwnedNode step(alg_evaluate(alg_expression_minus_expression(alg_copy(f1.get()), alg_copy(f0.get()))));
        OwnedNode next(alg_evaluate(alg_expression_minus_expression(alg_copy(f2.get()), alg_copy(f1.get()))));
        OwnedNode bend(alg_approximate(alg_expression_minus_expression(alg_copy(next.get()), alg_copy(step.get()))));
        if (!bend || !alg_is_number_tag(bend.get()) || !alg_is_numeric_almost_zero(bend.get(), 2)) return;
        OwnedNode size(alg_approximate(alg_copy(step.get())));
        if (!size || !alg_is_number_tag(size.get()) || alg_is_numeric_almost_zero(size.get(), 2)) return;
        c->reset(f0.release());
        k->reset(step.release());
        linear = true;
    });
    if (code == 1) do_error(1);
    return !code && linear;
}

// True when a/b (borrowed) is a whole number.
bool td_whole_quotient(const alg_expr_node* a, const alg_expr_node* b) {
    bool whole = false;
    const int code = alg_run_guarded([&] {
        OwnedNode q(alg_evaluate(alg_expression_divided_by_expression(alg_copy(a), alg_copy(b))));
        if (!q || alg_get_first_error(q.get())) return;
        if (!alg_is_number_tag(q.get())) q.reset(alg_approximate(q.release()));
        whole = q && alg_is_integer_value(q.get());
    });
    if (code == 1) do_error(1);
    return !code && whole;
}

// True when every member of the family x = f(n) (s borrowed) is one of
// the periodic poles x = g(m) (g borrowed): sin(x)^2/sin(x) = 0 has no
// root, x = pi*n are all poles.
bool td_family_within(const alg_expr_node* s, const alg_expr_node* g) {
    OwnedNode c, k, d, h;
    if (!td_linear_family(alg_operand(s, 2), &c, &k) || !td_linear_family(g, &d, &h)) return false;
    OwnedNode shift(alg_expression_minus_expression(alg_copy(c.get()), alg_copy(d.get())));
    return td_whole_quotient(k.get(), h.get()) && td_whole_quotient(shift.get(), h.get());
}

// True when the family x = f(n) (borrowed) takes the value p: f runs
// through c + k*n with a nonzero step k, and (p - c)/k is a whole number.
bool td_family_meets(const alg_expr_node* s, const alg_expr_node* p) {
    OwnedNode c, step;
    if (!td_linear_family(alg_operand(s, 2), &c, &step)) return false;
    bool meets = false;
    const int code = alg_run_guarded([&] {
        OwnedNode k(alg_evaluate(alg_expression_divided_by_expression(
            alg_expression_minus_expression(alg_copy(p), alg_copy(c.get())), alg_copy(step.get()))));
        if (!k || alg_get_first_error(k.get())) return;
        if (!alg_is_number_tag(k.get())) k.reset(alg_approximate(k.release()));
        meets = k && alg_is_integer_value(k.get());
    });
    if (code == 1) do_error(1);
    return !code && meets;
}

// s and x <> p, evaluated (x = x and x <> p reads x <> p).
alg_expr_node* td_leave_out(alg_expr_node* s, const alg_expr_node* x, const alg_expr_node* p) {
    if (td_has_parameter(p)) {
        // Evaluation would read x <> a as -x + a <> 0: built as it reads.
        alg_expr_node* ne = alg_create_binary_nonnumber(TAG_NOT_EQUAL, alg_copy(x), alg_copy(p));
        if (td_is_identity(s, x)) {
            alg_delete(s);
            return ne;
        }
        return alg_create_binary_nonnumber(TAG_AND, s, ne);
    }
    OwnedNode out;
    const int code = alg_run_guarded([&] {
        out.reset(alg_evaluate(alg_create_binary(
            TAG_AND, alg_copy(s), alg_create_binary_nonnumber(TAG_NOT_EQUAL, alg_copy(x), alg_copy(p)))));
    });
    if (code == 1) do_error(1);
    if (code || !out || alg_get_first_error(out.get()) || td_is_false(out.get())) return s;
    alg_delete(s);
    return out.release();
}

// An answer for every x, or a periodic family, that takes in a pole of the
// typed equation leaves that pole out: (x^2-1)/(x^2-1) > 0 holds for
// x <> -1 and x <> 1, sin(x)/x = 0 for x = pi*n but not at x = 0.
alg_expr_node* td_leave_out_poles(alg_expr_node* r, const alg_expr_node* typed, const alg_expr_node* x) {
    bool any = false;
    for (int i = 1; i <= r->count; ++i)
        any = any || td_is_identity(alg_operand(r, i), x) || td_is_family(alg_operand(r, i), x);
    if (!any) return r;
    OwnedNode poles(td_poles(typed, x));
    OwnedNode periodic(td_pole_families(typed, x));
    if (!poles->count && !periodic->count) return r;
    OwnedNode list(r);
    OwnedNode out(alg_create_tagged(TAG_LIST, 0));
    while (list->count) {
        alg_expr_node* s = alg_list_pop(list.get());
        const bool identity = td_is_identity(s, x);
        bool within = false;
        for (int k = 1; k <= periodic->count && !identity && !within; ++k)
            within = td_is_family(s, x) && td_family_within(s, alg_operand(periodic.get(), k));
        if (within) {
            alg_delete(s);
            continue;
        }
        if (identity)
            for (int k = 1; k <= periodic->count; ++k) s = td_leave_out(s, x, alg_operand(periodic.get(), k));
        if (identity || td_is_family(s, x)) {
            // Each pole is met by the family as found, not by s and the
            // poles left out before it.
            OwnedNode family(alg_copy(s));
            for (int k = 1; k <= poles->count; ++k) {
                const alg_expr_node* p = alg_operand(poles.get(), k);
                if (identity || td_family_meets(family.get(), p)) s = td_leave_out(s, x, p);
            }
        }
        alg_append(out.get(), s);
    }
    return out.release();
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
    if (r && typed && td_is_true(r) && alg_is_present(x, typed)) {
        // Connectives judged true for every x before the command ran
        // (x*x/x < 5 or x > 2): true except at the poles of the typed
        // relation.
        OwnedNode every(td_leave_out_poles(
            opvec::make_list({alg_create_binary(TAG_EQUAL, alg_copy(x), alg_copy(x))}), typed, x));
        if (every->count == 1 && td_is_identity(every->first, x)) return r;
        alg_delete(r);
        return every.release();
    }
    if (!r || !typed || r->tag != TAG_LIST || r->count == 0) return r;
    r = td_leave_out_poles(td_split_at_poles(r, typed, x), typed, x);
    if (r->tag == TAG_LIST && r->count == 0) {
        // Every family ran through poles only.
        alg_delete(r);
        return alg_create_error_node(18);
    }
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
