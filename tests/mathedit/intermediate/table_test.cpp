#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>

#include "mathedit/intermediate/InterMediateTable.h"

namespace {

int lookup(const char* word, int* slot = nullptr) {
    return InterMediate_ReservedCheck(word, static_cast<int>(std::strlen(word)), slot);
}

} // namespace

TEST(InterMediateTable, AbsHashesToItsSlot) {
    EXPECT_EQ(InterMediate_Hash("abs", 3), 67);
    int slot = -1;
    EXPECT_EQ(lookup("abs", &slot), 0xE020);
    EXPECT_EQ(slot, 67);
    EXPECT_EQ(InterMediate_list[67].code, 0xE020);
    EXPECT_EQ(InterMediate_Hash("", 0), 0);
}

// Every word is found through its chain, each code once, and the classes
// hold 9 operators, 11 constants, 228 functions, 213 system variables and
// 298 commands.
TEST(InterMediateTable, EveryWordIsFoundByItsChain) {
    std::set<int> codes;
    std::map<int, int> classes;
    for (int i = 0; i < INTERMEDIATE_WORD_COUNT; ++i) {
        const InterMediateWord& w = InterMediate_list[i];
        int slot = -1;
        EXPECT_EQ(lookup(w.text, &slot), w.code) << w.text;
        EXPECT_EQ(slot, i) << w.text;
        codes.insert(w.code);
        ++classes[InterMediate_CommandType(w.code)];
        if (i < INTERMEDIATE_HASH_SLOTS && w.next != INTERMEDIATE_CHAIN_END) {
            EXPECT_GE(w.next, 0);
            EXPECT_LT(w.next, INTERMEDIATE_WORD_COUNT);
        }
    }
    EXPECT_EQ(codes.size(), 759u);
    EXPECT_EQ(classes[IM_CLASS_OPERATOR], 9);
    EXPECT_EQ(classes[IM_CLASS_CONSTANT], 11);
    EXPECT_EQ(classes[IM_CLASS_FUNCTION], 228);
    EXPECT_EQ(classes[IM_CLASS_SYSVAR], 213);
    EXPECT_EQ(classes[IM_CLASS_COMMAND], 298);
    // A head slot holds a word of its own hash.
    for (int h = 0; h < INTERMEDIATE_HASH_SLOTS; ++h) {
        const InterMediateWord& w = InterMediate_list[h];
        const int own = InterMediate_Hash(w.text, static_cast<int>(std::strlen(w.text)));
        if (own != h) {
            // A slot no word hashes to: no chain may start there.
            for (int k = 0; k < INTERMEDIATE_WORD_COUNT; ++k) {
                const InterMediateWord& o = InterMediate_list[k];
                EXPECT_NE(InterMediate_Hash(o.text, static_cast<int>(std::strlen(o.text))), h) << o.text;
            }
        }
    }
}

TEST(InterMediateTable, LookupFoldsCaseAndNeedsTheWholeWord) {
    EXPECT_EQ(lookup("SIN"), 0xE04C);
    EXPECT_EQ(lookup("sIn"), 0xE04C);
    EXPECT_EQ(lookup("si"), 0);
    EXPECT_EQ(lookup("sinx"), 0);
    EXPECT_EQ(lookup("sin\xED\xFC"), 0xE04D);
    // Capital and small 2-byte letters match; suffixes keep their byte.
    EXPECT_EQ(lookup("\xEC\x78x"), 0xE478);
    EXPECT_EQ(lookup("\xED\x78x"), 0xE478);
    EXPECT_EQ(lookup("\xEE\x0F"), 0xE009);
    EXPECT_EQ(InterMediate_CommandCmp("sinh", "sin", 4), 1);
    EXPECT_EQ(InterMediate_CommandCmp("sinh", "sin", 3), 0);
    EXPECT_EQ(InterMediate_CommandCmp("sin", "sin", 3), 0);
    EXPECT_EQ(InterMediate_CommandCmp("SIN", "sin", 3), 0);
    EXPECT_EQ(InterMediate_CommandCmp("tan", "sin", 3), 1);
    EXPECT_EQ(InterMediate_CommandCmp("", "", 0), 0);
    EXPECT_EQ(InterMediate_CommandCmp("\xEC\x78x", "\xED\x78x", 3), 0);
    // EC and ED are one letter's two cases only before a letter byte.
    EXPECT_EQ(InterMediate_CommandCmp("\xEC\xEA", "\xED\xEA", 2), 1);
    // Two bytes with a first byte E0..EB are a code as they are.
    EXPECT_EQ(lookup("\xE0\x4C"), 0xE04C);
    EXPECT_EQ(lookup("\xE0\xB4"), 0xE0B4);
    // Graph function names are reserved with code 1.
    EXPECT_EQ(lookup("Y1"), 1);
    EXPECT_EQ(lookup("abc"), 0);
}

TEST(InterMediateTable, ReverseCodeAndClasses) {
    char out[INTERMEDIATE_WORD_MAX + 1];
    EXPECT_EQ(InterMediate_ReverseCode(0xE8E2, out), 1);
    EXPECT_STREQ(out, "DefaultSetup");
    EXPECT_EQ(InterMediate_ReverseCode(0xE00A, out), 0);
    EXPECT_STREQ(out, "Unknown");
    struct Case {
        int code, type;
    };
    const Case cases[] = {{0, 0},      {1, 7},      {0xE001, 1}, {0xE009, 1}, {0xE00A, 8}, {0xE020, 2},
                          {0xE3FF, 2}, {0xE400, 8}, {0xE401, 3}, {0xE40B, 3}, {0xE40C, 8}, {0xE410, 4},
                          {0xE7FF, 4}, {0xE800, 8}, {0xE801, 5}, {0xE80A, 5}, {0xE80B, 8}, {0xE810, 6},
                          {0xEBFF, 6}, {0xEC00, 8}, {2, 8}};
    for (const Case& c : cases)
        EXPECT_EQ(InterMediate_CommandType(c.code), c.type) << std::hex << c.code;
    size_t longest = 0;
    for (const InterMediateWord& w : InterMediate_list)
        longest = std::max(longest, std::strlen(w.text));
    EXPECT_EQ(longest, static_cast<size_t>(INTERMEDIATE_WORD_MAX));
}
