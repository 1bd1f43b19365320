/*
 * Computes mod for numbers, polynomials and symbolic expressions. The command handler works on
 * copies of both operands, expands them, and picks a route by which of them still holds a symbol.
 * Two numbers go to the numeric mod, a polynomial over a number has its coefficients reduced, and
 * a symbolic modulus removes the terms that are multiples of it. Where no route fits, the
 * untouched command node is returned unevaluated. The reducers consume their operands, while the
 * tests only borrow them.
 */
#include "cas/linalg/ModCommand.h"

#include <vector>

#include "cas/algebra/ArgumentChecks.h"
#include "cas/algebra/Builders.h"
#include "cas/algebra/Collect.h"
#include "cas/algebra/ComplexParts.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/NumeratorDenominator.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/CommandErrors.h"
#include "cas/linalg/ListCommands.h"
#include "cas/linalg/NumericMod.h"
#include "cas/solve/VarList.h"

using namespace alg_err;

namespace {

// Strings count as symbols here, so text takes the symbolic routes too.
bool md_symbolic(const alg_expr_node* x) { return alg_type_is_present2(x, TAG_SYMBOL, TAG_STRING); }

bool md_complex_or_infinite(const alg_expr_node* x) {
    return alg_type_is_present3(x, TAG_COMPLEX, TAG_INFINITY, TAG_IMAGINARY);
}

alg_expr_node* md_cexpand(alg_expr_node* x) { return alg_evaluate(alg_create_unary(TAG_CEXPAND, x)); }

bool md_has_error(const alg_expr_node* x) { return x->tag == TAG_ERROR || alg_type_is_present(x, TAG_ERROR); }

// Every operand of a product or sum split by whether it holds a symbol.
void md_split(const alg_expr_node* e, std::vector<alg_expr_node*>* symbolic, std::vector<alg_expr_node*>* numeric) {
    // The vectors hold pointers into e, not copies, so e has to outlive them and whoever consumes
    // an entry must copy it first.
    for (alg_expr_node* x : alg_list_items(e)) (md_symbolic(x) ? symbolic : numeric)->push_back(x);
}

// The product's numeric factor reduced: (symbolic factors)*mod(c, m).
alg_expr_node* md_reduce_numeric_factor(alg_expr_node* p, const alg_expr_node* m) {
    // Consumes p and borrows m. A numeric factor is looked for only at the front of the product:
    // for 7*x and 3, the 7 is taken off, x is evaluated on its own, and 7 mod 3 = 1 is multiplied
    // back. A product that starts with a symbolic factor is returned as it is.
    if (!md_symbolic(p)) return alg_numeric_mod(p, alg_copy(m));
    if (p->tag != TAG_TIMES || md_symbolic(p->first)) return p;
    alg_expr_node* c = alg_copy(p->first);
    alg_expr_node* rest = alg_evaluate(alg_remove_first(p));
    return alg_expression_times_expression(rest, alg_numeric_mod(c, alg_copy(m)));
}

bool md_is_multiple_factor(const alg_expr_node* x, const alg_expr_node* m) {
    if (alg_are_plus_minus_same(x, m)) return true;
    // A positive power of the modulus is a multiple of it, as (x+1)^2 is of x+1; a negative power
    // is not.
    return x->tag == TAG_POWER && alg_are_plus_minus_same(x->first, m) && alg_is_positive_real_nonzero(x->rest->operand);
}

bool md_is_multiple(const alg_expr_node* t, const alg_expr_node* m) {
    if (md_is_multiple_factor(t, m)) return true;
    if (t->tag != TAG_TIMES) return false;
    for (const alg_expr_node* f : alg_list_items(t))
        if (alg_are_plus_minus_same(f, m)) return true;
    return false;
}

// The coefficient reduction of a symbolic polynomial by a number, its
// terms collected first when it has one symbol.
alg_expr_node* md_coefficients(alg_expr_node* a, alg_expr_node* m) {
    alg_expr_node* vars = alg_var_list(a);
    std::vector<alg_expr_node*> symbols;
    if (vars && vars->tag == TAG_LIST)
        for (alg_expr_node* v : alg_list_items(vars))
            if (v->tag == TAG_SYMBOL) symbols.push_back(v);
    // With one symbol the polynomial is rebuilt from its coefficient list, so that like powers
    // form one term before the reduction. The entries of symbols point into vars, which is why
    // vars is freed only afterwards.
    if (symbols.size() == 1)
        a = alg_polynomial_from_coefficient_list(alg_coefficient_list(a, symbols[0]), alg_copy(symbols[0]));
    alg_delete(vars);
    return alg_str_num_mod(a, m);
}

alg_expr_node* md_combine(alg_expr_node* r) { return alg_comdenom_main(alg_create_unary(TAG_COMBINE, r)); }

} // namespace

// Subtracts, then adds, and looks for a numeric zero, so equality is as good as the simplifier:
// two equal forms whose difference does not collapse to 0 count as different. Both arguments are
// borrowed.
int alg_are_plus_minus_same(const alg_expr_node* e, const alg_expr_node* m) {
    alg_expr_node* d = alg_expression_minus_expression(alg_copy(e), alg_copy(m));
    bool same = alg_is_numeric_zero(d);
    alg_delete(d);
    if (same) return 1;
    d = alg_expression_plus_expression(alg_copy(e), alg_copy(m));
    same = alg_is_numeric_zero(d);
    alg_delete(d);
    return same ? 1 : 0;
}

int alg_str_is_poly(const alg_expr_node* e, int needSymbol) {
    // Only the outer call asks for a symbol. The recursion passes 0, since the 5 in 7*x + 5 has
    // none and is still a valid term.
    if (needSymbol && !md_symbolic(e)) return 0;
    if (e->tag > TAG_POWER) return 0;
    switch (e->tag) {
    case TAG_INTEGER:
    case TAG_REAL:
    case TAG_SYMBOL:
    case TAG_STRING:
    case TAG_RATIONAL:
    case TAG_PI:
    case TAG_E:
        return 1;
    case TAG_PLUS:
    case TAG_TIMES:
        for (const alg_expr_node* x : alg_list_items(e))
            if (!alg_str_is_poly(x, 0)) return 0;
        return 1;
    case TAG_POWER: {
        const alg_expr_node* exponent = e->rest->operand;
        // A symbol in the exponent rules out a polynomial. A numeric base may have other numeric
        // exponents, but a symbolic base needs a positive integer: x^2 passes, x^(-1) and x^(1/2)
        // do not.
        if (md_symbolic(exponent)) return 0;
        if (!md_symbolic(e->first)) return alg_str_is_poly(e->first, 0);
        return exponent->tag == TAG_INTEGER && alg_numeric_sign(exponent) > 0 && alg_str_is_poly(e->first, 0);
    }
    default:
        return 0;
    }
}

// Consumes a and m and reduces by the shape of a. For 7*x + 5 and 3, the sum is split, 7*x becomes
// x because 7 mod 3 = 1, 5 becomes 2, and the result is x + 2.
alg_expr_node* alg_str_num_mod(alg_expr_node* a, alg_expr_node* m) {
    if (md_has_error(a) || md_has_error(m)) {
        alg_delete(m);
        return alg_delete_and_error(a, kUndefined);
    }
    // A zero modulus leaves a as it is. It is caught before the numeric mod and the sign test see
    // it.
    if (alg_is_numeric_zero(m)) {
        alg_delete(m);
        return a;
    }
    // A negative modulus is turned into a positive one through -mod(-a, -m): 7 and -3 become
    // -mod(-7, 3). The new modulus is positive, so this happens once.
    if (alg_numeric_sign(m) < 0)
        return alg_expression_times_expression(
            alg_minus_one(), alg_str_num_mod(alg_expression_times_expression(alg_minus_one(), a),
                                             alg_expression_times_expression(alg_minus_one(), m)));
    alg_expr_node* out = nullptr;
    if (a->tag == TAG_TIMES) {
        std::vector<alg_expr_node*> sym, num;
        md_split(a, &sym, &num);
        alg_expr_node* s = alg_one();
        // Symbolic factors are reduced one by one, the numeric ones first multiplied together and
        // reduced as one number. The joined product can have a new leading number, so that is
        // reduced once more.
        for (alg_expr_node* f : sym) s = alg_expression_times_expression(s, alg_str_num_mod(alg_copy(f), alg_copy(m)));
        alg_expr_node* c = alg_one();
        for (alg_expr_node* f : num) c = alg_expression_times_expression(c, alg_copy(f));
        out = md_reduce_numeric_factor(alg_expression_times_expression(s, alg_numeric_mod(c, alg_copy(m))), m);
    } else if (a->tag == TAG_POWER) {
        // Both point into a, which is therefore freed only at the end. A symbolic exponent leaves
        // the power alone. A numeric base is reduced before and after the power is taken: 5^2 with
        // 3 gives 2, then 4, then 1.
        const alg_expr_node* base = a->first;
        const alg_expr_node* exponent = a->rest->operand;
        if (md_symbolic(exponent)) out = alg_copy(a);
        else if (!md_symbolic(base))
            out = alg_numeric_mod(
                alg_expression_to_power(alg_numeric_mod(alg_copy(base), alg_copy(m)), alg_copy(exponent)), alg_copy(m));
        else out = alg_expression_times_expression(alg_copy(a), alg_numeric_mod(alg_one(), alg_copy(m)));
    } else if (a->tag == TAG_PLUS) {
        std::vector<alg_expr_node*> sym, num;
        md_split(a, &sym, &num);
        alg_expr_node* s = alg_zero();
        for (alg_expr_node* t : sym) s = alg_expression_plus_expression(s, alg_str_num_mod(alg_copy(t), alg_copy(m)));
        alg_expr_node* c = alg_zero();
        for (alg_expr_node* t : num) c = alg_expression_plus_expression(c, alg_copy(t));
        out = alg_expression_plus_expression(s, alg_numeric_mod(c, alg_copy(m)));
    } else if (!md_symbolic(a)) {
        out = alg_numeric_mod(alg_copy(a), alg_copy(m));
    } else {
        // With modulus 1 the factor mod(1, 1) would be 0 and wipe out the symbol, so the copy is
        // returned without it.
        out = alg_is_numeric_one(m) ? alg_copy(a)
                                    : alg_expression_times_expression(alg_copy(a), alg_numeric_mod(alg_one(), alg_copy(m)));
    }
    alg_delete(a);
    alg_delete(m);
    return out;
}

alg_expr_node* alg_str_str_mod(alg_expr_node* a, alg_expr_node* m) {
    if (md_has_error(a) || md_has_error(m)) {
        alg_delete(m);
        return alg_delete_and_error(a, kUndefined);
    }
    if (alg_are_plus_minus_same(a, m)) {
        alg_delete(a);
        alg_delete(m);
        return alg_zero();
    }
    // Collecting a in terms of m brings the multiples of m into separate terms. With m = x, x*y +
    // 3 loses x*y and keeps 3.
    alg_expr_node* p = alg_collect_main(alg_create_binary(TAG_COLLECT, alg_copy(a), alg_copy(m)));
    alg_expr_node* out = nullptr;
    if (p->tag == TAG_TIMES) {
        // A product is one term: it vanishes if it is a multiple of m, otherwise the uncollected a
        // is returned.
        out = md_is_multiple(p, m) ? alg_zero() : alg_copy(a);
    } else if (p->tag == TAG_PLUS) {
        out = alg_zero();
        for (const alg_expr_node* t : alg_list_items(p))
            if (!md_is_multiple(t, m)) out = alg_expression_plus_expression(out, alg_copy(t));
    } else {
        // A lone multiple of m was answered above, so only a power of m can still vanish here.
        out = md_is_multiple_factor(p, m) && p->tag == TAG_POWER ? alg_zero() : alg_copy(a);
    }
    alg_delete(p);
    alg_delete(a);
    alg_delete(m);
    return out;
}

// Consumes node and returns a result, an error or the node itself. The early exits come before the
// copies are made, so they have nothing else to free.
alg_expr_node* alg_mod_main(alg_expr_node* node) {
    if (node->count != 2) return alg_make_error_expression(node, kArgumentCount);
    if (node->first->tag == TAG_MATRIX || node->rest->operand->tag == TAG_MATRIX)
        return alg_delete_and_error(node, kWrongType);
    // A true answer means that node already holds what has to be returned.
    if (alg_binary_simplify_no_eqns(&node)) return node;
    if (alg_get_graph_calc_ok()) return node;
    alg_expr_node* a = alg_copy(node->first);
    alg_expr_node* m = alg_copy(node->rest->operand);
    // Frees whatever a and m are at the time of the call, since both are captured by reference,
    // and gives back node. That is why the routes below may change the copies but not node.
    auto unevaluated = [&] {
        alg_delete(a);
        alg_delete(m);
        return node;
    };
    // Frees the command node. By then a and m must be consumed or be part of r, as nothing here
    // frees them.
    auto answer = [&](alg_expr_node* r) {
        alg_delete(node);
        return r;
    };
    // A power too large to be multiplied out reduces by its base.
    if (alg_is_integer_power(a) && (m->tag == TAG_INTEGER || m->tag == TAG_RATIONAL)) return answer(alg_numeric_mod(a, m));
    if (alg_type_is_present2(a, TAG_CONST, TAG_CONSTN) || alg_type_is_present2(m, TAG_CONST, TAG_CONSTN) ||
        alg_is_non_cexpandable(a) || alg_is_non_cexpandable(m))
        return unevaluated();
    const bool aSym = md_symbolic(a);
    const bool mSym = md_symbolic(m);
    if (aSym) {
        a = alg_expand(a);
        // Expanding can cancel the symbols, as in x - x + 5; what is left is then treated as a
        // number. The choice of route below therefore asks again and does not rely on aSym and
        // mSym.
        if (!md_symbolic(a)) a = md_cexpand(a);
        if (mSym) {
            m = alg_expand(m);
            if (!md_symbolic(m)) m = md_cexpand(m);
        } else {
            m = md_cexpand(m);
        }
        if (md_complex_or_infinite(a) || md_complex_or_infinite(m) || alg_is_explicitly_complex(a) ||
            (mSym && alg_is_explicitly_complex(m)))
            return unevaluated();
        const bool aNow = md_symbolic(a);
        const bool mNow = md_symbolic(m);
        if (!aNow && !mNow) return answer(alg_numeric_mod(a, m));
        // A number over a modulus that is still symbolic is its own remainder: mod(5, x) gives 5.
        if (!aNow) {
            alg_delete(m);
            return answer(a);
        }
        if (mNow) return answer(md_combine(alg_str_str_mod(a, m)));
        // Over a numeric modulus only a polynomial with a symbol in it can be reduced by its
        // coefficients; other expressions stay unevaluated.
        if (alg_str_is_poly(a, 1)) return answer(md_combine(md_coefficients(a, m)));
        return unevaluated();
    }
    if (mSym) {
        a = md_cexpand(a);
        m = alg_expand(m);
        if (!md_symbolic(m)) m = md_cexpand(m);
        if (md_complex_or_infinite(a) || md_complex_or_infinite(m) || alg_is_explicitly_complex(m)) return unevaluated();
        if (!md_symbolic(m)) return answer(alg_numeric_mod(a, m));
        alg_delete(m);
        return answer(a);
    }
    // The expansion is tried on a second copy, so that an error can be thrown away and the
    // unexpanded a used instead.
    alg_expr_node* expanded = md_cexpand(alg_copy(a));
    if (expanded->tag == TAG_ERROR) alg_delete(expanded);
    else {
        alg_delete(a);
        a = expanded;
    }
    m = md_cexpand(m);
    if (md_complex_or_infinite(a) || md_complex_or_infinite(m)) return unevaluated();
    return answer(alg_numeric_mod(a, m));
}
