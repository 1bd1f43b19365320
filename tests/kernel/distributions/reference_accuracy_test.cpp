// Every density, cumulative probability, quantile and special-function
// value against tables computed independently with mpmath at 40 digits
// (make_reference_tables.py): 10 significant digits where the value is
// 0.001 or more, within 1E-13 below that; whole-number inverses exactly.
// That holds in the decimal arithmetic. Binary floating point (number mode
// 0) passes every step through 13-digit text, so the same methods keep 8
// digits there (within 1E-11 below 0.001).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <string>

#include "kernel/distributions/ContinuousEntries.h"
#include "kernel/distributions/DiscreteDistributions.h"
#include "kernel/distributions/DiscreteRanges.h"
#include "kernel/distributions/Hypergeometric.h"
#include "kernel/distributions/InverseContinuous.h"
#include "kernel/special/CalIncBeta.h"
#include "kernel/special/CalErf.h"
#include "kernel/special/CalLnGamma.h"
#include "kernel/special/StudentT.h"
#include "numbers/Cal.h"
#include "numbers/Primitives.h"
#include "ReferenceCase.h"
#include "support/BcdText.h"
#include "support/KernelFixture.h"

namespace reference_accuracy_test {

using bcdtest::T;
using bcdtest::X;

using distref::A;
using distref::describe;
using distref::Eval;
using distref::RefCase;

#include "reference_tables.inc"

// The two limits of one number mode. checkTable applies one of them per row, chosen by the size of
// the expected value.
struct Tolerance {
    long double relative;
    long double absolute;
};

Tolerance tolerance() {
    // Mode 1 is the decimal arithmetic. The mode is read at each comparison instead of being fixed
    // at start-up, because the same tests run under more than one mode.
    return alg_get_obcd_mode() == 1 ? Tolerance{5e-11L, 1e-13L} : Tolerance{5e-9L, 1e-11L};
}

// Runs eval on each row of a table and compares the answer with the row's want. N is deduced from
// the array, so a table can grow without a count to keep in step. Set whole for answers that are
// counts: they must then match exactly, in either mode.
template <size_t N>
void checkTable(const char* name, const RefCase (&cases)[N], const Eval& eval, bool whole = false) {
    for (const RefCase& c : cases) {
        // Zeroed first, so the failure message below prints a defined value even when eval returns
        // an error without writing a result.
        obcd got{};
        const uint16_t rc = eval(c, &got);
        // A nonzero code ends this table only: ASSERT returns from checkTable, not from the test
        // that called it, so the remaining rows are skipped and the next table still runs.
        ASSERT_EQ(rc, 0) << describe(name, c) << " gave " << T(got);
        const std::string text = T(got);
        const long double value = std::strtold(text.c_str(), nullptr);
        const long double want = std::strtold(c.want, nullptr);
        if (whole) {
            EXPECT_EQ(value, want) << describe(name, c);
            continue;
        }
        const long double err = std::fabs(value - want);
        const Tolerance tol = tolerance();
        // A want of 0.5 in decimal mode may be off by 2.5E-11, one of 0.00001 by 1E-13. The
        // absolute limit also serves a want of 0, where a relative one would shrink to nothing and
        // demand an exact match.
        if (std::fabs(want) >= 1e-3L)
            EXPECT_LE(err, tol.relative * std::fabs(want)) << describe(name, c) << " = " << text << ", want " << c.want;
        else
            EXPECT_LE(err, tol.absolute) << describe(name, c) << " = " << text << ", want " << c.want;
    }
}

// Adds nothing to KernelTest. It is a type of its own so that the tests below form one suite,
// which KERNEL_TEST_MODES can instantiate.
class ReferenceAccuracy : public KernelTest {};

TEST_P(ReferenceAccuracy, SpecialFunctions) {
    // The cells are parsed into named locals here and below because these functions take their
    // operands by address.
    checkTable("erf", k_erf, [](const RefCase& c, obcd* o) { obcd x = A(c, 0); return Cal_erfcore(&x, 0, o); });
    checkTable("erfc", k_erfc, [](const RefCase& c, obcd* o) { obcd x = A(c, 0); return Cal_ErfC(&x, o); });
    checkTable("inverf", k_inverf, [](const RefCase& c, obcd* o) { obcd y = A(c, 0); return Cal_InvErf(&y, o); });
    checkTable("lngamma", k_lngamma, [](const RefCase& c, obcd* o) { obcd x = A(c, 0); return Cal_lnGamma(&x, o); });
    checkTable("lnbetahalf", k_lnbetahalf,
               [](const RefCase& c, obcd* o) { obcd a = A(c, 0); return Cal_lnBetaHalf(&a, o); });
    checkTable("incgamp", k_incgamp, [](const RefCase& c, obcd* o) {
        obcd a = A(c, 0), x = A(c, 1);
        return Cal_IncGamP(&a, &x, o);
    });
    checkTable("incgamc", k_incgamc, [](const RefCase& c, obcd* o) {
        obcd a = A(c, 0), x = A(c, 1);
        return Cal_IncGamC(&a, &x, o);
    });
    checkTable("incbeta", k_incbeta, [](const RefCase& c, obcd* o) {
        // Cal_IncBeta takes the complement of x as an argument of its own, so y starts as 1 and x
        // is subtracted in place: x = 0.3 gives y = 0.7. The subtraction has to come before the
        // call. What arrives in j is not compared.
        obcd a = A(c, 0), b = A(c, 1), x = A(c, 2), y = X("1"), j{};
        Cal_sub_OBC(&y, &x);
        return Cal_IncBeta(&a, &b, &x, &y, o, &j);
    });
    checkTable("student", k_student, [](const RefCase& c, obcd* o) {
        obcd t = A(c, 0), df = A(c, 1);
        return Cal_student(&t, &df, o);
    });
}

TEST_P(ReferenceAccuracy, Continuous) {
    checkTable("nnpp", k_nnpp, [](const RefCase& c, obcd* o) { return nnpp(A(c, 0), A(c, 1), A(c, 2), o); });
    checkTable("nnxp", k_nnxp, [](const RefCase& c, obcd* o) {
        return nnxp(A(c, 0), A(c, 1), A(c, 2), A(c, 3), o, nullptr, nullptr);
    });
    checkTable("pxn", k_pxn, [](const RefCase& c, obcd* o) {
        // The first cell is the tail setting, which pxn takes as an int, hence atoi where the
        // other cells go through A.
        return pxn(std::atoi(c.args[0]), A(c, 1), A(c, 2), A(c, 3), o, nullptr);
    });
    checkTable("pxn centre", k_pxn_centre, [](const RefCase& c, obcd* o) {
        obcd lower{};
        // Tail setting 0 yields two quantiles. This table holds the second, so the first goes to a
        // local that is not compared; the rows with tail 0 in the large-parameter tests check that
        // first one.
        return pxn(0, A(c, 0), A(c, 1), A(c, 2), &lower, o);
    });
    checkTable("ntpp", k_ntpp, [](const RefCase& c, obcd* o) { return ntpp(A(c, 0), A(c, 1), o); });
    checkTable("ntxp", k_ntxp,
               [](const RefCase& c, obcd* o) { return ntxp(A(c, 0), A(c, 1), A(c, 2), o, nullptr, nullptr); });
    checkTable("pxt", k_pxt, [](const RefCase& c, obcd* o) { return pxt(A(c, 0), A(c, 1), o); });
    checkTable("nxpp", k_nxpp, [](const RefCase& c, obcd* o) { return nxpp(A(c, 0), A(c, 1), o); });
    checkTable("nxxp", k_nxxp, [](const RefCase& c, obcd* o) { return nxxp(A(c, 0), A(c, 1), A(c, 2), o); });
    checkTable("pxx", k_pxx, [](const RefCase& c, obcd* o) { return pxx(A(c, 0), A(c, 1), o); });
    checkTable("nfpp", k_nfpp, [](const RefCase& c, obcd* o) { return nfpp(A(c, 0), A(c, 1), A(c, 2), o); });
    checkTable("nfxp", k_nfxp,
               [](const RefCase& c, obcd* o) { return nfxp(A(c, 0), A(c, 1), A(c, 2), A(c, 3), o); });
    checkTable("pxf", k_pxf, [](const RefCase& c, obcd* o) { return pxf(A(c, 0), A(c, 1), A(c, 2), o); });
}

TEST_P(ReferenceAccuracy, Discrete) {
    checkTable("nbpp", k_nbpp, [](const RefCase& c, obcd* o) { return nbpp(A(c, 0), A(c, 1), A(c, 2), o); });
    checkTable("nbxp", k_nbxp, [](const RefCase& c, obcd* o) {
        const obcd lower = A(c, 0);
        // The result pointer stands before the last parameter here, so the fourth cell follows o.
        // nhgc below has the same order, with two cells after it.
        return nbxp(&lower, A(c, 1), A(c, 2), o, A(c, 3));
    });
    // The answer is a number of successes, where the neighbouring integer is simply wrong, so the
    // final true asks for equality. pxp, pxg and nxhg are checked in the same way.
    checkTable("pxb", k_pxb, [](const RefCase& c, obcd* o) { return pxb(A(c, 0), A(c, 1), A(c, 2), o); }, true);
    checkTable("nppp", k_nppp, [](const RefCase& c, obcd* o) { return nppp(A(c, 0), A(c, 1), o); });
    checkTable("npxp", k_npxp, [](const RefCase& c, obcd* o) {
        // The lower bound is passed by address because it is optional: the large-parameter tests
        // pass null for a plain cumulative probability. These rows give both bounds.
        const obcd lower = A(c, 0);
        return npxp(&lower, A(c, 1), A(c, 2), o);
    });
    checkTable("pxp", k_pxp, [](const RefCase& c, obcd* o) { return pxp(A(c, 0), A(c, 1), o); }, true);
    checkTable("ngpp", k_ngpp, [](const RefCase& c, obcd* o) { return ngpp(A(c, 0), A(c, 1), o); });
    checkTable("ngxp", k_ngxp, [](const RefCase& c, obcd* o) {
        const obcd lower = A(c, 0);
        return ngxp(&lower, A(c, 1), A(c, 2), o);
    });
    checkTable("pxg", k_pxg, [](const RefCase& c, obcd* o) { return pxg(A(c, 0), A(c, 1), o); }, true);
    checkTable("nhgp", k_nhgp,
               [](const RefCase& c, obcd* o) { return nhgp(A(c, 0), A(c, 1), A(c, 2), A(c, 3), o); });
    checkTable("nhgc", k_nhgc, [](const RefCase& c, obcd* o) {
        const obcd lower = A(c, 0);
        return nhgc(&lower, A(c, 1), A(c, 2), o, A(c, 3), A(c, 4));
    });
    checkTable("nxhg", k_nxhg,
               [](const RefCase& c, obcd* o) { return nxhg(A(c, 0), A(c, 1), A(c, 2), A(c, 3), o); }, true);
}

KERNEL_TEST_MODES(ReferenceAccuracy);

} // namespace reference_accuracy_test
