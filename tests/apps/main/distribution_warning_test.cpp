#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MainTestSupport.h"
#include "apps/launcher/MessageWindowUser.h"
#include "apps/main/RUNCASModuleWindow.h"
#include "toolkit/kit/ToolkitHostServices.h"

namespace distribution_warning_test {

using maintest::MainTest;

// Guards the WARNING! window of the inverse discrete distributions in Main:
// shown (with the lowered probability's answer) after the result when a
// probability one digit lower gives another answer, not shown when it gives
// the same or the probability is 0, and not carried over to the next line.
// The real window runs (answered once it waits): its lines are the error
// layout's text box, which breaks them.
TEST_F(MainTest, LoweredProbabilityShowsTheWarningWindow) {
    OpenWindow();
    SetErrorWindowPresenter(nullptr);
    SetKitIdleHandler(launchertest::MessageWindowUser::Press);
    launchertest::MessageWindowUser::button = 1002;
    auto& seen = launchertest::MessageWindowUser::seen;
    seen.clear();
    Exe(0, "invBinomialCDf(0.95,10,0.5)");
    EXPECT_EQ(Texts()[1], "8");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NE(seen[0].text.find("prob-0.01 = 0.94"), std::string::npos) << seen[0].text;
    EXPECT_NE(seen[0].text.find("*xInv = 7"), std::string::npos) << seen[0].text;

    seen.clear();
    Exe(window->lines.size() - 1, "invBinomialCDf(0,10,0.5)");
    EXPECT_TRUE(seen.empty());
    Exe(window->lines.size() - 1, "1+1");
    EXPECT_TRUE(seen.empty());
    Exe(window->lines.size() - 1, "invPoissonCDf(0.5,0.1)");
    EXPECT_TRUE(seen.empty());
    SetKitIdleHandler(kittest::failOnIdle);
}

} // namespace distribution_warning_test
