/*
 * Decides how two relations combine under "and" or "or" by table lookup. A pair is first put in a
 * fixed order with matching left sides; the relation tags and the comparison of the right sides
 * then select one character that says which operand survives, perhaps with a new tag. The
 * inclusion checks run that combination on copies and read their code off the result by comparing
 * it with the inputs. Functions that combine or rewrite relations consume their arguments, while
 * the predicates and inclusion checks borrow them.
 */
#include "cas/solve/RelationInclusion.h"

#include <initializer_list>
#include <utility>

#include "cas/algebra/Builders.h"
#include "cas/algebra/ComplexParts.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/ExpressionCompare.h"
#include "cas/algebra/Relations.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/Tags.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/solve/SystemUnknowns.h"

namespace {

bool ri_is_relation(const alg_expr_node* e) {
    // The range test relies on the tags from TAG_EQUAL to TAG_GREATER_EQUAL being contiguous, so a
    // tag inserted among them would count as a relation too.
    return e && e->count == 2 && ((e->tag >= TAG_EQUAL && e->tag <= TAG_GREATER_EQUAL) || e->tag == TAG_NOT_EQUAL);
}
bool ri_is_inequality(const alg_expr_node* e) { return e && e->tag >= TAG_LESS && e->tag <= TAG_GREATER_EQUAL; }

alg_expr_node* ri_lhs(const alg_expr_node* r) { return r->first; }
alg_expr_node* ri_rhs(const alg_expr_node* r) { return alg_operand(r, 2); }

// Consumes d. Expansion comes first so that terms can cancel, as in (x + 1) - x - 1. A difference
// that does not reduce to a numeric zero counts as nonzero, so an identity that expansion cannot
// show leaves the relations treated as different.
bool ri_counts_as_zero(alg_expr_node* d) {
    d = alg_expand(d);
    const bool zero = alg_is_numeric_zero(d) != 0;
    alg_delete(d);
    return zero;
}

// The outcome of a table entry.
enum class ri_Out : char {
    // The values are the characters used in the tables. A and B keep that operand, F and T give
    // false and true, N keeps both under the connective, and the A_ and B_ forms keep the named
    // operand with the tag changed.
    A = 'a', B = 'b', F = 'f', T = 't', N = 'n',
    A_EQ = '=', A_NE = '!', A_LE = '[', A_GE = ']', B_LT = '<', B_GT = '>'
};

// Row index of a tag: = 0, < 1, > 2, <= 3, >= 4, != 5.
int ri_row(uint8_t tag) {
    switch (tag) {
    case TAG_EQUAL: return 0;
    case TAG_LESS: return 1;
    case TAG_GREATER: return 2;
    case TAG_LESS_EQUAL: return 3;
    case TAG_GREATER_EQUAL: return 4;
    default: return 5;
    }
}

// Entries for o = 0, 1 (c1 > c2), 2 (c1 < c2); o = 3 is always the node.
const char* ri_and_entry(uint8_t ta, uint8_t tb) {
    static const char* table[6][6] = {
        // b: =      <      >      <=     >=     !=
        {"aff", "ffa", "faf", "afa", "aaf", "faa"},  // a: =
        {"faf", "bba", "fnf", "aba", "fnf", "???"},  // a: <
        {"ffn", "ffn", "bab", "ffn", "aab", "???"},  // a: >
        {"faf", "bba", "fnf", "aba", "=nf", "???"},  // a: <=
        {"ffn", "ffn", "bab", "=fn", "aab", "???"},  // a: >=
        {"???", "bbn", "bnb", "<bn", ">nb", "ann"},  // a: !=
    };
    return table[ri_row(ta)][ri_row(tb)];
}

const char* ri_or_entry(uint8_t ta, uint8_t tb) {
    // Example: x < 1 or x > 1 has equal bounds and reads '!', giving x != 1; x < 3 or x > 1 has c1
    // > c2 and reads 't'.
    static const char* table[6][6] = {
        // b: =      <      >      <=     >=     !=
        {"ann", "[nb", "]bn", "[nb", "]bn", "tbb"},  // a: =
        {"???", "aab", "!tn", "bab", "ttn", "???"},  // a: <
        {"???", "!nt", "aba", "tnt", "bba", "???"},  // a: >
        {"???", "aab", "ttn", "bab", "ttn", "???"},  // a: <=
        {"???", "tnt", "aba", "tnt", "bba", "???"},  // a: >=
        {"???", "aat", "ata", "tat", "tta", "ann"},  // a: !=
    };
    return table[ri_row(ta)][ri_row(tb)];
}

alg_expr_node* ri_truth(alg_expr_node* on, bool value) { return alg_make_error_expression(on, value ? 296 : 297); }

alg_expr_node* ri_retag(alg_expr_node* r, uint8_t tag) {
    r->tag = tag;
    return r;
}

// Shared start: the order = before != before inequalities, the left sides
// made equal (b turned round when they are opposite), and the comparison
// of the right sides. False when the left sides differ.
bool ri_prepare(alg_expr_node** a, alg_expr_node** b, int* o) {
    for (int round = 0; round < 2; ++round) {
        // One swap is enough to reach the order, after which the test fails. Both connectives are
        // symmetric, so exchanging the operands does not change the meaning, but o must be
        // computed afterwards because it refers to the new a and b.
        const bool swap = (ri_is_inequality(*a) && ((*b)->tag == TAG_EQUAL || (*b)->tag == TAG_NOT_EQUAL)) ||
                          ((*a)->tag == TAG_NOT_EQUAL && (*b)->tag == TAG_EQUAL);
        if (!swap) break;
        alg_expr_node* t = *a;
        *a = *b;
        *b = t;
    }
    if (ri_counts_as_zero(alg_expression_minus_expression(alg_copy(ri_lhs(*a)), alg_copy(ri_lhs(*b))))) {
        *o = alg_expression_compare(ri_rhs(*a), ri_rhs(*b));
        return true;
    }
    // Opposite left sides: b is multiplied by -1, which also turns its inequality. With a as x >
    // 1, b as -x < 3 becomes x > -3, and the right sides 1 and -3 can then be compared.
    if (ri_counts_as_zero(alg_expression_plus_expression(alg_copy(ri_lhs(*a)), alg_copy(ri_lhs(*b))))) {
        alg_expr_node *l, *r;
        const uint8_t tag = static_cast<uint8_t>(alg_flip_inequality_tag((*b)->tag));
        alg_split_first_second(*b, &l, &r);
        alg_delete(l);
        *b = alg_create_binary_nonnumber(tag, alg_copy(ri_lhs(*a)), alg_distribute(alg_minus_one(), r));
        *o = alg_expression_compare(ri_rhs(*a), ri_rhs(*b));
        return true;
    }
    return false;
}

// Consumes both operands: the one that is not kept is deleted, and for true or false a is handed
// on to the error expression. 'n' and '?' both fall to the default, which builds the connective
// node.
alg_expr_node* ri_apply_entry(char e, alg_expr_node* a, alg_expr_node* b, uint8_t connective) {
    switch (static_cast<ri_Out>(e)) {
    case ri_Out::A: alg_delete(b); return a;
    case ri_Out::B: alg_delete(a); return b;
    case ri_Out::F: alg_delete(b); return ri_truth(a, false);
    case ri_Out::T: alg_delete(b); return ri_truth(a, true);
    case ri_Out::A_EQ: alg_delete(b); return ri_retag(a, TAG_EQUAL);
    case ri_Out::A_NE: alg_delete(b); return ri_retag(a, TAG_NOT_EQUAL);
    case ri_Out::A_LE: alg_delete(b); return ri_retag(a, TAG_LESS_EQUAL);
    case ri_Out::A_GE: alg_delete(b); return ri_retag(a, TAG_GREATER_EQUAL);
    case ri_Out::B_LT: alg_delete(a); return ri_retag(b, TAG_LESS);
    case ri_Out::B_GT: alg_delete(a); return ri_retag(b, TAG_GREATER);
    default: return alg_create_binary_nonnumber(connective, a, b);
    }
}

// True as well when the imaginary part is symbolic and does not come out as a numeric zero.
bool ri_not_real(const alg_expr_node* c) {
    alg_expr_node* im = alg_im(alg_copy(c));
    const bool zero = alg_is_numeric_zero(im) != 0;
    alg_delete(im);
    return !zero;
}

alg_expr_node* ri_check_eqn(alg_expr_node* a, alg_expr_node* b, bool conjunction) {
    const uint8_t connective = conjunction ? TAG_AND : TAG_OR;
    if (!ri_is_relation(a) || !ri_is_relation(b)) return alg_create_binary_nonnumber(connective, a, b);
    // 3 means undecided.
    int o = 3;
    if (!ri_prepare(&a, &b, &o)) return alg_create_binary_nonnumber(connective, a, b);
    // An inequality holds for real values only, so a non-real right side is settled here without
    // ordering the two constants. x = i contradicts x < 3; x != i follows from x < 3, so "and"
    // keeps the inequality and "or" keeps the !=.
    if (ri_is_inequality(b)) {
        if (conjunction && a->tag == TAG_EQUAL && ri_not_real(ri_rhs(a))) return ri_apply_entry('f', a, b, connective);
        if (a->tag == TAG_NOT_EQUAL && alg_is_explicitly_complex(ri_rhs(a)))
            return ri_apply_entry(conjunction ? 'b' : 'a', a, b, connective);
    }
    // Each table entry has three characters, so any other comparison result must leave before the
    // lookup.
    if (o < 0 || o > 2) return alg_create_binary_nonnumber(connective, a, b);
    const char* entry = conjunction ? ri_and_entry(a->tag, b->tag) : ri_or_entry(a->tag, b->tag);
    return ri_apply_entry(entry[o], a, b, connective);
}

bool ri_is_truth(const alg_expr_node* r, int code) {
    return r && ((r->tag == TAG_ERROR && r->count >= 1 && alg_error_code_of(r->first) == code) ||
                 (code == 296 && r->tag == TAG_TRUE) || (code == 297 && r->tag == TAG_FALSE));
}

// The result is matched against a and b by meaning, not by position, because ri_check_eqn may have
// swapped them or turned one round. For x < 1 and x < 3 the result is a, code 2; for "or" it is b,
// again code 2, since in both cases the first implies the second. That is why 2 and 4 change
// places with the connective.
alg_expr_node* ri_inclusion(const alg_expr_node* a, const alg_expr_node* b, int* code, bool conjunction) {
    const uint8_t connective = conjunction ? TAG_AND : TAG_OR;
    if (!ri_is_relation(a) || !ri_is_relation(b)) {
        *code = 0;
        return alg_create_binary_nonnumber(connective, alg_copy(a), alg_copy(b));
    }
    if (alg_are_same_eqn(a, b)) {
        *code = 3;
        return alg_copy(a);
    }
    alg_expr_node* r = ri_check_eqn(alg_copy(a), alg_copy(b), conjunction);
    // Must precede the TAG_ERROR test below, since true and false are themselves error nodes and
    // would otherwise be reported as undecided.
    if (ri_is_truth(r, conjunction ? 297 : 296))
        *code = 1;
    else if (r->tag == connective || r->tag == TAG_ERROR)
        *code = 0;
    else if (alg_are_same_eqn(r, a))
        *code = conjunction ? 2 : 4;
    else if (alg_are_same_eqn(r, b))
        *code = conjunction ? 4 : 2;
    else
        *code = 5;
    return r;
}

bool check_constn_subst_core(const alg_expr_node* p, const alg_expr_node* q, const alg_expr_node* k, int first_p,
                             int first_q, int second_p, int second_q) {
    // Puts x for k in p and y for k in q, and needs both pairs to agree. Where p and q are linear
    // in k, two matching points fix the whole family. With p as x != 2k + 2 and q as x != 2k, the
    // pairs (0, 1) and (1, 2) give 2 = 2 and 4 = 4.
    for (auto [x, y] : {std::pair<int, int>{first_p, first_q}, std::pair<int, int>{second_p, second_q}}) {
        alg_expr_node* a = alg_copy(p);
        alg_expr_node* b = alg_copy(q);
        alg_expr_node* vx = alg_from_short(static_cast<int16_t>(x));
        alg_expr_node* vy = alg_from_short(static_cast<int16_t>(y));
        alg_simple_subst_and_eval(&a, k, vx);
        alg_simple_subst_and_eval(&b, k, vy);
        const bool same = alg_are_same(a, b) != 0;
        alg_delete(a);
        alg_delete(b);
        alg_delete(vx);
        alg_delete(vy);
        if (!same) return false;
    }
    return true;
}

} // namespace

alg_expr_node* alg_check_and_eqn(alg_expr_node* a, alg_expr_node* b) { return ri_check_eqn(a, b, true); }
alg_expr_node* alg_check_or_eqn(alg_expr_node* a, alg_expr_node* b) { return ri_check_eqn(a, b, false); }

alg_expr_node* alg_eqn_and_false_inclution_check(const alg_expr_node* a, const alg_expr_node* b, int* code) {
    return ri_inclusion(a, b, code, true);
}

alg_expr_node* alg_eqn_or_true_inclution_check(const alg_expr_node* a, const alg_expr_node* b, int* code) {
    return ri_inclusion(a, b, code, false);
}

int alg_are_same_eqn(const alg_expr_node* a, const alg_expr_node* b) {
    if (!ri_is_relation(a) || !ri_is_relation(b)) return 0;
    auto difference = [](const alg_expr_node* r) {
        return alg_expression_minus_expression(alg_copy(ri_lhs(r)), alg_copy(ri_rhs(r)));
    };
    // Both sides are gathered into left minus right, so terms may sit on either side. A common
    // factor is not removed: 2x = 2 and x = 1 are not matched.
    auto minusZero = [&] { return ri_counts_as_zero(alg_expression_minus_expression(difference(a), difference(b))); };
    auto plusZero = [&] { return ri_counts_as_zero(alg_expression_plus_expression(difference(a), difference(b))); };
    const uint8_t ta = a->tag, tb = b->tag;
    // For = and != the sign of the difference does not matter, so either test will do. An
    // inequality allows the negated form only when its direction is reversed too: x > 1 and 1 < x
    // give x - 1 and 1 - x, whose sum is zero.
    if ((ta == TAG_EQUAL || ta == TAG_NOT_EQUAL) || (tb == TAG_EQUAL || tb == TAG_NOT_EQUAL)) {
        if (ta != tb) return 0;
        return (minusZero() || plusZero()) ? 1 : 0;
    }
    if (ta == tb) return minusZero() ? 1 : 0;
    if (alg_flip_inequality_tag(ta) == tb) return plusZero() ? 1 : 0;
    return 0;
}

int check_constn_iniquality_core(const alg_expr_node* p, const alg_expr_node* q) {
    if (!alg_type_is_present(p, TAG_CONSTN) || !alg_type_is_present(q, TAG_CONSTN)) return 0;
    alg_expr_node* k = alg_new_system_unknown(0);
    // Both orders are tried because the shift may lie on either side; the pairs test a shift of 1,
    // then of 2.
    const bool r = check_constn_subst_core(p, q, k, 0, 1, 1, 2) || check_constn_subst_core(q, p, k, 0, 1, 1, 2) ||
                   check_constn_subst_core(p, q, k, 0, 2, 1, 3) || check_constn_subst_core(q, p, k, 0, 2, 1, 3);
    alg_delete(k);
    return r ? 1 : 0;
}

namespace {

// Two not-equal relations that name the same set up to a shift of their
// constn parameter.
int check_constn_notequal(const alg_expr_node* a, const alg_expr_node* b) {
    if (a->tag == TAG_NOT_EQUAL && b->tag == TAG_NOT_EQUAL) return check_constn_iniquality_core(a, b);
    return 0;
}

} // namespace

int alg_check_same_type(const alg_expr_node* a, const alg_expr_node* b) {
    if (!a || !b) return 0;
    if (alg_are_same(a, b) || alg_are_same_eqn(a, b)) return 1;
    if ((a->tag == TAG_AND || a->tag == TAG_OR || a->tag == TAG_XOR) && a->count == 2) {
        if (b->tag != a->tag || b->count != 2) return 0;
        // Operands are paired crosswise, so x > 1 and y > 2 matches 2 < y and 1 < x. The recursion
        // carries this into nested connectives.
        return (alg_check_same_type(a->first, alg_operand(b, 2)) && alg_check_same_type(alg_operand(a, 2), b->first))
                   ? 1
                   : 0;
    }
    return check_constn_notequal(a, b);
}

alg_expr_node* alg_nosol_check(alg_expr_node* rel) {
    if (!rel) return rel;
    if ((rel->tag == TAG_EQUAL || rel->tag == TAG_NOT_EQUAL) && rel->count == 2) {
        // Identical sides make = true and != false, whatever the value of the unknown.
        if (alg_are_same(rel->first, alg_operand(rel, 2))) return ri_truth(rel, rel->tag == TAG_EQUAL);
        return rel;
    }
    if (!ri_is_inequality(rel) || rel->count != 2) return rel;
    const alg_expr_node* l = rel->first;
    const alg_expr_node* r = alg_operand(rel, 2);
    // A chain such as (1 < x) < 5 becomes x > 1 and x < 5, with the shared middle term on the left
    // of both parts. The parts are built from copies before rel is deleted, because l and r point
    // into it.
    if (ri_is_inequality(l)) {
        // (a op1 b) op2 c: b flip(op1) a and b op2 c.
        alg_expr_node* first = alg_create_binary(static_cast<uint8_t>(alg_flip_inequality_tag(l->tag)),
                                                 alg_copy(alg_operand(l, 2)), alg_copy(l->first));
        alg_expr_node* second = alg_create_binary(rel->tag, alg_copy(alg_operand(l, 2)), alg_copy(r));
        alg_delete(rel);
        return alg_create_binary(TAG_AND, first, second);
    }
    // The chain nested on the right: 1 < (x < 5) gives x < 5 and x > 1.
    if (ri_is_inequality(r)) {
        alg_expr_node* first = alg_create_binary(r->tag, alg_copy(r->first), alg_copy(alg_operand(r, 2)));
        alg_expr_node* second = alg_create_binary(static_cast<uint8_t>(alg_flip_inequality_tag(rel->tag)),
                                                  alg_copy(r->first), alg_copy(l));
        alg_delete(rel);
        return alg_create_binary(TAG_AND, first, second);
    }
    // 3 < x becomes x > 3. The flipped tag is read before the split takes rel apart. Equations
    // returned earlier, so 3 = x keeps its order.
    if (r->tag == TAG_SYMBOL) {
        alg_expr_node *a, *b;
        const uint8_t tag = static_cast<uint8_t>(alg_flip_inequality_tag(rel->tag));
        alg_split_first_second(rel, &a, &b);
        return alg_create_binary(tag, b, a);
    }
    return rel;
}
