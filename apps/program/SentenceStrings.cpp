/*
 * Carries out the string commands of a program, and the random seed command, by reading arguments
 * at the holder's current place and returning 0 or an error number. Most commands use one Args
 * object, calling its readers in the order the arguments are written, then end(), then a store
 * call. The value is worked out and assigned only after the whole argument list has been accepted,
 * so an argument error leaves the target variable unassigned. Text is handled as bytes in which a
 * character takes one or two, so commands that count or move characters first split it with
 * chars().
 */
#include "apps/program/SentenceStrings.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "apps/program/ProgramState.h"
#include "apps/program/SentenceArgs.h"
#include "apps/program/SentenceEval.h"
#include "apps/program/SentenceLet.h"
#include "apps/program/SentencePC.h"
#include "cas/kernel/CasHeap.h"
#include "cas/kernel/FlatTree.h"
#include "cas/kernel/GraphEval.h"
#include "cas/kernel/KernelFlatTrees.h"
#include "kernel/random/Random.h"
#include "mathedit/intermediate/InterMediateChars.h"
#include "mathedit/intermediate/InterMediateConvert.h"
#include "mathedit/intermediate/InterMediateNameCheck.h"
#include "numbers/CalArith.h"
#include "numbers/CalIntegerConversions.h"
#include "numbers/CalRelations.h"
#include "numbers/CalRounding.h"
#include "numbers/QDStringFunctions.h"
#include "numbers/format/DisplayFormat.h"

namespace {

// The longest joined string in bytes, not characters; a sum of exactly 30711 is still accepted.
constexpr size_t kJoinMax = 30711;

// A conversion reports failure only by a null pointer, so the pending break is what tells a user's
// interruption (1) from a real failure (4).
int failedConversion() { return SentenceBreakPending() ? 1 : 4; }

// The arguments of one command, read in order.
class Args {
public:
    explicit Args(void* holder) : holder_(holder), result_(SENTENCE_RESULT_SIZE, 0) {}

    // A required string.
    int str(std::string& out) {
        cbcd v{};
        int type = 0;
        if (const int e = value(&v, &type, 0)) return e;
        if (type != 5) return 32;
        // The string arrives as a flat value in result_, not in v. The converted text belongs to
        // this method, which copies it into out and frees it.
        char* text = SentenceTakeCasText(FlatToStrConvert(result_.data(), 1));
        if (!text) return failedConversion();
        out = text;
        std::free(text);
        return 0;
    }
    // A required real.
    int real(obcd& out) {
        cbcd v{};
        int type = 0;
        if (const int e = value(&v, &type, 1)) return e;
        if (type != 1) return 32;
        out = v.re;
        return 0;
    }
    // A required whole number.
    int whole(int32_t& out) {
        obcd x{};
        if (const int e = real(x)) return e;
        return toWhole(x, out);
    }
    // An optional whole number after the variable; *given when present.
    int optionalWhole(int32_t& out, bool& given) {
        // Two cases count as absent and return 0 with given false: the variable was the last
        // argument, or a separator follows it with no value behind. In both cases out keeps the
        // caller's value.
        given = false;
        if (flags_ & SENTENCE_ARG_LAST) return 0;
        SentenceIncPC(holder_);
        cbcd v{};
        int type = 0;
        if (const int e = SentenceArgInEval(holder_, &v, result_.data(), &type, &flags_, 1)) return e;
        if (!(flags_ & SENTENCE_ARG_PRESENT)) return 0;
        if (type != 1) return 32;
        given = true;
        return toWhole(v.re, out);
    }
    // Any CAS value (mode 0), its type in *type.
    int any(int* type) {
        cbcd v{};
        return value(&v, type, 0);
    }
    // A real or complex number.
    int number(cbcd& out) {
        int type = 0;
        if (const int e = value(&out, &type, 1)) return e;
        return type == 1 || type == 2 ? 0 : 32;
    }
    // The result variable.
    int variable() {
        // Only the target is worked out here; nothing is written to it until storeString or
        // storeNumber runs.
        if (const int e = next()) return e;
        if (const int e = SentenceArgNameEval(holder_, &target_, &flags_, SENTENCE_USAGE_STORE)) return e;
        return flags_ & SENTENCE_ARG_PRESENT ? 0 : 2;
    }
    // No argument may follow.
    int end() {
        if (flags_ & SENTENCE_ARG_LAST) return 0;
        // Steps past the separator before reporting 8, so the holder stands at the surplus
        // argument and no longer at the accepted one.
        SentenceIncPC(holder_);
        return 8;
    }
    int storeString(const std::string& text) {
        unsigned char* flat = StrToFlatConvert(text.c_str());
        if (!flat) return failedConversion();
        // The flat value is copied so that the CAS buffer can be released before SentenceLet runs,
        // whatever that call returns.
        std::vector<unsigned char> copy(flat, flat + alg_get_size_flat(flat));
        do_free(flat);
        return SentenceLet(nullptr, copy.data(), &target_, 5);
    }
    int storeNumber(int32_t n) {
        cbcd v{};
        Cal_longto_OBC(n, &v.re);
        return SentenceLet(&v, nullptr, &target_, 1);
    }
    const unsigned char* flat() const { return result_.data(); }

private:
    int next() {
        // The first argument has no separator before it, so the holder stays put. For later ones
        // the previous argument must not have been the last, else 2 is returned for the missing
        // argument; otherwise the separator is stepped over.
        if (!first_) {
            if (flags_ & SENTENCE_ARG_LAST) return 2;
            SentenceIncPC(holder_);
        }
        first_ = false;
        return 0;
    }
    int value(cbcd* v, int* type, int mode) {
        if (const int e = next()) return e;
        if (const int e = SentenceArgInEval(holder_, v, result_.data(), type, &flags_, mode)) return e;
        return flags_ & SENTENCE_ARG_PRESENT ? 0 : 2;
    }
    static int toWhole(obcd x, int32_t& out) {
        // Cal_frac_OBC works in place, so the test uses a copy and x stays intact for the
        // conversion. For example 3 has fraction 0 and gives 3, while 2.5 leaves 0.5 and returns
        // 16; a whole value that Cal_tolong_OBC refuses also returns 16.
        obcd fraction = x;
        if (Cal_frac_OBC(&fraction) || Cal_relateq0(&fraction) != REQ) return 16;
        if (Cal_tolong_OBC(&x, &out)) return 16;
        return 0;
    }

    void* holder_;
    std::vector<unsigned char> result_;
    SentenceTarget target_{};
    int flags_ = 0;
    bool first_ = true;
};

// Tells whether a byte opens a two-byte character: 0x80 to 0xFE do, while 0xFF stands alone.
bool lead(unsigned char c) { return c >= 0x80 && c != 0xFF; }

// The characters of a string (1 or 2 bytes each).
std::vector<std::string> chars(const std::string& s) {
    std::vector<std::string> out;
    for (size_t i = 0; i < s.size();) {
        // A lead byte at the very end has no partner and counts as one character, so nothing is
        // read past the end. The bytes 41 EC 05 42 give three characters: 41, EC 05 and 42.
        const size_t n = lead(static_cast<unsigned char>(s[i])) && i + 1 < s.size() ? 2 : 1;
        out.push_back(s.substr(i, n));
        i += n;
    }
    return out;
}

// Both from and count are in characters. Running past the end just stops, so callers may pass a
// count larger than what is left to mean the rest.
std::string join(const std::vector<std::string>& c, size_t from, size_t count) {
    std::string out;
    for (size_t i = from; i < c.size() && i < from + count; ++i) out += c[i];
    return out;
}

// string, variable: the string changed by f.
template <typename F>
int stringToString(void* holder, F f) {
    Args a(holder);
    std::string s;
    if (const int e = a.str(s)) return e;
    if (const int e = a.variable()) return e;
    if (const int e = a.end()) return e;
    return a.storeString(f(s));
}

// string, count or position, variable.
template <typename F>
int stringAndCount(void* holder, F f) {
    Args a(holder);
    std::string s;
    int32_t n = 0;
    if (const int e = a.str(s)) return e;
    if (const int e = a.whole(n)) return e;
    if (const int e = a.variable()) return e;
    if (const int e = a.end()) return e;
    // Checked before the cast, since a negative count would turn into a huge size_t. It comes
    // after end(), so a missing or surplus argument is reported ahead of a bad count.
    if (n < 0) return 16;
    return a.storeString(f(chars(s), static_cast<size_t>(n)));
}

// string, variable [, n]: the string moved by n (default 1).
template <typename F>
int stringMoved(void* holder, F f) {
    Args a(holder);
    std::string s;
    if (const int e = a.str(s)) return e;
    if (const int e = a.variable()) return e;
    int32_t n = 1;
    bool given = false;
    if (const int e = a.optionalWhole(n, given)) return e;
    if (const int e = a.end()) return e;
    if (!given) n = 1;
    return a.storeString(f(chars(s), n));
}

// Changes case without changing the length. Two-byte characters are stepped over whole, so a
// second byte that happens to equal a letter such as 0x41 is not altered.
std::string changeCase(std::string s, bool upper) {
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (lead(c) && i + 1 < s.size()) {
            const auto d = static_cast<unsigned char>(s[i + 1]);
            // For second bytes 0x01 to 0xDF, the leads 0xEC and 0xED hold the two cases of the
            // same character, so only the lead changes: EC 05 becomes ED 05 in lower case. Other
            // leads pass through unchanged.
            if (d >= 0x01 && d <= 0xDF) {
                if (upper && c == 0xED) s[i] = static_cast<char>(0xEC);
                if (!upper && c == 0xEC) s[i] = static_cast<char>(0xED);
            }
            i += 2;
            continue;
        }
        if (upper && c >= 'a' && c <= 'z') s[i] = static_cast<char>(c - 'a' + 'A');
        if (!upper && c >= 'A' && c <= 'Z') s[i] = static_cast<char>(c - 'A' + 'a');
        ++i;
    }
    return s;
}

} // namespace

int Com_StrJoin(void* holder) {
    Args a(holder);
    std::string s1, s2;
    if (const int e = a.str(s1)) return e;
    if (const int e = a.str(s2)) return e;
    if (const int e = a.variable()) return e;
    if (const int e = a.end()) return e;
    if (s1.size() + s2.size() > kJoinMax) return 128;
    return a.storeString(s1 + s2);
}

int Com_StrLen(void* holder) {
    Args a(holder);
    std::string s;
    if (const int e = a.str(s)) return e;
    if (const int e = a.variable()) return e;
    if (const int e = a.end()) return e;
    return a.storeNumber(QD_StringLen(s.c_str()));
}

int Com_StrCmp(void* holder) {
    Args a(holder);
    std::string s1, s2;
    if (const int e = a.str(s1)) return e;
    if (const int e = a.str(s2)) return e;
    if (const int e = a.variable()) return e;
    if (const int e = a.end()) return e;
    const int c = QD_StringCmp(s1.c_str(), s2.c_str());
    // Only the sign of the comparison is stored, so the program sees -1, 0 or 1 whatever size of
    // number QD_StringCmp returns.
    return a.storeNumber(c < 0 ? -1 : c > 0 ? 1 : 0);
}

int Com_StrSrc(void* holder) {
    Args a(holder);
    std::string s, search;
    if (const int e = a.str(s)) return e;
    if (const int e = a.str(search)) return e;
    if (const int e = a.variable()) return e;
    int32_t start = 1;
    bool given = false;
    if (const int e = a.optionalWhole(start, given)) return e;
    if (const int e = a.end()) return e;
    if (!given) start = 1;
    if (start < 1) return 16;
    // Searching by whole characters keeps a match from starting at the second byte of a two-byte
    // character, and makes the stored position a character position counted from 1.
    const auto c = chars(s);
    const auto L = static_cast<long>(c.size());
    const auto M = static_cast<long>(chars(search).size());
    // The last possible start is L - M + 1, and a later one stores 0. An empty search string must
    // be caught here, because with M of 0 the loop would match at once. With "ABCAB", "AB" and
    // start 2, p runs from 2 to 4 and 4 is stored.
    if (search.empty() || L - M - start < -1) return a.storeNumber(0);
    for (long p = start; p <= L - M + 1; ++p) {
        if (join(c, static_cast<size_t>(p - 1), static_cast<size_t>(M)) == search)
            return a.storeNumber(static_cast<int32_t>(p));
    }
    return a.storeNumber(0);
}

int Com_StrLeft(void* holder) {
    return stringAndCount(holder, [](const std::vector<std::string>& c, size_t n) { return join(c, 0, n); });
}

int Com_StrRight(void* holder) {
    return stringAndCount(holder, [](const std::vector<std::string>& c, size_t n) {
        // A count of at least the length returns the whole string; without this test c.size() - n
        // would wrap around, being unsigned. "ABCDE" with 2 takes two characters from index 3,
        // "DE".
        return n >= c.size() ? join(c, 0, c.size()) : join(c, c.size() - n, n);
    });
}

int Com_StrMid(void* holder) {
    Args a(holder);
    std::string s;
    int32_t start = 0;
    if (const int e = a.str(s)) return e;
    if (const int e = a.whole(start)) return e;
    if (const int e = a.variable()) return e;
    int32_t count = 0;
    bool given = false;
    if (const int e = a.optionalWhole(count, given)) return e;
    if (const int e = a.end()) return e;
    // Positions count from 1. The count is tested only when given, and a given 0 is valid and
    // yields an empty string.
    if (start < 1 || (given && count < 0)) return 16;
    const auto c = chars(s);
    const size_t from = static_cast<size_t>(start) - 1;
    // A start beyond the last character is not an error and stores an empty string. Otherwise
    // "ABCDE" with 2 and 3 gives from = 1 and "BCD", and without a count "BCDE".
    if (from >= c.size()) return a.storeString("");
    return a.storeString(join(c, from, given ? static_cast<size_t>(count) : c.size()));
}

int Com_StrUpr(void* holder) {
    return stringToString(holder, [](const std::string& s) { return changeCase(s, true); });
}

int Com_StrLwr(void* holder) {
    return stringToString(holder, [](const std::string& s) { return changeCase(s, false); });
}

int Com_StrInv(void* holder) {
    return stringToString(holder, [](const std::string& s) {
        std::string out;
        for (long i = static_cast<long>(s.size()) - 1; i >= 0;) {
            if (i > 0 && lead(static_cast<unsigned char>(s[static_cast<size_t>(i - 1)]))) {
                out += s.substr(static_cast<size_t>(i - 1), 2);
                i -= 2;
            } else {
                out += s[static_cast<size_t>(i)];
                --i;
            }
        }
        return out;
    });
}

int Com_StrShift(void* holder) {
    return stringMoved(holder, [](const std::vector<std::string>& c, int32_t n) {
        const auto L = static_cast<long>(c.size());
        if (n == 0 || L == 0) return join(c, 0, c.size());
        if (n > 0) {
            // A positive n drops characters on the left and fills with blanks on the right, so the
            // character count stays L. "ABCDE" with 2 has keep = 3 and gives "CDE" and two blanks;
            // n of L or more gives only blanks.
            const long keep = n >= L ? 0 : L - n;
            return join(c, static_cast<size_t>(L - keep), static_cast<size_t>(keep)) +
                   std::string(static_cast<size_t>(L - keep), ' ');
        }
        // A negative n shifts right, with the blanks capped at L: "ABCDE" with -2 gives two blanks
        // and "ABC".
        const long blanks = -static_cast<long>(n) < L ? -static_cast<long>(n) : L;
        return std::string(static_cast<size_t>(blanks), ' ') + join(c, 0, static_cast<size_t>(L - blanks));
    });
}

int Com_StrRotate(void* holder) {
    return stringMoved(holder, [](const std::vector<std::string>& c, int32_t n) {
        const auto L = static_cast<int32_t>(c.size());
        // An empty string must leave here, since L is the divisor of the modulo below.
        if (L == 0) return std::string();
        obcd a{}, b{};
        Cal_longto_OBC(n, &a);
        Cal_longto_OBC(L, &b);
        Cal_mod_OBC(&a, &b);
        int32_t r = 0;
        Cal_tolong_OBC(&a, &r);
        // Brings a negative remainder into 0 to L - 1 so it can serve as an index. For "ABCDE", n
        // = 1 gives r = 1 and "BCDEA"; n = -1 ends at r = 4 and gives "EABCD".
        if (r < 0) r += L;
        return join(c, static_cast<size_t>(r), c.size()) + join(c, 0, static_cast<size_t>(r));
    });
}

int Com_ChrToNum(void* holder) {
    Args a(holder);
    std::string s;
    if (const int e = a.str(s)) return e;
    if (const int e = a.variable()) return e;
    int32_t position = 1;
    bool given = false;
    if (const int e = a.optionalWhole(position, given)) return e;
    if (const int e = a.end()) return e;
    if (!given) position = 1;
    if (position < 1) return 16;
    const auto c = chars(s);
    // A position past the end stores 0 and is not an error, which also covers an empty string.
    if (static_cast<size_t>(position) > c.size()) return a.storeNumber(0);
    const std::string& ch = c[static_cast<size_t>(position) - 1];
    const auto first = static_cast<unsigned char>(ch[0]);
    if (ch.size() == 1) return first == 0xFF ? 8 : a.storeNumber(first);
    const auto second = static_cast<unsigned char>(ch[1]);
    // Each accepted lead has its own block of 256 numbers, so EC 05 becomes 256 + 5 = 261.
    // Com_NumToChr must keep the same mapping; a lead outside these three returns 8.
    switch (first) {
    case 0xEC: return a.storeNumber(256 + second);
    case 0xED: return a.storeNumber(512 + second);
    case 0xEE: return a.storeNumber(768 + second);
    default: return 8;
    }
}

int Com_NumToChr(void* holder) {
    Args a(holder);
    int32_t n = 0;
    if (const int e = a.whole(n)) return e;
    if (const int e = a.variable()) return e;
    if (const int e = a.end()) return e;
    if (n < 0 || n > 1023) return 16;
    std::string ch;
    if (n < 256) {
        ch.push_back(static_cast<char>(n));
    } else {
        // Reverses the mapping of Com_ChrToNum: 261 / 256 is 1, giving lead 0xEC, and the
        // remainder 5 is the second byte. The upper bound 1023 keeps the lead at 0xEE or below.
        ch.push_back(static_cast<char>(0xEB + n / 256));
        ch.push_back(static_cast<char>(n % 256));
    }
    // The zeroed buffer keeps the code terminated for the check. A number the check does not
    // accept, and 0 itself, stores an empty string and returns no error.
    char probe[4] = {};
    std::memcpy(probe, ch.data(), ch.size());
    if (n == 0 || InterMediate_QdCodeCheck(probe) != 1) ch.clear();
    return a.storeString(ch);
}

int Com_ExpToStr(void* holder) {
    Args a(holder);
    int type = 0;
    if (const int e = a.any(&type)) return e;
    if (type != 1 && type != 2 && type != 10 && type != 12 && type != 18) return 32;
    // The value is copied out of the buffer Args reuses, and its size is read from the flat data
    // itself. The copy is what gets converted once the remaining arguments have been accepted.
    const std::vector<unsigned char> value(a.flat(), a.flat() + alg_get_size_flat(a.flat()));
    if (const int e = a.variable()) return e;
    if (const int e = a.end()) return e;
    char* shown = SentenceTakeCasText(FlatToDispCode(value.data()));
    if (!shown) return failedConversion();
    std::vector<char> text(INTERMEDIATE_LINE_SIZE, 0);
    int length = 0;
    // The display text is turned back into the codes that strings use. It is freed before the
    // error is looked at, so both outcomes release it.
    const int e = InterMediate_ConvertReverse(shown, text.data(), &length);
    std::free(shown);
    if (e) return e;
    return a.storeString(std::string(text.data(), static_cast<size_t>(length)));
}

int Com_StrNform(void* holder) {
    Args a(holder);
    cbcd value{};
    std::string format;
    if (const int e = a.number(value)) return e;
    if (const int e = a.str(format)) return e;
    if (const int e = a.variable()) return e;
    if (const int e = a.end()) return e;
    // The format is exactly three letters and one digit, in either case, such as "Fix2" or "SCI5".
    // Anything else returns 112, and the digit goes to the formatter as 0 to 9.
    if (format.size() != 4) return 112;
    const std::string kind = changeCase(format.substr(0, 3), false);
    const char digit = format[3];
    if ((kind != "fix" && kind != "sci") || digit < '0' || digit > '9') return 112;
    char text[QD_CTEXT_SIZE] = {};
    if (kind == "fix")
        QD_Fix_CMP(&value, text, digit - '0');
    else
        QD_Sci_CMP(&value, text, digit - '0');
    return a.storeString(text);
}

int Com_randSeed(void* holder) {
    cbcd value{};
    std::vector<unsigned char> result(SENTENCE_RESULT_SIZE, 0);
    int flags = 0;
    if (const int e = SentenceArgInEvalOBCD(holder, &value, result.data(), &flags)) return e;
    // The seed must be the only argument. Args is not used here, so this repeats what its end()
    // does: step past the separator and return 8.
    if (!(flags & SENTENCE_ARG_LAST)) {
        SentenceIncPC(holder);
        return 8;
    }
    obcd n = value.re;
    obcd fraction = n;
    if (Cal_frac_OBC(&fraction) || Cal_relateq0(&fraction) != REQ) return 16;
    int32_t whole = 0;
    // whole serves only for the range test 0 to 9; the seed is passed on in its decimal form, and
    // the result of Cal_RandSeed is the command's result.
    if (Cal_tolong_OBC(&n, &whole) || whole < 0 || whole > 9) return 16;
    return Cal_RandSeed(&n);
}

// Shortens text in place to at most size - 2 bytes without splitting a two-byte character. Returns
// 1 when the text already fits and 0 when it was cut.
int QD_StringCut(char* text, int size) {
    const int limit = size - 2;
    int at = 0;
    for (char* p = text; *p;) {
        // A lead byte directly before the terminator counts as one byte, so the walk cannot jump
        // over the end. With size 10 the limit is 8: after seven single bytes a two-byte character
        // would reach 9, so the text is cut at 7.
        const int step = InterMediate_2Byte(p) && p[1] ? 2 : 1;
        if (at + step > limit) {
            *p = 0;
            return 0;
        }
        at += step;
        p += step;
    }
    return 1;
}
