/*
 * Measures, copies, compares and rewrites byte strings, and writes output under a limit counted in
 * g_cas.text. The larger rewrites build their result in a std::string and store it back over the
 * input, so a step that gives up leaves the text as it found it. Second bytes of 2-byte codes are
 * stepped over or marked, so that they are not taken for quotes, backslashes or leads. The
 * exponent rewrites run the sign rewrite first, because their tests know only the plain + and -.
 */
#include "cas/kernel/CasStrings.h"

#include <cstring>
#include <string>
#include <vector>

#include "cas/kernel/CasState.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Modes.h"

namespace {
using ustr = const unsigned char*;

bool casstr_is_lead(unsigned char c) { return c >= 0xE0; }
bool casstr_is_digit(unsigned char c) { return c >= '0' && c <= '9'; }

// Marks which positions of text are second bytes of 2-byte codes.
std::vector<bool> casstr_second_bytes(const std::string& t) {
    std::vector<bool> second(t.size() + 1, false);
    for (size_t i = 0; i < t.size(); ++i) {
        if (casstr_is_lead(static_cast<unsigned char>(t[i])) && i + 1 < t.size()) {
            second[i + 1] = true;
            // Steps over the second byte, which may itself be 0xE0 or above: in EC EA 22 only EA
            // is marked, and 22 still counts as a quote.
            ++i;
        }
    }
    return second;
}

// Position of the first double quote that is not a second byte, or npos.
size_t casstr_first_quote(const std::string& t, const std::vector<bool>& second) {
    for (size_t i = 0; i < t.size(); ++i)
        if (t[i] == '"' && !second[i]) return i;
    return std::string::npos;
}

void casstr_store(char* text, const std::string& t) { std::memcpy(text, t.c_str(), t.size() + 1); }
} // namespace

int get_char_buffer_size() { return CAS_CHAR_BUFFER_SIZE; }

int s_strlen(const char* text) { return text ? static_cast<int>(std::strlen(text)) : 0; }

// Returns the address of the new terminator, so that the next copy can go on from there. A null
// src counts as empty and still writes the terminator.
char* s_strcpy(char* dst, const char* src) {
    const int n = s_strlen(src);
    if (n) std::memcpy(dst, src, n);
    dst[n] = 0;
    return dst + n;
}

char* s_strcat(char* dst, const char* src) { return s_strcpy(dst + s_strlen(dst), src); }

// Writes no terminator and no padding: the bytes of dst after the copied part stay as they were.
void s_strncpy(char* dst, const char* src, int n) {
    for (int i = 0; i < n && src && src[i]; ++i) dst[i] = src[i];
}

// n counts the terminator: with n = 4, "abcdef" becomes "abc" and 3 is returned. With n of 0 or
// less, dst is not touched.
int s_strncpy_terminate(char* dst, const char* src, int n) {
    if (n <= 0) return 0;
    int i = 0;
    for (; i < n - 1 && src && src[i]; ++i) dst[i] = src[i];
    dst[i] = 0;
    return i;
}

// Does not stop at a zero, so src must have n readable bytes.
void s_strnset(char* dst, const char* src, int n) {
    if (n > 0) std::memcpy(dst, src, n);
}

void s_memset(void* buf, int fill, int n) {
    if (n > 0) std::memset(buf, fill, n);
}

// Compares bytes as unsigned, so codes from 0x80 up sort after ASCII, unlike in sycmp, which takes
// them as signed. Null equals the empty text.
int s_strcmp(const char* a, const char* b) {
    auto pa = reinterpret_cast<ustr>(a ? a : "");
    auto pb = reinterpret_cast<ustr>(b ? b : "");
    for (;; ++pa, ++pb) {
        if (*pa != *pb) return *pa < *pb ? -1 : 1;
        if (!*pa) return 0;
    }
}

int s_strncmp(const char* a, const char* b, int n) {
    auto pa = reinterpret_cast<ustr>(a ? a : "");
    auto pb = reinterpret_cast<ustr>(b ? b : "");
    for (int i = 0; i < n; ++i) {
        if (pa[i] != pb[i]) return pa[i] < pb[i] ? -1 : 1;
        if (!pa[i]) return 0;
    }
    return 0;
}

// Looks at single bytes, without regard to 2-byte codes. The loop ends before the terminator, so a
// search for 0 gives -1.
int s_charpos(const char* text, int byte) {
    for (int i = 0; text && text[i]; ++i)
        if (static_cast<unsigned char>(text[i]) == static_cast<unsigned char>(byte)) return i;
    return -1;
}

char* s_copy_char(char* buf, int byte) {
    buf[0] = static_cast<char>(byte);
    buf[1] = 0;
    return buf + 1;
}

// Folds only A to Z. A null on either side gives 0, even when both are null.
int noncase_match(const char* a, const char* b) {
    if (!a || !b) return 0;
    for (;; ++a, ++b) {
        char ca = *a, cb = *b;
        if (ca >= 'A' && ca <= 'Z') ca = static_cast<char>(ca - 'A' + 'a');
        if (cb >= 'A' && cb <= 'Z') cb = static_cast<char>(cb - 'A' + 'a');
        if (ca != cb) return 0;
        if (!ca) return 1;
    }
}

int str_same_ignore_spaces(const char* a, const char* b) {
    std::string x, y;
    for (; a && *a; ++a)
        if (*a != ' ' && *a != '\t') x += *a;
    for (; b && *b; ++b)
        if (*b != ' ' && *b != '\t') y += *b;
    return x == y;
}

int str_pos(const char* text, const char* pattern) {
    if (!text || !pattern) return -1;
    const char* at = std::strstr(text, pattern);
    return at ? static_cast<int>(at - text) : -1;
}

// Removes the first n bytes. The moved length includes the terminator: "abcde" with n = 2 moves 5
// - 2 + 1 = 4 bytes and leaves "cde".
char* str_shrink(char* text, int n) {
    if (!text || n <= 0) return text;
    const int len = s_strlen(text);
    if (n >= len) text[0] = 0;
    else std::memmove(text, text + n, len - n + 1);
    return text;
}

// Opens a gap of n bytes at the front, which keeps its old bytes until the caller fills it: "abc"
// with n = 1 becomes "aabc". The buffer needs room for n more bytes.
char* str_grow(char* text, int n) {
    if (!text || n <= 0) return text;
    std::memmove(text + n, text, std::strlen(text) + 1);
    return text;
}

char* str_grow2(char* text, int n) {
    const int len = s_strlen(text);
    if (!text || n <= 0) return text;
    std::memmove(text + n, text, len + 1);
    return text;
}

// Replaces matches from left to right and does not search the replacements again: "aaa" with "aa"
// replaced by "b" gives "ba". Returns 0 only when the result and its terminator exceed capacity;
// text is then unchanged.
int str_subst(char* text, const char* pattern, const char* replacement, int capacity) {
    if (!text || !pattern || !*pattern) return 1;
    const std::string pat(pattern);
    const std::string rep(replacement ? replacement : "");
    std::string t(text);
    std::string out;
    size_t at = 0;
    for (size_t hit; (hit = t.find(pat, at)) != std::string::npos; at = hit + pat.size()) {
        out.append(t, at, hit - at);
        out += rep;
    }
    out.append(t, at, std::string::npos);
    if (static_cast<int>(out.size()) + 1 > capacity) return 0;
    casstr_store(text, out);
    return 1;
}

// Writes no terminator and returns the next free position. Meant for 0 to 99: 42 gives the digits
// 42 / 10 = 4 and 42 % 10 = 2. A nonzero small counts from 0x86 instead of '0', so 7 becomes 0x8D.
char* int_to_string(int value, char* out, int small) {
    const char base = small ? static_cast<char>(0x86) : '0';
    if (value >= 10) *out++ = static_cast<char>(base + value / 10);
    *out++ = static_cast<char>(base + value % 10);
    return out;
}

// Reads leading digits only: "12a" gives 12, while "-5" and null give 0.
int string_to_int(const char* text) {
    int v = 0;
    for (; text && casstr_is_digit(static_cast<unsigned char>(*text)); ++text) v = v * 10 + (*text - '0');
    return v;
}

// The count belongs to g_cas.text, not to buf, so it runs on across buffers until it is set anew.
// The 30,718th character still passes, as 30717 + 1 is not above the limit; the next one raises
// the error.
char* output_copy_char(char* buf, int byte) {
    CasTextState& t = g_cas.text;
    if (t.output_char_count + 1 > CAS_OUTPUT_CHAR_LIMIT) {
        // Terminates first, so that buf holds a complete string when the error is raised.
        buf[0] = 0;
        do_error(4);
    }
    ++t.output_char_count;
    return s_copy_char(buf, byte);
}

char* output_strcpy(char* buf, const char* text) {
    buf[0] = 0;
    for (; text && *text; ++text) buf = output_copy_char(buf, static_cast<unsigned char>(*text));
    return buf;
}

int get_output_char_count() { return g_cas.text.output_char_count; }
void set_output_char_count(int count) { g_cas.text.output_char_count = count; }

namespace {
// Position of the first pair lead, code that starts a character (not a
// second byte), or -1: the substitutions below look first, so that the
// common line with nothing to replace is not copied.
long casstr_find_pair(const char* text, unsigned char lead, unsigned char code, unsigned char lead2,
                      unsigned char code2) {
    // A text without either lead byte (a long line of numbers) is passed
    // over by two quick searches instead of a walk through its codes.
    const size_t n = std::strlen(text);
    if (!std::memchr(text, lead, n) && !std::memchr(text, lead2, n)) return -1;
    const auto* s = reinterpret_cast<ustr>(text);
    for (long i = 0; s[i]; ++i) {
        if (!casstr_is_lead(s[i]) || !s[i + 1]) continue;
        if ((s[i] == lead && s[i + 1] == code) || (s[i] == lead2 && s[i + 1] == code2)) return i;
        ++i;
    }
    return -1;
}
} // namespace

// Turns EC EA into + and EC EB into -, and, only while the verify flag is 3, EE 14 into E0 0B. No
// replacement is longer than its pair, so the result fits in place.
int str_subst_for_special_sign_char(char* text) {
    if (!text) return 0;
    const bool plusMinus = alg_is_verify_flag() == 3;
    // No lead byte that could start a sign: nothing to walk.
    const size_t n = std::strlen(text);
    if (!std::memchr(text, 0xEC, n) && !(plusMinus && std::memchr(text, 0xEE, n))) return 0;
    const auto* s = reinterpret_cast<ustr>(text);
    bool any = false;
    for (size_t i = 0; s[i] && !any; ++i) {
        if (!casstr_is_lead(s[i]) || !s[i + 1]) continue;
        any = (s[i] == 0xEC && (s[i + 1] == 0xEA || s[i + 1] == 0xEB)) || (plusMinus && s[i] == 0xEE && s[i + 1] == 0x14);
        ++i;
    }
    if (!any) return 0;
    std::string t(text), out;
    bool changed = false;
    for (size_t i = 0; i < t.size(); ++i) {
        const auto c = static_cast<unsigned char>(t[i]);
        if (casstr_is_lead(c) && i + 1 < t.size()) {
            const auto d = static_cast<unsigned char>(t[i + 1]);
            if (c == 0xEC && (d == 0xEA || d == 0xEB)) {
                out += d == 0xEA ? '+' : '-';
                changed = true;
            } else if (c == 0xEE && d == 0x14 && plusMinus) {
                out += static_cast<char>(0xE0);
                out += static_cast<char>(0x0B);
                changed = true;
            } else {
                out += t[i];
                out += t[i + 1];
            }
            ++i;
            continue;
        }
        out += t[i];
    }
    if (changed) casstr_store(text, out);
    return changed;
}

// Turns a backslash and quote into the single byte 05: the six characters "a\"b" with both outer
// quotes become five, so the result fits in place.
int str_subst_for_escape(char* text) {
    // Only an escape after a quote is replaced: a text without one (most
    // lines) needs no copy.
    if (!text || !std::strchr(text, '"')) return 0;
    std::string t(text);
    const std::vector<bool> second = casstr_second_bytes(t);
    const size_t quote = casstr_first_quote(t, second);
    bool inString = false;
    for (size_t i = 0; quote != std::string::npos && i + 1 < t.size() && !inString; ++i)
        inString = i > quote && t[i] == '\\' && !second[i] && t[i + 1] == '"';
    if (!inString) return 0;
    std::string out;
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '\\' && !second[i] && i + 1 < t.size() && t[i + 1] == '"') {
            out += '\x05';
            ++i;
        } else {
            out += t[i];
        }
    }
    casstr_store(text, out);
    return 1;
}

namespace {
bool casstr_is_mark(const std::string& t, size_t i, unsigned char lead, unsigned char code) {
    return i + 1 < t.size() && static_cast<unsigned char>(t[i]) == lead &&
           static_cast<unsigned char>(t[i + 1]) == code;
}

// Positions of the exponent marks to convert, in order: each step takes the
// next E4 04, or the next EE 03 when no E4 04 is left, before the limit.
std::vector<size_t> casstr_marks(const std::string& t, const std::vector<bool>& second, size_t limit) {
    // from only moves forward, so the marks come out in ascending order, as the copy loop of
    // str_subst_for_e needs. With EE 03 at 1 and E4 04 at 5, the mark at 5 is taken and the one at
    // 1 is passed over.
    std::vector<size_t> marks;
    size_t from = 0;
    for (;;) {
        size_t found = std::string::npos;
        for (const auto& [lead, code] : {std::pair<unsigned char, unsigned char>{0xE4, 0x04}, {0xEE, 0x03}}) {
            for (size_t i = from; i < limit; ++i) {
                if (!second[i] && casstr_is_mark(t, i, lead, code)) {
                    found = i;
                    break;
                }
            }
            if (found != std::string::npos) break;
        }
        if (found == std::string::npos) return marks;
        marks.push_back(found);
        from = found + 2;
    }
}

bool casstr_no_times_after(const std::string& out) {
    if (out.empty()) return true;
    const auto last = static_cast<unsigned char>(out.back());
    // The test for 0 is needed because strchr also finds the terminator.
    if (last != 0 && std::strchr(" (*+,-/<=>^", static_cast<char>(last))) return true;
    if (out.size() >= 2) {
        const auto lead = static_cast<unsigned char>(out[out.size() - 2]);
        if (lead == 0xEE && last > 0x0A) return true;
        if (lead == 0xE0 && last >= 0x01 && last <= 0x03) return true;
    }
    return false;
}

bool casstr_is_exponent_start(const std::string& t, size_t i) {
    return i < t.size() && (t[i] == '+' || t[i] == '-' || casstr_is_digit(static_cast<unsigned char>(t[i])));
}

bool casstr_is_mantissa_char(unsigned char c) { return casstr_is_digit(c) || c == '.'; }
} // namespace

// Writes exponent marks as powers of ten: 2.5, mark, -3 becomes (2.5*10^(-3)), and x, mark, 3,
// with no number before the mark, becomes x*(10^(3)). Returns 1 only when marks were converted;
// even on 0 the sign rewrite may have changed the text.
int str_subst_for_e(char* text) {
    if (!text) return 0;
    str_subst_for_special_sign_char(text);
    const long first = casstr_find_pair(text, 0xE4, 0x04, 0xEE, 0x03);
    if (first < 0) return 0;
    // The bytes 02 E0 09 end the part to convert, so with no mark before them there is nothing to
    // do.
    if (const char* end = std::strstr(text, "\x02\xE0\x09"); end && end - text <= first) return 0;
    std::string t(text);
    const std::vector<bool> second = casstr_second_bytes(t);
    size_t limit = t.find(std::string("\x02\xE0\x09"));
    if (limit == std::string::npos) limit = t.size();
    const std::vector<size_t> marks = casstr_marks(t, second, limit);
    // A quote before any one mark gives up the whole rewrite. Without a quote the position is
    // npos, which is greater than every mark.
    const size_t quote = casstr_first_quote(t, second);
    for (size_t m : marks)
        if (quote < m) return 0;
    // A mark adds at most 6 bytes: its own 2 go and 8 come, either "(", "*10^(" and "))" or "*",
    // "(10^(" and "))". The 1 is for the terminator.
    if (marks.empty() || t.size() + 6 * marks.size() + 1 > static_cast<size_t>(CAS_CHAR_BUFFER_SIZE)) return 0;

    std::string out;
    size_t at = 0;
    for (size_t m : marks) {
        const bool afterMantissa = m > 0 && casstr_is_mantissa_char(static_cast<unsigned char>(t[m - 1]));
        if (afterMantissa && casstr_is_exponent_start(t, m + 2)) {
            // Walks back over digits and points to open the bracket before the number, but not
            // past at, up to which t is already copied.
            size_t start = m;
            while (start > at && casstr_is_mantissa_char(static_cast<unsigned char>(t[start - 1]))) --start;
            out.append(t, at, start - at);
            out += '(';
            out.append(t, start, m - start);
            out += "*10^(";
        } else {
            out.append(t, at, m - at);
            // Judged on out, which by now holds the text before the mark: at the start or after a
            // + no times sign is added.
            if (!casstr_no_times_after(out)) out += '*';
            out += "(10^(";
        }
        size_t e = m + 2;
        if (e < t.size() && (t[e] == '+' || t[e] == '-')) ++e;
        while (e < t.size() && casstr_is_digit(static_cast<unsigned char>(t[e]))) ++e;
        out.append(t, m + 2, e - (m + 2));
        out += "))";
        at = e;
    }
    out.append(t, at, std::string::npos);
    casstr_store(text, out);
    return 1;
}

// Puts a 1 before an E4 04 mark that has an exponent but no number in front: x+, mark, 3 becomes
// x+1, mark, 3. Returns whether a 1 was inserted.
int str_subst_for_e_non_coef(char* text) {
    if (!text) return 0;
    str_subst_for_special_sign_char(text);
    std::string t(text);
    const std::vector<bool> second = casstr_second_bytes(t);
    const size_t quote = casstr_first_quote(t, second);
    std::vector<size_t> marks;
    for (size_t i = 0; i + 1 < t.size(); ++i) {
        if (second[i] || !casstr_is_mark(t, i, 0xE4, 0x04)) continue;
        if (quote < i) return 0;
        marks.push_back(i);
        ++i;
    }
    if (t.size() + marks.size() + 1 > static_cast<size_t>(CAS_CHAR_BUFFER_SIZE)) return 0;
    std::string out;
    size_t at = 0;
    bool inserted = false;
    for (size_t m : marks) {
        const bool afterMantissa = m > 0 && casstr_is_mantissa_char(static_cast<unsigned char>(t[m - 1]));
        out.append(t, at, m - at);
        if (!afterMantissa && casstr_is_exponent_start(t, m + 2)) {
            out += '1';
            inserted = true;
        }
        // Stays on the mark instead of going past it, so that the next append copies the mark too.
        at = m;
    }
    out.append(t, at, std::string::npos);
    if (inserted) casstr_store(text, out);
    return inserted;
}

// Cuts the text at an end marker, first in its spelled-out form of four characters (backslash, x,
// 0, 1), then as the byte 01.
int str_subst_for_eof(char* text) {
    if (!text) return 1;
    const int len = s_strlen(text);
    // After one of these leads the 01 is taken as the second byte of a code, not as an end.
    auto after_lead = [&](int i) {
        if (i == 0) return false;
        const auto p = static_cast<unsigned char>(text[i - 1]);
        return p == 0xE0 || p == 0xE4 || p == 0xEC || p == 0xED;
    };
    for (int i = 0; i + 3 < len; ++i) {
        if (std::strncmp(text + i, "\\x01", 4) == 0 && !after_lead(i)) {
            text[i] = 0;
            break;
        }
    }
    // Runs on the text as cut above, so only a byte 01 before that cut still matters.
    for (int i = 0; text[i]; ++i) {
        if (text[i] == 0x01 && !after_lead(i)) {
            text[i] = 0;
            break;
        }
    }
    return 1;
}

int str_subst_for_times(char*) { return 1; }
