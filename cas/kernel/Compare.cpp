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
    const int previous = g_cas.order.outputSortVariable;
    g_cas.order.outputSortVariable = on;
    return previous;
}

int alg_get_output_sort_variable() { return g_cas.order.outputSortVariable; }

int sycmp(const char* a, const char* b) {
    if (a[0] == '!') {
        if (static_cast<unsigned char>(b[0]) < '!') return 1;
        if (b[0] == '!') {
            for (int i = 1; i < 8; ++i) {
                const auto ca = static_cast<signed char>(a[i]);
                const auto cb = static_cast<signed char>(b[i]);
                if (ca != cb) return ca < cb ? -1 : 1;
            }
            return 0;
        }
        return -1;
    }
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

int symbol_is_ZX_elite(const char* name) {
    const char c = name[0];
    if (!(c == 'x' || c == 'y' || c == 'z' || c == 'X' || c == 'Y' || c == 'Z')) return 0;
    if (name[1] == 0) return 1;
    for (int i = 1; i < 8; ++i)
        if (name[i] != ' ') return 0;
    return 1;
}

int ZX_sycmp(const char* a, const char* b) {
    const int za = symbol_is_ZX_elite(a);
    const int zb = symbol_is_ZX_elite(b);
    if (za && !zb) return 1;
    if (zb && !za) return -1;
    return sycmp(b, a);
}

int ex_ip_compare(const ip_integer* a, const ip_integer* b) {
    switch (ip_compare(a, b)) {
    case 1: return 1;
    case 2: return -1;
    default: return 0;
    }
}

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
            if (cx == 0) return -1;
            if (cy == 0) return 1;
            return cx < cy ? -1 : 1;
        }
        if (cx == 0) return 0;
    }
}
} // namespace

int alg_compare(const alg_expr_node* a, const alg_expr_node* b) {
    alg_check_stack();
    for (;;) {
        if (a == b) return 0;
        if (!a) return -1;
        if (!b) return 1;
        const uint8_t tb = b->tag;
        switch (a->tag) {
        case TAG_INTEGER:
            if (tb == TAG_COMPLEX) return 1;
            if (tb != TAG_INTEGER) return -1;
            return ex_ip_compare(alg_integer_of(a), alg_integer_of(b));
        case TAG_REAL:
            if (tb == TAG_INTEGER || tb == TAG_COMPLEX) return 1;
            if (tb == TAG_REAL) {
                const obcd x = alg_real_of(a);
                const obcd y = alg_real_of(b);
                if (real_is_less(x, y)) return -1;
                if (real_is_greater(x, y)) return 1;
                return 0;
            }
            return -1;
        case TAG_SYMBOL:
            if (tb == TAG_INTEGER || tb == TAG_REAL || tb == TAG_COMPLEX || tb == TAG_USERFUNC) return 1;
            if (tb == TAG_SYMBOL) return ZX_sycmp(alg_symbol_name(a), alg_symbol_name(b));
            if (tb == TAG_STRING) return -1;
            if (tb == TAG_ABS && alg_is_verify_flag() == 2) {
                b = b->first;
                continue;
            }
            if (const int c = alg_compare(a, b->first)) return c;
            return -1;
        case TAG_STRING:
            if (tb == TAG_INTEGER || tb == TAG_REAL || tb == TAG_SYMBOL || tb == TAG_COMPLEX) return 1;
            if (tb == TAG_STRING) return cmp_string_texts(alg_string_of(a), alg_string_of(b));
            return -1;
        case TAG_USERFUNC:
            if (tb != TAG_USERFUNC) return -1;
            break;
        default:
            if (tb < 5 || (tb == TAG_RATIONAL && a->tag != TAG_RATIONAL)) {
                if (tb == TAG_SYMBOL) {
                    const int c = alg_compare(a->first, b);
                    return c ? c : 1;
                }
                return a->tag == TAG_COMPLEX ? -1 : 1;
            }
            break;
        }
        if (tb == TAG_USERFUNC && a->tag != TAG_USERFUNC) return 1;
        if (a->count > 0) {
            if (b->count == 0) return 1;
            if (const int c = alg_compare(a->first, b->first)) return c;
            if (const int c = alg_compare_rest(a->rest, b->rest)) return c;
        } else if (b->count > 0) {
            return -1;
        }
        return alg_compare_tag(a->tag, tb);
    }
}

int alg_are_same(const alg_expr_node* a, const alg_expr_node* b) {
    if (alg_is_verify_flag() != 2 && a && b && (a->tag != b->tag || a->count != b->count)) return 0;
    return alg_compare(a, b) == 0;
}
