#include <gtest/gtest.h>

#include <QDir>

#include <cstring>
#include <memory>

#include <string>
#include <vector>

#include "apps/storage/FileManager.h"
#include "apps/storage/MemoryItem.h"
#include "core/storage/EZettelLists.h"
#include "core/storage/FlashFileSystem.h"
#include "core/storage/StorageTestSupport.h"
#include "core/storage/cFile.h"

namespace file_manager_tests {

using storagetest::D;

struct Lists : storagetest::Drive {
    void SetUp() override {
        storagetest::Drive::SetUp();
        FileManager::ListInit(&list, 0);
        // The storage object takes the drive's folder when it is made.
        manager = std::make_unique<FileManager>();
    }
    void TearDown() override {
        FileManager::ListFree(&list);
        storagetest::Drive::TearDown();
    }
    void Folder(const std::string& rest) { ASSERT_TRUE(QDir().mkpath(QString::fromStdString(Host(rest)))); }
    // Lists path as kind with the given filters; the long names in order.
    std::vector<std::string> List(const std::string& rest, int kind, int foldersOnly = 0, int filesOnly = 0,
                                  int shorten = 0, int keepExtension = 1, int* result = nullptr) {
        FileManager::ListClear(&list, (unsigned char)kind);
        const int r = manager->MakeListMain(D(rest).data(), &list, kind, 0, 0, foldersOnly, filesOnly, shorten,
                                           keepExtension, nullptr);
        if (result) *result = r;
        std::vector<std::string> names;
        for (int i = 0; i < list.count; ++i) names.emplace_back(list.records[i].longName);
        return names;
    }
    std::string Short(int i) { return list.records[i].shortName; }
    std::unique_ptr<FileManager> manager;
    tagFileMngList list;
};

// Guards the listing: folders first, then files, each sorted without
// regard to case; hidden side files, names with two-byte characters and
// case-only duplicates left out; a host name with a control byte lists
// under the drive's escaped name; the folder flag and sizes set.
TEST_F(Lists, FoldersThenFilesSorted) {
    Folder("Beta");
    Folder("alpha");
    PutHost(Host("b.txt"), "12345");
    PutHost(Host("A.csv"), std::string(10240, 'x'));
    PutHost(Host("a.CSV"), "dup");
    PutHost(Host("\x01odd.txt"), "x");
    PutHost(Host("caf\xC3\xA9.txt"), "x");
    const std::vector<std::string> names = List("", 0);
    ASSERT_EQ(names.size(), 5u);
    EXPECT_EQ(names[0], "alpha");
    EXPECT_EQ(names[1], "Beta");
    EXPECT_EQ(names[2], "%01odd.txt");
    EXPECT_TRUE(names[3] == "A.csv" || names[3] == "a.CSV");
    EXPECT_EQ(names[4], "b.txt");
    EXPECT_EQ(VZAPPfList::GetfListData(&list.records[0].word, FileManager::FolderFlag), 1);
    EXPECT_EQ(VZAPPfList::GetfListData(&list.records[4].word, FileManager::FolderFlag), 0);
    EXPECT_EQ(list.records[4].size, 5u);
    char shown[8];
    VZAPPfList::MakeDispBufSize(&list.records[4].word, shown);
    EXPECT_STREQ(shown, "     5");

    EXPECT_EQ(List("", 11), (std::vector<std::string>{"alpha", "Beta", names[3]}));
    EXPECT_EQ(List("", 0, 1), (std::vector<std::string>{"alpha", "Beta"}));
    EXPECT_TRUE(List("", 0, 1, 1).empty());
}

// Guards the short names: a long base becomes its first six bytes, "~"
// and a number unique in the list; a short base stays.
TEST_F(Lists, ShortNames) {
    PutHost(Host("abcdefghij.txt"), "1");
    PutHost(Host("abcdefghik.txt"), "2");
    PutHost(Host("short.txt"), "3");
    const std::vector<std::string> names = List("", 0, 0, 0, 1);
    ASSERT_EQ(names.size(), 3u);
    std::vector<std::string> shorts = {Short(0), Short(1)};
    std::sort(shorts.begin(), shorts.end());
    EXPECT_EQ(shorts, (std::vector<std::string>{"abcdef~1.txt", "abcdef~2.txt"}));
    EXPECT_EQ(Short(2), "short.txt");
}

// Guards the size display of the list-entry word.
TEST(FileManagerSizes, Display) {
    const struct {
        uint32_t size;
        const char* shown;
        uint32_t digits;  // the word's six places
    } cases[] = {{512, "   512", 0xFFF512},       {9999, "  9999", 0xFF9999},      {10240, "   10K", 0xFFF10A},
                 {1048575, " 1023K", 0xF1023A},   {1048576, "    1M", 0xFFFF1B},  {1073741824, "    1G", 0xFFFF1C},
                 {0xFFFFFFFF, "    3G", 0xFFFF3C}};
    for (const auto& c : cases) {
        LISTDSECT record = {};
        FileManager::SetFileSize(&record, c.size);
        EXPECT_EQ(record.word & 0xFFFFFF, c.digits) << c.size;
        char text[8];
        VZAPPfList::MakeDispBufSize(&record.word, text);
        std::string shown = text;
        for (char& ch : shown)
            if (ch == '0' + 10) ch = 'K';
            else if (ch == '0' + 11) ch = 'M';
            else if (ch == '0' + 12) ch = 'G';
        EXPECT_EQ(shown, c.shown) << c.size;
    }
}

// Guards the capacity: with room for only three records the listing
// stops, keeps what it has and answers -1.
TEST_F(Lists, CutAtCapacity) {
    for (int i = 0; i < 6; ++i) PutHost(Host("f" + std::to_string(i) + ".txt"), "x");
    FileManager::ListClear(&list, 0);
    list.count = 3;
    EXPECT_EQ(manager->MakeListMain(D("").data(), &list, 0, 0, 0, 0, 0, 0, 1, nullptr), -1);
    EXPECT_EQ(list.count, 2);
}

// Guards the eZettel kind: folders without ".ZET" and files without ".EZE"
// are not listed, the extensions are not shown, "eZettel Save" is hidden in
// "main" only, and a locked document carries the locked flag.
TEST_F(Lists, EZettelKind) {
    FlashFileSystem& image = *GetActiveFlashImage();
    image.DestroyImage();
    image.NewImage();
    ASSERT_EQ(cFile_MkFolder("work.ZET"), 0);
    for (const char* doc : {"main.ZET\\eZettel Save.EZE", "main.ZET\\b.EZE", "work.ZET\\eZettel Save.EZE"})
        ASSERT_EQ(cFile_CreateEntry(doc, 0), 0);
    ASSERT_EQ(cFile_ChangeEntry("main.ZET\\b.EZE", 1), 0);
    EXPECT_EQ(List("", 8, 1, 0, 1, 0), (std::vector<std::string>{"main", "work"}));
    EXPECT_EQ(List("main\\*", 8, 0, 1, 1, 0), (std::vector<std::string>{"b"}));
    EXPECT_EQ(VZAPPfList::GetfListData(&list.records[0].word, FileManager::LockedFlag), 1);
    EXPECT_EQ(List("work\\*", 8, 0, 1, 1, 0), (std::vector<std::string>{"eZettel Save"}));
    image.DestroyImage();
}

// Guards the memory entries' sizes: documents in 512-byte blocks, other
// storage items as they are.
// Guards the count beside the listing: the same entries by the same
// filters, and the capacity reached at the same place.
TEST_F(Lists, CountMatchesTheListing) {
    Folder("dir");
    for (const char* f : {"a.q2d", "b.q2k", "c.txt"}) PutHost(Host(f), "x");
    const struct {
        int kind, foldersOnly, filesOnly;
    } cases[] = {{0, 0, 0}, {10, 0, 0}, {9, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 1, 1}};
    for (const auto& c : cases) {
        const size_t listed = List("*", c.kind, c.foldersOnly, c.filesOnly).size();
        FileManager::ListClear(&list, (unsigned char)c.kind);
        int counted = -1;
        EXPECT_EQ(manager->GetListDataCount(D("*").data(), &list, c.kind, 0, 0, c.foldersOnly, c.filesOnly, &counted), 0);
        EXPECT_EQ(counted, static_cast<int>(listed)) << c.kind << c.foldersOnly << c.filesOnly;
    }
    list.count = 2;
    int counted = -1;
    EXPECT_EQ(manager->GetListDataCount(D("*").data(), &list, 0, 0, 0, 0, 0, &counted), -1);
    EXPECT_EQ(counted, 1);
}

TEST_F(Lists, FileSearchInTheRoot) {
    Folder("Dir");
    PutHost(Host("file.txt"), "x");
    Folder("Dir/inner");
    EXPECT_EQ(manager->FileSearch("Dir"), 1);
    EXPECT_EQ(manager->FileSearch("file.txt"), 2);
    EXPECT_EQ(manager->FileSearch("dir"), 0);
    EXPECT_EQ(manager->FileSearch("inner"), 0);
    EXPECT_EQ(manager->FileSearch(""), 0);
}

TEST(FileManagerPaths, FolderOfAFileSpec) {
    const struct {
        const char *rest, *folder;
    } cases[] = {{"a.vqd", ""}, {"A\\a.vqd", "A"}, {"A\\B\\a.vqd", "B"}, {"abcdefghijklmnop\\a", "abcdefghijkl"}};
    for (const auto& c : cases) {
        char out[14];
        std::memset(out, '#', sizeof out);
        FileManager::GetFolderFromFileSpec(D(c.rest).data(), out);
        EXPECT_STREQ(out, c.folder) << c.rest;
        EXPECT_EQ(out[13], '#');
    }
    char out[13];
    FileManager::GetFolderFromFileSpec(storagetest::W("").data(), out);
    EXPECT_STREQ(out, "");
}

TEST(MemoryItems, Sizes) {
    MemoryItem document(MemoryItem::KindDocument);
    document.ReSize(513);
    EXPECT_EQ(document.size, 1024u);
    document.ReSize(0);
    EXPECT_EQ(document.size, 0u);
    MemoryItem language(MemoryItem::KindLanguage);
    language.ReSize(513);
    EXPECT_EQ(language.size, 513u);
    MemoryItem system(MemoryItem::KindGroup);
    system.SetItem("SYSTEM", 7);
    EXPECT_EQ(system.size, 0u);
    system.ReSize(4000);
    EXPECT_EQ(system.size, 4000u);
    EXPECT_EQ(system.value, 7);
}

} // namespace file_manager_tests
