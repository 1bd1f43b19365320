/*
 * Exercises the flash and main memory back ends through the stream classes and directly, and
 * compares the results with what is really stored. The fixture gives each test a new image, and
 * its helpers read stored content without going through the streams under test. Saving takes two
 * passes: the first counts the bytes, Realize opens the target with that size, and the second
 * writes them. Writers are often put in a block of their own, because their destruction decides
 * whether the new content replaces the old.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/storage/FlashFileSystem.h"
#include "core/storage/MCSData.h"
#include "core/storage/MCSFolders.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "core/storage/cFile.h"
#include "core/streams/QDFileErrorStrings.h"
#include "core/streams/QDFlashFiles.h"
#include "core/streams/QDMCSFiles.h"
#include "core/streams/QDZFlashFileSystem.h"
#include "core/streams/QDZMCSFileSystem.h"

namespace backends_tests {

// The active image with a fresh main memory.
struct Backends : ::testing::Test {
    // The image is shared by the whole process and not owned here, so SetUp and TearDown both
    // destroy its contents to keep tests apart.
    FlashFileSystem& image = *GetActiveFlashImage();
    void SetUp() override {
        image.DestroyImage();
        image.NewImage();
        // The tests that move a file between folders use this as their second folder.
        image.CreateFolder("other.ZET", false);
    }
    void TearDown() override { image.DestroyImage(); }

    // The stored bytes, open or not.
    std::string Flash(const char* path) {
        // The pointer is at the backslash: for main.ZET\a.EZE the text before it is the folder and
        // slash + 1 is the file name. The path must therefore contain a folder.
        const char* slash = FlashFindFilename(path);
        const FlashFolder* folder = image.FindFolder(std::string(path, static_cast<size_t>(slash - path)).c_str());
        const FlashFile* file = folder ? folder->FindFile(slash + 1) : nullptr;
        if (!file)
            return "<missing>";
        return std::string(reinterpret_cast<const char*>(file->data), file->size);
    }
    void PutFlash(const char* path, const std::string& bytes) {
        // The entry has to exist before it is opened for writing. A failed ASSERT here leaves this
        // helper but not the calling test, which goes on.
        ASSERT_EQ(cFile_CreateEntry(path, 0), 0);
        const cFileHandle h = cFile_Open(path, 2);
        ASSERT_EQ(cFile_Write(h, bytes.data(), static_cast<int>(bytes.size())), static_cast<int>(bytes.size()));
        ASSERT_EQ(cFile_Close(h), 0);
    }
    std::string Variable(const char* folder, const char* name) {
        unsigned char type = 0;
        MCSDirEntry* entry = nullptr;
        unsigned char* data = nullptr;
        uint32_t size = 0;
        // The size is that of the whole variable, so the result includes any zero bytes that pad
        // it.
        if (BMCSSearchVariable(folder, name, &type, &entry, &data, &size) != 0)
            return "<missing>";
        return std::string(reinterpret_cast<char*>(data), size);
    }
};

// Both passes of a saver writing text.
template <typename File>
void SaveText(File& file, const std::string& text) {
    // This first pass just counts. The same text must follow after Realize, or the file would not
    // match its announced size.
    file.WriteBytes(text.data(), static_cast<int>(text.size()));
    file.Realize();
    if (file.IsWriting() && file.IsOpen())
        file.WriteBytes(text.data(), static_cast<int>(text.size()));
}

TEST_F(Backends, FlashFilesWriteAndRead) {
    {
        // The block ends the writer's life before the stored bytes are compared.
        QDWriteFlashFile file("a.EZE", "main.ZET", false);
        SaveText(file, "hello flash");
        EXPECT_TRUE(file.IsNotError());
    }
    EXPECT_EQ(Flash("main.ZET\\a.EZE"), "hello flash");
    QDReadFlashFile reader("a.EZE", "main.ZET", false);
    // Eleven characters and one zero, so that the buffer can be compared as a C string.
    char buffer[12] = {};
    EXPECT_EQ(reader.ReadBytes(buffer, 11), 11);
    EXPECT_STREQ(buffer, "hello flash");
    EXPECT_EQ(reader.FileSize(), 11);
    // The 11 bytes are used up, so one more runs past the end and sets 95.
    reader.ReadBytes(buffer, 1);
    EXPECT_EQ(reader.GetErrorCode(), 95);

    auto* fs = new QDZFlashFileSystem(true, false);
    QDReadFile missing(fs);
    missing.Set("zz.EZE", "main.ZET");
    EXPECT_FALSE(missing.FileExists());
    missing.Open(0, 0);
    EXPECT_EQ(missing.GetErrorCode(), FLASH_ERR_NOT_FOUND);
    EXPECT_FALSE(missing.IsOpen());
}

TEST_F(Backends, AnUnfinishedWriteKeepsTheOldContent) {
    PutFlash("main.ZET\\a.EZE", "old content");
    {
        // Counted for 9 bytes, then only 4 of them written.
        QDWriteFlashFile file("a.EZE", "main.ZET", false);
        file.WriteBytes("new bytes", 9);
        file.Realize();
        ASSERT_TRUE(file.IsOpen());
        // Opening for writing does not touch the old file; it stays readable in full until the new
        // one is complete.
        EXPECT_EQ(Flash("main.ZET\\a.EZE"), "old content");
        file.WriteBytes("new ", 4);
    }
    EXPECT_EQ(Flash("main.ZET\\a.EZE"), "old content");
    {
        QDWriteFlashFile file("a.EZE", "main.ZET", false);
        file.WriteBytes("new bytes", 9);
        file.Realize();
        // The second pass delivers all nine bytes, but an error set between the passes is enough
        // to keep the old content.
        file.SetErrorCode(19);
        file.WriteBytes("new bytes", 9);
    }
    EXPECT_EQ(Flash("main.ZET\\a.EZE"), "old content");
    {
        // A new file that is not completed does not stay behind.
        QDWriteFlashFile file("b.EZE", "main.ZET", false);
        file.WriteBytes("new bytes", 9);
        file.Realize();
        // The entry of a new file is present while the writer is open; destroying the writer early
        // has to remove it again.
        EXPECT_EQ(cFile_isExistEntry("main.ZET\\b.EZE"), 1);
    }
    EXPECT_EQ(cFile_isExistEntry("main.ZET\\b.EZE"), 0);
}

TEST_F(Backends, ReplacingALargerFileThanFitsIsRefused) {
    PutFlash("main.ZET\\a.EZE", std::string(10, 'a'));
    // Fills the image so that 50 bytes stay free beside the 10 of a.EZE.
    PutFlash("main.ZET\\fill", std::string(FLASH_CAPACITY - 10 - 50, 'f'));
    ASSERT_EQ(cFile_GetFreeSize(), 50);
    auto* fs = new QDZFlashFileSystem(false, false);
    QDWriteFile file(fs);
    file.Set("a.EZE", "main.ZET");
    // The file is driven through fs directly so that a size can be announced without a counting
    // pass. Replacing gives back the old 10 bytes, so 50 + 10 = 60 is the limit and 61 is one too
    // many.
    fs->Open(1, 61);
    EXPECT_EQ(fs->GetErrorCode(), FLASH_ERR_NO_SPACE);
    EXPECT_TRUE(fs->IsOverwriteErr());
    EXPECT_FALSE(fs->IsOpen());
    EXPECT_EQ(Flash("main.ZET\\a.EZE"), std::string(10, 'a'));
    fs->Open(1, 60);
    EXPECT_EQ(fs->GetErrorCode(), 0);
    // The successful open also clears the overwrite error left by the refused one.
    EXPECT_FALSE(fs->IsOverwriteErr());
    EXPECT_TRUE(fs->IsOpen());
}

TEST_F(Backends, FlashNameRule) {
    QDZFlashFileSystem fs(true, false);
    struct Case {
        const char* name;
        int result;
    };
    // The length is counted in characters, not bytes: four two-byte characters are refused like
    // "abcd", and five are accepted like "abcde". A star is refused at the start but accepted
    // further in, and a name of blanks before the dot is refused.
    const Case cases[] = {
        {"a.EZE", 0},       {"   .abc", -2},       {"a*b.xyz", 0},      {"*ab.xyz", -2},
        {"abcd", -2},       {"abcde", 0},          {"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx", 0},
        {"  .  ", -2},      {"..abcd", 0},         {"?abcdef", -2},     {"\\abcdef", -2},
        {"\xEC\x01\xEC\x02\xEC\x03\xEC\x04", -2},  {"\xEC\x01\xEC\x02\xEC\x03\xEC\x04\xEC\x05", 0},
        {"", -2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fs.NameCheck(c.name), c.result) << c.name;
    EXPECT_EQ(fs.NameCheck(std::string(31, 'x').c_str()), -2);
    EXPECT_EQ(fs.NameCheck(nullptr), -2);
    EXPECT_EQ(fs.PathCheck("main.ZET"), 0);
    EXPECT_STREQ(fs.FullName("a", "b").Text(), "b\\a");
    // With an empty name or a null path the backslash is left out as well.
    EXPECT_STREQ(fs.FullName("", "b").Text(), "b");
    EXPECT_STREQ(fs.FullName("a", nullptr).Text(), "a");
}

TEST_F(Backends, LockedFileMovedToAnotherFolderStaysLocked) {
    PutFlash("main.ZET\\a.EZE", "data");
    QDReadFile file(new QDZFlashFileSystem(true, false));
    file.Set("a.EZE", "main.ZET");
    ASSERT_EQ(file.Lock(1), 0);
    int locked = 0;
    EXPECT_EQ(file.IsLocked(locked), 0);
    EXPECT_EQ(locked, 1);
    // Moves a locked file to another folder: the old entry goes, the bytes arrive, and the
    // attribute read below is still 1.
    EXPECT_EQ(file.Rename("b.EZE", "other.ZET"), 0);
    EXPECT_EQ(Flash("main.ZET\\a.EZE"), "<missing>");
    EXPECT_EQ(Flash("other.ZET\\b.EZE"), "data");
    int size = 0, type = 0, attributes = 0;
    cFile_GetFileInfo("other.ZET\\b.EZE", &size, &type, &attributes);
    EXPECT_EQ(attributes, 1);
    EXPECT_STREQ(file.GetName(), "b.EZE");
    EXPECT_STREQ(file.GetPath(), "other.ZET");

    // Within a folder: a name taken already leaves everything as it was.
    PutFlash("other.ZET\\c.EZE", "c");
    EXPECT_EQ(file.Rename("c.EZE", "other.ZET"), FLASH_ERR_EXISTS);
    // The stream must keep its old name after the refusal, since the next rename starts from it.
    EXPECT_STREQ(file.GetName(), "b.EZE");
    EXPECT_EQ(file.Rename("d.EZE", "other.ZET"), 0);
    EXPECT_EQ(Flash("other.ZET\\d.EZE"), "data");

    auto* fs = static_cast<QDZFlashFileSystem*>(file.GetFileSystem());
    // The file is called d.EZE by now, so this would copy it onto itself and is refused.
    EXPECT_EQ(fs->Copy("d.EZE", "other.ZET", 0), FLASH_ERR_GENERAL);
    // No step before this created new.ZET, so the copy has to make the folder as well.
    EXPECT_EQ(fs->Copy("e.EZE", "new.ZET", 0), 0);
    EXPECT_EQ(Flash("new.ZET\\e.EZE"), "data");
}

TEST_F(Backends, CopyThatDoesNotFitLeavesNoTarget) {
    PutFlash("main.ZET\\a.EZE", std::string(100, 'a'));
    // Leaves 100 bytes free, exactly the size of a.EZE. Copy refuses even this exact fit, unlike
    // the open for replacement above, and must not leave an empty target behind.
    PutFlash("main.ZET\\fill", std::string(FLASH_CAPACITY - 100 - 100, 'f'));
    QDZFlashFileSystem fs(true, false);
    fs.Set("a.EZE", "main.ZET");
    EXPECT_EQ(fs.Copy("b.EZE", "main.ZET", 0), FLASH_ERR_NO_SPACE);
    EXPECT_EQ(cFile_isExistEntry("main.ZET\\b.EZE"), 0);
}

TEST_F(Backends, ErrorMessages) {
    QDZFlashFileSystem flash(true, false);
    // Starts with some text so that the empty message for no error is seen to overwrite it.
    QDString text("x");
    flash.ErrorMessage(&text);
    EXPECT_STREQ(text.Text(), "");
    const std::pair<int, const char*> flashCodes[] = {
        {-1, "Not Found"}, {-4, "Insufficient Memory"}, {-13, "This name already exists."},
        {225, "Exception Error Occurred."}, {19, "Insufficient Memory"}};
    for (const auto& [code, message] : flashCodes) {
        flash.SetErrorCode(code);
        flash.ErrorMessage(&text);
        EXPECT_STREQ(text.Text(), message) << code;
    }
    // Error code 19 is still set here, so the text shows that the flag comes before the code; the
    // custom message below comes before both.
    flash.SetErrorFlag(470);
    flash.ErrorMessage(&text);
    EXPECT_STREQ(text.Text(), "Too Many eZettel Files");
    flash.SetCustomErrorMessage("custom");
    flash.ErrorMessage(&text);
    EXPECT_STREQ(text.Text(), "custom");

    QDZMCSFileSystem mcs(0, true);
    // A data type of 0 given to the constructor is taken as 9.
    EXPECT_EQ(mcs.DataType(), 9);
    for (const auto& [code, message] : {std::pair<int, const char*>{50, "Locked or Protected"},
                                        {51, "Invalid Data Type"}, {21, "Insufficient Memory"}}) {
        mcs.SetErrorCode(code);
        mcs.ErrorMessage(&text);
        EXPECT_STREQ(text.Text(), message) << code;
    }
    EXPECT_STREQ(FlashErrorString(-8), "Locked or Protected");
    EXPECT_STREQ(MCSErrorString(48), "Undefined Variable");
}

TEST_F(Backends, MainMemoryVariablesAreSizedToTheStream) {
    {
        QDWriteMCSFile file("v", "main", 9);
        SaveText(file, "0123456789");
        EXPECT_TRUE(file.IsNotError());
    }
    // The 10 bytes are rounded up to a multiple of 4, which is 12, and filled with zeros. The
    // length is given because the string would otherwise end at the first zero.
    EXPECT_EQ(Variable("main", "v"), std::string("0123456789\0\0", 12));
    {
        QDWriteMCSFile file("v", "main", 9);
        SaveText(file, "abc");
    }
    EXPECT_EQ(Variable("main", "v").substr(0, 3), "abc");
    // The shorter text shrinks the variable from 12 bytes to 4, so no tail of the old content is
    // left.
    EXPECT_EQ(Variable("main", "v").size(), 4u);
    {
        QDWriteMCSFile file("v", "main", 9);
        SaveText(file, "abcdefghijklm");
    }
    EXPECT_EQ(Variable("main", "v").substr(0, 13), "abcdefghijklm");
    // Growing works the same way: 13 bytes need 16.
    EXPECT_EQ(Variable("main", "v").size(), 16u);

    QDReadMCSFile reader("v", "main", 9);
    char buffer[16] = {};
    reader.ReadBytes(buffer, 13);
    EXPECT_STREQ(buffer, "abcdefghijklm");
}

TEST_F(Backends, MainMemoryReadsAndRefusals) {
    ASSERT_EQ(BMCSCreateVariable("main", "v", 9, 8, "abcdefgh"), 0);
    QDZMCSFileSystem fs(9, true);
    fs.Set("v", "main");
    fs.Open(0, 0);
    ASSERT_TRUE(fs.IsOpen());
    char buffer[16] = {};
    EXPECT_TRUE(fs.ReadData(buffer, 3));
    // Five bytes remain and 8 are asked for. The call fails with 25, yet those five have been
    // copied, so a failed read can still change the buffer.
    EXPECT_FALSE(fs.ReadData(buffer, 8));
    EXPECT_EQ(std::string(buffer, 5), "defgh");
    EXPECT_EQ(fs.GetErrorCode(), 25);
    fs.Close();

    QDZMCSFileSystem other(5, true);
    other.Set("v", "main");
    other.Open(0, 0);
    // The variable was stored with type 9 and is opened as 5. The mismatch gives 51, both on
    // opening and in a plain check.
    EXPECT_EQ(other.GetErrorCode(), 51);
    EXPECT_EQ(other.FileCheck(), 51);

    ASSERT_EQ(BMCSVariableLockOn("main", "v"), 0);
    QDZMCSFileSystem writer(9, false);
    writer.Set("v", "main");
    writer.Open(1, 4);
    EXPECT_EQ(writer.GetErrorCode(), 50);
    EXPECT_FALSE(writer.IsOpen());
    int locked = 0;
    // The lock query answers 0 and reports the lock even though the refused open left error 50
    // behind.
    EXPECT_EQ(writer.IsLocked(locked), 0);
    EXPECT_EQ(locked, 1);

    // The folder's own lock, through an empty name.
    QDZMCSFileSystem folder(9, true);
    folder.Set("", "main");
    EXPECT_EQ(folder.IsLocked(locked), 0);
    // The variable in this folder is still locked, which shows that the folder's lock is separate
    // from those of its variables.
    EXPECT_EQ(locked, 0);
    ASSERT_EQ(BMCSFolderLockOn("main"), 0);
    EXPECT_EQ(folder.IsLocked(locked), 0);
    EXPECT_EQ(locked, 1);
}

TEST_F(Backends, MainMemoryStreamNoticesAVariableThatShrank) {
    ASSERT_EQ(BMCSCreateVariable("main", "v", 9, 12, "abcdefghijk"), 0);
    QDZMCSFileSystem fs(9, true);
    fs.Set("v", "main");
    fs.Open(0, 0);
    char buffer[8];
    fs.ReadData(buffer, 8);
    ASSERT_EQ(BMCSCreateVariable("main", "x", 9, 4, "xyz"), 0);
    // Adding x while the stream is open must not disturb it. The stream keeps its position 8 in
    // the 12 bytes, so 4 remain.
    fs.ReInitialize();
    EXPECT_EQ(fs.GetErrorCode(), 0);
    EXPECT_EQ(fs.Remaining(), 4u);
    EXPECT_TRUE(fs.ReadData(buffer, 4));
    EXPECT_EQ(std::string(buffer, 3), "ijk");
    // The stream now stands at 12, the old end. Once v has become shorter that position lies
    // beyond it, and ReInitialize reports 21.
    ASSERT_EQ(BMCSDeleteData("main", "v", 4, 8), 0);
    fs.ReInitialize();
    EXPECT_EQ(fs.GetErrorCode(), 21);
}

TEST_F(Backends, MainMemoryRenames) {
    ASSERT_EQ(BMCSCreateVariable("main", "v", 9, 4, "abc"), 0);
    QDReadMCSFile file("v", "main", 9);
    // The target folder does not exist, so the move fails and must leave name, path and content as
    // they were.
    EXPECT_NE(file.Rename("v", "nofolder"), 0);
    EXPECT_STREQ(file.GetName(), "v");
    EXPECT_STREQ(file.GetPath(), "main");
    EXPECT_EQ(Variable("main", "v"), std::string("abc\0", 4));
    EXPECT_EQ(file.Rename("w", "main"), 0);
    EXPECT_EQ(Variable("main", "w"), std::string("abc\0", 4));
    // The folder has to be created before a variable can be moved there.
    ASSERT_EQ(BMCSCreateFolder("user", nullptr), 0);
    EXPECT_EQ(file.Rename("w", "user"), 0);
    EXPECT_EQ(Variable("user", "w"), std::string("abc\0", 4));
    EXPECT_EQ(Variable("main", "w"), "<missing>");
    // Deletes under the name and folder set by the renames, so it is user and w that disappear.
    EXPECT_EQ(file.Delete(), 0);
    EXPECT_EQ(Variable("user", "w"), "<missing>");

    // Without a path the current folder is used.
    QDZMCSFileSystem current(9, true);
    EXPECT_STREQ(current.GetPath(), "main");
}

} // namespace backends_tests
