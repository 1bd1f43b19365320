/*
 * Exercises the handle-based file calls on top of the active flash image. The fixture gives each
 * test an empty image, and the helper Put fills it through the same calls a program would use:
 * create, open, write, close. Failures come back as FLASH_ERR codes, which the tests compare
 * exactly because callers tell a missing, locked or already open file apart by them. Handles and
 * searches must be closed, and a closed one must be refused from then on.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/storage/FlashFileSystem.h"
#include "core/storage/cFile.h"

namespace cfile_tests {

// The active image, fresh for each test.
struct CFile : ::testing::Test {
    // The image the cFile calls themselves work on, so a test can ask it directly for its state.
    // It is shared by all tests here, hence the fresh start in SetUp.
    FlashFileSystem& image = *GetActiveFlashImage();
    void SetUp() override {
        image.DestroyImage();
        image.NewImage();
    }
    void TearDown() override { image.DestroyImage(); }
    // The folder needs no separate call, since creating the entry is enough. An ASSERT that fails
    // in here leaves only this helper, and the test goes on.
    void Put(const char* path, const std::string& bytes) {
        ASSERT_EQ(cFile_CreateEntry(path, static_cast<int>(bytes.size())), 0);
        const cFileHandle h = cFile_Open(path, 2);
        ASSERT_GT(h, 0);
        ASSERT_EQ(cFile_Write(h, bytes.data(), static_cast<int>(bytes.size())), static_cast<int>(bytes.size()));
        ASSERT_EQ(cFile_Close(h), 0);
    }
};

TEST_F(CFile, OpenCodesPassThrough) {
    // Each path fails for its own reason: a folder without its ending, a file that is not there,
    // and a name with a second dot.
    EXPECT_EQ(cFile_Open("main\\a.EZE", 1), FLASH_ERR_GENERAL);
    EXPECT_EQ(cFile_Open("main.ZET\\a.EZE", 1), FLASH_ERR_NOT_FOUND);
    EXPECT_EQ(cFile_Open("main.ZET\\a.b.EZE", 1), FLASH_ERR_INVALID_NAME);
    Put("main.ZET\\a.EZE", "");
    const cFileHandle h = cFile_Open("main.ZET\\a.EZE", 1);
    EXPECT_GT(h, 0);
    // A file can be open once at a time, even for reading.
    EXPECT_EQ(cFile_Open("main.ZET\\a.EZE", 1), FLASH_ERR_OPEN);
    EXPECT_EQ(cFile_Close(h), 0);
    // The attribute change must wait until the file is closed. Afterwards opening with mode 2 is
    // refused as locked.
    EXPECT_EQ(cFile_ChangeEntry("main.ZET\\a.EZE", 0x8001), 0);
    EXPECT_EQ(cFile_Open("main.ZET\\a.EZE", 2), FLASH_ERR_LOCKED);
    EXPECT_EQ(cFile_ChangeEntry("main.ZET\\zz", 0), FLASH_ERR_NOT_FOUND);
}

TEST_F(CFile, WrittenFileKeepsItsBytesAndMarksTheImageModified) {
    image.UpdateHistory();
    image.DestroyFlash();
    ASSERT_EQ(cFile_MkFolder("main.ZET"), 0);
    EXPECT_EQ(cFile_MkFolder("main.ZET"), FLASH_ERR_EXISTS);
    image.DestroyFlash();
    cFile_MkFolder("main.ZET");
    Put("main.ZET\\a.EZE", "abc");
    EXPECT_TRUE(image.Modified());
    int size = 0, type = 0, attributes = 0;
    EXPECT_EQ(cFile_GetFileInfo("main.ZET\\a.EZE", &size, &type, &attributes), 0);
    EXPECT_EQ(size, 3);
    EXPECT_EQ(type, 1);
    // Only the three bytes of content count against the capacity; the folder and the directory
    // entry cost nothing.
    EXPECT_EQ(cFile_GetFreeSize(), static_cast<int>(FLASH_CAPACITY) - 3);

    const cFileHandle h = cFile_Open("main.ZET\\a.EZE", 1);
    EXPECT_EQ(cFile_FileLength(h), 3);
    char buffer[4] = {};
    // From position 1 two bytes are left. A further read at the end is an error here, not a count
    // of 0.
    EXPECT_EQ(cFile_Seek(h, 1, 1), 0);
    EXPECT_EQ(cFile_Read(h, buffer, 2), 2);
    EXPECT_STREQ(buffer, "bc");
    EXPECT_EQ(cFile_Read(h, buffer, 1), FLASH_ERR_GENERAL);
    EXPECT_EQ(cFile_Close(h), 0);

    const cFileHandle w = cFile_Open("main.ZET\\a.EZE", 3);
    // Writes at the given offset inside the existing bytes, so abc becomes aXc. A negative offset
    // is refused.
    EXPECT_EQ(Bfile_OverWriteFile(w, "X", 1, 1), 1);
    EXPECT_EQ(Bfile_OverWriteFile(w, "X", 1, -1), FLASH_ERR_GENERAL);
    cFile_Close(w);
    const cFileHandle r = cFile_Open("main.ZET\\a.EZE", 1);
    cFile_Read(r, buffer, 3);
    EXPECT_STREQ(buffer, "aXc");
    cFile_Close(r);
}

TEST_F(CFile, HandlesAreChecked) {
    Put("main.ZET\\a.EZE", "abc");
    const cFileHandle h = cFile_Open("main.ZET\\a.EZE", 1);
    char buffer[4];
    // An open file cannot be removed; once the handle is closed the same call succeeds.
    EXPECT_EQ(cFile_RemoveEntry("main.ZET\\a.EZE"), FLASH_ERR_GENERAL);
    EXPECT_EQ(cFile_Close(h), 0);
    // Covers a handle that was good a moment ago, zero, a negative value and one beyond those
    // handed out.
    for (cFileHandle stale : {h, cFileHandle{0}, cFileHandle{-3}, h + 1000}) {
        EXPECT_EQ(cFile_Close(stale), FLASH_ERR_GENERAL);
        EXPECT_EQ(cFile_Read(stale, buffer, 1), FLASH_ERR_GENERAL);
        EXPECT_EQ(cFile_Write(stale, buffer, 1), FLASH_ERR_GENERAL);
        EXPECT_EQ(cFile_Seek(stale, 0, 1), FLASH_ERR_GENERAL);
        EXPECT_EQ(cFile_FileLength(stale), FLASH_ERR_GENERAL);
        EXPECT_EQ(cFile_FindClose(stale), FLASH_ERR_GENERAL);
    }
    EXPECT_EQ(cFile_RemoveEntry("main.ZET\\a.EZE"), 0);
    EXPECT_EQ(cFile_RemoveEntry("main.ZET\\a.EZE"), FLASH_ERR_GENERAL);
}

TEST_F(CFile, ExistenceIsAnExactName) {
    Put("main.ZET\\a.EZE", "");
    // Brackets are pattern characters. A lookup that matched patterns would read x[1] as x1 and
    // miss the very file of that name.
    Put("main.ZET\\x[1].EZE", "");
    EXPECT_EQ(cFile_isExistEntry("main.ZET"), 1);
    EXPECT_EQ(cFile_isExistEntry("main.ZET\\a.EZE"), 1);
    EXPECT_EQ(cFile_isExistEntry("main.ZET\\x[1].EZE"), 1);
    EXPECT_EQ(cFile_isExistEntry("main.ZET\\a.EZ"), 0);
    EXPECT_EQ(cFile_isExistEntry("MAIN.ZET"), 0);
    EXPECT_EQ(cFile_isExistEntry("main.ZET\\A.EZE"), 0);
    EXPECT_EQ(cFile_isExistEntry("main.ZET\\"), 0);
    // Counts the folder as well as its two files.
    EXPECT_EQ(GeteZetCount(), 3);
}

TEST_F(CFile, SearchFunctions) {
    // The value 77 shows that a failed search writes 0 to the handle, and closing that 0 is
    // refused in turn.
    cFileHandle h = 77;
    unsigned char name[256];
    int size = 0, type = 0, attributes = 0;
    EXPECT_EQ(cFile_FindFirst("main.ZET\\*", &h, name, &size, &type), FLASH_ERR_GENERAL);
    EXPECT_EQ(h, 0);
    EXPECT_EQ(cFile_FindClose(0), FLASH_ERR_GENERAL);

    // Created in the order b, a, but listed a, b: the search goes by name.
    Put("main.ZET\\b.EZE", "bb");
    Put("main.ZET\\a.EZE", "a");
    cFile_ChangeEntry("main.ZET\\b.EZE", 1);
    ASSERT_EQ(cFile_FindFirstEx("main.ZET\\*", &h, name, &size, &type, &attributes), 0);
    EXPECT_STREQ(reinterpret_cast<char*>(name), "a.EZE");
    EXPECT_EQ(size, 1);
    ASSERT_EQ(cFile_FindNextEx(h, name, &size, &type, &attributes), 0);
    EXPECT_STREQ(reinterpret_cast<char*>(name), "b.EZE");
    EXPECT_EQ(attributes, 1);
    // Running out of entries does not end the search; its handle stays good until it is closed.
    EXPECT_EQ(cFile_FindNext(h, name, &size, &type), FLASH_ERR_GENERAL);
    EXPECT_EQ(cFile_FindClose(h), 0);
    EXPECT_EQ(cFile_FindNext(h, name, &size, &type), FLASH_ERR_GENERAL);

    std::vector<std::string> seen;
    // The lambda captures nothing, so it reaches the vector through the user pointer.
    auto collect = [](const unsigned char* n, int s, int, void* user) {
        static_cast<std::vector<std::string>*>(user)->push_back(std::string(reinterpret_cast<const char*>(n)) +
                                                                "=" + std::to_string(s));
    };
    // The answer says whether anything matched, not how many: two files give 1.
    EXPECT_EQ(cFile_ForEachEntry("main.ZET\\*.EZE", collect, &seen), 1);
    EXPECT_EQ(seen, (std::vector<std::string>{"a.EZE=1", "b.EZE=2"}));
    EXPECT_EQ(cFile_ForEachEntry("main.ZET\\*.txt", collect, &seen), 0);
}

TEST_F(CFile, RenameAndSmallCalls) {
    Put("main.ZET\\a.EZE", "a");
    EXPECT_EQ(cFile_Rename("main.ZET\\a.EZE", "main.ZET\\b.EZE"), 0);
    // The source is created again so that the refusal can come only from the existing target.
    Put("main.ZET\\a.EZE", "a");
    EXPECT_EQ(cFile_Rename("main.ZET\\a.EZE", "main.ZET\\b.EZE"), FLASH_ERR_EXISTS);
    // Negative codes are mapped, -13 to 131, while zero and positive ones pass through.
    EXPECT_EQ(cFile_Perr2Cerr(-13), 131);
    EXPECT_EQ(cFile_Perr2Cerr(5), 5);
    EXPECT_EQ(cFile_Perr2Cerr(0), 0);
    EXPECT_EQ(cFile_StartDisk(), 0);
    EXPECT_EQ(cFile_GarbageCollection(), 0);
}

TEST_F(CFile, ReplacingWriterCommitsOnCloseAndAbandonKeepsTheOldBytes) {
    Put("main.ZET\\a.EZE", "old");
    cFileHandle h = cFile_OpenForReplace("main.ZET\\a.EZE");
    ASSERT_GT(h, 0);
    cFile_Write(h, "newer", 5);
    // The length already counts the new bytes, yet the stored file keeps its 3 until the handle is
    // closed.
    EXPECT_EQ(cFile_FileLength(h), 5);
    EXPECT_EQ(cFile_Abandon(h), 0);
    int size = 0, type = 0, attributes = 0;
    cFile_GetFileInfo("main.ZET\\a.EZE", &size, &type, &attributes);
    EXPECT_EQ(size, 3);
    h = cFile_OpenForReplace("main.ZET\\a.EZE");
    cFile_Write(h, "newer", 5);
    EXPECT_EQ(cFile_Close(h), 0);
    cFile_GetFileInfo("main.ZET\\a.EZE", &size, &type, &attributes);
    EXPECT_EQ(size, 5);
}

} // namespace cfile_tests
