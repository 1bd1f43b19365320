// Reading number text in intermediate code back into an obcd.
#include <cstring>

#include "numbers/format/DisplayInternal.h"

namespace {

// A named token is two bytes: this lead, then one of the codes below. A lead at the very end of
// the text is no token and gets the text rejected.
constexpr unsigned char kTokenLead = 0xE4;
constexpr unsigned char kTokenInfinity = 0x01;
constexpr unsigned char kTokenPi = 0x02;
constexpr unsigned char kTokenE = 0x03;
constexpr unsigned char kTokenExponent = 0x04;
constexpr unsigned char kTokenFalse = 0x06;
constexpr unsigned char kTokenTrue = 0x07;
constexpr unsigned char kTokenUndefined = 0x08;
constexpr unsigned char kTokenError = 0x0B;

// Gathers the parts of a number during the scan in QD_codech_OBC; readerFinish then combines them.
// At most 15 significant digits are stored, but intDigits goes on counting integer places beyond
// that, so a longer number loses its low digits and keeps its magnitude.
struct ReaderState {
    bool negative = false;
    bool expNegative = false;
    bool inExponent = false;
    bool point = false;
    bool anyDigit = false;
    bool significant = false;
    unsigned char digits[15] = {};
    int stored = 0;
    int intDigits = 0;      // significant places before the point
    int zerosAfterPoint = 0; // zeros between the point and the first significant digit
    int expValue = 0;
    int expDigits = 0;
    bool expOverflow = false;
};

void readerSetSigned(obcd* out, void (*set)(obcd*), bool negative) {
    set(out);
    // The sign of a finite number lives in its exponent word: pi's 0x1000 becomes 0x6000.
    if (negative)
        obcd_setexpword(out, static_cast<uint16_t>(obcd_expword(out) + EXPW_NEG));
}

void readerInfinity(obcd* out, bool negative) {
    if (negative)
        Cal_setinfm_OBC(out);
    else
        Cal_setinfp_OBC(out);
}

// Ends the reading with a finite value, zero or an infinity.
void readerFinish(const ReaderState& st, obcd* out) {
    // All-zero bytes are the number zero, so a text without a nonzero digit is finished here
    // whatever its sign or exponent; "-0" leaves no sign behind.
    std::memset(out->b, 0, sizeof out->b);
    if (!st.significant)
        return;
    if (st.expOverflow) {
        if (!st.expNegative)
            readerInfinity(out, st.negative);
        return;
    }
    // Power of ten of the first significant digit: 123.4 has three integer places and gives 2,
    // while 0.05 has one zero after the point and gives -2.
    const int mantissaExp = st.intDigits > 0 ? st.intDigits - 1 : -(st.zerosAfterPoint + 1);
    const int e = mantissaExp + (st.expNegative ? -st.expValue : st.expValue);
    // Finite exponents run from -999 to 999: 1000 and above turn into an infinity, -1000 and below
    // leave the zero written above.
    if (e + 1000 >= 2000) {
        readerInfinity(out, st.negative);
        return;
    }
    if (e + 1000 <= 0)
        return;
    out->b[0] = st.digits[0];
    for (int i = 1; i < 8; ++i)
        out->b[i] = static_cast<unsigned char>(st.digits[2 * i - 1] << 4 | st.digits[2 * i]);
    const int w = e + 1000;
    // Exponent + 1000 as four BCD digits, one to a nibble: exponent 2 gives 0x1002, or 0x6002 for
    // a negative number.
    auto word = static_cast<uint16_t>((w / 1000) << 12 | ((w / 100) % 10) << 8 | ((w / 10) % 10) << 4 | (w % 10));
    if (st.negative)
        word = static_cast<uint16_t>(word + EXPW_NEG);
    obcd_setexpword(out, word);
}

} // namespace

int QD_codech_OBC(const char* text, obcd* out) {
    ReaderState st;
    // Cleared first because the setters for true, false and undefined write byte 0 alone. A null
    // text therefore reads as zero and counts as a success.
    std::memset(out->b, 0, sizeof out->b);
    if (!text)
        return 1;
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    while (*p) {
        const unsigned char c = *p;
        if (c == 0x0A || c == ' ' || c == '+') {
            ++p;
        } else if (c == 0xEC && p[1] == 0xEA) {
            p += 2;
        } else if (c == '-' || (c == 0xEC && p[1] == 0xEB)) {
            (st.inExponent ? st.expNegative : st.negative) = true;
            p += c == '-' ? 1 : 2;
        } else if (c == kTokenLead && p[1]) {
            const unsigned char t = p[1];
            p += 2;
            switch (t) {
            case kTokenExponent:
                if (st.inExponent)
                    goto reject;
                st.inExponent = true;
                // An exponent with no digit before it gets a mantissa of 1, so the token followed
                // by 3 reads as 1000. A typed 0 sets anyDigit and the result stays zero.
                if (!st.anyDigit) {
                    st.digits[0] = 1;
                    st.stored = 1;
                    st.intDigits = 1;
                    st.significant = true;
                }
                break;
            case kTokenInfinity:
                // A named value ends the reading at once: digits collected so far are dropped and
                // the rest of the text is not examined.
                readerInfinity(out, st.negative);
                return 1;
            case kTokenPi:
                readerSetSigned(out, Cal_setpi_OBC, st.negative);
                return 1;
            case kTokenE:
                readerSetSigned(out, Cal_sete_OBC, st.negative);
                return 1;
            case kTokenFalse:
                Cal_setfalse_OBC(out);
                return 1;
            case kTokenTrue:
                Cal_settrue_OBC(out);
                return 1;
            case kTokenUndefined:
                Cal_setundef_OBC(out);
                return 1;
            case kTokenError:
                Cal_seterr_OBC(31, out);
                return 1;
            default:
                goto reject;
            }
        } else if (c >= '0' && c <= '9') {
            const int d = c - '0';
            ++p;
            if (st.inExponent) {
                // Leading zeros do not use up the three-digit limit, so an exponent of 0007 is
                // read as 7.
                if (d == 0 && st.expDigits == 0)
                    continue;
                if (++st.expDigits > 3)
                    st.expOverflow = true;
                else
                    st.expValue = st.expValue * 10 + d;
                continue;
            }
            st.anyDigit = true;
            if (d == 0 && !st.significant) {
                if (st.point)
                    ++st.zerosAfterPoint;
                continue;
            }
            st.significant = true;
            if (st.stored < 15)
                st.digits[st.stored++] = static_cast<unsigned char>(d);
            if (!st.point)
                ++st.intDigits;
        } else if (c == '.') {
            if (st.point || st.inExponent)
                goto reject;
            st.point = true;
            ++p;
        } else {
            goto reject;
        }
    }
    readerFinish(st, out);
    return 1;
reject:
    std::memset(out->b, 0, sizeof out->b);
    Cal_setundef_OBC(out);
    return 0;
}
