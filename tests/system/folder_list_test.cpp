#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/storage/MCSFolders.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "system/FolderDispList.h"

namespace folder_list_tests {

struct FolderList : ::testing::Test {
    void SetUp() override { ASSERT_EQ(BMCSInitial(), 0); }
    void TearDown() override { BMCSFreeBlock(); }
    // The names of the list, with a guard record after its 89 records.
    std::vector<std::string> Names(unsigned short mode, int* count = nullptr) {
        std::memset(records, 0x55, sizeof records);
        const int n = MakeFolderDispList(records, mode);
        if (count) *count = n;
        EXPECT_EQ(records[kFolderDispListEntries].name[0], 0x55) << "written past the list";
        std::vector<std::string> names;
        for (int i = 0; i < n; ++i) names.emplace_back(records[i].name);
        return names;
    }
    _FOLDERDISPLISTSTRUCT records[kFolderDispListEntries + 1];
};

// Guards the sort and the modes: byte order with upper case first and
// "main" among the user folders; "library" only in mode 1; mode 2 lists
// the local folders and never "main".
TEST_F(FolderList, SortedByNameByMode) {
    unsigned char number = 0;
    for (const char* name : {"zeta", "Alpha", "alpha", "m"}) ASSERT_EQ(BMCSCreateFolder(name, &number), 0);
    const std::vector<std::string> zero = Names(0);
    EXPECT_EQ(zero, (std::vector<std::string>{"Alpha", "alpha", "m", "main", "zeta"}));
    const std::vector<std::string> one = Names(1);
    EXPECT_EQ(one, (std::vector<std::string>{"Alpha", "alpha", "library", "m", "main", "zeta"}));
    const std::vector<std::string> two = Names(2);
    ASSERT_FALSE(two.empty());
    EXPECT_EQ(std::count(two.begin(), two.end(), "main"), 0);
    EXPECT_EQ(std::count(two.begin(), two.end(), "@LOCAL1"), 1);
}

// Guards the count text: the decimal count directly followed by "Vars".
TEST_F(FolderList, CountText) {
    for (int i = 0; i < 12; ++i) {
        const std::string name = "v" + std::to_string(i);
        const unsigned char value[16] = {};
        ASSERT_EQ(BMCSCreateVariable("main", name.c_str(), MCS_TYPE_STRING, 16, value), 0);
    }
    Names(0);
    EXPECT_STREQ(records[0].name, "main");
    EXPECT_STREQ(records[0].countText, "12Vars");
}

// Guards the capacity: with every user folder taken, mode 1 fills exactly
// the 89 records and writes nothing past them.
TEST_F(FolderList, FullTableStaysWithinTheArray) {
    unsigned char number = 0;
    int made = 0;
    while (BMCSCreateFolder(("f" + std::to_string(made)).c_str(), &number) == 0) ++made;
    EXPECT_EQ(made, 87);
    int count = 0;
    Names(0, &count);
    EXPECT_EQ(count, 88);
    EXPECT_EQ(records[88].name[0], 0);
    Names(1, &count);
    EXPECT_EQ(count, 89);
}

} // namespace folder_list_tests
