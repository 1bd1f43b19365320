// A stand-in for the CAS substitution: the "expression" handed to the
// kernel is the address of a StandIn, whose plain C++ function of x is
// evaluated instead. It logs the points it is asked for, answers non-real
// (NaN) or undefined, infinities and a chosen error, and polls the break
// test as the substitution does.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "kernel/common/KernelState.h"
#include "numbers/Cal.h"
#include "numbers/DoubleBackend.h"
#include "numbers/Ecvt.h"
#include "numbers/Primitives.h"
#include "support/KernelFixture.h"
#include "system/SetupFlags.h"

namespace solvetest {

inline constexpr double kPi = 3.14159265358979323846;

struct StandIn {
    explicit StandIn(std::function<double(double)> fn) : f(std::move(fn)) {}

    std::function<double(double)> f;
    int errorAt0 = 0;     // an error answered for every point (0: none)
    bool nanUndefined = false; // NaN answers undefined instead of non-real
    int calls = 0;
    std::vector<double> probes;

    const unsigned char* expr() const { return reinterpret_cast<const unsigned char*>(this); }
};

inline obcd toBcd(double x) {
    obcd b;
    if (!std::isfinite(x)) {
        DoubleToNormalOBCD(&b, x);
        return b;
    }
    int decpt = 0, sign = 0;
    char* digits = qd_ecvt(x, 15, &decpt, &sign);
    Cal_asciito_OBC(digits, decpt, sign, &b);
    return b;
}

inline double toDouble(obcd x) { return NormalOBCDToDouble(&x); }

inline bool g_broken = false;

inline int standInSubstitute(const unsigned char* expression, const unsigned char*, cbcd* value) {
    auto* s = reinterpret_cast<StandIn*>(const_cast<unsigned char*>(expression));
    ++s->calls;
    // The substitution polls the break test before it evaluates; a break the
    // user asked for stays asked for, so every later poll sees it too.
    if (g_broken || KernelBreakCheck()) {
        g_broken = true;
        Cal_seterr_OBC(1, &value->re);
        return 1;
    }
    if (s->errorAt0) {
        Cal_seterr_OBC(static_cast<uint16_t>(s->errorAt0), &value->re);
        return s->errorAt0;
    }
    const double x = toDouble(value->re);
    s->probes.push_back(x);
    const double y = s->f(x);
    Cal_setn_OBC(0, &value->im);
    if (std::isnan(y) && s->nanUndefined) {
        Cal_setundef_OBC(&value->re);
        return 0;
    }
    if (std::isnan(y)) {
        // Not real: a value with an imaginary part.
        Cal_setn_OBC(1, &value->im);
        return 0;
    }
    value->re = toBcd(y);
    return 0;
}

inline int g_geometry = 0;

// The kernel fixture (main memory, the number mode of the parameter,
// scripted breaks, recorded flag writes) with the stand-in in place of the
// CAS; set-up flags 2 and 3 are put back afterwards.
class SolveTest : public KernelTest {
protected:
    void SetUp() override {
        KernelTest::SetUp();
        KernelState& s = kernelState();
        s.substitute = &standInSubstitute;
        s.substituteSolve = &standInSubstitute;
        s.substituteExact = &standInSubstitute;
        s.getGeometryGraphing = [] { return g_geometry; };
        s.setGeometryGraphing = [](int on) { g_geometry = on; };
        savedAngle = GetGSETUP_FLAG(GSETUP_ANGLE);
        savedComplex = GetGSETUP_FLAG(GSETUP_COMPLEX);
        g_geometry = 0;
        g_broken = false;
    }
    void TearDown() override {
        SetGSETUP_FLAG(GSETUP_ANGLE, savedAngle);
        SetGSETUP_FLAG(GSETUP_COMPLEX, savedComplex);
        KernelTest::TearDown();
    }
    // The user lets the calculation run again.
    static void releaseBreak() {
        g_broken = false;
        breakOnCall(0);
    }
    int savedAngle = 0;
    int savedComplex = 0;
};

// Agreement to 10 significant digits.
inline void ExpectClose(double expected, double actual, const char* what) {
    const double scale = std::fabs(expected) > 1e-300 ? std::fabs(expected) : 1.0;
    EXPECT_LE(std::fabs(actual - expected) / scale, 5e-10) << what << ": " << actual << " vs " << expected;
}

} // namespace solvetest
