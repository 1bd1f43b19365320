/*
 * Splits polynomials with decimal or complex coefficients into factors. For decimals,
 * alg_decimal_univariate_factor makes a coefficient list, the recursive step finds numeric roots
 * and divides them out until their number reaches the degree, and the roots are multiplied back as
 * linear factors or, in real mode, as quadratics from conjugate pairs. For complex coefficients,
 * alg_factor_complex puts a private symbol in place of i, factors, and puts i back. The decimal
 * routines report success through done and hand their input back on failure, so done must be read
 * before the result is used.
 */
#include "cas/solve/DecimalFactors.h"

#include <utility>
#include <vector>

#include "cas/algebra/Builders.h"
#include "cas/algebra/Collect.h"
#include "cas/algebra/ComplexParts.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/NumeratorDenominator.h"
#include "cas/algebra/SymbolicComplex.h"
#include "cas/calculus/PolynomialTest.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/BigInt.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/RuleFlags.h"
#include "cas/kernel/ScopedRestore.h"
#include "cas/linalg/ListOps.h"
#include "cas/solve/Degree.h"
#include "cas/solve/ExpressionCoefficientLists.h"
#include "cas/solve/FactorDriver.h"
#include "cas/solve/FactorLists.h"
#include "cas/solve/InertForms.h"
#include "cas/solve/NumericFallback.h"
#include "cas/solve/RadicalFactors.h"
#include "cas/solve/RemoveInert.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/TreeQueries.h"

namespace {

// The symbol that stands for i while a complex polynomial is factored over
// the rationals; no user name can take this form.
alg_expr_node* dfc_unit_symbol() { return exCreateSymbol("\x7f" "i"); }

// Function arguments are not searched: x^(1/2) counts as a root, sin(x^(1/2)) does not.
bool alg_poly_contains_root(const alg_expr_node* e) {
    switch (e->tag) {
    case TAG_POWER:
        return e->rest->operand->tag == TAG_RATIONAL || alg_poly_contains_root(e->first);
    case TAG_PLUS:
    case TAG_TIMES:
        for (int i = 1; i <= e->count; ++i)
            if (alg_poly_contains_root(alg_operand(e, i))) return true;
        return false;
    default:
        return false;
    }
}

// Every complex number a + b*i becomes a + b*v; inert wrappers stay.
alg_expr_node* alg_replace_complex(alg_expr_node* e, const alg_expr_node* v) {
    if (e->tag == TAG_COMPLEX) {
        alg_expr_node* re = alg_copy(e->first);
        alg_expr_node* im = alg_copy(e->rest->operand);
        alg_delete(e);
        return alg_expression_plus_expression(re, alg_expression_times_expression(im, alg_copy(v)));
    }
    if (e->tag == TAG_INERT || alg_is_leaf(e)) return e;
    // alg_set_expression_element counts from 0, alg_operand from 1. The node is evaluated again
    // afterwards, since its new operands may combine.
    for (int i = 1; i <= e->count; ++i) alg_set_expression_element(e, i - 1, alg_replace_complex(alg_operand(e, i), v));
    return alg_reevaluate(e);
}

alg_expr_node* dfc_unit_back(alg_expr_node* e, const alg_expr_node* v) {
    alg_expr_node* i = alg_i();
    // The evaluation is needed as well as the substitution: a power such as v^2 has to collapse to
    // -1 once v is i.
    alg_simple_subst_and_eval(&e, v, i);
    alg_delete(i);
    return e;
}

// A real number in the sum, product and power structure: the polynomials
// that decimal factoring takes.
bool dfc_contains_real(const alg_expr_node* e) {
    switch (e->tag) {
    case TAG_REAL:
        return true;
    case TAG_POWER:
    case TAG_PLUS:
    case TAG_TIMES:
        for (int i = 1; i <= e->count; ++i)
            if (dfc_contains_real(alg_operand(e, i))) return true;
        return false;
    default:
        return false;
    }
}

// Has to pass before an exponent is read as a number: dfc_list_degree and the shift by the lowest
// exponent rely on plain integers.
bool dfc_integer_exponents(const alg_expr_node* list) {
    for (int i = 1; i <= list->count; ++i) {
        const alg_expr_node* e = alg_operand(list, i)->first;
        if (e->tag != TAG_INTEGER || alg_integer_value(e) < 0 || alg_integer_value(e) > 255) return false;
    }
    return true;
}

// Degree of a coefficient list, exponents decreasing.
int dfc_list_degree(const alg_expr_node* list) {
    return list->count > 0 ? alg_integer_value(alg_operand(list, 1)->first) : 0;
}

// Matches the exact integer 0 by which alg_complex_conjugate_distance marks a real product; a
// decimal 0 does not count.
bool dfc_is_zero(const alg_expr_node* d) { return d->tag == TAG_INTEGER && ip_compare_byte(alg_integer_of(d), 0) == 0; }

// The root among rest[from..] that pairs with the complex root s: the first
// one when their product is real, else the nearest conjugate; a later root
// with a real product with s ends the search as the partner.
size_t dfc_partner(const alg_expr_node* s, const std::vector<alg_expr_node*>& rest, size_t from) {
    // from must be a valid index. It is also the answer when none of the candidates is complex.
    size_t best = from;
    alg_expr_node* bestDistance = alg_complex_conjugate_distance(s, rest[from]);
    if (bestDistance && dfc_is_zero(bestDistance)) {
        alg_delete(bestDistance);
        return best;
    }
    for (size_t k = from + 1; k < rest.size(); ++k) {
        alg_expr_node* d = alg_complex_conjugate_distance(s, rest[k]);
        if (!d) continue;
        if (dfc_is_zero(d)) {
            alg_delete(d);
            best = k;
            break;
        }
        // A compare result of 2 means that d is the smaller one. The distance not kept is deleted
        // in either branch.
        if (!bestDistance || alg_numeric_compare(d, bestDistance) == 2) {
            alg_delete(bestDistance);
            bestDistance = d;
            best = k;
        } else {
            alg_delete(d);
        }
    }
    alg_delete(bestDistance);
    return best;
}

} // namespace


alg_expr_node* alg_complex_conjugate_distance(const alg_expr_node* s, const alg_expr_node* e) {
    if (s->tag != TAG_COMPLEX || e->tag != TAG_COMPLEX) return nullptr;
    alg_expr_node* product = alg_expression_times_expression(alg_copy(s), alg_copy(e));
    const bool real = product->tag != TAG_COMPLEX;
    alg_delete(product);
    if (real) return alg_zero();
    // This measures how far e lies from the conjugate of s, hence the difference of the real parts
    // but the sum of the imaginary ones. For 1 + 2i and 4 + 2i it is sqrt(3^2 + 4^2) = 5.
    alg_expr_node* dr = alg_expression_minus_expression(alg_copy(s->first), alg_copy(e->first));
    alg_expr_node* di = alg_expression_plus_expression(alg_copy(s->rest->operand), alg_copy(e->rest->operand));
    alg_expr_node* square = alg_expression_plus_expression(alg_expression_times_expression(alg_copy(dr), dr),
                                                           alg_expression_times_expression(alg_copy(di), di));
    alg_expr_node* d = alg_expression_to_power(square, alg_expression_divided_by_expression(alg_one(), alg_from_long(2)));
    // A distance that stays symbolic, such as 2^(1/2), gives null, and the callers pass over that
    // pair.
    if (d->tag == TAG_REAL || d->tag == TAG_INTEGER || d->tag == TAG_RATIONAL) return d;
    alg_delete(d);
    return nullptr;
}

alg_expr_node* alg_clean_real_solve_list(alg_expr_node* roots) {
    int complex = 0;
    for (int i = 1; i <= roots->count; ++i)
        if (alg_operand(roots, i)->tag == TAG_COMPLEX) ++complex;
    // An even count, zero included, is taken as fully paired.
    if (complex % 2 == 0) return roots;
    // Non-real roots of a real polynomial come in conjugate pairs: the one
    // left without a close partner is a real root with rounding noise in
    // its imaginary part.
    int worst = 0;
    alg_expr_node* worstDistance = nullptr;
    for (int k = 1; k <= roots->count; ++k) {
        const alg_expr_node* r = alg_operand(roots, k);
        if (r->tag != TAG_COMPLEX) continue;
        // The start value caps the distance: a root with no partner nearer than 100 keeps 100.
        alg_expr_node* nearest = alg_from_long(100);
        for (int j = 1; j <= roots->count; ++j) {
            if (j == k) continue;
            alg_expr_node* d = alg_complex_conjugate_distance(r, alg_operand(roots, j));
            // After the swap d holds the larger value, so the delete frees the one that is not
            // kept.
            if (d && alg_numeric_compare(d, nearest) == 2) std::swap(d, nearest);
            alg_delete(d);
        }
        // A result of 1 means larger, so the first of equal distances stays. With 1, 2 + 3i, 2 -
        // 3i and 5 + 0.001i, the pair gets 0 and the last root about 4.24, so that root becomes 5.
        if (!worstDistance || alg_numeric_compare(nearest, worstDistance) == 1) {
            alg_delete(worstDistance);
            worstDistance = nearest;
            worst = k;
        } else {
            alg_delete(nearest);
        }
    }
    alg_delete(worstDistance);
    // The odd count ensures that worst was set. The element functions count from 0, worst from 1.
    alg_set_expression_element(roots, worst - 1, alg_re(alg_expression_element(roots, worst - 1)));
    return roots;
}

// Equations x = r become the bare values r. Any other entry is dropped, which lowers the count
// that the recursive step compares with the degree.
alg_expr_node* alg_clean_solve_list(alg_expr_node* solutions, int real) {
    if (!solutions || solutions->tag != TAG_LIST || solutions->count == 0) return solutions;
    alg_expr_node* roots = alg_create_tagged(TAG_LIST, 0);
    while (solutions->count > 0) {
        alg_expr_node* s = alg_list_pop(solutions);
        if (s->tag == TAG_EQUAL && s->count == 2) alg_append(roots, alg_copy(alg_operand(s, 2)));
        alg_delete(s);
    }
    alg_delete(solutions);
    return real ? alg_clean_real_solve_list(roots) : roots;
}

// list is consumed on success and returned with done 0 on failure, so the solver and the division
// work on copies. A multiple root appears in the result once for each time it was found.
alg_expr_node* alg_recursive_decimal_univariate_factor(alg_expr_node* list, const alg_expr_node* x, int* done) {
    *done = 0;
    CASBreakCheck0();
    const int n = dfc_list_degree(list);
    alg_expr_node* solutions =
        alg_numeric_poly_solve(alg_polynomial_from_coefficient_list(alg_copy(list), alg_copy(x)), x, n, 0);
    if (solutions->tag != TAG_LIST || solutions->count == 0) {
        alg_delete(solutions);
        return list;
    }
    const bool real = !alg_type_is_present(list, TAG_COMPLEX);
    alg_expr_node* roots = alg_clean_solve_list(solutions, real);
    if (roots->count >= n) {
        alg_delete(list);
        *done = 1;
        return roots;
    }
    // Six or more missing roots end the attempt: (x - 1)^7 yields one root of seven and is given
    // up, while (x - 1)^6 goes on.
    if (n - roots->count >= 6) {
        alg_delete(roots);
        return list;
    }
    // The roots found are divided out and the rest solved again: the root
    // finder gives each multiple root once.
    alg_expr_node* found = alg_one();
    for (int i = 1; i <= roots->count; ++i)
        found = alg_expression_times_expression(found, alg_expression_minus_expression(alg_copy(x), alg_copy(alg_operand(roots, i))));
    alg_expr_node* divisor = alg_coefficient_list(alg_expand(found), x);
    // Rounding can leave small imaginary parts in the product of conjugate factors. They are
    // removed so that the quotient stays real and the deeper call treats it as a real polynomial.
    if (real && alg_type_is_present(divisor, TAG_COMPLEX))
        for (int i = 1; i <= divisor->count; ++i) {
            alg_link_node* c = alg_operand(divisor, i)->rest;
            c->operand = alg_re(c->operand);
        }
    int rest = 0;
    // For (x - 1)^2*(x - 2) the roots 1 and 2 give the divisor x^2 - 3x + 2; the quotient x - 1 is
    // solved in turn, and the list ends as 1, 2, 1.
    alg_expr_node* more = alg_recursive_decimal_univariate_factor(alg_numeric_cl_quotient(alg_copy(list), divisor), x, &rest);
    if (!rest || more->tag != TAG_LIST) {
        alg_delete(more);
        alg_delete(roots);
        return list;
    }
    alg_delete(list);
    *done = 1;
    while (more->count > 0) alg_append(roots, alg_list_pop(more));
    alg_delete(more);
    return roots;
}

// poly is kept until a product has been accepted, so each failing exit can return it unchanged.
alg_expr_node* alg_decimal_univariate_factor(alg_expr_node* poly, const alg_expr_node* x, int* done) {
    *done = 0;
    if (!get_decimal_calc_ok()) return poly;
    if (!alg_is_present(x, poly)) {
        *done = 1;
        return poly;
    }
    if (!alg_is_polynomial(poly, x) || !dfc_contains_real(poly)) return poly;
    alg_expr_node* list = alg_coefficient_list(alg_copy(poly), x);
    if (list->tag != TAG_LIST || list->count == 0 || !dfc_integer_exponents(list)) {
        alg_delete(list);
        return poly;
    }
    alg_expr_node* lead = alg_copy(alg_operand(alg_operand(list, 1), 2));
    // Exponents decrease, so the last entry has the lowest. That power of x moves into lead:
    // 2.5x^5 - 2.5x^3 is solved with the exponents 2 and 0 and the lead 2.5*x^3, and the root 0 is
    // not left to the root finder.
    const int low = alg_integer_value(alg_operand(list, list->count)->first);
    if (low > 0) {
        for (int i = 1; i <= list->count; ++i) {
            alg_expr_node* pair = alg_operand(list, i);
            const int k = alg_integer_value(pair->first);
            alg_delete(pair->first);
            pair->first = alg_from_long(k - low);
        }
        lead = alg_expression_times_expression(lead, alg_expression_to_power(alg_copy(x), alg_from_long(low)));
    }
    const int n = dfc_list_degree(list);
    if (n <= 1 || n >= 16) {
        alg_delete(lead);
        alg_delete(list);
        return poly;
    }
    alg_expr_node* roots = alg_recursive_decimal_univariate_factor(list, x, done);
    // When done is 0, roots is the coefficient list handed back, and the delete below frees it.
    if (!*done || roots->tag != TAG_LIST || roots->count == 0) {
        *done = 0;
        alg_delete(lead);
        alg_delete(roots);
        return poly;
    }
    std::vector<alg_expr_node*> rest;
    while (roots->count > 0) rest.push_back(alg_list_pop(roots));
    alg_delete(roots);
    const bool complexOk = get_complex_result_ok() != 0;
    alg_expr_node* product = lead;
    size_t next = 0;
    while (next < rest.size()) {
        alg_expr_node* s = rest[next++];
        alg_expr_node* factor = nullptr;
        if (s->tag == TAG_COMPLEX && !complexOk) {
            if (next < rest.size()) {
                // The partner is swapped into the next place, so used roots stay in front of next
                // and the others behind it.
                std::swap(rest[next], rest[dfc_partner(s, rest, next)]);
                alg_expr_node* partner = rest[next++];
                // The roots 1 + 2i and 1 - 2i give x^2 - 2x + 5. A pair that is not exactly
                // conjugate leaves small imaginary coefficients, which alg_re takes out below.
                factor = alg_expand(alg_expression_times_expression(alg_expression_minus_expression(alg_copy(x), s),
                                                                    alg_expression_minus_expression(alg_copy(x), partner)));
                if (alg_type_is_present(factor, TAG_COMPLEX)) factor = alg_re(factor);
            } else {
                // No root is left to pair with, so this last one is taken as real.
                factor = alg_expression_minus_expression(alg_copy(x), alg_re(s));
            }
        } else {
            factor = alg_expression_minus_expression(alg_copy(x), s);
        }
        product = alg_expression_times_expression(product, factor);
    }
    // Done stays set either way: a factorisation that came out complex in
    // real mode is not tried again by the other methods.
    if (!complexOk && alg_type_is_present(product, TAG_COMPLEX)) {
        alg_delete(product);
        return poly;
    }
    alg_delete(poly);
    return product;
}


// Complex factors are multiplied in pairs so that i can drop out, and what results is factored
// again with complex results off. Real factors are set aside and multiplied back at the end.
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
    // If the complex factors do not form a product, there is nothing to pair.
    if (complex->tag != TAG_TIMES) return alg_expression_times_expression(real, complex);
    auto clean = [](alg_expr_node* x) { return alg_expand(alg_remove_scomplex(alg_complex_expand(x))); };
    alg_expr_node* paired = alg_one();
    alg_expr_node* left = alg_one();
    int i = 1;
    // Neighbours are paired as they stand, without a search for conjugates. In the order x - i, x
    // - 2i, x + i, x + 2i both pairs stay complex and go to left, whose expansion x^4 + 5x^2 + 4
    // is real and factors as (x^2 + 1)(x^2 + 4).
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
    // Complex results are off while both parts are factored, so that the factors just joined are
    // not split again. The guard puts the mode back on return.
    const int was = get_complex_result_ok();
    if (was) set_complex_result_ok(0);
    ScopedRestore restoreComplex([was] { set_complex_result_ok(was); });
    num = alg_factor(num);
    den = alg_factor(den);
    return alg_expression_times_expression(real, alg_expression_divided_by_expression(num, den));
}
// A polynomial in one variable that is linear and free of complex numbers comes back as it is. So
// does one whose number of variables is not 1 while variablereal is set.
alg_expr_node* alg_factor_complex(alg_expr_node* poly) {
    const int variablereal = alg_get_variablereal();
    ScopedRestore restoreReal([variablereal] { alg_set_variablereal(variablereal); });
    alg_expr_node* vars = alg_poly_symbol_list(poly);
    alg_expr_node* v = dfc_unit_symbol();
    alg_expr_node* result = poly;
    if (vars->count == 1 && (alg_poly_degree(poly, vars->first) > 1 || alg_type_is_present(poly, TAG_COMPLEX))) {
        const alg_expr_node* x = vars->first;
        const int in_factor = alg_is_in_factor_main();
        // The flag is off for the nested factoring and restored at the end of the block; the test
        // below it uses the saved value.
        alg_set_in_factor_main(0);
        alg_expr_node* f = nullptr;
        alg_expr_node* g = nullptr;
        {
            ScopedRestore restoreFactor([in_factor] { alg_set_in_factor_main(in_factor); });
            const bool reals = alg_type_is_present(poly, TAG_REAL);
            // Decimals become rationals so that the factoring works on exact numbers; they turn
            // back into floats afterwards.
            if (reals) poly = alg_make_coeffs_rationals(poly);
            // poly is consumed here, so result must be set again in both branches below.
            f = dfc_unit_back(alg_factor(alg_replace_complex(poly, v)), v);
            if (reals) f = alg_make_coeffs_floats(alg_make_unit_lc(f));
            g = alg_factor_x_as_product_perhaps_simplify(alg_copy(f), x, 0);
        }
        // The further split g is dropped when it contains radicals, unless in_factor is 2, or when
        // it brings in cosines or sines that f lacks.
        const bool drop = (in_factor != 2 && alg_poly_contains_root(g)) ||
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
            alg_expr_node* pp = alg_remove_content(alg_make_inert(alg_replace_complex(p, v)), &content, 0);
            if (pp->tag == TAG_ERROR) {
                alg_delete(content);
                return pp;
            }
            // With content 1 the part is returned as it is; otherwise content and part are
            // multiplied again and factored in v.
            if (content->tag == TAG_INTEGER && ip_compare_byte(alg_integer_of(content), 1) == 0) {
                alg_delete(content);
                return pp;
            }
            return alg_factor_x(alg_expression_times_expression(content, pp), v);
        };
        num = part(num);
        // poly has not been touched yet, as a copy was split, so it remains the result when the
        // numerator fails.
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

// Sums are factored where they stand in a product or as the base of a power. Exponents and other
// nodes, such as functions, pass through without a search inside them.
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
