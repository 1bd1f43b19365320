#include <gtest/gtest.h>

#include <cstring>

#include "apps/system/Messages.h"
#include "core/storage/SystemServices.h"

// Restores the message language after each test.
class MessageLanguage : public ::testing::Test {
protected:
    void SetUp() override { saved = LibB_GetLang_Message(); }
    void TearDown() override {
        LibB_SetLang_Message(saved, 1);
        SetExtensionGetLangCALLBACK(nullptr);
    }
    int saved = 0;
};

namespace {

const char* addinText(int n) { return n == 8500 ? "add-in" : nullptr; }

} // namespace

TEST_F(MessageLanguage, EnglishTextsByNumber) {
    LibB_SetLang_Message(1, 1);
    EXPECT_STREQ(GetLang(340), "ERROR!");
    const char* buttons[] = {"OK", "Cancel", "EXE", "ESC", "INPUT", "Yes",
                             "No", "Set", "Goto", "COPY", "Abort", "Retry"};
    for (int n = 93; n <= 104; ++n)
        EXPECT_STREQ(GetLang(n), buttons[n - 93]) << n;
    EXPECT_EQ(GetLang(-1), nullptr);
    EXPECT_EQ(GetLang(3232), nullptr);
    EXPECT_EQ(GetLang(1), nullptr); // a number without a text
}

TEST_F(MessageLanguage, SearchFollowsTheStoredLanguage) {
    const char* text = nullptr;
    EXPECT_EQ(LibB_SetLang_Message(4, 1), 1);
    EXPECT_EQ(LibB_GetLang_Message(), 4);
    EXPECT_EQ(LibB_Search_Message(340, &text, 1), 1);
    EXPECT_EQ(text, FinnishMessageData[340]);

    EXPECT_EQ(LibB_SetLang_Message(7, 1), 1);
    text = "x";
    EXPECT_EQ(LibB_Search_Message(340, &text, 1), 0);
    EXPECT_STREQ(text, "");
    EXPECT_EQ(GetLang(340), nullptr);

    EXPECT_EQ(LibB_SetLang_Message(0, 0), 0);
    EXPECT_EQ(LibB_GetLang_Message(), 7);
    text = "x";
    EXPECT_EQ(LibB_Search_Message(340, &text, 0), 0);
    EXPECT_STREQ(text, "x");
}

TEST_F(MessageLanguage, SystemLanguageNumbersReachEveryTable) {
    const int tableOf[5] = {3, 1, 5, 2, 4};
    for (int n = 0; n <= 4; ++n) {
        EXPECT_EQ(Qd_SetLangNo(n), 0);
        EXPECT_EQ(Qd_GetLangNo(), n);
        EXPECT_EQ(LibB_GetLang_Message(), tableOf[n]);
    }
    EXPECT_EQ(Qd_SetLangNo(5), -1);
    EXPECT_EQ(Qd_GetLangNo(), 4);
    EXPECT_EQ(LibB_GetLang_Message(), 4);
}

TEST_F(MessageLanguage, AddinTextsComeFromTheCallback) {
    EXPECT_EQ(GetLang(8500), nullptr);
    EXPECT_EQ(SetExtensionGetLangCALLBACK(addinText), 0);
    EXPECT_STREQ(GetLang(8500), "add-in");
    EXPECT_EQ(SetExtensionGetLangCALLBACK(nullptr), 1);
    EXPECT_EQ(GetLang(8500), nullptr);
}

TEST(MessageNumbers, MainMemoryAndFileErrors) {
    struct Case { int code, mcs; } mcs[] = {
        {16, 353}, {27, 353}, {80, 353}, {83, 353}, {95, 353}, {48, 387}, {49, 388},
        {50, 357}, {53, 357}, {71, 357}, {51, 366}, {52, 386}, {73, 386}, {63, 361},
        {70, 361}, {79, 361}, {64, 370}, {66, 358}, {67, 420}, {69, 381}, {72, 121},
        {0, 415},  {84, 415}, {114, 415}, {115, 415}, {240, 415}, {255, 415}};
    for (const Case& c : mcs)
        EXPECT_EQ(MCSErrorToLangNo(c.code), c.mcs) << c.code;
    struct FCase { int code, no; } files[] = {
        {-1, 370}, {-2, 399}, {-3, 399}, {-4, 353}, {-12, 353}, {-8, 357},
        {-14, 357}, {-13, 358}, {-5, 415}, {48, 387}, {240, 415}};
    for (const FCase& c : files)
        EXPECT_EQ(FileErrorToLangNo(c.code), c.no) << c.code;
}
