/*
 * Integer arithmetic of up to 254 base-256 digits, lowest digit first, with sign and status bits
 * beside the digits in one heap block. Operations that take non-const pointers consume their
 * operands and hand back the result, often in the block of one of them, so a caller must go on
 * with the returned pointer. Too large a result is marked as overflowed instead of raising an
 * error, and the two-operand operations pass such a mark along. The signed operations settle the
 * sign and leave the work to magnitude routines, which count on operands without leading zero
 * digits. Powers, factorials, binomials and the gcds are built from these steps.
 */
#include "cas/kernel/BigInt.h"

#include <initializer_list>
#include <cstring>

#include "cas/kernel/CasHeap.h"
#include "cas/kernel/ErrorFrames.h"

namespace {
// The two extra bytes hold flags and length. The digits are left unset, so each caller has to fill
// them. The length is one byte, which limits n to 255.
ip_integer* ip_alloc_digits(int n) {
    auto* x = static_cast<ip_integer*>(do_malloc(static_cast<size_t>(n) + 2));
    x->flags = 0;
    x->length = static_cast<uint8_t>(n);
    return x;
}

// Operands may be one and the same block, as in a square, and it must be freed once.
void ip_free_pair(ip_integer* a, ip_integer* b) {
    ip_delete(a);
    if (b != a) ip_delete(b);
}

// Magnitude comparison on raw digits: 0 equal, 1 greater, 2 less.
int ip_mag_compare(const ip_integer* a, const ip_integer* b) {
    // The length decides first, which is right only while neither number has leading zero digits.
    if (a->length != b->length) return a->length > b->length ? 1 : 2;
    for (int i = a->length - 1; i >= 0; --i)
        if (a->digit[i] != b->digit[i]) return a->digit[i] > b->digit[i] ? 1 : 2;
    return 0;
}

int ip_mag_compare_u64(const ip_integer* a, uint64_t v) {
    // More than 8 digits cannot fit 64 bits, so without leading zeros the number is larger than
    // any v.
    if (a->length > 8) return 1;
    uint64_t m = 0;
    for (int i = a->length - 1; i >= 0; --i) m = (m << 8) | a->digit[i];
    if (m == v) return 0;
    return m > v ? 1 : 2;
}

int ip_reverse_answer(int r) { return r == 1 ? 2 : (r == 2 ? 1 : r); }

// Signed comparison with a machine value, by sign first as the callers expect.
int ip_compare_signed(const ip_integer* a, int64_t v) {
    // A number with a status ranks above every machine value.
    if (ip_status(a)) return 1;
    const bool an = ip_is_negative(a);
    const bool vn = v < 0;
    if (an != vn) return an ? 2 : 1;
    // The widened v comes from at most 32 bits, so its negation cannot overflow. Among negative
    // numbers the larger magnitude is the smaller value, hence the reversed answer.
    const int r = ip_mag_compare_u64(a, vn ? static_cast<uint64_t>(-v) : static_cast<uint64_t>(v));
    return an ? ip_reverse_answer(r) : r;
}

ip_integer* ip_from_magnitude(uint64_t m, bool negative) {
    // Zero still takes one digit. 300 becomes the digits 44 and 1, since 300 = 1*256 + 44.
    int n = 1;
    for (uint64_t t = m >> 8; t; t >>= 8) ++n;
    ip_integer* x = ip_alloc_digits(n);
    for (int i = 0; i < n; ++i) x->digit[i] = static_cast<uint8_t>(m >> (8 * i));
    if (negative && m) x->flags = IP_SIGN;
    return x;
}

// Only the lowest four digits enter; higher ones are dropped, so callers check the length where
// that matters.
uint32_t ip_magnitude_u32(const ip_integer* x) {
    uint32_t m = 0;
    for (int i = (x->length < 4 ? x->length : 4) - 1; i >= 0; --i) m = (m << 8) | x->digit[i];
    return m;
}

// Applies the sign rule shared by results: zero is never negative.
ip_integer* ip_with_sign(ip_integer* x, bool negative) {
    x->flags = static_cast<uint8_t>(x->flags & ~IP_SIGN);
    if (negative && !ip_is_zero(x)) x->flags |= IP_SIGN;
    return x;
}

// Grows x by one top digit 1 after a carry, or marks it overflowed at 254.
ip_integer* ip_carry_out(ip_integer* x) {
    // The limit is tested before growing, because ip_change_length would return x without room for
    // the digit written below.
    if (x->length >= IP_MAX_DIGITS) {
        ip_set_overflow(x);
        return x;
    }
    const int n = x->length;
    x = ip_change_length(x, n + 1);
    x->digit[n] = 1;
    return x;
}
} // namespace

// Sign and digits stay as they are; the digits of an overflowed number carry no meaning as a
// value.
void ip_set_overflow(ip_integer* x) {
    x->flags = static_cast<uint8_t>((x->flags & ~IP_STATUS_MASK) | (IP_STATUS_OVERFLOW << 1));
}

ip_integer* ip_new(int n) { return ip_alloc_digits(n); }

ip_string* ip_new_string(int n) {
    auto* s = static_cast<ip_string*>(do_malloc(static_cast<size_t>(n) + 2));
    s->count = static_cast<uint16_t>(n);
    return s;
}

ip_integer* ip_change_length(ip_integer* x, int n) {
    if (n > IP_MAX_DIGITS) {
        ip_set_overflow(x);
        return x;
    }
    return ip_change_length_no_overflow(x, n);
}

// The block may move, so the old pointer is dead after the call. New top digits are zeroed; a
// smaller n drops top digits. There is no limit check, which the division needs for its one digit
// beyond 254.
ip_integer* ip_change_length_no_overflow(ip_integer* x, int n) {
    const int old = x->length;
    x = static_cast<ip_integer*>(do_realloc(x, static_cast<size_t>(n) + 2));
    for (int i = old; i < n; ++i) x->digit[i] = 0;
    x->length = static_cast<uint8_t>(n);
    return x;
}

ip_string* ip_change_string_length(ip_string* s, int n) {
    s = static_cast<ip_string*>(do_realloc(s, static_cast<size_t>(n) + 2));
    s->count = static_cast<uint16_t>(n);
    return s;
}

void ip_delete(ip_integer* x) { do_free(x); }
void ip_delete_string(ip_string* s) { do_free(s); }

ip_integer* ip_copy(const ip_integer* x) {
    ip_integer* c = ip_alloc_digits(x->length);
    std::memcpy(c, x, static_cast<size_t>(x->length) + 2);
    return c;
}

// Flags are left alone, so a caller that reuses a negative number for a fresh value clears them
// itself.
ip_integer* ip_set_value_byte(ip_integer* x, uint8_t v) {
    x = ip_change_length_no_overflow(x, 1);
    x->digit[0] = v;
    return x;
}

ip_integer* ip_integer_from_byte(uint8_t v) { return ip_from_magnitude(v, false); }

ip_integer* ip_integer_from_short(int16_t v) {
    // Widening before the negation lets -32768 give the magnitude 32768.
    return ip_from_magnitude(v < 0 ? static_cast<uint64_t>(-static_cast<int32_t>(v)) : static_cast<uint64_t>(v),
                             v < 0);
}

ip_integer* ip_integer_from_long(int32_t v) {
    return ip_from_magnitude(v < 0 ? static_cast<uint64_t>(-static_cast<int64_t>(v)) : static_cast<uint64_t>(v),
                             v < 0);
}

int16_t ip_integer_to_short(const ip_integer* x) {
    // Magnitudes up to 32767 pass. 32768 has the top bit of its second digit set and raises error
    // 4, with a minus sign as well.
    if (x->length > 2 || (x->length == 2 && (x->digit[1] & 0x80))) do_error(4);
    const int m = x->length == 2 ? x->digit[1] * 256 + x->digit[0] : x->digit[0];
    return static_cast<int16_t>(ip_is_negative(x) ? -m : m);
}

int32_t ip_integer_to_long(const ip_integer* x) {
    const uint32_t m = ip_magnitude_u32(x);
    // The unsigned subtraction wraps modulo 2^32, so a magnitude of 2147483648 with a minus sign
    // needs no special case.
    return static_cast<int32_t>(ip_is_negative(x) ? 0u - m : m);
}

void ip_reduce_length_for_initial_zeros(ip_integer* x) {
    while (x->length > 1 && x->digit[x->length - 1] == 0) --x->length;
    // Dropping digits can leave a plain zero, and zero must not keep a minus sign.
    if (ip_is_zero(x)) x->flags = static_cast<uint8_t>(x->flags & ~IP_SIGN);
}

// Comparisons.

int ip_compare(const ip_integer* a, const ip_integer* b) {
    // Numbers with a status rank above all others, by status among themselves; two equal statuses
    // compare as equal whatever their digits.
    const int sa = ip_status(a);
    if (sa) {
        const int sb = ip_status(b);
        if (sa == sb) return 0;
        return sa > sb ? 1 : 2;
    }
    if (ip_status(b)) return 2;
    const bool an = ip_is_negative(a);
    const bool bn = ip_is_negative(b);
    if (an != bn) return an ? 2 : 1;
    const int r = ip_mag_compare(a, b);
    return an ? ip_reverse_answer(r) : r;
}

int ip_unsigned_compare(const ip_integer* a, const ip_integer* b) { return ip_mag_compare(a, b); }

int ip_compare_byte(const ip_integer* a, uint8_t v) {
    if (ip_status(a)) return 1;
    if (ip_is_negative(a)) return 2;
    if (a->length >= 2) return 1;
    if (a->digit[0] == v) return 0;
    return a->digit[0] > v ? 1 : 2;
}

int ip_unsigned_compare_byte(const ip_integer* a, uint8_t v) { return ip_mag_compare_u64(a, v); }
int ip_compare_short(const ip_integer* a, int16_t v) { return ip_compare_signed(a, v); }
int ip_unsigned_compare_short(const ip_integer* a, uint16_t v) { return ip_mag_compare_u64(a, v); }
int ip_compare_long(const ip_integer* a, int32_t v) { return ip_compare_signed(a, v); }

int ip_unsigned_compare_long(const ip_integer* a, uint32_t v) {
    if (a->length > 4) return 1;
    return ip_mag_compare_u64(a, v);
}

// Digit-level steps.

uint8_t add_with_carry(uint8_t a, uint8_t b, uint8_t* c) {
    // The largest sum is 255 + 255 + 1 = 511, so the carry stays 0 or 1.
    const unsigned s = a + b + *c;
    *c = static_cast<uint8_t>(s >> 8);
    return static_cast<uint8_t>(s);
}

uint8_t add_with_carry_zero(uint8_t a, uint8_t* c) { return add_with_carry(a, 0, c); }

uint8_t subtract_with_borrow(uint8_t a, uint8_t b, uint8_t* c) {
    // A negative difference wraps by 256 and sets the borrow: 3 - 5 gives 254 with borrow 1.
    const int d = a - b - *c;
    *c = d < 0 ? 1 : 0;
    return static_cast<uint8_t>(d);
}

uint8_t subtract_with_borrow_zero(uint8_t a, uint8_t* c) { return subtract_with_borrow(a, 0, c); }

uint16_t multiply_bytes(uint8_t a, uint8_t b) { return static_cast<uint16_t>(a * b); }

uint8_t byte_qr(uint8_t a, uint8_t b, uint8_t* r) {
    *r = static_cast<uint8_t>(a % b);
    return static_cast<uint8_t>(a / b);
}

uint8_t double_with_carry(uint8_t a, uint8_t* c) {
    const uint8_t out = static_cast<uint8_t>(a >> 7);
    const auto v = static_cast<uint8_t>((a << 1) | *c);
    *c = out;
    return v;
}

uint8_t half_with_carry(uint8_t a, uint8_t* c) {
    const uint8_t out = a & 1;
    // The incoming carry is the bit dropped from the next higher digit and becomes bit 7 here.
    const auto v = static_cast<uint8_t>((a >> 1) | (*c << 7));
    *c = out;
    return v;
}

ip_integer* ip_double_with_carry(ip_integer* x, uint8_t* c) {
    for (int i = 0; i < x->length; ++i) x->digit[i] = double_with_carry(x->digit[i], c);
    return x;
}

ip_integer* ip_half_with_carry(ip_integer* x, uint8_t* c) {
    // Halving runs from the top digit down, doubling from the bottom up, because the bits move
    // that way. After the loop c holds the bit dropped at the bottom.
    for (int i = x->length - 1; i >= 0; --i) x->digit[i] = half_with_carry(x->digit[i], c);
    ip_reduce_length_for_initial_zeros(x);
    return x;
}

// x must have at least as many digits as y; it need not be the larger value. y may be x itself, as
// each digit pair is read before it is written.
ip_integer* ip_unsigned_add_x_bigger(ip_integer* x, ip_integer* y) {
    const int ny = y->length;
    uint8_t c = 0;
    for (int i = 0; i < ny; ++i) x->digit[i] = add_with_carry(x->digit[i], y->digit[i], &c);
    // Past the end of y only the carry is left, and the loop stops when it is used up. 255 + 1
    // leaves digit 0 and a carry, which ip_carry_out turns into the digits 0 and 1, or 256.
    for (int i = ny; i < x->length && c; ++i) x->digit[i] = add_with_carry_zero(x->digit[i], &c);
    if (y != x) ip_delete(y);
    if (c) x = ip_carry_out(x);
    return x;
}

// The magnitude of x must not be below that of y, or the last borrow would be lost.
ip_integer* ip_unsigned_subtract_x_bigger(ip_integer* x, ip_integer* y) {
    const int ny = y->length;
    uint8_t c = 0;
    for (int i = 0; i < ny; ++i) x->digit[i] = subtract_with_borrow(x->digit[i], y->digit[i], &c);
    for (int i = ny; i < x->length && c; ++i) x->digit[i] = subtract_with_borrow_zero(x->digit[i], &c);
    if (y != x) ip_delete(y);
    ip_reduce_length_for_initial_zeros(x);
    return x;
}

// Arithmetic.

namespace {

// An operand that carries a status is the result of a two-operand
// operation; the other operand is released. Null when neither does.
ip_integer* ip_status_operand(ip_integer* a, ip_integer* b) {
    if (ip_status(a)) {
        if (b != a) ip_delete(b);
        return a;
    }
    if (ip_status(b)) {
        ip_delete(a);
        return b;
    }
    return nullptr;
}

} // namespace

ip_integer* ip_add(ip_integer* a, ip_integer* b) {
    if (ip_integer* passed = ip_status_operand(a, b)) return passed;
    return ip_add_integers(a, b);
}

ip_integer* ip_subtract(ip_integer* a, ip_integer* b) {
    if (a == b && !ip_status(a)) {
        // x - x: flipping the shared sign would turn this into -2x.
        a = ip_set_value_byte(a, 0);
        a->flags = 0;
        return a;
    }
    // Subtraction is addition with the sign of b flipped in its own block. Zero is left alone to
    // avoid a negative zero, and a number with a status to keep its flags.
    if (!ip_is_zero(b) && !ip_status(b)) b->flags ^= IP_SIGN;
    return ip_add(a, b);
}

ip_integer* ip_add_integers(ip_integer* a, ip_integer* b) {
    // Both signs are read first, because the calls below release an operand.
    const bool an = ip_is_negative(a);
    const bool bn = ip_is_negative(b);
    if (an == bn) {
        ip_integer* r = a->length >= b->length ? ip_unsigned_add_x_bigger(a, b) : ip_unsigned_add_x_bigger(b, a);
        if (!ip_status(r)) ip_with_sign(r, an);
        return r;
    }
    const int cmp = ip_mag_compare(a, b);
    // Opposite signs with equal magnitudes give zero. This cannot be one shared block, whose signs
    // would agree, so deleting b is right.
    if (cmp == 0) {
        ip_delete(b);
        a = ip_set_value_byte(a, 0);
        a->flags = 0;
        return a;
    }
    ip_integer* r = cmp == 1 ? ip_unsigned_subtract_x_bigger(a, b) : ip_unsigned_subtract_x_bigger(b, a);
    return ip_with_sign(r, cmp == 1 ? an : bn);
}

namespace {
// The magnitude of a times b as a fresh integer, the operands untouched;
// null when the product could not have fewer than 256 digits.
ip_integer* ip_magnitude_product(const ip_integer* a, const ip_integer* b) {
    const int la = a->length, lb = b->length;
    // Two nonzero factors of la and lb digits give la+lb or la+lb-1 digits, so a sum of 256 means
    // at least 255, beyond the limit.
    if (la + lb >= 256) return nullptr;
    ip_integer* r = ip_alloc_digits(la + lb);
    std::memset(r->digit, 0, static_cast<size_t>(la + lb));
    for (int i = 0; i < lb; ++i) {
        unsigned carry = 0;
        for (int j = 0; j < la; ++j) {
            // The largest value is 255*255 + 255 + 255 = 65535, so the carry fits a byte.
            const unsigned s = multiply_bytes(b->digit[i], a->digit[j]) + carry + r->digit[i + j];
            r->digit[i + j] = static_cast<uint8_t>(s);
            carry = s >> 8;
        }
        // Earlier rows have not reached this digit, so it is set and not added to.
        r->digit[i + la] = static_cast<uint8_t>(carry);
    }
    ip_reduce_length_for_initial_zeros(r);
    // A sum of 255 digits may come out as 254 or 255; only the finished product shows which.
    if (r->length > IP_MAX_DIGITS) ip_set_overflow(r);
    return r;
}
} // namespace

ip_integer* ip_unsigned_multiply(ip_integer* a, ip_integer* b) {
    ip_integer* r = ip_magnitude_product(a, b);
    // The block of a is reused to carry the overflow mark, so the caller gets a number here and
    // never null.
    if (!r) {
        ip_set_overflow(a);
        if (b != a) ip_delete(b);
        return a;
    }
    ip_free_pair(a, b);
    return r;
}

ip_integer* ip_multiply(ip_integer* a, ip_integer* b) {
    if (ip_integer* passed = ip_status_operand(a, b)) return passed;
    // The sign has to be worked out before the operands are freed.
    const bool negative = ip_is_negative(a) != ip_is_negative(b);
    ip_integer* r = ip_unsigned_multiply(a, b);
    if (!ip_status(r)) ip_with_sign(r, negative);
    return r;
}

// Leaves both operands alive. The answer is null for an operand with a status or a product that is
// too long by its digit counts; a product of exactly 255 digits comes back marked as overflowed,
// so callers check both.
ip_integer* ip_multiply_borrowed(const ip_integer* a, const ip_integer* b) {
    if (ip_status(a) || ip_status(b)) return nullptr;
    ip_integer* r = ip_magnitude_product(a, b);
    if (r && !ip_status(r)) ip_with_sign(r, ip_is_negative(a) != ip_is_negative(b));
    return r;
}

ip_integer* ip_unsigned_qr_byte(ip_integer* x, uint8_t v, uint8_t* r) {
    if (v <= 1) {
        *r = 0;
        return x;
    }
    unsigned rem = 0;
    // Long division from the top digit. The remainder is below v, so each quotient digit fits a
    // byte. 300 by 7: digit 1 gives 0 remainder 1, then 256+44 = 300 gives 42 remainder 6.
    for (int i = x->length - 1; i >= 0; --i) {
        const unsigned cur = rem * 256 + x->digit[i];
        x->digit[i] = static_cast<uint8_t>(cur / v);
        rem = cur % v;
    }
    *r = static_cast<uint8_t>(rem);
    ip_reduce_length_for_initial_zeros(x);
    return x;
}

// Schoolbook long division in base 256. b needs at least two digits and a nonzero top digit, and a
// at least as many digits as b. Both operands are used as work space: a turns into the remainder
// and b is freed.
ip_integer* ip_unsigned_qr(ip_integer* a, ip_integer* b, ip_integer** r) {
    const int n = a->length;
    const int m = b->length;
    // Scaling both numbers by d brings the top digit of b to 128 or more, which keeps the quotient
    // guesses close. A top digit of 2 gives d = 256/3 = 85 and a scaled top digit of at least 170.
    const uint8_t d = static_cast<uint8_t>(256 / (b->digit[m - 1] + 1));
    // Scaling can spill into one more digit, and the first window needs it too. With 254 digits
    // this makes 255, so the unchecked resize is used.
    ip_integer* u = ip_change_length_no_overflow(a, n + 1);
    u->digit[n] = 0;
    if (d != 1) {
        unsigned carry = 0;
        for (int i = 0; i <= n; ++i) {
            const unsigned s = u->digit[i] * d + carry;
            u->digit[i] = static_cast<uint8_t>(s);
            carry = s >> 8;
        }
        carry = 0;
        for (int i = 0; i < m; ++i) {
            const unsigned s = b->digit[i] * d + carry;
            b->digit[i] = static_cast<uint8_t>(s);
            carry = s >> 8;
        }
    }
    const uint8_t* v = b->digit;
    ip_integer* q = ip_alloc_digits(n + 1 - m);
    for (int j = n - m; j >= 0; --j) {
        uint8_t* w = u->digit + j;  // window w[0..m]
        const int64_t num = 256 * static_cast<int64_t>(w[m]) + w[m - 1];
        int64_t qh, rh;
        // Equal top digits would give a guess of 256 or more, which is no digit, so it is held at
        // 255 and the remainder is adjusted to match.
        if (w[m] == v[m - 1]) {
            qh = 255;
            rh = num - 255 * static_cast<int64_t>(v[m - 1]);
        } else {
            qh = num / v[m - 1];
            rh = num % v[m - 1];
        }
        // The second digit of the divisor corrects the guess by one or two. After that it is at
        // most one too large.
        if (qh * v[m - 2] > 256 * rh + w[m - 2]) {
            if ((qh - 1) * v[m - 2] <= 256 * (rh + v[m - 1]) + w[m - 2]) qh -= 1;
            else qh -= 2;
        }
        int64_t carry = 0, borrow = 0;
        // Subtracts qh times the divisor from the window in one pass, with the high byte of each
        // product carried along and the borrow kept apart.
        for (int i = 0; i < m; ++i) {
            const int64_t p = qh * v[i] + carry;
            carry = p >> 8;
            const int64_t t = w[i] - (p & 0xFF) - borrow;
            borrow = t < 0;
            w[i] = static_cast<uint8_t>(t);
        }
        const int64_t t = w[m] - carry - borrow;
        borrow = t < 0;
        w[m] = static_cast<uint8_t>(t);
        // A borrow out of the window means that qh was still one too large, so the divisor is
        // added back once. The carry into w[m] cancels the borrow.
        if (borrow) {
            unsigned c = 0;
            for (int i = 0; i < m; ++i) {
                const unsigned s = w[i] + v[i] + c;
                w[i] = static_cast<uint8_t>(s);
                c = s >> 8;
            }
            w[m] = static_cast<uint8_t>(w[m] + c);
            --qh;
        }
        q->digit[j] = static_cast<uint8_t>(qh);
    }
    // What is left in the low m digits is the remainder times d. Dividing by d undoes the scaling
    // exactly, so rem is zero and ignored. The quotient needs no such step, as both numbers were
    // scaled alike.
    u->length = static_cast<uint8_t>(m);
    u->flags = 0;
    if (d != 1) {
        uint8_t rem;
        ip_unsigned_qr_byte(u, d, &rem);
    }
    ip_reduce_length_for_initial_zeros(u);
    ip_reduce_length_for_initial_zeros(q);
    ip_delete(b);
    *r = u;
    return q;
}

ip_integer* ip_quotient_remainder(ip_integer* a, ip_integer* b, ip_integer** r) {
    // A status passes through as the quotient. The caller still gets two separate blocks to free,
    // hence the copy when both operands are one.
    if (ip_status(a)) {
        *r = b == a ? ip_copy(a) : b;
        return a;
    }
    if (ip_status(b)) {
        *r = a;
        return b;
    }
    if (ip_is_zero(b)) {
        // Zero by zero raises 251, any other number by zero 252. The operands are freed first,
        // since do_error does not return.
        const int code = ip_is_zero(a) ? 251 : 252;
        ip_free_pair(a, b);
        do_error(code);
    }
    // x by x is 1 with remainder 0. It is settled here because the branches below would free or
    // overwrite a shared block.
    if (a == b) {
        *r = ip_integer_from_byte(0);
        a = ip_set_value_byte(a, 1);
        a->flags = 0;
        return a;
    }
    // Signs are taken now, as the division works on magnitudes and consumes the operands. It
    // truncates toward zero: -7 by 2 gives -3 with remainder -1.
    const bool an = ip_is_negative(a);
    const bool qn = an != ip_is_negative(b);
    ip_integer* q;
    ip_integer* rem;
    // One-digit divisors need their own path, since ip_unsigned_qr reads the second digit from the
    // top.
    if (b->length == 1) {
        const uint8_t v = b->digit[0];
        ip_delete(b);
        if (v == 1) {
            q = a;
            rem = ip_integer_from_byte(0);
        } else {
            uint8_t rb;
            q = ip_unsigned_qr_byte(a, v, &rb);
            rem = ip_integer_from_byte(rb);
        }
    } else if (a->length < b->length) {
        // A dividend with fewer digits is itself the remainder. Equal lengths go to the long
        // division even when a is smaller, and give quotient 0 there.
        ip_delete(b);
        q = ip_integer_from_byte(0);
        rem = a;
    } else {
        q = ip_unsigned_qr(a, b, &rem);
    }
    ip_with_sign(q, qn);
    // The remainder takes the dividend's sign, so that a = q b + r holds.
    ip_with_sign(rem, an);
    *r = rem;
    return q;
}

ip_integer* ip_neg(ip_integer* x) {
    if (!ip_is_zero(x)) x->flags ^= IP_SIGN;
    return x;
}

ip_integer* ip_abs(ip_integer* x) {
    x->flags = static_cast<uint8_t>(x->flags & ~IP_SIGN);
    return x;
}

ip_integer* ip_double(ip_integer* x) {
    uint8_t c = 0;
    ip_double_with_carry(x, &c);
    if (c) x = ip_carry_out(x);
    if (ip_is_zero(x)) x->flags = static_cast<uint8_t>(x->flags & ~IP_SIGN);
    return x;
}

// The magnitude is halved and the dropped bit ignored, so -3 gives -1. The gcds halve even numbers
// only, where this is exact.
ip_integer* ip_half(ip_integer* x) {
    uint8_t c = 0;
    return ip_half_with_carry(x, &c);
}

ip_integer* ip_integer_plus_byte(ip_integer* x, uint8_t v) { return ip_add(x, ip_integer_from_byte(v)); }
ip_integer* ip_integer_minus_byte(ip_integer* x, uint8_t v) { return ip_subtract(x, ip_integer_from_byte(v)); }

ip_integer* ip_integer_times_byte(ip_integer* x, uint8_t v) {
    if (ip_status(x)) return x;
    return ip_unsigned_integer_times_byte(x, v);
}

ip_integer* ip_unsigned_integer_times_byte(ip_integer* x, uint8_t v) {
    unsigned carry = 0;
    for (int i = 0; i < x->length; ++i) {
        const unsigned s = multiply_bytes(x->digit[i], v) + carry;
        x->digit[i] = static_cast<uint8_t>(s);
        carry = s >> 8;
    }
    if (carry) {
        // A product of a nonzero digit string and a byte grows by one digit at most, and its carry
        // can be any byte value, so ip_carry_out with its fixed 1 does not serve here.
        if (x->length >= IP_MAX_DIGITS) {
            ip_set_overflow(x);
            return x;
        }
        const int n = x->length;
        x = ip_change_length(x, n + 1);
        x->digit[n] = static_cast<uint8_t>(carry);
    }
    // Needed for v = 0, which leaves a row of zero digits and perhaps a minus sign.
    ip_reduce_length_for_initial_zeros(x);
    return x;
}

ip_integer* ip_integer_power_byte(ip_integer* x, uint8_t e) {
    // Any x to the power 0 is 1, zero included. It also guarantees a set bit for the search below.
    if (e == 0) {
        ip_delete(x);
        return ip_integer_from_byte(1);
    }
    int top = 7;
    while (!(e & (1 << top))) --top;
    ip_integer* r = ip_copy(x);
    // Squares for each bit below the top one and multiplies by x where the bit is set. For e = 13,
    // binary 1101, r runs through x, x^2, x^3, x^6, x^12, x^13. x goes in as a copy because
    // ip_multiply consumes it.
    for (int b = top - 1; b >= 0; --b) {
        r = ip_multiply(r, r);
        if (e & (1 << b)) r = ip_multiply(r, ip_copy(x));
    }
    ip_delete(x);
    return r;
}

ip_integer* ip_power(ip_integer* x, ip_integer* e) {
    if (e->length == 1) {
        const uint8_t v = e->digit[0];
        ip_delete(e);
        return ip_integer_power_byte(x, v);
    }
    // The same powering over the bits of a longer exponent; the sign of e is not read. Once r has
    // overflowed, the remaining products just pass it along.
    int top = 8 * e->length - 1;
    while (top > 0 && !ip_get_bit(e, top)) --top;
    ip_integer* r = ip_copy(x);
    for (int b = top - 1; b >= 0; --b) {
        r = ip_multiply(r, r);
        if (ip_get_bit(e, b)) r = ip_multiply(r, ip_copy(x));
    }
    ip_delete(e);
    ip_delete(x);
    return r;
}

ip_integer* ip_factorial_byte(uint8_t n) {
    ip_integer* r = ip_integer_from_byte(1);
    // The counter is wider than a byte, since a byte could never exceed n = 255 and the loop would
    // not end. 255! has about 210 digits and still fits.
    for (unsigned i = 2; i <= n; ++i) r = ip_integer_times_byte(r, static_cast<uint8_t>(i));
    return r;
}

ip_integer* ip_factorial_long(ip_integer* n) {
    // Two digits: up to 65535. Anything above 298 overflows anyway, so a
    // magnitude beyond 16 bits signed is an overflow, not a memory error.
    if (ip_unsigned_compare_long(n, 32767) == 1) {
        ip_set_overflow(n);
        return n;
    }
    const int v = ip_integer_to_short(n);
    ip_delete(n);
    ip_integer* r = ip_integer_from_byte(1);
    // Stops at the first overflow, so a large n costs no further products.
    for (int i = 2; i <= v && !ip_status(r); ++i) r = ip_multiply(r, ip_integer_from_long(i));
    return r;
}

ip_integer* ip_factorial(ip_integer* n) {
    if (n->length == 1) {
        const uint8_t v = n->digit[0];
        ip_delete(n);
        return ip_factorial_byte(v);
    }
    // Three digits mean at least 65536, far beyond any factorial that fits, so nothing is
    // computed.
    if (n->length >= 3) {
        ip_set_overflow(n);
        return n;
    }
    return ip_factorial_long(n);
}

ip_integer* ip_binomial_byte(uint8_t n, uint8_t k) {
    if (n < k) return ip_integer_from_byte(0);
    ip_integer* r = ip_integer_from_byte(1);
    for (int i = 0; i < k; ++i) {
        // After step i, r is the binomial of n over i+1, so each division is exact and rem is
        // always 0. For 5 over 2: 5, then 5*4/2 = 10.
        r = ip_integer_times_byte(r, static_cast<uint8_t>(n - i));
        if (i >= 1) {
            uint8_t rem;
            r = ip_unsigned_qr_byte(r, static_cast<uint8_t>(i + 1), &rem);
        }
    }
    return r;
}

ip_integer* ip_binomial(ip_integer* n, ip_integer* k) {
    // More chosen than available gives 0. The test also ensures below that k has no more digits
    // than n.
    if (ip_compare(k, n) == 1) {
        ip_free_pair(n, k);
        return ip_integer_from_byte(0);
    }
    if (n->length >= 3) {
        if (k != n) ip_delete(k);
        ip_set_overflow(n);
        return n;
    }
    if (n->length == 1) {
        const uint8_t nv = n->digit[0];
        const uint8_t kv = k->digit[0];
        ip_free_pair(n, k);
        return ip_binomial_byte(nv, kv);
    }
    // Two digits: n fits 16 bits unsigned, and so does k <= n.
    const uint32_t nv = ip_magnitude_u32(n);
    const uint32_t kv = ip_magnitude_u32(k);
    ip_free_pair(n, k);
    // n over k equals n over n-k, and the smaller one needs fewer steps: 1000 over 998 takes two,
    // 1000 and then 1000*999/2 = 499500.
    const uint32_t m = kv > nv / 2 ? nv - kv : kv;
    ip_integer* r = ip_integer_from_byte(1);
    for (uint32_t i = 0; i < m && !ip_status(r); ++i) {
        r = ip_multiply(r, ip_integer_from_long(static_cast<int32_t>(nv - i)));
        ip_integer* rem;
        // When the product has overflowed, this call passes it through and hands the divisor back
        // as rem, so the delete below is right in both cases.
        r = ip_quotient_remainder(r, ip_integer_from_long(static_cast<int32_t>(i + 1)), &rem);
        ip_delete(rem);
    }
    return r;
}

uint8_t BYTE_gcd(uint8_t a, uint8_t b) {
    // Euclid's method. With b = 0 the answer is a, so the gcd of 0 and 0 is 0.
    while (b) {
        const uint8_t t = static_cast<uint8_t>(a % b);
        a = b;
        b = t;
    }
    return a;
}

namespace {
bool ip_is_even(const ip_integer* x) { return !(x->digit[0] & 1); }
bool ip_is_one(const ip_integer* x) { return x->length == 1 && x->digit[0] == 1; }
bool ip_is_positive(const ip_integer* x) { return !ip_is_negative(x) && !ip_is_zero(x); }
ip_integer* ip_sum_of(const ip_integer* a, const ip_integer* b) { return ip_add(ip_copy(a), ip_copy(b)); }
ip_integer* ip_difference_of(const ip_integer* a, const ip_integer* b) {
    return ip_subtract(ip_copy(a), ip_copy(b));
}
ip_integer* ip_shift_left(ip_integer* x, int k) {
    for (int i = 0; i < k; ++i) x = ip_double(x);
    return x;
}
// The new value is worked out before the call, so it may be derived from the old one, but it must
// be a separate block.
void ip_replace(ip_integer** slot, ip_integer* value) {
    ip_delete(*slot);
    *slot = value;
}
} // namespace

// Binary gcd: only halving and subtraction, no long division. 12 and 18 share one factor 2 and
// become 6 and 9; t starts at 3 and a becomes 3, then 3-9 = -6 halves to -3 and b becomes 3; t is
// 0, and 3 doubled once gives 6.
ip_integer* ip_gcd(ip_integer* a, ip_integer* b) {
    // One shared block cannot go through the steps below, which free a and b separately.
    if (a == b) return ip_abs(a);
    if (ip_integer* passed = ip_status_operand(a, b)) return passed;
    ip_abs(a);
    ip_abs(b);
    if (ip_is_zero(a)) {
        ip_delete(a);
        return b;
    }
    if (ip_is_zero(b)) {
        ip_delete(b);
        return a;
    }
    if (ip_is_one(a) || ip_is_one(b)) {
        ip_delete(a);
        ip_delete(b);
        return ip_integer_from_byte(1);
    }
    int k = 0;
    while (ip_is_even(a) && ip_is_even(b)) {
        a = ip_half(a);
        b = ip_half(b);
        ++k;
    }
    // At least one of the two is now odd. t starts from the other when only one is even, and its
    // sign tells which of the pair it replaces: positive for a, negative for b.
    ip_integer* t = !ip_is_even(a) ? ip_neg(ip_copy(b)) : ip_half(ip_copy(a));
    for (;;) {
        while (!ip_is_zero(t) && ip_is_even(t)) t = ip_half(t);
        if (ip_is_positive(t)) ip_replace(&a, ip_copy(t));
        else ip_replace(&b, ip_neg(ip_copy(t)));
        ip_replace(&t, ip_difference_of(a, b));
        if (ip_is_zero(t)) break;
    }
    ip_delete(b);
    ip_delete(t);
    return ip_shift_left(a, k);
}

// Binary gcd that also finds s and t with u*s + v*t = gcd, for the absolute values of u and v,
// whose signs are dropped at the start. Both operands are consumed, and the caller owns the gcd, s
// and t.
ip_integer* ip_extended_gcd(ip_integer* u, ip_integer* v, ip_integer** s, ip_integer** t) {
    // The copy gives the two operands separate blocks, since each is changed and freed on its own.
    if (u == v) v = ip_copy(u);
    ip_abs(u);
    ip_abs(v);
    // gcd(0, v) is v and gcd(u, 0) is u, with matching coefficients.
    if (ip_is_zero(u)) {
        ip_delete(u);
        *s = ip_integer_from_byte(0);
        *t = ip_integer_from_byte(ip_is_zero(v) ? 0 : 1);
        return v;
    }
    if (ip_is_zero(v)) {
        ip_delete(v);
        *s = ip_integer_from_byte(1);
        *t = ip_integer_from_byte(0);
        return u;
    }
    if (ip_is_one(u)) {
        ip_delete(u);
        ip_delete(v);
        *s = ip_integer_from_byte(1);
        *t = ip_integer_from_byte(0);
        return ip_integer_from_byte(1);
    }
    if (ip_is_one(v)) {
        ip_delete(u);
        ip_delete(v);
        *s = ip_integer_from_byte(0);
        *t = ip_integer_from_byte(1);
        return ip_integer_from_byte(1);
    }
    int k = 0;
    // Halving both by the same factor leaves the coefficients valid for the original numbers; only
    // the gcd is scaled back at the end.
    while (ip_is_even(u) && ip_is_even(v)) {
        u = ip_half(u);
        v = ip_half(v);
        ++k;
    }
    // Three triples follow, each keeping u*x1 + v*x2 = x3 for the reduced u and v. For 12 and 18,
    // reduced to 6 and 9, they end with 6*5 - 9*3 = 3, so 12*5 - 18*3 = 6.
    ip_integer* u1 = ip_integer_from_byte(1);
    ip_integer* u2 = ip_integer_from_byte(0);
    ip_integer* u3 = ip_copy(u);
    ip_integer* v1 = ip_copy(v);
    ip_integer* v2 = ip_subtract(ip_integer_from_byte(1), ip_copy(u));
    ip_integer* v3 = ip_copy(v);
    ip_integer *t1, *t2, *t3;
    if (!ip_is_even(u)) {
        t1 = ip_integer_from_byte(0);
        t2 = ip_integer_from_short(-1);
        t3 = ip_neg(ip_copy(v));
    } else {
        // Here u is even, so v is odd and v+1 halves exactly. The triple already stands for u/2,
        // which saves one halving.
        t1 = ip_half(ip_integer_plus_byte(ip_copy(v), 1));
        t2 = ip_neg(ip_half(ip_copy(u)));
        t3 = ip_half(ip_copy(u));
    }
    for (;;) {
        while (!ip_is_zero(t3) && ip_is_even(t3)) {
            // Both coefficients must be even to be halved. Adding v to t1 and taking u from t2
            // leaves u*t1 + v*t2 unchanged and makes both even.
            if (!ip_is_even(t1) || !ip_is_even(t2)) {
                t1 = ip_half(ip_add(t1, ip_copy(v)));
                t2 = ip_half(ip_subtract(t2, ip_copy(u)));
            } else {
                t1 = ip_half(t1);
                t2 = ip_half(t2);
            }
            t3 = ip_half(t3);
        }
        if (ip_is_positive(t3)) {
            ip_replace(&u1, ip_copy(t1));
            ip_replace(&u2, ip_copy(t2));
            ip_replace(&u3, ip_copy(t3));
        } else {
            // A negative t3 is stored with its sign turned. Using v - t1 and -(u + t2) keeps the
            // relation, as the products u*v cancel.
            ip_replace(&v1, ip_difference_of(v, t1));
            ip_replace(&v2, ip_neg(ip_sum_of(u, t2)));
            ip_replace(&v3, ip_neg(ip_copy(t3)));
        }
        ip_replace(&t1, ip_difference_of(u1, v1));
        ip_replace(&t2, ip_difference_of(u2, v2));
        ip_replace(&t3, ip_difference_of(u3, v3));
        // Brings t1 back to zero or above with the same shift by v and u, so the coefficients do
        // not grow from round to round.
        if (ip_is_negative(t1)) {
            t1 = ip_add(t1, ip_copy(v));
            t2 = ip_subtract(t2, ip_copy(u));
        }
        if (ip_is_zero(t3)) break;
    }
    // u and v were needed up to the last round as the shift amounts. The u triple is not freed, as
    // it is the result.
    for (ip_integer* x : {v1, v2, v3, t1, t2, t3, u, v}) ip_delete(x);
    *s = u1;
    *t = u2;
    return ip_shift_left(u3, k);
}

int ip_get_bit(const ip_integer* x, int i) {
    // Bits beyond the stored digits read as 0, like leading zeros, and so does a negative index.
    // The sign plays no part.
    if (i < 0 || i >= 8 * x->length) return 0;
    return (x->digit[i / 8] >> (i % 8)) & 1;
}

int bit(uint8_t b, int i) { return (b >> i) & 1; }
