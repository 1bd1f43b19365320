/*
 * Splits expressions into real and imaginary parts and rewrites trees so that the split shows at
 * the top. One splitter expands the whole tree and reads the parts off its form; the other
 * recurses through products and sums and expands only where that gives no answer. Expansion works
 * from the operands up and in turn calls the recursive splitter for conjugates, re and im, so the
 * two rely on each other. The symbolic pair (TAG_COMPLEX_POWER) is a working form that is turned
 * back into a sum where no rule can use it. The complex-result mode and the real-variable setting
 * decide how symbols are treated, and the closing predicates only estimate the cost of an
 * expansion.
 */
#include "cas/algebra/ComplexParts.h"

#include "cas/algebra/Builders.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/SymbolicComplex.h"
#include "cas/algebra/ValueType.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/Conjugate.h"
#include "cas/linalg/ListOps.h"
#include "cas/solve/RemoveInert.h"

namespace {

alg_expr_node* cp_unknown(uint8_t tag, alg_expr_node* t) {
    alg_expr_node* n = alg_create_unary(tag, t);
    alg_compute_numeric_flag(n);
    return n;
}

// Both kinds keep the real part first and the imaginary part second, which is what lets cp_take
// serve either. The count must be 2 because cp_take splits the node in two.
bool cp_is_pair(const alg_expr_node* t) {
    return t && (t->tag == TAG_COMPLEX || t->tag == TAG_COMPLEX_POWER) && t->count == 2;
}

// Operand k (1 or 2) of a pair; the pair is freed.
alg_expr_node* cp_take(alg_expr_node* pair, int k) {
    alg_expr_node *a, *b;
    alg_split_first_second(pair, &a, &b);
    alg_delete(k == 1 ? b : a);
    return k == 1 ? a : b;
}

bool cp_has_complex(const alg_expr_node* t) {
    return t && (t->tag == TAG_COMPLEX || t->tag == TAG_COMPLEX_POWER ||
                 alg_type_is_present2(t, TAG_COMPLEX, TAG_COMPLEX_POWER) || alg_type_is_present(t, TAG_IMAGINARY));
}

// The expanded form the parts are read from: a complex number as a direct
// factor among factors free of complex numbers.
bool cp_is_expanded_imaginary_product(const alg_expr_node* p) {
    // 3i*x passes, having one direct complex factor. i*ln(1 + i) fails because a complex number
    // sits inside the second factor, and a product of two complex factors fails on the count.
    int complexFactors = 0;
    for (int i = 1; i <= p->count; ++i) {
        const alg_expr_node* f = alg_operand(p, i);
        if (cp_is_pair(f)) ++complexFactors;
        else if (cp_has_complex(f)) return false;
    }
    return complexFactors == 1;
}

// k = 1 for the real part, 2 for the imaginary part.
alg_expr_node* cp_part(alg_expr_node* e, int k) {
    if (!e) return alg_zero();
    alg_check_stack();
    const uint8_t unknownTag = k == 1 ? TAG_RE : TAG_IM;
    // The test relies on the numbering of the tags: nodes up to TAG_STRING are taken as real
    // without being expanded.
    if (e->tag <= TAG_STRING) {
        if (k == 1) return e;
        alg_delete(e);
        return alg_zero();
    }
    e = alg_complex_expand(alg_remove_inert_no_reeval(e));
    if (cp_is_pair(e)) return cp_take(e, k);
    if (e->tag == TAG_ERROR) return e;
    if (e->tag == TAG_INFINITY && e->count == 1 && e->first->tag == TAG_COMPLEX && e->first->count == 2) {
        alg_expr_node* d = e->first;
        if (k == 1) {
            e->first = alg_copy(d->first);
        } else {
            e->first = alg_create_binary(TAG_COMPLEX, alg_zero(), alg_copy(d->rest->operand));
            e->first->flags |= ALG_NUMERIC;
        }
        // The old direction is freed only after its part has been copied into the new one.
        alg_delete(d);
        return e;
    }
    // No mode is consulted at this point: a tree without complex numbers counts as real even if it
    // holds symbols, whereas cp_rec asks cp_symbols_real.
    if (!cp_has_complex(e)) {
        if (k == 1) return e;
        alg_delete(e);
        return alg_zero();
    }
    if (e->tag == TAG_TIMES) {
        if (!cp_is_expanded_imaginary_product(e)) return cp_unknown(unknownTag, e);
        if (k == 1) {
            alg_delete(e);
            return alg_zero();
        }
        // Dividing by i removes the unit: the imaginary part of 3i*x is 3*x.
        return alg_expression_divided_by_expression(e, alg_i());
    }
    if (e->tag == TAG_PLUS) {
        alg_expr_node* sum = alg_zero();
        for (int i = 1; i <= e->count; ++i) {
            const alg_expr_node* t = alg_operand(e, i);
            alg_expr_node* part;
            if (cp_is_pair(t) || !cp_has_complex(t) ||
                (t->tag == TAG_TIMES && cp_is_expanded_imaginary_product(t))) {
                // The terms are copied so that e stays whole. If a later term cannot be read, the
                // partial sum is dropped and all of e goes into one re or im node.
                part = cp_part(alg_copy(t), k);
            } else {
                alg_delete(sum);
                return cp_unknown(unknownTag, e);
            }
            sum = alg_expression_plus_expression(sum, part);
        }
        alg_delete(e);
        return sum;
    }
    return cp_unknown(unknownTag, e);
}

bool cp_symbols_real() { return !get_complex_result_ok() || alg_get_variablereal(); }

alg_expr_node* cp_rec(alg_expr_node* e, int k);

// Re(u*v) = Re u Re v - Im u Im v; Im(u*v) = Re u Im v + Im u Re v.
alg_expr_node* cp_rec_product(alg_expr_node* p, int k) {
    // The first factor is split from the rest, and a rest of one factor is unwrapped so that no
    // one-factor product is left. Both parts of both halves are needed for either k, so each
    // further factor doubles the work. With u = 2 + 3i and v = x real, the parts are 2x and 3x.
    alg_expr_node* u = alg_list_pop(p);
    alg_expr_node* v = p->count == 1 ? alg_extract_first(p) : alg_compute_numeric_flag(p);
    alg_expr_node* ru = cp_rec(alg_copy(u), 1);
    alg_expr_node* iu = cp_rec(u, 2);
    alg_expr_node* rv = cp_rec(alg_copy(v), 1);
    alg_expr_node* iv = cp_rec(v, 2);
    if (k == 1)
        return alg_expression_minus_expression(alg_expression_times_expression(ru, rv),
                                               alg_expression_times_expression(iu, iv));
    return alg_expression_plus_expression(alg_expression_times_expression(ru, iv),
                                          alg_expression_times_expression(iu, rv));
}

alg_expr_node* cp_rec(alg_expr_node* e, int k) {
    if (!e) return alg_zero();
    alg_check_stack();
    const uint8_t unknownTag = k == 1 ? TAG_RE : TAG_IM;
    // An equation is split side by side: the real part of a = b is re a = re b.
    if (e->tag == TAG_EQUAL && e->count == 2) {
        alg_expr_node *l, *r;
        alg_split_first_second(e, &l, &r);
        return alg_create_binary(TAG_EQUAL, cp_rec(l, k), cp_rec(r, k));
    }
    // In real mode the relation itself is the real part, and the imaginary part is the equation 0
    // = 0. In complex mode the node goes on to the tests below.
    if (e->tag == TAG_NOT_EQUAL && !get_complex_result_ok()) {
        if (k == 1) return e;
        alg_delete(e);
        return alg_create_binary(TAG_EQUAL, alg_zero(), alg_zero());
    }
    if (alg_is_general_eqn_type(e) || e->tag == TAG_LIST || e->tag == TAG_MATRIX) return alg_delete_and_error(e, 43);
    if (e->tag == TAG_ERROR) return e;
    // This test looks through the whole tree and comes before sums and products are taken apart,
    // so in complex mode re(x! + 2i) stays one unevaluated node. In real mode such a tree counts
    // as real.
    if (alg_is_non_cexpandable(e)) {
        if (get_complex_result_ok()) return cp_unknown(unknownTag, e);
        if (k == 1) return e;
        alg_delete(e);
        return alg_zero();
    }
    if (cp_is_pair(e)) return cp_take(e, k);
    // cp_rec_product pops one factor and needs at least one more to remain.
    if (e->tag == TAG_TIMES && e->count >= 2) return cp_rec_product(e, k);
    if (e->tag == TAG_PLUS) {
        // Unlike the sum in cp_part, this one never gives up as a whole: a term that cannot be
        // split contributes its own re or im node.
        alg_expr_node* sum = alg_zero();
        while (e->count > 0) sum = alg_expression_plus_expression(sum, cp_rec(alg_list_pop(e), k));
        alg_delete(e);
        return sum;
    }
    // These four functions have real values whatever their operand, so they need no expansion.
    if (e->tag == TAG_ABS || e->tag == TAG_ARG || e->tag == TAG_RE || e->tag == TAG_IM) {
        if (k == 1) return e;
        alg_delete(e);
        return alg_zero();
    }
    // Conjugation keeps the real part and negates the imaginary one.
    if (e->tag == TAG_CONJG && e->count == 1) {
        alg_expr_node* part = cp_rec(alg_extract_first(e), k);
        return k == 1 ? part : alg_expression_times_expression(alg_minus_one(), part);
    }
    // Type 0 stands for a value known to be real, so such nodes skip this block and are treated as
    // real at the end.
    if (alg_expression_type(e, 0) != 0) {
        if (e->tag == TAG_INFINITY && e->count == 1) {
            alg_expr_node* d = alg_copy(e->first);
            // An infinity without a direction has no defined parts, except that in real mode its
            // imaginary part is 0.
            if (alg_is_numeric_zero(d)) {
                alg_delete(d);
                if (k == 2 && !get_complex_result_ok()) {
                    alg_delete(e);
                    return alg_zero();
                }
                return alg_delete_and_error(e, 251);
            }
            alg_delete(e);
            alg_expr_node* r = cp_rec(d, k);
            // A zero part must be returned before the multiplication, which would otherwise form
            // infinity times 0. With the direction i the real part is 0 and the imaginary part is
            // infinity.
            if (alg_is_numeric_zero(r)) return r;
            return alg_expression_times_expression(alg_infinity(), r);
        }
        if (alg_type_is_present(e, TAG_SYMBOL) || alg_has_unknowns(e)) {
            // Expansion is tried here only under the all-real setting. If it yields no pair, the
            // expanded tree goes on to the test below.
            if (alg_get_variablereal() && alg_is_explicitly_complex(e)) {
                e = alg_complex_expand(e);
                if (cp_is_pair(e)) return cp_take(e, k);
            }
            if (cp_symbols_real()) {
                if (k == 1) return e;
                alg_delete(e);
                return alg_zero();
            }
            return cp_unknown(unknownTag, e);
        }
        if (alg_is_explicitly_complex(e)) {
            e = alg_complex_expand(e);
            if (cp_is_pair(e)) return cp_take(e, k);
            // re q = (q + conj q)/2, im q = i (conj q - q)/2
            alg_expr_node* q = alg_remove_scomplex_raw(e);
            // q is needed again after its conjugate is formed, hence the copy. As a check, q = i
            // has the conjugate -i, and i(-i - i)/2 = 1 is its imaginary part.
            alg_expr_node* c = alg_conj2(alg_copy(q));
            if (k == 1) return alg_expression_divided_by_expression(alg_expression_plus_expression(q, c), alg_two());
            alg_expr_node* d = alg_expression_minus_expression(c, q);
            return alg_expression_divided_by_expression(alg_expression_times_expression(alg_i(), d), alg_two());
        }
    }
    if (k == 1) return e;
    alg_delete(e);
    return alg_zero();
}

// Adding a tag here affects whole trees: alg_is_non_cexpandable searches all operands, so one such
// node keeps cp_rec from splitting anything above it except the sides of an equation.
bool cp_non_cexpandable_tag(uint8_t t) {
    switch (t) {
    case TAG_FACTORIAL:
    case TAG_MAX:
    case TAG_MIN:
    case TAG_INT:
    case TAG_INTG:
    case TAG_FRAC:
    case TAG_DMS:
    case 219:  // laplace
    case 222:  // invLaplace
    case TAG_HEAVISIDE:
    case TAG_DELTA:
    case 228:  // fourier
    case 229:  // invFourier
    case TAG_GAMMA:
        return true;
    default:
        return false;
    }
}

} // namespace

// pi and e are not searched for, so 1 + pi*i still counts as a concrete value.
int alg_has_unknowns(const alg_expr_node* t) {
    return alg_type_is_present2(t, TAG_SYMBOL, TAG_STRING) || alg_type_is_present2(t, TAG_CONST, TAG_CONSTN);
}

int alg_is_complex2(const alg_expr_node* t) {
    return t && alg_type_is_present(t, TAG_COMPLEX) && !alg_has_unknowns(t);
}

alg_expr_node* alg_re(alg_expr_node* e) { return cp_part(e, 1); }
alg_expr_node* alg_im(alg_expr_node* e) { return cp_part(e, 2); }
alg_expr_node* alg_rpart(alg_expr_node* e) { return cp_rec(e, 1); }
alg_expr_node* alg_ipart(alg_expr_node* e) { return cp_rec(e, 2); }

namespace {

// Pairs left in the operands of a node that complex expansion does not
// treat go back to ordinary sums, so that no pair reaches the user.
alg_expr_node* cp_unpair_operands(alg_expr_node* e) {
    // The scan comes first so that a node without pairs returns untouched. Evaluation is repeated
    // only when an operand really changed.
    if (alg_is_leaf(e)) return e;
    bool any = false;
    for (int i = 1; i <= e->count && !any; ++i) any = alg_type_is_present(alg_operand(e, i), TAG_COMPLEX_POWER) ||
                                                     alg_operand(e, i)->tag == TAG_COMPLEX_POWER;
    if (!any) return e;
    alg_map1(&e, alg_remove_scomplex_deep);
    return alg_evaluate_node(e);
}

} // namespace

alg_expr_node* alg_remove_scomplex_deep(alg_expr_node* e) {
    if (!e || alg_is_leaf(e)) return e;
    // Operands are converted first, so the parts of an outer pair hold no pairs when it is turned
    // into a sum.
    alg_map1(&e, alg_remove_scomplex_deep);
    if (e->tag == TAG_COMPLEX_POWER) return alg_remove_scomplex(e);
    return e;
}

alg_expr_node* alg_complex_expand(alg_expr_node* e) {
    if (!e || alg_is_leaf(e)) return e;
    alg_check_stack();
    // The rules in alg_complex_expand_node expect finished operands. An error that comes up on the
    // way is returned before any rule sees the node.
    alg_map1(&e, alg_complex_expand);
    if (e->tag == TAG_ERROR) return e;
    return alg_complex_expand_node(e);
}

alg_expr_node* alg_complex_expand_node(alg_expr_node* e) {
    if (!e || e->tag < TAG_RATIONAL) return e;
    switch (e->tag) {
    case TAG_LIST:
    case TAG_EQUAL:
    case TAG_LESS:
    case TAG_GREATER:
    case TAG_LESS_EQUAL:
    case TAG_GREATER_EQUAL:
    case TAG_MATRIX:
        // The operands are expanded already; what is left are their pairs.
        return cp_unpair_operands(e);
    case TAG_IMAGINARY:
        // The node holds b of the value i*b, so it becomes the pair (0, b).
        if (e->count != 1) return e;
        return alg_build_scomplex(alg_zero(), alg_extract_first(e));
    case TAG_INFINITY: return alg_scomplex_infinity(e);
    case TAG_TIMES: return alg_scomplex_times(e);
    case TAG_FIXED_PRODUCT: return alg_scomplex_inert_times(e);
    case TAG_PLUS: return alg_scomplex_plus(e);
    case TAG_POWER: return alg_scomplex_power(e);
    default: break;
    }
    // The rules below read a single operand. The same function with another operand count, such as
    // a logarithm with its base, only has its operands freed of pairs.
    if (e->count != 1) return cp_unpair_operands(e);
    switch (e->tag) {
    case TAG_SIGNUM: return alg_scomplex_signum(e);
    case TAG_ABS: return alg_scomplex_abs(e);
    case TAG_ARG: return alg_scomplex_arg(e);
    case TAG_LN: return alg_scomplex_ln(e);
    case TAG_LOG: return alg_scomplex_log(e);
    case TAG_SIN: return alg_scomplex_sin(e);
    case TAG_COS: return alg_scomplex_cos(e);
    case TAG_TAN: return alg_scomplex_tan(e);
    case TAG_ARCSIN: return alg_scomplex_arcsin(e);
    case TAG_ARCCOS: return alg_scomplex_arccos(e);
    case TAG_ARCTAN: return alg_scomplex_arctan(e);
    case TAG_SINH: return alg_scomplex_sinh(e);
    case TAG_COSH: return alg_scomplex_cosh(e);
    case TAG_TANH: return alg_scomplex_tanh(e);
    case TAG_ARCSINH: return alg_scomplex_arcsinh(e);
    case TAG_ARCCOSH: return alg_scomplex_arccosh(e);
    case TAG_ARCTANH: return alg_scomplex_arctanh(e);
    case TAG_CONJG: {
        // The conjugate becomes the pair (re u, -im u); u is copied because each splitter consumes
        // its argument.
        alg_expr_node* u = alg_extract_first(e);
        alg_expr_node* re = alg_rpart(alg_copy(u));
        return alg_build_scomplex(re, alg_expression_times_expression(alg_minus_one(), alg_ipart(u)));
    }
    // The result may again be a re node, when alg_rpart cannot split the operand.
    case TAG_RE: return alg_rpart(alg_extract_first(e));
    case TAG_IM: return alg_ipart(alg_extract_first(e));
    default: return cp_unpair_operands(e);
    }
}

alg_expr_node* ex_cleaner_complex_expand(alg_expr_node* e) {
    e = alg_complex_expand(e);
    if (!e || e->tag != TAG_COMPLEX_POWER || e->count != 2) return e;
    alg_expr_node *re, *im;
    alg_split_first_second(e, &re, &im);
    // Expansion can reveal a hidden zero: an imaginary part (x+1)^2 - x^2 - 2x - 1 becomes 0, and
    // only the real part is returned. The real part itself is not expanded.
    im = alg_expand(im);
    if (alg_is_numeric_zero(im)) {
        alg_delete(im);
        return re;
    }
    return alg_expression_plus_expression(re, alg_expression_times_expression(alg_i(), im));
}

// One such node at any depth is enough, and null counts as one.
int alg_is_non_cexpandable(const alg_expr_node* e) {
    if (!e) return 1;
    if (alg_is_unevaluated_function(e) || cp_non_cexpandable_tag(e->tag)) return 1;
    if (alg_is_leaf(e) || e->tag == TAG_PI || e->tag == TAG_E) return 0;
    for (int i = 1; i <= e->count; ++i)
        if (alg_is_non_cexpandable(alg_operand(e, i))) return 1;
    return 0;
}

namespace {

// This looks at the assumption stored with the single symbol, while cp_symbols_real looks at the
// setting for all variables.
bool cp_symbol_counts_real(const alg_expr_node* s) {
    return !get_complex_result_ok() || (alg_symbol_assumptions(s) & ALG_ASSUME_REAL);
}

bool cp_trivial_leaf(const alg_expr_node* e) {
    switch (e->tag) {
    case TAG_INTEGER:
    case TAG_REAL:
    case TAG_RATIONAL:
    case TAG_COMPLEX:
    case TAG_PI:
    case TAG_E:
    case TAG_INFINITY: return true;
    case TAG_SYMBOL: return cp_symbol_counts_real(e);
    default: return false;
    }
}

// Callers pass their own predicate to recurse. An empty operand list would give true, which is why
// they test the count first.
bool cp_all_operands(const alg_expr_node* e, int (*f)(const alg_expr_node*)) {
    for (int i = 1; i <= e->count; ++i)
        if (!f(alg_operand(e, i))) return false;
    return true;
}

} // namespace

// With x real, x + 2 + pi is trivial but 2*x is not, since only sums are followed here.
int alg_trivial_to_cexpand(const alg_expr_node* e) {
    if (!e) return 0;
    if (cp_trivial_leaf(e)) return 1;
    return e->tag == TAG_PLUS && e->count > 0 && cp_all_operands(e, alg_trivial_to_cexpand);
}

int alg_very_simple_to_cexpand(const alg_expr_node* e) {
    if (!e) return 0;
    if (alg_trivial_to_cexpand(e)) return 1;
    if (e->tag == TAG_PLUS || e->tag == TAG_TIMES) return e->count > 0 && cp_all_operands(e, alg_very_simple_to_cexpand);
    // A power is decided here and never reaches the type test below: 2^(1/2) passes, but x^2 fails
    // even for a real x.
    if (e->tag == TAG_POWER && e->count == 2) return alg_is_number(e->first) && alg_is_number(e->rest->operand);
    return alg_expression_type(e, 0) == 0;
}

int alg_simple_to_cexpand_util(const alg_expr_node* e) {
    if (!e) return 0;
    if (alg_trivial_to_cexpand(e)) return 1;
    if (e->tag == TAG_PLUS || e->tag == TAG_TIMES || e->tag == TAG_POWER)
        return e->count > 0 && cp_all_operands(e, alg_simple_to_cexpand_util);
    // The operand must itself be trivial, so for a real x sin(x) passes and sin(2x) does not;
    // alg_simple_to_cexpand is the one that accepts sin(2x).
    return e->count == 1 && !alg_is_leaf(e) && alg_trivial_to_cexpand(e->first);
}

int alg_simple_to_cexpand(const alg_expr_node* e) {
    if (!e) return 0;
    // The ranges depend on the order of the tag numbers. One-operand functions outside them fall
    // through to the stricter test, which wants a trivial operand.
    if ((e->tag >= TAG_LN && e->tag <= TAG_TAN) || (e->tag >= TAG_ARCTAN && e->tag <= TAG_ARCSINH) || e->tag == TAG_ARCTANH)
        return e->count > 0 && cp_all_operands(e, alg_simple_to_cexpand_util);
    if (e->tag == TAG_PLUS) return e->count > 0 && cp_all_operands(e, alg_simple_to_cexpand);
    return alg_simple_to_cexpand_util(e);
}
