/*
 * Does polynomial arithmetic on sorted lists of exponent and coefficient pairs, first over the
 * integers, then modulo p. Sums and products collect their terms in a map keyed by exponent when
 * the exponents are small, and otherwise search and update the list term by term. Modular division
 * unpacks the lists into dense arrays, and the gcd and extended gcd are loops around that
 * division. Degree and leading coefficient are read from the first pair, so each routine that
 * builds a list has to emit the highest exponent first. The many ip_copy and alg_copy calls are
 * there because the arithmetic uses up its arguments.
 */
#include "cas/solve/IntegerCoefficientLists.h"

#include <functional>
#include <map>
#include <vector>

#include "cas/algebra/Builders.h"
#include "cas/algebra/Expansion.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/BigInt.h"
#include "cas/kernel/CasHeap.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Nodes.h"
#include "cas/linalg/ModularIntegers.h"
#include "cas/solve/CoefficientListPairs.h"

namespace {

constexpr int kDegreeLimit = 32767;
constexpr int kZeroDivisorCode = 16;

using cl_pairs::Pairs;
using cl_pairs::is_list;

bool cl_is_list(const alg_expr_node* list) { return is_list(list); }
Pairs cl_take(alg_expr_node* list) { return cl_pairs::take(list); }
alg_expr_node* cl_put(alg_expr_node* list, const Pairs& pairs) { return cl_pairs::put(list, pairs); }

// The pair's parts, checked: a coefficient past the big-integer range has
// become an error node, and the calculation stops on it.
alg_expr_node* cl_checked(alg_expr_node* pair) {
    // The tests run from the outside in, so a null or short pair is caught before its operands are
    // read.
    if (!pair || pair->tag != TAG_LIST || pair->count != 2 || pair->first->tag != TAG_INTEGER ||
        pair->rest->operand->tag != TAG_INTEGER)
        do_error(15);
    return pair;
}
// The cast only gets a borrowed pair through cl_checked, which hands it back unchanged.
const ip_integer* cl_exp(const alg_expr_node* pair) { return alg_integer_of(cl_checked(const_cast<alg_expr_node*>(pair))->first); }
const ip_integer* cl_coef(const alg_expr_node* pair) { return alg_integer_of(cl_checked(const_cast<alg_expr_node*>(pair))->rest->operand); }

void cl_replace_coefficient(alg_expr_node* pair, alg_expr_node* c) { cl_pairs::replace_coefficient(pair, c); }

// Both integers pass into the new pair, exponent first, so a caller that only borrows one must
// hand in a copy.
alg_expr_node* cl_pair(ip_integer* e, ip_integer* c) { return alg_create_binary(TAG_LIST, exCreateInteger(e), exCreateInteger(c)); }

int cl_degree_of(const ip_integer* e) {
    // The range is tested before narrowing; 32767 passes, which is also the largest value
    // alg_cl_degree can return as int16_t.
    if (ip_unsigned_compare_long(e, kDegreeLimit) == 1) do_error(4);
    return static_cast<int>(ip_integer_to_long(e));
}

// Dense coefficients a[0..deg] (null for 0), the list consumed.
std::vector<ip_integer*> cl_dense(alg_expr_node* list) {
    // The array is sized from the first pair, so the writes below stay in range only because
    // exponents decrease along the list. 3x^2 + 1 gives {1, null, 3}; the empty list gives a
    // single null.
    const int deg = alg_cl_degree(list);
    std::vector<ip_integer*> a(static_cast<size_t>(deg) + 1, nullptr);
    for (alg_expr_node* pair : cl_take(list)) {
        const int e = cl_degree_of(cl_exp(pair));
        a[static_cast<size_t>(e)] = ip_copy(cl_coef(pair));
        alg_delete(pair);
    }
    alg_delete(list);
    return a;
}

// The list of the entries below `below`; every entry is freed.
alg_expr_node* cl_from_dense(std::vector<ip_integer*>& a, int below) {
    alg_expr_node* list = alg_create_tagged(TAG_LIST, 0);
    alg_appender out(list);
    // Counting down yields the pairs in list order without sorting.
    for (int k = below - 1; k >= 0; --k) {
        ip_integer*& c = a[static_cast<size_t>(k)];
        if (c && !ip_is_zero(c)) out.add(cl_pair(ip_integer_from_long(k), c));
        else if (c) ip_delete(c);
        // The integer now belongs to the pair or is freed; clearing the slot keeps the last loop
        // from freeing it again. That loop is left with the entries from `below` upwards.
        c = nullptr;
    }
    for (ip_integer*& c : a)
        if (c) ip_delete(c);
    return list;
}

// Coefficients summed by exponent, highest first: sums and products of
// lists in one pass over their terms instead of a list search per term.
using Sums = std::map<int32_t, ip_integer*, std::greater<int32_t>>;

// A break test every 1024 coefficient steps: a product or division of two
// long lists runs for seconds between its callers' own tests.
class StepBreak {
public:
    void step() {
        if ((++steps_ & 1023u) == 0) CASBreakCheck0();
    }

private:
    unsigned steps_ = 0;
};

// The exponent as a machine word; false when it does not fit one.
bool cl_small_exp(const ip_integer* e, int32_t* out) {
    // The digits are bytes, as alg_cl_get_coefficients_as_shorts reads them, so three of them stay
    // under 2^24 and the sum of two accepted exponents cannot overflow int32_t.
    if (e->length > 3) return false;
    *out = ip_integer_to_long(e);
    return true;
}

bool cl_small_exps(const alg_expr_node* list) {
    // An empty list passes and anything that is no list fails, so a true result also tells the
    // caller that it has a list.
    bool ok = cl_is_list(list);
    int32_t e = 0;
    cl_pairs::each(list, [&](const alg_expr_node* pair) { ok = ok && cl_small_exp(cl_exp(pair), &e); });
    return ok;
}

void cl_sum_into(Sums& sums, int32_t e, ip_integer* c) {
    // For a new exponent the map takes c over; for a known one try_emplace leaves the map alone
    // and ip_add uses up both the old sum and c. Either way the caller no longer owns c.
    auto [at, fresh] = sums.try_emplace(e, c);
    if (!fresh) at->second = ip_add(at->second, c);
}

// The pairs of list (left empty) moved into sums.
void cl_take_into(Sums& sums, alg_expr_node* list) {
    for (alg_expr_node* pair : cl_take(list)) {
        int32_t e = 0;
        // The result can be ignored since callers enter this path only after cl_small_exps has
        // accepted the list; the same holds in cl_add_products.
        cl_small_exp(cl_exp(pair), &e);
        cl_sum_into(sums, e, ip_copy(cl_coef(pair)));
        alg_delete(pair);
    }
}

// The nonzero sums put into the empty list, each reduced mod p (when given)
// first; every sum is freed.
alg_expr_node* cl_put_sums(alg_expr_node* list, Sums& sums, const ip_integer* p) {
    // The map runs from the highest exponent down, so plain appending keeps the list order.
    alg_appender out(list);
    for (auto& [e, c] : sums) {
        ip_integer* v = p ? ip_mod(c, ip_copy(p)) : c;
        // Terms that cancel end here: (x + 1)(x - 1) collects x - x = 0 for exponent 1, and no
        // pair is made for it.
        if (ip_is_zero(v)) ip_delete(v);
        else out.add(cl_pair(ip_integer_from_long(e), v));
    }
    // The integers were handed on in the loop, so the map holds spent pointers and is emptied
    // without freeing them.
    sums.clear();
    return list;
}

void cl_add_products(Sums& sums, const alg_expr_node* b, const alg_expr_node* c, bool negate) {
    StepBreak breaks;
    cl_pairs::each(b, [&](const alg_expr_node* u) {
        int32_t eu = 0;
        cl_small_exp(cl_exp(u), &eu);
        cl_pairs::each(c, [&](const alg_expr_node* v) {
            breaks.step();
            int32_t ev = 0;
            cl_small_exp(cl_exp(v), &ev);
            ip_integer* term = ip_multiply(ip_copy(cl_coef(u)), ip_copy(cl_coef(v)));
            cl_sum_into(sums, eu + ev, negate ? ip_neg(term) : term);
        });
    });
}

// a := a + sign * b * c, term by term.
alg_expr_node* cl_add_product(alg_expr_node* a, alg_expr_node* b, alg_expr_node* c, bool negate) {
    // When b or c is no list the product counts as zero and a is returned as it came.
    if (cl_is_list(b) && cl_is_list(c)) {
        if (cl_small_exps(a) && cl_small_exps(b) && cl_small_exps(c)) {
            Sums sums;
            // a is drained into the sums first and refilled afterwards, so the caller keeps the
            // same list node.
            cl_take_into(sums, a);
            cl_add_products(sums, b, c, negate);
            cl_put_sums(a, sums, nullptr);
        } else {
            // Exponents too large for the map: each product is looked up and stored in a
            // separately, which costs a list search per term.
            StepBreak breaks;
            for (int i = 1; i <= b->count; ++i)
                for (int j = 1; j <= c->count; ++j) {
                    breaks.step();
                    const alg_expr_node* u = alg_operand(b, i);
                    const alg_expr_node* v = alg_operand(c, j);
                    ip_integer* e = ip_add(ip_copy(cl_exp(u)), ip_copy(cl_exp(v)));
                    ip_integer* term = ip_multiply(ip_copy(cl_coef(u)), ip_copy(cl_coef(v)));
                    alg_cl_add_to_coefficient_ip(a, e, negate ? ip_neg(term) : term);
                    // The exponent was only borrowed for the lookup, unlike term, which has been
                    // used up.
                    ip_delete(e);
                }
        }
    }
    alg_delete(b);
    alg_delete(c);
    return a;
}

alg_expr_node* cl_int(const ip_integer* x) { return exCreateIntegerCopy(x); }

} // namespace

// The constant 1 is the single pair (0, 1).
alg_expr_node* alg_cl_one() { return alg_append(alg_create_tagged(TAG_LIST, 0), cl_pair(ip_integer_from_byte(0), ip_integer_from_byte(1))); }

// For a list of one pair the result is null although c and e are filled, so a loop has to test c
// or e, not the link, to know whether a pair was read.
alg_link_node* alg_cl_first(const alg_expr_node* list, const ip_integer** c, const ip_integer** e) {
    *c = nullptr;
    *e = nullptr;
    if (!cl_is_list(list) || list->count == 0) return nullptr;
    *c = cl_coef(list->first);
    *e = cl_exp(list->first);
    return list->rest;
}

alg_link_node* alg_cl_next(const alg_link_node* link, const ip_integer** c, const ip_integer** e) {
    *c = nullptr;
    *e = nullptr;
    if (!link) return nullptr;
    *c = cl_coef(link->operand);
    *e = cl_exp(link->operand);
    return link->next;
}

ip_integer* alg_cl_coefficient_ip(const alg_expr_node* list, const ip_integer* e) {
    if (cl_is_list(list))
        for (int i = 1; i <= list->count; ++i) {
            const alg_expr_node* pair = alg_operand(list, i);
            const int cmp = ip_compare(cl_exp(pair), e);
            if (cmp == 0) return ip_copy(cl_coef(pair));
            // The result 2 means the pair's exponent is already below e, and later ones are
            // smaller still. With exponents 5, 2, 0 and e = 3 the search stops at 2 and returns 0.
            if (cmp == 2) break;
        }
    return ip_integer_from_byte(0);
}

ip_integer* alg_cl_coefficient(const alg_expr_node* list, int16_t n) {
    ip_integer* e = ip_integer_from_short(n);
    ip_integer* c = alg_cl_coefficient_ip(list, e);
    ip_delete(e);
    return c;
}

// The zero polynomial also reports degree 0, so code that must tell it from a constant checks the
// count too, as the division and the gcd do.
int16_t alg_cl_degree(const alg_expr_node* list) {
    if (!cl_is_list(list) || list->count == 0) return 0;
    return static_cast<int16_t>(cl_degree_of(cl_exp(list->first)));
}

ip_integer* alg_cl_leading_coefficient(const alg_expr_node* list) {
    if (!cl_is_list(list) || list->count == 0) return ip_integer_from_byte(0);
    return ip_copy(cl_coef(list->first));
}

// c is stored without a zero test, so it must be nonzero to keep the list free of zero pairs. On
// an empty list there is nothing to set and c is just freed.
alg_expr_node* alg_cl_set_leading_coefficient(alg_expr_node* list, ip_integer* c) {
    if (!cl_is_list(list) || list->count == 0) {
        ip_delete(c);
        return list;
    }
    cl_replace_coefficient(cl_checked(list->first), exCreateInteger(c));
    return list;
}

alg_expr_node* alg_cl_set_coefficient_ip(alg_expr_node* list, const ip_integer* e, ip_integer* c) {
    // A null node stands for removal of the pair; a zero never gets into the list as a
    // coefficient.
    alg_expr_node* node = nullptr;
    if (ip_is_zero(c)) ip_delete(c);
    else node = exCreateInteger(c);
    return cl_pairs::set_coefficient(list, e, node, cl_exp);
}

alg_expr_node* alg_cl_set_coefficient(alg_expr_node* list, int16_t n, ip_integer* c) {
    ip_integer* e = ip_integer_from_short(n);
    list = alg_cl_set_coefficient_ip(list, e, c);
    ip_delete(e);
    return list;
}

alg_expr_node* alg_cl_add_to_coefficient_ip(alg_expr_node* list, const ip_integer* e, ip_integer* c) {
    if (ip_is_zero(c)) {
        ip_delete(c);
        return list;
    }
    // A sum that cancels, such as 5 + (-5), arrives as zero in the setter, which then removes the
    // pair.
    return alg_cl_set_coefficient_ip(list, e, ip_add(alg_cl_coefficient_ip(list, e), c));
}

void alg_cl_get_coefficients_as_shorts(const alg_expr_node* list, uint16_t* buf) {
    if (!cl_is_list(list) || list->count == 0) return;
    const int deg = alg_cl_degree(list);
    // Clearing stops short of buf[deg] because the leading pair writes that entry below. For an
    // empty list nothing is written at all.
    for (int i = 0; i < deg; ++i) buf[i] = 0;
    for (int i = 1; i <= list->count; ++i) {
        const alg_expr_node* pair = alg_operand(list, i);
        const int e = cl_degree_of(cl_exp(pair));
        const ip_integer* c = cl_coef(pair);
        // Only the two lowest digits are kept and the sign is ignored, so the coefficients should
        // be reduced by a modulus that fits 16 bits. 300 has the digits 44 and 1 and gives 44 +
        // 256.
        buf[e] = static_cast<uint16_t>(c->digit[0] | (c->length > 1 ? c->digit[1] << 8 : 0));
    }
}

alg_expr_node* alg_cl_add(alg_expr_node* a, alg_expr_node* b) {
    // With nothing in a the result is b itself, not a copy; in the other cases a is the list that
    // survives.
    if (!cl_is_list(a) || a->count == 0) {
        alg_delete(a);
        return b;
    }
    if (cl_is_list(b) && cl_small_exps(a) && cl_small_exps(b)) {
        Sums sums;
        cl_take_into(sums, a);
        cl_take_into(sums, b);
        cl_put_sums(a, sums, nullptr);
    } else if (cl_is_list(b)) {
        for (int i = 1; i <= b->count; ++i) {
            const alg_expr_node* pair = alg_operand(b, i);
            alg_cl_add_to_coefficient_ip(a, cl_exp(pair), ip_copy(cl_coef(pair)));
        }
    }
    alg_delete(b);
    return a;
}

alg_expr_node* alg_cl_multiply(alg_expr_node* a, alg_expr_node* b) {
    // The product is added to a fresh empty list, so both factors are used up and neither is
    // changed in place.
    return cl_add_product(alg_create_tagged(TAG_LIST, 0), a, b, false);
}

alg_expr_node* alg_cl_a_minus_b_times_c(alg_expr_node* a, alg_expr_node* b, alg_expr_node* c) { return cl_add_product(a, b, c, true); }

alg_expr_node* alg_cl_a_plus_b_times_c(alg_expr_node* a, alg_expr_node* b, alg_expr_node* c) { return cl_add_product(a, b, c, false); }

alg_expr_node* alg_cl_multiply_coefficients(alg_expr_node* list, alg_expr_node* x) {
    if (cl_is_list(list))
        for (int i = 1; i <= list->count; ++i) {
            alg_expr_node* pair = alg_operand(list, i);
            // The coefficient is taken straight from the pair, not through cl_coef, which would
            // stop on a coefficient that is no integer.
            alg_expr_node* c = pair->rest->operand;
            pair->rest->operand = alg_expand(alg_expression_times_expression(c, alg_copy(x)));
        }
    alg_delete(x);
    return list;
}

alg_expr_node* alg_cl_divide_coefficients(alg_expr_node* list, alg_expr_node* x) {
    if (cl_is_list(list))
        for (int i = 1; i <= list->count; ++i) {
            alg_expr_node* pair = alg_operand(list, i);
            alg_expr_node* c = pair->rest->operand;
            // Nothing checks that the division comes out even: a quotient that is no integer node
            // stays in the list, and the next cl_coef on it stops with error 15.
            pair->rest->operand = alg_expression_divided_by_expression(c, alg_copy(x));
        }
    alg_delete(x);
    return list;
}

ip_integer* ip_content_primitive_list(alg_expr_node* list) {
    // An empty list has no first pair to read: its content is taken as 1.
    if (!cl_is_list(list) || list->count == 0) return ip_integer_from_byte(1);
    // A single pair gives its whole coefficient, sign included, as content: -6x^2 yields -6 and
    // leaves x^2.
    if (list->count == 1) {
        ip_integer* content = ip_copy(cl_coef(list->first));
        cl_replace_coefficient(list->first, alg_one());
        return content;
    }
    // Starting from 0 lets the first coefficient set the gcd. For 6, 9 and 15 it becomes 3, and
    // the pass below leaves 2, 3 and 5.
    ip_integer* g = ip_integer_from_byte(0);
    cl_pairs::each(list, [&](const alg_expr_node* pair) { g = ip_gcd(g, ip_copy(cl_coef(pair))); });
    cl_pairs::each(list, [&](const alg_expr_node* pair) {
        ip_integer* r = nullptr;
        ip_integer* q = ip_quotient_remainder(ip_copy(cl_coef(pair)), ip_copy(g), &r);
        // The remainder is zero, since g divides each coefficient, but it is still a big integer
        // that has to be freed.
        ip_delete(r);
        cl_replace_coefficient(const_cast<alg_expr_node*>(pair), exCreateInteger(q));
    });
    return g;
}

alg_expr_node* alg_cl_mod(alg_expr_node* list, ip_integer* p) {
    alg_expr_node* out = alg_create_tagged(TAG_LIST, 0);
    alg_appender append(out);
    cl_pairs::each(list, [&](const alg_expr_node* pair) {
        ip_integer* r = ip_mod(ip_copy(cl_coef(pair)), ip_copy(p));
        // Dropping zero residues can lower the degree: 6x^2 + x modulo 3 is x.
        if (ip_is_zero(r)) ip_delete(r);
        else append.add(cl_pair(ip_copy(cl_exp(pair)), r));
    });
    alg_delete(list);
    ip_delete(p);
    return out;
}

// No pair is removed here, so the list should already be reduced modulo p, where nonzero residues
// stay nonzero. With p = 7 a coefficient 5 becomes -2 and 3 stays 3.
alg_expr_node* alg_cl_mod_make_symmetric(alg_expr_node* list, ip_integer* p) {
    cl_pairs::each(list, [&](const alg_expr_node* pair) {
        cl_replace_coefficient(const_cast<alg_expr_node*>(pair), exCreateInteger(ip_mod_symmetric(ip_copy(cl_coef(pair)), ip_copy(p))));
    });
    ip_delete(p);
    return list;
}

alg_expr_node* alg_cl_mod_multiply_coefficients(alg_expr_node* list, alg_expr_node* x, alg_expr_node* p) {
    Pairs kept;
    for (alg_expr_node* pair : cl_take(list)) {
        alg_expr_node* c = pair->rest->operand;
        // x and p are expression nodes used once per pair, hence the copies; the originals are
        // freed after the loop. Expanding before the reduction lets coefficients that are
        // expressions pass through as well.
        pair->rest->operand = alg_evaluate_mod(alg_expand(alg_expression_times_expression(c, alg_copy(x))), alg_copy(p));
        if (alg_is_numeric_zero(pair->rest->operand)) alg_delete(pair);
        else kept.push_back(pair);
    }
    alg_delete(x);
    alg_delete(p);
    return cl_put(list, kept);
}

alg_expr_node* alg_cl_mod_multiply(alg_expr_node* a, alg_expr_node* b, ip_integer* p) {
    alg_expr_node* out = alg_create_tagged(TAG_LIST, 0);
    if (cl_small_exps(a) && cl_small_exps(b)) {
        // Summed exactly and reduced once: the same residues as reducing
        // every partial sum.
        Sums sums;
        cl_add_products(sums, a, b, false);
        // p is only borrowed here and copied for each reduction, so it is still freed at the end
        // as on the other path.
        cl_put_sums(out, sums, p);
    } else if (cl_is_list(a) && cl_is_list(b)) {
        StepBreak breaks;
        for (int i = 1; i <= a->count; ++i)
            for (int j = 1; j <= b->count; ++j) {
                breaks.step();
                const alg_expr_node* u = alg_operand(a, i);
                const alg_expr_node* v = alg_operand(b, j);
                ip_integer* e = ip_add(ip_copy(cl_exp(u)), ip_copy(cl_exp(v)));
                ip_integer* term = ip_mod_multiply(ip_copy(cl_coef(u)), ip_copy(cl_coef(v)), ip_copy(p));
                // The sum for one exponent is reduced too, so the product
                // stays in [0, p) as the symmetric step expects.
                ip_integer* sum = ip_mod(ip_add(alg_cl_coefficient_ip(out, e), term), ip_copy(p));
                alg_cl_set_coefficient_ip(out, e, sum);
                ip_delete(e);
            }
    }
    alg_delete(a);
    alg_delete(b);
    ip_delete(p);
    return out;
}

alg_expr_node* alg_cl_mod_a_minus_b_times_c(alg_expr_node* a, alg_expr_node* b, alg_expr_node* c, ip_integer* p) {
    // The subtraction is exact and the reduction comes last, which also reduces the terms of a
    // that b*c never touches.
    return alg_cl_mod(alg_cl_a_minus_b_times_c(a, b, c), p);
}

alg_expr_node* alg_cl_mod_normalize(alg_expr_node* list, ip_integer* p, ip_integer** inv) {
    // The leading coefficient must be invertible modulo p. For 3x + 6 and p = 7 the inverse is 5,
    // and the list becomes x + 2. The caller gets its own copy because i itself goes into the node
    // below.
    ip_integer* i = ip_mod_invert(alg_cl_leading_coefficient(list), ip_copy(p));
    *inv = ip_copy(i);
    return alg_cl_mod_multiply_coefficients(list, exCreateInteger(i), exCreateInteger(p));
}

alg_expr_node* alg_cl_mod_remove_lc(alg_expr_node* list, ip_integer* p) {
    ip_integer* inv = nullptr;
    list = alg_cl_mod_normalize(list, p, &inv);
    ip_delete(inv);
    return list;
}

alg_expr_node* alg_cl_mod_qr(alg_expr_node* a, alg_expr_node* b, ip_integer* p, alg_expr_node** r) {
    if (!cl_is_list(b) || b->count == 0) {
        // Dividing by the zero polynomial has no answer; an empty quotient
        // and remainder would pass for one.
        alg_delete(a);
        // The inputs are released first because do_error does not come back here.
        alg_delete(b);
        ip_delete(p);
        do_error(kZeroDivisorCode);
    }
    const int m = alg_cl_degree(a);
    const int n = alg_cl_degree(b);
    // A dividend of lower degree is its own remainder; it is passed through without a reduction
    // modulo p.
    if (m < n || !cl_is_list(a) || a->count == 0) {
        alg_delete(b);
        ip_delete(p);
        *r = a;
        return alg_create_tagged(TAG_LIST, 0);
    }
    ip_integer* inv = ip_mod_invert(alg_cl_leading_coefficient(b), ip_copy(p));
    // A nonzero constant divides everything modulo a prime, so the remainder is zero and the
    // quotient is a times the inverse.
    if (n == 0) {
        alg_delete(b);
        *r = alg_create_tagged(TAG_LIST, 0);
        return alg_cl_mod_multiply_coefficients(a, exCreateInteger(inv), exCreateInteger(p));
    }
    std::vector<ip_integer*> A = cl_dense(a);
    std::vector<ip_integer*> B = cl_dense(b);
    std::vector<ip_integer*> Q(static_cast<size_t>(m - n) + 1, nullptr);
    StepBreak breaks;
    // Long division from the top. With p = 7, x^2 + 3x + 5 by 2x + 1 has inverse 4: k = 1 gives 4
    // and turns the x coefficient into 3 - 4 = 6, k = 0 gives 24 mod 7 = 3 and leaves 5 - 3 = 2.
    // Quotient 4x + 3, remainder 2.
    for (int k = m - n; k >= 0; --k) {
        ip_integer* top = A[static_cast<size_t>(n + k)];
        if (!top) continue;
        ip_integer* qk = ip_mod_multiply(ip_copy(top), ip_copy(inv), ip_copy(p));
        // An entry can also be a zero integer after an earlier subtraction; its quotient term
        // stays null.
        if (ip_is_zero(qk)) {
            ip_delete(qk);
            continue;
        }
        // The loop begins one below the top, whose cancellation is certain. The stale top value
        // stays in A and is freed by cl_from_dense, which builds the remainder from the entries
        // below n only.
        for (int j = n + k - 1; j >= k; --j) {
            breaks.step();
            const ip_integer* bj = B[static_cast<size_t>(j - k)];
            if (!bj) continue;
            ip_integer*& aj = A[static_cast<size_t>(j)];
            // ip_mod_subtract uses up its first argument, so a null entry needs a real zero; the
            // result then replaces the old pointer.
            ip_integer* old = aj ? aj : ip_integer_from_byte(0);
            aj = ip_mod_subtract(old, ip_multiply(ip_copy(qk), ip_copy(bj)), ip_copy(p));
        }
        Q[static_cast<size_t>(k)] = qk;
    }
    ip_delete(inv);
    ip_delete(p);
    for (ip_integer*& c : B)
        if (c) ip_delete(c);
    *r = cl_from_dense(A, n);
    return cl_from_dense(Q, static_cast<int>(Q.size()));
}

alg_expr_node* alg_cl_mod_remainder(alg_expr_node* a, alg_expr_node* b, ip_integer* p) {
    alg_expr_node* r = nullptr;
    // The remainder pointer is set on each path by which alg_cl_mod_qr returns, so it is valid
    // once the quotient has been thrown away.
    alg_delete(alg_cl_mod_qr(a, b, p, &r));
    return r;
}

alg_expr_node* alg_cl_mod_quotient(alg_expr_node* a, alg_expr_node* b, ip_integer* p) {
    alg_expr_node* r = nullptr;
    alg_expr_node* q = alg_cl_mod_qr(a, b, p, &r);
    alg_delete(r);
    return q;
}

alg_expr_node* alg_cl_mod_gcd(alg_expr_node* a, alg_expr_node* b, ip_integer* p) {
    if (alg_cl_degree(b) > alg_cl_degree(a)) std::swap(a, b);
    while (cl_is_list(b) && b->count > 0) {
        // A nonzero constant is a unit modulo a prime, so the gcd is 1 and the last division can
        // be spared.
        if (alg_cl_degree(b) == 0) {
            alg_delete(a);
            alg_delete(b);
            ip_delete(p);
            return alg_cl_one();
        }
        // a is used up by the division, but b is needed as the next dividend and goes in as a
        // copy.
        alg_expr_node* r = alg_cl_mod_remainder(a, alg_copy(b), ip_copy(p));
        a = b;
        b = r;
    }
    alg_delete(b);
    return alg_cl_mod_remove_lc(a, p);
}

alg_expr_node* alg_cl_mod_egcd(alg_expr_node* a, alg_expr_node* b, ip_integer* p, alg_expr_node** s, alg_expr_node** t) {
    // s and t change places together with a and b, so s still belongs to the caller's a. The
    // strict test keeps the swapped call from swapping again.
    if (alg_cl_degree(a) < alg_cl_degree(b)) return alg_cl_mod_egcd(b, a, p, t, s);
    ip_integer* ia = nullptr;
    ip_integer* ib = nullptr;
    alg_expr_node* r0 = alg_cl_mod_normalize(a, ip_copy(p), &ia);
    alg_expr_node* r1 = alg_cl_mod_normalize(b, ip_copy(p), &ib);
    alg_expr_node* s0 = alg_cl_one();
    alg_expr_node* s1 = alg_create_tagged(TAG_LIST, 0);
    alg_expr_node* t0 = alg_create_tagged(TAG_LIST, 0);
    alg_expr_node* t1 = alg_cl_one();
    // Each pass keeps r0 = s0*a' + t0*b' and r1 = s1*a' + t1*b' modulo p, where a' and b' are the
    // monic forms of a and b.
    while (r1->count > 0) {
        alg_expr_node* r2 = nullptr;
        alg_expr_node* q = alg_cl_mod_qr(r0, alg_copy(r1), ip_copy(p), &r2);
        alg_expr_node* s2 = alg_cl_mod_a_minus_b_times_c(s0, alg_copy(q), alg_copy(s1), ip_copy(p));
        // q is used up here, so this line has to follow the one for s2, which took a copy.
        alg_expr_node* t2 = alg_cl_mod_a_minus_b_times_c(t0, q, alg_copy(t1), ip_copy(p));
        r0 = r1;
        r1 = r2;
        s0 = s1;
        s1 = s2;
        t0 = t1;
        t1 = t2;
    }
    alg_delete(r1);
    alg_delete(s1);
    alg_delete(t1);
    // The cofactors found belong to the monic forms. As a' = ia*a, b' = ib*b and g = ig*r0, they
    // are scaled by ia*ig and ib*ig to fit the original a and b.
    ip_integer* ig = nullptr;
    alg_expr_node* g = alg_cl_mod_normalize(r0, ip_copy(p), &ig);
    *s = alg_cl_mod_multiply_coefficients(s0, exCreateInteger(ip_multiply(ia, ip_copy(ig))), cl_int(p));
    *t = alg_cl_mod_multiply_coefficients(t0, exCreateInteger(ip_multiply(ib, ig)), exCreateInteger(p));
    return g;
}

alg_expr_node* alg_cl_mod_deriv_term(alg_expr_node* pair, ip_integer* p) {
    // The exponent is copied before its node is replaced. With p = 7 the pair (3, 5) becomes (2,
    // 1), since 15 mod 7 is 1. A constant would get exponent -1, so the caller filters those out.
    ip_integer* e = ip_copy(cl_exp(pair));
    ip_integer* c = ip_mod_multiply(ip_copy(cl_coef(pair)), ip_copy(e), p);
    cl_replace_coefficient(pair, exCreateInteger(c));
    alg_delete(pair->first);
    pair->first = exCreateInteger(ip_integer_minus_byte(e, 1));
    return pair;
}

alg_expr_node* alg_cl_mod_derivative(alg_expr_node* list, ip_integer* p) {
    Pairs kept;
    for (alg_expr_node* pair : cl_take(list)) {
        if (ip_is_zero(cl_exp(pair))) {
            alg_delete(pair);
            continue;
        }
        alg_cl_mod_deriv_term(pair, ip_copy(p));
        // A term also vanishes when p divides its exponent: x^7 has derivative 0 modulo 7.
        if (ip_is_zero(cl_coef(pair))) alg_delete(pair);
        else kept.push_back(pair);
    }
    ip_delete(p);
    return cl_put(list, kept);
}
