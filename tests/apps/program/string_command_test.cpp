/*
 * Runs the string commands and RandSeed through the interpreter, typed or as raw command bytes,
 * and checks the returned status and the variable left behind. A finished command gives
 * SENTENCE_DONE, while a plain store gives 0. Results of the table's commands go by way of the
 * variable s, which is overwritten before each row. The seed test goes below the text form and
 * compares the stored number bytes.
 */
#include <cstring>
#include <string>

#include "numbers/CalArith.h"

#include "ProgramFixture.h"

using namespace progtest;

namespace {

class StringCommand : public ProgramTest {};

// Each command's value (stored into s, read back as text) or its error.
TEST_F(StringCommand, CommandsComputeTheirValues) {
    struct Case {
        std::string line;
        int status;
        std::string value; // of s when the status is done
    };
    // Kept apart from the literals below because a hex escape takes in every hex digit after it: a
    // b written straight after \x41 would be read as part of the escape.
    const std::string two = "\xEC\x41"; // a 2-byte character
    // Positions count characters from 1: StrSrc from 3 passes the bc at 2 and finds the one at 5.
    // Rotating wraps and shifting does not, so on four characters a rotate by 5 equals a rotate by
    // 1, while a shift by 5 leaves four blanks.
    const Case cases[] = {
        {"StrJoin \"ab\",\"cd\",s", SENTENCE_DONE, "\"abcd\""},
        {"StrLen \"a" + two + "b\",s", SENTENCE_DONE, "3"},
        {"StrCmp \"ab\",\"abc\",s", SENTENCE_DONE, "-1"},
        {"StrCmp \"b\",\"abc\",s", SENTENCE_DONE, "1"},
        {"StrCmp \"ab\",\"ab\",s", SENTENCE_DONE, "0"},
        {"StrSrc \"abcabc\",\"bc\",s,3", SENTENCE_DONE, "5"},
        {"StrSrc \"abcabc\",\"x\",s", SENTENCE_DONE, "0"},
        {"StrSrc \"abc\",\"\",s", SENTENCE_DONE, "0"},
        {"StrSrc \"abc\",\"a\",s,0", 16, ""},
        {"StrLeft \"abc\",0,s", SENTENCE_DONE, "\"\""},
        {"StrLeft \"abc\",5,s", SENTENCE_DONE, "\"abc\""},
        {"StrLeft \"abc\",-1,s", 16, ""},
        {"StrLeft \"abc\",1.5,s", 16, ""},
        {"StrRight \"x" + two + "b\",2,s", SENTENCE_DONE, "\"" + two + "b\""},
        {"StrMid \"abcde\",2,s,2", SENTENCE_DONE, "\"bc\""},
        {"StrMid \"abcde\",6,s", SENTENCE_DONE, "\"\""},
        {"StrMid \"abcde\",0,s", 16, ""},
        {"StrUpr \"aBc\xED\x41\",s", SENTENCE_DONE, "\"ABC\xEC\x41\""},
        {"StrLwr \"aBc\xEC\x41\",s", SENTENCE_DONE, "\"abc\xED\x41\""},
        {"StrInv \"ab" + two + "\",s", SENTENCE_DONE, "\"" + two + "ba\""},
        {"StrShift \"abcd\",s,1", SENTENCE_DONE, "\"bcd \""},
        {"StrShift \"abcd\",s,-1", SENTENCE_DONE, "\" abc\""},
        {"StrShift \"abcd\",s,5", SENTENCE_DONE, "\"    \""},
        {"StrRotate \"abcd\",s", SENTENCE_DONE, "\"bcda\""},
        {"StrRotate \"abcd\",s,-1", SENTENCE_DONE, "\"dabc\""},
        {"StrRotate \"abcd\",s,5", SENTENCE_DONE, "\"bcda\""},
        {"ChrToNum \"A\",s", SENTENCE_DONE, "65"},
        {"ChrToNum \"abc\",s,4", SENTENCE_DONE, "0"},
        {"ChrToNum \"" + two + "\",s", SENTENCE_DONE, "321"},
        {"NumToChr 66,s", SENTENCE_DONE, "\"B\""},
        {"NumToChr 1024,s", 16, ""},
        {"NumToChr -1,s", 16, ""},
        {"NumToChr 0,s", SENTENCE_DONE, "\"\""},
        {"NumToStr 3.14159,\"fix2\",s", SENTENCE_DONE, "\"3.14\""},
        {"NumToStr 2,\"Fix\",s", 112, ""},
        {"NumToStr 2,\"Nrm1\",s", 112, ""},
        {"ExpToStr {1,2},s", SENTENCE_DONE, "\"{1,2}\""},
        {"ExpToStr \"a\",s", 32, ""},
        {"StrLen 5,s", 32, ""},

        {"RandSeed 10", 16, ""},
        {"RandSeed 3.5", 16, ""},

    };
    for (const Case& c : cases) {
        // Without this reset a command that stored nothing could pass on the last row's result, as
        // with the two neighbouring StrSrc rows that both expect 0.
        ASSERT_EQ(Status("\"-\"" + kArrow + "s"), 0);
        EXPECT_EQ(Status(c.line), c.status) << c.line;
        // (An empty string value is not kept by the CAS's string store.)
        if (c.status == SENTENCE_DONE && c.value != "\"\"") { EXPECT_EQ(Entry("s"), c.value) << c.line; }
    }
}

// Extra arguments, which the converter already refuses in typed text.
TEST_F(StringCommand, ExtraArgumentsGiveEight) {
    EXPECT_EQ(RawStatus("\xE8\xFD\"a\",s,1"), 8);
    EXPECT_EQ(RawStatus("\xE8\xF5 3,1"), 8);
    EXPECT_EQ(RawStatus("\xE8\xFD\"a\""), 2); // no variable
    EXPECT_EQ(RawStatus("\xE8\xFC\"abc\",1,s,2"), 8);
}

// RandSeed stores the seed and restarts the sequence (state -1).
TEST_F(StringCommand, RandSeedSetsTheGeneratorsVariables) {
    EXPECT_EQ(Status("RandSeed 4"), SENTENCE_DONE);
    const auto seed = Data("system", "\xE4\xCD");
    const auto state = Data("system", "\xE4\xCE");
    // The sizes are checked first, and fatally, so that the 12-byte compares below cannot read
    // past the end of the data.
    ASSERT_EQ(seed.size(), 12u);
    ASSERT_EQ(state.size(), 12u);
    obcd four{}, minusOne{};
    Cal_setn_OBC(4, &four);
    Cal_setn_OBC(1, &minusOne);
    Cal_minus_OBC(&minusOne);
    EXPECT_EQ(std::memcmp(seed.data(), &four, 12), 0);
    EXPECT_EQ(std::memcmp(state.data(), &minusOne, 12), 0);
}

// A join longer than the limit is refused.
TEST_F(StringCommand, TooLongJoinsAreRefused) {
    const std::string long1(16000, 'a');
    ASSERT_EQ(Status("\"" + long1 + "\"" + kArrow + "u"), 0);
    // Each operand was stored without trouble at 16000 characters; only the joined 32000 are too
    // many.
    EXPECT_EQ(Status("StrJoin u,u,s"), 128);
}

} // namespace
