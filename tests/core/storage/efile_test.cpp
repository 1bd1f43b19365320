/*
 * Checks that StorageAPI sends each call to the right store by the device number passed with the
 * path: here 8 leads to the flash image and 1 to a host folder. Two tests exercise the static name
 * and error helpers alone, while the fixture tests run create, open, search and delete sequences.
 * Those sequences share the active image, so the fixture rebuilds it around each test, and within
 * a test later steps depend on entries left by earlier ones.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "StorageTestSupport.h"
#include "core/storage/FlashFileSystem.h"
#include "core/storage/FlashNames.h"
#include "core/storage/StorageAPI.h"
#include "core/storage/cFile.h"

using namespace storagetest;

namespace {

// A drive folder and a fresh active flash image.
struct Efile : Drive {
    FlashFileSystem& image = *GetActiveFlashImage();
    void SetUp() override {
        Drive::SetUp();
        // The active image outlives a single test, so leftovers go first. NewImage also supplies
        // the folder main, which the tests use without creating it.
        image.DestroyImage();
        image.NewImage();
    }
    void TearDown() override {
        image.DestroyImage();
        Drive::TearDown();
    }
};

// Guards against eZettel names that miss or double their extensions.
TEST(EfileNames, ExtensionsAreAddedOnce) {
    // The first component gets .ZET and the second .EZE, but with the flag at 0 a lone name counts
    // as a document. An extension already there is recognised in either case. With three
    // components the last stays bare, and a name that is nothing but .ZET still gets one.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"main", 1, "main.ZET"},           {"main", 0, "main.EZE"},
        {"main\\doc", 1, "main.ZET\\doc.EZE"}, {"main.zet\\doc.eze", 1, "main.zet\\doc.eze"},
        {"*", 1, "*.ZET"},                 {"*.*", 1, "*.*"},
        {"main\\*", 1, "main.ZET\\*.EZE"}, {"a\\b\\c", 1, "a.ZET\\b.ZET\\c"},
        {".ZET", 1, ".ZET.ZET"},
    };
    for (const auto& [in, folder, out] : cases) {
        // The path grows in place, so the buffer needs room for the added extensions.
        char name[64] = {};
        std::strcpy(name, in);
        StorageAPI::AddExtInPath(name, folder);
        EXPECT_STREQ(name, out) << in;
    }
}

// Guards against flash-image errors reported as the wrong device errors.
TEST(EfileNames, ErrorTranslation) {
    // The same code can mean different things per operation: -2 becomes -31, -1, -2, -16 or -1 for
    // operations 2, 3, 4, 8 and 9. Results that are not negative, such as 5, pass through.
    const std::tuple<int, int, int> cases[] = {
        {5, 3, 5},     {-13, 3, -13}, {-1, 8, -1},  {-12, 2, -4}, {-2, 2, -31}, {-2, 3, -1},
        {-2, 4, -2},   {-2, 8, -16},  {-2, 9, -1},  {-3, 4, -2},  {-3, 3, -31}, {-8, 8, -31},
    };
    for (const auto& [code, operation, expected] : cases)
        EXPECT_EQ(StorageAPI::EfilePC_ErrorConv(code, operation), expected) << code << " " << operation;
}

// Guards against eZettel documents reaching the host folder, or other files
// reaching the flash image.
TEST_F(Efile, DocumentsGoToTheImageAndOtherFilesToTheFolder) {
    StorageAPI api;
    EXPECT_EQ(api.Efile_CreateEntry(D("work").data(), 8, 5, nullptr), 0);
    EXPECT_NE(image.FindFolder("work.ZET"), nullptr);
    EXPECT_FALSE(Exists(Host("work")));
    EXPECT_EQ(api.Efile_CreateEntry(D("work").data(), 8, 5, nullptr), DFILE_ERR_EXISTS);
    EXPECT_EQ(api.Efile_CreateEntry(D(std::string(245, 'f')).data(), 8, 5, nullptr), DFILE_ERR_PATH_LONG);
    EXPECT_EQ(api.Efile_CreateEntry(W("abc").data(), 8, 5, nullptr), DFILE_ERR_DEVICE);
    EXPECT_EQ(api.Efile_CreateEntry(D("main\\doc").data(), 8, 1, nullptr), 0);

    const long long h = api.Efile_OpenFile(D("main\\doc").data(), 8, 2);
    ASSERT_GT(h, 0);
    // The handle goes straight to cFile_Write, so for device 8 it must be one that cFile accepts
    // unchanged.
    EXPECT_EQ(cFile_Write(h, "abc", 3), 3);
    EXPECT_EQ(api.Efile_CloseFile(h, 8), 0);
    tagFindEntry entry;
    EXPECT_EQ(api.Efile_GetFileInfo(D("main\\doc").data(), 8, &entry), 0);
    EXPECT_EQ(entry.dataSize, 3u);
    EXPECT_EQ(api.Efile_GetFileInfo(D("main\\none").data(), 8, &entry), DFILE_ERR_NOT_FOUND);
    // One component names a folder: answered without asking the image.
    entry.type = 7;
    EXPECT_EQ(api.Efile_GetFileInfo(D("nosuch").data(), 8, &entry), 0);
    EXPECT_EQ(entry.type, 0);

    EXPECT_EQ(api.Efile_OpenFile(D("main\\none").data(), 8, 1), DFILE_ERR_NOT_FOUND);
    EXPECT_EQ(api.Efile_RenameEntry(D("main\\doc").data(), D("main\\renamed").data(), 8, nullptr, 0), 0);
    EXPECT_EQ(api.Efile_DeleteEntry(D("main\\renamed").data(), 8), 0);
    EXPECT_EQ(api.Efile_DeleteEntry(D("main\\renamed").data(), 8), DFILE_ERR_NOT_FOUND);

    // The size travels by pointer, and the new host file is filled with that many zero bytes.
    int size = 4;
    EXPECT_EQ(api.Efile_CreateEntry(D("plain.txt").data(), 1, 1, &size), 0);
    EXPECT_EQ(ReadHost(Host("plain.txt")), std::string(4, '\0'));
    const long long ph = api.Efile_OpenFile(D("plain.txt").data(), 1, 1);
    ASSERT_GE(ph, 0);
    // Host handles carry a tag in bits 24 to 27: 0x01000003, for example, masks to 0x01000000.
    EXPECT_EQ(ph & 0x0F000000, 0x01000000);
    EXPECT_EQ(api.Efile_CloseFile(ph, 1), 0);
    EXPECT_EQ(api.Efile_GetFileInfo(D("plain.txt").data(), 1, &entry), 0);
    EXPECT_EQ(entry.fileSize, 4u);
    EXPECT_EQ(api.Efile_DeleteEntry(D("plain.txt").data(), 1), 0);
    EXPECT_FALSE(Exists(Host("plain.txt")));
}

// Guards against searches of the image that do not end or end with the
// wrong number.
TEST_F(Efile, SearchesOfTheImage) {
    StorageAPI api;
    ASSERT_EQ(api.Efile_CreateEntry(D("main\\one").data(), 8, 1, nullptr), 0);
    long long handle = -1;
    DfileSearchState state;
    StorageChar name[StorageAPI::kPathUnits];
    tagFindEntry entry;
    ASSERT_EQ(api.Efile_FindFirst(D("main\\*").data(), &handle, 8, name, &entry, state), 0);
    // The pattern main\* matches because it is expanded to main.ZET\*.EZE, and the name comes back
    // with its extension.
    EXPECT_EQ(N(name), "one.EZE");
    EXPECT_EQ(api.Efile_FindNext(handle, 8, name, &entry, state), DFILE_ERR_END);
    EXPECT_EQ(api.Efile_FindClose(handle, 8), 0);
    // A missing folder gives a different code from a search that has run out of matches.
    EXPECT_EQ(api.Efile_FindFirst(D("none\\*").data(), &handle, 8, name, &entry, state), DFILE_ERR_NOT_FOUND);
    EXPECT_EQ(api.Efile_FindClose(12345, 1), 0);

    PutHost(Host("x.txt"), "x");
    ASSERT_EQ(api.Efile_FindFirst(D("*.txt").data(), &handle, 1, name, &entry, state), 0);
    // Zero is a valid handle for a host search, so success has to be read from the return value.
    EXPECT_EQ(handle, 0);
    EXPECT_EQ(N(name), "x.txt");
    EXPECT_EQ(api.Efile_FindNext(handle, 1, name, &entry, state), DFILE_ERR_END);
}

} // namespace
