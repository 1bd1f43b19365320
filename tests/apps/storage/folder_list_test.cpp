#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "apps/storage/FolderDispList.h"
#include "core/storage/MCSFolders.h"
#include "core/storage/MCSStore.h"

namespace folder_list_tests {

// Guards the folder list's capacity: however many folders exist, at most
// 88 names are filled, so the ending empty entry always fits; names are
// sorted and "library" appears only in mode 1.
TEST(MakeFolderDispList, FillsWithinItsCapacity) {
    ASSERT_EQ(BMCSInitial(), 0);
    _FOLDERDISPLISTSTRUCT list[kFolderDispListEntries];
    const int start = MakeFolderDispList(list, 0);
    ASSERT_GE(start, 1);
    EXPECT_NE(list[start - 1].name[0], 0);
    EXPECT_EQ(list[start].name[0], 0);
    unsigned char number = 0;
    ASSERT_EQ(BMCSCreateFolder("zeta", &number), 0);
    ASSERT_EQ(BMCSCreateFolder("alpha", &number), 0);
    const int two = MakeFolderDispList(list, 0);
    EXPECT_EQ(two, start + 2);
    std::vector<std::string> names;
    for (int i = 0; i < two; ++i) names.push_back(list[i].name);
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    EXPECT_EQ(std::count(names.begin(), names.end(), "library"), 0);
    EXPECT_EQ(MakeFolderDispList(list, 1), two + 1);

    // Fill every user folder number.
    for (int i = 0; BMCSCreateFolder(("f" + std::to_string(i)).c_str(), &number) == 0; ++i) {
    }
    for (unsigned short mode : {0, 1}) {
        SCOPED_TRACE(mode);
        std::memset(list, 0x55, sizeof list);
        EXPECT_EQ(MakeFolderDispList(list, mode), kFolderDispListEntries - 1);
        EXPECT_EQ(list[kFolderDispListEntries - 1].name[0], 0);
        EXPECT_NE(list[kFolderDispListEntries - 2].name[0], 0);
    }
    BMCSFreeBlock();
}

} // namespace folder_list_tests
