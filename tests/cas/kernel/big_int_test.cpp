/*
 * Checks the big integers, which hold a sign and up to IP_MAX_DIGITS base-256 digits, lowest
 * first, together with the fractions, decimal text and real conversions built on them. Most
 * arithmetic calls consume their operands, so the tests pass fresh values from Big and copy
 * whatever they need again; comparisons and the borrowed product leave theirs alone. Results are
 * mostly read through DecFree, which also frees them. A result that is too large carries an
 * overflow status, while division by zero and narrowing failures are raised and caught by
 * alg_run_guarded.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "cas/support/CasFixture.h"
#include "cas/support/CasTestText.h"
#include "cas/kernel/BcdReals.h"
#include "cas/kernel/CasStrings.h"

using namespace castest;
using BigIntTest = CasTest;

namespace {
// Writes a 128-bit value in decimal, taking digits from the low end and putting each in front: 305
// yields 5, then 05, then 305. Zero is handled first because the loop would produce no digit for
// it.
std::string i128Text(__int128 v) {
    if (v == 0) return "0";
    const bool neg = v < 0;
    // The negation is done on the unsigned type, where it wraps, so even the lowest signed value
    // gets its right magnitude.
    unsigned __int128 m = neg ? -static_cast<unsigned __int128>(v) : static_cast<unsigned __int128>(v);
    std::string s;
    while (m) {
        s.insert(s.begin(), static_cast<char>('0' + static_cast<int>(m % 10)));
        m /= 10;
    }
    return neg ? "-" + s : s;
}

// 256^254 - 1: the largest value that fits.
std::string largestText() {
    ip_integer* x = ip_new(IP_MAX_DIGITS);
    for (int i = 0; i < IP_MAX_DIGITS; ++i) x->digit[i] = 0xFF;
    return DecFree(x);
}
} // namespace

TEST_F(BigIntTest, NormalFormAndSigns) {
    ip_integer* z = ip_neg(Big("0"));
    EXPECT_FALSE(ip_is_negative(z));
    ip_delete(z);
    ip_integer* d = ip_subtract(Big("5"), Big("5"));
    // Zero has one form only: a single digit and no flags. A difference that cancels must be
    // brought back to it.
    EXPECT_EQ(d->length, 1);
    EXPECT_EQ(d->flags, 0);
    ip_delete(d);
    ip_integer* s = ip_add(Big("255"), Big("1"));
    // 255 + 1 carries into a new digit, giving 0, 1 with the lowest first. The length is asserted
    // because digit[1] is read next.
    ASSERT_EQ(s->length, 2);
    EXPECT_EQ(s->digit[0], 0);
    EXPECT_EQ(s->digit[1], 1);
    ip_delete(s);
    ip_integer* x = Big("-300");
    // Both operands are consumed, so an operation given one pointer twice must release it only
    // once.
    EXPECT_EQ(DecFree(ip_subtract(x, x)), "0");  // the same integer twice
    ip_integer* y = Big("-300");
    EXPECT_EQ(DecFree(ip_add(y, y)), "-600");
    ip_integer* w = Big("12345678901234567890");
    EXPECT_EQ(DecFree(ip_multiply(w, w)), "152415787532388367501905199875019052100");
}

// With unlike signs a sum is really a difference of magnitudes, and the larger one decides the
// sign: -65536 + 65535 is -1. The pair of 2^64 values cancels to a plain zero in the sum and
// doubles in the difference.
TEST_F(BigIntTest, SumsAndDifferencesAcrossSigns) {
    struct Case { const char *a, *b, *sum, *diff; };
    const Case cases[] = {
        {"1000", "-1", "999", "1001"},
        {"-65536", "65535", "-1", "-131071"},
        {"18446744073709551616", "-18446744073709551616", "0", "36893488147419103232"},
        {"-5", "-7", "-12", "2"},
        {"0", "-9", "-9", "9"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DecFree(ip_add(Big(c.a), Big(c.b))), c.sum) << c.a << " + " << c.b;
        EXPECT_EQ(DecFree(ip_subtract(Big(c.a), Big(c.b))), c.diff) << c.a << " - " << c.b;
    }
}

TEST_F(BigIntTest, OverflowStatusTravels) {
    const std::string top = largestText();
    ip_integer* o = ip_add(Big(top), Big("1"));
    EXPECT_EQ(ip_status(o), IP_STATUS_OVERFLOW);
    // An overflowed value is greater than every valid one and stays so.
    for (const char* v : {"0", "-5", "123456789"}) {
        ip_integer* x = Big(v);
        // Comparisons answer 0 for equal, 1 for greater and 2 for less; there is no negative
        // result to test for.
        EXPECT_EQ(ip_compare(o, x), 1) << v;
        EXPECT_EQ(ip_compare(x, o), 2) << v;
        ip_delete(x);
    }
    // The product consumes o, which is why only p is freed afterwards.
    ip_integer* p = ip_multiply(o, Big("2"));
    EXPECT_EQ(ip_status(p), IP_STATUS_OVERFLOW);
    ip_delete(p);

    ip_integer* a = ip_new(128);
    ip_integer* b = ip_new(128);
    // Each factor is at least 256^127, so the product is at least 256^254, one more than the
    // largest value.
    for (int i = 0; i < 128; ++i) a->digit[i] = b->digit[i] = 1;
    ip_integer* prod = ip_multiply(a, b);  // 256 digits in all
    EXPECT_EQ(ip_status(prod), IP_STATUS_OVERFLOW);
    ip_delete(prod);
    // The lengths add up to 255 digits, one over the limit, yet the product fits. Overflow
    // therefore cannot be decided from the operand lengths alone.
    ip_integer* fits = ip_multiply(Big(top), Big("1"));
    EXPECT_EQ(DecFree(fits), top);
}

// The borrowed product leaves its operands as they were and answers as the
// consuming one does, signs and a zero product included; where that one
// marks an overflow it declines, so the caller falls back on it.
TEST_F(BigIntTest, BorrowedProductMatchesTheConsumingOne) {
    struct Case { const char *a, *b, *product; };
    const Case cases[] = {
        {"-7", "6", "-42"},
        {"-7", "-6", "42"},
        {"-12345678901234567890", "0", "0"},
        {"0", "-3", "0"},
        {"65536", "-65536", "-4294967296"},
    };
    for (const Case& c : cases) {
        ip_integer* a = Big(c.a);
        ip_integer* b = Big(c.b);
        EXPECT_EQ(DecFree(ip_multiply_borrowed(a, b)), c.product) << c.a << " * " << c.b;
        // Reading the operands after the product shows they are unchanged, and DecFree releases
        // them, as the borrowed product did not.
        EXPECT_EQ(DecFree(a), c.a);
        EXPECT_EQ(DecFree(b), c.b);
    }
    ip_integer* a = ip_new(128);
    for (int i = 0; i < 128; ++i) a->digit[i] = 1;
    // Passing one pointer twice is fine here, since nothing is consumed.
    EXPECT_EQ(ip_multiply_borrowed(a, a), nullptr);
    ip_integer* big = Big(largestText().c_str());
    ip_integer* two = Big("2");
    // A 254-digit by 1-digit product that overflows comes back as an integer with the overflow
    // status, not as null. A caller has to check for both outcomes.
    ip_integer* p = ip_multiply_borrowed(big, two);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(ip_status(p), IP_STATUS_OVERFLOW);
    ip_delete(p);
    // The copies are consumed in place of big and two, which are still needed. The marked result
    // then serves as an operand that is already overflowed, and the borrowed product declines it.
    ip_integer* marked = ip_multiply(ip_copy(big), ip_copy(two));
    EXPECT_EQ(ip_multiply_borrowed(marked, two), nullptr);
    ip_delete(marked);
    ip_delete(big);
    ip_delete(two);
    ip_delete(a);
}

// The quotient is cut toward zero and the remainder makes up the rest: -7 / 2 gives -3 and -1, as
// -3 * 2 - 1 = -7, while 7 / -2 gives -3 and 1.
TEST_F(BigIntTest, QuotientAndRemainderKeepTheDividendSign) {
    struct Case { const char *a, *b, *q, *r; };
    const Case cases[] = {
        {"-7", "2", "-3", "-1"},
        {"7", "-2", "-3", "1"},
        {"-7", "-2", "3", "-1"},
        {"7", "2", "3", "1"},
        {"6", "-3", "-2", "0"},
        {"5", "1", "5", "0"},
        {"-5", "-1", "5", "0"},
        {"3", "1000", "0", "3"},
        {"-3", "1000", "0", "-3"},
    };
    for (const Case& c : cases) {
        ip_integer* r = nullptr;
        // The division fills r, so the quotient has to be read before the remainder. Both results
        // belong to the caller.
        EXPECT_EQ(DecFree(ip_quotient_remainder(Big(c.a), Big(c.b), &r)), c.q) << c.a << " / " << c.b;
        EXPECT_EQ(DecFree(r), c.r) << c.a << " / " << c.b;
    }
}

// Long division against 128-bit arithmetic, over divisors of one to sixteen
// digits: truncated quotient, remainder with the dividend's sign.
TEST_F(BigIntTest, LongDivisionMatchesMachineArithmetic) {
    // A fixed seed lets a failing pair be reproduced.
    std::mt19937_64 rng(7);
    for (int i = 0; i < 600; ++i) {
        // Keeps the top bits of a random 128-bit number and then drops one more, leaving at most
        // bits - 1 of them. With bits from 2 to 127 the magnitude stays below 2^126, so neither
        // the negation nor the machine division can overflow.
        auto pick = [&](int bits) {
            unsigned __int128 v = (static_cast<unsigned __int128>(rng()) << 64) | rng();
            v >>= 128 - bits;
            __int128 s = static_cast<__int128>(v >> 1);
            return rng() & 1 ? -s : s;
        };
        const __int128 a = pick(2 + static_cast<int>(rng() % 126));
        __int128 b = pick(2 + static_cast<int>(rng() % 126));
        // Small widths do produce zero, and dividing by it in machine arithmetic would be
        // undefined.
        if (b == 0) b = 3;
        ip_integer* r = nullptr;
        const std::string q = DecFree(ip_quotient_remainder(Big(i128Text(a)), Big(i128Text(b)), &r));
        ASSERT_EQ(q, i128Text(a / b)) << i128Text(a) << " / " << i128Text(b);
        ASSERT_EQ(DecFree(r), i128Text(a % b)) << i128Text(a) << " / " << i128Text(b);
    }
}

TEST_F(BigIntTest, WideDivisionRecombines) {
    std::mt19937 rng(11);
    for (int i = 0; i < 40; ++i) {
        // The dividend gets 200 to 253 digits and the divisor 2 to 151, far past machine width, so
        // the check relies on the division identity instead of a second calculation.
        ip_integer* a = ip_new(200 + static_cast<int>(rng() % 54));
        ip_integer* b = ip_new(2 + static_cast<int>(rng() % 150));
        for (int k = 0; k < a->length; ++k) a->digit[k] = static_cast<uint8_t>(rng());
        for (int k = 0; k < b->length; ++k) b->digit[k] = static_cast<uint8_t>(rng());
        // Setting a bit in the top digit keeps it from being zero, so the length agrees with the
        // normal form.
        a->digit[a->length - 1] |= 1;
        b->digit[b->length - 1] |= 1;
        if (i % 3 == 0) b->digit[b->length - 1] = 0xFF;  // no normalising factor
        // The division consumes a and b, so the text and the copy for the check are taken
        // beforehand.
        const std::string aText = Dec(a);
        ip_integer* bCopy = ip_copy(b);
        ip_integer* r = nullptr;
        ip_integer* q = ip_quotient_remainder(a, b, &r);
        // 2 means less: the remainder must be smaller than the divisor. Without this bound the
        // recombination below would also accept a quotient that is too small with a remainder that
        // is too large.
        EXPECT_EQ(ip_unsigned_compare(r, bCopy), 2);
        EXPECT_EQ(DecFree(ip_add(ip_multiply(q, bCopy), r)), aText);
    }
}

TEST_F(BigIntTest, DivisionByZeroRaises) {
    // alg_run_guarded returns the code raised inside, or 0 if the body ran to its end. Zero
    // divided by zero has its own code, 251, apart from the 252 for any other dividend tried here.
    EXPECT_EQ(alg_run_guarded([] {
        ip_integer* r;
        ip_quotient_remainder(Big("0"), Big("0"), &r);
    }), 251);
    EXPECT_EQ(alg_run_guarded([] {
        ip_integer* r;
        ip_quotient_remainder(Big("5"), Big("0"), &r);
    }), 252);
}

TEST_F(BigIntTest, PowersFactorialsBinomials) {
    // A zero exponent gives 1 for every base tested, zero included.
    EXPECT_EQ(DecFree(ip_integer_power_byte(Big("0"), 0)), "1");
    EXPECT_EQ(DecFree(ip_integer_power_byte(Big("-3"), 0)), "1");
    EXPECT_EQ(DecFree(ip_integer_power_byte(Big("-3"), 5)), "-243");
    EXPECT_EQ(DecFree(ip_power(Big("2"), Big("100"))), "1267650600228229401496703205376");
    EXPECT_EQ(DecFree(ip_power(Big("-1"), Big("1001"))), "-1");
    // 2^2040 is 256^255, which lies past the largest value 256^254 - 1.
    EXPECT_EQ(ip_status(ip_power(Big("2"), Big("2040"))), IP_STATUS_OVERFLOW);

    EXPECT_EQ(DecFree(ip_factorial(Big("0"))), "1");
    EXPECT_EQ(DecFree(ip_factorial(Big("20"))), "2432902008176640000");
    // 298! is the last factorial that fits; 299! below already overflows.
    ip_integer* f298 = ip_factorial(Big("298"));
    EXPECT_EQ(ip_status(f298), 0);
    EXPECT_EQ(Dec(f298).size(), 610u);
    ip_delete(f298);
    EXPECT_EQ(ip_status(ip_factorial(Big("299"))), IP_STATUS_OVERFLOW);
    // Beyond 16 bits signed the result is an overflow, not a memory error.
    int rc = alg_run_guarded([] { EXPECT_EQ(ip_status(ip_factorial(Big("40000"))), IP_STATUS_OVERFLOW); });
    EXPECT_EQ(rc, 0);

    EXPECT_EQ(DecFree(ip_binomial(Big("5"), Big("7"))), "0");
    EXPECT_EQ(DecFree(ip_binomial(Big("10"), Big("3"))), "120");
    EXPECT_EQ(DecFree(ip_binomial(Big("300"), Big("2"))), "44850");
    // Choosing 298 of 300 equals choosing 2 of 300, 300 * 299 / 2 = 44850, although both arguments
    // exceed a byte.
    EXPECT_EQ(DecFree(ip_binomial(Big("300"), Big("298"))), "44850");
    rc = alg_run_guarded([] { EXPECT_EQ(DecFree(ip_binomial(Big("40000"), Big("2"))), "799980000"); });
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(DecFree(ip_binomial_byte(255, 255)), "1");
}

// The divisor comes out positive whatever the signs, and with one operand zero it is the other
// operand.
TEST_F(BigIntTest, GreatestCommonDivisors) {
    struct Case { const char *a, *b, *g; };
    const Case cases[] = {{"0", "12", "12"}, {"12", "0", "12"}, {"-12", "18", "6"}, {"1", "99", "1"},
                          {"1024", "96", "32"}, {"1000000007", "998244353", "1"},
                          {"340282366920938463463374607431768211456", "18446744073709551616",
                           "18446744073709551616"}};
    for (const Case& c : cases) EXPECT_EQ(DecFree(ip_gcd(Big(c.a), Big(c.b))), c.g) << c.a << ", " << c.b;
    EXPECT_EQ(BYTE_gcd(84, 36), 12);

    struct Ext { const char *u, *v, *g; };
    const Ext ext[] = {{"240", "46", "2"}, {"17", "5", "1"}, {"46", "240", "2"}, {"1", "9", "1"},
                       {"9", "1", "1"}, {"0", "7", "7"}, {"7", "0", "7"}, {"123456789012345678", "9876543210", "18"}};
    // The factors s and t are not unique, so the test checks what they must satisfy, s * u + t * v
    // = g, and not their values. For 240 and 46, -9 and 47 would do: -2160 + 2162 = 2.
    for (const Ext& c : ext) {
        ip_integer *s = nullptr, *t = nullptr;
        ip_integer* g = ip_extended_gcd(Big(c.u), Big(c.v), &s, &t);
        EXPECT_EQ(Dec(g), c.g) << c.u << ", " << c.v;
        // The multiplications consume s and t and the addition consumes both products, leaving
        // only check and g to free.
        ip_integer* check = ip_add(ip_multiply(s, Big(c.u)), ip_multiply(t, Big(c.v)));
        EXPECT_EQ(ip_compare(check, g), 0) << c.u << ", " << c.v;
        ip_delete(check);
        ip_delete(g);
    }
}

TEST_F(BigIntTest, ComparisonsWithMachineValues) {
    ip_integer* a = Big("-300");
    // Signed comparisons see -300 as less than 0, while the unsigned ones use the magnitude, so
    // 300 is greater than 255.
    EXPECT_EQ(ip_compare_byte(a, 0), 2);
    EXPECT_EQ(ip_unsigned_compare_byte(a, 255), 1);
    EXPECT_EQ(ip_compare_short(a, -300), 0);
    EXPECT_EQ(ip_compare_short(a, -299), 2);
    EXPECT_EQ(ip_compare_short(a, -301), 1);
    EXPECT_EQ(ip_compare_long(a, 5), 2);
    EXPECT_EQ(ip_unsigned_compare_short(a, 300), 0);
    ip_delete(a);
    // 2^32 is one more than the largest 32-bit unsigned value, so an answer based on the low 32
    // bits alone would be wrong.
    ip_integer* big = Big("4294967296");
    EXPECT_EQ(ip_unsigned_compare_long(big, 4294967295u), 1);
    EXPECT_EQ(ip_compare_long(big, 2147483647), 1);
    ip_delete(big);
    // The lowest 32-bit value has no positive counterpart in that width, so its magnitude needs
    // care in both directions.
    ip_integer* m = ip_integer_from_long(-2147483647 - 1);
    EXPECT_EQ(Dec(m), "-2147483648");
    EXPECT_EQ(ip_integer_to_long(m), -2147483647 - 1);
    ip_delete(m);
    ip_integer* s = ip_integer_from_short(-32768);
    EXPECT_EQ(Dec(s), "-32768");
    ip_delete(s);
    // 32767 is the last positive value that fits a short. One more raises code 4, as does a
    // negative value that is too low.
    EXPECT_EQ(alg_run_guarded([] { ip_integer_to_short(Big("32767")); }), 0);
    EXPECT_EQ(alg_run_guarded([] { ip_integer_to_short(Big("32768")); }), 4);
    EXPECT_EQ(alg_run_guarded([] { ip_integer_to_short(Big("-70000")); }), 4);
}

TEST_F(BigIntTest, BitsHalvesAndDoubles) {
    ip_integer* x = Big("-129");
    // Bits are those of the magnitude, 129 = 128 + 1, so bits 0 and 7 are set despite the minus
    // sign. Positions beyond the stored digits read as 0.
    EXPECT_EQ(ip_get_bit(x, 0), 1);
    EXPECT_EQ(ip_get_bit(x, 7), 1);
    EXPECT_EQ(ip_get_bit(x, 8), 0);
    EXPECT_EQ(ip_get_bit(x, 16), 0);
    x = ip_double(x);
    EXPECT_EQ(Dec(x), "-258");
    // Halving cuts toward zero: -258 becomes -129 and then -64, where an arithmetic shift would
    // give -65.
    x = ip_half(ip_half(x));
    EXPECT_EQ(Dec(x), "-64");
    ip_delete(x);
    ip_integer* one = ip_half(Big("-1"));
    EXPECT_EQ(one->flags, 0);  // a zero result loses its sign
    ip_delete(one);
    EXPECT_EQ(bit(0x80, 7), 1);
}

TEST_F(BigIntTest, DecimalText) {
    EXPECT_EQ(DecFree(ip_integer_from_cstring("000")), "0");
    EXPECT_EQ(DecFree(ip_integer_from_cstring("0042")), "42");
    // Text made only of zeros keeps one of them, but empty text stays empty.
    EXPECT_STREQ(strip_leading_zeros("000"), "0");
    EXPECT_STREQ(strip_leading_zeros(""), "");
    const std::string top = largestText();
    EXPECT_EQ(DecFree(ip_integer_from_cstring(top.c_str())), top);

    // Past the largest value every text overflows, also those whose last
    // partial product alone no longer fits (612 to 680 digits).
    std::string past = top;
    // Raising the last character adds exactly one without a carry: every power of 256 ends in 6,
    // so the largest value ends in 5.
    past.back() = static_cast<char>(past.back() + 1);
    for (const std::string& text : {past, std::string(612, '9'), std::string(650, '9'), std::string(680, '9'),
                                    std::string(681, '9'), "1" + std::string(700, '0')}) {
        ip_integer* x = ip_integer_from_cstring(text.c_str());
        EXPECT_EQ(ip_status(x), IP_STATUS_OVERFLOW) << text.size() << " digits";
        ip_delete(x);
    }

    ip_integer* n = Big("-1234567");
    // The length counts the minus sign: one sign and seven digits.
    EXPECT_EQ(ip_cstring_from_integer_length(n), 8);
    static char out[CAS_CHAR_BUFFER_SIZE];
    // The running character count starts at 5 to tell the two writers apart: string_from_integer
    // leaves it alone and returns the position of the terminator, while ip_cstring_from_integer
    // adds its three characters, giving 8.
    set_output_char_count(5);
    char* end = string_from_integer(n, out);
    EXPECT_STREQ(out, "-1234567");
    EXPECT_EQ(end, out + 8);
    EXPECT_EQ(get_output_char_count(), 5);
    ip_cstring_from_integer(Big("100"), out);
    EXPECT_STREQ(out, "100");
    EXPECT_EQ(get_output_char_count(), 8);

    // Base-100 digits are also stored lowest first: 123456 is kept as 56, 34, 12.
    ip_string* s = base_256_to_base_100(Big("123456"));
    ASSERT_EQ(s->count, 3);
    EXPECT_EQ(ip_string_digits(s)[0], 56);
    EXPECT_EQ(ip_string_digits(s)[2], 12);
    EXPECT_EQ(DecFree(base_100_to_base_256(s)), "123456");
}

TEST_F(BigIntTest, BcdConversions) {
    struct Case { std::string real, integer; };
    // Fractions are dropped, not rounded: 255.9 becomes 255 and 0.75 becomes 0.
    const Case cases[] = {{"0.75", "0"}, {"1E15", "1000000000000000"}, {"65536", "65536"},
                          {"-40000", "-40000"}, {"255.9", "255"},
                          // Past 15 digits the value is still exactly the real's.
                          {"1E23", "100000000000000000000000"},
                          {"-1.23456789012345E20", "-123456789012345000000"},
                          {"9.99999999999999E29", "999999999999999000000000000000"},
                          {"1.5E300", "15" + std::string(299, '0')}};
    for (const Case& c : cases) {
        ip_integer* x = nullptr;
        ASSERT_EQ(alg_run_guarded([&] { x = ip_integer_from_real(bcdtest::X(c.real.c_str())); }), 0) << c.real;
        EXPECT_EQ(DecFree(x), c.integer) << c.real;
    }
    ip_integer* x = ip_integer_from_real(bcdtest::X("65536"));
    // 65536 is 256^2, so the two low digits are zeros that must still be stored under the single
    // 1.
    ASSERT_EQ(x->length, 3);
    EXPECT_EQ(x->digit[0], 0);
    EXPECT_EQ(x->digit[1], 0);
    EXPECT_EQ(x->digit[2], 1);
    ip_delete(x);

    int err = -1;
    // Eighteen digits are rounded to the fifteen a real holds, so ...345678 ends in 346. The -1
    // set beforehand shows that success stores 0.
    EXPECT_EQ(bcdtest::T(ip_integer_to_real(Big("-123456789012345678"), &err)), "-1.23456789012346E17");
    EXPECT_EQ(err, 0);
    EXPECT_EQ(bcdtest::T(ip_integer_to_real(Big("1000000"), &err)), "1E6");
    // The number kernel's range reaches 9.99E999, beyond every big integer.
    EXPECT_EQ(bcdtest::T(ip_integer_to_real(Big("-1" + std::string(600, '0')), &err)), "-1E600");
    EXPECT_EQ(err, 0);
    EXPECT_EQ(bcdtest::T(ip_rational_to_real(Big("3"), Big("4"), &err)), "7.5E-1");
    EXPECT_EQ(err, 0);
    EXPECT_EQ(bcdtest::T(ip_rational_to_real(Big("-3"), Big("1" + std::string(600, '0')), &err)), "-3E-600");
    EXPECT_EQ(err, 0);
}

TEST_F(BigIntTest, RationalPrimitives) {
    struct Case { const char *n, *d, *n2, *d2; };
    // In canonical form the fraction is in lowest terms and the sign sits on the numerator: 3/-6
    // becomes -1/2. A zero gets denominator 1, except that 0/0 stays as it is.
    const Case cases[] = {{"2", "4", "1", "2"}, {"3", "-6", "-1", "2"}, {"0", "5", "0", "1"},
                          {"0", "0", "0", "0"}, {"-10", "-4", "5", "2"}};
    for (const Case& c : cases) {
        ip_integer *n2, *d2;
        EXPECT_EQ(ip_rat_make_canonical(Big(c.n), Big(c.d), &n2, &d2), 0);
        EXPECT_EQ(DecFree(n2) + "/" + DecFree(d2), std::string(c.n2) + "/" + c.d2) << c.n << "/" << c.d;
    }
    ip_integer *n, *d;
    ip_rat_add(Big("1"), Big("2"), Big("1"), Big("3"), &n, &d);
    EXPECT_EQ(DecFree(n) + "/" + DecFree(d), "5/6");
    // 1/6 + 1/6 is 2/6 before reduction, so a sum over equal denominators has to be reduced as
    // well.
    ip_rat_add(Big("1"), Big("6"), Big("1"), Big("6"), &n, &d);
    EXPECT_EQ(DecFree(n) + "/" + DecFree(d), "1/3");
    ip_rat_add(Big("3"), Big("4"), Big("2"), Big("1"), &n, &d);
    EXPECT_EQ(DecFree(n) + "/" + DecFree(d), "11/4");
    ip_rat_add_integer(Big("1"), Big("3"), Big("-2"), &n, &d);
    EXPECT_EQ(DecFree(n) + "/" + DecFree(d), "-5/3");
    ip_rat_multiply(Big("2"), Big("3"), Big("9"), Big("4"), &n, &d);
    EXPECT_EQ(DecFree(n) + "/" + DecFree(d), "3/2");
    ip_integer *a = Big("1"), *b = Big("3"), *c = Big("1"), *e = Big("2");
    // Uses the same codes as the integer comparisons: 2 because 1/3 is less than 1/2. The operands
    // are borrowed, so they can be compared repeatedly and are freed once at the end.
    EXPECT_EQ(ip_rat_compare(a, b, c, e), 2);
    EXPECT_EQ(ip_rat_compare(c, e, a, b), 1);
    EXPECT_EQ(ip_rat_compare(a, b, a, b), 0);
    for (ip_integer* x : {a, b, c, e}) ip_delete(x);

    ip_integer* o = ip_add(Big(largestText()), Big("1"));
    // An overflowed numerator stops the reduction with a nonzero status, and the very same integer
    // is handed back through n. Deleting n therefore frees o, and d still has to be freed too.
    EXPECT_EQ(ip_rat_make_canonical(o, Big("3"), &n, &d), 8);
    EXPECT_EQ(n, o);
    ip_delete(n);
    ip_delete(d);
}
