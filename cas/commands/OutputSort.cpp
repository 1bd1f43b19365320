/*
 * Three separate passes rewrite a result tree for display: one orders factors and terms, one pulls
 * minus signs outwards, and one moves the i of a leading imaginary factor to the end of its
 * product. Each pass takes over its tree, treats the operands before the node itself and hands
 * back a root that may be a different node. The sign pass pairs a test for a negative leading term
 * with a negation, then folds the factors -1 this creates into one leading number. A pass stops at
 * a node marked to keep its form and does nothing while the as-is flag is set.
 */
#include "cas/commands/OutputSort.h"

#include "cas/algebra/Builders.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/OperandChains.h"
#include "cas/algebra/ProductRules.h"
#include "cas/algebra/SignTests.h"
#include "cas/commands/OutputForm.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/CasHeap.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/ApproxType.h"
#include "cas/linalg/ListOps.h"

namespace {

bool os_is_number(const alg_expr_node* n) {
    return n && (n->tag == TAG_INTEGER || n->tag == TAG_REAL || n->tag == TAG_RATIONAL || n->tag == TAG_COMPLEX);
}

// Leaves complex numbers out, because its result guards a greater-or-less comparison of exponents.
bool os_is_real_number(const alg_expr_node* n) {
    return n && (n->tag == TAG_INTEGER || n->tag == TAG_REAL || n->tag == TAG_RATIONAL);
}

// The caller must have checked that n is a symbol. The letter has to be the whole name, ended by a
// zero or a blank: "x" counts, "x1" does not.
bool os_is_coordinate(const alg_expr_node* n) {
    const char* name = alg_symbol_name(n);
    const char c = name[0];
    return (c == 'x' || c == 'y' || c == 'z' || c == 'X' || c == 'Y' || c == 'Z') &&
           (name[1] == 0 || name[1] == ' ');
}

// f takes over an operand and its return value goes back into the same slot, so a step may replace
// or free what it was given. The node's own tag and count stay as they were.
template <class F>
void os_each_operand(alg_expr_node* n, F f) {
    if (!n || alg_is_leaf(n)) return;
    n->first = f(n->first);
    for (alg_link_node* c = n->rest; c; c = c->next) c->operand = f(c->operand);
}

bool os_untouchable(const alg_expr_node* t) {
    return !t || alg_is_leaf(t) || (t->flags & ALG_KEEP_FORM) || get_output_as_is_flag();
}

// -x for the output sort's difference rule: -1 distributed into x.
alg_expr_node* os_distribute_minus(alg_expr_node* x) { return alg_distribute(alg_minus_one(), x); }

// Numeric factors of a product folded into one leading factor; a factor 1
// goes, and a product of one factor is that factor.
alg_expr_node* os_merge_numbers(alg_expr_node* p) {
    if (p->tag != TAG_TIMES || p->count == 0) return p;
    // Already in that form (no number, or one leading number other than 1,
    // and a second factor): the product rebuilt would be the same, as a
    // fresh node whose only flag is the numeric one.
    if (p->count >= 2) {
        bool formed = !(os_is_number(p->first) && p->first->tag == TAG_INTEGER && alg_is_numeric_one(p->first));
        int seen = 1;
        for (const alg_link_node* c = p->rest; c && formed; c = c->next, ++seen) formed = !os_is_number(c->operand);
        if (formed && seen == p->count) {
            p->flags = 0;
            return alg_compute_numeric_flag(p);
        }
    }
    // Example: 2*x*(-1)*3 collects -6 in numbers and x in rest, giving -6*x. The other factors
    // keep their relative order.
    alg_expr_node* numbers = nullptr;
    alg_expr_node* rest = alg_create_tagged(TAG_TIMES, 0);
    while (p->count > 0) {
        alg_expr_node* f = alg_list_pop(p);
        if (os_is_number(f)) numbers = numbers ? alg_extended_numeric_multiply(numbers, f) : f;
        else alg_append(rest, f);
    }
    alg_delete(p);
    // Only an exact integer 1 is dropped; a real 1.0 stays as a factor, so the result still shows
    // that it is approximate.
    if (numbers && !(numbers->tag == TAG_INTEGER && alg_is_numeric_one(numbers))) {
        alg_prepend(rest, numbers);
    } else {
        alg_delete(numbers);
    }
    // Reached when the numbers multiplied to exactly 1 and there was no other factor; an empty
    // product must not be returned.
    if (rest->count == 0) {
        alg_delete(rest);
        return alg_one();
    }
    if (rest->count == 1) return alg_extract_first(rest);
    return alg_compute_numeric_flag(rest);
}

// A tag belongs here only if f(-x) = -f(x) holds, since the caller negates the argument and puts a
// factor -1 in front.
bool os_is_odd_function(uint8_t tag) {
    switch (tag) {
    case TAG_SIN:
    case TAG_TAN:
    case TAG_ARCSIN:
    case TAG_ARCTAN:
    case TAG_SINH:
    case TAG_TANH:
    case TAG_ARCSINH:
    case TAG_ARCTANH:
        return true;
    default:
        return false;
    }
}

bool os_is_even_function(uint8_t tag) { return tag == TAG_ABS || tag == TAG_COS || tag == TAG_COSH; }

// Flattening makes -1 a direct factor when x is itself a product, so that later steps find it in
// first place.
alg_expr_node* os_wrap_minus_one(alg_expr_node* x) {
    return alg_flatten_top(alg_create_binary(TAG_TIMES, alg_minus_one(), x));
}

// A product flattening leaves as it is: a first factor, none a product,
// and the count the chain's length.
bool os_flat_product(const alg_expr_node* t) {
    if (!t->first || t->first->tag == TAG_TIMES) return false;
    int seen = 1;
    for (const alg_link_node* c = t->rest; c; c = c->next, ++seen)
        if (c->operand && c->operand->tag == TAG_TIMES) return false;
    return seen == t->count;
}

// Expects operands that have already been treated: a minus pulled out of a child is now a leading
// -1, which this level can move further out.
alg_expr_node* os_positive_node(alg_expr_node* t) {
    if (t->tag == TAG_TIMES) {
        bool negative = false;
        // The factors' slots in chain order, as far as the count goes.
        alg_expr_node** slot = &t->first;
        alg_link_node* next = t->rest;
        for (int i = 1; i <= t->count; ++i) {
            alg_expr_node* f = *slot;
            if ((f->tag == TAG_TIMES || f->tag == TAG_PLUS) && !(f->flags & ALG_KEEP_FORM) &&
                alg_is_leading_term_negative_for_output(f)) {
                *slot = alg_negate_for_output(f);
                // Two negated factors cancel: (-3+x)*(-5+y) becomes (3-x)*(5-y) with no factor -1,
                // while a single one leaves a -1 to add.
                negative = !negative;
            }
            if (!next) break;
            slot = &next->operand;
            next = next->next;
        }
        if (negative) t = alg_create_binary(TAG_TIMES, alg_minus_one(), t);
        // Both the added -1 and a negated factor can leave a product inside the product, and the
        // merge looks at direct factors only.
        if (!os_flat_product(t)) t = alg_flatten_top(t);
        return os_merge_numbers(t);
    }
    // The exponent must be an integer, since for other exponents a sign cannot simply be moved out
    // of the base.
    if (t->tag == TAG_POWER && t->count == 2 && t->rest->operand->tag == TAG_INTEGER &&
        alg_is_leading_term_negative_for_output(t->first)) {
        t->first = alg_negate_for_output(t->first);
        const ip_integer* e = alg_integer_of(t->rest->operand);
        // The lowest bit gives the parity. (-3+x)^3 becomes -1*(3-x)^3, while (-3+x)^2 becomes
        // (3-x)^2 with the sign dropped.
        if (e->digit[0] & 1) return alg_negate_for_output(t);
        return t;
    }
    if (t->count == 1 && (os_is_even_function(t->tag) || os_is_odd_function(t->tag)) &&
        alg_is_leading_term_negative_for_output(t->first)) {
        t->first = alg_negate_for_output(t->first);
        if (os_is_odd_function(t->tag)) return os_wrap_minus_one(t);
    }
    return t;
}

} // namespace

alg_expr_node* alg_sort_for_output(alg_expr_node* t) {
    if (os_untouchable(t)) return t;
    alg_check_stack();
    // A leaf is left as it is: no call for it.
    os_each_operand(t, [](alg_expr_node* op) { return op && alg_is_leaf(op) ? op : alg_sort_for_output(op); });
    switch (t->tag) {
    case TAG_TIMES:
        return alg_sort_shell(t, 1, alg_compare_for_TIMES);
    case TAG_PLUS: {
        // Two terms meet once; more meet many times.
        if (t->count < 3) return alg_sort_shell(t, -1, alg_compare_PLUS_for_output);
        // The memo is a named local so that it lives until the sort has returned.
        OrdProductMemo memo(t);
        return alg_sort_shell(t, -1, alg_compare_PLUS_for_output);
    }
    // a-b-c becomes a+(-b)+(-c): the first operand keeps its sign. The distribution builds new
    // terms, so these are sorted once more inside.
    case TAG_MINUS:
        if (t->count >= 2) {
            for (alg_link_node* c = t->rest; c; c = c->next)
                c->operand = alg_sort_for_output(os_distribute_minus(c->operand));
            t->tag = TAG_PLUS;
        }
        return t;
    default:
        return t;
    }
}

alg_expr_node* alg_sort_for_assistant_output(alg_expr_node* t) {
    // The setting lasts as long as this object, which covers the whole recursive sort below.
    ExSortNumbersScope numbers(1);
    return alg_sort_for_output(t);
}

// Classes come in this order: numbers, infinities and errors, symbols other than coordinates,
// coordinates, then other nodes. Unary minuses are looked through and powers are placed by their
// base.
int alg_compare_for_TIMES(const alg_expr_node* p, const alg_expr_node* q) {
    for (;;) {
        if (p == q) return 0;
        if (!p) return -1;
        if (!q) return 1;
        const bool pn = os_is_number(p);
        const bool qn = os_is_number(q);
        if (pn && qn) return -alg_compare_numbers_for_sort(p, q);
        if (pn) return -1;
        if (qn) return 1;
        if (p->tag == TAG_INFINITY || p->tag == TAG_ERROR) return -1;
        if (q->tag == TAG_INFINITY || q->tag == TAG_ERROR) return 1;
        if (p->tag == TAG_UNARY_MINUS && p->count == 1) {
            p = p->first;
            continue;
        }
        if (q->tag == TAG_UNARY_MINUS && q->count == 1) {
            q = q->first;
            continue;
        }
        const bool pp = p->tag == TAG_POWER && p->count == 2;
        const bool qp = q->tag == TAG_POWER && q->count == 2;
        // A plain factor counts as having exponent 1, so with equal bases x comes before x^2 and
        // after x^-1.
        if (pp && !qp) {
            const int c = alg_compare_for_TIMES(p->first, q);
            if (c) return c;
            return alg_compare_to_byte(p->rest->operand, 1);
        }
        if (qp && !pp) {
            const int c = alg_compare_for_TIMES(p, q->first);
            if (c) return c;
            return -alg_compare_to_byte(q->rest->operand, 1);
        }
        if (pp && qp) {
            const int c = alg_compare_for_TIMES(p->first, q->first);
            if (c) return c;
            const alg_expr_node* ep = p->rest->operand;
            const alg_expr_node* eq = q->rest->operand;
            if (os_is_real_number(ep) && os_is_real_number(eq)) {
                // The comparison answers with codes: 1 and 2 are turned into 1 and -1, and
                // anything else counts as a tie.
                const int r = alg_numeric_compare(ep, eq);
                return r == 1 ? 1 : r == 2 ? -1 : 0;
            }
            return alg_compare(ep, eq);
        }
        if (p->tag == TAG_SYMBOL && q->tag == TAG_SYMBOL) {
            const bool pc = os_is_coordinate(p);
            const bool qc = os_is_coordinate(q);
            // Unequal kinds are settled before the names are looked at, so a*x keeps x last
            // whatever the other letter is.
            if (pc != qc) return pc ? 1 : -1;
            return -ZX_sycmp(alg_symbol_name(p), alg_symbol_name(q));
        }
        if (p->tag == TAG_SYMBOL) return -1;
        if (q->tag == TAG_SYMBOL) return 1;
        return -alg_compare(p, q);
    }
}

int alg_compare_PLUS_for_output(const alg_expr_node* p, const alg_expr_node* q) {
    const bool ph = p && p->tag == TAG_RESULT_WRAPPER;
    const bool qh = q && q->tag == TAG_RESULT_WRAPPER;
    // Sums are sorted with direction -1, so the low value given to a wrapper puts it at the end.
    if (ph || qh) return ph && qh ? 0 : ph ? -1 : 1;
    return alg_compare_algebraic2(p, q);
}

int alg_is_leading_term_negative_for_output(const alg_expr_node* t) {
    if (!t) return 0;
    alg_check_stack();
    if (os_is_number(t)) return alg_expression_is_minus(t);
    // A function, a power or a unary minus node counts as not negative here, whatever its value.
    if (t->tag != TAG_TIMES && t->tag != TAG_PLUS) return 0;
    if (t->count == 0) return 0;
    // A root of a quadratic has its sign from its two terms, without the
    // approximation output asks for at every answer.
    const int sign = alg_separated_root_sum_sign(t);
    // 2 means undecided; any other value is the sign itself and spares the approximation.
    if (sign != 2) return sign < 0;
    alg_expr_node* approx = nullptr;
    if (alg_is_approx_type2(t, &approx)) {
        const int negative = approx && os_is_number(approx) ? alg_expression_is_minus(approx) : 0;
        // The approximation is a tree of its own and has to be freed here, after its sign has been
        // read.
        alg_delete(approx);
        return negative;
    }
    // Without a numeric value the first operand decides, so the answer depends on the present
    // order: -3+x is negative, x-3 is not.
    return alg_is_leading_term_negative_for_output(t->first);
}

// Numbers change sign in place, a sum changes the sign of each term, and other nodes get a factor
// -1.
alg_expr_node* alg_negate_for_output(alg_expr_node* t) {
    if (!t) return t;
    if (os_is_number(t)) return alg_numeric_neg(t);
    if (t->tag == TAG_TIMES && t->count > 0) {
        if (os_is_number(t->first)) {
            t->first = alg_numeric_neg(t->first);
            // Negating -1*x would leave 1*x. The 1 is removed, and a product left with one factor
            // is replaced by that factor, giving x.
            if (t->first->tag == TAG_INTEGER && alg_is_numeric_one(t->first)) {
                alg_delete(alg_list_pop(t));
                if (t->count == 1) return alg_extract_first(t);
            }
            return t;
        }
        return os_wrap_minus_one(t);
    }
    if (t->tag == TAG_PLUS) {
        os_each_operand(t, alg_negate_for_output);
        return t;
    }
    return alg_create_binary(TAG_TIMES, alg_minus_one(), t);
}

alg_expr_node* alg_leading_terms_positive_for_ouput(alg_expr_node* t) {
    if (os_untouchable(t)) return t;
    alg_check_stack();
    // Operands go first so that signs travel up: in sin(sin(-x)) the inner call yields -1*sin(x),
    // from which the outer one makes -1*sin(sin(x)). Inert operands are passed over with their
    // contents.
    os_each_operand(t, [](alg_expr_node* op) {
        if (op->tag == TAG_INERT || alg_is_leaf(op)) return op;
        return alg_leading_terms_positive_for_ouput(op);
    });
    return os_positive_node(t);
}

alg_expr_node* alg_clean_i_nodes(alg_expr_node* t) {
    if (!t || (t->flags & ALG_KEEP_FORM) || get_output_as_is_flag()) return t;
    if (t->tag < TAG_RATIONAL || alg_is_leaf(t)) return t;
    alg_check_stack();
    os_each_operand(t, alg_clean_i_nodes);
    // Only the first factor is examined, so an imaginary number must already stand in front, where
    // the output sort puts numbers.
    if (t->tag != TAG_TIMES || t->count == 0 || !alg_is_imaginary(t->first)) return t;
    alg_expr_node* factor = t->first;
    remove_i(&factor);
    t->first = factor;
    alg_expr_node* i = alg_create_binary(TAG_COMPLEX, alg_zero(), alg_one());
    i->flags |= ALG_NUMERIC;
    // 5i*x becomes 5*x*i, but i*x leaves a factor 1 that would be printed; without it the result
    // is x*i.
    if (factor->tag == TAG_INTEGER && alg_is_numeric_one(factor)) alg_delete(alg_list_pop(t));
    if (t->count == 0) {
        alg_delete(t);
        return i;
    }
    // The single remaining factor is taken out of the old product and paired with i in a new one.
    if (t->count == 1) return alg_create_binary(TAG_TIMES, alg_extract_first(t), i);
    alg_append(t, i);
    return t;
}
