/*
 * Turns calculator reals into tree nodes, either as integer leaves or as real leaves. Integer
 * conversion takes a short route for small values and a big-integer route for the rest, while
 * special codes and values out of range come back as error or infinity nodes.
 */
#include <cstring>

#include "cas/kernel/BcdElementary.h"
#include "cas/kernel/BcdReals.h"
#include "cas/kernel/BigInt.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Nodes.h"

namespace {
// |x| > 1E611: more than 254 base-256 digits.
bool noderl_beyond_integers(const obcd& x) {
    const int e = casbcd_sexpnt(&x);
    if (e == 5000 || e > 611) return true;
    if (e < 611) return false;
    // 1E611 itself is no larger: any other digit makes it so.
    if ((x.b[0] & 0x0F) != 1) return true;
    // 2E611 is caught by the leading digit test above, 1.5E611 by this scan.
    for (int i = 1; i < 8; ++i)
        if (x.b[i]) return true;
    return false;
}
} // namespace

alg_expr_node* alg_from_real(obcd x) {
    obcd m = x;
    const int e = casbcd_sexpnt(&m);
    if (e != 5000 && e < 5) {
        // An exponent below 5 still admits 99999, so the magnitude is compared too: 40000 goes on
        // to the big-integer route.
        obcd limit;
        casbcd_longto(32768, &limit);
        if (real_is_less(real_fabs(x), limit)) return alg_from_short(real_to_int(x));
    }
    // Tested before converting, because exCreateInteger reports overflow through do_error while
    // this function returns a node.
    if (noderl_beyond_integers(x)) return alg_create_error_node(15);
    return exCreateInteger(ip_integer_from_real(x));
}

alg_expr_node* exCreateReal(obcd x) {
    switch (Cal_jdata_OBC(&x)) {
    case CTRUE:
        return alg_create_error_node(296);
    case CFALSE:
        return alg_create_error_node(297);
    case CINFP:
        return alg_infinity();
    case CINFM:
        return alg_minus_infinity();
    case CUNDEF:
        return alg_create_error_node(251);
    case CERR: {
        const int n = Cal_werror_OBC(&x);
        // Codes 0, 3 and 31 are merged into 33; another code, such as 5, is kept.
        return alg_create_error_node(n == 0 || n == 3 || n == 31 ? 33 : n);
    }
    default: {
        alg_expr_node* r = alg_create_tagged(TAG_REAL, 0);
        r->flags = ALG_FINAL | ALG_NUMERIC;
        alg_set_real(r, x);
        return r;
    }
    }
}

// A special value in either part becomes an error or infinity node inside the complex node.
alg_expr_node* exCreateRealComplex(obcd re, obcd im) {
    return alg_create_binary(TAG_COMPLEX, exCreateReal(re), exCreateReal(im));
}
