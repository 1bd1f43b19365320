/*
 * Carries out commands on an expression in which one operand may be marked by a select node:
 * moving the marked part, applying an operation to an expression or to both sides of a relation,
 * and completing a square. The command functions take over the node they are given and return
 * either a result built from it or an error node. Moving first rewrites differences and quotients
 * as sums and products, finds the node above the mark, and then edits the tree through the
 * addresses of its operand pointers. Much of the code asks for the evaluate mode: in mode 1
 * results keep a written form, otherwise they are computed.
 */
#include "cas/commands/SelectionCommands.h"

#include <vector>

#include "cas/algebra/ArgumentChecks.h"
#include "cas/algebra/Builders.h"
#include "cas/algebra/Collect.h"
#include "cas/algebra/Relations.h"
#include "cas/algebra/SignTests.h"
#include "cas/calculus/PolynomialTest.h"
#include "cas/commands/AssistEvaluate.h"
#include "cas/commands/RemovedTypes.h"
#include "cas/kernel/BigInt.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/Tags.h"
#include "cas/kernel/TreeQueries.h"

namespace {

bool sc_assistant() { return alg_get_evaluate_mode() == 1; }
bool sc_is_relation(const alg_expr_node* n) { return n && alg_is_eqn_type(n); }
bool sc_is_inequality(const alg_expr_node* n) { return n && tag_is_inequality(n->tag); }
bool sc_is_select(const alg_expr_node* n) { return n && n->tag == TAG_SELECT; }

// Goes on below a mark it has counted, so nested marks count too and a result of 1 means there is
// exactly one in the whole tree.
int sc_count_selects(const alg_expr_node* t) {
    if (!t) return 0;
    int n = sc_is_select(t) ? 1 : 0;
    if (alg_is_leaf(t)) return n;
    for (int i = 1; i <= t->count; ++i) n += sc_count_selects(alg_operand(t, i));
    return n;
}

// Searches from the top down and from left to right. The result points into t and lives only as
// long as that part of the tree.
const alg_expr_node* sc_find_select(const alg_expr_node* t) {
    if (!t) return nullptr;
    if (sc_is_select(t)) return t;
    if (alg_is_leaf(t)) return nullptr;
    for (int i = 1; i <= t->count; ++i)
        if (const alg_expr_node* s = sc_find_select(alg_operand(t, i))) return s;
    return nullptr;
}

// The slots of the operands of n, in order.
std::vector<alg_expr_node**> sc_slots_of(alg_expr_node* n) {
    // Holding addresses of the operand pointers lets a caller replace an operand in place. They
    // are valid only while the links of n stay as they are, so they must be fetched again after
    // appending or flattening. Null and leaf nodes give no slots.
    std::vector<alg_expr_node**> out;
    if (!n || alg_is_leaf(n)) return out;
    out.push_back(&n->first);
    for (alg_link_node* c = n->rest; c; c = c->next) out.push_back(&c->operand);
    return out;
}

bool sc_has_direct_select(alg_expr_node* n) {
    for (alg_expr_node** s : sc_slots_of(n))
        if (sc_is_select(*s)) return true;
    return false;
}

// The slot of the node U whose direct operand is the mark, and the slot of
// U's parent (U's own slot at the root).
bool alg_set_upper_node(alg_expr_node** slot, alg_expr_node** parent, alg_expr_node*** u, alg_expr_node*** p) {
    // A mark at the root itself has no node above it and is not found. At the root *p is set to
    // the same slot as *u, so callers test U == P to learn that there is no parent. In a+[b]=c,
    // with b marked, U is the sum and P the relation.
    alg_expr_node* n = *slot;
    if (!n || alg_is_leaf(n)) return false;
    if (sc_has_direct_select(n)) {
        *u = slot;
        *p = parent ? parent : slot;
        return true;
    }
    for (alg_expr_node** s : sc_slots_of(n)) {
        if (*s && !alg_is_leaf(*s) && sc_has_direct_select(*s)) {
            *u = s;
            *p = slot;
            return true;
        }
    }
    for (alg_expr_node** s : sc_slots_of(n))
        if (alg_set_upper_node(s, slot, u, p)) return true;
    return false;
}

// x raised to -1 as a person writes it.
alg_expr_node* sc_reciprocal(alg_expr_node* x) {
    // Works on the written form without evaluating: x^-1 gives back x, x^2 becomes x^-2 by a
    // change of its exponent, and anything else is raised to -1. x is consumed.
    if (x->tag == TAG_POWER && x->count == 2) {
        if (alg_is_numeric_minus_one(x->rest->operand)) {
            alg_expr_node *b, *e;
            alg_split_first_second(x, &b, &e);
            alg_delete(e);
            return b;
        }
        x->rest->operand = alg_interactive_neg(x->rest->operand);
        return x;
    }
    return alg_create_binary(TAG_POWER, x, alg_minus_one());
}

// Leaves only sums and products for the move to deal with: a-b becomes a+(-b), and a/b becomes
// a*b^-1. The node is reused with a new tag, so slots that point to it stay valid.
alg_expr_node* alg_move_calculate_min_div_node(alg_expr_node* n) {
    if (n->tag == TAG_MINUS && n->count == 2) {
        n->rest->operand = alg_interactive_neg(n->rest->operand);
        n->tag = TAG_PLUS;
        return n;
    }
    if (n->tag == TAG_DIVIDE && n->count == 2) {
        n->rest->operand = sc_reciprocal(n->rest->operand);
        n->tag = TAG_TIMES;
        return n;
    }
    // A node of this tag with one operand is replaced by the reciprocal of that operand.
    if (n->tag == 123 && n->count == 1) return sc_reciprocal(alg_extract_first(n));
    return n;
}

alg_expr_node* alg_move_flatten_node(alg_expr_node* n) {
    // Lifts a+(b+c) to a+b+c, so that a marked term can pass all the others. A marked sum has the
    // tag of its mark and stays together, so it moves as one piece.
    if ((n->tag == TAG_PLUS || n->tag == TAG_TIMES) && alg_member_has_type(n, n->tag)) return alg_flatten_top(n);
    return n;
}

alg_expr_node* sc_normalise(alg_expr_node* n) {
    if (!n || n->tag <= TAG_STRING || alg_is_leaf(n)) return n;
    // Operands come first, because a parent can flatten only what has already been rewritten: in
    // (a-b)+c the difference becomes a+(-b) and then merges into a+(-b)+c.
    for (alg_expr_node** s : sc_slots_of(n)) *s = sc_normalise(*s);
    return alg_move_flatten_node(alg_move_calculate_min_div_node(n));
}

alg_expr_node* sc_drop_marks(alg_expr_node* e) { return alg_remove_select_tag(e); }

// Moves the selected operand of u (a sum or product) to the end (d = 1)
// or the front (d = -1), dropping the mark.
void alg_reassemble_selected(alg_expr_node* u, int d) {
    // u must have a mark as a direct operand, or t stays null. Removing the mark leaves the number
    // of operands unchanged, so the same slots are refilled in the new order: a+[b]+c gives a+c+b
    // for d = 1 and b+a+c for d = -1.
    std::vector<alg_expr_node*> others;
    alg_expr_node* t = nullptr;
    for (alg_expr_node** s : sc_slots_of(u)) {
        if (!t && sc_is_select(*s)) {
            t = alg_extract_first(*s);
        } else {
            others.push_back(*s);
        }
        *s = nullptr;
    }
    std::vector<alg_expr_node*> order;
    if (d == -1) order.push_back(t);
    order.insert(order.end(), others.begin(), others.end());
    if (d == 1) order.push_back(t);
    size_t i = 0;
    for (alg_expr_node** s : sc_slots_of(u)) *s = order[i++];
}

// u split into the selected part *t (without the mark) and the rest; u
// consumed.
alg_expr_node* alg_split_select_others(alg_expr_node* u, alg_expr_node** t) {
    // Works on copies, since u is deleted as a whole at the end. A single remaining operand is
    // returned bare: a+[b] splits into b and a, and a+[b]+c into b and the sum a+c.
    alg_expr_node* rest = alg_create_tagged(u->tag, 0);
    *t = nullptr;
    for (alg_expr_node** s : sc_slots_of(u)) {
        if (!*t && sc_is_select(*s))
            *t = alg_copy((*s)->first);
        else
            rest = alg_append(rest, alg_copy(*s));
    }
    alg_delete(u);
    if (rest->count == 1) return alg_extract_first(rest);
    return rest;
}

alg_expr_node* sc_move(alg_expr_node* e, int n) {
    // n is 1 or -1 for a move to the end or the front of the sum or product, and 2 or -2 for a
    // move to the right or left side of a relation. A pass that lifts the mark over a negation or
    // a reciprocal starts again, because the lifted mark then stands in the larger sum or product.
    // A move that does not apply gives back the rewritten expression without its mark.
    for (int pass = 0; pass < 8; ++pass) {
        e = sc_normalise(e);
        alg_expr_node** u = nullptr;
        alg_expr_node** p = nullptr;
        if (!alg_set_upper_node(&e, nullptr, &u, &p)) return sc_drop_marks(e);
        alg_expr_node* U = *u;
        alg_expr_node* P = *p;
        if (!sc_is_relation(U)) {
            // Bring the mark onto an operand of a sum or product first.
            const bool pSum = P->tag == TAG_PLUS, pProd = P->tag == TAG_TIMES;
            // Outside mode 1 a negated term appears as a product with -1. The mark is widened to
            // the whole negated term, so that in a+(-1)*[b] the sign travels with b.
            if (!sc_assistant() && pSum && U->tag == TAG_TIMES && U->count == 2 && alg_is_numeric_minus_one(U->first) &&
                sc_is_select(U->rest->operand) && U != P) {
                alg_expr_node* t = alg_copy(U->rest->operand->first);
                alg_delete(U);
                *u = alg_create_unary(TAG_SELECT, alg_interactive_neg(t));
                continue;
            }
            // In mode 1 the negation is a node of its own. It is lifted out of products as well as
            // sums.
            if (sc_assistant() && (pSum || pProd) && U->tag == TAG_UNARY_MINUS && U->count == 1 && U != P) {
                alg_expr_node* t = alg_copy(U->first->first);
                alg_delete(U);
                *u = alg_create_unary(TAG_SELECT, alg_interactive_neg(t));
                continue;
            }
            // A marked divisor, as in a/[b], stands here as a*[b]^-1. The mark moves onto the
            // whole power, which is then an ordinary factor.
            if (pProd && U->tag == TAG_POWER && U->count == 2 && sc_is_select(U->first) &&
                alg_is_numeric_minus_one(U->rest->operand) && U != P) {
                // Copied before U is deleted, since U owns the marked operand. The slot u belongs
                // to the parent and remains valid for the replacement.
                alg_expr_node* t = alg_copy(U->first->first);
                alg_delete(U);
                *u = alg_create_unary(TAG_SELECT, sc_reciprocal(t));
                continue;
            }
        }
        if (U->tag == TAG_PLUS || U->tag == TAG_TIMES) {
            if (n == 1 || n == -1) {
                alg_reassemble_selected(U, n);
                return e;
            }
            // Changing sides needs a two-sided relation directly above the sum or product; a term
            // buried deeper cannot cross as it stands.
            if (!sc_is_relation(P) || U == P || P->count != 2) return sc_drop_marks(e);
            const alg_expr_node* sel = sc_find_select(U);
            // Dividing an inequality by a factor needs the factor's sign, so the results 0 and 3
            // of the sign test give up the move. A sum needs no such test, because subtracting a
            // term keeps the direction.
            if (sc_is_inequality(P) && U->tag == TAG_TIMES) {
                const int s = alg_expression_compare_to_zero(sel->first);
                if (s == 0 || s == 3) return sc_drop_marks(e);
            }
            const bool left = P->first == U;
            // The marked part must start on the side it is to leave: n = 2 takes it from the left
            // and n = -2 from the right.
            if ((n == 2 && !left) || (n == -2 && left)) return sc_drop_marks(e);
            const bool division = U->tag == TAG_TIMES;
            alg_expr_node* t = nullptr;
            alg_expr_node** other = left ? &P->rest->operand : &P->first;
            *u = alg_split_select_others(U, &t);
            // Read now, because t is handed into the new side below. The earlier pointer to the
            // mark is of no use any more: it pointed into U, which the split has deleted.
            const bool negative = division && alg_expression_compare_to_zero(t) == 2;
            alg_expr_node* S = *other;
            // Moving a negated term or a reciprocal cancels the inversion instead of stacking a
            // second one on it: with b marked, a-b=c becomes a=c+b, and a/b=c becomes a=c*b. Other
            // parts are subtracted or divided: a+b=c gives a=c-b.
            if (!division && t->tag == TAG_UNARY_MINUS && t->count == 1) {
                *other = alg_create_binary(TAG_PLUS, S, alg_extract_first(t));
            } else if (division && t->tag == TAG_POWER && t->count == 2 && alg_is_numeric_minus_one(t->rest->operand)) {
                alg_expr_node *b, *m1;
                alg_split_first_second(t, &b, &m1);
                alg_delete(m1);
                *other = alg_create_binary(TAG_TIMES, S, b);
            } else {
                *other = alg_create_binary(division ? TAG_DIVIDE : TAG_MINUS, S, t);
            }
            // A negative factor turns the direction: moving -2 out of -2*x<6 leaves x on the left,
            // 6/(-2) on the right, and the sign becomes >.
            if (division && negative && sc_is_inequality(P)) P->tag = static_cast<uint8_t>(alg_flip_inequality_tag(P->tag));
            return sc_drop_marks(e);
        }
        // A whole side that is a negation crosses as its operand: -x=c with n = 2 becomes 0=c+x,
        // which saves writing c-(-x).
        if (U->tag == TAG_UNARY_MINUS && sc_is_relation(P) && P->count == 2 && U != P) {
            const bool left = P->first == U;
            if (n == 2 && left) {
                alg_expr_node* side = U;
                P->first = alg_zero();
                P->rest->operand = alg_create_binary(TAG_PLUS, P->rest->operand, alg_extract_first(side));
                return e;
            }
            if (n == -2 && !left) {
                alg_expr_node* side = U;
                P->rest->operand = alg_zero();
                P->first = alg_create_binary(TAG_PLUS, P->first, alg_extract_first(side));
                return e;
            }
            return sc_drop_marks(e);
        }
        // The mark is on a complete side, so zero takes its place: [a]=b gives 0=b-a for n = 2,
        // and a=[b] gives a-b=0 for n = -2. Relations that have an inequality as a side are left
        // alone.
        if (sc_is_relation(U) && U->count == 2 && !sc_is_inequality(U->first) && !sc_is_inequality(U->rest->operand)) {
            const bool leftSelected = sc_is_select(U->first);
            if (n == 2 && leftSelected) {
                alg_expr_node* t = alg_extract_first(alg_copy(U->first));
                alg_delete(U->first);
                U->first = alg_zero();
                U->rest->operand = alg_create_binary(TAG_MINUS, U->rest->operand, t);
                return e;
            }
            if (n == -2 && sc_is_select(U->rest->operand)) {
                alg_expr_node* t = alg_extract_first(alg_copy(U->rest->operand));
                alg_delete(U->rest->operand);
                U->rest->operand = alg_zero();
                U->first = alg_create_binary(TAG_MINUS, U->first, t);
                return e;
            }
        }
        return sc_drop_marks(e);
    }
    return sc_drop_marks(e);
}

} // namespace

// Unlike alg_is_removed_type1 it lets a relation pass, which is what allows an operation on both
// of its sides. A relation with a truth value or a connective inside is still refused.
int alg_is_removed_type2(const alg_expr_node* x) {
    if (!x) return 0;
    if (alg_is_general_eqn_type(x) && !alg_is_eqn_type(x)) return 1;
    if (x->tag == TAG_STRING || x->tag == TAG_LIST || x->tag == TAG_MATRIX) return 1;
    return alg_has_true_or_false(x) || alg_test_map(x, alg_is_logical_operator) || alg_is_logical_operator(x) ? 1 : 0;
}

// Flipping twice need not lead back: a unary minus goes to plus, and plus goes to a binary minus.
int alg_flip_calc_tag(int tag) {
    switch (tag) {
    case TAG_TIMES: return TAG_DIVIDE;
    case TAG_PLUS: return TAG_MINUS;
    case TAG_UNARY_MINUS:
    case TAG_MINUS: return TAG_PLUS;
    case TAG_DIVIDE:
    case 123: return TAG_TIMES;
    default: return tag;
    }
}

// Removes the first mark met from the top down and returns 1, or 0 when there is none. A select
// node without exactly one operand is not taken as a mark, but its operands are searched.
int alg_remove_select(alg_expr_node** tree) {
    alg_expr_node* t = *tree;
    if (!t) return 0;
    if (sc_is_select(t) && t->count == 1) {
        *tree = alg_extract_first(t);
        return 1;
    }
    if (alg_is_leaf(t)) return 0;
    for (alg_expr_node** s : sc_slots_of(t))
        if (alg_remove_select(s)) return 1;
    return 0;
}

alg_expr_node* alg_remove_select_tag(alg_expr_node* tree) {
    // Starts from the root again after each removal, since lifting an operand changes the tree.
    // The loop ends because every successful call leaves one select node fewer.
    while (alg_remove_select(&tree)) {
    }
    return tree;
}

// Negates the way it would be done by hand, without evaluating: the sign goes into a leading
// number if there is one, so 2*x gives -2*x, and -1*x or -x gives x. Anything else, a sum
// included, gets a unary minus around it. x is consumed and may be returned changed.
alg_expr_node* alg_interactive_neg(alg_expr_node* x) {
    switch (x->tag) {
    case TAG_INTEGER:
    case TAG_COMPLEX:
        return alg_numeric_neg(x);
    case TAG_RATIONAL:
        if (x->count == 2 && x->first->tag == TAG_INTEGER && x->rest->operand->tag == TAG_INTEGER) {
            const bool aNeg = ip_is_negative(alg_integer_of(x->first));
            const bool bNeg = ip_is_negative(alg_integer_of(x->rest->operand));
            // The minus sign is removed where it stands: 3/(-4) becomes 3/4 through the
            // denominator, while 3/4 becomes -3/4 and -3/4 becomes 3/4 through the numerator.
            ip_neg(alg_integer_of(!aNeg && bNeg ? x->rest->operand : x->first));
        }
        return x;
    case TAG_TIMES:
        if (x->count >= 2 && alg_is_numeric_minus_one(x->first) && x->first->tag == TAG_INTEGER) {
            alg_expr_node* r = alg_remove_first(x);
            return r;
        }
        if (x->count >= 1 && (x->first->tag == TAG_INTEGER || x->first->tag == TAG_RATIONAL || x->first->tag == TAG_COMPLEX)) {
            x->first = alg_interactive_neg(x->first);
            return x;
        }
        break;
    case TAG_UNARY_MINUS:
        if (x->count == 1) return alg_extract_first(x);
        break;
    default: break;
    }
    return alg_create_unary(TAG_UNARY_MINUS, x);
}

alg_expr_node* alg_interactive_flatten_plus_times(alg_expr_node* x) { return sc_normalise(x); }

alg_expr_node* alg_select_main(alg_expr_node* node) {
    if (node->count != 1) return alg_make_error_expression(node, 45);
    return alg_extract_first(node);
}

alg_expr_node* alg_cursor_main(alg_expr_node* node) {
    // Without operands the value is zero; otherwise only the first operand is kept.
    if (node->count == 0) {
        alg_delete(node);
        return alg_zero();
    }
    return alg_extract_first(node);
}

alg_expr_node* alg_move_main(alg_expr_node* node) {
    if (node->count != 2) return alg_make_error_expression(node, 45);
    const alg_expr_node* nn = node->rest->operand;
    if (alg_is_removed_type1(nn)) return alg_make_error_expression(node, 43);
    if (nn->tag != TAG_INTEGER) return alg_make_error_expression(node, 16);
    const ip_integer* iv = alg_integer_of(nn);
    // Magnitudes that do not take exactly one byte become 99, a value outside the four accepted
    // directions, so a large number cannot pass through its lowest byte: 258 has the low byte 2
    // and is still refused.
    const int mag = iv->length == 1 ? iv->digit[0] : 99;
    const int n = ip_is_negative(iv) ? -mag : mag;
    if (n != 1 && n != -1 && n != 2 && n != -2) return alg_make_error_expression(node, 16);
    const alg_expr_node* e = node->first;
    const alg_expr_node* sel = sc_find_select(e);
    // The expression must hold exactly one mark, with one operand, below its root; a marked root
    // has nothing to move past.
    if (sc_is_select(e) || !sel || sel->count != 1 || sc_count_selects(e) != 1 || alg_is_removed_type1(sel->first))
        return alg_make_error_expression(node, 43);
    alg_expr_node* E = alg_extract_first(node);
    return sc_move(E, n);
}

alg_expr_node* alg_insert_main(alg_expr_node* node) {
    if (node->count != 3) return alg_make_error_expression(node, 45);
    const alg_expr_node* E = node->first;
    const alg_expr_node* c = alg_operand(node, 2);
    const alg_expr_node* X = alg_operand(node, 3);
    if (alg_is_removed_type2(E) || alg_is_removed_type1(c) || alg_is_removed_type1(X))
        return alg_make_error_expression(node, 43);
    const ip_integer* iv = c->tag == TAG_INTEGER ? alg_integer_of(c) : nullptr;
    // Anything but a non-negative integer of one byte becomes -1 and ends in error 16 with the
    // codes above 4.
    const int op = iv && iv->length == 1 && !ip_is_negative(iv) ? iv->digit[0] : -1;
    if (op < 0 || op > 4) return alg_make_error_expression(node, 16);
    // Indexed by the same code that the switch in compute uses, so both must keep the order plus,
    // minus, times, divide, power.
    static const uint8_t kRaw[] = {TAG_PLUS, TAG_MINUS, TAG_TIMES, TAG_DIVIDE, TAG_POWER};
    auto compute = [op](alg_expr_node* a, alg_expr_node* b) {
        switch (op) {
        case 0: return alg_expression_plus_expression(a, b);
        case 1: return alg_expression_minus_expression(a, b);
        case 2: return alg_expression_times_expression(a, b);
        case 3: return alg_expression_divided_by_expression(a, b);
        default: return alg_expression_to_power(a, b);
        }
    };
    if (sc_is_relation(E)) {
        // In mode 1 the operation is first tried in mode 0, just to learn whether it succeeds and
        // which relation comes out. The sides shown are then built separately, in their written
        // form.
        const bool assist = sc_assistant();
        const int mode = alg_get_evaluate_mode();
        alg_expr_node* computed;
        if (assist) alg_set_evaluate_mode(0);
        try {
            alg_expr_node* e = alg_copy(E);
            alg_expr_node* x = alg_copy(X);
            if (assist) {
                e = alg_evaluate(e);
                x = alg_evaluate(x);
            }
            computed = compute(e, x);
        } catch (...) {
            alg_set_evaluate_mode(mode);
            throw;
        }
        alg_set_evaluate_mode(mode);
        // An operation that cannot be applied to the relation gives back the relation unchanged.
        // This is why compute works on copies and node is still whole here.
        if (!computed || computed->tag == TAG_ERROR) {
            alg_delete(computed);
            return alg_extract_first(node);
        }
        if (!assist) {
            alg_delete(node);
            return computed;
        }
        // Only the relation sign of the trial result is used, so a sign changed by compute carries
        // over to the sides built below.
        const uint8_t tag = computed->tag;
        alg_delete(computed);
        alg_expr_node* r = alg_extract_first(node);
        if (!sc_is_relation(r) || r->count != 2) {
            alg_delete(r);
            return alg_create_error_node(43);
        }
        alg_expr_node* l = assist_evaluate(alg_create_binary(kRaw[op], alg_copy(r->first), alg_copy(X)));
        alg_expr_node* s = assist_evaluate(alg_create_binary(kRaw[op], alg_copy(r->rest->operand), alg_copy(X)));
        alg_delete(r);
        return alg_create_binary_nonnumber(tag, l, s);
    }
    // Copied before node is deleted, because E and X point into it.
    alg_expr_node* e = alg_copy(E);
    alg_expr_node* x = alg_copy(X);
    alg_delete(node);
    if (sc_assistant()) return assist_evaluate(alg_create_binary(kRaw[op], e, x));
    return compute(e, x);
}

// ---- completeSqr ---------------------------------------------------------------

namespace {

alg_expr_node* sc_pair_coefficient(const alg_expr_node* pair) { return alg_copy(alg_operand(pair, 2)); }
// A pair holds the exponent first and the coefficient second. An exponent that is no integer, is
// negative or takes more than one byte gives -1, which matches none of the powers looked for.
int sc_pair_exponent(const alg_expr_node* pair) {
    const alg_expr_node* e = pair->first;
    if (e->tag != TAG_INTEGER) return -1;
    const ip_integer* i = alg_integer_of(e);
    return i->length == 1 && !ip_is_negative(i) ? i->digit[0] : -1;
}

} // namespace

// Rewrites A*v^2+B*v+C as A*(v+h)^2+k. flag matters only for arguments of the wrong kind: 0
// returns the expression as it is, another value raises error 43. An expression that is not a
// quadratic in v comes back unchanged with either flag.
alg_expr_node* alg_compsquare_main(alg_expr_node* node, int flag) {
    if (node->count != 2) return alg_make_error_expression(node, 45);
    const alg_expr_node* E = node->first;
    const alg_expr_node* v = node->rest->operand;
    if (alg_is_removed_type1(E) || v->tag != TAG_SYMBOL) {
        if (!flag) return alg_extract_first(node);
        return alg_make_error_expression(node, 43);
    }
    // The tests run on an evaluated copy, so node still holds the expression as written for the
    // returns that change nothing.
    alg_expr_node* D = alg_evaluate(alg_copy(E));
    if (!alg_is_present(v, D) || !alg_is_polynomial(D, v)) {
        alg_delete(D);
        return alg_extract_first(node);
    }
    alg_expr_node* list = alg_coefficient_list(D, v);
    // The first pair must have exponent 2, and at most two more may follow, for exponents 1 and 0.
    if (!list || list->tag != TAG_LIST || list->count == 0 || list->count > 3 || sc_pair_exponent(list->first) != 2) {
        alg_delete(list);
        return alg_extract_first(node);
    }
    alg_expr_node* A = sc_pair_coefficient(list->first);
    // Powers that do not occur have no pair, so B and C start at zero: x^2-9 sets only C.
    alg_expr_node* B = alg_zero();
    alg_expr_node* C = alg_zero();
    for (int i = 2; i <= list->count; ++i) {
        const alg_expr_node* pr = alg_operand(list, i);
        const int ex = sc_pair_exponent(pr);
        if (ex == 1) {
            alg_delete(B);
            B = sc_pair_coefficient(pr);
        } else if (ex == 0) {
            alg_delete(C);
            C = sc_pair_coefficient(pr);
        }
    }
    alg_delete(list);
    // Copied first, because v points into the node deleted next.
    alg_expr_node* var = alg_copy(v);
    alg_delete(node);
    // h = B/2/A and k = (4*A*C-B^2)/(4*A). For 2*x^2+8*x+3, h is 8/2/2 = 2 and k is (24-64)/8 =
    // -5, which gives 2*(x+2)^2-5.
    alg_expr_node* h = alg_expression_divided_by_expression(
        alg_expression_divided_by_expression(alg_copy(B), alg_two()), alg_copy(A));
    alg_expr_node* fourA = alg_expression_times_expression(alg_num(4), alg_copy(A));
    alg_expr_node* k = alg_expression_divided_by_expression(
        alg_expression_minus_expression(alg_expression_times_expression(alg_copy(fourA), alg_copy(C)),
                                        alg_expression_to_power(alg_copy(B), alg_two())),
        fourA);
    alg_delete(B);
    alg_delete(C);
    if (!sc_assistant()) {
        alg_expr_node* sq = alg_create_binary(TAG_POWER, alg_create_binary(TAG_PLUS, var, h), alg_two());
        alg_expr_node* r = alg_create_binary(TAG_PLUS, alg_create_binary(TAG_TIMES, A, sq), k);
        return alg_evaluate(r);
    }
    // The written form is put together by hand, leaving out what a person would leave out: an h or
    // k of zero and a factor of one, with -1 shown as a minus sign. For -x^2+6*x, A is -1, h is -3
    // and k is 9, so the result is the negated square of x+(-3), plus 9.
    alg_expr_node* base = alg_is_numeric_zero(h) ? var : alg_create_binary_nonnumber(TAG_PLUS, var, h);
    if (alg_is_numeric_zero(h)) alg_delete(h);
    alg_expr_node* r = alg_create_binary_nonnumber(TAG_POWER, base, alg_two());
    if (alg_is_numeric_minus_one(A)) {
        alg_delete(A);
        r = alg_create_unary(TAG_UNARY_MINUS, r);
        r->flags = 0;
    } else if (!alg_is_numeric_one(A)) {
        r = alg_create_binary_nonnumber(TAG_TIMES, A, r);
    } else {
        alg_delete(A);
    }
    if (alg_is_numeric_zero(k))
        alg_delete(k);
    else
        r = alg_create_binary_nonnumber(TAG_PLUS, r, k);
    r->flags |= ALG_KEEP_FORM;
    return r;
}

alg_expr_node* alg_compsquare_top(alg_expr_node* node) { return alg_compsquare_main(node, 1); }
