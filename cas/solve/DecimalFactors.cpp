#include "cas/solve/DecimalFactors.h"

#include "cas/algebra/Builders.h"
#include "cas/algebra/ComplexParts.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/NumeratorDenominator.h"
#include "cas/algebra/SymbolicComplex.h"
#include "cas/calculus/PolynomialTest.h"
#include "cas/kernel/BigInt.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/RuleFlags.h"
#include "cas/kernel/ScopedRestore.h"
#include "cas/linalg/ListOps.h"
#include "cas/solve/Degree.h"
#include "cas/solve/FactorDriver.h"
#include "cas/solve/FactorLists.h"
#include "cas/solve/InertForms.h"
#include "cas/solve/RadicalFactors.h"
#include "cas/solve/RemoveInert.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/TreeQueries.h"

namespace {

// The symbol that stands for i while a complex polynomial is factored over
// the rationals; no user name can take this form.
alg_expr_node* dfc_unit_symbol() { return exCreateSymbol("\x7f" "i"); }

bool dfc_contains_root(const alg_expr_node* e) {
    switch (e->tag) {
    case TAG_POWER:
        return e->rest->operand->tag == TAG_RATIONAL || dfc_contains_root(e->first);
    case TAG_PLUS:
    case TAG_TIMES:
        for (int i = 1; i <= e->count; ++i)
            if (dfc_contains_root(alg_operand(e, i))) return true;
        return false;
    default:
        return false;
    }
}

// Every complex number a + b*i becomes a + b*v; inert wrappers stay.
alg_expr_node* dfc_replace_complex(alg_expr_node* e, const alg_expr_node* v) {
    if (e->tag == TAG_COMPLEX) {
        alg_expr_node* re = alg_copy(e->first);
        alg_expr_node* im = alg_copy(e->rest->operand);
        alg_delete(e);
        return alg_expression_plus_expression(re, alg_expression_times_expression(im, alg_copy(v)));
    }
    if (e->tag == TAG_INERT || alg_is_leaf(e)) return e;
    for (int i = 1; i <= e->count; ++i) alg_set_expression_element(e, i - 1, dfc_replace_complex(alg_operand(e, i), v));
    return alg_reevaluate(e);
}

alg_expr_node* dfc_unit_back(alg_expr_node* e, const alg_expr_node* v) {
    alg_expr_node* i = alg_i();
    alg_simple_subst_and_eval(&e, v, i);
    alg_delete(i);
    return e;
}

} // namespace


alg_expr_node* alg_decimal_univariate_factor(alg_expr_node* poly, const alg_expr_node* x, int* done) {
    *done = 0;
    if (!get_decimal_calc_ok()) return poly;
    if (!alg_is_present(x, poly)) {
        *done = 1;
        return poly;
    }
    // The numeric root finder of the solve command is not there yet: a
    // decimal polynomial stays as it is.
    return poly;
}


alg_expr_node* alg_multiply_complex_factors(alg_expr_node* product) {
    if (product->tag != TAG_TIMES) return product;
    alg_expr_node* real = alg_one();
    alg_expr_node* complex = alg_one();
    for (int i = 1; i <= product->count; ++i) {
        alg_expr_node* f = alg_copy(alg_operand(product, i));
        if (alg_is_explicitly_complex(f)) complex = alg_expression_times_expression(complex, f);
        else real = alg_expression_times_expression(real, f);
    }
    alg_delete(product);
    if (complex->tag != TAG_TIMES) return alg_expression_times_expression(real, complex);
    auto clean = [](alg_expr_node* x) { return alg_expand(alg_remove_scomplex(alg_complex_expand(x))); };
    alg_expr_node* paired = alg_one();
    alg_expr_node* left = alg_one();
    int i = 1;
    for (; i + 1 <= complex->count; i += 2) {
        alg_expr_node* pair = clean(alg_expression_times_expression(alg_copy(alg_operand(complex, i)), alg_copy(alg_operand(complex, i + 1))));
        if (alg_is_explicitly_complex(pair)) left = alg_expression_times_expression(left, pair);
        else paired = alg_expression_times_expression(paired, pair);
    }
    if (i <= complex->count) paired = alg_expression_times_expression(paired, alg_copy(alg_operand(complex, i)));
    alg_delete(complex);
    if (alg_is_explicitly_complex(left)) left = clean(left);
    alg_expr_node* num = nullptr;
    alg_expr_node* den = nullptr;
    alg_extract_numerator_denominator(alg_expression_times_expression(paired, left), &num, &den);
    const int was = get_complex_result_ok();
    if (was) set_complex_result_ok(0);
    ScopedRestore restoreComplex([was] { set_complex_result_ok(was); });
    num = alg_factor(num);
    den = alg_factor(den);
    return alg_expression_times_expression(real, alg_expression_divided_by_expression(num, den));
}
alg_expr_node* alg_factor_complex(alg_expr_node* poly) {
    const int variablereal = alg_get_variablereal();
    ScopedRestore restoreReal([variablereal] { alg_set_variablereal(variablereal); });
    alg_expr_node* vars = alg_poly_symbol_list(poly);
    alg_expr_node* v = dfc_unit_symbol();
    alg_expr_node* result = poly;
    if (vars->count == 1 && (alg_poly_degree(poly, vars->first) > 1 || alg_type_is_present(poly, TAG_COMPLEX))) {
        const alg_expr_node* x = vars->first;
        const int in_factor = alg_is_in_factor_main();
        alg_set_in_factor_main(0);
        alg_expr_node* f = nullptr;
        alg_expr_node* g = nullptr;
        {
            ScopedRestore restoreFactor([in_factor] { alg_set_in_factor_main(in_factor); });
            const bool reals = alg_type_is_present(poly, TAG_REAL);
            if (reals) poly = alg_make_coeffs_rationals(poly);
            f = dfc_unit_back(alg_factor(dfc_replace_complex(poly, v)), v);
            if (reals) f = alg_make_coeffs_floats(alg_make_unit_lc(f));
            g = alg_factor_x_as_product_perhaps_simplify(alg_copy(f), x, 0);
        }
        const bool drop = (in_factor != 2 && dfc_contains_root(g)) ||
                          (alg_type_is_present2(g, TAG_COS, TAG_SIN) && !alg_type_is_present2(f, TAG_COS, TAG_SIN));
        if (drop) {
            alg_delete(g);
            result = f;
        } else {
            alg_delete(f);
            result = g;
        }
    } else if (vars->count != 1 && !variablereal) {
        alg_expr_node* num = nullptr;
        alg_expr_node* den = nullptr;
        alg_extract_numerator_denominator(alg_copy(poly), &num, &den);
        auto part = [&v](alg_expr_node* p) {
            alg_expr_node* content = nullptr;
            alg_expr_node* pp = alg_remove_content(alg_make_inert(dfc_replace_complex(p, v)), &content, 0);
            if (pp->tag == TAG_ERROR) {
                alg_delete(content);
                return pp;
            }
            if (content->tag == TAG_INTEGER && ip_compare_byte(alg_integer_of(content), 1) == 0) {
                alg_delete(content);
                return pp;
            }
            return alg_factor_x(alg_expression_times_expression(content, pp), v);
        };
        num = part(num);
        if (num->tag == TAG_ERROR) {
            alg_delete(num);
            alg_delete(den);
        } else {
            den = part(den);
            alg_delete(poly);
            result = dfc_unit_back(alg_remove_inert(alg_expression_divided_by_expression(num, den)), v);
        }
    }
    alg_delete(vars);
    alg_delete(v);
    return result;
}

alg_expr_node* alg_factor_complex_recursive(alg_expr_node* expr) {
    switch (expr->tag) {
    case TAG_TIMES: {
        alg_expr_node* product = alg_one();
        while (expr->count > 0) product = alg_expression_times_expression(product, alg_factor_complex_recursive(alg_list_pop(expr)));
        alg_delete(expr);
        return product;
    }
    case TAG_POWER: {
        alg_expr_node* base = alg_factor_complex_recursive(alg_copy(expr->first));
        alg_expr_node* e = alg_copy(expr->rest->operand);
        alg_delete(expr);
        return alg_expression_to_power(base, e);
    }
    case TAG_PLUS:
        return alg_factor_complex(expr);
    default:
        return expr;
    }
}
