/*
 * Adds, multiplies and compares fractions held as two big integers. Sums and products are formed
 * unreduced and handed to ip_rat_make_canonical, which divides out the gcd and moves the sign to
 * the numerator; adding an integer skips that step. These operations consume their operands, so an
 * integer needed twice is copied first, while comparison only borrows.
 */
#include "cas/kernel/BigInt.h"

namespace {
bool iprat_is_one(const ip_integer* x) { return ip_compare_byte(x, 1) == 0; }
} // namespace

// Returns 8 when either part carries the overflow status, handing both back unreduced, otherwise
// 0. 6/-4 has gcd 2 and becomes -3/2; 0/5 becomes 0/1, but 0/0 stays as it is.
int ip_rat_make_canonical(ip_integer* n, ip_integer* d, ip_integer** n2, ip_integer** d2) {
    if (ip_status(n) == IP_STATUS_OVERFLOW || ip_status(d) == IP_STATUS_OVERFLOW) {
        *n2 = n;
        *d2 = d;
        return 8;
    }
    if (ip_is_zero(n)) {
        *n2 = n;
        if (ip_is_zero(d)) {
            *d2 = d;
        } else {
            ip_delete(d);
            *d2 = ip_integer_from_byte(1);
        }
        return 0;
    }
    ip_integer* g = ip_gcd(ip_copy(n), ip_copy(d));
    if (ip_is_negative(d)) {
        ip_neg(n);
        ip_neg(d);
    }
    ip_integer* r;
    *n2 = ip_quotient_remainder(n, ip_copy(g), &r);
    ip_delete(r);
    *d2 = ip_quotient_remainder(d, g, &r);
    ip_delete(r);
    return 0;
}

// No gcd is needed: n + a d and d share exactly the divisors that n and d share.
void ip_rat_add_integer(ip_integer* n, ip_integer* d, ip_integer* a, ip_integer** n2, ip_integer** d2) {
    *n2 = ip_add(ip_multiply(a, ip_copy(d)), n);
    *d2 = d;
}

void ip_rat_add(ip_integer* n1, ip_integer* d1, ip_integer* n2, ip_integer* d2, ip_integer** n, ip_integer** d) {
    const bool one1 = iprat_is_one(d1);
    const bool one2 = iprat_is_one(d2);
    if (one1 || one2) {
        // A canonical fraction plus an integer stays canonical.
        ip_integer *nOne, *nOther, *dOther;
        if (one1) {
            nOne = n1;
            ip_delete(d1);
            nOther = n2;
            dOther = d2;
        } else {
            nOne = n2;
            ip_delete(d2);
            nOther = n1;
            dOther = d1;
        }
        *n = ip_add(nOther, ip_multiply(nOne, ip_copy(dOther)));
        *d = dOther;
        return;
    }
    if (ip_compare(d1, d2) == 0) {
        ip_delete(d2);
        ip_rat_make_canonical(ip_add(n1, n2), d1, n, d);
        return;
    }
    // 1/4 + 1/6 gives 10/24, which reduces to 5/12.
    ip_integer* num = ip_add(ip_multiply(n1, ip_copy(d2)), ip_multiply(n2, ip_copy(d1)));
    ip_rat_make_canonical(num, ip_multiply(d1, d2), n, d);
}

void ip_rat_multiply(ip_integer* n1, ip_integer* d1, ip_integer* n2, ip_integer* d2, ip_integer** n,
                     ip_integer** d) {
    ip_rat_make_canonical(ip_multiply(n1, n2), ip_multiply(d1, d2), n, d);
}

// Cross products keep the order only while both denominators are positive: 1/2 against 2/3
// compares 3 with 4 and returns 2.
int ip_rat_compare(const ip_integer* n1, const ip_integer* d1, const ip_integer* n2, const ip_integer* d2) {
    ip_integer* a = ip_multiply(ip_copy(n1), ip_copy(d2));
    ip_integer* b = ip_multiply(ip_copy(n2), ip_copy(d1));
    const int r = ip_compare(a, b);
    ip_delete(a);
    ip_delete(b);
    return r;
}
