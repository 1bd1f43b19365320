#include "cas/linalg/IntegerFactor.h"

#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/BigInt.h"
#include "cas/kernel/Nodes.h"

namespace {

constexpr uint32_t kTrialLimit = 65536;

// x divided by the small prime p when it divides exactly; x stays otherwise.
bool factor_divides(ip_integer** x, uint32_t p) {
    if (p < 256) {
        ip_integer* q = ip_copy(*x);
        uint8_t r;
        q = ip_unsigned_qr_byte(q, static_cast<uint8_t>(p), &r);
        if (r) {
            ip_delete(q);
            return false;
        }
        ip_delete(*x);
        *x = q;
        return true;
    }
    ip_integer* r;
    ip_integer* q = ip_quotient_remainder(ip_copy(*x), ip_integer_from_long(static_cast<int32_t>(p)), &r);
    const bool exact = ip_is_zero(r);
    ip_delete(r);
    if (!exact) {
        ip_delete(q);
        return false;
    }
    ip_delete(*x);
    *x = q;
    return true;
}

bool factor_square_exceeds(const ip_integer* x, uint32_t p) {
    ip_integer* sq = ip_multiply(ip_integer_from_long(static_cast<int32_t>(p)), ip_integer_from_long(static_cast<int32_t>(p)));
    const bool exceeds = ip_unsigned_compare(x, sq) == 2;
    ip_delete(sq);
    return exceeds;
}

void factor_append(alg_expr_node* list, alg_expr_node* prime, int multiplicity) {
    alg_expr_node* pair = alg_create_tagged(TAG_LIST, 0);
    alg_append(pair, prime);
    alg_append(pair, alg_from_long(multiplicity));
    alg_append(list, pair);
}

// Trial division by 2 and the odd numbers below limit (0: up to the square
// root, polling the break key): a composite one never divides, since its
// prime factors are gone by then.
alg_expr_node* factor_trial(ip_integer* x, uint32_t limit) {
    ip_abs(x);
    alg_expr_node* list = alg_create_tagged(TAG_LIST, 0);
    for (uint32_t p = 2; (limit == 0 || p < limit) && ip_compare_byte(x, 1) == 1; p += p == 2 ? 1 : 2) {
        // Once p * p exceeds what is left, the rest is prime.
        if (p < 65536 ? ip_unsigned_compare_long(x, p * p) == 2 : factor_square_exceeds(x, p)) break;
        if (limit == 0 && (p & 0x3ff) == 1) CASBreakCheck0();
        int k = 0;
        while (factor_divides(&x, p)) ++k;
        if (k) factor_append(list, alg_from_long(static_cast<int32_t>(p)), k);
    }
    // What remains is a prime, or too large to split by trial division.
    if (ip_compare_byte(x, 1) == 1) factor_append(list, exCreateInteger(x), 1);
    else ip_delete(x);
    return list;
}

} // namespace

alg_expr_node* alg_integer_litefactor(ip_integer* x) { return factor_trial(x, kTrialLimit); }

alg_expr_node* alg_integer_quickfactor(ip_integer* x) { return factor_trial(x, 252); }

alg_expr_node* alg_factor_integer_complete(ip_integer* x) { return factor_trial(x, 0); }
