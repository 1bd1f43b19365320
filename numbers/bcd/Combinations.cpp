// Permutation and combination counts of the default back end: running
// products (and quotients) on the working form, each step truncated to 23
// digits, stopping at the first step whose result is not an ordinary number.
#include "numbers/bcd/BcdAccumulator.h"
#include "numbers/bcd/DefaultBackend.h"

using namespace bcd;

namespace {

// Loop counter (`rpro`): the integer r as a 24-digit number.
Acc countOf(const obcd2* r) {
    const Acc m = newdiv23(r);
    const int s = 22 - wordExponent(obcd2_expword(r));
    return s >= 0 ? rshift(m, s) : lshift(m, -s);
}

obcd2 minusOneValue() {
    obcd2 w{};
    w.b[0] = 0x01;
    obcd2_setexpword(&w, WORD_MINUS_ONE);
    return w;
}

const Acc COUNT_ONE = digitAt(ACC_LAST, 1);

} // namespace

int _npr(obcd2* w1, obcd2* w2) {
    Acc rdat = countOf(w2);
    if (rdat <= COUNT_ONE)
        return 0; // n P 1 = n
    rdat = subzan3(rdat, COUNT_ONE);
    obcd2 xdat = minusOneValue();
    *w2 = *w1; // the falling factor
    int status = 0;
    do {
        rdat = subzan3(rdat, COUNT_ONE);
        if ((status = _addcal(w2, &xdat)) != 0)
            break;
        if ((status = _mulcal(w1, w2)) != 0)
            break;
    } while (rdat != 0);
    return status;
}

int _ncr(obcd2* w1, obcd2* w2) {
    // k = the smaller of r and n - r; both are positive integers.
    obcd2 rest = *w1;
    obcd2 r = *w2;
    _subcal(&rest, &r);
    r = *w2;
    const uint16_t wr = obcd2_expword(&r);
    const uint16_t ws = obcd2_expword(&rest);
    const bool restSmaller = ws != wr ? ws < wr : newdiv23(&rest) < newdiv23(&r);
    obcd2* k = w2;
    *k = restSmaller ? rest : r;

    Acc rdat = countOf(k);
    if (rdat <= COUNT_ONE)
        return 0; // n C 1 = n
    rdat = subzan3(rdat, COUNT_ONE);
    obcd2 ydat = *w1;
    obcd2 xdat = minusOneValue();
    int status = _divcal(w1, k);
    if (status != 0)
        return status;
    // n/k x (n-1)/(k-1) x ... x (n-k+1)/1
    do {
        rdat = subzan3(rdat, COUNT_ONE);
        if ((status = _addcal(k, &xdat)) != 0)
            break;
        if ((status = _addcal(&ydat, &xdat)) != 0)
            break;
        if ((status = _mulcal(w1, &ydat)) != 0)
            break;
        if ((status = _divcal(w1, k)) != 0)
            break;
    } while (rdat != 0);
    return status;
}
