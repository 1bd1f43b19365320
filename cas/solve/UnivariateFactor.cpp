/*
 * Factors univariate integer polynomials held as lists of (exponent, coefficient) pairs, highest
 * power first. A work queue strips the sign, powers of x and a common exponent step, then hands
 * each remaining polynomial to a modular search. That search picks a small prime, splits the
 * polynomial modulo it, and combines subsets of the modular factors, screening each by its
 * constant term before lifting it to integer factors. The coefficient bound limits how far lifting
 * goes. The expression-level entry at the end tries decimal and special forms first, and converts
 * to and from coefficient lists around the exact search.
 */
#include "cas/solve/UnivariateFactor.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <set>
#include <vector>

#include "cas/algebra/Builders.h"
#include "cas/algebra/Collect.h"
#include "cas/calculus/PolynomialTest.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/BcdElementary.h"
#include "cas/kernel/BcdReals.h"
#include "cas/kernel/BigInt.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/RuleFlags.h"
#include "cas/kernel/ScopedRestore.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/ListOps.h"
#include "cas/linalg/ModularIntegers.h"
#include "cas/linalg/SmallPrimes.h"
#include "cas/solve/Berlekamp.h"
#include "cas/solve/Binomials.h"
#include "cas/solve/CoefficientListPairs.h"
#include "cas/solve/DecimalFactors.h"
#include "cas/solve/Degree.h"
#include "cas/solve/IntegerCoefficientLists.h"

namespace {

// Counts primes that pass the unlucky test, not table entries, so skipped primes do not use up the
// allowance.
constexpr int kPrimesTried = 6;
// The subset mask is a 64-bit word: more modular factors than it can
// hold are refused rather than wrapped.
constexpr int kMaxSubsetFactors = 62;
// Subsets looked at (by the cheap test) for one polynomial before its
// search gives up and the polynomial is kept whole: a modular factorisation
// into many small factors would otherwise take 2^(r-1) tests.
constexpr long kSubsetTests = 1L << 20;
// Caps the exponent alg_power_to_exceed can return, so its loop ends even when the bound is out of
// reach.
constexpr int kExceedLimit = 32000;

// Makes a fresh integer for each use, because the ip_ arithmetic calls here consume their
// operands. A borrowed value passed to them is therefore copied first, while ip_compare and
// ip_is_zero leave their arguments alone.
ip_integer* uf_short(int16_t p) { return ip_integer_from_short(p); }

// Both accessors return pointers into the pair. The result must not be deleted and dies with the
// pair.
const ip_integer* uf_exp(const alg_expr_node* pair) { return alg_integer_of(pair->first); }
const ip_integer* uf_coef(const alg_expr_node* pair) { return alg_integer_of(pair->rest->operand); }

// A new list with every coefficient passed through op (null drops the pair).
template <class Op>
alg_expr_node* uf_map(const alg_expr_node* list, Op op) {
    // The source list is borrowed and left as it was. Results that come out zero are dropped,
    // which keeps the rule that the first pair is the true leading term and that an empty list
    // means the zero polynomial.
    alg_expr_node* out = alg_create_tagged(TAG_LIST, 0);
    alg_appender append(out);
    cl_pairs::each(list, [&](const alg_expr_node* pair) {
        ip_integer* c = op(uf_coef(pair));
        if (!c || ip_is_zero(c)) {
            if (c) ip_delete(c);
            return;
        }
        append.add(alg_create_binary(TAG_LIST, exCreateIntegerCopy(uf_exp(pair)), exCreateInteger(c)));
    });
    return out;
}

alg_expr_node* uf_scale(const alg_expr_node* list, const ip_integer* c) {
    return uf_map(list, [c](const ip_integer* a) { return ip_multiply(ip_copy(a), ip_copy(c)); });
}

// Discards the remainder, so the quotient is right only when c divides each coefficient. The
// lifting loops guarantee this, since their error term is a multiple of the current modulus.
alg_expr_node* uf_divide_exact(const alg_expr_node* list, const ip_integer* c) {
    return uf_map(list, [c](const ip_integer* a) {
        ip_integer* r = nullptr;
        ip_integer* q = ip_quotient_remainder(ip_copy(a), ip_copy(c), &r);
        ip_delete(r);
        return q;
    });
}

// Consumes the list and moves residues from [0, p) to the range centred on zero. With p = 7, a
// coefficient 5 becomes -2, which lets negative integer coefficients show up directly during
// lifting.
alg_expr_node* uf_mod_symmetric(alg_expr_node* list, int16_t p) {
    return alg_cl_mod_make_symmetric(alg_cl_mod(list, uf_short(p)), uf_short(p));
}

// a - b, both consumed.
alg_expr_node* uf_subtract(alg_expr_node* a, alg_expr_node* b) {
    alg_cl_neg(b);
    return alg_cl_add(a, b);
}

// Guards the exact search, whose accessors read integers without checking tags. One symbolic
// coefficient, fractional exponent or negative exponent rejects the whole list; an empty list
// passes.
bool uf_has_integer_pairs(const alg_expr_node* list) {
    if (!list || list->tag != TAG_LIST) return false;
    for (int i = 1; i <= list->count; ++i) {
        const alg_expr_node* pair = alg_operand(list, i);
        if (pair->tag != TAG_LIST || pair->count != 2 || pair->first->tag != TAG_INTEGER ||
            pair->rest->operand->tag != TAG_INTEGER || ip_is_negative(alg_integer_of(pair->first)))
            return false;
    }
    return true;
}

int uf_degree_of_member(const alg_expr_node* factors, int i) { return alg_cl_degree(alg_operand(factors, i)); }

} // namespace

// Exponent edits.

void alg_cl_lower_power(alg_expr_node* f, int a) {
    for (int i = 1; i <= f->count; ++i) {
        alg_expr_node* pair = alg_operand(f, i);
        const int e = alg_integer_value(pair->first);
        alg_delete(pair->first);
        pair->first = alg_from_long(e / a);
    }
}

// Undoes alg_cl_lower_power by putting x^a back for x. For a of at least 1 the order of the pairs
// is kept, so no resorting is needed.
void alg_cl_raise_power(alg_expr_node* f, int a) {
    for (int i = 1; i <= f->count; ++i) {
        alg_expr_node* pair = alg_operand(f, i);
        const int e = alg_integer_value(pair->first);
        alg_delete(pair->first);
        pair->first = alg_from_long(e * a);
    }
}

void alg_fl_raise_power(alg_expr_node* list, int a) {
    for (int i = 1; i <= list->count; ++i) alg_cl_raise_power(alg_operand(list, i), a);
}

// Divides by x^a in place. The lowest exponent must be at least a, or a negative exponent would
// result; the caller checks for a missing constant term first.
void alg_cl_subtract_power(alg_expr_node* f, int a) {
    for (int i = 1; i <= f->count; ++i) {
        alg_expr_node* pair = alg_operand(f, i);
        const int e = alg_integer_value(pair->first);
        alg_delete(pair->first);
        pair->first = alg_from_long(e - a);
    }
}

// Edits the list it is given rather than a copy, so callers pass a list they own.
void alg_cl_neg(alg_expr_node* f) {
    for (int i = 1; i <= f->count; ++i) {
        alg_expr_node* pair = alg_operand(f, i);
        ip_integer* c = ip_neg(ip_copy(uf_coef(pair)));
        alg_delete(pair->rest->operand);
        pair->rest->operand = exCreateInteger(c);
    }
}

// Reads the sign from the first pair, relying on descending order. The zero polynomial counts as
// not negative.
int alg_cl_lc_is_negative(const alg_expr_node* f) { return f->count > 0 && ip_is_negative(uf_coef(f->first)); }

// Consumes the list of factors. An empty list gives the constant polynomial 1.
alg_expr_node* alg_cl_factor_list_product(alg_expr_node* list) {
    alg_expr_node* product = alg_cl_one();
    for (int i = 1; i <= list->count; ++i) product = alg_cl_multiply(product, alg_copy(alg_operand(list, i)));
    alg_delete(list);
    return product;
}

// Rescales f so that its leading coefficient becomes c modulo p, by multiplying by c times the
// inverse of the old one. The prime must not divide that old coefficient, or no inverse exists.
// Consumes f and borrows c.
alg_expr_node* alg_cl_mod_multiply_normal(alg_expr_node* f, const ip_integer* c, int16_t p) {
    ip_integer* inv = ip_mod_invert(alg_cl_leading_coefficient(f), uf_short(p));
    ip_integer* scale = ip_mod_multiply(inv, ip_copy(c), uf_short(p));
    alg_expr_node* out = uf_scale(f, scale);
    ip_delete(scale);
    alg_delete(f);
    return uf_mod_symmetric(out, p);
}

// Signatures: (factor count, lowest degree) packed in one word.

uint64_t alg_factorization_signature(const alg_expr_node* list) {
    const uint64_t r = static_cast<uint64_t>(list->count);
    if (r == 0) return 0;
    return (r << 32) | static_cast<uint32_t>(lowest_factor_degree(list));
}

// Fewer modular factors mean fewer subsets to search, so that count decides first. On a tie the
// larger lowest degree wins, and a complete tie favours the first argument, which is the newer
// prime in the selection loop.
int alg_signature_preferable(uint64_t a, uint64_t b) {
    const uint64_t ra = a >> 32, rb = b >> 32;
    return ra < rb || (ra == rb && (a & 0xffffffffu) >= (b & 0xffffffffu));
}

// Fewer than four factors leave so few subsets that trying further primes would cost more than it
// could save.
int alg_signature_good_enough(uint64_t s) { return (s >> 32) < 4; }

// Divides n by the first of the 15 table primes that goes into it. A prime n that is in the table
// gives 1, as does an n with no divisor among them, and the caller takes 1 to mean there is no
// power to extract.
int alg_biggest_divisor(int n) {
    if (n <= 3) return 1;
    for (int i = 0; i < 15; ++i) {
        const int q = alg_short_prime(i);
        if (n % q == 0) return n / q;
    }
    return 1;
}

// Finds a step a so that f is a polynomial in x^a, from the gcd of its exponents; the constant's
// exponent 0 leaves the gcd alone. For x^6 + x^3 + 1 this gives 3.
int alg_cl_extract_power(const alg_expr_node* f) {
    if (f->count < 2) return 1;
    int g = 0;
    for (int i = 1; i <= f->count && g != 1; ++i) g = std::gcd(g, alg_integer_value(alg_operand(f, i)->first));
    if (g < 1) return 1;
    const int n = alg_cl_degree(f);
    // When the gcd equals the degree, f has just two terms, a*x^g + b. Lowering by the full g
    // would leave a linear polynomial that cannot split, so a proper divisor is used: x^9 - 1
    // gives 3 and is treated as y^3 - 1.
    if (n != g) return g;
    return g <= 3 ? 1 : alg_biggest_divisor(g);
}

// Modular factors.

int alg_cl_mod_has_repeated_factors(alg_expr_node* f, ip_integer* p) {
    alg_expr_node* d = alg_cl_mod_derivative(alg_copy(f), ip_copy(p));
    // Modulo p the derivative vanishes for any polynomial in x^p, which is then a p-th power. The
    // gcd step is skipped because it has nothing to work with.
    if (d->count == 0) {
        alg_delete(d);
        alg_delete(f);
        ip_delete(p);
        return 1;
    }
    alg_expr_node* g = alg_cl_mod_gcd(f, d, p);
    const int repeated = alg_cl_degree(g) >= 1;
    alg_delete(g);
    return repeated;
}

namespace {

// Polynomials up to this degree take the word-sized test below.
constexpr int kWordTestDegree = 512;

// The residue of a exactly as ip_mod leaves it, in [0, p); false for an
// integer that carries an overflow status.
bool uf_residue(const ip_integer* a, uint32_t p, uint32_t* r) {
    if (ip_status(a)) return false;
    uint32_t v = 0;
    for (int i = a->length - 1; i >= 0; --i) v = (v * 256 + a->digit[i]) % p;
    *r = ip_is_negative(a) && v ? p - v : v;
    return true;
}

// f mod p as dense residues, lowest power first; false when a pair is no
// integer pair or the degree is out of the word test's range (the list
// code then gives its own answer or error).
bool uf_dense_residues(const alg_expr_node* f, uint32_t p, std::vector<uint32_t>* a) {
    if (!f || f->tag != TAG_LIST || f->count == 0) return false;
    bool ok = true;
    cl_pairs::each(f, [&](const alg_expr_node* pair) {
        // The visitor cannot stop the walk early, so after a failure the remaining pairs are
        // passed over here.
        if (!ok) return;
        if (pair->tag != TAG_LIST || pair->count != 2 || pair->first->tag != TAG_INTEGER ||
            pair->rest->operand->tag != TAG_INTEGER) {
            ok = false;
            return;
        }
        const ip_integer* e = uf_exp(pair);
        if (ip_is_negative(e) || ip_status(e) || ip_unsigned_compare_long(e, kWordTestDegree) == 1) {
            ok = false;
            return;
        }
        const auto k = static_cast<size_t>(ip_integer_to_long(e));
        if (a->size() <= k) a->resize(k + 1, 0);
        uint32_t r = 0;
        if (!uf_residue(uf_coef(pair), p, &r)) ok = false;
        else (*a)[k] = static_cast<uint32_t>((uint64_t{(*a)[k]} + r) % p);
    });
    while (ok && !a->empty() && a->back() == 0) a->pop_back();
    return ok;
}

uint32_t uf_word_inverse(uint32_t a, uint32_t p) {
    // a^(p-2) mod p: p is prime and a is no multiple of it.
    uint64_t result = 1, base = a % p;
    // Square and multiply over the bits of the exponent. With a = 3 and p = 7 the exponent is 5:
    // result goes to 3, base to 2 and then 4, and the last bit gives 12 % 7 = 5, and indeed 3 * 5
    // = 15 is 1 modulo 7.
    for (uint32_t e = p - 2; e; e >>= 1) {
        if (e & 1) result = result * base % p;
        base = base * base % p;
    }
    return static_cast<uint32_t>(result);
}

// The remainder of a by b (b non-zero, no leading zero) in place.
void uf_word_remainder(std::vector<uint32_t>& a, const std::vector<uint32_t>& b, uint32_t p) {
    const size_t n = b.size() - 1;
    const uint64_t inv = uf_word_inverse(b.back(), p);
    while (a.size() > n && !a.empty()) {
        const uint64_t q = a.back() * inv % p;
        const size_t shift = a.size() - 1 - n;
        // Adding (p - b[j]) * q subtracts b[j] * q without going below zero in unsigned
        // arithmetic. The top coefficient cancels exactly, so the vector shrinks by at least one
        // on each pass and the loop ends.
        for (size_t j = 0; j <= n; ++j) a[shift + j] = static_cast<uint32_t>((a[shift + j] + (p - b[j]) * q) % p);
        while (!a.empty() && a.back() == 0) a.pop_back();
    }
}

// Whether f mod p shares a factor with its derivative (or the derivative
// vanishes), as alg_cl_mod_has_repeated_factors decides it, worked in
// machine words; -1 when f is outside the word test's range.
int uf_word_repeated_factors(const alg_expr_node* f, int16_t prime) {
    if (prime < 2) return -1;
    const auto p = static_cast<uint32_t>(prime);
    std::vector<uint32_t> a;
    if (!uf_dense_residues(f, p, &a) || a.empty()) return -1;
    std::vector<uint32_t> b;
    // Entry k - 1 of the derivative is k * a[k]. Reducing k first keeps the product small, and
    // makes terms whose exponent is a multiple of p vanish as they should.
    for (size_t k = 1; k < a.size(); ++k) b.push_back(static_cast<uint32_t>(uint64_t{a[k]} * (k % p) % p));
    while (!b.empty() && b.back() == 0) b.pop_back();
    if (b.empty()) return 1;
    if (b.size() > a.size()) std::swap(a, b);
    // Euclid's algorithm. A non-zero constant remainder means the two are coprime. If b runs empty
    // instead, a holds the gcd: for x^2 + 2x + 1 modulo 5 the derivative 2x + 2 divides evenly, a
    // ends with two entries and the answer is 1.
    while (!b.empty()) {
        if (b.size() == 1) return 0;
        uf_word_remainder(a, b, p);
        std::swap(a, b);
    }
    return a.size() >= 2 ? 1 : 0;
}

// A quadratic whose discriminant is no square modulo some small number:
// no square at all, so the quadratic has no rational root and no factor.
// False also when the residues cannot tell (the full search decides).
bool uf_irreducible_quadratic(const alg_expr_node* f) {
    static constexpr uint32_t kModuli[] = {256, 9, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47};
    for (const uint32_t m : kModuli) {
        std::vector<uint32_t> a;
        if (!uf_dense_residues(f, m, &a)) return false;
        // Trimming may have removed a leading coefficient that is 0 modulo m, so the three slots
        // are restored before they are read.
        a.resize(3, 0);
        // b^2 - 4ac with -c written as m - c to stay unsigned. For x^2 + x + 1 and m = 256 this is
        // 1 + 255 * 4 = 1021, or 253, which is no square modulo 256, so the first modulus already
        // proves it irreducible.
        const uint64_t disc = (uint64_t{a[1]} * a[1] + uint64_t{m - a[0]} * a[2] % m * 4) % m;
        bool square = false;
        for (uint64_t r = 0; r < m && !square; ++r) square = r * r % m == disc;
        if (!square) return true;
    }
    return false;
}

} // namespace

// A prime is unusable when it divides the leading coefficient, since the degree would drop and the
// inverse needed for scaling would not exist, or when f gains a repeated factor modulo p, since
// lifting needs coprime halves.
int alg_unlucky_prime(const alg_expr_node* f, int16_t p) {
    ip_integer* lc = ip_mod(alg_cl_leading_coefficient(f), uf_short(p));
    const bool divides = ip_is_zero(lc);
    ip_delete(lc);
    if (divides) return 1;
    // The prime choice asks this of every candidate prime: in words it is a
    // small fraction of the list code's work, with the same answer.
    const int repeated = uf_word_repeated_factors(f, p);
    if (repeated >= 0) return repeated;
    return alg_cl_mod_has_repeated_factors(alg_cl_mod(alg_copy(f), uf_short(p)), uf_short(p));
}

// Returns 0 for an empty list; otherwise the first member sets the minimum.
int lowest_factor_degree(const alg_expr_node* factors) {
    int lowest = 0;
    for (int i = 1; i <= factors->count; ++i) {
        const int d = uf_degree_of_member(factors, i);
        if (i == 1 || d < lowest) lowest = d;
    }
    return lowest;
}

// Bit i of a mask stands for list member i + 1, because alg_operand counts from 1. The subset
// functions in this code share that convention.
int degree_of_factor_list_subset(const alg_expr_node* factors, uint64_t mask) {
    int d = 0;
    for (int i = 0; i < factors->count && i < 64; ++i)
        if (mask & (uint64_t{1} << i)) d += uf_degree_of_member(factors, i + 1);
    return d;
}

// The result is sorted and free of duplicates, which the set intersections over it depend on.
// Modular degrees 2 and 3 give {2, 3}: a true factor of degree 1 or 4 is impossible. A single
// modular factor gives an empty result, meaning irreducible.
std::vector<int> possible_factor_degrees(const alg_expr_node* factors) {
    const int r = factors->count;
    if (r < 2) return {};
    // Subset sums by a table over the degrees: every non-empty proper subset
    // has a sum strictly between 0 and the total.
    std::vector<int> degree;
    int total = 0;
    cl_pairs::each(factors, [&](const alg_expr_node* u) {
        degree.push_back(alg_cl_degree(u));
        total += degree.back();
    });
    std::vector<char> reach(static_cast<size_t>(total) + 1, 0);
    reach[0] = 1;
    // The inner loop runs downward so that a degree is used once per factor. Going upward, a
    // single factor of degree 2 would also mark 4 as reachable.
    for (int d : degree)
        for (int s = total; s >= d; --s)
            if (reach[static_cast<size_t>(s - d)]) reach[static_cast<size_t>(s)] = 1;
    std::vector<int> degrees;
    for (int s = 1; s < total; ++s)
        if (reach[static_cast<size_t>(s)]) degrees.push_back(s);
    return degrees;
}

// Both outputs are new lists of copies that keep the original order, and factors is untouched. The
// shift needs fewer than 65 members, which the callers' limit on the factor count ensures.
void factor_list_subsets(const alg_expr_node* factors, uint64_t mask, alg_expr_node** in, alg_expr_node** out) {
    *in = alg_create_tagged(TAG_LIST, 0);
    *out = alg_create_tagged(TAG_LIST, 0);
    for (int i = 0; i < factors->count; ++i)
        alg_append((mask & (uint64_t{1} << i)) ? *in : *out, alg_copy(alg_operand(factors, i + 1)));
}

// Consumes avoid and skips primes dividing it; passing 1 skips none. The caller owns *factors,
// which is an empty list when 0 is returned for no usable prime. A polynomial with a repeated
// factor ends that way, since no prime makes it squarefree.
int16_t alg_select_prime_for_factor(const alg_expr_node* f, alg_expr_node** factors, std::vector<int>* degrees, ip_integer* avoid) {
    *factors = alg_create_tagged(TAG_LIST, 0);
    degrees->clear();
    int16_t best = 0;
    uint64_t best_signature = 0;
    int processed = 0;
    for (int index = 1; processed < kPrimesTried; ++index) {
        const int16_t p = alg_short_prime(index);
        if (p == 0) break;
        ip_integer* rest = ip_mod(ip_copy(avoid), uf_short(p));
        const bool skip = ip_is_zero(rest);
        ip_delete(rest);
        if (skip || alg_unlucky_prime(f, p)) continue;
        ++processed;
        alg_expr_node* fp = alg_cl_mod(alg_copy(f), uf_short(p));
        // The leading coefficient is saved before normalising, because the factorisation runs on
        // the monic polynomial.
        ip_integer* lc = alg_cl_leading_coefficient(fp);
        ip_integer* inv = nullptr;
        fp = alg_cl_mod_normalize(fp, uf_short(p), &inv);
        ip_delete(inv);
        alg_expr_node* found = alg_cl_sp_berlekamp(fp, uf_short(p));
        if (found->count > 0 && !ip_is_zero(lc)) {
            // Puts the leading coefficient back on the first factor, so that the product of the
            // list equals f modulo p again. Only the head slot is replaced; the rest of the chain
            // stays linked.
            alg_expr_node* first = alg_operand(found, 1);
            alg_expr_node* scaled = alg_cl_mod(uf_scale(first, lc), uf_short(p));
            alg_delete(first);
            found->first = scaled;
        }
        ip_delete(lc);
        const std::vector<int> now = possible_factor_degrees(found);
        bool stop = false;
        if (processed == 1) {
            *degrees = now;
        } else {
            // A true factor's degree must be a subset sum for every usable prime, so the
            // candidates are intersected. An empty set proves f irreducible, and an unchanged set
            // suggests more primes will not help; both end the search. Degrees {1, 2, 3} against
            // {2} leave {2}.
            std::vector<int> common;
            std::set_intersection(degrees->begin(), degrees->end(), now.begin(), now.end(), std::back_inserter(common));
            stop = common.empty() || common.size() == degrees->size();
            *degrees = common;
        }
        const uint64_t signature = alg_factorization_signature(found);
        // The degrees gather evidence from all primes examined, whereas the factors kept belong to
        // the single best one.
        if (best == 0 || alg_signature_preferable(signature, best_signature)) {
            alg_delete(*factors);
            *factors = found;
            best = p;
            best_signature = signature;
        } else {
            alg_delete(found);
        }
        if (alg_signature_good_enough(signature) || stop) break;
    }
    ip_delete(avoid);
    return best;
}

// The bound.

obcd alg_cl_2_norm(const alg_expr_node* f, int* error) {
    *error = 0;
    if (!f || f->count == 0) return real_zero;
    const int n = alg_cl_degree(f);
    obcd sum = real_zero;
    for (int i = 1; i <= f->count && !*error; ++i) {
        const alg_expr_node* pair = alg_operand(f, i);
        const int e = alg_integer_value(pair->first);
        ip_integer* binomial = ip_binomial(ip_integer_from_long(n), ip_integer_from_long(e));
        const ip_integer* a = uf_coef(pair);
        // Stays 1 when the square of a has fewer bytes than the binomial, where the true quotient
        // is below 1. A one-byte a gives at most 65025, less than any three-byte binomial. The sum
        // can only grow, so it remains usable in an upper bound.
        obcd term = real_one;
        // A small coefficient over a large binomial counts as 1.
        if (2 * a->length >= binomial->length) {
            const obcd a2 = ip_integer_to_real(ip_multiply(ip_copy(a), ip_copy(a)), error);
            if (*error) {
                ip_delete(binomial);
                break;
            }
            const obcd c = ip_integer_to_real(ip_copy(binomial), error);
            if (!*error) term = real_div(a2, c, error);
        }
        ip_delete(binomial);
        if (!*error) sum = real_add(sum, term, error);
    }
    if (*error) return real_zero;
    return real_sqrt(sum, error);
}

// Computes sqrt(3^n / n) times a constant times the norm, then takes the floor plus 1 so that
// rounding down does not lose the bound. The caller owns the result, which is null when real
// arithmetic fails.
ip_integer* alg_coefficient_bound(const alg_expr_node* f, int* error) {
    // A degree of at least 1 keeps the division by n defined for constants.
    const int n = std::max<int>(1, alg_cl_degree(f));
    const obcd norm = alg_cl_2_norm(f, error);
    if (*error) return nullptr;
    obcd nr, three;
    int_to_real(static_cast<int16_t>(n), &nr);
    int_to_real(3, &three);
    obcd v = real_pow(three, nr, error);
    if (!*error) v = real_div(v, nr, error);
    if (!*error) v = real_sqrt(v, error);
    if (!*error) v = real_mult(v, coeff_bound_constant(), error);
    if (!*error) v = real_mult(v, norm, error);
    if (*error) return nullptr;
    return ip_integer_plus_byte(ip_integer_from_real(real_floor(v)), 1);
}

// Starts at the square, so the answer is at least 2, and stops once the power is no longer below
// the bound. With p = 3 and bound 50 the powers 9, 27, 81 give 4.
int alg_power_to_exceed(int16_t p, const ip_integer* bound) {
    ip_integer* power = ip_multiply(uf_short(p), uf_short(p));
    int i = 2;
    while (ip_compare(power, bound) == 2 && i < kExceedLimit) {
        power = ip_multiply(power, uf_short(p));
        ++i;
    }
    ip_delete(power);
    return i;
}

// Lifting.

int alg_cl_univariate_hensel(alg_expr_node* f, alg_expr_node* g0, alg_expr_node* h0, const ip_integer* B, int16_t p,
                             alg_expr_node** g, alg_expr_node** h) {
    ip_integer* gamma = alg_cl_leading_coefficient(f);
    // How the leading coefficient gamma divides between the two factors is unknown, so f is
    // multiplied by gamma and both halves are given gamma as leading coefficient. That fixes the
    // top terms before lifting begins.
    alg_expr_node* F = uf_scale(f, gamma);
    alg_delete(f);
    g0 = alg_cl_mod_multiply_normal(g0, gamma, p);
    h0 = alg_cl_mod_multiply_normal(h0, gamma, p);
    alg_expr_node* s = nullptr;
    alg_expr_node* t = nullptr;
    // Yields s and t with s*g0 + t*h0 = 1 modulo p. They solve the correction equation at each
    // step; the gcd itself is of no use and is deleted.
    alg_delete(alg_cl_mod_egcd(alg_cl_mod(alg_copy(g0), uf_short(p)), alg_cl_mod(alg_copy(h0), uf_short(p)), uf_short(p), &s, &t));
    s = uf_mod_symmetric(s, p);
    t = uf_mod_symmetric(t, p);
    // Sets the exact integer gamma in place of its residue. The leading terms of F and u*w then
    // cancel, and the error has a lower degree than f.
    alg_expr_node* u = alg_cl_set_leading_coefficient(alg_copy(g0), ip_copy(gamma));
    alg_expr_node* w = alg_cl_set_leading_coefficient(alg_copy(h0), ip_copy(gamma));
    alg_expr_node* e = uf_subtract(alg_copy(F), alg_cl_multiply(alg_copy(u), alg_copy(w)));
    ip_integer* m = uf_short(p);
    ip_integer* limit = ip_multiply(ip_multiply(ip_integer_from_byte(2), ip_abs(ip_copy(gamma))), ip_copy(B));
    bool ok = true;
    // Invariant: e = F - u*w is a multiple of m. A zero error means the product is exact over the
    // integers, which often happens well before the limit.
    while (e->count > 0) {
        // A true factor's coefficients fit within half of this limit in the symmetric range, so an
        // error that remains at this size shows the subset is not a factor.
        if (ip_compare(m, limit) != 2) {
            ok = false;
            break;
        }
        CASBreakCheck0();
        alg_expr_node* c = uf_divide_exact(e, m);
        alg_expr_node* sigma_t = uf_mod_symmetric(alg_cl_multiply(alg_copy(s), alg_copy(c)), p);
        alg_expr_node* tau_t = uf_mod_symmetric(alg_cl_multiply(alg_copy(t), c), p);
        alg_expr_node* sigma = nullptr;
        // Reducing s*c modulo h0 holds sigma below the degree of h0. The quotient moves into tau,
        // so g0*sigma + h0*tau still equals c modulo p, and adding m times these corrections makes
        // the error divisible by m*p.
        alg_expr_node* q = alg_cl_mod_qr(alg_cl_mod(sigma_t, uf_short(p)), alg_cl_mod(alg_copy(h0), uf_short(p)), uf_short(p), &sigma);
        sigma = uf_mod_symmetric(sigma, p);
        alg_expr_node* tau = uf_mod_symmetric(alg_cl_add(tau_t, alg_cl_multiply(q, alg_copy(g0))), p);
        u = alg_cl_add(u, uf_scale(tau, m));
        w = alg_cl_add(w, uf_scale(sigma, m));
        alg_delete(tau);
        alg_delete(sigma);
        alg_delete(e);
        e = uf_subtract(alg_copy(F), alg_cl_multiply(alg_copy(u), alg_copy(w)));
        m = ip_multiply(m, uf_short(p));
    }
    alg_delete(e);
    alg_delete(F);
    alg_delete(g0);
    alg_delete(h0);
    alg_delete(s);
    alg_delete(t);
    ip_delete(m);
    ip_delete(limit);
    if (!ok) {
        alg_delete(u);
        alg_delete(w);
        ip_delete(gamma);
        return 0;
    }
    // Removes the surplus gamma: u gives up its content delta, and w takes delta and is divided by
    // gamma. For 2x^2 + 3x + 1, u = 2x + 2 and w = 2x + 1 give delta = 2, hence g = x + 1 and h =
    // 2x + 1, whose product is f.
    ip_integer* delta = ip_content_primitive_list(u);
    *g = u;
    alg_expr_node* scaled = uf_scale(w, delta);
    alg_delete(w);
    *h = uf_divide_exact(scaled, gamma);
    alg_delete(scaled);
    ip_delete(delta);
    ip_delete(gamma);
    return 1;
}

namespace {

// rest = g0*h0 mod p (all monic, g0 and h0 coprime) lifted to u*w = rest
// mod M, u and w monic: linear lifting, one p-adic digit per step. rest
// borrowed, g0 and h0 consumed.
void uf_lift_monic(const alg_expr_node* rest, alg_expr_node* g0, alg_expr_node* h0, int16_t p, const ip_integer* M,
                   alg_expr_node** u, alg_expr_node** w) {
    alg_expr_node* s = nullptr;
    alg_expr_node* t = nullptr;
    alg_delete(alg_cl_mod_egcd(alg_copy(g0), alg_copy(h0), uf_short(p), &s, &t));
    *u = alg_copy(g0);
    *w = alg_copy(h0);
    ip_integer* m = uf_short(p);
    // Stops by precision, unlike the integer lift above, since modular factors need not divide
    // exactly. M is a power of p in the one caller, so m lands on it.
    while (ip_compare(m, M) == 2) {
        CASBreakCheck0();
        alg_expr_node* e = uf_subtract(alg_copy(rest), alg_cl_multiply(alg_copy(*u), alg_copy(*w)));
        // The next p-adic digit of the error. When it is zero, u and w are already right modulo
        // m*p and only the modulus advances.
        alg_expr_node* c = alg_cl_mod(uf_divide_exact(e, m), uf_short(p));
        alg_delete(e);
        if (c->count > 0) {
            alg_expr_node* sigma_t = alg_cl_mod_multiply(alg_copy(s), alg_copy(c), uf_short(p));
            alg_expr_node* tau_t = alg_cl_mod_multiply(alg_copy(t), alg_copy(c), uf_short(p));
            alg_expr_node* sigma = nullptr;
            // Sigma stays below the degree of h0 and tau below that of g0, so the corrections do
            // not touch the leading 1 of either u or w.
            alg_expr_node* q = alg_cl_mod_qr(sigma_t, alg_copy(h0), uf_short(p), &sigma);
            alg_expr_node* tau = alg_cl_mod(alg_cl_add(tau_t, alg_cl_mod_multiply(q, alg_copy(g0), uf_short(p))), uf_short(p));
            *u = alg_cl_add(*u, uf_scale(tau, m));
            *w = alg_cl_add(*w, uf_scale(sigma, m));
            alg_delete(tau);
            alg_delete(sigma);
        }
        alg_delete(c);
        m = ip_multiply(m, uf_short(p));
    }
    ip_delete(m);
    alg_delete(s);
    alg_delete(t);
    alg_delete(g0);
    alg_delete(h0);
    *u = alg_cl_mod(*u, ip_copy(M));
    *w = alg_cl_mod(*w, ip_copy(M));
}

// The cheap test run on a subset before it is lifted. Every modular factor
// is lifted once, monic, modulo M > 2*|lc(f)|*B, and its constant term
// kept. For a true factor g of f, lc(f)/lc(g)*g(0) is lc(f) times the
// product of its factors' constants, read in the symmetric range (its size
// is at most |lc(f)|*B), and it divides lc(f)*f(0). The test also counts
// the subsets looked at, so that a search can be capped.
class TrailingTest {
public:
    TrailingTest(const alg_expr_node* f, const alg_expr_node* factors, const ip_integer* B, int16_t p) {
        gamma_ = alg_cl_leading_coefficient(f);
        target_ = alg_cl_coefficient(f, 0);
        const int r = factors->count;
        // With a zero constant term or a single factor there is nothing to test; the modulus stays
        // null and passes() then accepts any subset.
        if (ip_is_zero(target_) || r < 2) return;
        target_ = ip_abs(ip_multiply(target_, ip_copy(gamma_)));
        // The modulus must be strictly above twice the largest possible value, so that the
        // symmetric residue is the true integer and not a shifted one.
        ip_integer* limit = ip_multiply(ip_multiply(ip_integer_from_byte(2), ip_abs(ip_copy(gamma_))), ip_copy(B));
        modulus_ = uf_short(p);
        while (ip_compare(modulus_, limit) != 1) modulus_ = ip_multiply(modulus_, uf_short(p));
        ip_delete(limit);
        // f made monic mod M; the factors monic mod p.
        ip_integer* inv = ip_mod_invert(ip_copy(gamma_), ip_copy(modulus_));
        // The inverse exists because the chosen prime does not divide the leading coefficient, so
        // no power of it shares a factor with it either.
        alg_expr_node* rest = alg_cl_mod(uf_scale(f, inv), ip_copy(modulus_));
        ip_delete(inv);
        std::vector<alg_expr_node*> monic;
        cl_pairs::each(factors, [&](const alg_expr_node* u) { monic.push_back(alg_cl_mod_remove_lc(alg_cl_mod(alg_copy(u), uf_short(p)), uf_short(p))); });
        // suffix[i]: the product of the factors from i on, mod p.
        std::vector<alg_expr_node*> suffix(static_cast<size_t>(r) + 1, nullptr);
        suffix[static_cast<size_t>(r)] = alg_cl_one();
        for (int i = r - 1; i >= 1; --i)
            suffix[static_cast<size_t>(i)] = alg_cl_mod_multiply(alg_copy(monic[static_cast<size_t>(i)]), alg_copy(suffix[static_cast<size_t>(i) + 1]), uf_short(p));
        // Peels one factor off per pass: the remaining product splits into member i and the
        // product of the later ones, and the lifted second part becomes the next input. After r -
        // 1 splits what is left is the last factor itself.
        for (int i = 0; i + 1 < r; ++i) {
            alg_expr_node* u = nullptr;
            alg_expr_node* w = nullptr;
            uf_lift_monic(rest, alg_copy(monic[static_cast<size_t>(i)]), alg_copy(suffix[static_cast<size_t>(i) + 1]), p, modulus_, &u, &w);
            constants_.push_back(alg_cl_coefficient(u, 0));
            alg_delete(u);
            alg_delete(rest);
            rest = w;
        }
        constants_.push_back(alg_cl_coefficient(rest, 0));
        alg_delete(rest);
        for (alg_expr_node* u : monic) alg_delete(u);
        for (alg_expr_node* u : suffix)
            if (u) alg_delete(u);
    }
    ~TrailingTest() {
        ip_delete(gamma_);
        ip_delete(target_);
        if (modulus_) ip_delete(modulus_);
        for (ip_integer* c : constants_) ip_delete(c);
    }
    TrailingTest(const TrailingTest&) = delete;
    TrailingTest& operator=(const TrailingTest&) = delete;

    // A necessary condition only, so a pass still needs the full lift. If M were 25, x^2 + 1 would
    // have the lifts x + 7 and x + 18; the first gives v = 7, which does not divide 1, and the
    // subset is rejected without lifting.
    bool passes(uint64_t mask) const {
        if (!modulus_) return true;
        ip_integer* v = ip_copy(gamma_);
        for (size_t i = 0; i < constants_.size(); ++i)
            if (mask & (uint64_t{1} << i)) v = ip_mod_multiply(v, ip_copy(constants_[i]), ip_copy(modulus_));
        v = ip_mod_symmetric(ip_mod(v, ip_copy(modulus_)), ip_copy(modulus_));
        bool divides = false;
        // The target is non-zero while the test is active, so a true factor cannot have a zero
        // constant term and v = 0 is a rejection.
        if (!ip_is_zero(v)) {
            ip_integer* r = nullptr;
            ip_delete(ip_quotient_remainder(ip_copy(target_), v, &r));
            divides = ip_is_zero(r);
            ip_delete(r);
        } else {
            ip_delete(v);
        }
        return divides;
    }

    // After a split into g (the subset mask) and h: the test goes on for h,
    // whose factors keep their lifts (the modulus still exceeds the bound,
    // as |lc(h)| <= |lc(f)|).
    void keep_cofactor(uint64_t mask, const alg_expr_node* h) {
        std::vector<ip_integer*> left;
        for (size_t i = 0; i < constants_.size(); ++i) {
            if (mask & (uint64_t{1} << i)) ip_delete(constants_[i]);
            else left.push_back(constants_[i]);
        }
        constants_.swap(left);
        ip_delete(gamma_);
        ip_delete(target_);
        gamma_ = alg_cl_leading_coefficient(h);
        target_ = ip_abs(ip_multiply(alg_cl_coefficient(h, 0), ip_copy(gamma_)));
        // With a zero target the divisibility test would say nothing, so it is switched off.
        if (ip_is_zero(target_) && modulus_) {
            ip_delete(modulus_);
            modulus_ = nullptr;
        }
    }

    // One more subset looked at; false once the budget is spent.
    bool spend() { return ++spent_ <= kSubsetTests; }

private:
    ip_integer* gamma_ = nullptr;
    ip_integer* target_ = nullptr;  // |lc(f)*f(0)|
    ip_integer* modulus_ = nullptr; // null: no test (f(0) = 0)
    std::vector<ip_integer*> constants_;
    // Not reset between degrees or after a split, so the budget covers the whole search that
    // shares this object.
    long spent_ = 0;
};

// The subsets whose degrees add up to d, in increasing order of their
// lowest members, each cheap-tested and then lifted; 1 on the first lift.
int uf_lift_factors(const alg_expr_node* f, const alg_expr_node* factors, int d, const ip_integer* B, int16_t p, TrailingTest& test,
                    alg_expr_node** g, alg_expr_node** h, uint64_t* mask) {
    const int r = factors->count;
    if (r < 2 || r > kMaxSubsetFactors) return 0;
    std::vector<int> degree;
    cl_pairs::each(factors, [&](const alg_expr_node* u) { degree.push_back(alg_cl_degree(u)); });
    // after[i]: the degrees from member i on, to prune sums that cannot reach d.
    std::vector<int> after(static_cast<size_t>(r) + 1, 0);
    for (int i = r - 1; i >= 0; --i) after[static_cast<size_t>(i)] = after[static_cast<size_t>(i) + 1] + degree[static_cast<size_t>(i)];
    bool found = false;
    bool spent = false;
    long looked = 0;
    // Backtracking over members i and up, with sum and m describing the subset so far. For degrees
    // 1, 1, 2 and d = 2 it reaches mask 3 and then mask 4. The lambda takes itself as a parameter
    // because it has no name to recurse by.
    auto visit = [&](auto& self, int i, int sum, uint64_t m) -> void {
        if (found || spent) return;
        if (sum == d) {
            if (!test.spend()) {
                spent = true;
                return;
            }
            if ((++looked & 0xff) == 0) CASBreakCheck0();
            if (!test.passes(m)) return;
            alg_expr_node* in = nullptr;
            alg_expr_node* out = nullptr;
            factor_list_subsets(factors, m, &in, &out);
            // The two halves multiply to f modulo p, up to a constant that the lift's rescaling
            // evens out.
            alg_expr_node* g0 = uf_mod_symmetric(alg_cl_factor_list_product(in), p);
            alg_expr_node* h0 = uf_mod_symmetric(alg_cl_factor_list_product(out), p);
            if (alg_cl_univariate_hensel(alg_copy(f), g0, h0, B, p, g, h)) {
                *mask = m;
                found = true;
            }
            return;
        }
        for (int j = i; j < r && !found && !spent; ++j) {
            // The suffix sums shrink as j grows, so once the rest cannot reach d no later start
            // can either. A sum that overshoots is merely skipped, because the degrees are not
            // sorted and a later member may be smaller.
            if (sum + after[static_cast<size_t>(j)] < d) break;
            const int s = sum + degree[static_cast<size_t>(j)];
            if (s > d) continue;
            self(self, j + 1, s, m | (uint64_t{1} << j));
        }
    };
    visit(visit, 0, 0, 0);
    return found ? 1 : 0;
}

} // namespace

// Single-degree form that builds its own constant-term test. Returns 1 with the factor, the
// cofactor and the mask of modular factors used, or 0 with the outputs unset.
int alg_lift_factors(const alg_expr_node* f, const alg_expr_node* factors, int d, const ip_integer* B, int16_t p,
                     alg_expr_node** g, alg_expr_node** h, uint64_t* mask) {
    if (factors->count < 2 || factors->count > kMaxSubsetFactors) return 0;
    TrailingTest test(f, factors, B, p);
    return uf_lift_factors(f, factors, d, B, p, test, g, h, mask);
}

// Splits off one factor of the lowest possible degree that is at least min_degree. Returns that
// degree with *g and its cofactor *h owned by the caller, or 0 when nothing was found.
int alg_cl_univariate_factors(const alg_expr_node* f, int min_degree, alg_expr_node** g, alg_expr_node** h) {
    // An irreducible quadratic (the cofactor of most cubics factored) needs
    // no prime, no modular factors and no lifting to find nothing.
    if (alg_cl_degree(f) == 2 && uf_irreducible_quadratic(f)) return 0;
    alg_expr_node* factors = nullptr;
    std::vector<int> degrees;
    const int16_t p = alg_select_prime_for_factor(f, &factors, &degrees, ip_integer_from_byte(1));
    const int n = alg_cl_degree(f);
    // Of two cofactors one has degree at most n/2, so larger candidates are redundant. For n = 5
    // degrees up to 3 are kept.
    degrees.erase(std::remove_if(degrees.begin(), degrees.end(), [n](int d) { return d > (n + 1) / 2; }), degrees.end());
    int error = 0;
    // No bound is computed when no degree is left, no prime was usable, or there are too many
    // modular factors; a failed bound has the same effect, and f is reported as unsplit.
    ip_integer* B = degrees.empty() || p == 0 || factors->count > kMaxSubsetFactors ? nullptr : alg_coefficient_bound(f, &error);
    int result = 0;
    if (B) {
        TrailingTest test(f, factors, B, p);
        for (int d : degrees) {
            uint64_t mask = 0;
            if (d >= min_degree && uf_lift_factors(f, factors, d, B, p, test, g, h, &mask)) {
                result = d;
                break;
            }
        }
        ip_delete(B);
    }
    alg_delete(factors);
    return result;
}

// Splits f completely with one prime choice, reusing the modular factors for successive cofactors.
// Consumes content, whose prime divisors are avoided, and borrows f. *prime and *exponent describe
// a prime power reaching 2*B*content.
alg_expr_node* alg_cl_univariate_factor_list(const alg_expr_node* f, ip_integer** prime, int* exponent, ip_integer* content) {
    alg_expr_node* result = alg_create_tagged(TAG_LIST, 0);
    alg_expr_node* factors = nullptr;
    std::vector<int> degrees;
    const int16_t p = alg_select_prime_for_factor(f, &factors, &degrees, ip_copy(content));
    *prime = uf_short(p);
    *exponent = 2;
    int error = 0;
    ip_integer* B = alg_coefficient_bound(f, &error);
    // Without a bound the result is an error expression; with a bound but no usable prime, f is
    // returned whole and *exponent keeps its starting value.
    if (!B || p == 0) {
        alg_delete(factors);
        ip_delete(content);
        if (B) ip_delete(B);
        alg_append(result, alg_copy(f));
        return B ? result : alg_make_error_expression(result, 15);
    }
    // The bound computed for f also serves the cofactors, because any factor of a cofactor is a
    // factor of f.
    alg_expr_node* current = alg_copy(f);
    auto cut = [&degrees](int n) {
        degrees.erase(std::remove_if(degrees.begin(), degrees.end(), [n](int d) { return d > (n + 1) / 2; }), degrees.end());
    };
    cut(alg_cl_degree(current));
    TrailingTest test(f, factors, B, p);
    for (size_t i = 0; i < degrees.size() && factors->count <= kMaxSubsetFactors;) {
        alg_expr_node* g = nullptr;
        alg_expr_node* h = nullptr;
        uint64_t mask = 0;
        // A failed degree is finished with, since a factor of the remaining cofactor would also
        // have shown up here.
        if (!uf_lift_factors(current, factors, degrees[i], B, p, test, &g, &h, &mask)) {
            ++i;
            continue;
        }
        alg_append(result, g);
        alg_delete(current);
        current = h;
        test.keep_cofactor(mask, current);
        alg_expr_node* in = nullptr;
        alg_expr_node* out = nullptr;
        factor_list_subsets(factors, mask, &in, &out);
        alg_delete(in);
        alg_delete(factors);
        factors = out;
        // The degrees still possible are the subset sums of what is left.
        std::vector<int> left = possible_factor_degrees(factors);
        std::vector<int> common;
        std::set_intersection(degrees.begin(), degrees.end(), left.begin(), left.end(), std::back_inserter(common));
        // There may be several factors of one degree, so the search resumes at the first remaining
        // degree not below the one just found. If the cofactor has a single modular factor left,
        // the list is empty and the loop ends.
        const int tried = degrees[i];
        degrees = common;
        cut(alg_cl_degree(current));
        // The same degree again: the list has shrunk, so its place moved.
        i = static_cast<size_t>(std::lower_bound(degrees.begin(), degrees.end(), tried) - degrees.begin());
    }
    // What remains has no further split in the search and is the last factor.
    alg_append(result, current);
    alg_delete(factors);
    // B and content are consumed by this product.
    ip_integer* bound = ip_multiply(ip_multiply(ip_integer_from_byte(2), B), content);
    *exponent = alg_power_to_exceed(p, bound);
    ip_delete(bound);
    return result;
}

// Consumes f and returns a list of factors that multiply back to it. With extract_powers zero the
// exponent step is skipped, which keeps the recursive call from repeating the substitution its
// caller is working through.
alg_expr_node* alg_cl_univariate_factor(alg_expr_node* f, int extract_powers, int* changed) {
    *changed = 0;
    alg_expr_node* result = alg_create_tagged(TAG_LIST, 0);
    // The sign is taken out first as a separate factor -1, so the later steps see a positive
    // leading coefficient and a lone part really means no split.
    if (alg_cl_lc_is_negative(f)) {
        alg_cl_neg(f);
        alg_append(result, alg_cl_set_coefficient(alg_create_tagged(TAG_LIST, 0), 0, ip_integer_from_short(-1)));
    }
    std::vector<alg_expr_node*> queue{f};
    // Indexed rather than iterated, because push_back inside the loop may move the vector's
    // storage. An entry is owned by the queue until it is appended, requeued or deleted.
    for (size_t next = 0; next < queue.size(); ++next) {
        alg_expr_node* r = queue[next];
        CASBreakCheck0();
        if (alg_cl_degree(r) <= 1) {
            alg_append(result, r);
            continue;
        }
        // The last pair has the lowest exponent. One x is removed per round, so x^3 - x yields x
        // and then requeues x^2 - 1.
        if (!ip_is_zero(alg_integer_of(alg_last(r)->first))) {
            // No constant term: x divides r.
            alg_expr_node* x = alg_create_tagged(TAG_LIST, 0);
            x = alg_cl_set_coefficient(x, 1, ip_integer_from_byte(1));
            alg_append(result, x);
            alg_cl_subtract_power(r, 1);
            queue.push_back(r);
            *changed = 1;
            continue;
        }
        int a = extract_powers ? alg_cl_extract_power(r) : 1;
        bool requeued = false;
        while (a >= 2) {
            // Factors the smaller polynomial in y = x^a first. For x^4 - 5x^2 + 4 this is y^2 - 5y
            // + 4, with parts y - 1 and y - 4, which are raised back to x^2 - 1 and x^2 - 4.
            alg_cl_lower_power(r, a);
            int inner = 0;
            alg_expr_node* parts = alg_cl_univariate_factor(r, 0, &inner);
            alg_fl_raise_power(parts, a);
            // More than one part is a genuine split, but a raised part may split further in x, as
            // x^2 - 1 does, so the parts go back on the queue instead of into the result.
            if (parts->count != 1) {
                while (parts->count > 0) queue.push_back(alg_list_pop(parts));
                alg_delete(parts);
                *changed = 1;
                requeued = true;
                break;
            }
            // No split in x^a: r was consumed by the call and is rebuilt from the single part. A
            // smaller divisor of a is tried next, since a finer substitution can expose factors
            // the coarser one hides.
            r = alg_copy(parts->first);
            alg_delete(parts);
            a = a < 4 ? 1 : alg_biggest_divisor(a);
        }
        if (requeued) continue;
        *changed = 0;
        alg_expr_node* g = nullptr;
        alg_expr_node* h = nullptr;
        // Degrees are tried in rising order from 1, so g itself has no smaller factor that the
        // search would have found, and it goes straight to the result.
        const int d = alg_cl_univariate_factors(r, 1, &g, &h);
        if (d > 0) {
            alg_append(result, g);
            // A linear cofactor, or one of lower degree than g, has nothing left to find, since
            // its factors would have turned up at an earlier degree. Others are requeued.
            if (alg_cl_degree(h) < 2 || alg_cl_degree(h) < d) alg_append(result, h);
            else queue.push_back(h);
            alg_delete(r);
            *changed = 1;
        } else {
            alg_append(result, r);
        }
    }
    return result;
}

// Asks for decimal mode, a polynomial in x of degree above 1, and no real number, pi or e already
// present in the expression.
int alg_should_use_decimal_factor(const alg_expr_node* expr, const alg_expr_node* x) {
    if (!get_decimal_calc_ok()) return 0;
    if (alg_poly_type_is_present(expr, TAG_REAL) || alg_poly_type_is_present(expr, TAG_PI) || alg_poly_type_is_present(expr, TAG_E))
        return 0;
    return alg_is_polynomial(expr, x) && alg_poly_degree(expr, x) > 1;
}

// Consumes poly and x. The methods run in order, and a later one is tried when the earlier ones
// report not done. A poly without integer coefficients leaves the exact branch unchanged.
alg_expr_node* alg_univariate_factor(alg_expr_node* poly, alg_expr_node* x) {
    int done = 0;
    poly = alg_decimal_univariate_factor(poly, x, &done);
    if (!done) poly = alg_try_binary_hack(poly, x, &done);
    if (!done) {
        // The graph setting is turned off for the exact conversion and search, and the guard puts
        // it back when this block is left by any path.
        const int graph = alg_get_graph_calc_ok();
        alg_clear_graph_calc_ok();
        ScopedRestore restoreGraph([graph] {
            if (graph) alg_set_graph_calc_ok();
        });
        alg_expr_node* ex = alg_exact(alg_copy(x));
        // Works on copies, so the original poly is still there to return if its coefficients turn
        // out not to be integers.
        alg_expr_node* list = alg_coefficient_list(alg_exact(alg_copy(poly)), ex);
        if (!uf_has_integer_pairs(list)) {
            alg_delete(list);
            alg_delete(ex);
        } else {
            int changed = 0;
            alg_expr_node* factors = alg_cl_univariate_factor(list, 1, &changed);
            alg_delete(poly);
            // Takes over both the factor list and ex, which is why ex is deleted separately only
            // on the other branch.
            poly = alg_cl_expression_from_factor_list(factors, ex);
            // A polynomial the exact search left whole may still have real roots, so decimal
            // factoring gets a turn on approximated copies. The exact form is replaced only if
            // that attempt reports success.
            if (!changed && alg_should_use_decimal_factor(poly, x) && x->tag != TAG_TAN) {
                int decimal = 0;
                alg_expr_node* ax = alg_approximate(alg_copy(x));
                alg_expr_node* approx = alg_decimal_univariate_factor(alg_approximate(alg_copy(poly)), ax, &decimal);
                alg_delete(ax);
                if (decimal) {
                    alg_delete(poly);
                    poly = approx;
                } else {
                    alg_delete(approx);
                }
            }
        }
    }
    // Runs after whichever method produced poly, so real factors are refined into complex ones
    // last.
    if (get_complex_result_ok() && alg_is_in_factor_main()) poly = alg_factor_complex_recursive(poly);
    alg_delete(x);
    return poly;
}
