/*
 * Does arithmetic on number nodes of four kinds ranked as a tower: integer, fraction, BCD real,
 * complex. A sum or product merges errors, passes symbolic operands to the algebra rules, raises
 * the lower operand to the other's kind and calls the routine for that kind; complex routines call
 * the general ones again for their parts. Exact results too large for a big integer usually
 * continue as reals. Arithmetic uses up its operands, while the queries at the end only read them
 * and copy where they must convert.
 */
#include "cas/kernel/NumberTower.h"

#include <cstdint>

#include "cas/algebra/Builders.h"
#include "cas/algebra/Expansion.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/BaseConvert.h"
#include "cas/kernel/BcdReals.h"
#include "cas/kernel/BigInt.h"
#include "cas/kernel/CasHeap.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"

namespace {

bool tower_is_error(const alg_expr_node* n) { return n && n->tag == TAG_ERROR; }

// An error node without a code, the start value into which tower_merge_errors collects.
alg_expr_node* tower_empty_error() {
    alg_expr_node* e = alg_create_tagged(TAG_ERROR, 0);
    e->flags = ALG_FINAL;
    return e;
}

// The error node that merges the codes of the error operands of a and b.
alg_expr_node* tower_merge_errors(alg_expr_node* a, alg_expr_node* b) {
    return alg_accumulate_error_nodes(alg_create_binary(TAG_LIST, a, b), tower_empty_error());
}

alg_expr_node* tower_real_leaf(const obcd& x) {
    alg_expr_node* n = alg_create_tagged(TAG_REAL, 0);
    n->flags = ALG_FINAL | ALG_NUMERIC;
    alg_set_real(n, x);
    return n;
}

// The real node of a BCD result, or the error of its code.
alg_expr_node* tower_real_or_error(const obcd& x, int err) {
    // The value is kept inside the error expression together with its code.
    if (err) return alg_make_error_expression(tower_real_leaf(x), err);
    return tower_real_leaf(x);
}

// A fraction is not tested, because alg_make_rational already turns a zero numerator into the
// integer 0.
bool tower_is_exact_zero(const alg_expr_node* n) {
    if (n->tag == TAG_INTEGER) return ip_is_zero(alg_integer_of(n));
    if (n->tag == TAG_REAL) return real_is_zero(alg_real_of(n));
    return false;
}

// The BCD value of an integer or rational node (copies), or failure.
bool tower_value_of(const alg_expr_node* n, obcd* out) {
    // The conversions get copies, so n stays with the caller, who often still has to delete it. A
    // complex or symbolic node gives false.
    int err = 0;
    if (n->tag == TAG_INTEGER) *out = ip_integer_to_real(ip_copy(alg_integer_of(n)), &err);
    else if (n->tag == TAG_RATIONAL)
        *out = ip_rational_to_real(ip_copy(alg_integer_of(n->first)), ip_copy(alg_integer_of(n->rest->operand)),
                                   &err);
    else if (n->tag == TAG_REAL) *out = alg_real_of(n);
    else return false;
    return err == 0;
}

alg_expr_node* tower_complex(alg_expr_node* re, alg_expr_node* im) {
    return alg_create_binary(TAG_COMPLEX, re, im);
}

// A complex result whose imaginary part is an exact or real zero is its
// real part.
alg_expr_node* tower_reduce_complex(alg_expr_node* re, alg_expr_node* im) {
    // The sums and products behind the two parts can fail, so errors are looked for first. After
    // that (1 + 2i) + (3 - 2i) has the imaginary part 0 and comes back as plain 4.
    if (tower_is_error(re) || tower_is_error(im)) return tower_merge_errors(re, im);
    if (tower_is_exact_zero(im)) {
        alg_delete(im);
        return re;
    }
    return tower_complex(re, im);
}

void tower_split_complex(alg_expr_node* z, alg_expr_node** re, alg_expr_node** im) {
    *re = z->first;
    *im = z->rest->operand;
    // Frees just the complex node itself. Its two parts live on and now belong to the caller, who
    // must use up or delete both.
    alg_free_node_shell(z);
}

} // namespace

// True for the four kinds of the tower only. pi and e are not among them, so arithmetic on them
// goes to the symbolic rules. Null gives false.
bool alg_is_number_tag(const alg_expr_node* n) {
    return n && (n->tag == TAG_INTEGER || n->tag == TAG_REAL || n->tag == TAG_RATIONAL || n->tag == TAG_COMPLEX);
}

// Puts x into an existing integer node. An integer node keeps the pointer to its big integer in
// first and the length in count, so code that walks the tree must look at the tag before following
// first.
alg_expr_node* alg_set_integer_value(alg_expr_node* node, ip_integer* x) {
    const int status = ip_status(x);
    if (status == IP_STATUS_OVERFLOW) {
        ip_delete(x);
        do_error(15);
    }
    if (status != 0) {
        ip_delete(x);
        return alg_delete_and_error(node, 251);
    }
    // The old integer is released before its pointer is overwritten, and count follows the new
    // length.
    ip_delete(alg_integer_of(node));
    node->first = reinterpret_cast<alg_expr_node*>(x);
    node->count = x->length;
    return node;
}

// Hands out copies and deletes the fraction, so the caller owns both integers and must not touch r
// again.
void alg_numerator_denominator(alg_expr_node* r, ip_integer** n, ip_integer** d) {
    *n = ip_copy(alg_integer_of(r->first));
    *d = ip_copy(alg_integer_of(r->rest->operand));
    alg_delete(r);
}

// Builds n/d and settles the special cases, but does not reduce: 2/4 stays 2/4. Uses up n and d.
// Failed integers are passed along to exCreateInteger, which is why each test asks for the status
// first.
alg_expr_node* alg_make_rational(ip_integer* n, ip_integer* d) {
    // The sign belongs on the numerator: 3/(-2) becomes -3/2. This comes first so that a
    // denominator of -1 is seen as 1 by the next test.
    if (!ip_status(d) && ip_is_negative(d)) {
        ip_neg(d);
        ip_neg(n);
    }
    if (!ip_status(d) && ip_compare_byte(d, 1) == 0) {
        ip_delete(d);
        return exCreateInteger(n);
    }
    if (!ip_status(n) && ip_is_zero(n)) {
        // 0/0 is error 251, while 0 over anything else is the integer 0. This has to be decided
        // before the test for a zero denominator, which returns infinity.
        const bool zeroByZero = !ip_status(d) && ip_is_zero(d);
        ip_delete(d);
        ip_delete(n);
        return zeroByZero ? alg_create_error_node(251) : alg_zero();
    }
    if (!ip_status(d) && ip_is_zero(d)) {
        ip_delete(d);
        ip_delete(n);
        return alg_null_infinity();
    }
    alg_expr_node* num = exCreateInteger(n);
    alg_expr_node* den = exCreateInteger(d);
    if (tower_is_error(num) || tower_is_error(den)) return tower_merge_errors(num, den);
    alg_expr_node* r = alg_create_binary(TAG_RATIONAL, num, den);
    r->flags = ALG_FINAL | ALG_NUMERIC;
    return r;
}

// Brings a fraction to lowest terms; a node that is not a pair of integer nodes is returned as it
// came.
alg_expr_node* alg_simplify_rational(alg_expr_node* r) {
    if (!r || r->count != 2 || r->first->tag != TAG_INTEGER || r->rest->operand->tag != TAG_INTEGER) return r;
    ip_integer *n, *d;
    alg_numerator_denominator(r, &n, &d);
    // With a zero part there is nothing to reduce, and alg_make_rational gives 0, infinity or the
    // error.
    if (ip_is_zero(n) || ip_is_zero(d)) return alg_make_rational(n, d);
    ip_integer *n2, *d2;
    ip_rat_make_canonical(n, d, &n2, &d2);
    return alg_make_rational(n2, d2);
}

// Makes the fraction node first, only to have it reduced: 6 and 4 give 3/2, and 6 and 3 give the
// integer 2.
alg_expr_node* alg_rational_from_integers(alg_expr_node* n, alg_expr_node* d) {
    alg_expr_node* r = alg_create_binary(TAG_RATIONAL, n, d);
    r->flags = ALG_FINAL | ALG_NUMERIC;
    return alg_simplify_rational(r);
}

// Built directly, since alg_make_rational would turn i/1 back into an integer and the operands
// would never reach the same kind.
alg_expr_node* alg_numeric_integer_to_rational(alg_expr_node* i) {
    alg_expr_node* r = alg_create_binary(TAG_RATIONAL, i, alg_one());
    r->flags = ALG_FINAL | ALG_NUMERIC;
    return r;
}

alg_expr_node* alg_number_to_complex(alg_expr_node* x) {
    if (x->tag == TAG_COMPLEX) return x;
    // The zero matches the kind of x, so a BCD number gets a BCD imaginary part and both parts
    // stay approximate.
    alg_expr_node* zero = x->tag == TAG_REAL ? alg_real_zero() : alg_zero();
    alg_expr_node* z = tower_complex(x, zero);
    z->flags |= ALG_NUMERIC;
    return z;
}

alg_expr_node* alg_numeric_integer_to_real(alg_expr_node* i) {
    int err = 0;
    const obcd x = ip_integer_to_real(ip_integer_from_expression(i), &err);
    return tower_real_or_error(x, err);
}

alg_expr_node* alg_numeric_rational_to_real(alg_expr_node* r) {
    ip_integer *n, *d;
    alg_numerator_denominator(r, &n, &d);
    // Answered before the conversion, as no BCD number stands for n/0. The result is then not a
    // real node, so callers have to check the tag.
    if (ip_is_zero(d)) {
        ip_delete(n);
        ip_delete(d);
        return alg_null_infinity();
    }
    int err = 0;
    const obcd x = ip_rational_to_real(n, d, &err);
    return tower_real_or_error(x, err);
}

// Changes integers and fractions only. Reals, complex and symbolic nodes and null pass through, so
// the result is not certain to be a real.
alg_expr_node* alg_numeric_to_real(alg_expr_node* x) {
    if (!x) return x;
    if (x->tag == TAG_INTEGER) return alg_numeric_integer_to_real(x);
    if (x->tag == TAG_RATIONAL) return alg_numeric_rational_to_real(x);
    return x;
}

namespace {
// Position in the tower; -1 marks a node that takes no part in promotion.
int tower_rank(uint8_t tag) {
    switch (tag) {
    case TAG_INTEGER: return 0;
    case TAG_RATIONAL: return 1;
    case TAG_REAL: return 2;
    case TAG_COMPLEX: return 3;
    default: return -1;
    }
}

alg_expr_node* tower_promote(alg_expr_node* x, uint8_t to) {
    if (to == TAG_RATIONAL && x->tag == TAG_INTEGER) return alg_numeric_integer_to_rational(x);
    if (to == TAG_REAL) return alg_numeric_to_real(x);
    if (to == TAG_COMPLEX) return alg_number_to_complex(x);
    return x;
}
} // namespace

// Raises the operand of lower rank to the kind of the other: 1/2 with the real 3. becomes 0.5, and
// 3 with 1 + 2i becomes 3 + 0i. Equal tags and nodes that are no numbers are left alone. The
// pointers are replaced in place, and a failed promotion can leave an error there.
void alg_numeric_equalize_types(alg_expr_node** a, alg_expr_node** b) {
    if ((*a)->tag == (*b)->tag) return;
    const int ra = tower_rank((*a)->tag), rb = tower_rank((*b)->tag);
    if (ra < 0 || rb < 0) return;
    if (ra < rb) *a = tower_promote(*a, (*b)->tag);
    else *b = tower_promote(*b, (*a)->tag);
}

// Addition.

alg_expr_node* alg_numeric_add_integer(alg_expr_node* a, alg_expr_node* b) {
    // Both nodes are given up to ip_integer_from_expression, so they are not deleted here.
    ip_integer* s = ip_add(ip_integer_from_expression(a), ip_integer_from_expression(b));
    return exCreateInteger(s);
}

namespace {
// Parts of fractions whose sums and products machine integers hold.
constexpr int64_t kSmallPart = int64_t{1} << 31;

// Accepts magnitudes up to 2^31 - 1. A product of two is then below 2^62 and a sum of two such
// products below 2^63, so the formulas of tower_small_rational_op cannot overflow int64_t.
bool tower_small_part(const alg_expr_node* x, int64_t* v) {
    return x && x->tag == TAG_INTEGER && ip_integer_to_i64(alg_integer_of(x), v) && *v > -kSmallPart &&
           *v < kSmallPart;
}

// Euclid's method: 12 and 18 go to 18 and 12, then 12 and 6, then 6 and 0, and the result is 6.
uint64_t tower_gcd(uint64_t a, uint64_t b) {
    while (b) {
        const uint64_t t = a % b;
        a = b;
        b = t;
    }
    return a;
}

// As ip_rat_make_canonical: lowest terms, the sign on the numerator (n and
// d not zero).
void tower_small_canonical(int64_t* n, int64_t* d) {
    // The absolute values are formed in unsigned arithmetic, where negating is defined for every
    // value.
    const uint64_t g = tower_gcd(*n < 0 ? 0 - static_cast<uint64_t>(*n) : static_cast<uint64_t>(*n),
                                 *d < 0 ? 0 - static_cast<uint64_t>(*d) : static_cast<uint64_t>(*d));
    if (*d < 0) {
        *n = -*n;
        *d = -*d;
    }
    *n /= static_cast<int64_t>(g);
    *d /= static_cast<int64_t>(g);
}

// The sum or product of two fractions of small parts (or of a fraction and
// a whole number) on machine integers,
// step for step as ip_rat_add and ip_rat_multiply take it (a fraction plus
// a whole number is not brought to lowest terms there either); null where
// a part is large, a denominator or the result is 0 (the big integers'
// own path).
// A fraction's parts, a whole number's over 1 (as its promotion gives).
bool tower_small_fraction(const alg_expr_node* x, int64_t* n, int64_t* d) {
    if (x->tag == TAG_INTEGER) {
        *d = 1;
        return tower_small_part(x, n);
    }
    // The last test refuses a zero denominator, so that case goes through the big integers.
    return x->tag == TAG_RATIONAL && x->count == 2 && tower_small_part(x->first, n) &&
           tower_small_part(x->rest->operand, d) && *d;
}

// Returns null with a and b untouched when the fast way does not apply, so the caller can go on
// with the same operands. On success both are deleted.
alg_expr_node* tower_small_rational_op(alg_expr_node* a, alg_expr_node* b, bool multiply) {
    int64_t n1, d1, n2, d2;
    if (!tower_small_fraction(a, &n1, &d1) || !tower_small_fraction(b, &n2, &d2)) return nullptr;
    int64_t n, d;
    if (multiply) {
        n = n1 * n2;
        d = d1 * d2;
        // The reduction needs a nonzero numerator, so a zero result is refused before it.
        if (!n) return nullptr;
        tower_small_canonical(&n, &d);
    } else if (d1 == 1 || d2 == 1) {
        // Whole number plus fraction: 2 + 1/3 is (1 + 2 * 3)/3 = 7/3. Adding a multiple of the
        // denominator does not change the gcd, so a fraction in lowest terms stays so.
        n = d1 == 1 ? n2 + n1 * d2 : n1 + n2 * d1;
        d = d1 == 1 ? d2 : d1;
        if (!n) return nullptr;
    } else {
        // Equal denominators are kept instead of multiplied: 1/4 + 1/4 is 2/4, reduced to 1/2.
        // Otherwise 1/2 + 1/3 is (1 * 3 + 1 * 2)/6 = 5/6.
        n = d1 == d2 ? n1 + n2 : n1 * d2 + n2 * d1;
        d = d1 == d2 ? d1 : d1 * d2;
        if (!n) return nullptr;
        tower_small_canonical(&n, &d);
    }
    alg_delete(a);
    alg_delete(b);
    // A denominator that has become 1 gives an integer node here, so 1/2 + 1/2 is the integer 1.
    return alg_make_rational(ip_integer_from_i64(n), ip_integer_from_i64(d));
}

// Sum or product of two rationals through ip_rat_*; on overflow the BCD
// values of the two fractions are combined instead.
alg_expr_node* tower_rational_op(alg_expr_node* a, alg_expr_node* b, bool multiply) {
    if (alg_expr_node* small = tower_small_rational_op(a, b, multiply)) return small;
    ip_integer *n1, *d1, *n2, *d2, *n, *d;
    // From here on both operands must be fraction nodes, as their parts are read without a test.
    // Copies are taken because a and b are needed again if the exact result overflows.
    n1 = ip_copy(alg_integer_of(a->first));
    d1 = ip_copy(alg_integer_of(a->rest->operand));
    n2 = ip_copy(alg_integer_of(b->first));
    d2 = ip_copy(alg_integer_of(b->rest->operand));
    if (multiply) ip_rat_multiply(n1, d1, n2, d2, &n, &d);
    else ip_rat_add(n1, d1, n2, d2, &n, &d);
    if (!ip_status(n) && !ip_status(d)) {
        alg_delete(a);
        alg_delete(b);
        return alg_make_rational(n, d);
    }
    ip_delete(n);
    ip_delete(d);
    obcd x, y;
    const bool ok = tower_value_of(a, &x) && tower_value_of(b, &y);
    alg_delete(a);
    alg_delete(b);
    if (!ok) return alg_create_error_node(15);
    int err = 0;
    const obcd r = multiply ? real_mult(x, y, &err) : real_add(x, y, &err);
    // The real result can fail too; then nothing is left but error 15.
    if (err) return alg_create_error_node(15);
    return tower_real_leaf(r);
}
// A fraction with a fraction or a whole number: the pair the promotion to
// fractions would make.
bool tower_fraction_pair(const alg_expr_node* a, const alg_expr_node* b) {
    // Two integers are left out, since they have their own exact routine.
    return (a->tag == TAG_RATIONAL && (b->tag == TAG_RATIONAL || b->tag == TAG_INTEGER)) ||
           (a->tag == TAG_INTEGER && b->tag == TAG_RATIONAL);
}
} // namespace

alg_expr_node* alg_numeric_add_rational(alg_expr_node* a, alg_expr_node* b) { return tower_rational_op(a, b, false); }

// Adds part by part through alg_numeric_add, so the parts may differ in kind, such as an integer
// with a fraction.
alg_expr_node* alg_numeric_add_complex(alg_expr_node* a, alg_expr_node* b) {
    alg_expr_node *ar, *ai, *br, *bi;
    tower_split_complex(a, &ar, &ai);
    tower_split_complex(b, &br, &bi);
    alg_expr_node* re = alg_numeric_add(ar, br);
    alg_expr_node* im = alg_numeric_add(ai, bi);
    return tower_reduce_complex(re, im);
}

// Sum of any two nodes. The order matters: errors first, then symbolic operands, then promotion,
// and only then the switch, which trusts that both tags are equal. Uses up both operands.
alg_expr_node* alg_numeric_add(alg_expr_node* a, alg_expr_node* b) {
    if (tower_is_error(a) || tower_is_error(b)) return tower_merge_errors(a, b);
    if (!alg_is_number_tag(a) || !alg_is_number_tag(b)) return alg_expression_plus_expression(a, b);
    // Tried before the promotion, which would build a fraction node for a whole number. A null
    // result leaves both operands as they were.
    if (tower_fraction_pair(a, b))
        if (alg_expr_node* small = tower_small_rational_op(a, b, false)) return small;
    alg_numeric_equalize_types(&a, &b);
    // The promotion may have overflowed on the way to a real, so errors are looked for a second
    // time.
    if (tower_is_error(a) || tower_is_error(b)) return tower_merge_errors(a, b);
    // A promotion may give no number of the other's kind (a fraction over
    // 0, from text never evaluated, becomes infinity): no pair of numbers.
    if (a->tag != b->tag) return alg_expression_plus_expression(a, b);
    switch (a->tag) {
    case TAG_INTEGER: return alg_numeric_add_integer(a, b);
    case TAG_RATIONAL: return alg_numeric_add_rational(a, b);
    case TAG_REAL: return alg_numeric_add_real(a, b);
    default: return alg_numeric_add_complex(a, b);
    }
}

// Multiplication.

alg_expr_node* alg_numeric_multiply_integer(alg_expr_node* a, alg_expr_node* b) {
    ip_integer* x = alg_integer_of(a);
    ip_integer* y = alg_integer_of(b);
    // The first attempt reads the integers while the nodes still own them. Null means that it gave
    // no product, and the general routine then gets copies.
    ip_integer* p = ip_multiply_borrowed(x, y);
    if (!p) p = ip_multiply(ip_copy(x), ip_copy(y));
    // The operands are deleted only after the product is known to be exact; the BCD product below
    // still reads them.
    if (!ip_status(p)) {
        alg_delete(a);
        alg_delete(b);
        return exCreateInteger(p);
    }
    // Too large for an exact product: the product of the BCD values.
    ip_delete(p);
    obcd u, v;
    const bool ok = tower_value_of(a, &u) && tower_value_of(b, &v);
    alg_delete(a);
    alg_delete(b);
    if (!ok) return alg_create_error_node(15);
    int err = 0;
    const obcd r = real_mult(u, v, &err);
    if (err) return alg_create_error_node(15);
    return tower_real_leaf(r);
}

alg_expr_node* alg_numeric_multiply_rational(alg_expr_node* a, alg_expr_node* b) {
    return tower_rational_op(a, b, true);
}

// (a + bi)(c + di) = (ac - bd) + (ad + bc)i. For (1 + 2i)(3 + 4i) that is (3 - 8) + (4 + 6)i = -5
// + 10i. The result loses its imaginary part when that is zero, as in (1 + i)(1 - i) = 2.
alg_expr_node* alg_numeric_multiply_complex(alg_expr_node* a, alg_expr_node* b) {
    alg_expr_node *ar, *ai, *br, *bi;
    tower_split_complex(a, &ar, &ai);
    tower_split_complex(b, &br, &bi);
    // Each part is needed twice: the first two products take copies, the last two use up the
    // originals. Swapping these groups would read freed nodes.
    alg_expr_node* ac = alg_numeric_multiply(alg_copy(ar), alg_copy(br));
    alg_expr_node* bd = alg_numeric_multiply(alg_copy(ai), alg_copy(bi));
    alg_expr_node* ad = alg_numeric_multiply(ar, bi);
    alg_expr_node* bc = alg_numeric_multiply(ai, br);
    alg_expr_node* re = alg_numeric_add(ac, alg_numeric_neg(bd));
    alg_expr_node* im = alg_numeric_add(ad, bc);
    return tower_reduce_complex(re, im);
}

// Product of any two nodes, with the same order of checks as alg_numeric_add and the same
// ownership.
alg_expr_node* alg_numeric_multiply(alg_expr_node* a, alg_expr_node* b) {
    if (tower_is_error(a) || tower_is_error(b)) return tower_merge_errors(a, b);
    if (!alg_is_number_tag(a) || !alg_is_number_tag(b)) return alg_expression_times_expression(a, b);
    if (tower_fraction_pair(a, b))
        if (alg_expr_node* small = tower_small_rational_op(a, b, true)) return small;
    alg_numeric_equalize_types(&a, &b);
    if (tower_is_error(a) || tower_is_error(b)) return tower_merge_errors(a, b);
    // As in the sum: no pair of numbers after a promotion.
    if (a->tag != b->tag) return alg_expression_times_expression(a, b);
    switch (a->tag) {
    case TAG_INTEGER: return alg_numeric_multiply_integer(a, b);
    case TAG_RATIONAL: return alg_numeric_multiply_rational(a, b);
    case TAG_REAL: return alg_numeric_multiply_real(a, b);
    default: return alg_numeric_multiply_complex(a, b);
    }
}

// Negation and inversion.

alg_expr_node* alg_numeric_neg_integer(alg_expr_node* a) {
    ip_neg(alg_integer_of(a));
    return a;
}

alg_expr_node* alg_numeric_neg_rational(alg_expr_node* a) {
    // Only the numerator changes, so the denominator keeps its sign.
    ip_neg(alg_integer_of(a->first));
    return a;
}

alg_expr_node* alg_numeric_neg_complex(alg_expr_node* a) {
    alg_expr_node *re, *im;
    tower_split_complex(a, &re, &im);
    re = alg_numeric_neg(re);
    im = alg_numeric_neg(im);
    // If one part failed, the merged error replaces the whole number; a complex node never gets an
    // error as a part here.
    if (tower_is_error(re) || tower_is_error(im)) return tower_merge_errors(re, im);
    alg_expr_node* z = tower_complex(re, im);
    z->flags |= ALG_NUMERIC;
    return z;
}

// Negates numbers directly; for other expressions -1 is distributed over a. Null and errors come
// back unchanged.
alg_expr_node* alg_numeric_neg(alg_expr_node* a) {
    if (!a || tower_is_error(a)) return a;
    switch (a->tag) {
    case TAG_INTEGER: return alg_numeric_neg_integer(a);
    case TAG_RATIONAL: return alg_numeric_neg_rational(a);
    case TAG_REAL: return alg_numeric_neg_real(a);
    case TAG_COMPLEX: return alg_numeric_neg_complex(a);
    default: return alg_distribute(alg_minus_one(), a);
    }
}

// alg_make_rational does the special cases: -3 gives 1/(-3) and so -1/3, 1 gives the integer 1,
// and 0 gives infinity.
alg_expr_node* alg_numeric_invert_integer(alg_expr_node* a) {
    return alg_make_rational(ip_integer_from_byte(1), ip_integer_from_expression(a));
}

alg_expr_node* alg_numeric_invert_rational(alg_expr_node* a) {
    ip_integer *n, *d;
    alg_numerator_denominator(a, &n, &d);
    // Swapping the parts may put the minus sign below: -2/3 gives 3/(-2), which alg_make_rational
    // turns into -3/2.
    return alg_make_rational(d, n);
}

// 1/(a + bi) = (a - bi)/(a^2 + b^2). For 3 + 4i, m is 25 and inv 1/25, so the result is 3/25 -
// 4/25 i.
alg_expr_node* alg_numeric_invert_complex(alg_expr_node* a) {
    alg_expr_node *re, *im;
    tower_split_complex(a, &re, &im);
    // The squares are made from copies, because re and im are needed again in either of the two
    // endings.
    alg_expr_node* m = alg_numeric_add(alg_numeric_multiply(alg_copy(re), alg_copy(re)),
                                       alg_numeric_multiply(alg_copy(im), alg_copy(im)));
    alg_expr_node* inv = alg_numeric_invert(m);
    if (!alg_is_number_tag(inv)) {
        // 1/m is no number (0 + 0i): the reciprocal stays a power.
        alg_delete(inv);
        return alg_make_power(tower_complex(re, im), alg_minus_one());
    }
    alg_expr_node* x = alg_numeric_multiply(re, alg_copy(inv));
    alg_expr_node* y = alg_numeric_neg(alg_numeric_multiply(im, inv));
    return tower_reduce_complex(x, y);
}

// Reciprocal by kind; an expression that is no number becomes its power with exponent -1. Null and
// errors come back unchanged.
alg_expr_node* alg_numeric_invert(alg_expr_node* a) {
    if (!a || tower_is_error(a)) return a;
    switch (a->tag) {
    case TAG_INTEGER: return alg_numeric_invert_integer(a);
    case TAG_RATIONAL: return alg_numeric_invert_rational(a);
    case TAG_REAL: return alg_numeric_invert_real(a);
    case TAG_COMPLEX: return alg_numeric_invert_complex(a);
    default: return alg_expression_to_power(a, alg_minus_one());
    }
}

// Just builds the node, without evaluating or simplifying, for powers that have to stay as they
// are.
alg_expr_node* alg_make_power(alg_expr_node* a, alg_expr_node* b) { return alg_create_binary(TAG_POWER, a, b); }

// Absolute value and sign.

alg_expr_node* alg_numeric_abs_signum_integer(alg_expr_node* a, int* s) {
    ip_integer* x = alg_integer_of(a);
    *s = ip_is_negative(x) ? -1 : 1;
    ip_abs(x);
    return a;
}

alg_expr_node* alg_numeric_abs_signum_rational(alg_expr_node* a, int* s) {
    // Only the numerator is read and changed, so the sign has to sit there, where
    // alg_make_rational puts it.
    alg_numeric_abs_signum_integer(a->first, s);
    return a;
}

// Splits a into absolute value and sign, such that their product is a again. Complex and symbolic
// nodes, null and errors are returned unchanged with s = 1, so that product still holds.
alg_expr_node* alg_numeric_abs_signum(alg_expr_node* a, int* s) {
    *s = 1;
    if (!a || tower_is_error(a)) return a;
    switch (a->tag) {
    case TAG_INTEGER: return alg_numeric_abs_signum_integer(a, s);
    case TAG_RATIONAL: return alg_numeric_abs_signum_rational(a, s);
    case TAG_REAL: return alg_numeric_abs_signum_real(a, s);
    default: return a;
    }
}

// Floor.

alg_expr_node* alg_numeric_floor_rational(alg_expr_node* a) {
    ip_integer *n, *d, *r;
    alg_numerator_denominator(a, &n, &d);
    // Has to be worked out before the division, which uses up n and d. Two negative parts make a
    // positive fraction.
    const bool negative = ip_is_negative(n) != ip_is_negative(d);
    ip_integer* q = ip_quotient_remainder(n, d, &r);
    // Rounded down, not toward zero: -7/2 gives -4.
    if (negative && !ip_is_zero(r)) q = ip_integer_minus_byte(q, 1);
    ip_delete(r);
    return exCreateInteger(q);
}

// Fractions and reals are rounded down; an integer is its own floor, and complex or symbolic nodes
// are returned as they are.
alg_expr_node* alg_numeric_floor(alg_expr_node* a) {
    if (!a) return a;
    switch (a->tag) {
    case TAG_RATIONAL: return alg_numeric_floor_rational(a);
    case TAG_REAL: return alg_numeric_floor_real(a);
    default: return a;
    }
}

// Floor of the approximate value. A complex value counts with its real part only, and an integer
// is made a real first, so a number gives its floor through the real routine.
alg_expr_node* alg_numeric_floor_approximate(alg_expr_node* a) {
    int changed = 0;
    a = alg_clean_floats(alg_fuzzify(a, &changed, 0));
    if (a && a->tag == TAG_COMPLEX) {
        alg_expr_node *re, *im;
        tower_split_complex(a, &re, &im);
        alg_delete(im);
        a = re;
    }
    if (a && a->tag == TAG_INTEGER) a = alg_numeric_integer_to_real(a);
    return alg_numeric_floor(a);
}

// Queries.

int alg_numeric_sign(const alg_expr_node* a) {
    if (!a) return 0;
    switch (a->tag) {
    case TAG_INTEGER: {
        const ip_integer* x = alg_integer_of(a);
        return ip_is_zero(x) ? 0 : (ip_is_negative(x) ? -1 : 1);
    }
    case TAG_RATIONAL: {
        // The sign of the fraction, also with the negative denominators that
        // the assistant mode allows.
        const int n = alg_numeric_sign(a->first);
        const int d = alg_numeric_sign(a->rest->operand);
        return d < 0 ? -n : n;
    }
    case TAG_REAL: {
        const obcd x = alg_real_of(a);
        if (real_is_zero(x)) return 0;
        return real_is_less(x, real_zero) ? -1 : 1;
    }
    case TAG_PI:
    case TAG_E:
        return 1;
    default:
        return 0;
    }
}

// True only for an integer, fraction or real below zero. Complex and symbolic nodes and null give
// 0, so a false result does not mean that a is positive.
int alg_numeric_is_minus(const alg_expr_node* a) {
    if (!a || !(a->tag == TAG_INTEGER || a->tag == TAG_RATIONAL || a->tag == TAG_REAL)) return 0;
    return alg_numeric_sign(a) < 0;
}

// The codes shared by the comparisons: 1 when a is greater, 2 when a is smaller.
// alg_numeric_compare adds 3 for a pair that cannot be ordered.
int alg_numeric_compare_integer(const alg_expr_node* a, const alg_expr_node* b) {
    return ip_compare(alg_integer_of(a), alg_integer_of(b));
}

int alg_numeric_compare_rational(const alg_expr_node* a, const alg_expr_node* b) {
    return ip_rat_compare(alg_integer_of(a->first), alg_integer_of(a->rest->operand), alg_integer_of(b->first),
                          alg_integer_of(b->rest->operand));
}

// Compares by value over different kinds and leaves a and b unchanged. Complex numbers have no
// order, so they give 3, as do symbolic nodes.
int alg_numeric_compare(const alg_expr_node* a, const alg_expr_node* b) {
    if (!alg_is_number_tag(a) || !alg_is_number_tag(b)) return 3;
    if (a->tag == TAG_COMPLEX || b->tag == TAG_COMPLEX) return 3;
    if (a->tag != b->tag) {
        alg_expr_node* x = alg_copy(a);
        alg_expr_node* y = alg_copy(b);
        alg_numeric_equalize_types(&x, &y);
        // The second call ends the recursion: the copies now have the same tag, or one is no
        // longer a number and the answer is 3. The result is kept until both copies are deleted.
        const int r = (tower_is_error(x) || tower_is_error(y)) ? 3 : alg_numeric_compare(x, y);
        alg_delete(x);
        alg_delete(y);
        return r;
    }
    switch (a->tag) {
    case TAG_INTEGER: return alg_numeric_compare_integer(a, b);
    case TAG_RATIONAL: return alg_numeric_compare_rational(a, b);
    default: return alg_numeric_compare_real(a, b);
    }
}

// Compares absolute values on copies: -3 against 2 is 3 against 2 and gives 1. A complex operand
// gives 3, as in the signed comparison.
int alg_numeric_unsigned_compare(const alg_expr_node* a, const alg_expr_node* b) {
    alg_expr_node* x = alg_copy(a);
    alg_expr_node* y = alg_copy(b);
    if (alg_numeric_is_minus(x)) x = alg_numeric_neg(x);
    if (alg_numeric_is_minus(y)) y = alg_numeric_neg(y);
    const int r = alg_numeric_compare(x, y);
    alg_delete(x);
    alg_delete(y);
    return r;
}

int alg_numeric_unsigned_gt_one(const alg_expr_node* a) {
    alg_expr_node* one = alg_one();
    const int r = alg_numeric_unsigned_compare(a, one);
    alg_delete(one);
    // Code 3 also ends up as 0, so a complex or symbolic node is neither greater than one here nor
    // less than one in the next function.
    return r == 1;
}

int alg_numeric_unsigned_lt_one(const alg_expr_node* a) {
    alg_expr_node* one = alg_one();
    const int r = alg_numeric_unsigned_compare(a, one);
    alg_delete(one);
    // For -1/2 the copy becomes 1/2, the comparison with 1 gives 2, and the answer is true; for 1
    // and -1 it is false.
    return r == 2;
}
