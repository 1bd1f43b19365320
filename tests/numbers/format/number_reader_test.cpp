/*
 * Checks how text becomes a stored number. The first two tests call QD_codech_OBC directly on
 * intermediate code and compare the printed value, which is undefined for refused text. The last
 * starts a step earlier: InterMediate_ConvertLine turns display text into that code in a buffer,
 * which the reader then takes.
 */
#include <gtest/gtest.h>

#include <string>

#include "mathedit/intermediate/InterMediateConvert.h"
#include "numbers/format/DisplayFormat.h"
#include "support/BcdText.h"
#include "DisplayText.h"

using namespace bcdtest;
using namespace disptest;

namespace {

const std::string TOKEN = "\xE4\x04"; // exponent token of the intermediate code

std::string readText(const std::string& text) {
    obcd x;
    EXPECT_EQ(QD_codech_OBC(text.c_str(), &x), 1) << text;
    return T(x);
}

} // namespace

// The exponent limits apply to the normalised value, not to the digits as written: 25 with
// exponent 998 is 2.5E999 and fits, while 250 would be 2.5E1000 and becomes +inf. Overflow still
// returns 1, so it shows only in the value.
TEST(NumberReader, DigitsPointAndExponent) {
    const struct { std::string text; const char* value; } cases[] = {
        {"-0", "0"},
        {"0.000", "0"},
        {TOKEN + "5", "1E5"},
        {"0" + TOKEN + "5", "0"},
        {"1" + TOKEN + "1000", "+inf"},
        {"-1" + TOKEN + "1000", "-inf"},
        {"1" + TOKEN + "-1000", "0"},
        {"1234567890123456789", "1.23456789012345E18"}, // no rounding of the 16th digit
        {"0.00123", "1.23E-3"},
        {"-12.5" + TOKEN + EM + "3", "-1.25E-2"},
        {"2.5" + TOKEN + "998", "2.5E998"},
        {"25" + TOKEN + "998", "2.5E999"},
        {"250" + TOKEN + "998", "+inf"},
        {"0.01" + TOKEN + EM + "997", "1E-999"},
        {"0.01" + TOKEN + EM + "998", "0"},
        {"1" + TOKEN + "007", "1E7"},
        {EP + "3", "3"},
        {" \n+42 ", "4.2E1"},
        {"\xE4\x01", "+inf"},
        {"-\xE4\x01", "-inf"},
        {"\xE4\x06", "false"},
        {"\xE4\x07", "true"},
        {"\xE4\x08", "undef"},
        {"\xE4\x0B", "err31"},
        {"\xE4\x03", "2.71828182845905"},
        {"-\xE4\x02", "-3.1415926535898"},
        {"", "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readText(c.text), c.value) << c.text;
}

TEST(NumberReader, RefusesOtherCharacters) {
    for (const std::string& text : {std::string("12a"), std::string("1.2.3"), "1" + EXP + "5",
                                    "1" + TOKEN + "2.5", std::string("\xE4\x7F")}) {
        // Starting from 7 shows that a refusal overwrites the target instead of leaving it.
        obcd x = X("7");
        EXPECT_EQ(QD_codech_OBC(text.c_str(), &x), 0) << text;
        EXPECT_EQ(T(x), "undef");
    }
}

TEST(NumberReader, FixTextThroughTheIntermediateCode) {
    // The literal is split before the 5 because a hex escape takes in all hex digits that follow
    // it.
    char text[] = "-1.50\xEE\x03\xEC\xEB" "5";
    char code[32];
    int length = -1, position = -1;
    EXPECT_EQ(InterMediate_ConvertLine(text, code, &length, &position, sizeof code), 0);
    EXPECT_EQ(std::string(code), "-1.50" + TOKEN + EM + "5");
    EXPECT_EQ(length, 10);
    obcd x;
    QD_codech_OBC(code, &x);
    EXPECT_EQ(T(x), "-1.5E-5");

    char bare[] = "12\xEE\x03";
    // An exponent mark without digits is refused, and position is the byte where the mark begins.
    EXPECT_EQ(InterMediate_ConvertLine(bare, code, &length, &position, sizeof code), 34);
    EXPECT_EQ(position, 2);
    // A function name must be followed directly by "(".
    char word[] = "2sin";
    EXPECT_EQ(InterMediate_ConvertLine(word, code, &length, &position, sizeof code), 8);
    EXPECT_EQ(position, 1);
    char longer[] = "123456";
    EXPECT_EQ(InterMediate_ConvertLine(longer, code, &length, &position, 4), 110);
    char empty[] = "";
    EXPECT_EQ(InterMediate_ConvertLine(empty, code, &length, &position, sizeof code), 0);
    EXPECT_EQ(length, 0);
    EXPECT_EQ(code[0], 0);
}
