#include <gtest/gtest.h>

#include "cas/kernel/BigInt.h"
#include "cas/linalg/EllipticFactor.h"
#include "cas/kernel/Nodes.h"
#include "cas/linalg/IntegerFactor.h"
#include "cas/linalg/QuadraticSieve.h"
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

// Guards the light pass's two endings: a cofactor below the square of the
// next prime is itself prime and listed (rest 1); one whose primes all lie
// past the trial primes comes back whole as the rest, and the listing form
// puts that rest in as one more entry.
TEST_F(IntegerFactorTest, LightPassHandsBackTheRest) {
    struct Case {
        const char* n;
        const char* factors;
        const char* rest;
    };
    const Case cases[] = {
        {"808", "(list (list 2 3) (list 101 1))", "1"},
        {"1", "(list)", "1"},
        {"34361835544", "(list (list 2 3))", "4295229443"},
        {"4295229443", "(list)", "4295229443"},
    };
    for (const Case& c : cases) {
        ip_integer* rest = nullptr;
        EXPECT_EQ(TextFree(alg_factor_integer_lite(Big(c.n), &rest)), c.factors) << c.n;
        EXPECT_EQ(TextFree(exCreateInteger(rest)), c.rest) << c.n;
    }
    EXPECT_EQ(TextFree(alg_integer_litefactor(Big("34361835544"))), "(list (list 2 3) (list 4295229443 1))");
}

// Guards the complete factoring past trial division: primes beyond the
// range trial division finishes (they ran until Break), the strong
// pseudoprime to the twelve bases 2 to 37 (which was called prime), a
// semiprime above the exact Miller-Rabin bound, powers of large primes
// (one rho search per power would take hours) and rests beyond machine
// words.
TEST_F(IntegerFactorTest, CompleteBeyondTrialDivision) {
    struct Case {
        const char* n;
        const char* factors;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"618970019642690137449562111", "(list (list 618970019642690137449562111 1))"},  // 2^89 - 1
             {"10000000000000000000000013", "(list (list 10000000000000000000000013 1))"},
             {"318665857834031151167461", "(list (list 399165290221 1) (list 798330580441 1))"},
             {"3317044064679887385961981", "(list (list 1287836182261 1) (list 2575672364521 1))"},
             {"6000000000035000000000039", "(list (list 2000000000003 1) (list 3000000000013 1))"},
             {"5316911983139663487003542222693990401", "(list (list 2305843009213693951 2))"},
             {"36779892980781332552748120803350449003065271845237293053",
              "(list (list 3 1) (list 2305843009213693951 3))"},
             {"100000000000000000000000000000000000002420000000000000000000000000000000000014641",
              "(list (list 10000000000000000000000000000000000000121 2))"},
             {"1000000070000000000000000000000000000012100000847",
              "(list (list 100000007 1) (list 10000000000000000000000000000000000000121 1))"},
             {"10000003500000490000034300001200500016807", "(list (list 100000007 5))"},
         })
        EXPECT_EQ(TextFree(alg_factor_integer_complete(Big(c.n))), c.factors) << c.n;
}

// Guards the word arithmetic of the curves at each width it takes: one,
// two, three and five 64-bit words (a wrong carry or reduction at one
// width gives a "divisor" that does not divide, or none at all). The
// factors are beyond what the short rho run at the start finds.
TEST_F(IntegerFactorTest, CurvesSplitAtEveryWidth) {
    for (const char* n : {"1152921470247108503",  // (2^30 - 35)(2^30 + 3)
                          "82482920986244739620711",  // two 12-digit primes
                          "340282366920938463463374607431768211457",  // 2^128 + 1
                          "231584178483664173707219005116164702413968165708343761701560455746679087591027779407900633"}) {
        ip_integer* whole = Big(n);
        ip_integer* d = ecm_find_divisor(whole);
        ASSERT_NE(d, nullptr) << n;
        EXPECT_EQ(ip_compare_byte(d, 1), 1) << n;
        EXPECT_EQ(ip_compare(d, whole), 2) << n;
        ip_integer* r = nullptr;
        ip_delete(ip_quotient_remainder(ip_copy(whole), d, &r));
        EXPECT_TRUE(ip_is_zero(r)) << n;
        ip_delete(r);
        ip_delete(whole);
    }
}

// Guards the sieve over its whole range of sizes (the word path below 2^127
// and the exact integers' path above it): a wrong root, polynomial or
// square root gives no divisor or one that does not divide. A factor that
// falls inside the factor base is handed back as found.
TEST_F(IntegerFactorTest, SieveSplitsAcrossItsRange) {
    for (const char* n : {"279341437732430146937",                              // 21 digits, the smallest it takes
                          "40062568119569127965905169",                         // 26
                          "156518438646063863831124601919",                     // 30
                          "599552248746396686871199794715218523",               // 36
                          "8098991931060880636324824350257829731729",           // 40
                          "618854015496546237176035759989375958535050493",      // 45
                          "4491563875312906837160353473464545054284695146109",  // 49, near the top
                          "2358956869300691562685645567438419013",              // three primes
                          "597084260629288827450796393"}) {                     // 1009 times a prime
        ip_integer* whole = Big(n);
        ASSERT_TRUE(qs_fits(whole)) << n;
        ip_integer* d = qs_find_divisor(whole);
        ASSERT_NE(d, nullptr) << n;
        EXPECT_EQ(ip_compare_byte(d, 1), 1) << n;
        EXPECT_EQ(ip_compare(d, whole), 2) << n;
        ip_integer* r = nullptr;
        ip_delete(ip_quotient_remainder(ip_copy(whole), d, &r));
        EXPECT_TRUE(ip_is_zero(r)) << n;
        ip_delete(r);
        ip_delete(whole);
    }
}

// The complete factorisation through the sieve lists the same primes, in
// the same order and with the same counts, as any other way would: two
// and three primes, a square times a prime, on both sides of 2^127.
TEST_F(IntegerFactorTest, CompleteThroughTheSieve) {
    struct Case {
        const char* n;
        const char* factors;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"123642919856343656535316195783423733", "(list (list 168149772622318121 1) (list 735314225693652973 1))"},
             {"7993371786688166640948541164891729199403",
              "(list (list 84646275075622883731 1) (list 94432646676382363913 1))"},
             {"2358956869300691562685645567438419013",
              "(list (list 3575340071 1) (list 9163779812549 1) (list 71999254337047 1))"},
             {"7131468466582211400710359076099096737177", "(list (list 9793061426311 2) (list 74360449954537 1))"},
             {"618854015496546237176035759989375958535050493",
              "(list (list 6887416612726732688761 1) (list 89852850538039622440613 1))"},
         })
        EXPECT_EQ(TextFree(alg_factor_integer_complete(Big(c.n))), c.factors) << c.n;
}
