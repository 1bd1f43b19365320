#include <gtest/gtest.h>

#include <string>

#include "apps/storage/MemoryItem.h"
#include "apps/storage/UniversalProgressWindow.h"
#include "apps/system/EZettelFileList.h"
#include "apps/system/EZettelMemoryList.h"
#include "core/storage/FlashFileSystem.h"
#include "core/storage/cFile.h"
#include "toolkit/widgets/WidgetTestSupport.h"

namespace ezet_memory_tests {

struct Documents : ::testing::Test {
    FlashFileSystem& image = *GetActiveFlashImage();
    void SetUp() override {
        image.DestroyImage();
        image.NewImage();
        ASSERT_EQ(cFile_MkFolder("work.ZET"), 0);
        Put("main.ZET\\abc.EZE", 700);
        Put("work.ZET\\plan.EZE", 10);
        ASSERT_EQ(cFile_CreateEntry("work.ZET\\zero.EZE", 0), 0);
    }
    void Put(const char* path, int size) {
        const std::string bytes(static_cast<size_t>(size), 'x');
        ASSERT_EQ(cFile_CreateEntry(path, size), 0);
        const cFileHandle h = cFile_Open(path, 2);
        ASSERT_GT(h, 0);
        ASSERT_EQ(cFile_Write(h, bytes.data(), size), size);
        ASSERT_EQ(cFile_Close(h), 0);
    }
    void TearDown() override { image.DestroyImage(); }
    int Documents_() {
        eZetFile files;
        return files.GetFileCount();
    }
};

// Guards the names of the documents: the full name with the extensions,
// the display name without, and entries addressed from 1.
TEST_F(Documents, NamesAndSizes) {
    eZetFile files;
    ASSERT_EQ(files.GetFileCount(), 3);
    char* name = nullptr;
    int abc = 0;
    for (int n = 1; n <= 3; ++n) {
        ASSERT_TRUE(files.GetFileName(n, &name));
        if (std::string(name) == "main.ZET\\abc.EZE") abc = n;
    }
    ASSERT_NE(abc, 0);
    ASSERT_TRUE(files.GetDispFileName(abc, &name));
    EXPECT_STREQ(name, "main\\abc");
    EXPECT_EQ(files.GetFileSize(abc), 700u);
    EXPECT_FALSE(files.GetFileName(0, &name));
    EXPECT_FALSE(files.GetFileName(4, &name));
    EXPECT_EQ(files.GetFileSize(4), 0u);
    stFileData data("main.ZET", "abc.EZE", 1);
    EXPECT_EQ(data.GetFileNameLen(), 16);
    EXPECT_EQ(data.GetDispFileNameLen(), 8);
}

// Guards the memory list: one document entry per file, named by its
// display name and sized in 512-byte blocks, and the free space in KB.
TEST_F(Documents, MemoryEntries) {
    widgettest::WidgetKit kit;
    eZet list(true);
    EXPECT_EQ(list.count, 3);
    EXPECT_EQ(list.GetFileNum(), 3);
    bool seen = false;
    for (int i = 0; i < 3; ++i) {
        MemoryItem* item = list.GetItem(i);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->kind, MemoryItem::KindDocument);
        if (std::string(item->name) == "main\\abc") {
            seen = true;
            EXPECT_EQ(item->size, 1024u);
        }
    }
    EXPECT_TRUE(seen);
    EXPECT_EQ(list.GetItem(3), nullptr);
    EXPECT_EQ(list.freeKB, cFile_GetFreeSize() / 1024);
    for (KitThing* c = kit.pm->first; c; c = c->next) EXPECT_NE(c->type, KitThing::TypeMessageWindow);
}

// Guards deletion: a document the image refuses to remove stays counted;
// deleting one lowers the count; deleting all removes every document and
// folder, counting each on the progress.
TEST_F(Documents, Deleting) {
    eZet list(false);
    ASSERT_EQ(list.count, 3);
    EXPECT_FALSE(list.DelFile(9));
    EXPECT_EQ(list.count, 3);
    // An open document cannot be removed.
    char* first = nullptr;
    ASSERT_TRUE(list.files->GetFileName(1, &first));
    const cFileHandle open = cFile_Open(first, 1);
    ASSERT_GT(open, 0);
    EXPECT_FALSE(list.DelFile(1));
    EXPECT_EQ(list.count, 3);
    ASSERT_EQ(cFile_Close(open), 0);
    EXPECT_TRUE(list.DelFile(1));
    EXPECT_EQ(list.count, 2);
    EXPECT_FALSE(list.DelFile(1));
    int done = 0;
    list.DelAllWithProgress(nullptr, &done, 0);
    EXPECT_EQ(done, 0);
    UniversalProgressWindow progress;
    list.DelAllWithProgress(&progress, &done, 2);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(Documents_(), 0);
    EXPECT_EQ(image.FindFolder("work.ZET"), nullptr);
    eZet empty(false);
    EXPECT_EQ(empty.count, 0);
    EXPECT_EQ(empty.items, nullptr);
    EXPECT_EQ(empty.GetItem(0), nullptr);
}

} // namespace ezet_memory_tests
