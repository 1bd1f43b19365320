#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/system/AppList.h"
#include "runtime/ErrWin.h"
#include "system/Messages.h"
#include "toolkit/widgets/ErrorWindow.h"

namespace language_texts_tests {

class LanguageTexts : public ::testing::Test {
protected:
    void TearDown() override { Qd_SetLangNo(1); }
};

// The language number switches every text: each table answers the same
// message in its own language, two-byte letters as the character set has
// them.
TEST_F(LanguageTexts, EachLanguageHasItsText) {
    struct Case {
        int language;
        int message;
        const char* text;
    };
    const Case cases[] = {
        {0, 983, "Sprache"},
        {1, 983, "Language"},
        {2, 983, "Idioma"},
        {3, 983, "Langue"},
        {4, 983, "Kieli"},
        {0, 343, "Division durch 0"},
        {2, 343, "Divisi\xED\x14n por 0"},
        {3, 343, "Division par 0"},
        {4, 343, "Jako nollalla"},
        {3, 161, "\xEC\x0Btes-vous s\xED\x1Br ?"},
        {2, 161, "\xEE\x57" "Est\xED\x02 seguro?"},
        {0, 40, "Schlie\xED\x1F" "en"},
        {4, 98, "Kyll\xED\x05"},
        {3, 2762, "Commu-\rnication"},
        {0, 95, "EXE"},            // kept as in English
        {3, 3189, "Vexo 2"},
        // The Move prompt of the storage dialogs has two lines.
        {1, 1365, "Move items to\ranother folder"},
        {3, 1365, "D\xED\x0Aplacer les \xED\x0Al\xED\x0Aments vers\run autre dossier"},
        {4, 1365, "Siirr\xED\x05 kohteet\rtoiseen kansioon"},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(Qd_SetLangNo(c.language), 0);
        EXPECT_STREQ(GetLang(c.message), c.text) << c.language << " " << c.message;
    }
}

// Every text of every table is a whole string of the character set: a lead
// byte always has its second byte, and only the three lead bytes occur.
TEST_F(LanguageTexts, TextsAreWholeCharacterStrings) {
    const MessageTable* tables[] = {&EnglishMessageData, &FranceMessageData, &GermanMessageData, &SpanishMessageData,
                                    &FinnishMessageData};
    for (const MessageTable* table : tables)
        for (int n = 0; n < kMessageCount; ++n) {
            const char* t = (*table)[n];
            if (!t)
                continue;
            for (const char* p = t; *p; ++p) {
                const auto b = static_cast<unsigned char>(*p);
                if (b < 0x80)
                    continue;
                ASSERT_TRUE(b >= 0xEC && b <= 0xEE) << n << ": byte " << int(b);
                ASSERT_NE(p[1], '\0') << n;
                ++p;
            }
        }
}

// Every text of the error windows and application names reads in each
// language (a text a language keeps as in English reads in English).
TEST_F(LanguageTexts, ErrorAndApplicationTextsExistInEachLanguage) {
    std::vector<int> numbers = {340};
    for (int code = 1; code <= 161; ++code)
        numbers.push_back(GetLanNoFromErrorNo(code));
    for (int record = 1; record < kAppDescriptorCount; ++record)
        numbers.push_back(static_cast<int>(MIconInModeQD[record].message));
    for (int language = 0; language < 5; ++language) {
        ASSERT_EQ(Qd_SetLangNo(language), 0);
        for (int n : numbers)
            EXPECT_NE(GetLang(n), nullptr) << language << " " << n;
    }
    Qd_SetLangNo(4);
    EXPECT_STREQ(GetLang(0), "eZettel");  // kept as in English
    EXPECT_EQ(FinnishMessageData[0], nullptr);
}

std::string gShown;
int remember(const char*, const char* text, bool) {
    gShown = text;
    return 1002;
}

// The error window speaks the user's language.
TEST_F(LanguageTexts, ErrorWindowInTheLanguage) {
    const ErrorWindowPresenter previous = SetErrorWindowPresenter(remember);
    Qd_SetLangNo(0);
    ErrWin(44, 0);
    EXPECT_EQ(gShown, "Division durch 0");
    Qd_SetLangNo(4);
    char name[kAppNameBufferSize];
    Glib_ApplicationName(16, name, 1);
    EXPECT_STREQ(name, "J\xED\x05rjes-\rtelm\xED\x05");
    SetErrorWindowPresenter(previous);
}

} // namespace language_texts_tests
