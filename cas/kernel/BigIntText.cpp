/*
 * Converts big integers to and from decimal text through base-100 digits, least significant first.
 * Text is reversed, packed two characters to a digit and accumulated into an integer; output runs
 * the same steps backwards. Each stage consumes its input or reuses its storage, so calls nest
 * without further cleanup. The digit strings carry no sign, so the output routines take it from
 * the integer.
 */
#include <cstring>

#include "cas/kernel/BigInt.h"
#include "cas/kernel/CasStrings.h"

ip_string* base_256_to_base_100(ip_integer* x) {
    ip_abs(x);
    ip_string* s = ip_new_string(2 * IP_MAX_DIGITS + 2);
    int n = 0;
    // Testing after the division gives zero its single digit; 12345 yields 45, 23, 1.
    do {
        uint8_t r;
        x = ip_unsigned_qr_byte(x, 100, &r);
        ip_string_digits(s)[n++] = r;
    } while (!ip_is_zero(x));
    ip_delete(x);
    return ip_change_string_length(s, n);
}

ip_integer* base_100_to_base_256(ip_string* s) {
    const int n = s->count;
    const uint8_t* d = ip_string_digits(s);
    ip_integer* r = ip_integer_from_byte(n ? d[0] : 0);
    ip_integer* p = ip_integer_from_byte(100);
    // ip_add passes on the overflow mark of a partial product that no
    // longer fits, so a text past the range gives the overflow status.
    for (int i = 1; i < n; ++i) {
        r = ip_add(r, ip_integer_times_byte(ip_copy(p), d[i]));
        // p holds 100 to the power i and is not raised past the last digit that uses it.
        if (i + 1 < n) p = ip_integer_times_byte(p, 100);
    }
    ip_delete(p);
    ip_delete_string(s);
    return r;
}

ip_string* base_100_to_ascii(ip_string* s) {
    const int n = s->count;
    ip_string* a = ip_new_string(2 * n);
    uint8_t* out = ip_string_digits(a);
    for (int i = 0; i < n; ++i) {
        uint8_t u, t;
        base_100_to_base_10(ip_string_digits(s)[i], &u, &t);
        out[2 * i] = static_cast<uint8_t>('0' + u);
        out[2 * i + 1] = static_cast<uint8_t>('0' + t);
    }
    int len = 2 * n;
    // The last character is the most significant, so a high digit below 10 leaves one zero to
    // drop: 1 becomes "10", then "1". The length test keeps a digit for an empty-looking result
    // such as "00".
    if (len > 1 && out[len - 1] == '0') --len;
    ip_delete_string(s);
    a->count = static_cast<uint16_t>(len);
    return a;
}

ip_string* ascii_to_base_100(ip_string* s) {
    uint8_t* c = ip_string_digits(s);
    const int n = s->count;
    int k = 0;
    for (int i = 0; i < n; i += 2) {
        // The 16 removes both ASCII offsets modulo 256: 11 times 48 is 528, which is 2 times 256
        // plus 16. For "42" reversed, 520 + 50 - 16 = 554, stored as 42. Packing in place works
        // because k never passes i.
        if (i + 1 < n) c[k++] = static_cast<uint8_t>(10 * c[i + 1] + c[i] - 16);
        else c[k++] = static_cast<uint8_t>(c[i] - 48);
    }
    s->count = static_cast<uint16_t>(k);
    return s;
}

uint8_t base_10_to_base_100(uint8_t u, uint8_t t) { return static_cast<uint8_t>(u + 10 * t); }

void base_100_to_base_10(uint8_t v, uint8_t* u, uint8_t* t) {
    *u = static_cast<uint8_t>(v % 10);
    *t = static_cast<uint8_t>(v / 10);
}

ip_string* ip_invert_string(ip_string* s) {
    uint8_t* c = ip_string_digits(s);
    for (int i = 0, j = s->count - 1; i < j; ++i, --j) {
        const uint8_t t = c[i];
        c[i] = c[j];
        c[j] = t;
    }
    return s;
}

ip_integer* ip_integer_from_string(ip_string* s) {
    // Reversing first makes the pairs start at the units digit, so "12345" packs as 45, 23, 1 even
    // with an odd length.
    return base_100_to_base_256(ascii_to_base_100(ip_invert_string(s)));
}

ip_string* ip_string_from_integer(ip_integer* x) {
    return ip_invert_string(base_100_to_ascii(base_256_to_base_100(x)));
}

ip_string* ip_string_from_cstring(const char* c) {
    const int n = s_strlen(c);
    ip_string* s = ip_new_string(n);
    if (n) std::memcpy(ip_string_digits(s), c, n);
    return s;
}

// The last character is kept, so "000" becomes "0" and an empty text stays empty.
const char* strip_leading_zeros(const char* c) {
    while (c[0] == '0' && c[1] != 0) ++c;
    return c;
}

ip_integer* ip_integer_from_cstring(const char* c) {
    return ip_integer_from_string(ip_string_from_cstring(strip_leading_zeros(c)));
}

int ip_cstring_from_integer_length(const ip_integer* x) {
    // The conversion consumes its argument, hence the copy; the reversal is skipped because it
    // cannot change the length.
    ip_string* s = base_100_to_ascii(base_256_to_base_100(ip_copy(x)));
    const int n = s->count + (ip_is_negative(x) ? 1 : 0);
    ip_delete_string(s);
    return n;
}

// Consumes x. With reset nonzero the output character count starts at zero for this number and
// gets its old value back afterwards; otherwise it is left to run on.
char* ip_cstring_from_integer_u(ip_integer* x, char* out, int reset) {
    const int saved = get_output_char_count();
    if (reset) set_output_char_count(0);
    const bool negative = ip_is_negative(x);
    ip_string* s = ip_string_from_integer(x);
    if (negative) out = output_copy_char(out, '-');
    for (int i = 0; i < s->count; ++i) out = output_copy_char(out, ip_string_digits(s)[i]);
    ip_delete_string(s);
    if (reset) set_output_char_count(saved);
    return out;
}

char* ip_cstring_from_integer(ip_integer* x, char* out) { return ip_cstring_from_integer_u(x, out, 0); }
char* string_from_integer(ip_integer* x, char* out) { return ip_cstring_from_integer_u(x, out, 1); }
