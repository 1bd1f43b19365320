#include <gtest/gtest.h>

#include <set>
#include <string>

#include "cas/support/CasFixture.h"
#include "cas/kernel/Vocabulary.h"

TEST(Vocabulary, FunctionTagsIgnoreAsciiCase) {
    struct Case { const char* name; int tag; };
    const Case cases[] = {{"SIMPLIFY", 65}, {"simplif", 0}, {"simplifyx", 0}, {"toFrac", 203}, {"TOFRAC", 203},
                          {"swap", 143}, {"\xEE\x0B", 188}, {"diff", 34}, {"collect", 57}, {"sin\xED\xFC", 24},
                          {"SINH\xED\xFC", 30}, {"Q\xEC\xF1", 175}, {"\xEE\x78list", 110}, {"\xEE\x51", 40},
                          {"ans", 0}, {"", 0}};
    for (const Case& c : cases) EXPECT_EQ(alg_function_tag(c.name), c.tag) << c.name;
    EXPECT_EQ(alg_function_tag(nullptr), 0);
}

TEST(Vocabulary, ConstantTagsAreCaseSensitive) {
    struct Case { const char* name; int tag; };
    const Case cases[] = {{"true", 0}, {"TRUE", 212}, {"ans", 43}, {"Ans", 0}, {"\xEE\x04", 8},
                          {"\xEE\x01", 10}, {"Undefined", 85}, {"done", 220}, {"FALSE", 211}};
    for (const Case& c : cases) EXPECT_EQ(alg_constant_tag(c.name), c.tag) << c.name;
    EXPECT_EQ(alg_constant_from_name(0, 1, constant_name_map, "ans"), 43);
    EXPECT_EQ(alg_constant_from_name(1, constant_name_map_size, constant_name_map, "ans"), 0);
    EXPECT_EQ(alg_tag_from_name(0, 3, function_name_map, "ANDCONNECT"), 50);
    EXPECT_EQ(alg_tag_from_name(3, function_name_map_size, function_name_map, "abs"), 0);
}

TEST(Vocabulary, PrintedNames) {
    struct Case { int tag; const char* name; };
    const Case cases[] = {{58, "collect"}, {70, "unknown"}, {245, "unknown"}, {41, "sequence"}, {7, "unknown"},
                          {8, "\xEE\x04"}, {13, "unknown"}, {26, "tan\xED\xFC"}, {110, "\xEE\x78list"},
                          {236, "\xEE\x0F"}, {83, "No Solution"}, {244, "impDiff"}, {255, "unknown"}, {-1, "unknown"}};
    for (const Case& c : cases) EXPECT_STREQ(alg_function_name(c.tag), c.name) << c.tag;
}

TEST(Vocabulary, TablesAgreeWithEachOther) {
    EXPECT_EQ(function_name_map_size, 168);
    EXPECT_EQ(constant_name_map_size, 10);
    // Every function name prints back as itself.
    std::set<int> seen;
    for (int i = 0; i < function_name_map_size; ++i) {
        const alg_name_entry& e = function_name_map[i];
        EXPECT_STREQ(alg_function_name(e.tag), e.name) << e.name;
        seen.insert(e.tag);
    }
    EXPECT_EQ(seen.size(), 167u);  // diff appears twice
}
