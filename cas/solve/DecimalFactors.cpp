#include "cas/solve/DecimalFactors.h"

#include "cas/algebra/Builders.h"
#include "cas/algebra/ComplexParts.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/NumeratorDenominator.h"
#include "cas/algebra/SymbolicComplex.h"
#include "cas/calculus/PolynomialTest.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ScopedRestore.h"
#include "cas/solve/FactorDriver.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/TreeQueries.h"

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

alg_expr_node* alg_factor_complex_recursive(alg_expr_node* expr) { return expr; }

alg_expr_node* alg_factor_complex(alg_expr_node* poly) { return poly; }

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
