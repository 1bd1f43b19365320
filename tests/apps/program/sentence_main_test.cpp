#include "apps/program/SentenceMain.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/program/SentenceComTable.h"
#include "apps/program/SentenceLet.h"
#include "cas/support/NumericFixture.h"

using namespace castest;

namespace {

class SentenceMainTest : public NumericTest {
protected:
    // Runs converted code; the status, and the value left (as a tree text).
    std::pair<int, std::string> Run(const std::string& code) {
        std::vector<char> line(code.begin(), code.end());
        line.push_back(0);
        const char* cursor = line.data();
        std::vector<unsigned char> result(30720, 0);
        const int status = SentenceMain(&cursor, result.data());
        std::string value = status ? "" : TextFree(alg_unserialize(result.data()));
        return {status, value};
    }
};

TEST_F(SentenceMainTest, DelimitersOfIntermediateCode) {
    int count = -1;
    EXPECT_EQ(SentenceCountToDelimCode("ab\x01:c", 1, &count), SENTENCE_DELIM_SEPARATOR);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(SentenceCountToDelimCode("x\x02\xE0\x09y", 1, &count), SENTENCE_DELIM_STORE);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(SentenceCountToDelimCode("x\x02\xE0\x09y", 0, &count), SENTENCE_DELIM_LINE_END);
    // The second byte of a 2-byte character is never a delimiter.
    EXPECT_EQ(SentenceCountToDelimCode("\xE8\x01z", 1, &count), SENTENCE_DELIM_LINE_END);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(SentenceCountToDelimCode("\xE8\x02z", 2, &count), SENTENCE_DELIM_CONTROL);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(SentenceCountToNewCode("\x02"), 3);
    EXPECT_EQ(SentenceCountToNewCode("\xFF"), 0);
}

TEST_F(SentenceMainTest, AnEntryLineRunsAllItsStatements) {
    struct Case {
        std::string code;
        int status;
        std::string value;
    };
    const Case cases[] = {
        {"1+2", 0, "3"},
        {"1\x01:2*3", 0, "6"},     // both run; the value is the second's
        {"  7", 0, "7"},            // blanks before a statement
        {"", 2, ""},                // an empty line
        {"   ", 2, ""},
        {"1\x01:", 2, ""},          // an empty statement after ":"
        {"'note\x01:1", 106, ""},   // a comment runs to the line end
        {"\xE8\x25", 41, ""},       // Return belongs to programs
        {"\xE8\x30", 41, ""},       // so do the graph commands
        {"\xE8\x02\x00\x00\x00\x10", 41, ""},
    };
    for (const Case& c : cases) {
        const auto [status, value] = Run(c.code);
        EXPECT_EQ(status, c.status) << c.code;
        EXPECT_EQ(value, c.value) << c.code;
    }
}

TEST_F(SentenceMainTest, StoreTargets) {
    SentenceTarget t{};
    EXPECT_EQ(SentenceLetedVar("main\\a", 6, &t, 0, 1), 0);
    EXPECT_STREQ(t.folder, "main");
    EXPECT_STREQ(t.name, "a");
    EXPECT_EQ(t.kind, SENTENCE_TARGET_PLAIN);
    EXPECT_EQ(SentenceLetedVar("system\\b", 8, &t, 0, 1), 109);
    EXPECT_EQ(SentenceLetedVar("abcdefghi", 9, &t, 0, 1), 39);
    EXPECT_EQ(SentenceLetedVar("", 0, &t, 0, 1), 38);
    EXPECT_EQ(SentenceLetedVar("a\\\\b", 4, &t, 0, 1), 38);
    EXPECT_EQ(SentenceLetedVar("{a,b}", 5, &t, 0, 1), 0);
    EXPECT_EQ(t.kind, SENTENCE_TARGET_NAMES);

    EXPECT_EQ(Run("5\x02\xE0\x09main\\v").first, 0);
    EXPECT_EQ(Run("v+1").second, "6");
    EXPECT_EQ(Run("{1,2}\x02\xE0\x09{p,q}").first, 0);
    EXPECT_EQ(Run("p+q").second, "3");
}

} // namespace

// Every code of the command table runs its own command: none falls to the
// guard that answers 104, so no word of the language is silently missing.
TEST(SentenceComTable, EveryCodeHasItsCommand) {
    for (int c = SENTENCE_COM_FIRST; c <= SENTENCE_COM_LAST; ++c) {
        const SentenceComFn fn = SentenceComFunction(static_cast<unsigned short>(c));
        ASSERT_NE(fn, nullptr) << std::hex << c;
        EXPECT_NE(fn, &Com_NotBuilt) << std::hex << c;
    }
    EXPECT_EQ(SentenceComFunction(SENTENCE_COM_FIRST - 1), nullptr);
    EXPECT_EQ(SentenceComFunction(SENTENCE_COM_LAST + 1), nullptr);
}
