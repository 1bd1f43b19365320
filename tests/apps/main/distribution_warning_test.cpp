#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MainTestSupport.h"
#include "apps/main/RUNCASModuleWindow.h"

namespace distribution_warning_test {

using maintest::MainTest;
using maintest::shownWindows;

// Guards the WARNING! window of the inverse discrete distributions in Main:
// shown (with the lowered probability's answer) after the result when a
// probability one digit lower gives another answer, not shown when it gives
// the same or the probability is 0, and not carried over to the next line.
TEST_F(MainTest, LoweredProbabilityShowsTheWarningWindow) {
    OpenWindow();
    Exe(0, "invBinomialCDf(0.95,10,0.5)");
    EXPECT_EQ(Texts()[1], "8");
    ASSERT_EQ(shownWindows().size(), 1u);
    EXPECT_EQ(shownWindows()[0].title, "WARNING!");
    EXPECT_NE(shownWindows()[0].text.find("prob-0.01 = 0.94"), std::string::npos) << shownWindows()[0].text;
    EXPECT_NE(shownWindows()[0].text.find("*xInv = 7"), std::string::npos) << shownWindows()[0].text;

    shownWindows().clear();
    Exe(window->lines.size() - 1, "invBinomialCDf(0,10,0.5)");
    EXPECT_TRUE(shownWindows().empty());
    Exe(window->lines.size() - 1, "1+1");
    EXPECT_TRUE(shownWindows().empty());
    Exe(window->lines.size() - 1, "invPoissonCDf(0.5,0.1)");
    EXPECT_TRUE(shownWindows().empty());
}

} // namespace distribution_warning_test
