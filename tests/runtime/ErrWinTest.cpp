#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/ErrWin.h"
#include "system/Messages.h"
#include "toolkit/widgets/ErrorWindow.h"

namespace err_win_tests {

struct Shown {
    std::string title, text;
};

std::vector<Shown> gShown;
int gNested = -1;  // an error raised while the window is open

int record(const char* title, const char* text, bool) {
    gShown.push_back({title, text});
    if (gNested >= 0) {
        const int code = gNested;
        gNested = -1;
        EXPECT_EQ(ErrWin(code, 0), 1002);
        EXPECT_EQ(SidewayErrWin(1), 1002);  // its own guard is free, but the box is shown
    }
    return 1002;
}

class ErrorWindows : public ::testing::Test {
protected:
    void SetUp() override {
        Qd_SetLangNo(1);
        gShown.clear();
        gNested = -1;
        previous = SetErrorWindowPresenter(record);
    }
    void TearDown() override { SetErrorWindowPresenter(previous); }
    ErrorWindowPresenter previous = nullptr;
};

// Each error number shows its own message; numbers without one show the
// exception message, and 0 shows nothing.
TEST_F(ErrorWindows, NumbersShowTheirMessages) {
    struct Case {
        int code;
        const char* text;
    };
    const Case cases[] = {
        {1, "Break"},
        {44, "Division by 0"},
        {40, "Missing \""},
        {67, "Current Folder"},
        {135, "Graph Sheet"},
        {161, "Current value needs to be larger than minimum."},
        {3, "Exception Error Occurred."},
        {148, "Exception Error Occurred."},
        {162, "Exception Error Occurred."},
        {-5, "Exception Error Occurred."},
        {999, "Exception Error Occurred."},
    };
    for (const Case& c : cases) {
        gShown.clear();
        EXPECT_EQ(ErrWin(c.code, 0), 1002);
        ASSERT_EQ(gShown.size(), 1u) << c.code;
        EXPECT_EQ(gShown[0].title, "ERROR!");
        EXPECT_EQ(gShown[0].text, c.text) << c.code;
    }
    gShown.clear();
    EXPECT_EQ(ErrWin(0, 0), 1002);
    EXPECT_TRUE(gShown.empty());
    EXPECT_EQ(GetLanNoFromErrorNo(0), 0);
    EXPECT_EQ(GetLanNoFromErrorNo(29), 457);
    EXPECT_EQ(GetLanNoFromErrorNo(30), 415);
}

// An error raised while an error window is open opens no second window;
// once it is closed the next error shows again.
TEST_F(ErrorWindows, NoSecondWindowWhileOneIsOpen) {
    gNested = 16;
    EXPECT_EQ(ErrWin(44, 0), 1002);
    ASSERT_EQ(gShown.size(), 2u);  // the first error and the sideways box
    EXPECT_EQ(gShown[0].text, "Division by 0");
    EXPECT_EQ(gShown[1].text, "Can't Rotate");
    EXPECT_EQ(ErrWin(16, 0), 1002);
    ASSERT_EQ(gShown.size(), 3u);
    EXPECT_EQ(gShown[2].text, "Domain");
}

// The sideways refusals each have their title and text.
TEST_F(ErrorWindows, SidewaysKinds) {
    struct Case {
        int kind;
        const char* title;
        const char* text;
    };
    const Case cases[] = {
        {1, "ERROR!", "Can't Rotate"},
        {2, "Horizontal View Error", "Use the Main application full-screen display."},
        {3, "Horizontal View Error",
         "Start up the Main application directly (not from another application) to perform rotation of a "
         "horizontal view screen."},
        {4, "ERROR!", "Change to vertical view"},
    };
    for (const Case& c : cases) {
        gShown.clear();
        EXPECT_EQ(SidewayErrWin(c.kind), 1002);
        ASSERT_EQ(gShown.size(), 1u);
        EXPECT_EQ(gShown[0].title, c.title);
        EXPECT_EQ(gShown[0].text, c.text);
    }
}

} // namespace err_win_tests
