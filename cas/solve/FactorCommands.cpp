/*
 * Carries out the factor, rFactor and factorOut commands and writes integers as products of
 * primes. The two factoring commands pass lists and matrices on element by element, take the
 * operand out of the node, split it into numerator and denominator and factor these separately.
 * Integers go to the prime factoriser, polynomials to alg_factor_top or, for rFactor in one
 * symbol, to the splitting over radicals. The factor-main flag and the complex-result mode are
 * global state that the stages underneath read, so they are set for a scope and reset when it
 * ends.
 */
#include "cas/solve/FactorCommands.h"

#include "cas/algebra/ArgumentChecks.h"
#include "cas/algebra/Builders.h"
#include "cas/algebra/ElementWise.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/MergeLogs.h"
#include "cas/algebra/NumeratorDenominator.h"
#include "cas/commands/AssistEvaluate.h"
#include "cas/commands/OutputForm.h"
#include "cas/commands/OutputSort.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/BigInt.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/RuleFlags.h"
#include "cas/kernel/ScopedRestore.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/IntegerFactor.h"
#include "cas/linalg/ListOps.h"
#include "cas/solve/DecimalFactors.h"
#include "cas/solve/FactorDriver.h"
#include "cas/solve/FactorLists.h"
#include "cas/solve/RadicalFactors.h"
#include "cas/solve/RemoveInert.h"

namespace {

constexpr int kWrongArgumentType = 43;
constexpr uint8_t kOutputAsIs = 8;

bool fc_is_relation(const alg_expr_node* x) {
    // Relies on the tags from TAG_EQUAL to TAG_GREATER_EQUAL being consecutive; TAG_NOT_EQUAL is
    // tested separately.
    return (x->tag >= TAG_EQUAL && x->tag <= TAG_GREATER_EQUAL) || x->tag == TAG_NOT_EQUAL;
}

// What list and rounding commands refuse as an argument.
bool fc_is_removed_type(const alg_expr_node* x) {
    return fc_is_relation(x) || x->tag == TAG_TRUE || x->tag == TAG_FALSE || x->tag == TAG_STRING || x->tag == TAG_AND ||
           x->tag == TAG_OR || x->tag == TAG_NOT || x->tag == TAG_XOR;
}

// The steps factor and rFactor share before their own work: matrices and
// lists element by element, then the shared unary checks. Null to go on.
alg_expr_node* fc_preliminaries(alg_expr_node** node) {
    alg_expr_node* n = *node;
    if (n->count != 1) return n;
    if (n->first->tag == TAG_MATRIX) return alg_unary_apply_to_mat(n);
    if (n->first->tag == TAG_LIST) return alg_unary_apply_to_list(n);
    // The simplifier gets the address of the node and may replace it, so from here on *node counts
    // and the local n is out of date.
    if (general_unary_simplify(node)) return *node;
    return nullptr;
}

alg_expr_node* fc_take_operand(alg_expr_node* node, bool approximate) {
    alg_expr_node* x = alg_extract_first(node);
    // Decimals are used only in calc mode 1, and an operand holding pi or e stays exact even then.
    if (approximate && alg_get_calc_mode() == 1 && !alg_type_is_present2(x, TAG_PI, TAG_E)) x = alg_approximate(x);
    return x;
}

// One part of a quotient: reals made integers where they are, integers into
// primes, the rest through the factoriser.
alg_expr_node* fc_factor_part(alg_expr_node* part, int complete, alg_expr_node* (*rest)(alg_expr_node*)) {
    // This comes before the integer test, so that a real which turns into an integer is split into
    // primes instead of going to rest.
    if (part->tag == TAG_REAL) part = alg_make_integer_values(part);
    if (part->tag == TAG_INTEGER) return complete ? alg_ifactor(part) : alg_quick_ifactor(part);
    return alg_remove_inert(rest(part));
}

// For -12 the sign is noted, 12 gives the pairs (2, 2) and (3, 1), and the result is -1 times the
// fixed product of held 2^2 and 3. Zero and anything but an integer come back unchanged.
alg_expr_node* fc_ifactor(alg_expr_node* n, bool complete) {
    if (n->tag != TAG_INTEGER || ip_is_zero(alg_integer_of(n))) return n;
    const bool negative = ip_is_negative(alg_integer_of(n));
    ip_integer* magnitude = ip_abs(ip_copy(alg_integer_of(n)));
    alg_delete(n);
    alg_expr_node* list = complete ? alg_factor_integer_complete(magnitude) : alg_integer_quickfactor(magnitude);
    alg_expr_node* f = alg_ifactor_list_as_expression(list);
    if (!negative) return f;
    // A lone prime takes the sign itself, so -7 stays the integer -7 and does not become -1 * 7.
    if (f->tag == TAG_INTEGER) {
        ip_integer* v = ip_neg(ip_copy(alg_integer_of(f)));
        alg_delete(f);
        return exCreateInteger(v);
    }
    return alg_create_binary(TAG_TIMES, alg_minus_one(), f);
}

alg_expr_node* fc_mark_output_as_is(alg_expr_node* x) {
    x->flags |= kOutputAsIs;
    return x;
}

// s / f expanded and multiplied back by f (in assistant mode unevaluated).
alg_expr_node* fc_factor_out_of(alg_expr_node* s, const alg_expr_node* f) {
    // s is consumed and f only borrowed, hence the two copies of f: one to divide by, one to
    // multiply back.
    if (alg_get_evaluate_mode())
        return alg_create_binary(TAG_TIMES, alg_create_binary(TAG_DIVIDE, s, alg_copy(f)), alg_copy(f));
    return alg_expression_times_expression(alg_expand(alg_expression_divided_by_expression(s, alg_copy(f))), alg_copy(f));
}

} // namespace

alg_expr_node* alg_ifactor_term_as_expression(alg_expr_node* pair) {
    alg_expr_node* prime = alg_copy(pair->first);
    alg_expr_node* e = alg_copy(pair->rest->operand);
    alg_delete(pair);
    if (e->tag == TAG_INTEGER && ip_compare_byte(alg_integer_of(e), 1) == 0) {
        alg_delete(e);
        return prime;
    }
    alg_expr_node* power = alg_create_binary(TAG_POWER, prime, e);
    alg_compute_numeric_flag(power);
    // The held wrapper keeps the pair (2, 3) as 2^3; evaluated, it would collapse to 8.
    return alg_compute_numeric_flag(alg_create_unary(TAG_HELD, power));
}

alg_expr_node* alg_ifactor_list_as_expression(alg_expr_node* list) {
    // Null and a node that is no list, such as an error, also give 1.
    if (!list || list->tag != TAG_LIST || list->count == 0) {
        alg_delete(list);
        return alg_one();
    }
    // A single pair gets no product node around it, which lets fc_ifactor recognise a lone prime
    // by its integer tag.
    if (list->count == 1) {
        alg_expr_node* only = alg_ifactor_term_as_expression(alg_list_pop(list));
        alg_delete(list);
        return only;
    }
    alg_expr_node* product = alg_create_tagged(TAG_FIXED_PRODUCT, 0);
    while (list->count > 0) alg_append(product, alg_ifactor_term_as_expression(alg_list_pop(list)));
    alg_delete(list);
    return alg_compute_numeric_flag(product);
}

alg_expr_node* alg_ifactor(alg_expr_node* n) { return fc_ifactor(n, true); }

alg_expr_node* alg_quick_ifactor(alg_expr_node* n) { return fc_ifactor(n, false); }

// Looks for an exponent other than 1 in the quick factor list: 30 gives 1, while 12 gives 0
// because of 2^2. The sign is ignored, n is borrowed, and a node that is not an integer gives 0.
int alg_int_is_square_free(const alg_expr_node* n) {
    if (n->tag != TAG_INTEGER) return 0;
    alg_expr_node* list = alg_integer_quickfactor(ip_abs(ip_copy(alg_integer_of(n))));
    int free = 1;
    for (int i = 1; i <= list->count && free; ++i) {
        const alg_expr_node* e = alg_operand(list, i)->rest->operand;
        if (ip_compare_byte(alg_integer_of(e), 1) != 0) free = 0;
    }
    alg_delete(list);
    return free;
}

alg_expr_node* alg_factor_topmost(alg_expr_node* expr, int complete) { return fc_factor_part(expr, complete, alg_factor_top); }

namespace {

// A symbol or a positive whole power of one, unmarked.
bool fc_plain_power(const alg_expr_node* f) {
    if (f->flags & (ALG_SUBSTITUTED | ALG_KEEP_FORM)) return false;
    if (f->tag == TAG_SYMBOL) return true;
    // The exponent must be positive, since a power such as x^(-1) belongs in a denominator and
    // needs the common-denominator step.
    return f->tag == TAG_POWER && f->count == 2 && !(f->first->flags & (ALG_SUBSTITUTED | ALG_KEEP_FORM)) &&
           f->first->tag == TAG_SYMBOL && alg_operand(f, 2)->tag == TAG_INTEGER && alg_numeric_sign(alg_operand(f, 2)) > 0;
}

// A sum of integer multiples of products of such powers (x^3 - y^3): over
// one denominator it is the sum itself, which the common-denominator step
// would take apart term by term and build again.
bool fc_whole_sum(const alg_expr_node* e) {
    if (e->tag != TAG_PLUS || e->count < 2 || (e->flags & (ALG_SUBSTITUTED | ALG_KEEP_FORM)) || alg_eval_hooks_set())
        return false;
    // Each term must be an integer, a plain power, or a product of plain powers. A term like x/2
    // fails and sends the sum through alg_comden.
    for (int i = 1; i <= e->count; ++i) {
        const alg_expr_node* t = alg_operand(e, i);
        if (t->tag == TAG_INTEGER) continue;
        if (fc_plain_power(t)) continue;
        if (t->tag != TAG_TIMES || t->count < 2 || (t->flags & (ALG_SUBSTITUTED | ALG_KEEP_FORM))) return false;
        for (int j = 1; j <= t->count; ++j) {
            const alg_expr_node* f = alg_operand(t, j);
            // An integer is accepted only as the first factor of a product, as in 3*x*y^2.
            if (!(fc_plain_power(f) || (j == 1 && f->tag == TAG_INTEGER && !(f->flags & (ALG_SUBSTITUTED | ALG_KEEP_FORM)))))
                return false;
        }
    }
    return true;
}

} // namespace

alg_expr_node* alg_factor_rational(alg_expr_node* expr, int complete) {
    // Must be read now, because expr is consumed by the split below.
    const bool symbolic = alg_type_is_present(expr, TAG_SYMBOL);
    alg_expr_node* num = nullptr;
    alg_expr_node* den = nullptr;
    alg_extract_numerator_denominator(fc_whole_sum(expr) ? expr : alg_comden(expr), &num, &den);
    num = fc_factor_part(num, complete, alg_factor_top);
    // Beside symbols an integer denominator is left alone: (x^2 - 1)/6 keeps its 6, whereas in 5/6
    // the 6 becomes 2 * 3.
    if (!(symbolic && den->tag == TAG_INTEGER)) den = fc_factor_part(den, complete, alg_factor_top);
    if (den->tag == TAG_INTEGER && ip_compare_byte(alg_integer_of(den), 1) == 0) {
        alg_delete(den);
        return num;
    }
    return alg_expression_divided_by_expression(num, den);
}

alg_expr_node* alg_factor_main(alg_expr_node* node, int complete) {
    if (alg_expr_node* done = fc_preliminaries(&node)) return done;
    // The flag complete also decides on approximation, so a call with complete 0 keeps the operand
    // exact in every mode.
    alg_expr_node* x = fc_take_operand(node, complete);
    alg_expr_node* factored = nullptr;
    {
        // alg_factor splits sums with complex numbers only while this flag is set and complex
        // results are allowed. The block ends before the logs are merged, so that step runs with
        // the flag back at 0.
        alg_set_in_factor_main(1);
        ScopedRestore restoreFactor([] { alg_set_in_factor_main(0); });
        factored = alg_factor_rational(x, complete);
    }
    return alg_simplify_logs(factored);
}

alg_expr_node* alg_factor_command(alg_expr_node* node) { return alg_factor_main(node, 1); }

alg_expr_node* alg_rfactor(alg_expr_node* expr, int complete) {
    // x + c0 has nothing to split and its leading coefficient is 1 already.
    const alg_expr_node* linear = nullptr;
    // linear points at the symbol inside expr, so comparing pointers tells x + 3, where the symbol
    // is itself a term, from 2*x + 3, where it sits inside a product and the work goes on.
    if (alg_is_primitive_linear(expr, &linear) && (expr->first == linear || alg_operand(expr, 2) == linear))
        return alg_mark_integers_final(expr);
    alg_expr_node* vars = alg_poly_symbol_list(expr);
    const int count = vars->count;
    alg_expr_node* x = count == 1 ? alg_copy(vars->first) : nullptr;
    alg_delete(vars);
    if (count != 1) {
        // With no symbol or several, the general factoriser takes over. The value 2 makes
        // alg_factor_term try a split over radicals for a factor in one symbol when complex
        // results are off; 1 does not.
        alg_set_in_factor_main(complete ? 2 : 1);
        ScopedRestore restoreFactor([] { alg_set_in_factor_main(0); });
        return alg_factor_rational(expr, complete);
    }
    const int complex = get_complex_result_ok();
    // alg_factor_x_real consumes expr, so a copy is kept for the second attempt below. With
    // complex results allowed there is no second attempt and no copy.
    alg_expr_node* kept = complex ? nullptr : alg_copy(expr);
    // Complex factors are allowed while the polynomial is split, even if the user's mode forbids
    // them; they are multiplied together again before the result is accepted. The scope below puts
    // the mode back on every way out.
    set_complex_result_ok(1);
    ScopedRestore restoreComplex([complex] { set_complex_result_ok(complex); });
    alg_expr_node* q = complex ? alg_factor_x(expr, x) : alg_factor_x_real(expr, x);
    if (!complex) {
        q = alg_multiply_complex_factors(q);
        // Multiplying the factors together did not remove the complex numbers, so the result is
        // dropped and the kept copy goes through the plain factor command, with complex results
        // off first.
        if (alg_is_explicitly_complex(q)) {
            alg_delete(q);
            set_complex_result_ok(0);
            q = alg_factor_main(alg_create_unary(TAG_FACTOR, kept), complete);
            // The copy now belongs to the node passed to alg_factor_main; without this the delete
            // below would free it again.
            kept = nullptr;
        }
    }
    alg_delete(kept);
    alg_delete(x);
    return alg_remove_inert(alg_make_unit_lc(q));
}

alg_expr_node* alg_rfactor_rational(alg_expr_node* expr, int complete) {
    alg_expr_node* num = nullptr;
    alg_expr_node* den = nullptr;
    if (!alg_is_expanded_polynomial(expr)) expr = alg_comden(expr);
    alg_extract_numerator_denominator(expr, &num, &den);
    // A number beside a polynomial is left as it is, so (x^2 - 2)/6 keeps 6. When both parts are
    // numbers, as in 5/6, both are factored.
    const bool numbers = alg_is_non_complex_number(num) && alg_is_non_complex_number(den);
    if (numbers || !alg_is_non_complex_number(num)) num = alg_rfactor(num, complete);
    if (numbers || !alg_is_non_complex_number(den)) den = alg_rfactor(den, complete);
    return alg_remove_inert(alg_expression_divided_by_expression(num, den));
}

alg_expr_node* alg_rfactor_main(alg_expr_node* node) {
    if (alg_expr_node* done = fc_preliminaries(&node)) return done;
    alg_expr_node* x = fc_take_operand(node, true);
    return alg_rfactor_rational(x, 1);
}

alg_expr_node* alg_factout_main(alg_expr_node* node) {
    if (node->count != 2) return node;
    // Only the second operand is refused here; a relation as the first is accepted and handled
    // side by side below.
    if (fc_is_removed_type(node->rest->operand)) return alg_make_error_expression(node, kWrongArgumentType);
    if (alg_binary_simplify_with_eqns(&node)) return node;
    alg_expr_node* expr = node->first;
    alg_expr_node* f = node->rest->operand;
    // The factor is divided by below, so zero has to be caught first.
    if (alg_is_numeric_zero(f)) {
        alg_delete(node);
        return alg_create_tagged(TAG_UNDEFINED, 0);
    }
    // Both operands are detached before the node is deleted, so expr and f live on and belong to
    // this function.
    node->first = nullptr;
    node->rest->operand = nullptr;
    alg_delete(node);
    alg_expr_node* result = nullptr;
    if (fc_is_relation(expr)) {
        // Each side is consumed and replaced in its own slot, so the relation node itself becomes
        // the result.
        expr->first = fc_factor_out_of(expr->first, f);
        expr->rest->operand = fc_factor_out_of(expr->rest->operand, f);
        result = expr;
    } else if (alg_get_evaluate_mode()) {
        alg_expr_node* q = assist_evaluate(alg_create_binary(TAG_DIVIDE, expr, alg_copy(f)));
        result = alg_clean_for_output_light(alg_sort_for_output(alg_create_binary(TAG_TIMES, q, alg_copy(f))));
    } else {
        alg_expr_node* q = alg_evaluate(alg_expand(alg_expression_divided_by_expression(expr, alg_copy(f))));
        // The product is built as a bare node: multiplying through the arithmetic could merge f
        // into the quotient again and undo the command.
        result = alg_clean_for_output_light(alg_sort_for_output(alg_create_binary(TAG_TIMES, q, alg_copy(f))));
    }
    alg_delete(f);
    // The mark is set last, because sorting and cleaning may hand back a different top node.
    return fc_mark_output_as_is(result);
}
