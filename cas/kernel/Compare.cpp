/*
 * Orders names, numbers and expression trees, with -1, 0 and 1 for less, equal and greater.
 * alg_compare and alg_compare_rest call each other down the operand chains until names, strings or
 * numbers decide. The verify flag changes the answer: at 2 an absolute value can equal the symbol
 * inside it, so one sort must run under one flag value. The setters for g_cas.order return the old
 * value, which lets a caller put it back.
 */
#include "cas/kernel/Compare.h"

#include <cstring>

#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/BcdReals.h"
#include "cas/kernel/BigInt.h"
#include "cas/kernel/CasState.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"

namespace {
bool cmp_is_letter(signed char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
} // namespace

int alg_set_sort_numbers(int mode) {
    const int previous = g_cas.order.sortNumbers;
    g_cas.order.sortNumbers = mode;
    return previous;
}

int alg_get_sort_numbers() { return g_cas.order.sortNumbers; }

int alg_set_output_sort_variable(int on) {
    const int previous = g_cas.order.output_sort_variable;
    g_cas.order.output_sort_variable = on;
    return previous;
}

int alg_get_output_sort_variable() { return g_cas.order.output_sort_variable; }

// "!" names (the system's own) come before all others, whichever side they
// are on: a rule for one side only would not be antisymmetric.
int sycmp(const char* a, const char* b) {
    if (a[0] == '!' || b[0] == '!') {
        if (a[0] != b[0]) return a[0] == '!' ? -1 : 1;
        // Does not stop at a zero, so two equal "!" names must also agree in the bytes after their
        // end.
        for (int i = 1; i < 8; ++i) {
            const auto ca = static_cast<signed char>(a[i]);
            const auto cb = static_cast<signed char>(b[i]);
            if (ca != cb) return ca < cb ? -1 : 1;
        }
        return 0;
    }
    // Stops at a common end, so later bytes do not count. The end of a name is a non-letter, and
    // letters come first: "ab" sorts before "a", yet "a1" sorts after "a", since 0x31 is greater
    // than 0.
    for (int i = 0; i < 8; ++i) {
        const auto ca = static_cast<signed char>(a[i]);
        const auto cb = static_cast<signed char>(b[i]);
        if (ca == 0 && cb == 0) return 0;
        if (const int letters = check_alphabetic(a, b, i)) return letters;
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    return 0;
}

int check_alphabetic(const char* a, const char* b, int i) {
    const bool la = cmp_is_letter(static_cast<signed char>(a[i]));
    const bool lb = cmp_is_letter(static_cast<signed char>(b[i]));
    if (!la && lb) return 1;
    if (la && !lb) return -1;
    return 0;
}

// A single letter counts whether a zero ends it or spaces fill it up to 8 bytes; "x1" does not
// count.
int symbol_is_ZX_elite(const char* name) {
    const char c = name[0];
    if (!(c == 'x' || c == 'y' || c == 'z' || c == 'X' || c == 'Y' || c == 'Z')) return 0;
    if (name[1] == 0) return 1;
    for (int i = 1; i < 8; ++i)
        if (name[i] != ' ') return 0;
    return 1;
}

// Hands the names to sycmp swapped, which reverses the order: b comes before a. The x, y and z
// names sort after all others, and z before x among themselves.
int ZX_sycmp(const char* a, const char* b) {
    const int za = symbol_is_ZX_elite(a);
    const int zb = symbol_is_ZX_elite(b);
    if (za && !zb) return 1;
    if (zb && !za) return -1;
    return sycmp(b, a);
}

// Maps the result codes 1 and 2 of ip_compare to the signs that alg_compare returns.
int ex_ip_compare(const ip_integer* a, const ip_integer* b) {
    switch (ip_compare(a, b)) {
    case 1: return 1;
    case 2: return -1;
    default: return 0;
    }
}

// Exchanges the places of 171 and 172, so 172 sorts first; other tags sort by value.
int alg_tag_weight(uint8_t t) {
    if (t == 171) return 172;
    if (t == 172) return 171;
    return t;
}

int alg_compare_tag(uint8_t t1, uint8_t t2) {
    if (t1 == t2) return 0;
    return alg_tag_weight(t1) < alg_tag_weight(t2) ? -1 : 1;
}

int alg_compare_rest(const alg_link_node* ca, const alg_link_node* cb) {
    for (; ca && cb; ca = ca->next, cb = cb->next)
        if (const int c = alg_compare(ca->operand, cb->operand)) return c;
    if (ca) return 1;
    if (cb) return -1;
    return 0;
}

namespace {
int cmp_string_texts(const char* x, const char* y) {
    if (!x) x = "";
    if (!y) y = "";
    for (;; ++x, ++y) {
        const auto cx = static_cast<signed char>(*x);
        const auto cy = static_cast<signed char>(*y);
        if (cx != cy) {
            // The end is tested before the signed comparison: bytes from 0x80 up are negative and
            // would otherwise sort below the terminator, putting a longer text before its own
            // prefix.
            if (cx == 0) return -1;
            if (cy == 0) return 1;
            return cx < cy ? -1 : 1;
        }
        if (cx == 0) return 0;
    }
}
} // namespace

namespace {
// Numbers come first, in kind order: complex, integer, real, rational.
int cmp_number_rank(uint8_t t) {
    switch (t) {
    case TAG_COMPLEX: return 1;
    case TAG_INTEGER: return 2;
    case TAG_REAL: return 3;
    case TAG_RATIONAL: return 4;
    default: return 0;
    }
}

bool cmp_is_name(uint8_t t) { return t == TAG_SYMBOL || t == TAG_STRING; }
} // namespace

// Every comparison is answered from both sides by the same rule, so that the
// order stays total (sorting and the cancelling of equal terms rely on it):
// user-function calls, then numbers by kind, then names (symbols before
// strings) with every other node placed next to its first operand, right
// after that operand.
int alg_compare(const alg_expr_node* a, const alg_expr_node* b) {
    // The recursion goes as deep as the tree, so each call checks the stack first.
    alg_check_stack();
    for (;;) {
        // Also covers two nulls, so a null found below is the lesser side.
        if (a == b) return 0;
        if (!a) return -1;
        if (!b) return 1;
        const uint8_t ta = a->tag;
        const uint8_t tb = b->tag;
        if (ta == TAG_USERFUNC || tb == TAG_USERFUNC) {
            if (ta != tb) return ta == TAG_USERFUNC ? -1 : 1;
        } else if (const int ra = cmp_number_rank(ta), rb = cmp_number_rank(tb); ra || rb) {
            if (!ra) return 1;
            if (!rb) return -1;
            // Past this line, two complex or two rational nodes match no case of their own and go
            // on to the operand comparison.
            if (ra != rb) return ra < rb ? -1 : 1;
            if (ta == TAG_INTEGER) return ex_ip_compare(alg_integer_of(a), alg_integer_of(b));
            if (ta == TAG_REAL) {
                const obcd x = alg_real_of(a);
                const obcd y = alg_real_of(b);
                if (real_is_less(x, y)) return -1;
                if (real_is_greater(x, y)) return 1;
                return 0;
            }
        } else if (cmp_is_name(ta) && cmp_is_name(tb)) {
            if (ta != tb) return ta == TAG_SYMBOL ? -1 : 1;
            if (ta == TAG_SYMBOL) return ZX_sycmp(alg_symbol_name(a), alg_symbol_name(b));
            return cmp_string_texts(alg_string_of(a), alg_string_of(b));
        } else if (cmp_is_name(ta) || cmp_is_name(tb)) {
            // Checking an answer, |x| stands for x.
            if (alg_is_verify_flag() == 2) {
                // Steps into the absolute value and starts over, so that |x| against x ends in 0.
                if (tb == TAG_ABS && ta == TAG_SYMBOL) {
                    b = b->first;
                    continue;
                }
                if (ta == TAG_ABS && tb == TAG_SYMBOL) {
                    a = a->first;
                    continue;
                }
            }
            if (cmp_is_name(ta)) {
                // A tie puts the name first: x comes before a power whose first operand is x.
                // Against a node that starts with 2 the result is 1, as numbers precede names.
                const int c = alg_compare(a, b->first);
                return c ? c : -1;
            }
            const int c = alg_compare(a->first, b);
            return c ? c : 1;
        }
        // Same kind of compound: operands in turn, the longer chain greater,
        // then the tag.
        if (a->count > 0) {
            // Two compounds with different tags also get here, so the tag decides only between
            // equal operand chains.
            if (b->count == 0) return 1;
            if (const int c = alg_compare(a->first, b->first)) return c;
            if (const int c = alg_compare_rest(a->rest, b->rest)) return c;
        } else if (b->count > 0) {
            return -1;
        }
        return alg_compare_tag(ta, tb);
    }
}

int alg_are_same(const alg_expr_node* a, const alg_expr_node* b) {
    // Nodes with different tags or counts are told apart without a walk. Under flag 2 this
    // shortcut is off, because |x| and x differ in tag but compare equal. Nulls are left to
    // alg_compare, which finds two nulls the same.
    if (alg_is_verify_flag() != 2 && a && b && (a->tag != b->tag || a->count != b->count)) return 0;
    return alg_compare(a, b) == 0;
}
