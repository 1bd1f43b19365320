/*
 * Checks that ErrorWindow returns 1002 with no presenter set, and otherwise hands its texts to the
 * presenter and returns that function's answer.
 */
#include <gtest/gtest.h>

#include <string>

#include "toolkit/widgets/ErrorWindow.h"

namespace {

std::string gErrorBoxSeen;

int errorBoxAnswer(const char* title, const char* text, bool errorLayout) {
    gErrorBoxSeen = std::string(title) + "|" + text + "|" + (errorLayout ? "1" : "0");
    return 1003;
}

TEST(ErrorWindow, AnswersTheClosingButtonAndTakesMissingTexts) {
    // Until the modal run exists the box closes with OK.
    EXPECT_EQ(ErrorWindow("ERROR!", "Not Found", true), 1002);
    EXPECT_EQ(ErrorWindow(nullptr, nullptr, false), 1002);

    const ErrorWindowPresenter previous = SetErrorWindowPresenter(errorBoxAnswer);
    // The null text must arrive as an empty string, because errorBoxAnswer builds a std::string
    // from it.
    EXPECT_EQ(ErrorWindow("ERROR!", nullptr, true), 1003);
    EXPECT_EQ(gErrorBoxSeen, "ERROR!||1");
    // The setter returns the presenter it replaces, so restoring also checks that.
    EXPECT_EQ(SetErrorWindowPresenter(previous), errorBoxAnswer);
    EXPECT_EQ(ErrorWindow("a", "b", false), 1002);
}

} // namespace
