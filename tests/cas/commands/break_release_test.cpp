#include <gtest/gtest.h>

#include <string>

#include "LinearEntry.h"
#include "cas/kernel/CasHeap.h"
#include "core/SystemHooks.h"
#include "runtime/HandOver.h"
#include "runtime/ShellHooks.h"

namespace {

long g_breakTestsLeft = -1;

// A break asked for at the budget's break test; -1: never.
bool BreakAtBudget() {
    return g_breakTestsLeft >= 0 && --g_breakTestsLeft < 0;
}

class BreakReleaseTest : public LinearEntryTest {
protected:
    void SetUp() override {
        LinearEntryTest::SetUp();
        savedBreak = shellHooks().breakRequested;
        wasRunning = IsQuandrelRunning();
        shellHooks().breakRequested = BreakAtBudget;
        SetQuandrelRunning(1);
        SysGlobalSet(kSysBusyPhase, 1);
        do_free_all();
        heap_set_checked(true);
    }
    void TearDown() override {
        heap_set_checked(false);
        do_free_all();
        SysGlobalSet(kSysBusyPhase, 0);
        SysGlobalSet(kSysBreakSeen, 0);
        shellHooks().breakRequested = savedBreak;
        SetQuandrelRunning(wasRunning);
        LinearEntryTest::TearDown();
    }
    // The line with a break at its n-th break test (0: none).
    static std::string RunBroken(const char* line, long n) {
        g_breakTestsLeft = n ? n - 1 : -1;
        SysGlobalSet(kSysBreakSeen, 0);
        std::string out = Run(line);
        g_breakTestsLeft = -1;
        SysGlobalSet(kSysBreakSeen, 0);
        return out;
    }

private:
    bool (*savedBreak)() = nullptr;
    int wasRunning = 0;
};

// Guards what a break leaves behind: a command ended at its 1st, 10th,
// 100th or 1000th break test must free each block it holds exactly once and
// touch none after freeing it (the heap's checked mode hands every block to
// the address sanitizer and counts second frees; before, a destructor that
// freed a tree a step had already consumed corrupted the bins), and the
// same line must then give its unbroken result again. The same holds for
// what a search abandoned at the end of its budget gives back.
TEST_F(BreakReleaseTest, EveryCommandReleasesOnceWhenABreakEndsIt) {
    const char* lines[] = {
        "conicsForm(y=0x,0)",
        "conicsForm(y=x-x,0)",
        "conicsForm(x^2+y^2=1,0)",
        "factor(1000000016000000063)",
        "factor(534439589207*154335349873)",
        "factor(599552248746396686871199794715218523)",
        "solve(x^4-3x^2+2=0,x)",
        "solve({x+y=3,x-y=1},{x,y})",
        "solve(sin(x)=1/2,x)",
        "\xEE\x53(x^2*sin(x),x)",
        "\xEE\x53(1/(x^3+1),x)",
        "\xEE\x53(abs(sin(x)),x,0,10)",
        // Searches that run out of their budget: what they hold is given
        // back at once, before the second integral and the numbers.
        "\xEE\x53(sin(x)*\xEE\x02^(x^2),x,0,1)+\xEE\x53(sin(x)*\xEE\x02^(x^2),x,0,1)",
        "\xEE\x51(k^6*2^k,k,0,n)",
        "\xEE\x51(1/(2k+1)^2,k,0,\xEE\x05)",
        "\xEE\x52(k/(k+1),k,1,n)",
        "\xEE\x52(1-1/k^2,k,2,\xEE\x05)",
        "dSolve(y''+y=0,x,y)",
        "dSolve(y'=x*y,x,y)",
        "det([[a,1,1,1,1,1][1,b,1,1,1,1][1,1,c,1,1,1][1,1,1,d,1,1][1,1,1,1,e,1][1,1,1,1,1,f]])",
        "[[a,b][c,d]]^(-1)",
        "eigVc([[2,1][1,2]])",
        "rref([[1,2,3][4,5,6][7,8,10]])",
    };
    for (const char* line : lines) {
        const std::string whole = RunBroken(line, 0);
        for (long n : {1, 10, 100, 1000}) {
            const unsigned refused = heap_refused_frees();
            const std::string broken = RunBroken(line, n);
            EXPECT_TRUE(broken == "error 1" || broken == whole) << line << " broken at " << n << ": " << broken;
            EXPECT_EQ(heap_refused_frees(), refused) << line << " broken at " << n;
        }
        EXPECT_EQ(RunBroken(line, 0), whole) << line << " after the breaks";
    }
}

} // namespace
