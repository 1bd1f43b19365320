// Every digit the entry line shows is right: a few hundred lines of the
// CAS's numeric evaluation in decimal mode (ShownDigitsValues.h: large and
// tiny arguments, angles near poles and zeros in degrees, radians and
// grads, integer powers, exact forms whose terms nearly cancel), each
// result's digits those of an independent value rounded to as many digits.
// A result whose terms nearly cancel may show fewer digits than ten, never
// a wrong one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "ShownDigitsValues.h"
#include "cas/support/EntryFixture.h"

namespace shown_digits_test {

// A decimal as its significant digits and the exponent of the first.
struct Digits {
    bool negative = false;
    std::string digits;
    int exponent = 0;
    bool ok = false;
};

// Reads "[-]d.ddd[E[-]n]" in plain text or in the calculator's characters
// (the exponent mark EE 03, the signs EC EB and EC EA).
Digits Read(std::string text) {
    for (size_t at; (at = text.find("\xEC\xEB")) != std::string::npos;) text.replace(at, 2, "-");
    for (size_t at; (at = text.find("\xEC\xEA")) != std::string::npos;) text.erase(at, 2);
    for (size_t at; (at = text.find("\xEE\x03")) != std::string::npos;) text.replace(at, 2, "E");
    Digits d;
    size_t i = 0;
    if (i < text.size() && text[i] == '-') {
        d.negative = true;
        ++i;
    }
    std::string all;
    int point = -1;
    for (; i < text.size() && text[i] != 'E'; ++i) {
        if (text[i] == '.') point = static_cast<int>(all.size());
        else if (text[i] >= '0' && text[i] <= '9') all += text[i];
        else return d;
    }
    int exponent = 0;
    if (i < text.size()) exponent = std::atoi(text.c_str() + i + 1);
    if (point < 0) point = static_cast<int>(all.size());
    const size_t lead = all.find_first_not_of('0');
    if (lead == std::string::npos) {
        d.digits = "0";
        d.ok = true;
        return d;
    }
    d.exponent = exponent + point - static_cast<int>(lead) - 1;
    d.digits = all.substr(lead);
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
    d.ok = true;
    return d;
}

// The reference rounded half up to n significant digits, trailing zeros
// dropped.
Digits Rounded(const Digits& ref, size_t n) {
    Digits r = ref;
    std::string d = ref.digits;
    d.resize(n + 1, '0');
    std::string kept = d.substr(0, n);
    if (d[n] >= '5') {
        int k = static_cast<int>(n) - 1;
        while (k >= 0 && kept[k] == '9') kept[k--] = '0';
        if (k < 0) {
            kept = "1" + kept.substr(0, n - 1);
            ++r.exponent;
        } else {
            ++kept[k];
        }
    }
    while (kept.size() > 1 && kept.back() == '0') kept.pop_back();
    r.digits = kept;
    return r;
}

class ShownDigits : public EntryTest {
protected:
    // The line as the Main application prints it, in decimal mode or in
    // exact mode, in raw calculator text.
    static std::string Shown(const std::string& line, int unit, bool decimal) {
        SetGSETUP_FLAG(GSETUP_ANGLE, unit);
        SetGSETUP_FLAG(GSETUP_DECIMAL, decimal ? 1 : 0);
        alg_expr_node* tree = nullptr;
        int position = 0;
        const int code = extern_parseEx(line.c_str(), &tree, std::malloc, EXTERN_PARSE_STATEMENT, &position, 1);
        std::string out;
        if (code) {
            out = "error " + std::to_string(code);
        } else {
            int printed = 0;
            char* result = extern_as_string(tree, std::malloc, 0, &printed);
            out = printed || !result ? "error" : result;
            std::free(result);
        }
        extern_delete(tree, std::free);
        SetGSETUP_FLAG(GSETUP_DECIMAL, 0);
        SetGSETUP_FLAG(GSETUP_ANGLE, Radian);
        set_decimal_calc_ok(0);
        return out;
    }

    // The shown digits against the reference: ten (less the trailing
    // zeros), or, where the terms cancel, fewer but at least three; each of
    // them the reference's.
    static bool Check(const ShownDigitsValue& v, const std::string& shown) {
        const Digits got = Read(shown);
        const Digits ref = Read(v.value);
        EXPECT_TRUE(ref.ok);
        EXPECT_TRUE(got.ok) << shown;
        if (!got.ok || !ref.ok) return false;
        if (ref.digits == "0") {
            EXPECT_EQ(got.digits, "0") << shown;
            return true;
        }
        EXPECT_EQ(got.negative, ref.negative) << shown;
        const Digits ten = Rounded(ref, 10);
        const bool fewer = got.digits.size() < ten.digits.size();
        if (fewer) {
            EXPECT_TRUE(v.cancels) << shown << " for " << ten.digits;
            EXPECT_GE(got.digits.size(), 3u) << shown << " for " << ten.digits;
        }
        const Digits want = fewer ? Rounded(ref, got.digits.size()) : ten;
        EXPECT_EQ(got.digits, want.digits) << shown;
        EXPECT_EQ(got.exponent, want.exponent) << shown;
        return true;
    }
};

TEST_F(ShownDigits, EveryShownDigitIsThatOfTheIndependentValue) {
    int checked = 0;
    for (const ShownDigitsValue& v : kShownDigitsValues) {
        SCOPED_TRACE(std::string(v.line) + " unit " + std::to_string(v.unit) + " = " + v.value);
        checked += Check(v, Shown(v.line, v.unit, true));
    }
    EXPECT_GT(checked, 300);
}

// The same exact forms in exact mode, through approx.
TEST_F(ShownDigits, ApproxOfAnExactFormThatNearlyCancels) {
    int checked = 0;
    for (const ShownDigitsValue& v : kShownDigitsValues) {
        if (!v.cancels) continue;
        SCOPED_TRACE(std::string("approx(") + v.line + ") = " + v.value);
        checked += Check(v, Shown(std::string("approx(") + v.line + ")", v.unit, false));
    }
    EXPECT_GT(checked, 20);
}

// The working-form sums of a decimal calculation stay out of what commands
// are given: exact integers and forms reach det, rotate, factor and combine
// as typed (a decimal taken of 10^300+1 first made the determinant 0 and
// rotated by 10^30 instead of 10^30+1).
TEST_F(ShownDigits, CommandsInDecimalModeTakeTheirOperandsAsTyped) {
    const struct {
        const char* line;
        const char* shown;
    } cases[] = {
        {"det([[10^300,10^300+1,0][10^300-1,10^300,0][0,0,1]])", "1"},
        {"det([[10^300,10^300+1][10^300-1,10^300]])", "1"},
        {"rotate({1,2,3},10^30+1)", "{3,1,2}"},
        {"combine(ln(2)+ln(3))", "ln(6)"},
        // (2^61-1)^2 = 5316911983139663487003542222693990401: its 15 digits
        // 531691198313966 are 2 x 17 x 3547517 x 4408147 (rounded once, not
        // from a rounded 2^61-1).
        {"factor(-(2^61-1)^2)", "-2^23\xEE\x92" "5^22\xEE\x92" "17\xEE\x92" "3547517\xEE\x92" "4408147"},
    };
    for (const auto& c : cases) EXPECT_EQ(Shown(c.line, Radian, true), c.shown) << c.line;
}

} // namespace shown_digits_test
