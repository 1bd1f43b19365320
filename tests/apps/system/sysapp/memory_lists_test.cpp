#include <gtest/gtest.h>

#include <string>

#include "SysAppTestSupport.h"
#include "apps/system/EZettelFileList.h"
#include "apps/system/sysapp/MemoryLists.h"
#include "apps/system/sysapp/MemoryPages.h"
#include "core/storage/MCSData.h"

namespace memory_lists_tests {

using sysapptest::Fixture;

// Guards the box table: names are matched without case, an unknown or
// missing name gives 25.
TEST(MemoryBoxes, BoxNumbers) {
    const struct {
        const char* name;
        int box;
    } cases[] = {{"system", 23}, {"SYSTEM", 23}, {"Setup", 0}, {"Clipboad", 24}, {"eZet", 19},
                 {"User Defined", 17}, {"Clipboard", 25}, {"", 25}, {nullptr, 25}};
    for (const auto& c : cases) EXPECT_EQ(MainMemory::GetBoxNo(c.name), c.box) << (c.name ? c.name : "null");
}

// Guards the size texts: thousands rounded up for boxes and files,
// 1024s rounded down for add-ins and languages, "OV" past the range.
TEST(MemoryBoxes, SizeTexts) {
    const struct {
        unsigned size;
        bool storage;
        const char* number;
        const char* unit;
    } cases[] = {
        {0, false, "0", " "},         {999, false, "999", " "},     {1000, false, "1", "K"},
        {1001, false, "2", "K"},      {999999, false, "1000", "K"}, {1000000, false, "1", "M"},
        {1000001, false, "2", "M"},   {999999999, false, "1000", "M"}, {1000000000, false, "OV", "-"},
        {9999, true, "9999", " "},    {10000, true, "9", "K"},      {10240, true, "10", "K"},
        {1048575, true, "1023", "K"}, {1048576, true, "1", "M"},
    };
    for (const auto& c : cases) {
        char number[16] = {};
        const char* unit = nullptr;
        if (c.storage) KitCheckBoxLine::MakeSizeChar_Storage(c.size, number, &unit);
        else KitCheckBoxLine::MakeSizeChar(c.size, number, &unit);
        EXPECT_STREQ(number, c.number) << c.size;
        EXPECT_STREQ(unit, c.unit) << c.size;
    }
}

// Guards the "System" box: it carries what is used and no other box
// accounts for, is protected, and deleting it changes nothing.
TEST_F(Fixture, SystemBoxCarriesTheRest) {
    kittest::Toolkit kit;
    MainMemory list(false);
    ASSERT_EQ(list.GetItemCount(), 25);
    uint32_t total = 0, used = 0, freeBytes = 0;
    ASSERT_EQ(BMCSGetCapacity(&total, &used, &freeBytes), 0);
    EXPECT_EQ(list.FreeBytes(), static_cast<int>(freeBytes));
    uint64_t sum = 0;
    for (int i = 0; i < 25; ++i) sum += list.GetItem(i)->size;
    EXPECT_EQ(sum, used);
    EXPECT_TRUE(list.GetItem(23)->protectedFlag);
    EXPECT_FALSE(list.GetItem(17)->protectedFlag);
    EXPECT_STREQ(list.GetItemName(23, true), "System");
    EXPECT_STREQ(list.GetItemName(24, false), "Clipboad");
    EXPECT_STREQ(list.GetItemName(24, true), "Clipboard");

    // Deleting the user box empties the user folders; "System" stays.
    const unsigned char value[12] = {0x01};
    ASSERT_EQ(BMCSCreateVariable("main", "A", MCS_TYPE_REAL, 12, value), 0);
    list.ReSize("User Defined");
    EXPECT_GT(list.GetItem(17)->size, 0u);
    EXPECT_TRUE(list.DelFile(17));
    EXPECT_EQ(list.GetItem(17)->size, 0u);
    EXPECT_TRUE(Variable("main", "A").empty());
    EXPECT_TRUE(list.DelFile(23));
    EXPECT_EQ(list.GetItem(23)->size, 0u);
}

// Guards the lists no page shows: five languages, every one protected and
// never deleted; no add-ins, and deleting one is refused.
TEST_F(Fixture, LanguagesAndAddins) {
    kittest::Toolkit kit;
    LangMem languages(false);
    ASSERT_EQ(languages.count, 5);
    for (int i = 0; i < 5; ++i) {
        ASSERT_NE(languages.GetItem(i), nullptr);
        EXPECT_TRUE(languages.GetItem(i)->protectedFlag) << i;
        EXPECT_EQ(languages.DelFile(i), 0) << i;
    }
    EXPECT_STREQ(languages.GetItem(0)->name, "Deutsch");
    EXPECT_EQ(languages.GetItem(5), nullptr);
    EXPECT_EQ(languages.DelFile(-1), 0);
    Strage addins(false);
    EXPECT_EQ(addins.count, 0);
    EXPECT_EQ(addins.GetItem(0), nullptr);
    EXPECT_EQ(addins.DelFile(0), 0);
    EXPECT_EQ(addins.freeKB, cFile_GetFreeSize() / 1024);
}

// Guards the protected line: a click on its name asks it to tick, yet it
// stays unticked; an ordinary line ticks and unticks.
TEST_F(Fixture, ProtectedLineNeverTicks) {
    kittest::Toolkit kit;
    MainMemory list(false);
    auto* holder = new KitWindow(KitRect(0, 0, 319, 527), KitThing::BorderNone);
    kit.pm->Add(holder, 0);
    auto* system = new KitCheckBoxLine(KitRect(6, 100, 313, 122), list.GetItem(23));
    auto* user = new KitCheckBoxLine(KitRect(6, 122, 313, 144), list.GetItem(17));
    holder->Add(system, 0);
    holder->Add(user, 0);
    for (KitCheckBoxLine* line : {system, user}) {
        line->nameBox->SetSelected(!line->nameBox->IsSelected());
        kit.queue->Flush();
    }
    EXPECT_FALSE(system->IsSelected());
    EXPECT_TRUE(user->IsSelected());
    user->nameBox->SetSelected(!user->nameBox->IsSelected());
    kit.queue->Flush();
    EXPECT_FALSE(user->IsSelected());
    // The protected line's size boxes are locked.
    ASSERT_NE(system->numberBox, nullptr);
    EXPECT_TRUE(system->numberBox->lock);
    EXPECT_FALSE(user->numberBox->lock);
}

// Guards the display names: both ends of each part's length. A part
// shorter than its extension gives nothing; a very long one is cut to what
// its buffer holds, never inside a two-byte character.
TEST(DocumentNames, DisplayNamesOfAnyLength) {
    const std::string longName = std::string(600, 'a') + ".EZE";
    std::string twoByte = std::string(542, 'b') + "\xEE\x8F" + std::string(20, 'c') + ".EZE";
    const struct {
        std::string folder, file, shown;
        int length;
    } cases[] = {
        {"main.ZET", "abc.EZE", "main\\abc", 8},
        {"ZET", "x", "\\", 0},
        {"", "", "\\", 0},
        {"main.ZET", longName, "main\\" + std::string(543, 'a'), 548},
        {"main.ZET", twoByte, "main\\" + std::string(542, 'b'), 547},
    };
    for (const auto& c : cases) {
        stFileData data(c.folder.c_str(), c.file.c_str(), 1);
        char* shown = nullptr;
        ASSERT_TRUE(data.GetDispFileName(&shown));
        EXPECT_EQ(std::string(shown), c.shown) << c.file.size();
        EXPECT_EQ(data.GetDispFileNameLen(), c.length) << c.file.size();
    }
    stFileData noFolder(nullptr, "abc.EZE", 1);
    char* shown = nullptr;
    EXPECT_FALSE(noFolder.GetDispFileName(&shown));
    EXPECT_FALSE(noFolder.GetFileName(&shown));
}

} // namespace memory_lists_tests
