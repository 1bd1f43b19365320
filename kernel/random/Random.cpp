/*
 * Produces pseudo-random numbers with a multiplicative congruential generator modulo 2^31 - 1,
 * carried out in decimal arithmetic. A seed and a state are kept as two stored variables between
 * calls. A non-zero seed gives a repeatable sequence, while seed 0 mixes the clock and a running
 * count into the state at each draw. Cal_RandomMain loads both variables, lets Cal_Randomize
 * advance the state and stores it again; Cal_Random can map the result to a range of whole
 * numbers.
 */
#include "kernel/random/Random.h"

#include <initializer_list>
#include "core/storage/ClibVariables.h"
#include "kernel/common/KernelState.h"
#include "numbers/Cal.h"

namespace {

char g_folder[9] = "system";
char g_seedName[9] = "\xE4\xCD";
char g_stateName[9] = "\xE4\xCE";

obcd fromLong(int32_t n) {
    obcd x;
    Cal_longto_OBC(n, &x);
    return x;
}

obcd modulusM() { return fromLong(2147483647); }

uint16_t cls(obcd x) { return Cal_jdata_OBC(&x); }

bool isWhole(obcd x) {
    Cal_frac_OBC(&x);
    return Cal_relateq0(&x) == REQ;
}

bool isMinusOne(obcd x) {
    obcd m = fromLong(-1);
    return cls(x) == CNUM && Cal_relateq(&x, &m) == REQ;
}

int writeSeeds(const obcd& seed) {
    // A state of -1 marks a generator that has not started yet. Real states are not negative, so
    // the two cannot be confused.
    const obcd state = fromLong(-1);
    if (ClibWriteValOBCD(g_folder, g_seedName, &seed)) return 4;
    if (ClibWriteValOBCD(g_folder, g_stateName, &state)) return 4;
    return 0;
}

// Keeps the first 10 significant digits.
void tenDigits(obcd* x) {
    if (cls(*x) != CNUM) return;
    // The digits are cut, not rounded: 0.99999999999 becomes 0.9999999999. A value below 1
    // therefore never turns into 1, which keeps Cal_Random within its upper bound.
    x->b[5] &= 0xF0;
    x->b[6] = 0;
    x->b[7] = 0;
}

// A value in (0, 1) built from the clock's digits: 0.ssmmhhdd with the
// seconds replaced by 15 when they end in a 0 nibble, so it is never 0.
obcd clockValue(int e, int min, int hour, int mday) {
    // Second 42, minute 7, hour 15 and day 3 give 42071503, and the shift makes it 0.42071503.
    const int32_t digits = ((e * 100 + min) * 100 + hour) * 100 + mday;
    obcd v = fromLong(digits);
    Cal_shift_OBC(&v, -8);
    return v;
}

} // namespace

// Splits a number into 32 bits, lowest first, by repeated halving: 6 gives 0, 1, 1 and then zeros.
// Values outside the signed 32-bit range answer 28 and leave bits unwritten.
int Cal_OBCD2BIN(const obcd* x, int16_t bits[32]) {
    obcd v = *x;
    obcd top = fromLong(2147483647), bottom = fromLong(-2147483647 - 1);
    {
        obcd a = v, b = top, c = v, d = bottom;
        if (cls(v) != CNUM || Cal_relat(&a, &b) == RGT || Cal_relat(&c, &d) == RLT) return 28;
    }
    obcd zero;
    Cal_setn_OBC(0, &zero);
    {
        obcd a = v;
        if (Cal_relat0(&a) == RLT) {
            // Adding 2^32 gives the two's complement pattern, so -1 becomes 4294967295 with all
            // bits set. The factor is built in two steps because 2^32 does not fit the 32-bit
            // argument of fromLong.
            obcd shift = fromLong(1 << 30);
            obcd four = fromLong(4);
            Cal_mul_OBC(&shift, &four); // 2^32
            Cal_add_OBC(&v, &shift);
        }
    }
    obcd two;
    Cal_setn_OBC(2, &two);
    for (int k = 0; k < 32; ++k) {
        obcd a = v;
        if (Cal_relat0(&a) == RGT) {
            obcd q = v;
            Cal_div_OBC(&q, &two);
            Cal_int_OBC(&q);
            obcd bit = q;
            Cal_mul_OBC(&bit, &two);
            obcd rest = v;
            Cal_sub_OBC(&rest, &bit);
            int16_t b = 0;
            Cal_toshort_OBC(&rest, &b);
            bits[k] = b;
            v = q;
        } else {
            bits[k] = 0;
        }
    }
    return 0;
}

void Cal_BIN2OBCD(const int16_t bits[32], obcd* x) {
    obcd v, two, one;
    Cal_setn_OBC(0, &v);
    Cal_setn_OBC(2, &two);
    Cal_setn_OBC(1, &one);
    // Doubles and adds from the highest bit down; the bit order must match that of Cal_OBCD2BIN.
    for (int k = 31; k >= 0; --k) {
        Cal_mul_OBC(&v, &two);
        if (bits[k]) Cal_add_OBC(&v, &one);
    }
    obcd top = fromLong(2147483647), a = v;
    // A set bit 31 means a negative number, so 2^32 is taken off again.
    if (Cal_relat(&a, &top) == RGT) {
        obcd shift = fromLong(1 << 30), four = fromLong(4);
        Cal_mul_OBC(&shift, &four);
        Cal_sub_OBC(&v, &shift);
    }
    *x = v;
}

int Cal_xorbit_OBC(obcd* a, obcd* b) {
    int16_t ba[32], bb[32];
    if (int e = Cal_OBCD2BIN(a, ba)) return Cal_seterr_OBC(static_cast<uint16_t>(e), a);
    if (int e = Cal_OBCD2BIN(b, bb)) {
        *a = *b;
        return Cal_seterr_OBC(static_cast<uint16_t>(e), a);
    }
    for (int k = 0; k < 32; ++k) ba[k] = static_cast<int16_t>(ba[k] ^ bb[k]);
    Cal_BIN2OBCD(ba, a);
    return 0;
}

int Cal_Randomize(const obcd* seed, obcd* state, obcd* out) {
    {
        obcd s = *seed;
        if (cls(s) == CNUM && Cal_relateq0(&s) == REQ) {
            Cal_setn_OBC(0, out);
            Cal_setn_OBC(0, state);
            return 0;
        }
    }
    obcd x;
    bool mask = true;
    // Three kinds of start: -1 takes the seed, a whole state is used as it is, and a fraction
    // comes from an earlier step or the clock.
    if (isMinusOne(*state)) {
        x = *seed;
    } else if (isWhole(*state)) {
        x = *state;
    } else {
        x = *state;
        obcd m = modulusM();
        // The state is stored divided by M, so multiplying by M restores the x of the step before.
        // The mask belongs to whole starting values; applying it here would break the sequence.
        Cal_mul_OBC(&x, &m);
        mask = false;
    }
    if (mask) {
        int16_t bits[32], maskBits[32];
        const obcd maskValue = fromLong(123459876);
        if (Cal_OBCD2BIN(&x, bits)) return Cal_seterr_OBC(28, out);
        Cal_OBCD2BIN(&maskValue, maskBits);
        for (int k = 0; k < 32; ++k) bits[k] = static_cast<int16_t>(bits[k] ^ maskBits[k]);
        Cal_BIN2OBCD(bits, &x);
    }
    {
        obcd a = x;
        if (Cal_relat0(&a) == RLT) return Cal_seterr_OBC(8, out);
    }
    // Schrage: 16807 x mod M without an intermediate beyond M.
    obcd Q = fromLong(127773), A = fromLong(16807), R = fromLong(2836), M = modulusM();
    // Works because M = 16807·127773 + 2836. Seed 1 is masked to 123459877, so k is 966 and the
    // rest 31159; 31159·16807 - 966·2836 = 520949737, which over M is about 0.2426.
    obcd k = x;
    Cal_div_OBC(&k, &Q);
    Cal_int_OBC(&k);
    obcd kq = k;
    Cal_mul_OBC(&kq, &Q);
    obcd t = x;
    Cal_sub_OBC(&t, &kq);
    Cal_mul_OBC(&t, &A);
    obcd kr = k;
    Cal_mul_OBC(&kr, &R);
    Cal_sub_OBC(&t, &kr);
    {
        obcd a = t;
        // The difference lies above -M, so adding M once is enough.
        if (Cal_relat0(&a) == RLT) Cal_add_OBC(&t, &M);
    }
    obcd reciprocal = M;
    Cal_inverse_OBC(&reciprocal);
    const uint16_t e = Cal_mul_OBC(&t, &reciprocal);
    *out = t;
    *state = t;
    return e;
}

int Cal_RandomMain(obcd* out) {
    obcd S, T;
    // Memory that never met the system's initialisation (a fresh main
    // memory, or one whose seeds were deleted) starts at seed 0.
    if (ClibReadValOBCD(g_folder, g_seedName, &S) || ClibReadValOBCD(g_folder, g_stateName, &T)) {
        if (Cal_Inintial() || ClibReadValOBCD(g_folder, g_seedName, &S) ||
            ClibReadValOBCD(g_folder, g_stateName, &T))
            return Cal_seterr_OBC(4, out);
    }
    for (const obcd* v : {&S, &T}) {
        if (cls(*v) == CERR) {
            *out = *v;
            return Cal_werror_OBC(out);
        }
    }
    int e = 0;
    obcd s = S;
    if (!(cls(s) == CNUM && Cal_relateq0(&s) == REQ)) {
        obcd discarded;
        // On a fresh start the first value is thrown away and the step below runs from the state
        // it left. Later draws take their value from T, and S only has to be non-zero.
        if (isMinusOne(T) && (e = Cal_Randomize(&S, &T, &discarded))) {
            *out = discarded;
            return e;
        }
        e = Cal_Randomize(&S, &T, out);
    } else {
        int sec = 0, min = 0, hour = 0, mday = 1;
        KernelClock(&sec, &min, &hour, &mday);
        const int ev = (sec & 15) == 0 ? 15 : sec;
        // A seed of 0 would make the step answer 0: the clock seed is never 0.
        int seed = (sec | min) & 255;
        if (seed == 0) seed = ev;
        // T is a fraction whenever this seed is passed on, so its size does not enter the result;
        // it only keeps Cal_Randomize from taking its zero-seed exit.
        const obcd clockSeed = fromLong(seed);
        const obcd V = clockValue(ev, min, hour, mday);
        if (isMinusOne(T)) {
            T = V;
            obcd discarded;
            if ((e = Cal_Randomize(&clockSeed, &T, &discarded))) {
                *out = discarded;
                return e;
            }
        } else {
            // The busy count and the clock move the state on to a new
            // fraction in (0, 1).
            uint32_t count = KernelBreakCount();
            if (count == 0) count = 7;
            obcd P;
            Cal_longto_OBC(static_cast<int32_t>(count & 0x7FFFFFFF), &P);
            // Masking off the top bit can leave 0 even for a non-zero count, and the inverse below
            // needs a non-zero P.
            if (Cal_relateq0(&P) == REQ) Cal_setn_OBC(7, &P);
            Cal_inverse_OBC(&P);
            obcd v = V;
            Cal_add_OBC(&T, &v);
            Cal_add_OBC(&T, &P);
            // With T = 0.9, V = 0.42071503 and a count of 8 the sum is 1.44571503, and the new
            // state 0.44571503.
            Cal_frac_OBC(&T);
            obcd t = T;
            if (Cal_relateq0(&t) == REQ) T = V;
        }
        e = Cal_Randomize(&clockSeed, &T, out);
    }
    if (e) return e;
    tenDigits(out);
    // The state is stored with its full digits, since only the answer was shortened. A draw that
    // failed earlier has already returned, so it leaves the stored state unchanged.
    if (ClibWriteValOBCD(g_folder, g_stateName, &T)) return Cal_seterr_OBC(4, out);
    return 0;
}

int Cal_Random(int mode, const obcd* a, const obcd* b, obcd* out) {
    if (mode != 1) return Cal_RandomMain(out);
    obcd lo = *a, hi = *b;
    {
        obcd x = lo, y = hi;
        // The bounds must be whole, in strictly rising order and below 10^10 in size.
        if (cls(lo) != CNUM || cls(hi) != CNUM || Cal_relat(&x, &y) != RLT || !isWhole(lo) || !isWhole(hi) ||
            Cal_sexpnt_OBC(&lo) > 9 || Cal_sexpnt_OBC(&hi) > 9)
            return Cal_seterr_OBC(8, out);
    }
    obcd r;
    if (int e = Cal_RandomMain(&r)) {
        *out = r;
        return e;
    }
    obcd width;
    Cal_setn_OBC(1, &width);
    Cal_add_OBC(&width, &hi);
    Cal_sub_OBC(&width, &lo);
    // The width counts both ends. For 1 to 6 it is 6, and a draw of 0.2426 gives 0.2426·6 + 1 =
    // 2.4556, hence 2.
    Cal_mul_OBC(&r, &width);
    Cal_add_OBC(&r, &lo);
    Cal_intg_OBC(&r);
    *out = r;
    return 0;
}

int Cal_RandSeed(obcd* n) {
    obcd nine, fraction = *n;
    Cal_setn_OBC(9, &nine);
    obcd a = *n, b = *n;
    if (cls(*n) != CNUM || Cal_relat0(&a) == RLT || Cal_relat(&b, &nine) == RGT || !isWhole(fraction)) {
        Cal_seterr_OBC(8, n);
        return 8;
    }
    // Storing the seed also resets the state to -1, so the same non-zero digit restarts the same
    // sequence, while 0 selects the clock.
    return writeSeeds(*n);
}

int Cal_Inintial() {
    obcd zero;
    Cal_setn_OBC(0, &zero);
    return writeSeeds(zero);
}
