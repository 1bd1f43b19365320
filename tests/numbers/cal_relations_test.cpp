/*
 * Pins down how decimal comparisons and flag logic treat numbers, infinities, undefined and
 * logical operands, and errors. Operand texts are turned into twelve-byte decimals and handed to
 * the function under test; then the returned code and the first operand, which is worked on in
 * place, are checked. Since that operand may come back as undef or an error, it is built afresh
 * before a further call. Two tests go below the text form and compare bytes, where leftover digits
 * would show.
 */
#include <gtest/gtest.h>

#include "numbers/Cal.h"
#include "support/BcdText.h"

namespace cal_relations_test {

using namespace bcdtest;

using Relation = uint16_t (*)(obcd*, obcd*);

// One row: two operands, the relation code expected, and the first operand after the call. When a
// relation exists the operand stays as it was; with RNONE it carries the reason, undef or an
// error.
struct RelCase {
    const char* a;
    const char* b;
    uint16_t code;
    const char* aAfter; // first operand afterwards
};

void checkRelation(const char* name, Relation fn, std::initializer_list<RelCase> cases) {
    for (const RelCase& c : cases) {
        obcd a = X(c.a), b = X(c.b);
        EXPECT_EQ(fn(&a, &b), c.code) << name << "(" << c.a << ", " << c.b << ")";
        EXPECT_EQ(T(a), c.aAfter) << name << "(" << c.a << ", " << c.b << ")";
    }
}

TEST(CalRelations, RelatCodes) {
    // The rows fix which special case wins. An error in either operand is taken over, so 2 against
    // err9 leaves err9. Undef outranks a logical operand, so true against undef gives undef, while
    // true against 1 or an infinity gives err32. Two infinities of like sign have no relation.
    checkRelation("relat", Cal_relat,
                  {{"1", "2", RLT, "1"}, {"-1", "-2", RGT, "-1"}, {"1.5", "1.5", REQ, "1.5"},
                   {"0", "-1", RGT, "0"}, {"-1E-5", "0", RLT, "-1E-5"},
                   {"5", "+inf", RLT, "5"}, {"-inf", "5", RLT, "-inf"}, {"-inf", "+inf", RLT, "-inf"},
                   {"5", "-inf", RGT, "5"}, {"+inf", "5", RGT, "+inf"}, {"+inf", "-inf", RGT, "+inf"},
                   // no relation
                   {"+inf", "+inf", RNONE, "undef"}, {"-inf", "-inf", RNONE, "undef"},
                   {"undef", "2", RNONE, "undef"}, {"2", "undef", RNONE, "undef"},
                   {"true", "undef", RNONE, "undef"}, {"true", "1", RNONE, "err32"},
                   {"1", "false", RNONE, "err32"}, {"+inf", "true", RNONE, "err32"},
                   {"err9", "2", RNONE, "err9"}, {"2", "err9", RNONE, "err9"}});
    // The equality form has one code, RNE, for less and greater alike. Two like infinities count
    // as unrelated here too, not as equal.
    checkRelation("relateq", Cal_relateq,
                  {{"1", "2", RNE, "1"}, {"3", "3", REQ, "3"}, {"5", "+inf", RNE, "5"},
                   {"-inf", "5", RNE, "-inf"}, {"+inf", "-inf", RNE, "+inf"},
                   {"-inf", "-inf", RNONE, "undef"}, {"undef", "undef", RNONE, "undef"},
                   {"false", "2", RNONE, "err32"}, {"2", "err3", RNONE, "err3"}});
}

TEST(CalRelations, AgainstZero) {
    struct Case {
        const char* x;
        uint16_t relat0, relateq0;
        const char* after;
    };
    // 2E-999 sits at the bottom of the exponent range and must still count as positive, not as
    // zero.
    const Case cases[] = {
        {"0", REQ, REQ, "0"},          {"-3", RLT, RNE, "-3"},        {"2E-999", RGT, RNE, "2E-999"},
        {"+inf", RGT, RNE, "+inf"},    {"-inf", RLT, RNE, "-inf"},    {"true", RNONE, RNONE, "err32"},
        {"false", RNONE, RNONE, "err32"}, {"undef", RNONE, RNONE, "undef"}, {"err5", RNONE, RNONE, "err5"},
    };
    for (const Case& c : cases) {
        // Two copies are needed because the first call may replace its operand: true becomes
        // err32, which would then reach the second call as an error.
        obcd x = X(c.x), y = X(c.x);
        EXPECT_EQ(Cal_relat0(&x), c.relat0) << c.x;
        EXPECT_EQ(T(x), c.after) << c.x;
        EXPECT_EQ(Cal_relateq0(&y), c.relateq0) << c.x;
        EXPECT_EQ(T(y), c.after) << c.x;
    }
}

// Each comparison with a logical result against the same operand pairs:
// the expected results of =, <>, <, >, <=, >= in that order.
TEST(CalRelations, LogicalResults) {
    // The index into this array is also the index into want, so the two must keep the same order.
    const Relation fns[] = {Cal_req_OBC, Cal_rne_OBC, Cal_rlt_OBC, Cal_rgt_OBC, Cal_rle_OBC, Cal_rge_OBC};
    struct Case {
        const char* a;
        const char* b;
        const char* want[6];
        uint16_t rc;
    };
    const char* const T_ = "true";
    const char* const F_ = "false";
    const char* const U_ = "undef";
    // An undefined outcome returns 0, since undef is an ordinary result here, while a type
    // mismatch both stores err32 and returns 32.
    const Case cases[] = {
        {"1", "2", {F_, T_, T_, F_, T_, F_}, 0},
        {"2", "1", {F_, T_, F_, T_, F_, T_}, 0},
        {"-7.5", "-7.5", {T_, F_, F_, F_, T_, T_}, 0},
        {"0", "-1E-999", {F_, T_, F_, T_, F_, T_}, 0},
        {"5", "+inf", {F_, T_, T_, F_, T_, F_}, 0},
        {"-inf", "5", {F_, T_, T_, F_, T_, F_}, 0},
        {"+inf", "-inf", {F_, T_, F_, T_, F_, T_}, 0},
        {"+inf", "+inf", {U_, U_, U_, U_, U_, U_}, 0},
        {"undef", "3", {U_, U_, U_, U_, U_, U_}, 0},
        {"true", "undef", {U_, U_, U_, U_, U_, U_}, 0},
        {"true", "1", {"err32", "err32", "err32", "err32", "err32", "err32"}, 32},
        {"-inf", "false", {"err32", "err32", "err32", "err32", "err32", "err32"}, 32},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < 6; ++i) {
            obcd a = X(c.a), b = X(c.b);
            EXPECT_EQ(fns[i](&a, &b), c.rc) << "op " << i << " (" << c.a << ", " << c.b << ")";
            EXPECT_EQ(T(a), c.want[i]) << "op " << i << " (" << c.a << ", " << c.b << ")";
        }
    }
}

// True, false and undefined results write byte 0 only.
TEST(CalRelations, LogicalResultWritesKindByteOnly) {
    obcd a = X("-inf"), b = X("5");
    // Bytes 1 to 9 get a pattern, while byte 0 and the exponent word in bytes 10 and 11 stay those
    // of -inf. The result then reads 90 for true, nine bytes of 12, and the untouched word 0x6000,
    // low byte first.
    std::memset(a.b + 1, 0x12, 9);
    Cal_rlt_OBC(&a, &b);
    EXPECT_EQ(hex(a), "901212121212121212120060");
    a = X("3.25");
    b = X("3.25");
    Cal_rne_OBC(&a, &b);
    // 3.25 is stored as 03 25 with the word 0x1000. False replaces the whole first byte, digit 3
    // included, and leaves 25 and the word behind.
    EXPECT_EQ(hex(a), "A02500000000000000000010");
}

TEST(CalLogic, NumbersAsFlags) {
    struct Case {
        const char* a;
        const char* b;
        const char* andR;
        const char* orR;
        const char* xorR;
    };
    // A number counts as set when it is not zero, so -3 and both infinities do, and the answer is
    // the number 1 or 0. Logical values are not accepted as flags: false with false gives undef,
    // not 0.
    const Case cases[] = {
        {"0", "0", "0", "0", "0"},          {"0", "2", "0", "1", "1"},
        {"-3", "0", "0", "1", "1"},         {"2", "-3", "1", "1", "0"},
        {"+inf", "2", "1", "1", "0"},       {"-inf", "0", "0", "1", "1"},
        {"0", "+inf", "0", "1", "1"},       {"true", "1", "undef", "undef", "undef"},
        {"1", "undef", "undef", "undef", "undef"}, {"false", "false", "undef", "undef", "undef"},
    };
    for (const Case& c : cases) {
        obcd a = X(c.a), b = X(c.b);
        EXPECT_EQ(Cal_and_OBC(&a, &b), 0);
        EXPECT_EQ(T(a), c.andR) << c.a << " and " << c.b;
        // The previous call left its result in a, so a is restored. The operand b is reused, so
        // the rows also depend on it coming through unchanged.
        a = X(c.a);
        EXPECT_EQ(Cal_or_OBC(&a, &b), 0);
        EXPECT_EQ(T(a), c.orR) << c.a << " or " << c.b;
        a = X(c.a);
        EXPECT_EQ(Cal_xor_OBC(&a, &b), 0);
        EXPECT_EQ(T(a), c.xorR) << c.a << " xor " << c.b;
    }
    // The results are complete numbers, whatever the operand held before.
    obcd a = X("+inf"), b = X("2");
    Cal_and_OBC(&a, &b);
    EXPECT_EQ(hex(a), "010000000000000000000010");
    a = X("7.25");
    b = X("0");
    Cal_and_OBC(&a, &b);
    EXPECT_EQ(hex(a), "000000000000000000000000");

    const char* notCases[][2] = {{"0", "1"}, {"-2", "0"}, {"+inf", "0"}, {"-inf", "0"},
                                 {"true", "undef"}, {"undef", "undef"}, {"err4", "err4"}};
    for (const auto& c : notCases) {
        obcd x = X(c[0]);
        Cal_not_OBC(&x);
        EXPECT_EQ(T(x), c[1]) << "not " << c[0];
    }
}

} // namespace cal_relations_test
