/*
 * Evaluates a line of base-N arithmetic and prints the result. QD_BaseModeEval has InsertQuote
 * rewrite a work copy, which ascToInteger then scans once from left to right; the scan knows no
 * precedence, so grouping comes from brackets alone, each read by recursion. A Scan holds the
 * running value, the operator waiting for its right operand and the digits collected so far; flush
 * makes a number of the digits and calc_int applies the operator. calc_int and base_logic consume
 * both operands, so callers must go on with the returned pointer only.
 */
#include "apps/main/BaseModeEval.h"

#include <cctype>
#include <cstring>
#include <string>
#include <strings.h>
#include <vector>

#include "apps/main/InsertQuote.h"
#include "cas/kernel/BaseConvert.h"
#include "cas/kernel/BigInt.h"
#include "cas/kernel/CasEnvironment.h"
#include "cas/kernel/ExternGuard.h"

namespace {

// The evaluator's work buffers, as the Main window passes them.
constexpr size_t kWorkBuffer = 3072;
constexpr size_t kLongestText = kWorkBuffer - 1;
constexpr int kOpNot = 9;

// word must be in lower case, since only t is folded. The first mismatch ends the loop, so a
// shorter t stops it at its terminating zero.
bool wordAt(const char* t, const char* word) {
    for (int i = 0; word[i]; ++i)
        if (std::tolower(static_cast<unsigned char>(t[i])) != word[i]) return false;
    return true;
}

// The operator at t (no spaces skipped): 1..9 with its length, else 0.
int operatorAt(const char* t, int* length) {
    const auto* u = reinterpret_cast<const unsigned char*>(t);
    *length = 1;
    switch (u[0]) {
    case '+': return 1;
    case '-': return 2;
    case '*': return 3;
    case '/': return 4;
    case '^': return 5;
    default: break;
    }
    // These two-byte characters act as * and /; the length makes the scanner step over both bytes.
    if (u[0] == 0xEE && (u[1] == 0x10 || u[1] == 0x15)) {
        *length = 2;
        return u[1] == 0x10 ? 3 : 4;
    }
    *length = 3;
    if (wordAt(t, "and")) return 6;
    if (wordAt(t, "xor")) return 8;
    if (wordAt(t, "not")) return kOpNot;
    *length = 2;
    if (wordAt(t, "or")) return 7;
    *length = 0;
    return 0;
}

const char* skipSpaces(const char* t) {
    while (*t == ' ') ++t;
    return t;
}

// b and d are hexadecimal digits too, so a base returned here does not yet make the letter a
// suffix; the scanner also looks at what follows it.
int suffixBase(char c) {
    switch (std::tolower(static_cast<unsigned char>(c))) {
    case 'b': return 2;
    case 'o': return 8;
    case 'd': return 10;
    case 'h': return 16;
    default: return 0;
    }
}

int digitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    const int l = std::tolower(static_cast<unsigned char>(c));
    if (l >= 'a' && l <= 'f') return l - 'a' + 10;
    return 99;
}

bool digitCharacter(char c) { return digitValue(c) < 16 || suffixBase(c); }

// A digit run of base, with that base's suffix allowed last; the 32-bit
// pattern rule for the bases other than 10.
ip_integer* readDigits(const char* text, int base, int* error) {
    *error = 0;
    size_t n = std::strlen(text);
    // A last letter is dropped only if it names this base and is no digit in it: "101b" in base 2
    // becomes "101", while "1b" in base 16 stays whole because b names base 2.
    if (n && suffixBase(text[n - 1]) == base && digitValue(text[n - 1]) >= base) --n;
    ip_integer* value = ip_integer_from_byte(0);
    bool past32 = false;
    for (size_t i = 0; i < n; ++i) {
        const int d = digitValue(text[i]);
        if (d >= base) {
            ip_delete(value);
            *error = 2;
            return nullptr;
        }
        // Digits after the overflow are still checked, so a wrong one further on gives 2 rather
        // than 28.
        if (past32) continue;
        value = ip_integer_plus_byte(ip_integer_times_byte(value, static_cast<uint8_t>(base)), static_cast<uint8_t>(d));
        int64_t v = 0;
        // Base 10 has no limit at this point; the other bases may fill 32 bits, up to FFFFFFFF,
        // and no more.
        if (base != 10 && (!ip_integer_to_i64(value, &v) || v > 0xFFFFFFFFLL)) past32 = true;
    }
    if (past32) {
        ip_delete(value);
        *error = 28;
        return nullptr;
    }
    return base == 10 ? value : Check_Minus_integer2(value, error);
}

ip_integer* ascToInteger(char* text, int base, int* error, int* outputBase, bool inAnswer);

ip_integer* evaluate(const std::string& text, int base, int* error, int* outputBase, bool inAnswer) {
    std::vector<char> copy(text.begin(), text.end());
    copy.push_back(0);
    return ascToInteger(copy.data(), base, error, outputBase, inAnswer);
}

// One left-to-right pass over a parenthesised text.
struct Scan {
    int base;
    int* error;
    ip_integer* acc = nullptr;
    // The operator waiting for its right operand; at 0 the next value simply replaces acc.
    int pending = 0;
    std::string digits;

    bool combine(ip_integer* value, const char* rightText) {
        acc = calc_int(acc, value, pending, error, rightText);
        return *error == 0;
    }
    // An empty run reads as 0, which gives a leading minus its left operand: for "-5" the flush at
    // the minus sets acc to 0, and the last flush computes 0 - 5.
    bool flush(int literalBase) {
        ip_integer* value = readDigits(digits.c_str(), literalBase, error);
        if (*error) return false;
        const bool ok = combine(value, digits.c_str());
        // Cleared only after combine, which still reads the digits as the text of the right
        // operand.
        digits.clear();
        return ok;
    }
    // The operator after a group or "ans" becomes the pending one.
    const char* takeFollowingOperator(const char* t, bool implicitTimes) {
        t = skipSpaces(t);
        int len = 0;
        const int op = operatorAt(t, &len);
        // "not" opens an operand and cannot join two values, so it does not count as a following
        // operator.
        if (op && op != kOpNot) {
            pending = op;
            return t + len;
        }
        if (!*t) {
            pending = 0;
            return t;
        }
        if (!implicitTimes) {
            *error = 2;
            return t;
        }
        // The multiplication is set up without moving t, so the next operand is still read in
        // full: "(2)(3)" gives 6.
        pending = 3;
        return t;
    }
};

} // namespace

int check_next_char(const char* position) {
    const char* t = skipSpaces(position);
    if (!*t) return 0;
    int len = 0;
    const int op = operatorAt(t, &len);
    return op && op != kOpNot ? op : -1;
}

ip_integer* QD_BinToip_integer(const char* text, int* error) { return readDigits(text, 2, error); }
ip_integer* QD_OctToip_integer(const char* text, int* error) { return readDigits(text, 8, error); }
ip_integer* QD_DecToip_integer(const char* text, int* error) { return readDigits(text, 10, error); }
ip_integer* QD_HexToip_integer(const char* text, int* error) { return readDigits(text, 16, error); }

ip_integer* base_logic(ip_integer* left, ip_integer* right, int op, int* error) {
    int64_t a = 0;
    int64_t b = 0;
    // Both values are read out before they are released. The signed 32-bit range applies, so -1
    // and 15 combine as FFFFFFFF and 0000000F, which gives 15.
    const bool ok = ip_integer_to_i64(left, &a) && ip_integer_to_i64(right, &b) && a >= INT32_MIN &&
                    a <= INT32_MAX && b >= INT32_MIN && b <= INT32_MAX;
    ip_delete(left);
    ip_delete(right);
    if (!ok) {
        *error = 2;
        return nullptr;
    }
    const auto x = static_cast<uint32_t>(a);
    const auto y = static_cast<uint32_t>(b);
    const uint32_t r = op == 6 ? (x & y) : op == 7 ? (x | y) : (x ^ y);
    // The step through int32_t makes the top bit a sign: 0 xor -1 has all 32 bits set and comes
    // back as -1, not 4294967295.
    return ip_integer_from_i64(static_cast<int32_t>(r));
}

ip_integer* calc_int(ip_integer* left, ip_integer* right, int op, int* error, const char* rightText) {
    *error = 0;
    if (op == 0) {
        if (left) ip_delete(left);
        return right;
    }
    if (!left) left = ip_integer_from_byte(0);
    // Plus and minus accept an operand that was not written and arrives as 0. The other operators
    // need its text, so "3*" ends with error 2 instead of 3 times 0.
    if (op >= 3 && (!rightText || !*rightText)) {
        ip_delete(left);
        ip_delete(right);
        *error = 2;
        return nullptr;
    }
    switch (op) {
    case 1: return ip_add(left, right);
    case 2: return ip_subtract(left, right);
    case 3: return ip_multiply(left, right);
    case 4: {
        if (ip_is_zero(right)) {
            ip_delete(left);
            ip_delete(right);
            *error = 14;
            return nullptr;
        }
        ip_integer* rest = nullptr;
        ip_integer* q = ip_quotient_remainder(left, right, &rest);
        // Only the quotient is returned; the remainder is released unless both pointers name the
        // same object.
        if (rest && rest != q) ip_delete(rest);
        return q;
    }
    case 5:
        // 0^0 shares the code of a division by zero, which QD_BaseModeEval prints as "Undefined".
        if (ip_is_zero(left) && ip_is_zero(right)) {
            ip_delete(left);
            ip_delete(right);
            *error = 14;
            return nullptr;
        }
        if (ip_status(left) || ip_status(right)) {
            ip_delete(right);
            ip_set_overflow(left);
            return left;
        }
        // A negative exponent gives the integer 0, as for 2^(-1), so ip_power receives only
        // exponents of 0 or more.
        if (ip_is_negative(right)) {
            ip_delete(left);
            ip_delete(right);
            return ip_integer_from_byte(0);
        }
        return ip_power(left, right);
    case 6:
    case 7:
    case 8: return base_logic(left, right, op, error);
    case kOpNot:
        ip_delete(left);
        // In two's complement, not x equals -x - 1: not 5 is -6.
        return ip_integer_minus_byte(ip_neg(right), 1);
    default:
        ip_delete(left);
        ip_delete(right);
        *error = 2;
        return nullptr;
    }
}

ip_integer* QD_AscToip_integer(char* text, int base, int* error, int* outputBase) {
    return ascToInteger(text, base, error, outputBase, false);
}

namespace {

// inAnswer: the text is the stored answer, which may not name ans again.
ip_integer* ascToInteger(char* text, int base, int* error, int* outputBase, bool inAnswer) {
    *error = 0;
    if (outputBase) *outputBase = 0;
    if (!text || std::strlen(text) > kLongestText) {
        *error = 2;
        return nullptr;
    }
    // Taken only when the call opens the text, 12 being the length of "baseConvert(". A call
    // inside brackets gets here through the recursion.
    if (strncasecmp(text, "baseConvert(", 12) == 0) return base_n_func(text + 12, error, outputBase);

    Scan s{base, error, nullptr, 0, {}};
    const char* t = text;
    bool spaceInLiteral = false;
    bool literalPending = false;  // a literal or an operator waits to be combined
    while (*t && !*error) {
        const char c = *t;
        if (c == ' ') {
            // A space after digits is only noted: "12 + 3" goes on normally, while the further
            // digit in "12 3" fails below.
            spaceInLiteral = !s.digits.empty();
            ++t;
            continue;
        }
        int len = 0;
        const int op = operatorAt(t, &len);
        if (op) {
            // The same sign twice, as in "3--4", is refused. In "3+-4" they differ, so the flush
            // adds an empty 0 and the minus takes over: 3 - 4 = -1.
            if (op <= 5 && s.digits.empty() && op == s.pending) {
                *error = 2;
                break;
            }
            if (!s.flush(base)) break;
            s.pending = op;
            literalPending = true;
            spaceInLiteral = false;
            t += len;
            continue;
        }
        if (c == '(') {
            if (!s.digits.empty()) {
                *error = 2;
                break;
            }
            int depth = 1;
            const char* end = t + 1;
            // Depth counting finds the matching bracket. If there is none, end stops at the
            // terminating zero and the group takes the rest of the text.
            for (; *end; ++end) {
                if (*end == '(') ++depth;
                if (*end == ')' && --depth == 0) break;
            }
            const std::string inner(t + 1, end);
            int innerBase = 0;
            ip_integer* value = evaluate(inner, base, error, &innerBase, inAnswer);
            if (*error || !s.combine(value, inner.c_str())) break;
            // A baseConvert call inside chooses the base the line prints in.
            if (innerBase && outputBase) *outputBase = innerBase;
            t = s.takeFollowingOperator(*end ? end + 1 : end, true);
            literalPending = s.pending != 0;
            continue;
        }
        if (s.digits.empty() && wordAt(t, "ans")) {
            std::vector<char> answer(kInsertQuoteLimit);
            // No stored answer is an error, not an unfilled buffer.
            if (inAnswer || ReqAnsData(answer.data()) != 0 || std::strlen(answer.data()) > kLongestText) {
                *error = 2;
                break;
            }
            int answerBase = 0;
            // The stored answer is read in the current base, and the true argument bars a further
            // ans, so this recursion cannot repeat itself. answerBase is not passed on, so the
            // answer never chooses the printing base.
            ip_integer* value = ascToInteger(answer.data(), base, error, &answerBase, true);
            if (*error || !s.combine(value, "ans")) break;
            // Unlike a group, ans needs a written operator before the next operand: "ans 3" is an
            // error.
            t = s.takeFollowingOperator(t + 3, false);
            literalPending = s.pending != 0;
            continue;
        }
        if (!digitCharacter(c)) {
            *error = 2;
            break;
        }
        const int suffix = suffixBase(c);
        // The letter is a suffix only if an operator or the end follows: in base 16 "1b" is binary
        // 1, but "1bc" is hexadecimal 1BC. The suffix then overrides the base of the line for this
        // literal.
        if (suffix && !s.digits.empty() && check_next_char(t + 1) >= 0) {
            s.digits += c;
            if (!s.flush(suffix)) break;
            t = s.takeFollowingOperator(t + 1, false);
            literalPending = s.pending != 0;
            spaceInLiteral = false;
            continue;
        }
        if (spaceInLiteral) {
            *error = 2;
            break;
        }
        s.digits += c;
        literalPending = true;
        ++t;
    }
    // literalPending brings a trailing operator here even without digits, so that calc_int can
    // refuse "3*".
    if (!*error && (literalPending || !s.digits.empty())) s.flush(base);
    // A text of nothing but spaces leaves no value and counts as a syntax error.
    if (!*error && !s.acc) *error = 2;
    return *error ? nullptr : s.acc;
}

} // namespace

int QD_BaseModeEval(const char* text, char* result, int base) {
    if (!text || !result) return 2;
    result[0] = 0;
    int code = 0;
    // Filled inside the guard but copied to result only after it, so a failure leaves result
    // empty.
    std::string printed;
    const int raised = extern_guarded([&] {
        if (std::strlen(text) > kLongestText) {
            code = 2;
            return;
        }
        std::vector<char> work(kWorkBuffer);
        std::vector<char> scratch(kWorkBuffer);
        std::strcpy(work.data(), text);
        code = InsertQuote(work.data(), scratch.data(), kWorkBuffer);
        if (code) return;
        int outputBase = 0;
        ip_integer* value = QD_AscToip_integer(work.data(), base, &code, &outputBase);
        if (code) return;
        char digits[80];
        // The to-base of a baseConvert call takes precedence over the base of the line.
        code = outputBase ? ip_integerToString(value, digits, outputBase) : ip_integerToStringBO(value, digits, base);
        if (!code) printed = digits;
    });
    // An error raised inside the guard replaces whatever code had been set by then.
    if (raised) code = raised;
    if (code == 14) {
        std::strcpy(result, "Undefined");
        return 0;
    }
    if (!code) std::strcpy(result, printed.c_str());
    return code;
}
