#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "cas/calculus/ConstantFromInternal.h"
#include "cas/calculus/TagFromInternal.h"
#include "cas/kernel/Tags.h"
#include "cas/kernel/Vocabulary.h"
#include "mathedit/intermediate/InterMediateTable.h"

namespace {
// The command word the converter writes for a code, without its "(".
std::string WordOf(unsigned code) {
    char word[INTERMEDIATE_WORD_MAX + 1] = {};
    if (!InterMediate_ReverseCode(static_cast<int>(code), word)) return {};
    size_t len = std::strlen(word);
    while (len > 0 && (word[len - 1] == '(' || word[len - 1] == ' ')) word[--len] = 0;
    return word;
}
} // namespace

// Guards the function table against a code paired with the wrong tag: a
// code whose word the CAS knows by name must give that name's tag.
TEST(TokenMaps, FunctionCodesAgreeWithTheCommandNames) {
    for (unsigned code = 0xE000; code <= 0xE0FF; ++code) {
        const uint8_t tag = alg_tag_from_internal(code);
        if (!tag) continue;
        const std::string word = WordOf(code);
        const uint8_t byName = word.empty() ? 0 : alg_function_tag(word.c_str());
        if (byName) { EXPECT_EQ(byName, tag) << std::hex << code << " " << word; }
    }
}

// Guards the codes whose words are signs rather than names, and the codes
// the parser treats itself.
TEST(TokenMaps, FunctionCodes) {
    struct Case {
        unsigned code;
        int tag;
    };
    const Case cases[] = {
        {0xE03A, TAG_DIFF},   {0xE05A, TAG_INTEGRAL}, {0xE084, TAG_SUM_RANGE}, {0xE083, 108},
        {0xE06D, TAG_PRODUCT_RANGE}, {0xE06C, 109}, {0xE09C, 41},    {0xE079, TAG_SEQ},
        {0xE0C2, TAG_FINCALC}, {0xE0E2, TAG_IFUNC}, {0xE024, 221},  {0xE0C8, TAG_IMPDIFF},
        {0xE090, TAG_SQRT},   {0xE097, TAG_POLAR_ANGLE},
        // Statistics codes, and codes outside the table.
        {0xE0B4, 0}, {0xE0C9, 0}, {0xE01F, 0}, {0xE0E3, 0}, {0xE403, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(alg_tag_from_internal(c.code), c.tag) << std::hex << c.code;
}

// Guards the constant codes, and the exponent mark and the No Solution
// word, which are no constants.
TEST(TokenMaps, ConstantCodes) {
    struct Case {
        unsigned code;
        int tag;
    };
    const Case cases[] = {
        {0xE4CF, TAG_ANS},       {0xE401, TAG_INFINITY}, {0xE402, TAG_PI},    {0xE403, TAG_E},
        {0xE405, TAG_IMAGINARY}, {0xE408, TAG_UNDEFINED}, {0xE40A, TAG_IDENTITY}, {0xE406, TAG_FALSE},
        {0xE407, TAG_TRUE},      {0xE404, 0},             {0xE409, 0},        {0xE40B, 0},
        {0xE03A, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(alg_constant_from_internal(c.code), c.tag) << std::hex << c.code;
}
