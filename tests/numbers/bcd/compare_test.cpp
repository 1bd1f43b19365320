/*
 * Checks the comparison primitives and the classification of special values. Ordinary numbers are
 * built from text, while the special values are built from a kind byte and an exponent word, so
 * that codes text might not produce can be covered too. Where both the stored and the working form
 * have a primitive, the two must agree on the same case.
 */
#include <gtest/gtest.h>

#include "BcdOps.h"

using namespace bcdops;

TEST(Compare, Ordering) {
    const struct {
        const char* a;
        const char* b;
        uint16_t rel;
    } cases[] = {
        {"1", "2", RLT},         {"2", "1", RGT},       {"-1", "-2", RGT},  {"-2", "-1", RLT},
        {"-1E-5", "0", RLT},     {"0", "-1", RGT},      {"0", "1E-999", RLT}, {"1.5", "1", RGT},
        {"1", "1", REQ},         {"0", "0", REQ},       {"-1", "1", RLT},    {"1E5", "9.99999E4", RGT},
        {"-1E5", "-9.99999E4", RLT}, {"1.00000000000001", "1", RGT},
        {"-1.00000000000001", "-1", RLT},
    };
    // Exponents count before mantissas, so 1E5 is above 9.99999E4, and two negative operands
    // reverse that order. Equality has just two answers, so both RLT and RGT correspond to RNE.
    for (const auto& c : cases) {
        obcd x = X(c.a);
        obcd y = X(c.b);
        EXPECT_EQ(_comp(&x, &y), c.rel) << c.a << " vs " << c.b;
        EXPECT_EQ(_equal(&x, &y), c.rel == REQ ? REQ : RNE) << c.a << " vs " << c.b;
    }
}

TEST(Compare, GuardBytesAreNotLookedAt) {
    obcd x = X("1.5");
    obcd y = X("1.5");
    // The 15 digits end in byte 7, so this changes only what lies behind d15.
    y.b[8] = 0x12;
    EXPECT_EQ(_comp(&x, &y), REQ);
    EXPECT_EQ(_equal(&x, &y), REQ);
}

TEST(Compare, AgainstZero) {
    // Even the smallest exponent must not pass for zero, and infinities compare by their sign.
    const struct {
        const char* a;
        uint16_t rel;
    } cases[] = {{"0", REQ}, {"3", RGT}, {"-3E-999", RLT}, {"+inf", RGT}, {"-inf", RLT}};
    for (const auto& c : cases) {
        obcd x = X(c.a);
        obcd2 w = W(c.a);
        EXPECT_EQ(_compz(&x), c.rel) << c.a;
        EXPECT_EQ(_compzs(&w), c.rel) << c.a;
        EXPECT_EQ(_equalz(&x), c.rel == REQ ? REQ : RNE) << c.a;
    }
}

TEST(Classify, KindBytes) {
    // The high nibble of the first byte selects the class: 0x05 is a number whose d1 is 5, and
    // 0xF3 is an error just like 0xF0. For infinities the word gives the sign, for errors the
    // code.
    const struct {
        unsigned char kind;
        uint16_t word;
        uint16_t cls;
    } cases[] = {
        {0x90, 0, CTRUE},       {0xA0, 0, CFALSE},      {0x40, 0x1000, CINFP}, {0x40, 0x6000, CINFM},
        {0x80, 0, CUNDEF},      {0xF0, 16, CERR},       {0xF3, 8, CERR},       {0x50, 0x1000, CINFP},
        {0xC0, 0x1000, CINFP},  {0xE0, 0x5000, CINFM},  {0x10, 0, CUNDEF},     {0x20, 0, CUNDEF},
        {0xB0, 0, CUNDEF},      {0x05, 0x1000, CNUM},   {0x00, 0, CNUM},
    };
    for (const auto& c : cases) {
        obcd x{};
        x.b[0] = c.kind;
        obcd_setexpword(&x, c.word);
        obcd2 w{};
        w.b[0] = c.kind;
        obcd2_setexpword(&w, c.word);
        EXPECT_EQ(_jnum(&x), c.cls) << std::hex << int(c.kind);
        EXPECT_EQ(_jnums(&w), c.cls) << std::hex << int(c.kind);
        // The word counts as an error code only in the error class; an infinity with word 0x1000
        // must still report 0.
        const uint16_t err = c.cls == CERR ? c.word : 0;
        EXPECT_EQ(_jerror(&x), err) << std::hex << int(c.kind);
        EXPECT_EQ(_jerrors(&w), err) << std::hex << int(c.kind);
    }
}

TEST(Classify, RealOrComplexImaginaryPart) {
    const struct {
        unsigned char kind;
        uint16_t word;
        uint16_t type;
    } cases[] = {
        {0x00, 0, CREAL}, {0x10, 0, CREAL}, {0x01, 0x1000, CCOMP}, {0x40, 0x1000, CCOMP},
        {0x80, 0, CCOMP}, {0x90, 0, CCOMP}, {0xF0, 0, CCOMP},
    };
    for (const auto& c : cases) {
        obcd x{};
        x.b[0] = c.kind;
        obcd_setexpword(&x, c.word);
        EXPECT_EQ(_wtype(&x), c.type) << std::hex << int(c.kind);
    }
}
