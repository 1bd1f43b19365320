/*
 * Builds evaluated sums, products, quotients and powers, and edits or takes apart the trees that
 * hold them. Differences and quotients are reduced to sums, products and powers, which either go
 * straight to the number tower for small exact numbers or become a node passed to its rule. The
 * output helpers work the other way: they pull signs, denominators and the imaginary unit out of a
 * finished tree so that it can be written. Ownership moves with the pointers, so operands are
 * detached from a node before that node is deleted.
 */
#include "cas/algebra/Builders.h"

#include "cas/algebra/OperandChains.h"
#include "cas/algebra/PowerRules.h"
#include "cas/algebra/ProductRules.h"
#include "cas/algebra/SumRules.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/BigInt.h"
#include "cas/kernel/CasHeap.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/ListOps.h"
#include "numbers/CalIntegerConversions.h"
#include "system/SetupFlags.h"

namespace {

// An integer, or a rational of integers, of at most 100 digits and without
// an overflow status: the product of two of them cannot overflow.
bool bd_small_integer(const alg_expr_node* n) {
    return n && n->tag == TAG_INTEGER && !ip_status(alg_integer_of(n)) && alg_integer_of(n)->length <= 100;
}

// Both parts of a rational must pass the size test; one long denominator sends the number through
// the ordinary rules.
bool bd_small_exact_number(const alg_expr_node* n) {
    if (bd_small_integer(n)) return true;
    return n && n->tag == TAG_RATIONAL && n->count == 2 && bd_small_integer(n->first) && bd_small_integer(n->rest->operand);
}

// The rules below would dispatch the numbers to an evaluation hook; with
// one set, they run as they are.
bool bd_no_hooks() { return !alg_eval_hooks_set(); }

} // namespace

alg_expr_node* alg_expression_times_expression(alg_expr_node* a, alg_expr_node* b) {
    // Two exact numbers (a coefficient times the inverse of a common
    // denominator, say) need no product rules: the number tower gives the
    // same node, flags and all, in a small fraction of the work.
    if (bd_small_exact_number(a) && bd_small_exact_number(b) && bd_no_hooks()) return alg_numeric_multiply(a, b);
    // Reached as soon as one factor is symbolic, real, too long or hooked, as in 3*x.
    return alg_times_top(alg_create_binary_nonnumber(TAG_TIMES, a, b));
}

alg_expr_node* alg_expression_plus_expression(alg_expr_node* a, alg_expr_node* b) {
    // The same for a sum of two exact numbers; a zero operand is left to the
    // sum rules, which keep the other operand's flags.
    if (bd_small_exact_number(a) && bd_small_exact_number(b) && !alg_is_numeric_zero(a) && !alg_is_numeric_zero(b) &&
        bd_no_hooks())
        return alg_numeric_add(a, b);
    return alg_plus_top(alg_create_binary_nonnumber(TAG_PLUS, a, b));
}

alg_expr_node* alg_expression_minus_expression(alg_expr_node* a, alg_expr_node* b) {
    // For 5-3 the inner product gives -3 and the sum 5+(-3) gives 2; a symbolic b becomes the
    // product -1*b.
    return alg_expression_plus_expression(a, alg_expression_times_expression(alg_minus_one(), b));
}

alg_expr_node* alg_expression_divided_by_expression(alg_expr_node* a, alg_expr_node* b) {
    // For 6/4 this multiplies 6 by the inverse 1/4, which is 3/2. A zero divisor is not caught
    // here but goes on to the power rule.
    return alg_expression_times_expression(a, alg_expression_to_power(b, alg_minus_one()));
}

alg_expr_node* alg_expression_to_power(alg_expr_node* a, alg_expr_node* b) {
    // The inverse of an exact number (every division by one); 0 and 1 and
    // -1 are left to the power rules (an error, and the operand's own flags).
    if (b && b->tag == TAG_INTEGER && alg_is_numeric_minus_one(b) && bd_small_exact_number(a) &&
        !alg_is_numeric_zero(a) && !alg_is_numeric_one(a) && !alg_is_numeric_minus_one(a) && bd_no_hooks()) {
        // The tower inverts a alone, so the exponent has to be released here.
        alg_delete(b);
        return alg_numeric_invert(a);
    }
    return alg_power_top(alg_make_power(a, b));
}

alg_expr_node* create_unary_minus(alg_expr_node* x) { return alg_create_unary(TAG_UNARY_MINUS, x); }

alg_expr_node* create_divide(alg_expr_node* a, alg_expr_node* b) {
    if (a && b && a->tag == TAG_INTEGER && b->tag == TAG_INTEGER) return alg_create_binary_number(TAG_RATIONAL, a, b);
    return alg_create_binary(TAG_DIVIDE, a, b);
}

alg_expr_node* alg_multiply_or_make(alg_expr_node* acc, alg_expr_node* x, int* started) {
    // On the first call acc is ignored. Feeding x, y and z in turn gives x, then x*y, then x*y*z
    // in the same product node. If the first factor is itself a product, later factors are
    // appended to it.
    if (!*started) {
        *started = 1;
        return x;
    }
    if (acc && acc->tag == TAG_TIMES) return alg_compute_numeric_flag(alg_append(acc, x));
    return alg_create_binary(TAG_TIMES, acc, x);
}

alg_expr_node* alg_make_sorted_list(alg_expr_node* a, alg_expr_node* b, int tag) {
    alg_expr_node* n = alg_create_binary(static_cast<uint8_t>(tag), a, b);
    // Flattening comes before sorting, so the operands of a nested node with the same tag take
    // their places among the others.
    alg_flatten_top(n);
    if (n->count >= 2) alg_sort_shell(n, 1, alg_compare_algebraic);
    return alg_compute_numeric_flag(n);
}

// An operand of 50 gives 50 times 1/100, which is 1/2.
alg_expr_node* alg_par_top(alg_expr_node* x) { return alg_expression_divided_by_expression(x, alg_num(100)); }

alg_expr_node* alg_par_main(alg_expr_node* node) {
    if (!node || node->count != 1) return node;
    alg_expr_node* x = node->first;
    // Detached so that the delete below frees the percent node without its operand.
    node->first = nullptr;
    alg_delete(node);
    return alg_par_top(x);
}

alg_expr_node* alg_expression_element(alg_expr_node* node, int i) {
    if (!node || i < 0 || i >= node->count || alg_is_leaf(node)) return node;
    // Positions count from 0 here but from 1 in alg_operand. A negative position or a leaf also
    // gives the node itself, so a caller cannot tell that from an operand by a null test.
    return alg_operand(node, i + 1);
}

void alg_set_expression_element(alg_expr_node* node, int i, alg_expr_node* x) {
    if (!node || i < 0 || i >= node->count || alg_is_leaf(node)) return;
    // Operand 0 lives in the node, the others in the linked cells. For i = 2 the walk starts at
    // the cell of operand 1 and takes one step.
    if (i == 0) {
        node->first = x;
        return;
    }
    alg_link_node* cell = node->rest;
    for (int k = 1; k < i; ++k) cell = cell->next;
    cell->operand = x;
}

void alg_remove_first_element(alg_expr_node* node) {
    if (!node || node->count == 0 || alg_is_leaf(node)) return;
    alg_delete(alg_list_pop(node));
}

alg_link_node* alg_remove_element(alg_expr_node* node, alg_link_node* cell) {
    // slot points at the link that leads to the cell, so the head of the chain and a later cell
    // are unlinked by the same assignment.
    alg_link_node** slot = &node->rest;
    while (*slot && *slot != cell) slot = &(*slot)->next;
    // A cell that is not in the chain changes nothing. The null answer is the same as after
    // removing the last cell.
    if (!*slot) return nullptr;
    alg_link_node* next = cell->next;
    *slot = next;
    alg_delete(cell->operand);
    do_free(cell);
    --node->count;
    // Read before the cell was freed, so a loop over the chain can continue from it.
    return next;
}

alg_link_node* alg_previous_link(alg_expr_node* node, alg_link_node* cell) {
    // With fewer than three operands there is at most one cell, and it has no cell before it. The
    // first cell of a longer chain gives null as well, because operand 1 is not held in a cell.
    if (!node || node->count < 3) return nullptr;
    for (alg_link_node* c = node->rest; c; c = c->next)
        if (c->next == cell) return c;
    return nullptr;
}

// The operands survive, so the caller must already hold their pointers.
void alg_delete_expression_not_parts(alg_expr_node* node) { alg_free_node_shell(node); }

namespace {

// The 16-bit value of an integer or real node; false when there is none.
bool build_short_of(const alg_expr_node* x, int* out) {
    if (!x) return false;
    if (x->tag == TAG_INTEGER) {
        const ip_integer* v = alg_integer_of(x);
        // Digits are bytes, lowest first: 300 is stored as 44 and 1, and 44 | 1 << 8 gives 300
        // again. More than two digits are turned down unread.
        if (v->length > 2) return false;
        const int magnitude = v->digit[0] | (v->length > 1 ? v->digit[1] << 8 : 0);
        // The limit is applied to the magnitude, so -32768 is turned down as well.
        if (magnitude > 32767) return false;
        *out = (v->flags & 1) ? -magnitude : magnitude;
        return true;
    }
    if (x->tag == TAG_REAL) {
        // The conversion wants an address, so it gets a local copy; a nonzero answer from it means
        // there is no 16-bit value.
        obcd r = alg_real_of(x);
        int16_t s = 0;
        if (Cal_toshort_OBC(&r, &s) != 0) return false;
        *out = s;
        return true;
    }
    return false;
}

int build_short_or_error(const alg_expr_node* x, int code) {
    int v = 0;
    if (!build_short_of(x, &v)) do_error(code);
    return v;
}

} // namespace

int alg_integer_value(const alg_expr_node* x) { return build_short_or_error(x, 16); }
int alg_number(const alg_expr_node* x) { return build_short_or_error(x, 15); }
int alg_number2(const alg_expr_node* x) { return build_short_or_error(x, 4); }

namespace {

// Consumes f and moves its parts to the two products. The factors 3/4, x and a divide node 1/y
// leave 3 and x in num, 4 and y in den.
void alg_contribute_num_denom(alg_expr_node* f, alg_expr_node* num, alg_expr_node* den) {
    // With the lite deparse flag set, a rational counts as one factor and goes whole to the
    // numerator.
    const bool split = f->tag == TAG_DIVIDE || (f->tag == TAG_RATIONAL && !get_lite_deparse_flag());
    if (split && f->count == 2) {
        alg_expr_node* dividend = f->first;
        alg_expr_node* divisor = f->rest->operand;
        alg_free_node_shell(f);
        // A dividend of 1 is dropped, so that 1/y adds nothing to the numerator; build_side
        // supplies a 1 if the side stays empty.
        if (alg_sameas_byte(dividend, 1)) alg_delete(dividend);
        else alg_append(num, dividend);
        alg_append(den, divisor);
        return;
    }
    if (f->tag == TAG_TIMES) {
        while (f->count > 0) alg_contribute_num_denom(alg_list_pop(f), num, den);
        alg_delete(f);
        return;
    }
    alg_append(num, f);
}

// A product of the collected factors: 1 for none, the factor for one.
alg_expr_node* build_side(alg_expr_node* p) {
    if (p->count == 0) {
        alg_delete(p);
        return alg_one();
    }
    if (p->count == 1) return alg_extract_first(p);
    return alg_compute_numeric_flag(p);
}

} // namespace

void alg_expression_numerator_denominator(alg_expr_node* x, alg_expr_node** numerator, alg_expr_node** denominator) {
    // Only a product is split. A lone divide node comes back whole as the numerator, with 1 below
    // it.
    if (!x || x->tag != TAG_TIMES) {
        *numerator = x;
        *denominator = alg_one();
        return;
    }
    alg_expr_node* num = alg_create_tagged(TAG_TIMES, 0);
    alg_expr_node* den = alg_create_tagged(TAG_TIMES, 0);
    alg_contribute_num_denom(x, num, den);
    *numerator = build_side(num);
    *denominator = build_side(den);
}

namespace {

int build_real_sign(const alg_expr_node* x) { return x ? alg_numeric_sign(x) : 0; }

} // namespace

// The sign starts at 1 and is lowered only where a minus is taken off, so a value of unknown sign
// counts as positive.
alg_expr_node* alg_expression_abs_signum(alg_expr_node* x, int* sign) {
    *sign = 1;
    if (!x) return x;
    switch (x->tag) {
    case TAG_INTEGER:
    case TAG_REAL:
    case TAG_RATIONAL:
        return alg_numeric_abs_signum(x, sign);
    case TAG_COMPLEX: {
        if (x->count != 2) return x;
        const int re = build_real_sign(x->first);
        const int im = build_real_sign(x->rest->operand);
        // The real part decides, and the imaginary part only when the real one is zero: -2+3i
        // becomes 2-3i with sign -1, 0-4i becomes 4i with sign -1, and 3-2i stays.
        if (re < 0 || (re == 0 && im < 0)) {
            *sign = -1;
            return alg_numeric_neg(x);
        }
        return x;
    }
    case TAG_INFINITY:
        if (alg_is_minus_infinity(x)) {
            *sign = -1;
            alg_delete(x);
            return alg_infinity();
        }
        return x;
    case TAG_UNARY_MINUS:
        *sign = -1;
        // The operand's own sign is not examined: it comes out as it is, and the sign is -1.
        return alg_extract_first(x);
    case TAG_TIMES: {
        if (x->count < 1) return x;
        alg_expr_node* f = x->first;
        // A real -1 is kept as a factor of 1 when the number format setting is nonzero, instead of
        // vanishing from the product.
        const bool keepDecimal = f->tag == TAG_REAL && GetGSETUP_FLAG(GSETUP_NUMBER_FORMAT) != 0;
        // A leading -1 disappears: -1*x*y becomes x*y, and -1*x becomes x without a product around
        // it.
        if (alg_is_numeric_minus_one(f) && !get_lite_deparse_flag() && !keepDecimal) {
            *sign = -1;
            alg_delete(alg_list_pop(x));
            if (x->count == 1) return alg_extract_first(x);
            return alg_compute_numeric_flag(x);
        }
        // Otherwise the first factor alone sets the sign of the product: -3*x becomes 3*x with
        // sign -1. The result is stored back because the old factor was consumed.
        x->first = alg_expression_abs_signum(f, sign);
        return x;
    }
    default:
        return x;
    }
}

namespace {

bool build_is_imaginary_direction(const alg_expr_node* inf) {
    return inf->tag == TAG_INFINITY && inf->count == 1 && inf->first->tag == TAG_COMPLEX &&
           alg_is_numeric_zero(inf->first->first);
}

} // namespace

namespace {

// The commonest leaves, a name and an integer without its sign, are left as
// they are by the steps of insert_unary_minuses.
bool build_unsigned_leaf(const alg_expr_node* x) {
    return x->tag == TAG_SYMBOL || (x->tag == TAG_INTEGER && alg_integer_of(x) && !ip_is_negative(alg_integer_of(x)));
}

} // namespace

alg_expr_node* insert_unary_minuses(alg_expr_node* x) {
    if (!x) return x;
    if (build_unsigned_leaf(x)) return x;
    // The function calls itself for nested operands, so the stack is checked at each level.
    alg_check_stack();
    // An infinity in a negative imaginary direction is written as infinity times that direction,
    // and its minus sign stays inside the complex factor.
    if (build_is_imaginary_direction(x) && build_real_sign(x->first->rest->operand) < 0) {
        alg_expr_node* direction = alg_extract_first(x);
        return alg_create_binary(TAG_TIMES, alg_infinity(), direction);
    }
    // These keep their own signs: a complex number with a nonzero real part, such as -2+3i, and a
    // rational with a negative denominator.
    const bool keep = (x->tag == TAG_COMPLEX && x->count == 2 && !alg_is_numeric_zero(x->first)) ||
                      (x->tag == TAG_RATIONAL && x->count == 2 && build_real_sign(x->rest->operand) < 0);
    if (!keep) {
        int sign = 1;
        x = alg_expression_abs_signum(x, &sign);
        // For -3*x this wraps 3*x in a unary minus, and the walk below then continues inside the
        // wrapper.
        if (sign < 0) x = create_unary_minus(x);
    }
    // The parts of rationals and complex numbers are not visited, so no unary minus node is put
    // inside a number.
    if (x->tag == TAG_RATIONAL || x->tag == TAG_COMPLEX || alg_is_leaf(x)) return x;
    // No call for the leaves left as they are.
    x->first = x->first && build_unsigned_leaf(x->first) ? x->first : insert_unary_minuses(x->first);
    // The result is stored back in the cell, because a rewritten operand may be a different node.
    for (alg_link_node* c = x->rest; c; c = c->next)
        if (!c->operand || !build_unsigned_leaf(c->operand)) c->operand = insert_unary_minuses(c->operand);
    return x;
}

int remove_i(alg_expr_node** x) {
    alg_expr_node* n = *x;
    if (!n) return 0;
    if (alg_is_imaginary(n)) {
        alg_expr_node* b = n->rest->operand;
        // Cleared so that b outlives the complex node deleted next.
        n->rest->operand = nullptr;
        alg_delete(n);
        *x = b;
        return 1;
    }
    if (build_is_imaginary_direction(n)) {
        // The sign is read while the direction still exists; a negative one turns into minus
        // infinity.
        const int s = build_real_sign(n->first->rest->operand);
        alg_delete(n);
        *x = s < 0 ? alg_minus_infinity() : alg_infinity();
        return 1;
    }
    if (n->tag == TAG_TIMES && n->count >= 2 && alg_is_imaginary(n->first)) {
        alg_expr_node* k = n->first->rest->operand;
        n->first->rest->operand = nullptr;
        alg_delete(n->first);
        // A factor i leaves 1, which is dropped: i*x becomes x. For 2i*x the 2 takes the place of
        // 2i and gives 2*x.
        if (alg_is_numeric_one(k)) {
            alg_delete(k);
            alg_list_pop(n);
            if (n->count == 1) *x = alg_extract_first(n);
        } else {
            n->first = k;
        }
        return 1;
    }
    // Nothing matched, and *x is unchanged.
    return 0;
}
