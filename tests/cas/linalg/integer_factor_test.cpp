#include <gtest/gtest.h>

#include "cas/linalg/IntegerFactor.h"
#include "cas/linalg/SmallPrimes.h"
#include "cas/support/StartedCasFixture.h"

using namespace castest;
using IntegerFactorTest = StartedCasTest;

// Guards the ends of the table of small primes.
TEST_F(IntegerFactorTest, PrimeTable) {
    EXPECT_EQ(alg_short_prime(0), 2);
    EXPECT_EQ(alg_short_prime(53), 251);
    EXPECT_EQ(alg_short_prime(ALG_SHORT_PRIME_COUNT - 1), 32749);
    EXPECT_EQ(alg_short_prime(ALG_SHORT_PRIME_COUNT), 0);
}

// Guards the quick pass stopping after 251 with the rest kept whole, and
// the complete factoring of products of primes beyond the table.
TEST_F(IntegerFactorTest, Strengths) {
    EXPECT_EQ(TextFree(alg_integer_quickfactor(Big("526"))), "(list (list 2 1) (list 263 1))");
    EXPECT_EQ(TextFree(alg_integer_quickfactor(Big("360"))), "(list (list 2 3) (list 3 2) (list 5 1))");
    EXPECT_EQ(TextFree(alg_integer_litefactor(Big("98247"))), "(list (list 3 1) (list 32749 1))");
    EXPECT_EQ(TextFree(alg_factor_integer_complete(Big("4295098369"))), "(list (list 65537 2))");
    EXPECT_EQ(TextFree(alg_factor_integer_complete(Big("4295229443"))), "(list (list 65537 1) (list 65539 1))");
    EXPECT_EQ(TextFree(alg_factor_integer_complete(Big("1074331693"))), "(list (list 32771 1) (list 32783 1))");
    EXPECT_EQ(TextFree(alg_factor_integer_complete(Big("9999999967"))), "(list (list 9999999967 1))");
}
