// Drawings for the selection tests: an engine, points filed into it, and
// the kinds' remembered display types put back after each test; the
// degree drawing also holds the measurement angle unit at degrees.
#pragma once

#include <gtest/gtest.h>

#include "apps/geometry-engine/ConstraintEngine.h"
#include "apps/geometry-engine/GeometryTestSupport.h"
#include "apps/geometry/GeometryStaticGlobals.h"
#include "cas/support/NumericFixture.h"
#include "system/GeometrySetupFlags.h"

namespace seltest {

class Drawing : public castest::NumericTest {
protected:
    // The display types are process-wide: start from the defaults whatever
    // ran before.
    void SetUp() override {
        castest::NumericTest::SetUp();
        ResetGeometryStaticGlobals();
    }
    void TearDown() override {
        ResetGeometryStaticGlobals();
        castest::NumericTest::TearDown();
    }
    gpoint* Point(const char* x, const char* y) {
        gpoint* p = geomtest::Pt(x, y);
        e.add(p);
        return p;
    }
    constraint_engine e;
};

class DegreeDrawing : public Drawing {
protected:
    void SetUp() override {
        Drawing::SetUp();
        saved_angle = GetGeometrySETUP_FLAG(2);
        SetGeometrySETUP_FLAG(2, 2);
    }
    void TearDown() override {
        SetGeometrySETUP_FLAG(2, saved_angle);
        Drawing::TearDown();
    }
    int saved_angle = 0;
};

} // namespace seltest
