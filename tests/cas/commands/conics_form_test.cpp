#include <gtest/gtest.h>

#include "cas/linalg/LinalgEntry.h"
#include "core/SystemHooks.h"
#include "runtime/HandOver.h"
#include "runtime/ShellHooks.h"

namespace {

using ConicsFormTest = LinalgEntryTest;

// Guards the analysis: coefficients normalised (constant factors and signs),
// the class's standard form chosen automatically, and each form's term order.
TEST_F(ConicsFormTest, AutomaticForms) {
    ExpectShown({
        {"conicsForm(x^2+y^2=1,0)", "{1,0,1,0,0,-1,7,x^2+y^2=1}"},
        {"conicsForm(2x^2+2y^2-2,0)", "{1,0,1,0,0,-1,7,x^2+y^2=1}"},
        {"conicsForm(y=x^2,0)", "{1,0,0,0,-1,0,4,y=x^2}"},
        {"conicsForm((x-1)^2+(y+2)^2=9,0)", "{1,0,1,-2,4,-4,7,(x-1)^2+(y+2)^2=9}"},
        {"conicsForm(x^2/4+y^2/9=1,0)", "{9,0,4,0,0,-36,9,x^2/4+y^2/9=1}"},
        {"conicsForm(x^2/4-y^2/9=1,0)", "{9,0,-4,0,0,-36,11,x^2/4-y^2/9=1}"},
        {"conicsForm(y^2/4-x^2/9=1,0)", "{4,0,-9,0,0,36,12,y^2/4-x^2/9=1}"},
        {"conicsForm(x=y^2+2y+3,0)", "{0,0,1,-1,2,3,2,x=(y+1)^2+2}"},
        {"conicsForm(x^2+x*y+y^2=1,0)", "{1,1,1,0,0,-1,10,x^2+x·y+y^2-1=0}"},
        {"conicsForm(x*y,0)", "{0,1,0,0,0,0,17,x·y=0}"},
        {"conicsForm(x*y-2x+y-2,0)", "{0,1,0,-2,1,-2,17,(x+1)·(y-2)=0}"},
        {"conicsForm(x^2-y^2,0)", "{1,0,-1,0,0,0,17,(x-y)·(x+y)=0}"},
        {"conicsForm(x^2-2x*y+y^2-1,0)", "{1,-2,1,0,0,-1,17,(x-y+1)·(x-y-1)=0}"},
        {"conicsForm((x-y)^2,0)", "{1,-2,1,0,0,0,16,(x-y)^2=0}"},
        {"conicsForm(2x+3y=6,0)", "{0,0,0,2,3,-6,14,y=(-2·x)/3+2}"},
        {"conicsForm(x=3,0)", "{0,0,0,1,0,-3,15,x=3}"},
        // No real points, or a single one: no standard form.
        {"conicsForm(x^2+y^2+1,0)", "{0,0,0,0,0,0,0,x^2+y^2+1=0}"},
        {"conicsForm(x^2+y^2,0)", "{0,0,0,0,0,0,0,x^2+y^2=0}"},
    });
}

// Guards requested forms: the ones the class offers, refusals (27), the
// general form for every class, and the argument errors.
TEST_F(ConicsFormTest, RequestedFormsAndErrors) {
    ExpectShown({
        {"conicsForm(x=y^2+2y+3,3)", "{0,0,1,-1,2,3,3,x=y^2+2·y+3}"},
        {"conicsForm(y=x^2+2x+3,5)", "{1,0,0,2,-1,3,5,y=x^2+2·x+3}"},
        {"conicsForm(x^2+y^2=1,1)", "{1,0,1,0,0,-1,1,x^2+y^2-1=0}"},
        {"conicsForm(x^2+y^2=1,8)", "{1,0,1,0,0,-1,8,x^2+y^2-1=0}"},
        {"conicsForm(x^2+y^2=1,9)", "error 27"},
        {"conicsForm(x^2+y^2+1,7)", "error 27"},
        {"conicsForm((x-y)^2,17)", "error 27"},
        {"conicsForm(x^2+z,0)", "error 43"},
        {"conicsForm(x^3+y,0)", "error 43"},
        {"conicsForm(x^2*y+y,0)", "error 43"},
        {"conicsForm(x^2+y^2,1.5)", "error 43"},
        {"conicsForm(x^2<y,0)", "error 43"},
        {"conicsForm(x^2+y^2,35)", "error 16"},
        {"conicsForm(x^2+y^2,-2)", "error 16"},
        {"conicsForm(x^2+y^2)", "error 45"},
    });
}

long g_conicBreakTestsLeft = 0;

// A polynomial with a term past the second degree in x and y, or with a
// symbol besides them, is no conic whatever its simplification: it is
// refused before it is simplified, which for a high degree takes minutes
// (here it must end before the 5000th break test). Other forms keep their
// answers.
TEST_F(ConicsFormTest, PolynomialsPastTheSecondDegreeAreRefusedAtOnce) {
    const auto savedBreak = shellHooks().breakRequested;
    const int wasRunning = IsQuandrelRunning();
    shellHooks().breakRequested = [] { return --g_conicBreakTestsLeft < 0; };
    SetQuandrelRunning(1);
    SysGlobalSet(kSysBusyPhase, 1);
    for (const char* line : {"conicsForm(x^222+y^4/16=1,0)", "conicsForm(Uo^222+y^4/16=1,0)",
                             "conicsForm(x^2+y^2+z^150=1,0)", "conicsForm(x^2*y^3+1,0)"}) {
        g_conicBreakTestsLeft = 5000;
        SysGlobalSet(kSysBreakSeen, 0);
        EXPECT_EQ(Shown(line), "error 43") << line;
    }
    SysGlobalSet(kSysBreakSeen, 0);
    SysGlobalSet(kSysBusyPhase, 0);
    SetQuandrelRunning(wasRunning);
    shellHooks().breakRequested = savedBreak;
    ExpectShown({
        {"conicsForm(x^3-x^3+y=x^2,0)", "{1,0,0,0,-1,0,4,y=x^2}"},
        {"conicsForm((x^4-1)/(x^2+1)+y=1,0)", "{1,0,0,0,1,-2,4,y=-x^2+2}"},
        {"conicsForm(x*(x+y)-x^2+y^2=1,0)", "{0,1,1,0,0,-1,13,x·y+y^2-1=0}"},
    });
}

// Guards the tan rewriting of mode -1: evaluated when a tan was there,
// untouched otherwise.
TEST_F(ConicsFormTest, TanAsSineOverCosine) {
    ExpectShown({{"conicsForm(tan(x),-1)", "sin(x)/cos(x)"}, {"conicsForm(x+1,-1)", "x+1"}});
}

// Guards the plot equations of every shape: explicit parabolas, circle and
// ellipse parametrisations (t in the angle unit), hyperbolas, lines,
// the rotated conics turned back, and the modes' refusals.
TEST_F(ConicsFormTest, PlotEquations) {
    ExpectShown({
        {"conicsForm({1,0,1,0,0,-4},24)", "{x=2·cos(t),y=2·sin(t)}"},
        {"conicsForm(x^2+y^2=1,18)", "{x=cos(t),y=sin(t)}"},
        {"conicsForm({1,0,4,0,0,-4},26)", "{x=2·cos(t),y=sin(t)}"},
        {"conicsForm({1,0,4,0,0,-4},24)", "error 16"},
        {"conicsForm({0,0,1,-1,0,0},19)", "{x=y^2}"},
        {"conicsForm({1,0,0,0,-1,0},21)", "{y=x^2}"},
        {"conicsForm({1,0,-1,0,0,-1},28)", "{x=1/sin(t),y=cos(t)/sin(t)}"},
        {"conicsForm({-1,0,1,0,0,-1},29)", "{x=cos(t)/sin(t),y=1/sin(t)}"},
        {"conicsForm({0,0,0,2,1,-3},31)", "{y=-2·x+3}"},
        {"conicsForm({0,0,0,2,0,-3},32)", "{x=1.5}"},
        {"conicsForm({1,0,-1,0,0,0},34)", "{y=x,y=-x}"},
        {"conicsForm({1,-2,1,0,0,0},33)", "{y=x}"},
        {"conicsForm({1,1,1,0,0,-1},27)",
         "{x=cos(t)+0.5773502692·sin(t),y=-cos(t)+0.5773502692·sin(t)}"},
        {"conicsForm({1,-2,1,-1,-1,0},23)",
         "{x=(cos(t/2))^2/(sin(t/2))^2+0.7071067812·cos(t/2)/sin(t/2),"
         "y=(cos(t/2))^2/(sin(t/2))^2-0.7071067812·cos(t/2)/sin(t/2)}"},
        {"conicsForm({1,2,3},24)", "error 43"},
        {"conicsForm({1,0,x,0,0,1},24)", "error 43"},
        {"conicsForm({1,0,1,0,0,1},24)", "error 16"},
        {"conicsForm({1,0,1,0,0,-1},31)", "error 16"},
    });
    // In degree mode t counts in degrees (the line shows the angle unit).
    ExpectShown({{"conicsForm({1,0,1,0,0,-4},24)", "{x=2·cos(t),y=2·sin(t)}"}}, RealMode, Degree);
    ExpectShown({{"conicsForm({1,0,1,0,0,-4},24)", "{x=2·cos(t),y=2·sin(t)}"}}, RealMode, Grad);
}

} // namespace
