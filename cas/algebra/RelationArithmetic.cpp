/*
 * Does arithmetic on equations, inequalities and not-equals by working on both sides at once: a
 * sum, product or power is rebuilt as one relation, or refused with an error node when the outcome
 * cannot be established. Sums and products first pass through alg_split_inequality_term, which
 * folds the relations together with a combining function and hands back the other operands, to be
 * applied to both sides afterwards. Powers pass through ra_to_expression, which asks a test
 * function whether the exponent may be applied and which tag results. The arithmetic rules consume
 * the trees they are given, while the two power tests only read theirs.
 */
#include "cas/algebra/RelationArithmetic.h"

#include <utility>

#include "cas/algebra/ElementWise.h"
#include "cas/algebra/ExpressionCompare.h"
#include "cas/algebra/PowerRules.h"
#include "cas/algebra/ProductRules.h"
#include "cas/algebra/Relations.h"
#include "cas/algebra/SignTests.h"
#include "cas/algebra/SumRules.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/ListOps.h"

namespace {

// Returns a reference, so callers can replace a side in place or null it before deleting the
// relation. Both accessors need a node with two operands.
alg_expr_node*& ra_left(alg_expr_node* r) { return r->first; }
alg_expr_node*& ra_right(alg_expr_node* r) { return r->rest->operand; }

bool ra_is_relation(const alg_expr_node* n) { return n && alg_is_eqn_type(n) && n->count == 2; }

int ra_direction(const alg_expr_node* r) { return alg_inequality_direction(r); }

// Sign codes used throughout: 0 zero, 1 positive, 2 negative, 3 undecided. The predicates below
// are true only for a decided sign, so a false ra_nonneg does not mean that x is negative.
int ra_sign(const alg_expr_node* x) { return alg_expression_compare_to_zero(x); }
bool ra_positive(const alg_expr_node* x) { return ra_sign(x) == 1; }
bool ra_negative(const alg_expr_node* x) { return ra_sign(x) == 2; }
bool ra_zero(const alg_expr_node* x) { return ra_sign(x) == 0; }
bool ra_nonneg(const alg_expr_node* x) {
    const int s = ra_sign(x);
    return s == 0 || s == 1;
}
bool ra_nonpos(const alg_expr_node* x) {
    const int s = ra_sign(x);
    return s == 0 || s == 2;
}

// Consumes a and b. Every tag but TAG_PLUS ends in the product rule, so only sums and products may
// be built here.
alg_expr_node* ra_binary(uint8_t tag, alg_expr_node* a, alg_expr_node* b) {
    alg_expr_node* n = alg_create_binary_nonnumber(tag, a, b);
    return tag == TAG_PLUS ? alg_plus_top(n) : alg_times_top(n);
}

// The relation's sides combined with x: side op x on both sides.
alg_expr_node* ra_both_sides(alg_expr_node* r, const alg_expr_node* x, uint8_t op) {
    // x is copied for each side and stays with the caller, who must still delete it.
    ra_left(r) = ra_binary(op, ra_left(r), alg_copy(x));
    ra_right(r) = ra_binary(op, ra_right(r), alg_copy(x));
    return r;
}

// Left sides and right sides of two relations combined with op; both
// relations consumed.
void ra_combine_sides(uint8_t op, alg_expr_node* r1, alg_expr_node* r2, alg_expr_node** l, alg_expr_node** r) {
    *l = ra_binary(op, ra_left(r1), ra_left(r2));
    *r = ra_binary(op, ra_right(r1), ra_right(r2));
    // The sides now belong to the combined results. They are detached first, or deleting the two
    // relations would free them a second time.
    ra_left(r1) = ra_right(r1) = nullptr;
    ra_left(r2) = ra_right(r2) = nullptr;
    alg_delete(r1);
    alg_delete(r2);
}

// A relation node of tag over two new sides.
alg_expr_node* ra_relation(int tag, alg_expr_node* l, alg_expr_node* r) {
    return alg_create_binary_nonnumber(static_cast<uint8_t>(tag), l, r);
}

bool ra_side_complex(const alg_expr_node* r) {
    return alg_is_explicitly_complex(r->first) || alg_is_explicitly_complex(r->rest->operand);
}

// The rest of a split as one value: null for none.
alg_expr_node* ra_rest_value(alg_expr_node* rest) {
    // An empty rest must give null and not the 0 or 1 of an empty sum or product, so that callers
    // can skip the step on both sides altogether.
    if (rest->count == 0) {
        alg_delete(rest);
        return nullptr;
    }
    return rest->tag == TAG_PLUS ? alg_safe_plus_top(rest) : alg_safe_times_top(rest);
}

// Errors of the sides passed on; a result that is no relation any more is
// refused; otherwise the relation rule once more.
alg_expr_node* ra_finish(alg_expr_node* r) {
    if (r->tag != TAG_ERROR && alg_propagate_error_expression(&r)) return r;
    if (r->tag == TAG_ERROR) return r;
    if (!ra_is_relation(r)) return alg_make_error_expression(r, 16);
    r->flags = static_cast<uint8_t>(r->flags & ~ALG_NUMERIC);
    return alg_evaluate_node(r);
}

// Equations are not looked for by name here: the count covers TAG_NOT_EQUAL and the tags
// tag_is_inequality accepts. The not-equal rules use it to refuse more than one such operand.
int ra_count_relations(const alg_expr_node* n) {
    int k = 0;
    for (int i = 1; i <= n->count; ++i) {
        const alg_expr_node* op = alg_operand(n, i);
        if (op->tag == TAG_NOT_EQUAL || tag_is_inequality(op->tag)) ++k;
    }
    return k;
}

// Sign class of an inequality's sides: 1 both non-negative, -1 both
// non-positive, 0 unknown.
int ra_sign_class(alg_expr_node* r) {
    // Testing one side is enough, because the relation itself bounds the other. In 2 < x the
    // smaller side 2 is non-negative, so x is too and the class is 1; in x < -1 the larger side is
    // non-positive, which gives -1.
    alg_expr_node* small = ra_direction(r) < 0 ? ra_left(r) : ra_right(r);
    alg_expr_node* big = ra_direction(r) < 0 ? ra_right(r) : ra_left(r);
    if (ra_nonneg(small)) return 1;
    if (ra_nonpos(big)) return -1;
    return 0;
}

bool ra_strict(int tag) { return tag == TAG_LESS || tag == TAG_GREATER; }

int ra_tag_of(int direction, bool strict) {
    if (direction > 0) return strict ? TAG_GREATER : TAG_GREATER_EQUAL;
    return strict ? TAG_LESS : TAG_LESS_EQUAL;
}

// The class of a side under a power whose exponent is plus or minus
// infinity; 0 when unknown.
int ra_infinity_class(const alg_expr_node* s, bool plus) {
    const int toOne = alg_expression_compare_to_one(s);
    if (plus) {
        if (toOne == 1) return 3;
        if (toOne == 0) return 2;
        return ra_nonneg(s) ? 1 : 0;
    }
    if (toOne == 1) return 1;
    if (toOne == 0) return 2;
    return ra_positive(s) ? 3 : 0;
}

// Compares the classes of the sides and not the sides themselves: 1, 2 and 3 stand for powers
// tending to 0, staying 1 and growing to infinity. With plus infinity, 1/2 < 3 has classes 1 and 3
// and stays LESS, while 2 < 3 has 3 and 3 and becomes EQUAL. With minus infinity, 1/2 < 3 has 3
// and 1 and becomes GREATER. When a class is unknown, tag is left untouched.
int ra_infinity_tag(const alg_expr_node* r, bool plus, int* tag) {
    const int ca = ra_infinity_class(r->first, plus);
    const int cb = ra_infinity_class(r->rest->operand, plus);
    if (!ca || !cb) return 0;
    *tag = ca > cb ? TAG_GREATER : (ca < cb ? TAG_LESS : TAG_EQUAL);
    return 1;
}

// The parity sits in the lowest bit of the first digit, so the sign plays no part: -3 counts as
// odd. Null and non-integers give false.
bool ra_is_odd_integer(const alg_expr_node* n) { return n && n->tag == TAG_INTEGER && (alg_integer_of(n)->digit[0] & 1); }

// The relation raised to the exponent side by side, when the test allows.
alg_expr_node* ra_to_expression(alg_expr_node* power, int (*test)(const alg_expr_node*, int*)) {
    alg_expr_node* r = power->first;
    alg_expr_node* n = power->rest->operand;
    // An equation as exponent pairs up side by side: (a < b)^(m = n) becomes a^m < b^n. Since m
    // and n are equal, it is enough that the test accepts one of them, so the second is tried only
    // when the first fails.
    if (n->tag == TAG_EQUAL && n->count == 2) {
        // The tests may succeed without writing a tag, meaning that it is unchanged, so it has to
        // start as the relation's own.
        int tag = r->tag;
        alg_expr_node* probe = alg_create_binary(TAG_POWER, alg_copy(r), alg_copy(n->first));
        int ok = test(probe, &tag);
        alg_delete(probe);
        if (!ok) {
            tag = r->tag;
            probe = alg_create_binary(TAG_POWER, alg_copy(r), alg_copy(n->rest->operand));
            ok = test(probe, &tag);
            alg_delete(probe);
        }
        if (!ok) return alg_make_error_expression(power, 16);
        alg_expr_node* left = alg_power_top(alg_create_binary(TAG_POWER, alg_copy(r->first), alg_copy(n->first)));
        if (left->tag == TAG_ERROR) {
            alg_delete(power);
            return left;
        }
        alg_expr_node* right =
            alg_power_top(alg_create_binary(TAG_POWER, alg_copy(r->rest->operand), alg_copy(n->rest->operand)));
        // Both new sides were built from copies, so the whole power, relation and exponent
        // included, can be released here.
        alg_delete(power);
        return alg_evaluate_node(ra_relation(tag, left, right));
    }
    if (alg_is_general_eqn_type(n) || n->tag == TAG_LIST || n->tag == TAG_MATRIX)
        return alg_make_error_expression(power, 43);
    int tag = r->tag;
    if (!test(power, &tag)) return alg_make_error_expression(power, 16);
    r->tag = static_cast<uint8_t>(tag);
    alg_expr_node* result = alg_binary_apply_to_list(power, tag);
    return ra_is_relation(result) ? alg_evaluate_node(result) : result;
}

} // namespace

// For adding relations: an equation leaves the other tag as it is, and one strict operand makes
// the sum strict, so <= with < gives <. One of the two tags is returned unchanged, so inequalities
// must already point the same way.
int alg_combine_inequality_tags(int t1, int t2) {
    if (t1 == TAG_EQUAL) return t2;
    if (t2 == TAG_EQUAL) return t1;
    return ra_strict(t1) ? t1 : t2;
}

// Consumes node. On success the caller owns both outputs, and rest may be an empty node but is not
// null. On failure 0 is returned, everything is freed and neither output is written.
int alg_split_inequality_term(alg_expr_node* node, alg_expr_node** relation, alg_expr_node** rest,
                              alg_relation_combine_fn combine) {
    alg_expr_node* r = nullptr;
    alg_expr_node* others = alg_create_tagged(node->tag, 0);
    bool failed = false;
    while (node->count > 0 && !failed) {
        alg_expr_node* op = alg_list_pop(node);
        if (ra_is_relation(op)) {
            r = r ? combine(r, op) : op;
            // The combining function may answer with an error node or something else that is no
            // relation. That ends the loop, and the result is dropped with the rest, so callers
            // create their own error.
            failed = !ra_is_relation(r);
        } else if (op->tag == TAG_INFINITY) {
            // An infinite operand would drive both sides to infinity and wipe out the comparison,
            // so the split fails.
            alg_delete(op);
            failed = true;
        } else {
            alg_append(others, op);
        }
    }
    alg_delete(node);
    if (failed || !r) {
        alg_delete(r);
        alg_delete(others);
        return 0;
    }
    alg_compute_numeric_flag(others);
    r->flags = static_cast<uint8_t>(r->flags & ~ALG_NUMERIC);
    *relation = r;
    *rest = others;
    return 1;
}

alg_expr_node* alg_inequality_plus_inequality(alg_expr_node* r1, alg_expr_node* r2) {
    const int d1 = ra_direction(r1);
    const int d2 = ra_direction(r2);
    if (d1 == 0 && d2 == 0) return alg_plus_top(alg_create_binary_nonnumber(TAG_PLUS, r1, r2));
    // Only relations pointing the same way can be added side by side: (a < b) + (c > d) is taken
    // as (a < b) + (d < c) and gives a + d < b + c.
    if (d1 != 0 && d2 != 0 && d1 != d2) r2 = alg_exchange(r2);
    alg_expr_node* equation = d1 == 0 ? r1 : (d2 == 0 ? r2 : nullptr);
    // Complex numbers have no order, so an equation with an explicitly complex side cannot be
    // added to an inequality.
    if (equation && ra_side_complex(equation)) {
        alg_delete(equation == r1 ? r2 : r1);
        return alg_make_error_expression(equation, 16);
    }
    const int tag = alg_combine_inequality_tags(r1->tag, r2->tag);
    alg_expr_node *l, *r;
    ra_combine_sides(TAG_PLUS, r1, r2, &l, &r);
    return ra_relation(tag, l, r);
}

alg_expr_node* alg_inequality_plus(alg_expr_node* sum) {
    alg_expr_node *r, *rest;
    if (!alg_split_inequality_term(sum, &r, &rest, alg_inequality_plus_inequality)) return alg_create_error_node(16);
    // The remaining terms move both sides alike and leave the direction alone: (x < 3) + 2 gives x
    // + 2 < 5.
    if (alg_expr_node* x = ra_rest_value(rest)) {
        if (alg_is_explicitly_complex(x)) {
            alg_delete(r);
            return alg_make_error_expression(x, 16);
        }
        r = ra_both_sides(r, x, TAG_PLUS);
        alg_delete(x);
    }
    return ra_finish(r);
}

alg_expr_node* alg_nequal_plus(alg_expr_node* sum) {
    if (ra_count_relations(sum) > 1) return alg_delete_and_error(sum, 43);
    for (int i = 1; i <= sum->count; ++i) {
        alg_expr_node* op = alg_operand(sum, i);
        if (op->tag == TAG_NOT_EQUAL) op->tag = TAG_GREATER;
    }
    alg_expr_node *r, *rest;
    if (!alg_split_inequality_term(sum, &r, &rest, alg_inequality_plus_inequality)) return alg_create_error_node(16);
    if (alg_expr_node* x = ra_rest_value(rest)) {
        r = ra_both_sides(r, x, TAG_PLUS);
        alg_delete(x);
    }
    if (alg_propagate_error_expression(&r)) return r;
    if (!ra_is_relation(r)) return alg_make_error_expression(r, 16);
    r->tag = TAG_NOT_EQUAL;
    return alg_apply_nequal(r);
}

alg_expr_node* alg_split_symbolic_numeric_terms(alg_expr_node* product, alg_expr_node** numeric) {
    alg_expr_node* symbolic = alg_create_tagged(product->tag, 0);
    alg_expr_node* num = alg_create_tagged(product->tag, 0);
    while (product->count > 0) {
        alg_expr_node* f = alg_list_pop(product);
        alg_append(alg_is_numeric_flag(f) ? num : symbolic, f);
    }
    alg_delete(product);
    if (num->count > 0) {
        // The sign is needed for the whole numeric product, and evaluating consumes its argument,
        // so a copy is used. If the sign is undecided, all numeric factors join the symbolic ones
        // and numeric comes back as an empty node; the caller therefore only sees numeric factors
        // whose product has a known sign.
        alg_expr_node* value = alg_safe_times_top(alg_copy(num));
        const bool undecided = ra_sign(value) == 3;
        alg_delete(value);
        if (undecided)
            while (num->count > 0) alg_append(symbolic, alg_list_pop(num));
    }
    *numeric = num;
    return symbolic;
}

alg_expr_node* alg_inequality_times_inequality(alg_expr_node* r1, alg_expr_node* r2) {
    const int d1 = ra_direction(r1);
    const int d2 = ra_direction(r2);
    if (d1 == 0 && d2 == 0) {
        if (r1->tag == TAG_EQUAL && r2->tag == TAG_EQUAL)
            return alg_times_top(alg_create_binary_nonnumber(TAG_TIMES, r1, r2));
        // From here on r1 is the not-equal and r2 the equation. r1 is multiplied as if it were an
        // equation, and the tag is corrected afterwards.
        if (r2->tag == TAG_NOT_EQUAL) std::swap(r1, r2);
        r1->tag = TAG_EQUAL;
        // A zero side makes the equation's value 0, so both products vanish and the result rightly
        // stays an equation.
        if (alg_is_numeric_zero(ra_left(r2)) || alg_is_numeric_zero(ra_right(r2)))
            return alg_times_top(alg_create_binary_nonnumber(TAG_TIMES, r1, r2));
        const int s1 = ra_sign(ra_left(r2));
        const int s2 = ra_sign(ra_right(r2));
        // One side with a known non-zero sign settles it for the equation's common value, and a
        // non-zero factor keeps unequal sides unequal: (a != b) * (c = 2) gives a*c != 2*b.
        // Without such a sign the factor might be 0, so the product is refused.
        if (s1 == 1 || s1 == 2 || s2 == 1 || s2 == 2) {
            r1->flags |= ALG_KEEP_FORM;
            r2->flags |= ALG_KEEP_FORM;
            alg_expr_node* p = alg_times_top(alg_create_binary_nonnumber(TAG_TIMES, r1, r2));
            if (p->tag == TAG_EQUAL) p->tag = TAG_NOT_EQUAL;
            return p;
        }
        alg_delete(r1);
        return alg_make_error_expression(r2, 16);
    }
    int tag;
    if (d1 == 0 || d2 == 0) {
        if (d1 == 0) std::swap(r1, r2);
        if (ra_side_complex(r2)) {
            alg_delete(r1);
            return alg_make_error_expression(r2, 16);
        }
        // The equation's sides share one value, so the sign of either decides: zero turns the
        // result into an equation, positive keeps the tag, negative flips it. Thus (a < b) * (c =
        // -2) gives a*c > -2*b.
        const alg_expr_node* a = ra_left(r2);
        const alg_expr_node* b = ra_right(r2);
        if (alg_is_numeric_zero(a) || alg_is_numeric_zero(b)) tag = TAG_EQUAL;
        else if (ra_positive(a) || ra_positive(b)) tag = r1->tag;
        else if (ra_negative(a) || ra_negative(b)) tag = alg_flip_inequality_tag(r1->tag);
        else {
            alg_delete(r1);
            return alg_make_error_expression(r2, 16);
        }
    } else {
        const int k1 = ra_sign_class(r1);
        const int k2 = ra_sign_class(r2);
        if (!k1 || !k2) {
            alg_delete(r1);
            return alg_make_error_expression(r2, 16);
        }
        // A direction equal to the sign class means that the left side has the larger absolute
        // value. Both relations must agree on this before their sides are multiplied. For (2 < 3)
        // * (-5 < -4) they differ, so the second becomes -4 > -5; the products are -8 and -15, and
        // the classes 1 and -1 with d1 = -1 give GREATER.
        if ((d1 == k1) != (d2 == k2)) r2 = alg_exchange(r2);
        const bool greater = (k1 == k2) ? ((k1 == 1 && d1 == 1) || (k1 == -1 && d1 == -1))
                                        : ((k1 == -1 && d1 == 1) || (k1 == 1 && d1 == -1));
        tag = ra_tag_of(greater ? 1 : -1, ra_strict(r1->tag) || ra_strict(r2->tag));
    }
    alg_expr_node *l, *r;
    ra_combine_sides(TAG_TIMES, r1, r2, &l, &r);
    if (l->tag == TAG_ERROR) {
        alg_delete(r);
        return l;
    }
    if (r->tag == TAG_ERROR) {
        alg_delete(l);
        return r;
    }
    return ra_relation(tag, l, r);
}

namespace {

alg_expr_node* ra_times(alg_expr_node* product, bool notEqual) {
    if (notEqual && ra_count_relations(product) > 1) return alg_delete_and_error(product, 43);
    alg_expr_node *r, *rest;
    if (!alg_split_inequality_term(product, &r, &rest, alg_inequality_times_inequality))
        return alg_create_error_node(16);
    alg_expr_node* numeric = nullptr;
    alg_expr_node* symbolic = alg_split_symbolic_numeric_terms(rest, &numeric);
    if (numeric->count > 0) {
        alg_expr_node* n = alg_evaluate_node(alg_safe_times_top(numeric));
        // The evaluation consumed this node. Clearing the pointer keeps the shared delete below
        // from freeing it again; that delete is there for the empty node.
        numeric = nullptr;
        const int s = ra_sign(n);
        // A factor of 0 makes both sides 0, hence an equation, and a negative one reverses the
        // order: (x < 3) * -2 gives -2*x > -6.
        if (s == 0) r->tag = TAG_EQUAL;
        else if (s == 2) r->tag = static_cast<uint8_t>(alg_flip_inequality_tag(r->tag));
        r = ra_both_sides(r, n, TAG_TIMES);
        alg_delete(n);
    }
    alg_delete(numeric);
    if (symbolic->count > 0) {
        // A relation times a symbolic factor has no sound direction: the
        // product is no relation and is refused below. It is not evaluated,
        // which would bring it straight back here.
        alg_append(symbolic, r);
        r = alg_compute_numeric_flag(symbolic);
    } else {
        alg_delete(symbolic);
    }
    if (!notEqual) return ra_finish(r);
    if (alg_propagate_error_expression(&r)) return r;
    if (!ra_is_relation(r)) return alg_make_error_expression(r, 16);
    // Multiplying by zero has turned the not-equal into an equation, which must stay one. Any
    // other tag left by the steps above is set back to not-equal.
    if (r->tag == TAG_EQUAL) return alg_apply_equal(r);
    r->tag = TAG_NOT_EQUAL;
    return alg_apply_nequal(r);
}

} // namespace

alg_expr_node* alg_inequality_times(alg_expr_node* product) { return ra_times(product, false); }
alg_expr_node* alg_nequal_times(alg_expr_node* product) { return ra_times(product, true); }

// Returns 1 when both sides may be raised to the exponent. The tag is written only on some of
// these paths, so the caller presets it with the relation's own; on 0 it is left untouched.
int alg_can_distribute_inequality_power(const alg_expr_node* power, int* tag) {
    const alg_expr_node* r = power->first;
    const alg_expr_node* n = power->rest->operand;
    if (alg_is_general_eqn_type(n)) return 0;
    const alg_expr_node* a = r->first;
    const alg_expr_node* b = r->rest->operand;
    const int d = alg_inequality_direction(r);
    if (alg_is_numeric_zero(n)) {
        // x^0 is 1 on both sides only if neither side is 0. For a < b, a positive a or a negative
        // b rules that out for both at once.
        const bool apart = d < 0 ? (ra_positive(a) || ra_negative(b)) : (ra_negative(a) || ra_positive(b));
        if (!apart) return 0;
        *tag = TAG_EQUAL;
        return 1;
    }
    if (n->tag == TAG_INFINITY) {
        if (alg_is_infinity(n)) return ra_infinity_tag(r, true, tag);
        if (alg_is_minus_infinity(n)) return ra_infinity_tag(r, false, tag);
        return 0;
    }
    if (alg_is_explicitly_complex(n)) return 0;
    const alg_expr_node* small = d < 0 ? a : b;
    const alg_expr_node* big = d < 0 ? b : a;
    const int ns = ra_sign(n);
    const int flipped = alg_flip_inequality_tag(r->tag);
    if (n->tag == TAG_RATIONAL) {
        const bool uOdd = ra_is_odd_integer(n->first);
        const bool vEven = !ra_is_odd_integer(n->rest->operand);
        // On non-negative sides a positive power keeps the order and a negative one reverses it: 4
        // < 9 to the 1/2 gives 2 < 3, to the -1/2 gives 1/2 > 1/3. A smaller side of 0 has no
        // negative power.
        if (ra_nonneg(small)) {
            if (ns == 2 && ra_zero(small)) return 0;
            *tag = ns == 2 ? flipped : r->tag;
            return 1;
        }
        // A side may be negative from here on. Its power is real only for an odd denominator and
        // with real roots in use, so otherwise no order can be promised.
        if (get_complex_result_ok() || vEven) return 0;
        if (ns == 1 && uOdd) return 1;
        if (!ra_negative(big)) {
            if (ra_zero(big) && ns == 1) {
                *tag = uOdd ? r->tag : flipped;
                return 1;
            }
            return 0;
        }
        // Both sides are negative. The power 2/3 takes -27 < -8 to 9 > 4, -1/3 takes it to -1/3 >
        // -1/2, and -2/3 keeps it as 1/9 < 1/4.
        if (ns == 1) *tag = flipped;
        else if (ns == 2) *tag = uOdd ? flipped : r->tag;
        return 1;
    }
    if (n->tag == TAG_INTEGER) {
        if (ns == 1) {
            // Odd positive powers rise over the whole real line, even ones only from 0 upwards.
            // With both sides at most 0 an even power flips, as -3 < -2 gives 9 > 4; sides of
            // opposite sign are refused, since -3 < 2 and -1 < 2 would end up in different orders.
            if (ra_is_odd_integer(n) || ra_nonneg(small)) return 1;
            if (ra_nonpos(big)) {
                *tag = flipped;
                return 1;
            }
            return 0;
        }
        // Negative powers need both sides strictly on one side of 0. 2 < 3 to the -1 gives 1/2 >
        // 1/3, and -3 < -2 to the -2 gives 1/9 < 1/4, while -2 < 3 is refused.
        if (ra_positive(small)) {
            *tag = flipped;
            return 1;
        }
        if (!ra_negative(big)) return 0;
        *tag = ra_is_odd_integer(n) ? flipped : r->tag;
        return 1;
    }
    if (ns == 1 && ra_nonneg(small)) return 1;
    if (ns == 2 && ra_positive(small)) {
        *tag = flipped;
        return 1;
    }
    return 0;
}

int alg_can_distribute_nequal_power(const alg_expr_node* power, int* tag) {
    const alg_expr_node* r = power->first;
    const alg_expr_node* n = power->rest->operand;
    if (alg_is_general_eqn_type(n)) return 0;
    const bool zeroSide = alg_is_numeric_zero(r->first) || alg_is_numeric_zero(r->rest->operand);
    if (alg_is_numeric_zero(n)) {
        *tag = TAG_EQUAL;
        return 1;
    }
    if (alg_is_infinity(n) || alg_is_minus_infinity(n)) {
        int t = 0;
        if (!ra_infinity_tag(r, alg_is_infinity(n), &t)) return 0;
        // Sides of different classes stay unequal, so the computed order is dropped and the preset
        // not-equal tag stands.
        if (t == TAG_EQUAL) *tag = TAG_EQUAL;
        return 1;
    }
    if (alg_is_numeric_one(n) || alg_is_numeric_minus_one(n)) return 1;
    const int ns = ra_sign(n);
    const bool complexMode = get_complex_result_ok();
    if (n->tag == TAG_INTEGER) {
        // Odd powers are one-to-one on the reals but not on the complex numbers, where 1 has three
        // cube roots.
        if (!complexMode && ra_is_odd_integer(n)) return 1;
        if (ns == 2) return 0;
        // Even powers can make unequal sides equal, as 2 and -2 both square to 4. Against 0 this
        // cannot happen: x != 0 gives x^2 != 0.
        return zeroSide ? 1 : 0;
    }
    // With an exponent of absolute value below 1, the principal power is one-to-one on the complex
    // numbers, as with the square root.
    if (complexMode && alg_expression_unsigned_compare_to_one(n) == 2) return 1;
    if (!complexMode && n->tag == TAG_RATIONAL && ra_is_odd_integer(n->first)) return 1;
    if (ns != 1) return 0;
    return zeroSide ? 1 : 0;
}

alg_expr_node* alg_inequality_to_expression(alg_expr_node* power) {
    return ra_to_expression(power, alg_can_distribute_inequality_power);
}

alg_expr_node* alg_nequal_to_expression(alg_expr_node* power) {
    return ra_to_expression(power, alg_can_distribute_nequal_power);
}

alg_expr_node* alg_expression_to_inequality(alg_expr_node* x) { return alg_make_error_expression(x, 43); }

// Checks the operand of this link and of each one after it, so a caller can start in the middle of
// a chain. A null chain counts as free and gives 1.
int alg_rest_is_type_free(const alg_link_node* chain, int tag) {
    for (; chain; chain = chain->next)
        if (alg_type_is_present(chain->operand, static_cast<uint8_t>(tag))) return 0;
    return 1;
}
