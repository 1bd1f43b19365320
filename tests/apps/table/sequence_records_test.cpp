// Sequence records: names by kind, sequence and term; labels; the stored
// bytes of formulas, initial terms and the list "Sequence"; deleting; and
// the two rewriters of formula texts.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "SequenceFixture.h"
#include "apps/graph/SequenceGetMCSGraph.h"
#include "apps/table/RecursionConvert.h"
#include "core/storage/MCSStore.h"

namespace seqtest {
namespace {

using SequenceRecords = SequenceTest;

// Takes the length explicitly, so NUL bytes inside or at the end of the data are compared too.
std::string Bytes(const unsigned char* p, size_t n) { return std::string(reinterpret_cast<const char*>(p), n); }

TEST_F(SequenceRecords, NamesByKindSequenceAndTerm) {
    // With k 0 the name is a formula's, and 3136 and 3137 give the same one, which is why they
    // share a record. With k above 0 the kind plays no part: the second byte is 0x49 + 3(n-1) +
    // (k-1), so n 3 and k 2 give 0x49 + 6 + 1 = 0x50.
    const struct {
        int kind, n, k;
        const char* name;
    } cases[] = {
        {3136, 1, 0, "\xE4\x37"}, {3137, 1, 0, "\xE4\x37"}, {3138, 1, 0, "\xE4\x38"}, {3139, 2, 0, "\xE4\x3D"},
        {3140, 1, 0, "\xE4\x55"}, {3140, 3, 0, "\xE4\x57"}, {3138, 3, 0, "\xE4\x42"}, {3136, 2, 0, "\xE4\x3C"},
        {3138, 3, 1, "\xE4\x4F"}, {3138, 3, 2, "\xE4\x50"}, {3139, 3, 3, "\xE4\x51"}, {3140, 1, 1, "\xE4\x49"},
        {3136, 2, 2, "\xE4\x4D"},
    };
    for (const auto& c : cases) {
        // Filled with ones so that the closing NUL is seen to be written; the comparison covers
        // all three bytes.
        unsigned char name[3] = {1, 1, 1};
        SequenceSetFunctionCode(name, c.kind, c.n, c.k);
        EXPECT_EQ(Bytes(name, 3), std::string(c.name, 2) + '\0') << c.kind << " n" << c.n << " k" << c.k;
    }
}

TEST_F(SequenceRecords, LabelsOfTheLines) {
    // k counts the initial terms from 1, while the index shown starts at 0: k 1 is labelled with
    // index 0 and k 3 with index 2. Kinds just outside 3136 to 3140 give an empty label.
    const struct {
        int kind, n, k;
        const char* label;
    } cases[] = {
        {3136, 1, 0, "a\xEC\xFE\xEC\xFA\xEC\xF1"}, {3137, 2, 0, "b\xEC\xFE\xEC\xFA\xEC\xF1"},
        {3138, 3, 0, "c\xEC\xFE\xEC\xFA\xEC\xF2"}, {3139, 1, 0, "a\xEC\xFE\xEC\xFA\xEC\xF2"},
        {3140, 2, 0, "b\xEC\xFE" "E"},             {3136, 1, 1, "a\xEC\xF0"},
        {3139, 3, 3, "c\xEC\xF2"},                 {3135, 1, 0, ""},
        {3141, 1, 0, ""},
    };
    for (const auto& c : cases) {
        unsigned char label[16];
        // No byte is zero beforehand, so even the empty label passes only if the function writes
        // its terminator.
        std::memset(label, 0x55, sizeof label);
        SequenceSetFunctionString(label, c.kind, c.n, c.k);
        EXPECT_STREQ(reinterpret_cast<const char*>(label), c.label) << c.kind << " n" << c.n << " k" << c.k;
    }
}

TEST_F(SequenceRecords, FormulaRecordBytes) {
    // The size is the text plus one NUL, rounded up to a multiple of 4: "2*n" takes 3 + 1 = 4
    // bytes, "2*nn" takes 5 and so 8, "12345678" takes 9 and so 12.
    const struct {
        const char* text;
        uint32_t size;
    } cases[] = {{"2*n", 4}, {"2*nn", 8}, {"", 4}, {"1234567", 8}, {"12345678", 12}};
    for (const auto& c : cases) {
        ASSERT_EQ(SequenceStoreFormula(2, 3138, c.text), 0);
        unsigned char type = 0;
        unsigned char* data = nullptr;
        uint32_t size = 0;
        ASSERT_EQ(BMCSSearchVariable("system", "\xE4\x3D", &type, nullptr, &data, &size), 0);
        EXPECT_EQ(type, MCS_TYPE_STRING);
        EXPECT_EQ(size, c.size) << c.text;
        std::string expected(c.text);
        // The padding after the text must be zeros as well, not leftover bytes.
        expected.resize(c.size, '\0');
        EXPECT_EQ(Bytes(data, size), expected);
    }
    // An initial term is one 12-byte real.
    Initial(3, 2, 7);
    unsigned char type = 0;
    uint32_t size = 0;
    ASSERT_EQ(BMCSSearchVariable("system", "\xE4\x50", &type, nullptr, nullptr, &size), 0);
    EXPECT_EQ(type, MCS_TYPE_REAL);
    EXPECT_EQ(size, 12u);
}

TEST_F(SequenceRecords, SelectionBytesOfTheList) {
    Formula(1, 3136, "2");
    // Stored but not selected, so the list must show a 0 between two ones.
    Formula(1, 3138, "3", false);
    Formula(1, 3140, "4");
    unsigned char element[4] = {9, 9, 9, 9};
    int type = 0;
    ASSERT_EQ(ClibGetListData("system", "Sequence", 4, 1, &type, element), 0);
    // One byte per sheet: byte 1 for 3136 and 3137, byte 2 for 3138 and 3139, byte 3 for 3140. The
    // length 4 is given because the literal begins with a NUL.
    EXPECT_EQ(Bytes(element, 4), std::string("\0\1\0\1", 4));
    EXPECT_EQ(type, 5);
    uint32_t count = 0, elementSize = 0;
    unsigned char* data = nullptr;
    ASSERT_EQ(ClibGetListElementInfo("system", "Sequence", 4, &elementSize, &data, &type), 0);
    EXPECT_EQ(elementSize, 4u);
    ASSERT_EQ(ClibGetListInfo("system", "Sequence", nullptr, nullptr, nullptr, &count), 0);
    EXPECT_EQ(count, 5u);

    const struct {
        int kind, found, selected;
        const char* text;
    } cases[] = {
        {3136, 1, 1, "2"}, {3137, 1, 1, "2"}, {3138, 1, 0, "3"}, {3139, 1, 0, "3"},
        {3140, 1, 1, "4"}, {3135, 0, 0, nullptr}, {3141, 0, 0, nullptr},
    };
    for (const auto& c : cases) {
        // Neither start value is a possible result, so the cases that find nothing prove that both
        // outputs are still written, to null and 0.
        char* text = reinterpret_cast<char*>(1);
        int selected = 7;
        EXPECT_EQ(SequenceGetMCSGraph(1, &text, &selected, c.kind), c.found) << c.kind;
        EXPECT_EQ(selected, c.selected) << c.kind;
        if (c.text)
            EXPECT_STREQ(text, c.text) << c.kind;
        else
            EXPECT_EQ(text, nullptr) << c.kind;
    }
    // No record: nothing found, whatever the byte says.
    char* text = nullptr;
    int selected = 7;
    EXPECT_EQ(SequenceGetMCSGraph(2, &text, &selected, 3136), 0);
    EXPECT_EQ(selected, 0);
}

TEST_F(SequenceRecords, DeleteWithAndWithoutReset) {
    Formula(1, 3136, "2");
    Initial(1, 1, 5);
    Initial(1, 2, 6);
    // Stored as 3136 and deleted as 3137, which is the same record. The last argument 1 also sets
    // the sequence's existing initial terms to 0.
    EXPECT_EQ(SequenceDeleteMCSGraph(1, 3137, 1), 0);
    // Both output pointers may be null when only the existence matters.
    EXPECT_EQ(SequenceGetMCSGraph(1, nullptr, nullptr, 3136), 0);
    EXPECT_EQ(Digits(Real("\xE4\x49")), "0");
    EXPECT_EQ(Digits(Real("\xE4\x4A")), "0");
    // A term that did not exist stays missing.
    EXPECT_NE(BMCSSearchVariable("system", "\xE4\x4B", nullptr, nullptr, nullptr, nullptr), 0);
    // Without reset the terms stay; a missing formula is no error.
    Formula(1, 3140, "n");
    // Written anew because the reset above left 0; only a 5 can show that a delete without reset
    // keeps the term.
    Initial(1, 1, 5);
    EXPECT_EQ(SequenceDeleteMCSGraph(1, 3140, 0), 0);
    EXPECT_EQ(SequenceDeleteMCSGraph(1, 3140, 0), 0);
    EXPECT_EQ(Digits(Real("\xE4\x49")), "5");
}

TEST_F(SequenceRecords, RecursionConvertRewritesNAndTheTerms) {
    // Only n standing alone becomes nSeq: the n in "nn", "an" and "sin" stays. Terms of a
    // recurrence turn into indexed names, with index 0 for n, 1 for n+1 and 2 for n+2, and an
    // explicit term becomes a call with nSeq as its argument.
    const struct {
        std::string in, out;
    } cases[] = {
        {"n(n+1)", "nSeq*(nSeq+1)"},
        {"a\xEC\xFE+n", "a\xEC\xFE\xEC\xF0+nSeq"},
        {"2*b\xEC\xFE\xEC\xFA\xEC\xF1-c\xEC\xFE\xEC\xFA\xEC\xF2", "2\xEE\x92" "b\xEC\xFE\xEC\xF1-c\xEC\xFE\xEC\xF2"},
        {"a\xEC\xFE" "E+1", "a\xEC\xFE" "E\xEC\xF0(nSeq)+1"},
        {"nn+an", "nn+an"},
        // The normal form writes the product out, so n after a digit is n.
        {"2n", "2\xEE\x92nSeq"},
        {"sin(n)", "sin(nSeq)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(std::string(RecursionConvert(QDString(c.in.c_str())).Text()), c.out) << c.in;
    // A text that does not convert comes back as it was.
    EXPECT_STREQ(RecursionConvert(QDString("n+)(")).Text(), "n+)(");
}

TEST_F(SequenceRecords, RecursionConvertNMakesNBeforeABracketAProduct) {
    const struct {
        // Unlike RecursionConvert, this keeps the name n and adds only the product sign. A bracket
        // after a longer name, as in "sin(n)" or "nn(2)", is left as a call.
        std::string in, out;
    } cases[] = {
        {"n(n+1)", "n\xEE\x92(n+1)"},
        {"n+1", "n+1"},
        {"", ""},
        {"sin(n)", "sin(n)"},
        {"nn(2)", "nn(2)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(std::string(RecursionConvertN(QDString(c.in.c_str())).Text()), c.out) << c.in;
}

} // namespace
} // namespace seqtest
