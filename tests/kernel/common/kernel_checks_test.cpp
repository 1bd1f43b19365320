/*
 * Pins down the kernel's argument checks, constant setters and small helpers. Values are written
 * as text, built into numbers with X and passed by address. The tests then look at both the
 * returned number, where 0 means accepted, and the operand afterwards, because some routines must
 * leave it alone while others rewrite it in place. The last test works on the global setup flags
 * instead, so it first sets a known state and empties the write log.
 */
#include <gtest/gtest.h>

#include "support/BcdText.h"
#include "support/KernelFixture.h"
#include "kernel/common/KernelChecks.h"
#include "kernel/common/KernelConstants.h"
#include "kernel/common/KernelValues.h"
#include "kernel/common/SetupRestore.h"
#include "system/SetupFlags.h"

using bcdtest::T;
using bcdtest::X;

namespace {

using Check = uint16_t (*)(const obcd*);

// One row of the domain table. The value's text is kept for the failure message, and expected is 0
// for acceptance or the error number of the refusal.
struct CheckCase {
    const char* name;
    Check check;
    const char* value;
    uint16_t expected;
};

class KernelChecks : public KernelTest {};
KERNEL_TEST_MODES(KernelChecks);

// The rows sit on the edges of each domain: prob accepts 1 but clev does not. The error number
// belongs to the check and not to the kind of fault, so 2.5 gives 53 from posint but 16 from
// intnotneg.
TEST_P(KernelChecks, AcceptAndRejectByDomain) {
    const CheckCase cases[] = {
        {"pos", Cal_ch_pos, "0.001", 0},       {"pos", Cal_ch_pos, "0", 53},
        {"pos", Cal_ch_pos, "-inf", 53},       {"pos", Cal_ch_pos, "+inf", 0},
        {"posint", Cal_ch_posint, "3", 0},     {"posint", Cal_ch_posint, "0", 53},
        {"posint", Cal_ch_posint, "2.5", 53},  {"posint", Cal_ch_posint, "-2", 53},
        {"notneg", Cal_ch_notneg, "0", 0},     {"notneg", Cal_ch_notneg, "-1E-50", 53},
        {"prob", Cal_ch_prob, "0", 0},         {"prob", Cal_ch_prob, "1", 0},
        {"prob", Cal_ch_prob, "1.2", 53},      {"prob", Cal_ch_prob, "-0.1", 53},
        {"clev", Cal_ch_clev, "0", 0},         {"clev", Cal_ch_clev, "0.99", 0},
        {"clev", Cal_ch_clev, "1", 53},        {"clev", Cal_ch_clev, "-0.5", 53},
        {"intnotneg", Cal_ch_intnotneg, "0", 0}, {"intnotneg", Cal_ch_intnotneg, "-1", 16},
        {"intnotneg", Cal_ch_intnotneg, "2.5", 16}, {"intnotneg", Cal_ch_intnotneg, "7", 0},
        {"int", Cal_ch_int, "-3", 0},          {"int", Cal_ch_int, "-2.5", 16},
        {"int", Cal_ch_int, "1E20", 0},        {"int", Cal_ch_int, "0.5", 16},
    };
    for (const CheckCase& c : cases) {
        obcd x = X(c.value);
        // The comparison is byte for byte, so a check that merely re-encoded the number would be
        // caught even if its text stayed the same.
        const obcd before = x;
        EXPECT_EQ(c.check(&x), c.expected) << c.name << "(" << c.value << ")";
        EXPECT_EQ(std::memcmp(&x, &before, sizeof x), 0) << c.name << " changed " << c.value;
    }
}

// An error value is reported before the domain is considered, hence 44 and not 16 or 53. Undefined
// passes all seven checks and keeps its type.
TEST_P(KernelChecks, ErrorValuesAnswerTheirOwnNumberAndUndefinedPasses) {
    const Check checks[] = {Cal_ch_pos,  Cal_ch_posint,    Cal_ch_notneg, Cal_ch_prob,
                            Cal_ch_clev, Cal_ch_intnotneg, Cal_ch_int};
    for (Check check : checks) {
        obcd e = X("err44");
        EXPECT_EQ(check(&e), 44);
        obcd u = X("undef");
        EXPECT_EQ(check(&u), 0);
        EXPECT_EQ(T(u), "undef");
    }
    // With errors in both bounds the lower one wins. The 15 of the upper bound appears only once
    // lo is an ordinary number.
    obcd lo = X("err9"), hi = X("err15");
    EXPECT_EQ(Cal_ch_lowup(&lo, &hi), 9);
    lo = X("1");
    EXPECT_EQ(Cal_ch_lowup(&lo, &hi), 15);
}

TEST_P(KernelChecks, LowerAndUpperBound) {
    obcd lo = X("2"), hi = X("2");
    EXPECT_EQ(Cal_ch_lowup(&lo, &hi), 0);
    // Equal bounds pass, yet an upper bound just 1E-14 below the lower one is refused, so the
    // comparison has no tolerance of that size.
    hi = X("1.99999999999999");
    EXPECT_EQ(Cal_ch_lowup(&lo, &hi), 16);
    hi = X("+inf");
    EXPECT_EQ(Cal_ch_lowup(&lo, &hi), 0);
    EXPECT_EQ(T(lo), "2");
}

TEST_P(KernelChecks, TinyProbabilitiesFlushToZero) {
    obcd p = X("5E-100");
    EXPECT_EQ(Cal_ch_prlt(&p), 0);
    // The flushed value must be zero in its whole encoding, which the text "0" alone would not
    // prove.
    EXPECT_EQ(bcdtest::hex(p), std::string(24, '0'));
    // The limit 1E-99 itself is kept, and so is a negative number of smaller size.
    for (const char* kept : {"1E-99", "-5E-100", "0.5", "+inf", "undef"}) {
        p = X(kept);
        const obcd before = p;
        EXPECT_EQ(Cal_ch_prlt(&p), 0) << kept;
        EXPECT_EQ(std::memcmp(&p, &before, sizeof p), 0) << kept;
    }
    p = X("err53");
    EXPECT_EQ(Cal_ch_prlt(&p), 53);
}

TEST_P(KernelChecks, InverseTailArea) {
    // The return value has three meanings: 0 when the answer has been stored, -1 when an error
    // number has been stored, and 1 for an area strictly between 0 and 1. The 7 shows whether the
    // answer was touched.
    obcd answer = X("7");
    uint16_t error = 0;
    obcd p = X("0");
    EXPECT_EQ(Cal_ch_prob_for_InvChiF(&p, &answer, &error), 0);
    EXPECT_EQ(Cal_jdata_OBC(&answer), CINFP);
    p = X("1");
    EXPECT_EQ(Cal_ch_prob_for_InvChiF(&p, &answer, &error), 0);
    EXPECT_EQ(T(answer), "0");
    answer = X("7");
    p = X("1.2");
    EXPECT_EQ(Cal_ch_prob_for_InvChiF(&p, &answer, &error), -1);
    EXPECT_EQ(error, 53);
    EXPECT_EQ(T(answer), "7");
    p = X("0.25");
    EXPECT_EQ(Cal_ch_prob_for_InvChiF(&p, &answer, &error), 1);
    EXPECT_EQ(T(answer), "7");
}

// The operand is replaced by the error value that matches the returned number, so +inf returns 15
// and becomes err15. Finite numbers and existing errors stay as they are.
TEST_P(KernelChecks, StatisticsResultTyping) {
    const struct {
        const char* value;
        uint16_t code;
        const char* after;
    } cases[] = {
        {"+inf", 15, "err15"}, {"-inf", 15, "err15"}, {"true", 53, "err53"},  {"false", 53, "err53"},
        {"undef", 53, "err53"}, {"err4", 4, "err4"},  {"-2.5", 0, "-2.5"},
    };
    for (const auto& c : cases) {
        obcd x = X(c.value);
        EXPECT_EQ(Cal_STAT_DTYPE(&x), c.code) << c.value;
        EXPECT_EQ(T(x), c.after) << c.value;
    }
}

TEST_P(KernelChecks, ConstantsByMode) {
    // Starting from an error value shows that the setters overwrite the type as well as the
    // digits.
    obcd x = X("err1");
    Cal_setNINF_OBC(&x);
    EXPECT_EQ(T(x), decimalMode() ? "-9.99E999" : "-9.99E299");
    Cal_setPINF_OBC(&x);
    EXPECT_EQ(T(x), decimalMode() ? "9.99E999" : "9.99E299");
    Cal_setNINF1_OBC(&x);
    EXPECT_EQ(T(x), decimalMode() ? "-1E999" : "-1E299");
    Cal_setPINF1_OBC(&x);
    EXPECT_EQ(T(x), decimalMode() ? "1E999" : "1E299");
    const struct {
        void (*set)(obcd*);
        const char* text;
    } fixed[] = {
        {Cal_setsqrt2_OBC, "1.4142135623731"}, {Cal_setsqrt2pi_OBC, "2.506628274631"},
        {Cal_setnmin_OBC, "-2.147483648E9"},   {Cal_set1em10, "1E-4"},
        {Cal_set1e30, "1E30"},                 {Cal_set_xmax, "9E999"},
    };
    for (const auto& c : fixed) {
        // Filling with 0xFF forces the setter to write bytes 8 and 9 itself. Over zeroed memory, a
        // setter that skipped them would still pass.
        std::memset(&x, 0xFF, sizeof x);
        c.set(&x);
        EXPECT_EQ(T(x), c.text);
        EXPECT_EQ(x.b[8], 0);
        EXPECT_EQ(x.b[9], 0);
    }
}

TEST_P(KernelChecks, PairsAndSmallHelpers) {
    // An error in the imaginary part is copied into the real part, and an error already in the
    // real part takes precedence.
    cbcd z{X("2"), X("err17")};
    EXPECT_EQ(Cal_werror(&z), 17);
    EXPECT_EQ(T(z.re), "err17");
    z = {X("err8"), X("err17")};
    EXPECT_EQ(Cal_werror(&z), 8);
    z = {X("1"), X("2")};
    EXPECT_EQ(Cal_werror(&z), 0);
    EXPECT_EQ(Cal_seti(&z), 0);
    EXPECT_EQ(T(z.re), "0");
    EXPECT_EQ(T(z.im), "1");

    const obcd x = X("0.25");
    obcd out = X("err3");
    EXPECT_EQ(Cal_add_one_OBC(&x, &out), 0);
    EXPECT_EQ(T(out), "1.25");
    EXPECT_EQ(T(x), "2.5E-1");
}

TEST_P(KernelChecks, SetupFlagsWrittenOnlyWhenTheyDiffer) {
    // These two writes fix the state to be restored, and must come before the log is cleared so
    // that they are not counted.
    SetGSETUP_FLAG(2, 1);
    SetGSETUP_FLAG(3, 0);
    flagWrites().clear();
    {
        // The arguments go to flag 2 and flag 3 in that order. Both already match, so neither
        // entering nor leaving the scope may write.
        SetupFlagScope same(1, 0);
        EXPECT_FALSE(same.Changed());
    }
    EXPECT_TRUE(flagWrites().empty());

    {
        SetupFlagScope other(0, 2);
        EXPECT_TRUE(other.Changed());
        EXPECT_EQ(GetGSETUP_FLAG(2), 0);
        EXPECT_EQ(GetGSETUP_FLAG(3), 2);
    }
    EXPECT_EQ(GetGSETUP_FLAG(2), 1);
    EXPECT_EQ(GetGSETUP_FLAG(3), 0);
    // The restore writes both flags, angle first.
    const std::vector<std::pair<int, int>> expected = {{2, 0}, {3, 2}, {2, 1}, {3, 0}};
    EXPECT_EQ(flagWrites(), expected);
}

} // namespace
