/*
 * Runs one distribution calculation of group 98 or 99: the sub-code and the number of values are
 * checked, the values go to the numeric kernel's Distribution hook, and the output comes back as a
 * real or a list. For the inverse discrete distributions a second run with a slightly lowered
 * probability follows, and its answer decides whether a warning text is set or cleared. The
 * sub-code has to be range-checked first, because it indexes the count tables directly.
 */
#include "cas/commands/FinCalcDistributions.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumericKernelHooks.h"
#include "cas/kernel/Tags.h"
#include "numbers/Cal.h"
#include "numbers/DoubleBackend.h"
#include "numbers/format/DisplayFormat.h"

namespace {

constexpr int kFdDomain = 16;
constexpr int kFdArgumentCount = 45;
constexpr int kFdTableSize = 1000;

// The inverse discrete distributions, whose answer is a count.
bool fd_is_discrete_inverse(int code, int sub) { return code == 99 && (sub == 3 || sub == 4 || sub == 5 || sub == 7); }

// The value counts each function has a form for.
bool fd_count_ok(int code, int sub, int n) {
    // Indexed by sub: row 3, for example, accepts 2, 3 or 4 values, row 0 only 3.
    static const int densities[16][3] = {{3}, {3}, {4}, {2, 3, 4}, {2, 3}, {2, 3}, {4}, {2, 3},
                                         {3}, {2}, {2}, {3},         {2},    {2},    {4}, {4, 5}};
    static const int inverses[8] = {2, 2, 3, 3, 2, 2, 3, 4};
    if (code == 99) return inverses[sub] == n;
    for (int c : densities[sub])
        if (c == n) return true;
    return false;
}

int fd_run(int code, int sub, int tail, const obcd* values, int count, obcd* out, int* outCount) {
    return numericKernelHooks().Distribution(code, sub, tail, values, count, out, outCount);
}

void fd_warn_if_lower_differs(int code, int sub, int tail, const obcd* values, int count, const obcd& x) {
    if (!alg_is_fincalc_warning_available()) return;
    // Works on a copy, since the step changes the probability, values[0], in place; the other
    // values are passed on unchanged.
    std::vector<obcd> lowered(values, values + count);
    obcd unit{};
    change_data_minus_one(&lowered[0], &unit);
    obcd xLowered{};
    int n = 1;
    obcd a = x;
    // Only a second run that succeeds with a different answer sets the warning; equal answers and
    // a failed run both clear it.
    if (fd_run(code, sub, tail, lowered.data(), count, &xLowered, &n) == 0 && Cal_relat(&a, &xLowered) != REQ) {
        char text[200];
        set_fincalc_warning_message(values[0], x, lowered[0], xLowered, unit, text);
        alg_set_fincalc_warning(text);
    } else {
        alg_clear_fincalc_warning(1);
    }
}

} // namespace

int alg_check_inv_norm_tail(const char* text) {
    if (!text || !text[0] || text[1]) return 100;
    switch (text[0]) {
    case 'l':
    case 'L': return -1;
    case 'c':
    case 'C': return 0;
    case 'r':
    case 'R': return 1;
    default: return 100;
    }
}

alg_expr_node* alg_fincalc_distribution(int code, int sub, int tail, const obcd* values, int count) {
    if ((code == 98 && (sub < 0 || sub > 15)) || (code == 99 && (sub < 0 || sub > 7)) || (code != 98 && code != 99))
        return alg_create_error_node(kFdDomain);
    if (!fd_count_ok(code, sub, count)) return alg_create_error_node(kFdArgumentCount);
    // With two values the result covers all outcomes at once. At most 999 trials give the outcomes
    // 0 to 999, which is exactly the 1000 entries of kFdTableSize.
    const bool table = code == 98 && (sub == 3 || sub == 7) && count == 2;
    if (table) {
        obcd trials = values[0];
        int16_t n = 0;
        if (const int e = Cal_toshort_OBC(&trials, &n)) return alg_create_error_node(e);
        if (n < 0 || n > 999) return alg_create_error_node(kFdDomain);
    }
    std::vector<obcd> out(table ? kFdTableSize : 1);
    int outCount = 1;
    if (const int e = fd_run(code, sub, tail, values, count, out.data(), &outCount)) return alg_create_error_node(e);
    if (table) {
        alg_expr_node* list = alg_create_tagged(TAG_LIST, 0);
        alg_appender add(list);
        for (int i = 0; i < outCount && i < kFdTableSize; ++i) add.add(exCreateReal(out[i]));
        return alg_compute_numeric_flag(list);
    }
    if (fd_is_discrete_inverse(code, sub)) fd_warn_if_lower_differs(code, sub, tail, values, count, out[0]);
    return exCreateReal(out[0]);
}

// 0x25 becomes 0x24 and 0x30 becomes 0x20. The byte must not be 0, which would wrap to 0xF0.
unsigned char change_data_minus_one_core(unsigned char byte) {
    if (byte & 0x0F) return static_cast<unsigned char>(byte - 1);
    return static_cast<unsigned char>(byte - 0x10);
}

int change_data_minus_one(obcd* prob, obcd* unit) {
    obcd original = *prob;
    if (Cal_relat0(&original) == REQ) {
        *unit = *prob;
        return 0;
    }
    obcd one{};
    Cal_setn_OBC(1, &one);
    if (Cal_relat(&original, &one) == REQ) {
        // 1 has no lower digit of its own: the step is a tenth.
        char digits[] = "9";
        Cal_asciito_OBC(digits, 0, 0, prob);
    } else {
        // The digits after the first lie two to a byte in b[1] to b[7], the leading one in the low
        // half of b[0]. For 0.25 the last non-zero byte is b[1] = 0x50, which becomes 0x40: 0.24,
        // with unit 0.01.
        int last = 0;
        for (int i = 7; i >= 1 && !last; --i)
            if (prob->b[i]) last = i;
        if (last) {
            prob->b[last] = change_data_minus_one_core(prob->b[last]);
        } else if ((prob->b[0] & 0x0F) > 1) {
            prob->b[0] = static_cast<unsigned char>(prob->b[0] - 1);
        } else {
            // The only digit was a leading 1: the value becomes zero.
            Cal_setn_OBC(0, prob);
        }
    }
    *unit = original;
    // The unit is the difference between the old and the new value, so it fits each of the
    // branches above.
    obcd lowered = *prob;
    Cal_sub_OBC(unit, &lowered);
    return 1;
}

void set_fincalc_warning_message(const obcd& prob, const obcd& x, const obcd& lowered, const obcd& xLowered,
                                 const obcd& unit, char* buffer) {
    auto text = [](const obcd& v) {
        char t[QD_TEXT_SIZE];
        QD_15digit_OBC(&v, t, sizeof t);
        return std::string(t);
    };
    const std::string u = text(unit);
    // The padding lines up the equals signs: for the unit 0.01 five spaces and "prob" are as wide
    // as "prob-0.01".
    const std::string pad(u.size() + 1, ' ');
    std::string m = pad + "prob = " + text(prob) + "\n";
    m += pad + "xInv = " + text(x) + "\n";
    m += std::string(22, '-') + "\n";
    m += "prob-" + u + " = " + text(lowered) + "\n";
    m += std::string(u.size(), ' ') + "*xInv = " + text(xLowered);
    // Longer text is cut at 199 characters; strncpy then writes no terminator, so the next line
    // does.
    std::strncpy(buffer, m.c_str(), 199);
    buffer[199] = 0;
}
