#include <gtest/gtest.h>

#include <cstring>

#include "core/storage/SystemServices.h"
#include "system/Messages.h"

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
    EXPECT_EQ(GetLang(3), nullptr); // a number without a text

    // Line breaks are byte 13; two-byte characters are kept as their bytes.
    struct Text { int n; const char* text; } texts[] = {
        {457, "Timed out.\rThe end condition was not satisfied."},
        {2768, "Spread-\rsheet"},
        {667, "\xEE\x53" "dx"},
        {430, "Insufficient System Memory to Run\xEE\x8F"},
        {1092, "Jump"},
        {2715, "Setup(4)"},
        {2808, "Function"},
        {2809, "Tangent"},
        {1002, "Graph Sheet"},
        {3189, "Vexo 2"},
    };
    for (const Text& t : texts)
        EXPECT_STREQ(GetLang(t.n), t.text) << t.n;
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
    // 0, 96, 98 and 99 would name no failure ("eZettel", "Sequence Graph",
    // "Program", an empty text): they show the general text.
    struct Case { int code, mcs; } mcs[] = {
        {16, 353}, {27, 353}, {80, 353}, {83, 353}, {95, 353}, {48, 387}, {49, 388},
        {50, 357}, {53, 357}, {71, 357}, {51, 366}, {52, 386}, {73, 386}, {63, 361},
        {70, 361}, {79, 361}, {64, 370}, {66, 358}, {67, 420}, {69, 381}, {72, 121},
        {68, 104}, {35, 361}, {38, 399}, {65, 399}, {39, 398}, {59, 381}, {60, 382},
        {61, 383}, {62, 384}, {74, 400}, {109, 423}, {110, 422}, {111, 424}, {112, 425},
        {114, 470}, {0, 415},  {84, 415}, {96, 415}, {98, 415}, {99, 415}, {113, 415},
        {115, 415}, {240, 415}, {255, 415}, {-1, 415}};
    for (const Case& c : mcs)
        EXPECT_EQ(MCSErrorToLangNo(c.code), c.mcs) << c.code;
    struct FCase { int code, no; } files[] = {
        {-1, 370}, {-2, 399}, {-3, 399}, {-4, 353}, {-12, 353}, {-8, 357},
        {-14, 357}, {-13, 358}, {-5, 399}, {-6, 399}, {-19, 399}, {-48, 2315},
        {-39, 358}, {-38, 353}, {-35, 386}, {-34, 366}, {-33, 370}, {-26, 370},
        {-30, 357}, {-9, 357}, {-47, 415}, {-16, 415}, {-31, 415}, {-49, 415},
        {48, 387}, {52, 386}, {240, 415}};
    for (const FCase& c : files)
        EXPECT_EQ(FileErrorToLangNo(c.code), c.no) << c.code;
}
