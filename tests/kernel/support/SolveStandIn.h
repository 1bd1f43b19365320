// A stand-in for the CAS substitution: the "expression" handed to the
// kernel is the address of a StandIn, whose plain C++ function of x is
// evaluated instead. It logs the points it is asked for, answers non-real
// (NaN) or undefined, infinities, a chosen error, and a break on its k-th call.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "kernel/solve/SolveServices.h"
#include "numbers/Cal.h"
#include "numbers/DoubleBackend.h"
#include "numbers/Ecvt.h"
#include "numbers/Primitives.h"
#include "system/SetupFlags.h"

namespace solvetest {

struct StandIn {
    std::function<double(double)> f;
    int errorAt0 = 0;     // an error answered for every point (0: none)
    bool nanUndefined = false; // NaN answers undefined instead of non-real
    int breakOn = 0;      // the call that answers a break (0: never)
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

inline int standInSubstitute(const unsigned char* expression, const unsigned char*, cbcd* value) {
    auto* s = reinterpret_cast<StandIn*>(const_cast<unsigned char*>(expression));
    ++s->calls;
    if (s->breakOn && s->calls >= s->breakOn) {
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

// Puts the stand-in in place of the CAS for one test, and the number mode
// and set-up flags 2 and 3 back afterwards.
class SolveTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedServices = solveServices();
        SolveServices& s = solveServices();
        s.Substitute = &standInSubstitute;
        s.SubstituteSolve = &standInSubstitute;
        s.SubstituteExact = &standInSubstitute;
        s.GetGeometryGraphing = [] { return g_geometry; };
        s.SetGeometryGraphing = [](int on) { g_geometry = on; };
        s.BusyOn = [] { return 0; };
        savedMode = alg_get_obcd_mode();
        savedAngle = GetGSETUP_FLAG(GSETUP_ANGLE);
        savedComplex = GetGSETUP_FLAG(GSETUP_COMPLEX);
        g_geometry = 0;
    }
    void TearDown() override {
        solveServices() = savedServices;
        alg_set_obcd_mode(savedMode);
        SetGSETUP_FLAG(GSETUP_ANGLE, savedAngle);
        SetGSETUP_FLAG(GSETUP_COMPLEX, savedComplex);
    }
    SolveServices savedServices{};
    int savedMode = 1;
    int savedAngle = 0;
    int savedComplex = 0;
};

// Agreement to 10 significant digits.
inline void ExpectClose(double expected, double actual, const char* what) {
    const double scale = std::fabs(expected) > 1e-300 ? std::fabs(expected) : 1.0;
    EXPECT_LE(std::fabs(actual - expected) / scale, 5e-10) << what << ": " << actual << " vs " << expected;
}

} // namespace solvetest
