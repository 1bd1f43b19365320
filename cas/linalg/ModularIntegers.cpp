/*
 * Modular arithmetic at two sizes: on big integers that each call consumes, and on 16-bit residues
 * passed by value. The big-integer operations compute the plain result first and then reduce it
 * through one shared remainder step, and the node-level reduction builds on them for integers and
 * fractions.
 */
#include "cas/linalg/ModularIntegers.h"

#include "cas/kernel/BigInt.h"
#include "cas/kernel/Nodes.h"

ip_integer* ip_mod(ip_integer* a, ip_integer* p) {
    // The division consumes p, so a copy is kept for the correction: -7 by 5 leaves -2, and adding
    // 5 gives 3.
    ip_integer* keep = ip_copy(p);
    ip_integer* r = nullptr;
    ip_delete(ip_quotient_remainder(a, p, &r));
    // The remainder keeps the dividend's sign.
    if (ip_is_negative(r) && !ip_is_zero(r)) return ip_add(r, keep);
    ip_delete(keep);
    return r;
}

ip_integer* ip_mod_symmetric(ip_integer* a, ip_integer* p) {
    ip_integer* half = ip_half(ip_copy(p));
    // Strictly above, so half itself stays positive: with p = 8, 4 stays 4 and 5 becomes -3.
    const bool above = ip_compare(a, half) == 1;
    ip_delete(half);
    if (above) return ip_subtract(a, p);
    ip_delete(p);
    return a;
}

ip_integer* ip_mod_add(ip_integer* a, ip_integer* b, ip_integer* p) { return ip_mod(ip_add(a, b), p); }

ip_integer* ip_mod_multiply(ip_integer* a, ip_integer* b, ip_integer* p) { return ip_mod(ip_multiply(a, b), p); }

ip_integer* ip_mod_subtract(ip_integer* a, ip_integer* b, ip_integer* p) { return ip_mod(ip_subtract(a, b), p); }

ip_integer* ip_mod_invert(ip_integer* a, ip_integer* p) {
    a = ip_mod(a, ip_copy(p));
    ip_integer* s = nullptr;
    ip_integer* t = nullptr;
    ip_integer* g = ip_extended_gcd(a, ip_copy(p), &s, &t);
    ip_delete(t);
    const bool unit = ip_compare_byte(g, 1) == 0;
    ip_delete(g);
    if (!unit) {
        ip_delete(s);
        ip_delete(p);
        return ip_integer_from_byte(0);
    }
    // The Bezout coefficient s may be negative, so it is reduced once more.
    return ip_mod(s, p);
}

alg_expr_node* alg_evaluate_mod(alg_expr_node* x, alg_expr_node* p) {
    if (!x || !p || p->tag != TAG_INTEGER) {
        alg_delete(p);
        return x;
    }
    ip_integer* m = ip_copy(alg_integer_of(p));
    alg_delete(p);
    if (x->tag == TAG_INTEGER) {
        ip_integer* r = ip_mod(ip_copy(alg_integer_of(x)), m);
        alg_delete(x);
        return exCreateInteger(r);
    }
    if (x->tag == TAG_RATIONAL && x->count == 2 && x->first->tag == TAG_INTEGER && x->rest->operand->tag == TAG_INTEGER) {
        // 2/3 modulo 7: the inverse of 3 is 5, and 2 * 5 = 10 gives 3. The inversion gets a copy
        // because the product below consumes m.
        ip_integer* inv = ip_mod_invert(ip_copy(alg_integer_of(x->rest->operand)), ip_copy(m));
        ip_integer* r = ip_mod_multiply(ip_copy(alg_integer_of(x->first)), inv, m);
        alg_delete(x);
        return exCreateInteger(r);
    }
    ip_delete(m);
    return x;
}

int16_t short_mod(int32_t a, int16_t m) {
    int32_t r = a % m;
    if (r < 0) r += m;
    return static_cast<int16_t>(r);
}

int16_t short_mod_add(int16_t a, int16_t b, int16_t m) {
    const int32_t s = int32_t{a} + b;
    // With both operands already in 0 .. m-1 the sum is below 2m, so one subtraction is enough; 32
    // bits keep it from overflowing.
    return static_cast<int16_t>(s >= m ? s - m : s);
}

int16_t short_mod_subtract(int16_t a, int16_t b, int16_t m) {
    const int32_t d = int32_t{a} - b;
    return static_cast<int16_t>(d < 0 ? d + m : d);
}

int16_t short_mod_multiply(int16_t a, int16_t b, int16_t m) { return short_mod(int32_t{a} * int32_t{b}, m); }

int16_t short_mod_invert(int16_t a, int16_t m) {
    // Extended Euclid on machine integers: the moduli are below 2^15.
    int32_t r0 = m, r1 = short_mod(a, m), t0 = 0, t1 = 1;
    // Each r stays congruent to its t times a modulo m, so when r0 ends at 1, t0 is the inverse.
    // For a = 3, m = 7, t0 ends at -2, returned as 5.
    while (r1 != 0) {
        const int32_t q = r0 / r1;
        const int32_t r2 = r0 - q * r1;
        const int32_t t2 = t0 - q * t1;
        r0 = r1;
        r1 = r2;
        t0 = t1;
        t1 = t2;
    }
    if (r0 != 1) return 0;
    return short_mod(t0, m);
}
