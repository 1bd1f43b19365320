/*
 * Checks the stored layout of obcd and the wider obcd2 through the functions that set constants
 * and special values. Some checks compare raw bytes, because the printed text does not show
 * leftovers in bytes that carry no meaning.
 */
#include <gtest/gtest.h>

#include "numbers/obcd.h"
#include "support/BcdText.h"

using namespace bcdtest;

TEST(StoredValues, SetnGivesExactBytes) {
    obcd x;
    Cal_setn_OBC(10, &x);
    EXPECT_EQ(hex(x), "010000000000000000000110"); // word 0x1001, host (little-endian) order
    // Zero has a zero exponent word too, not the 0x1000 that stands for exponent 0 in other
    // numbers.
    EXPECT_EQ(Cal_setn_OBC(0, &x), 0);
    EXPECT_EQ(hex(x), "000000000000000000000000");
    EXPECT_EQ(Cal_setn_OBC(11, &x), 16);
    EXPECT_EQ(T(x), "err16");
    obcd2 w = W("7");
    // Both forms return 16 for 11, but only the narrow one stores the error in its target.
    EXPECT_EQ(Cal_setn_OBC2(11, &w), 16);
    EXPECT_EQ(T(w), "7"); // left unchanged
}

TEST(StoredValues, ConstantsDigitForDigit) {
    struct Case { void (*set)(obcd*); const char* text; };
    const Case cases[] = {
        {Cal_setpi_OBC, "3.1415926535898"},   {Cal_setpih_OBC, "1.5707963267949"},
        {Cal_setpiq_OBC, "7.8539816339745E-1"}, {Cal_set2pi_OBC, "6.2831853071796"},
        {Cal_set32pi_OBC, "4.7123889803847"}, {Cal_sete_OBC, "2.71828182845905"},
        {Cal_setln10_OBC, "2.30258509299405"}, {Cal_set05_OBC, "5E-1"},
        {Cal_set90_OBC, "9E1"},  {Cal_set180_OBC, "1.8E2"}, {Cal_set270_OBC, "2.7E2"},
        {Cal_set360_OBC, "3.6E2"}, {Cal_setwmax_OBC, "3.2767E4"}, {Cal_setwmin_OBC, "-3.2768E4"},
        {Cal_setlmax_OBC, "2.147483647E9"}, {Cal_setlmin_OBC, "-2.147483648E9"},
        {Cal_setdeg_OBC, "9E9"}, {Cal_setrad_OBC, "1.57079632679489E8"}, {Cal_setgra_OBC, "1E10"},
        {Cal_sethyp_OBC, "1E-7"}, {Cal_setahyp1_OBC, "5E999"}, {Cal_setahyp2_OBC, "-5E999"},
        {Cal_setnpr_OBC, "1E10"},
    };
    for (const Case& c : cases) {
        obcd x;
        std::memset(x.b, 0xEE, sizeof x.b); // every other byte must be written
        c.set(&x);
        EXPECT_EQ(T(x), c.text);
        // The 15 digits end in b[7] and the exponent word starts at b[10], so the two bytes
        // between are checked directly.
        EXPECT_EQ(x.b[8], 0);
        EXPECT_EQ(x.b[9], 0);
    }
    obcd pi;
    Cal_setpi_OBC(&pi);
    EXPECT_EQ(hex(pi), "031415926535898000000010");
}

// These carry up to 23 digits, each constant rounded separately: doubling the stored pi would end
// in 9252, while 2 pi ends in 9253.
TEST(StoredValues, WorkingFormConstants) {
    struct Case { void (*set)(obcd2*); const char* text; };
    const Case cases[] = {
        {Cal_setpi_OBC2, "3.1415926535897932384626"}, {Cal_set2pi_OBC2, "6.2831853071795864769253"},
        {Cal_set180_OBC2, "1.8E2"}, {Cal_set200_OBC2, "2E2"}, {Cal_setdegat_OBC2, "9E-1"},
        {Cal_setdegt_OBC2, "9E-1"}, {Cal_setradat_OBC2, "1.5707963267948966192313E-2"},
        {Cal_setradt_OBC2, "6.3661977236758134307554E1"},
    };
    for (const Case& c : cases) {
        obcd2 w;
        c.set(&w);
        EXPECT_EQ(T(w), c.text);
    }
}

TEST(StoredValues, SpecialKindsKeepOtherBytes) {
    obcd x = X("12345");
    Cal_setinfm_OBC(&x);
    EXPECT_EQ(x.b[0], 0x40);
    EXPECT_EQ(obcd_expword(&x), 0x6000);
    // Two infinities can therefore differ in their bytes, so comparing raw memory does not tell
    // whether they are the same value.
    EXPECT_EQ(x.b[1], 0x23); // leftover digits are not significant, but stay
    EXPECT_EQ(Cal_seterr_OBC(17, &x), 17);
    EXPECT_EQ(T(x), "err17");
}
