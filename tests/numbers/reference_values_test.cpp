// The number kernel against independent values: every function at large,
// tiny and near-pole or near-cancelling arguments (ReferenceValues.h, from
// mpmath), each result's 15 digits those of the reference rounded to 15.
// The device's rule is kept: a trigonometric argument within 13 digits of a
// multiple of the quarter turn reduces to exactly that multiple (cos of
// 1.5707963267949 radians is 0, its tangent undefined). A reference within
// 1E-8 of a half unit in the 16th digit may round either way.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "ReferenceValues.h"
#include "numbers/Cal.h"
#include "support/BcdText.h"

namespace reference_values_test {

using bcdtest::T;
using bcdtest::X;

// The reference rounded half up to 15 significant digits, in the form T
// prints: mantissa without trailing zeros, "E<exponent>" unless it is 0.
std::string Rounded15(const std::string& ref) {
    if (ref == "0") return "0";
    size_t i = 0;
    const bool negative = ref[0] == '-';
    if (negative) ++i;
    std::string digits;
    int point = -1, exponent = 0;
    for (; i < ref.size() && ref[i] != 'E'; ++i) {
        if (ref[i] == '.') point = static_cast<int>(digits.size());
        else digits += ref[i];
    }
    if (i < ref.size()) exponent = std::atoi(ref.c_str() + i + 1);
    if (point < 0) point = static_cast<int>(digits.size());
    const size_t lead = digits.find_first_not_of('0');
    exponent += point - static_cast<int>(lead) - 1;
    digits = digits.substr(lead);
    digits.resize(16, '0');
    std::string kept = digits.substr(0, 15);
    if (digits[15] >= '5') {
        int k = 14;
        while (k >= 0 && kept[k] == '9') kept[k--] = '0';
        if (k < 0) {
            kept = "1" + kept.substr(0, 14);
            ++exponent;
        } else {
            ++kept[k];
        }
    }
    while (kept.size() > 1 && kept.back() == '0') kept.pop_back();
    std::string out = negative ? "-" : "";
    out += kept.substr(0, 1);
    if (kept.size() > 1) out += "." + kept.substr(1);
    if (exponent != 0) out += "E" + std::to_string(exponent);
    return out;
}

uint16_t Call(const ReferenceValue& r, obcd* x) {
    const std::string f = r.function;
    using Angular = uint16_t (*)(obcd*, int);
    using Plain = uint16_t (*)(obcd*);
    const struct {
        const char* name;
        Angular fn;
    } angular[] = {{"sin", Cal_sin_OBC},   {"cos", Cal_cos_OBC},   {"tan", Cal_tan_OBC},
                   {"asin", Cal_asin_OBC}, {"acos", Cal_acos_OBC}, {"atan", Cal_atan_OBC}};
    for (const auto& a : angular)
        if (f == a.name) return a.fn(x, r.unit);
    const struct {
        const char* name;
        Plain fn;
    } plain[] = {{"exp", Cal_exp_OBC},     {"exp10", Cal_exp10_OBC},   {"exp10s", Cal_exp10s_OBC},
                 {"ln", Cal_log_OBC},      {"log10", Cal_log10_OBC},   {"logs", Cal_logs_OBC},
                 {"logs10", Cal_logs10_OBC}, {"sinh", Cal_sinh_OBC},   {"cosh", Cal_cosh_OBC},
                 {"tanh", Cal_tanh_OBC},   {"asinh", Cal_asinh_OBC},   {"acosh", Cal_acosh_OBC},
                 {"atanh", Cal_atanh_OBC}, {"sqrt", Cal_sqrt_OBC}};
    for (const auto& p : plain)
        if (f == p.name) return p.fn(x);
    obcd y = X(r.y);
    return Cal_pow_OBC(x, &y);
}

// The significant digits of a reference, leading zeros dropped.
std::string Significant(const std::string& ref) {
    std::string digits;
    for (char c : ref) {
        if (c == 'E') break;
        if (c >= '0' && c <= '9' && !(digits.empty() && c == '0')) digits += c;
    }
    return digits;
}

// True when the reference's digits after the 15th lie within 1E-8 of a
// half unit: 23 working digits cannot settle that rounding either way.
bool NearAHalf(const std::string& ref) {
    std::string digits = Significant(ref);
    digits.resize(23, '0');
    const std::string after = digits.substr(15, 8);
    return after >= "49999999" && after <= "50000001";
}

// The reference rounded to 15 digits the other way: its 16th significant
// digit replaced by 4 where it was 5 or more, by 5 where it was less, the
// later ones by 0.
std::string OtherRounding(const std::string& ref) {
    std::string cut = ref;
    int seen = 0;
    bool past = false;
    for (char& c : cut) {
        if (c == 'E') break;
        if (c < '0' || c > '9' || (seen == 0 && c == '0')) continue;
        ++seen;
        if (seen == 16) {
            c = c >= '5' ? '4' : '5';
            past = true;
        } else if (past) {
            c = '0';
        }
    }
    return Rounded15(cut);
}

TEST(ReferenceValues, FifteenDigitsOfEveryFunctionAsTheIndependentValue) {
    int checked = 0;
    for (const ReferenceValue& r : kReferenceValues) {
        obcd x = X(r.x);
        const uint16_t rc = Call(r, &x);
        const std::string got = T(x);
        SCOPED_TRACE(std::string(r.function) + "(" + r.x + (r.y[0] ? std::string(", ") + r.y : "") + ") unit " +
                     std::to_string(r.unit) + " = " + r.value);
        EXPECT_EQ(rc, 0);
        if (rc != 0) continue;
        ++checked;
        if (r.quarterTurnRule) {
            EXPECT_EQ(got, r.quarterTurnRule);
            continue;
        }
        const std::string want = Rounded15(r.value);
        if (got != want && NearAHalf(r.value)) {
            EXPECT_EQ(got, OtherRounding(r.value));
            continue;
        }
        EXPECT_EQ(got, want);
    }
    EXPECT_GT(checked, 300);
}

} // namespace reference_values_test
