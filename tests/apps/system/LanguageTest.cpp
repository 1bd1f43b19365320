#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "apps/system/LanguageInfo.h"
#include "system/Messages.h"

namespace language_tests {

class Languages : public ::testing::Test {
protected:
    void TearDown() override {
        Qd_SetLangNo(1);
        SetExtensionGetLangCALLBACK(nullptr);
    }
};

// The language list is sorted by display name, and each position is the
// language number that the popups set.
TEST_F(Languages, ListIsSortedByDisplayName) {
    QdLangInfo info;
    std::memset(&info, 0x7F, sizeof info);
    ASSERT_EQ(Qd_GetLangInfo(&info), 5);
    EXPECT_EQ(info.count, 5);
    EXPECT_EQ(info.reserved, 0);
    const int sorted[5] = {3, 0, 2, 1, 4};
    const char* display[5] = {"Deutsch", "English", "Espa\xED\x12ol", ("Fran\xED\x08" "ais"), "Suomi"};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(info.sortedOrder[k], sorted[k]) << k;
        EXPECT_STREQ(info.displayName[info.sortedOrder[k]], display[k]) << k;
        EXPECT_EQ(info.version[k], 0x300001);
        EXPECT_EQ(info.value[k], 0);
    }
    EXPECT_STREQ(info.fileName[3], "German");
    EXPECT_EQ(info.callerWords[0][0], 0x7F7F7F7F);  // left as given

    EXPECT_EQ(Qd_GetLangName(1), 1);
    EXPECT_EQ(Qd_GetLangName(2), 3);
    EXPECT_EQ(Qd_GetLangName(3), -1);
}

// A source name is cut at its dot in the caller's buffer and translated in
// the service's own.
TEST_F(Languages, DisplayNamesOfSourceNames) {
    char name[] = "German.lng";
    EXPECT_STREQ(TranLangName(name), "Deutsch");
    EXPECT_STREQ(name, "German");
    char other[] = "Klingon";
    EXPECT_STREQ(TranLangName(other), "Klingon");
    int version = 0;
    GetlangVer("English", &version);
    EXPECT_EQ(version, 0x300001);
    EXPECT_EQ(Qd_DelLangFile("English"), -1);
    EXPECT_EQ(AddinLangCount(), 0);
}

// The current-language index follows the language number, except for
// Finnish, whose display name is not among the indexed ones.
TEST_F(Languages, CurrentLanguageIndex) {
    const int expected[5] = {0, 1, 2, 3, -1};
    for (int n = 0; n < 5; ++n) {
        ASSERT_EQ(Qd_SetLangNo(n), 0);
        SetCurrentLanguageInfo();
        EXPECT_EQ(GetCurrentLanguageInfo(), expected[n]) << n;
    }
    EXPECT_EQ(Qd_SetLangNo(5), -1);
    EXPECT_EQ(Qd_GetLangNo(), 4);
}

const char* addinText(int n) { return n == 8500 ? "add-in" : nullptr; }

// Add-in numbers go to the add-in's callback, or find nothing; a missing
// text reads as empty for callers that copy it.
TEST_F(Languages, AddinTextsAndMissingTexts) {
    EXPECT_EQ(GetLang(8500), nullptr);
    EXPECT_EQ(SetExtensionGetLangCALLBACK(addinText), 0);
    EXPECT_STREQ(GetLang(8500), "add-in");
    EXPECT_EQ(SetExtensionGetLangCALLBACK(nullptr), 1);
    EXPECT_EQ(GetLang(3), nullptr);
    EXPECT_STREQ(GetLangText(3), "");
    EXPECT_STREQ(GetLangText(-4), "");
}

} // namespace language_tests
