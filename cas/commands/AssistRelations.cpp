/*
 * Carries a sum, product or power through the relations among its operands, so that one relation
 * between two unevaluated sides comes out. Sums and products are walked from left to right:
 * ar_Sides collects copies of the operands as the user wrote them, while signs and errors are
 * judged on separate copies run through the ordinary evaluator. The node passed in is consumed on
 * every path, either deleted once both sides are built or handed to the error node. Powers are
 * rebuilt side by side or passed on to assistant_binary_apply_to_list.
 */
#include "cas/commands/AssistRelations.h"

#include "cas/algebra/RelationArithmetic.h"
#include "cas/algebra/Relations.h"
#include "cas/algebra/SignTests.h"
#include "cas/commands/AssistEvaluate.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/Tags.h"
#include "cas/kernel/TreeQueries.h"

namespace {

// Compared directly with the results of alg_expression_compare_to_zero, so the values must agree
// with what that function returns.
constexpr int ar_kZero = 0, ar_kPositive = 1, ar_kNegative = 2, ar_kUndecided = 3;

// An undecided sign satisfies neither this test nor ar_nonpos, so an unknown never passes for a
// bound.
bool ar_nonneg(int s) { return s == ar_kZero || s == ar_kPositive; }
bool ar_nonpos(int s) { return s == ar_kZero || s == ar_kNegative; }

bool ar_is_inequality(const alg_expr_node* n) { return tag_is_inequality(n->tag) != 0; }
bool ar_is_strict(int tag) { return tag == TAG_LESS || tag == TAG_GREATER; }
// -1 when the left side is the smaller one, 1 when it is the larger, 0 for tags without a
// direction such as = and ≠. Reversing an inequality is therefore just a negation.
int ar_direction(int tag) {
    if (tag == TAG_LESS || tag == TAG_LESS_EQUAL) return -1;
    if (tag == TAG_GREATER || tag == TAG_GREATER_EQUAL) return 1;
    return 0;
}
// Inverse of ar_direction for 1 and -1. Any d other than 1 gives < or <=, so callers need a real
// direction by the time they ask.
int ar_tag_of(int d, bool strict) {
    if (d == 1) return strict ? TAG_GREATER : TAG_GREATER_EQUAL;
    return strict ? TAG_LESS : TAG_LESS_EQUAL;
}

// A copy of t evaluated by the ordinary evaluator (evaluate mode 0 for the
// call); the caller owns the result.
alg_expr_node* ar_ordinary_copy(const alg_expr_node* t) {
    const int mode = alg_get_evaluate_mode();
    alg_set_evaluate_mode(0);
    alg_expr_node* r = nullptr;
    try {
        r = alg_evaluate(alg_copy(t));
    } catch (...) {
        // The mode is global state: without this restore, an exception would leave the rest of the
        // session evaluating in mode 0.
        alg_set_evaluate_mode(mode);
        throw;
    }
    alg_set_evaluate_mode(mode);
    return r;
}

// A failed evaluation counts as undecided, so callers treat it like a sign that can't be
// determined.
int ar_sign_of(const alg_expr_node* t) {
    alg_expr_node* v = ar_ordinary_copy(t);
    const int s = v && v->tag != TAG_ERROR ? alg_expression_compare_to_zero(v) : ar_kUndecided;
    alg_delete(v);
    return s;
}

// The two sides built operand by operand.
struct ar_Sides {
    // Also decides the flattening in add: a side that already has this tag is extended instead of
    // nested.
    uint8_t tag;  // sum or product
    alg_expr_node* left = nullptr;
    alg_expr_node* right = nullptr;

    explicit ar_Sides(uint8_t t) : tag(t) {}
    ~ar_Sides() {
        alg_delete(left);
        alg_delete(right);
    }
    // Takes ownership of side and x and returns the new side. The first operand stands alone, the
    // second makes a binary node, later ones are appended: for a sum, 2, then 2+x, then 2+x+y.
    static alg_expr_node* add(uint8_t tag, alg_expr_node* side, alg_expr_node* x) {
        if (!side) return x;
        if (side->tag == tag) return alg_append(side, x);
        return alg_create_binary_nonnumber(tag, side, x);
    }
    // A plain operand acts on both sides alike; each side needs its own copy because each tree
    // frees its nodes.
    void both(const alg_expr_node* x) {
        left = add(tag, left, alg_copy(x));
        right = add(tag, right, alg_copy(x));
    }
    void pair(const alg_expr_node* l, const alg_expr_node* r) {
        left = add(tag, left, alg_copy(l));
        right = add(tag, right, alg_copy(r));
    }
    // Hands both sides over to the new relation. The pointers are cleared so that the destructor,
    // which frees half-built sides on an early return, doesn't free them again.
    alg_expr_node* relation(int relTag) {
        alg_expr_node* l = alg_compute_numeric_flag(left);
        alg_expr_node* r = alg_compute_numeric_flag(right);
        left = right = nullptr;
        return alg_create_binary_nonnumber(static_cast<uint8_t>(relTag), l, r);
    }
};

alg_expr_node* ar_refuse(alg_expr_node* node, int code) { return alg_make_error_expression(node, code); }

const alg_expr_node* ar_lhs(const alg_expr_node* r) { return r->first; }
const alg_expr_node* ar_rhs(const alg_expr_node* r) { return r->rest->operand; }

// 1 when the ordinary evaluation of a relation member is refused.
bool ar_member_refused(const alg_expr_node* r) {
    alg_expr_node* g = ar_ordinary_copy(r);
    const bool bad = !g || g->tag == TAG_ERROR;
    alg_delete(g);
    return bad;
}

} // namespace

// Adds = and ≠ operands: 2+(x≠3) becomes 2+x≠2+3. The result is tagged ≠ whatever the operands
// were, so the sum must contain one.
alg_expr_node* assistant_nequal_distribute(alg_expr_node* sum) {
    ar_Sides s(TAG_PLUS);
    bool seen = false;
    for (int i = 1; i <= sum->count; ++i) {
        const alg_expr_node* o = alg_operand(sum, i);
        if (ar_is_inequality(o)) return ar_refuse(sum, 43);
        if (o->tag == TAG_NOT_EQUAL) {
            // Two ≠ can't be added: 1≠2 and 2≠1 would give 3≠3.
            if (seen) return ar_refuse(sum, 43);
            seen = true;
        }
        if (alg_is_eqn_type(o)) {
            if (ar_member_refused(o)) return ar_refuse(sum, 16);
            s.pair(ar_lhs(o), ar_rhs(o));
        } else {
            s.both(o);
        }
    }
    alg_delete(sum);
    return s.relation(TAG_NOT_EQUAL);
}

// The first inequality met fixes the direction, later ones are turned to match, and one strict
// operand makes the result strict. At least one inequality must be present, since d = 0 would come
// out as < or <=.
alg_expr_node* assistant_inequality_distribute(alg_expr_node* sum) {
    ar_Sides s(TAG_PLUS);
    int d = 0;
    bool strict = false;
    for (int i = 1; i <= sum->count; ++i) {
        const alg_expr_node* o = alg_operand(sum, i);
        if (!alg_is_eqn_type(o)) {
            if (alg_is_explicitly_complex(o)) return ar_refuse(sum, 16);
            s.both(o);
            continue;
        }
        alg_expr_node* g = ar_ordinary_copy(o);
        const bool bad = !g || g->tag == TAG_ERROR;
        const bool complex = !bad && alg_is_explicitly_complex(g);
        alg_delete(g);
        if (bad) return ar_refuse(sum, 16);
        if (complex) return ar_refuse(sum, 16);
        const int od = ar_direction(o->tag);
        if (od != 0 && d == 0) d = od;
        if (ar_is_strict(o->tag)) strict = true;
        // An opposite inequality is added crosswise: (a<b)+(c>d) has d = -1 and od = 1, so d joins
        // a and c joins b, giving a+d<b+c.
        if (od != 0 && od != d)
            s.pair(ar_rhs(o), ar_lhs(o));
        else
            s.pair(ar_lhs(o), ar_rhs(o));
    }
    alg_delete(sum);
    return s.relation(ar_tag_of(d, strict));
}

// Serves sums and products alike, since the sides take the tag of the node. Only in a sum is each
// equation first tried with the ordinary evaluator.
alg_expr_node* assistant_equal_distribute(alg_expr_node* node) {
    ar_Sides s(node->tag);
    for (int i = 1; i <= node->count; ++i) {
        const alg_expr_node* o = alg_operand(node, i);
        if (o->tag == TAG_EQUAL) {
            if (node->tag == TAG_PLUS && ar_member_refused(o)) return ar_refuse(node, 16);
            s.pair(ar_lhs(o), ar_rhs(o));
        } else {
            s.both(o);
        }
    }
    alg_delete(node);
    return s.relation(TAG_EQUAL);
}

// A ≠ survives multiplication only by something known to be nonzero. A factor known to be zero
// turns the result into an equation: 0*(x≠y) becomes 0*x=0*y.
alg_expr_node* assistant_nequal_times(alg_expr_node* product) {
    ar_Sides s(TAG_TIMES);
    bool equation = false, seen = false;
    for (int i = 1; i <= product->count; ++i) {
        const alg_expr_node* o = alg_operand(product, i);
        if (ar_is_inequality(o)) return ar_refuse(product, 43);
        if (alg_is_eqn_type(o)) {
            if (o->tag == TAG_NOT_EQUAL) {
                if (seen) return ar_refuse(product, 43);
                seen = true;
            }
            alg_expr_node* g = ar_ordinary_copy(o);
            if (!g || g->tag == TAG_ERROR) {
                alg_delete(g);
                return ar_refuse(product, 16);
            }
            if (g->tag == TAG_EQUAL && g->count == 2) {
                const int sl = alg_expression_compare_to_zero(ar_lhs(g)), sr = alg_expression_compare_to_zero(ar_rhs(g));
                // The two sides of an equation are equal, so the sign of either one is enough;
                // only when both are unknown might the factor be zero unnoticed.
                if (sl == ar_kUndecided && sr == ar_kUndecided) {
                    alg_delete(g);
                    return ar_refuse(product, 43);
                }
                if (sl == ar_kZero || sr == ar_kZero) equation = true;
            }
            alg_delete(g);
            s.pair(ar_lhs(o), ar_rhs(o));
        } else {
            const int sg = ar_sign_of(o);
            if (sg == ar_kUndecided) return ar_refuse(product, 43);
            if (sg == ar_kZero) equation = true;
            s.both(o);
        }
    }
    alg_delete(product);
    return s.relation(equation ? TAG_EQUAL : TAG_NOT_EQUAL);
}

// Keeps a running relation: d is its direction, 0 while no inequality has been met, and e is set
// once a factor is zero, after which the result is an equation and signs no longer matter. Each
// factor updates d and e before its sides are added, so s still holds the product of the earlier
// factors when their signs are asked for.
alg_expr_node* assistant_inequality_times(alg_expr_node* product) {
    ar_Sides s(TAG_TIMES);
    int d = 0;
    bool strict = false, e = false;
    for (int i = 1; i <= product->count; ++i) {
        const alg_expr_node* f = alg_operand(product, i);
        const bool first = i == 1;
        if (!alg_is_eqn_type(f)) {
            const int sg = ar_sign_of(f);
            // A negative first factor needs no flip here, as there is no direction yet; its sign
            // is read from s when the first inequality arrives.
            if (first) {
                if (sg == ar_kUndecided) return ar_refuse(product, 43);
                if (sg == ar_kZero) e = true;
            } else {
                if (!e && sg == ar_kUndecided) return ar_refuse(product, 43);
                if (sg == ar_kZero) {
                    e = true;
                    // Multiplying by zero makes both sides equal, so the direction is dropped.
                    d = 0;
                } else if (!e && d != 0 && sg == ar_kNegative) {
                    d = -d;
                }
            }
            s.both(f);
            continue;
        }
        const int fd = ar_direction(f->tag);
        if (ar_is_strict(f->tag)) strict = true;
        alg_expr_node* g = ar_ordinary_copy(f);
        if (!g || g->tag == TAG_ERROR || g->count != 2) {
            alg_delete(g);
            return ar_refuse(product, 16);
        }
        const int sl = alg_expression_compare_to_zero(ar_lhs(g)), sr = alg_expression_compare_to_zero(ar_rhs(g));
        const bool gEquation = g->tag == TAG_EQUAL;
        const bool gInequality = ar_is_inequality(g);
        alg_delete(g);
        if (first) {
            d = fd;
            if (gEquation) {
                if (sl == ar_kUndecided && sr == ar_kUndecided) return ar_refuse(product, 43);
                if (sl == ar_kZero || sr == ar_kZero) e = true;
            }
            s.pair(ar_lhs(f), ar_rhs(f));
            continue;
        }
        bool swapped = false;
        if (gEquation || !gInequality) {
            if (!e && sl == ar_kUndecided && sr == ar_kUndecided) return ar_refuse(product, 43);
            if (sl == ar_kZero || sr == ar_kZero) {
                e = true;
                d = 0;
            } else if (sl == ar_kNegative || sr == ar_kNegative) {
                // Leaves d at 0 when no inequality has come yet; the negative sign then stays in
                // the collected sides.
                d = -d;
            }
        } else if (e) {
        } else if (d == 0) {
            // Everything so far was plain factors or equations, so both collected sides have equal
            // value and one known sign is enough. For -2*(x<3), d starts as -1, the side -2 is
            // negative, d becomes 1, and the result is -2*x > -2*3.
            d = fd;
            const int a = ar_sign_of(s.left), b = ar_sign_of(s.right);
            if (a == ar_kUndecided && b == ar_kUndecided) return ar_refuse(product, 43);
            if (a == ar_kNegative || b == ar_kNegative) d = -d;
        } else {
            // A and B are the signs of the smaller and larger side of the product so far, C and D
            // those of the smaller and larger side of the new factor, whichever way each was
            // written.
            const int A = ar_sign_of(d == -1 ? s.left : s.right);
            const int B = ar_sign_of(d == -1 ? s.right : s.left);
            const int C = fd == -1 ? sl : sr;
            const int D = fd == -1 ? sr : sl;
            int nd;
            if (ar_nonneg(A) && ar_nonneg(C)) {
                // With both smaller sides nonnegative, smaller goes with smaller: (2<3)*(5>4) has
                // d = -1 and fd = 1, so the factor is swapped, giving 2*4 < 3*5.
                nd = d;
                swapped = d != fd;
            } else if (ar_nonneg(A) && ar_nonpos(D)) {
                nd = -d;
                swapped = nd == fd;
            } else if ((A == ar_kNegative || A == ar_kUndecided) && ar_nonpos(B) && ar_nonpos(D)) {
                nd = -d;
                swapped = nd != fd;
            } else if ((A == ar_kNegative || A == ar_kUndecided) && ar_nonpos(B) && ar_nonneg(C)) {
                // The product so far is nonpositive and the factor nonnegative, so smaller pairs
                // with larger: (-3<-1)*(2<5) is swapped to -3*5 < -1*2, that is -15 < -2.
                nd = d;
                swapped = d == fd;
            } else {
                // Reached when the known signs don't settle the order, as in (-1<2)*(-3<1), where
                // both relations straddle zero.
                return ar_refuse(product, 43);
            }
            d = nd;
            e = false;
        }
        if (swapped)
            s.pair(ar_rhs(f), ar_lhs(f));
        else
            s.pair(ar_lhs(f), ar_rhs(f));
    }
    alg_delete(product);
    // A zero factor outranks any direction: 0*(x<3) becomes 0*x=0*3.
    if (e) return s.relation(TAG_EQUAL);
    return s.relation(ar_tag_of(d, strict));
}

// The base must be an equation. An equation as exponent pairs left with left and right with right,
// (a=b)^(c=d) giving a^c=b^d; a plain exponent is applied to both sides, (x=2)^3 giving x^3=2^3.
alg_expr_node* assistant_equal_to_expression(alg_expr_node* power) {
    const alg_expr_node* base = power->first;
    const alg_expr_node* expo = power->rest->operand;
    if (ar_member_refused(base)) return ar_refuse(power, 16);
    if (expo->tag == TAG_EQUAL) {
        if (ar_member_refused(expo)) return ar_refuse(power, 16);
        alg_expr_node* l = alg_create_binary(TAG_POWER, alg_copy(ar_lhs(base)), alg_copy(ar_lhs(expo)));
        alg_expr_node* r = alg_create_binary(TAG_POWER, alg_copy(ar_rhs(base)), alg_copy(ar_rhs(expo)));
        alg_delete(power);
        // With reduceOne 0 an exponent of 1 stays visible, as the user wrote it.
        return alg_create_binary_nonnumber(TAG_EQUAL, assistant_power_top(l, 0), assistant_power_top(r, 0));
    }
    if (alg_is_general_eqn_type(expo) || expo->tag == TAG_LIST || expo->tag == TAG_MATRIX) return ar_refuse(power, 43);
    return assistant_binary_apply_to_list(power, TAG_EQUAL);
}

// The base is a ≠ when nequal is set, otherwise an inequality. Whether the power can be carried
// through, and which relation results, is decided by the distribution test for that kind.
alg_expr_node* assistant_non_equal_to_expression(alg_expr_node* power, int nequal) {
    const alg_expr_node* base = power->first;
    const alg_expr_node* expo = power->rest->operand;
    if (ar_member_refused(base)) return ar_refuse(power, 16);
    // Tries the rule on a temporary base^e, so power stays intact for the error node; on success
    // the resulting relation is left in *tag.
    auto test = [&](const alg_expr_node* e, int* tag) {
        alg_expr_node* p = alg_create_binary(TAG_POWER, alg_copy(base), alg_copy(e));
        const int ok = nequal ? alg_can_distribute_nequal_power(p, tag) : alg_can_distribute_inequality_power(p, tag);
        alg_delete(p);
        return ok;
    };
    int tag = 0;
    if (expo->tag == TAG_EQUAL) {
        // One side passing is enough, as both sides of the exponent are equal. The right side is
        // tried only if the left fails, and the tag comes from the one that passed.
        if (!test(ar_lhs(expo), &tag) && !test(ar_rhs(expo), &tag)) return ar_refuse(power, 16);
        alg_expr_node* l = alg_create_binary(TAG_POWER, alg_copy(ar_lhs(base)), alg_copy(ar_lhs(expo)));
        alg_expr_node* r = alg_create_binary(TAG_POWER, alg_copy(ar_rhs(base)), alg_copy(ar_rhs(expo)));
        alg_delete(power);
        return alg_create_binary_nonnumber(static_cast<uint8_t>(tag), assistant_power_top(l, 0), assistant_power_top(r, 0));
    }
    if (alg_is_general_eqn_type(expo) || expo->tag == TAG_LIST || expo->tag == TAG_MATRIX) return ar_refuse(power, 43);
    if (!test(expo, &tag)) return ar_refuse(power, 16);
    // The base must carry the resulting tag before the call, because
    // assistant_binary_apply_to_list takes element-wise only operands whose tag equals the
    // container it is given.
    power->first->tag = static_cast<uint8_t>(tag);
    return assistant_binary_apply_to_list(power, tag);
}
